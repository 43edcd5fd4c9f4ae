/*
 * Stores a Value as text on disk, plain or encrypted, and reads it back. The password alone picks
 * the route: empty goes through the plain file functions, anything else through EncryptedFile.
 * Failures come back as a FileError with a message.
 */
#include "engine/files/value_file.h"

#include "engine/files/atomic_write.h"
#include "engine/files/encrypted_file.h"
#include "engine/files/file_lock.h"

namespace zad {

std::string ValueFile::encode(const Value& value) { return value.to_text() + "\n"; }

FileResult<Value> ValueFile::decode(std::string_view text, const std::string& what) {
  std::string error;
  auto v = Value::parse(text, &error);
  if (!v) return FileResult<Value>::failure(FileError::Corrupt, "cannot read " + what + ": " + error);
  return FileResult<Value>::success(std::move(*v));
}

FileResult<Value> ValueFile::read(const std::string& path, std::string_view password) {
  FileLock lock(path);
  auto text = password.empty() ? read_file(path) : EncryptedFile::read_text(path, password);
  if (!text) return FileResult<Value>::failure_from(text);
  // A plain read returns an encrypted file's raw bytes, which would fail in decode as Corrupt.
  // Testing for them first lets the caller see Unauthorized and ask for a password.
  if (password.empty() && EncryptedFile::looks_encrypted(
                              std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text->data()), text->size()))) {
    return FileResult<Value>::failure(FileError::Unauthorized, "'" + path + "' is encrypted and no password was given");
  }
  return decode(*text, "'" + path + "'");
}

FileStatus ValueFile::write(const std::string& path, const Value& value, std::string_view password) {
  FileLock lock(path);
  const std::string text = encode(value);
  return password.empty() ? atomic_write_text(path, text) : EncryptedFile::write_text(path, text, password);
}

}  // namespace zad
