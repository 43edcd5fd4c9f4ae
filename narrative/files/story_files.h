#pragma once
// StoryFiles: where the story's files come from — a folder of the content file system ("story"
// under ContentFS, as the game reads it) or a plain directory (the zad-story tool's --dir, tests).
// Paths handed in and out are relative to that root ("day1/zad_day1_kitchen.timeline").
//
// Two names per file: the storage path, which the seen-event history keys on and which must not
// depend on where the files were read from ("story/day1/zad_day1_kitchen.timeline"), and the
// display path that messages show ("content/story/day1/zad_day1_kitchen.timeline" for a directory).

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zad {

class ContentFS;

class StoryFiles {
public:
  // The root's storage prefix defaults to "story/", the content folder the game reads.
  static std::shared_ptr<StoryFiles> from_directory(std::string directory, std::string storage_prefix = "story/");
  // `content` must outlive this object (the app's file system lives for the run).
  static std::shared_ptr<StoryFiles> from_content(const ContentFS& content, std::string root = "story");

  // Every file below the root whose name ends with `suffix`, relative and sorted.
  std::vector<std::string> list(std::string_view suffix) const;
  bool exists(std::string_view relative) const;
  std::optional<std::string> read_text(std::string_view relative) const;

  std::string storage_path(std::string_view relative) const;
  std::string display_path(std::string_view relative) const;
  const std::string& root() const { return _root; }

private:
  StoryFiles() = default;

  const ContentFS* _content = nullptr;  // null: a plain directory
  std::string _root;                    // directory path, or content folder
  std::string _storage_prefix;
};

}  // namespace zad
