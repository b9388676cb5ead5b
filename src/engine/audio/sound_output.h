#pragma once

namespace nightjar {

/// Where the mixed sound goes. The game behaves the same with each.
enum class SoundOutput {
    None,      ///< nowhere; nothing is synthesised
    Device,    ///< the system's default device, if it has one
    Loopback,  ///< to whoever calls `Audio::RenderLoopback`
};

}  // namespace nightjar
