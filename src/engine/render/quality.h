#pragma once

namespace nightjar {

enum class QualityLevel { Low, Medium, High };

/// How much work goes into the picture. A change shows in the next frame.
class Quality {
public:
    static QualityLevel Level();
    static void SetLevel(QualityLevel level);
};

}  // namespace nightjar
