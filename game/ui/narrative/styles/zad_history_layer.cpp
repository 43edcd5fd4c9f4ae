/*
 * Turns the runner's history entries into rows of the history list. _apply_layer_settings resolves
 * the fonts, the panel and the theme; add_entry then asks row_for for an entry's text, name and
 * colour and builds a HistoryItem from them. The fonts are kept in members, so rows use what the
 * last apply found.
 */
#include "game/ui/narrative/styles/zad_history_layer.h"

#include "engine/resources/resource_loader.h"
#include "engine/ui/box_container.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/style_box.h"
#include "engine/ui/theme.h"
#include "game/ui/narrative/styles/history_item.h"
#include "game/ui/narrative/styles/style_files.h"
#include "narrative/runner/history_entry.h"

namespace zad::game {

void ZADHistoryLayer::bind(ClassBuilder<ZADHistoryLayer>& b) {
  b.field("font_use_global_fonts", &ZADHistoryLayer::font_use_global_fonts);
  b.field("font_custom_normal", &ZADHistoryLayer::font_custom_normal);
  b.field("font_custom_bold", &ZADHistoryLayer::font_custom_bold);
  b.field("font_custom_italics", &ZADHistoryLayer::font_custom_italics);
  b.field("panel", &ZADHistoryLayer::panel);
  b.field("theme_file", &ZADHistoryLayer::theme_file);
}

ZADHistoryLayer::ZADHistoryLayer() { font_custom_size = 15; }

void ZADHistoryLayer::_apply_layer_settings() {
  HistoryLayer::_apply_layer_settings();
  // The global font is tried first, then the custom one. Clearing _normal beforehand keeps a font
  // from an earlier apply from lingering; if neither loads it stays null and add_entry sets no
  // override.
  _normal = nullptr;
  const std::string global = get_global_setting("font", Value("")).as_text();
  if (font_use_global_fonts && content_exists(global)) _normal = load_font(global);
  if (!_normal && content_exists(font_custom_normal)) _normal = load_font(font_custom_normal);
  _bold = content_exists(font_custom_bold) ? load_font(font_custom_bold) : nullptr;
  _italics = content_exists(font_custom_italics) ? load_font(font_custom_italics) : nullptr;
  if (auto style = load_panel(panel)) history_box()->add_theme_stylebox_override("panel", style);
  // The buttons and the title as the menus draw them.
  if (ResourceLoader* loader = ResourceLoader::current(); loader && content_exists(theme_file)) {
    if (auto theme = loader->load_as<Theme>(theme_file)) set_theme(theme);
  }
}

// Fills row and answers true, or answers false when the entry gets no row, as with joins and
// leaves while show_join_and_leave is off. row is reset first, so a reused one carries nothing
// over.
bool ZADHistoryLayer::row_for(const HistoryEntry& entry, Row& row) const {
  row = Row();
  switch (entry.kind) {
    case HistoryEntry::Kind::Text:
      row.text = entry.text;
      if (!entry.character.empty()) {
        row.name = entry.character + name_delimeter;
        // With name colours off, or no colour in the entry, the default colour of Row stays.
        if (show_name_colors && !entry.character_color.empty())
          row.name_color = Color::from_html(entry.character_color);
      }
      return true;
    case HistoryEntry::Kind::Character:
      if (!show_join_and_leave) return false;
      row.text = "[i]" + entry.text;
      return true;
    case HistoryEntry::Kind::Choice:
      if (!show_all_choices) {
        row.text = "- [b]" + entry.text + "[/b]\n";
        return true;
      }
      // Lists the options in their order, testing for disabled ones first because they need
      // choice_text to get their wording. With A, B and a disabled C, and B chosen, the lines are
      // A after an arrow, B after an arrow in bold, and C after a dash, in brackets and italics.
      for (const std::string& c : entry.all_choices) {
        if (HistoryEntry::is_disabled_choice(c)) {
          row.text += "-  [i](" + HistoryEntry::choice_text(c) + ")[/i]\n";
        } else if (c == entry.text) {
          row.text += "-> [b]" + c + "[/b]\n";
        } else {
          row.text += "-> " + c + "\n";
        }
      }
      return true;
  }
  return false;
}

void ZADHistoryLayer::add_entry(const HistoryEntry& entry) {
  Row row;
  // Leaving before the item is made keeps skipped entries from adding an empty row.
  if (!row_for(entry, row)) return;
  auto* item = entries()->make_child<HistoryItem>("HistoryItem");
  item->set_font_size(entry_font_size());
  RichTextLabel* text = item->text_box();
  // A font that was not found is skipped, so the row keeps its own font for that style.
  if (_normal) text->add_theme_font_override("normal_font", _normal);
  if (_bold) text->add_theme_font_override("bold_font", _bold);
  if (_italics) text->add_theme_font_override("italics_font", _italics);
  item->load_info(row.text, row.name, row.name_color);
}

}  // namespace zad::game
