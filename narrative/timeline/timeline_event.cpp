/*
 * Turns timeline events into readable text and builds text events from code. One function gives
 * the bare keyword of a kind, while describe() adds the fields that the kind uses. Expressions
 * appear in their parenthesised form and templates as their source, so describing an event needs
 * no variable lookup and shows how its conditions were grouped.
 */
#include "narrative/timeline/timeline_event.h"

#include <sstream>

namespace zad {

const char* event_kind_name(EventKind kind) {
  switch (kind) {
    case EventKind::Text:
      return "text";
    case EventKind::Choice:
      return "choice";
    case EventKind::If:
      return "if";
    case EventKind::Elif:
      return "elif";
    case EventKind::Else:
      return "else";
    case EventKind::Set:
      return "set";
    case EventKind::Signal:
      return "signal";
    case EventKind::Call:
      return "call";
    case EventKind::Label:
      return "label";
    case EventKind::Jump:
      return "jump";
    case EventKind::Wait:
      return "wait";
    case EventKind::Background:
      return "background";
    case EventKind::Join:
      return "join";
    case EventKind::Leave:
      return "leave";
    case EventKind::Style:
      return "style";
    case EventKind::End:
      return "end";
  }
  // Reached when the value matches none of the cases above.
  return "?";
}

std::unique_ptr<TimelineEvent> TimelineEvent::make_text(std::string character, std::string text) {
  auto e = std::make_unique<TimelineEvent>(EventKind::Text);
  e->character = std::move(character);
  // The text is taken literally, so braces in it are shown and never filled from variables.
  e->text = TextTemplate::literal(std::move(text));
  return e;
}

namespace {

// Goes through Value so that durations are written the same way as other values.
std::string number_text(double v) { return Value(v).to_text(); }

std::string list_text(const ValueList& args) {
  std::string out;
  for (size_t i = 0; i < args.size(); ++i) {
    // The separator goes before each item but the first, so an empty list gives an empty string
    // and a call without arguments ends in "()".
    if (i) out += ", ";
    out += args[i].to_text();
  }
  return out;
}

}  // namespace

std::string TimelineEvent::describe() const {
  switch (kind) {
    case EventKind::Text:
      // Without a character this gives "text: Hi"; with the character ann it gives "text ann: Hi".
      return character.empty() ? "text: " + text.source() : "text " + character + ": " + text.source();
    case EventKind::Choice: {
      std::string out = "choice \"" + text.source() + "\"";
      if (has_condition) out += " if " + expression.canonical();
      if (disabled_when_false) out += " else disabled";
      return out;
    }
    case EventKind::If:
      return "if " + expression.canonical();
    case EventKind::Elif:
      return "elif " + expression.canonical();
    case EventKind::Else:
      return "else";
    case EventKind::Set: {
      // Any operator other than Assign and Add is shown as a subtraction.
      const char* op =
          set_operator == SetOperator::Assign ? " = " : (set_operator == SetOperator::Add ? " += " : " -= ");
      return "set " + path + op + expression.canonical();
    }
    case EventKind::Signal:
      return "signal " + argument.to_text();
    case EventKind::Call:
      return "call " + service + "." + method + "(" + list_text(arguments) + ")";
    case EventKind::Label:
      return "label " + label;
    case EventKind::Jump:
      // A label alone means a jump with no timeline named. Timeline t with label x gives "jump
      // t:x", and t without a label gives "jump t".
      return "jump " +
             (target_timeline.empty() ? label : (label.empty() ? target_timeline : target_timeline + ":" + label));
    case EventKind::Wait:
      return "wait " + number_text(seconds);
    case EventKind::Background:
      // An empty scene name is written as "clear".
      return "background " + (scene.empty() ? std::string("clear") : scene) + " fade " + number_text(seconds);
    case EventKind::Join:
      return "join " + character + " " + position;
    case EventKind::Leave:
      return "leave " + character;
    case EventKind::Style:
      return "style " + style;
    case EventKind::End:
      return "end";
  }
  return "?";
}

}  // namespace zad
