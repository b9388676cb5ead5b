/*
 * Holds the player's balance and claim flag in one shared record, stored as JSON text under a
 * single key. inst() loads it when no shared record exists, and a change to its fields reaches the
 * store only through Save().
 */
#include "edition/envelopes/hongbao_data.h"

#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/content/json.h"
#include "engine/prefs/preferences.h"

namespace nightjar::HongbaoStarter {

NIGHTJAR_CLASS(HongbaoData);

void HongbaoData::Describe(Type<HongbaoData>& type)
{
    // These names are the keys in the saved JSON, so renaming one would cut it off from existing
    // saves.
    type.Field("hongbaoAmount", &HongbaoData::hongbaoAmount);
    type.Field("gotNewUserHongbao", &HongbaoData::gotNewUserHongbao);
    type.Field("_USER_HONGBAO", &HongbaoData::USER_HONGBAO);
}

HongbaoData& HongbaoData::inst()
{
    if (!shared) {
        shared = Content::Adopt(Load(), KeptFor::Program);
    }
    return *shared;
}

std::unique_ptr<HongbaoData> HongbaoData::Load()
{
    auto record = std::make_unique<HongbaoData>();
    const std::string stored = Preferences::GetText(kKey);
    if (!stored.empty()) {
        if (const JsonResult read = FromJson(stored, *record); !read) {
            Log::Warning("The red-envelope balance does not read, so it starts anew: {}", read.error);
        }
    }
    return record;
}

void HongbaoData::Save() const
{
    // The store writes at the end of this frame.
    Preferences::SetText(kKey, ToJson(*this));
}

}  // namespace nightjar::HongbaoStarter
