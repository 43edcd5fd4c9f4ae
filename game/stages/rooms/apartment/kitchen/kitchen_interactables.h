#pragma once
// KitchenInteractables (script kitchen_interactables): the kitchen's ordinary objects. Exactly an
// InteractableObjectArea2D; the kitchen's scene names its objects by this script so that kitchen
// rules have one place to go. Lives with the kitchen.

#include "game/stages/rooms/common/interactable_object_area_2d.h"

namespace zad::game::kitchen {

class KitchenInteractables : public Registered<KitchenInteractables, InteractableObjectArea2D> {
public:
  static constexpr const char* TYPE_NAME = "kitchen_interactables";
};

}  // namespace zad::game::kitchen
