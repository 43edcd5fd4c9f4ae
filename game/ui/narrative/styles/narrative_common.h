#pragma once
// NarrativeCommon: ZAD's eyes glinting from under the bed, over the scene while the creature's
// style is up. The text signals "show_zad_under_bed" and "hide_zad_under_bed" show and hide it.
// When it enters and no timeline runs, it starts the "common" timeline.

#include "engine/ui/control.h"

namespace zad::game {

class NarrativeCommon : public Registered<NarrativeCommon, Control> {
public:
  static constexpr const char* TYPE_NAME = "NarrativeCommon";

  NarrativeCommon();

  void _enter_tree() override;
  void _exit_tree() override;
  void _process(double delta) override;
  void _draw(Canvas& canvas) override;

private:
  void on_signal(const Value& argument);

  Connection _signal;
  double _time = 0.0;
};

}  // namespace zad::game
