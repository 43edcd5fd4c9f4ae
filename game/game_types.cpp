/*
 * Fills the class registry with the game layer's types in one straight run, from the services
 * through screens, game screen and effects to the rooms. Single classes are added by type, while
 * families of classes are added by register functions from their own headers. The run has no
 * branches and returns nothing, so the caller gets no report from it.
 */
#include "game/game_types.h"

#include "engine/core/class_registry.h"
#include "game/services/analytics.h"
#include "game/services/custom_narrative_events.h"
#include "game/services/events.h"
#include "game/services/file.h"
#include "game/services/global.h"
#include "game/services/languages.h"
#include "game/services/music.h"
#include "game/services/sounds.h"
#include "game/stages/game_manager.h"
#include "game/stages/main_scene/blink.h"
#include "game/stages/main_scene/day_card.h"
#include "game/stages/main_scene/end_early.h"
#include "game/stages/main_scene/gradient_screen_shadow.h"
#include "game/stages/main_scene/helper_box.h"
#include "game/stages/main_scene/helper_button.h"
#include "game/stages/main_scene/hints.h"
#include "game/stages/main_scene/hover_label.h"
#include "game/stages/main_scene/interaction_blocker.h"
#include "game/stages/main_scene/main_scene.h"
#include "game/stages/main_scene/pause_button.h"
#include "game/stages/main_scene/player.h"
#include "game/stages/main_scene/variable_listener.h"
#include "game/stages/main_scene/vignette.h"
#include "game/stages/rooms/apartment/bedroom/kitchen_entrance.h"
#include "game/stages/rooms/apartment/common/object_types.h"
#include "game/stages/rooms/apartment/common/props_types.h"
#include "game/stages/rooms/apartment/hallway/outside.h"
#include "game/stages/rooms/apartment/hallway/wc_door.h"
#include "game/stages/rooms/apartment/room_scene_types.h"
#include "game/stages/rooms/common/door_area_2d.h"
#include "game/stages/rooms/common/flashlight.h"
#include "game/stages/rooms/common/hover_door_area_2d.h"
#include "game/stages/rooms/common/interactable_area_2d.h"
#include "game/stages/rooms/common/interactable_object_area_2d.h"
#include "game/stages/rooms/common/look_types.h"
#include "game/stages/rooms/common/room.h"
#include "game/stages/scene_manager.h"
#include "game/ui/bootstrap/bootstrap.h"
#include "game/ui/common/color_rect_fade.h"
#include "game/ui/credits/credits_types.h"
#include "game/ui/debug/debug_types.h"
#include "game/ui/endings/ending_types.h"
#include "game/ui/gallery/gallery_types.h"
#include "game/ui/menu_types.h"
#include "game/ui/narrative/styles/narrative_style_types.h"
#include "game/ui/overlay_menu/overlay_menu.h"
#include "game/ui/title/engine_start.h"
#include "game/ui/title/game_start.h"
#include "game/ui/title/language_button.h"
#include "game/ui/title/language_select.h"
#include "game/ui/title/privacy_agreement.h"
#include "game/ui/title/title_manager.h"

namespace zad::game {

// A new game class needs two things to appear here: its header among the includes and an add line,
// or a place in one of the register functions called below.
void register_game_types() {
  // Held by reference so that every add reaches the one shared registry.
  ClassRegistry& r = ClassRegistry::instance();
  // Services.
  r.add<Events>();
  // These lines name the service types only. The objects that other code reaches through
  // GameServices::current() are not assigned here.
  r.add<Global>();
  r.add<CustomNarrativeEvents>();
  r.add<File>();
  r.add<Music>();
  r.add<Sounds>();
  r.add<Analytics>();
  r.add<Languages>();
  // Screens and their common pieces.
  r.add<SceneManager>();
  r.add<ColorRectFade>();
  r.add<Bootstrap>();
  r.add<TitleManager>();
  r.add<GameStart>();
  r.add<PrivacyAgreement>();
  r.add<EngineStart>();
  r.add<LanguageButton>();
  r.add<LanguageSelect>();
  // The register functions take no argument, so r is not handed down to them; a class added inside
  // one of them does not show up in this list.
  register_menu_types();
  register_ending_types();
  register_credits_types();
  register_gallery_types();
  // The game screen.
  r.add<InteractionBlocker>();
  r.add<Player>();
  r.add<PauseButton>();
  r.add<HoverLabel>();
  r.add<DayCard>();
  r.add<GameManager>();
  r.add<MainScene>();
  r.add<VariableListener>();
  r.add<Hints>();
  r.add<HelperBox>();
  r.add<HelperButton>();
  r.add<OverlayMenu>();
  // Blinking, ending a night early and the screen effects.
  r.add<Blink>();
  r.add<EndEarly>();
  r.add<Vignette>();
  r.add<GradientScreenShadow>();
  // Listed with the screen effects, although its header sits with the common room classes.
  r.add<Flashlight>();
  // Rooms.
  r.add<Room>();
  r.add<InteractableArea2D>();
  r.add<InteractableObjectArea2D>();
  r.add<DoorArea2D>();
  r.add<HoverDoorArea2D>();
  // The room-specific classes live in nested namespaces and must be qualified here.
  r.add<bedroom::KitchenEntrance>();
  r.add<hallway::Outside>();
  r.add<hallway::WcDoor>();
  register_look_types();
  register_prop_types();
  register_room_scene_types();
  register_object_types();
  // Called without a condition, so the debug types are registered whatever the build or platform.
  register_debug_types();

  register_narrative_style_types();
}

}  // namespace zad::game
