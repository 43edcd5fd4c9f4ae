/*
 * Fills a new style with four global settings and five layer children, which a layer such as
 * ChoiceLayer reads when it is applied.
 */
#include "narrative/layout/default_layout_style.h"

#include "narrative/layout/layers/choice_layer.h"
#include "narrative/layout/layers/full_background_layer.h"
#include "narrative/layout/layers/history_layer.h"
#include "narrative/layout/layers/portrait_layer.h"
#include "narrative/layout/layers/text_box_layer.h"

namespace zad {

DefaultLayoutStyle::DefaultLayoutStyle() {
  set_global_setting("font", "");
  // Wins over a layer's own size while its font_size_use_global is on: ChoiceLayer takes 32, not
  // its 30.
  set_global_setting("font_size", 32);
  set_global_setting("font_color", "#f2eee6");
  set_global_setting("bg_color", Value::list({0.06, 0.05, 0.09, 0.9}));
  make_child<FullBackgroundLayer>("FullBackground");
  make_child<PortraitLayer>("Portraits");
  make_child<TextBoxLayer>("TextBox");
  make_child<ChoiceLayer>("Choices");
  make_child<HistoryLayer>("History");
}

}  // namespace zad
