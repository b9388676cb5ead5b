#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace nightjar {

class Image;

/// The row of dots under a pager, of which the current page's is lit.
class UIScrollDots : public Component {
public:
    void SetupDots(int count);
    void SetActiveDot(int activeDot);
    void SetActiveDotInstant(int activeDot);

    static void Describe(Type<UIScrollDots>& type);

private:
    Image& StilledDot(int index) const;

    List<Ref<Image>> dots;
    Color activeColor;
    Color unactiveColor;
    int unactiveDot = 0;  // the lit one, which is the next to go out
};

}  // namespace nightjar
