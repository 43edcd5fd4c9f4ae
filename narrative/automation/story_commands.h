#pragma once
// The automation driver's dialogue commands, acting on one DialogueRunner:
//
//   advance                         the default action once (waits up to 10 s for a text first)
//   choose N                        the Nth offered choice, from 1 (waits up to 10 s for choices)
//   advance-all [N]                 advances, taking choice N (default 1) at every choice list,
//                                   until no timeline runs; fails after 500 lines and choices
//   timeline NAME                   starts a timeline
//   expect-timeline NAME|none [S]   waits up to S seconds of game time (default 10) until that
//                                   timeline, or none, is current
//   set PATH VALUE                  sets a story variable by path (raises the notification)
//   expect PATH VALUE               the variable's value equals VALUE (value text form)
//   expect-text TEXT                waits up to 10 s for a line on screen that contains TEXT
//   save-slot [NAME]                the save store writes the runner's state to the slot
//                                   (the default slot without a name)
//   load-slot [NAME]                the save store loads the slot; fails with its error
//
// `advance` goes through the input phases like a player's press, so an open panel can take it;
// the others call the runner directly. The runner is held weakly: once it is freed the commands
// fail instead of touching it.

namespace zad {

class AutomationDriver;
class DialogueRunner;

void register_story_commands(AutomationDriver& driver, DialogueRunner& runner);

}  // namespace zad
