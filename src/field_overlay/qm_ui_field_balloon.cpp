/*
 * Runs the balloon widgets that stand over the field, with a common base and variants for text,
 * timers, zones, expeditions and links. Init gives a widget its kind, key and callbacks; taps and
 * finished tweens are then reported through those callbacks with that kind and key. The pool's
 * spawn and despawn messages restart the idle animation and clear the widget for its next use.
 * Facts about zones, expeditions and upgrades are asked of the features seam, and the upgrade
 * timer also asks the field world before it offers a payment.
 */
#include "field_overlay/qm_ui_field_balloon.h"

#include <algorithm>
#include <cmath>

#include "context/client_data.h"
#include "context/field/qm_field_world.h"
#include "context/home/cd_field.h"
#include "context/home/cd_home.h"
#include "context/trade/cd_request.h"
#include "context/user/cd_user.h"
#include "field_overlay/qm_field_balloon_features.h"
#include "foundation/util/qm_util_time.h"
#include "network/qm_time_system.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/pool/pool_messages.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_progress_bar.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/events/ui_event_names.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/shared/qm_ui_sub_state.h"

RT_ROOT_RECORD(QmUIFieldBalloon, RT_FIELD(Kind), RT_FIELD(UniqueKey), RT_FIELD(DepthOrderList), RT_FIELD(IconNguiSprite),
               RT_FIELD(FoodLockIconSprite))
RT_COMPONENT(QmUIFieldBalloon)
RT_RECORD(QmUIFriendVisitHeartBalloon, QmUIFieldBalloon)
RT_COMPONENT(QmUIFriendVisitHeartBalloon)
RT_RECORD(QmUIShortCutBalloon, QmUIFieldBalloon)
RT_COMPONENT(QmUIShortCutBalloon)
RT_RECORD(QmUIDialogFieldBalloon, QmUIFieldBalloon, RT_FIELD(text))
RT_COMPONENT(QmUIDialogFieldBalloon)
RT_RECORD(QmUIHottimeEventBalloon, QmUIFieldBalloon, RT_FIELD(ProgressBar))
RT_COMPONENT(QmUIHottimeEventBalloon)
RT_RECORD(QmUIUILinkBalloon, QmUIFieldBalloon, RT_FIELD(SubState))
RT_COMPONENT(QmUIUILinkBalloon)
RT_RECORD(QmUIZoneOpenFieldBalloon, QmUIFieldBalloon)
RT_COMPONENT(QmUIZoneOpenFieldBalloon)
RT_RECORD(QmUIZoneEditFieldBalloon, QmUIFieldBalloon, RT_FIELD(Icon_On), RT_FIELD(Icon_Off), RT_FIELD(Label_ZoneName),
          RT_FIELD(Substate))
RT_COMPONENT(QmUIZoneEditFieldBalloon)
RT_RECORD_AS(QmUIExploreFieldBalloon::BalloonResizeInfo, "BalloonResizeInfo", void, RT_FIELD(balloonIconType),
             RT_FIELD(resizeValue))
RT_RECORD(QmUIExploreFieldBalloon, QmUIFieldBalloon, RT_FIELD(BalloonResizeSetting), RT_FIELD(backBalloonImage),
          RT_FIELD(arrowImage))
RT_COMPONENT(QmUIExploreFieldBalloon)
RT_RECORD(QmUIUpgradeProgressFieldBalloon, QmUIFieldBalloon, RT_FIELD(ProgressBar), RT_FIELD(RemainTimeLabel),
          RT_FIELD(ItemNameLabel), RT_FIELD(PassPriceLabel), RT_FIELD(PassPriceSprite))
RT_COMPONENT(QmUIUpgradeProgressFieldBalloon)

using eSelf = QmUITweenAnimPlayer::eTweenSelfState;

// ---- base

void QmUIFieldBalloon::Awake() {
  // The players are collected once, and the tween methods below work on this list. A player added
  // later is not driven.
  TweenAnimPlayers = GetComponentsInChildren<QmUITweenAnimPlayer>(true);
}

bool QmUIFieldBalloon::OnMessage(std::string_view name, const std::any& arg) {
  if (name == rt::PoolMessage::OnSpawned) {
    OnSpawned();
    return true;
  }
  if (name == rt::PoolMessage::OnDespawned) {
    OnDespawned();
    return true;
  }
  if (name == rt::ui::UIEvent::OnClick) {
    OnClick();
    return true;
  }
  return DataContext::OnMessage(name, arg);
}

// This list must match the names OnMessage handles: one added only there would be reported here as
// not handled.
bool QmUIFieldBalloon::HandlesMessage(std::string_view name) const {
  return name == rt::PoolMessage::OnSpawned || name == rt::PoolMessage::OnDespawned || name == rt::ui::UIEvent::OnClick ||
         DataContext::HandlesMessage(name);
}

void QmUIFieldBalloon::Init(QmBalloonKind kind, int64_t uniqueKey, _OnClick onClick, _OnTweenEnableComplete onTweenEnabled,
                            _OnTweenDisableComplete onTweenDisabled, bool /*effectOn*/) {
  Kind = kind;
  UniqueKey = uniqueKey;
  // Callbacks from an earlier use are replaced. Each may be empty, as it is tested before it is
  // called.
  OnClickFunc = std::move(onClick);
  OnTweenEnableComplete = std::move(onTweenEnabled);
  OnTweenDisableComplete = std::move(onTweenDisabled);
}

void QmUIFieldBalloon::OnSpawned() {
  // A reused widget starts its idle animation from the beginning.
  for (QmUITweenAnimPlayer* player : TweenAnimPlayers)
    if (player && player->GetGameObject()->ActiveInHierarchy() && player->IsHaveSelfData(eSelf::Loop))
      player->SetSelfTweenAnimation(eSelf::Loop, false, false);
}

void QmUIFieldBalloon::OnDespawned() {
  // A completion still waiting from SetTweenSelfAnimation must be dropped, or it could fire after
  // the widget has been given to another balloon.
  CancelInvoke();
  OnClickFunc = nullptr;
  OnTweenEnableComplete = nullptr;
  OnTweenDisableComplete = nullptr;
  // Max stands for no kind while the widget is unused. UniqueKey keeps its old value until the
  // next Init.
  Kind = QmBalloonKind::Max;
}

void QmUIFieldBalloon::OnClick() {
  // Touches are cleared before the callback, because the callback may open other UI or give this
  // widget back.
  rt::ui::UICamera::ClearAllTouches();
  if (OnClickFunc) OnClickFunc(Kind, UniqueKey);
}

void QmUIFieldBalloon::SetSpriteDepth(const std::string& /*sortinglayerName*/, int32_t& depth) {
  for (const auto& widget : DepthOrderList) {
    if (!widget) continue;
    // The depth counts up through the caller's variable, so the next balloon can go on above this
    // one. Starting at 10 with three entries of which one is null, the widgets get 10 and 11 and
    // the caller is left with 12.
    widget->SetDepth(depth++);
  }
}

void QmUIFieldBalloon::SetSpriteZPos(const std::string& /*sortinglayerName*/, int32_t depth, float& /*zPos*/) {
  // Unlike SetSpriteDepth, this gives the listed widgets one common depth and does not advance the
  // caller's count.
  for (const auto& widget : DepthOrderList)
    if (widget) widget->SetDepth(depth);
}

void QmUIFieldBalloon::SetIconImage(const std::string& name) {
  if (IconNguiSprite) IconNguiSprite->SetSpriteName(name);
}

void QmUIFieldBalloon::SetFoodLockIconImage(const std::string& passwordColorPath) {
  if (FoodLockIconSprite) FoodLockIconSprite->SetSpriteName(passwordColorPath);
}

void QmUIFieldBalloon::HaveFoodPassword(bool isHaveFoodPassword) {
  if (FoodLockIconSprite) FoodLockIconSprite->GetGameObject()->SetActive(isHaveFoodPassword);
}

void QmUIFieldBalloon::SetTweenSelfAnimationInstant(eTweenSelfState state) {
  for (QmUITweenAnimPlayer* player : TweenAnimPlayers)
    if (player) player->SetSelfTweenAnimation(state, true, false);
}

float QmUIFieldBalloon::GetTweenSelfDuration(eTweenSelfState state) const {
  // The players run side by side, so the balloon is finished when the slowest one is. Without
  // players the result is 0.
  float longest = 0;
  for (QmUITweenAnimPlayer* player : TweenAnimPlayers)
    if (player) longest = std::max(longest, player->GetTweenSelfDuration(state));
  return longest;
}

void QmUIFieldBalloon::SetTweenSelfAnimation(eTweenSelfState state) {
  // Only the latest call may report its end, so a completion still waiting from an earlier state
  // is dropped. With players of 0.2 and 0.5 seconds, the callback comes once, after 0.5.
  CancelInvoke();
  const float duration = GetTweenSelfDuration(state);
  eTweenSelfState played = state;
  // The duration stays that of Loop, which is 0 here, so the switch to Enable also reports its
  // completion at once, further down.
  if (duration <= 0 && state == eSelf::Loop) {
    played = eSelf::Enable;  // no idle animation: just show
    SetTweenSelfAnimationInstant(played);
  } else {
    for (QmUITweenAnimPlayer* player : TweenAnimPlayers)
      if (player) player->SetSelfTweenAnimation(state, false, false);
  }
  // Loop and the other states have no completion callback, so they end here.
  if (played != eSelf::Enable && played != eSelf::Disable) return;
  const bool enable = played == eSelf::Enable;
  if (duration > 0) {
    // The delayed call holds a bare pointer to this widget, which is why a new state and a despawn
    // both cancel it.
    Invoke(enable ? "Invoke_TweenEnableComplete" : "Invoke_TweenDisableComplete", duration,
           [this, enable] { enable ? Invoke_TweenEnableComplete() : Invoke_TweenDisableComplete(); });
  } else if (enable) {
    Invoke_TweenEnableComplete();
  } else {
    // With no duration the callback runs inside this call, so the widget may already be back in
    // the pool when SetTweenSelfAnimation returns.
    Invoke_TweenDisableComplete();
  }
}

void QmUIFieldBalloon::Invoke_TweenEnableComplete() {
  if (OnTweenEnableComplete) OnTweenEnableComplete(Kind, UniqueKey);
}

void QmUIFieldBalloon::Invoke_TweenDisableComplete() {
  // The callback may give this widget back to the pool, which clears it: call a copy.
  if (auto done = OnTweenDisableComplete) done(Kind, UniqueKey);
}

// ---- shortcut

#define QM_SHORTCUT_BALLOON_MESSAGES(X) X(OnBackKey)
// One list feeds the names, their registration and the constructor's methods, so a new message is
// added in a single place and the three stay in step.
RT_MESSAGE_NAMES(QmShortCutBalloonMessages, QM_SHORTCUT_BALLOON_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_SHORTCUT_BALLOON_MESSAGES)

QmUIShortCutBalloon::QmUIShortCutBalloon() { RT_MESSAGE_METHODS(QmShortCutBalloonMessages, QM_SHORTCUT_BALLOON_MESSAGES); }

namespace {
// The signal is shared by all shortcut balloons: a listener hears the back key from whichever one
// got it and is not told which.
rt::Signal<void()> g_ShortCutBackKey;
}  // namespace

void QmUIShortCutBalloon::OnBackKey() { g_ShortCutBackKey.Raise(); }
rt::Sink<void()> QmUIShortCutBalloon::OnBackKeyPressed() { return g_ShortCutBackKey.GetSink(); }

// ---- dialogue

void QmUIDialogFieldBalloon::SetText(const std::string& str) {
  if (text) text->SetText(str);
  // Aligning comes after the text is set, so that it works with the new string.
  if (Align) Align();
}

void QmUIDialogFieldBalloon::OnDespawned() {
  QmUIFieldBalloon::OnDespawned();
  // The text is emptied so that a reused widget does not show its last line.
  if (text) text->SetText("");
}

// ---- hot-time bar

void QmUIHottimeEventBalloon::Update() {
  const CDRequest* request = CDRequest::Get();
  if (!request || !request->EnableEvent() || !ProgressBar) return;
  const float remaining = request->EventRemainTime();
  const float total = request->EventTotalTime();
  // Once the time is up the bar keeps its last value. The test also keeps a total of 0 out of the
  // division.
  if (remaining <= 0 || total <= 0) return;
  // The bar fills as time passes: with 150 of 600 seconds left it stands at 0.75.
  ProgressBar->SetValue(1.0f - remaining / total);
}

// ---- crafting link

void QmUIUILinkBalloon::SetState(eQmUISubState state) {
  if (SubState) SubState->SetState(state, false);
}

// ---- zone opening

void QmUIZoneOpenFieldBalloon::SetUniqueKey(int64_t key) {
  // For this balloon the 64-bit key is the zone id. It is stored even when the home, field or zone
  // is not found, and in that case the context stays as it was.
  ZoneId = static_cast<int32_t>(key);
  CDUser* user = ClientData::MyUser();
  if (!user || !user->Home) return;
  const std::shared_ptr<CDField> field = user->Home->CurrentField();
  if (!field) return;
  if (std::shared_ptr<CDZone> zone = field->GetZone(ZoneId, false)) SetContext(zone);
}

void QmUIZoneOpenFieldBalloon::OnDespawned() {
  QmUIFieldBalloon::OnDespawned();
  // A reused widget must not show the last zone's data.
  SetContext(nullptr);
  ZoneId = 0;
}

// ---- zone editing

void QmUIZoneEditFieldBalloon::SetData(int32_t zoneId, const std::string& name, bool isSeleted) {
  if (!Substate) Substate = GetComponentInChildren<QmUISubState>(true);
  ZoneName = name;
  ZoneId = zoneId;
  const std::optional<std::string> icon = FieldBalloonFeaturesSeam().Get().ZoneIconSpriteName(zoneId);
  // Without an icon the name and id are stored, but the sprites, label and state stay as they
  // were.
  if (!icon) return;
  if (Icon_Off) Icon_Off->SetSpriteName(*icon);
  if (Icon_On) {
    std::string on = *icon;
    // The selected sprite's name is made from the unselected one: "Zone_Off" becomes "Zone_On".
    // Only the first "Off" is replaced, and a name without it serves for both sprites.
    if (const size_t at = on.find("Off"); at != std::string::npos) on.replace(at, 3, "On");
    Icon_On->SetSpriteName(on);
  }
  if (Label_ZoneName) Label_ZoneName->SetText(name);
  if (Substate)
    Substate->SetState(isSeleted ? eQmUISubState::ViewField_Icon_Select : eQmUISubState::ViewField_Icon_Nomal, false);
}

void QmUIZoneEditFieldBalloon::SetStateNormal(bool ResetOther) {
  if (ResetOther) FieldBalloonFeaturesSeam().Get().ResetZoneBalloons();
  isSelect = false;
  if (Substate) Substate->SetState(eQmUISubState::ViewField_Icon_Nomal, false);
  FieldBalloonFeaturesSeam().Get().SetSelectZoneItemsColor(ZoneId, isSelect);
}

void QmUIZoneEditFieldBalloon::SetStateSelect(bool ResetOther) {
  // The reset has to come first: after the lines below, it would undo this selection.
  if (ResetOther) FieldBalloonFeaturesSeam().Get().ResetZoneBalloons();
  isSelect = true;
  if (Substate) Substate->SetState(eQmUISubState::ViewField_Icon_Select, false);
  FieldBalloonFeaturesSeam().Get().SetSelectZoneItemsColor(ZoneId, isSelect);
}

void QmUIZoneEditFieldBalloon::OnClick_EditBallon() {
  if (!Substate) return;
  IQmFieldBalloonFeatures& features = FieldBalloonFeaturesSeam().Get();
  // The reset puts this balloon to normal too: the toggle goes from the state before the tap.
  const bool wasSelected = isSelect;
  // A tap on an unselected balloon resets the zone balloons, selects this one and shows only its
  // zone's items. A tap on a selected one leaves it normal after the reset. The view moves to the
  // zone in both cases.
  features.ResetZoneBalloons();
  if (wasSelected) {
    Substate->SetState(eQmUISubState::ViewField_Icon_Nomal, false);
  } else {
    Substate->SetState(eQmUISubState::ViewField_Icon_Select, false);
    features.ShowOnlyZoneItems(ZoneId);
  }
  features.FocusZone(ZoneId);
  isSelect = !wasSelected;
  features.SetSelectZoneItemsColor(ZoneId, isSelect);
}

void QmUIZoneEditFieldBalloon::OnClick() {
  // The toggle comes before the callback, so the callback finds the new state. Without a Substate
  // the toggle is skipped and the callback still runs.
  OnClick_EditBallon();
  QmUIFieldBalloon::OnClick();
}

// ---- expedition icons

void QmUIExploreFieldBalloon::InitSetting(QmBalloonKind kind) {
  // The arrow and the balloon's back are alternatives: the arrow shows during an expedition, the
  // back otherwise.
  const bool exploring = FieldBalloonFeaturesSeam().Get().IsExploring(kind);
  if (arrowImage) arrowImage->SetActive(exploring);
  if (backBalloonImage) backBalloonImage->SetActive(!exploring);
  ResizeSprite(kind);
}

void QmUIExploreFieldBalloon::ResizeSprite(QmBalloonKind kind) {
  // The comparison is by enum number, so it depends on the order of QmBalloonKind: kinds after
  // CRAFTING keep their icon size.
  if (static_cast<int32_t>(kind) > static_cast<int32_t>(QmBalloonKind::CRAFTING)) return;
  for (const BalloonResizeInfo& info : BalloonResizeSetting) {
    // The first entry for the kind decides, and its one value makes the icon square. A kind
    // without an entry keeps the size the icon has.
    if (info.balloonIconType != kind) continue;
    if (IconNguiSprite) {
      IconNguiSprite->SetWidth(info.resizeValue);
      IconNguiSprite->SetHeight(info.resizeValue);
    }
    return;
  }
}

// ---- the upgrade timer

int32_t QmUIUpgradeProgressFieldBalloon::PassPrice(float remainingSeconds, float growthTime, int32_t passPriceValue) {
  // The price is never below 1, even when the full price is 0 or negative.
  if (passPriceValue < 1) return 1;
  // Without a growth time the share is unbounded: the full price, not a division by zero.
  if (!(growthTime > 0)) return passPriceValue;
  // The price is the remaining share of the full price, rounded up: 90 seconds left of 3600 at a
  // full price of 100 gives 2.5, so 3. The clamp then holds it between 1 and the full price when
  // the time left is negative or longer than the growth time.
  const double share = std::ceil(static_cast<double>(remainingSeconds) * passPriceValue / growthTime);
  return static_cast<int32_t>(std::clamp(share, 1.0, static_cast<double>(passPriceValue)));
}

int32_t QmUIUpgradeProgressFieldBalloon::GetPassPrice() const {
  const float remaining = static_cast<float>((EndTime - QmTimeSystem::UtcNow()).TotalSeconds());
  return PassPrice(remaining, GrowthTime, PassPriceValue);
}

void QmUIUpgradeProgressFieldBalloon::SetUpgradeProgressInfo(int64_t uniqueKey) {
  const std::optional<QmUpgradeBalloonInfo> info = FieldBalloonFeaturesSeam().Get().UpgradeInfo(uniqueKey);
  // Without upgrade data nothing changes, IsDone included, so a widget fresh from the pool stays
  // idle.
  if (!info) return;
  FieldObject_ClientKey = uniqueKey;
  EndTime = info->EndTime;
  GrowthTime = info->GrowthTime;
  PassPriceValue = CurrentPassPriceValue = info->PassPriceValue;
  PassPriceType = info->PassPriceType;
  PassPriceName = info->PassPriceName;
  if (ItemNameLabel) ItemNameLabel->SetText(info->TargetName);
  if (PassPriceLabel) PassPriceLabel->SetText(std::to_string(GetPassPrice()));
  if (PassPriceSprite) PassPriceSprite->SetSpriteName(info->PassPriceIcon);
  // Clearing IsDone is what lets Update refresh the timer, so it comes after the values are in
  // place.
  IsDone = false;
}

void QmUIUpgradeProgressFieldBalloon::Refresh() {
  const double remaining = (EndTime - QmTimeSystem::UtcNow()).TotalSeconds();
  if (remaining <= 0) {
    // If the finish is not accepted, IsDone stays false and the next Update tries again.
    if (FieldBalloonFeaturesSeam().Get().FinishUpgrade(FieldObject_ClientKey)) IsDone = true;
    return;
  }
  // The bar shows the elapsed share: 50 of 200 seconds left gives 0.75. Without a growth time it
  // is left alone.
  if (ProgressBar && GrowthTime > 0) ProgressBar->SetValue(1.0f - static_cast<float>(remaining) / GrowthTime);
  // Fractions of a second are cut off, so 59.9 seconds are shown as 59.
  if (RemainTimeLabel) RemainTimeLabel->SetText(QmUtil::GetLabelTime(static_cast<int>(remaining), false));
  CurrentPassPriceValue = PassPrice(static_cast<float>(remaining), GrowthTime, PassPriceValue);
  if (PassPriceLabel) PassPriceLabel->SetText(std::to_string(CurrentPassPriceValue));
}

void QmUIUpgradeProgressFieldBalloon::Update() {
  if (!IsDone) Refresh();
}

void QmUIUpgradeProgressFieldBalloon::OnClick() {
  IQmFieldBalloonFeatures& features = FieldBalloonFeaturesSeam().Get();
  IQmFieldWorld& world = FieldWorldSeam().Get();
  // The base OnClick is not called, so the callback given to Init does not run for this balloon.
  // The tap leads to the payment question instead, and in edit mode to nothing.
  if (world.IsEditMode()) return;
  if (!features.CanPayCash(CurrentPassPriceValue)) {
    features.ShowNotEnoughCash();
    return;
  }
  rt::ui::UICamera::ClearAllTouches();
  // The question is asked only while the object still stands in the field.
  if (!world.GetFurnitureByClientKey(FieldObject_ClientKey)) return;
  // The price asked is the price paid: the question names it and the answer sends it.
  AskedPassPrice = CurrentPassPriceValue;
  AskOpen = true;
  // The answer can come after the widget has gone, so the callback holds a reference and tests it
  // instead of using a bare pointer.
  features.AskCashPay(AskedPassPrice, PassPriceName, [ref = rt::Ref<QmUIUpgradeProgressFieldBalloon>(this)](bool yes) {
    if (ref) ref->OnPayAnswer(yes);
  });
}

void QmUIUpgradeProgressFieldBalloon::OnPayAnswer(bool yes) {
  // Each question takes one answer. One that arrives after a despawn finds AskOpen false and is
  // dropped, so it cannot pay for the widget's next object.
  if (!AskOpen) return;
  AskOpen = false;
  if (!yes) return;
  // Refresh goes on lowering the current price while the question is open: asked at 3, it may have
  // fallen to 2 by the answer, and 3 is sent.
  FieldBalloonFeaturesSeam().Get().PaidUpgradeFinish(FieldObject_ClientKey, AskedPassPrice);
}

void QmUIUpgradeProgressFieldBalloon::OnDespawned() {
  QmUIFieldBalloon::OnDespawned();
  // An open question goes away with its balloon, as its answer would no longer be taken.
  if (AskOpen) FieldBalloonFeaturesSeam().Get().CloseCashPayAsk();
  AskOpen = false;
  AskedPassPrice = 0;
  // This stops Update from refreshing a widget whose key is now 0, until SetUpgradeProgressInfo
  // gives it a new upgrade.
  IsDone = true;
  FieldObject_ClientKey = 0;
}
