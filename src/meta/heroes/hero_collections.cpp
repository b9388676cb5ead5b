#include "meta/heroes/hero_collections.h"

#include "engine/prefs/preferences.h"

#include <set>

namespace nightjar {

NIGHTJAR_CLASS(HeroContainer);
NIGHTJAR_CLASS(HeroCyclicCollection);

namespace {

bool AnyLocked(const List<Ref<HeroSO>>& heroes)
{
    return !std::ranges::all_of(heroes, &HeroSO::IsUnlocked);
}

}  // namespace

void HeroContainer::Describe(Type<HeroContainer>& type)
{
    type.Field("heroes", &HeroContainer::heroes);
    type.Rule(&HeroContainer::Check);
}

void HeroContainer::Check(Complaints& complaints) const
{
    if (heroes.empty()) {
        complaints.emplace_back("the roster needs a hero");
    }
    std::set<std::string> identifiers;
    for (const Ref<HeroSO>& hero : heroes) {
        if (hero && !identifiers.insert(hero->HeroID()).second) {
            complaints.push_back("two heroes have the identifier '" + hero->HeroID() + "'");
        }
    }
}

bool HeroContainer::HasLockedSkins() const
{
    return AnyLocked(heroes);
}

void HeroCyclicCollection::Describe(Type<HeroCyclicCollection>& type)
{
    type.Field("heroCollection", &HeroCyclicCollection::heroCollection);
    type.Rule([](const HeroCyclicCollection& cycle, Complaints& complaints) {
        if (cycle.heroCollection.Length() == 0) {
            complaints.emplace_back("a cycle needs a hero");
        }
    });
}

Ref<HeroSO> HeroCyclicCollection::GetNext()
{
    if (!std::exchange(initted, true)) {
        heroCollection.SetIndex(HeroShowedCount());
    }
    return heroCollection.GetNext();
}

int HeroCyclicCollection::HeroShowedCount() const
{
    return Preferences::GetInt(CountKey());
}

void HeroCyclicCollection::IncreaseShowedCount() const
{
    Preferences::SetInt(CountKey(), HeroShowedCount() + 1);
}

bool HeroCyclicCollection::HasLockedSkins() const
{
    return AnyLocked(heroCollection.Data());
}

}  // namespace nightjar
