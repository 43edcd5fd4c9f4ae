/*
 * Softens pixels already in the target, in place, and then pulls their red and blue channels
 * sideways. BlurEffect::apply picks one of two routes: small radii copy the area into a packed
 * buffer, blur it and copy it back, while larger ones go down through a chain of halved images,
 * blur the smallest and double back up to the target. Both routes share box_blur, which alternates
 * running sums along rows and down columns. The channel shift runs last, so it works on the
 * blurred picture. The SSE2 loops handle groups of pixels and leave the remainder to plain loops
 * using the same rounding.
 */
#include "engine/render/effects/blur_effect.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <cmath>
#include <cstring>

#include "engine/render/material.h"

namespace zad {
namespace {

// Rounded-up average of packed bytes, four channels at once.
inline uint32_t avg(uint32_t a, uint32_t b) { return (a | b) - (((a ^ b) & 0xfefefefeu) >> 1); }
// About 3/4 of a and 1/4 of b.
inline uint32_t near_avg(uint32_t a, uint32_t b) { return avg(a, avg(a, b)); }

// Half size by averaging 2 x 2 blocks (a last odd row or column is dropped).
void down2(const uint32_t* src, int w, int h, int stride, std::vector<uint32_t>& out, int& ow, int& oh) {
  // Sizes round down, so a source 5 wide gives 2 columns and column 4 is never read. The caller
  // needs the new size back because the next level is measured from it.
  ow = w / 2, oh = h / 2;
  out.resize(static_cast<size_t>(ow) * oh);
  for (int y = 0; y < oh; ++y) {
    const uint32_t* a = src + static_cast<std::ptrdiff_t>(2 * y) * stride;
    const uint32_t* b = a + stride;
    uint32_t* o = &out[static_cast<size_t>(y) * ow];
    int x = 0;
#ifdef __SSE2__
    // Four output pixels use eight source pixels from each of two rows. Since x + 4 <= ow, the
    // reads end at or before column 2 * ow, inside the source row.
    for (; x + 4 <= ow; x += 4) {
      const __m128i v0 = _mm_avg_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + 2 * x)),
                                      _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + 2 * x)));
      const __m128i v1 = _mm_avg_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + 2 * x + 4)),
                                      _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + 2 * x + 4)));
      const __m128 f0 = _mm_castsi128_ps(v0), f1 = _mm_castsi128_ps(v1);
      // The float shuffle only moves bits: it gathers the even pixels of both registers, then the
      // odd ones, so that one average joins horizontal neighbours.
      const __m128i even = _mm_castps_si128(_mm_shuffle_ps(f0, f1, _MM_SHUFFLE(2, 0, 2, 0)));
      const __m128i odd = _mm_castps_si128(_mm_shuffle_ps(f0, f1, _MM_SHUFFLE(3, 1, 3, 1)));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(o + x), _mm_avg_epu8(even, odd));
    }
#endif
    // Averages vertically first and then horizontally, in the same order as the vector loop. Each
    // average rounds up, so another order could give slightly different values where the two loops
    // meet.
    for (; x < ow; ++x) o[x] = avg(avg(a[2 * x], b[2 * x]), avg(a[2 * x + 1], b[2 * x + 1]));
  }
}

// Double size with the 3/4 - 1/4 weights of a bilinear stretch, into dw x dh (dw is 2 sw or
// 2 sw + 1, the same for dh); edges repeat.
void up2(const uint32_t* src, int sw, int sh, uint32_t* dst, int dw, int dh, int dst_stride,
         std::vector<uint32_t>& row) {
  row.resize(sw);
  for (int y = 0; y < dh; ++y) {
    // Rows are blended vertically into row first, then stretched sideways from there. For y = 5,
    // sy is 2 and other is 3, giving about 3/4 of source row 2 and 1/4 of row 3; y = 4 leans to
    // row 1 instead.
    const int sy = std::min(y / 2, sh - 1);
    const int other = std::clamp(y % 2 == 0 ? sy - 1 : sy + 1, 0, sh - 1);
    const uint32_t* a = src + static_cast<std::ptrdiff_t>(sy) * sw;
    const uint32_t* b = src + static_cast<std::ptrdiff_t>(other) * sw;
    int x = 0;
#ifdef __SSE2__
    for (; x + 4 <= sw; x += 4) {
      const __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + x));
      const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + x));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(row.data() + x), _mm_avg_epu8(va, _mm_avg_epu8(va, vb)));
    }
#endif
    for (; x < sw; ++x) row[x] = near_avg(a[x], b[x]);
    uint32_t* o = dst + static_cast<std::ptrdiff_t>(y) * dst_stride;
    // Output pixel 2x leans towards source x - 1, 2x + 1 towards x + 1.
    o[0] = row[0];
    // Column 0 has no left neighbour, so it is written apart and the loops below can read x - 1
    // freely. The min covers a source one pixel wide.
    if (dw > 1) o[1] = near_avg(row[0], row[std::min(1, sw - 1)]);
    x = 1;
#ifdef __SSE2__
    // The bound is x + 5, not x + 4, because the right neighbours reach up to row[x + 4].
    for (; x + 5 <= sw; x += 4) {
      const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row.data() + x));
      const __m128i l = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row.data() + x - 1));
      const __m128i r = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row.data() + x + 1));
      const __m128i even = _mm_avg_epu8(c, _mm_avg_epu8(c, l));
      const __m128i odd = _mm_avg_epu8(c, _mm_avg_epu8(c, r));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(o + 2 * x), _mm_unpacklo_epi32(even, odd));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(o + 2 * x + 4), _mm_unpackhi_epi32(even, odd));
    }
#endif
    for (; x < sw; ++x) {
      const uint32_t c = row[x];
      if (2 * x < dw) o[2 * x] = near_avg(c, row[x - 1]);
      if (2 * x + 1 < dw) o[2 * x + 1] = near_avg(c, row[std::min(x + 1, sw - 1)]);
    }
    // With an odd width the loops end at column 2 * sw - 1, so the one column left over repeats
    // the last source pixel.
    if (dw > 2 * sw) o[dw - 1] = row[sw - 1];
  }
}

// Box sums stay below 16 bits for radii up to 64 (255 * 129), so channels are summed in 16-bit
// lanes and divided by a multiply: (sum + window / 2) * (65536 / window) >> 16.
constexpr int MAX_RADIUS = 64;

#ifdef __SSE2__
inline __m128i unpack1(uint32_t p) {
  return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(p)), _mm_setzero_si128());
}
#endif

// Running box sums along one row (edges clamped).
void box_row(const uint32_t* in, uint32_t* out, int n, int radius) {
  // inv is rounded down, and adding half a window before multiplying makes up for it. With radius
  // 2, div is 5 and inv is 13107; five pixels of 255 give (1275 + 2) * 13107 >> 16 = 255, so white
  // stays white.
  const uint32_t div = 2 * radius + 1, inv = 65536 / div;
#ifdef __SSE2__
  const __m128i half = _mm_set1_epi16(static_cast<short>(div / 2));
  const __m128i invv = _mm_set1_epi16(static_cast<short>(inv));
  __m128i sum = _mm_setzero_si128();
  // Fills the window centred on pixel 0, counting the edge pixel for each position outside the
  // row. With radius 2 that is in[0] three times, then in[1] and in[2].
  for (int i = -radius; i <= radius; ++i) sum = _mm_add_epi16(sum, unpack1(in[std::clamp(i, 0, n - 1)]));
  for (int i = 0; i < n; ++i) {
    const __m128i avg = _mm_mulhi_epu16(_mm_add_epi16(sum, half), invv);
    out[i] = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(avg, avg)));
    // Slides the window one pixel on. The clamping matches that of the first fill, so what leaves
    // the sum is exactly what once entered it. Pixels behind i are read again here, which is why
    // out must not be the same buffer as in.
    sum = _mm_add_epi16(sum, unpack1(in[std::min(i + radius + 1, n - 1)]));
    sum = _mm_sub_epi16(sum, unpack1(in[std::max(i - radius, 0)]));
  }
#else
  uint32_t s[4] = {0, 0, 0, 0};
  auto add = [&](uint32_t p, int sign) {
    // The sign becomes an unsigned factor, and multiplying by -1 wraps round to a subtraction. The
    // sums themselves never drop below zero.
    for (int c = 0; c < 4; ++c) s[c] += static_cast<uint32_t>(sign) * ((p >> (8 * c)) & 0xff);
  };
  for (int i = -radius; i <= radius; ++i) add(in[std::clamp(i, 0, n - 1)], 1);
  for (int i = 0; i < n; ++i) {
    uint32_t o = 0;
    for (int c = 0; c < 4; ++c) o |= std::min<uint32_t>(255, ((s[c] + div / 2) * inv) >> 16) << (8 * c);
    out[i] = o;
    add(in[std::min(i + radius + 1, n - 1)], 1);
    add(in[std::max(i - radius, 0)], -1);
  }
#endif
}

// The same down the columns, a whole row at a time so that memory is read in order.
void box_columns(const uint32_t* in, uint32_t* out, int w, int h, int radius, std::vector<uint16_t>& sums) {
  const uint32_t div = 2 * radius + 1, inv = 65536 / div;
  // Four 16-bit sums per column, one for each channel, cleared because the vector still holds the
  // totals of the previous pass.
  sums.assign(static_cast<size_t>(w) * 4 + 8, 0);
  auto row_at = [&](int y) { return in + static_cast<std::ptrdiff_t>(std::clamp(y, 0, h - 1)) * w; };
  // Adds one row to the column sums and, unless sub is null, takes another away. Null serves the
  // first fill, when no row leaves the window yet.
  auto update = [&](const uint32_t* add, const uint32_t* sub) {
    int x = 0;
#ifdef __SSE2__
    for (; x + 2 <= w; x += 2) {
      __m128i* s = reinterpret_cast<__m128i*>(&sums[static_cast<size_t>(x) * 4]);
      __m128i a = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(add + x)), _mm_setzero_si128());
      __m128i v = _mm_loadu_si128(s);
      v = _mm_add_epi16(v, a);
      if (sub)
        v = _mm_sub_epi16(
            v, _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(sub + x)), _mm_setzero_si128()));
      _mm_storeu_si128(s, v);
    }
#endif
    for (; x < w; ++x) {
      for (int c = 0; c < 4; ++c) {
        uint16_t& v = sums[static_cast<size_t>(x) * 4 + c];
        v = static_cast<uint16_t>(v + ((add[x] >> (8 * c)) & 0xff) - (sub ? ((sub[x] >> (8 * c)) & 0xff) : 0));
      }
    }
  };
  for (int i = -radius; i <= radius; ++i) update(row_at(i), nullptr);
  for (int y = 0; y < h; ++y) {
    uint32_t* row = out + static_cast<std::ptrdiff_t>(y) * w;
    int x = 0;
#ifdef __SSE2__
    const __m128i half = _mm_set1_epi16(static_cast<short>(div / 2));
    const __m128i invv = _mm_set1_epi16(static_cast<short>(inv));
    for (; x + 2 <= w; x += 2) {
      __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&sums[static_cast<size_t>(x) * 4]));
      __m128i avg = _mm_mulhi_epu16(_mm_add_epi16(v, half), invv);
      _mm_storel_epi64(reinterpret_cast<__m128i*>(row + x), _mm_packus_epi16(avg, avg));
    }
#endif
    for (; x < w; ++x) {
      uint32_t o = 0;
      for (int c = 0; c < 4; ++c)
        o |= std::min<uint32_t>(255, ((sums[static_cast<size_t>(x) * 4 + c] + div / 2) * inv) >> 16) << (8 * c);
      row[x] = o;
    }
    // Moves the window down after the row is written. It reads input rows above y again, so in and
    // out must be separate buffers.
    update(row_at(y + radius + 1), row_at(y - radius));
  }
}

}  // namespace

// Expects tightly packed rows, with no gap between them. Each pass goes from pixels to scratch
// along the rows and back down the columns, so the result always ends in pixels. A radius of zero
// or less, or an empty image, changes nothing.
void BlurEffect::box_blur(uint32_t* pixels, int w, int h, int radius, std::vector<uint32_t>& scratch) {
  if (radius <= 0 || w <= 0 || h <= 0) return;
  // A larger radius could overflow the 16-bit sums.
  radius = std::min(radius, MAX_RADIUS);
  scratch.resize(static_cast<size_t>(w) * h);
  std::vector<uint16_t> sums;
  for (int pass = 0; pass < 2; ++pass) {
    for (int y = 0; y < h; ++y) {
      box_row(pixels + static_cast<std::ptrdiff_t>(y) * w, scratch.data() + static_cast<std::ptrdiff_t>(y) * w, w,
              radius);
    }
    box_columns(scratch.data(), pixels, w, h, radius, sums);
  }
}

void BlurEffect::apply(const EffectContext& ctx) {
  const ShaderMaterial& m = *ctx.material;
  const double amount = std::max(m.param_real("blur_amount", 4.0), 0.0) * ctx.alpha;
  const int shift = static_cast<int>(std::lround(m.param_real("color_shift", 0.0) * ctx.alpha));
  const PixelRect r = ctx.area;
  // Below half a pixel the radius would round to zero, so without a shift there is nothing to do.
  // The area is not clipped to the target here and must already lie inside it.
  if (r.empty() || (amount < 0.5 && shift == 0)) return;
  const size_t count = static_cast<size_t>(r.w) * r.h;
  uint32_t* origin = ctx.target.row(r.y) + r.x;

  // Large radii blur a copy halved until the radius there is about two pixels; doubling it back
  // with bilinear weights smooths what the box passes leave.
  int levels = 0;
  // Stops at four halvings, or before a side would fall under 8 pixels. For amount 20 the halved
  // radii are 10, 5 and 2.5, while 1.25 is too small, so levels becomes 3 if both sides have at
  // least 64 pixels.
  while (levels < 4 && amount / (1 << (levels + 1)) >= 2.0 && (r.w >> (levels + 1)) >= 8 &&
         (r.h >> (levels + 1)) >= 8) {
    ++levels;
  }
  if (levels == 0) {
    // This route is also taken when only the shift is wanted, and then the blur is skipped.
    if (amount >= 0.5) {
      _region.resize(count);
      for (int y = 0; y < r.h; ++y) {
        // The target's rows are stride pixels apart, but box_blur needs them packed, hence the
        // copy out and back.
        std::memcpy(&_region[static_cast<size_t>(y) * r.w], origin + static_cast<std::ptrdiff_t>(y) * ctx.target.stride,
                    r.w * 4);
      }
      box_blur(_region.data(), r.w, r.h, static_cast<int>(std::lround(amount)), _scratch);
      for (int y = 0; y < r.h; ++y) {
        std::memcpy(origin + static_cast<std::ptrdiff_t>(y) * ctx.target.stride, &_region[static_cast<size_t>(y) * r.w],
                    r.w * 4);
      }
    }
  } else {
    _levels.resize(levels);
    std::vector<std::pair<int, int>> sizes(levels + 1);
    sizes[0] = {r.w, r.h};
    const uint32_t* from = origin;
    int from_stride = ctx.target.stride;
    for (int i = 0; i < levels; ++i) {
      // The first halving reads the target with its own stride; later ones read the packed level
      // before.
      down2(from, sizes[i].first, sizes[i].second, from_stride, _levels[i], sizes[i + 1].first, sizes[i + 1].second);
      from = _levels[i].data();
      from_stride = sizes[i + 1].first;
    }
    const auto [sw, sh] = sizes[levels];
    // The radius shrinks with the image: amount 20 at three levels is 2.5, rounded to 3.
    box_blur(_levels[levels - 1].data(), sw, sh, std::max(1, static_cast<int>(std::lround(amount / (1 << levels)))),
             _scratch);
    for (int i = levels - 1; i >= 1; --i) {
      // Each level doubles back into the one above it (its buffer is free again).
      up2(_levels[i].data(), sizes[i + 1].first, sizes[i + 1].second, _levels[i - 1].data(), sizes[i].first,
          sizes[i].second, sizes[i].first, _row);
    }
    up2(_levels[0].data(), sizes[1].first, sizes[1].second, origin, r.w, r.h, ctx.target.stride, _row);
  }
  if (shift == 0) return;

  // Red from `shift` pixels to the left, blue from as far to the right, green and alpha in place.
  _row.resize(r.w);
  // Within s0 columns of either side a shifted read could leave the row, so those columns go
  // through the clamping lambda.
  const int s0 = std::min(std::abs(shift), r.w);
  for (int y = 0; y < r.h; ++y) {
    uint32_t* dst = origin + static_cast<std::ptrdiff_t>(y) * ctx.target.stride;
    // The row is copied first because its neighbours must be read unshifted while dst is being
    // overwritten.
    std::memcpy(_row.data(), dst, r.w * 4);
    const uint32_t* src = _row.data();
    auto one = [&](int x) {
      const uint32_t red = src[std::clamp(x - shift, 0, r.w - 1)];
      const uint32_t blue = src[std::clamp(x + shift, 0, r.w - 1)];
      dst[x] = (src[x] & 0xff00ff00u) | (red & 0xffu) | (blue & 0xff0000u);
    };
    int x = 0;
    for (; x < s0; ++x) one(x);
#ifdef __SSE2__
    const __m128i keep = _mm_set1_epi32(static_cast<int>(0xff00ff00u));
    const __m128i red = _mm_set1_epi32(0xff), blue = _mm_set1_epi32(0xff0000);
    // Here s0 <= x and x + 4 <= r.w - s0, so the loads at x - shift and x + shift stay inside the
    // row for either sign of shift.
    for (; x + 4 <= r.w - s0; x += 4) {
      const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
      const __m128i rs = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x - shift));
      const __m128i bs = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x + shift));
      _mm_storeu_si128(
          reinterpret_cast<__m128i*>(dst + x),
          _mm_or_si128(_mm_and_si128(c, keep), _mm_or_si128(_mm_and_si128(rs, red), _mm_and_si128(bs, blue))));
    }
#endif
    for (; x < r.w; ++x) one(x);
  }
}

}  // namespace zad
