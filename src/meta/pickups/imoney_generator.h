#pragma once

#include "engine/content/type.h"

namespace nightjar {

/// How many coins a placed group has, and what they are worth.
struct MoneyGenerationInfo {
    int ValueOf(int index) const;

    static void Describe(Type<MoneyGenerationInfo>& type);

    int count = 0;
    int valueOfEach = 0;
    int valueInterval = 0;  // only every Nth coin is worth anything; 0 for all
};

/// A group of coins that lies in a level.
class IMoneyGenerator {
public:
    virtual ~IMoneyGenerator() = default;

    virtual void Generate(const MoneyGenerationInfo& info) = 0;
};

}  // namespace nightjar
