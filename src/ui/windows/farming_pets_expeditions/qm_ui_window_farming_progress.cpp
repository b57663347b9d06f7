/*
 * Runs the balloon that shows one crop's farm and can finish it early. A tap signal leads to
 * ShowFarmInfo, which remembers the crop, binds its farm and records the farm's status; each
 * update then refreshes the skip price and compares the status with the recorded one. The button
 * either finishes the crop directly or asks about the price first, and both ways end in
 * OnImmediateHarvestOk. Hiding clears the crop and dismisses an open question, so the crop is set
 * only from ShowFarmInfo until the hide.
 */
#include "ui/windows/farming_pets_expeditions/qm_ui_window_farming_progress.h"

#include "field/placement/qm_placed_object_taps.h"
#include "context/home/cd_field_object.h"
#include "context/util/qm_util_price.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/world/farm_data.h"
#include "requests/qm_request_farming.h"
#include "runtime/base/members.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/described.h"
#include "field/placement/qm_placement_object.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"

RT_RECORD(QmUIWindowFarmingProgress, QmUIWindowFieldPos)
QM_UI_WINDOW_REGISTER(WindowFarmingProgress, Farming_Progress, QmUIWindowFarmingProgress)

#define QM_UI_FARMING_PROGRESS_METHODS(X) X(OnImmediateHarvest)
RT_MESSAGE_NAMES(QmUIFarmingProgressMessages, QM_UI_FARMING_PROGRESS_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_FARMING_PROGRESS_METHODS)

using Status = CDFarm::eStatus;

QmUIWindowFarmingProgress::QmUIWindowFarmingProgress() {
  RT_MESSAGE_METHODS(QmUIFarmingProgressMessages, QM_UI_FARMING_PROGRESS_METHODS);
  // The handlers capture this, so their connections are kept in scoped members that go away with
  // the window. The ask is ignored unless this instance is presented as Farming_Progress.
  tapAsked_ = QmFarmTaps::FarmingProgressAsk().OnAsked().Connect([this](QmPlacementObject* crop) {
    if (IsPresentedAs(eQmWindowType::Farming_Progress)) ShowFarmInfo(crop);
  });
  // A finished farm closes the progress that shows it.
  finished_ = QmFarmTaps::OnFarmFinished().Connect([this](QmPlacementObject* crop) {
    if (IsShowWindow() && IsMyOwnerObject(crop)) CloseFarmInfo();
  });
}

QmUIWindowFarmingProgress::~QmUIWindowFarmingProgress() = default;

// Looks the farm up through the crop on each call instead of keeping it, so the result follows the
// crop's current farm and is null once the crop, its context data or its farm is gone.
std::shared_ptr<CDFarm> QmUIWindowFarmingProgress::OwnerFarm() const {
  QmPlacementObject* crop = OwnerObject.Get();
  return crop && crop->contextData() ? crop->contextData()->CurrentFarm() : nullptr;
}

void QmUIWindowFarmingProgress::ShowFarmInfo(QmPlacementObject* placementObject) {
  // All checks come before the first change, so a crop without a farm leaves a balloon that is
  // already open untouched.
  if (!placementObject || !placementObject->contextData()) return;
  std::shared_ptr<CDFarm> farm = placementObject->contextData()->CurrentFarm();
  if (!farm) return;
  OwnerObject = placementObject;
  SetContext(farm);
  SetPosByFieldTrans(placementObject->ProgressPosition(), {});
  // Recorded once per call and not updated afterwards; OnUpdateUI needs this starting status to
  // tell a crop that ripened under the balloon from one that was ripe when it opened.
  LastFarmStatus = farm->CurrentStatus();
  ShowWindow();
}

void QmUIWindowFarmingProgress::CloseFarmInfo() { CloseWindow(); }

bool QmUIWindowFarmingProgress::IsMyOwnerObject(const QmPlacementObject* placementObject) const {
  return placementObject && OwnerObject.Get() == placementObject;
}

void QmUIWindowFarmingProgress::OnUpdateUI() {
  QmUIWindowFieldPos::OnUpdateUI();
  if (!IsShowWindow()) return;
  std::shared_ptr<CDFarm> farm = OwnerFarm();
  if (!farm) return;
  farm->UpdatePassValue(false);
  // A balloon opened on a ripe crop stays; one that saw the crop grow closes when it ripens.
  if (LastFarmStatus != Status::Complete && farm->CurrentStatus() == Status::Complete) CloseWindow();
}

void QmUIWindowFarmingProgress::OnImmediateHarvest() {
  QmPlacementObject* crop = OwnerObject.Get();
  if (!crop || !crop->contextData()) return;
  std::shared_ptr<CDFarm> farm = crop->contextData()->CurrentFarm();
  // A price below 1 needs no consent: at 0 the harvest goes straight through, while at 1 the
  // message box asks first. A missing farm also takes the direct way and leaves the decision to
  // the request.
  if (!farm || farm->CurrentPassValue() < 1) {
    OnImmediateHarvestOk();
    return;
  }
  const Quenmar::GameData::DBC_FarmData* row = farm->FarmData();
  const std::string priceName = row ? QmUtil::GetPriceName(row->PassPriceType) : std::string();
  // The answer may arrive after the window is gone, so the callback holds a Ref and checks it
  // instead of capturing this.
  rt::Ref<QmUIWindowFarmingProgress> self(this);
  MsgBox_CasyPayAsk = Quenmar::GameData::QmString::MsgBox(
      Quenmar::GameData::Ref_MessageBox::Cash_Pay_Ask,
      [self](QmMsgBox&, QmMsgBoxAnswer answer) {
        QmUIWindowFarmingProgress* w = self.Get();
        if (!w) return;
        w->MsgBox_CasyPayAsk = nullptr;
        if (answer == QmMsgBoxAnswer::OkYes) w->OnImmediateHarvestOk();
      },
      {farm->CurrentPassValue(), priceName});
}

void QmUIWindowFarmingProgress::OnImmediateHarvestOk() {
  // The request layer finishes a tutorial crop locally and checks the wallet otherwise.
  if (QmRequestFarming::Do_Farming_Complete(OwnerObject.Get())) CloseWindow();
}

void QmUIWindowFarmingProgress::OnHideBefore() {
  OwnerObject = nullptr;
  // The box is moved out of the member before Dismiss, so the member no longer holds it while the
  // dismissal runs.
  if (std::shared_ptr<QmMsgBox> box = std::move(MsgBox_CasyPayAsk)) box->Dismiss();
  MsgBox_CasyPayAsk = nullptr;
}

void QmUIWindowFarmingProgress::OnEnable() {
  QmUIWindowFieldPos::OnEnable();
  // Started after the base is enabled and stopped before the base is disabled, so the closer runs
  // only inside the base's enabled time. The condition is false when there is no window manager.
  closer_.Start(this, [] {
    QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
    return mgr && mgr->IsShowWindow(eQmWindowType::Ampoule_Bottom_List);
  });
}

void QmUIWindowFarmingProgress::OnDisable() {
  closer_.Stop();
  QmUIWindowFieldPos::OnDisable();
}
