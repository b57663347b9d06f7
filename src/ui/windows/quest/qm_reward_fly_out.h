#pragma once
// A reward's fly-out towards the HUD: experience, gold, hearts, cash or an item, from the
// reward's own object or, without one, from the window, with the player's new total.

#include <cstdint>

class QmUIPanelResultObjMgr;
struct RewardActionInfo;
namespace rt {
class GameObject;
}

// `index` numbers the fly-outs that start together (the manager staggers them).
void QmFlyRewardAction(QmUIPanelResultObjMgr& flyer, const RewardActionInfo& reward, rt::GameObject* window,
                       int32_t& index);
