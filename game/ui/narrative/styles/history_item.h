#pragma once
// HistoryItem: one row of the history: the speaker's name in its colour (hidden for narration),
// an optional icon, and the rich text of what was said or chosen.

#include <memory>
#include <string>

#include "engine/ui/box_container.h"

namespace zad {
class Label;
class RichTextLabel;
class Texture;
class TextureRect;
}  // namespace zad

namespace zad::game {

class HistoryItem : public Registered<HistoryItem, HBoxContainer> {
public:
  static constexpr const char* TYPE_NAME = "HistoryItem";

  HistoryItem();

  void load_info(const std::string& text, const std::string& character = "",
                 const Color& character_color = Color(0, 0, 0, 1), std::shared_ptr<Texture> icon = nullptr);
  void set_font_size(int size);

  RichTextLabel* text_box() const { return _text; }
  Label* name_label() const { return _name; }
  TextureRect* icon() const { return _icon; }

private:
  TextureRect* _icon = nullptr;
  Label* _name = nullptr;
  RichTextLabel* _text = nullptr;
};

}  // namespace zad::game
