/*
 * Checks the hero roster for clashes and hands out heroes in a repeating order for rewards. The
 * roster's rule compares identifiers and portraits. The cycle keeps its place in two ways: the
 * collection's own index moves on with GetNext, while a saved count, raised by
 * IncreaseShowedCount, sets where the next run starts.
 */
#include "meta/heroes/hero_collections.h"

#include "engine/prefs/preferences.h"
#include "engine/render/model_icon.h"

#include <map>
#include <set>

namespace nightjar {

NIGHTJAR_CLASS(HeroContainer);
NIGHTJAR_CLASS(HeroCyclicCollection);

namespace {

/// What a portrait shows: the picture, or the model that it is taken of.
using Look = std::pair<Identity, Identity>;

// Icons with the same mesh and subject are equal here, even as separate assets; a plain picture
// leaves the second half empty.
Look LookOf(const Ref<Sprite>& sprite)
{
    if (const Ref<ModelIcon> icon = sprite.As<ModelIcon>()) {
        return {icon->GetMesh().GetIdentity(), icon->Subject().GetIdentity()};
    }
    return {sprite.GetIdentity(), Identity{}};
}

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
    std::map<Look, std::string> portraits;  // and whose they are
    for (const Ref<HeroSO>& hero : heroes) {
        if (!hero) {
            // Skipped, because the reads below need a hero.
            continue;
        }
        if (!identifiers.insert(hero->HeroID()).second) {
            complaints.push_back("two heroes have the identifier '" + hero->HeroID() + "'");
        }
        const Look plain = LookOf(hero->SkinSprite());
        const Look master = LookOf(hero->MasterSkinSprite());
        if (plain == master) {
            complaints.push_back(hero->HeroID() + " needs a portrait of his own as a master");
        }
        for (const Look& look : {plain, master}) {
            // emplace keeps the first owner, so if A and B have the same picture, the complaint
            // comes at B and names A. A hero who repeats his own portrait was already reported
            // above, so he is left out here.
            const auto [owner, added] = portraits.emplace(look, hero->HeroID());
            if (!added && owner->second != hero->HeroID()) {
                complaints.push_back(hero->HeroID() + " and " + owner->second + " share a portrait");
            }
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
    // Only the first call reads the saved count: with 3 shown it sets the index to 3, and counts
    // raised later in the run don't move it.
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
