// The word that fills a level with more guards than it was made for, to see what each one costs.

#include "playtest/vocabulary.h"
#include "units/enemies/enemy_fsm.h"

namespace nightjar::playtest {
namespace {

constexpr int kMostTimes = 16;
// Metres between a guard and each of his copies: a little, so that the bodies push each other apart at once.
constexpr float kCopyStep = 0.05f;

/// Copies each guard of the level that has just been built, before anything in it or in the core scene wakes, so that
/// the copies are among the enemies that the level begins with.
void CopyGuards(int times)
{
    for (const Ref<EnemyFSM>& guard : Scenes::FindAllInActive<EnemyFSM>(Inactive::Include)) {
        const Transform& original = guard->GetTransform();
        for (int copy = 1; copy < times; ++copy) {
            const Vec3 aside = original.Right() * (kCopyStep * static_cast<float>(copy));
            Instantiate(Ref<Object>(guard->GetObject()),
                        {.parent = original.Parent(), .position = original.Position() + aside});
        }
    }
}

void Crowd(Driver& driver, Words& words)
{
    const int times = words.TakeInt("how many times as many guards");
    if (times < 1 || times > kMostTimes) {
        throw Failure(fmt::format("the guards can be multiplied by 1 to {}", kMostTimes));
    }
    Scenes::EventActiveChanged().Add(&driver, [times] { CopyGuards(times); });
}

const Commands kCommands{{"crowd", Crowd}};

}  // namespace
}  // namespace nightjar::playtest
