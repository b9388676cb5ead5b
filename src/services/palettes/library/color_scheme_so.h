#pragma once

#include "services/palettes/library/color_scheme_pattern.h"

#include <set>

namespace nightjar {

inline namespace Zantric {

/// A palette: for each pattern, its targets and the values to write into them. What it writes stays, as materials and
/// variables are shared.
class ColorSchemeSO : public Asset {
public:
    /// One target and its values. The pattern's n-th colour element takes `colorData[n]`, and so on for each kind.
    class ConfigurationElement {
    public:
        void SetPattern(Ref<ColorSchemePattern> pattern) { myPattern = pattern; }
        void SetToObject();
        void GetFromObject();

        /// Both move on to the next value of that element's kind, unless `setToPrevElement` asks for the last again.
        PaletteValue GetData(int elementN);
        void SetData(int elementN, const PaletteValue& value, bool setToPrevElement);
        void ResetCounters() { nColor = nFloat = nInt = nTexture = nMaterial = nSprite = nGradient = 0; }

        /// Gives each list as many default values as the pattern has elements of its kind.
        void SetAllArrays();
        bool CheckValidity() const;
        void AddWhatItSets(std::set<std::string>& settings) const;

        static void Describe(Type<ConfigurationElement>& type);

    private:
        using DataType = ColorSchemePattern::DataType;
        /// Calls `visit(kind, list, cursor)` for each of the lists below.
        template <class Self, class Visit>
        static void ForEachList(Self& self, Visit visit);
        ColorSchemePattern::Targets Targets() const;
        int CountOf(DataType kind) const;

        Ref<Object> tarObject;
        Ref<Material> tarMat;
        Ref<ColorVariable> tarCol;
        Ref<FloatVariable> tarFloat;

        List<Color> colorData;
        List<float> floatData;
        List<int> intData;
        List<Ref<Texture>> textureData;
        List<Ref<Material>> materialData;
        List<Ref<Sprite>> spriteData;
        List<Gradient> gradientData;

        Ref<ColorSchemePattern> myPattern;
        // Where each list is read next.
        int nColor = 0;
        int nFloat = 0;
        int nInt = 0;
        int nTexture = 0;
        int nMaterial = 0;
        int nSprite = 0;
        int nGradient = 0;
    };

    struct PatternConfiguration {
        void SetPattern(Ref<ColorSchemePattern> newPattern);
        /// Starts each element that does not fit the pattern afresh.
        void CheckValidity();

        static void Describe(Type<PatternConfiguration>& type);

        Ref<ColorSchemePattern> pattern;
        List<ConfigurationElement> elements;
    };

    void SetSchemeToGame();
    /// Takes its values from the targets as they are now.
    void GetSchemeFromGame();
    /// Everything that applying it sets, named as `ColorSchemes::ColorScheme` names it.
    std::set<std::string> WhatItSets() const;

    static void Describe(Type<ColorSchemeSO>& type);

    List<PatternConfiguration> elements;

private:
    void OnLoad() override;
    void CheckAuthoring(Complaints& complaints) const;

    // For an editing tool.
    bool autoupdate = false;
    bool folded = false;
};

}  // namespace Zantric

}  // namespace nightjar
