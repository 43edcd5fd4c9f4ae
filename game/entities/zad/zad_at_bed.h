#pragma once
// ZADAtBed (script zad_at_bed): the creature at the foot of the bed on night four. It rises from
// under the sheet at the reveal, breathes, and the story brings it closer in three crawl steps
// (hands on the bed, leaning over it, crawling onto it), each with its own zoom spots. Five quick
// blinks push it back: an alert timeline interrupts the story, it retreats step by step and the
// story goes on; before it has moved at all they offer to end the night instead. Its two pairs of
// eyes dart while a timeline runs and follow the body's pose.
//
// Parts by name: ZADAtBedSprites (AnimatedSprite2D), StretchSound, Stretch2Sound, and where the
// scene has them BreathSound (as it settles into breathing) and CreakSound (each step), EyesStanding and
// EyesSitting (each with AnimationPlayers that have "fast"). The zoom spots are found under
// `_zoom_areas`; the end-early question calls back the node two levels up.

#include <string>

#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/core/value.h"
#include "engine/scene2d/node2d.h"

namespace zad {
class AnimatedSprite2D;
}

namespace zad::game::zad_entity {

class ZADAtBed : public Registered<ZADAtBed, Node2D> {
public:
  static constexpr const char* TYPE_NAME = "zad_at_bed";
  static void bind(ClassBuilder<ZADAtBed>& b);

  // Where the zoom spots of the poses are (relative to this node).
  std::string _zoom_areas = "../../ZoomInMechanics/ZoomAreas";

  void _ready() override;

  void rise();
  void revert_crawl();
  void increase_crawl_state();
  void on_text_signal(const Value& argument);

  int crawl_state() const { return _crawl_state; }
  bool is_reversing() const { return _reversing; }
  std::string body_animation() const;
  std::string eyes() const;

private:
  AnimatedSprite2D* body() const;
  void play(const std::string& animation, bool backwards = false);
  Task play_and_wait(std::string animation, bool backwards = false);
  void set_spot(const char* name, bool on);
  void hide_all_spots();
  void on_animation_changed();
  void play_sound(const char* player_name);
  void set_eyes_darting(bool on);
  Task rise_sequence();
  Task crawl_step(int from);
  Task retreat();
  Task blink_out();
  Task go_to_sleep();
  Task unstretch();

  int _crawl_state = 0;
  bool _reversing = false;
  std::string _last_animation;
  Value _interrupted_state;
};

}  // namespace zad::game::zad_entity
