#pragma once
// HistoryLayer: the overlay that lists what has been said and chosen so far (the runner's simple
// history). A button in the top right corner opens it, as does the runner's history open request;
// while it is open the runner is paused, and a close button or the close request closes it.
// Entries are rebuilt from the runner every time it opens: a line as "Name: text" (the name in
// the speaker's colour), joins and leaves in italics, and a choice list with the chosen one in
// bold and disabled ones in brackets.
//
// Part of a LayoutStyle; the game derives its own.

#include <string>

#include "narrative/layout/layout_layer.h"

namespace zad {

class Button;
class PanelContainer;
class ScrollContainer;
class VBoxContainer;
struct HistoryEntry;

class HistoryLayer : public Registered<HistoryLayer, LayoutLayer> {
public:
  static constexpr const char* TYPE_NAME = "HistoryLayer";
  static void bind(ClassBuilder<HistoryLayer>& b);

  HistoryLayer();

  bool font_use_global_size = true;
  int font_custom_size = 28;
  bool show_open_button = true;
  bool show_close_button = true;
  bool show_all_choices = true;
  bool show_join_and_leave = true;
  bool scroll_to_bottom = true;
  bool show_name_colors = true;
  std::string name_delimeter = ": ";

  void open_history();
  void close_history();
  bool is_open() const;

  // The markup of one entry of the runner's simple history ("" drops it).
  std::string entry_text(const HistoryEntry& entry) const;

  Button* open_button() const { return _open; }
  Button* close_button() const { return _close; }
  VBoxContainer* entries() const { return _entries; }
  ScrollContainer* scroll() const { return _scroll; }

  void _runner_attached(DialogueRunner& runner) override;
  void _apply_layer_settings() override;
  void _process(double delta) override;

protected:
  // Adds the row of one entry to the list; the game's layer makes its own rows.
  virtual void add_entry(const HistoryEntry& entry);
  int entry_font_size() const { return _entry_size; }
  PanelContainer* history_box() const { return _box; }

private:
  void update_open_button();

  Button* _open = nullptr;
  PanelContainer* _box = nullptr;
  Button* _close = nullptr;
  ScrollContainer* _scroll = nullptr;
  VBoxContainer* _entries = nullptr;
  bool _scroll_pending = false;
  int _entry_size = 28;
};

}  // namespace zad
