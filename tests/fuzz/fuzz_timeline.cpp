// The timeline parser on any bytes: every line kind, blocks, choices and labels.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "narrative/timeline/timeline_event.h"
#include "narrative/timeline/timeline_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const zad::ParsedTimeline parsed = zad::TimelineParser::parse(text);
  for (const auto& event : parsed.events) (void)event->describe();
  return 0;
}
