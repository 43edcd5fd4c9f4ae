/*
 * Turns the argument list into a CommandLine in one pass from left to right, and holds the help
 * text. An option that takes a value pulls in the next argument through a shared lambda, which
 * also moves the loop past it. The first bad argument ends the pass with a message in error and an
 * empty result, so a caller never gets half-read options. The one rule that spans two options is
 * checked after the loop.
 */
#include "app/command_line.h"

#include <charconv>
#include <cmath>
#include <filesystem>

namespace zad {

const char* CommandLine::usage() {
  return "usage: zad [--headless] [--script FILE] [--data-dir DIR] [--content DIR]... [--feature mobile]\n"
         "           [--feature web] [--debug] [--windowed|--fullscreen] [--seed N] [--quit-after SECONDS]\n"
         "           [--demo] [--perf] [--perf-log FILE] [--help]\n"
         "\n"
         "  --headless            no window and no sound; a fixed 60 Hz frame step, as fast as possible\n"
         "  --script FILE         play an automation script; the exit code says whether it held\n"
         "  --data-dir DIR        where saves and settings go (default: $XDG_DATA_HOME/zad)\n"
         "  --content DIR         a content folder or pack, in front of the built content (repeatable)\n"
         "  --feature NAME        turn on a platform feature: mobile or web\n"
         "  --debug               behave as a debug build\n"
         "  --windowed            start in a window (for this run, over the stored setting)\n"
         "  --fullscreen          start full screen (for this run, over the stored setting)\n"
         "  --seed N              seed for the game's random generators\n"
         "  --quit-after SECONDS  quit after that much game time\n"
         "  --demo                show the engine's demo scene instead of the game\n"
         "  --perf                show the frame-time overlay in the window and log every frame's times\n"
         "                        to frame_times.tsv in the data folder (docs/PERFORMANCE.md);\n"
         "                        F3 shows and hides the overlay in debug builds\n"
         "  --perf-log FILE       log every frame's times to FILE (implies --perf)\n"
         "  --help                this text\n";
}

// Options are compared as whole arguments, so "--seed=7" is unknown while "--seed", "7" gives 7.
// Repeating --content or --feature adds to a list; repeating another option that takes a value
// keeps the last one. On success error is left as it was.
std::optional<CommandLine> CommandLine::parse(const std::vector<std::string>& args, std::string& error) {
  CommandLine cl;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument whatever it looks like: in "--script --headless" the script's name
    // becomes "--headless" and headless stays off. The reference a was bound before i moves, so
    // later messages still have the option's own text. Null means that error is already set.
    auto value = [&](const char* what) -> const std::string* {
      if (i + 1 >= args.size()) {
        error = a + " needs " + what;
        return nullptr;
      }
      return &args[++i];
    };
    if (a == "--help" || a == "-h") {
      cl.help = true;
    } else if (a == "--headless") {
      cl.headless = true;
    } else if (a == "--demo") {
      cl.demo = true;
    } else if (a == "--debug") {
      cl.debug = true;
    } else if (a == "--windowed") {
      cl.windowed = true;
    } else if (a == "--fullscreen") {
      cl.fullscreen = true;
    } else if (a == "--perf") {
      cl.perf = true;
    } else if (a == "--perf-log") {
      auto v = value("a FILE");
      if (!v) return std::nullopt;
      cl.perf = true;
      cl.perf_log = *v;
    } else if (a == "--script") {
      auto v = value("a FILE");
      if (!v) return std::nullopt;
      std::error_code ec;
      // The error_code form keeps a failed lookup from throwing. A path that does not exist is no
      // folder either, so it passes here and fails only when the script is loaded.
      if (std::filesystem::is_directory(*v, ec)) {
        error = "--script needs a FILE, and '" + *v + "' is a folder";
        return std::nullopt;
      }
      cl.script = *v;
    } else if (a == "--data-dir") {
      auto v = value("a DIR");
      if (!v) return std::nullopt;
      // An empty one would silently fall back to the player's own data directory.
      if (v->empty()) {
        error = "--data-dir needs a DIR, not an empty text";
        return std::nullopt;
      }
      cl.data_dir = *v;
    } else if (a == "--content") {
      auto v = value("a DIR");
      if (!v) return std::nullopt;
      cl.content_dirs.push_back(*v);
    } else if (a == "--feature") {
      auto v = value("mobile or web");
      if (!v) return std::nullopt;
      if (*v != "mobile" && *v != "web") {
        error = "--feature is mobile or web, not '" + *v + "'";
        return std::nullopt;
      }
      cl.features.push_back(*v);
    } else if (a == "--seed") {
      auto v = value("a whole number");
      if (!v) return std::nullopt;
      uint64_t n = 0;
      auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
      // Parsing stops at the first character that does not fit without calling that an error, so
      // "12x" would pass as 12 if the end pointer were not compared too. A minus sign, an empty
      // text and a number beyond 64 bits are refused through ec.
      if (ec != std::errc() || p != v->data() + v->size()) {
        error = "--seed needs a whole number, not '" + *v + "'";
        return std::nullopt;
      }
      cl.seed = n;
    } else if (a == "--quit-after") {
      auto v = value("SECONDS");
      if (!v) return std::nullopt;
      double s = 0;
      auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), s);
      // from_chars reads "nan" and "inf" too: neither is a time the game could ever reach.
      if (ec != std::errc() || p != v->data() + v->size() || !std::isfinite(s) || s < 0) {
        error = "--quit-after needs SECONDS (a number >= 0), not '" + *v + "'";
        return std::nullopt;
      }
      // 0 is accepted and equals the default, which the main loop takes as no limit.
      cl.quit_after = s;
    } else {
      error = "unknown option '" + a + "'";
      return std::nullopt;
    }
  }
  // Checked once all arguments are read, so the order of the two does not matter.
  if (cl.windowed && cl.fullscreen) {
    error = "--windowed and --fullscreen exclude each other";
    return std::nullopt;
  }
  return cl;
}

}  // namespace zad
