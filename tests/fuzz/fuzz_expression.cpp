// Timeline expressions on any bytes: parsed, evaluated against a few variables, and printed.
#include <cstddef>
#include <cstdint>
#include <string>

#include "narrative/timeline/expression.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto expression = zad::Expression::parse(text);
  if (!expression) return 0;
  // One variable for each of four value kinds, so that operators meet matching and mixed operands.
  // Other paths return nothing, which takes evaluation through its unknown variable case.
  const auto lookup = [](std::string_view path) -> std::optional<zad::Value> {
    if (path == "a") return zad::Value(3);
    if (path == "b") return zad::Value(2.5);
    if (path == "c") return zad::Value("text");
    if (path == "d") return zad::Value(true);
    return std::nullopt;
  };
  // Evaluation may fail on a well-formed expression. The results are dropped because only crashes
  // and sanitizer reports count.
  std::string error;
  (void)expression->evaluate(lookup, &error);
  (void)expression->canonical();
  (void)expression->variable_paths();
  return 0;
}
