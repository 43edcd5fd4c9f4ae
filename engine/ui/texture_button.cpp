/*
 * Draws a button from images and decides where it can be hit. The draw mode picks the image, but
 * the minimum size and the hit test use the normal image in every state, so neither changes while
 * the button is hovered or pressed.
 */
#include "engine/ui/texture_button.h"

#include "engine/render/canvas.h"
#include "engine/render/texture.h"

namespace zad {

void TextureButton::bind(ClassBuilder<TextureButton>& b) {
  // Only this image goes through a setter, because the minimum size depends on it.
  b.property("texture_normal", &TextureButton::get_texture_normal, &TextureButton::set_texture_normal);
  b.field("texture_pressed", &TextureButton::texture_pressed);
  b.field("texture_hover", &TextureButton::texture_hover);
  b.field("texture_disabled", &TextureButton::texture_disabled);
  b.field("texture_focused", &TextureButton::texture_focused);
  b.field("ignore_texture_size", &TextureButton::ignore_texture_size);
  b.field("click_on_opaque_only", &TextureButton::click_on_opaque_only);
  b.field("flip_h", &TextureButton::flip_h);
  b.field("flip_v", &TextureButton::flip_v);
}

void TextureButton::set_texture_normal(std::shared_ptr<Texture> t) {
  texture_normal = std::move(t);
  update_minimum_size();
  queue_redraw();
}

const Texture* TextureButton::current_texture() const {
  const std::shared_ptr<Texture>* pick = &texture_normal;
  switch (get_draw_mode()) {
    case DrawMode::Pressed:
    case DrawMode::HoverPressed:
      if (texture_pressed) pick = &texture_pressed;
      break;
    case DrawMode::Hover:
      if (texture_hover) pick = &texture_hover;
      break;
    case DrawMode::Disabled:
      if (texture_disabled) pick = &texture_disabled;
      break;
    case DrawMode::Normal:
      break;
  }
  return pick->get();
}

Vector2 TextureButton::_get_minimum_size() const {
  if (ignore_texture_size || !texture_normal) return {};
  return texture_normal->size();
}

bool TextureButton::_has_point(Vector2 point) const {
  if (!get_rect().has_point(point)) return false;
  // Ends here on a zero size too, which the next line would divide by.
  if (!click_on_opaque_only || !texture_normal || get_size().x <= 0 || get_size().y <= 0) return true;
  // Scales from button to image coordinates: on a button 200 wide with an image 50 wide, x = 100
  // becomes 25.
  const Vector2 tp{point.x * texture_normal->width() / get_size().x, point.y * texture_normal->height() / get_size().y};
  return texture_normal->alpha_at(tp) > 0.1;
}

void TextureButton::_draw(Canvas& canvas) {
  if (const Texture* t = current_texture()) canvas.draw_texture(*t, get_rect(), {}, {1, 1, 1, 1}, flip_h, flip_v);
  // Drawn last, so that it lies over the state's image.
  if (has_focus() && texture_focused)
    canvas.draw_texture(*texture_focused, get_rect(), {}, {1, 1, 1, 1}, flip_h, flip_v);
}

}  // namespace zad
