/*
 * Adds the node classes of the menus and the title screen to the shared ClassRegistry, one
 * add<T>() call for each class, so they are registered together by a single call.
 */
#include "game/ui/menu_types.h"

#include "engine/core/class_registry.h"
#include "game/ui/overlay_menu/custom_on_off_check_box.h"
#include "game/ui/overlay_menu/link_popup.h"
#include "game/ui/overlay_menu/load_menu.h"
#include "game/ui/overlay_menu/menu.h"
#include "game/ui/overlay_menu/overlay_menu.h"
#include "game/ui/overlay_menu/popups.h"
#include "game/ui/overlay_menu/save_menu.h"
#include "game/ui/overlay_menu/save_slot.h"
#include "game/ui/overlay_menu/save_slot_menu_base.h"
#include "game/ui/overlay_menu/settings_menu.h"
#include "game/ui/overlay_menu/title_save_slot.h"
#include "game/ui/overlay_menu/warning_popup.h"
#include "game/ui/title/continue_game_container.h"
#include "game/ui/title/menu_decoration_pipes.h"
#include "game/ui/title/pipes_decoration.h"
#include "game/ui/title/steam.h"
#include "game/ui/title/url_button.h"

namespace zad::game {

void register_menu_types() {
  ClassRegistry& r = ClassRegistry::instance();
  // The class is passed as a template argument, not by name, so a new menu node type needs both
  // its header among the includes above and its own add<T>() line in this function.
  r.add<Menu>();
  r.add<OverlayMenu>();
  r.add<CustomOnOffCheckBox>();
  r.add<WarningPopup>();
  r.add<LinkPopup>();
  r.add<Popups>();
  r.add<SaveSlot>();
  r.add<TitleSaveSlot>();
  r.add<SaveSlotMenuBase>();
  r.add<SaveMenu>();
  r.add<LoadMenu>();
  r.add<SettingsMenu>();
  // The title's own pieces besides its first-start overlays.
  r.add<ContinueGameContainer>();
  r.add<UrlButton>();
  r.add<MenuDecorationPipes>();
  r.add<PipesDecoration>();
  r.add<Steam>();
}

}  // namespace zad::game
