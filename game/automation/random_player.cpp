/*
 * Plays the game with random input for a set time, then judges the run by its log, its memory and
 * its save slots. The command keeps a SoakRun in its context between calls; each call samples
 * memory and, once the turn time has passed, plays one turn. A turn first releases what the last
 * one pressed, then rolls a number that chooses the action. Clicks and keys enter the tree as
 * input events, while dialogue steps, saves and loads call the game services directly. When the
 * time is up, finish lets go of everything, tries every slot and returns the verdict.
 */
#include "game/automation/random_player.h"

#include <unistd.h>

#include <algorithm>
#include <any>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/automation/automation_driver.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"
#include "engine/input/key_names.h"
#include "engine/ui/base_button.h"
#include "engine/ui/gui_input.h"
#include "game/services/file.h"
#include "game/services/services.h"
#include "game/ui/title/url_button.h"
#include "narrative/runner/dialogue_runner.h"
#include "narrative/saves/save_store.h"

namespace zad::game {

namespace {

// Random clicks are drawn from this area and tested against the buttons' global rectangles, so
// both have to use the same coordinates.
constexpr float VIEW_WIDTH = 1920.0f;
constexpr float VIEW_HEIGHT = 1080.0f;
// Least time between two turns, and so also about how long a press is held. A 60 s run makes at
// most about 300 turns.
constexpr double TURN_SECONDS = 0.2;
// Under AddressSanitizer freed blocks wait in a quarantine and every block carries red zones, so
// resident memory grows for reasons of its own there (leaks are that build's own check at exit).
#if defined(__SANITIZE_ADDRESS__)
constexpr double MEMORY_SCALE = 4.0;
#else
// Scales the growth bound, whether default or given: 256 MB stays 256 here and becomes 1024 in the
// branch above.
constexpr double MEMORY_SCALE = 1.0;
#endif
constexpr double DEFAULT_GROWTH_MB = 256.0;

// Buttons that end the run, leave the program or the game's data as no soak should.
bool never_pressed(const BaseButton& button) {
  const std::string& name = button.name();
  // The match is a case-sensitive part of the node name: "ExitButton" is refused, "exit" is not. A
  // renamed button must keep one of these words or get its own entry.
  for (const char* word : {"Exit", "Quit", "Disagree", "EraseAll", "Community", "Wishlist", "Privacy"}) {
    if (name.find(word) != std::string::npos) return true;
  }
  return button.is_class(UrlButton::TYPE_NAME);
}

// The file counts in pages, so 51200 resident pages of 4096 bytes give 200 MB. If it cannot be
// read the result is 0, which makes the baseline 0 and turns off the growth check in finish.
double resident_mb() {
  std::ifstream statm("/proc/self/statm");
  long pages_total = 0, pages_resident = 0;
  if (!(statm >> pages_total >> pages_resident)) return 0.0;
  return static_cast<double>(pages_resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Visible buttons that are never pressed: no click lands on them and no key activates them.
std::vector<const BaseButton*> forbidden(SceneTree& tree) {
  std::vector<const BaseButton*> out;
  for (BaseButton* b : tree.root()->find_all_of_type<BaseButton>()) {
    if (b->is_visible_in_tree() && never_pressed(*b)) out.push_back(b);
  }
  return out;
}

bool on_game_screen(SceneTree& tree) { return tree.current_scene() && tree.current_scene()->is_class("GameManager"); }

}  // namespace

void RandomPlayer::click(SceneTree& tree, Vector2 at) {
  auto motion = std::make_unique<InputEventMouseMotion>();
  motion->position = at;
  // Has to be worked out before _pointer is overwritten, or the motion would come out as zero.
  motion->relative = at - _pointer;
  _pointer = at;
  tree.push_input(std::move(motion));
  auto press = std::make_unique<InputEventMouseButton>();
  press->button = MouseButton::Left;
  press->pressed = true;
  press->position = at;
  tree.push_input(std::move(press));
  _pressed = true;
}

void RandomPlayer::key(SceneTree& tree, const char* name) {
  auto press = std::make_unique<InputEventKey>();
  press->keycode = key_from_name(name);
  press->pressed = true;
  // Copied before the event is moved away, because press is null afterwards. Zero stands for no
  // held key, and release then sends nothing.
  _held_key = press->keycode;
  tree.push_input(std::move(press));
}

// Mouse and key are let go independently, and with nothing held no event is sent, so it can be
// called at any time.
void RandomPlayer::release(SceneTree& tree) {
  if (_pressed) {
    // The press reached the screen a frame after it was chosen, maybe a new screen: never let go
    // over a button no soak presses (the press then comes to nothing, as a hand sliding off).
    Control* under = GuiInput::of(tree).control_at(_pointer);
    for (const BaseButton* b : forbidden(tree)) {
      // The control under the pointer may be a child inside the button, so a button that is its
      // ancestor counts as hit too.
      if (under && (under == b || b->is_ancestor_of(under))) {
        auto away = std::make_unique<InputEventMouseMotion>();
        away->position = Vector2(0, 0);
        away->relative = away->position - _pointer;
        away->button_mask = 1;
        // The up event below takes its position from _pointer, so without this step the release
        // would still land on the button.
        _pointer = away->position;
        tree.push_input(std::move(away));
        break;
      }
    }
    auto up = std::make_unique<InputEventMouseButton>();
    up->button = MouseButton::Left;
    up->pressed = false;
    up->position = _pointer;
    tree.push_input(std::move(up));
    _pressed = false;
  }
  if (_held_key != 0) {
    auto up = std::make_unique<InputEventKey>();
    up->keycode = _held_key;
    up->pressed = false;
    tree.push_input(std::move(up));
    _held_key = 0;
  }
}

// Presses the centre of a randomly chosen usable button: position (100, 200) and size (80, 40)
// give (140, 220). Returns false without pressing when there is none.
bool RandomPlayer::click_a_button(SceneTree& tree) {
  std::vector<BaseButton*> buttons;
  for (BaseButton* b : tree.root()->find_all_of_type<BaseButton>()) {
    if (b->is_visible_in_tree() && !b->is_disabled() && !never_pressed(*b)) buttons.push_back(b);
  }
  if (buttons.empty()) return false;
  const Rect2 rect = buttons[static_cast<size_t>(pick(static_cast<int>(buttons.size())))]->get_global_rect();
  click(tree, rect.position + rect.size * 0.5f);
  return true;
}

void RandomPlayer::play(SceneTree& tree) {
  release(tree);
  ++_actions;
  // Each test below only sets an upper bound, so their order matters: 35 in 100 rolls go to a
  // button, 20 to a click anywhere, 25 to a listed key, 5 to B, 3 to Z, 7 to the dialogue, 3 to a
  // save and 2 to a load.
  const int roll = pick(100);
  if (roll < 35) {
    // With no usable button the roll also passes the next test, so the turn becomes a click
    // anywhere.
    if (click_a_button(tree)) return;
  }
  if (roll < 55) {
    const Vector2 at(std::uniform_real_distribution<float>(0.0f, VIEW_WIDTH)(_random),
                     std::uniform_real_distribution<float>(0.0f, VIEW_HEIGHT)(_random));
    for (const BaseButton* b : forbidden(tree)) {
      // The point is not drawn again: the turn passes without a press but still counts as an
      // action.
      if (b->get_global_rect().has_point(at)) return;
    }
    click(tree, at);
    return;
  }
  if (roll < 80) {
    static const char* const KEYS[] = {"Space", "Return", "Escape", "Tab", "Up", "Down", "Left", "Right", "H", "T"};
    const char* name = KEYS[pick(static_cast<int>(std::size(KEYS)))];
    const Control* focused = GuiInput::of(tree).focus_owner();
    const bool activates = std::string_view(name) == "Space" || std::string_view(name) == "Return";
    // These two keys would activate the focused button, so they are dropped when it is one of the
    // refused ones.
    if (activates && focused) {
      for (const BaseButton* b : forbidden(tree)) {
        if (b == focused) return;
      }
    }
    key(tree, name);
    return;
  }
  if (roll < 85) {
    key(tree, "B");  // a blink
    return;
  }
  if (roll < 88) {
    key(tree, "Z");
    return;
  }
  if (!has_game_services()) return;
  if (roll < 95) {
    dialogue_runner().handle_default_action();
    return;
  }
  if (!on_game_screen(tree)) return;
  const std::string slot = SLOTS[pick(static_cast<int>(std::size(SLOTS)))];
  if (roll < 98) {
    // Counts requests, not successes, since the result is discarded; finish finds out whether the
    // slots load.
    ++_saves;
    (void)file().save_game(slot, false, ThumbnailMode::TakeAndStore);
  } else if (dialogue_runner().saves().has_slot(slot)) {
    ++_loads;
    (void)file().load_game(slot);
  }
}

namespace {

struct SoakRun {
  // Stays the first member, because the command builds the struct from a seeded player alone.
  RandomPlayer player;
  double duration = 0.0;
  double max_growth_mb = DEFAULT_GROWTH_MB * MEMORY_SCALE;
  size_t first_log_line = 0;
  double next_turn = 0.0;
  // Negative until the first sample at or after a tenth of the duration; the peak is tracked only
  // from then on.
  double baseline_mb = -1.0;
  double peak_mb = 0.0;
};

CommandResult finish(SoakRun& run, CommandContext& c) {
  run.player.release(c.tree);
  std::vector<std::string> errors;
  // Read before the trial loads below, so error lines that those loads write are not counted.
  for (const std::string& line : c.driver.log_lines(run.first_log_line)) {
    if (line.rfind("ERROR", 0) == 0) errors.push_back(line);
  }
  const double now_mb = resident_mb();
  int slots = 0;
  std::string unloadable;
  if (has_game_services()) {
    file().flush_saves();
    // Goes through every slot in the store, not just the three that the player writes.
    for (const std::string& slot : dialogue_runner().saves().slot_names()) {
      ++slots;
      if (file().load_game(slot) != FileError::Ok) unloadable += (unloadable.empty() ? "" : ", ") + slot;
    }
  }
  char figures[256];
  std::snprintf(figures, sizeof figures,
                "random-play: %lld turns (%lld saves, %lld loads) in %.0f s of game time; resident memory %.1f MB "
                "after the first tenth, %.1f MB at the end, %.1f MB at most; %d slots",
                static_cast<long long>(run.player.actions()), static_cast<long long>(run.player.saves()),
                static_cast<long long>(run.player.loads()), run.duration, run.baseline_mb, now_mb, run.peak_mb, slots);
  log::info(figures);
  if (!errors.empty()) {
    std::string text = "random-play: " + std::to_string(errors.size()) + " error lines, the first: " + errors.front();
    return CommandResult::fail(text);
  }
  // Uses the peak, so memory that was freed again still counts: from 400 MB up to 700 MB is 300 MB
  // of growth and fails a bound of 256.
  if (run.baseline_mb > 0.0 && run.peak_mb - run.baseline_mb > run.max_growth_mb) {
    return CommandResult::fail(std::string("random-play: memory grew beyond the bound: ") + figures);
  }
  if (!unloadable.empty()) return CommandResult::fail("random-play: slots that do not load: " + unloadable);
  return CommandResult::done();
}

}  // namespace

void register_soak_commands(AutomationDriver& driver) {
  driver.register_command("random-play", [](std::string_view args, CommandContext& c) {
    if (c.first_call()) {
      std::istringstream words{std::string(args)};
      double seconds = 0.0;
      uint64_t seed = 0;
      double growth = DEFAULT_GROWTH_MB;
      if (!(words >> seconds >> seed) || !(seconds > 0.0)) {
        return CommandResult::fail("random-play is written: random-play SECONDS SEED [MAX_GROWTH_MB]");
      }
      // Reading the seed reaches the end of the text when nothing follows it: "60 7" keeps the
      // default, "60 7 512" reads 512 and "60 7 x" is refused.
      if (!words.eof() && !(words >> growth)) return CommandResult::fail("random-play: MAX_GROWTH_MB must be a number");
      SoakRun run{RandomPlayer(seed)};
      run.duration = seconds;
      run.max_growth_mb = growth * MEMORY_SCALE;
      // Marks where the log stands now, so errors from before the run do not fail it.
      run.first_log_line = c.driver.log_line_count();
      c.state = std::make_shared<SoakRun>(std::move(run));
    }
    auto& run = *std::any_cast<std::shared_ptr<SoakRun>&>(c.state);
    if (c.seconds_waited >= run.duration) return finish(run, c);
    const double mb = resident_mb();
    if (run.baseline_mb < 0.0 && c.seconds_waited >= run.duration / 10.0) run.baseline_mb = mb;
    if (run.baseline_mb >= 0.0) run.peak_mb = std::max(run.peak_mb, mb);
    if (c.seconds_waited >= run.next_turn) {
      run.player.play(c.tree);
      // Counted from now rather than from the planned time, so a long frame is not followed by a
      // burst of turns.
      run.next_turn = c.seconds_waited + TURN_SECONDS;
    }
    return CommandResult::wait_more();
  });
}

}  // namespace zad::game
