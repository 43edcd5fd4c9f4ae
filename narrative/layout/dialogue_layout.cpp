/*
 * Reacts to the runner's signals by choosing a style name, finding or making the style for it, and
 * showing that one while hiding the one before. Styles are children of this node; _made remembers
 * them by name and _style points to the one shown last, both weakly, so a deleted style reads as
 * null. show_style() is the only way in for making a style, and free_style() drops them all, so
 * the next show builds afresh.
 */
#include "narrative/layout/dialogue_layout.h"

#include "engine/core/log.h"
#include "engine/resources/packed_scene.h"
#include "engine/resources/resource_loader.h"
#include "narrative/layout/default_layout_style.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad {

void DialogueLayout::bind(ClassBuilder<DialogueLayout>& b) {
  b.property("style_scene", &DialogueLayout::style_scene, &DialogueLayout::set_style_scene);
  b.method("show_style", &DialogueLayout::show_style);
  b.method("hide_style", &DialogueLayout::hide_style);
}

DialogueLayout::DialogueLayout() = default;

// The runner keeps the style weakly: nothing to undo here (the runner may be half gone already).
DialogueLayout::~DialogueLayout() = default;

DialogueLayout* DialogueLayout::attach(DialogueRunner& runner) {
  auto* layout = runner.make_child<DialogueLayout>("DialogueLayout");
  layout->set_runner(&runner);
  return layout;
}

DialogueRunner* DialogueLayout::runner() const { return _runner.get(); }

// Safe to call again with another runner or null: the old runner's signals are disconnected before
// the new ones are connected.
void DialogueLayout::set_runner(DialogueRunner* runner) {
  if (DialogueRunner* old = _runner.get()) {
    old->timeline_started.disconnect(this);
    old->timeline_ended.disconnect(this);
    old->background_changed.disconnect(this);
    old->style_changed.disconnect(this);
  }
  // Must come before _runner changes: free_style() uses the old runner to clear its active layout
  // node.
  free_style();
  _runner.reset(runner);
  if (!runner) return;
  runner->timeline_started.connect(this, [this] { show_style(); });
  runner->timeline_ended.connect(this, [this] { on_timeline_ended(); });
  runner->background_changed.connect(this, [this](const std::string& scene, double) { on_background_changed(scene); });
  runner->style_changed.connect(this, [this](const std::string&) { on_style_changed(); });
  // A runner already in a timeline has sent its start signal before this connection existed, so
  // the style is shown here.
  if (runner->is_running()) show_style();
}

void DialogueLayout::set_style_scene(std::string path) {
  if (path == _style_scene) return;
  _style_scene = std::move(path);
  // Read before free_style(), which resets _style. A hidden style is not rebuilt now but at the
  // next show.
  const bool shown = style() && style()->is_visible();
  free_style();
  if (shown) show_style();
}

// Makers cannot be compared, so every call frees the made styles, named ones included, and
// rebuilds the visible one.
void DialogueLayout::set_style_maker(StyleMaker maker) {
  _maker = std::move(maker);
  const bool shown = style() && style()->is_visible();
  free_style();
  if (shown) show_style();
}

void DialogueLayout::set_named_style_maker(const std::string& name, StyleMaker maker) {
  if (maker) {
    // Affects only styles made from now on; one already in _made under this name is used until
    // free_style().
    _named_makers[name] = std::move(maker);
  } else if (auto it = _named_makers.find(name); it != _named_makers.end()) {
    _named_makers.erase(it);
  }
}

bool DialogueLayout::has_named_style(std::string_view name) const {
  return _named_makers.find(name) != _named_makers.end();
}

LayoutStyle* DialogueLayout::made_style(std::string_view name) const {
  auto it = _made.find(name);
  LayoutStyle* s = it == _made.end() ? nullptr : it->second.get();
  // A style waiting for deletion counts as missing, so show_style() makes a new one instead of
  // showing a node about to vanish.
  return s && !s->is_queued_for_deletion() ? s : nullptr;
}

std::string DialogueLayout::wanted_style() const {
  DialogueRunner* r = runner();
  const std::string name = r ? r->style_name() : std::string(DialogueRunner::DEFAULT_STYLE);
  if (name == DialogueRunner::DEFAULT_STYLE || has_named_style(name)) return name;
  if (_unknown_reported != name) {
    _unknown_reported = name;  // once per name, not once per line
    log::error("[Narrative] Unknown dialogue style '" + name + "': the default style shows instead");
  }
  return DialogueRunner::DEFAULT_STYLE;
}

// First match wins: a maker registered for the name, the general maker, the style scene, then the
// built-in style. The name comes from wanted_style(), so without a maker of its own it is the
// default name.
std::unique_ptr<LayoutStyle> DialogueLayout::make_style(const std::string& name) const {
  if (auto it = _named_makers.find(name); it != _named_makers.end()) return it->second();
  if (_maker) return _maker();
  if (_style_scene.empty()) return std::make_unique<DefaultLayoutStyle>();
  ResourceLoader* loader = ResourceLoader::current();
  if (!loader) {
    log::error("[Narrative] Dialogue style '" + _style_scene + "' cannot be loaded: no resource loader");
    return nullptr;
  }
  auto scene = loader->load_as<PackedScene>(_style_scene);
  if (!scene) return nullptr;
  auto style = scene->instantiate_as<LayoutStyle>();
  if (!style) log::error("[Narrative] Dialogue style '" + _style_scene + "' has no LayoutStyle at its root");
  return style;
}

LayoutStyle* DialogueLayout::show_style() {
  DialogueRunner* r = runner();
  if (!r) return nullptr;
  const std::string name = wanted_style();
  LayoutStyle* s = made_style(name);
  if (!s) {
    std::unique_ptr<LayoutStyle> made = make_style(name);
    // Nothing has been changed yet at this point, so a failed make leaves the earlier style on
    // screen.
    if (!made) return nullptr;
    // A timeline's "zad" style becomes the node "DialogueStyle_zad".
    made->set_name(name == DialogueRunner::DEFAULT_STYLE ? std::string("DialogueStyle") : "DialogueStyle_" + name);
    // Set before apply_layers(), since a layer may ask its runner for current state there, as
    // ChoiceLayer does for a choice already on offer.
    made->set_runner(r);
    s = add_child(std::move(made));
    _made[name].reset(s);
    // Runs only when a style is made; one taken from _made is shown again with the settings it
    // has.
    s->apply_layers();
  }
  // The old style stays in _made, so switching back to it needs no new make.
  if (LayoutStyle* old = style(); old && old != s) old->hide();
  _style.reset(s);
  _style_shown = name;
  s->show();
  r->set_active_layout_node(s);
  return s;
}

void DialogueLayout::hide_style() {
  if (LayoutStyle* s = style()) s->hide();
}

void DialogueLayout::free_style() {
  DialogueRunner* r = runner();
  for (auto& [name, weak] : _made) {
    LayoutStyle* s = weak.get();
    if (!s) continue;
    // Only a node of this layout is cleared; an active node set by someone else stays.
    if (r && r->active_layout_node() == s) r->set_active_layout_node(nullptr);
    // Hiding works at once, while queue_free() only queues the deletion.
    s->hide();
    s->queue_free();
  }
  _made.clear();
  _style.reset();
  _style_shown.clear();
}

void DialogueLayout::on_style_changed() {
  DialogueRunner* r = runner();
  if (!r || !r->is_running()) return;  // the next start shows the style it names
  // Compares resolved names: going from one unknown name to another gives the default both times
  // and swaps nothing. The second test covers a style that was freed meanwhile.
  if (wanted_style() != _style_shown || !style()) show_style();
}

void DialogueLayout::on_timeline_ended() {
  DialogueRunner* r = runner();
  // If the runner is already in another timeline when this notice arrives, the style is still
  // needed.
  if (!r || r->is_running()) return;
  switch (_end_behaviour) {
    case EndBehaviour::Keep:
      return;
    case EndBehaviour::Free:
      free_style();
      return;
    case EndBehaviour::Hide:
      // A background outlives its timeline: the style stays until it is cleared.
      if (r->background().empty()) hide_style();
      return;
  }
}

// Handles only the time between timelines; while one runs, its style is already up. Clearing the
// background completes the hide that on_timeline_ended() put off, and with Keep or Free changes
// nothing.
void DialogueLayout::on_background_changed(const std::string& scene) {
  DialogueRunner* r = runner();
  if (!r || r->is_running()) return;
  // Outside a timeline (a loaded state, a cleared background after the end).
  if (!scene.empty()) {
    show_style();
  } else if (_end_behaviour == EndBehaviour::Hide) {
    hide_style();
  }
}

}  // namespace zad
