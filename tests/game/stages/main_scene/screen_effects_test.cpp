/*
 * Checks two screen effects, the vignette and the edge shadow, by reading the shader parameters
 * they animate. The fixture gives the effect a ShaderMaterial and keeps a shared pointer to it, so
 * a test can emit an event or call a method, let time pass and compare the values. Visibility is
 * checked apart from the parameters, because the two change at different moments: an effect shows
 * as its fade starts and hides only when the fade out is over.
 */
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/scene2d/color_rect.h"
#include "game/services/events.h"
#include "game/stages/main_scene/gradient_screen_shadow.h"
#include "game/stages/main_scene/vignette.h"
#include "game/story_test_tree.h"

namespace zad::game {
namespace {

class ScreenEffectsTest : public testing::StoryTestTree {
protected:
  ScreenEffectsTest() {
    add_story_timeline("talk", "Someone talks.\n");
    start_services();
  }

  // The vignette as the game screen has it: its shown look is what the material holds.
  Vignette* add_vignette(bool with_material = true) {
    auto vignette = std::make_unique<Vignette>();
    vignette->set_name("Vignette");
    auto rect = std::make_unique<ColorRect>();
    rect->set_name("Rect");
    if (with_material) {
      material = std::make_shared<ShaderMaterial>("vignette");
      // These must be set before the vignette enters the tree: it remembers them as its shown look
      // and puts the hidden look, 0.0, 0.99 and 1.0, in their place.
      material->set_shader_parameters(
          Value::parse(R"({"alpha": 0.9, "inner_radius": 0.3, "outer_radius": 0.8})")->as_dict());
      rect->material = material;
    }
    vignette->add_child(std::move(rect));
    return root()->add_child(std::move(vignette));
  }
  // The shadow carries the material itself, whereas the vignette has it on its child rectangle.
  GradientScreenShadow* add_shadow(bool with_material = true) {
    auto shadow = std::make_unique<GradientScreenShadow>();
    shadow->set_name("GradientScreenShadow");
    if (with_material) {
      material = std::make_shared<ShaderMaterial>("edge_darkening");
      shadow->material = material;
    }
    return root()->add_child(std::move(shadow));
  }
  // The fallback of -1.0 lies outside the values the tests expect, so a parameter that was never
  // set fails the check. It needs an effect added with a material, as the pointer is null
  // otherwise.
  double param(const char* name) { return material->param_real(name, -1.0); }
  std::vector<double> looks() { return {param("alpha"), param("inner_radius"), param("outer_radius")}; }

  // Holds the material of the effect added last; adding another one with a material replaces it.
  std::shared_ptr<ShaderMaterial> material;
};

TEST_F(ScreenEffectsTest, TheVignetteStartsHiddenAndShowsTheLookItsMaterialHeld) {
  Vignette* vignette = add_vignette();
  EXPECT_FALSE(vignette->rect()->is_visible());
  EXPECT_EQ(looks(), (std::vector<double>{0.0, 0.99, 1.0}));

  events().game.show_vignette.emit();
  EXPECT_TRUE(vignette->rect()->is_visible()) << "shown as the fade starts";
  // About half of the fade. A linear fade would stand near 0.45 here, while a sine easing out
  // gives 0.9 times sin(45°), about 0.64, so the lower bound tells the two apart.
  seconds(0.17);
  EXPECT_GT(param("alpha"), 0.45) << "a sine easing out is past half way at half time";
  EXPECT_LT(param("alpha"), 0.9);
  seconds(0.2);
  EXPECT_NEAR(param("alpha"), 0.9, 1e-9);
  EXPECT_NEAR(param("inner_radius"), 0.3, 1e-9);
  EXPECT_NEAR(param("outer_radius"), 0.8, 1e-9);
  EXPECT_TRUE(vignette->rect()->is_visible());
}

TEST_F(ScreenEffectsTest, AHideDuringAShowTakesOverFromWhereItWasAndHidesOnlyAtTheEnd) {
  Vignette* vignette = add_vignette();
  vignette->show_vignette();
  seconds(0.1);
  const double reached = param("alpha");
  ASSERT_GT(reached, 0.0);
  vignette->hide_vignette();
  frames(1);
  EXPECT_LT(param("alpha"), reached) << "no jump to the shown look first";
  // One frame may take only a small part off; a jump straight to the hidden look would fall below
  // this bound.
  EXPECT_GT(param("alpha"), reached * 0.8);
  seconds(0.3);
  EXPECT_TRUE(vignette->rect()->is_visible()) << "still fading out";
  seconds(0.1);
  // Compared exactly, since the fade has to end on the hidden values themselves and not just close
  // to them.
  EXPECT_EQ(looks(), (std::vector<double>{0.0, 0.99, 1.0}));
  EXPECT_FALSE(vignette->rect()->is_visible());

  // A duration of 0 sets the look at once.
  vignette->show_vignette(0.0);
  EXPECT_EQ(looks(), (std::vector<double>{0.9, 0.3, 0.8}));
  EXPECT_TRUE(vignette->rect()->is_visible());
  vignette->hide_vignette(0.0);
  EXPECT_FALSE(vignette->rect()->is_visible());
}

TEST_F(ScreenEffectsTest, ARoomLoadHidesAShownVignetteAtOnceAndTheNextHideOnlyAnimatesTheLook) {
  Vignette* vignette = add_vignette();
  vignette->show_vignette();
  seconds(0.5);
  events().room.on_load.emit();
  EXPECT_FALSE(vignette->rect()->is_visible());
  EXPECT_NEAR(param("alpha"), 0.9, 1e-9) << "the look is left as it was";

  // The rectangle is already hidden but alpha still stands at 0.9, so this hide has only the
  // parameters left to bring down.
  vignette->hide_vignette();
  EXPECT_FALSE(vignette->rect()->is_visible()) << "a hide never shows the rectangle";
  seconds(0.4);
  EXPECT_EQ(param("alpha"), 0.0);
  EXPECT_FALSE(vignette->rect()->is_visible());
}

TEST_F(ScreenEffectsTest, EffectsWithoutAMaterialStayInert) {
  Vignette* vignette = add_vignette(false);
  events().game.show_vignette.emit();
  seconds(0.5);
  EXPECT_TRUE(vignette->rect()->is_visible()) << "nothing touched it";
  EXPECT_FALSE(vignette->is_animating());

  // Unlike the vignette's rectangle, the shadow is hidden even without a material, and a hover
  // must not bring it up.
  GradientScreenShadow* shadow = add_shadow(false);
  events().room.hover_gradient_screen_shadow.emit(1);
  EXPECT_FALSE(shadow->is_visible());
  EXPECT_FALSE(shadow->is_fading());
}

TEST_F(ScreenEffectsTest, TheEdgeShadowDarkensTheDoorsSideBlackByDayAndWhiteAtNight) {
  GradientScreenShadow* shadow = add_shadow();
  EXPECT_FALSE(shadow->is_visible());
  EXPECT_EQ(param("max_darkening"), 0.0);
  EXPECT_EQ(material->param_color("edge_color", {}), Color(0, 0, 0, 1));

  events().room.hover_gradient_screen_shadow.emit(1);
  EXPECT_TRUE(shadow->is_visible());
  EXPECT_EQ(material->param_int("side", -1), 1);
  // Longer than the 0.2 second fade, so the darkening has reached its full 0.6.
  seconds(0.25);
  EXPECT_NEAR(param("max_darkening"), 0.6, 1e-9);

  runner->set_variable("ZADRoute.is_night", Value(true));
  EXPECT_EQ(material->param_color("edge_color", {}), Color(1, 1, 1, 1));

  // Leaving the door fades it and hides it once it reached nothing.
  events().room.unhover_gradient_screen_shadow.emit();
  // Half of the fade out, so the shadow still shows; the next wait brings the total to 0.25
  // seconds, past its end.
  seconds(0.1);
  EXPECT_TRUE(shadow->is_visible());
  seconds(0.15);
  EXPECT_FALSE(shadow->is_visible());
}

TEST_F(ScreenEffectsTest, ASecondHoverRestartsFromTheCurrentValueOnTheNewSide) {
  GradientScreenShadow* shadow = add_shadow();
  shadow->hover(0);
  seconds(0.1);
  const double reached = param("max_darkening");
  ASSERT_GT(reached, 0.1);
  ASSERT_LT(reached, 0.6);
  shadow->hover(2);
  EXPECT_EQ(material->param_int("side", -1), 2);
  frames(1);
  // Already above the reached value after one frame, so the new fade did not start again from
  // zero.
  EXPECT_GT(param("max_darkening"), reached);
  EXPECT_LT(param("max_darkening"), 0.6) << "a new fade of 0.2 seconds from where the first was";
  seconds(0.2);
  EXPECT_NEAR(param("max_darkening"), 0.6, 1e-9);
}

TEST_F(ScreenEffectsTest, ATimelineStartARoomChangeAndARoomLoadFadeTheShadowOut) {
  GradientScreenShadow* shadow = add_shadow();
  const std::function<void()> fades[] = {
      [&] { runner->start("talk"); },
      [&] { events().room.change_room.emit("apartment/kitchen/kitchen"); },
      [&] { events().room.on_load.emit(); },
  };
  for (const auto& fade : fades) {
    // Each round needs a fully shown shadow first, or the fade out would have nothing to prove.
    shadow->hover(3);
    seconds(0.25);
    fade();
    seconds(0.25);
    EXPECT_EQ(param("max_darkening"), 0.0);
    EXPECT_FALSE(shadow->is_visible());
    // Only the first round starts a timeline; ending it keeps it out of the rounds that follow.
    runner->end_timeline(true);
    frames(1);
  }
  // A room change also recolours: the night began while the shadow was away.
  runner->variables().write("ZADRoute.is_night", Value(true));
  events().room.change_room.emit("apartment/kitchen/kitchen");
  EXPECT_EQ(material->param_color("edge_color", {}), Color(1, 1, 1, 1));
}

}  // namespace
}  // namespace zad::game
