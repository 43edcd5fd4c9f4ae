#pragma once
// EncryptedFile: password-protected files (save slots and the global info file when a save
// password is set). The key comes from the password through libsodium's argon2id (crypto_pwhash)
// and the bytes are sealed with crypto_secretbox, so a wrong password or any altered byte is an
// error, never garbage.
//
// Layout (all of it read back from the file, so the password alone opens any file):
//   bytes 0-3   "ZADE"
//   byte  4     format version (1)
//   byte  5     key derivation: 1 = argon2id13 with the INTERACTIVE limits
//   bytes 6-7   zero
//   bytes 8-23  salt (16 bytes; one random salt per installation, kept in the data directory)
//   bytes 24-47 nonce (24 bytes, fresh for every write)
//   bytes 48-   secretbox: 16-byte tag, then the content
//
// A derivation costs about 0.1 s, and the global info file is written after every line of
// dialogue, so derived keys are cached per (password, salt) for the whole process. The cache and
// the salt are shared by the main loop and the worker under one mutex.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/file_error.h"

namespace zad {

class EncryptedFile {
public:
  static constexpr size_t HEADER_SIZE = 48;
  static constexpr size_t SALT_SIZE = 16;
  // File below the data directory that keeps the installation's salt.
  static constexpr const char* SALT_FILE = ".encryption_salt";

  static FileResult<std::vector<uint8_t>> encrypt(std::span<const uint8_t> plain, std::string_view password);
  static FileResult<std::vector<uint8_t>> decrypt(std::span<const uint8_t> sealed, std::string_view password);
  // Starts with the magic (a plain file never does in practice: plain files are value texts).
  static bool looks_encrypted(std::span<const uint8_t> data);

  // Whole-file write (atomic_write) and read. An empty password is InvalidParameter.
  static FileStatus write(const std::string& path, std::span<const uint8_t> plain, std::string_view password);
  static FileStatus write_text(const std::string& path, std::string_view text, std::string_view password);
  static FileResult<std::string> read_text(const std::string& path, std::string_view password);

  // Derives the key for the installation salt now, so that the first save does not pay for it
  // (call it from the worker at start). Safe from any thread.
  static void prepare(std::string_view password);

  // The installation salt; read from the data directory, created there on first use. Uses a
  // salt for this run only (and says so once) when the data directory cannot be written.
  static std::vector<uint8_t> installation_salt();
  // Tests and benchmarks: forget cached keys and the loaded salt.
  static void reset_caches();
  static size_t cached_key_count();
};

}  // namespace zad
