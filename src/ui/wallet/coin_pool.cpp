/*
 * Builds a list of inactive copies of one object; a count of zero or less gives an empty list.
 */
#include "ui/wallet/coin_pool.h"

#include "engine/scene/object.h"

namespace nightjar {

List<Ref<Object>> MakeCoinPool(Ref<Object> coin, Transform& parent, int count)
{
    List<Ref<Object>> pool;
    for (int i = 0; i < count; ++i) {
        pool.emplace_back(Instantiate(coin, {.parent = parent}))->SetActive(false);
    }
    return pool;
}

}  // namespace nightjar
