// The config reader (global_info.txt, settings) on any bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/files/config_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zad::ConfigFile config;
  if (config.parse(std::string_view(reinterpret_cast<const char*>(data), size))) {
    (void)config.to_text();
  }
  return 0;
}
