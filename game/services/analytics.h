#pragma once
// Analytics: usage events (endings and achievements, some story choices, the relationship score
// and choice counter at an ending, the creature's name, the language), one JSON POST each to the
// capture endpoint, sent only while the game context says the player agreed. The consent is read
// at each event, so nothing raised before the player agreed is ever sent later.
//
// Settings: the capture host ("analytics_host") and the Base64 project key ("analytics_key"),
// both project settings overridable by ZAD_ANALYTICS_HOST / ZAD_ANALYTICS_KEY; the committed
// values are empty, and with no host nothing is sent anywhere. The version string is read when
// the service is made, the host and key when it enters the tree.
//
// Owns its HTTP client, polled on the tree's frames; requests run independently and each prints
// the response body when it ends. Created at start, lives for the whole run; timelines call some
// operations by name.

#include <memory>
#include <string>

#include "engine/core/node.h"

namespace zad {
class HttpClient;
}

namespace zad::game {

class Analytics : public Registered<Analytics, Node> {
public:
  static constexpr const char* TYPE_NAME = "Analytics";
  static void bind(ClassBuilder<Analytics>& b);

  static constexpr const char* CAPTURE_PATH = "/capture/";
  static constexpr const char* CONTENT_TYPE_HEADER = "Content-Type:application/json";

  Analytics();
  ~Analytics() override;

  void send_achievement_event(const std::string& achievement_key);
  void send_choice_event(const std::string& choice_made);
  void send_temperature();
  void send_office_style();
  void send_relationship_event();
  void send_choices_counter_event();
  void send_zad_name_event(const std::string& zad_name);
  void send_day_checkpoint(int day);
  void send_language_select(const std::string& language);

  // Whether the player agreed to send game data; false while there is no game context.
  bool has_consent() const;
  // The event object as it is posted (with the current game context).
  Value build_event_body(const std::string& event_name, const Value& event_data) const;
  // Host + "/capture/", or "" when no host is set.
  std::string capture_url() const;
  const std::string& project_key() const { return _project_key; }

  // Events that reached the consent check, sent or not, and requests actually created.
  int events_requested() const { return _requested; }
  int requests_sent() const { return _sent; }
  // Requests still in flight (tests wait for them).
  size_t requests_in_flight() const;

  void _ready() override;

private:
  void send_event(const std::string& event_name, const Value& event_data);
  void read_connection_settings();

  std::string _game_version;
  bool _is_developer = true;
  std::string _host;
  std::string _project_key;
  std::unique_ptr<HttpClient> _http;
  int _requested = 0;
  int _sent = 0;
};

}  // namespace zad::game
