#pragma once

namespace nightjar {

/// How a change is spread over its time: `In` starts gently, `Out` ends gently, `InOut` does both.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The swing of the elastic eases.
struct ElasticSwing {
    float amplitude = 1.0f;  // in lengths of the whole change; less than 1 counts as 1
    float period = 0.3f;     // as a share of the whole time
};

/// How far a change has come after a share of its time: exactly 0 at the start and exactly 1 at the end. In between,
/// the back and elastic eases leave that range.
float Eased(Ease ease, float share, ElasticSwing swing = {});

}  // namespace nightjar
