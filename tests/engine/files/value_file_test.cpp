/*
 * Checks that a Value tree survives being written as text and read back, with and without a
 * password. The same two calls serve both forms, and the password argument decides which is
 * expected.
 */
#include "engine/files/value_file.h"

#include <gtest/gtest.h>

#include "files_fixture.h"

namespace zad {
namespace {

class ValueFileTest : public testing::DataDirTest {};

TEST_F(ValueFileTest, RoundTripPlainAndEncrypted) {
  const Value state = Value::dict({{"manual_advance", Value::dict({{"enabled", true}, {"temp_disabled", false}})},
                                   {"variables", Value::dict({{"ZADRoute", Value::dict({{"day", 2}, {"x", 0.5}})}})},
                                   {"history", Value::list({"line one", "quote \" and \\"})}});
  ASSERT_TRUE(ValueFile::write(path("slot/state.txt"), state));
  // The plain form is exactly the value's own text plus a final newline.
  EXPECT_EQ(testing::TempDir::read(path("slot/state.txt")), state.to_text() + "\n");
  EXPECT_EQ(*ValueFile::read(path("slot/state.txt")), state);

  ASSERT_TRUE(ValueFile::write(path("slot/info.txt"), state, "pw"));
  EXPECT_EQ(*ValueFile::read(path("slot/info.txt"), "pw"), state);
  // A mismatch is reported in both directions: a sealed file needs its password, and a password
  // given for a plain file is an error instead of being ignored.
  EXPECT_EQ(ValueFile::read(path("slot/info.txt")).error, FileError::Unauthorized);
  EXPECT_EQ(ValueFile::read(path("slot/state.txt"), "pw").error, FileError::NotEncrypted);
}

TEST_F(ValueFileTest, DamagedTextIsCorruptNotAGuess) {
  // The list and the dict are never closed, so no partial value may come back.
  dir.write("bad.txt", "{\"a\": [1, 2");
  auto r = ValueFile::read(path("bad.txt"));
  EXPECT_EQ(r.error, FileError::Corrupt);
  EXPECT_NE(r.message.find("bad.txt"), std::string::npos);
  EXPECT_EQ(ValueFile::read(path("none.txt")).error, FileError::NotFound);
}

}  // namespace
}  // namespace zad
