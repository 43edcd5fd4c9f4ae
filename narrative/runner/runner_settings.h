#pragma once
// RunnerSettings: the dialogue runner's configured settings, read once from their names when they
// are configured instead of looked up by text on every line. The defaults are what
// reset_runtime_settings() returns to; the timing is used by every line.

#include "engine/core/value.h"

namespace zad {

struct RunnerSettings {
  // Applied by reset_runtime_settings().
  double text_speed = 1.0;
  bool autoadvance_enabled = false;
  bool autoskip_enabled = false;
  bool autoskip_only_visited = false;
  bool manual_advance_enabled = true;
  // Seconds.
  double text_letter_delay = 0.02;
  double autoadvance_delay = 1.0;
  double autoadvance_per_letter = 0.05;
  double autoskip_delay = 0.1;

  // The fields named in `settings` replace these ("text_speed", "autoadvance_enabled",
  // "autoskip_enabled", "autoskip_only_visited", "manual_advance_enabled", "text_letter_delay",
  // "autoadvance_delay", "autoadvance_per_letter", "autoskip_delay"); a value of the wrong kind
  // keeps the field as it was. Other names are not the runner's and are ignored here.
  void read(const ValueDict& settings);
};

}  // namespace zad
