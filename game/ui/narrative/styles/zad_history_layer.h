#pragma once
// ZADHistoryLayer: the game's history. The runner's history layer (open and close buttons and
// requests, the runner paused while open, scrolled to the newest entry) with the game's rows
// (HistoryItem: the speaker's name apart from the text), its fonts and the copper-and-dark panel.
//
// Row texts, by entry:
//   a line with a speaker     name label "ZAD" + name_delimeter, text as said
//   a line without a speaker  the text alone
//   a join or leave           "[i]" + the sentence (none at all with show_join_and_leave off)
//   a choice                  one line per offered choice, each ending in a line break:
//                             "-> [b]chosen[/b]", "-> other", "-  [i](disabled)[/i]"; with
//                             show_all_choices off only "- [b]chosen[/b]"

#include <memory>
#include <string>

#include "narrative/layout/layers/history_layer.h"

namespace zad {
class Font;
}

namespace zad::game {

class ZADHistoryLayer : public Registered<ZADHistoryLayer, HistoryLayer> {
public:
  static constexpr const char* TYPE_NAME = "ZADHistoryLayer";
  static void bind(ClassBuilder<ZADHistoryLayer>& b);

  ZADHistoryLayer();

  bool font_use_global_fonts = true;
  std::string font_custom_normal;
  std::string font_custom_bold;
  std::string font_custom_italics;
  std::string panel = "ui/narrative/styles/history/history_panel.json";
  std::string theme_file = "ui/overlay_menu/menu_theme.json";

  // The text and the name of the row an entry makes; false for an entry that makes none.
  struct Row {
    std::string text;
    std::string name;
    Color name_color{0, 0, 0, 1};
  };
  bool row_for(const HistoryEntry& entry, Row& row) const;

  void _apply_layer_settings() override;

protected:
  void add_entry(const HistoryEntry& entry) override;

private:
  std::shared_ptr<Font> _normal, _bold, _italics;
};

}  // namespace zad::game
