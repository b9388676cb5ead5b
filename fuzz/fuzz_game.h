#pragma once

#include "app/game.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace nightjar {

/// The game as a fuzz target sees it: built once, on the shipped content, with its save in memory and its log quiet
/// but for errors.
Game& FuzzGame();

/// The input as text, with its first byte taken off into `mode` (zero for an empty input).
std::string TakeMode(const std::uint8_t* data, std::size_t size, int& mode);

/// Ends the run with `promise` as its complaint unless it holds, so that the fuzzer keeps the input.
void Require(bool holds, const char* promise);

}  // namespace nightjar

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
