/*
 * Shows how far one producing mine slot has come and lets the player finish it early for a price.
 * ShoWFarmingInfo keeps the placed object and its farm and binds the farm as the window's context.
 * OnUpdateUI then refreshes the farm and closes the window on completion. The button asks first
 * when there is a price, and OnImmediate checks the payment before sending the request.
 */
#include "ui/windows/farming_pets_expeditions/qm_ui_window_reserve_farming_progress.h"

#include "context/client_data.h"
#include "context/home/cd_farm.h"
#include "context/home/cd_field_object.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "context/shop/qm_util_shop_pay.h"
#include "context/util/qm_util_price.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/world/farm_data.h"
#include "network/messages/home_records.h"
#include "requests/qm_request.h"
#include "requests/qm_request_reserved_farming.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "field/placement/qm_placement_object.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/shared/qm_ui_tutorial.h"

RT_RECORD(QmUIWindowReserveFarmingProgress, QmUIWindow, RT_FIELD(m_ampouleEffect))
QM_UI_WINDOW_REGISTER(WindowReserveFarmingProgress, Mine_Progress, QmUIWindowReserveFarmingProgress)

#define QM_UI_MINE_PROGRESS_METHODS(X) X(OnButton_Immediate)
RT_MESSAGE_NAMES(QmUIMineProgressMessages, QM_UI_MINE_PROGRESS_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_MINE_PROGRESS_METHODS)

using Status = CDFarm::eStatus;

QmUIWindowReserveFarmingProgress::QmUIWindowReserveFarmingProgress() {
  RT_MESSAGE_METHODS(QmUIMineProgressMessages, QM_UI_MINE_PROGRESS_METHODS);
}

QmUIWindowReserveFarmingProgress::~QmUIWindowReserveFarmingProgress() = default;

QmPlacementObject* QmUIWindowReserveFarmingProgress::ownerObject() const { return m_ownerObject.Get(); }

void QmUIWindowReserveFarmingProgress::ShoWFarmingInfo(QmPlacementObject* placementObj, rt::Object* mineSlot,
                                                       std::shared_ptr<CDFarm> slotFarm, rt::Vector3 position) {
  // The slot panel is asked only to exist: it keeps the window, not the other way round.
  if (!mineSlot || !placementObj || !placementObj->contextData()) return;
  std::shared_ptr<CDFarm> farm = std::move(slotFarm);
  // Only the two producing states have progress to show. In any other state the call returns
  // before the window's fields are touched.
  if (!farm || (farm->CurrentStatus() != Status::Produce1 && farm->CurrentStatus() != Status::Produce2)) return;
  m_ownerObject = placementObj;
  m_currFarm = farm;
  // The context and the mark are set before ShowWindow, so the window opens with this slot's
  // values. The mark is switched both ways because the previous slot may have left it on.
  SetContext(farm);
  if (rt::GameObject* mark = m_ampouleEffect.Get()) mark->SetActive(farm->IsAmpouleItem());
  if (rt::Transform* t = MyTransform()) t->SetPosition(position);
  ShowWindow();
}

void QmUIWindowReserveFarmingProgress::OnUpdateUI() {
  if (!IsShowWindow() || !m_ownerObject || !m_currFarm) return;
  // Refreshed before the status is read. This also updates the price that the finish button uses.
  m_currFarm->UpdatePassValue(false);
  if (m_currFarm->CurrentStatus() == Status::Complete) CloseWindow();
}

void QmUIWindowReserveFarmingProgress::OnButton_Immediate() {
  // A price of 0 goes straight on without a question; from 1 upwards the player has to confirm.
  if (!m_currFarm || m_currFarm->CurrentPassValue() < 1) {
    OnImmediate();
    return;
  }
  const Quenmar::GameData::DBC_FarmData* row = m_currFarm->FarmData();
  const std::string priceName = row ? QmUtil::GetPriceName(row->PassPriceType) : std::string();
  rt::Ref<QmUIWindowReserveFarmingProgress> self(this);
  m_msgBox_CasyPayAsk = Quenmar::GameData::QmString::MsgBox(
      Quenmar::GameData::Ref_MessageBox::Cash_Pay_Ask,
      [self](QmMsgBox&, QmMsgBoxAnswer answer) {
        QmUIWindowReserveFarmingProgress* w = self.Get();
        if (!w) return;
        // Forgotten before OnImmediate runs, because that may close the window, and OnHideBefore
        // would then dismiss the box that is just being answered.
        w->m_msgBox_CasyPayAsk = nullptr;
        if (answer == QmMsgBoxAnswer::OkYes) w->OnImmediate();
      },
      {m_currFarm->CurrentPassValue(), priceName});
}

void QmUIWindowReserveFarmingProgress::OnImmediate() {
  // During the tutorial the button only closes the window: nothing is paid or requested.
  if (UITutorialSeam().Get().IsStartTutorial()) {
    CloseWindow();
    return;
  }
  // The farm may have completed while the question was open, and then there is nothing left to
  // skip.
  if (!m_currFarm || m_currFarm->CurrentStatus() == Status::Complete) return;
  QmPlacementObject* mine = m_ownerObject.Get();
  CDUser* user = ClientData::MyUser();
  const Quenmar::GameData::DBC_FarmData* row = m_currFarm->FarmData();
  if (!mine || !mine->contextData() || !user || !user->Profile || !row) return;
  // Read again at this point, so the payment check uses the price at the time of the answer, which
  // can differ from the one printed in the box.
  const int32_t price = m_currFarm->CurrentPassValue();
  if (!user->Profile->PaymentPrice(row->PassPriceType, price, true)) {
    QmUtil::ShowNotEnoughValueMsgBox(row->PassPriceType);
    return;
  }
  // Sent beside the field object's key; 0 stands in when the farm has no user record.
  const int64_t regTime = m_currFarm->userFarmData() ? m_currFarm->userFarmData()->regTime : 0;
  QmRequest::Request("QmRequest._ImmediateReserveFarming",
                     QmRequestReservedFarming::_ImmediateReserveFarming(mine->contextData()->FieldObject_UniqueKey, regTime));
}

void QmUIWindowReserveFarmingProgress::OnHideBefore() {
  m_ownerObject = nullptr;
  // The member is emptied by the move before Dismiss is called, so a callback that leads back here
  // finds no box to dismiss twice.
  if (std::shared_ptr<QmMsgBox> box = std::move(m_msgBox_CasyPayAsk)) box->Dismiss();
  m_msgBox_CasyPayAsk = nullptr;
}

void QmUIWindowReserveFarmingProgress::OnEnable() {
  QmUIWindow::OnEnable();
  closer_.Start(this);
}

void QmUIWindowReserveFarmingProgress::OnDisable() {
  // Stopped before the base class disables, the reverse of the order in OnEnable.
  closer_.Stop();
  QmUIWindow::OnDisable();
}
