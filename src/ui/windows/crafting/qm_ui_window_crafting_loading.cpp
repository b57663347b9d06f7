/*
 * Drives one progress bar from several entry points, one for each kind of action. An entry point
 * hands its data row to CDCraftingLoading, calls Begin to open the mode and clear the last run,
 * then dresses the avatar and starts its animation. From then on OnUpdateUI feeds time and taps
 * into AddPercentValue, which decides between filling, holding at the end and finishing. The
 * answer signal sets IsProcessEnd, and the next step of the bar acts on it. Begin clears that
 * flag, so a bar has to be started before its answer comes in.
 */
#include "ui/windows/crafting/qm_ui_window_crafting_loading.h"

#include <algorithm>

#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/time.h"
#include "context/client_data.h"
#include "context/crafting/cd_crafting_detail.h"
#include "context/crafting/cd_crafting_make.h"
#include "context/crafting/cd_crafting_result.h"
#include "context/character/cd_dress_room.h"
#include "context/edit/cd_edit_mode.h"
#include "context/user/cd_user.h"
#include "gamedata/items/crafting_tables.h"
#include "gamedata/items/ref_item_kinds.h"
#include "gamedata/world/field_list.h"
#include "gamedata/world/zone_list.h"
#include "network/qm_net_random.h"
#include "network/qm_network.h"
#include "network/qm_server_constants.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/qm_ui_effect_handler.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui_base/framework/qm_borrowed_context.h"

RT_RECORD(QmUIWindowCraftingLoading, QmUIWindow, RT_FIELD(CharacterHandler), RT_FIELD(SummonNPCHandler),
          RT_FIELD(TouchSubState), RT_FIELD(TouchEffectHandler), RT_FIELD(TouchSubStateDuration),
          RT_FIELD(DyeAnimName), RT_FIELD(DyeAnimAttachedSkin), RT_FIELD(DyeAnimTime), RT_FIELD(SummonNPCAnimName))
QM_UI_WINDOW_REGISTER(WindowCraftingLoading, Craft_Loading, QmUIWindowCraftingLoading)

using Quenmar::GameData::DBC_CraftingAnimData;
using Quenmar::GameData::DBC_CraftingData;
using Quenmar::GameData::DBC_FieldList;
using Quenmar::GameData::DBC_ItemData;
using Quenmar::GameData::DBC_ZoneList;
using Quenmar::GameData::Ref_BuffDesc;

namespace {
// Without a user each buff counts as 0, which leaves the bonus sums in SetTouchBonus at their base
// values.
int32_t Buff(Ref_BuffDesc buff) {
  const CDUser* user = ClientData::MyUser();
  return user ? user->GetBuffValue(buff) : 0;
}
// A finger or button held down counts in its first frame only, and several fingers landing in one
// frame make a single tap.
bool TouchStartedThisFrame() {
  if (rt::Input::GetMouseButtonDown(0)) return true;
  for (const rt::Touch& touch : rt::Input::Touches())
    if (touch.phase == rt::TouchPhase::Began) return true;
  return false;
}
template <class List>
const std::string* RandomOf(const List& names) {
  // The result points into the caller's list, so it is good only while that list lives and stays
  // unchanged. An empty list gives null, and the clamp keeps the index inside the list whatever
  // number is drawn.
  if (names.empty()) return nullptr;
  const int32_t i = Quenmar::Network::QmNetRandom::CreateRandomNumber(0, static_cast<int32_t>(names.size()));
  return &names[static_cast<size_t>(std::clamp<int32_t>(i, 0, static_cast<int32_t>(names.size()) - 1))];
}
}  // namespace

// ---- Tap-state sequencer

void QmUIWindowCraftingLoading::CraftingLoadingTouchStateCtrl::Init(float duration, QmUISubState* subState) {
  Reset();
  Duration = duration;
  SubState = subState;
}

// A PopTime of 0 means that no timer runs. The state on screen is left as it is.
void QmUIWindowCraftingLoading::CraftingLoadingTouchStateCtrl::Reset() {
  PopTime = 0;
  SubStateList.clear();
}

void QmUIWindowCraftingLoading::CraftingLoadingTouchStateCtrl::UpdateCtrl(bool touched) {
  if (touched) {
    // A new tap replaces the whole queue and restarts the timer. With a Duration of 0.5, taps at
    // 10.0 and 10.3 show the touch state until 10.8, and then the normal state follows.
    SubStateList = {eQmUISubState::Craft_Progressbar_Touch, eQmUISubState::Window_Show};
    Pop();
  }
  UpdatePop();
}

void QmUIWindowCraftingLoading::CraftingLoadingTouchStateCtrl::SetState(eQmUISubState state) {
  if (QmUISubState* s = SubState.Get()) s->SetState(state, false);
}

void QmUIWindowCraftingLoading::CraftingLoadingTouchStateCtrl::Pop() {
  if (SubStateList.empty()) return;
  SetState(SubStateList.front());
  SubStateList.erase(SubStateList.begin());
  PopTime = rt::Time::Time();
}

void QmUIWindowCraftingLoading::CraftingLoadingTouchStateCtrl::UpdatePop() {
  // After the last state is popped PopTime is still set, so the check for an empty list is what
  // ends the sequence.
  if (PopTime <= 0 || SubStateList.empty() || rt::Time::Time() - PopTime < Duration) return;
  PopTime = 0;
  Pop();
}

// ---- The window

QmUIWindowCraftingLoading::QmUIWindowCraftingLoading() : DyeAnimName("craft_alchemy"), SummonNPCAnimName("happy01") {
  // Connected when made: a request's start is what shows the window.
  CDCraftingLoading* loading = CDCraftingLoading::Get();
  m_zoneOpenStarted = loading->OnZoneOpenStarted().Connect([this](const DBC_ZoneList* row) { ShowZoneOpenLoadingWindow(row); });
  m_roomUpgradeStarted =
      loading->OnRoomUpgradeStarted().Connect([this](const DBC_FieldList* row) { ShowRoomUpgradeLoadingWindow(row); });
  // This doesn't finish the bar itself. AddPercentValue reads the flag, so an early answer still
  // lets the animation run its time.
  m_answerIn = loading->OnAnswerIn().Connect([this] { IsProcessEnd = true; });
}
QmUIWindowCraftingLoading::~QmUIWindowCraftingLoading() = default;

void QmUIWindowCraftingLoading::OnAwakeUI() { TouchStateCtrl.Init(TouchSubStateDuration, TouchSubState.Get()); }

void QmUIWindowCraftingLoading::SetTouchBonus() {
  float base = DEFAULT_TOUCH_BONUS, max = DEFAULT_TOUCH_MAX_BONUS;
  if (QmNetwork::Kind == eQmNetworkKind::Orvik)
    if (QmServerConstants* constants = QmServerConstants::Get()) {
      base = constants->CRAFTING_TOUCH_BONUS_TIME();
      max = constants->CRAFTING_TOUCH_MAX_BONUS_TIME();
    }
  // The flat buff is in hundredths and the percentage then applies to the sum: base 0.005 with a
  // flat buff of 1 gives 0.015, and a percentage buff of 100 makes that 0.03. The maximum below
  // takes its flat buff in whole units.
  TouchBonus = std::max(0.0f, base + Buff(Ref_BuffDesc::BN_CRAFTTOUCHBONUS) * 0.01f);
  TouchBonus = std::max(0.0f, TouchBonus * (Buff(Ref_BuffDesc::BN_CRAFTTOUCHBONUS_PERCENTAGE) + 100) / 100.0f);
  TouchMaxBonus = std::max(0.0f, max + static_cast<float>(Buff(Ref_BuffDesc::BN_CRAFTTOUCHMAX)));
  TouchMaxBonus = std::max(0.0f, TouchMaxBonus * (Buff(Ref_BuffDesc::BN_CRAFTTOUCHMAX_PERCENTAGE) + 100) / 100.0f);
  // Compared with the values before buffs, so the tap state and the spawned effect appear when a
  // buff has raised one of the two.
  EnableTouchBuff = TouchBonus > base || TouchMaxBonus > max;
}

void QmUIWindowCraftingLoading::Begin(float animTime) {
  SetContext(QmBorrowedContext(CDCraftingLoading::Get()));
  QmUIMode::Begin(eQmUIMode::Craft_Loading, QmUIMode::useWindowTask);
  AnimTime = animTime;
  IsComplete = false;
  IsProcessEnd = false;
  IsProcessFailed = false;
  PercentValue = 0;
  // A hold left from an earlier run is dropped here, otherwise AddPercentValue would find it held
  // and not raise a new one.
  m_waitHold.Release();
  CDCraftingLoading::Get()->SetPercentValue(0);
  CDCraftingLoading::Get()->SetPlaying(true);
}

void QmUIWindowCraftingLoading::PlayAnim(const std::string& name, const std::string& /*skin*/) {
  // Kept before the handler is looked up, so LastAnimName tells what was asked for even when there
  // is no model to play it.
  m_lastAnim = name;
  if (IQmUIObjectHandler* handler = IQmUIObjectHandler::Of(CharacterHandler.Get())) handler->SettingStartAnimInfo(name);
}

void QmUIWindowCraftingLoading::ShowAvatar(const CDChar* outfit) {
  IQmUIObjectHandler* handler = IQmUIObjectHandler::Of(CharacterHandler.Get());
  if (!handler) return;
  // Without an outfit the user's own character is shown. If there is no user either, the model
  // stays as it was.
  if (!outfit) {
    const CDUser* me = ClientData::MyUser();
    outfit = me ? me->Char.get() : nullptr;
  }
  if (!outfit) return;
  auto look = std::make_shared<CDPreviewChar>();
  look->SetByChar(*outfit);
  handler->SetDisplayType(IQmUIObjectHandler::eDisplayType::Character);
  handler->InitCustomObject(look);
}

void QmUIWindowCraftingLoading::ShowCraftingLoadingWindow(const DBC_CraftingData* row) {
  if (!row) return;
  SetTouchBonus();
  if (SummonNPCHandler) SummonNPCHandler->GetGameObject()->SetActive(false);
  CurrentCraftingData = row;
  // This is the one entry point that turns taps on; OnHideAfter turns them off again.
  IsTouchAnim = true;
  CDCraftingLoading::Get()->SetCraftingLoadingWindow(row, nullptr);
  Begin(static_cast<float>(row->AnimTime()));
  ShowAvatar(nullptr);
  // Needs both SetTouchBonus and the AnimTime set in Begin. TouchBonus is in seconds of animation:
  // with an AnimTime of 10 and a bonus of 0.5, each tap adds 5 percent.
  TouchBonusPercent = AnimTime > 0 ? 100.0f / AnimTime * TouchBonus : 0;

  // The recipe's own names win, and the animation row of the crafting object fills in those left
  // empty.
  std::string name(row->AnimName()), skin(row->AnimAttachedSkin());
  const CDCraftingMake* make = CDCraftingMake::Get();
  const CDCraftingDetail* detail = CDCraftingDetail::Get();
  const int32_t objectItemId = make && make->IsRecipeCrafting() ? row->CraftObjItemId()
                                                                : detail ? detail->CraftingItemId : 0;
  if (objectItemId != 0) {
    const DBC_CraftingAnimData* anim = DBC_CraftingAnimData::GetData(objectItemId, false);
    if (!anim) return;  // no animation row: the character stays as it was
    CurrentCraftingAnimData = anim;
    if (name.empty()) name = anim->AnimName();
    if (skin.empty()) skin = anim->AnimAttachedSkin();
    SummonNPCAnimName = anim->NpcCheerAnimName();
  }
  PlayAnim(name, skin);
}

void QmUIWindowCraftingLoading::ShowZoneOpenLoadingWindow(const DBC_ZoneList* row) {
  if (!row) return;
  if (SummonNPCHandler) SummonNPCHandler->GetGameObject()->SetActive(false);
  CDCraftingLoading::Get()->SetZoneOpenLoadingWindow(row, nullptr);
  Begin(static_cast<float>(row->AnimTime()));
  ShowAvatar(nullptr);
  PlayAnim(row->AnimName(), row->AnimAttachedSkin());
}

void QmUIWindowCraftingLoading::ShowDyeItemLoadingWindow(const DBC_ItemData* row) {
  if (!row) return;
  if (SummonNPCHandler) SummonNPCHandler->GetGameObject()->SetActive(false);
  CDCraftingLoading::Get()->SetDyeItemLoadingWindow(row, nullptr);
  // The length comes from the window's template, not from the item row as in the other entry
  // points.
  Begin(static_cast<float>(DyeAnimTime));
  // The dye is tried on: the avatar wears the outfit being edited.
  const CDEditMode* mode = CDEditMode::Get();
  ShowAvatar(mode ? mode->EditCharactrEquip.get() : nullptr);
  PlayAnim(DyeAnimName, DyeAnimAttachedSkin);
}

void QmUIWindowCraftingLoading::ShowRoomUpgradeLoadingWindow(const DBC_FieldList* row) {
  if (!row) return;
  if (SummonNPCHandler) SummonNPCHandler->GetGameObject()->SetActive(false);
  CDCraftingLoading::Get()->SetRoomUpgradeLoadingWindow(row, nullptr);
  Begin(static_cast<float>(row->AnimTime()));
  ShowAvatar(nullptr);
  PlayAnim(row->AnimName(), row->AnimAttachedSkin());
}

void QmUIWindowCraftingLoading::OnUpdateUI() {
  const bool touched = TouchStartedThisFrame();
  // Taps come before the time step, so a tap that fills the bar is already counted when this
  // frame's time is added.
  if (touched) TouchAnimEvent();
  if (EnableTouchBuff) TouchStateCtrl.UpdateCtrl(touched);
  // With an AnimTime of 5, a frame of 0.02 seconds adds 0.4 percent. A time of 0 fills the bar in
  // one step and avoids the division.
  if (AnimTime > 0) AddPercentValue(100.0f / AnimTime * rt::Time::DeltaTime());
  else AddPercentValue(100.0f);
}

void QmUIWindowCraftingLoading::AddPercentValue(float amount) {
  // Once complete, later taps and frames change nothing, so Finish isn't run again from here.
  if (IsComplete) return;
  PercentValue += amount;
  // Before the answer the value is capped: 99.8 plus 0.4 stays at 100 and waits. After it, the
  // test is strictly above 100, so a bar held at exactly 100 finishes with the next positive
  // amount.
  if (!IsProcessEnd) {
    PercentValue = std::min(PercentValue, 100.0f);
    // Held at the end until the answer: the wait window shows and touches are locked.
    if (PercentValue >= 100.0f && !m_waitHold.IsHeld())
      m_waitHold = QmUiServices::RaisePacketWait(eQmLock::_Wait_LoadingUI);
  } else if (PercentValue > 100.0f) {
    PercentValue = 100.0f;
    Finish();
  }
  CDCraftingLoading::Get()->SetPercentValue(PercentValue);
}

void QmUIWindowCraftingLoading::Finish() {
  // Doesn't end the mode; SetProcessFailed does that for itself after calling this.
  IsComplete = true;
  m_waitHold.Release();
  CDCraftingLoading::Get()->SetPlaying(false);
}

void QmUIWindowCraftingLoading::SetProcessFailed() {
  if (IsComplete) return;
  // Set before Finish, so whoever reacts to the end of playing can already see that it failed.
  IsProcessFailed = true;
  Finish();
  QmUIMode::End(eQmUIMode::Craft_Loading, QmUIMode::useWindowTask);
}

void QmUIWindowCraftingLoading::TouchAnimEvent() {
  if (!IsTouchAnim) return;
  if (const DBC_CraftingData* row = CurrentCraftingData) {
    std::string skin(row->AnimAttachedSkin());
    if (skin.empty() && CurrentCraftingAnimData) skin = CurrentCraftingAnimData->AnimAttachedSkin();
    const std::string* name = nullptr;
    // Tap animations come from the same source as the opening one: the animation row if the recipe
    // names no animation, else the recipe.
    if (std::string(row->AnimName()).empty()) {
      if (CurrentCraftingAnimData) name = RandomOf(CurrentCraftingAnimData->TouchAnimNamesArray);
    } else {
      name = RandomOf(row->TouchAnimNamesArray);
    }
    if (name) PlayAnim(*name, skin);
  }
  // The total is checked before the bonus is added, so the last tap may pass the maximum. With a
  // bonus of 2 and a maximum of 5 the total runs 2, 4, 6, and the fourth tap adds nothing.
  if (TouchBonusPercent > 0 && CurrentTouchBonus < TouchMaxBonus) {
    CurrentTouchBonus += TouchBonus;
    AddPercentValue(TouchBonusPercent);
    if (EnableTouchBuff && TouchEffectHandler) TouchEffectHandler->Effect_Spawn();
  }
}

void QmUIWindowCraftingLoading::OnHideAfter() {
  // The tap state has to go here because Begin doesn't clear it; a zone, dye or room bar shown
  // next would otherwise still answer taps with the old recipe.
  IsTouchAnim = false;
  CurrentTouchBonus = 0;
  TouchBonusPercent = 0;
  CurrentCraftingData = nullptr;
  CurrentCraftingAnimData = nullptr;
  TouchStateCtrl.Reset();
  EnableTouchBuff = false;
  // Every way out lets go of the wait key.
  m_waitHold.Release();
}
