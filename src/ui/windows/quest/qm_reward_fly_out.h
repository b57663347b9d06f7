#pragma once
// A reward's fly-out towards the HUD: experience, gold, hearts, cash or an item, from the
// reward's own object or, without one, from the window, with the player's new total; and the
// reward widgets the quest windows share.

#include <cstdint>
#include <vector>

#include "runtime/engine/object.h"

class QmUIBaseItemSlotInfo;
class QmUIPanelResultObjMgr;
struct RewardActionInfo;
namespace rt {
class GameObject;
}

// Every child of a window's reward group shown (its template keeps some hidden).
void QmShowRewardGroup(rt::GameObject* group);
// Every reward icon of a window emptied before it is filled.
void QmEmptyRewardIcons(const std::vector<rt::Ref<QmUIBaseItemSlotInfo>>& icons);

// `index` numbers the fly-outs that start together (the manager staggers them).
void QmFlyRewardAction(QmUIPanelResultObjMgr& flyer, const RewardActionInfo& reward, rt::GameObject* window,
                       int32_t& index);
