#pragma once
// Logging in three levels. Progress lines go to standard output, warnings and errors to standard
// error with the prefixes "WARNING: " and "ERROR: ". The line texts are part of the behaviour:
// tests and the automation driver read them, so callers pass the exact text.
//
// Sinks receive every line (with its level) in addition to the console; the console can be
// silenced for tests. Logging is thread-safe: the save worker logs too.

#include <functional>
#include <string>
#include <string_view>

namespace zad::log {

enum class Level { Info, Warning, Error };

void info(std::string_view line);
void warning(std::string_view line);
void error(std::string_view line);
void write(Level level, std::string_view line);

using Sink = std::function<void(Level, std::string_view)>;
int add_sink(Sink sink);
void remove_sink(int id);
void set_console_enabled(bool enabled);
bool console_enabled();

// The line as the console prints it (with its prefix).
std::string format_line(Level level, std::string_view line);

}  // namespace zad::log
