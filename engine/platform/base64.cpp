/*
 * Converts between bytes and Base64 with libsodium, the text functions wrapping the byte ones;
 * when the library cannot start, decoding answers nullopt and encoding an empty string.
 */
#include "engine/platform/base64.h"

#include <sodium.h>

namespace zad {

namespace {
bool sodium_ready() {
  // sodium_init answers 1 when it has already run, so just a negative result is a failure. The
  // static keeps the first answer for later calls.
  static const bool ok = sodium_init() >= 0;
  return ok;
}
}  // namespace

std::optional<std::vector<uint8_t>> base64_decode(std::string_view text) {
  if (!sodium_ready()) return std::nullopt;
  // Room for the largest result, as four characters hold three bytes: 10 characters reserve 9
  // bytes, and len trims the excess afterwards.
  std::vector<uint8_t> out(text.size() / 4 * 3 + 3);
  size_t len = 0;
  const char* end = nullptr;
  if (sodium_base642bin(out.data(), out.size(), text.data(), text.size(), " \t\r\n", &len, &end,
                        sodium_base64_VARIANT_ORIGINAL) != 0) {
    return std::nullopt;
  }
  // sodium stops quietly at the first character it cannot read: that is an error here.
  if (end != text.data() + text.size()) return std::nullopt;
  out.resize(len);
  return out;
}

std::optional<std::string> base64_decode_text(std::string_view text) {
  auto bytes = base64_decode(text);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

std::string base64_encode(std::span<const uint8_t> bytes) {
  if (!sodium_ready()) return {};
  std::string out(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(out.data(), out.size(), bytes.data(), bytes.size(), sodium_base64_VARIANT_ORIGINAL);
  out.resize(out.size() - 1);  // the terminating zero
  return out;
}

std::string base64_encode_text(std::string_view text) {
  return base64_encode(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace zad
