#pragma once
// Button: a button with a text (a translation key) and an optional icon, drawn with the theme's
// style box for its state ("normal", "hover", "pressed", "hover_pressed", "disabled", plus "focus"
// over it while focused) and the matching font colour ("font_color", "font_hover_color", ...).
// A flat button draws no style box except the focus ring.

#include <memory>
#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/base_button.h"

namespace zad {

class Texture;

class Button : public Registered<Button, BaseButton> {
public:
  static constexpr const char* TYPE_NAME = "Button";
  static void bind(ClassBuilder<Button>& b);

  Button();
  explicit Button(std::string text);

  const std::string& get_text() const { return _text; }
  void set_text(std::string text);
  const std::string& get_shown_text() const { return _shown; }
  const std::shared_ptr<Texture>& get_icon() const { return _icon; }
  void set_icon(std::shared_ptr<Texture> icon);
  bool is_flat() const { return _flat; }
  void set_flat(bool flat);
  HorizontalAlignment get_alignment() const { return _alignment; }
  void set_alignment(HorizontalAlignment a);
  // The icon scales to the button's height instead of its own size.
  bool expand_icon = false;

  Vector2 _get_minimum_size() const override;
  void _draw(Canvas& canvas) override;
  void _theme_changed() override;
  void _translation_changed() override;

protected:
  // Style and colour names of the current draw state.
  const char* style_name() const;
  const char* font_color_name() const;
  // The part of the rectangle inside the state's style margins.
  Rect2 content_rect() const;
  // Draws the state's style box and the focus ring (derived buttons reuse it).
  void draw_background(Canvas& canvas) const;

private:
  void refresh();

  std::string _text;
  std::string _shown;
  std::shared_ptr<Texture> _icon;
  bool _flat = false;
  HorizontalAlignment _alignment = HorizontalAlignment::Center;
  mutable TextLayout _layout;
};

}  // namespace zad
