/*
 * Passes the publisher's answer to a waiting callback and caches the values read after it. A new
 * request closes the values off again until onGameParamFectched runs.
 */
#include "edition/envelopes/platform_util.h"

#include "engine/base/log.h"
#include "engine/text/strings.h"
#include "publisher/publishers.h"

namespace nightjar::HongbaoStarter {

void PlatformUtil::GetGameConfigs(std::function<void(bool)> callback, int /*version*/)
{
    _cbGetGameParams = std::move(callback);
    IsGameParamsGot = false;
}

void PlatformUtil::onGameParamFectched(bool result)
{
    // The cache and the flag must be settled before the callback, which may read values straight
    // away.
    GameConfigs.clear();
    IsGameParamsGot = true;
    if (_cbGetGameParams) {
        _cbGetGameParams(result);
    }
}

std::string PlatformUtil::GetGameParamValue(const std::string& key, const std::string& defValue)
{
    if (!IsGameParamsGot) {
        Log::Info("Game parameter {} has not come yet: {}", key, defValue);
        return defValue;
    }
    if (const auto cached = GameConfigs.find(key); cached != GameConfigs.end()) {
        Log::Info("Game parameter {} as before: {}", key, cached->second);
        return cached->second;
    }
    std::string value(Trim(Publishers::B().GameParameter(key)));
    if (value.empty()) {
        value = defValue;
    }
    // The default is cached too, so a blank key is not asked for again until the next answer.
    GameConfigs[key] = value;
    Log::Info("Game parameter {}: {}", key, value);
    return value;
}

}  // namespace nightjar::HongbaoStarter
