#pragma once
// Portrait: a character on stage. It shows the character's portrait image (fitted into its
// rectangle, feet on the bottom edge) or, when the character has none, a silhouette in the
// character's colour drawn by code, so that every joined character is visible before the game
// has pictures. The speaking character is drawn at full brightness, the others dimmed.
//
// Made and owned by the portrait layer, one per joined character.

#include <memory>
#include <string>

#include "engine/ui/control.h"

namespace zad {

class Texture;

class Portrait : public Registered<Portrait, Control> {
public:
  static constexpr const char* TYPE_NAME = "Portrait";
  static void bind(ClassBuilder<Portrait>& b);

  static constexpr double DIMMED = 0.6;

  Portrait();

  const std::string& character() const { return _character; }
  void set_character(std::string name) { _character = std::move(name); }
  const Color& color() const { return _color; }
  void set_color(const Color& color);
  // Null draws the silhouette.
  const std::shared_ptr<Texture>& image() const { return _image; }
  void set_image(std::shared_ptr<Texture> image);
  bool is_speaking() const { return _speaking; }
  void set_speaking(bool speaking);

  void _draw(Canvas& canvas) override;

private:
  void draw_silhouette(Canvas& canvas) const;

  std::string _character;
  Color _color{1, 1, 1, 1};
  std::shared_ptr<Texture> _image;
  bool _speaking = true;
};

}  // namespace zad
