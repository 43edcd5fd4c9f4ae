#pragma once
// GameServices: the record of the global services the game reaches from anywhere. The services
// are autoload nodes under the tree's root, created once before the first screen by
// create_game_services and living for the whole run; the record holds weak handles to them and
// is the current one from its creation until it is destroyed (tests make their own on a headless
// tree). The accessors below answer the current record's services.
//
// Creation order is the run's start order, the order of the record's fields below (services.cpp
// lists them once, for creating and checking them). The dialogue runner comes first (given, or made as the autoload
// "DialogueRunner"), since File's delayed start and Music's start read it.

#include <memory>

#include "engine/core/object.h"

namespace zad {
class SceneTree;
class DialogueRunner;
}  // namespace zad

namespace zad::game {

class Events;
class Global;
class CustomNarrativeEvents;
class File;
class Music;
class Sounds;
class Analytics;
class Languages;

class GameServices {
public:
  GameServices();
  ~GameServices();
  GameServices(const GameServices&) = delete;
  GameServices& operator=(const GameServices&) = delete;

  // The record made most recently and still alive, or null.
  static GameServices* current();

  Weak<DialogueRunner> dialogue_runner;
  Weak<Events> events;
  Weak<Global> global;
  Weak<CustomNarrativeEvents> custom_narrative_events;
  Weak<File> file;
  Weak<Music> music;
  Weak<Sounds> sounds;
  Weak<Analytics> analytics;
  Weak<Languages> languages;

private:
  GameServices* _previous = nullptr;
};

// Creates the eight services as children of the root, in the start order, and registers each
// with the runner by its name so that timelines can call them. With no runner given, one is made
// as the root's child "DialogueRunner" first. The returned record is current while it lives.
std::unique_ptr<GameServices> create_game_services(SceneTree& tree, DialogueRunner* runner = nullptr);

// Whether a current record exists and its services are still alive.
bool has_game_services();

// One accessor per service. Calling one when the service does not exist is a programming error:
// it logs an error line and aborts.
Events& events();
Global& global();
CustomNarrativeEvents& custom_narrative_events();
File& file();
Music& music();
Sounds& sounds();
Analytics& analytics();
Languages& languages();
DialogueRunner& dialogue_runner();

}  // namespace zad::game
