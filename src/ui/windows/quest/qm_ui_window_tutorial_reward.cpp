/*
 * Lists gains from three sources in one scroll list and, as the window hides, sends them flying
 * from their rows. Each Show method fills its own store (RewardResult, PetExploreItemDic or
 * TreasureReward) and empties the other two, builds rows, hands them to ReplaceRows and opens the
 * window through ShowAnimated. OnHideActionStart reads those stores again through PlanFlyOuts and
 * looks up the matching row in LayoutItems, so the rows have to survive until OnHideAfter clears
 * them. The constructor also connects two signals, one that opens the window for a pet's
 * expedition and one that removes the share button once the article is written.
 */
#include "ui/windows/quest/qm_ui_window_tutorial_reward.h"
#include "ui/windows/quest/qm_reward_fly_out.h"

#include <algorithm>

#include "characters/handler/qm_object_handler.h"
#include "characters/qm_skel_anim.h"
#include "gamedata/items/box_data.h"
#include "context/affinity/cd_gf_info.h"
#include "context/client_data.h"
#include "context/hud/cd_hud_display.h"
#include "context/inventory/cd_inventory.h"
#include "context/level/cd_level_info.h"
#include "context/pet/cd_pet.h"
#include "context/pet/cd_pet_care.h"
#include "context/pet/cd_pet_house.h"
#include "context/profile/cd_profile.h"
#include "context/timeline/cd_timeline_lists.h"
#include "context/user/cd_user.h"
#include "field_overlay/qm_ui_panel_field_balloon.h"
#include "field_overlay/qm_ui_panel_result_obj_mgr.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "network/messages/pet_messages.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/panels/ui_panel.h"
#include "gamedata/tables/ref_game_string.h"
#include "gamedata/tables/ref_ui_string.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/qm_ui_button.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/activity/qm_ui_layout_reward_slot.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui/windows/item/qm_ui_window_inventory.h"
#include "ui/windows/item/qm_ui_window_treasure_box.h"
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"

using Quenmar::GameData::DBC_ItemData;
using Quenmar::GameData::QmString;
using Quenmar::GameData::Ref_BalloonIconType;
using Quenmar::GameData::Ref_GameString;
using Quenmar::GameData::Ref_PriceType;
using Quenmar::GameData::Ref_RewardType;
using Quenmar::GameData::Ref_UIString;
using RowData = QmUILayoutRewardSlot::ItemSlotData;

RT_RECORD(QmUIWindowTutorialReward, QmUIWindow, RT_FIELD(m_ObjectHandler), RT_FIELD(PetHandler),
          RT_FIELD(RewardScrollView), RT_FIELD(m_UIRect), RT_FIELD(Label_Title), RT_FIELD(Label_Reward),
          RT_FIELD(Button_Share), RT_FIELD(ButtonAlign))
QM_UI_WINDOW_REGISTER(WindowTutorialReward, Tutorial_Result, QmUIWindowTutorialReward)

#define QM_UI_TUTORIAL_REWARD_METHODS(X) X(OnButton_TutorialRewardWindow) X(OnClick_GameFeed)
RT_MESSAGE_NAMES(QmUITutorialRewardMessages, QM_UI_TUTORIAL_REWARD_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_TUTORIAL_REWARD_METHODS)


namespace {

CDUser* Me() { return ClientData::MyUser(); }

// A window the reward reads only when it was made: reading must not make it.
template <class T>
T* Made(eQmWindowType type, T* (*getter)()) {
  // Both checks come before the getter: a missing manager or a window not made yet gives null, and
  // the callers below then fall back to an empty name, id 0 or rate 0.
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
  return mgr && mgr->IsHaveWindow(type) ? getter() : nullptr;
}

// The treasure-box windows a box's result comes from.
std::string BoxName(bool isSelectBox) {
  if (isSelectBox) {
    QmUIWindowTreasureBoxSelect* select = Made(eQmWindowType::Treasurebox_Select, &QmUIMode::WindowTreaseurSelectBox);
    return select ? select->BoxName : std::string();
  }
  QmUIWindowTreasureBox* box = Made(eQmWindowType::Treasurebox, &QmUIMode::WindowTreaseurBox);
  return box ? box->BoxName : std::string();
}
int32_t BoxId() {
  QmUIWindowTreasureBox* box = Made(eQmWindowType::Treasurebox, &QmUIMode::WindowTreaseurBox);
  return box ? box->BoxId : 0;
}
// Without the box window each reward gets rate 0, so a stable sort by this value leaves the order
// as it was.
float GetBoxItemRate(const Reward& reward) {
  QmUIWindowTreasureBox* box = Made(eQmWindowType::Treasurebox, &QmUIMode::WindowTreaseurBox);
  return box ? static_cast<float>(box->GetBoxItemRate(reward.itemId)) : 0.0f;
}

std::string Text(Ref_UIString id) { return QmString::Get(id).value_or(""); }
std::string Text(Ref_GameString id) { return QmString::Get(id).value_or(""); }

// RowData takes its values by position: heart, cash, stack item, dress item, exp, panel, NPC id,
// gold, friendship points and a flag. Numbers convert silently, so a swapped pair still compiles.
// A row carries one kind of gain and leaves the rest at zero or null, which is how GetLayoutObject
// later tells the rows apart.
std::shared_ptr<RowData> MoneyRow(float gold, int32_t heart, int32_t cash, rt::ui::UIPanel* rect) {
  return std::make_shared<RowData>(heart, cash, nullptr, nullptr, 0, rect, 0, gold, 0, false);
}
std::shared_ptr<RowData> ItemRow(int32_t itemId, int32_t count, rt::ui::UIPanel* rect) {
  auto item = std::make_shared<UserStackItem>();
  item->itemId = itemId;
  item->count = count;
  return std::make_shared<RowData>(0, 0, std::move(item), nullptr, 0, rect, 0, 0.0f, 0, false);
}
std::shared_ptr<RowData> DressRow(std::shared_ptr<UserDressroomItem> item, rt::ui::UIPanel* rect) {
  return std::make_shared<RowData>(0, 0, nullptr, std::move(item), 0, rect, 0, 0.0f, 0, false);
}

void RemovePetItemBalloons() {
  if (QmUIPanelFieldBalloon* balloons = QmUIPanelFieldBalloon::Get())
    balloons->RemoveBalloon(Ref_BalloonIconType::PETBUFFGETITEM);
}

}  // namespace

// Both lambdas capture this, and their connections are kept in members of the window.
QmUIWindowTutorialReward::QmUIWindowTutorialReward() {
  RT_MESSAGE_METHODS(QmUITutorialRewardMessages, QM_UI_TUTORIAL_REWARD_METHODS);
  // What a pet brought back, told by the expedition's confirmation; a window made beside the
  // manager's one hears nothing.
  exploreRewarded_ = CDPetCare::OnExploreRewarded().Connect([this](const ConfirmExplorePetRes& res) {
    if (Made(eQmWindowType::Tutorial_Result, &QmUIMode::WindowTutorialReward) == this) ShowPetExploreResult(res);
  });
  // The box's article was written: it is shared, so the button goes.
  rewardShared_ = CDTimelineLists::Get()->OnTutorialRewardShared().Connect([this] {
    if (Made(eQmWindowType::Tutorial_Result, &QmUIMode::WindowTutorialReward) == this) HideShareButton();
  });
}

QmUIWindowTutorialReward* QmUIWindowTutorialReward::Get() { return QmUIMode::WindowTutorialReward(); }

// All three flags are passed on each call, so nothing stays visible from the previous source: a
// tutorial shows only the NPC, an expedition only the pet, a box the pet and the share button.
// ReAlign comes last because it has to see which buttons are active now.
void QmUIWindowTutorialReward::ShowViews(bool npc, bool pet, bool share) {
  if (QmObjectHandler* h = m_ObjectHandler.Get()) h->GetGameObject()->SetActive(npc);
  if (QmObjectHandler* h = PetHandler.Get()) h->GetGameObject()->SetActive(pet);
  if (QmUIButton* b = Button_Share.Get()) b->GetGameObject()->SetActive(share);
  if (QmUIChildWidgetAlign* align = ButtonAlign.Get()) align->ReAlign();
}

void QmUIWindowTutorialReward::SetLabels(const std::string& title, const std::string& reward) {
  if (rt::ui::UILabel* l = Label_Title.Get()) l->SetText(title);
  if (rt::ui::UILabel* l = Label_Reward.Get()) l->SetText(reward);
}

// LayoutItems is emptied first, so it stays empty when there is no list or AutoSettingLayout
// returns nothing. GetLayoutObject then finds no row, and the fly-outs start from the window
// instead.
void QmUIWindowTutorialReward::ReplaceRows(const std::vector<std::shared_ptr<QmUILayoutItem::DrawData>>& rows) {
  LayoutItems.clear();
  QmUILayoutScrollView* list = RewardScrollView.Get();
  if (!list) return;
  list->ClearLayout(false);
  list->AutolayoutItemPrefabNum = 0;
  if (std::optional<QmUILayoutScrollView::Items> items =
          list->AutoSettingLayout(false, static_cast<int>(rows.size()), &rows))
    LayoutItems = std::move(*items);
  list->RefreshScrollView(true, false);
}

void QmUIWindowTutorialReward::SetAnimation() {
  if (QmObjectHandler* h = m_ObjectHandler.Get())
    h->SettingStartAnimInfo("happy01", "", static_cast<int32_t>(QmSkelAnimRecordPlayer::ePlayType::AutoSetting), true, "");
}

// The loop has no exit of its own and ends only when StopRoutine is called on its handle. The
// animation is set before the first wait, so it is set at about 0, 5, 10 seconds and so on.
rt::Routine QmUIWindowTutorialReward::RepeatAnimation() {
  while (true) {
    SetAnimation();
    rt::WaitForSeconds wait{kAnimationSeconds};
    co_await wait;
  }
}

// An earlier loop is stopped before the new one starts; otherwise two loops would run side by side
// and restart the animation out of step, with only the newer one reachable through animation_.
void QmUIWindowTutorialReward::StartRepeatingAnimation() {
  if (animation_.Valid()) StopRoutine(animation_);
  animation_ = StartRoutine(RepeatAnimation());
}

// The routine needs the window's object active: a hidden or closing window starts it as it
// shows (OnShowAfter, perhaps a batch later); one already shown starts it again here.
void QmUIWindowTutorialReward::ShowAnimated(bool animated) {
  // Set before ShowWindow, because OnShowAfter reads the flag and may run as a result of that
  // call.
  animateOnShow_ = animated;
  // Read before ShowWindow, since afterwards the answer would no longer tell whether the window
  // had already been on screen.
  const bool shown = IsShowWindow();
  ShowWindow();
  if (animated && shown) StartRepeatingAnimation();
}

void QmUIWindowTutorialReward::OnShowAfter() {
  QmUIWindow::OnShowAfter();
  // The flag is false for a treasure box, so no loop starts there. If a loop is already running,
  // StartRepeatingAnimation replaces it and does not add a second one.
  if (animateOnShow_) StartRepeatingAnimation();
}

// ---- the three sources

void QmUIWindowTutorialReward::ShowTutorialRewardWindow(const SaveTutorialRes& result) {
  ShowViews(true, false, false);
  SetLabels(Text(static_cast<Ref_UIString>(1316)), Text(static_cast<Ref_UIString>(1115)));
  // A copy is kept because PlanFlyOuts needs the amounts when the window hides, by which time the
  // caller's result may be gone.
  RewardResult = std::make_shared<SaveTutorialRes>(result);
  PetExploreItemDic.clear();
  TreasureReward.clear();
  rt::ui::UIPanel* rect = m_UIRect.Get();
  std::vector<std::shared_ptr<QmUILayoutItem::DrawData>> rows;
  // Each kind of money above zero gets its own row, and free and paid cash are listed apart. With
  // gold 100, heart 0, cashFree 5 and cashPay 3 there are three rows: 100 gold, 5 cash and 3 cash.
  // On closing, PlanFlyOuts sends 100 gold and a single 8 cash, which starts from the first cash
  // row.
  if (const UserMoney* money = result.money.get()) {
    if (money->gold > 0) rows.push_back(MoneyRow(static_cast<float>(money->gold), 0, 0, rect));
    if (money->heart > 0) rows.push_back(MoneyRow(0, money->heart, 0, rect));
    if (money->cashFree > 0) rows.push_back(MoneyRow(0, 0, money->cashFree, rect));
    if (money->cashPay > 0) rows.push_back(MoneyRow(0, 0, money->cashPay, rect));
  }
  if (result.stackItemInventory && result.stackItemInventory->added)
    for (const auto& [id, item] : *result.stackItemInventory->added)
      if (item) rows.push_back(ItemRow(item->itemId, item->count, rect));
  // Dressroom items are listed here, but PlanFlyOuts creates no entry for them.
  if (result.dressroom)
    for (const auto& item : *result.dressroom)
      if (item) rows.push_back(DressRow(item, rect));
  ReplaceRows(rows);
  ShowAnimated(true);
}

void QmUIWindowTutorialReward::ShowPetExploreResult(const ConfirmExplorePetRes& res) {
  RemovePetItemBalloons();
  // Paired with the SettingEnd in OnHideActionStart.
  CDHudDisplay::SettingBegin(false, false, false, false, true);
  ShowViews(false, true, false);
  CDUser* me = Me();
  if (QmObjectHandler* pet = PetHandler.Get()) {
    // The equipped pet's id and evolution step are written before SpawnObject below. Me, its pet
    // house and the equipped pet may each be missing; the handler's display values are then left
    // as they are.
    if (std::shared_ptr<CDPet> equipped = me && me->PetHouse ? me->PetHouse->GetEquipPet() : nullptr) {
      pet->DisplayPetID = equipped->PetId;
      pet->DisplayPetEvolutionLv = equipped->PetEvolutionStep();
    }
    pet->SpawnObject();
    pet->SettingStartAnimInfo("Pet_happy01", "", static_cast<int32_t>(QmSkelAnimRecordPlayer::ePlayType::AutoSetting), true, "");
  }
  SetLabels(Text(static_cast<Ref_GameString>(1185)), Text(static_cast<Ref_GameString>(1186)));
  if (!RewardScrollView) return;
  RewardResult.reset();
  TreasureReward.clear();
  // Has to be empty before the loops below, because they add to the entries with += and an earlier
  // expedition's counts would be carried over.
  PetExploreItemDic.clear();
  if (const auto& stacks = res.stackItemInventory) {
    if (stacks->added)
      for (const auto& [id, item] : *stacks->added)
        if (item) PetExploreItemDic[item->itemId] += item->count;
    // The inventory is not updated yet: what exceeds the current count is the gain.
    if (stacks->updated)
      for (const auto& [id, item] : *stacks->updated) {
        // The updated stacks hold new totals, not gains. With 7 in the inventory and an updated
        // count of 10, the gain is 3. Had the inventory been updated first, both numbers would be
        // 10 and nothing would be recorded, so this method has to run before the change is
        // applied. Without a user or inventory the current count is taken as 0.
        if (!item) continue;
        const int32_t have = me && me->Inventory ? me->Inventory->GetStackItemCount(item->itemId) : 0;
        if (item->count > have) PetExploreItemDic[item->itemId] += item->count - have;
      }
  }
  // The rows come from rewardItemInfo, while the fly-outs come from PetExploreItemDic. An item
  // found only in the latter has no row to start from and flies from the window.
  std::vector<std::shared_ptr<QmUILayoutItem::DrawData>> rows;
  if (res.rewardItemInfo)
    for (const auto& [itemId, count] : *res.rewardItemInfo) rows.push_back(ItemRow(itemId, count, nullptr));
  ReplaceRows(rows);
  ShowAnimated(true);
}

// Unlike the other two sources, this one also applies the gains: the loop credits experience,
// money, friendship and pets while it builds the rows, and the inventory changes follow after it.
// Calling it twice with the same rewards would credit those amounts twice.
void QmUIWindowTutorialReward::ShowTreasureBoxReward(
    const std::vector<std::shared_ptr<GivenReward>>& gRewards,
    const std::shared_ptr<ModifiedInfo<int32_t, UserStackItem>>& modifiedInfo,
    const std::shared_ptr<ModifiedInfo<int64_t, UserDressroomItem>>& modifiedDressroomItems, bool isSelectBox) {
  SetLabels(BoxName(isSelectBox), Text(static_cast<Ref_GameString>(1205)));
  ShowViews(false, true, true);
  // Kept for PlanFlyOuts, which walks the same list when the window hides.
  TreasureReward = gRewards;
  RewardResult.reset();
  PetExploreItemDic.clear();
  if (!RewardScrollView) return;
  CDUser* me = Me();
  std::vector<std::shared_ptr<QmUILayoutItem::DrawData>> rows;
  for (const std::shared_ptr<GivenReward>& given : gRewards) {
    const Reward* reward = given ? given->reward.get() : nullptr;
    if (!reward) continue;
    // Called before the credit in the switch below, so the HUD setting is in place when the values
    // change.
    CDHudDisplay::SettingBegin(reward);
    switch (static_cast<Ref_RewardType>(reward->rewardType)) {
      case Ref_RewardType::EXP:
        // Status value and buff are added together in the credit, in the row and again in
        // PlanFlyOuts: 100 with a buff of 20 is credited, listed and flown as 120. The three sums
        // have to stay alike.
        if (me && me->LevelInfo) me->LevelInfo->AddUserExp(reward->statusValue + reward->buffedValue);
        rows.push_back(std::make_shared<RowData>(0, 0, nullptr, nullptr, reward->statusValue + reward->buffedValue,
                                                 nullptr, 0, 0.0f, 0, false));
        break;
      case Ref_RewardType::GOLD:
        if (me && me->Profile) me->Profile->AddGold(reward->statusValue);
        rows.push_back(MoneyRow(static_cast<float>(reward->statusValue), 0, 0, nullptr));
        break;
      case Ref_RewardType::HEART:
        if (me && me->Profile) me->Profile->AddHeart(reward->statusValue);
        rows.push_back(MoneyRow(0, reward->statusValue, 0, nullptr));
        break;
      case Ref_RewardType::CASH:
        if (me && me->Profile) me->Profile->AddCashFree(reward->statusValue);
        rows.push_back(MoneyRow(0, 0, reward->statusValue, nullptr));
        break;
      case Ref_RewardType::ITEM: {
        // A row is built only when the adding result names an item that has a table entry; a null
        // result or id 0 lists nothing.
        const AddingUserItemResult* adding = given->addingUserItemResult.get();
        const DBC_ItemData* row = adding && adding->itemId != 0 ? DBC_ItemData::GetData(adding->itemId, false) : nullptr;
        if (row) {
          // A non-unique item takes one row with the reward's count. A unique one takes a row for
          // each id created, so ids 11 and 12 give two dress rows, each with a fresh record that
          // carries the item id and zero skin colours.
          if (!row->IsUnique()) {
            rows.push_back(ItemRow(reward->itemId, reward->itemCnt, nullptr));
          } else if (adding->ids) {
            for (int64_t key : *adding->ids) {
              auto dress = std::make_shared<UserDressroomItem>();
              dress->id = key;
              dress->itemId = adding->itemId;
              dress->skinColorIdA = 0;
              dress->skinColorIdB = 0;
              rows.push_back(DressRow(std::move(dress), nullptr));
            }
          }
        }
        // Outside the table check on purpose of order: a pet is added even when the reward
        // produced no item row.
        if (given->addedUserPetInfo && me && me->PetHouse) me->PetHouse->AddPet(given->addedUserPetInfo.get());
        break;
      }
      // The row needs the NPC id as well as the points, since GetLayoutObject matches friendship
      // only when the id is not 0 and the points are positive.
      case Ref_RewardType::GOODFEELING:
        if (me && me->GFInfo) me->GFInfo->AddGFExp(reward->gfNpcId, reward->gfValue);
        rows.push_back(std::make_shared<RowData>(0, 0, nullptr, nullptr, 0, nullptr, reward->gfNpcId, 0.0f,
                                                 reward->gfValue, false));
        break;
      default: break;
    }
  }
  // Stack items and dress items are not credited in the loop; they reach the inventory here,
  // through the two change records.
  if (me && me->Inventory) {
    me->Inventory->SetByModifiedInfo(modifiedInfo.get());
    me->Inventory->SetByModifiedInfo(modifiedDressroomItems.get());
  }
  // Refreshed after the inventory has changed, so the slots are updated from the new contents, and
  // only if the inventory window was already made.
  if (QmUIWindowInventory* inventory = Made(eQmWindowType::Inventory_main, &QmUIMode::WindowInventory))
    inventory->UpdateSlotInfo(true);
  ReplaceRows(rows);
  // Holds the same list as TreasureReward but serves sharing: OnClick_GameFeed reads it, and the
  // other two sources leave it untouched when they clear TreasureReward.
  m_rewards = gRewards;
  ShowAnimated(false);
}

// ---- closing

void QmUIWindowTutorialReward::OnButton_TutorialRewardWindow() {
  if (animation_.Valid()) StopRoutine(animation_);
  animation_ = {};
  CloseWindow();
}

rt::GameObject* QmUIWindowTutorialReward::GetLayoutObject(Ref_RewardType rewardType, int32_t itemId) const {
  for (const std::shared_ptr<QmUILayoutItem>& item : LayoutItems) {
    if (!item) continue;
    // A row whose data is of another type, or that has no drawn widget at the moment, is passed
    // over, as it offers no object to fly from.
    std::shared_ptr<RowData> data = item->GetDrawData<RowData>();
    QmUILayoutDrawItem* drawn = item->GetDrawItem();
    if (!data || !drawn) continue;
    bool match = false;
    switch (rewardType) {
      case Ref_RewardType::EXP: match = data->exp > 0; break;
      case Ref_RewardType::GOLD: match = data->gold > 0; break;
      case Ref_RewardType::HEART: match = data->heart > 0; break;
      case Ref_RewardType::CASH: match = data->cash > 0; break;
      // The item id counts for this kind only. Dress rows carry no stack item and never match
      // here, so a unique item's fly-out gets null and starts from the window.
      case Ref_RewardType::ITEM: match = data->item && data->item->itemId == itemId; break;
      case Ref_RewardType::GOODFEELING: match = data->npcId != 0 && data->gfPoint > 0; break;
      default: break;
    }
    if (match) return drawn->GetGameObject();
  }
  return nullptr;
}

// Changes nothing, so it can be called to inspect the plan; it does need LayoutItems as shown,
// because the start objects are looked up during the call.
std::vector<std::vector<RewardActionInfo>> QmUIWindowTutorialReward::PlanFlyOuts() const {
  std::vector<std::vector<RewardActionInfo>> groups;
  const auto fly = [this](std::vector<RewardActionInfo>& group, Ref_RewardType kind, int32_t itemId, int32_t amount) {
    group.emplace_back(kind, itemId, amount, 0, GetLayoutObject(kind, itemId));
  };
  if (RewardResult) {
    // The group is added even if no gain follows, and an empty group simply sends nothing. The
    // reference into groups stays valid because groups does not grow again while it is in use.
    std::vector<RewardActionInfo>& group = groups.emplace_back();
    if (const UserMoney* money = RewardResult->money.get()) {
      if (money->gold > 0) fly(group, Ref_RewardType::GOLD, 0, static_cast<int32_t>(money->gold));
      // Both cash rows fly, as one fly-out of all the cash credited (one cash counter).
      if (money->cashFree + money->cashPay > 0)
        fly(group, Ref_RewardType::CASH, 0, money->cashFree + money->cashPay);
      if (money->heart > 0) fly(group, Ref_RewardType::HEART, 0, money->heart);
    }
    if (RewardResult->stackItemInventory && RewardResult->stackItemInventory->added)
      for (const auto& [id, item] : *RewardResult->stackItemInventory->added)
        if (item) fly(group, Ref_RewardType::ITEM, item->itemId, item->count);
  }
  if (!PetExploreItemDic.empty()) {
    // The map is ordered by item id, so these fly in ascending id order whatever order the
    // response had.
    std::vector<RewardActionInfo>& group = groups.emplace_back();
    for (const auto& [itemId, count] : PetExploreItemDic) fly(group, Ref_RewardType::ITEM, itemId, count);
  }
  for (const std::shared_ptr<GivenReward>& given : TreasureReward) {
    const Reward* reward = given ? given->reward.get() : nullptr;
    if (!reward) continue;
    // Friendship and unknown kinds leave their group empty, but the group still counts in the
    // result.
    std::vector<RewardActionInfo>& group = groups.emplace_back();
    const auto kind = static_cast<Ref_RewardType>(reward->rewardType);
    switch (kind) {
      case Ref_RewardType::EXP:
        // The experience credited, its buff included.
        if (reward->statusValue + reward->buffedValue >= 1)
          fly(group, kind, 0, reward->statusValue + reward->buffedValue);
        break;
      case Ref_RewardType::GOLD:
      case Ref_RewardType::HEART:
      case Ref_RewardType::CASH:
        if (reward->statusValue >= 1) fly(group, kind, 0, reward->statusValue);
        break;
      case Ref_RewardType::ITEM: fly(group, kind, reward->itemId, reward->itemCnt); break;
      default: break;  // friendship points have no counter to fly to
    }
  }
  return groups;
}

void QmUIWindowTutorialReward::FlyOuts() {
  QmUIPanelResultObjMgr* flyer = QmUIPanelResultObjMgr::Get();
  // With no flyer nothing is sent, and OnHideActionStart still goes on to release the HUD setting.
  if (!flyer) return;
  for (const std::vector<RewardActionInfo>& group : PlanFlyOuts()) {
    int32_t index = 0;
    for (const RewardActionInfo& f : group) QmFlyRewardAction(*flyer, f, GetGameObject(), index);
  }
  if (!PetExploreItemDic.empty()) RemovePetItemBalloons();
}

// Runs while the rows still exist; by OnHideAfter they are cleared and could no longer serve as
// starting points.
void QmUIWindowTutorialReward::OnHideActionStart() {
  QmUIWindow::OnHideActionStart();
  FlyOuts();
  // Released however the window closes, with or without fly-outs.
  CDHudDisplay::SettingEnd();
}

// Only the rows and the animation are dropped here. The reward stores keep their contents until
// the next Show method replaces them.
void QmUIWindowTutorialReward::OnHideAfter() {
  QmUIWindow::OnHideAfter();
  if (animation_.Valid()) StopRoutine(animation_);
  animation_ = {};
  LayoutItems.clear();
  if (QmUILayoutScrollView* list = RewardScrollView.Get()) list->ClearLayout(false);
}

// ---- sharing

void QmUIWindowTutorialReward::HideShareButton() {
  if (QmUIButton* b = Button_Share.Get()) b->GetGameObject()->SetActive(false);
  if (QmUIChildWidgetAlign* align = ButtonAlign.Get()) align->ReAlign();
}

void QmUIWindowTutorialReward::OnClick_GameFeed() {
  // Sorted as a copy, so m_rewards keeps its order for another click.
  std::vector<std::shared_ptr<GivenReward>> sorted = m_rewards;
  // Without a table row for the box, as when BoxId falls back to 0 and no such row exists, the
  // rewards are shared in the order they were given.
  if (Quenmar::GameData::DBC_BoxData::GetData(BoxId(), false)) {
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const std::shared_ptr<GivenReward>& a, const std::shared_ptr<GivenReward>& b) {
                       // Ascending, so the lowest rate comes first: rates 5, 0.5, 5 become 0.5, 5,
                       // 5, and the two equal ones keep their order. Null entries count as 0 and
                       // move to the front; the loop below drops them.
                       const float ra = a && a->reward ? GetBoxItemRate(*a->reward) : 0;
                       const float rb = b && b->reward ? GetBoxItemRate(*b->reward) : 0;
                       return ra < rb;
                     });
  }
  std::vector<std::shared_ptr<Reward>> rewards;
  for (const std::shared_ptr<GivenReward>& given : sorted)
    if (given && given->reward) rewards.push_back(given->reward);
  if (QmUIWindowTimelineWrite* write = QmUIMode::WindowTimelineWrite()) write->SetGameFeedWrite_Box(rewards);
}
