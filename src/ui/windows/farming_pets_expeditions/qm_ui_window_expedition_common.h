#pragma once
// What the air-balloon and voyage windows share: the season's period text, the develop
// progress, the reward chances of a party's points, the state buttons of the season's parts,
// and the cash confirmation of a paid start or an instant completion.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "context/expedition/cd_expedition.h"
#include "gamedata/tables/ref_message_box.h"
#include "runtime/engine/object.h"

class QmMsgBox;
struct UserMoney;
class QmUIExploreRewardSlot;
namespace rt {
class GameObject;
}
namespace rt::ui {
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace rt::ui

namespace QmExpeditionWindow {

constexpr int32_t TodayLimitCount = 3;
constexpr int32_t ExpeditionCashPrice = 5;
constexpr int32_t InstantExploreCashPrice = 1;

// "y.m.d ~ y.m.d" of two server times (unix ms) in Korea standard time, month and day unpadded.
std::string PeriodText(int64_t startMs, int64_t endMs);

// "{percent}%" (capped at 100) and the bar at current / target; a season without a develop goal
// shows 0 (there is nothing to divide by).
void ShowDevelopProgress(rt::ui::UILabel* percent, rt::ui::UIProgressBar* bar, int64_t current, int64_t target);

// Gauge i takes rates[i] / 100 percent (hundredths of a percent); 0 beyond the rates or without.
void ShowRewardChances(const std::vector<rt::Ref<QmUIExploreRewardSlot>>& gauges, const std::vector<int32_t>* rates);

struct StateWidgets {
  rt::GameObject *free = nullptr, *cash = nullptr, *exploring = nullptr, *complete = nullptr;
  rt::ui::UILabel *freeCount = nullptr, *cashPrice = nullptr;
  rt::ui::UISprite *exploringSprite = nullptr, *completeSprite = nullptr, *seasonOffSprite = nullptr;
};
// Exactly one button of the state (none when the season is off) and the state's own sprite,
// whose touch area takes the sprite's size.
void ShowState(const CDExpeditionBase& expedition, const StateWidgets& widgets);

// The box `id` with the price; on its OK the wallet is checked (not charged: the reply's wallet
// is the one that counts) and `send` runs, or the not-enough-cash box shows.
std::shared_ptr<QmMsgBox> AskCash(Quenmar::GameData::Ref_MessageBox id, int32_t price, std::function<void()> send);

// The box is still open and is the message `id`.
bool IsBoxOpen(const std::shared_ptr<QmMsgBox>& box, Quenmar::GameData::Ref_MessageBox id);

// A message shown as a plain notice.
void Notice(Quenmar::GameData::Ref_MessageBox id);

// One reward item's fly-out from `from` to the HUD, numbered by `index`: gold, heart and cash fly
// as money, an ordinary item as itself, other kinds not at all. With `adjust` the money is that
// difference and its total `wallet` (a reward the server already paid); without, the money is
// `count` and its total the player's wallet.
void FlyReward(int32_t itemId, int32_t count, const UserMoney* adjust, const UserMoney* wallet, rt::GameObject* from,
               int32_t& index);

}  // namespace QmExpeditionWindow
