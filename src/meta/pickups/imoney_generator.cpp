/*
 * Registers a coin group's settings and prices a coin by its index: with valueOfEach 10 and
 * valueInterval 3, coins 0, 3 and 6 give 10, the others 0.
 */
#include "meta/pickups/imoney_generator.h"

#include "meta/pickups/coin_drop.h"

namespace nightjar {

void MoneyGenerationInfo::Describe(Type<MoneyGenerationInfo>& type)
{
    type.Field("count", &MoneyGenerationInfo::count);
    type.Field("valueOfEach", &MoneyGenerationInfo::valueOfEach);
    type.Field("valueInterval", &MoneyGenerationInfo::valueInterval);
}

int MoneyGenerationInfo::ValueOf(int index) const
{
    return IsValuedCoin(index, valueInterval) ? valueOfEach : 0;
}

}  // namespace nightjar
