// The value reader (save files, slot info, literals in timelines) on any bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/value.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  if (auto value = zad::Value::parse(text, &error)) {
    // What was read is written and read again, as a save and its load do.
    const std::string written = value->to_text();
    (void)zad::Value::parse(written);
    (void)value->deep_copy();
  }
  return 0;
}
