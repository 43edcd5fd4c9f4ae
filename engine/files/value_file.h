#pragma once
// ValueFile: a file holding one Value in its text form (save slot state and info). With a
// password the text is sealed by EncryptedFile; with an empty password the file is plain text.
// Writes replace the file whole; reads and writes hold the file's FileLock.

#include <string>
#include <string_view>

#include "engine/core/value.h"
#include "engine/files/file_error.h"

namespace zad {

class ValueFile {
public:
  static FileResult<Value> read(const std::string& path, std::string_view password = {});
  static FileStatus write(const std::string& path, const Value& value, std::string_view password = {});

  // The text a file holds (one line, a newline at the end) and its reader.
  static std::string encode(const Value& value);
  static FileResult<Value> decode(std::string_view text, const std::string& what = "value");
};

}  // namespace zad
