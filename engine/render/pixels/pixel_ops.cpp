/*
 * Blends, mixes, scales and resamples rows of 32-bit pixels. A public row function hands the row
 * to the widest path it has, and the index i carries on from there: eight pixels at a time, then
 * four (two for add_light_row), then one by one. Where the row is split depends on its length and
 * the processor, so a change to the arithmetic of one path has to be made in the others too.
 * Weights and alphas run 0..255 and are divided by 255; light factors, scale factors and
 * interpolation weights use 256 for 1.0 and are shifted down by 8.
 */
#include "engine/render/pixels/pixel_ops.h"

#include <algorithm>
#include <cstring>

#include "engine/render/pixels/pixel_view.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#define ZAD_SSE2 1
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
// The eight-pixel paths rely on GNU-style features, the target attribute and
// __builtin_cpu_supports, hence the __GNUC__ test beside the processor one.
#define ZAD_AVX2 1
#endif

namespace zad::px {
namespace {
// Alpha sits in the top byte of a pixel and red in the lowest, so this mask both selects the alpha
// and forces it to 255.
constexpr uint32_t OPAQUE = 0xff000000u;

// Modulates the source first and uses the resulting alpha as the blend weight: a source alpha of
// 200 with m.a at 128 gives 100, so the target keeps 155/255 of its colour. The two weights add up
// to 255, so the rounded terms cannot sum past 255 and no clamp is needed.
inline uint32_t blend_one(uint32_t d, uint32_t s, const Rgba8& m) {
  const uint32_t a = mul255(px::a(s), m.a);
  if (a == 0) return d | OPAQUE;
  const uint32_t ia = 255 - a;
  return make(mul255(mul255(r(s), m.r), a) + mul255(r(d), ia), mul255(mul255(g(s), m.g), a) + mul255(g(d), ia),
              mul255(mul255(b(s), m.b), a) + mul255(b(d), ia), 255);
}

// Moves the target towards c by w/255: 0 keeps it and 255 gives c exactly. A channel of 200 mixed
// towards 0 with w = 64 becomes 200 * 191 / 255, rounded to 150. c.a plays no part.
inline uint32_t mix_one(uint32_t d, const Rgba8& c, uint32_t w) {
  const uint32_t k = 255 - w;
  return make(mul255(r(d), k) + mul255(c.r, w), mul255(g(d), k) + mul255(c.g, w), mul255(b(d), k) + mul255(c.b, w),
              255);
}

// Adds a share of the room left up to 255, so the result brightens without overflowing. With a
// target channel of 100, a colour channel of 255 and w = 128 the share is 128, the room is 155,
// and 100 + 78 gives 178.
inline uint32_t screen_one(uint32_t d, const Rgba8& c, uint32_t w) {
  return make(r(d) + mul255(255 - r(d), mul255(c.r, w)), g(d) + mul255(255 - g(d), mul255(c.g, w)),
              b(d) + mul255(255 - b(d), mul255(c.b, w)), 255);
}

#ifdef ZAD_SSE2
// Two pixels as eight 16-bit lanes.
inline __m128i lo16(__m128i v) { return _mm_unpacklo_epi8(v, _mm_setzero_si128()); }
// Takes pixels 2 and 3 of the four, as lo16 takes 0 and 1; pack_opaque puts them back in that
// order.
inline __m128i hi16(__m128i v) { return _mm_unpackhi_epi8(v, _mm_setzero_si128()); }
// a * b / 255 rounded, lanes 0..255.
inline __m128i mul255v(__m128i a, __m128i b) {
  // Adding 128 and then the product's own high byte replaces the division. For 200 * 128 = 25600
  // the sum is 25728, plus 100 is 25828, and the shift gives 100. The largest case, 255 * 255,
  // reaches 65407 and still fits an unsigned 16-bit lane.
  __m128i t = _mm_add_epi16(_mm_mullo_epi16(a, b), _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}
// Each pixel's alpha in all four of its lanes.
inline __m128i alpha16(__m128i v) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, 0xFF), 0xFF); }
// The colour is laid out twice because a register of 16-bit lanes holds two pixels; the order r,
// g, b, a matches the bytes of a pixel.
inline __m128i rgba16(const Rgba8& c) {
  return _mm_setr_epi16(short(c.r), short(c.g), short(c.b), short(c.a), short(c.r), short(c.g), short(c.b), short(c.a));
}
// Narrows the lanes to bytes, clamping at 255, and overwrites the alpha. Callers can therefore
// leave whatever their arithmetic produced in the alpha lane. The narrowing reads lanes as signed,
// so they have to stay below 32768.
inline __m128i pack_opaque(__m128i lo, __m128i hi) {
  return _mm_or_si128(_mm_packus_epi16(lo, hi), _mm_set1_epi32(static_cast<int>(OPAQUE)));
}
// Four 8-bit weights -> (w0 x4, w1 x4) and (w2 x4, w3 x4).
inline void weights16(const uint8_t* w, __m128i& lo, __m128i& hi) {
  // Copying through an integer reads exactly four bytes and asks for no alignment. Each unpack of
  // v with itself then doubles the copies: w0 w1 w2 w3 becomes w0 w0 w1 w1 and so on, and the
  // second round gives four of each.
  int32_t four;
  std::memcpy(&four, w, 4);
  __m128i v = _mm_unpacklo_epi8(_mm_cvtsi32_si128(four), _mm_setzero_si128());
  v = _mm_unpacklo_epi16(v, v);
  lo = _mm_unpacklo_epi32(v, v);
  hi = _mm_unpackhi_epi32(v, v);
}
#endif

#ifdef ZAD_AVX2
// The same operations eight pixels at a time where the processor has AVX2 (chosen at run time;
// results are identical to the SSE2 and plain paths).
bool has_avx2() {
  // The static is set on the first call, so later rows pay only for reading a flag.
  static const bool yes = __builtin_cpu_supports("avx2");
  return yes;
}

// Lets a single function use AVX2 instructions while the rest of the file is built for the base
// processor. A function marked this way may run only after has_avx2() returned true, as an older
// processor stops at an illegal instruction.
#define ZAD_AVX2_FN __attribute__((target("avx2")))

// The 256-bit unpack works within each 128-bit half, so this takes pixels 0, 1, 4, 5 and hi16x
// takes 2, 3, 6, 7. The pack in pack_opaque_x works by halves as well and restores the order, so
// no permute is needed. Per-pixel data combined with these lanes must follow the same layout.
ZAD_AVX2_FN inline __m256i lo16x(__m256i v) { return _mm256_unpacklo_epi8(v, _mm256_setzero_si256()); }
ZAD_AVX2_FN inline __m256i hi16x(__m256i v) { return _mm256_unpackhi_epi8(v, _mm256_setzero_si256()); }
ZAD_AVX2_FN inline __m256i mul255x(__m256i a, __m256i b) {
  __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(a, b), _mm256_set1_epi16(128));
  return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}
ZAD_AVX2_FN inline __m256i alpha16x(__m256i v) { return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(v, 0xFF), 0xFF); }
ZAD_AVX2_FN inline __m256i pack_opaque_x(__m256i lo, __m256i hi) {
  return _mm256_or_si256(_mm256_packus_epi16(lo, hi), _mm256_set1_epi32(static_cast<int>(OPAQUE)));
}

// Returns how many pixels it has dealt with, a multiple of 8 and at most n. The caller starts its
// next loop at that index, so skipped groups have to count as done.
ZAD_AVX2_FN int blend_row_avx2(uint32_t* dst, const uint32_t* src, int n, const Rgba8& m) {
  const __m256i mod =
      _mm256_setr_epi16(short(m.r), short(m.g), short(m.b), short(m.a), short(m.r), short(m.g), short(m.b), short(m.a),
                        short(m.r), short(m.g), short(m.b), short(m.a), short(m.r), short(m.g), short(m.b), short(m.a));
  const __m256i full = _mm256_set1_epi16(255);
  const __m256i amask = _mm256_set1_epi32(static_cast<int>(OPAQUE));
  const bool plain = m.is_white();
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
    const __m256i alpha = _mm256_and_si256(s, amask);
    // A wholly clear group leaves the target as it is, without loading it.
    if (_mm256_testz_si256(alpha, alpha)) continue;
    // Eight opaque pixels with no modulation replace the target, so they are copied. A comparison
    // mask of -1 means that all 32 bytes matched.
    if (plain && _mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, amask)) == -1) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), s);
      continue;
    }
    __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
    __m256i slo = lo16x(s), shi = hi16x(s);
    // Modulation has to come before the alpha is read below, because m.a fades the blend weight
    // too.
    if (!plain) {
      slo = mul255x(slo, mod);
      shi = mul255x(shi, mod);
    }
    const __m256i alo = alpha16x(slo), ahi = alpha16x(shi);
    const __m256i olo = _mm256_add_epi16(mul255x(slo, alo), mul255x(lo16x(d), _mm256_sub_epi16(full, alo)));
    const __m256i ohi = _mm256_add_epi16(mul255x(shi, ahi), mul255x(hi16x(d), _mm256_sub_epi16(full, ahi)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), pack_opaque_x(olo, ohi));
  }
  return i;
}

ZAD_AVX2_FN int blend_fill_row_avx2(uint32_t* dst, int n, const Rgba8& c) {
  const __m256i col =
      _mm256_setr_epi16(short(c.r), short(c.g), short(c.b), short(c.a), short(c.r), short(c.g), short(c.b), short(c.a),
                        short(c.r), short(c.g), short(c.b), short(c.a), short(c.r), short(c.g), short(c.b), short(c.a));
  // The colour's part of the blend is the same for the whole row, so it is multiplied by its alpha
  // once and only the target is scaled in the loop.
  const __m256i ca = mul255x(col, _mm256_set1_epi16(short(c.a)));
  const __m256i ia = _mm256_set1_epi16(short(255 - c.a));
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
    const __m256i olo = _mm256_add_epi16(ca, mul255x(lo16x(d), ia));
    const __m256i ohi = _mm256_add_epi16(ca, mul255x(hi16x(d), ia));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), pack_opaque_x(olo, ohi));
  }
  return i;
}

ZAD_AVX2_FN int mix_row_avx2(uint32_t* dst, const uint8_t* weights, int n, const Rgba8& c) {
  const __m256i col =
      _mm256_setr_epi16(short(c.r), short(c.g), short(c.b), 255, short(c.r), short(c.g), short(c.b), 255, short(c.r),
                        short(c.g), short(c.b), 255, short(c.r), short(c.g), short(c.b), 255);
  const __m256i full = _mm256_set1_epi16(255);
  // Eight weights -> each repeated over its pixel's four lanes, in the lane order the 8-bit
  // unpacks use (pixels 0, 1, 4, 5 in the low half, 2, 3, 6, 7 in the high half).
  const __m256i spread_lo = _mm256_setr_epi8(0, -1, 0, -1, 0, -1, 0, -1, 1, -1, 1, -1, 1, -1, 1, -1, 4, -1, 4, -1, 4,
                                             -1, 4, -1, 5, -1, 5, -1, 5, -1, 5, -1);
  // An index of -1 makes the byte shuffle write zero, which widens each 8-bit weight to a 16-bit
  // lane. The shuffle cannot reach across the two 128-bit halves; that is why the weights are
  // broadcast to both.
  const __m256i spread_hi = _mm256_setr_epi8(2, -1, 2, -1, 2, -1, 2, -1, 3, -1, 3, -1, 3, -1, 3, -1, 6, -1, 6, -1, 6,
                                             -1, 6, -1, 7, -1, 7, -1, 7, -1, 7, -1);
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    int64_t eight;
    std::memcpy(&eight, weights + i, 8);
    // Eight zero weights would leave the colours as they are, so the group is skipped with a
    // single test.
    if (eight == 0) continue;
    // The eight weights in both 128-bit halves, then picked out per pixel.
    const __m256i w = _mm256_broadcastq_epi64(_mm_cvtsi64_si128(eight));
    const __m256i wlo = _mm256_shuffle_epi8(w, spread_lo), whi = _mm256_shuffle_epi8(w, spread_hi);
    __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
    __m256i olo = _mm256_add_epi16(mul255x(lo16x(d), _mm256_sub_epi16(full, wlo)), mul255x(col, wlo));
    __m256i ohi = _mm256_add_epi16(mul255x(hi16x(d), _mm256_sub_epi16(full, whi)), mul255x(col, whi));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), pack_opaque_x(olo, ohi));
  }
  return i;
}
// Needs factors of at most 256: 255 * 256 = 65280 still fits a 16-bit lane. The caller checks
// this. The shift drops the fraction, so a factor of 128 turns 201 into 100, and 256 returns the
// channel unchanged.
ZAD_AVX2_FN int scale_row_avx2(uint32_t* dst, int n, uint32_t fr, uint32_t fg, uint32_t fb) {
  const __m256i f = _mm256_setr_epi16(short(fr), short(fg), short(fb), 256, short(fr), short(fg), short(fb), 256,
                                      short(fr), short(fg), short(fb), 256, short(fr), short(fg), short(fb), 256);
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
    __m256i olo = _mm256_srli_epi16(_mm256_mullo_epi16(lo16x(d), f), 8);
    __m256i ohi = _mm256_srli_epi16(_mm256_mullo_epi16(hi16x(d), f), 8);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), pack_opaque_x(olo, ohi));
  }
  return i;
}
// Expects k with its alpha already multiplied into its colour, as blend_row_premultiplied prepares
// it. The source is added as it stands and only the target is scaled by the remaining alpha.
ZAD_AVX2_FN int blend_row_premultiplied_avx2(uint32_t* dst, const uint32_t* src, int n, const Rgba8& k) {
  const __m256i mod =
      _mm256_setr_epi16(short(k.r), short(k.g), short(k.b), short(k.a), short(k.r), short(k.g), short(k.b), short(k.a),
                        short(k.r), short(k.g), short(k.b), short(k.a), short(k.r), short(k.g), short(k.b), short(k.a));
  const __m256i full = _mm256_set1_epi16(255);
  const __m256i amask = _mm256_set1_epi32(static_cast<int>(OPAQUE));
  const bool plain = k.is_white();
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
    const __m256i alpha = _mm256_and_si256(s, amask);
    if (_mm256_testz_si256(alpha, alpha)) continue;
    if (plain && _mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, amask)) == -1) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), s);
      continue;
    }
    __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
    __m256i slo = lo16x(s), shi = hi16x(s);
    if (!plain) {
      slo = mul255x(slo, mod);
      shi = mul255x(shi, mod);
    }
    // The alpha is taken after modulation, from the same lanes that are added. Where a source
    // colour is larger than its alpha the sum can pass 255, and the pack clamps it.
    const __m256i olo = _mm256_add_epi16(slo, mul255x(lo16x(d), _mm256_sub_epi16(full, alpha16x(slo))));
    const __m256i ohi = _mm256_add_epi16(shi, mul255x(hi16x(d), _mm256_sub_epi16(full, alpha16x(shi))));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), pack_opaque_x(olo, ohi));
  }
  return i;
}

// For output pixel i, blends span[i0[i]] and span[i1[i]] with weight t[i] out of 256 on the
// second. Both entries are fetched whatever the weight is, so both indices must lie inside span
// even where t[i] is 0 or 256.
ZAD_AVX2_FN int resample_row_avx2(uint32_t* out, const uint32_t* span, const int32_t* i0, const int32_t* i1,
                                  const int32_t* t, int n) {
  const __m256i full = _mm256_set1_epi16(256);
  // Each pixel's weight in its four 16-bit lanes, in the order the 8-bit unpacks use.
  const __m256i spread_lo =
      _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5, 4, 5, 4, 5, 0, 1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5, 4, 5, 4, 5);
  const __m256i spread_hi = _mm256_setr_epi8(8, 9, 8, 9, 8, 9, 8, 9, 12, 13, 12, 13, 12, 13, 12, 13, 8, 9, 8, 9, 8, 9,
                                             8, 9, 12, 13, 12, 13, 12, 13, 12, 13);
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    // The scale of 4 turns pixel indices into byte offsets.
    const __m256i a = _mm256_i32gather_epi32(reinterpret_cast<const int*>(span),
                                             _mm256_loadu_si256(reinterpret_cast<const __m256i*>(i0 + i)), 4);
    const __m256i b = _mm256_i32gather_epi32(reinterpret_cast<const int*>(span),
                                             _mm256_loadu_si256(reinterpret_cast<const __m256i*>(i1 + i)), 4);
    // Weights 0..256 as 32-bit lanes; pick each pixel's low 16 bits into its four channel lanes.
    const __m256i w = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(t + i));
    const __m256i wlo = _mm256_shuffle_epi8(w, spread_lo), whi = _mm256_shuffle_epi8(w, spread_hi);
    const __m256i lo = _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(lo16x(a), _mm256_sub_epi16(full, wlo)), _mm256_mullo_epi16(lo16x(b), wlo)),
        8);
    const __m256i hi = _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(hi16x(a), _mm256_sub_epi16(full, whi)), _mm256_mullo_epi16(hi16x(b), whi)),
        8);
    // A plain pack without the opaque mask, because alpha is interpolated like the colours here.
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_packus_epi16(lo, hi));
  }
  return i;
}
#endif
}  // namespace

// Draws straight-alpha pixels over the target, modulated by m. A row of 15 shows the hand-over:
// with AVX2 the first loop takes 8 pixels, the SSE2 loop 4 and the last loop 3. Without AVX2, SSE2
// takes 12 and the last loop still takes 3.
void blend_row(uint32_t* dst, const uint32_t* src, int n, Rgba8 m) {
  int i = 0;
#ifdef ZAD_AVX2
  if (has_avx2()) i = blend_row_avx2(dst, src, n, m);
#endif
#ifdef ZAD_SSE2
  const __m128i mod = rgba16(m);
  const __m128i full = _mm_set1_epi16(255);
  const __m128i amask = _mm_set1_epi32(static_cast<int>(OPAQUE));
  const bool plain = m.is_white();
  for (; i + 4 <= n; i += 4) {
    __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    // Runs of clear or (unmodulated) opaque pixels need no arithmetic.
    const int clear = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, amask), _mm_setzero_si128()));
    // The mask has one bit per byte, so 0xFFFF means that all four alphas are zero.
    if (clear == 0xFFFF) continue;
    if (plain && _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, amask), amask)) == 0xFFFF) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
      continue;
    }
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    __m128i slo = lo16(s), shi = hi16(s);
    if (!plain) {
      slo = mul255v(slo, mod);
      shi = mul255v(shi, mod);
    }
    const __m128i alo = alpha16(slo), ahi = alpha16(shi);
    const __m128i olo = _mm_add_epi16(mul255v(slo, alo), mul255v(lo16(d), _mm_sub_epi16(full, alo)));
    const __m128i ohi = _mm_add_epi16(mul255v(shi, ahi), mul255v(hi16(d), _mm_sub_epi16(full, ahi)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), pack_opaque(olo, ohi));
  }
#endif
  for (; i < n; ++i) dst[i] = blend_one(dst[i], src[i], m);
}

void blend_row_premultiplied(uint32_t* dst, const uint32_t* src, int n, Rgba8 m) {
  // A premultiplied colour modulated: rgb * mod.rgb * mod.a, alpha * mod.a.
  const Rgba8 k{mul255(m.r, m.a), mul255(m.g, m.a), mul255(m.b, m.a), m.a};
  // Tested on k rather than m because k is what multiplies the source. With m.r = 255 and m.a =
  // 128, k.r is 128: fading a premultiplied pixel has to shrink its colour along with its alpha.
  const bool plain = k.is_white();
  int i = 0;
#ifdef ZAD_AVX2
  if (has_avx2()) i = blend_row_premultiplied_avx2(dst, src, n, k);
#endif
#ifdef ZAD_SSE2
  const __m128i mod = rgba16(k);
  const __m128i full = _mm_set1_epi16(255);
  const __m128i amask = _mm_set1_epi32(static_cast<int>(OPAQUE));
  for (; i + 4 <= n; i += 4) {
    __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    const __m128i alpha = _mm_and_si128(s, amask);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_setzero_si128())) == 0xFFFF) continue;
    if (plain && _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, amask)) == 0xFFFF) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
      continue;
    }
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    __m128i slo = lo16(s), shi = hi16(s);
    if (!plain) {
      slo = mul255v(slo, mod);
      shi = mul255v(shi, mod);
    }
    const __m128i olo = _mm_add_epi16(slo, mul255v(lo16(d), _mm_sub_epi16(full, alpha16(slo))));
    const __m128i ohi = _mm_add_epi16(shi, mul255v(hi16(d), _mm_sub_epi16(full, alpha16(shi))));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), pack_opaque(olo, ohi));
  }
#endif
  for (; i < n; ++i) {
    const uint32_t s = src[i];
    const uint32_t a = mul255(px::a(s), k.a);
    if (a == 0) continue;
    const uint32_t d = dst[i], ia = 255 - a;
    // For a source whose colour does not exceed its alpha the sum stays within 255. The clamp is
    // for the others: a channel of 200 at alpha 100 over 255 gives 200 + 155 = 355, which becomes
    // 255.
    dst[i] = make(std::min<uint32_t>(255, mul255(r(s), k.r) + mul255(r(d), ia)),
                  std::min<uint32_t>(255, mul255(g(s), k.g) + mul255(g(d), ia)),
                  std::min<uint32_t>(255, mul255(b(s), k.b) + mul255(b(d), ia)), 255);
  }
}

// Blends two rows with one weight for all pixels and all four channels, alpha included. t runs
// from 0 (all a) to 256 (all b): 100 and 200 with t = 64 give (100 * 192 + 200 * 64) >> 8 = 125.
void lerp_rows(uint32_t* out, const uint32_t* a, const uint32_t* b, int n, uint32_t t) {
  int i = 0;
#ifdef ZAD_SSE2
  const __m128i wt = _mm_set1_epi16(static_cast<short>(t)), ws = _mm_set1_epi16(static_cast<short>(256 - t));
  for (; i + 4 <= n; i += 4) {
    const __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
    const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
    // a * (256 - t) + b * t stays below 65536.
    const __m128i lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(lo16(va), ws), _mm_mullo_epi16(lo16(vb), wt)), 8);
    const __m128i hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(hi16(va), ws), _mm_mullo_epi16(hi16(vb), wt)), 8);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(lo, hi));
  }
#endif
  for (; i < n; ++i) out[i] = lerp(a[i], b[i], t);
}

// There is no four-pixel loop here, as SSE2 has no gather instruction; without AVX2 the plain loop
// does the whole row.
void resample_row(uint32_t* out, const uint32_t* span, const int32_t* i0, const int32_t* i1, const int32_t* t, int n) {
  int i = 0;
#ifdef ZAD_AVX2
  if (has_avx2()) i = resample_row_avx2(out, span, i0, i1, t, n);
#endif
  for (; i < n; ++i) out[i] = lerp(span[i0[i]], span[i1[i]], static_cast<uint32_t>(t[i]));
}

void blend_fill_row(uint32_t* dst, int n, Rgba8 c) {
  // Alpha 0 changes nothing and alpha 255 needs no reading of the target, so the loops below see
  // only 1..254.
  if (c.a == 0) return;
  if (c.a == 255) {
    fill_row(dst, n, c);
    return;
  }
  int i = 0;
#ifdef ZAD_AVX2
  if (has_avx2()) i = blend_fill_row_avx2(dst, n, c);
#endif
#ifdef ZAD_SSE2
  const __m128i a = _mm_set1_epi16(short(c.a));
  const __m128i ca = mul255v(rgba16(c), a);
  const __m128i ia = _mm_set1_epi16(short(255 - c.a));
  for (; i + 4 <= n; i += 4) {
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    __m128i olo = _mm_add_epi16(ca, mul255v(lo16(d), ia));
    __m128i ohi = _mm_add_epi16(ca, mul255v(hi16(d), ia));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), pack_opaque(olo, ohi));
  }
#endif
  // Keeps the colour's alpha in the pixel, since blend_one takes its weight from the source pixel.
  const uint32_t solid = make(c.r, c.g, c.b, c.a);
  for (; i < n; ++i) dst[i] = blend_one(dst[i], solid, {});
}

// Writes opaque pixels whatever c.a is; blend_fill_row calls it only when c.a is 255.
void fill_row(uint32_t* dst, int n, Rgba8 c) { std::fill(dst, dst + n, make(c.r, c.g, c.b, 255)); }

// Mixes towards one colour with a separate weight per pixel, as VignetteEffect::apply does with
// its stored weights. A weight of 0 leaves the colour alone and 255 replaces it. c.a is ignored,
// so any fading has to be in the weights already.
void mix_row(uint32_t* dst, const uint8_t* weights, int n, Rgba8 c) {
  int i = 0;
#ifdef ZAD_AVX2
  if (has_avx2()) i = mix_row_avx2(dst, weights, n, c);
#endif
#ifdef ZAD_SSE2
  const __m128i col = rgba16(c);
  const __m128i full = _mm_set1_epi16(255);
  for (; i + 4 <= n; i += 4) {
    int32_t four;
    std::memcpy(&four, weights + i, 4);
    // Groups without any weight are common inside a vignette's inner radius and cost one
    // comparison.
    if (four == 0) continue;
    __m128i wlo, whi;
    weights16(weights + i, wlo, whi);
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    __m128i olo = _mm_add_epi16(mul255v(lo16(d), _mm_sub_epi16(full, wlo)), mul255v(col, wlo));
    __m128i ohi = _mm_add_epi16(mul255v(hi16(d), _mm_sub_epi16(full, whi)), mul255v(col, whi));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), pack_opaque(olo, ohi));
  }
#endif
  for (; i < n; ++i) {
    if (weights[i]) dst[i] = mix_one(dst[i], c, weights[i]);
  }
}

void mix_row_const(uint32_t* dst, int n, Rgba8 c, uint32_t w) {
  if (w == 0) return;
  int i = 0;
#ifdef ZAD_SSE2
  // With one weight for the row, the colour's share is computed once, and the loop scales only the
  // target.
  const __m128i cw = mul255v(rgba16(c), _mm_set1_epi16(short(w)));
  const __m128i k = _mm_set1_epi16(short(255 - w));
  for (; i + 4 <= n; i += 4) {
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    __m128i olo = _mm_add_epi16(mul255v(lo16(d), k), cw);
    __m128i ohi = _mm_add_epi16(mul255v(hi16(d), k), cw);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), pack_opaque(olo, ohi));
  }
#endif
  for (; i < n; ++i) dst[i] = mix_one(dst[i], c, w);
}

// Here the weight is fixed and the grey level varies, the reverse of mix_row.
// StaticNoiseEffect::apply passes runs of its widened tile. k must be within 0..255, or 255 - k
// wraps.
void mix_grey_row(uint32_t* dst, const uint8_t* grey, int n, uint32_t k) {
  if (k == 0) return;
  int i = 0;
#ifdef ZAD_SSE2
  const __m128i kv = _mm_set1_epi16(short(k));
  const __m128i ik = _mm_set1_epi16(short(255 - k));
  for (; i + 4 <= n; i += 4) {
    __m128i glo, ghi;
    // weights16 serves to spread each grey level over its pixel's lanes. Zero levels are not
    // skipped as zero weights are elsewhere: a black speck still darkens the target by k.
    weights16(grey + i, glo, ghi);
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    __m128i olo = _mm_add_epi16(mul255v(lo16(d), ik), mul255v(glo, kv));
    __m128i ohi = _mm_add_epi16(mul255v(hi16(d), ik), mul255v(ghi, kv));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), pack_opaque(olo, ohi));
  }
#endif
  for (; i < n; ++i) dst[i] = mix_one(dst[i], {grey[i], grey[i], grey[i], 255}, k);
}

// Brightens towards white by each pixel's weight and the colour, and does not darken a channel.
// Zero weights are skipped because they would add nothing.
void screen_row(uint32_t* dst, const uint8_t* weights, int n, Rgba8 c) {
  int i = 0;
#ifdef ZAD_SSE2
  const __m128i col = rgba16(c);
  const __m128i full = _mm_set1_epi16(255);
  for (; i + 4 <= n; i += 4) {
    int32_t four;
    std::memcpy(&four, weights + i, 4);
    if (four == 0) continue;
    __m128i wlo, whi;
    weights16(weights + i, wlo, whi);
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    __m128i dlo = lo16(d), dhi = hi16(d);
    // The added amount is at most 255 - d, so the lanes stay within 0..255 before packing.
    __m128i olo = _mm_add_epi16(dlo, mul255v(_mm_sub_epi16(full, dlo), mul255v(col, wlo)));
    __m128i ohi = _mm_add_epi16(dhi, mul255v(_mm_sub_epi16(full, dhi), mul255v(col, whi)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), pack_opaque(olo, ohi));
  }
#endif
  for (; i < n; ++i) {
    if (weights[i]) dst[i] = screen_one(dst[i], c, weights[i]);
  }
}

// Multiplies the colours by factors where 256 is 1.0 and makes the pixels opaque. One factor above
// 256 sends the whole row to the last loop, which multiplies in 32 bits and clamps: 200 with a
// factor of 512 gives 400, stored as 255.
void scale_row(uint32_t* dst, int n, uint32_t fr, uint32_t fg, uint32_t fb) {
  int i = 0;
#ifdef ZAD_AVX2
  if (fr <= 256 && fg <= 256 && fb <= 256 && has_avx2()) i = scale_row_avx2(dst, n, fr, fg, fb);
#endif
#ifdef ZAD_SSE2
  if (fr <= 256 && fg <= 256 && fb <= 256) {
    // d * f fits 16 bits for factors up to 1.0.
    const __m128i f = _mm_setr_epi16(short(fr), short(fg), short(fb), 256, short(fr), short(fg), short(fb), 256);
    for (; i + 4 <= n; i += 4) {
      __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
      __m128i olo = _mm_srli_epi16(_mm_mullo_epi16(lo16(d), f), 8);
      __m128i ohi = _mm_srli_epi16(_mm_mullo_epi16(hi16(d), f), 8);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), pack_opaque(olo, ohi));
    }
  }
#endif
  for (; i < n; ++i) {
    const uint32_t d = dst[i];
    dst[i] = make(std::min<uint32_t>(255, (r(d) * fr) >> 8), std::min<uint32_t>(255, (g(d) * fg) >> 8),
                  std::min<uint32_t>(255, (b(d) * fb) >> 8), 255);
  }
}

// Adds one light's image, scaled by kr, kg and kb, to the factors already in the row, so several
// lights can pile up in it. Each pixel owns four 16-bit factors, the fourth being spare. An image
// channel of 128 with kr = 256 adds 128, which is half of 1.0. The caller has to put starting
// values in the row first.
void add_light_row(uint16_t* factors, const uint32_t* image, int n, uint32_t kr, uint32_t kg, uint32_t kb) {
  int i = 0;
#ifdef ZAD_SSE2
  // image * k >> 8 as the high half of (image << 8) * k.
  const __m128i k = _mm_setr_epi16(short(kr), short(kg), short(kb), 0, short(kr), short(kg), short(kb), 0);
  // Two pixels per step, because their eight factors fill one 128-bit register.
  for (; i + 2 <= n; i += 2) {
    __m128i img = _mm_slli_epi16(lo16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(image + i))), 8);
    __m128i f = _mm_loadu_si128(reinterpret_cast<const __m128i*>(factors + 4 * i));
    // The saturating add stops at 0xffff, as the clamps in the plain loop do, so piled-up lights
    // cannot wrap round to dark.
    f = _mm_adds_epu16(f, _mm_mulhi_epu16(img, k));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(factors + 4 * i), f);
  }
#endif
  for (; i < n; ++i) {
    const uint32_t p = image[i];
    uint16_t* f = factors + 4 * i;
    f[0] = static_cast<uint16_t>(std::min<uint32_t>(0xffff, f[0] + ((r(p) * kr) >> 8)));
    f[1] = static_cast<uint16_t>(std::min<uint32_t>(0xffff, f[1] + ((g(p) * kg) >> 8)));
    f[2] = static_cast<uint16_t>(std::min<uint32_t>(0xffff, f[2] + ((b(p) * kb) >> 8)));
  }
}

// Multiplies each pixel by its own factors, the last step after the lights have been added up. A
// factor of 256 keeps a channel, 128 halves it, and 384 takes 200 to 300, which is stored as 255.
void apply_light_row(uint32_t* dst, const uint16_t* factors, int n) {
  int i = 0;
#ifdef ZAD_SSE2
  for (; i + 4 <= n; i += 4) {
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    __m128i flo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(factors + 4 * i));
    // Four pixels use sixteen factors, so the second load starts eight further on, at pixel i + 2.
    __m128i fhi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(factors + 4 * i + 8));
    // d * f >> 8 as the high half of (d << 8) * f; packing saturates at 255.
    __m128i olo = _mm_mulhi_epu16(_mm_slli_epi16(lo16(d), 8), flo);
    __m128i ohi = _mm_mulhi_epu16(_mm_slli_epi16(hi16(d), 8), fhi);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), pack_opaque(olo, ohi));
  }
#endif
  for (; i < n; ++i) {
    const uint32_t d = dst[i];
    const uint16_t* f = factors + 4 * i;
    dst[i] = make(std::min<uint32_t>(255, (r(d) * f[0]) >> 8), std::min<uint32_t>(255, (g(d) * f[1]) >> 8),
                  std::min<uint32_t>(255, (b(d) * f[2]) >> 8), 255);
  }
}

}  // namespace zad::px
