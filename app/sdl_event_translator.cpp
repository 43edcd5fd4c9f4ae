/*
 * Sorts each SDL event into one of three outputs: input events for the game, life-cycle events, or
 * a count of full-screen toggles. Some events need what earlier ones left behind: motion carries
 * the buttons still held, the wheel uses the last pointer position, and a drag is measured from
 * the finger's previous position. One translator therefore has to see the events in the order SDL
 * sends them. Output is only appended to, so the caller decides when to empty it.
 */
#include "app/sdl_event_translator.h"

#include <SDL.h>

#include "engine/render/viewport.h"

namespace zad {
namespace {

MouseButton button_of(uint8_t sdl_button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT:
      return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
      return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
      return MouseButton::Middle;
    default:
      return MouseButton::None;
  }
}

}  // namespace

// Gives a known finger its index; an unknown one gets a new index when `add` is set and -1
// otherwise. Indices are reused: with fingers 0 and 1 down, lifting 0 and touching again gives the
// new finger 0, while the other keeps 1.
int SdlEventTranslator::finger_index(int64_t finger_id, bool add) {
  auto it = _fingers.find(finger_id);
  if (it != _fingers.end()) return it->second;
  if (!add) return -1;
  // The lowest index no finger on the screen has.
  int index = 0;
  auto taken = [&](int i) {
    for (const auto& entry : _fingers) {
      if (entry.second == i) return true;
    }
    return false;
  };
  while (taken(index)) ++index;
  // The entry holds the index until the finger lifts, which keeps it stable through a drag.
  _fingers[finger_id] = index;
  return index;
}

void SdlEventTranslator::translate(const SDL_Event& e, Output& out) {
  switch (e.type) {
    case SDL_QUIT:
      // Closing the last window also sends a quit: one request is enough.
      if (!_close_seen) out.lifecycle.push_back(LifecycleEvent::CloseRequest);
      // Cleared after every quit, so a later quit that no window close came before still makes its
      // own request.
      _close_seen = false;
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          out.lifecycle.push_back(LifecycleEvent::CloseRequest);
          _close_seen = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          out.lifecycle.push_back(LifecycleEvent::FocusGained);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          out.lifecycle.push_back(LifecycleEvent::FocusLost);
          break;
        default:
          break;
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      out.lifecycle.push_back(LifecycleEvent::Background);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      out.lifecycle.push_back(LifecycleEvent::Foreground);
      break;

    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const SDL_Keycode sym = e.key.keysym.sym;
      const bool enter = sym == SDLK_RETURN || sym == SDLK_KP_ENTER;
      // Both the press and the release leave here, so the game does not get half of the shortcut.
      // Enter without Alt goes on as an ordinary key.
      if (sym == SDLK_F11 || (enter && (e.key.keysym.mod & KMOD_ALT))) {
        // Repeats are not counted; otherwise holding F11 would keep flipping the window mode.
        if (e.type == SDL_KEYDOWN && !e.key.repeat) ++out.window_mode_toggles;
        break;
      }
      auto k = std::make_unique<InputEventKey>();
      k->keycode = e.key.keysym.sym;
      k->pressed = e.type == SDL_KEYDOWN;
      k->echo = e.key.repeat != 0;
      const Uint16 mod = e.key.keysym.mod;
      k->shift = (mod & KMOD_SHIFT) != 0;
      k->ctrl = (mod & KMOD_CTRL) != 0;
      k->alt = (mod & KMOD_ALT) != 0;
      k->meta = (mod & KMOD_GUI) != 0;
      out.input.push_back(std::move(k));
      // Only the system's back key is a go-back request: on desktop Escape already reaches the game
      // as the "pause" action, and sending both would toggle the pause twice.
      if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.sym == SDLK_AC_BACK) {
        out.lifecycle.push_back(LifecycleEvent::GoBack);
      }
      break;
    }
    case SDL_TEXTINPUT: {
      // Typed text travels as an event of its own, with text but no keycode set here, and no
      // release follows it. The key press behind it comes separately through SDL_KEYDOWN.
      auto k = std::make_unique<InputEventKey>();
      k->pressed = true;
      k->text = e.text.text;
      out.input.push_back(std::move(k));
      break;
    }

    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      auto m = std::make_unique<InputEventMouseMotion>();
      m->position = {static_cast<double>(e.motion.x), static_cast<double>(e.motion.y)};
      m->relative = {static_cast<double>(e.motion.xrel), static_cast<double>(e.motion.yrel)};
      // SDL's own button state is not read; this is the mask that the button events below keep up
      // to date.
      m->button_mask = _buttons;
      _pointer = m->position;
      out.input.push_back(std::move(m));
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      MouseButton b = button_of(e.button.button);
      // Leaving before the shift below keeps buttons without a mapping, such as side buttons, out
      // of the mask.
      if (b == MouseButton::None) break;
      auto m = std::make_unique<InputEventMouseButton>();
      m->button = b;
      m->pressed = e.type == SDL_MOUSEBUTTONDOWN;
      m->double_click = e.button.clicks >= 2;
      m->position = {static_cast<double>(e.button.x), static_cast<double>(e.button.y)};
      _pointer = m->position;
      // A button of value n owns bit n - 1: value 3 gives 1 << 2 = 4. A press sets the bit and a
      // release clears only that one, so other held buttons stay in the mask.
      const unsigned bit = 1u << (static_cast<unsigned>(b) - 1u);
      _buttons = m->pressed ? (_buttons | bit) : (_buttons & ~bit);
      out.input.push_back(std::move(m));
      break;
    }
    case SDL_MOUSEWHEEL: {
      // Purely sideways scrolling has y = 0 and gives no event.
      if (e.wheel.which == SDL_TOUCH_MOUSEID || e.wheel.y == 0) break;
      const MouseButton b = e.wheel.y > 0 ? MouseButton::WheelUp : MouseButton::WheelDown;
      // A notch is a press and a release at the pointer.
      for (bool pressed : {true, false}) {
        auto m = std::make_unique<InputEventMouseButton>();
        m->button = b;
        m->pressed = pressed;
        m->position = _pointer;
        out.input.push_back(std::move(m));
      }
      break;
    }

    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      // Fractions become viewport pixels here: x = 0.5 lands at half of Viewport::WIDTH.
      const Vector2 p{e.tfinger.x * Viewport::WIDTH, e.tfinger.y * Viewport::HEIGHT};
      // Only a touch may add a finger. A motion or lift with an unknown id gets -1 and is dropped,
      // so it cannot leave an index taken.
      const int index = finger_index(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (index < 0) break;
      if (e.type == SDL_FINGERMOTION) {
        auto d = std::make_unique<InputEventScreenDrag>();
        d->index = index;
        d->position = p;
        // The touch stored the starting point, so the first drag already has a true distance: down
        // at x = 100, then 130 and 135, gives 30 and 5.
        d->relative = p - _finger_positions[index];
        out.input.push_back(std::move(d));
        _finger_positions[index] = p;
      } else {
        auto t = std::make_unique<InputEventScreenTouch>();
        t->index = index;
        t->pressed = e.type == SDL_FINGERDOWN;
        t->position = p;
        // Read before the move, since `t` is null afterwards.
        const bool down = t->pressed;
        out.input.push_back(std::move(t));
        if (down) {
          _finger_positions[index] = p;
        } else {
          // Both maps are cleared together; this frees the index for the next touch.
          _fingers.erase(e.tfinger.fingerId);
          _finger_positions.erase(index);
        }
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace zad
