/*
 * Turns HTML color text and lists of numbers into plain doubles, refusing malformed input as a
 * whole.
 */
#include "engine/core/math.h"

#include <charconv>

namespace zad {

Color Color::from_html(std::string_view hex) {
  if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
  if (hex.size() != 6 && hex.size() != 8) return {};
  uint32_t bytes[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < hex.size() / 2; ++i) {
    auto [p, ec] = std::from_chars(hex.data() + i * 2, hex.data() + i * 2 + 2, bytes[i], 16);
    // Comparing the end pointer rejects a pair such as "1g", where parsing stops early without
    // reporting an error.
    if (ec != std::errc() || p != hex.data() + i * 2 + 2) return {};
  }
  // "#ff8000" yields 255, 128, 0 and the preset alpha 255, so about (1, 0.502, 0, 1).
  return {bytes[0] / 255.0, bytes[1] / 255.0, bytes[2] / 255.0, bytes[3] / 255.0};
}

namespace detail {
// out needs room for max numbers and may be partly written when this fails.
bool read_numbers(const Value& v, double* out, size_t min, size_t max) {
  if (!v.is_list()) return false;
  const ValueList& list = v.as_list();
  if (list.size() < min || list.size() > max) return false;
  for (size_t i = 0; i < list.size(); ++i) {
    if (!list[i].is_number()) return false;
    out[i] = list[i].as_real();
  }
  return true;
}
}  // namespace detail

}  // namespace zad
