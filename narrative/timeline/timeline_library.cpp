/*
 * Indexes timeline files by bare file name and hands them out on request. A map holds the
 * timelines while a separate list records the order in which names first came in, so the two must
 * change together. Parsing is left to ensure_parsed().
 */
#include "narrative/timeline/timeline_library.h"

namespace zad {

size_t TimelineLibrary::load(const std::shared_ptr<StoryFiles>& files) {
  clear();
  if (!files) return 0;
  const std::string suffix = Timeline::FILE_SUFFIX;
  for (const std::string& relative : files->list(suffix)) {
    const size_t slash = relative.rfind('/');
    const std::string file_name = slash == std::string::npos ? relative : relative.substr(slash + 1);
    // The folder part is already gone, so files of the same name in two folders collide here. The
    // subtraction relies on list() returning paths that end in the suffix.
    const std::string name = file_name.substr(0, file_name.size() - suffix.size());
    if (auto existing = find(name)) {
      _problems.push_back({files->display_path(relative), 1,
                           "timeline name '" + name + "' is already used by " + existing->display_path()});
      continue;
    }
    // The reader keeps the file source alive for lazy parsing.
    add(Timeline::from_file(name, files->storage_path(relative), files->display_path(relative),
                            [files, relative] { return files->read_text(relative); }));
  }
  return _order.size();
}

void TimelineLibrary::clear() {
  _by_name.clear();
  _order.clear();
  _problems.clear();
}

void TimelineLibrary::add(std::shared_ptr<Timeline> timeline) {
  if (!timeline) return;
  const std::string name = timeline->name();
  // Replacing a timeline keeps the name's old place in _order, so no name is listed twice.
  auto [it, inserted] = _by_name.insert_or_assign(name, std::move(timeline));
  if (inserted) _order.push_back(name);
}

std::shared_ptr<Timeline> TimelineLibrary::find(std::string_view name) const {
  auto it = _by_name.find(std::string(name));
  return it == _by_name.end() ? nullptr : it->second;
}

size_t TimelineLibrary::parse_all() {
  size_t broken = 0;
  for (const std::string& name : _order) {
    if (!_by_name[name]->ensure_parsed()) ++broken;
  }
  return broken;
}

}  // namespace zad
