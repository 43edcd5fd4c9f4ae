#pragma once
// NarrativeBackground: the root of a full-screen picture that timelines show with
// `background PATH`. It covers the viewport, knows the content path of the scene it was made from
// (its own scene file, or the path the holder gave when it wrapped a plain scene or an image) and
// fades itself in and out. Game backgrounds derive from it and add their own setup.
//
// Owned by the BackgroundHolder that shows it; freed by the holder once it has faded out.

#include <memory>
#include <string>

#include "engine/core/tween.h"
#include "engine/ui/control.h"

namespace zad {

class NarrativeBackground : public Registered<NarrativeBackground, Control> {
public:
  static constexpr const char* TYPE_NAME = "NarrativeBackground";
  static void bind(ClassBuilder<NarrativeBackground>& b);

  NarrativeBackground();

  // The content path this background shows ("stages/backgrounds/bedroom_night.json"): the scene
  // file it is the root of, else what the holder set.
  std::string content_path() const;
  void set_content_path(std::string path) { _content_path = std::move(path); }

  // Fades from transparent; 0 seconds shows it at once. Answers the tween (null when instant).
  virtual std::shared_ptr<Tween> fade_in(double seconds);
  // Fades to transparent; 0 seconds hides it at once.
  virtual std::shared_ptr<Tween> fade_out(double seconds);

private:
  std::string _content_path;
};

}  // namespace zad
