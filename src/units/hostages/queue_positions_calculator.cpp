/*
 * Records the hero's positions in a history of fixed length during physics steps and works out
 * from it where a given queue index belongs. UpdatePosition shifts the history and sets the
 * spacing; GetQueuePosition reads both, so the places of different indices lie along one shared
 * path.
 */
#include "units/hostages/queue_positions_calculator.h"

#include "engine/render/debug_lines.h"
#include "engine/scene/time.h"
#include "foundation/debug_draw/ddraw.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"

namespace nightjar {
namespace {

constexpr int kSpan = 5;  // samples between the two ends that a place glides between at low speed

}  // namespace

NIGHTJAR_CLASS(QueuePositionsCalculator);

void QueuePositionsCalculator::Describe(Type<QueuePositionsCalculator>& type)
{
    type.Field("runQueueInterval", &QueuePositionsCalculator::runQueueInterval);
    type.Field("idleQueueInterval", &QueuePositionsCalculator::idleQueueInterval);
    type.Field("playerSpeedK", &QueuePositionsCalculator::playerSpeedK);
    type.Rule([](const QueuePositionsCalculator& queue, Complaints& complaints) {
        if (queue.runQueueInterval < 1 || queue.idleQueueInterval < 1) {
            complaints.push_back("both intervals must be at least one sample");
        }
    });
}

void QueuePositionsCalculator::OnWake()
{
    // Room for index `maxQueue` at the longer interval, plus the newest sample: intervals of 10
    // and 4 give 10 x 11 + 1 = 111 entries. They hold no real path yet, which is why
    // HasQueuePosition exists.
    delayedPositions.assign((static_cast<std::size_t>(LongestInterval()) * (maxQueue + 1)) + 1, Vec3());
    currentInterval = idleQueueInterval;
}

void QueuePositionsCalculator::OnPhysicsStep()
{
    UpdatePosition(Time::Delta());
}

void QueuePositionsCalculator::OnFrame()
{
    if (DebugLines::AreShown()) {
        DebugVisualize();
    }
}

int QueuePositionsCalculator::GetPeriodFromSpeed(float speed)
{
    if (speed > 0.33f) {
        return 1;
    }
    if (speed > 0.2f) {
        return 2;
    }
    if (speed > 0.1f) {
        return 3;
    }
    return speed > 0 ? kSpan : 0;
}

void QueuePositionsCalculator::UpdatePosition(float deltaTime)
{
    const float v = playerSpeedK.Value();
    if (v <= 0) {
        intervalLerpPercentage = 0;
    } else {
        // Progress climbs by 0.1 a second and is capped by the speed itself. At v = 0.5 it stops
        // at 0.5, a spacing of 4 + (10 - 4) x 0.5 = 7; a drop in speed lowers it at once.
        intervalLerpPercentage = std::min(intervalLerpPercentage + deltaTime * intervalLerpSpeed, v);
        const int period = GetPeriodFromSpeed(v);
        const Ref<Character> hero = GameConnector::Player();
        // The period is at least 1 here because v is above zero, so the modulo has a valid
        // divisor.
        if (hero && (period == 1 || nTick % period == 0)) {
            std::shift_right(delayedPositions.begin(), delayedPositions.end(), 1);
            delayedPositions.front() = hero->GetTransform().Position();
            ++nShifted;
        }
    }
    ++nTick;
    // The cast drops the fraction: a spacing of 8.8 samples becomes 8.
    currentInterval = static_cast<int>(
        std::lerp(static_cast<float>(idleQueueInterval), static_cast<float>(runQueueInterval), intervalLerpPercentage));
}

Vec3 QueuePositionsCalculator::GetQueuePosition(int queueIndex) const
{
    const int last = delayedPositions.Count() - 1;
    // Index 0 at interval 4 reads sample 4, not the hero's newest position. The clamp holds an
    // index beyond `maxQueue` at the oldest sample.
    const int k = std::clamp(currentInterval * (queueIndex + 1), 0, last);
    const float v = playerSpeedK.Value();
    // Standing must leave here too: its period is 0, and the modulo below would divide by it.
    if (v > 0.33f || v <= 0) {
        return delayedPositions[k];
    }
    const int period = GetPeriodFromSpeed(v);
    const float share = static_cast<float>(nTick % period) / static_cast<float>(period);
    return Lerp(delayedPositions[k], delayedPositions[std::min(k + kSpan, last)], share);
}

bool QueuePositionsCalculator::HasQueuePosition(int queueIndex) const
{
    // Sample k is filled only after k + 1 shifts, hence the strict comparison: index 0 with a
    // longest interval of 10 needs 11 samples. Taking the longest interval keeps the answer valid
    // whatever the current spacing is.
    return LongestInterval() * (queueIndex + 1) < nShifted;
}

void QueuePositionsCalculator::DebugVisualize() const
{
    const std::array colors{Color::Black, Color::Red, Color::Green};
    for (int index = 0; index < static_cast<int>(colors.size()); ++index) {
        DDraw::DrawPoint(nullptr, GetQueuePosition(index), colors[static_cast<std::size_t>(index)], Time::Delta());
    }
}

}  // namespace nightjar
