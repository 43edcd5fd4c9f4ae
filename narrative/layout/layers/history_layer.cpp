/*
 * Builds the history overlay in code and fills it from the runner on demand. Opening pauses the
 * runner, rebuilds the rows through entry_text and add_entry, and swaps the open button for the
 * box. Scrolling to the newest row is left to a later _process call, since the new rows have not
 * been laid out yet. Closing resumes the runner and works out again whether the open button shows.
 */
#include "narrative/layout/layers/history_layer.h"

#include "engine/core/scene_tree.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/gui_input.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/style_box_flat.h"
#include "narrative/runner/dialogue_runner.h"
#include "narrative/runner/history_entry.h"

namespace zad {
void HistoryLayer::bind(ClassBuilder<HistoryLayer>& b) {
  b.field("font_use_global_size", &HistoryLayer::font_use_global_size);
  b.field("font_custom_size", &HistoryLayer::font_custom_size);
  b.field("show_open_button", &HistoryLayer::show_open_button);
  b.field("show_close_button", &HistoryLayer::show_close_button);
  b.field("show_all_choices", &HistoryLayer::show_all_choices);
  b.field("show_join_and_leave", &HistoryLayer::show_join_and_leave);
  b.field("scroll_to_bottom", &HistoryLayer::scroll_to_bottom);
  b.field("show_name_colors", &HistoryLayer::show_name_colors);
  b.field("name_delimeter", &HistoryLayer::name_delimeter);
  b.method("open_history", &HistoryLayer::open_history);
  b.method("close_history", &HistoryLayer::close_history);
}

HistoryLayer::HistoryLayer() {
  _open = make_child<Button>("HistoryButton");
  _open->set_text("History");
  _open->set_anchors_preset(LayoutPreset::TopRight);
  // The left and right offsets below are equal, as are top and bottom, so the button takes its
  // size from its content; growing towards Begin spreads it left from a point 32 pixels inside the
  // right edge.
  _open->grow_horizontal = GrowDirection::Begin;
  _open->set_offset(Side::Left, -32);
  _open->set_offset(Side::Top, 28);
  _open->set_offset(Side::Right, -32);
  _open->set_offset(Side::Bottom, 28);
  _open->pressed.connect(this, [this] { open_history(); });

  // The open history takes every click, so nothing under it advances.
  _box = make_child<PanelContainer>("HistoryBox");
  _box->set_anchors_and_offsets_preset(LayoutPreset::FullRect, 60);
  auto style = std::make_shared<StyleBoxFlat>();
  // Nearly opaque: the lines must read over any room.
  style->bg_color = Color(0.04, 0.035, 0.06, 0.985);
  style->set_corner_radius_all(16);
  style->content_margin = {48, 36, 48, 36};
  _box->add_theme_stylebox_override("panel", style);
  auto* column = _box->make_child<VBoxContainer>("Column");
  column->set_separation(20);
  auto* header = column->make_child<HBoxContainer>("Header");
  auto* title = header->make_child<Label>("Title");
  title->set_text("History");
  title->set_h_size_flags(Control::SIZE_EXPAND_FILL);
  title->add_theme_font_size_override("font_size", 40);
  _close = header->make_child<Button>("HistoryClose");
  _close->set_text("Close");
  _close->pressed.connect(this, [this] { close_history(); });
  _scroll = column->make_child<ScrollContainer>("HistoryScroll");
  _scroll->set_v_size_flags(Control::SIZE_EXPAND_FILL);
  _entries = _scroll->make_child<VBoxContainer>("HistoryEntries");
  _entries->set_h_size_flags(Control::SIZE_EXPAND_FILL);
  _entries->set_separation(14);
  // Starts hidden because is_open reads the box's visibility; there is no separate open flag.
  _box->hide();
}

void HistoryLayer::_runner_attached(DialogueRunner& runner) {
  runner.history_open_requested.connect(this, [this] { open_history(); });
  runner.history_close_requested.connect(this, [this] { close_history(); });
}

void HistoryLayer::_apply_layer_settings() {
  DialogueRunner* r = runner();
  set_visible(r != nullptr);
  // add_entry reads this size when it builds a row, so a change reaches the list the next time it
  // opens.
  _entry_size = font_use_global_size
                    ? static_cast<int>(get_global_setting("font_size", font_custom_size).as_int(font_custom_size))
                    : font_custom_size;
  if (auto font = load_font(get_global_setting("font", Value("")).as_text())) {
    _open->add_theme_font_override("font", font);
    _close->add_theme_font_override("font", font);
  }
  update_open_button();
}

bool HistoryLayer::is_open() const { return _box->is_visible(); }

std::string HistoryLayer::entry_text(const HistoryEntry& entry) const {
  switch (entry.kind) {
    case HistoryEntry::Kind::Text:
      if (entry.character.empty()) return entry.text;
      if (show_name_colors && !entry.character_color.empty())
        return "[color=" + entry.character_color + "]" + entry.character + name_delimeter + "[/color]" + entry.text;
      return entry.character + name_delimeter + entry.text;
    case HistoryEntry::Kind::Character:
      return show_join_and_leave ? "[i]" + entry.text + "[/i]" : std::string();
    case HistoryEntry::Kind::Choice: {
      if (!show_all_choices) return "- [b]" + entry.text + "[/b]";
      std::string lines;
      // With "Stay" and "Go" on offer and "Go" chosen, this gives "-> Stay", a newline, then "->
      // [b]Go[/b]". The disabled test comes first because such a choice has to be read through
      // choice_text.
      for (const std::string& c : entry.all_choices) {
        if (!lines.empty()) lines += "\n";
        if (HistoryEntry::is_disabled_choice(c)) {
          lines += "-  [i](" + HistoryEntry::choice_text(c) + ")[/i]";
        } else if (c == entry.text) {
          lines += "-> [b]" + c + "[/b]";
        } else {
          lines += "-> " + c;
        }
      }
      return lines;
    }
  }
  return {};
}

void HistoryLayer::open_history() {
  DialogueRunner* r = runner();
  // Without a runner there is no history to list and nothing to pause, so the overlay stays as it
  // was.
  if (!r) return;
  r->set_paused(true);
  while (_entries->child_count() > 0) _entries->remove_child(_entries->child(_entries->child_count() - 1));
  for (const HistoryEntry& entry : r->simple_history()) add_entry(entry);
  _scroll_pending = scroll_to_bottom && _entries->child_count() > 0;
  _open->hide();
  _close->set_visible(show_close_button);
  _box->show();
}

void HistoryLayer::add_entry(const HistoryEntry& entry) {
  const std::string markup = entry_text(entry);
  if (markup.empty()) return;
  auto* item = _entries->make_child<RichTextLabel>("Entry");
  item->auto_translate = false;
  item->mouse_filter = MouseFilter::Ignore;
  item->set_fit_content(true);
  // Each font style has its own size, so all four are set; otherwise the bold and italic parts
  // that entry_text produces would keep the theme's size.
  for (const char* name : {"normal_font_size", "bold_font_size", "italics_font_size", "bold_italics_font_size"})
    item->add_theme_font_size_override(name, _entry_size);
  item->set_text(markup);
}

void HistoryLayer::close_history() {
  // The box closes even when the runner is gone; only the resume needs one.
  if (DialogueRunner* r = runner()) r->set_paused(false);
  _box->hide();
  // Must follow hide(), because the button shows only when is_open() is false.
  update_open_button();
}

void HistoryLayer::update_open_button() {
  DialogueRunner* r = runner();
  _open->set_visible(show_open_button && r && r->simple_history_enabled() && !is_open());
}

void HistoryLayer::_process(double) {
  // The request stays pending until the box is really visible in a tree, so it is not lost when a
  // parent is hidden while the history opens.
  if (!_scroll_pending || !_box->is_visible_in_tree() || !get_tree()) return;
  GuiInput::of(*get_tree()).flush_layout();  // the entries' heights decide how far to go
  _scroll->set_scroll_vertical(_scroll->max_scroll().y);
  // Cleared once the jump is made, so it happens once per opening and the player can scroll freely
  // afterwards.
  _scroll_pending = false;
}

}  // namespace zad
