/*
 * Turns game happenings into JSON events and posts them to a configured host. The public send
 * calls differ only in event name and data; all of them end in send_event, which builds the body
 * and then decides whether it may go out. Host, key and HTTP client are set up in _ready, so an
 * event requested earlier is counted but not posted. Player data comes from the current game
 * context and story values from the dialogue runner, both looked up anew for each event.
 */
#include "game/services/analytics.h"

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/net/http_client.h"
#include "engine/platform/base64.h"
#include "engine/platform/json.h"
#include "engine/platform/platform.h"
#include "engine/platform/project_settings.h"
#include "game/common/custom_resources/game_context.h"
#include "game/common/custom_resources/progress_store.h"
#include "game/services/file.h"
#include "game/services/services.h"
#include "game/story/variable_paths.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game {

namespace {

// Gives a null value when the services or the runner are absent, so callers need no check of their
// own.
Value story_value(const char* path) {
  GameServices* services = GameServices::current();
  DialogueRunner* runner = services ? services->dialogue_runner.get() : nullptr;
  return runner ? runner->get_variable(path) : Value();
}

// A story variable as a piece of an event text; a missing one adds nothing.
std::string story_text(const char* path) {
  const Value value = story_value(path);
  return value.is_null() ? std::string() : value.as_text();
}

// The pointer is borrowed from the file service's progress and is null when there is no service or
// no context; use it at once and do not keep it.
const GameContext* current_game_context() {
  GameServices* services = GameServices::current();
  File* file = services ? services->file.get() : nullptr;
  return file ? file->progress().game_context() : nullptr;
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

// Version and developer flag are read once here and stay fixed; a platform without the "release"
// feature counts as a developer's.
Analytics::Analytics()
    : _game_version(ProjectSettings::setting_text("version")),
      _is_developer(!Platform::current().has_feature("release")) {}

Analytics::~Analytics() = default;

void Analytics::_ready() { read_connection_settings(); }

void Analytics::read_connection_settings() {
  _host = ProjectSettings::setting_text("analytics_host");
  while (!_host.empty() && _host.back() == '/') _host.pop_back();
  const std::string encoded_key = ProjectSettings::setting_text("analytics_key");
  // Cleared before decoding, so a repeated read cannot leave an old key behind.
  _project_key.clear();
  if (!encoded_key.empty()) {
    if (std::optional<std::string> key = base64_decode_text(encoded_key)) {
      _project_key = *key;
    } else {
      log::warning("The analytics key is not Base64 text; no analytics event is sent.");
      // An empty host is what switches sending off, as send_event tests it.
      _host.clear();
    }
  }
  // The client is made once and needs a tree to attach to; a later call keeps the existing one.
  if (!_host.empty() && !_http && get_tree()) {
    _http = std::make_unique<HttpClient>();
    _http->attach(*get_tree());
  }
}

// No slash is put between the parts, which is why trailing slashes are taken off the host when it
// is read.
std::string Analytics::capture_url() const { return _host.empty() ? std::string() : _host + CAPTURE_PATH; }

size_t Analytics::requests_in_flight() const { return _http ? _http->in_flight() : 0; }

void Analytics::send_achievement_event(const std::string& achievement_key) {
  send_event("ACHIEVEMENT", achievement_key);
}
void Analytics::send_choice_event(const std::string& choice_made) { send_event("CHOICE", choice_made); }
void Analytics::send_temperature() {
  // With a stored temperature of "cold" the data is "zad_temperature_cold"; with none it is the
  // bare prefix.
  send_event("CHOICE", "zad_temperature_" + story_text(variable_paths::TEMPERATURE));
}
void Analytics::send_office_style() {
  send_event("CHOICE", "zad_office_style_" + story_text(variable_paths::OFFICE_STYLE));
}
// Passes the stored value as it is, keeping its type, unlike the events that build a text.
void Analytics::send_relationship_event() { send_event("ZAD_RELATIONSHIP", story_value(variable_paths::RELATIONSHIP)); }
void Analytics::send_choices_counter_event() {
  send_event("ZAD_CHOICES_COUNTER", story_value(variable_paths::ZAD_CHOICES_COUNTER));
}
// The name is escaped here and once more by the JSON writing of the body, as the capture side
// expects it.
void Analytics::send_zad_name_event(const std::string& zad_name) { send_event("ZAD_NAME", json_escape(zad_name)); }
void Analytics::send_day_checkpoint(int day) { send_event("DAY_CHECKPOINT", day); }
void Analytics::send_language_select(const std::string& language) { send_event("LANGUAGE_SELECT", language); }

bool Analytics::has_consent() const {
  const GameContext* context = current_game_context();
  // A missing context counts as no consent.
  return context && context->send_data;
}

Value Analytics::build_event_body(const std::string& event_name, const Value& event_data) const {
  const GameContext* context = current_game_context();
  // Both a missing context and an empty identifier are sent as "unknown".
  const std::string distinct_id = context && !context->distinct_id.empty() ? context->distinct_id : "unknown";
  const double time_played = context ? context->time_played_seconds : 0.0;
  return Value::dict({
      {"api_key", Value(_project_key)},
      {"event", Value(event_name)},
      {"properties", Value::dict({
                         {"distinct_id", Value(distinct_id)},
                         {"event_data", event_data.is_null() ? Value("") : event_data},
                         {"is_developer", Value(_is_developer)},
                         {"game_version", Value(_game_version)},
                         {"time_played_seconds", Value(time_played)},
                     })},
  });
}

void Analytics::send_event(const std::string& event_name, const Value& event_data) {
  // Counts each request, including those dropped below, while _sent counts only those handed to
  // the client; the difference is the number dropped.
  ++_requested;
  const Value body = build_event_body(event_name, event_data);
  // Consent is asked for each event, so a change in the context takes effect with the next one.
  if (body.as_dict().empty() || !has_consent() || _host.empty() || !_http) return;
  ++_sent;
  // The reply is only logged. The callback captures nothing, so it does not depend on this object
  // still being there when the reply arrives.
  _http->post(capture_url(), to_json(body), {CONTENT_TYPE_HEADER},
              [](const HttpResponse& response) { log::info(response.body); });
}

}  // namespace zad::game
