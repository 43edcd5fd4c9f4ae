#pragma once
// Base64 (the standard alphabet with padding) through libsodium. Decoding skips white space and
// answers nullopt for anything else that is not Base64.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zad {

std::optional<std::vector<uint8_t>> base64_decode(std::string_view text);
// Decoded bytes as text (a key given as Base64).
std::optional<std::string> base64_decode_text(std::string_view text);
std::string base64_encode(std::span<const uint8_t> bytes);
std::string base64_encode_text(std::string_view text);

}  // namespace zad
