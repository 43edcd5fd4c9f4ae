#pragma once
// TimelineEvent: one numbered step of a timeline — a line of text, a choice, a branch, a variable
// change, a signal, a call, a jump, a wait, a background or cast change, or the end. A timeline
// keeps its events in file order; blocks are not nested objects but links between events (`next`,
// `else_target`, `next_choice`, `group_end`), so a timeline can be resumed at any event index
// from its number alone.
//
// Events belong to their Timeline and live as long as it. Text events carry their own finished
// notification, raised when the player moves past the line (not when the timeline is replaced
// while it shows), to which one-time reactions can be attached.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/core/value.h"
#include "narrative/timeline/expression.h"
#include "narrative/timeline/text_template.h"

namespace zad {

enum class EventKind {
  Text,
  Choice,
  If,
  Elif,
  Else,
  Set,
  Signal,
  Call,
  Label,
  Jump,
  Wait,
  Background,
  Join,
  Leave,
  Style,
  End
};

enum class SetOperator { Assign, Add, Subtract };

const char* event_kind_name(EventKind kind);

class TimelineEvent {
public:
  static constexpr int END = -1;  // a link past the last event: the timeline ends there

  explicit TimelineEvent(EventKind kind = EventKind::Text) : kind(kind) {}
  TimelineEvent(const TimelineEvent&) = delete;
  TimelineEvent& operator=(const TimelineEvent&) = delete;

  // A text line spoken by `character` ("" for plain narration), shown as it is.
  static std::unique_ptr<TimelineEvent> make_text(std::string character, std::string text);

  bool is_text() const { return kind == EventKind::Text; }
  // One line saying what the event does, for tests and messages ("set ZADRoute.day += 1").
  std::string describe() const;

  EventKind kind;
  int line = 0;    // 1-based source line; 0 for events built in memory
  int next = END;  // where the story goes after this event (for a choice: once it is picked)

  // Text: speaker and text. Choice: its text. Join and Leave: the character ("all" leaves everyone).
  std::string character;
  TextTemplate text;

  // If, Elif and Choice conditions; Set's right-hand side.
  Expression expression;
  bool has_condition = false;
  bool disabled_when_false = false;  // choice shown greyed out instead of hidden
  int else_target = END;             // If/Elif: where to go when the condition is false
  int next_choice = END;             // Choice: the next choice of the same list
  int group_end = END;               // Choice: the event after the whole list

  // Set: the variable and the operator. Label: the name. Jump: target timeline and label (either
  // may be empty; a plain `jump name` keeps the name in `label` until it is resolved).
  std::string path;
  SetOperator set_operator = SetOperator::Assign;
  std::string target_timeline;
  std::string label;

  // Signal's argument.
  Value argument;
  // Call: service, method and literal arguments.
  std::string service;
  std::string method;
  ValueList arguments;

  // Wait seconds; Background fade seconds. Background scene ("" clears); Join position.
  double seconds = 0.0;
  std::string scene;
  std::string position;
  // Style: the dialogue style the rest of the timeline shows in ("default" is the game's own default).
  std::string style;

  // Text events only: raised once per time the player finishes the line.
  Signal<> text_finished;
};

}  // namespace zad
