#pragma once

#include "engine/content/described.h"

namespace nightjar {

class Transform;

enum class BodyPart { Head, Root, ShoulderR, ShoulderL, HandL, HandR };

/// Where on a hero's model the weapons of one body part are attached.
struct BodyPlace {
    static void Describe(Type<BodyPlace>& type);

    BodyPart bodyPart = BodyPart::Head;
    Ref<Transform> root;
};

}  // namespace nightjar
