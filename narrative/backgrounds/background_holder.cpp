/*
 * Keeps one background current and swaps it for the next. show_background turns a path into a node
 * with load and gives it to replace, which clear_background calls with no node. replace makes the
 * newcomer current and then passes the old node to retire, which frees it after its fade. During a
 * fade both nodes are children of the holder, but only the newcomer answers to current().
 */
#include "narrative/backgrounds/background_holder.h"

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/render/viewport.h"
#include "engine/resources/packed_scene.h"
#include "engine/resources/resource_loader.h"
#include "engine/scene2d/texture_rect.h"
#include "narrative/backgrounds/narrative_background.h"

namespace zad {
namespace {

bool ends_with(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

void BackgroundHolder::bind(ClassBuilder<BackgroundHolder>& b) {
  b.property("lets_pointer_through", &BackgroundHolder::lets_pointer_through,
             &BackgroundHolder::set_lets_pointer_through);
  b.read_only("current_path", &BackgroundHolder::current_path);
  // The fade is optional and defaults to 0.0, an instant change; the path is required, so an empty
  // argument list fails before a[0] is read.
  b.method_raw("show_background", [](BackgroundHolder& h, const ValueList& a) {
    if (a.empty()) return CallResult::failure("show_background: needs a path");
    return CallResult::success(h.show_background(a[0].as_text(), a.size() > 1 ? a[1].as_real() : 0.0));
  });
  b.method_raw("clear_background", [](BackgroundHolder& h, const ValueList& a) {
    h.clear_background(a.empty() ? 0.0 : a[0].as_real());
    return CallResult::success();
  });
}

BackgroundHolder::BackgroundHolder() {
  set_anchors_and_offsets_preset(LayoutPreset::FullRect);
  mouse_filter = MouseFilter::Ignore;  // nothing shown yet
}

NarrativeBackground* BackgroundHolder::current() const { return _current.get(); }

std::unique_ptr<NarrativeBackground> BackgroundHolder::load(std::string_view path) const {
  ResourceLoader* loader = ResourceLoader::current();
  if (!loader) {
    log::error("[Narrative] Background '" + std::string(path) + "' cannot be loaded: no resource loader");
    return nullptr;
  }
  // Timelines usually name a scene without its extension.
  std::string ref(path);
  // The .json form is tried first, so "bedroom" becomes "bedroom.json" even if "bedroom.png"
  // exists too. When neither exists, ref stays as written and the scene load below decides the
  // outcome.
  if (!ends_with(ref, ".json") && !ends_with(ref, ".png")) {
    if (loader->exists(ref + ".json")) {
      ref += ".json";
    } else if (loader->exists(ref + ".png")) {
      ref += ".png";
    }
  }
  if (ends_with(ref, ".png")) {
    auto texture = loader->load_as<Texture>(ref);
    if (!texture) return nullptr;  // the loader said why
    auto background = std::make_unique<NarrativeBackground>();
    background->set_content_path(loader->path_of(ref).value_or(ref));
    // Covers the screen whatever the image's own size.
    auto* image = background->make_child<TextureRect>("Image");
    image->set_size({Viewport::WIDTH, Viewport::HEIGHT});
    image->stretch_mode = StretchMode::KeepAspectCovered;
    image->set_texture(std::move(texture));
    return background;
  }
  auto scene = loader->load_as<PackedScene>(ref);
  if (!scene) return nullptr;
  std::unique_ptr<Node> root = scene->instantiate();
  if (!root) return nullptr;
  // root lets go only after the cast has succeeded; without release() two owners would delete the
  // same node.
  if (auto* own = dynamic_cast<NarrativeBackground*>(root.get())) {
    root.release();
    return std::unique_ptr<NarrativeBackground>(own);
  }
  auto background = std::make_unique<NarrativeBackground>();
  background->set_content_path(root->scene_file_path().empty() ? ref : root->scene_file_path());
  background->add_child(std::move(root));
  return background;
}

bool BackgroundHolder::show_background(std::string_view path, double fade_seconds) {
  if (path.empty()) {
    clear_background(fade_seconds);
    return true;
  }
  // Compares the path as given, so "a" followed by "a.json" loads and fades again. current() is
  // checked as well because the weak reference is null once the node has been freed elsewhere, and
  // then the same path has to load anew.
  if (path == _path && current()) return true;
  std::unique_ptr<NarrativeBackground> next = load(path);
  if (!next) {
    log::error("[Narrative] Background '" + std::string(path) + "' cannot be shown");
    return false;
  }
  replace(std::move(next), std::string(path), fade_seconds);
  return true;
}

void BackgroundHolder::clear_background(double fade_seconds) { replace(nullptr, {}, fade_seconds); }

void BackgroundHolder::replace(std::unique_ptr<NarrativeBackground> next, std::string path, double fade_seconds) {
  // Taken before _current is reset, because retire still needs the old node. With a fade of 0,
  // background_left is raised inside retire, and its listeners already find the new path and node
  // in place.
  NarrativeBackground* old = current();
  _path = std::move(path);
  _current.reset();
  if (next) {
    // Its own controls may take the pointer; what they leave goes on to the holder.
    next->mouse_filter = MouseFilter::Pass;
    NarrativeBackground* shown = add_child(std::move(next));
    _current.reset(shown);
    shown->fade_in(fade_seconds);
  }
  if (old) {
    old->mouse_filter = MouseFilter::Ignore;
    retire(old, fade_seconds);
  }
  update_pointer_filter();
}

void BackgroundHolder::retire(NarrativeBackground* old, double fade_seconds) {
  // Held weakly because the node may be gone before the fade ends; the queued check keeps it from
  // being announced twice.
  Weak<NarrativeBackground> leaving(old);
  auto done = [this, leaving] {
    NarrativeBackground* b = leaving.get();
    if (!b || b->is_queued_for_deletion()) return;
    const std::string path = b->content_path();
    b->queue_free();
    background_left.emit(path);
  };
  auto tween = old->fade_out(fade_seconds);
  if (!tween) {
    done();
    return;
  }
  // The tween belongs to the leaving background, so it dies with it; `this` outlives it.
  tween->finished.connect(this, done, ConnectFlags::Once);
}

void BackgroundHolder::set_lets_pointer_through(bool pass) {
  _pass_pointer = pass;
  update_pointer_filter();
}

// Blocking needs a current background and _pass_pointer off: the holder then stops the pointer and
// the background passes it up. Otherwise both ignore it.
void BackgroundHolder::update_pointer_filter() {
  const bool blocks = current() && !_pass_pointer;
  mouse_filter = blocks ? MouseFilter::Stop : MouseFilter::Ignore;
  if (NarrativeBackground* b = current()) b->mouse_filter = blocks ? MouseFilter::Pass : MouseFilter::Ignore;
}

void BackgroundHolder::_gui_input(InputEvent& event) { blocked_input.emit(&event); }

}  // namespace zad
