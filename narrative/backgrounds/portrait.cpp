#include "narrative/backgrounds/portrait.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/canvas.h"
#include "engine/render/texture.h"

namespace zad {
namespace {

constexpr int ARC_POINTS = 16;

// Points of an arc around `center` from angle a0 to a1 (radians, y down).
void arc(std::vector<Vector2>& out, Vector2 center, Vector2 radius, double a0, double a1) {
  for (int i = 0; i <= ARC_POINTS; ++i) {
    const double a = a0 + (a1 - a0) * i / ARC_POINTS;
    out.push_back({center.x + std::cos(a) * radius.x, center.y + std::sin(a) * radius.y});
  }
}

}  // namespace

void Portrait::bind(ClassBuilder<Portrait>& b) {
  b.property("character", &Portrait::character, &Portrait::set_character);
  b.property("speaking", &Portrait::is_speaking, &Portrait::set_speaking);
}

Portrait::Portrait() { mouse_filter = MouseFilter::Ignore; }

void Portrait::set_color(const Color& color) {
  _color = color;
  queue_redraw();
}

void Portrait::set_image(std::shared_ptr<Texture> image) {
  _image = std::move(image);
  queue_redraw();
}

void Portrait::set_speaking(bool speaking) {
  _speaking = speaking;
  const double v = speaking ? 1.0 : DIMMED;
  self_modulate = Color(v, v, v, self_modulate.a);
  queue_redraw();
}

void Portrait::_draw(Canvas& canvas) {
  if (!_image || _image->width() <= 0 || _image->height() <= 0) {
    draw_silhouette(canvas);
    return;
  }
  const Vector2 area = get_size();
  const double scale = std::min(area.x / _image->width(), area.y / _image->height());
  const Vector2 drawn{_image->width() * scale, _image->height() * scale};
  canvas.draw_texture(*_image, Rect2{{(area.x - drawn.x) / 2.0, area.y - drawn.y}, drawn});
}

void Portrait::draw_silhouette(Canvas& canvas) const {
  const Vector2 s = get_size();
  const double w = s.x;
  const double h = s.y;
  // Opaque, so the overlapping parts do not show through each other.
  const Color fill(_color.r, _color.g, _color.b, 1.0);
  const Color edge(_color.r * 0.45, _color.g * 0.45, _color.b * 0.45, 1.0);
  constexpr double PI = std::numbers::pi;
  // Neck first, then the shoulders over its foot and the head over its top.
  canvas.draw_rect(Rect2{{w * 0.42, h * 0.40}, {w * 0.16, h * 0.20}}, fill);
  // Shoulders and chest: a rounded bust standing on the bottom edge.
  std::vector<Vector2> body;
  body.push_back({w * 0.08, h});
  arc(body, {w * 0.30, h * 0.68}, {w * 0.22, h * 0.13}, PI, 1.5 * PI);
  arc(body, {w * 0.70, h * 0.68}, {w * 0.22, h * 0.13}, 1.5 * PI, 2.0 * PI);
  body.push_back({w * 0.92, h});
  canvas.draw_polygon(body, fill);
  for (size_t i = 0; i + 1 < body.size(); ++i) canvas.draw_line(body[i], body[i + 1], edge, 3.0);
  const Vector2 head{w * 0.5, h * 0.32};
  const double r = std::min(w * 0.2, h * 0.13);
  canvas.draw_circle(head, r + 3.0, edge);
  canvas.draw_circle(head, r, fill);
}

}  // namespace zad
