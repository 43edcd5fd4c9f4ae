#pragma once
// DialogueLayout: puts a runner's timelines on screen. When a timeline starts it shows a style
// (made once from the style scene, or the default style when none is set, or by the game's style
// maker), applies its layers and makes it the runner's active layout node. A timeline may name
// another style (`style zad`): a maker registered under that name makes it, and the layout swaps
// to it (the style shown before is hidden and kept for later); an unknown name logs an error and
// keeps the default style; when no timeline runs
// any more it hides it, unless a background is still shown (the style then stays until the
// background is cleared), or frees it, or keeps it, as end_behaviour says.
//
// Made by the application next to the runner (attach) and owned by it; the style it shows is its
// child. Main thread.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/node.h"

namespace zad {

class DialogueRunner;
class LayoutStyle;

class DialogueLayout : public Registered<DialogueLayout, Node> {
public:
  static constexpr const char* TYPE_NAME = "DialogueLayout";
  static void bind(ClassBuilder<DialogueLayout>& b);

  enum class EndBehaviour { Hide = 0, Free = 1, Keep = 2 };
  using StyleMaker = std::function<std::unique_ptr<LayoutStyle>()>;

  DialogueLayout();
  ~DialogueLayout() override;

  // A layout for the runner, added as its child.
  static DialogueLayout* attach(DialogueRunner& runner);

  DialogueRunner* runner() const;
  void set_runner(DialogueRunner* runner);

  // Content path of a style scene (its root a LayoutStyle); "" for the default style. Changing it
  // replaces a style made before.
  const std::string& style_scene() const { return _style_scene; }
  void set_style_scene(std::string path);
  // Makes the style instead of a scene (game code); null goes back to the scene or the default.
  void set_style_maker(StyleMaker maker);
  // Makes the style a timeline names with `style NAME`; null forgets the name.
  void set_named_style_maker(const std::string& name, StyleMaker maker);
  bool has_named_style(std::string_view name) const;

  EndBehaviour end_behaviour() const { return _end_behaviour; }
  void set_end_behaviour(EndBehaviour behaviour) { _end_behaviour = behaviour; }

  // The style shown now (or last).
  LayoutStyle* style() const { return _style.get(); }
  // A style made before under that name ("default" for the default one); null when none.
  LayoutStyle* made_style(std::string_view name) const;
  // Shows the style (making it first when needed); null when it cannot be made.
  LayoutStyle* show_style();
  void hide_style();
  void free_style();

private:
  std::unique_ptr<LayoutStyle> make_style(const std::string& name) const;
  // The name the runner asks for, or "default" when no maker has it.
  std::string wanted_style() const;
  void on_timeline_ended();
  void on_background_changed(const std::string& scene);
  void on_style_changed();

  Weak<DialogueRunner> _runner;
  Weak<LayoutStyle> _style;
  std::string _style_shown;  // the name _style was made for
  std::map<std::string, Weak<LayoutStyle>, std::less<>> _made;
  std::string _style_scene;
  StyleMaker _maker;
  std::map<std::string, StyleMaker, std::less<>> _named_makers;
  mutable std::string _unknown_reported;
  EndBehaviour _end_behaviour = EndBehaviour::Hide;
};

}  // namespace zad
