/*
 * Draws items into the target's pixel rows, using SDL only for triangles. begin_item sets the
 * transform, modulation and clip shared by the following draws and clears the outline, so
 * set_outline follows it. draw_texture describes the source as an Image, and blit picks the
 * cheapest of three samplers that fits: a one-to-one copy, axis-aligned bilinear scaling whose
 * rows can be kept between frames, or general resampling through an inverse transform. Lines,
 * circles, polygons and rotated rectangles become triangles.
 */
#include "engine/render/software_canvas.h"

#include <SDL.h>

#include <cmath>
#include <numbers>

#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "engine/render/triangulate.h"

namespace zad {
namespace {
constexpr double EPS = 1e-9;

// Only shear and rotation are ruled out; negative scales pass, so callers deal with mirroring.
bool axis_aligned(const Transform2D& t) { return std::abs(t.x_axis.y) < EPS && std::abs(t.y_axis.x) < EPS; }

px::Rgba8 rgba8(const Color& c) { return {c.r8(), c.g8(), c.b8(), c.a8()}; }

// Halves go up on both sides of zero, unlike lround: -0.5 gives 0 and -1.5 gives -1. An item moved
// by whole pixels therefore keeps its rounding when it crosses the origin.
int round_px(double v) { return static_cast<int>(std::floor(v + 0.5)); }
}  // namespace

void SoftwareCanvas::begin_item(const Transform2D& transform, const Color& modulate, const PixelRect& clip) {
  _transform = transform;
  _modulate = modulate;
  // The pixel loops index target rows without further checks, so the clip must lie within the
  // target.
  _clip = clip.intersect(_target.bounds());
  _outline = 0.0;
}

void SoftwareCanvas::set_outline(double thickness, const Color& color) {
  _outline = thickness > 0 ? thickness : 0.0;
  _outline_color = color;
}

void SoftwareCanvas::draw_texture(const Texture& texture, const Rect2& dst, const Rect2& src_in, const Color& modulate,
                                  bool flip_h, bool flip_v) {
  if (texture.width() <= 0 || texture.height() <= 0) return;
  const Rect2 src_f = src_in.size.x == 0 || src_in.size.y == 0 ? Rect2({0, 0}, texture.size()) : src_in;
  PixelRect src{round_px(src_f.position.x), round_px(src_f.position.y), round_px(src_f.size.x), round_px(src_f.size.y)};
  // The samplers read texels unchecked, so the region is cut to the texture here.
  src = src.intersect({0, 0, texture.width(), texture.height()});
  if (src.empty()) return;
  const Color c = _modulate * modulate;
  if (_outline > 0) {
    const TextureCache::Ring& ring = _cache.outline(texture, src, _outline);
    if (!ring.pixels.empty()) {
      // Converts the ring's padding from texels to item units: at 3 units per texel, pad 2 moves
      // each side out by 6.
      const Vector2 grow = Vector2{dst.size.x / src.w, dst.size.y / src.h} * ring.pad;
      Color oc = _outline_color;
      oc.a *= c.a;
      // This image has no premultiplied copy, so a scaled ring goes to blit_resampled, which
      // premultiplies the texels it reads.
      blit({ring.pixels.data(), ring.width, ring.height, false}, {0, 0, ring.width, ring.height},
           {dst.position - grow, dst.size + grow * 2}, oc, flip_h, flip_v);
    }
  }
  Image image{texture.pixels().data(), texture.width(), texture.height(), _cache.is_opaque(texture)};
  image.generation = texture.generation();
  // Only the resampling paths read the premultiplied copy, so a one-to-one draw does not ask the
  // cache for it.
  if (!image.opaque && !draws_straight(src, dst)) image.premultiplied = _cache.premultiplied(texture).data();
  blit(image, src, dst, c, flip_h, flip_v);
}

// True when one texel lands on one pixel without mirroring: 64 texels into 32 units at scale 2
// qualify. Flip flags don't matter, as they leave the covered area alone. draw_texture asks before
// blit has normalised a negative size, so such a draw may fetch a premultiplied copy and still go
// straight.
bool SoftwareCanvas::draws_straight(const PixelRect& src, const Rect2& dst) const {
  const Transform2D& m = _transform;
  if (!axis_aligned(m) || m.x_axis.x <= 0 || m.y_axis.y <= 0 || dst.size.x <= 0 || dst.size.y <= 0) return false;
  const Vector2 p0 = m.xform(dst.position), p1 = m.xform(dst.end());
  return std::abs((p1.x - p0.x) - src.w) < 1e-3 && std::abs((p1.y - p0.y) - src.h) < 1e-3;
}

void SoftwareCanvas::blit(const Image& image, const PixelRect& src, Rect2 dst, const Color& color, bool flip_h,
                          bool flip_v) {
  if (color.a <= 0 || src.empty()) return;
  // Later steps need a positive size. The area stays the same and the mirroring moves into the
  // flip flag.
  if (dst.size.x < 0) {
    dst.position.x += dst.size.x;
    dst.size.x = -dst.size.x;
    flip_h = !flip_h;
  }
  if (dst.size.y < 0) {
    dst.position.y += dst.size.y;
    dst.size.y = -dst.size.y;
    flip_v = !flip_v;
  }
  if (dst.size.x <= 0 || dst.size.y <= 0) return;
  const px::Rgba8 mod = rgba8(color);
  const Transform2D& m = _transform;
  if (draws_straight(src, dst)) {
    const Vector2 p0 = m.xform(dst.position);
    blit_straight(image, src, round_px(p0.x), round_px(p0.y), mod, flip_h, flip_v);
    return;
  }
  // blit_scaled interpolates without premultiplying, so it takes only opaque images or ones with a
  // premultiplied copy. The rest fall through to blit_resampled.
  if (axis_aligned(m) && (image.opaque || image.premultiplied)) {
    const Vector2 p0 = m.xform(dst.position), p1 = m.xform(dst.end());
    if (p1.x < p0.x) flip_h = !flip_h;
    if (p1.y < p0.y) flip_v = !flip_v;
    const Rect2 screen{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::abs(p1.x - p0.x), std::abs(p1.y - p0.y)};
    blit_scaled(image, src, screen, mod, flip_h, flip_v);
    return;
  }
  // Texel space of the region -> item space (mirrors included) -> viewport pixels.
  const double kx = dst.size.x / src.w, ky = dst.size.y / src.h;
  Transform2D to_item;
  to_item.x_axis = {flip_h ? -kx : kx, 0};
  to_item.y_axis = {0, flip_v ? -ky : ky};
  to_item.origin = {flip_h ? dst.end().x + src.x * kx : dst.position.x - src.x * kx,
                    flip_v ? dst.end().y + src.y * ky : dst.position.y - src.y * ky};
  blit_resampled(image, src, m * to_item, mod);
}

void SoftwareCanvas::blit_straight(const Image& image, const PixelRect& src, int x0, int y0, px::Rgba8 mod, bool flip_h,
                                   bool flip_v) {
  // x0 and y0 place the whole region, so after clipping the texel offsets are still measured from
  // them and not from the visible part.
  const PixelRect on_screen = PixelRect{x0, y0, src.w, src.h}.intersect(_clip);
  if (on_screen.empty()) return;
  const bool copy = image.opaque && mod.is_white();
  const int n = on_screen.w;
  // The row functions read texels from left to right, so a mirrored row is first reversed into
  // this buffer.
  if (flip_h) _row.resize(n);
  for (int y = on_screen.y; y < on_screen.y + on_screen.h; ++y) {
    // Flipped, a region 10 rows high placed at y0 50 shows its row 9 on screen row 50 and its row
    // 0 on row 59.
    const int sy = flip_v ? src.y + src.h - 1 - (y - y0) : src.y + (y - y0);
    const uint32_t* srow = image.pixels + static_cast<std::ptrdiff_t>(sy) * image.width;
    const uint32_t* from;
    if (flip_h) {
      // Screen column x shows texel src.x + src.w - 1 - (x - x0).
      const int first = src.x + src.w - 1 - (on_screen.x - x0);
      for (int i = 0; i < n; ++i) _row[i] = srow[first - i];
      from = _row.data();
    } else {
      from = srow + src.x + (on_screen.x - x0);
    }
    uint32_t* drow = _target.row(y) + on_screen.x;
    if (copy) {
      std::copy(from, from + n, drow);
    } else {
      px::blend_row(drow, from, n, mod);
    }
  }
}

void SoftwareCanvas::blit_scaled(const Image& image, const PixelRect& src, const Rect2& screen, px::Rgba8 mod,
                                 bool flip_h, bool flip_v) {
  if (screen.size.x <= 0 || screen.size.y <= 0) return;
  // Pixels whose centres fall inside the image.
  const int x0 = static_cast<int>(std::ceil(screen.position.x - 0.5));
  // Edges at 10.5 and 20.4 give 10 and 20, so columns 10 to 19 draw. The end is exclusive, so
  // images that share an edge share no pixels.
  const int x1 = static_cast<int>(std::ceil(screen.end().x - 0.5));
  const int y0 = static_cast<int>(std::ceil(screen.position.y - 0.5));
  const int y1 = static_cast<int>(std::ceil(screen.end().y - 0.5));
  const PixelRect r = PixelRect{x0, y0, x1 - x0, y1 - y0}.intersect(_clip);
  if (r.empty()) return;
  const bool copy = image.opaque && mod.is_white();
  // The same draw as last frame: its resampled rows are kept.
  TextureCache::Scaled* kept = nullptr;
  if (image.generation) {
    // The key holds the unrounded placement, which sets the weights, and the clipped rectangle,
    // which sets the size of the kept rows. Modulation is left out because it is applied after
    // resampling, so a fading image can still reuse its rows.
    TextureCache::ScaledKey key{image.generation,
                                {src.x, src.y, src.w, src.h},
                                {r.x, r.y, r.w, r.h},
                                {screen.position.x, screen.position.y, screen.size.x, screen.size.y},
                                flip_h,
                                flip_v};
    kept = &_cache.scaled(key);
    if (kept->ready) {
      for (int y = 0; y < r.h; ++y) {
        const uint32_t* from = kept->pixels.data() + static_cast<size_t>(y) * r.w;
        uint32_t* drow = _target.row(r.y + y) + r.x;
        if (copy) {
          std::copy(from, from + r.w, drow);
        } else {
          px::blend_row_premultiplied(drow, from, r.w, mod);
        }
      }
      return;
    }
    const size_t area = static_cast<size_t>(r.w) * r.h;
    // The cache decides whether this draw earns storage. If not, the rows pass through the scratch
    // buffer only.
    if (_cache.worth_keeping(*kept, area)) {
      kept->pixels.resize(area);
      _cache.kept(area);
    } else {
      kept = nullptr;
    }
  }
  // Opaque texels equal their premultiplied form, so both sources can be treated as premultiplied
  // from here on.
  const uint32_t* pixels = image.opaque ? image.pixels : image.premultiplied;
  const double kx = src.w / screen.size.x, ky = src.h / screen.size.y;

  // Source texel pair and weight for a pixel centre at `at` texels into the region.
  auto pair = [](double at, int count, bool flip, int& i0, int& i1, uint32_t& t) {
    if (flip) at = count - at;
    // Texel centres lie at halves, so a position of 2.75 gives s 2.25: texels 2 and 3 with weight
    // 64 of 256 on the second.
    const double s = at - 0.5;
    i0 = static_cast<int>(std::floor(s));
    t = static_cast<uint32_t>(std::lround((s - i0) * 256.0));
    // A fraction just under 1 can round to 256, as 2.999 does. That is the next texel with weight
    // 0.
    if (t == 256) ++i0, t = 0;
    i1 = i0 + 1;
    // Clamping comes after i1 is derived. At position 0.25 the pair is -1 and 0, and both become
    // 0, so the edge texel is used unmixed.
    i0 = std::clamp(i0, 0, count - 1);
    i1 = std::clamp(i1, 0, count - 1);
  };
  // Column pairs and weights are the same for every row, so they are worked out once.
  _col0.resize(r.w), _col1.resize(r.w), _colt.resize(r.w);
  int lo = src.w, hi = -1;
  for (int i = 0; i < r.w; ++i) {
    int c0, c1;
    uint32_t t;
    pair((r.x + i + 0.5 - screen.position.x) * kx, src.w, flip_h, c0, c1, t);
    _col0[i] = c0, _col1[i] = c1, _colt[i] = static_cast<int32_t>(t);
    lo = std::min(lo, std::min(c0, c1));
    hi = std::max(hi, std::max(c0, c1));
  }
  // The columns become offsets into the span buffer, which holds just the texels from lo to hi
  // that the visible pixels need.
  for (int i = 0; i < r.w; ++i) _col0[i] -= lo, _col1[i] -= lo;
  const int span = hi - lo + 1;
  _span.resize(span);
  _row.resize(r.w);
  for (int y = r.y; y < r.y + r.h; ++y) {
    int j0, j1;
    uint32_t tv;
    pair((y + 0.5 - screen.position.y) * ky, src.h, flip_v, j0, j1, tv);
    const uint32_t* a = pixels + static_cast<std::ptrdiff_t>(src.y + j0) * image.width + src.x + lo;
    const uint32_t* b = pixels + static_cast<std::ptrdiff_t>(src.y + j1) * image.width + src.x + lo;
    // Blends the two source rows vertically first, then picks and blends columns from the result,
    // so each texel in the span is mixed once per row however many pixels use it.
    px::lerp_rows(_span.data(), a, b, span, tv);
    px::resample_row(_row.data(), _span.data(), _col0.data(), _col1.data(), _colt.data(), r.w);
    if (kept) std::copy(_row.begin(), _row.end(), kept->pixels.begin() + static_cast<std::ptrdiff_t>(y - r.y) * r.w);
    uint32_t* drow = _target.row(y) + r.x;
    if (copy) {
      std::copy(_row.begin(), _row.end(), drow);
    } else {
      px::blend_row_premultiplied(drow, _row.data(), r.w, mod);
    }
  }
  // Set only once all rows are stored, since a ready entry is drawn without resampling.
  if (kept) kept->ready = true;
}

void SoftwareCanvas::blit_resampled(const Image& image, const PixelRect& src, const Transform2D& to_screen,
                                    px::Rgba8 mod) {
  const Vector2 corners[4] = {to_screen.xform({double(src.x), double(src.y)}),
                              to_screen.xform({double(src.x + src.w), double(src.y)}),
                              to_screen.xform({double(src.x + src.w), double(src.y + src.h)}),
                              to_screen.xform({double(src.x), double(src.y + src.h)})};
  double x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
  for (const Vector2& c : corners) {
    x0 = std::min(x0, c.x), y0 = std::min(y0, c.y), x1 = std::max(x1, c.x), y1 = std::max(y1, c.y);
  }
  // Rounded outwards so that no touched pixel is missed; the test inside the loop drops the extra
  // ones.
  const PixelRect box = PixelRect{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
                                  static_cast<int>(std::ceil(x1)) - static_cast<int>(std::floor(x0)),
                                  static_cast<int>(std::ceil(y1)) - static_cast<int>(std::floor(y0))}
                            .intersect(_clip);
  if (box.empty()) return;
  const Transform2D to_src = to_screen.affine_inverse();
  // Fixed point 16.16 texel coordinates, sampled at pixel centres; texels outside the region
  // count as transparent, which gives the edges their softness.
  constexpr int64_t ONE = 1 << 16;
  // Texel step for one pixel to the right. An image drawn at twice its size gives 0.5, or 32768.
  // Each row starts afresh from the exact transform, so the rounding error of the step cannot
  // build up down the image.
  const int64_t du_x = std::llround(to_src.x_axis.x * ONE), dv_x = std::llround(to_src.x_axis.y * ONE);
  const int sx0 = src.x, sy0 = src.y, sx1 = src.x + src.w, sy1 = src.y + src.h;
  const bool plain = mod.is_white();
  const uint32_t* pixels = image.pixels;
  const std::ptrdiff_t stride = image.width;
  // Premultiplied texels blend without darkening their clear neighbours.
  const bool premultiplied = image.opaque || image.premultiplied;
  if (image.premultiplied) pixels = image.premultiplied;
  for (int y = box.y; y < box.y + box.h; ++y) {
    const Vector2 start = to_src.xform({box.x + 0.5, y + 0.5});
    // Only the run of the row whose pixel centres fall inside the region (a little wider, to be
    // safe: the test below decides each pixel).
    double lo = 0, hi = box.w - 1;
    auto keep_inside = [&](double at, double step, double low, double high) {
      // The coordinate does not change along this row, so it is either inside throughout or the
      // row is dropped: hi -1 stays below lo, which starts at 0 and only grows.
      if (std::abs(step) < 1e-12) {
        if (at < low || at >= high) hi = -1;
        return;
      }
      // Solves for the pixels where the coordinate enters and leaves the range. Starting at -3
      // with step 0.5 and range 0 to 8, it enters at 6 and leaves at 22, widened to 5 and 23. A
      // negative step swaps the two ends.
      double a = (low - at) / step, b = (high - at) / step;
      if (step < 0) std::swap(a, b);
      lo = std::max(lo, std::floor(a) - 1);
      hi = std::min(hi, std::ceil(b) + 1);
    };
    keep_inside(start.x, to_src.x_axis.x, sx0, sx1);
    keep_inside(start.y, to_src.x_axis.y, sy0, sy1);
    if (hi < lo) continue;
    const int first = box.x + static_cast<int>(lo), last = box.x + static_cast<int>(hi);
    // Coordinates of the pixel centre in texels; sampling is half a texel behind.
    const Vector2 at = start + to_src.x_axis * lo;
    int64_t u = std::llround(at.x * ONE), v = std::llround(at.y * ONE);
    uint32_t* drow = _target.row(y);
    for (int x = first; x <= last; ++x, u += du_x, v += dv_x) {
      // Drawn where the pixel centre falls inside the region; texels clamp at its edges.
      if (u < sx0 * ONE || v < sy0 * ONE || u >= sx1 * ONE || v >= sy1 * ONE) continue;
      // Texel centres lie at halves: u 5.75 gives su 5.25, so texels 5 and 6 mix with weight 64 of
      // 256 on the second. The shift rounds down for negative values too.
      const int64_t su = u - ONE / 2, sv = v - ONE / 2;
      int iu = static_cast<int>(su >> 16), iv = static_cast<int>(sv >> 16);
      uint32_t fu = static_cast<uint32_t>((su >> 8) & 0xff), fv = static_cast<uint32_t>((sv >> 8) & 0xff);
      int iu1 = iu + 1, iv1 = iv + 1;
      // Half a texel inside the left edge, iu falls one short of the region. Both indices then
      // take the edge texel, so a neighbouring image in the same texture does not bleed in.
      if (iu < sx0) iu = iu1 = sx0, fu = 0;
      if (iu1 >= sx1) iu1 = sx1 - 1;
      if (iv < sy0) iv = iv1 = sy0, fv = 0;
      if (iv1 >= sy1) iv1 = sy1 - 1;
      const uint32_t* r0 = pixels + iv * stride;
      const uint32_t* r1 = pixels + iv1 * stride;
      uint32_t t00 = r0[iu], t01 = r0[iu1], t10 = r1[iu], t11 = r1[iu1];
      if (!premultiplied) {
        // Colours have to be weighted by their alpha before mixing, or the hidden colour of clear
        // texels would show at the edges.
        t00 = px::premultiply(t00), t01 = px::premultiply(t01), t10 = px::premultiply(t10), t11 = px::premultiply(t11);
      }
      const uint32_t s = px::lerp(px::lerp(t00, t01, fu), px::lerp(t10, t11, fu), fv);
      uint32_t a = px::a(s);
      if (a == 0) continue;
      if (plain && a == 255) {
        drow[x] = s;
        continue;
      }
      uint32_t r = px::r(s), g = px::g(s), b = px::b(s);
      if (!plain) {
        // The colours already contain the texel's alpha, so the modulation's alpha must scale them
        // as well: at alpha 128, a red of 200 drops to about 100 while the texel's alpha drops in
        // the same proportion.
        r = px::mul255(px::mul255(r, mod.r), mod.a);
        g = px::mul255(px::mul255(g, mod.g), mod.a);
        b = px::mul255(px::mul255(b, mod.b), mod.a);
        a = px::mul255(a, mod.a);
      }
      const uint32_t d = drow[x], ia = 255 - a;
      // The rounded products can add up to slightly more than 255, which would spill into the next
      // channel. The target stays opaque.
      drow[x] = px::make(std::min<uint32_t>(255, r + px::mul255(px::r(d), ia)),
                         std::min<uint32_t>(255, g + px::mul255(px::g(d), ia)),
                         std::min<uint32_t>(255, b + px::mul255(px::b(d), ia)), 255);
    }
  }
}

void SoftwareCanvas::draw_rect(const Rect2& rect, const Color& color, bool filled, double width) {
  const Color c = _modulate * color;
  if (c.a <= 0) return;
  if (!filled) {
    const Vector2 a = rect.position, b = {rect.end().x, rect.position.y}, d = {rect.position.x, rect.end().y},
                  e = rect.end();
    // draw_line applies the modulation itself, so it gets the caller's colour and not c.
    draw_line(a, b, color, width);
    draw_line(b, e, color, width);
    draw_line(e, d, color, width);
    draw_line(d, a, color, width);
    return;
  }
  if (!axis_aligned(_transform)) {
    fill_triangles({rect.position, {rect.end().x, rect.position.y}, rect.end(), {rect.position.x, rect.end().y}},
                   {0, 1, 2, 0, 2, 3}, color);
    return;
  }
  const Vector2 p0 = _transform.xform(rect.position), p1 = _transform.xform(rect.end());
  // Rounding each edge makes neighbours meet exactly: 0 to 10.5 fills columns 0 to 10, and 10.5 to
  // 20 fills 11 to 19.
  const int x0 = round_px(std::min(p0.x, p1.x)), x1 = round_px(std::max(p0.x, p1.x));
  const int y0 = round_px(std::min(p0.y, p1.y)), y1 = round_px(std::max(p0.y, p1.y));
  const PixelRect r = PixelRect{x0, y0, x1 - x0, y1 - y0}.intersect(_clip);
  const px::Rgba8 c8 = rgba8(c);
  for (int y = r.y; y < r.y + r.h; ++y) px::blend_fill_row(_target.row(y) + r.x, r.w, c8);
}

void SoftwareCanvas::draw_line(Vector2 from, Vector2 to, const Color& color, double width) {
  const Color c = _modulate * color;
  if (c.a <= 0) return;
  const Vector2 along = (to - from).normalized();
  if (along == Vector2{}) return;
  // At least one pixel wide on screen, so thin lines never vanish.
  const double scale = std::sqrt(std::abs(_transform.x_axis.cross(_transform.y_axis)));
  // At scale 0.25 a width of 1 is raised to 4 item units, which is one pixel. A zero scale keeps
  // the given width and avoids the division.
  const double w = std::max(width, scale > 0 ? 1.0 / scale : width);
  const Vector2 side = Vector2{-along.y, along.x} * (w * 0.5);
  fill_triangles({from + side, to + side, to - side, from - side}, {0, 1, 2, 0, 2, 3}, color);
}

void SoftwareCanvas::draw_polygon(const std::vector<Vector2>& points, const Color& color) {
  fill_triangles(points, triangulate_polygon(points), color);
}

void SoftwareCanvas::draw_circle(Vector2 center, double radius, const Color& color) {
  if (radius <= 0) return;
  const double screen_radius = radius * std::sqrt(std::abs(_transform.x_axis.cross(_transform.y_axis)));
  // More pixels of radius give more segments, from 12 for small circles up to 96 for large ones.
  const int segments = std::clamp(static_cast<int>(screen_radius), 12, 96);
  std::vector<Vector2> points{center};
  std::vector<int> indices;
  for (int i = 0; i < segments; ++i) {
    double a = 2.0 * std::numbers::pi * i / segments;
    points.push_back(center + Vector2{std::cos(a), std::sin(a)} * radius);
    // Each triangle joins the centre, at index 0, to two neighbouring rim points; the remainder
    // leads the last one back to point 1.
    indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % segments});
  }
  fill_triangles(points, indices, color);
}

void SoftwareCanvas::fill_triangles(const std::vector<Vector2>& points, const std::vector<int>& indices,
                                    const Color& color) {
  const Color c = _modulate * color;
  // Without an SDL renderer no triangles are drawn, while images and axis-aligned filled
  // rectangles still are.
  if (c.a <= 0 || indices.empty() || !_geometry) return;
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(points.size());
  const SDL_Color sc{c.r8(), c.g8(), c.b8(), c.a8()};
  for (Vector2 p : points) {
    const Vector2 s = _transform.xform(p);
    vertices.push_back({{static_cast<float>(s.x), static_cast<float>(s.y)}, sc, {0, 0}});
  }
  if (_clip.empty()) return;
  const SDL_Rect clip{_clip.x, _clip.y, _clip.w, _clip.h};
  // SDL keeps its clip between calls, so the current item's clip is set for every shape.
  SDL_RenderSetClipRect(_geometry, &clip);
  SDL_SetRenderDrawBlendMode(_geometry, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(_geometry, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
  // SDL may queue geometry, but images are written to the target's rows at once. Flushing here
  // keeps shapes and images in the order they were drawn.
  SDL_RenderFlush(_geometry);
}

}  // namespace zad
