#pragma once
// A reward's fly-out towards the HUD: experience, gold, hearts, cash or an item, from the
// reward's own object or, without one, from the window, with the player's new total; and the
// reward widgets the quest windows share.

#include <cstdint>
#include <vector>

#include "runtime/engine/object.h"

namespace Quenmar::GameData {
enum class Ref_RewardType : int32_t;
}  // namespace Quenmar::GameData
class CDQuestMain;
class QmUIBaseItemSlotInfo;
class QmUIPanelResultObjMgr;
struct RewardActionInfo;
namespace rt {
class GameObject;
}
namespace rt::ui {
class UISprite;
}  // namespace rt::ui

// Every child of a window's reward group shown (its template keeps some hidden).
void QmShowRewardGroup(rt::GameObject* group);
// Every reward icon of a window emptied before it is filled.
void QmEmptyRewardIcons(const std::vector<rt::Ref<QmUIBaseItemSlotInfo>>& icons);
// The first free of three reward slots by their ids (0: free); 3 when none is.
int QmFreeRewardSlot(int32_t first, int32_t second, int32_t third);
// The reward icon of a slot, where the window has one, shows the item.
void QmShowRewardItemIcon(const std::vector<rt::Ref<QmUIBaseItemSlotInfo>>& icons, int slot, int32_t itemId,
                          int32_t count);
// A friendship or zone reward just put in `slot` (0..2) takes its look: the NPC's icon, or the
// zone's name and icon. Other kinds and slots out of range change nothing.
void QmSetQuestRewardLook(CDQuestMain& main, Quenmar::GameData::Ref_RewardType type, int slot, int32_t npcId,
                          int32_t zoneId);
// The sprite a currency reward of a result window flies from: experience, gold, hearts, else cash.
rt::ui::UISprite* QmCurrencyRewardSprite(Quenmar::GameData::Ref_RewardType type, rt::ui::UISprite* exp,
                                         rt::ui::UISprite* gold, rt::ui::UISprite* heart, rt::ui::UISprite* cash);

// `index` numbers the fly-outs that start together (the manager staggers them).
void QmFlyRewardAction(QmUIPanelResultObjMgr& flyer, const RewardActionInfo& reward, rt::GameObject* window,
                       int32_t& index);
