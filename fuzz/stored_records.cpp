// The records that the save keeps as text: JSON records, and values enciphered by `SPlayerPrefs`. A save may come
// from another version of the game, or be damaged on the disk, so whatever it holds reads as something or as nothing,
// and what is read is written back as the same text.

#include "edition/envelopes/hong_bao_time_data.h"
#include "edition/envelopes/hongbao_data.h"
#include "engine/content/json.h"
#include "engine/text/utf8.h"
#include "foundation/prefs/splayer_prefs.h"
#include "fuzz/fuzz_game.h"
#include "meta/rewards/boss_reward.h"

namespace nightjar {
namespace {

/// Reading back what was written changes nothing.
template <class Record>
void RequireRoundTrip(const Record& read)
{
    const std::string written = ToJson(read);
    Record again;
    Require(static_cast<bool>(FromJson(written, again)), "what is written reads");
    Require(ToJson(again) == written, "what is written reads as itself");
}

void ReadEnciphered(const std::string& stored)
{
    constexpr std::string_view kKey = "fuzz";
    for (const bool normal : {false, true}) {
        Preferences::SetText(kKey, stored);
        SPlayerPrefs::GetString(kKey, "", normal);
        SPlayerPrefs::GetInt(kKey, 0, normal);
        SPlayerPrefs::GetFloat(kKey, 0, normal);
        SPlayerPrefs::GetBool(kKey, false, normal);
        SPlayerPrefs::GetStringArray(kKey, "", normal);
        SPlayerPrefs::GetIntList(kKey, normal);
        SPlayerPrefs::GetFloatList(kKey, normal);
        if (EncodeUtf8(DecodeUtf8(stored)) == stored) {
            SPlayerPrefs::SetString(kKey, stored, normal);
            Require(SPlayerPrefs::GetString(kKey, "absent", normal) == stored, "a text reads back as itself");
        }
    }
}

}  // namespace
}  // namespace nightjar

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace nightjar;
    FuzzGame();
    int mode = 0;
    const std::string stored = TakeMode(data, size, mode);
    switch (mode % 4) {
    case 0:
        Preferences::SetText(HongbaoStarter::HongbaoData::kKey, stored);
        RequireRoundTrip(*HongbaoStarter::HongbaoData::Load());
        break;
    case 1: {
        Preferences::SetText(HongbaoStarter::HongBaoTimeData::SAVE_KEY, stored);
        const std::unique_ptr<HongbaoStarter::HongBaoTimeData> record = HongbaoStarter::HongBaoTimeData::Load();
        record->IsDataTimeSpine();
        RequireRoundTrip(*record);
        break;
    }
    case 2:
        // As the boss's reward reads the items it has shown.
        if (BossRewardData record; FromJson(stored, record)) {
            RequireRoundTrip(record);
        }
        break;
    default:
        ReadEnciphered(stored);
        break;
    }
    return 0;
}
