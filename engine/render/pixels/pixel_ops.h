#pragma once
// Row operations on frame pixels (Texture layout, see PixelView), the inner loops of everything
// the renderer draws itself: copying and blending images with a modulation colour, filling,
// mixing towards a colour by per-pixel weights, tinting, screen blending. SSE2 on x86-64 with a
// plain fallback elsewhere; results are the same either way. Every output pixel is opaque: the
// frame never carries transparency.

#include <cstdint>

namespace zad::px {

// A colour as four bytes 0..255.
struct Rgba8 {
  uint32_t r = 255, g = 255, b = 255, a = 255;
  bool is_white() const { return r == 255 && g == 255 && b == 255 && a == 255; }
};

// dst = src * mod over dst (source over, straight alpha).
void blend_row(uint32_t* dst, const uint32_t* src, int n, Rgba8 mod);
// The same for premultiplied source pixels (colours already multiplied by their alpha).
void blend_row_premultiplied(uint32_t* dst, const uint32_t* src, int n, Rgba8 mod);
// out = a * (256 - t) + b * t, per channel, t in 0..256.
void lerp_rows(uint32_t* out, const uint32_t* a, const uint32_t* b, int n, uint32_t t);
// out[i] = span[i0[i]] * (256 - t[i]) + span[i1[i]] * t[i] (one row of a horizontal stretch).
void resample_row(uint32_t* out, const uint32_t* span, const int32_t* i0, const int32_t* i1, const int32_t* t, int n);
// dst = colour over dst, colour alpha included.
void blend_fill_row(uint32_t* dst, int n, Rgba8 color);
// dst = opaque colour.
void fill_row(uint32_t* dst, int n, Rgba8 color);
// dst = dst * (255 - w) + colour * w, per pixel weights 0..255.
void mix_row(uint32_t* dst, const uint8_t* weights, int n, Rgba8 color);
// The same with one weight for the whole row.
void mix_row_const(uint32_t* dst, int n, Rgba8 color, uint32_t weight);
// dst = dst * (255 - k) + grey * k with a grey level per pixel.
void mix_grey_row(uint32_t* dst, const uint8_t* grey, int n, uint32_t k);
// Screen blend of the colour over dst by per pixel weights (light that never passes white).
void screen_row(uint32_t* dst, const uint8_t* weights, int n, Rgba8 color);
// dst = dst * factor per channel, factors in 8.8 fixed point (256 = 1.0), results clamped.
void scale_row(uint32_t* dst, int n, uint32_t fr, uint32_t fg, uint32_t fb);

// Light factors: four 16-bit lanes per pixel (r, g, b, unused), 8.8 fixed point.
// factors += image * k per channel (k in 8.8, image channels 0..255 already weighted by alpha).
void add_light_row(uint16_t* factors, const uint32_t* image, int n, uint32_t kr, uint32_t kg, uint32_t kb);
// dst = dst * factors, clamped at white.
void apply_light_row(uint32_t* dst, const uint16_t* factors, int n);

}  // namespace zad::px
