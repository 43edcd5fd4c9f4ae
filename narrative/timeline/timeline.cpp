/*
 * Holds a timeline's events and labels, filled either by parsing a source on first use or by
 * adding events one at a time. With a source, ensure_parsed() must run before events or labels are
 * looked up; in memory, mark_ready() must follow the last add_event(). Both ways end with _parsed
 * set, and any errors stay stored with the timeline.
 */
#include "narrative/timeline/timeline.h"

namespace zad {

std::shared_ptr<Timeline> Timeline::from_file(std::string name, std::string storage_path, std::string display_path,
                                              SourceReader reader) {
  auto t = std::make_shared<Timeline>();
  t->_name = std::move(name);
  t->set_resource_path(std::move(storage_path));
  t->_display_path = std::move(display_path);
  t->_reader = std::move(reader);
  return t;
}

std::shared_ptr<Timeline> Timeline::from_source(std::string name, std::string_view source, std::string display_path) {
  std::string text(source);
  // Built before name is moved away. The reader below owns a copy of the text, so the caller's
  // view need not outlive this call.
  std::string shown = display_path.empty() ? name + FILE_SUFFIX : display_path;
  return from_file(std::move(name), "", std::move(shown), [text = std::move(text)] { return text; });
}

std::shared_ptr<Timeline> Timeline::in_memory(std::string name) {
  auto t = std::make_shared<Timeline>();
  t->_name = std::move(name);
  t->_display_path = t->_name;
  t->_in_memory = true;
  return t;
}

bool Timeline::ensure_parsed() {
  if (_parsed) return _errors.empty();
  if (_in_memory) return false;  // not marked ready yet
  // Set before reading, so a failed read or parse is remembered and later calls return false
  // without trying again.
  _parsed = true;
  std::optional<std::string> source = _reader ? _reader() : std::nullopt;
  if (!source) {
    _errors.push_back({1, "the file cannot be read"});
    return false;
  }
  ParsedTimeline parsed = TimelineParser::parse(*source);
  _events = std::move(parsed.events);
  _labels = std::move(parsed.labels);
  _errors = std::move(parsed.errors);
  return _errors.empty();
}

std::vector<std::string> Timeline::error_lines() const {
  std::vector<std::string> out;
  for (const ParseError& e : _errors) out.push_back(_display_path + ":" + std::to_string(e.line) + ": " + e.message);
  return out;
}

void Timeline::add_event(std::unique_ptr<TimelineEvent> event) {
  if (!event) return;
  _events.push_back(std::move(event));
  // The links and labels no longer match the event list, so an in-memory timeline needs
  // mark_ready() again.
  _parsed = false;
}

void Timeline::mark_ready() {
  _labels.clear();
  const int count = event_count();
  for (int i = 0; i < count; ++i) {
    TimelineEvent& e = *_events[i];
    // With three events, 0 leads to 1, 1 to 2, and 2 to END.
    const int following = i + 1 < count ? i + 1 : TimelineEvent::END;
    e.next = following;
    e.else_target = following;
    e.group_end = following;
    // emplace keeps the first index when two labels share a name.
    if (e.kind == EventKind::Label) _labels.emplace(e.label, i);
  }
  _parsed = true;
}

TimelineEvent* Timeline::event(int index) const {
  if (index < 0 || index >= event_count()) return nullptr;
  return _events[index].get();
}

int Timeline::label_index(std::string_view label) const {
  auto it = _labels.find(std::string(label));
  return it == _labels.end() ? -1 : it->second;
}

int Timeline::first_text_event_index() const {
  for (int i = 0; i < event_count(); ++i) {
    if (_events[i]->is_text()) return i;
  }
  return -1;
}

std::string Timeline::event_key(int index) const {
  // Index 4 under the path "p" gives "p4"; the index is not checked against the event count.
  if (storage_path().empty() || index < 0) return {};
  return storage_path() + std::to_string(index);
}

std::string Timeline::to_text() const { return "Timeline(" + _name + ")"; }

}  // namespace zad
