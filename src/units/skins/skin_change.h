#pragma once

#include "engine/content/described.h"

namespace nightjar {

class SkinHost;

/// A way to change how a character looks. It keeps nothing of the hosts that it is used on, so one serves them all.
class SkinChange : public Record {
public:
    virtual void ChangeSkinOf(Ref<SkinHost> skin) const = 0;
};

}  // namespace nightjar
