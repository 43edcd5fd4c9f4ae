/*
 * Registers the developer tools' node classes, so that scenes can create them by type name.
 */
#include "game/ui/debug/debug_types.h"

#include "engine/core/class_registry.h"
#include "game/ui/debug/debug_variable_console.h"
#include "game/ui/debug/marketing_demo_panel.h"

namespace zad::game {

void register_debug_types() {
  ClassRegistry& r = ClassRegistry::instance();
  r.add<DebugVariableConsole>();
  r.add<MarketingDemoPanel>();
}

}  // namespace zad::game
