#pragma once
// LightPass: the last step of drawing a canvas. Each pixel becomes its colour times the canvas
// tint (CanvasModulate) plus the light falling on it, so a light in a dark-tinted room shows the
// room's real colours around it and brightens them where it is strong. Owns the light images
// scaled to their size on screen (cached by texture, generation and size: a moving light costs
// no rescale).

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/pixels/pixel_view.h"

namespace zad {

class Texture;

class LightPass {
public:
  struct Light {
    const Texture* texture = nullptr;  // null: the generated radial falloff
    PixelRect rect;                    // where the light image lands on screen (unclipped)
    Color color{1, 1, 1, 1};           // colour, energy and alpha multiplied in
  };

  // Applies tint and lights to `region` of the target. Nothing to do for a white tint without lights.
  void apply(const PixelView& target, const PixelRect& region, const Color& tint, const std::vector<Light>& lights);

  // Drops cached images not used for this many applies.
  void trim(int max_unused = 120);
  size_t cached_images() const { return _images.size(); }

private:
  struct Image {
    std::vector<uint32_t> intensity;  // premultiplied by alpha, R G B in bytes 0..2
    uint64_t last_used = 0;
  };
  using Key = std::tuple<uint64_t, uint64_t, int, int>;  // texture id, generation, w, h
  const Image& image_for(const Light& light);

  std::map<Key, Image> _images;
  std::vector<uint16_t> _acc;  // per pixel of a row: r, g, b (and a spare lane) factors in 8.8 fixed point
  uint64_t _uses = 0;
};

}  // namespace zad
