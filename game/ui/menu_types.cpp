#include "game/ui/menu_types.h"

#include "engine/core/class_registry.h"
#include "game/ui/overlay_menu/custom_on_off_check_box.h"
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

namespace zad::game {

void register_menu_types() {
  ClassRegistry& r = ClassRegistry::instance();
  r.add<Menu>();
  r.add<OverlayMenu>();
  r.add<CustomOnOffCheckBox>();
  r.add<WarningPopup>();
  r.add<Popups>();
  r.add<SaveSlot>();
  r.add<TitleSaveSlot>();
  r.add<SaveSlotMenuBase>();
  r.add<SaveMenu>();
  r.add<LoadMenu>();
  r.add<SettingsMenu>();
}

}  // namespace zad::game
