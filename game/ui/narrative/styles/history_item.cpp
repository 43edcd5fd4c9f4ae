/*
 * Lays out one history row as icon, name and text, built once in the constructor and filled by
 * load_info(), which hides the parts it gets no data for.
 */
#include "game/ui/narrative/styles/history_item.h"

#include "engine/scene2d/texture_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/rich_text_label.h"

namespace zad::game {

HistoryItem::HistoryItem() {
  mouse_filter = MouseFilter::Ignore;
  set_separation(12);
  _icon = make_child<TextureRect>("Icon");
  _icon->mouse_filter = MouseFilter::Ignore;
  _icon->hide();
  _name = make_child<Label>("Name");
  // Names and lines are shown exactly as handed in, not looked up again as translation keys.
  _name->auto_translate = false;
  _name->mouse_filter = MouseFilter::Ignore;
  _text = make_child<RichTextLabel>("Text");
  _text->auto_translate = false;
  _text->mouse_filter = MouseFilter::Ignore;
  _text->set_fit_content(true);
  _text->set_h_size_flags(Control::SIZE_EXPAND_FILL);
}

void HistoryItem::load_info(const std::string& text, const std::string& character, const Color& character_color,
                            std::shared_ptr<Texture> icon) {
  _text->set_text(text);
  _name->set_visible(!character.empty());
  if (!character.empty()) {
    _name->set_text(character);
    _name->add_theme_color_override("font_color", character_color);
  }
  // Has to come before the move below, which leaves `icon` empty.
  _icon->set_visible(static_cast<bool>(icon));
  if (icon) _icon->set_texture(std::move(icon));
}

void HistoryItem::set_font_size(int size) {
  _name->add_theme_font_size_override("font_size", size);
  // Rich text has a separate size for each font style; leaving one out would keep, say, bold words
  // at their old size.
  for (const char* name : {"normal_font_size", "bold_font_size", "italics_font_size", "bold_italics_font_size"})
    _text->add_theme_font_size_override(name, size);
}

}  // namespace zad::game
