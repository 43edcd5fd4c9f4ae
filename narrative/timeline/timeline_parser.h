#pragma once
// TimelineParser: reads the timeline line format (docs/TIMELINES.md) into numbered events. Blocks
// are given by indentation and become links between events. A bad line is reported with its line
// number and skipped; parsing goes on, so one pass lists every problem of a file.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "narrative/timeline/timeline_event.h"

namespace zad {

struct ParseError {
  int line = 0;
  std::string message;
};

struct ParsedTimeline {
  std::vector<std::unique_ptr<TimelineEvent>> events;
  std::unordered_map<std::string, int> labels;  // label name -> event index
  std::vector<ParseError> errors;
};

class TimelineParser {
public:
  static ParsedTimeline parse(std::string_view source);

  // One line on its own, without indentation or blocks (the unit the format is built from):
  // an event, or nullptr and the reason. Block headers (if, elif, else, choices) parse here too.
  static std::unique_ptr<TimelineEvent> parse_line(std::string_view content, std::string* error);
};

}  // namespace zad
