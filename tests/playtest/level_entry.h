#pragma once

#include <string_view>

namespace nightjar::playtest {

/// Makes the save one of this version of the game, standing at that position.
void SavePosition(int pack, int level);

/// Asks for a level with its core scene, as if the game had launched and then loaded it. The saved position stays as
/// it is, and is what the level's managers believe themselves to be at.
void EnterLevel(std::string_view id);

}  // namespace nightjar::playtest
