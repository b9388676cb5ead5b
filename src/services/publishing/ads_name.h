#pragma once

#include <string>

namespace nightjar {

/// The advert placements that the game asks for by name, and the edition's points switch.
struct AdsName {
    static inline const std::string load_msg = "load_msg";    // the native advert of result and exit screens
    static inline const std::string exit_game = "exit_game";  // full screen, with the exit dialog
    static inline const std::string level_fail = "level_fail";
    static inline const std::string level_win = "level_win";
    static inline const std::string level_fail_mfzs = "level_fail_mfzs";  // rewarded: play the failed level again
    static inline const std::string banner = "banner";

    /// "1" switches on free revives, energy and the exchange shop. Start-up asks the publisher for it.
    static inline std::string zuka_ydjf = "0";

    static bool PointsAreOn() { return zuka_ydjf == "1"; }
};

}  // namespace nightjar
