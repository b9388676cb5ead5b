#pragma once

#include "engine/math/color.h"
#include "foundation/singletons/singleton_mono.h"
#include <string>

namespace nightjar {

class Text;

/// The few places on the screen from which the words of a combo spring up.
class UIKillText : public SingletonMono<UIKillText> {
public:
    /// The word is dropped if every place is taken.
    void PlaceText(const std::string& text, Color color, bool big);

    static void Describe(Type<UIKillText>& type);

private:
    void OnWake() override;

    List<Ref<Text>> texts;
    int fontDefaultSize = 0;
    int fontBigSize = 0;
    List<double> textsTime;  // when each place was last taken, in real seconds
};

}  // namespace nightjar
