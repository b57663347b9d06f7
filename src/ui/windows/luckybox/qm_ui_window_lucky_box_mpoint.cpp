/*
 * Drives the two windows that exchange M-points for goods of a lucky box. The list window holds
 * the box, fills its scroll view with the box's goods, and on a row click compares the player's
 * points with the price of that row's grade. Enough points open the confirmation window, which
 * keeps the goods and price; too few give a notice. The confirmation's change button compares the
 * points again, then hands the goods to the manager together with the box, which it reads back
 * from the list window. The list therefore has to be given its box before a confirmation can pass
 * one on.
 */
#include "ui/windows/luckybox/qm_ui_window_lucky_box_mpoint.h"

#include <algorithm>
#include <string>
#include <vector>

#include "context/client_data.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_item.h"
#include "context/util/qm_util_widget_kit.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/lb_goods.h"
#include "gamedata/tables/price_reward_type.h"
#include "gamedata/tables/ref_game_string.h"
#include "gamedata/tables/ref_message_box.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/shared/qm_util_tween.h"
#include "ui/slots/economy/qm_ui_layout_lucky_box_prize_slots.h"
#include "ui/slots/ports/qm_slot_lucky_box_port.h"
#include "ui/windows/luckybox/qm_lucky_box_mgr.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUIWindowLuckyBoxMPointInfo, QmUIWindow, RT_FIELD(m_itemScrollView), RT_FIELD(m_luckyBoxNameLabel),
          RT_FIELD(m_userMPointLabel))
QM_UI_WINDOW_REGISTER(WindowLuckyBoxMPointInfo, LuckyBox_MPoint, QmUIWindowLuckyBoxMPointInfo)
RT_RECORD(QmUIWindowLuckyBoxMPointChange, QmUIWindow, RT_FIELD(m_userMPointLabel), RT_FIELD(m_itemNameLabel),
          RT_FIELD(m_itemChangeDescLabel), RT_FIELD(m_eff_SRareObject), RT_FIELD(m_eff_RareObject),
          RT_FIELD(m_amountLabel), RT_FIELD(m_priceLabel), RT_FIELD(m_priceIconSprite), RT_FIELD(m_itemIcon),
          RT_FIELD(m_badgeAmountAlign), RT_FIELD(m_badgePriceAlign))
QM_UI_WINDOW_REGISTER(WindowLuckyBoxMPointChange, LuckyBox_popup_Change, QmUIWindowLuckyBoxMPointChange)

#define QM_UI_LB_MPOINT_INFO_METHODS(X) X(OnButton_Close)
#define QM_UI_LB_MPOINT_CHANGE_METHODS(X) X(OnButton_Change) X(OnButton_Close)
RT_MESSAGE_NAMES(QmUILuckyBoxMPointMessages, QM_UI_LB_MPOINT_CHANGE_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_LB_MPOINT_CHANGE_METHODS)

namespace {

// Reads the balance afresh on each call. Without a user or profile it is 0, so goods with a
// positive price then count as unaffordable.
int64_t MyMPoint() {
  const CDUser* user = ClientData::MyUser();
  return user && user->Profile ? user->Profile->MPoint() : 0;
}

std::string Thousands(int64_t value) { return rt::Format("{0:N0}", {value}); }

void SetText(rt::ui::UILabel* label, const std::string& text) {
  if (label) label->SetText(text);
}

void ShowAlign(QmUIChildWidgetAlign* align, bool show) {
  if (align) align->GetGameObject()->SetActive(show);
}

}  // namespace

// ---- the exchange list

QmUIWindowLuckyBoxMPointInfo::QmUIWindowLuckyBoxMPointInfo() {
  // OnButton_Close needs no message list of its own: the shared one is built from the
  // confirmation's methods, which include that name.
  RT_MESSAGE_METHODS(QmUILuckyBoxMPointMessages, QM_UI_LB_MPOINT_INFO_METHODS);
}

// The click handler is set once, when the window awakes, and not on each fill. It captures a
// reference that is tested at the click, so an event that comes after the window is gone does
// nothing.
void QmUIWindowLuckyBoxMPointInfo::OnAwakeUI() {
  if (QmUILayoutScrollView* layout = m_itemScrollView.Get()) {
    rt::Ref<QmUIWindowLuckyBoxMPointInfo> self(this);
    layout->SetOnLayoutEvent([self](eQmLayoutEvent e, QmUILayoutItem*, QmUILayoutDrawItem* row) {
      if (self && e == eQmLayoutEvent::ClickDrawItem) self->OnExchangeRow(row);
    });
  }
}

void QmUIWindowLuckyBoxMPointInfo::ShowMPointInfo(std::shared_ptr<QmLuckyBoxData> box) {
  // Stored before the list is filled, because UpdateLayoutScroll reads the box from the member. A
  // null box still shows the window, with an empty name and no rows.
  m_luckyBoxData = std::move(box);
  SetText(m_luckyBoxNameLabel.Get(), m_luckyBoxData ? m_luckyBoxData->title : std::string());
  SetText(m_userMPointLabel.Get(), Thousands(MyMPoint()));
  UpdateLayoutScroll();
  QmUIWindow::ShowWindow(this);
}

void QmUIWindowLuckyBoxMPointInfo::UpdateLayoutScroll() {
  QmUILayoutScrollView* layout = m_itemScrollView.Get();
  if (!layout) return;
  // Cleared before the box is tested, so that a null box leaves an empty list and not the rows of
  // the previous one.
  layout->ClearLayout(false);
  if (!m_luckyBoxData) return;
  QmLuckyBoxMgr* mgr = QmLuckyBoxMgr::Get();
  std::vector<const DBC_LBGoods*> goods = mgr ? mgr->GetLBGoodsList(m_luckyBoxData->LBId) : std::vector<const DBC_LBGoods*>{};
  // Null rows have to go before the sort, whose comparison dereferences both sides. The sort is
  // stable: goods with equal sort indexes keep the order the manager gave them.
  goods.erase(std::remove(goods.begin(), goods.end(), nullptr), goods.end());
  std::stable_sort(goods.begin(), goods.end(),
                   [](const DBC_LBGoods* a, const DBC_LBGoods* b) { return a->SortIndex() < b->SortIndex(); });
  // The record type put in here is the one OnExchangeRow asks the clicked row for; the two must
  // change together.
  QmUILayoutScrollView::Records rows;
  for (const DBC_LBGoods* row : goods)
    rows.push_back(std::make_shared<QmUILayoutLuckyBoxMPointItemSlot::ItemSlotData>(row, m_luckyBoxData));
  layout->AutoSettingLayout(false, static_cast<int>(rows.size()), &rows);
}

void QmUIWindowLuckyBoxMPointInfo::OnExchangeRow(QmUILayoutDrawItem* row) {
  const auto data = row ? row->GetDrawData<QmUILayoutLuckyBoxMPointItemSlot::ItemSlotData>() : nullptr;
  if (!data || !data->m_dbcLBGoods || !m_luckyBoxData) return;
  // The price depends on the box and the goods' grade, not on the goods alone, so two goods of one
  // grade in the same box cost the same.
  const int32_t price = m_luckyBoxData->GetItemMPointValueByGrade(static_cast<int32_t>(data->m_dbcLBGoods->LBItemGrade));
  // A balance equal to the price is enough: at a price of 300, 300 points open the confirmation
  // and 299 lead to the notice.
  if (MyMPoint() >= price) {
    if (QmUIWindowLuckyBoxMPointChange* change = QmUIMode::WindowLuckyBoxMPointChange())
      change->ShowMPointChange(data->m_dbcLBGoods, price);
    return;
  }
  QmUiServices::Notice(QmString::Get(Ref_MessageBox::LuckyBox_MpointUse_PointShortage).value_or(""));
}

// Drops the rows but keeps the box, so luckyBoxData() still answers the confirmation after the
// list has been hidden.
void QmUIWindowLuckyBoxMPointInfo::OnHideAfter() {
  if (QmUILayoutScrollView* layout = m_itemScrollView.Get()) layout->ClearLayout(false);
}

// ---- the exchange confirmation

QmUIWindowLuckyBoxMPointChange::QmUIWindowLuckyBoxMPointChange() {
  RT_MESSAGE_METHODS(QmUILuckyBoxMPointMessages, QM_UI_LB_MPOINT_CHANGE_METHODS);
}

void QmUIWindowLuckyBoxMPointChange::ShowMPointChange(const DBC_LBGoods* goods, int32_t mPoint) {
  // These checks run before any member is written, so a refused call leaves the earlier goods and
  // price in place and does not show the window.
  if (!goods || mPoint <= 0) return;
  const DBC_ItemData* item = DBC_ItemData::GetData(goods->ItemId(), false);
  if (!item) return;
  m_dbcGoods = goods;
  m_MPoint = mPoint;

  SetText(m_userMPointLabel.Get(), Thousands(mPoint));
  SetText(m_itemNameLabel.Get(), std::string(item->Name()));
  if (QmUIItemIcon* icon = m_itemIcon.Get()) icon->SetItem(item, 0, 0, nullptr);

  if (rt::GameObject* superRare = m_eff_SRareObject.Get())
    if (rt::GameObject* rare = m_eff_RareObject.Get()) {
      const bool isSuper = goods->LBItemGrade == Ref_LBCapsuleType::SuperRareCapsule;
      const bool isRare = goods->LBItemGrade == Ref_LBCapsuleType::RareCapsule;
      // Both effects go off before one is turned on, since the window is reused and may still
      // carry the last goods' effect. Other grades leave both off.
      superRare->SetActive(false);
      rare->SetActive(false);
      if (isSuper) QmUtil::SetActiveWithTweenPlayer(superRare, true);
      if (isRare) QmUtil::SetActiveWithTweenPlayer(rare, true);
    }

  // Hidden for the same reason: an earlier goods' badge would stay up when the new goods need the
  // other badge or none.
  ShowAlign(m_badgeAmountAlign.Get(), false);
  ShowAlign(m_badgePriceAlign.Get(), false);
  const Ref_RewardType kind = QmUtil::GetRewardTypeByItemID(goods->ItemId());
  // Gold, hearts and cash use the price badge with the currency's icon; other reward types use the
  // amount badge.
  const bool price = kind == Ref_RewardType::GOLD || kind == Ref_RewardType::HEART || kind == Ref_RewardType::CASH;
  if (price && m_priceIconSprite)
    if (const DBC_RewardType* row = DBC_RewardType::GetData(kind, false))
      QmUtil::SetSpriteInfo(m_priceIconSprite.Get(), Type_AtlasType::UIATLAS, row->SmallIcon());
  QmUIChildWidgetAlign* align = price ? m_badgePriceAlign.Get() : m_badgeAmountAlign.Get();
  // A single unit gets no badge. Gold with a value of 5000 shows the price badge with 5,000, an
  // ordinary item with a value of 3 the amount badge with 3, and a value of 1 neither.
  if (goods->ItemValue() > 1) {
    ShowAlign(align, true);
    SetText(price ? m_priceLabel.Get() : m_amountLabel.Get(), Thousands(goods->ItemValue()));
    // Comes after the badge is active and its text set, so the alignment works on the final
    // content.
    if (align) align->ReAlign();
  }

  SetText(m_itemChangeDescLabel.Get(), QmString::Get(Ref_GameString::LuckyBox_ItemChange_Desc, {mPoint}).value_or(""));
  QmUIWindow::ShowWindow(this);
}

void QmUIWindowLuckyBoxMPointChange::OnButton_Change() {
  // The balance is compared again because it may have changed since the row was clicked. The goods
  // are null until a first successful ShowMPointChange.
  if (MyMPoint() < m_MPoint || !m_dbcGoods) return;
  QmUIWindowLuckyBoxMPointInfo* list = QmUIMode::WindowLuckyBoxMPointInfo();
  if (QmLuckyBoxMgr* mgr = QmLuckyBoxMgr::Get()) mgr->ChangeMPointToItem(list ? list->luckyBoxData() : nullptr, m_dbcGoods);
}
