#pragma once

#include <functional>
#include <map>
#include <string>

namespace nightjar::HongbaoStarter {

/// The game parameters of the second publisher, as the red envelopes read them: whether they have come, what to do
/// when they do, and the values asked for so far.
class PlatformUtil {
public:
    static inline bool IsGameParamsGot = false;
    static inline std::function<void(bool)> _cbGetGameParams;
    static inline std::map<std::string, std::string, std::less<>> GameConfigs;

    /// Only remembers `callback`: start-up asks the publisher itself, and passes the answer on.
    static void GetGameConfigs(std::function<void(bool)> callback, int version);
    static void onGameParamFectched(bool result);
    /// `defValue` until the parameters have come, and for a key that the publisher leaves blank.
    static std::string GetGameParamValue(const std::string& key, const std::string& defValue);
};

}  // namespace nightjar::HongbaoStarter
