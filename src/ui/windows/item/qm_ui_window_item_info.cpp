/*
 * Fills and opens the item popup, and keeps it current while it is up. The show entry points pack
 * what they know into ShowArgs and pass it to Show, which looks up the item row, feeds the shared
 * CDItemInfo context, fills the lists and opens the window. The held stack, piece or field object
 * must be set before Show, which reads colours and the password from it. Item and plate requests
 * are heard from construction on, the other signals while shown. SetSubState and OnUpdateUI keep
 * the NPC invitation part in step with its cool time.
 */
#include "ui/windows/item/qm_ui_window_item_info.h"

#include <string>

#include "context/itemslot/cd_item_window_asks.h"
#include "context/home/cd_plates.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_grid.h"
#include "runtime/ui/controls/ui_scroll_bar.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "context/edit/cd_edit_mode.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_invite_npc.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/home/cd_food_password.h"
#include "context/itemslot/cd_item_info.h"
#include "context/social/cd_friend.h"
#include "gamedata/items/colour_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/reform_exchange_tables.h"
#include "gamedata/access/qm_string.h"
#include "network/qm_network_etc_data.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui_base/kit/displays/qm_ui_small_item_displays.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/kit/qm_ui_swipe_toggle.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui/slots/activity/qm_ui_layout_food_eat_friend_slot.h"
#include "ui/slots/activity/qm_ui_layout_invite_npc_slot.h"
#include "ui/slots/economy/qm_ui_layout_crafting_detail_slot.h"
#include "ui/windows/crafting/qm_crafting_recipe_rows.h"
#include "ui/slots/economy/qm_ui_layout_dye_color_slot.h"
#include "ui/windows/dress_room/qm_ui_window_dye_colour.h"
#include "ui_base/framework/qm_borrowed_context.h"
#include "ui_base/framework/handlers/qm_ui_tab_handlers.h"

RT_RECORD(QmUIWindowItemInfo, QmUIWindow, RT_FIELD(m_SubState), RT_FIELD(ColorListLayout), RT_FIELD(m_DyeCustomColor),
          RT_FIELD(m_ClothCustomColor), RT_FIELD(m_BuffSlots), RT_FIELD(m_ShowColorPopupTransform),
          RT_FIELD(m_InviteNPCReleaseTimeLabel), RT_FIELD(m_InviteResetPriceLabel), RT_FIELD(m_ItemIconSprite),
          RT_FIELD(m_ObjectHandler), RT_FIELD(CraftingSelectLayout), RT_FIELD(FoodEatFriendsLayout),
          RT_FIELD(NpcInviteLayout), RT_FIELD(m_ShortCutScrollBar), RT_FIELD(m_ShortCutGrid), RT_FIELD(FavoriteToggle))
QM_UI_WINDOW_REGISTER(WindowItemInfo, invenroty_popup_info, QmUIWindowItemInfo)

using Quenmar::GameData::DBC_ItemData;
using Quenmar::GameData::DBC_ReformItemData;
using Quenmar::GameData::Ref_UIString;

// The same list feeds the message-name table, the registration and the constructor's method table,
// so a handler added here reaches all three.
#define QM_UI_ITEM_INFO_METHODS(X)                                                                        \
  X(OnButton_ItemUse) X(OnButton_ItemSell) X(OnButton_ItemBuying) X(OnButton_ItemColorPopup)             \
  X(OnButton_SetFavorite) X(OnButton_FoodEmpty) X(OnButton_FoodRemove) X(OnButton_FoodFeed)              \
  X(OnButton_SetPassword) X(OnButton_ReleasePassword) X(OnButton_ResetReleaseCoolTime)                   \
  X(OnButton_ShowPreviewWindow) X(OnButton_DyePreview)
RT_MESSAGE_NAMES(QmUIItemInfoMessages, QM_UI_ITEM_INFO_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_ITEM_INFO_METHODS)

namespace {

// A key without a text gives an empty string, so a button label goes blank instead of the call
// failing.
std::string UiText(int32_t key) { return Quenmar::GameData::QmString::Get(static_cast<Ref_UIString>(key)).value_or(""); }

// Replaces a list's rows. Clearing comes before the new layout so that old rows and the old start
// position do not carry over. An empty record set still runs the whole sequence with a count of 0,
// which leaves the list empty; a list missing from the template is skipped.
void LayOut(QmUILayoutScrollView* list, const QmUILayoutScrollView::Records& records) {
  if (!list) return;
  list->ClearLayout(false);
  list->ClearStartPosition();
  list->AutoSettingLayout(false, static_cast<int>(records.size()), &records);
  list->RefreshScrollView(true, false);
}

}  // namespace

QmUIWindowItemInfo::QmUIWindowItemInfo() {
  RT_MESSAGE_METHODS(QmUIItemInfoMessages, QM_UI_ITEM_INFO_METHODS);
  // Items asked by id from below the windows, shown or hidden. Connected when made: a window
  // made hidden wakes only when it first shows.
  m_ShowAsk = CDItemInfo::ShowAsk().OnAsked().Connect([this](const QmUIItemInfoRequest& r) {
    // The request's buff end time is handed on, but SetShowItemInfo leaves that parameter unnamed
    // and unused.
    SetShowItemInfo(r.Item_ID, r.Item_State, r.IsFieldObject, r.IsMine, r.Item_Count, r.Item_BuffEndTime, r.GoodsId,
                    r.remainFoodCount, r.haveEatingUser, r.showSellButton, r.showUseButton, r.showFoodButton);
  });
  m_ShowCommonAsk = CDItemInfo::ShowCommonAsk().OnAsked().Connect(
      [this](const QmUICommonItemInfoRequest& r) { SetShowCommonItemInfo(r.Item_ID, r.Item_State, r.NewItemId); });
  // Food arriving this way is shown as the player's own: the second argument becomes
  // ShowArgs::mine.
  m_foodShown = CDPlates::Get()->OnShowFoodInfo().Connect(
      [this](const std::shared_ptr<CDFieldObject>& food) { ShowFoodInfo(food, true); });
}
QmUIWindowItemInfo::~QmUIWindowItemInfo() = default;

// Builds one context slot for each buff widget, paired by index; Show binds them by the same
// index. Both vectors are cleared first, so a second wake does not double them.
void QmUIWindowItemInfo::OnAwakeUI() {
  m_CDBuffSlots.clear();
  for (size_t i = 0; i < m_BuffSlots.size(); ++i) m_CDBuffSlots.push_back(std::make_shared<CDItemInfoBuffSlot>());
  m_FoodEmtpyBonusSlots.clear();
  for (QmUIFoodEmptyBonusSlot* slot : GetGameObject()->GetComponentsInChildren<QmUIFoodEmptyBonusSlot>(true))
    m_FoodEmtpyBonusSlots.emplace_back(slot);
}

void QmUIWindowItemInfo::OnShowBefore() {
  // A where-to-get button moves to the item shown.
  ListenWhileShown(QmUIGetItemHandler::OnItemQuickMove().Connect([](int32_t quickMove) {
    // The item is read when the button is pressed, not when the signal is connected, so the move
    // follows whatever the context shows by then. Without a current item nothing is asked.
    if (const Quenmar::GameData::DBC_ItemData* item = CDItemInfo::Get()->CurrentItemData())
      CDItemWindowAsks::Get().QuickMove(quickMove, std::vector<int32_t>{item->ItemId()});
  }));
  // A colour row of the item opens the colour's information popup.
  ListenWhileShown(QmUILayoutItemInfoDyeColorSlot::OnColorInfo().Connect([](rt::Vector3 pos, int32_t colorId) {
    // A row stands for one colour, so the popup's second colour is passed as 0.
    if (QmUIWindowPopupColorInfo* w = QmUIMode::WindowColorInfo()) w->SetPopupColorInfo(pos, colorId, 0);
  }));
  // An NPC of the invitation list invited to the food shown.
  ListenWhileShown(QmUILayoutInviteNpcSlot::OnInvite().Connect([this](int32_t npcId) { InviteNpcFood(npcId); }));
  // A player who blocked this one leaves the eaters of the food shown.
  ListenWhileShown(CDFriend::Get()->OnBlockedByPush().Connect(
      [this](const std::string& playerId) { RefreshFoodEaterInfo(playerId); }));
  // Forgets the price last written. UpdateCoolTimeLabels skips an unchanged price, so with 0 here
  // a price of 50 counts as new and reaches the label again.
  m_InviteNpcResetPrice = 0;
  // The invitation's cool-down: a reply that changed it, and its end (which also ends the open
  // question whether to pay it away).
  if (CDInviteNPC* invite = CDInviteNPC::Get()) {
    ListenWhileShown(invite->OnChangeCoolTime().Connect([this] { SetSubState(); }));
    // The end of the cool time is also noticed in OnUpdateUI. Handling it twice does no harm:
    // SetSubState works the state out afresh, and closing the box does nothing once it is gone.
    ListenWhileShown(invite->OnEndCoolTime().Connect([this] {
      SetSubState();
      CloseResetCoolTimeBox();
    }));
  }
}

// Polls the cool time and acts on the change from running to ended, by comparing this update with
// the one before.
void QmUIWindowItemInfo::OnUpdateUI() {
  CDInviteNPC* invite = CDInviteNPC::Get();
  const bool running = invite && invite->isRemainCoolTime();
  // The cool time ended while shown: the list opens and an open purchase question goes.
  if (m_coolTimeWasRunning && !running) {
    SetSubState();
    CloseResetCoolTimeBox();
  }
  // Stored after the comparison above; stored earlier, the two values would be equal and the end
  // would never be noticed.
  m_coolTimeWasRunning = running;
  UpdateCoolTimeLabels();
}

void QmUIWindowItemInfo::OnHideBefore() {
  // OnButton_ItemSell tests this state when no item is held. Left at the post-box value, it would
  // let a later window without an item call its sell callback with key 0.
  ItemState = eItemState_None;
  // The flag lives in the shared context, not in the window, so it would otherwise stay set for
  // the next item shown.
  if (CDItemInfo* info = CDItemInfo::Get()) info->IsShopEditMode = false;
  if (FoodEatFriendsLayout) FoodEatFriendsLayout->ClearLayout(true);
  CloseResetCoolTimeBox();
}

// Covers the colour and crafting lists. The eater list is emptied in OnHideBefore, and the NPC
// list is replaced when SetSubState lays it out.
void QmUIWindowItemInfo::ClearLayoutScrollView(bool withDrawItem) {
  if (ColorListLayout) ColorListLayout->ClearLayout(withDrawItem);
  if (CraftingSelectLayout) CraftingSelectLayout->ClearLayout(withDrawItem);
}

// ---- Entry points

void QmUIWindowItemInfo::HoldItem(std::shared_ptr<CDInventoryStackItem> stackItem,
                                  std::shared_ptr<CDInventoryUniqItem> uniqItem,
                                  std::shared_ptr<CDFieldObject> fieldObject, _OnButtonSell sell, _OnButtonUse use) {
  // All five members are assigned, so a null argument clears what the previous item left.
  // _Item_Sell relies on this: it refuses to run with a stack and a unique item held together.
  m_CurrentStackItem = std::move(stackItem);
  m_CurrentUniqItem = std::move(uniqItem);
  m_CurrentFieldObject = std::move(fieldObject);
  onButtonSell = std::move(sell);
  onButtonUse = std::move(use);
}

// Sell and use stay at their ShowArgs defaults of true, food at false.
QmUIWindowItemInfo::ShowArgs QmUIWindowItemInfo::UniqItemArgs(const CDInventoryUniqItem& uniqItem, bool mine) {
  ShowArgs a;
  a.itemId = uniqItem.Item_ID();
  a.state = uniqItem.ItemState;
  a.mine = mine;
  a.count = uniqItem.Item_Count();
  return a;
}

// The state stays 0 and the count 1, as a placed object is shown as a single thing. The sell, use
// and food flags are left for the caller to set.
QmUIWindowItemInfo::ShowArgs QmUIWindowItemInfo::FieldObjectArgs(const CDFieldObject& fieldObject, bool mine) {
  ShowArgs a;
  a.itemId = fieldObject.Item_ID;
  a.fieldObject = true;
  a.mine = mine;
  a.remainFood = fieldObject.RemainCount;
  a.haveEaters = !fieldObject.EatingUserSlotList.empty();
  return a;
}

void QmUIWindowItemInfo::ShowItemInfo(std::shared_ptr<CDInventoryStackItem> stackItem, _OnButtonSell sell,
                                      _OnButtonUse use, bool IsShowFavorite) {
  // Returns before HoldItem, so a null stack leaves the item on show, its callbacks and the
  // refused flag untouched.
  if (!stackItem) return;
  HoldItem(stackItem, nullptr, nullptr, std::move(sell), std::move(use));
  ShowArgs a;
  a.itemId = stackItem->Item_ID();
  a.state = stackItem->ItemState;
  a.mine = true;
  a.count = stackItem->Item_Count();
  // No other entry point sets this flag, so the favourite toggle can appear for stacks shown
  // through this overload and stays hidden elsewhere.
  a.favorite = IsShowFavorite;
  Show(a);
}

void QmUIWindowItemInfo::ShowItemInfo(std::shared_ptr<CDInventoryStackItem> stackItem, int32_t str,
                                      _OnButtonSell sell, _OnButtonUse use) {
  // Checked here as well as in the overload called below: that one would return without touching
  // m_lastRefused, and the test after it would read the result of an earlier show.
  if (!stackItem) return;
  ShowItemInfo(std::move(stackItem), std::move(sell), std::move(use), false);
  if (m_lastRefused) return;
  // Show has already sent its own update, so the caller's text needs a second one to reach the
  // bindings.
  CDItemInfo::Get()->SetButtonUsingText(UiText(str));
  EventExecuteUpdateInfo();
}

void QmUIWindowItemInfo::ShowItemInfo(std::shared_ptr<CDInventoryUniqItem> uniqItem, _OnButtonSell sell,
                                      _OnButtonUse use) {
  if (!uniqItem) return;
  HoldItem(nullptr, uniqItem, nullptr, std::move(sell), std::move(use));
  Show(UniqItemArgs(*uniqItem, true));
}

// No callbacks are held, so the use and sell buttons fall back to the window's own handling: equip
// or take off, and the sell popup.
void QmUIWindowItemInfo::ShowItemInfo(std::shared_ptr<CDInventoryUniqItem> uniqItem, bool IsMine) {
  if (!uniqItem) return;
  HoldItem(nullptr, uniqItem, nullptr, nullptr, nullptr);
  Show(UniqItemArgs(*uniqItem, IsMine));
}

void QmUIWindowItemInfo::ShowItemInfo(int32_t Item_ID, int32_t str, _OnButtonSell sell) {
  HoldItem(nullptr, nullptr, nullptr, std::move(sell), nullptr);
  // With nothing held, this state is what lets OnButton_ItemSell call the callback, with key 0.
  // OnHideBefore clears it.
  ItemState = eItemState_IsPost;
  ShowArgs a;
  a.itemId = Item_ID;
  a.state = eItemState_IsPost;
  Show(a);
  if (m_lastRefused) return;
  CDItemInfo::Get()->SetButtonUsingText(UiText(str));
  EventExecuteUpdateInfo();
}

void QmUIWindowItemInfo::ShowItemInfo(std::shared_ptr<CDFieldObject> fieldObject, _OnButtonSell sell,
                                      _OnButtonUse use, bool showSellButton, bool showUseButton,
                                      bool showFoodButton) {
  if (!fieldObject) return;
  HoldItem(nullptr, nullptr, fieldObject, std::move(sell), std::move(use));
  IsFieldObject = true;
  ShowArgs a = FieldObjectArgs(*fieldObject, true);
  // The caller's three flags replace the defaults, which would show sell and use but not food.
  a.sell = showSellButton;
  a.use = showUseButton;
  a.food = showFoodButton;
  Show(a);
}

void QmUIWindowItemInfo::ShowItemInfo(std::shared_ptr<CDFieldObject> fieldObject, bool IsShopEdit) {
  if (!fieldObject) return;
  HoldItem(nullptr, nullptr, fieldObject, nullptr, nullptr);
  IsFieldObject = false;
  // Written to the shared context before Show fills it, and cleared again in OnHideBefore. The
  // object is held, but the arguments leave fieldObject and mine false, so the context treats it
  // as neither placed nor owned.
  CDItemInfo::Get()->IsShopEditMode = IsShopEdit;
  ShowArgs a;
  a.itemId = fieldObject->Item_ID;
  a.remainFood = fieldObject->RemainCount;
  Show(a);
}

void QmUIWindowItemInfo::ShowFoodInfo(std::shared_ptr<CDFieldObject> fieldObject, bool IsMine) {
  if (!fieldObject) return;
  HoldItem(nullptr, nullptr, fieldObject, nullptr, nullptr);
  IsFieldObject = true;
  // Show does not touch the eater list, so it is filled here from the object HoldItem has just
  // stored.
  FillEaterList();
  ShowArgs a = FieldObjectArgs(*fieldObject, IsMine);
  // Sell and use default to true in ShowArgs and must be switched off for a plate.
  a.sell = false;
  a.use = false;
  a.food = true;
  Show(a);
}

void QmUIWindowItemInfo::SetShowItemInfo(int32_t Item_ID, int32_t Item_State, bool isFieldObject, bool IsMine,
                                         int32_t Item_Count, int64_t /*Item_BuffEndTime*/, int32_t GoodsId,
                                         int32_t remainFoodCount, bool haveEatingUser, bool showSellButton,
                                         bool showUseButton, bool showFoodButton) {
  // With no unique item held, Show passes 0 for both skin colours.
  m_CurrentStackItem.reset();
  m_CurrentUniqItem.reset();
  ShowArgs a;
  a.itemId = Item_ID;
  a.state = Item_State;
  a.fieldObject = isFieldObject;
  a.mine = IsMine;
  a.count = Item_Count;
  a.goodsId = GoodsId;
  a.remainFood = remainFoodCount;
  a.haveEaters = haveEatingUser;
  a.sell = showSellButton;
  a.use = showUseButton;
  a.food = showFoodButton;
  Show(a);
}

void QmUIWindowItemInfo::SetShowReformItemInfo(int32_t Item_ID, int32_t Item_State,
                                               const DBC_ReformItemData* dbcReformdata) {
  m_CurrentStackItem.reset();
  m_CurrentUniqItem.reset();
  ShowArgs a;
  a.itemId = Item_ID;
  a.state = Item_State;
  a.reform = dbcReformdata;
  // Passed apart from the row pointer, so the context learns that this is a reform even when the
  // row is null. It also makes Show leave the where-to-get bits at 0.
  a.isReform = true;
  Show(a);
}

void QmUIWindowItemInfo::SetShowCommonItemInfo(int32_t Item_ID, int32_t Item_State, int32_t newItemID) {
  m_CurrentStackItem.reset();
  m_CurrentUniqItem.reset();
  ShowArgs a;
  a.itemId = Item_ID;
  a.state = Item_State;
  // Ids above the limit name a reform row: 100000001 is looked up as one, while 100000000 and
  // below show the plain item.
  if (newItemID > kReformGrade) {
    a.reform = DBC_ReformItemData::GetData(newItemID, false);
    a.isReform = true;
  }
  Show(a);
}

// ---- Other operations

void QmUIWindowItemInfo::SetCurrentStackItem(std::shared_ptr<CDInventoryStackItem> stackItem) {
  // Changes what the buttons act on without redrawing; no Show and no update follow.
  m_CurrentStackItem = std::move(stackItem);
  // A stack and a unique item held together would make _Item_Sell report an error and send
  // nothing.
  m_CurrentUniqItem.reset();
}

void QmUIWindowItemInfo::RefreshFoodEaterInfo(const std::string& blockPlayerID) {
  if (!IsShowWindow() || !m_CurrentFieldObject) return;
  for (const CDFoodEaterSlot& eater : m_CurrentFieldObject->EatingUserSlotList)
    if (eater.PlayerID == blockPlayerID) {
      // The object goes in as its own shared_ptr copy, so it stays alive while HoldItem reassigns
      // the member. Returning at once ends the walk over the eater list after one refresh, however
      // many entries carry the id.
      ShowFoodInfo(m_CurrentFieldObject, true);
      return;
    }
}

void QmUIWindowItemInfo::CloseItemInfoWindow() {
  if (IsShowWindow()) CloseWindow(this);
}

// Chooses between three states. The NPC part appears when the food button is on, food remains and
// the NPC list is not empty: a running cool time gives NPC_List_Hide, otherwise the list is laid
// out and gives NPC_List_Open. With 3 portions left, two NPCs and no cool time, two rows are built
// and the list opens; with 0 portions it stays Window_Show.
void QmUIWindowItemInfo::SetSubState() {
  CDItemInfo* info = CDItemInfo::Get();
  CDInviteNPC* invite = CDInviteNPC::Get();
  eQmUISubState state = eQmUISubState::Window_Show;
  if (info && invite && info->IsShowFoodButton() && info->RemainFoodCount() > 0) {
    std::vector<std::shared_ptr<CDInviteNPCSlot>> npcs = invite->GetInviteNpcList();
    if (!npcs.empty()) {
      if (invite->isRemainCoolTime()) {
        state = eQmUISubState::NPC_List_Hide;
        // Writes the time and price at once, so the panel does not open with old text until the
        // next update.
        UpdateCoolTimeLabels();
      } else {
        QmUILayoutScrollView::Records records;
        for (auto& npc : npcs) records.push_back(std::make_shared<QmUILayoutInviteNpcSlot::NpcSlotData>(npc));
        LayOut(NpcInviteLayout.Get(), records);
        state = eQmUISubState::NPC_List_Open;
      }
    }
  }
  // Kept even when the template has no sub-state component, so CurrentSubState still answers
  // correctly.
  m_subState = static_cast<int32_t>(state);
  if (m_SubState) m_SubState->SetState(state, true);
}

void QmUIWindowItemInfo::UpdateCoolTimeLabels() {
  CDInviteNPC* invite = CDInviteNPC::Get();
  if (!invite || !invite->isRemainCoolTime()) return;
  if (m_InviteNPCReleaseTimeLabel) m_InviteNPCReleaseTimeLabel->SetText(invite->RemainTimeText().value_or(""));
  // The time text is written on every call, the price label just when the price changes. The
  // cached price is also the one quoted in the question of OnButton_ResetReleaseCoolTime.
  const int32_t price = invite->GetResetCoolTimePrice();
  if (price != m_InviteNpcResetPrice) {
    m_InviteNpcResetPrice = price;
    if (m_InviteResetPriceLabel) m_InviteResetPriceLabel->SetText(rt::Format("{0:N0}", {price}));
  }
}

// ---- Show steps

void QmUIWindowItemInfo::ResetButtonFlags() {
  // Kinds without button rules (money and rewards) must not inherit the last item's buttons.
  CDItemInfo* info = CDItemInfo::Get();
  info->SetIsShowButtonUsing(false);
  info->SetIsShowButtonSmallSell(false);
  info->SetIsShowButtonCenterSell(false);
  info->SetIsEnableButtonUsing(false);
  info->SetIsEnableSellButton(false);
  info->SetIsShowFoodButton(false);
  info->SetIsShowButtonWidget(false);
}

// The order matters: the row check comes first, then the context is filled, then the lists that
// read from it, then the window opens, and last come the sub-state and the update that carries it
// all to the bindings.
void QmUIWindowItemInfo::Show(const ShowArgs& a) {
  // An id without an item row is refused: the window would show the previous item's values.
  const DBC_ItemData* row = a.itemId != 0 ? DBC_ItemData::GetData(a.itemId) : nullptr;
  // Set on success as well as on refusal, so callers that check it right after Show read this
  // call's result.
  m_lastRefused = row == nullptr;
  if (!row) {
    rt::Debug::LogWarning(rt::Format("QmUIWindowItemInfo: no item row for {0}", {a.itemId}));
    return;
  }
  CDItemInfo* info = CDItemInfo::Get();
  SetContext(QmBorrowedContext(info));
  // The widgets come from the template and the context slots from OnAwakeUI, so the two lists can
  // differ in length. The loop stops at the shorter.
  for (size_t i = 0; i < m_BuffSlots.size() && i < m_CDBuffSlots.size(); ++i)
    if (QmUIItemBuffSlot* slot = m_BuffSlots[i].Get()) slot->SetContext(m_CDBuffSlots[i]);

  // Must come before the context's ShowItemInfo below, or it would wipe the button flags set for
  // the new item.
  ResetButtonFlags();
  // What the context reads of the window as it shows the item.
  info->ShownUniqItem = m_CurrentUniqItem;
  // Asked when the state is exactly eItemState_IsGetItem and the item is no reform; otherwise 0,
  // which also drops the bits of the item shown before.
  info->WhereToGetBits = a.state == eItemState_IsGetItem && !a.isReform ? CDItemWindowAsks::Get().ItemQuickMove(a.itemId, eItemState_IsGetItem) : 0;
  // Dye colours belong to a unique piece; for anything else both are 0.
  const int32_t colorA = m_CurrentUniqItem ? m_CurrentUniqItem->SkinColorIdA() : 0;
  const int32_t colorB = m_CurrentUniqItem ? m_CurrentUniqItem->SkinColorIdB() : 0;
  info->ShowItemInfo(m_CDBuffSlots, a.itemId, a.state, a.mine, a.count, a.goodsId, a.fieldObject, a.remainFood,
                     a.haveEaters, colorA, colorB, a.sell, a.use, a.food, a.reform, a.isReform);

  // The row comes from the context, so this must follow ShowItemInfo, which makes the new item
  // current.
  QmUIDisplayUtil::SetTk2dSprite(IQmUIObjectHandler::Of(m_ObjectHandler.Get()), info->CurrentItemData(),
                                 m_ItemIconSprite.Get());

  if (CraftingSelectLayout) {
    QmUILayoutScrollView::Records records;
    for (const auto& recipe : info->ItemCraftingSlotList) {
      auto record = std::make_shared<QmUILayoutCraftingDetailSlot::ItemSlotData>(recipe, nullptr);
      // The handlers are put on the record before it joins the list, so the rows have them when
      // they are laid out.
      QmGiveCraftingRecipeHandlers(*record);
      records.push_back(std::move(record));
    }
    LayOut(CraftingSelectLayout.Get(),
                                                                                      records);
  }
  FillFoodBonusWidgets();

  const bool editMode = CDEditMode::Get() && CDEditMode::Get()->IsEditMode();
  const bool password = m_CurrentFieldObject && m_CurrentFieldObject->IsHavePassword;
  // At most one of the two flags is on. An eatable plate with a password shows the locked mark,
  // one without shows the unlocked mark, and in edit mode both are off. An item that is not a
  // field object counts as having no password.
  info->SetIsLockFood(info->IsShowEat() && password && !editMode);
  info->SetIsUnlockFood(info->IsShowEat() && !password && !editMode);

  if (ColorListLayout) {
    QmUILayoutScrollView::Records records;
    for (const auto* color : info->ItemColorSlotList)
      records.push_back(std::make_shared<QmUILayoutItemInfoDyeColorSlot::ItemSlotData>(color));
    LayOut(ColorListLayout.Get(),
                                                                                          records);
  }
  if (m_DyeCustomColor) m_DyeCustomColor->SetCustomColor(info->DyeCustomColorListData, false);
  if (m_ClothCustomColor) {
    const auto* cloth = info->ClothCustomColorListData;
    // True for an EYE item whose colour data holds at least one lens colour: a count of 2 gives
    // true, a count of 0 or missing data gives false. The pointer is tested before the count is
    // read.
    const bool lens = row->SkinType == Quenmar::GameData::Type_ItemCharSkinType::EYE && cloth && cloth->LensCustomColorsCnt() > 0;
    m_ClothCustomColor->SetCustomColor(cloth, lens);
  }
  // A unique item gets no toggle even when the caller allowed one.
  SetFavoriteToggle(a.favorite && !row->IsUnique(), a.itemId);

  ShowWindow(this);
  if (a.state == eItemState_IsGetItem && m_ShortCutScrollBar) m_ShortCutScrollBar->SetValue(0);
  // Reads the food button flag and the remaining count from the context, so it has to follow
  // ShowItemInfo.
  SetSubState();
  EventExecuteUpdateInfo();
  // The shortcuts' bindings have set which buttons show: those close up.
  if (m_ShortCutGrid) m_ShortCutGrid->Reposition();
}

// The toggle object is switched off when favourites are not allowed, and the stored mark is then
// not looked up.
void QmUIWindowItemInfo::SetFavoriteToggle(bool allowed, int32_t itemId) {
  if (!FavoriteToggle) return;
  FavoriteToggle->GetGameObject()->SetActive(allowed);
  if (!allowed) return;
  QmNetworkEtcData* etc = QmNetworkEtcData::Get();
  // Favourites are kept under the item id as text, so item 1203 is looked up as "1203". Without
  // the data object the item counts as not a favourite.
  m_favoriteShown = etc && etc->HasLoadedValue(eEtcDataType::FavoriteItem, std::to_string(itemId));
  FavoriteToggle->SetActive(m_favoriteShown, true);
}

// One row for each eater, in the order of the object's list. No eaters gives an empty list, which
// removes the rows of the plate shown before.
void QmUIWindowItemInfo::FillEaterList() {
  if (!FoodEatFriendsLayout || !m_CurrentFieldObject) return;
  QmUILayoutScrollView::Records records;
  for (const CDFoodEaterSlot& eater : m_CurrentFieldObject->EatingUserSlotList)
    records.push_back(std::make_shared<QmUILayoutFoodEatFriendSlot::SlotData>(eater));
  LayOut(FoodEatFriendsLayout.Get(), records);
}

// Widgets and bonuses are paired by index. With five widgets and three bonuses, the first three
// are set and the last two cleared, so nothing of the previous food remains; bonuses beyond the
// last widget are not shown.
void QmUIWindowItemInfo::FillFoodBonusWidgets() {
  const auto& list = CDItemInfo::Get()->FoodEmptyBonusSlotList;
  for (size_t i = 0; i < m_FoodEmtpyBonusSlots.size(); ++i) {
    QmUIFoodEmptyBonusSlot* slot = m_FoodEmtpyBonusSlots[i].Get();
    if (!slot) continue;
    if (i < list.size()) slot->SettingSlot(list[i].get());
    else slot->ClearSlot();
  }
}
