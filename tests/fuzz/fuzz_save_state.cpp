// A slot's state and info files on any bytes: plain value text, or sealed with a password.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/files/encrypted_file.h"
#include "engine/files/value_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)zad::ValueFile::decode(text, "fuzz state");
  // A sealed file: the header, salt and cipher text are all outside input.
  auto opened = zad::EncryptedFile::decrypt(std::span<const uint8_t>(data, size), "fuzz password");
  if (opened) {
    (void)zad::ValueFile::decode(std::string_view(reinterpret_cast<const char*>(opened->data()), opened->size()));
  }
  return 0;
}
