#pragma once

#include "engine/base/log.h"
#include "engine/engine.h"

#include <gmock/gmock.h>

namespace nightjar {

/// A test with an engine of its own, on the game's content and tests/content. It fails on any fault or content
/// error that the test has not taken.
class EngineTest : public testing::Test, public Tracked {
protected:
    static constexpr float kFrame = 0.01f;  // seconds

    static EngineOptions DefaultOptions();

    explicit EngineTest(const EngineOptions& options = DefaultOptions());
    explicit EngineTest(std::unique_ptr<Engine> started);
    ~EngineTest() override;

    /// Adds a content file. The text may be indented as a whole, and its first line is the one after the quote.
    static void AddFile(std::string_view id, std::string_view yaml);
    /// Loads a scene of these `objects` in single mode, and runs the frame in which it loads.
    void LoadObjects(std::string_view yaml);

    void RunFrames(int count = 1);
    /// Real seconds.
    void RunFor(float seconds);

    /// An object by its name or the end of its path, active or not, or a component on it.
    template <class T = Object>
    static Ref<T> Find(std::string_view path)
    {
        const Ref<Object> object = Scenes::FindObject(path, Inactive::Include);
        if constexpr (std::same_as<T, Object>) {
            return object;
        } else {
            return object->Get<T>();
        }
    }

    /// The faults, or content errors, since the last call.
    std::vector<std::string> TakeFaults() { return std::exchange(faults, {}); }
    std::vector<std::string> TakeContentErrors();

    std::unique_ptr<Engine> engine;

private:
    std::vector<std::string> faults;
    int scenesMade = 0;
};

}  // namespace nightjar
