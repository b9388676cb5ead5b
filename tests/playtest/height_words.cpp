// The word for what rises: elevators, helicopters and whoever is in them.

#include "playtest/object_paths.h"
#include "playtest/vocabulary.h"

namespace nightjar::playtest {
namespace {

Condition IsAbove(Driver&, Words& words)
{
    const std::string path = words.Take("the object");
    return [path, height = words.TakeFloat("the height")]() -> Finding {
        const float y = ObjectAt(path).GetTransform().Position().y;
        return {y > height, fmt::format("it is at a height of {:.2f}", y)};
    };
}

const Conditions kConditions{{"above", IsAbove}};

}  // namespace
}  // namespace nightjar::playtest
