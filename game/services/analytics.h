#pragma once
// Analytics: usage events, sent only with the player's consent. Until the game context with its
// consent flag exists, no event is ever sent: every operation builds nothing and returns. Created
// at start, lives for the whole run. Timelines call some operations by name.

#include <string>

#include "engine/core/node.h"

namespace zad::game {

class Analytics : public Registered<Analytics, Node> {
public:
  static constexpr const char* TYPE_NAME = "Analytics";
  static void bind(ClassBuilder<Analytics>& b);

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
  // Events that reached the consent check, sent or not (tests look at it).
  int events_requested() const { return _requested; }

private:
  void send_event(const std::string& event_name, const Value& event_data);

  int _requested = 0;
};

}  // namespace zad::game
