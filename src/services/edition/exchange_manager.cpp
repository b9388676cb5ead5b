/*
 * Keeps both counters in the preferences with no copy in memory, so a read sees the latest stored
 * value. Both setters go through StoreCounter, which saves first and then raises the event. Waking
 * compares today with the saved day and then overwrites that day.
 */
#include "services/edition/exchange_manager.h"

#include "engine/content/type.h"
#include "engine/platform/device.h"
#include "engine/prefs/preferences.h"
#include "services/edition/inotificator.h"

namespace nightjar {
namespace {

constexpr std::string_view kRevivesKey = "zuka_ReviveCount";
constexpr std::string_view kEnergyKey = "EnergyAmount";
constexpr std::string_view kLastEntryKey = "lastTimeEnterGameToday";  // the day, as "yyyy-MM-dd"
constexpr std::string_view kNeverEntered = "0001-01-01";

void StoreCounter(std::string_view key, int value)
{
    Preferences::SetInt(key, value);
    // Both counters share this event and it carries only the number, so a listener that needs to
    // know which one changed must read them again.
    ExchangeManager::OnEnergyChanged.Raise(value);
}

}  // namespace

NIGHTJAR_CLASS(ExchangeManager);

void ExchangeManager::Describe(Type<ExchangeManager>& type)
{
    type.Field("popUpNotificator", &ExchangeManager::popUpNotificator).Required();
    type.Field("notEnoughEnergy", &ExchangeManager::notEnoughEnergy).Required();
}

int ExchangeManager::ReviveCount()
{
    return Preferences::GetInt(kRevivesKey);
}

void ExchangeManager::SetReviveCount(int count)
{
    StoreCounter(kRevivesKey, count);
}

int ExchangeManager::EnergyAmount()
{
    return Preferences::GetInt(kEnergyKey);
}

void ExchangeManager::SetEnergyAmount(int amount)
{
    StoreCounter(kEnergyKey, amount);
}

void ExchangeManager::ConsumeEnergy(int num, const std::function<void()>& callback)
{
    if (EnergyAmount() < num) {
        popUpNotificator->ShowMessage(notEnoughEnergy);
        return;
    }
    // Having exactly enough will do: 5 energy at a price of 5 leaves 0. The spend is stored before
    // the callback, so the callback already sees the lower amount.
    SetEnergyAmount(EnergyAmount() - num);
    if (callback) {
        callback();
    }
}

void ExchangeManager::OnWake()
{
    instance = this;
    TimeEnterGameToday = Device::Now();
    const std::optional<LocalDate> lastEntry = ParseDate(Preferences::GetText(kLastEntryKey, kNeverEntered));
    // The saved day counts from its midnight, so an entry on the 5th at 23:00 and one on the 6th
    // at 08:00 are two days. A date that cannot be read counts as a first entry. This must come
    // before the new day is saved below.
    IsFirstTimeEnterGameToday = !lastEntry || TimeEnterGameToday > *lastEntry + std::chrono::days(1);
    Preferences::SetText(kLastEntryKey, FormatDate(DateOf(TimeEnterGameToday)));
}

}  // namespace nightjar
