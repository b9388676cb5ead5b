// The words that stand in for a jammer near a security device, which the hero's perk would bring.

#include "playtest/object_paths.h"
#include "playtest/vocabulary.h"
#include "units/devices/ijammerable.h"

namespace nightjar::playtest {
namespace {

List<Ref<IJammerable>> DevicesAt(Words& words)
{
    const List<Ref<IJammerable>> devices = ObjectAt(words.Take("the device")).GetAll<IJammerable>();
    if (devices.empty()) {
        throw Failure("it is no device that a jammer stops");
    }
    return devices;
}

void Jam(Driver&, Words& words)
{
    for (const Ref<IJammerable>& device : DevicesAt(words)) {
        device->JamOff();
    }
}

void Unjam(Driver&, Words& words)
{
    for (const Ref<IJammerable>& device : DevicesAt(words)) {
        device->JamOn();
    }
}

const Commands kCommands{{"jam", Jam}, {"unjam", Unjam}};

}  // namespace
}  // namespace nightjar::playtest
