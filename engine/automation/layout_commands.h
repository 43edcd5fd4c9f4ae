#pragma once
// The automation driver's layout command:
//
//   expect-tidy-layout NAME   the first visible control of that name (a menu, a panel) shows no
//                             cut-off text, no overlapping buttons and nothing outside its panel
//                             or the screen (engine/ui/layout_check.h); the failure lists what
//                             is wrong.
//
// Menu scripts switch the language and check each menu again, so a long translation that no
// longer fits fails there.

namespace zad {

class AutomationDriver;

void register_layout_commands(AutomationDriver& driver);

}  // namespace zad
