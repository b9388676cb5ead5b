#include "engine/tween/sequence.h"

#include "engine/tween/playback.h"
#include "engine/tween/tweens.h"

#include <algorithm>
#include <vector>

namespace nightjar {

namespace {

class SequencePlayback final : public Playback {
public:
    explicit SequencePlayback(const Tracked* target) : Playback(target, Ease::Linear) {}

    void Add(std::shared_ptr<Playback> member, bool joins)
    {
        if (HasStarted() || member->HasStarted()) {
            throw Fault("a sequence must be put together before any of it plays");
        }
        if (member->IsMember() || member.get() == this || member->IsEndless()) {
            throw Fault("a sequence cannot take an endless tween, nor one that is in a sequence already");
        }
        member->BecomeMember();
        steps.push_back({std::move(member), joins});
    }

    bool CanRunBackwards() const override { return false; }

    void Kill() override
    {
        Playback::Kill();
        for (const Step& step : steps) {
            step.member->Kill();
        }
    }

    void ForgetCallbacks() override
    {
        Playback::ForgetCallbacks();
        for (const Step& step : steps) {
            step.member->ForgetCallbacks();
        }
    }

private:
    struct Step {
        std::shared_ptr<Playback> member;
        bool joins = false;
    };

    /// Calls `visit(member, start, end)` for each member, and returns when the last one ends. The times are worked
    /// out afresh, because a member's delay may still be set after it was added.
    template <class Visitor>
    double ForEachMember(Visitor visit) const
    {
        double start = 0.0;
        double lastEnd = 0.0;
        for (const Step& step : steps) {
            if (!step.joins) {
                start = lastEnd;
            }
            const double end = start + step.member->Length();
            lastEnd = std::max(lastEnd, end);
            visit(*step.member, start, end);
        }
        return lastEnd;
    }

    double RoundLength() const override
    {
        return ForEachMember([](Playback&, double, double) {});
    }

    void Show(float progress) override
    {
        furthest = std::max(furthest, progress);
        const double time = furthest * RoundLength();
        ForEachMember([this, time](Playback& member, double start, double end) {
            if (!IsAlive()) {
                return;
            }
            if (time >= end) {
                member.Complete();
            } else if (time >= start) {
                member.PlayTo(time - start);
            }
        });
    }

    // Last to first, so that of several members on one value the earliest has the last word.
    void ShowStart() override
    {
        furthest = 0.0f;
        for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
            step->member->Reset();
        }
    }

    void TurnRound() override
    {
        Show(1.0f);
        if (IsActive()) {
            ShowStart();
        }
    }

    std::vector<Step> steps;
    float furthest = 0.0f;
};

Tween StartPause(const Tracked* target, float seconds)
{
    return StartTween(target, seconds, [] { return [](float) {}; });
}

}  // namespace

Sequence Sequence::Create(const Tracked* target)
{
    return Sequence(Tweens::Play(std::make_shared<SequencePlayback>(target)));
}

Sequence Sequence::Append(const Tween& tween) const
{
    return Add(tween, false);
}

Sequence Sequence::Join(const Tween& tween) const
{
    return Add(tween, true);
}

Sequence Sequence::AppendPause(float seconds) const
{
    return IsActive() ? Append(StartPause(Lock()->Target(), seconds)) : *this;
}

Sequence Sequence::AppendCallback(Callback callback) const
{
    return IsActive() ? Append(StartPause(Lock()->Target(), 0.0f).OnComplete(std::move(callback))) : *this;
}

Sequence Sequence::Add(const Tween& tween, bool joins) const
{
    if (!IsActive()) {
        tween.Kill();
    } else if (auto member = tween.Lock()) {
        static_cast<SequencePlayback&>(*Lock()).Add(std::move(member), joins);
    }
    return *this;
}

}  // namespace nightjar
