/*
 * Presents a newly unlocked ending and then lets the player leave. _ready hides Continue, picks
 * the picture and chooses a path: a known ending goes to reveal, which waits for the animation,
 * and any other value shows Continue straight away. Both paths end in show_continue, and the
 * button's handler changes the scene.
 */
#include "game/ui/endings/ending_unlocked.h"

#include "engine/animation/animation_player.h"
#include "engine/core/log.h"
#include "engine/ui/base_button.h"
#include "engine/ui/label.h"
#include "game/services/global.h"
#include "game/services/music.h"
#include "game/services/services.h"

namespace zad::game {

namespace {
struct EndingLabel {
  std::string_view ending;
  std::string_view label;
};
// The first column is compared with Global.new_ending_unlocked. A new ending needs a row here and
// a picture node of the same name.
constexpr EndingLabel ENDINGS[] = {
    {"zad_good", "ZAD_GOOD_ENDING"},
    {"zad_true", "ZAD_TRUE_ENDING"},
    {"zad_bad", "ZAD_BAD_ENDING"},
};
}  // namespace

void EndingUnlocked::bind(ClassBuilder<EndingUnlocked>& b) {
  b.field("_title_screen", &EndingUnlocked::_title_screen);
  b.method("_on_continue_pressed", &EndingUnlocked::_on_continue_pressed);
}

std::string_view EndingUnlocked::label_for(std::string_view ending) {
  for (const EndingLabel& e : ENDINGS) {
    if (e.ending == ending) return e.label;
  }
  return {};
}

void EndingUnlocked::_ready() {
  start_screen();
  if (has_game_services()) music().play_music("");
  if (Node* button = find_child(CONTINUE_BUTTON)) {
    button->hide();
    if (auto* b = dynamic_cast<BaseButton*>(button)) b->pressed.connect(this, &EndingUnlocked::_on_continue_pressed);
  }
  _register_buttons(this);
  // A copy, because reveal clears the global and still uses the name afterwards.
  std::string ending = has_game_services() ? global().new_ending_unlocked : std::string();
  if (Node* pictures = find_child(PICTURES)) {
    for (const auto& picture : pictures->children()) picture->set_visible(picture->name() == ending);
  }
  if (label_for(ending).empty()) {
    // No ending at all is an ordinary case and stays silent; only a name missing from the table is
    // logged.
    if (!ending.empty()) log::warning("Ending screen does not know the ending '" + ending + "'");
    show_continue();
    return;
  }
  reveal(std::move(ending));
}

Task EndingUnlocked::reveal(std::string ending) {
  if (auto* label = dynamic_cast<Label*>(find_child(ENDING_LABEL))) label->set_text(std::string(label_for(ending)));
  // Needs no services check, since a known ending can only have come from global(). Clearing
  // before the wait means that leaving during the animation does not bring the ending up again.
  global().new_ending_unlocked.clear();
  log::info("Ending unlocked: " + ending);
  auto* player = dynamic_cast<AnimationPlayer*>(find_child(ANIMATION_PLAYER));
  // Without the player or its animation there is nothing to wait for, and Continue appears at
  // once.
  if (player && player->has_animation(ANIMATION)) {
    player->play(ANIMATION);
    co_await wait_for(player->animation_finished);
  }
  show_continue();
}

void EndingUnlocked::show_continue() {
  if (Node* button = find_child(CONTINUE_BUTTON)) button->show();
}

void EndingUnlocked::_on_continue_pressed() {
  // Hidden before the change, so a second press cannot ask for it again.
  if (Node* button = find_child(CONTINUE_BUTTON)) button->hide();
  change_scenes(_title_screen);
}

}  // namespace zad::game
