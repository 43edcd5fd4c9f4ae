/*
 * Turns story commands, which timelines call by name, into signals and saved game state. bind
 * publishes the names, and most commands then emit one signal, either on a group this node owns or
 * on the shared event bus, and store nothing. The ending commands depend on order:
 * meta_progress_finish_zad_end records the ending and leaves its name in global(), and game_ending
 * later reads that name to choose the next screen. calculate_zad_relationship adds to the story
 * variables in place, so every further call counts the same reactions again.
 * register_timeline_services lists the services whose commands timelines may use.
 */
#include "game/services/custom_narrative_events.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/resources/resource_loader.h"
#include "game/common/custom_resources/progress_store.h"
#include "game/services/analytics.h"
#include "game/services/events.h"
#include "game/services/file.h"
#include "game/services/global.h"
#include "game/services/languages.h"
#include "game/services/music.h"
#include "game/services/services.h"
#include "game/services/sounds.h"
#include "game/ui/narrative/styles/dialogue_styles.h"
#include "narrative/runner/command_registry.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game {

namespace {

// Has to stay in lower case, because ending_id compares it after lowering the text. The unlock
// path in meta_progress_finish_zad_end spells the same ending out again, so the two change
// together.
constexpr std::string_view ENDING_SUFFIX = "_ending";

// How one night-six reaction moves the score and the counter.
struct ReactionScore {
  // Compared exactly, capitals included: a stored "a" matches no row and scores nothing.
  const char* reaction;
  // Amount added to the relationship score. The counter needs no field here, since every matching
  // row adds 1 to it.
  int relationship;
};
// "O" has a row although it adds 0, because a match also raises the choice counter; without the
// row that choice would go uncounted.
constexpr ReactionScore REACTION_SCORES[] = {{"N", -1}, {"O", 0}, {"P", 1}, {"A", 2}};

// Keeps the kind of number that was stored: a real 1.5 plus 2 becomes the real 3.5, while an
// integer 3 plus 2 becomes the integer 5. Everything that is not real is read as an integer.
Value add_to_number(const Value& number, int amount) {
  if (number.is_real()) return Value(number.as_real() + amount);
  return Value(number.as_int() + amount);
}

}  // namespace

// The strings are what timelines write, so renaming one breaks the timelines that call it even
// though the C++ still compiles. A new command needs a line here as well as its method; ending_id
// and screen_exists have none and stay plain C++ helpers.
void CustomNarrativeEvents::bind(ClassBuilder<CustomNarrativeEvents>& b) {
  using C = CustomNarrativeEvents;
  b.method("shadow_spawn_in", &C::shadow_spawn_in);
  b.method("shadow_hide", &C::shadow_hide);
  b.method("zad_spawn_in", &C::zad_spawn_in);
  b.method("zad_head_spawn_in", &C::zad_head_spawn_in);
  b.method("zad_hide_and_appear", &C::zad_hide_and_appear, {"is_long"});
  b.method("zad_stretch", &C::zad_stretch);
  b.method("zad_unstretch", &C::zad_unstretch);
  // The default repeats the one in the header's declaration. C++ callers get that one and
  // timelines get this one, so both must be changed together.
  b.method("zad_show_close_up", &C::zad_show_close_up, {"variation"}, {Value("default")});
  b.method("zad_hide_close_up", &C::zad_hide_close_up);
  b.method("explore_zad_tuck_in", &C::explore_zad_tuck_in);
  b.method("explore_zad_annoyed", &C::explore_zad_annoyed);
  b.method("explore_zad_head_tilt", &C::explore_zad_head_tilt);
  b.method("explore_zad_get_pulled_in_eye", &C::explore_zad_get_pulled_in_eye);
  b.method("explore_zad_change_animation_speed", &C::explore_zad_change_animation_speed, {"new_speed"});
  b.method("explore_zad_start_staring_contest", &C::explore_zad_start_staring_contest);
  b.method("explore_zad_end_staring_contest", &C::explore_zad_end_staring_contest);
  // Two argument names but one default: it belongs to the last argument, backwards, and anim_name
  // must always be given. It mirrors the default in the header.
  b.method("zad_in_room_change_animation", &C::zad_in_room_change_animation, {"anim_name", "backwards"},
           {Value(false)});
  b.method("unpack_room", &C::unpack_room);
  b.method("attach_sticky_notes_to_zad", &C::attach_sticky_notes_to_zad);
  b.method("force_bedroom_window_opening", &C::force_bedroom_window_opening);
  b.method("open_bedroom_window", &C::open_bedroom_window);
  b.method("close_bedroom_window", &C::close_bedroom_window);
  b.method("activate_flashlight", &C::activate_flashlight);
  b.method("deactivate_flashlight", &C::deactivate_flashlight);
  b.method("pen_roll", &C::pen_roll);
  b.method("setup_blinking_fast_timeline", &C::setup_blinking_fast_timeline, {"timeline"});
  b.method("setup_blink_once_timeline", &C::setup_blink_once_timeline, {"timeline"});
  b.method("_clear_blinking_timelines", &C::_clear_blinking_timelines);
  b.method("activate_night6_skip", &C::activate_night6_skip);
  b.method("deactivate_night6_skip", &C::deactivate_night6_skip);

  // From here on the commands reach the event bus instead of this node's own groups; callers see
  // no difference.
  b.method("change_room", &C::change_room, {"room_id"});
  b.method("change_room_and_stop_timeline", &C::change_room_and_stop_timeline, {"room_id"});
  b.method("change_room_temperature", &C::change_room_temperature, {"temperature"});
  b.method("hint_show", &C::hint_show, {"text"});
  b.method("hint_hide", &C::hint_hide);
  b.method("intro_glitch", &C::intro_glitch);
  b.method("activate_night4_skippable", &C::activate_night4_skippable);
  b.method("deactivate_night4_skippable", &C::deactivate_night4_skippable);
  b.method("skip_night4", &C::skip_night4);
  b.method("activate_night4_zoom", &C::activate_night4_zoom);
  b.method("night4_stun", &C::night4_stun);
  b.method("night4_unstun", &C::night4_unstun);
  b.method("night4_struggle", &C::night4_struggle);
  b.method("increase_night4_crawl_state", &C::increase_night4_crawl_state);
  b.method("start_yes_no_interactive", &C::start_yes_no_interactive, {"yes_timeline", "no_timeline"});
  b.method("blink", &C::blink);
  b.method("change_to_title", &C::change_to_title);

  b.method("game_over", &C::game_over);
  b.method("meta_progress_finish_zad_end", &C::meta_progress_finish_zad_end, {"ending"});
  b.method("game_ending", &C::game_ending);
  b.method("calculate_zad_relationship", &C::calculate_zad_relationship);
}

// --- the groups' commands ---

void CustomNarrativeEvents::shadow_spawn_in() { from_bed_modular.shadow_spawn_in.emit(); }
void CustomNarrativeEvents::shadow_hide() { from_bed_modular.shadow_hide.emit(); }
void CustomNarrativeEvents::zad_spawn_in() { from_bed_modular.zad_spawn_in.emit(); }
void CustomNarrativeEvents::zad_head_spawn_in() { from_bed_modular.zad_head_spawn_in.emit(); }
void CustomNarrativeEvents::zad_hide_and_appear(bool is_long) { from_bed_modular.zad_hide_and_appear.emit(is_long); }
void CustomNarrativeEvents::zad_stretch() { from_bed_modular.zad_stretch.emit(); }
void CustomNarrativeEvents::zad_unstretch() { from_bed_modular.zad_unstretch.emit(); }
void CustomNarrativeEvents::zad_show_close_up(const std::string& variation) {
  from_bed_modular.zad_show_close_up.emit(variation);
}
void CustomNarrativeEvents::zad_hide_close_up() { from_bed_modular.zad_hide_close_up.emit(); }
void CustomNarrativeEvents::explore_zad_tuck_in() { explore_zad.tuck_in.emit(); }
void CustomNarrativeEvents::explore_zad_annoyed() { explore_zad.annoyed.emit(); }
void CustomNarrativeEvents::explore_zad_head_tilt() { explore_zad.head_tilt.emit(); }
void CustomNarrativeEvents::explore_zad_get_pulled_in_eye() { explore_zad.get_pulled_in_eye.emit(); }
void CustomNarrativeEvents::explore_zad_change_animation_speed(double new_speed) {
  explore_zad.change_animation_speed.emit(new_speed);
}
void CustomNarrativeEvents::explore_zad_start_staring_contest() { explore_zad.start_staring_contest.emit(); }
void CustomNarrativeEvents::explore_zad_end_staring_contest() { explore_zad.end_staring_contest.emit(); }
void CustomNarrativeEvents::zad_in_room_change_animation(const std::string& anim_name, bool backwards) {
  zad_in_rooms.zad_in_room_change_animation.emit(anim_name, backwards);
}
void CustomNarrativeEvents::unpack_room() { room.unpack.emit(); }
void CustomNarrativeEvents::attach_sticky_notes_to_zad() { room.attach_sticky_notes_to_zad.emit(); }
void CustomNarrativeEvents::force_bedroom_window_opening() { room.force_bedroom_window_opening.emit(); }
void CustomNarrativeEvents::open_bedroom_window() { room.open_bedroom_window.emit(); }
void CustomNarrativeEvents::close_bedroom_window() { room.close_bedroom_window.emit(); }
void CustomNarrativeEvents::activate_flashlight() { room.activate_flashlight.emit(); }
void CustomNarrativeEvents::deactivate_flashlight() { room.deactivate_flashlight.emit(); }
void CustomNarrativeEvents::pen_roll() { background.pen_roll.emit(); }
void CustomNarrativeEvents::setup_blinking_fast_timeline(const std::string& timeline) {
  setup.blinking_fast_timeline.emit(timeline);
}
void CustomNarrativeEvents::setup_blink_once_timeline(const std::string& timeline) {
  setup.blink_once_timeline.emit(timeline);
}
// The leading underscore is part of the bound name, so timelines must write it too.
void CustomNarrativeEvents::_clear_blinking_timelines() { setup.clear_blinking_timelines.emit(); }
// Night six skipping goes through this node's setup group, whereas the night four commands use the
// event bus, so a listener has to connect in a different place for each.
void CustomNarrativeEvents::activate_night6_skip() { setup.activate_night6_skip.emit(); }
void CustomNarrativeEvents::deactivate_night6_skip() { setup.deactivate_night6_skip.emit(); }

// --- the event bus's commands ---

void CustomNarrativeEvents::change_room(const std::string& room_id) { events().room.change_room.emit(room_id); }
// Nothing is stopped here. The separate signal tells its listener that the timeline has to end
// along with the room change.
void CustomNarrativeEvents::change_room_and_stop_timeline(const std::string& room_id) {
  events().room.change_room_and_stop_timeline.emit(room_id);
}
void CustomNarrativeEvents::change_room_temperature(const std::string& temperature) {
  log::info("Emitting Signal to change room temperature...");
  events().room.change_room_temperature.emit(temperature);
}
void CustomNarrativeEvents::hint_show(const std::string& text) { events().hint.show_hint.emit(text); }
void CustomNarrativeEvents::hint_hide() { events().hint.hide_hint.emit(); }
void CustomNarrativeEvents::intro_glitch() { events().cutscene_event.intro_glitch.emit(); }
void CustomNarrativeEvents::activate_night4_skippable() {
  log::info("Narrative requests to set night4 to skippable...");
  events().specific.activate_night4_skippable.emit();
}
void CustomNarrativeEvents::deactivate_night4_skippable() {
  log::info("Narrative requests to deactivate night4 skippable...");
  events().specific.deactivate_night4_skippable.emit();
}
void CustomNarrativeEvents::skip_night4() { events().specific.skip_night4.emit(); }
void CustomNarrativeEvents::activate_night4_zoom() { events().specific.activate_night4_zoom.emit(); }
void CustomNarrativeEvents::night4_stun() { events().specific.night4_stun.emit(); }
void CustomNarrativeEvents::night4_unstun() { events().specific.night4_unstun.emit(); }
void CustomNarrativeEvents::night4_struggle() { events().specific.night4_struggle.emit(); }
void CustomNarrativeEvents::increase_night4_crawl_state() { events().specific.increase_night4_crawl_state.emit(); }
// Passes on two timeline names and starts neither; which one runs is up to the listener.
void CustomNarrativeEvents::start_yes_no_interactive(const std::string& yes_timeline, const std::string& no_timeline) {
  events().specific.start_yes_no_interactive.emit(yes_timeline, no_timeline);
}
// Raises the request for a blink, not on_blink, which reports that the player has blinked.
void CustomNarrativeEvents::blink() { events().player_action.blink.emit(); }
// Uses its own signal, while game_over and game_ending reach the title through change_scenes with
// TITLE_SCREEN. A listener that must notice every return to the title needs both.
void CustomNarrativeEvents::change_to_title() { events().game.change_to_title.emit(); }

// --- commands with logic ---

void CustomNarrativeEvents::game_over() {
  // Raised before the listener check, so the event is requested on both paths below.
  analytics().send_achievement_event("game_over");
  if (game.game_over.connection_count() == 0) {
    // Nothing shows a game over yet: the player is not left in a game that has ended.
    log::error("game_over has no screen yet; returning to the title");
    events().game.change_scenes.emit(TITLE_SCREEN);
    return;
  }
  // At least one listener exists here, and what the player sees next is left to it: this path asks
  // for no screen change.
  game.game_over.emit();
}

std::string CustomNarrativeEvents::ending_id(const std::string& ending) {
  std::string id(strings::trim(ending));
  // Lowers only the ASCII letters A to Z; the bytes of other characters stay as they are. This has
  // to come before the suffix test, or "Good_Ending" would keep its ending.
  for (char& c : id) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  // Cuts one suffix only: "good_ending_ending" becomes "good_ending", and a bare "_ending" becomes
  // empty.
  if (std::string_view(id).ends_with(ENDING_SUFFIX)) id.erase(id.size() - ENDING_SUFFIX.size());
  return id;
}

void CustomNarrativeEvents::meta_progress_finish_zad_end(const std::string& ending) {
  const std::string id = ending_id(ending);
  // Blank text or a bare "_ending" names no ending, so nothing is recorded, not even the finished
  // run.
  if (id.empty()) return;
  File& store = file();
  // With "Good_Ending" the id is "good": the key is "unlocks/zad/good_ending", the achievement
  // "zad_demo_ending_good" and the name left for game_ending "zad_good". The last two depend on
  // the call returning true.
  if (store.set_unlockable_unlocked("unlocks/zad/" + id + "_ending", true)) {
    analytics().send_achievement_event("zad_demo_ending_" + id);
    global().new_ending_unlocked = "zad_" + id;
  }
  // Outside the condition on purpose of the flow: whatever the unlock returned, the run is marked
  // finished and both events are requested.
  store.set_unlockable_unlocked("unlocks/zad/run_finished", true);
  analytics().send_choices_counter_event();
  analytics().send_relationship_event();
}

bool CustomNarrativeEvents::screen_exists(const std::string& path) {
  // Without a current loader the answer is false, which makes game_ending fall back to the title.
  ResourceLoader* loader = ResourceLoader::current();
  // Screens are named without their extension, as change_scenes takes them.
  return loader && loader->exists(path + ".json");
}

void CustomNarrativeEvents::game_ending() {
  ProgressStore& progress = file().progress();
  // Skipped when there is no meta progress, or once the end-of-demo text has played, so a later
  // ending does not set the flag again. The flag is saved before the screen change is requested.
  if (MetaProgress* meta = progress.meta_progress(); meta && !meta->demo_finished_text_played) {
    meta->demo_finished = true;
    progress.save_meta_progress();
  }
  // Relies on meta_progress_finish_zad_end having run first. The name is only tested here and
  // keeps its value.
  bool new_ending = !global().new_ending_unlocked.empty();
  if (new_ending && !screen_exists(ENDING_UNLOCKED_SCREEN)) {
    // The ending is recorded already; the title is where the player can go on from.
    log::error(std::string("The ending-unlocked screen '") + ENDING_UNLOCKED_SCREEN +
               "' does not exist yet; returning to the title");
    new_ending = false;
  }
  events().game.change_scenes.emit(new_ending ? ENDING_UNLOCKED_SCREEN : TITLE_SCREEN);
}

void CustomNarrativeEvents::calculate_zad_relationship() {
  StoryVariables& variables = dialogue_runner().variables();
  log::info("Adding Night 6 interactions to relationship score...");
  log::info("current value: " + variables.get(RELATIONSHIP).to_text(false));
  const std::string folder = NIGHT6_REACTIONS;
  // The names come without their folder, so it is put back in front for each read.
  for (const std::string& name : variables.variable_names(folder)) {
    const Value value = variables.get(folder + "." + name);
    // Null is tested before the conversion so that an unset reaction becomes empty text, which
    // matches no row and is logged as "not set".
    const std::string reaction = value.is_text() ? value.as_text() : value.is_null() ? "" : value.to_text(false);
    log::info(name + " is " + (reaction.empty() ? std::string("not set") : reaction));
    for (const ReactionScore& score : REACTION_SCORES) {
      if (reaction != score.reaction) continue;
      // The score is read afresh for each reaction, so the amounts add up: from score 3 and
      // counter 5, the reactions A, P, N and O give 3 + 2 + 1 - 1 + 0 = 5 and counter 9.
      variables.write(RELATIONSHIP, add_to_number(variables.get(RELATIONSHIP), score.relationship));
      variables.write(CHOICES_COUNTER, add_to_number(variables.get(CHOICES_COUNTER), 1));
      break;
    }
  }
  log::info("new value: " + variables.get(RELATIONSHIP).to_text(false));
}

// Passes types and names, no instances, so it can run before any service exists. A service missing
// from this list is unknown to the registry it fills.
void register_timeline_services(CommandRegistry& registry) {
  registry.add_service<Events>(Events::TYPE_NAME);
  registry.add_service<Global>(Global::TYPE_NAME);
  registry.add_service<CustomNarrativeEvents>(CustomNarrativeEvents::TYPE_NAME);
  registry.add_service<File>(File::TYPE_NAME);
  registry.add_service<Music>(Music::TYPE_NAME);
  registry.add_service<Sounds>(Sounds::TYPE_NAME);
  registry.add_service<Analytics>(Analytics::TYPE_NAME);
  registry.add_service<Languages>(Languages::TYPE_NAME);
  register_dialogue_style_names(registry);
}

}  // namespace zad::game
