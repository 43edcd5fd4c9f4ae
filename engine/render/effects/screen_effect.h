#pragma once
// ScreenEffect: one of the renderer's own effects, applied to the frame's pixels over the screen
// area of the item whose shader material names it. Each effect reads its parameters from the
// material every frame (with defaults for the missing ones), so tweening a parameter just works.
// Effects run on the main thread during rendering; an instance may keep scratch buffers.

#include "engine/render/pixels/pixel_view.h"

namespace zad {

class ShaderMaterial;

struct EffectContext {
  PixelView target;
  PixelRect area;       // the item's rectangle on screen (bounding box), clipped to the target
  PixelRect full_area;  // the same before clipping: centres and radii are measured on it
  const ShaderMaterial* material = nullptr;
  double alpha = 1.0;  // the item's modulation alpha, which fades the whole effect
  double time = 0.0;   // seconds of game time, for animated effects
};

class ScreenEffect {
public:
  virtual ~ScreenEffect() = default;
  // True: the item draws as usual first and the effect goes over it; false: the effect replaces
  // the item's own drawing.
  virtual bool draws_item() const { return false; }
  virtual void apply(const EffectContext& ctx) = 0;
  // What of the time the effect shows: two frames whose phases are equal (and whose parameters
  // and pixels beneath are) look the same. Effects that ignore the time answer 0.
  virtual double phase(const ShaderMaterial& material, double time) const { return 0.0; }
};

}  // namespace zad
