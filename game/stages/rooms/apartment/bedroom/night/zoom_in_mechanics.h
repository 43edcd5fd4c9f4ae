#pragma once
// ZoomInMechanics (script zoom_in_mechanics): on night four, once the story allows it, holding the
// zoom action brings the view close to the spot under the pointer (a ZoomArea2D below ZoomAreas)
// and shows that spot's next line. Zooming in again too soon after zooming out is punished: a
// warning timeline interrupts the story and then gives it back; after the fifth the next offence
// skips the night. A zoom on a spot with texts lasts at least two seconds however briefly the
// action is held (the zoom-out lock; its generation makes only the latest lock's expiry count).
//
// Parts by name: ZoomCamera, ZoomSpamTimer, ZoomTooMuchTimer, ZoomAreas, ZoomText (a Label) and
// ZoomTextAnimation ("show"). Its parent, the from-bed view, gets can_move and gives the point.

#include <deque>
#include <map>
#include <string>

#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/core/value.h"
#include "engine/scene2d/node2d.h"

namespace zad {
class Camera2D;
class Timer;
}  // namespace zad

namespace zad::game::night {

class ZoomInMechanics : public Registered<ZoomInMechanics, Node2D> {
public:
  static constexpr const char* TYPE_NAME = "zoom_in_mechanics";
  static void bind(ClassBuilder<ZoomInMechanics>& b);

  static constexpr const char* ZOOM_ACTION = "zoom_in";
  static constexpr const char* HINT = "TUTORIAL_ZOOM_IN_HINT";
  static constexpr double LOCK_SECONDS = 2.0;
  static constexpr double TEXT_DELAY = 0.3;
  static constexpr double HINT_SECONDS = 10.0;

  bool can_zoom_in = false;

  void _ready() override;
  void _exit_tree() override;
  void _process(double delta) override;

  void activate_zoom();
  void deactivate_zoom();
  void zoom_in();
  void zoom_out();
  void update_hover_id(const std::string& id);

  // The spot under a canvas point: the first visible area that holds it, or "".
  std::string spot_at(Vector2 canvas_point) const;

  bool is_zoomed_in() const;
  const std::string& current_hover_id() const { return _hover_id; }
  bool is_showing_zoom_text() const { return _showing_text; }
  int warnings_left() const { return static_cast<int>(_warnings.size()); }
  int counter_of(const std::string& id) const;

private:
  Vector2 interaction_point() const;
  void set_parent_can_move(bool on);
  void start_lock(double seconds);
  void clear_lock();
  Task lock_expiry(int generation, double seconds);
  Task show_text_later(std::string id);
  Task hide_text_later();
  Task hide_hint_later();
  Task interrupt_with(std::string warning);
  Task resume_story();

  Camera2D* camera() const;
  Timer* timer(const char* name) const;

  std::string _hover_id;
  bool _showing_text = false;
  bool _lock = false;
  bool _zoom_out_requested = false;
  int _lock_generation = 0;
  bool _pointer_fallback = false;
  bool _was_pressed = false;
  bool _tearing_down = false;
  Value _interrupted_state;
  std::deque<std::string> _warnings;
  std::map<std::string, int> _counters;
  Connection _warning_hook;
};

}  // namespace zad::game::night
