/*
 * Shows one ampoule with its count and keeps that count current while the tooltip is open.
 * ShowAmpouleInfo fills the shared CDAmpouleData and shows the window, which then binds that data
 * as its context. Later counts come from the drag's signals.
 */
#include "ui/windows/farming_pets_expeditions/qm_ui_window_ampoule_info.h"

#include <memory>

#include "context/client_data.h"
#include "context/home/cd_farm_data.h"
#include "context/home/cd_farming_drag.h"
#include "context/user/cd_user.h"
#include "gamedata/items/item_data.h"
#include "runtime/engine/templates/described.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"

using Quenmar::GameData::DBC_ItemData;

RT_RECORD(QmUIWindowAmpouleInfo, QmUIWindowToolTip)
QM_UI_WINDOW_REGISTER(WindowAmpouleInfo, Ampoule_Info, QmUIWindowAmpouleInfo)

void QmUIWindowAmpouleInfo::ShowAmpouleInfo(const DBC_ItemData* item, rt::Transform* followTrans, eQmUITooltipOption option,
                                            rt::ui::UIWidget::Pivot pivot) {
  if (!item) return;
  AmpouleItemId = item->ItemId();
  SetFollowTrans(followTrans, option, pivot);
  CDUser* user = ClientData::MyUser();
  // Filled before the window shows, so the first display has the right item; with no user the
  // count is 0.
  CDAmpouleData::Get()->InitAmpouleData(item, user ? user->GetItemCurrentCount(item->ItemId(), true, true, false) : 0);
  ShowWindow();
}

void QmUIWindowAmpouleInfo::OnShowBefore() {
  QmUIWindowToolTip::OnShowBefore();
  CDFarmingDrag* drag = CDFarmingDrag::Get();
  ListenWhileShown(drag->OnAmpouleCountLeft().Connect([this](int32_t ampouleItemId, int32_t remaining) {
    // A drag may be spending another ampoule, whose count must not appear here.
    if (ampouleItemId == AmpouleItemId) SetCount(remaining);
  }));
  ListenWhileShown(drag->OnAmpoulesChanged().Connect([this] { UpdateInfo(); }));
}

void QmUIWindowAmpouleInfo::OnShowAfter() {
  // The shared pointer is built with an empty owner, so it points at the shared data without
  // owning it and never deletes it.
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), CDAmpouleData::Get()));
  SetRestrictInCamera(MyTransform(), false);
}

void QmUIWindowAmpouleInfo::SetCount(int32_t count) {
  // Counts are ignored until a context is bound and an ampoule has been chosen.
  if (GetContext() && AmpouleItemId > 0) CDAmpouleData::Get()->SetItemCurrentCount(count);
}

void QmUIWindowAmpouleInfo::UpdateInfo() {
  CDUser* user = ClientData::MyUser();
  if (user) SetCount(user->GetItemCurrentCount(AmpouleItemId, true, true, false));
}
