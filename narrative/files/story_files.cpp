/*
 * Gives one view of a folder of story files, whether it lies in a plain directory or inside the
 * game's content. A set _content pointer selects the content branch in each query; otherwise
 * std::filesystem and streams are used. Callers name files relative to the root, and the same
 * relative names come back from list.
 */
#include "narrative/files/story_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/files/content_fs.h"

namespace zad {

namespace fs = std::filesystem;

// storage_path puts storage_prefix directly before the relative name, so any separator has to be
// part of it.
std::shared_ptr<StoryFiles> StoryFiles::from_directory(std::string directory, std::string storage_prefix) {
  auto files = std::shared_ptr<StoryFiles>(new StoryFiles());
  while (directory.size() > 1 && directory.back() == '/') directory.pop_back();
  files->_root = std::move(directory);
  files->_storage_prefix = std::move(storage_prefix);
  return files;
}

std::shared_ptr<StoryFiles> StoryFiles::from_content(const ContentFS& content, std::string root) {
  auto files = std::shared_ptr<StoryFiles>(new StoryFiles());
  // Only the address is kept, so the ContentFS must outlive this object.
  files->_content = &content;
  files->_root = ContentFS::normalize(root).value_or(std::string());
  files->_storage_prefix = files->_root.empty() ? std::string() : files->_root + "/";
  return files;
}

std::vector<std::string> StoryFiles::list(std::string_view suffix) const {
  std::vector<std::string> out;
  if (_content) {
    const std::string prefix = _root.empty() ? std::string() : _root + "/";
    for (auto& path : _content->list_recursive(_root, suffix)) {
      // With root "story", "story/intro/a.txt" is listed as "intro/a.txt", the form that exists
      // and read_text expect.
      out.push_back(path.compare(0, prefix.size(), prefix) == 0 ? path.substr(prefix.size()) : path);
    }
  } else {
    // With an error code the filesystem calls do not throw here: a missing directory gives an
    // empty list, and an error during the walk ends it with the names found so far.
    std::error_code ec;
    const fs::path root(_root);
    if (!fs::is_directory(root, ec)) return out;
    for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::follow_directory_symlink, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
      if (!it->is_regular_file(ec)) continue;
      std::string relative = it->path().lexically_relative(root).generic_string();
      if (relative.size() >= suffix.size() &&
          relative.compare(relative.size() - suffix.size(), suffix.size(), suffix) == 0) {
        out.push_back(std::move(relative));
      }
    }
  }
  // Directory iteration has no fixed order; sorting makes the result repeatable.
  std::sort(out.begin(), out.end());
  return out;
}

bool StoryFiles::exists(std::string_view relative) const {
  if (_content) return _content->exists(_storage_prefix + std::string(relative));
  std::error_code ec;
  return fs::is_regular_file(fs::path(_root) / std::string(relative), ec);
}

std::optional<std::string> StoryFiles::read_text(std::string_view relative) const {
  if (_content) return _content->read_text(_storage_prefix + std::string(relative));
  // Binary mode keeps line endings as they are stored.
  std::ifstream in(fs::path(_root) / std::string(relative), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string StoryFiles::storage_path(std::string_view relative) const {
  return _storage_prefix + std::string(relative);
}

std::string StoryFiles::display_path(std::string_view relative) const {
  if (_content) return _storage_prefix + std::string(relative);
  // A root of "." is left out, so the path reads "a.txt" and not "./a.txt".
  return (_root.empty() || _root == ".") ? std::string(relative) : _root + "/" + std::string(relative);
}

}  // namespace zad
