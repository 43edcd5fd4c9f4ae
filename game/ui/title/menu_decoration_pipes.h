#pragma once
// MenuDecorationPipes: one set of the animated pipes around the title's menu. Its children:
// "Lights", "Electricity", "Glow" (animated sprites), "Steam" (the steam group), "RedLights",
// "RedGlow", "RedFlare" (sprites), "ElectricCharges" holding six animated charges
// ("ElectricCharge1" ... "ElectricCharge6", each with an animation "default") and an
// AnimationPlayer "AnimationPlayer" with "alarm", and a "ChargeSound" played as each charge
// lights. After the alarm the charges light up one by one; the breakout sequence drives the rest.

#include <array>
#include <cstdint>

#include "engine/core/task.h"
#include "engine/scene2d/node2d.h"

namespace zad::game {

class MenuDecorationPipes : public Registered<MenuDecorationPipes, Node2D> {
public:
  static constexpr const char* TYPE_NAME = "menu_decoration_pipes";
  static void bind(ClassBuilder<MenuDecorationPipes>& b);

  static constexpr const char* ALARM = "alarm";
  static constexpr int CHARGES = 6;
  // The waits before charges 2 to 6, after the first.
  static constexpr std::array<double, CHARGES - 1> CHARGE_WAITS{1.2, 1.2, 0.9, 0.9, 0.9};

  void alarm();
  void increasing_electric();
  void stop_electric_charge();
  void lights_off();
  void lights_red();
  void reset_lights();

  void _ready() override;

private:
  Task charge_up(uint64_t generation);
  void show_charge(int index);
  void set_parts_visible(std::initializer_list<const char*> names, bool visible);

  // Stops a charge-up still running when the charges are stopped or started again.
  uint64_t _charge_generation = 0;
};

}  // namespace zad::game
