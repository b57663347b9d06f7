#pragma once
// What the quest list windows share beside their rewards: the tables' links, the paid pass of a
// step, what a finish reply takes from the player's records and the one-step follow-ups of a
// completion.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/base/seam.h"

class CDQuestStepInfo;
class QmTask_Base;
struct FinishQuestRes;
struct GivenReward;
struct LevelUpInfo;

// A table link: "http..." leaves through the browser gate (https on the allowed hosts), anything
// else through the strict in-game link parser. False when it did not run.
bool QmQuestRunLink(const std::string& link);
// A one-step routine of a follow-up list: shows its window and finishes on the next frame.
std::shared_ptr<QmTask_Base> QmQuestShowStep(const char* name, std::function<void()> show);

// Whether the player's character is the boy, for the tables' gender rule.
bool QmQuestPlayerIsBoy();
// The target count of a shortcut step when the item is that step's item (or other key, by the
// gender rule); else 0.
int32_t QmQuestRequireCount(const CDQuestStepInfo* step, int32_t itemId);

// A step passed for cash: the price is checked against the wallet (the shortage message when it
// falls short), then the player is asked; `confirmed` runs on yes.
void QmQuestAskCashPass(int32_t price, std::function<void()> confirmed);

// The game connects again (a finished quest the player did not hold); the game status manager.
using QmQuestReconnect = std::function<void()>;
rt::Seam<QmQuestReconnect>& QuestReconnectSeam();

// The finished quest and the others of its group leave the quest log; when the finished one is
// not there the player is asked to sign in again (through the reconnect seam).
void QmQuestRemoveFinished(const FinishQuestRes& res);
// The items the finish took leave the inventory.
void QmQuestTakeFinishedItems(const FinishQuestRes& res);
// The given rewards reach the player's records; `zoneId`, where asked, gets the zone one opens.
void QmQuestApplyRewards(const std::vector<std::shared_ptr<GivenReward>>& rewards, int32_t* zoneId);
void QmQuestSetLevel(int32_t level, int64_t exp);

// The zone-opening result and the wait for its window.
void QmQuestAddZoneOpenSteps(std::vector<std::shared_ptr<QmTask_Base>>& steps);
// The level-up window filled with the last level-up, as a follow-up step.
std::shared_ptr<QmTask_Base> QmQuestLevelUpStep(const LevelUpInfo& last);
