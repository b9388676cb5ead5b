#pragma once

#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace nightjar {

class Text;

/// The lines of a result screen that say what share of players the result beats, with the number counting up.
class UIBetterThanText : public Component {
public:
    /// Hides the lines. The number will lie `percentage` of the way, from 0 to 1, between `min` and `max`.
    void Init(float min, float max, float percentage);
    Routine AppearRoutine();
    Routine DisappearRoutine();

    static void Describe(Type<UIBetterThanText>& type);

private:
    Routine CountPercentage();

    Ref<Text> motivationTextUpper;
    Ref<Text> motivationTextLower;
    Ref<Text> motivationTextPercentage;
    float achievedPercentage = 0;
};

}  // namespace nightjar
