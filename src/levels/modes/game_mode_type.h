/*
 * Names the ways of playing that levels and packs choose from.
 */
#pragma once

namespace nightjar {

enum class GameModeType { Default, Shop, Boss, GemRush, Hostages };

}  // namespace nightjar
