/*
 * Registers three references with the type system so that content can fill them; none is marked as
 * required, and no other code here uses them.
 */
#include "devtools/debug_play_hotkeys.h"

#include "engine/content/type.h"
#include "levels/modes/game_mode_controller.h"
#include "levels/progression/level_manager.h"
#include "meta/items/items_collection.h"

namespace nightjar {

NIGHTJAR_CLASS(DebugPlayHotkeys);

void DebugPlayHotkeys::Describe(Type<DebugPlayHotkeys>& type)
{
    type.Field("levelManager", &DebugPlayHotkeys::levelManager);
    type.Field("gameModeController", &DebugPlayHotkeys::gameModeController);
    type.Field("itemCollection", &DebugPlayHotkeys::itemCollection);
}

}  // namespace nightjar
