// png_pixel_check: checks pixels of a PNG (a scenario's screenshot).
//
//   png_pixel_check FILE X,Y=#rrggbb [X,Y=#rrggbb ...] [--tolerance N]
//
// Each pixel's channels must be within the tolerance (default 6) of the colour. Prints one line
// per mismatch and exits 1 when any pixel is off, 2 when the arguments or the file are wrong.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/files/image_io.h"

namespace {

struct Expectation {
  int x = 0, y = 0;
  int r = 0, g = 0, b = 0;
  std::string text;
};

bool parse(const std::string& arg, Expectation& e) {
  unsigned rgb = 0;
  char hash = 0;
  if (std::sscanf(arg.c_str(), "%d,%d=%c%6x", &e.x, &e.y, &hash, &rgb) != 4 || hash != '#') return false;
  e.r = static_cast<int>((rgb >> 16) & 0xFF);
  e.g = static_cast<int>((rgb >> 8) & 0xFF);
  e.b = static_cast<int>(rgb & 0xFF);
  e.text = arg;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: png_pixel_check FILE X,Y=#rrggbb [...] [--tolerance N]\n");
    return 2;
  }
  int tolerance = 6;
  std::vector<Expectation> checks;
  for (int i = 2; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--tolerance" && i + 1 < argc) {
      tolerance = std::atoi(argv[++i]);
      continue;
    }
    Expectation e;
    if (!parse(a, e)) {
      std::fprintf(stderr, "png_pixel_check: not X,Y=#rrggbb: %s\n", a.c_str());
      return 2;
    }
    checks.push_back(e);
  }
  auto image = zad::load_png_from_disk(argv[1]);
  if (!image) {
    std::fprintf(stderr, "png_pixel_check: cannot read %s\n", argv[1]);
    return 2;
  }
  int failures = 0;
  for (const auto& e : checks) {
    if (e.x < 0 || e.y < 0 || e.x >= image->width() || e.y >= image->height()) {
      std::fprintf(stderr, "%s: %s is outside the %dx%d image\n", argv[1], e.text.c_str(), image->width(),
                   image->height());
      ++failures;
      continue;
    }
    zad::Color c = image->pixel(e.x, e.y);
    int r = c.r8(), g = c.g8(), b = c.b8();
    if (std::abs(r - e.r) > tolerance || std::abs(g - e.g) > tolerance || std::abs(b - e.b) > tolerance) {
      std::fprintf(stderr, "%s: pixel %d,%d is #%02x%02x%02x, expected %s\n", argv[1], e.x, e.y, r, g, b,
                   e.text.c_str());
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
