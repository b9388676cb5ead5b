/*
 * Registers the fields of two authored tables and copies either to the clipboard as JSON. Only the
 * table inside the asset is written, not the asset around it.
 */
#include "meta/rewards/boss_reward_authoring.h"

#include "engine/content/json.h"
#include "engine/platform/device.h"

namespace nightjar {

NIGHTJAR_CLASS(BossRewardAdGoldLevelsInfoSO);
NIGHTJAR_CLASS(BossRewardProposalSO);

void BossRewardAdGoldItem::Describe(Type<BossRewardAdGoldItem>& type)
{
    type.Field("MaxContract", &BossRewardAdGoldItem::MaxContract);
    type.Field("GoldCount", &BossRewardAdGoldItem::GoldCount);
}

void BossRewardAdGoldItems::Describe(Type<BossRewardAdGoldItems>& type)
{
    type.Field("items", &BossRewardAdGoldItems::items);
}

void BossRewardAdGoldLevelsInfoSO::Describe(Type<BossRewardAdGoldLevelsInfoSO>& type)
{
    // The registered name is spelt apart from the member's, so renaming the member need not change
    // the key.
    type.Field("Data", &BossRewardAdGoldLevelsInfoSO::data);
}

void BossRewardAdGoldLevelsInfoSO::ToClipboard() const
{
    Device::CopyToClipboard(ToJson(data));
}

void BossRewardProposalSO::Describe(Type<BossRewardProposalSO>& type)
{
    type.Field("ItemsCostData", &BossRewardProposalSO::ItemsCostData);
}

void BossRewardProposalSO::ToClipboard() const
{
    Device::CopyToClipboard(ToJson(ItemsCostData));
}

}  // namespace nightjar
