#include "game/services/file.h"

#include <ctime>

#include "engine/core/log.h"
#include "engine/platform/project_settings.h"
#include "game/services/global.h"
#include "game/services/services.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game {

namespace {

constexpr const char* FALLBACK_DEFAULT_SLOT = "Default";

std::string local_datetime_text() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
  return text;
}

}  // namespace

void File::bind(ClassBuilder<File>& b) {
  b.method("save_game", &File::save_game, {"slot_name", "is_autosave", "thumbnail_mode", "extra_info"},
           {Value(""), Value(false), Value(static_cast<int>(ThumbnailMode::StoreOnly)), Value(ValueDict{})});
  b.method("load_game", &File::load_game, {"slot_name"}, {Value("")});
  b.method("prepare_save_thumbnail", &File::prepare_save_thumbnail, {"force"}, {Value(false)});
  b.method("reset_prepared_thumbnail", &File::reset_prepared_thumbnail);
  b.method("make_extra_info", &File::make_extra_info, {"extra_info", "force_room"}, {Value(ValueDict{}), Value("")});
  b.method("reset_visited_history_for_slot", &File::reset_visited_history_for_slot, {"slot_name"});
}

File::File() { set_process_mode(ProcessMode::Always); }

void File::_ready() {
  load_records();
  delayed_start();
}

void File::load_records() {
  // The progress and context records join with the persistence service; nothing to read yet.
}

Task File::delayed_start() {
  co_await next_frame();
  if (!has_game_services()) co_return;
  Global& run = global();
  if (run.current_slot_name.empty()) run.current_slot_name = default_slot_name();
  _started = true;
}

std::string File::default_slot_name() const {
  return ProjectSettings::setting_text("default_slot_name", FALLBACK_DEFAULT_SLOT);
}

FileError File::save_game(const std::string&, bool, ThumbnailMode, const ValueDict&) {
  // No job is queued until the save worker exists; callers see success, as for a queued job.
  return FileError::Ok;
}

std::string File::resolve_load_slot(const std::string& slot_name) const {
  if (!slot_name.empty()) return slot_name;
  if (has_game_services() && !global().current_slot_name.empty()) return global().current_slot_name;
  return default_slot_name();
}

FileError File::load_game(const std::string& slot_name) {
  const std::string slot = resolve_load_slot(slot_name);
  if (slot.empty()) {
    log::warning("No save slot available to load.");
    return FileError::InvalidParameter;
  }
  // No slot exists until the save store does.
  log::warning("Tried loading missing save slot '" + slot + "'.");
  return FileError::NotFound;
}

void File::prepare_save_thumbnail(bool) { _thumbnail_prepared = true; }

void File::reset_prepared_thumbnail() { _thumbnail_prepared = false; }

ValueDict File::make_extra_info(const ValueDict& extra_info, const std::string& force_room) const {
  ValueDict info;
  Value is_night(false);
  Value day(1);
  std::string room;
  if (has_game_services()) {
    const DialogueRunner& runner = dialogue_runner();
    is_night = Value(runner.get_variable("ZADRoute.is_night").as_bool());
    day = Value(runner.get_variable("ZADRoute.day").as_int());
    room = runner.get_variable("current_room_name").as_text();
  }
  const Value given_room = extra_info.get("room");
  if (!force_room.empty()) {
    room = force_room;
  } else if (given_room.is_text() && !given_room.as_text().empty()) {
    room = given_room.as_text();
  }
  info.set("is_night", is_night);
  info.set("day", day);
  info.set("room", Value(room));
  info.set("datetime", Value(local_datetime_text()));
  for (const auto& [key, value] : extra_info) {
    if (key == "is_night" || key == "day" || key == "room" || key == "datetime") continue;
    info.set(key, value.deep_copy());
  }
  return info;
}

void File::reset_visited_history_for_slot(const std::string& slot_name) {
  // The seen-event history joins with the save store; the key it will use is fixed already.
  (void)slot_name;
}

}  // namespace zad::game
