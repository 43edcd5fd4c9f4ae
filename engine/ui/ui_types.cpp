/*
 * Adds the user interface classes to the single ClassRegistry instance, one add call per C++ type,
 * and keeps no state of its own. Types without an include named after them, such as Range,
 * BaseButton and VBoxContainer, come in through the other headers, so removing an include here can
 * take a registered type with it.
 */
#include "engine/ui/ui_types.h"

#include "engine/core/class_registry.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/center_container.h"
#include "engine/ui/check_button.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/option_button.h"
#include "engine/ui/panel.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/popup_panel.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/slider.h"
#include "engine/ui/style_box_flat.h"
#include "engine/ui/style_box_texture.h"
#include "engine/ui/text_edit.h"
#include "engine/ui/texture_button.h"
#include "engine/ui/theme.h"

namespace zad {

void register_ui_types() {
  ClassRegistry& r = ClassRegistry::instance();
  // General types stand before the specific ones, such as Control before Container and StyleBox
  // before StyleBoxFlat; a new class goes in after the type it builds on.
  r.add<Control>();
  r.add<Container>();
  r.add<BoxContainer>();
  r.add<VBoxContainer>();
  r.add<HBoxContainer>();
  r.add<GridContainer>();
  r.add<MarginContainer>();
  r.add<CenterContainer>();
  r.add<Panel>();
  r.add<PanelContainer>();
  r.add<PopupPanel>();
  r.add<ScrollContainer>();
  r.add<Label>();
  r.add<RichTextLabel>();
  r.add<BaseButton>();
  r.add<Button>();
  r.add<TextureButton>();
  r.add<CheckButton>();
  r.add<OptionButton>();
  r.add<Range>();
  r.add<HSlider>();
  r.add<VSlider>();
  r.add<ProgressBar>();
  r.add<LineEdit>();
  r.add<TextEdit>();
  r.add<Theme>();
  r.add<StyleBox>();
  r.add<StyleBoxFlat>();
  r.add<StyleBoxTexture>();
}

}  // namespace zad
