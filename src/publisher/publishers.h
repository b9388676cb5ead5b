#pragma once

#include "engine/base/service.h"
#include "publisher/service_a.h"
#include "publisher/service_b.h"

namespace nightjar {

/// Where the game finds the two publisher services, whichever implementations it was started with.
class Publishers : public Service<Publishers> {
public:
    Publishers(IServiceA& a, IServiceB& b) : a(a), b(b) {}

    static IServiceA& A() { return Instance().a; }
    static IServiceB& B() { return Instance().b; }

private:
    IServiceA& a;
    IServiceB& b;
};

}  // namespace nightjar
