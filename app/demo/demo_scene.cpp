/*
 * Connects the nodes of the demo scene to small handlers that log what happened and mostly change
 * something on screen. All wiring is done once in _ready, which finds nodes by name and casts
 * them; a node that is absent or of another type gives null, and the part that depends on it is
 * left out. The handlers keep plain pointers to other nodes, so those nodes must live as long as
 * the handlers can run.
 */
#include "app/demo/demo_scene.h"

#include <cmath>
#include <iterator>

#include "engine/core/log.h"
#include "engine/i18n/translation_server.h"
#include "engine/input/input_event.h"
#include "engine/picking/area_2d.h"
#include "engine/scene2d/color_rect.h"
#include "engine/scene2d/sprite2d.h"
#include "engine/ui/button.h"
#include "engine/ui/check_button.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/slider.h"

namespace zad {

void DemoScene::_ready() {
  auto* lamp = dynamic_cast<ColorRect*>(find_child("Lamp"));
  // Makes the colour agree with _lamp_on, which starts false, whatever colour the scene gave it.
  if (lamp) lamp->color = LAMP_OFF;
  if (auto* button = dynamic_cast<Button*>(find_child("Lamp Button"))) {
    button->pressed.connect(this, [this, lamp] {
      _lamp_on = !_lamp_on;
      if (lamp) lamp->color = _lamp_on ? LAMP_ON : LAMP_OFF;
      log::info(_lamp_on ? "demo: lamp on" : "demo: lamp off");
    });
  }
  auto* crate = dynamic_cast<Sprite2D*>(find_child("Crate"));
  if (auto* area = dynamic_cast<Area2D*>(find_child("Crate Area"))) {
    area->input_event.connect(this, [this, crate](Node*, InputEvent* e, int) {
      auto* b = e->as<InputEventMouseButton>();
      // Only the press counts: the release is a button event as well and would switch the tint
      // straight back.
      if (!b || !b->pressed || b->button != MouseButton::Left) return;
      _crate_tinted = !_crate_tinted;
      if (crate) crate->modulate = _crate_tinted ? CRATE_TINT : Color{1, 1, 1, 1};
      log::info("demo: crate clicked");
    });
    area->mouse_entered.connect(this, [] { log::info("demo: pointer over the crate"); });
  }
  auto* bar = dynamic_cast<ProgressBar*>(find_child("Volume Bar"));
  if (auto* slider = dynamic_cast<HSlider*>(find_child("Volume"))) {
    // The signal reports later changes only, so the bar takes the slider's starting value here.
    if (bar) bar->set_value(slider->get_value());
    slider->value_changed.connect(this, [bar](double v) {
      if (bar) bar->set_value(v);
      // The cast alone would cut 49.6 down to 49; rounding first logs 50.
      log::info("demo: volume " + std::to_string(static_cast<int>(std::round(v))));
    });
  }
  if (auto* sw = dynamic_cast<CheckButton*>(find_child("Sound Switch"))) {
    sw->toggled.connect(this, [](bool on) { log::info(on ? "demo: sound on" : "demo: sound off"); });
  }
  // The language button walks through the locales; every text refreshes.
  if (auto* language = dynamic_cast<Button*>(find_child("Language Button"))) {
    language->pressed.connect(this, [] {
      TranslationServer* ts = TranslationServer::current();
      if (!ts) return;
      static constexpr const char* LOCALES[] = {"en", "de", "ru", "zh", "tr", "es"};
      // A locale that is not in the list leaves this at 0, so the next one is "en". From "es",
      // index 5, (5 + 1) % 6 also leads back to "en".
      size_t next = 0;
      for (size_t i = 0; i < std::size(LOCALES); ++i) {
        if (ts->locale() == LOCALES[i]) next = (i + 1) % std::size(LOCALES);
      }
      ts->set_locale(LOCALES[next]);
      log::info(std::string("demo: language ") + LOCALES[next]);
    });
  }
  // Hovering the ghost turns its static noise on.
  auto* ghost = dynamic_cast<Sprite2D*>(find_child("Ghost"));
  // Both nodes are required here because the handlers use ghost without a null check.
  if (auto* area = dynamic_cast<Area2D*>(find_child("Ghost Area")); area && ghost) {
    area->mouse_entered.connect(this, [ghost] { ghost->set_shader_parameter("enabled", Value(true)); });
    area->mouse_exited.connect(this, [ghost] { ghost->set_shader_parameter("enabled", Value(false)); });
  }
  if (auto* name = dynamic_cast<LineEdit*>(find_child("Name"))) {
    name->text_submitted.connect(this, [](const std::string& text) { log::info("demo: hello, " + text); });
  }
  log::info("demo: ready");
}

}  // namespace zad
