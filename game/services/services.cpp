/*
 * Keeps one process-wide pointer to the newest service record and turns it into plain references
 * for the rest of the game. create_game_services makes a record, which installs itself in that
 * pointer, then walks the shared list to add a node per service under the root and store a weak
 * handle to it. The accessors check first for a record and then for a living node, and abort when
 * either is missing. has_game_services makes the same checks without aborting, so code that may
 * run without services asks it first.
 */
#include "game/services/services.h"

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "game/services/analytics.h"
#include "game/services/custom_narrative_events.h"
#include "game/services/events.h"
#include "game/services/file.h"
#include "game/services/global.h"
#include "game/services/languages.h"
#include "game/services/music.h"
#include "game/services/sounds.h"
#include "narrative/runner/dialogue_runner.h"

namespace zad::game {

namespace {

GameServices* g_current = nullptr;

template <class T>
T& require(const Weak<T>& handle, const char* name) {
  T* service = handle.get();
  if (!service) {
    log::error(std::string("The game service ") + name + " does not exist");
    std::abort();
  }
  return *service;
}

// The eight services, in the run's start order: the one place they are listed.
template <class Record, class Visit>
void for_each_service(Record& record, Visit&& visit) {
  visit(record.events);
  visit(record.global);
  visit(record.custom_narrative_events);
  visit(record.file);
  visit(record.music);
  visit(record.sounds);
  visit(record.analytics);
  visit(record.languages);
}

// The handle is filled last: until make_child and the registration have returned, the accessor for
// this service still aborts, while those of services earlier in the list already answer.
template <class T>
void add_service(Weak<T>& handle, Node* root, DialogueRunner* runner) {
  T* service = root->make_child<T>(T::TYPE_NAME);
  if (runner) runner->register_service(T::TYPE_NAME, service);
  handle = service;
}

GameServices& current_or_die() {
  if (!g_current) {
    log::error("The game services have not been created");
    std::abort();
  }
  return *g_current;
}

}  // namespace

GameServices::GameServices() : _previous(g_current) { g_current = this; }

// Records nest like a stack: with A made and then B, destroying B makes A current again. A record
// that is not the current one leaves the pointer alone.
GameServices::~GameServices() {
  if (g_current == this) g_current = _previous;
}

GameServices* GameServices::current() { return g_current; }

std::unique_ptr<GameServices> create_game_services(SceneTree& tree, DialogueRunner* runner) {
  auto record = std::make_unique<GameServices>();
  Node* root = tree.root();
  if (!runner) runner = root->make_child<DialogueRunner>("DialogueRunner");
  record->dialogue_runner = runner;
  // The record is current before the services enter the tree: their start steps reach each
  // other through the accessors.
  for_each_service(*record, [&](auto& handle) { add_service(handle, root, runner); });
  return record;
}

// The runner is tested on its own because the list does not cover it. After that, one dead handle
// is enough to answer false.
bool has_game_services() {
  const GameServices* s = g_current;
  if (!s || !s->dialogue_runner) return false;
  bool all = true;
  for_each_service(*s, [&](const auto& handle) { all = all && handle.valid(); });
  return all;
}

Events& events() { return require(current_or_die().events, "Events"); }
Global& global() { return require(current_or_die().global, "Global"); }
CustomNarrativeEvents& custom_narrative_events() {
  return require(current_or_die().custom_narrative_events, "CustomNarrativeEvents");
}
File& file() { return require(current_or_die().file, "File"); }
Music& music() { return require(current_or_die().music, "Music"); }
Sounds& sounds() { return require(current_or_die().sounds, "Sounds"); }
Analytics& analytics() { return require(current_or_die().analytics, "Analytics"); }
Languages& languages() { return require(current_or_die().languages, "Languages"); }
DialogueRunner& dialogue_runner() { return require(current_or_die().dialogue_runner, "DialogueRunner"); }

}  // namespace zad::game
