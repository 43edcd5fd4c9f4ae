/*
 * Checks password-protected files from sealing through reading to failure, inside a throwaway data
 * directory. Writing and reading share one installation salt and a cache of derived keys, both
 * process-wide state that the fixture resets after each test. The byte offsets used here follow
 * the sealed layout: magic, version and key derivation bytes, salt at 8, nonce at 24, tag at 48,
 * then content.
 */
#include "engine/files/encrypted_file.h"

#include <gtest/gtest.h>

#include "engine/files/atomic_write.h"
#include "files_fixture.h"

namespace zad {
namespace {

// The result is a view into s, so it must not outlive the string. A temporary argument is fine
// inside one call expression, as the calls below do it.
std::span<const uint8_t> bytes_of(const std::string& s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

class EncryptedFileTest : public testing::DataDirTest {};

TEST_F(EncryptedFileTest, RoundTripHidesTheTextAndCachesTheKey) {
  const std::string text = "{\"variables\": {\"day\": 3}, \"name\": \"Zad \xC3\xBC\"}";
  ASSERT_TRUE(EncryptedFile::write_text(path("slot/state.txt"), text, "hunter2"));
  const std::string raw = testing::TempDir::read(path("slot/state.txt"));
  // Sealing adds a fixed amount, the header plus a 16-byte tag, and no padding. The two bytes of
  // the non-ASCII letter both count in text.size().
  EXPECT_EQ(raw.size(), EncryptedFile::HEADER_SIZE + 16 + text.size());
  EXPECT_EQ(raw.find("variables"), std::string::npos);
  EXPECT_EQ(raw.substr(0, 4), "ZADE");

  auto back = EncryptedFile::read_text(path("slot/state.txt"), "hunter2");
  ASSERT_TRUE(back) << back.message;
  EXPECT_EQ(*back, text);
  EXPECT_EQ(EncryptedFile::cached_key_count(), 1u);  // one derivation served both

  // Same password, same salt, a fresh nonce: the same content never seals to the same bytes.
  ASSERT_TRUE(EncryptedFile::write_text(path("slot/again.txt"), text, "hunter2"));
  const std::string raw2 = testing::TempDir::read(path("slot/again.txt"));
  // Bytes 8 to 23 are the salt and stay equal, which lets the cached key serve again; bytes 24 to
  // 47 are the nonce and must differ.
  EXPECT_EQ(raw.substr(8, 16), raw2.substr(8, 16));
  EXPECT_NE(raw.substr(24, 24), raw2.substr(24, 24));

  // Empty content works too.
  ASSERT_TRUE(EncryptedFile::write_text(path("empty.txt"), "", "hunter2"));
  EXPECT_EQ(*EncryptedFile::read_text(path("empty.txt"), "hunter2"), "");
}

TEST_F(EncryptedFileTest, WrongPasswordAndEveryDamagedRegionAreErrors) {
  auto sealed = EncryptedFile::encrypt(bytes_of("secret save state"), "pw");
  ASSERT_TRUE(sealed);
  auto wrong = EncryptedFile::decrypt(*sealed, "PW");
  EXPECT_EQ(wrong.error, FileError::Unauthorized);
  EXPECT_FALSE(wrong.value);

  struct Case {
    size_t offset;
    FileError expected;
    const char* region;
  };
  const Case cases[] = {
      {0, FileError::NotEncrypted, "magic"},
      {4, FileError::Corrupt, "version"},
      {5, FileError::Corrupt, "key derivation"},
      {10, FileError::Unauthorized, "salt"},
      {30, FileError::Unauthorized, "nonce"},
      {50, FileError::Unauthorized, "tag"},
      {sealed->size() - 1, FileError::Unauthorized, "last content byte"},
  };
  // Flips a single bit per region. Damage to the fields checked before decryption gets its own
  // error, while a changed salt, nonce, tag or content byte looks just like a wrong password.
  for (const auto& c : cases) {
    std::vector<uint8_t> damaged = *sealed;
    damaged[c.offset] ^= 0x01;
    auto r = EncryptedFile::decrypt(damaged, "pw");
    EXPECT_EQ(r.error, c.expected) << c.region;
    EXPECT_FALSE(r.value) << c.region;
  }
  // The tag would end at byte 64, so 60 bytes cannot hold a whole sealed file and are rejected as
  // Corrupt, not Unauthorized.
  std::vector<uint8_t> truncated(sealed->begin(), sealed->begin() + 60);
  EXPECT_EQ(EncryptedFile::decrypt(truncated, "pw").error, FileError::Corrupt);
  EXPECT_EQ(EncryptedFile::encrypt(bytes_of("x"), "").error, FileError::InvalidParameter);
  EXPECT_EQ(EncryptedFile::read_text(path("missing.txt"), "pw").error, FileError::NotFound);
}

TEST_F(EncryptedFileTest, FileFromAnotherInstallationOpensWithThePasswordAlone) {
  ASSERT_TRUE(EncryptedFile::write_text(path("a.txt"), "from here", "pw"));
  const auto salt_here = EncryptedFile::installation_salt();
  EXPECT_EQ(testing::TempDir::read(path(EncryptedFile::SALT_FILE)).size(), EncryptedFile::SALT_SIZE);

  testing::TempDir other;
  DataDir::set_override(other.str());
  // Changing the directory is not enough: without this reset the salt cached from the first
  // directory could be returned again.
  EncryptedFile::reset_caches();
  const auto salt_there = EncryptedFile::installation_salt();
  EXPECT_NE(salt_here, salt_there);
  // Written elsewhere, with the other salt in its header: still opens.
  auto r = EncryptedFile::read_text(path("a.txt"), "pw");
  ASSERT_TRUE(r) << r.message;
  EXPECT_EQ(*r, "from here");

  // The salt is kept per installation: a later run reads the same one back.
  DataDir::set_override(dir.str());
  // Dropping the cache makes the next call read the salt file, so equality proves that the salt
  // was stored on disk.
  EncryptedFile::reset_caches();
  EXPECT_EQ(EncryptedFile::installation_salt(), salt_here);
}

}  // namespace
}  // namespace zad
