/*
 * Plays through the creature at the bed as a state machine: it rises, crawls closer in up to three
 * steps, and retreats to the start when told to revert. Requests arrive through game events and
 * the runner's text signals, and the tests let simulated time pass so that pose animations can
 * finish. They then compare pose, eyes, crawl state, visible zoom spots and the running timeline,
 * which must agree with one another after each step.
 */
#include "game/entities/zad/zad_at_bed.h"

#include <gtest/gtest.h>

#include "engine/animation/animation_player.h"
#include "engine/render/texture.h"
#include "engine/scene2d/animated_sprite2d.h"
#include "engine/scene2d/sprite_frames.h"
#include "game/game_test_tree.h"
#include "game/services/events.h"

namespace zad::game::zad_entity {
namespace {

constexpr const char* POSES[] = {
    "from_under_sheet", "breathing",           "stretch",       "hands_on_bed",           "hands_on_bed_breathing",
    "leans_on_bed",     "leans_on_bed_squint", "crawls_on_bed", "crawls_on_bed_breathing"};
constexpr const char* SPOTS[] = {"ZADBody",       "ZADFace",      "Closet",       "ZADHand",       "ZADBodyLeaned",
                                 "ZADFaceLeaned", "ZADBodyOnBed", "ZADFaceOnBed", "ClosetZADOnBed"};

// The creature as the from-bed view holds it: View/ZAD/ZAD_AtBed, the spots under
// View/ZoomInMechanics/ZoomAreas, every pose four frames at 10 per second.
class ZADAtBedTest : public testing::GameTestTree {
protected:
  ZADAtBedTest() {
    start_services();
    for (const char* t : {"zad_night4_zad_revealed", "zad_night4_alert_lean", "zad_night4_story"}) {
      // Two lines per timeline: one advance reaches the second line, and another ends the
      // timeline. The retreat test relies on both.
      add_timeline(t, std::string(t) + " speaks.\n" + t + " again.\n");
    }
    auto* view = add<Node2D>("View");
    auto* areas = view->make_child<Node2D>("ZoomInMechanics")->make_child<Node2D>("ZoomAreas");
    // Only the spots of the standing pose start visible, so a later change in any spot comes from
    // the creature.
    for (const char* spot : SPOTS)
      areas->make_child<Node2D>(spot)->set_visible(std::string(spot) == "ZADBody" || std::string(spot) == "ZADFace" ||
                                                   std::string(spot) == "Closet");
    zoom_areas = areas;
    // The node is assembled completely, with sprites and eyes, before it joins the tree at the
    // end. It therefore finds its children when it enters, and the tree then owns it while zad
    // keeps a plain pointer.
    auto zad_node = std::make_unique<ZADAtBed>();
    zad_node->set_name("ZAD_AtBed");
    auto frames = std::make_shared<SpriteFrames>();
    auto texture = std::make_shared<Texture>(2, 2, std::vector<uint32_t>(4, 0xffffffffu));
    for (const char* pose : POSES) {
      frames->add_animation(pose);
      frames->set_animation_speed(pose, 10.0);
      // The breathing poses loop and the others end by themselves. Without an end, a transition
      // pose could not hand over to the breathing that follows it.
      frames->set_animation_loop(pose, std::string(pose).find("breathing") != std::string::npos);
      for (int i = 0; i < 4; ++i) frames->add_frame(pose, texture);
    }
    auto* body = zad_node->make_child<AnimatedSprite2D>("ZADAtBedSprites");
    body->set_sprite_frames(frames);
    for (const char* eyes : {"EyesStanding", "EyesSitting"}) {
      auto* group = zad_node->make_child<Node2D>(eyes);
      auto* player = group->make_child<AnimationPlayer>("EyesPlayer");
      auto fast = std::make_shared<Animation>();
      fast->length = 1.0;
      fast->loop = true;
      player->add_animation("fast", fast);
    }
    zad = view->make_child<Node2D>("ZAD")->add_child(std::move(zad_node));
  }

  // A pose of four frames at 10 per second lasts 0.4 s, so the default second is enough for a
  // transition and the start of the loop after it.
  void settle(double s = 1.0) { seconds(s); }
  bool spot(const char* name) const { return zoom_areas->find_child(name, false)->is_visible(); }
  AnimationPlayer* eyes_player(const char* group) const {
    return zad->find_child(group, false)->get_node_as<AnimationPlayer>("EyesPlayer");
  }
  void crawl() { game::events().specific.increase_night4_crawl_state.emit(); }

  Node2D* zoom_areas = nullptr;
  ZADAtBed* zad = nullptr;
};

TEST_F(ZADAtBedTest, RisesBreathesAndCrawlsInThreeStepsWithTheSpotsOfEachPose) {
  EXPECT_FALSE(zad->is_visible());
  zad->rise();
  settle();
  EXPECT_TRUE(zad->is_visible());
  EXPECT_EQ(zad->body_animation(), "breathing");
  EXPECT_EQ(zad->eyes(), "standing");
  EXPECT_EQ(runner->current_timeline()->name(), "zad_night4_zad_revealed");

  crawl();
  // The state follows the animation: a blink-out meanwhile sees the old one.
  EXPECT_EQ(zad->crawl_state(), 0);
  settle();
  EXPECT_EQ(zad->crawl_state(), 1);
  EXPECT_EQ(zad->body_animation(), "hands_on_bed_breathing");
  EXPECT_TRUE(spot("ZADHand") && spot("ZADBody") && spot("ZADFace") && spot("Closet"));

  crawl();
  // Unlike the first step, this one counts at once, before any time passes. The eyes and spots of
  // the leaning pose switch at the same moment.
  EXPECT_EQ(zad->crawl_state(), 2);
  EXPECT_EQ(zad->eyes(), "hidden");
  EXPECT_FALSE(spot("ZADBody") || spot("ZADFace") || spot("ZADHand"));
  EXPECT_TRUE(spot("ZADBodyLeaned") && spot("ZADFaceLeaned") && spot("Closet"));
  settle();

  crawl();
  settle();
  EXPECT_EQ(zad->crawl_state(), 3);
  EXPECT_EQ(zad->body_animation(), "crawls_on_bed_breathing");
  EXPECT_EQ(zad->eyes(), "sitting");
  // In the last step the closet spot is exchanged for ClosetZADOnBed, so exactly one of the two is
  // visible in each pose.
  EXPECT_FALSE(spot("Closet") || spot("ZADBodyLeaned"));
  EXPECT_TRUE(spot("ZADBodyOnBed") && spot("ZADFaceOnBed") && spot("ClosetZADOnBed"));

  // At the last step a request changes nothing.
  crawl();
  settle();
  EXPECT_EQ(zad->crawl_state(), 3);
  EXPECT_EQ(zad->body_animation(), "crawls_on_bed_breathing");
}

TEST_F(ZADAtBedTest, ABlinkOutWhileLeaningPlaysItsAlertRetreatsAndGivesTheStoryBack) {
  zad->rise();
  settle();
  crawl();
  settle();
  crawl();
  settle();
  ASSERT_EQ(zad->crawl_state(), 2);
  runner->start("zad_night4_story");
  // Leaving the first line matters: a story restarted from the beginning could not be told apart
  // from one resumed in place.
  runner->advance();  // on its second line

  zad->revert_crawl();
  EXPECT_TRUE(zad->is_reversing());
  settle(0.1);
  // The alert takes over the runner while the story is interrupted. Its name ends in "lean"
  // because the creature was at step 2.
  EXPECT_EQ(runner->current_timeline()->name(), "zad_night4_alert_lean");
  // While it retreats no crawl request counts.
  crawl();
  // The first call reaches the alert's second line and the next one ends it, which frees the
  // runner for the story.
  runner->advance();
  runner->advance();
  settle(0.1);
  EXPECT_EQ(zad->body_animation(), "leans_on_bed");
  // Leaves time for several poses of 0.4 s in a row. The final state of 0 also shows that the
  // crawl request made during the retreat was dropped and not queued.
  settle(2.0);
  EXPECT_FALSE(zad->is_reversing());
  EXPECT_EQ(zad->crawl_state(), 0);
  EXPECT_EQ(zad->body_animation(), "breathing");
  EXPECT_TRUE(spot("ZADBody") && spot("ZADFace") && spot("Closet"));
  EXPECT_FALSE(spot("ZADBodyLeaned") || spot("ZADHand"));
  ASSERT_TRUE(runner->current_timeline());
  EXPECT_EQ(runner->current_timeline()->name(), "zad_night4_story");
  // The story resumes at the line where it was interrupted, not at its first one.
  EXPECT_EQ(runner->shown_text().text, "zad_night4_story again.");
}

TEST_F(ZADAtBedTest, StretchOnlyFromBreathingAndEyesDartAgainWithEveryTimeline) {
  zad->rise();
  settle();
  crawl();
  settle();
  crawl();
  // The creature is leaning at step 2, so the stretch request is ignored and the pose stays.
  runner->text_signal.emit(Value("zad_stretch"));
  EXPECT_EQ(zad->body_animation(), "leans_on_bed");
  runner->text_signal.emit(Value("revert_crawl"));
  settle(2.0);
  EXPECT_EQ(zad->body_animation(), "breathing");
  // Nothing is stretched yet, so undoing it must leave the breathing pose alone.
  runner->text_signal.emit(Value("zad_unstretch"));
  EXPECT_EQ(zad->body_animation(), "breathing");
  runner->text_signal.emit(Value("zad_stretch"));
  EXPECT_EQ(zad->body_animation(), "stretch");
  EXPECT_EQ(zad->eyes(), "hidden");
  settle();
  runner->text_signal.emit(Value("zad_unstretch"));
  settle();
  EXPECT_EQ(zad->body_animation(), "breathing");
  EXPECT_EQ(zad->eyes(), "standing");

  // The question stops the darting eyes, and the start of the next timeline sets them going again,
  // whichever of the two pairs is in use by the pose; here it is the standing one.
  game::events().specific.start_yes_no_interactive.emit("a", "b");
  EXPECT_FALSE(eyes_player("EyesStanding")->is_playing());
  runner->start("zad_night4_story");
  EXPECT_TRUE(eyes_player("EyesStanding")->is_playing());
}

}  // namespace
}  // namespace zad::game::zad_entity
