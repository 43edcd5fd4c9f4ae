#pragma once
// CustomNarrativeEvents: the service that timeline commands call by name (`call
// CustomNarrativeEvents.change_room(...)`). Its commands re-raise notifications for rooms,
// creature scenes and overlays; they are added with the timeline commands. Created at start,
// lives for the whole run.

#include "engine/core/node.h"

namespace zad::game {

class CustomNarrativeEvents : public Registered<CustomNarrativeEvents, Node> {
public:
  static constexpr const char* TYPE_NAME = "CustomNarrativeEvents";
  static void bind(ClassBuilder<CustomNarrativeEvents>& b);
};

}  // namespace zad::game
