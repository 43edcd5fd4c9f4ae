/*
 * Checks ConfigFile, which keeps values by section and key and writes them as key=value lines
 * under [section] headers. sample() supplies a common set of values, and tests compare whole
 * objects with it after a trip through text or disk. Edits, hand-written input with its error
 * reports, and files sealed with a password are covered as well.
 */
#include "engine/files/config_file.h"

#include <gtest/gtest.h>

#include "files_fixture.h"

namespace zad {
namespace {

class ConfigFileTest : public testing::DataDirTest {};

// Builds a fresh object on each call, so a test can change its own and still compare it with an
// untouched one.
ConfigFile sample() {
  ConfigFile c;
  c.set_value("main", "latest_save_slot", "Save 2");
  c.set_value("main", "volume_master", 0.25);
  c.set_value("main", "language", 3);
  c.set_value("main", "skip_seen_text", true);
  c.set_value("history", "visited_event_history_content_Default",
              Value::dict({{"story/day1.txt3", true}, {"story/day1.txt7", true}}));
  // The section name holds a ] and the key an = and quotes, all marks of the format itself.
  // Written as they are, they would split the line in the wrong place.
  c.set_value("odd section]", "key with = and \"quotes\"", Value::list({1, "two", nullptr}));
  c.set_value("", "top", "line\nbreak");
  return c;
}

TEST_F(ConfigFileTest, TextRoundTripKeepsSectionsKeysOrderAndTypes) {
  ConfigFile c = sample();
  const std::string text = c.to_text();
  EXPECT_NE(text.find("[main]\nlatest_save_slot=\"Save 2\"\nvolume_master=0.25\n"), std::string::npos) << text;
  ConfigFile back;
  ASSERT_TRUE(back.parse(text));
  EXPECT_EQ(back, c);
  // The unnamed section was added last and stays last, after the named ones.
  EXPECT_EQ(back.sections(), (std::vector<std::string>{"main", "history", "odd section]", ""}));
  EXPECT_EQ(back.section_keys("main"),
            (std::vector<std::string>{"latest_save_slot", "volume_master", "language", "skip_seen_text"}));
  // Value equality lets 3 match 3.0, so the kinds are asked for separately.
  EXPECT_TRUE(back.get_value("main", "language").is_int());
  EXPECT_TRUE(back.get_value("main", "volume_master").is_real());
  EXPECT_EQ(back.get_value("", "top"), Value("line\nbreak"));
  EXPECT_EQ(back.get_value("main", "missing", 0.5), Value(0.5));
  EXPECT_EQ(back.get_value("nope", "x"), Value());
}

TEST_F(ConfigFileTest, EditsAndNullRemoves) {
  ConfigFile c = sample();
  c.set_value("main", "language", 1);  // replaces in place
  EXPECT_EQ(c.section_keys("main")[2], "language");
  // Setting null removes the key, so a null can't be stored directly under a key.
  c.set_value("main", "language", Value());
  EXPECT_FALSE(c.has_section_key("main", "language"));
  // This was the section's only key, so the section goes with it.
  c.erase_section_key("history", "visited_event_history_content_Default");
  EXPECT_FALSE(c.has_section("history"));  // empty sections go
  c.erase_section("main");
  EXPECT_FALSE(c.has_section("main"));
}

TEST_F(ConfigFileTest, ReadsHandWrittenTextAndReportsTheBadLine) {
  ConfigFile c;
  // Mixes both comment marks, a CRLF line end, spaces around the key and value, and an unquoted
  // word. A header without keys leaves no section behind.
  ASSERT_TRUE(c.parse("; settings\n# another comment\n\n[main]\r\n  text_speed = 1.5  \nname=bare_word\n[empty]\n"));
  EXPECT_EQ(c.get_value("main", "text_speed"), Value(1.5));
  EXPECT_EQ(c.get_value("main", "name"), Value("bare_word"));
  EXPECT_FALSE(c.has_section("empty"));

  const struct {
    const char* text;
    // Lines count from 1, with headers included.
    const char* line;
  } bad[] = {
      {"[main]\nno equals sign\n", "line 2"},
      {"[main\nx=1\n", "line 1"},
      {"[main]\nx=1\ny=[1, 2\n", "line 3"},
      {"[main]\n\"open=1\n", "line 2"},
  };
  for (const auto& b : bad) {
    // Starts out filled, so a half-applied parse would show: the third row has a valid x=1 before
    // its bad line.
    ConfigFile keep = sample();
    FileStatus st = keep.parse(b.text);
    EXPECT_EQ(st.error, FileError::Corrupt) << b.text;
    EXPECT_NE(st.message.find(b.line), std::string::npos) << st.message;
    EXPECT_EQ(keep, sample());  // unchanged after a failed parse
  }
}

TEST_F(ConfigFileTest, FileRoundTripPlainAndEncrypted) {
  ConfigFile c = sample();
  ASSERT_TRUE(c.save(path("saves/global_info.txt")));
  ConfigFile plain;
  ASSERT_TRUE(plain.load(path("saves/global_info.txt")));
  EXPECT_EQ(plain, c);

  ASSERT_TRUE(c.save(path("saves/secret.txt"), "pw"));
  // Not even a section name may be readable in the sealed file.
  EXPECT_EQ(testing::TempDir::read(path("saves/secret.txt")).find("main"), std::string::npos);
  ConfigFile sealed;
  ASSERT_TRUE(sealed.load(path("saves/secret.txt"), "pw"));
  EXPECT_EQ(sealed, c);
  ConfigFile no_password;
  // A missing password and a wrong one give the same error, and neither leaves partial content in
  // the object.
  EXPECT_EQ(no_password.load(path("saves/secret.txt")).error, FileError::Unauthorized);
  EXPECT_EQ(no_password.load(path("saves/secret.txt"), "other").error, FileError::Unauthorized);
  EXPECT_TRUE(no_password.empty());
  EXPECT_EQ(no_password.load(path("saves/missing.txt")).error, FileError::NotFound);
}

}  // namespace
}  // namespace zad
