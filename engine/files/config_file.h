#pragma once
// ConfigFile: key-value settings grouped in named sections (the global info store of the save
// directory). Sections and keys keep their insertion order. Values are any Value.
//
// Text form, one entry per line:
//   [main]
//   latest_save_slot="Save 2"
//   volume_music=0.5
// Section names and keys that are not plain words ([A-Za-z0-9_.-/]) are written quoted. Values use
// the Value text form. Lines starting with ';' or '#' are comments; entries before the first
// section belong to the section "". Loading and saving hold the file's FileLock; saving replaces
// the file whole; with a password the text is sealed by EncryptedFile.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.h"
#include "engine/files/file_error.h"

namespace zad {

class ConfigFile {
public:
  // A null value removes the key (and the section once it is empty).
  void set_value(std::string_view section, std::string_view key, const Value& value);
  Value get_value(std::string_view section, std::string_view key, const Value& fallback = {}) const;
  bool has_section(std::string_view section) const;
  bool has_section_key(std::string_view section, std::string_view key) const;
  std::vector<std::string> sections() const;
  std::vector<std::string> section_keys(std::string_view section) const;
  void erase_section(std::string_view section);
  void erase_section_key(std::string_view section, std::string_view key);
  void clear() { _data.clear(); }
  bool empty() const { return _data.empty(); }
  // The sections as a dictionary of dictionaries.
  const ValueDict& data() const { return _data; }

  std::string to_text() const;
  // Replaces the content; on an error the content is left as it was.
  FileStatus parse(std::string_view text);

  // Replaces the content with the file's. NotFound leaves the content as it was.
  FileStatus load(const std::string& path, std::string_view password = {});
  FileStatus save(const std::string& path, std::string_view password = {}) const;

  bool operator==(const ConfigFile& other) const { return _data == other._data; }

private:
  ValueDict _data;
};

}  // namespace zad
