#pragma once
// Timeline: one named piece of story, read from one file under content/story/ (its name is the
// file name without extension) or built in memory from events. Events are parsed on first use
// (ensure_parsed), so loading the story only indexes the files. A timeline whose file has parse
// errors keeps them and cannot be started; other timelines are not affected.
//
// Shared by the library, the runner and whoever holds a reference (shared_ptr); events live as
// long as the timeline. The seen-event key of event N is storage_path() followed by N.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/resources/resource.h"
#include "narrative/timeline/timeline_parser.h"

namespace zad {

class Timeline : public Registered<Timeline, Resource> {
public:
  static constexpr const char* TYPE_NAME = "Timeline";
  static constexpr const char* FILE_SUFFIX = ".timeline";

  using SourceReader = std::function<std::optional<std::string>()>;

  Timeline() = default;
  // A timeline read from a file when first needed. display_path names the file in messages.
  static std::shared_ptr<Timeline> from_file(std::string name, std::string storage_path, std::string display_path,
                                             SourceReader reader);
  static std::shared_ptr<Timeline> from_source(std::string name, std::string_view source,
                                               std::string display_path = "");
  // An empty timeline to fill with add_event() and finish with mark_ready().
  static std::shared_ptr<Timeline> in_memory(std::string name);

  const std::string& name() const { return _name; }
  // Empty for timelines built in memory: their lines have no seen-event key.
  const std::string& storage_path() const { return resource_path(); }
  const std::string& display_path() const { return _display_path; }
  bool is_in_memory() const { return _in_memory; }

  // Parses the events if that has not happened yet; false when the timeline has errors.
  bool ensure_parsed();
  bool is_parsed() const { return _parsed; }
  // Parsed without errors (in-memory timelines: after mark_ready()).
  bool is_ready() const { return _parsed && _errors.empty(); }
  const std::vector<ParseError>& errors() const { return _errors; }
  // "FILE:LINE: message" for each error.
  std::vector<std::string> error_lines() const;

  // In-memory timelines: events run in the order added; mark_ready() links them.
  void add_event(std::unique_ptr<TimelineEvent> event);
  void mark_ready();

  int event_count() const { return static_cast<int>(_events.size()); }
  TimelineEvent* event(int index) const;
  // Event index of the label, -1 when the timeline has none of that name.
  int label_index(std::string_view label) const;
  // Index of the first text event in file order, -1 when there is none.
  int first_text_event_index() const;
  std::string event_key(int index) const;
  std::string to_text() const;

private:
  std::string _name;
  std::string _display_path;
  SourceReader _reader;
  bool _in_memory = false;
  bool _parsed = false;
  std::vector<std::unique_ptr<TimelineEvent>> _events;
  std::unordered_map<std::string, int> _labels;
  std::vector<ParseError> _errors;
};

}  // namespace zad
