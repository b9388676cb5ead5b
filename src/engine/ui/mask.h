#pragma once

#include "engine/ui/rectangle.h"

namespace nightjar {

/// Cuts off whatever its children draw, or would catch, outside its rectangle.
class Mask : public Component {
public:
    /// What stays visible, in its own space.
    Rect Opening() const { return inset.Shrink(Rectangle::Of(*this).LocalRect()); }
    /// The nearest enabled mask that it is inside, or null.
    const Mask* Outer() const;

    static void Describe(Type<Mask>& type);

private:
    Insets inset;
};

}  // namespace nightjar
