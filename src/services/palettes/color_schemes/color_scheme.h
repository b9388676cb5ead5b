#pragma once

#include "engine/base/event.h"
#include "services/palettes/color_schemes/pattern_so.h"

#include <set>

namespace nightjar {

namespace ColorSchemes {

/// One target of a palette, with the patterns that are written into it.
struct ColorSchemeElement {
    struct PatternAndData {
        void SetToTarget(const TargetElement& target) const;
        void GetFromTarget(const TargetElement& target);
        /// Whether the target's type and the values are those that the pattern asks for.
        bool Fits(const TargetElement& target) const;
        /// If it does not fit, it starts afresh from the target's present values and returns false.
        bool Validate(TargetElement& target);
        void AddWhatItSets(const TargetElement& target, std::set<std::string>& settings) const;

        static void Describe(Type<PatternAndData>& type);

        Ref<PatternSO> pattern;
        List<DataElement> data;  // one for each element that is not constant
        std::string arrayLabel = "data";
    };

    bool Validate();

    static void Describe(Type<ColorSchemeElement>& type);

    TargetElement target;
    List<PatternAndData> patterns;
    std::string arrayLabel = "Patterns";
};

/// A palette that goes over a location's own, to tell its contracts apart.
class ColorScheme : public Asset {
public:
    Event<> OnApply;

    void ApplyPublic() const;
    /// The same, and then raises `OnApply`.
    void Apply() const;
    /// Takes its values from the targets as they are now.
    void Read();
    /// Everything that applying it sets, named as `ColorSchemeSO` names it.
    std::set<std::string> WhatItSets() const;
    /// For a tool that has changed it: mends what no longer fits, or else applies it if `autoUpdate` is on.
    void Validate();

    static void Describe(Type<ColorScheme>& type);

    bool autoUpdate = false;
    List<ColorSchemeElement> elements;

private:
    void CheckAuthoring(Complaints& complaints) const;
};

}  // namespace ColorSchemes

}  // namespace nightjar
