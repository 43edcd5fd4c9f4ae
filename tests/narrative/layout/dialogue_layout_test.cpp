/*
 * Runs short timelines through a dialogue runner with a layout attached and checks what the player
 * would see and can click. Starting a timeline makes the layout create its style, whose layers
 * then follow the runner: text box, choices, history, backgrounds and portraits. Input goes the
 * other way, through the tree to a button or, if no control takes it, to the runner. Style and
 * layers do not exist before the first start, so tests fetch them only afterwards. Time passes
 * only through frames() and seconds(), which is why most tests let the box finish coming in before
 * they click.
 */
#include "narrative/layout/dialogue_layout.h"

#include <gtest/gtest.h>

#include "engine/files/content_fs.h"
#include "engine/files/image_io.h"
#include "engine/input/input_event.h"
#include "engine/input/key_names.h"
#include "engine/render/texture.h"
#include "engine/resources/resource_loader.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/gui_input.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/ui_types.h"
#include "narrative/backgrounds/background_holder.h"
#include "narrative/backgrounds/narrative_background.h"
#include "narrative/backgrounds/portrait.h"
#include "narrative/layout/default_layout_style.h"
#include "narrative/layout/layers/choice_layer.h"
#include "narrative/layout/layers/full_background_layer.h"
#include "narrative/layout/layers/history_layer.h"
#include "narrative/layout/layers/next_indicator.h"
#include "narrative/layout/layers/portrait_layer.h"
#include "narrative/layout/layers/text_box_layer.h"
#include "narrative/layout/layout_layer.h"
#include "narrative/narrative_types.h"
#include "narrative/runner/dialogue_runner.h"
#include "support/headless_tree.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace zad {
namespace {

// Content for the tests: a background scene, a plain scene, an image, a portrait, a style scene.
void write_content(const testing::TempDir& dir) {
  // The same 64 by 36 picture serves as background and as portrait; the portrait test recognises
  // it by its size.
  std::vector<uint8_t> png = encode_png(*Texture::filled(64, 36, Color(0.1, 0.3, 0.8, 1)));
  dir.write("story/bg/sky.png", std::string(png.begin(), png.end()));
  dir.write("story/zad.png", std::string(png.begin(), png.end()));
  dir.write("story/bg/bedroom_night.json", R"({"uid": "uid://bedroom_night",
    "root": {"name": "BedroomNight", "type": "NarrativeBackground",
             "children": [{"name": "Dark", "type": "ColorRect",
                           "properties": {"size": [1920, 1080], "color": "#101020"}}]}})");
  // The root is not a background node, so the holder has to wrap this scene, unlike bedroom_night,
  // which it uses as it is.
  dir.write("story/bg/plain.json", R"({"uid": "uid://plain_bg",
    "root": {"name": "Plain", "type": "Node2D"}})");
  // A style with a text box and nothing else. The global font size of 12 and the animation set to
  // 0 are what the settings test looks for in the layer.
  dir.write("ui/styles/tiny/style.json", R"({"uid": "uid://tiny_style",
    "root": {"name": "Tiny", "type": "LayoutStyle", "properties": {"global_settings": {"font_size": 12}},
             "children": [{"name": "Box", "type": "TextBoxLayer",
                           "properties": {"box_animation_in": 0, "text_use_global_size": true}}]}})");
}

class DialogueLayoutTest : public testing::HeadlessTree {
protected:
  // The order matters: node types are registered and the content is written and mounted before any
  // scene is loaded from it. The layout is attached last, to a runner that already has its
  // variables, characters and text speed.
  DialogueLayoutTest() : loader(&fs) {
    register_ui_types();
    register_narrative_types();
    write_content(content);
    fs.mount(content.str());
    loader.make_current();
    // Left click, Space and Return all mean advance here, so the same press can be meant for a
    // button or for the story. Several tests below are about which of the two gets it.
    tree.input_map().load_json(
        R"({"actions": {"narrative_default_action": {"events": [{"mouse": "left"}, {"key": "Space"}, {"key": "Return"}]}}})",
        "test");
    runner = add<DialogueRunner>("DialogueRunner");
    runner->variables().set_default_tree(*Value::parse(R"({"ZADRoute": {"day": 4}})"));
    runner->characters().load_json(R"({"zad": {"display_name": "ZAD", "color": "#b48cff",
                                               "portrait": "story/zad.png"},
                                       "neighbour": {"display_name": "Neighbour", "color": "#40c080"}})");
    // At speed 0 a line is complete as soon as it shows. The typing test sets speeds of its own.
    runner->set_text_speed(0.0);
    layout = DialogueLayout::attach(*runner);
    frames(1);
  }

  // Adding the timeline to the runner's library is what lets start() find it by name.
  std::shared_ptr<Timeline> timeline(const std::string& name, std::string_view source) {
    auto t = Timeline::from_source(name, source);
    runner->timelines().add(t);
    return t;
  }
  // This is nullptr until a timeline has started, and again after free_style().
  LayoutStyle* style() { return layout->style(); }
  // Finds a layer by its node name in the current style. The result is nullptr when there is no
  // style, no such node or one of another type.
  template <class T>
  T* layer(const char* name) {
    return style() ? dynamic_cast<T*>(style()->get_node(name)) : nullptr;
  }
  TextBoxLayer* text_box() { return layer<TextBoxLayer>("TextBox"); }
  ChoiceLayer* choices() { return layer<ChoiceLayer>("Choices"); }
  // A left click at the centre of a control, through the input phases like a player's.
  void click(const Control& control) {
    // Without this the rectangle could still be the one from before the latest change, and the
    // click would miss the control.
    GuiInput::of(tree).flush_layout();
    const Rect2 r = control.get_screen_rect();
    const Vector2 p = r.position + r.size / 2.0;
    mouse_move(p);
    mouse_button(p, true);
    // Press and release fall into separate frames.
    frames(1);
    mouse_button(p, false);
    frames(1);
  }
  void click_at(Vector2 p) {
    mouse_move(p);
    mouse_button(p, true);
    frames(1);
    mouse_button(p, false);
    frames(1);
  }

  testing::LogCapture logs;
  testing::TempDir content;
  ContentFS fs;
  // Declared after fs because it is constructed with the address of fs; being destroyed in reverse
  // order, the loader also goes first.
  ResourceLoader loader;
  DialogueRunner* runner = nullptr;
  DialogueLayout* layout = nullptr;
};

TEST_F(DialogueLayoutTest, TheDefaultStyleComesWithATimelineAndGoesAtItsEnd) {
  timeline("talk", "zad: hello there.\nThe room is quiet.\n");
  // Attaching the layout creates no style yet; the first start does.
  EXPECT_EQ(style(), nullptr);
  ASSERT_TRUE(runner->start("talk"));
  ASSERT_NE(style(), nullptr);
  EXPECT_NE(dynamic_cast<DefaultLayoutStyle*>(style()), nullptr);
  EXPECT_EQ(runner->active_layout_node(), style());
  EXPECT_TRUE(style()->is_visible_in_tree());
  for (const char* name : {"FullBackground", "Portraits", "TextBox", "Choices", "History"})
    EXPECT_NE(dynamic_cast<LayoutLayer*>(style()->get_node(name)), nullptr) << name;

  TextBoxLayer* box = text_box();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->is_box_shown());
  EXPECT_EQ(box->dialog_text()->get_text(), "hello there.");
  EXPECT_EQ(box->name_label()->get_text(), "ZAD");
  EXPECT_TRUE(box->name_label()->is_visible_in_tree());
  // Lets the box finish coming in. A click before that would only cut the animation short and
  // leave the first line in place.
  seconds(0.5);
  click_at({960, 300});  // anywhere: the layers let the click through to the runner
  EXPECT_EQ(box->dialog_text()->get_text(), "The room is quiet.");
  EXPECT_FALSE(box->name_label()->is_visible_in_tree());  // narration has no name

  click_at({960, 300});
  EXPECT_FALSE(runner->is_running());
  EXPECT_FALSE(style()->is_visible_in_tree());
  EXPECT_FALSE(box->is_box_shown());
  EXPECT_EQ(runner->active_layout_node(), style());  // hidden, not gone: the room filter waits for that
}

TEST_F(DialogueLayoutTest, TextIsTypedAtTheRunnersSpeedAfterTheBoxHasComeIn) {
  // At speed 1 a letter takes 0.05 s, so the twenty letters take one second.
  runner->set_setting("text_letter_delay", 0.05);
  runner->set_text_speed(1.0);
  timeline("slow", "twenty letters here!\n");
  runner->start("slow");
  TextBoxLayer* box = text_box();
  ASSERT_TRUE(box->is_box_animating());
  EXPECT_TRUE(runner->is_animating());
  seconds(box->animation_seconds + 0.02);
  EXPECT_FALSE(runner->is_animating());
  seconds(0.5);  // 10 of 20 letters
  // Half of the letters are due by now. The bounds are wide because typing moves on in whole
  // frames and began slightly before the half second.
  const double ratio = box->dialog_text()->get_visible_ratio();
  EXPECT_GT(ratio, 0.35);
  EXPECT_LT(ratio, 0.65);
  EXPECT_FALSE(box->next_indicator()->wanted());
  // Together with the time before, this is more than the full second, so the line is complete and
  // the indicator for the next one may show.
  seconds(0.6);
  EXPECT_DOUBLE_EQ(box->dialog_text()->get_visible_ratio(), 1.0);
  EXPECT_TRUE(box->next_indicator()->wanted());

  // The speed scales the time per letter: half the time, then none.
  runner->set_text_speed(0.5);
  timeline("fast", "twenty letters here!\n");
  runner->start("fast");  // the box is already there: no animation to wait for
  // Speed 0.5 halves the time per letter to 0.025 s, so 0.25 s reveal ten of the twenty letters.
  seconds(0.25);
  EXPECT_NEAR(box->dialog_text()->get_visible_ratio(), 0.5, 0.1);
  runner->set_text_speed(0.0);
  runner->start("fast");
  frames(1);
  EXPECT_DOUBLE_EQ(box->dialog_text()->get_visible_ratio(), 1.0);
}

TEST_F(DialogueLayoutTest, AClickWhileTheBoxComesInCutsTheAnimationShort) {
  timeline("t", "first\nsecond\n");
  std::vector<std::string> seen;
  runner->animation_interrupted.connect([&] { seen.push_back("interrupted"); });
  runner->start("t");
  ASSERT_TRUE(runner->is_animating());
  click_at({960, 200});
  EXPECT_EQ(seen, (std::vector<std::string>{"interrupted"}));
  EXPECT_FALSE(runner->is_animating());
  EXPECT_FALSE(text_box()->is_box_animating());
  // Cutting the animation short takes the box to its final state, fully opaque, and does not
  // freeze it half faded.
  EXPECT_DOUBLE_EQ(text_box()->box()->parent_control()->modulate.a, 1.0);
  EXPECT_EQ(runner->shown_text().text, "first");  // cut short, not advanced
  click_at({960, 200});
  EXPECT_EQ(runner->shown_text().text, "second");

  // With the animations off the runner is never told that one runs.
  runner->end_timeline(true);
  // Changed on the layer itself, which is kept between timelines, so the next start already uses
  // it.
  text_box()->box_animation_in = TextBoxLayer::AnimationIn::None;
  runner->start("t");
  EXPECT_FALSE(runner->is_animating());
}

TEST_F(DialogueLayoutTest, EndingATimelineWaitsForTheBoxToGo) {
  timeline("t", "a line\n");
  std::vector<std::string> seen;
  runner->textbox_hidden.connect([&] { seen.push_back("hidden"); });
  runner->ending_started.connect([&] { seen.push_back("ending"); });
  runner->timeline_ended.connect([&] { seen.push_back("ended"); });
  runner->start("t");
  seconds(0.5);
  runner->end_timeline();
  // The third entry, "ended", must still be missing: the runner announces the end but waits for
  // the box to fade.
  EXPECT_EQ(seen, (std::vector<std::string>{"hidden", "ending"}));
  EXPECT_TRUE(text_box()->is_box_animating());
  frames(3);
  EXPECT_TRUE(runner->is_running());  // still fading out
  EXPECT_TRUE(style()->is_visible_in_tree());
  // A whole animation length on top of the three frames above is sure to take the fade to its end.
  seconds(text_box()->animation_seconds);
  EXPECT_EQ(seen, (std::vector<std::string>{"hidden", "ending", "ended"}));
  EXPECT_FALSE(style()->is_visible_in_tree());

  // The end of the file has no end animation: the box just goes.
  seen.clear();
  runner->start("t");
  seconds(0.5);
  // Advancing past the last line reaches the end of the file, and there "ending" is not raised at
  // all.
  runner->advance();
  EXPECT_EQ(seen, (std::vector<std::string>{"hidden", "ended"}));
  EXPECT_FALSE(text_box()->is_box_animating());
  EXPECT_FALSE(runner->is_animating());
}

TEST_F(DialogueLayoutTest, ChoicesAreButtonsAndADisabledOneCannotBeTaken) {
  timeline("ask", R"(zad: well?
- Stay
    zad: stay it is.
- [if ZADRoute.day > 5 else disabled] Run
    zad: unreachable.
- Smile
    zad: a smile.
)");
  // The variables set day to 4, so the condition on Run, day > 5, is false and that choice is
  // offered disabled.
  runner->start("ask");
  seconds(0.5);
  click_at({960, 200});
  ASSERT_TRUE(runner->is_awaiting_choice());
  ChoiceLayer* layer = choices();
  ASSERT_TRUE(layer->is_visible_in_tree());
  // The layer holds ten buttons ready and shows only as many as there are choices, so a loop over
  // them has to skip the hidden ones.
  ASSERT_EQ(layer->buttons().size(), 10u);
  std::vector<std::string> shown;
  for (Button* b : layer->buttons()) {
    if (b->is_visible()) shown.push_back(b->get_text() + (b->is_disabled() ? " (disabled)" : ""));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Stay", "Run (disabled)", "Smile"}));
  // The disabled choice keeps its place: Smile is at index 2 and is named by its position counted
  // from 1.
  EXPECT_EQ(layer->buttons()[2]->name(), "Choice3");

  click(*layer->buttons()[1]);  // disabled: nothing happens
  EXPECT_TRUE(runner->is_awaiting_choice());
  click(*layer->buttons()[2]);
  EXPECT_FALSE(runner->is_awaiting_choice());
  // The line of the third branch shows that the button's index picked the right choice, with the
  // disabled one counted.
  EXPECT_EQ(runner->shown_text().text, "a smile.");
  EXPECT_FALSE(layer->is_visible_in_tree());
  // The press went to the button: it did not also advance past the new line.
  frames(2);
  EXPECT_EQ(runner->shown_text().text, "a smile.");
}

// The key that finished the line, pressed again at once (or held), must not pick a choice: the
// first choice gets the focus only once the player moves it or after the guard.
TEST_F(DialogueLayoutTest, AnAdvanceKeyRightAfterTheChoicesAppearPicksNone) {
  timeline("ask", "zad: well?\n- Stay\n    stayed\n- Go\n    gone\n");
  // Each press includes its release and a frame after each, so two in a row are separate presses
  // and not one key held down.
  auto press = [this](const char* name) {
    key(key_from_name(name), true);
    frames(1);
    key(key_from_name(name), false);
    frames(1);
  };
  struct Case {
    const char* how;
    std::vector<const char*> keys;  // after the line; "" waits out the guard
    const char* picked;             // nullptr: still choosing
  };
  // The first Down or Tab only brings the focus to the first choice, so Space then picks "stayed".
  // It takes a second Down to reach Go.
  const std::vector<Case> cases = {
      {"Space again", {"Space"}, nullptr},
      {"Return again", {"Return"}, nullptr},
      {"Space twice", {"Space", "Space"}, nullptr},
      {"Down then Space", {"Down", "Space"}, "stayed"},
      {"Tab then Return", {"Tab", "Return"}, "stayed"},
      {"Down twice then Space", {"Down", "Down", "Space"}, "gone"},
      {"the guard then Space", {"", "Space"}, "stayed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    runner->start("ask");
    seconds(0.5);
    press("Space");  // finishes the line: the choices appear
    ASSERT_TRUE(runner->is_awaiting_choice());
    for (const char* k : c.keys) {
      if (*k) {
        press(k);
      } else {
        // The extra 0.1 s makes sure the guard has run out and the first choice has the focus.
        seconds(choices()->focus_guard_seconds + 0.1);
      }
    }
    if (c.picked) {
      EXPECT_EQ(runner->shown_text().text, c.picked);
    } else {
      EXPECT_TRUE(runner->is_awaiting_choice());
      // Still pending means the key found no focused choice to press, which is why nothing was
      // picked.
      EXPECT_TRUE(choices()->is_focus_pending());
    }
    // Some cases leave the choices open, so the timeline is ended outright before the next case
    // starts it again.
    runner->end_timeline(true);
    frames(1);
  }
}

TEST_F(DialogueLayoutTest, TheHistoryListsWhatWasSaidJoinedAndChosen) {
  timeline("h", R"(join zad
zad: pick one.
The narrator speaks.
- A
- [if ZADRoute.day > 5 else disabled] B
- C
leave zad
zad: done.
)");
  runner->start("h");
  runner->advance();
  runner->advance();
  // choose() counts from 0, so 1 is the disabled B and 2 is C. A refused choice returns false and
  // the runner goes on waiting, as the next call needs.
  EXPECT_FALSE(runner->choose(1));  // B is offered greyed out
  ASSERT_TRUE(runner->choose(2));
  auto* history = layer<HistoryLayer>("History");
  ASSERT_NE(history, nullptr);
  EXPECT_TRUE(history->open_button()->is_visible_in_tree());

  // The request is made to the runner, and the layer answers it by opening and pausing the story.
  runner->request_history_open();
  EXPECT_TRUE(history->is_open());
  EXPECT_TRUE(runner->is_paused());
  EXPECT_FALSE(history->open_button()->is_visible_in_tree());
  std::vector<std::string> entries;
  for (const auto& child : history->entries()->children())
    entries.push_back(static_cast<RichTextLabel*>(child.get())->get_text());
  // In the entry for the choices an arrow marks those that could be taken, brackets the disabled
  // one and bold the one chosen. The names carry the colour from the character data, and narration
  // has no name.
  EXPECT_EQ(entries, (std::vector<std::string>{
                         "[i]ZAD joined[/i]",
                         "[color=#b48cff]ZAD: [/color]pick one.",
                         "The narrator speaks.",
                         "-> A\n-  [i](B)[/i]\n-> [b]C[/b]",
                         "[i]ZAD left[/i]",
                         "[color=#b48cff]ZAD: [/color]done.",
                     }));
  // Paused: a click on the open history does not advance.
  click_at({960, 540});
  EXPECT_EQ(runner->shown_text().text, "done.");
  click(*history->close_button());
  EXPECT_FALSE(history->is_open());
  EXPECT_FALSE(runner->is_paused());
  EXPECT_TRUE(history->open_button()->is_visible_in_tree());

  history->show_join_and_leave = false;
  history->show_all_choices = false;
  history->show_name_colors = false;
  // Opening builds the list anew from the recorded events, so the changed options apply to lines
  // that were said before. What remains is four entries, without joins, unchosen choices or
  // colours.
  history->open_history();
  entries.clear();
  for (const auto& child : history->entries()->children())
    entries.push_back(static_cast<RichTextLabel*>(child.get())->get_text());
  EXPECT_EQ(entries, (std::vector<std::string>{"ZAD: pick one.", "The narrator speaks.", "- [b]C[/b]", "ZAD: done."}));
  runner->request_history_close();
  EXPECT_FALSE(runner->is_paused());

  runner->set_simple_history_enabled(false);
  // The runner's setting does not reach the button by itself here; the layer reads it again in
  // apply().
  history->apply();
  EXPECT_FALSE(history->open_button()->is_visible());
}

TEST_F(DialogueLayoutTest, BackgroundsAppearFadeOverEachOtherAndLeave) {
  timeline("bg", R"(background story/bg/bedroom_night
first
background story/bg/sky.png fade 0.5
second
background story/bg/plain
third
background clear fade 0.25
fourth
)");
  std::vector<std::string> left;
  // The start comes before the layer is fetched because it creates the style. The first background
  // is therefore already up when the signal is connected below.
  runner->start("bg");
  auto* layer = this->layer<FullBackgroundLayer>("FullBackground");
  ASSERT_NE(layer, nullptr);
  BackgroundHolder* holder = layer->holder();
  holder->background_left.connect([&](const std::string& path) { left.push_back(path); });
  ASSERT_NE(holder->current(), nullptr);
  // A scene whose root is a background is used as it is and knows its file.
  EXPECT_EQ(holder->current()->name(), "BedroomNight");
  EXPECT_EQ(holder->current()->content_path(), "story/bg/bedroom_night.json");
  // current_path() keeps the path as the timeline wrote it, while content_path() names the file it
  // was found in, with its ending.
  EXPECT_EQ(holder->current_path(), "story/bg/bedroom_night");

  runner->advance();  // the image fades in over half a second while the scene fades out
  NarrativeBackground* image = holder->current();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->content_path(), "story/bg/sky.png");
  // Half of the 0.5 s fade, so the opacity should be near 0.5.
  seconds(0.25);
  EXPECT_GT(image->modulate.a, 0.2);
  EXPECT_LT(image->modulate.a, 0.8);
  // A background counts as left only when its fade is over, not when the next one arrives.
  EXPECT_TRUE(left.empty());
  seconds(0.3);
  EXPECT_DOUBLE_EQ(image->modulate.a, 1.0);
  EXPECT_EQ(left, (std::vector<std::string>{"story/bg/bedroom_night.json"}));

  runner->advance();  // no fade: the plain scene is wrapped and replaces the image at once
  // The image is reported in the same call, because without a fade there is nothing to wait for.
  EXPECT_EQ(left.size(), 2u);
  EXPECT_EQ(holder->current()->content_path(), "story/bg/plain.json");
  EXPECT_EQ(holder->current()->child(0)->name(), "Plain");

  runner->advance();
  // After a clear there is no current background at once, although the plain scene is still fading
  // for 0.25 s and is reported only after that.
  EXPECT_EQ(holder->current(), nullptr);
  seconds(0.3);
  EXPECT_EQ(left, (std::vector<std::string>{"story/bg/bedroom_night.json", "story/bg/sky.png", "story/bg/plain.json"}));
}

TEST_F(DialogueLayoutTest, ABackgroundBlocksThePointerButAClickOnItStillAdvances) {
  timeline("b", "background story/bg/sky.png\none\ntwo\nthree\n");
  runner->start("b");
  seconds(0.5);
  BackgroundHolder* holder = layer<FullBackgroundLayer>("FullBackground")->holder();
  // The background is the control under the pointer, yet the click on it still reaches the runner
  // and advances the line.
  EXPECT_EQ(GuiInput::of(tree).control_at({960, 200}), holder->current());
  click_at({960, 200});
  EXPECT_EQ(runner->shown_text().text, "two");
  holder->set_lets_pointer_through(true);
  // Now no control is hit at all, and the click advances as before: the setting changes what the
  // pointer finds, not how the story reacts.
  EXPECT_EQ(GuiInput::of(tree).control_at({960, 200}), nullptr);
  click_at({960, 200});
  EXPECT_EQ(runner->shown_text().text, "three");
}

TEST_F(DialogueLayoutTest, AStateLoadedWithABackgroundShowsItAndTheStyleStaysUntilItIsCleared) {
  timeline("end", "background story/bg/sky.png\nthe end\n");
  runner->start("end");
  runner->advance();
  ASSERT_FALSE(runner->is_running());
  EXPECT_TRUE(style()->is_visible_in_tree());  // the background outlives its timeline
  timeline("clear", "background clear\n");
  runner->start("clear");
  // The timeline only clears the background and ends, so nothing is left that needs the style on
  // screen.
  EXPECT_FALSE(style()->is_visible_in_tree());

  // Frees the style so that loading the state has to make a new one by itself.
  layout->free_style();
  frames(1);
  // The state names a background but no timeline, so the style must appear although no story runs.
  runner->load_full_state(Value::dict({{"background", "story/bg/sky.png"}, {"timeline", Value()}}));
  ASSERT_NE(style(), nullptr);
  EXPECT_TRUE(style()->is_visible_in_tree());
  EXPECT_EQ(layer<FullBackgroundLayer>("FullBackground")->holder()->current_path(), "story/bg/sky.png");
}

TEST_F(DialogueLayoutTest, JoinedCharactersStandAtTheirPlacesWithTheirPictureOrASilhouette) {
  timeline("cast", R"(join zad left
join neighbour right
zad: hi.
neighbour: hello.
leave zad
neighbour: bye.
)");
  runner->start("cast");
  auto* portraits = layer<PortraitLayer>("Portraits");
  Portrait* zad = portraits->portrait_of("zad");
  Portrait* neighbour = portraits->portrait_of("neighbour");
  ASSERT_NE(zad, nullptr);
  ASSERT_NE(neighbour, nullptr);
  ASSERT_NE(zad->image(), nullptr);  // from characters.json
  // The size of the picture written for the tests, so the image really comes from story/zad.png.
  EXPECT_EQ(zad->image()->size(), Vector2(64, 36));
  EXPECT_EQ(neighbour->image(), nullptr);  // drawn in its colour
  EXPECT_EQ(neighbour->color(), Color::from_html("#40c080"));
  // The places are computed by the layout pass, so it has to run before the rectangles are read.
  GuiInput::of(tree).flush_layout();
  // "left" puts the portrait's centre at a quarter of the 1920 wide screen, which is 480, and
  // "right" at three quarters, 1440.
  EXPECT_DOUBLE_EQ(zad->get_global_rect().position.x + zad->get_size().x / 2.0, 1920 * 0.25);
  EXPECT_DOUBLE_EQ(neighbour->get_global_rect().position.x + neighbour->get_size().x / 2.0, 1920 * 0.75);
  EXPECT_DOUBLE_EQ(neighbour->get_global_rect().end().y, 1080);
  EXPECT_TRUE(zad->is_speaking());
  EXPECT_FALSE(neighbour->is_speaking());
  runner->advance();
  EXPECT_FALSE(zad->is_speaking());
  EXPECT_TRUE(neighbour->is_speaking());
  // The leave line is handled on the way to the next text, so zad is gone by the time "bye."
  // shows.
  runner->advance();
  EXPECT_EQ(portraits->portrait_of("zad"), nullptr);
  // A number is taken as the fraction of the width; a name that is not known falls back to the
  // middle, 0.5.
  EXPECT_EQ(PortraitLayer::position_x("0.4"), 0.4);
  EXPECT_EQ(PortraitLayer::position_x("somewhere"), 0.5);
}

// A timeline's `style` line swaps the style shown; a start goes back to the default one, a saved
// state brings its style back, and an unknown name shows the default style with one error.
TEST_F(DialogueLayoutTest, ATimelineShowsInTheStyleItNames) {
  // The maker is called when a timeline asks for the style by this name, and it hands over
  // ownership. Its text box has no animation, so the text can be checked after a few frames.
  layout->set_named_style_maker("night", [] {
    auto style = std::make_unique<LayoutStyle>();
    style->make_child<TextBoxLayer>("NightBox")->box_animation_in = TextBoxLayer::AnimationIn::None;
    return style;
  });
  timeline("styled", "style night\nzad: hello\nstyle default\nplain again\n");
  timeline("plain", "just text\n");
  timeline("typo", "style nigth\nhm\n");
  runner->start("styled");
  frames(1);
  LayoutStyle* night = layout->made_style("night");
  ASSERT_NE(night, nullptr);
  EXPECT_EQ(layout->style(), night);
  EXPECT_EQ(runner->active_layout_node(), night);
  EXPECT_TRUE(night->is_visible());
  auto* night_box = dynamic_cast<TextBoxLayer*>(night->get_node("NightBox"));
  ASSERT_NE(night_box, nullptr);
  frames(2);
  EXPECT_EQ(night_box->dialog_text()->get_text(), "hello");
  // Taken while "night" is shown, so the state carries the style's name and loading it below can
  // bring the style back.
  const Value saved = runner->get_full_state();
  EXPECT_EQ(saved.as_dict().get("style"), Value("night"));

  runner->advance();
  frames(1);
  LayoutStyle* plain = layout->made_style("default");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(layout->style(), plain);
  // The style is hidden and not freed: further down the loaded state shows the very same object
  // again.
  EXPECT_FALSE(night->is_visible());
  EXPECT_EQ(text_box()->dialog_text()->get_text(), "plain again");

  runner->load_full_state(saved);
  frames(1);
  EXPECT_EQ(layout->style(), night);
  runner->start("plain");
  frames(1);
  EXPECT_EQ(runner->style_name(), "default");
  EXPECT_EQ(layout->style(), plain);
  EXPECT_FALSE(night->is_visible());

  runner->start("typo");
  frames(1);
  EXPECT_EQ(layout->style(), plain);
  EXPECT_TRUE(logs.contains("ERROR: [Narrative] Unknown dialogue style 'nigth': the default style shows instead"));
}

TEST_F(DialogueLayoutTest, LayersReadTheStylesGlobalSettingsAndTheirOwnFolder) {
  timeline("s", "zad: x\n");
  // Set before the start, because the style is made from this scene when the timeline begins.
  layout->set_style_scene("ui/styles/tiny/style.json");
  runner->start("s");
  ASSERT_NE(style(), nullptr);
  EXPECT_EQ(style()->name(), "DialogueStyle");
  auto* box = layer<TextBoxLayer>("Box");
  ASSERT_NE(box, nullptr);
  // The style's 12 wins over the fallback of 99. The style does not define bg_color, so the next
  // two lines get back the fallback they pass in.
  EXPECT_EQ(box->get_global_setting("font_size", 99), Value(12));
  EXPECT_EQ(box->get_global_setting("bg_color", "#123456"), Value("#123456"));
  EXPECT_EQ(box->get_global_color("bg_color", Color(0, 1, 0, 1)), Color(0, 1, 0, 1));
  EXPECT_EQ(box->dialog_text()->get_theme_font_size("normal_font_size"), 12);
  EXPECT_FALSE(runner->is_animating());  // its scene turned the animation off
  EXPECT_EQ(box->layer_folder(), "");    // not the root of a scene file
  box->set_layer_folder("ui/styles/tiny");
  // The file name is joined to the folder with a slash.
  EXPECT_EQ(box->folder_file("panel.json"), "ui/styles/tiny/panel.json");

  // A style that cannot be made leaves the story running without one.
  runner->end_timeline(true);
  layout->set_style_scene("ui/styles/missing.json");
  runner->start("s");
  // The style from before is not kept as a substitute: there is none, the missing scene is logged,
  // and the story still waits on its line.
  EXPECT_EQ(style(), nullptr);
  EXPECT_TRUE(logs.contains("ui/styles/missing.json"));
  EXPECT_TRUE(runner->is_awaiting_text());
}

}  // namespace
}  // namespace zad
