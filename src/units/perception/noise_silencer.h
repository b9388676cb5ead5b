#pragma once

namespace nightjar {

/// What the hero does without a sound. The switches last as long as the program does.
struct NoiseSilencer {
    /// His hits and kills.
    static inline bool silentKilling = false;
    /// Breaking props.
    static inline bool silentWalking = true;
};

}  // namespace nightjar
