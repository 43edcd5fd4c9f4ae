#include "engine/automation/automation_driver.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

#include "engine/automation/node_locator.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"
#include "engine/input/key_names.h"
#include "engine/render/texture.h"
#include "engine/render/viewport.h"
#include "engine/ui/slider.h"
#include "engine/resources/packed_scene.h"
#include "engine/resources/resource_loader.h"

namespace zad {
namespace {

constexpr double TIME_EPSILON = 1e-9;
constexpr double DEFAULT_EXPECT_LOG_SECONDS = 10.0;

std::string_view trim(std::string_view s) {
  size_t b = 0;
  while (b < s.size() && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r' || s[b] == '\n')) ++b;
  size_t e = s.size();
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r' || s[e - 1] == '\n')) --e;
  return s.substr(b, e - b);
}

std::vector<std::string_view> words(std::string_view s) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    size_t b = i;
    while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
    if (i > b) out.push_back(s.substr(b, i - b));
  }
  return out;
}

std::optional<double> parse_number(std::string_view s) {
  double v = 0;
  const char* end = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data(), end, v);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return v;
}

std::string format_number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

std::optional<int> parse_int(std::string_view s) {
  int v = 0;
  const char* end = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data(), end, v);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return v;
}

// "X Y" in viewport pixels.
std::optional<Vector2> parse_point(std::string_view x, std::string_view y) {
  auto px = parse_number(x);
  auto py = parse_number(y);
  if (!px || !py) return std::nullopt;
  return Vector2{*px, *py};
}

// Splits "REGEX [SECONDS]": a last word that is a number is the seconds.
void split_pattern_seconds(std::string_view args, std::string& pattern, std::optional<double>& seconds) {
  args = trim(args);
  size_t space = args.find_last_of(" \t");
  if (space != std::string_view::npos) {
    if (auto s = parse_number(args.substr(space + 1))) {
      seconds = *s;
      pattern = std::string(trim(args.substr(0, space)));
      return;
    }
  }
  pattern = std::string(args);
}

// Compiled once per run of the command and kept in its state.
struct PatternState {
  std::regex regex;
  size_t from = 0;  // first log line to look at
  double seconds = 0;
};

CommandResult compile_pattern(const std::string& pattern, std::regex& out) {
  if (pattern.empty()) return CommandResult::fail("a regular expression is needed");
  try {
    out = std::regex(pattern, std::regex::ECMAScript);
  } catch (const std::regex_error& e) {
    return CommandResult::fail("bad regular expression /" + pattern + "/: " + e.what());
  }
  return CommandResult::done();
}

std::string seconds_text(double s) {
  std::ostringstream o;
  o << s;
  return o.str();
}

int button_bit(MouseButton b) { return 1 << (static_cast<int>(b) - 1); }

}  // namespace

AutomationDriver::AutomationDriver(SceneTree& tree) : _tree(tree) {
  _log_sink = log::add_sink([this](log::Level level, std::string_view line) {
    std::lock_guard lock(_log_mutex);
    _log_lines.push_back(log::format_line(level, line));
  });
  register_builtin_commands();
}

AutomationDriver::~AutomationDriver() { log::remove_sink(_log_sink); }

void AutomationDriver::register_command(std::string name, CommandHandler handler) {
  _commands[std::move(name)] = std::move(handler);
}

bool AutomationDriver::has_command(std::string_view name) const { return _commands.count(std::string(name)) > 0; }

bool AutomationDriver::load_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    log::error("cannot read the script " + path);
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  load_text(text.str(), path);
  return true;
}

void AutomationDriver::load_text(std::string_view text, std::string file_name) {
  _file = std::move(file_name);
  _lines.clear();
  int number = 0;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t nl = text.find('\n', pos);
    if (nl == std::string_view::npos) nl = text.size();
    std::string_view line = trim(text.substr(pos, nl - pos));
    ++number;
    pos = nl + 1;
    if (line.empty() || line.front() == '#') continue;
    size_t space = line.find_first_of(" \t");
    ScriptLine sl;
    sl.number = number;
    sl.command = std::string(line.substr(0, space));
    if (space != std::string_view::npos) sl.args = std::string(trim(line.substr(space)));
    _lines.push_back(std::move(sl));
  }
  _loaded = true;
  _checked = false;
  _finished = false;
  _failed = false;
  _failure.clear();
  _running = Running{};
}

int AutomationDriver::current_line() const {
  if (_lines.empty() || (!_running.started && _running.index == 0)) return 0;
  size_t i = std::min(_running.index, _lines.size() - 1);
  return _lines[i].number;
}

std::vector<std::string> AutomationDriver::log_lines(size_t first) const {
  std::lock_guard lock(_log_mutex);
  if (first >= _log_lines.size()) return {};
  return {_log_lines.begin() + static_cast<std::ptrdiff_t>(first), _log_lines.end()};
}

size_t AutomationDriver::log_line_count() const {
  std::lock_guard lock(_log_mutex);
  return _log_lines.size();
}

bool AutomationDriver::check_commands() {
  for (const auto& line : _lines) {
    if (!has_command(line.command)) {
      fail_at(line, "unknown command '" + line.command + "'");
      return false;
    }
  }
  return true;
}

void AutomationDriver::fail_at(const ScriptLine& line, const std::string& message) {
  _failed = true;
  _failure = _file + ":" + std::to_string(line.number) + ": " + message;
  if (_failure_sink) {
    _failure_sink(_failure);
  } else {
    std::fprintf(stderr, "%s\n", _failure.c_str());
    std::fflush(stderr);
  }
  _finished = true;
  _tree.quit(1);
}

void AutomationDriver::fail_now(const std::string& message) {
  if (_finished || _lines.empty()) return;
  fail_at(_lines[std::min(_running.index, _lines.size() - 1)], message);
}

void AutomationDriver::finish() {
  if (_finished) return;
  _finished = true;
  _tree.quit(exit_code());
}

void AutomationDriver::update() {
  if (!_loaded || _finished) return;
  if (!_checked) {
    if (!check_commands()) return;
    _checked = true;
  }
  while (_running.index < _lines.size()) {
    const ScriptLine& line = _lines[_running.index];
    if (!_running.started) {
      _running.started = true;
      _running.start_frame = _tree.frame();
      _running.start_time = _tree.now();
      _running.state.reset();
    }
    CommandContext context{_tree,
                           *this,
                           _file,
                           line.number,
                           static_cast<int>(_tree.frame() - _running.start_frame),
                           _tree.now() - _running.start_time,
                           _running.state};
    CommandResult result = _commands[line.command](line.args, context);
    if (_finished) return;  // quit, or a hook that failed the script
    switch (result.status) {
      case CommandStatus::Done:
        ++_running.index;
        _running.started = false;
        _running.state.reset();
        break;
      case CommandStatus::WaitMore:
        return;
      case CommandStatus::Failed:
        fail_at(line, result.message);
        return;
    }
  }
  finish();
}

void AutomationDriver::deliver_lifecycle(LifecycleEvent event) {
  if (_lifecycle) {
    _lifecycle(event);
    return;
  }
  switch (event) {
    case LifecycleEvent::CloseRequest:
      _tree.notify_all(Notification::WindowCloseRequest);
      if (_tree.is_auto_accept_quit()) _tree.quit(0);
      break;
    case LifecycleEvent::FocusLost: _tree.notify_all(Notification::FocusOut); break;
    case LifecycleEvent::FocusGained: _tree.notify_all(Notification::FocusIn); break;
    case LifecycleEvent::Background: _tree.notify_all(Notification::ApplicationPaused); break;
    case LifecycleEvent::Foreground: _tree.notify_all(Notification::ApplicationResumed); break;
    case LifecycleEvent::GoBack: _tree.notify_all(Notification::GoBackRequest); break;
  }
}

bool AutomationDriver::take_screenshot(const std::string& path, std::string& error) {
  if (!_screenshot) {
    error = "screenshots are not available in this run";
    return false;
  }
  return _screenshot(path, error);
}

// --- input helpers ---

void AutomationDriver::send_motion(Vector2 to) {
  auto e = std::make_unique<InputEventMouseMotion>();
  e->position = to;
  e->relative = to - _pointer;
  e->button_mask = _buttons;
  _pointer = to;
  _tree.push_input(std::move(e));
}

void AutomationDriver::send_button(MouseButton button, bool pressed) {
  auto e = std::make_unique<InputEventMouseButton>();
  e->button = button;
  e->pressed = pressed;
  e->position = _pointer;
  if (pressed) {
    _buttons |= static_cast<unsigned>(button_bit(button));
  } else {
    _buttons &= ~static_cast<unsigned>(button_bit(button));
  }
  _tree.push_input(std::move(e));
}

void AutomationDriver::send_key(int keycode, bool pressed) {
  auto e = std::make_unique<InputEventKey>();
  e->keycode = keycode;
  e->pressed = pressed;
  _tree.push_input(std::move(e));
}

// A click presses in one frame and releases in the next, as a hand would; code that polls the
// button state sees it held for a frame.
CommandResult AutomationDriver::click_at(Vector2 point, MouseButton button, CommandContext& context) {
  if (context.first_call()) {
    send_motion(point);
    send_button(button, true);
    return CommandResult::wait_more();
  }
  send_button(button, false);
  return CommandResult::done();
}

void AutomationDriver::register_builtin_commands() {
  register_command("wait", [](std::string_view args, CommandContext& c) {
    auto s = parse_number(args);
    if (!s || *s < 0) return CommandResult::fail("wait needs SECONDS (a number >= 0)");
    return c.seconds_waited + TIME_EPSILON >= *s ? CommandResult::done() : CommandResult::wait_more();
  });

  register_command("frames", [](std::string_view args, CommandContext& c) {
    auto n = parse_int(args);
    if (!n || *n < 0) return CommandResult::fail("frames needs N (a whole number >= 0)");
    return c.frames_waited >= *n ? CommandResult::done() : CommandResult::wait_more();
  });

  register_command("move", [this](std::string_view args, CommandContext&) {
    auto w = words(args);
    std::optional<Vector2> p = w.size() == 2 ? parse_point(w[0], w[1]) : std::nullopt;
    if (!p) return CommandResult::fail("move needs X Y");
    send_motion(*p);
    return CommandResult::done();
  });

  register_command("click", [this](std::string_view args, CommandContext& c) {
    auto w = words(args);
    std::optional<Vector2> p = (w.size() == 2 || w.size() == 3) ? parse_point(w[0], w[1]) : std::nullopt;
    if (!p) return CommandResult::fail("click needs X Y [left|right]");
    MouseButton button = MouseButton::Left;
    if (w.size() == 3) {
      button = mouse_button_from_name(w[2]);
      if (button != MouseButton::Left && button != MouseButton::Right) {
        return CommandResult::fail("click: the button is left or right, not '" + std::string(w[2]) + "'");
      }
    }
    return click_at(*p, button, c);
  });

  // The point is found once, on the first call: the release goes where the press went.
  register_command("click-node", [this](std::string_view args, CommandContext& c) {
    if (args.empty()) return CommandResult::fail("click-node needs a node name");
    if (c.first_call()) {
      auto found = locate_node(_tree, args);
      if (!found) return CommandResult::fail("no visible node '" + std::string(args) + "' on screen");
      return click_at(found->point, MouseButton::Left, c);
    }
    return click_at(_pointer, MouseButton::Left, c);
  });

  // A slider moved as a hand moves it: press on the grabber, drag to the point of the value,
  // release; each in its own frame, so drag_started, the value change and drag_ended arrive as
  // they would. The point is worked out from the slider's own geometry (grabber size, length).
  register_command("drag-slider", [this](std::string_view args, CommandContext& c) {
    struct Drag {
      Weak<Slider> slider;
      Vector2 to;
      double value = 0;
      int phase = 0;
    };
    if (c.first_call()) {
      const size_t space = args.find_last_of(" \t");
      std::optional<double> value = space == std::string_view::npos ? std::nullopt : parse_number(args.substr(space + 1));
      std::string name(space == std::string_view::npos ? std::string_view{} : args.substr(0, space));
      while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.pop_back();
      if (!value || name.empty()) return CommandResult::fail("drag-slider needs NAME VALUE");
      const double target = *value;
      auto found = locate_node(_tree, name);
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
      if (auto icon = slider->get_theme_icon("grabber")) g = vertical ? icon->height() : icon->width();
      const double len = std::max(0.0, (vertical ? size.y : size.x) - g);
      const auto point_of = [&](double ratio) {
        const double at = g / 2 + (vertical ? 1.0 - ratio : ratio) * len;
        return vertical ? Vector2{size.x / 2, at} : Vector2{at, size.y / 2};
      };
      const double span = slider->get_max() - slider->get_min();
      const double ratio = span > 0 ? (target - slider->get_min()) / span : 0.0;
      auto from = local_to_screen_point(*slider, point_of(slider->get_as_ratio()));
      auto to = local_to_screen_point(*slider, point_of(ratio));
      if (!from || !to) return CommandResult::fail("drag-slider: '" + name + "' is not on screen");
      send_motion(*from);
      send_button(MouseButton::Left, true);
      c.state = Drag{Weak<Slider>(slider), *to, target, 1};
      return CommandResult::wait_more();
    }
    auto& drag = std::any_cast<Drag&>(c.state);
    Slider* slider = drag.slider.get();
    if (!slider) {
      if (drag.phase < 3) send_button(MouseButton::Left, false);
      return CommandResult::fail("drag-slider: the slider went away during the drag");
    }
    switch (drag.phase++) {
      case 1:
        send_motion(drag.to);
        return CommandResult::wait_more();
      case 2:
        send_button(MouseButton::Left, false);
        return CommandResult::wait_more();
      default: {
        // One pixel of track is as close as a pointer gets; the step may round further.
        const double span = slider->get_max() - slider->get_min();
        const double width = std::max(1.0, dynamic_cast<VSlider*>(slider) ? slider->get_size().y : slider->get_size().x);
        const double tolerance = std::max(slider->get_step(), span / width) + 1e-9;
        if (std::abs(slider->get_value() - drag.value) > tolerance) {
          return CommandResult::fail("drag-slider: the slider ended at " + format_number(slider->get_value()) + ", not " +
                                     format_number(drag.value));
        }
        return CommandResult::done();
      }
    }
  });

  register_command("hover-node", [this](std::string_view args, CommandContext&) {
    if (args.empty()) return CommandResult::fail("hover-node needs a node name");
    auto found = locate_node(_tree, args);
    if (!found) return CommandResult::fail("no visible node '" + std::string(args) + "' on screen");
    send_motion(found->point);
    return CommandResult::done();
  });

  register_command("press", [this](std::string_view args, CommandContext&) {
    if (args.empty()) return CommandResult::fail("press needs an action name");
    _tree.input_state().action_press(std::string(args));
    return CommandResult::done();
  });

  register_command("release", [this](std::string_view args, CommandContext&) {
    if (args.empty()) return CommandResult::fail("release needs an action name");
    _tree.input_state().action_release(std::string(args));
    return CommandResult::done();
  });

  register_command("tap", [this](std::string_view args, CommandContext& c) {
    if (args.empty()) return CommandResult::fail("tap needs an action name");
    if (c.first_call()) {
      _tree.input_state().action_press(std::string(args));
      return CommandResult::wait_more();
    }
    _tree.input_state().action_release(std::string(args));
    return CommandResult::done();
  });

  // "Ctrl+A": the modifiers are held with the key, press and release alike.
  register_command("key", [this](std::string_view args, CommandContext& c) {
    const InputEventKey chord = key_chord_from_name(args);
    if (chord.keycode == 0) return CommandResult::fail("unknown key name '" + std::string(args) + "'");
    auto e = std::make_unique<InputEventKey>(chord);
    e->pressed = c.first_call();
    _tree.push_input(std::move(e));
    return c.first_call() ? CommandResult::wait_more() : CommandResult::done();
  });

  // Typed text arrives as text events (key code 0), one per character, as a keyboard's text input
  // does; the raw text after the command word is typed, inner spaces included.
  register_command("type", [this](std::string_view args, CommandContext&) {
    size_t i = 0;
    while (i < args.size()) {
      auto lead = static_cast<unsigned char>(args[i]);
      size_t len = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
      auto e = std::make_unique<InputEventKey>();
      e->pressed = true;
      e->text = std::string(args.substr(i, len));
      _tree.push_input(std::move(e));
      i += len;
    }
    return CommandResult::done();
  });

  register_command("touch", [this](std::string_view args, CommandContext&) {
    auto w = words(args);
    if (w.size() != 4) return CommandResult::fail("touch needs down|move|up FINGER X Y");
    auto finger = parse_int(w[1]);
    auto p = parse_point(w[2], w[3]);
    if (!finger || *finger < 0 || !p) return CommandResult::fail("touch needs down|move|up FINGER X Y");
    if (w[0] == "down" || w[0] == "up") {
      auto e = std::make_unique<InputEventScreenTouch>();
      e->index = *finger;
      e->pressed = w[0] == "down";
      e->position = *p;
      _tree.push_input(std::move(e));
    } else if (w[0] == "move") {
      auto e = std::make_unique<InputEventScreenDrag>();
      e->index = *finger;
      e->position = *p;
      auto last = _fingers.find(*finger);
      e->relative = last != _fingers.end() ? *p - last->second : Vector2{};
      _tree.push_input(std::move(e));
    } else {
      return CommandResult::fail("touch: down, move or up, not '" + std::string(w[0]) + "'");
    }
    if (w[0] == "up") {
      _fingers.erase(*finger);
    } else {
      _fingers[*finger] = *p;
    }
    return CommandResult::done();
  });

  // Looks at lines printed after the line the previous expect-log matched, for up to SECONDS of
  // game time; lines printed while it waits count too.
  register_command("expect-log", [this](std::string_view args, CommandContext& c) {
    if (c.first_call()) {
      PatternState st;
      std::string pattern;
      std::optional<double> secs;
      split_pattern_seconds(args, pattern, secs);
      if (auto r = compile_pattern(pattern, st.regex); r.status == CommandStatus::Failed) return r;
      st.seconds = secs.value_or(DEFAULT_EXPECT_LOG_SECONDS);
      st.from = _log_cursor;
      c.state = std::make_shared<PatternState>(std::move(st));
    }
    auto& st = *std::any_cast<std::shared_ptr<PatternState>&>(c.state);
    auto lines = log_lines(st.from);
    for (size_t i = 0; i < lines.size(); ++i) {
      if (std::regex_search(lines[i], st.regex)) {
        _log_cursor = st.from + i + 1;
        return CommandResult::done();
      }
    }
    st.from += lines.size();
    if (c.seconds_waited + TIME_EPSILON >= st.seconds) {
      std::string pattern;
      std::optional<double> secs;
      split_pattern_seconds(args, pattern, secs);
      return CommandResult::fail("no log line matched /" + pattern + "/ within " + seconds_text(st.seconds) + " s");
    }
    return CommandResult::wait_more();
  });

  // Watches the lines printed from now on for SECONDS of game time.
  register_command("expect-no-log", [this](std::string_view args, CommandContext& c) {
    if (c.first_call()) {
      PatternState st;
      std::string pattern;
      std::optional<double> secs;
      split_pattern_seconds(args, pattern, secs);
      if (!secs) return CommandResult::fail("expect-no-log needs REGEX SECONDS");
      if (auto r = compile_pattern(pattern, st.regex); r.status == CommandStatus::Failed) return r;
      st.seconds = *secs;
      st.from = log_line_count();
      c.state = std::make_shared<PatternState>(std::move(st));
    }
    auto& st = *std::any_cast<std::shared_ptr<PatternState>&>(c.state);
    auto lines = log_lines(st.from);
    for (const auto& line : lines) {
      if (std::regex_search(line, st.regex)) return CommandResult::fail("unexpected log line: " + line);
    }
    st.from += lines.size();
    return c.seconds_waited + TIME_EPSILON >= st.seconds ? CommandResult::done() : CommandResult::wait_more();
  });

  auto visible_named = [this](std::string_view name) {
    std::function<bool(const Node*)> visit = [&](const Node* n) {
      if (n->name() == name && n->is_visible_in_tree()) return true;
      for (const auto& c : n->children()) {
        if (visit(c.get())) return true;
      }
      return false;
    };
    return visit(_tree.root());
  };

  register_command("expect-visible", [visible_named](std::string_view args, CommandContext&) {
    if (args.empty()) return CommandResult::fail("expect-visible needs a node name");
    return visible_named(args) ? CommandResult::done()
                               : CommandResult::fail("no node '" + std::string(args) + "' is visible");
  });

  // "NAME PROPERTY VALUE": the name may hold spaces, the property and the value are single words.
  // The first visible node of that name counts, else the first of that name at all.
  register_command("expect-property", [this](std::string_view args, CommandContext&) {
    auto w = words(args);
    if (w.size() < 3) return CommandResult::fail("expect-property needs NAME PROPERTY VALUE");
    const std::string_view value_text = w.back();
    const std::string property(w[w.size() - 2]);
    std::string name(args.substr(0, static_cast<size_t>(w[w.size() - 2].data() - args.data())));
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.pop_back();
    const Node* first = nullptr;
    const Node* visible = nullptr;
    std::function<void(const Node*)> visit = [&](const Node* n) {
      if (visible) return;
      if (n->name() == name) {
        if (!first) first = n;
        if (n->is_visible_in_tree()) visible = n;
      }
      for (const auto& c : n->children()) visit(c.get());
    };
    visit(_tree.root());
    const Node* node = visible ? visible : first;
    if (!node) return CommandResult::fail("no node '" + name + "'");
    const Value actual = node->get(property);
    const std::optional<Value> expected = Value::parse(value_text);
    if (!expected) return CommandResult::fail("expect-property: '" + std::string(value_text) + "' is not a value");
    const bool same = (actual.is_number() && expected->is_number())
                          ? std::abs(actual.as_real() - expected->as_real()) <= 1e-4 * std::max(1.0, std::abs(expected->as_real()))
                          : actual.to_text() == expected->to_text();
    if (same) return CommandResult::done();
    return CommandResult::fail(name + "." + property + " is " + actual.to_text() + ", not " + expected->to_text());
  });

  register_command("expect-hidden", [visible_named](std::string_view args, CommandContext&) {
    if (args.empty()) return CommandResult::fail("expect-hidden needs a node name");
    return visible_named(args) ? CommandResult::fail("a node '" + std::string(args) + "' is visible")
                               : CommandResult::done();
  });

  register_command("window", [this](std::string_view args, CommandContext&) {
    static const std::pair<std::string_view, LifecycleEvent> EVENTS[] = {
        {"close", LifecycleEvent::CloseRequest},     {"focus-lost", LifecycleEvent::FocusLost},
        {"focus-gained", LifecycleEvent::FocusGained}, {"background", LifecycleEvent::Background},
        {"foreground", LifecycleEvent::Foreground},  {"go-back", LifecycleEvent::GoBack},
    };
    for (const auto& [name, event] : EVENTS) {
      if (args == name) {
        deliver_lifecycle(event);
        return CommandResult::done();
      }
    }
    return CommandResult::fail("window needs close, focus-lost, focus-gained, background, foreground or go-back");
  });

  register_command("screenshot", [this](std::string_view args, CommandContext&) {
    std::string path(args);
    if (path.size() < 5 || path.substr(path.size() - 4) != ".png") {
      return CommandResult::fail("screenshot needs FILE.png");
    }
    std::string error;
    if (!take_screenshot(path, error)) return CommandResult::fail("screenshot " + path + ": " + error);
    return CommandResult::done();
  });

  // Swaps the current scene for a scene file (at the end of the next frame, as change_scene does).
  register_command("scene", [this](std::string_view args, CommandContext&) {
    if (args.empty()) return CommandResult::fail("scene needs a scene file path");
    ResourceLoader* loader = ResourceLoader::current();
    if (!loader) return CommandResult::fail("no resource loader to read " + std::string(args));
    std::string error;
    auto scene = std::dynamic_pointer_cast<PackedScene>(loader->load(args, error));
    if (!scene) return CommandResult::fail("cannot load the scene " + std::string(args) + (error.empty() ? "" : ": " + error));
    auto root = scene->instantiate();
    if (!root) return CommandResult::fail("cannot instance the scene " + std::string(args));
    _tree.change_scene(std::move(root));
    return CommandResult::done();
  });

  register_command("quit", [this](std::string_view, CommandContext&) {
    finish();
    return CommandResult::done();
  });
}

}  // namespace zad
