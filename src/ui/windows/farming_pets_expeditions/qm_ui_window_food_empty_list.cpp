/*
 * Lists the emptied food plates and clears them together, and in a second window lists who ate one
 * food. Two CDPlates signals drive the plate list: one shows it, the other plays a clear's rewards
 * and rebuilds the rows. UpdateScrollView copies the plates from CDFoodEmpty into
 * m_foodEmptySlots, and the heart total, the commission and the clear request are all worked out
 * from that copy, so it must be filled first. OnClickAllClear reaches RequestAllClear directly or
 * through a message box, and the answer comes back through the cleared signal.
 */
#include "ui/windows/farming_pets_expeditions/qm_ui_window_food_empty_list.h"

#include "context/home/cd_plates.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include "context/client_data.h"
#include "context/hud/cd_hud_display.h"
#include "context/inventory/cd_inventory.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_item.h"
#include "field_overlay/qm_ui_panel_result_obj_mgr.h"
#include "foundation/util/qm_checked_number.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/ref_message_box.h"
#include "network/messages/field_messages.h"
#include "network/messages/shared_records.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request_plates.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/activity/qm_ui_layout_food_eat_friend_slot.h"
#include "ui/slots/activity/qm_ui_layout_food_empty_slot.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUIWindowFoodEmptyList, QmUIWindow, RT_FIELD(m_emptyFoodLayout), RT_FIELD(m_childWidgetAlign),
          RT_FIELD(m_btnEmptyAll))
QM_UI_WINDOW_REGISTER(WindowFoodEmptyList, Food_Empty_List, QmUIWindowFoodEmptyList)
RT_RECORD(QmUIWindowFoodEatFriendList, QmUIWindow, RT_FIELD(m_friendsLayout), RT_FIELD(m_friendCountLabel),
          RT_FIELD(m_childWidgetAlign))
QM_UI_WINDOW_REGISTER(WindowFoodEatFriendList, Food_Eat_FriendList, QmUIWindowFoodEatFriendList)

#define QM_UI_FOOD_EMPTY_LIST_METHODS(X) X(OnClickAllClear) X(OnClickRenewList)
RT_MESSAGE_NAMES(QmUIFoodEmptyListMessages, QM_UI_FOOD_EMPTY_LIST_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_FOOD_EMPTY_LIST_METHODS)

namespace {

CDUser* User() { return ClientData::MyUser(); }

// The pointer shares ownership with an empty shared_ptr, so it refers to the context without a
// count of its own and never deletes it.
std::shared_ptr<rt::binding::Context> EmptyContext() {
  return std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), CDFoodEmpty::Get());
}

constexpr int32_t kHeartPrice = static_cast<int32_t>(Ref_PriceType::HEART);
// A bonus whose price type equals Max is read as an item: RequestAllClear takes its ItemID and
// ItemCount, while UpdateComission adds up only the heart bonuses.
constexpr int32_t kItemBonus = static_cast<int32_t>(Ref_PriceType::Max);

}  // namespace

QmUIWindowFoodEmptyList::QmUIWindowFoodEmptyList() {
  RT_MESSAGE_METHODS(QmUIFoodEmptyListMessages, QM_UI_FOOD_EMPTY_LIST_METHODS);
  CDPlates* plates = CDPlates::Get();
  // Both handlers capture a bare this, so the connections are held in scoped members that live as
  // long as the window.
  m_listShown = plates->OnShowEmptyList().Connect([this](int64_t focusKey) { ShowFoodEmptyList(focusKey); });
  m_platesCleared = plates->OnPlatesCleared().Connect([this](const PutAwayEmptyPlateListRes& res, int64_t key) {
    // The rewards play before the rows are rebuilt: PlayRewardAction looks for the cleared plate's
    // row in m_layoutItems, which UpdateScrollView replaces.
    PlayRewardAction(res, key);
    UpdateScrollView(0, false, true);
  });
}
QmUIWindowFoodEmptyList::~QmUIWindowFoodEmptyList() = default;

void QmUIWindowFoodEmptyList::ShowFoodEmptyList(int64_t focusFieldObjUniqueKey) {
  SetContext(EmptyContext());
  CDFoodEmpty::Get()->SetIsAbleRefresh(false);
  UpdateScrollView(focusFieldObjUniqueKey, true, true);
  if (QmUIChildWidgetAlign* align = m_childWidgetAlign.Get()) align->ReAlign();
  // The list closes itself when no plate is left.
  if (!m_foodEmptySlots.empty()) ShowWindow();
}

// Rebuilds the rows from the plates the context holds now. A focus key of 0 looks for no row; any
// other key centres the row of that field object if it is listed, and otherwise the view is just
// refreshed.
void QmUIWindowFoodEmptyList::UpdateScrollView(int64_t focusKey, bool /*bShowFirstTime*/, bool bShowPosSave) {
  QmUILayoutScrollView* list = m_emptyFoodLayout.Get();
  if (!list) return;
  // This assignment ends the life of the pointers ClearablePlates gave out before, since they
  // point into the old contents.
  m_foodEmptySlots = CDFoodEmpty::Get()->GetFoodEmptySlotList();
  // With no plate left the window closes here, also when the answer to a clear brought the
  // rebuild. ShowFoodEmptyList tests the same vector after this call, so it does not open an empty
  // list.
  if (m_foodEmptySlots.empty()) {
    m_layoutItems.clear();
    list->ClearLayout(true);
    CloseWindow();
    return;
  }
  QmUILayoutScrollView::Records records;
  for (const CDFoodEmptySlot& plate : m_foodEmptySlots)
    records.push_back(std::make_shared<QmUILayoutFoodEmptySlot::SlotData>(plate));
  std::optional<QmUILayoutScrollView::Items> items =
      list->AutoSettingLayout(bShowPosSave, static_cast<int>(records.size()), &records);
  // A layout that gives nothing back leaves no items, so the search below finds no row to focus.
  m_layoutItems = items ? std::move(*items) : QmUILayoutScrollView::Items{};
  std::shared_ptr<QmUILayoutItem> focused;
  if (focusKey != 0)
    for (const auto& item : m_layoutItems) {
      auto data = item ? item->GetDrawData<QmUILayoutFoodEmptySlot::SlotData>() : nullptr;
      if (data && data->m_emptySlot && data->m_emptySlot->fieldObjectUniqueKey == focusKey) focused = item;
    }
  if (focused)
    list->FocusLayoutRect(focused, eQmLayoutAlign::Center, 0);
  else
    list->RefreshScrollView(true, false);
  // The price depends on the plates just copied, so it is worked out last.
  UpdateComission();
}

// The pointers lead into m_foodEmptySlots and hold only until that vector is assigned or cleared.
// Callers use them within one call and copy out what must last longer, as RequestAllClear does
// with the keys.
std::vector<const CDFoodEmptySlot*> QmUIWindowFoodEmptyList::ClearablePlates() const {
  std::vector<const CDFoodEmptySlot*> plates;
  for (const CDFoodEmptySlot& plate : m_foodEmptySlots)
    if (plate.cdFieldObject && !plate.cdFieldObject->IsWrongPosition()) plates.push_back(&plate);
  return plates;
}

// Works out the hearts a clear-all brings and its commission. For example, a plate with a heart
// bonus of 5 and 3 portions gives 8, a second with 4 portions and no bonus gives 4, so the total
// is 12; at a rate of 15 the price is 12 * 0.15 = 1.8, rounded up to 2.
void QmUIWindowFoodEmptyList::UpdateComission() {
  const std::vector<const CDFoodEmptySlot*> plates = ClearablePlates();
  // Summed in 64 bits: table bonuses of many plates never wrap.
  int64_t total = 0;
  for (const CDFoodEmptySlot* plate : plates) {
    for (const auto& bonus : plate->bonusSlotList)
      if (bonus && bonus->PriceType() == kHeartPrice) total += bonus->PriceValue();
    // Every portion eaten left one heart.
    if (plate->itemData) total += plate->itemData->EatableCnt();
  }
  m_totalHeartCount = total;
  CDFoodEmpty* empty = CDFoodEmpty::Get();
  empty->SetIsPlura(plates.size() > 1);
  // The commission is set for two or more plates only. With fewer, the plural flag is off and the
  // context's price is left untouched.
  if (plates.size() > 1) {
    const QmServerConstants* constants = QmServerConstants::Get();
    // The constant is a percentage, so 15 becomes 0.15. Without the constants the rate is 0, and
    // so is the price.
    const float rate = constants ? static_cast<float>(constants->FOOD_PUTAWAY_EMPTY_PLATE_ALL_RATE()) / 100.0f : 0.0f;
    // The server's rate makes the price: never below 0, and one past 32 bits is the most there is.
    const float price = std::max(0.0f, std::ceil(static_cast<float>(total) * rate));
    empty->SetPriceValue(QmUtil::CheckedToInt32(price, INT32_MAX, "QmUIWindowFoodEmptyList commission"));
  }
}

// Compares the hearts held plus the full total with the maximum, and reaching it exactly asks
// nothing. With a maximum of 100 and 90 held, a total of 10 is requested at once and 11 asks
// first. Without the constants there is no limit to compare with, so the request goes ahead.
void QmUIWindowFoodEmptyList::OnClickAllClear() {
  CDUser* user = User();
  const QmServerConstants* constants = QmServerConstants::Get();
  const int64_t hearts = user && user->Profile ? user->Profile->Heart() : 0;
  if (!constants || hearts + m_totalHeartCount <= constants->USER_HEART_MAX()) {
    RequestAllClear();
    return;
  }
  // Hearts above the maximum are lost: the player decides.
  rt::Ref<QmUIWindowFoodEmptyList> self(this);
  // The answer comes later, so the handler holds a Ref instead of this and does nothing if the
  // window is gone by then.
  QmString::MsgBox(Ref_MessageBox::EmptyFoodAllClear_OverHeartCnt, [self](QmMsgBox&, QmMsgBoxAnswer answer) {
    if (QmUIWindowFoodEmptyList* w = self.Get(); w && answer == QmMsgBoxAnswer::OkYes) w->RequestAllClear();
  });
}

// Rounds up to whole stacks, then takes off the open stack, which already has its slot. At a limit
// of 10, 25 more with no open stack take 3 slots; with 7 in the open stack, 25 + 7 = 32 needs 4
// stacks, so 3 are new; and 3 more on those 7 just fill it and take none.
int32_t QmUIWindowFoodEmptyList::NewSlotsFor(int32_t amount, int32_t stacked, int32_t maxStack) {
  // A limit of 0 or less counts as 1, which keeps the division and the remainder from a zero
  // divisor.
  const int32_t m = std::max(maxStack, 1);
  auto ceilDiv = [m](int32_t v) { return (v + m - 1) / m; };
  if (amount <= 0) return 0;
  return stacked >= 0 ? ceilDiv(amount + stacked % m) - 1 : ceilDiv(amount);
}

// Checks the room for bonus items before sending. Amounts are summed per item id first, because
// plates giving the same item can share a stack: two plates with 4 each at a limit of 10 need one
// slot, where counting them apart would take two.
void QmUIWindowFoodEmptyList::RequestAllClear() {
  if (m_foodEmptySlots.empty()) return;
  const std::vector<const CDFoodEmptySlot*> plates = ClearablePlates();
  // There are plates, but none that may be cleared now, so the player is told and nothing is sent.
  if (plates.empty()) {
    QmString::MsgBox(Ref_MessageBox::EmptyFoodAllClear_Pos_Fail);
    return;
  }
  std::vector<int64_t> keys;
  std::map<int32_t, int32_t> items;  // bonus items summed per item id
  for (const CDFoodEmptySlot* plate : plates) {
    keys.push_back(plate->fieldObjectUniqueKey);
    for (const auto& bonus : plate->bonusSlotList)
      if (bonus && bonus->PriceType() == kItemBonus && bonus->ItemID() != 0) items[bonus->ItemID()] += bonus->ItemCount();
  }
  CDUser* user = User();
  // Without a user or an inventory the room counts as 0, so a bonus item with a positive count
  // leads to the question below.
  int32_t free = user && user->Inventory ? user->Inventory->RemainInventorySlotCount : 0;
  for (const auto& [itemId, amount] : items) {
    const CDInventoryStackItemPtr open = user && user->Inventory ? user->Inventory->GetAddEnableStackItem(itemId) : nullptr;
    free -= NewSlotsFor(amount, open ? open->Item_Count() : -1, QmUtil::GetItemMaxStack(DBC_ItemData::GetData(itemId, false)));
    if (free < 0) {
      // A full inventory only asks, and Yes sends the same keys. They are captured by copy, so the
      // answer needs neither this window nor its plates. The return keeps the unasked request
      // below from going out as well, and the first item without room is enough to ask.
      QmString::MsgBox(Ref_MessageBox::EmptyFoodAllClear_InvenFull, [keys](QmMsgBox&, QmMsgBoxAnswer answer) {
        if (answer == QmMsgBoxAnswer::OkYes) (void)QmRequestPlates::_PutAwayEmptyPlateList(keys);
      });
      return;
    }
  }
  (void)QmRequestPlates::_PutAwayEmptyPlateList(std::move(keys));
}

// The answer carries new totals, not gains, so each reward is a difference: 120 gold against 100
// in the wallet pays 20. Equal or lower totals give no reward, and without a user or profile the
// list is empty.
std::vector<RewardActionInfo> QmUIWindowFoodEmptyList::RewardsOf(const PutAwayEmptyPlateListRes& res, rt::GameObject* from) {
  std::vector<RewardActionInfo> rewards;
  CDUser* user = User();
  if (!user || !user->Profile) return rewards;
  const CDProfile& wallet = *user->Profile;
  if (res.money) {
    const int64_t gold = res.money->gold - wallet.Gold();
    // Free and paid cash count as one sum, so a shift between them is no gain: 30 free and 70 paid
    // against 40 and 60 gives 0. The sums are made in 64 bits so that they cannot overflow.
    const int64_t cash = int64_t{res.money->cashFree} + res.money->cashPay - (int64_t{wallet.Cash_Free()} + wallet.Cash_Pay());
    const int64_t hearts = int64_t{res.money->heart} - wallet.Heart();
    if (gold > 0) rewards.emplace_back(Ref_RewardType::GOLD, 0, static_cast<int32_t>(gold), 0, from);
    if (cash > 0) rewards.emplace_back(Ref_RewardType::CASH, 0, static_cast<int32_t>(cash), 0, from);
    if (hearts > 0) rewards.emplace_back(Ref_RewardType::HEART, 0, static_cast<int32_t>(hearts), 0, from);
  }
  if (res.stackItemInventory) {
    if (const auto& added = res.stackItemInventory->added)
      for (const auto& [id, item] : *added)
        if (item) rewards.emplace_back(Ref_RewardType::ITEM, item->itemId, item->count, 0, from);
    // An added stack pays its whole count, while an updated one states its new count, so what is
    // already held comes off: 9 against 6 held pays 3. A null entry is looked up as id 0 and then
    // skipped.
    if (const auto& updated = res.stackItemInventory->updated)
      for (const auto& [id, item] : *updated) {
        const int32_t held = user->Inventory ? user->Inventory->GetStackItemCount(item ? item->itemId : 0) : 0;
        if (item && item->count > held) rewards.emplace_back(Ref_RewardType::ITEM, item->itemId, item->count - held, 0, from);
      }
  }
  return rewards;
}

void QmUIWindowFoodEmptyList::PlayRewardAction(const PutAwayEmptyPlateListRes& res, int64_t key) {
  // A single plate's answer is left to its row. If no row with that key is laid out, nothing
  // plays.
  if (key != 0) {
    for (const auto& item : m_layoutItems)
      if (auto* row = item ? item->GetDrawItem<QmUILayoutFoodEmptySlot>() : nullptr; row && row->fieldObjectUniqueKey() == key) {
        row->PlayRewardAction();
        return;
      }
    return;
  }
  // Without a clear-all button the window's own object is the starting point, so from is set
  // before its transform is read.
  rt::GameObject* from = m_btnEmptyAll.Get() ? m_btnEmptyAll.Get() : GetGameObject();
  const std::vector<RewardActionInfo> rewards = RewardsOf(res, from);
  QmUIPanelResultObjMgr* flyouts = QmUIPanelResultObjMgr::Get();
  const rt::Vector3 at = from->GetTransform()->Position();
  for (const RewardActionInfo& reward : rewards) {
    const Ref_RewardType kind = reward.rewardType;
    // Each reward begins the HUD setting with the flag of its own kind, ahead of its flyout. One
    // SettingEnd follows the loop, and only if a reward has begun it.
    CDHudDisplay::SettingBegin(false, kind == Ref_RewardType::GOLD, kind == Ref_RewardType::CASH,
                               kind == Ref_RewardType::HEART, kind == Ref_RewardType::ITEM);
    if (!flyouts || !res.money) continue;
    int32_t index = 0;
    // A price flyout takes both the gain and the wallet's new total; an item flyout has no total
    // and passes the gained amount twice.
    switch (kind) {
      case Ref_RewardType::GOLD: flyouts->AddPrice(Ref_PriceType::GOLD, reward.itemAmount, res.money->gold, index, false, at); break;
      case Ref_RewardType::HEART: flyouts->AddPrice(Ref_PriceType::HEART, reward.itemAmount, res.money->heart, index, false, at); break;
      case Ref_RewardType::CASH:
        flyouts->AddPrice(Ref_PriceType::CASH, reward.itemAmount, int64_t{res.money->cashFree} + res.money->cashPay, index,
                          false, at);
        break;
      case Ref_RewardType::ITEM: flyouts->AddItem(reward.itemid, reward.itemAmount, reward.itemAmount, index, false, at); break;
      default: break;
    }
  }
  if (!rewards.empty()) CDHudDisplay::SettingEnd();
  // Only the clear-all path gets here. The signal handler that called this fills the vector again
  // through UpdateScrollView.
  m_foodEmptySlots.clear();
}

void QmUIWindowFoodEmptyList::OnClickRenewList() {
  UpdateScrollView(0, true, true);
  CDFoodEmpty::Get()->SetIsAbleRefresh(false);
}

void QmUIWindowFoodEmptyList::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  // A listed plate's eater button lists its eaters.
  ListenWhileShown(QmUILayoutFoodEmptySlot::OnShowEaters().Connect([](const std::vector<CDFoodEaterSlot>& eaters) {
    if (QmUIWindowFoodEatFriendList* list = QmUIMode::WindowFoodEatFriendList()) list->ShowFoodEatFriendList(eaters);
  }));
}

// Rows and plates go together. The heart total stays, and UpdateScrollView works it out again when
// plates are next listed.
void QmUIWindowFoodEmptyList::OnHideAfter() {
  m_layoutItems.clear();
  m_foodEmptySlots.clear();
  if (QmUILayoutScrollView* list = m_emptyFoodLayout.Get()) list->ClearLayout(true);
}

// ---- Eaters

void QmUIWindowFoodEatFriendList::ShowFoodEatFriendList(const std::vector<CDFoodEaterSlot>& eaters) {
  if (QmUILayoutScrollView* list = m_friendsLayout.Get()) {
    // Unlike the plate list, this window opens even with nothing to list: the old rows go and the
    // count shows 0.
    if (eaters.empty()) {
      m_layoutItems.clear();
      list->ClearLayout(true);
    } else {
      QmUILayoutScrollView::Records records;
      for (const CDFoodEaterSlot& eater : eaters) records.push_back(std::make_shared<QmUILayoutFoodEatFriendSlot::SlotData>(eater));
      std::optional<QmUILayoutScrollView::Items> items =
          list->AutoSettingLayout(false, static_cast<int>(records.size()), &records);
      m_layoutItems = items ? std::move(*items) : QmUILayoutScrollView::Items{};
      list->RefreshScrollView(true, false);
    }
  }
  if (rt::GameObject* go = m_friendCountLabel.Get())
    if (auto* label = go->GetComponent<rt::ui::UILabel>()) label->SetText(std::to_string(eaters.size()));
  ShowWindow();
}

// Each matching row is updated in place, without a new layout. The rows are dropped on hiding, so
// a call while the window is hidden finds none.
void QmUIWindowFoodEatFriendList::RefreshBlockUser(const std::string& blockPlayerID) {
  for (const auto& item : m_layoutItems)
    if (auto* row = item ? item->GetDrawItem<QmUILayoutFoodEatFriendSlot>() : nullptr; row && row->playerID() == blockPlayerID)
      row->UpdateSlotState();
}

void QmUIWindowFoodEatFriendList::OnHideBefore() {
  m_layoutItems.clear();
  if (QmUILayoutScrollView* list = m_friendsLayout.Get()) list->ClearLayout(true);
}
