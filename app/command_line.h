#pragma once
// CommandLine: the options of the zad executable, read from argv.
//
//   zad [--headless] [--script FILE] [--data-dir DIR] [--content DIR]... [--feature mobile]
//       [--feature web] [--debug] [--windowed|--fullscreen] [--seed N] [--quit-after SECONDS]
//       [--demo] [--perf] [--perf-log FILE] [--help]

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zad {

struct CommandLine {
  bool headless = false;
  std::string script;
  std::string data_dir;
  std::vector<std::string> content_dirs;  // in the order given; later ones win
  std::vector<std::string> features;
  bool debug = false;
  bool fullscreen = false;
  bool windowed = false;
  std::optional<uint64_t> seed;
  double quit_after = 0;  // seconds of game time; 0: never
  bool demo = false;      // the engine's demo scene instead of the game
  bool help = false;
  bool perf = false;     // frame-time overlay and log
  std::string perf_log;  // the log's file; empty: frame_times.tsv in the data folder

  // Reads the arguments (without the program name). `error` says what was wrong.
  static std::optional<CommandLine> parse(const std::vector<std::string>& args, std::string& error);
  static const char* usage();
};

}  // namespace zad
