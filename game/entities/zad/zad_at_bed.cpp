/*
 * Drives a creature through crawl states 0 to 3 with coroutines that play an animation, wait for
 * its end, then update the state and the zoom spots. Signals from the story and the event bus
 * start these sequences, and _reversing blocks new steps while an alert and the retreat run. Eyes
 * and sounds are not set by the sequences: they follow from the body's animation_changed signal.
 * Because a sequence can be overtaken while it waits, crawl steps check the state again after each
 * wait.
 */
#include "game/entities/zad/zad_at_bed.h"

#include "engine/animation/animation_player.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "engine/scene2d/animated_sprite2d.h"
#include "game/services/events.h"
#include "game/services/services.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game::zad_entity {

namespace {
constexpr const char* FROM_UNDER_SHEET = "from_under_sheet";
constexpr const char* BREATHING = "breathing";
constexpr const char* STRETCH = "stretch";
constexpr const char* HANDS_ON_BED = "hands_on_bed";
constexpr const char* HANDS_ON_BED_BREATHING = "hands_on_bed_breathing";
constexpr const char* LEANS_ON_BED = "leans_on_bed";
constexpr const char* CRAWLS_ON_BED = "crawls_on_bed";
constexpr const char* CRAWLS_ON_BED_BREATHING = "crawls_on_bed_breathing";
constexpr const char* FAST = "fast";

constexpr const char* POSE_SPOTS[] = {"ZADHand",      "ZADBodyLeaned", "ZADFaceLeaned",
                                      "ZADBodyOnBed", "ZADFaceOnBed",  "ClosetZADOnBed"};
constexpr const char* STANDING_SPOTS[] = {"ZADBody", "ZADFace", "Closet"};
// Indexed by the crawl state. Slot 0 only keeps the numbering aligned, since revert_crawl handles
// state 0 before blink_out is reached.
constexpr const char* ALERTS[] = {"", "zad_night4_alert_hands", "zad_night4_alert_lean", "zad_night4_alert_sit"};
}  // namespace

void ZADAtBed::bind(ClassBuilder<ZADAtBed>& b) {
  b.field("_zoom_areas", &ZADAtBed::_zoom_areas);
  b.method("rise", &ZADAtBed::rise);
  b.method("revert_crawl", &ZADAtBed::revert_crawl);
  b.read_only("crawl_state", &ZADAtBed::crawl_state);
  b.read_only("is_reversing", &ZADAtBed::is_reversing);
  b.read_only("body_animation", &ZADAtBed::body_animation);
  b.read_only("eyes", &ZADAtBed::eyes);
}

AnimatedSprite2D* ZADAtBed::body() const {
  return dynamic_cast<AnimatedSprite2D*>(find_child("ZADAtBedSprites", false));
}

std::string ZADAtBed::body_animation() const {
  AnimatedSprite2D* sprite = body();
  return sprite ? sprite->get_animation() : "";
}

std::string ZADAtBed::eyes() const {
  Node* standing = find_child("EyesStanding", false);
  Node* sitting = find_child("EyesSitting", false);
  // Standing is tested first, so it wins if both groups are visible.
  if (standing && standing->is_visible()) return "standing";
  if (sitting && sitting->is_visible()) return "sitting";
  return "hidden";
}

void ZADAtBed::_ready() {
  // Stays hidden until rise_sequence shows it.
  hide();
  for (const char* eyes : {"EyesStanding", "EyesSitting"}) {
    if (Node* group = find_child(eyes, false)) group->hide();
  }
  if (AnimatedSprite2D* sprite = body()) {
    sprite->animation_changed.connect(this, [this] { on_animation_changed(); });
  } else {
    log::warning("zad_at_bed '" + name() + "' has no ZADAtBedSprites: the creature will not move");
  }
  // Without the services the body, eyes and sounds still work, but no story signal drives them.
  if (!has_game_services()) return;
  SpecificEvent& specific = events().specific;
  specific.skip_night4.connect(this, [] { dialogue_runner().start("zad_night4_skipped"); });
  specific.increase_night4_crawl_state.connect(this, [this] { increase_crawl_state(); });
  specific.start_yes_no_interactive.connect(
      this, [this](const std::string&, const std::string&) { set_eyes_darting(false); });
  // The eyes dart from the start of a timeline until a yes/no question stops them; the next
  // timeline sets them going again.
  dialogue_runner().timeline_started.connect(this, [this] { set_eyes_darting(true); });
  dialogue_runner().text_signal.connect(this, [this](const Value& argument) { on_text_signal(argument); });
}

void ZADAtBed::play(const std::string& animation, bool backwards) {
  if (AnimatedSprite2D* sprite = body()) sprite->play(animation, 1.0, backwards);
}

// The name is taken by value so that the coroutine owns its copy; a reference could dangle once
// the caller has gone on during the wait.
Task ZADAtBed::play_and_wait(std::string animation, bool backwards) {
  AnimatedSprite2D* sprite = body();
  if (!sprite) co_return;
  sprite->play(animation, 1.0, backwards);
  if (!sprite->is_playing()) co_return;  // an animation without frames ends at once
  co_await wait_for(sprite->animation_finished);
}

void ZADAtBed::set_spot(const char* spot, bool on) {
  Node* areas = get_node(_zoom_areas);
  if (Node* area = areas ? areas->find_child(spot, false) : nullptr) area->set_visible(on);
}

void ZADAtBed::hide_all_spots() {
  for (const char* spot : POSE_SPOTS) set_spot(spot, false);
}

void ZADAtBed::play_sound(const char* player_name) {
  if (auto* player = dynamic_cast<AudioStreamPlayer*>(find_child(player_name, false))) player->play();
}

void ZADAtBed::on_animation_changed() {
  const std::string now = body_animation();
  // A repeated report of the same animation is ignored, so its sound does not start again.
  if (now == _last_animation) return;
  _last_animation = now;
  bool standing = false, sitting = false;
  // Poses not named here, such as leaning on the bed or the crawl itself, leave both pairs of eyes
  // hidden.
  if (now == BREATHING || now == HANDS_ON_BED || now == HANDS_ON_BED_BREATHING) {
    standing = true;
  } else if (now == CRAWLS_ON_BED_BREATHING) {
    sitting = true;
  }
  if (Node* group = find_child("EyesStanding", false)) group->set_visible(standing);
  if (Node* group = find_child("EyesSitting", false)) group->set_visible(sitting);
  if (now == FROM_UNDER_SHEET) play_sound("Stretch2Sound");
  if (now == STRETCH) play_sound("StretchSound");
  if (now == BREATHING || now == CRAWLS_ON_BED_BREATHING) play_sound("BreathSound");
}

void ZADAtBed::set_eyes_darting(bool on) {
  for (const char* eyes : {"EyesStanding", "EyesSitting"}) {
    Node* group = find_child(eyes, false);
    if (!group) continue;
    for (AnimationPlayer* player : group->find_all_of_type<AnimationPlayer>()) {
      if (!on) {
        player->stop();
      } else if (player->has_animation(FAST)) {
        player->play(FAST);
      }
    }
  }
}

void ZADAtBed::rise() { rise_sequence(); }

Task ZADAtBed::rise_sequence() {
  show();
  log::info("ZAD rises from under the sheet");
  // The reveal timeline starts only after this has finished; without a body sprite the wait ends
  // at once and the story still goes on.
  co_await play_and_wait(FROM_UNDER_SHEET);
  play(BREATHING);
  if (has_game_services()) dialogue_runner().start("zad_night4_zad_revealed");
}

void ZADAtBed::increase_crawl_state() {
  if (_reversing || _crawl_state >= 3) return;
  crawl_step(_crawl_state);
}

// from is the state at the time of the call. The step moves the state on by one, after its
// animation for 0 and 2, at once for 1.
Task ZADAtBed::crawl_step(int from) {
  hide_all_spots();
  play_sound("CreakSound");
  if (from == 0) {
    co_await play_and_wait(HANDS_ON_BED);
    // Two calls in state 0 can both wait here. The first to resume sets the state to 1, and the
    // second then finds it changed and leaves without repeating the step.
    if (_crawl_state != 0 || _reversing) co_return;
    play(HANDS_ON_BED_BREATHING);
    set_spot("ZADHand", true);
    _crawl_state = 1;
  } else if (from == 1) {
    play(LEANS_ON_BED);
    // The standing spots give way to the leaning ones; blink_out brings them back after the
    // retreat.
    set_spot("ZADBody", false);
    set_spot("ZADFace", false);
    set_spot("ZADBodyLeaned", true);
    set_spot("ZADFaceLeaned", true);
    _crawl_state = 2;
  } else if (from == 2) {
    co_await play_and_wait(CRAWLS_ON_BED);
    if (_crawl_state != 2 || _reversing) co_return;
    play(CRAWLS_ON_BED_BREATHING);
    set_spot("ZADBodyOnBed", true);
    set_spot("ZADFaceOnBed", true);
    set_spot("Closet", false);
    set_spot("ClosetZADOnBed", true);
    _crawl_state = 3;
  }
}

void ZADAtBed::revert_crawl() {
  if (_reversing) return;
  log::info("Reversing with crawl state " + std::to_string(_crawl_state));
  if (_crawl_state == 0) {
    log::info("Crawl state was 0 -> skip night?");
    if (has_game_services()) {
      // The caller is null when this node has no parent.
      Object* caller = parent() ? parent()->parent() : nullptr;
      events().specific.show_skip_night_choice.emit(caller, "_on_skip_yes_pressed", "_on_skip_no_pressed");
    }
    return;
  }
  blink_out();
}

Task ZADAtBed::blink_out() {
  if (!has_game_services()) co_return;
  // Saved before the alert starts, because the alert takes the place of the running timeline.
  _interrupted_state = dialogue_runner().get_full_state();
  const std::string alert = ALERTS[_crawl_state];
  // Set before the first wait, so a second call to revert_crawl or a crawl step in the meantime
  // returns at once.
  _reversing = true;
  co_await next_frame(this);
  // If the alert cannot start, the creature keeps its crawl state and may be pushed back again
  // later.
  if (!dialogue_runner().start(alert)) {
    _reversing = false;
    co_return;
  }
  co_await wait_for(dialogue_runner().timeline_ended);
  co_await retreat();
  _reversing = false;
  // retreat hides only the pose spots, so the standing ones hidden during the crawl are restored
  // here.
  for (const char* spot : STANDING_SPOTS) set_spot(spot, true);
  const Value state = _interrupted_state;
  // The story is loaded back only if a timeline was running when the alert cut in.
  if (state.is_dict() && !state.as_dict().get("timeline").is_null()) dialogue_runner().load_full_state(state);
}

Task ZADAtBed::retreat() {
  // From state 3 this plays the crawl, the lean and the hands animation backwards in turn, then
  // settles into breathing at 0. In state 0 it does nothing.
  while (_crawl_state > 0) {
    hide_all_spots();
    if (_crawl_state == 3) {
      co_await play_and_wait(CRAWLS_ON_BED, true);
    } else if (_crawl_state == 2) {
      co_await play_and_wait(LEANS_ON_BED, true);
    } else {
      co_await play_and_wait(HANDS_ON_BED, true);
      play(BREATHING);
    }
    // Lowered after the wait, so crawl_state names the old pose until its reverse animation is
    // over.
    --_crawl_state;
  }
}

Task ZADAtBed::go_to_sleep() {
  co_await retreat();
  co_await play_and_wait(FROM_UNDER_SHEET, true);
}

Task ZADAtBed::unstretch() {
  co_await play_and_wait(STRETCH, true);
  play(BREATHING);
}

void ZADAtBed::on_text_signal(const Value& argument) {
  if (!argument.is_text()) return;
  const std::string& text = argument.as_text();
  if (text == "go_to_sleep") {
    go_to_sleep();
  } else if (text == "revert_crawl") {
    retreat();
  } else if (text == "zad_stretch") {
    // The stretch pair depends on the current animation: a stretch starts only from breathing and
    // is undone only while stretched, so signals out of turn are ignored.
    if (body_animation() == BREATHING) play(STRETCH);
  } else if (text == "zad_unstretch") {
    if (body_animation() == STRETCH) unstretch();
  }
}

}  // namespace zad::game::zad_entity
