#pragma once

#include "foundation/collections/cyclic_collection.h"
#include "meta/heroes/hero_so.h"

namespace nightjar {

/// The roster. Its first hero plays until another is chosen.
class HeroContainer : public Asset {
public:
    const List<Ref<HeroSO>>& Heroes() const { return heroes; }
    void LoadHeroes(List<Ref<HeroSO>> newHeroes) { heroes = std::move(newHeroes); }
    bool HasLockedSkins() const;

    static void Describe(Type<HeroContainer>& type);

private:
    void Check(Complaints& complaints) const;

    List<Ref<HeroSO>> heroes;
};

/// An endless order of heroes, for rewards. `GetNext` moves on only for this run; the next run begins after those who
/// were counted as shown.
class HeroCyclicCollection : public Asset {
public:
    using HeroSOCyclicCollection = CyclicCollection<Ref<HeroSO>>;

    static constexpr std::string_view countPrefix = "G_HeroShowed";

    Ref<HeroSO> GetNext();
    /// In the order of the first round.
    const List<Ref<HeroSO>>& Heroes() const { return heroCollection.Data(); }
    const std::string& SeedName() const { return heroCollection.SeedName(); }
    int HeroShowedCount() const;
    void IncreaseShowedCount() const;
    bool HasLockedSkins() const;

    static void Describe(Type<HeroCyclicCollection>& type);

private:
    std::string CountKey() const { return std::string(countPrefix) + heroCollection.SeedName(); }

    HeroSOCyclicCollection heroCollection;
    bool initted = false;
};

}  // namespace nightjar
