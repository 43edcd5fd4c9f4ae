#pragma once
// The automation driver's expectations: what the log printed, what is on screen, what a node's
// property holds. Each waits where its text says so and fails naming what it found instead.
//
//   expect-log REGEX [SECONDS], expect-no-log REGEX SECONDS, expect-visible NAME,
//   expect-hidden NAME, expect-property NAME PROPERTY VALUE

namespace zad {

class AutomationDriver;

void register_expect_commands(AutomationDriver& driver);

}  // namespace zad
