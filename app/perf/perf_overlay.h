#pragma once
// PerfOverlay: the frame-time readout of --perf. It draws a small picture: the intervals of the
// last frames as a graph (lines at 16.7 and 33 ms), their p50/p95/p99, the last present time and
// the current room. The Display shows it over the frame in the window only, so screenshots and
// save thumbnails never contain it.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture_cache.h"

namespace zad {

class FrameTimes;
class Texture;

class PerfOverlay {
public:
  static constexpr int WIDTH = 440;
  static constexpr int HEIGHT = 150;

  // Draws the picture anew from the frames kept.
  void update(const FrameTimes& times, double last_present_ms, const std::string& room);
  const std::shared_ptr<Texture>& picture() const { return _picture; }

private:
  std::shared_ptr<Texture> _picture;
  std::vector<uint32_t> _pixels;
  TextureCache _cache;
};

}  // namespace zad
