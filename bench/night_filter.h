#pragma once
// The game screen's night filter as the benchmarks of night rooms draw it over their room: the
// tinted filter rectangle with its half-size static grain tiled over the screen.

#include <memory>
#include <vector>

#include "engine/core/node.h"
#include "engine/render/texture.h"
#include "engine/scene2d/canvas_layer.h"
#include "engine/scene2d/color_rect.h"
#include "engine/scene2d/texture_rect.h"

namespace zad::bench {

inline std::shared_ptr<Texture> night_grain(int w, int h) {
  std::vector<uint32_t> px(static_cast<size_t>(w) * h);
  for (size_t i = 0; i < px.size(); ++i)
    px[i] = Texture::pack({0.75, 0.8, 1, 0.05 + 0.1 * ((i * 2654435761u) % 7) / 7.0});
  return std::make_shared<Texture>(w, h, std::move(px));
}

// Answers the filter's layer, for a bench that sets its place among the layers.
inline CanvasLayer* add_night_filter(Node* root) {
  auto* layer = root->make_child<CanvasLayer>("RoomFilter");
  auto* filter = layer->make_child<ColorRect>("ApartmentFilter");
  filter->set_size({1920, 1080});
  filter->set_color({0.03, 0.05, 0.2, 0.38});
  auto* noise = filter->make_child<TextureRect>("NightStatic");
  noise->set_texture(night_grain(960, 540));
  noise->set_size({1920, 1080});
  noise->stretch_mode = StretchMode::Tile;
  return layer;
}

}  // namespace zad::bench
