#include "engine/platform/main_thread_inbox.h"

#include <mutex>
#include <vector>

#include "engine/core/scene_tree.h"

namespace zad {

namespace {

std::mutex g_mutex;
std::vector<std::function<void()>> g_calls;

std::vector<std::function<void()>> take_all() {
  std::lock_guard lock(g_mutex);
  std::vector<std::function<void()>> out;
  out.swap(g_calls);
  return out;
}

// Per-tree marker, kept in the tree's extensions so the connection is made once.
struct InboxAttachment {
  bool attached = false;
};

}  // namespace

void MainThreadInbox::post(std::function<void()> fn) {
  std::lock_guard lock(g_mutex);
  g_calls.push_back(std::move(fn));
}

void MainThreadInbox::attach(SceneTree& tree) {
  auto& mark = tree.extension<InboxAttachment>();
  if (mark.attached) return;
  mark.attached = true;
  SceneTree* t = &tree;  // the connection lives in the tree's own signal, so the tree outlives it
  tree.process_frame.connect([t] {
    for (auto& fn : take_all()) t->call_deferred(std::move(fn));
  });
}

size_t MainThreadInbox::drain() {
  auto calls = take_all();
  for (auto& fn : calls) fn();
  return calls.size();
}

size_t MainThreadInbox::pending() {
  std::lock_guard lock(g_mutex);
  return g_calls.size();
}

}  // namespace zad
