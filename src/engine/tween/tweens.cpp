#include "engine/tween/tweens.h"

#include "engine/content/asset.h"
#include "engine/tween/playback.h"

#include <algorithm>

namespace nightjar {

void Tweens::Kill(const Tracked* target)
{
    for (const auto& playback : PlaybacksOf(target)) {
        playback->Kill();
    }
}

void Tweens::Complete(const Tracked* target)
{
    for (const auto& playback : PlaybacksOf(target)) {
        playback->Complete();
    }
}

void Tweens::Rewind(const Tracked* target)
{
    // Last to first, so that each value ends up as it was before the earliest tween on it.
    const auto playbacks = PlaybacksOf(target);
    for (auto playback = playbacks.rbegin(); playback != playbacks.rend(); ++playback) {
        (*playback)->Rewind();
    }
}

bool Tweens::IsTweening(const Tracked* target)
{
    return std::ranges::any_of(PlaybacksOf(target), &Playback::IsActive);
}

Tween Tweens::Play(std::shared_ptr<Playback> playback)
{
    return Tween(Instance().playing.emplace_back(std::move(playback)));
}

void Tweens::Update(float delta, float unscaledDelta)
{
    // By index, because callbacks add to the list.
    const std::size_t count = playing.size();
    for (std::size_t i = 0; i < count; ++i) {
        Playback& playback = *playing[i];
        if (!playback.IsMember()) {
            playback.Advance(playback.settings.unscaled ? unscaledDelta : delta);
        }
    }
    std::erase_if(playing, [](const auto& playback) { return playback->IsMember() || !playback->IsAlive(); });
}

void Tweens::LeaveLevel()
{
    std::erase_if(playing, [](const auto& playback) { return !playback->Target(); });
    for (const auto& playback : playing) {
        if (dynamic_cast<const Asset*>(playback->Target())) {
            playback->ForgetCallbacks();
        }
    }
}

std::vector<std::shared_ptr<Playback>> Tweens::PlaybacksOf(const Tracked* target)
{
    std::vector<std::shared_ptr<Playback>> found;
    // Components kill their tweens when they are disabled, which may be while the engine shuts down.
    if (target && Exists()) {
        std::ranges::copy_if(Instance().playing, std::back_inserter(found), [target](const auto& playback) {
            return playback->Target() == target && !playback->IsMember();
        });
    }
    return found;
}

}  // namespace nightjar
