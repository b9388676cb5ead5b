#pragma once

#include "engine/platform/calendar.h"
#include "engine/scene/component.h"
#include "services/localisation/localized_string.h"

namespace nightjar {

class INotificator;

/// The edition's two extra counters, free revives and energy, and whether this is the day's first entry.
class ExchangeManager : public Component {
public:
    /// The last one that woke.
    static inline Ref<ExchangeManager> instance;
    /// Raised with the new value whenever either counter is stored.
    static inline Event<int> OnEnergyChanged;

    static inline LocalTime TimeEnterGameToday;
    /// Every level wakes a manager, so it holds only during the day's first.
    static inline bool IsFirstTimeEnterGameToday = false;

    Ref<INotificator> popUpNotificator;
    LocalizedString notEnoughEnergy;  // when a spend is refused

    static int ReviveCount();
    static void SetReviveCount(int count);
    static int EnergyAmount();
    static void SetEnergyAmount(int amount);

    /// Spends the energy and runs `callback`, or tells the player that there is too little.
    void ConsumeEnergy(int num, const std::function<void()>& callback = {});

    static void Describe(Type<ExchangeManager>& type);

private:
    void OnWake() override;
};

}  // namespace nightjar
