/*
 * Every log call ends in write, which prints to the console and then hands the line to the sinks.
 * One process-wide registry holds the sinks and the console switch, and its mutex guards each
 * access to them. Console output happens under that lock, so lines from two threads do not mix;
 * the sinks run after it is released.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace zad::log {
namespace {

struct Registry {
  std::mutex mutex;
  std::vector<std::pair<int, Sink>> sinks;
  int next_id = 0;
  bool console = true;
};

// Built on first use, so logging already works from another file's static initializers.
Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

std::string format_line(Level level, std::string_view line) {
  switch (level) {
    case Level::Info:
      return std::string(line);
    case Level::Warning:
      return "WARNING: " + std::string(line);
    case Level::Error:
      return "ERROR: " + std::string(line);
  }
  return std::string(line);
}

void write(Level level, std::string_view line) {
  Registry& r = registry();
  std::vector<Sink> sinks;
  {
    std::lock_guard lock(r.mutex);
    if (r.console) {
      std::string text = format_line(level, line);
      FILE* out = level == Level::Info ? stdout : stderr;
      std::fwrite(text.data(), 1, text.size(), out);
      std::fputc('\n', out);
      std::fflush(out);
    }
    // The sinks are copied because the list may change once the lock is released. A sink removed
    // meanwhile can still receive this line.
    sinks.reserve(r.sinks.size());
    for (auto& [id, sink] : r.sinks) sinks.push_back(sink);
  }
  // Outside the lock, so that a sink may log or add sinks itself.
  for (auto& sink : sinks) sink(level, line);
}

void info(std::string_view line) { write(Level::Info, line); }
void warning(std::string_view line) { write(Level::Warning, line); }
void error(std::string_view line) { write(Level::Error, line); }

int add_sink(Sink sink) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  // Ids count up from 1 and are not reused after a removal.
  r.sinks.emplace_back(++r.next_id, std::move(sink));
  return r.next_id;
}

void remove_sink(int id) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  std::erase_if(r.sinks, [id](const auto& entry) { return entry.first == id; });
}

void set_console_enabled(bool enabled) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  r.console = enabled;
}

bool console_enabled() {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  return r.console;
}

}  // namespace zad::log
