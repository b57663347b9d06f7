/*
 * Fills a reward record from its arguments without checks, so ids and amount stay exactly as the
 * caller gave them.
 */
#include "context/quest/qm_reward_action_info.h"

#include "runtime/engine/game_object.h"

RewardActionInfo::RewardActionInfo(Quenmar::GameData::Ref_RewardType type, int32_t itemId, int32_t amount, int32_t npcId,
                                   rt::GameObject* startObject)
    : rewardType(type), itemid(itemId), itemAmount(amount), npcID(npcId), Obj_position(startObject) {}
