#pragma once

#include <stdexcept>

namespace nightjar {

/// Something about the machine keeps the game from starting. The message is written for the player.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace nightjar
