/*
 * Keeps the follower queue in the preferences as two entries, a count and a string whose letter at
 * each index belongs to the hostage at that index. LoadSexes therefore needs its list in the order
 * that SaveState was given.
 */
#include "units/hostages/hostages_save_load_functions.h"

#include "engine/base/fault.h"
#include "engine/prefs/preferences.h"
#include "foundation/logging/dlog.h"

namespace nightjar {

int HostagesSaveLoadFunctions::GetHostagesAmount()
{
    return Preferences::GetInt(PREF_HOSTAGES_AMOUNT, 0);
}

// The store writes a frame's changes together at its end, so the queue is on disk before the next floor loads.
void HostagesSaveLoadFunctions::SaveState(const List<Ref<HostageAI>>& hostageQueue)
{
    std::string letters;
    for (const Ref<HostageAI>& hostage : hostageQueue) {
        // Male, Female, Male gives "MFM". An unassigned sex throws here, before either entry is
        // written, so the earlier save stays as it was.
        letters += FromSexToChar(hostage->GetSex());
    }
    Preferences::SetText(PREF_SEXES, letters);
    Preferences::SetInt(PREF_HOSTAGES_AMOUNT, hostageQueue.Count());
}

void HostagesSaveLoadFunctions::LoadSexes(const List<Ref<HostageAI>>& hostageQueue)
{
    const std::string letters = Preferences::GetText(PREF_SEXES, "");
    for (int index = 0; index < hostageQueue.Count(); ++index) {
        SetHostageSex(*hostageQueue[index], letters, index);
    }
}

void HostagesSaveLoadFunctions::SetHostageSex(HostageAI& hostage, std::string_view prefStr, int index)
{
    // With "MF" saved, the hostage at index 2 ends here, since 2 >= 2.
    if (index >= static_cast<int>(prefStr.size())) {
        DLog::Error({DLog::Level::Normal}, "There no sex written for spawned hostage");
        return;
    }
    // Catching for each hostage lets LoadSexes go on to those behind a bad letter.
    try {
        hostage.SetSex(FromCharToSex(prefStr[static_cast<std::size_t>(index)]));
    } catch (const Fault& fault) {
        DLog::Error({DLog::Level::Normal}, "{}", fault.what());
    }
}

std::string_view HostagesSaveLoadFunctions::FromSexToChar(HostageAI::Sex sex)
{
    switch (sex) {
    case HostageAI::Sex::Male:
        return maleStr;
    case HostageAI::Sex::Female:
        return femaleStr;
    case HostageAI::Sex::Unassigned:
        break;
    }
    throw Fault("Unsupported sex");
}

HostageAI::Sex HostagesSaveLoadFunctions::FromCharToSex(char sexChar)
{
    // Only the first character is compared, so both constants must stay single, distinct letters;
    // a longer one would shift the index of each hostage saved after it.
    if (sexChar == maleStr.front()) {
        return HostageAI::Sex::Male;
    }
    if (sexChar == femaleStr.front()) {
        return HostageAI::Sex::Female;
    }
    throw Fault("Unsupported character");
}

}  // namespace nightjar
