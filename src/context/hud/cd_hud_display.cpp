/*
 * Runs each HUD counter through a small state machine tied to the model. In ForceUpdate a counter
 * takes the values its record raises; SettingBegin moves it to WaitResultObj, where they are
 * refused and the shown number stands still. From there SettingEnd jumps to the model value, or
 * SetTargetByOriginal enters ZeroResultObj and Update counts frame by frame until display and
 * model agree, then returns to ForceUpdate. GetOriginalValue reads the model back, so a value
 * refused while frozen is picked up later. The static SettingBegin and SettingEnd act on the
 * display last given to SetGet.
 */
#include "context/hud/cd_hud_display.h"

#include <algorithm>
#include <cmath>

#include "context/client_data.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "context/inventory/cd_inventory.h"
#include "context/level/cd_level_info.h"
#include "context/profile/cd_profile.h"
#include "context/visit/cd_friend_home.h"
#include "context/user/cd_user.h"
#include "foundation/neighbour_services.h"
#include "gamedata/items/level_curve.h"
#include "gamedata/items/level_tables.h"
#include "gamedata/world/world_neighbour_enums.h"
#include "network/messages/shared_records.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/engine/time.h"

using Quenmar::GameData::DBC_LevelTable;
using Quenmar::GameData::QmLevelCurve;
using Quenmar::GameData::Ref_RewardType;

RT_ENUM_NAMES(eQmHudStatus, QM_ENUM_eQmHudStatus)

RT_RECORD(CDHudValue, rt::binding::Context, QM_BIND_FIELD(DisplayValue))
RT_RECORD(CDHudLevelInfo, CDHudValue, QM_BIND_FIELD(DisplayLevel), QM_BIND_FIELD(DisplayCurExp),
          QM_BIND_FIELD(DisplayMaxExp), QM_BIND_FIELD(IsMaxLevel))
RT_RECORD(CDHudInventoryGageInfo, CDHudValue, QM_BIND_FIELD(CurrentInventorySlotCount),
          QM_BIND_FIELD(CurrentInventorySlotPercent), QM_BIND_FIELD(EnoughtInventoryType),
          QM_BIND_FIELD(InventoryToolTipText))
RT_RECORD(CDHudDisplay, rt::binding::Context, RT_FIELD(Gold), RT_FIELD(Cash), RT_FIELD(Heart),
          RT_FIELD(LevelInfo), RT_FIELD(InventoryGageInfo), QM_BIND_FIELD(IsSquare),
          QM_BIND_FIELD(ChannelID), QM_BIND_FIELD(SquareFieldName), QM_BIND_FIELD(IsGuild))

// ---- One counter

void CDHudValue::SetStatus(eQmHudStatus status) {
  // The status is stored before the callback runs, because OnStatusChangeHeart reads it back
  // through Status().
  mStatus = status;
  if (OnStatusChange) OnStatusChange();
}

std::string CDHudValue::ToString() const {
  return rt::Format("Status = {0}, Display = {1}, Start = {2}, Target = {3}, ElapsedSeconds = {4}",
                    {rt::EnumName(mStatus), DisplayValue(), StartValue, TargetValue,
                     Target_ElapsedSeconds});
}

bool CDHudValue::SetValue(int64_t value) {
  // A refused value is not kept here; SettingEnd or SetTargetByOriginal fetches the model's value
  // again when the freeze ends.
  if (mStatus != eQmHudStatus::ForceUpdate) return false;
  // Start and target both take the value, so UpdateValue finds nothing left to count once the
  // counter is frozen.
  StartValue = TargetValue = value;
  SetDisplayValue(value);
  SettingInfo();
  return true;
}

bool CDHudValue::SetTargetValue(int64_t value) {
  if (mStatus == eQmHudStatus::ForceUpdate) return false;
  TargetValue = value;
  Target_ElapsedSeconds = 0;
  // Counting starts from the number now on screen, so a new target given halfway through goes on
  // from there without a jump.
  StartValue = DisplayValue();
  SettingInfo();
  return true;
}

// Moves the shown value along a straight line from StartValue to TargetValue. The frame that
// reaches the target returns false, which lets Update check the model in that same frame.
bool CDHudValue::UpdateValue() {
  if (DisplayValue() == TargetValue) return false;
  Target_ElapsedSeconds += rt::Time::DeltaTime();
  if (Target_ElapsedSeconds >= ChangeSeconds) {
    SetDisplayValue(TargetValue);
    SettingInfo();
    return false;
  }
  // The factor 2 is the inverse of ChangeSeconds and has to change with it. From 100 to 200, 0.125
  // s gives t = 0.25 and a step of 25, so 125 is shown.
  const float t = std::clamp(Target_ElapsedSeconds * 2.0f, 0.0f, 1.0f);
  // The product is taken in double, since a float would lose digits on large amounts. Floor also
  // works when counting down: from 10 to 7 at t = 0.5 the step is floor(-1.5) = -2, which shows 8.
  const double step = std::floor(static_cast<double>(t) *
                                 static_cast<double>(TargetValue - StartValue));
  SetDisplayValue(StartValue + static_cast<int64_t>(step));
  SettingInfo();
  return true;
}

void CDHudValue::SettingBegin() {
  // A second begin during a freeze or a running count changes nothing, so several rewards in a row
  // share one freeze.
  if (mStatus == eQmHudStatus::ForceUpdate) SetStatus(eQmHudStatus::WaitResultObj);
}

void CDHudValue::SettingEnd() {
  // A counter that has moved on to ZeroResultObj is left alone, and Update brings its count to an
  // end.
  if (mStatus != eQmHudStatus::WaitResultObj) return;
  // The status has to change first, because SetValue refuses values in any other state.
  SetStatus(eQmHudStatus::ForceUpdate);
  SetValue(Original());
}

void CDHudValue::SetTargetByOriginal() {
  // Leaving WaitResultObj here is what later allows Update to unfreeze the counter. In ForceUpdate
  // nothing happens, as SetTargetValue refuses.
  if (mStatus == eQmHudStatus::WaitResultObj) SetStatus(eQmHudStatus::ZeroResultObj);
  SetTargetValue(Original());
}

// Reads the model again when the counter is not frozen, and turns HaveResultObj into ZeroResultObj
// so that Update may finish. In the other two states it does nothing.
void CDHudValue::OnResultObjectIsZero() {
  if (mStatus == eQmHudStatus::ForceUpdate)
    SetValue(Original());
  else if (mStatus == eQmHudStatus::HaveResultObj)
    SetStatus(eQmHudStatus::ZeroResultObj);
}

void CDHudValue::Update() {
  if (mStatus == eQmHudStatus::ForceUpdate) return;
  if (UpdateValue()) return;
  // In WaitResultObj and HaveResultObj the counter stays frozen even after its count has reached
  // the target.
  if (mStatus != eQmHudStatus::ZeroResultObj) return;
  // The model may have changed during the count. If the target was 200 and the model now holds
  // 230, a second count runs from 200 to 230 before the counter is released.
  const int64_t v = Original();
  if (v == DisplayValue()) {
    SetStatus(eQmHudStatus::ForceUpdate);
    SetValue(v);
  } else {
    SetTargetValue(v);
  }
}

// ---- The experience counter

std::string CDHudLevelInfo::ToString() const {
  return rt::Format(
      "Status = {0}, Level = {1}, Current = {2}, Start = {3}, Target = {4}, Display_Cur = {5}, "
      "Display_Max = {6}, ElapsedSeconds = {7}",
      {rt::EnumName(Status()), DisplayLevel(), DisplayValue(), StartValue, TargetValue,
       DisplayCurExp(), DisplayMaxExp(), Target_ElapsedSeconds});
}

void CDHudLevelInfo::SettingInfo() {
  // The level comes from the displayed experience and not from the model's, so level and bar move
  // along with the count.
  const QmLevelCurve::ExpResult shown = QmLevelCurve::ByExp(DisplayValue(), 0);
  const int32_t level = shown.newLevel;
  const int32_t maxLevel = QmLevelCurve::MaxUserLevel();
  if (level < maxLevel) {
    SetDisplayLevel(level);
    const DBC_LevelTable* row = DBC_LevelTable::GetData(level, false);
    if (!row) return;
    if (const DBC_LevelTable* next = DBC_LevelTable::GetData(level + 1, false)) {
      // Both numbers are relative to the start of the level. With this level's row at 100, the
      // next at 250 and shown.exp at 180, the bar reads 80 of 150.
      SetDisplayCurExp(shown.exp - row->UserExp());
      SetDisplayMaxExp(next->UserExp() - row->UserExp());
      SetIsMaxLevel(false);
      return;
    }
  } else {
    SetDisplayLevel(maxLevel);
  }
  // Reached at the maximum level, and also when the next level has no row: the bar is then 0 of 0
  // and flagged as maximum.
  SetDisplayCurExp(0);
  SetDisplayMaxExp(0);
  SetIsMaxLevel(true);
}

// ---- The inventory gauge

namespace {
CDInventory* PlayerInventory() {
  CDUser* user = ClientData::MyUser();
  return user ? user->Inventory.get() : nullptr;
}
}  // namespace

std::string CDHudInventoryGageInfo::ToString() const {
  return CDHudValue::ToString() + rt::Format(" InvenCount = {0} InvenPercent = {1}",
                                             {CurrentInventorySlotCount(),
                                              CurrentInventorySlotPercent()});
}

void CDHudInventoryGageInfo::SettingBegin() {
  CDHudValue::SettingBegin();
  // Allows one more tooltip update for this action; SetInventoryTooltipSubState takes the flag
  // back after raising.
  IsActionSubState = true;
}

void CDHudInventoryGageInfo::SettingInfo() {
  // The count is set first, since the percentage, the remaining slots and the type below are
  // derived from it. With 45 of 60 slots used, the percentage is 75 and 15 slots remain.
  SetCurrentInventorySlotCount(static_cast<int32_t>(DisplayValue()));
  CDInventory* inventory = PlayerInventory();
  const int32_t capacity = inventory ? inventory->InventorySlotCount() : 0;
  // No capacity yet (no player, or before the login fill): an empty gauge rather than a
  // division by zero.
  const float percent = capacity > 0 ? static_cast<float>(CurrentInventorySlotCount()) /
                                           static_cast<float>(capacity) * 100.0f
                                     : 0.0f;
  SetCurrentInventorySlotPercent(static_cast<int32_t>(percent));
  RemainInventorySlotCount = capacity - CurrentInventorySlotCount();
  // Fewer than six free slots count as lacking: 55 of 60 leaves 5 and is LackInventory, 54 of 60
  // leaves 6 and is not. The tooltip call must come after this, as it raises the type set here.
  SetEnoughtInventoryType(RemainInventorySlotCount < 6 ? Type_EnoughInventory::LackInventory
                                                       : Type_EnoughInventory::EnoughInventory);
  SetInventoryTooltipSubState();
}

void CDHudInventoryGageInfo::SetInventoryTooltipSubState() {
  CDInventory* inventory = PlayerInventory();
  // Without an inventory the flag stays set, so the update is put off to a later SettingInfo call
  // and not dropped. SettingInfo runs on each frame of a count, and the flag keeps the signal from
  // being raised each time.
  if (!inventory || !IsActionSubState) return;
  SetInventoryToolTipText(
      QmNeighbourServices::GameString(inventory->RemainInventorySlotCount == 0 ? 1123 : 1122));
  m_InventoryTooltip.Raise(EnoughtInventoryType() == Type_EnoughInventory::LackInventory);
  IsActionSubState = false;
}

// ---- The display

CDHudDisplay::CDHudDisplay() {
  // The callbacks hold a bare this, so a counter whose shared pointer is kept elsewhere must not
  // be used after the display is gone.
  Gold->GetOriginalValue = [this] { return GetOriginalGold(); };
  Cash->GetOriginalValue = [this] { return GetOriginalCash(); };
  Heart->GetOriginalValue = [this] { return GetOriginalHeart(); };
  LevelInfo->GetOriginalValue = [this] { return GetOriginalUserExp(); };
  InventoryGageInfo->GetOriginalValue = [this] { return GetOriginalCurrentInventorySlotCount(); };
  Heart->OnStatusChange = [this] { OnStatusChangeHeart(); };
}

namespace {
// Sets the display's counter to each value the record tells, while the display is its linked one.
template <class Record, class Value, class Counter>
rt::Connection Follow(Record& record, rt::Sink<void(Value)> told, CDHudDisplay* display, Counter counter) {
  // The link is checked on each call, so once a record has been linked to a newer display, the
  // older one stops taking its values. The handler holds a bare display pointer, which is why Make
  // keeps the connection in the display's own mFollowing.
  return told.Connect([&record, display, counter](Value value) {
    if (record.HudDisplay().get() == display) (display->*counter)->SetValue(value);
  });
}
}  // namespace

std::shared_ptr<CDHudDisplay> CDHudDisplay::Make(const std::shared_ptr<CDProfile>& profile,
                                                 const std::shared_ptr<CDLevelInfo>& lvInfo,
                                                 const std::shared_ptr<CDInventory>& inventory) {
  // Any of the three records may be null; its counters then have no signal to follow and their
  // original value reads as 0. The present values are not copied here, which is what UpdateForce
  // is for.
  auto display = std::make_shared<CDHudDisplay>();
  display->mWeakOriginalProfile = profile;
  display->mWeakOriginalLevelInfo = lvInfo;
  display->mWeakOriginalInventory = inventory;
  CDHudDisplay* d = display.get();
  std::vector<rt::ScopedConnection>& following = display->mFollowing;
  if (profile) {
    profile->SetHudDisplay(display);
    following.emplace_back(Follow(*profile, profile->OnGoldSet(), d, &CDHudDisplay::Gold));
    following.emplace_back(Follow(*profile, profile->OnHeartSet(), d, &CDHudDisplay::Heart));
    following.emplace_back(Follow(*profile, profile->OnCashSet(), d, &CDHudDisplay::Cash));
  }
  if (lvInfo) {
    lvInfo->SetHudDisplay(display);
    following.emplace_back(Follow(*lvInfo, lvInfo->OnUserExpSet(), d, &CDHudDisplay::LevelInfo));
  }
  if (inventory) {
    inventory->SetHudDisplay(display);
    following.emplace_back(Follow(*inventory, inventory->OnSlotCountSet(), d, &CDHudDisplay::InventoryGageInfo));
  }
  // The current display is held weakly, so Get returns null once its owners have let go of it.
  SetGet(display);
  return display;
}

int64_t CDHudDisplay::GetOriginalGold() const {
  auto p = OriginalProfile();
  return p ? p->Gold() : 0;
}
int64_t CDHudDisplay::GetOriginalCash() const {
  auto p = OriginalProfile();
  return p ? p->Cash() : 0;
}
int64_t CDHudDisplay::GetOriginalHeart() const {
  auto p = OriginalProfile();
  return p ? p->Heart() : 0;
}
int64_t CDHudDisplay::GetOriginalUserExp() const {
  auto l = OriginalLevelInfo();
  return l ? l->UserExp() : 0;
}
int64_t CDHudDisplay::GetOriginalCurrentInventorySlotCount() const {
  auto i = OriginalInventory();
  return i ? i->CurrentInventorySlotCount() : 0;
}

void CDHudDisplay::Update() {
  Gold->Update();
  Cash->Update();
  Heart->Update();
  LevelInfo->Update();
  InventoryGageInfo->Update();
}

// Pulls all five values from the model. Despite the name, a frozen counter refuses its value, as
// SetValue takes one in ForceUpdate alone.
void CDHudDisplay::UpdateForce() {
  Gold->SetValue(GetOriginalGold());
  Cash->SetValue(GetOriginalCash());
  Heart->SetValue(GetOriginalHeart());
  LevelInfo->SetValue(GetOriginalUserExp());
  InventoryGageInfo->SetValue(GetOriginalCurrentInventorySlotCount());
}

void CDHudDisplay::SetTargetByOriginal() {
  Gold->SetTargetByOriginal();
  Cash->SetTargetByOriginal();
  Heart->SetTargetByOriginal();
  LevelInfo->SetTargetByOriginal();
  InventoryGageInfo->SetTargetByOriginal();
}

void CDHudDisplay::SettingBegin(const UserMoney& adjust, bool item) {
  // Only gains freeze a counter. A cost or a zero leaves it following the model at once, and free
  // and paid cash are added up first because they share one counter.
  SettingBegin(false, adjust.gold > 0, adjust.cashFree + adjust.cashPay > 0, adjust.heart > 0, item);
}

void CDHudDisplay::SettingBegin(bool exp, const UserMoney& adjust, bool item) {
  SettingBegin(exp, adjust.gold > 0, adjust.cashFree + adjust.cashPay > 0, adjust.heart > 0, item);
}

void CDHudDisplay::SettingBegin(bool exp, bool gold, bool cash, bool heart, bool item) {
  // Without a current display the call does nothing, so model code may call it when no HUD exists.
  auto hud = Get();
  if (!hud) return;
  if (exp) hud->LevelInfo->SettingBegin();
  if (gold) hud->Gold->SettingBegin();
  if (cash) hud->Cash->SettingBegin();
  if (heart) hud->Heart->SettingBegin();
  if (item) hud->InventoryGageInfo->SettingBegin();
}

void CDHudDisplay::SettingBegin(const Reward* reward) {
  if (reward) SettingBegin(reward->rewardType);
}

void CDHudDisplay::SettingBegin(Ref_RewardType rewardType) {
  SettingBegin(static_cast<int32_t>(rewardType));
}

void CDHudDisplay::SettingBegin(int32_t rewardType) {
  switch (static_cast<Ref_RewardType>(rewardType)) {
    case Ref_RewardType::EXP: SettingBegin(true, false, false, false, false); break;
    case Ref_RewardType::GOLD: SettingBegin(false, true, false, false, false); break;
    case Ref_RewardType::HEART: SettingBegin(false, false, false, true, false); break;
    case Ref_RewardType::CASH: SettingBegin(false, false, true, false, false); break;
    case Ref_RewardType::ITEM: SettingBegin(false, false, false, false, true); break;
    // Other reward types have no counter on the HUD and freeze nothing.
    default: break;
  }
}

void CDHudDisplay::SettingEnd() {
  auto hud = Get();
  if (!hud) return;
  // Ending all five needs no record of which were begun, since a counter outside WaitResultObj
  // ignores the call.
  hud->Gold->SettingEnd();
  hud->Cash->SettingEnd();
  hud->Heart->SettingEnd();
  hud->LevelInfo->SettingEnd();
  hud->InventoryGageInfo->SettingEnd();
}

void CDHudDisplay::OnStatusChangeHeart() {
  // Only while the visited home's top bar shows.
  if (!QmUiServices::IsWindowShown(eQmWindowType::Friend_home_main)) return;
  CDUser* user = ClientData::MyUser();
  // At the heart maximum the count stays hidden; otherwise it shows for as long as the heart
  // counter is out of ForceUpdate.
  const bool heartMax = user && user->Profile->IsHeartMax();
  CDVisitInfo::Get()->SetIsShowHeartCount(!heartMax &&
                                          Heart->Status() != eQmHudStatus::ForceUpdate);
}
