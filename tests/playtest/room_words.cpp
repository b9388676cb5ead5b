// `room customize|chests`: the side rooms, opened as the debug panel opens them.

#include "meta/customize/chest_room.h"
#include "meta/customize/customize_node.h"
#include "playtest/object_paths.h"
#include "playtest/vocabulary.h"

namespace nightjar::playtest {
namespace {

// Searches the objects in the order `AllObjects` gives them and returns the first component of
// this type. Finding none fails the script's line, so callers need no null check.
template <class Room>
Room& TheRoom()
{
    for (Object* object : AllObjects()) {
        if (const Ref<Room> room = object->Get<Room>()) {
            return *room;
        }
    }
    throw Failure("there is no such room in the scene");
}

void OpenRoom(Driver& driver, Words& words)
{
    const std::string room = words.Take("customize or chests");
    if (room == "customize") {
        TheRoom<CustomizeNode>().Open();
    } else if (room == "chests") {
        TheRoom<ChestRoom>().Open();
    } else {
        throw Failure("\"" + room + "\" is neither customize nor chests");
    }
    // Lets one frame run after the opening, before the script's next line. A wrong name or a
    // missing room has already thrown, so then no frame passes.
    driver.Step();
}

const Commands kCommands{{"room", OpenRoom}};

}  // namespace
}  // namespace nightjar::playtest
