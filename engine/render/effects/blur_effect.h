#pragma once
// BlurEffect ("blur"): blurs what is already drawn under the item's rectangle and shifts the red
// and blue channels apart (a lens-fringe look). Parameters: blur_amount (4.0, blur radius in
// viewport pixels; 0 leaves the picture sharp) and color_shift (0.0, pixels the red channel moves
// right and the blue channel left). Large radii blur a copy halved as often as the radius allows,
// which costs little more than a small radius. Keeps its scratch buffers between frames.

#include <vector>

#include "engine/render/effects/screen_effect.h"

namespace zad {

class BlurEffect : public ScreenEffect {
public:
  void apply(const EffectContext& ctx) override;

  // Two box passes of the radius over a w x h image in place (a close stand-in for a Gaussian).
  static void box_blur(uint32_t* pixels, int w, int h, int radius, std::vector<uint32_t>& scratch);

private:
  std::vector<uint32_t> _region;               // the copy blurred at full size (small radii)
  std::vector<std::vector<uint32_t>> _levels;  // the halved copies
  std::vector<uint32_t> _scratch;
  std::vector<uint32_t> _row;  // one row, for the doubling and the shift
};

}  // namespace zad
