#pragma once
// TimelineLibrary: every timeline of the story by name. Loading indexes the timeline files of a
// StoryFiles root (any depth); a file is read and parsed only when its timeline is first needed,
// or all at once by parse_all(). Two files with the same name are a load problem; the first in
// path order keeps the name. Timelines built in memory can be added too.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "narrative/files/story_files.h"
#include "narrative/timeline/timeline.h"

namespace zad {

struct LoadProblem {
  std::string file;  // display path
  int line = 1;
  std::string message;
};

class TimelineLibrary {
public:
  // Replaces what was loaded before; answers the number of timelines indexed.
  size_t load(const std::shared_ptr<StoryFiles>& files);
  void clear();

  // Adds or replaces a timeline under its name (in-memory ones, tests).
  void add(std::shared_ptr<Timeline> timeline);
  std::shared_ptr<Timeline> find(std::string_view name) const;
  bool has(std::string_view name) const { return static_cast<bool>(find(name)); }
  // Names in the order of their files.
  const std::vector<std::string>& names() const { return _order; }
  size_t size() const { return _order.size(); }

  // Parses every timeline; answers how many have errors.
  size_t parse_all();
  const std::vector<LoadProblem>& problems() const { return _problems; }

private:
  std::unordered_map<std::string, std::shared_ptr<Timeline>> _by_name;
  std::vector<std::string> _order;
  std::vector<LoadProblem> _problems;
};

}  // namespace zad
