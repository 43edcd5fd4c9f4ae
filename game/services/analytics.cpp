#include "game/services/analytics.h"

#include "game/services/services.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game {

namespace {

Value story_value(const char* path) {
  GameServices* services = GameServices::current();
  DialogueRunner* runner = services ? services->dialogue_runner.get() : nullptr;
  return runner ? runner->get_variable(path) : Value();
}

}  // namespace

void Analytics::bind(ClassBuilder<Analytics>& b) {
  b.method("send_achievement_event", &Analytics::send_achievement_event, {"achievement_key"});
  b.method("send_choice_event", &Analytics::send_choice_event, {"choice_made"});
  b.method("send_temperature", &Analytics::send_temperature);
  b.method("send_office_style", &Analytics::send_office_style);
  b.method("send_relationship_event", &Analytics::send_relationship_event);
  b.method("send_choices_counter_event", &Analytics::send_choices_counter_event);
  b.method("send_zad_name_event", &Analytics::send_zad_name_event, {"zad_name"});
  b.method("send_day_checkpoint", &Analytics::send_day_checkpoint, {"day"});
  b.method("send_language_select", &Analytics::send_language_select, {"language"});
}

void Analytics::send_achievement_event(const std::string& achievement_key) { send_event("ACHIEVEMENT", achievement_key); }
void Analytics::send_choice_event(const std::string& choice_made) { send_event("CHOICE", choice_made); }
void Analytics::send_temperature() {
  send_event("CHOICE", "zad_temperature_" + story_value("ZADRoute.RoomDesign.temperature").as_text());
}
void Analytics::send_office_style() {
  send_event("CHOICE", "zad_office_style_" + story_value("ZADRoute.RoomDesign.office_style").as_text());
}
void Analytics::send_relationship_event() { send_event("ZAD_RELATIONSHIP", story_value("ZADRoute.relationship")); }
void Analytics::send_choices_counter_event() {
  send_event("ZAD_CHOICES_COUNTER", story_value("ZADRoute.zad_choices_counter"));
}
void Analytics::send_zad_name_event(const std::string& zad_name) { send_event("ZAD_NAME", zad_name); }
void Analytics::send_day_checkpoint(int day) { send_event("DAY_CHECKPOINT", day); }
void Analytics::send_language_select(const std::string& language) { send_event("LANGUAGE_SELECT", language); }

bool Analytics::has_consent() const {
  // Consent lives in the game context, which the persistence service brings; without it the
  // answer is no.
  return false;
}

void Analytics::send_event(const std::string&, const Value&) {
  ++_requested;
  if (!has_consent()) return;
}

}  // namespace zad::game
