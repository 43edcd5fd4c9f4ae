/*
 * Turns script commands into mouse, key, text and touch events pushed into the scene tree, or into
 * action changes made directly on its input state. The handlers share one ScriptInput, so a
 * command starts from the pointer, held buttons and fingers the previous one left. Commands that
 * hold something for a frame press on the first call, return wait_more and release on a later
 * call. drag-slider spreads its work over four calls and keeps its progress in the context's
 * state.
 */
#include "engine/automation/input_commands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/automation/automation_driver.h"
#include "engine/automation/command_args.h"
#include "engine/automation/node_locator.h"
#include "engine/core/scene_tree.h"
#include "engine/input/key_names.h"
#include "engine/render/texture.h"
#include "engine/ui/slider.h"

namespace zad {
namespace {

// The enum value must be at least 1: value 1 gives mask 1, value 3 gives 1 << 2 = 4.
int button_bit(MouseButton b) { return 1 << (static_cast<int>(b) - 1); }

// %g keeps six significant digits and drops trailing zeros, so 50.0 reads "50"; its longest output
// fits well within the 32 bytes.
std::string format_number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

}  // namespace

void ScriptInput::send_motion(Vector2 to) {
  auto e = std::make_unique<InputEventMouseMotion>();
  e->position = to;
  // Worked out before `pointer` is overwritten below: from (10, 10) to (30, 15) it is (20, 5). The
  // mask on the next line is what makes a motion with a button down a drag.
  e->relative = to - pointer;
  e->button_mask = buttons;
  pointer = to;
  tree.push_input(std::move(e));
}

void ScriptInput::send_button(MouseButton button, bool pressed) {
  auto e = std::make_unique<InputEventMouseButton>();
  e->button = button;
  e->pressed = pressed;
  // A button event carries no position of its own choosing: it happens where the last motion left
  // the pointer, so callers send the motion first.
  e->position = pointer;
  if (pressed) {
    buttons |= static_cast<unsigned>(button_bit(button));
  } else {
    buttons &= ~static_cast<unsigned>(button_bit(button));
  }
  tree.push_input(std::move(e));
}

// A click presses in one frame and releases in the next, as a hand would; code that polls the
// button state sees it held for a frame.
CommandResult ScriptInput::click_at(Vector2 point, MouseButton button, CommandContext& context) {
  if (context.first_call()) {
    send_motion(point);
    send_button(button, true);
    return CommandResult::wait_more();
  }
  // `point` is not used on this call; the release happens at the stored pointer.
  send_button(button, false);
  return CommandResult::done();
}

void register_input_commands(AutomationDriver& driver) {
  // Each handler holds a copy of this pointer, which keeps the state alive after this function
  // returns. ScriptInput refers to the tree, so the tree must outlive the handlers.
  auto input = std::make_shared<ScriptInput>(driver.tree());

  driver.register_command("move", [input](std::string_view args, CommandContext&) {
    auto w = command_args::words(args);
    // The word count is tested first, so w[0] and w[1] exist when they are read.
    std::optional<Vector2> p = w.size() == 2 ? command_args::point(w[0], w[1]) : std::nullopt;
    if (!p) return CommandResult::fail("move needs X Y");
    input->send_motion(*p);
    return CommandResult::done();
  });

  driver.register_command("click", [input](std::string_view args, CommandContext& c) {
    auto w = command_args::words(args);
    std::optional<Vector2> p = (w.size() == 2 || w.size() == 3) ? command_args::point(w[0], w[1]) : std::nullopt;
    if (!p) return CommandResult::fail("click needs X Y [left|right]");
    MouseButton button = MouseButton::Left;
    if (w.size() == 3) {
      button = mouse_button_from_name(w[2]);
      // A name that maps to some other button is refused as well, not just an unknown one.
      if (button != MouseButton::Left && button != MouseButton::Right) {
        return CommandResult::fail("click: the button is left or right, not '" + std::string(w[2]) + "'");
      }
    }
    return input->click_at(*p, button, c);
  });

  // The point is found once, on the first call: the release goes where the press went.
  driver.register_command("click-node", [input](std::string_view args, CommandContext& c) {
    if (args.empty()) return CommandResult::fail("click-node needs a node name");
    if (c.first_call()) {
      auto found = locate_node(input->tree, args);
      if (!found) return CommandResult::fail("no visible node '" + std::string(args) + "' on screen");
      return input->click_at(found->point, MouseButton::Left, c);
    }
    // The node is not looked up again, so it may move or vanish because of the press and the
    // release is still sent.
    return input->click_at(input->pointer, MouseButton::Left, c);
  });

  // A slider moved as a hand moves it: press on the grabber, drag to the point of the value,
  // release; each in its own frame, so drag_started, the value change and drag_ended arrive as
  // they would. The point is worked out from the slider's own geometry (grabber size, length).
  driver.register_command("drag-slider", [input](std::string_view args, CommandContext& c) {
    // Kept in the context between frames. `to` is in viewport pixels, and `phase` is the step the
    // next call takes: 1 moves, 2 releases, 3 checks the result. The slider is held weakly because
    // the game may free it between frames.
    struct Drag {
      Weak<Slider> slider;
      Vector2 to;
      double value = 0;
      int phase = 0;
    };
    if (c.first_call()) {
      // The last word is the value and the rest is the name, so "Music Volume 0.5" looks for
      // "Music Volume".
      const auto [name_text, value_text] = command_args::split_last_word(args);
      const std::optional<double> value = command_args::number(value_text);
      const std::string name(name_text);
      if (!value || name.empty()) return CommandResult::fail("drag-slider needs NAME VALUE");
      const double target = *value;
      auto found = locate_node(input->tree, name);
      if (!found) return CommandResult::fail("no visible node '" + name + "' on screen");
      auto* slider = dynamic_cast<Slider*>(found->node);
      if (!slider) return CommandResult::fail("drag-slider: '" + name + "' is not a slider");
      if (target < slider->get_min() || target > slider->get_max()) {
        return CommandResult::fail("drag-slider: " + format_number(target) + " is outside " + name + "'s range " +
                                   format_number(slider->get_min()) + " to " + format_number(slider->get_max()));
      }
      const bool vertical = dynamic_cast<VSlider*>(slider) != nullptr;
      const Vector2 size = slider->get_size();
      double g = slider->get_theme_constant("grabber_size");
      // `g` is the grabber's extent along the track; a themed icon replaces the constant with its
      // own height or width.
      if (auto icon = slider->get_theme_icon("grabber")) g = vertical ? icon->height() : icon->width();
      // The grabber's centre travels the slider's length less one grabber; the floor of 0 covers a
      // slider shorter than its grabber.
      const double len = std::max(0.0, (vertical ? size.y : size.x) - g);
      const auto point_of = [&](double ratio) {
        // With a length of 200 and a grabber of 16, len is 184, and ratio 0.25 lies at 8 + 46 =
        // 54. A vertical slider has its maximum at the top, so the same ratio lies at 8 + 138 =
        // 146 from the top.
        const double at = g / 2 + (vertical ? 1.0 - ratio : ratio) * len;
        return vertical ? Vector2{size.x / 2, at} : Vector2{at, size.y / 2};
      };
      const double span = slider->get_max() - slider->get_min();
      // In a range of 0 to 50 a target of 10 gives 0.2. An empty range gives 0 instead of dividing
      // by zero.
      const double ratio = span > 0 ? (target - slider->get_min()) / span : 0.0;
      // The press goes to the point of the current value, where the grabber is. Both points are
      // found before anything is sent, so a failure here leaves no button held.
      auto from = local_to_screen_point(*slider, point_of(slider->get_as_ratio()));
      auto to = local_to_screen_point(*slider, point_of(ratio));
      if (!from || !to) return CommandResult::fail("drag-slider: '" + name + "' is not on screen");
      input->send_motion(*from);
      input->send_button(MouseButton::Left, true);
      c.state = Drag{Weak<Slider>(slider), *to, target, 1};
      return CommandResult::wait_more();
    }
    auto& drag = std::any_cast<Drag&>(c.state);
    Slider* slider = drag.slider.get();
    if (!slider) {
      // Below phase 3 the release has not been sent yet. Without it the shared button mask would
      // keep the left button down for later commands.
      if (drag.phase < 3) input->send_button(MouseButton::Left, false);
      return CommandResult::fail("drag-slider: the slider went away during the drag");
    }
    // The switch sees the phase before the increment, so successive calls move, release and check,
    // with a frame between them for the slider to react.
    switch (drag.phase++) {
      case 1:
        input->send_motion(drag.to);
        return CommandResult::wait_more();
      case 2:
        input->send_button(MouseButton::Left, false);
        return CommandResult::wait_more();
      default: {
        // One pixel of track is as close as a pointer gets; the step may round further.
        const double span = slider->get_max() - slider->get_min();
        const double width =
            std::max(1.0, dynamic_cast<VSlider*>(slider) ? slider->get_size().y : slider->get_size().x);
        // For a range of 0 to 100 on 200 pixels, one pixel is 0.5: a step of 1 allows an error of
        // 1, a step of 0.01 allows 0.5. The width is at least 1, which keeps the division defined.
        const double tolerance = std::max(slider->get_step(), span / width) + 1e-9;
        if (std::abs(slider->get_value() - drag.value) > tolerance) {
          return CommandResult::fail("drag-slider: the slider ended at " + format_number(slider->get_value()) +
                                     ", not " + format_number(drag.value));
        }
        return CommandResult::done();
      }
    }
  });

  driver.register_command("hover-node", [input](std::string_view args, CommandContext&) {
    if (args.empty()) return CommandResult::fail("hover-node needs a node name");
    auto found = locate_node(input->tree, args);
    if (!found) return CommandResult::fail("no visible node '" + std::string(args) + "' on screen");
    // No button event is sent, but buttons still held from earlier commands are in the motion's
    // mask.
    input->send_motion(found->point);
    return CommandResult::done();
  });

  driver.register_command("press", [input](std::string_view args, CommandContext&) {
    if (args.empty()) return CommandResult::fail("press needs an action name");
    // The action is set on the input state and no event is pushed. It stays pressed after the
    // command ends, until something releases it.
    input->tree.input_state().action_press(std::string(args));
    return CommandResult::done();
  });

  driver.register_command("release", [input](std::string_view args, CommandContext&) {
    if (args.empty()) return CommandResult::fail("release needs an action name");
    input->tree.input_state().action_release(std::string(args));
    return CommandResult::done();
  });

  driver.register_command("tap", [input](std::string_view args, CommandContext& c) {
    if (args.empty()) return CommandResult::fail("tap needs an action name");
    if (c.first_call()) {
      input->tree.input_state().action_press(std::string(args));
      // Waiting a frame between press and release lets code that polls the action see it held.
      return CommandResult::wait_more();
    }
    input->tree.input_state().action_release(std::string(args));
    return CommandResult::done();
  });

  // "Ctrl+A": the modifiers are held with the key, press and release alike.
  driver.register_command("key", [input](std::string_view args, CommandContext& c) {
    const InputEventKey chord = key_chord_from_name(args);
    // Key code 0 marks a name that was not recognised, so it is refused before an event is made.
    if (chord.keycode == 0) return CommandResult::fail("unknown key name '" + std::string(args) + "'");
    auto e = std::make_unique<InputEventKey>(chord);
    // The chord is parsed again on the second call, so press and release carry the same key and
    // modifiers.
    e->pressed = c.first_call();
    input->tree.push_input(std::move(e));
    return c.first_call() ? CommandResult::wait_more() : CommandResult::done();
  });

  // Typed text arrives as text events (key code 0), one per character, as a keyboard's text input
  // does; the raw text after the command word is typed, inner spaces included.
  driver.register_command("type", [input](std::string_view args, CommandContext&) {
    size_t i = 0;
    while (i < args.size()) {
      auto lead = static_cast<unsigned char>(args[i]);
      // The lead byte gives the length of a UTF-8 character: 0x41 is 1 byte, 0xC3 is 2, 0xE2 is 3,
      // 0xF0 is 4. A stray continuation byte counts as 1, so the loop moves on whatever the input.
      size_t len = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
      auto e = std::make_unique<InputEventKey>();
      e->pressed = true;
      // substr stops at the end of the text, so a character cut short there is sent with the bytes
      // it has.
      e->text = std::string(args.substr(i, len));
      input->tree.push_input(std::move(e));
      i += len;
    }
    return CommandResult::done();
  });

  driver.register_command("touch", [input](std::string_view args, CommandContext&) {
    auto w = command_args::words(args);
    if (w.size() != 4) return CommandResult::fail("touch needs down|move|up FINGER X Y");
    auto finger = command_args::whole(w[1]);
    auto p = command_args::point(w[2], w[3]);
    if (!finger || *finger < 0 || !p) return CommandResult::fail("touch needs down|move|up FINGER X Y");
    if (w[0] == "down" || w[0] == "up") {
      auto e = std::make_unique<InputEventScreenTouch>();
      e->index = *finger;
      e->pressed = w[0] == "down";
      e->position = *p;
      input->tree.push_input(std::move(e));
    } else if (w[0] == "move") {
      auto e = std::make_unique<InputEventScreenDrag>();
      e->index = *finger;
      e->position = *p;
      auto last = input->fingers.find(*finger);
      // A finger with no stored position moves by zero. One last at (100, 200) and now at (110,
      // 190) moves by (10, -10); this must be read before the map is updated below.
      e->relative = last != input->fingers.end() ? *p - last->second : Vector2{};
      input->tree.push_input(std::move(e));
    } else {
      return CommandResult::fail("touch: down, move or up, not '" + std::string(w[0]) + "'");
    }
    if (w[0] == "up") {
      // Forgetting the finger keeps a later touch with the same index from measuring its movement
      // from this one.
      input->fingers.erase(*finger);
    } else {
      input->fingers[*finger] = *p;
    }
    return CommandResult::done();
  });
}

}  // namespace zad
