#pragma once
// MainThreadInbox: the one thread-safe way back to the main loop. Any thread posts a call; the
// scene tree drains the inbox at the start of each frame's processing and runs the calls in its
// deferred-calls phase, at the end of that frame. Deferred calls run while the tree is paused
// too, so work finished on another thread completes even with the pause menu open.
//
// The inbox is process-wide; the first tree it is attached to (Worker does it on first use)
// drains it, and calls posted while no tree is attached wait for drain().

#include <functional>

namespace zad {

class SceneTree;

class MainThreadInbox {
public:
  // Any thread.
  static void post(std::function<void()> fn);
  // Main thread: connects the tree's frame start to the inbox (once per tree).
  static void attach(SceneTree& tree);
  // Main thread: runs every waiting call now; answers how many ran.
  static size_t drain();
  static size_t pending();
};

}  // namespace zad
