/*
 * Overlays configured values on the current fields. A name that is absent or holds the wrong kind
 * leaves its field untouched, so reading several dictionaries in turn accumulates their settings.
 */
#include "narrative/runner/runner_settings.h"

namespace zad {
namespace {

// Integers are accepted as well, so a text_speed of 2 is read as 2.0.
void read_real(const ValueDict& settings, const char* name, double& field) {
  if (const Value* v = settings.find(name); v && (v->is_int() || v->is_real())) field = v->as_real(field);
}

// Stricter than read_real: an integer 1 isn't taken as true.
void read_flag(const ValueDict& settings, const char* name, bool& field) {
  if (const Value* v = settings.find(name); v && v->is_bool()) field = v->as_bool(field);
}

}  // namespace

void RunnerSettings::read(const ValueDict& settings) {
  read_real(settings, "text_speed", text_speed);
  read_flag(settings, "autoadvance_enabled", autoadvance_enabled);
  read_flag(settings, "autoskip_enabled", autoskip_enabled);
  read_flag(settings, "autoskip_only_visited", autoskip_only_visited);
  read_flag(settings, "manual_advance_enabled", manual_advance_enabled);
  read_real(settings, "text_letter_delay", text_letter_delay);
  read_real(settings, "autoadvance_delay", autoadvance_delay);
  read_real(settings, "autoadvance_per_letter", autoadvance_per_letter);
  read_real(settings, "autoskip_delay", autoskip_delay);
}

}  // namespace zad
