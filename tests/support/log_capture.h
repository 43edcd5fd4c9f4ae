#pragma once
// Collects log lines while it lives and keeps the console quiet, so tests can assert on the exact
// texts the behaviour prints.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace zad::testing {

class LogCapture {
public:
  explicit LogCapture(bool quiet = true) : _was_console(log::console_enabled()) {
    if (quiet) log::set_console_enabled(false);
    _sink = log::add_sink(
        [this](log::Level level, std::string_view line) { lines.push_back(log::format_line(level, line)); });
  }
  ~LogCapture() {
    log::remove_sink(_sink);
    log::set_console_enabled(_was_console);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  bool contains(const std::string& text) const {
    return std::any_of(lines.begin(), lines.end(), [&](const auto& l) { return l.find(text) != std::string::npos; });
  }
  size_t count(const std::string& text) const {
    return static_cast<size_t>(
        std::count_if(lines.begin(), lines.end(), [&](const auto& l) { return l.find(text) != std::string::npos; }));
  }
  void clear() { lines.clear(); }

  std::vector<std::string> lines;

private:
  bool _was_console;
  int _sink;
};

}  // namespace zad::testing
