/*
 * Plays a night's series of sheep one step at a time. run_step shows the step's number, and keys
 * or auto-play lead to correct or wrong, which mainly start animations: the end of a jump or of
 * the big sheep's exit calls next_step, and the end of the wrong-number animation empties the
 * input. A step that changes room or starts a timeline goes to hand_over, which records the night
 * and sets _finished, so later keys and animation ends are ignored. Waits for auto-play and
 * heckles carry a generation number and give up once it is outdated.
 */
#include "game/stages/rooms/apartment/bedroom/sheep_minigame/sheep_minigame.h"

#include "engine/animation/animation_player.h"
#include "engine/core/log.h"
#include "engine/input/input_event.h"
#include "engine/platform/platform.h"
#include "engine/scene2d/animated_sprite2d.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/common/utils/ui_utils.h"
#include "game/services/events.h"
#include "game/services/file.h"
#include "game/services/music.h"
#include "game/services/services.h"
#include "game/story/variable_paths.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game::sheep_minigame {

namespace {

constexpr Vector2 UPSIDE_DOWN_POSITION{1260, 674};
constexpr Vector2 UPSIDE_DOWN_SIZE{80, 123};
constexpr Vector2 UPRIGHT_POSITION{1400, 674};
constexpr Vector2 BIG_POSITION{1168, 306};
constexpr Vector2 BIG_SIZE{533, 123};
constexpr int BIG_FONT_SIZE = 125;

constexpr const char* APPEAR = "appear";
constexpr const char* JUMP = "jump";
constexpr const char* CORRECT_NUMBER = "correct_number";
constexpr const char* WRONG_NUMBER = "wrong_number";
constexpr const char* SUMMON_BIG_SHEEP = "summon_big_sheep";
constexpr const char* BIG_SHEEP_END = "big_sheep_end";
constexpr const char* UPRIGHT_FRAMES = "default";
constexpr const char* UPSIDE_DOWN_FRAMES = "comedic";

}  // namespace

void SheepMinigame::bind(ClassBuilder<SheepMinigame>& b) {
  b.field("_auto_solve_delay_sec", &SheepMinigame::_auto_solve_delay_sec);
  b.field("_heckle_seconds", &SheepMinigame::_heckle_seconds);
  b.method("enable_auto_play", &SheepMinigame::enable_auto_play);
  // Read by the automation scripts (expect-property).
  b.read_only("step", &SheepMinigame::step);
  b.read_only("night", &SheepMinigame::night);
  b.read_only("target_number", &SheepMinigame::target_number);
  b.read_only("input_buffer", &SheepMinigame::input_buffer);
  b.read_only("is_big", &SheepMinigame::is_big);
  b.read_only("wrong_on_big", &SheepMinigame::wrong_on_big);
  b.read_only("auto_play", &SheepMinigame::is_auto_play);
  b.read_only("finished", &SheepMinigame::is_finished);
}

void SheepMinigame::_ready() {
  Room::_ready();
  _tearing_down = false;
  // One handler serves the three players, and the animation's name decides what happens. A missing
  // player means its animation never ends, so the series stops at that point.
  for (const char* path : {SHEEP_ANIMATION, BIG_SHEEP_ANIMATION, NUMBER_ANIMATION}) {
    if (AnimationPlayer* p = player(path)) {
      p->animation_finished.connect(this, [this](const std::string& name) { on_animation_finished(name); });
    } else {
      log::warning("sheep_minigame '" + name() + "' has no " + path + ": its sheep will not move on");
    }
  }
  if (!sheep()) log::warning("sheep_minigame '" + name() + "' has no sheep at " + SHEEP);
  if (!number_label() || !input_label()) {
    log::warning("sheep_minigame '" + name() + "' lacks " + NUMBER_LABEL + " or " + INPUT_LABEL);
  }
  // Read before apply_layout puts its first override on the label; later it would return the
  // override and the normal size could not be restored.
  if (Label* label = number_label()) _normal_font_size = label->get_theme_font_size();

  if (has_game_services()) music().play_music(MUSIC);
  // A loaded slot may bring back a heckle that was on screen when it was saved.
  end_heckle();
  _auto_play = UiUtils::is_mobile_platform();
  if (Button* button = debug_button()) {
    button->set_visible(Platform::current().is_debug_build() && !_auto_play);
    button->pressed.connect(this, [this] { enable_auto_play(); });
  }
  apply_pose(Pose::Upright);

  // Without services the day is 0, and has_series decides whether that night can be played.
  const int day = has_game_services() ? dialogue_runner().get_variable(variable_paths::DAY).as_int() : 0;
  _step = 0;
  if (has_series(day)) {
    _night = day;
    run_step();
    return;
  }
  _night = FALLBACK_NIGHT;
  run_step();
  log::error(FALLBACK_ERROR);
  // Set after run_step, so the fallback night's first step is still drawn while keys and animation
  // ends no longer move it on.
  _finished = true;
  // The game screen is still adding this room: the change waits until it has.
  [](SheepMinigame* self) -> Task {
    co_await next_frame(self);
    if (self->_tearing_down || !has_game_services()) co_return;
    events().room.change_room.emit(BEDROOM);
  }(this);
}

void SheepMinigame::_exit_tree() {
  _tearing_down = true;
  // A waiting auto-answer finds both the flag and a newer generation when it resumes, and leaves
  // without answering.
  ++_auto_solve_generation;
  Room::_exit_tree();
}

void SheepMinigame::_unhandled_input(InputEvent& event) {
  if (!event.as<InputEventKey>()) return;  // pointer events are not answers
  if (_auto_play || _finished) return;
  // These two actions return before set_handled, so they stay open to other listeners. Other key
  // events are marked handled even when the reader gives no answer for them.
  if (event.is_action("pause") || event.is_action("help")) return;
  for (const SheepKey& key : _keys.feed(event)) handle_key(key);
  event.set_handled();
}

void SheepMinigame::_process(double) {
  // Settles a key whose text did not arrive. flush runs first in the condition, so the waiting key
  // is cleared even when auto-play or the end of the game discards its answer.
  if (auto key = _keys.flush(); key && !_auto_play && !_finished) handle_key(*key);
}

void SheepMinigame::handle_key(const SheepKey& key) {
  // Keys are ignored while this animation plays, because its end clears the buffer and would wipe
  // out digits typed meanwhile.
  if (AnimationPlayer* shake = player(NUMBER_ANIMATION); shake && shake->is_playing()) return;
  switch (key.kind) {
    case SheepKey::Kind::Backspace:
      if (!_input_buffer.empty()) {
        _input_buffer.pop_back();
        update_input_label();
      }
      return;
    case SheepKey::Kind::Enter:
      // A full number is already accepted at its last digit, so Enter on a part of it counts as
      // wrong.
      if (_input_buffer == _target_number) {
        correct();
      } else {
        wrong();
      }
      return;
    case SheepKey::Kind::Digit:
      _input_buffer += key.digit;
      update_input_label();
      // The buffer must be a beginning of the target. For "12", typing 1 fits and waits for more,
      // then 2 completes it and is correct; typing 3 instead gives "13", which is wrong at once.
      if (_target_number.rfind(_input_buffer, 0) != 0) {
        wrong();
      } else if (_input_buffer == _target_number) {
        correct();
      }
      return;
    case SheepKey::Kind::Wrong:
      wrong();
      return;
  }
}

void SheepMinigame::enable_auto_play() {
  _auto_play = true;
  // Outdates an answer still waiting from before, so request_auto_answer below leaves a single one
  // running for the current sheep.
  ++_auto_solve_generation;
  if (Button* button = debug_button()) button->hide();
  _input_buffer.clear();
  update_input_label();
  request_auto_answer();
}

void SheepMinigame::run_step() {
  const auto& series = series_of_night(_night);
  // A step outside the series does nothing, so a series without a closing step simply stays on its
  // last sheep.
  if (_step < 0 || _step >= static_cast<int>(series.size())) return;
  const SeriesStep& current = series[static_cast<size_t>(_step)];
  // The pose is applied before the sheep is shown, because big_sheep sets its own label layout and
  // has to have the last word.
  if (current.pose != Pose::Keep) apply_pose(current.pose);
  switch (current.kind) {
    case StepKind::Sheep:
      new_sheep(current.value);
      break;
    case StepKind::BigSheep:
      big_sheep(current.value);
      break;
    case StepKind::ChangeRoom:
    case StepKind::StartTimeline:
      hand_over(current);
      return;
  }
  if (!current.heckle.empty()) start_heckle(current.heckle);
}

void SheepMinigame::next_step() {
  log::info("Iteration " + std::to_string(_step));
  ++_step;
  run_step();
}

void SheepMinigame::new_sheep(const std::string& number) {
  _is_big = false;
  _target_number = number;
  if (Label* label = number_label()) label->set_text(number);
  _input_buffer.clear();
  update_input_label();
  if (AnimationPlayer* p = player(SHEEP_ANIMATION)) p->play(APPEAR);
  request_auto_answer();
}

void SheepMinigame::big_sheep(const std::string& number) {
  _is_big = true;
  apply_layout(BIG_POSITION, &BIG_SIZE, true);
  _target_number = number.empty() ? DEFAULT_BIG_NUMBER : number;
  if (Label* label = number_label()) label->set_text(_target_number);
  _input_buffer.clear();
  update_input_label();
  if (AnimationPlayer* p = player(BIG_SHEEP_ANIMATION)) p->play(SUMMON_BIG_SHEEP);
  request_auto_answer();
}

void SheepMinigame::hand_over(const SeriesStep& step) {
  // Set before the room or timeline changes, so that nothing triggered by the change can advance
  // the series again.
  _finished = true;
  ++_auto_solve_generation;
  if (!has_game_services()) return;
  // Where a night's counting is recorded: once, as it is finished.
  if (file().set_minigame_completed(completion_id(_night))) log::info("Sheep counted: " + completion_id(_night));
  if (step.kind == StepKind::ChangeRoom) {
    end_heckle();
    events().room.change_room.emit(step.value);
  } else {
    // The new timeline takes the heckle's place in the runner, so only the stored name is cleared.
    // A heckle timer still running does no harm: end_heckle checks that the current timeline is a
    // heckle before ending it.
    _heckle.clear();
    dialogue_runner().start(step.value);
  }
}

// Only starts the animation; the series moves on when it ends, in on_animation_finished. The
// buffer is not checked, so auto-play can call this with nothing typed.
void SheepMinigame::correct() {
  if (_is_big) {
    if (AnimationPlayer* p = player(BIG_SHEEP_ANIMATION)) p->play(BIG_SHEEP_END);
  } else {
    if (AnimationPlayer* p = player(SHEEP_ANIMATION)) p->play(JUMP);
  }
}

void SheepMinigame::wrong() {
  // A wrong answer during a sheep's own animation is not counted and does not shake the number.
  if (is_sheep_animation_playing()) return;
  if (_is_big) {
    ++_wrong_on_big;
    // Enough wrong answers end the big sheep with the same animation as a correct one, so the
    // player cannot be stuck on it.
    if (_wrong_on_big >= BIG_SHEEP_PASS_WRONGS) {
      if (AnimationPlayer* p = player(BIG_SHEEP_ANIMATION)) p->play(BIG_SHEEP_END);
      return;
    }
  }
  if (AnimationPlayer* p = player(NUMBER_ANIMATION)) {
    p->stop();
    p->play(WRONG_NUMBER);
  }
}

void SheepMinigame::on_animation_finished(const std::string& animation) {
  if (_tearing_down || _finished) return;
  if (animation == JUMP || animation == BIG_SHEEP_END) {
    next_step();
  } else if (animation == WRONG_NUMBER) {
    _input_buffer.clear();
    update_input_label();
  }
}

// Also runs when the buffer is cleared, so the label's animation restarts then too, and auto-play
// waits for it to end.
void SheepMinigame::update_input_label() {
  if (AnimationPlayer* p = player(INPUT_ANIMATION)) {
    if (p->is_playing()) p->stop();
    p->play(CORRECT_NUMBER);
  }
  if (Label* label = input_label()) label->set_text(_input_buffer);
}

void SheepMinigame::apply_pose(Pose pose) {
  if (pose == Pose::Keep) return;
  const bool upside_down = pose == Pose::UpsideDown;
  if (AnimatedSprite2D* s = sheep()) s->play(upside_down ? UPSIDE_DOWN_FRAMES : UPRIGHT_FRAMES);
  if (upside_down) {
    apply_layout(UPSIDE_DOWN_POSITION, &UPSIDE_DOWN_SIZE, false);
  } else {
    apply_layout(UPRIGHT_POSITION, nullptr, false);
  }
}

void SheepMinigame::apply_layout(Vector2 position, const Vector2* size, bool big) {
  for (Label* label : {number_label(), input_label()}) {
    if (!label) continue;
    label->set_position(position);
    // A null size, as the upright pose passes, leaves the labels as large as they are.
    if (size) label->set_size(*size);
    label->set_autowrap_mode(big ? AutowrapMode::Arbitrary : AutowrapMode::Off);
    if (big) {
      label->add_theme_font_size_override("font_size", BIG_FONT_SIZE);
    } else if (_normal_font_size > 0) {
      label->add_theme_font_size_override("font_size", _normal_font_size);
    }
  }
}

void SheepMinigame::start_heckle(const std::string& timeline) {
  if (!has_game_services()) return;
  DialogueRunner& runner = dialogue_runner();
  // A heckle without a timeline is skipped quietly, and the sheep go on without it.
  if (!runner.has_timeline(timeline)) return;
  // The story's own timelines come first; a heckle never cuts one short. An earlier heckle still
  // on screen (also one a loaded slot brought back) gives way to the new one.
  const auto current = runner.current_timeline();
  if (current && !is_heckle(current->name())) return;
  if (!runner.start(timeline)) return;
  _heckle = timeline;
  // The new number outdates the timer of an earlier heckle, which would otherwise cut this one
  // short.
  end_heckle_later(++_heckle_generation);
}

Task SheepMinigame::end_heckle_later(int generation) {
  co_await seconds(_heckle_seconds);
  if (_tearing_down || generation != _heckle_generation) co_return;
  end_heckle();
}

void SheepMinigame::end_heckle() {
  _heckle.clear();
  if (!has_game_services()) return;
  DialogueRunner& runner = dialogue_runner();
  const auto current = runner.current_timeline();
  // The check goes by the running timeline's name and not by _heckle, so a heckle restored from a
  // loaded slot is ended as well, while a story timeline is left running.
  if (current && is_heckle(current->name())) runner.end_timeline(true);
}

void SheepMinigame::request_auto_answer() {
  if (!_auto_play) return;
  auto_answer(++_auto_solve_generation);
}

Task SheepMinigame::auto_answer(int generation) {
  co_await seconds(_auto_solve_delay_sec);
  while (true) {
    // Checked again after each wait, since the room may close, or another sheep may come up, while
    // animations are still playing.
    if (_tearing_down || !_auto_play || generation != _auto_solve_generation) co_return;
    // Answering waits until the four players are idle, so the sheep's entrance is not cut off by
    // its jump.
    if (!is_any_animation_playing()) break;
    co_await next_frame();
  }
  correct();
}

bool SheepMinigame::is_sheep_animation_playing() const {
  for (const char* path : {SHEEP_ANIMATION, BIG_SHEEP_ANIMATION}) {
    if (AnimationPlayer* p = player(path); p && p->is_playing()) return true;
  }
  return false;
}

bool SheepMinigame::is_any_animation_playing() const {
  for (const char* path : {SHEEP_ANIMATION, INPUT_ANIMATION, NUMBER_ANIMATION, BIG_SHEEP_ANIMATION}) {
    if (AnimationPlayer* p = player(path); p && p->is_playing()) return true;
  }
  return false;
}

// Parts are looked up by path at each call and may be null, so callers test the result before
// using it.
AnimatedSprite2D* SheepMinigame::sheep() const { return get_node_as<AnimatedSprite2D>(SHEEP); }
Label* SheepMinigame::number_label() const { return get_node_as<Label>(NUMBER_LABEL); }
Label* SheepMinigame::input_label() const { return get_node_as<Label>(INPUT_LABEL); }
AnimationPlayer* SheepMinigame::player(const char* path) const { return get_node_as<AnimationPlayer>(path); }
Button* SheepMinigame::debug_button() const { return get_node_as<Button>(DEBUG_BUTTON); }

}  // namespace zad::game::sheep_minigame
