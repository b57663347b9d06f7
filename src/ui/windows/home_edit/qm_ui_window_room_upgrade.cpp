/*
 * Shows what the next level of a room costs and brings, and queues the upgrade request. ShowWindow
 * stores the room, and UpdateUpgradeInfo then fills caps, materials and price from the room's
 * field row, using the room's level as the index into per-level lists. A click on the upgrade
 * button checks price and materials again, asks for confirmation when the price is in cash, and
 * ends in QueueUpgrade. The material buttons read the same lists to explain an item. The stored
 * room is shared by all these steps and stays set after the window is hidden.
 */
#include "ui/windows/home_edit/qm_ui_window_room_upgrade.h"

#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "context/client_data.h"
#include "context/home/cd_room_info.h"
#include "context/inventory/cd_inventory.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_item.h"
#include "context/util/qm_util_price.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/util/qm_util_strings.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/price_reward_type.h"
#include "gamedata/world/field_list.h"
#include "requests/qm_request.h"
#include "requests/qm_request_room.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/tooltips/qm_ui_tooltips.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui/windows/home_edit/qm_home_edit_common.h"
#include "ui/windows/home_edit/qm_home_edit_item_windows.h"

RT_RECORD(QmUIWindowRoomUpgrade, QmUIWindow, RT_FIELD(MaterialA_Root), RT_FIELD(MaterialB_Root), RT_FIELD(UpgradeBtnRoot),
          RT_FIELD(UpgradeDisableBtnRoot), RT_FIELD(m_IconA), RT_FIELD(m_IconB), RT_FIELD(m_AmountLabelA),
          RT_FIELD(m_AmountLabelB), RT_FIELD(m_PrevMaxDecoLabel), RT_FIELD(m_NextMaxDecoLabel), RT_FIELD(m_PriceLabel),
          RT_FIELD(m_PriceIcon))
QM_UI_WINDOW_REGISTER(WindowRoomUpgrade, SubRoom_Popup_Room_Upgrade, QmUIWindowRoomUpgrade)

#define QM_UI_WINDOW_ROOM_UPGRADE_MESSAGES(X) X(OnClick_Upgrade) X(OnClick_MaterialA) X(OnClick_MaterialB)
RT_MESSAGE_NAMES(QmUIWindowRoomUpgradeMessages, QM_UI_WINDOW_ROOM_UPGRADE_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_UI_WINDOW_ROOM_UPGRADE_MESSAGES)

using Quenmar::GameData::DBC_FieldList;
using Quenmar::GameData::DBC_ItemData;
using Quenmar::GameData::DBC_PriceType;
using Quenmar::GameData::Ref_PriceType;
using Quenmar::GameData::Ref_RewardType;
using namespace home_edit;

namespace {

// Holds the window constructed last, for Current().
rt::Ref<QmUIWindowRoomUpgrade>& CurrentWindow() {
  static rt::Ref<QmUIWindowRoomUpgrade> window;
  return window;
}

// An entry of a level array; none past its end (a row with short lists has no next level).
template <class T>
const T* At(const std::vector<T>& list, int32_t i) {
  // The sign is tested before the cast, because a negative index would turn into a huge unsigned
  // one. A level of 0 gives index -1 and so yields null. The pointer refers into the list itself
  // and holds only while the list is unchanged.
  return i >= 0 && static_cast<size_t>(i) < list.size() ? &list[static_cast<size_t>(i)] : nullptr;
}

void Text(const rt::Ref<rt::ui::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void Empty(const rt::Ref<QmUIItemIcon>& icon) {
  if (icon) icon->EmptySlot();
}

}  // namespace

QmUIWindowRoomUpgrade::QmUIWindowRoomUpgrade() {
  CurrentWindow() = this;
  RT_MESSAGE_METHODS(QmUIWindowRoomUpgradeMessages, QM_UI_WINDOW_ROOM_UPGRADE_MESSAGES);
}
QmUIWindowRoomUpgrade::~QmUIWindowRoomUpgrade() {
  // Clears the entry only if it is still this window's, so a newer window that has already
  // registered is kept.
  if (CurrentWindow().Get() == this) CurrentWindow() = nullptr;
}

// Uses the registered window first and the mode's lookup second, the latter only once the window
// manager exists. Callers have to expect null.
QmUIWindowRoomUpgrade* QmUIWindowRoomUpgrade::Current() {
  if (QmUIWindowRoomUpgrade* window = CurrentWindow().Get()) return window;
  return QmUIGlobalWindowMgr::IsQmUIGlobalWindowMgrExist() ? QmUIMode::WindowRoomUpgrade() : nullptr;
}

void QmUIWindowRoomUpgrade::ShowWindow(std::shared_ptr<CDRoomInfo> roominfo) {
  // Stored before the visibility test because both branches read it: a visible window is refreshed
  // at once, while a hidden one is filled by OnShowAfter.
  m_roominfo = std::move(roominfo);
  if (IsShowWindow())
    UpdateUpgradeInfo();
  else
    QmUIWindow::ShowWindow(this);
}

void QmUIWindowRoomUpgrade::OnShowAfter() {
  QmUIWindow::OnShowAfter();
  UpdateUpgradeInfo();
}

void QmUIWindowRoomUpgrade::OnHideAfter() {
  QmUIWindow::OnHideAfter();
  // Only the icons are released. m_roominfo stays, which QueueUpgrade relies on when it closes the
  // window before building the request.
  Empty(m_IconA);
  Empty(m_IconB);
}

void QmUIWindowRoomUpgrade::UpdateUpgradeInfo() {
  const DBC_FieldList* row = m_roominfo ? m_roominfo->FieldData() : nullptr;
  // Without a room or its field row the display is left as it was.
  if (!row) return;
  // Exactly one of the two button roots is active after this call, provided both are set.
  auto buttons = [this](bool possible) {
    if (UpgradeBtnRoot) UpgradeBtnRoot->SetActive(possible);
    if (UpgradeDisableBtnRoot) UpgradeDisableBtnRoot->SetActive(!possible);
  };
  // Levels count from 1 and the lists from 0. For a room at level 3, i is 2: entry 2 holds the
  // present deco cap and the cost of leaving level 3, and entry 3 holds the cap after the upgrade.
  const int32_t i = m_roominfo->m_Level - 1;
  const int32_t* next = At(row->MaxDecoPointEachLevelListArray, i + 1);
  // A room counts as finished at the row's maximum level or where the cap list ends, whichever
  // comes first. With a maximum of 5 but three caps listed, a level 3 room finds no entry 3 and is
  // shown as finished. Past this block next is not null.
  if (m_roominfo->m_Level >= row->MaxLv() || !next) {
    Empty(m_IconA);
    Empty(m_IconB);
    Text(m_PrevMaxDecoLabel, std::to_string(m_roominfo->MaxDeco()));
    for (const auto* label : {&m_NextMaxDecoLabel, &m_AmountLabelA, &m_AmountLabelB, &m_PriceLabel}) Text(*label, "-");
    buttons(false);
    if (m_PriceIcon) m_PriceIcon->SetSpriteName(QmUtil::GetPriceIconName(Ref_PriceType::GOLD, true));
    return;
  }
  CDUser* user = ClientData::MyUser();
  // Fills one material slot. An absent list entry, an unknown item or a missing count hides the
  // whole slot, so a level may need two materials, one or none.
  auto material = [&](const std::vector<int32_t>& ids, const std::vector<int32_t>& counts, const rt::Ref<rt::GameObject>& root,
                      const rt::Ref<QmUIItemIcon>& icon, const rt::Ref<rt::ui::UILabel>& amount) {
    const int32_t* id = At(ids, i);
    const int32_t* count = At(counts, i);
    const DBC_ItemData* item = id ? DBC_ItemData::GetData(*id, false) : nullptr;
    if (!item || !count) {
      Empty(icon);
      if (root) root->SetActive(false);
      return;
    }
    if (root) root->SetActive(true);
    if (icon) icon->SetItem(*id, nullptr);
    // A missing user or inventory counts as owning none. Two owned out of five needed reads "2/5".
    const int32_t owned = user && user->Inventory ? user->Inventory->GetItemCount(*id) : 0;
    Text(amount, std::to_string(owned) + "/" + std::to_string(*count));
  };
  material(row->UpgradeMat1ItemIdListArray, row->Upgrademat1ItemCntListArray, MaterialA_Root, m_IconA, m_AmountLabelA);
  material(row->UpgradeMat2ItemIdListArray, row->Upgrademat2ItemCntListArray, MaterialB_Root, m_IconB, m_AmountLabelB);
  const int32_t* now = At(row->MaxDecoPointEachLevelListArray, i);
  Text(m_PrevMaxDecoLabel, now ? QmUtil::GetComma(*now) : "-");
  Text(m_NextMaxDecoLabel, QmUtil::GetComma(*next));
  const Ref_PriceType* kind = At(row->UpgradePriceTypeListArray, i);
  const int32_t* price = At(row->UpgradePriceValueArray, i);
  if (m_PriceIcon && kind) m_PriceIcon->SetSpriteName(QmUtil::GetPriceIconName(*kind, true));
  Text(m_PriceLabel, price ? QmUtil::GetComma(*price) : "-");
  // The button is live only if the row gives both a price type and a value for this level and the
  // room itself allows the upgrade.
  buttons(kind && price && m_roominfo->IsPossibleUpgrade());
}

void QmUIWindowRoomUpgrade::OnClick_Upgrade() {
  const DBC_FieldList* row = m_roominfo ? m_roominfo->FieldData() : nullptr;
  // The level is tested again here, so a click is checked against the room's present state and not
  // against what the labels last showed.
  if (!row || m_roominfo->m_Level >= row->MaxLv()) return;
  const int32_t i = m_roominfo->m_Level - 1;
  const Ref_PriceType* kind = At(row->UpgradePriceTypeListArray, i);
  const int32_t* price = At(row->UpgradePriceValueArray, i);
  // Price comes before materials: when both fall short, the material message is not shown.
  if (!kind || !price || !m_roominfo->HasUpgradePrice(true)) return;
  if (!m_roominfo->HasUpgradeMaterial()) {
    ShowMessage(kRoomUpgrade_NotEnoughMaterial);
    return;
  }
  // Prices other than cash are queued without asking; a cash price has to be confirmed first.
  if (*kind != Ref_PriceType::CASH) {
    QueueUpgrade();
    return;
  }
  const DBC_PriceType* cash = DBC_PriceType::GetData(Ref_PriceType::CASH, false);
  // The answer arrives after this method has returned, when the window may be gone, so the
  // callback tests its reference before using it.
  rt::Ref<QmUIWindowRoomUpgrade> self(this);
  ShowMessage(
      kCash_Pay_Ask,
      [self](QmMsgBox& box, QmMsgBoxAnswer answer) {
        if (self) self->OnMsgbox_Upgrade(box, answer);
      },
      {QmUtil::GetComma(*price), cash ? cash->Name() : std::string()});
}

void QmUIWindowRoomUpgrade::OnMsgbox_Upgrade(QmMsgBox&, QmMsgBoxAnswer answer) {
  // Any other answer leaves the window open and sends nothing.
  if (answer == QmMsgBoxAnswer::OkYes) QueueUpgrade();
}

void QmUIWindowRoomUpgrade::QueueUpgrade() {
  // The window can already be hidden when the answer to the cash question arrives, hence the test.
  if (IsShowWindow()) QmUIWindow::CloseWindow(this);
  QmRequest::Request("_Room_Upgrade", QmRequestRoom::_Room_Upgrade(m_roominfo));
}

void QmUIWindowRoomUpgrade::OnClick_MaterialA() {
  const DBC_FieldList* row = m_roominfo ? m_roominfo->FieldData() : nullptr;
  // Uses the same index as UpdateUpgradeInfo, so the tooltip describes the item shown in the slot.
  // The room is dereferenced only when a row was found, which implies that it is set.
  const int32_t* id = row ? At(row->UpgradeMat1ItemIdListArray, m_roominfo->m_Level - 1) : nullptr;
  if (id && m_IconA) ShowMaterialTooltip(*id, m_IconA->GetGameObject());
}

void QmUIWindowRoomUpgrade::OnClick_MaterialB() {
  const DBC_FieldList* row = m_roominfo ? m_roominfo->FieldData() : nullptr;
  const int32_t* id = row ? At(row->UpgradeMat2ItemIdListArray, m_roominfo->m_Level - 1) : nullptr;
  if (id && m_IconB) ShowMaterialTooltip(*id, m_IconB->GetGameObject());
}

void QmUIWindowRoomUpgrade::ShowMaterialTooltip(int32_t itemid, rt::GameObject* go) {
  const DBC_ItemData* item = DBC_ItemData::GetData(itemid, false);
  if (!item || !go) return;
  const Ref_RewardType reward = QmUtil::GetRewardTypeByItemID(itemid);
  // Gold, hearts and cash get a plain name tooltip centred on the icon; other items open the item
  // info window instead.
  if (reward == Ref_RewardType::GOLD || reward == Ref_RewardType::HEART || reward == Ref_RewardType::CASH) {
    if (QmUIWindowTooltipString* tooltip = QmUIMode::WindowTooltipString())
      tooltip->ShowTooltip(item->Name(), go->GetTransform()->Position(), go->GetTransform(), rt::ui::UIWidget::Pivot::Center,
                           true, false);
    return;
  }
  HomeEditItemWindowsSeam().Get().ShowItemInfoById(itemid, 1);
}
