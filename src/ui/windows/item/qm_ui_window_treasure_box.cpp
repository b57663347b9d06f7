/*
 * Shows a treasure box, lets the player pick rewards from a select box, and confirms the picks
 * before the open request is queued. The box window takes an inventory stack or plain table rows,
 * stores the box state and fills its list from the table's reward arrays. Its open button branches
 * on the box type: a select box hands stack and box row to the pick window, another type queues
 * the random open request at once. The pick window gives its rows callbacks into its selection and
 * passes the finished selection on. Closing the confirm window reopens the pick window from the
 * stack and row it still holds.
 */
#include "ui/windows/item/qm_ui_window_treasure_box.h"

#include <algorithm>
#include <utility>

#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "context/field/qm_field_world.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/util/qm_util_widget_kit.h"
#include "field/placement/object_manager.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/box_data.h"
#include "gamedata/items/box_rules.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/ref_game_string.h"
#include "gamedata/tables/ref_message_box.h"
#include "requests/qm_request_lucky_box.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/economy/qm_ui_layout_treasure_item_slot.h"
#include "ui/windows/item/qm_ui_window_popup_item_sell.h"
#include "ui/windows/item/qm_ui_window_item_info.h"

RT_RECORD(QmUIWindowTreasureBox, QmUIWindow, RT_FIELD(Sprite_Item_Icon), RT_FIELD(Widget_Box_Info),
          RT_FIELD(Widget_ItemList), RT_FIELD(Widget_Blind_Info), RT_FIELD(Label_ItemName), RT_FIELD(Label_ItemInfo),
          RT_FIELD(Label_ItemTypeInfo), RT_FIELD(ItemListScrollView), RT_FIELD(ItemListRect), RT_FIELD(m_buttonGroup))
QM_UI_WINDOW_REGISTER(WindowTreaseurBox, Treasurebox, QmUIWindowTreasureBox)
RT_RECORD(QmUIWindowTreasureBoxSelect, QmUIWindow, RT_FIELD(Sprite_Item_Icon), RT_FIELD(ItemListScrollView),
          RT_FIELD(ItemListRect), RT_FIELD(Label_Item_Count), RT_FIELD(Label_Item_SelectCount), RT_FIELD(Button_Open))
QM_UI_WINDOW_REGISTER(WindowTreaseurSelectBox, Treasurebox_Select, QmUIWindowTreasureBoxSelect)
RT_RECORD(QmUIWindowTreasureBoxSelectConfirm, QmUIWindow, RT_FIELD(Sprite_Item_Icon), RT_FIELD(ItemListScrollView),
          RT_FIELD(ItemListRect))
QM_UI_WINDOW_REGISTER(WindowTreaseurSelectConfirm, Popup_Treasurebox_Select, QmUIWindowTreasureBoxSelectConfirm)

using Quenmar::GameData::DBC_BoxData;
using Quenmar::GameData::DBC_ItemData;
using Quenmar::GameData::QmBoxRules;
using Quenmar::GameData::QmString;
using Quenmar::GameData::Ref_GameString;
using Quenmar::GameData::Ref_MessageBox;

// The one list is expanded for the name table, the registration and the constructor's binding, so
// a new button handler is added here and reaches all three.
#define QM_UI_TREASURE_METHODS(X) X(OnClick_Open) X(OnClick_Sell)
RT_MESSAGE_NAMES(QmUITreasureMessages, QM_UI_TREASURE_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_TREASURE_METHODS)

namespace {

// Without a QmTask instance the routine is dropped and the click has no effect.
void Queue(const char* name, rt::Routine routine) {
  if (QmTask* task = QmTask::Get()) task->Request(QmNamedRoutine{name, std::move(routine)}, false, {}, 100, 0);
}
// With a null sprite or item the sprite keeps the picture it had.
void ShowIcon(rt::ui::UISprite* sprite, const DBC_ItemData* item) {
  if (sprite && item) QmUtil::SetSpriteInfo(sprite, item->AtlasType, std::string(item->IconId()));
}
void ShowObject(rt::Component* c, bool show) {
  if (c) c->GetGameObject()->SetActive(show);
}
// Rows of one list of records, from the top.
void LayOut(QmUILayoutScrollView* list, const QmUILayoutScrollView::Records& records) {
  if (!list) return;
  // The clears come before the new layout so that rows and scroll position of the box shown before
  // do not carry over. An empty record list still passes through here and leaves the list cleared.
  list->ClearLayout(false);
  list->ClearStartPosition();
  list->AutoSettingLayout(false, static_cast<int>(records.size()), &records);
  list->RefreshScrollView(true, false);
}
// The row template sits inactive below its list.
template <class Row>
void InitRows(QmUILayoutScrollView* list) {
  // A list that already has a template is left alone, so a repeated call neither adds a second one
  // nor initializes the prefab again.
  if (!list || !list->m_LayoutBasePrefab.empty()) return;
  // The true argument includes inactive objects; the inactive template would be missed without it.
  // The first match becomes the template.
  auto rows = list->GetGameObject()->GetComponentsInChildren<Row>(true);
  if (rows.empty()) return;
  list->m_LayoutBasePrefab.push_back({rt::Ref<QmUILayoutDrawItem>(rows.front()), 0, 0, 0});
  list->InitBasePrefab(true);
}

}  // namespace

// ---- The box window

QmUIWindowTreasureBox::QmUIWindowTreasureBox() { RT_MESSAGE_METHODS(QmUITreasureMessages, QM_UI_TREASURE_METHODS); }
QmUIWindowTreasureBox::~QmUIWindowTreasureBox() = default;
void QmUIWindowTreasureBox::OnAwakeUI() { InitRows<QmUILayoutTreasureItemSlot>(ItemListScrollView.Get()); }

// Keeps the stack, which the open and sell buttons need. The checks come before the first
// assignment, so a rejected call leaves the previous showing's state whole.
void QmUIWindowTreasureBox::ShowTreasureBox(std::shared_ptr<CDInventoryStackItem> item, const DBC_BoxData* BoxData) {
  if (!item || !BoxData || !item->ItemData()) return;
  mCurrentStackItem = std::move(item);
  // The parameter is empty after the move, so the item row is read through the member.
  Present(mCurrentStackItem->ItemData(), BoxData, true);
}

void QmUIWindowTreasureBox::ShowTreasureBox(const DBC_ItemData* itemData, const DBC_BoxData* boxData,
                                            bool isShowButtonGroup) {
  if (!itemData || !boxData) return;
  // Drops the stack of an earlier showing. Both button handlers return without a stack, so after
  // this overload they do nothing even if the button group is shown.
  mCurrentStackItem.reset();
  Present(itemData, boxData, isShowButtonGroup);
}

// Shared end of both overloads, which have checked the two pointers. State is stored first because
// SetContents() reads mBoxData and BoxType, and the window is shown last, once its content is in
// place.
void QmUIWindowTreasureBox::Present(const DBC_ItemData* item, const DBC_BoxData* box, bool buttons) {
  mBoxData = box;
  BoxId = box->BoxId();
  BoxName = std::string(item->Name());
  // The table value is cast unchecked. Code further on tests only for SELECT, so other values take
  // the random path.
  BoxType = static_cast<Type_BoxItemType>(box->BoxType());
  IconId = std::string(item->IconId());
  ItemID = item->ItemId();
  ShowIcon(Sprite_Item_Icon.Get(), item);
  if (Label_ItemName) Label_ItemName->SetText(BoxName);
  if (Label_ItemInfo) Label_ItemInfo->SetText(std::string(item->Desc()));
  // The preview flag switches exactly one of the two widgets on: the item list or the blind info.
  ShowObject(Widget_ItemList.Get(), box->IsPreview());
  ShowObject(Widget_Blind_Info.Get(), !box->IsPreview());
  // Cleared for a box without preview too, so that Contents() and GetBoxItemRate() do not answer
  // with the previous box's data.
  m_contents.clear();
  ItemRateDic.clear();
  if (box->IsPreview()) SetContents();
  ShowObject(m_buttonGroup.Get(), buttons);
  ShowWindow(this);
}

void QmUIWindowTreasureBox::SetContents() {
  const DBC_BoxData& box = *mBoxData;
  // An item listed twice keeps two rows, but its rates are summed per id: item 7 at rates 30 and
  // 20 gives two rows and ItemRateDic[7] = 50.
  auto add = [&](int32_t id, int32_t count, int32_t rate) {
    m_contents.push_back({id, count, rate});
    ItemRateDic[id] += rate;
  };
  if (BoxType == Type_BoxItemType::SELECT) {
    if (Label_ItemTypeInfo)
      Label_ItemTypeInfo->SetText(QmString::Get(Ref_GameString::Box_Select_Desc, {box.SelRewItemCnt()}).value_or(""));
    // Ids and counts are parallel arrays and the loop stops at the shorter one: 4 ids with 3
    // counts give 3 rows. The rate is 0 because the player chooses these rewards.
    for (size_t i = 0; i < box.SelRewItemIdListArray.size() && i < box.SelRewCntListArray.size(); ++i)
      add(box.SelRewItemIdListArray[i], box.SelRewCntListArray[i], 0);
  } else {
    // Counts the groups that hold at least one item, for the description text: three groups with
    // one empty give 2.
    int filled = 0;
    for (const QmBoxRules::RandomGroup& list : QmBoxRules::RandomGroups(box)) {
      if (!list.items->empty()) ++filled;
      for (size_t i = 0; i < list.items->size() && i < list.counts->size() && i < list.rates->size(); ++i)
        add((*list.items)[i], (*list.counts)[i], (*list.rates)[i]);
    }
    if (Label_ItemTypeInfo)
      Label_ItemTypeInfo->SetText(QmString::Get(Ref_GameString::Box_Random_Desc, {filled}).value_or(""));
  }
  // Lowest rate first, then lower id, then lower count: id 5 at rate 10, id 3 at rate 10 and id 9
  // at rate 2 become 9, 3, 5. The row's own rate is compared, not the sum in ItemRateDic. In a
  // select box the rates are all 0, so the id decides.
  std::stable_sort(m_contents.begin(), m_contents.end(), [](const TreasureItemData& a, const TreasureItemData& b) {
    if (a.ItemRate != b.ItemRate) return a.ItemRate < b.ItemRate;
    if (a.ItemId != b.ItemId) return a.ItemId < b.ItemId;
    return a.ItemCount < b.ItemCount;
  });
  // Built after the sort, so the rows on screen follow the order of Contents().
  QmUILayoutScrollView::Records records;
  for (const TreasureItemData& c : m_contents)
    records.push_back(std::make_shared<QmUILayoutTreasureItemSlot::ItemSlotData>(c.ItemId, c.ItemCount, ItemListRect.Get()));
  LayOut(ItemListScrollView.Get(), records);
}

// The summed rate of an item. Select boxes and boxes without preview give 0, as does an id the box
// does not list.
int32_t QmUIWindowTreasureBox::GetBoxItemRate(int32_t itemId) const {
  auto it = ItemRateDic.find(itemId);
  return it != ItemRateDic.end() ? it->second : 0;
}

void QmUIWindowTreasureBox::OnClick_Open() {
  if (!mCurrentStackItem || !mBoxData) return;
  if (BoxType == Type_BoxItemType::SELECT) {
    // The stack pointer is copied, not moved, so this window can still open or sell after the pick
    // window has taken it.
    if (QmUIWindowTreasureBoxSelect* w = QmUIMode::WindowTreaseurSelectBox())
      w->ShowTreasureSelectBox(mCurrentStackItem, mBoxData);
    return;
  }
  Queue("QmRequest.OpenRandomBox", QmRequestLuckyBox::OpenRandomBox(mCurrentStackItem->Item_ID()));
}

void QmUIWindowTreasureBox::OnClick_Sell() {
  ObjectManager* objects = ObjectManager::instance();
  // A missing ObjectManager counts as FieldType::None, which the next check rejects, so selling
  // needs one of the two named field types.
  const FieldType type = objects ? objects->CurFieldType() : FieldType::None;
  if ((type != FieldType::Dovrel && type != FieldType::Room) || !mCurrentStackItem) return;
  // Must come before Open(): the popup gets no callback from here, so its sell button works on the
  // stack held by the item info window.
  if (QmUIWindowItemInfo* info = QmUIMode::WindowItemInfo()) info->SetCurrentStackItem(mCurrentStackItem);
  QmUIWindowPopupItemSell::Open(mCurrentStackItem->Item_ID(), mCurrentStackItem->Item_Count());
}

void QmUIWindowTreasureBox::Close() {
  if (IsShowWindow()) CloseWindow(this);
}

// ---- The select window

#define QM_UI_TREASURE_SELECT_METHODS(X) X(OnClick_Open)
// OnClick_Open is already among the names registered for the box window, so this list is not
// registered again.
RT_MESSAGE_NAMES(QmUITreasureSelectMessages, QM_UI_TREASURE_SELECT_METHODS)

QmUIWindowTreasureBoxSelect::QmUIWindowTreasureBoxSelect() {
  RT_MESSAGE_METHODS(QmUITreasureSelectMessages, QM_UI_TREASURE_SELECT_METHODS);
}
QmUIWindowTreasureBoxSelect::~QmUIWindowTreasureBoxSelect() = default;
void QmUIWindowTreasureBoxSelect::OnAwakeUI() { InitRows<QmUILayoutTreasureItemSelectSlot>(ItemListScrollView.Get()); }

// Starts a fresh selection. The stack comes by value, which matters when the confirm window passes
// this window's own mCurrentStackItem back: the argument is a separate copy, so moving it into the
// member loses nothing.
void QmUIWindowTreasureBoxSelect::ShowTreasureSelectBox(std::shared_ptr<CDInventoryStackItem> item,
                                                        const DBC_BoxData* BoxData) {
  if (!item || !BoxData) return;
  mCurrentStackItem = std::move(item);
  mCurrentBoxData = BoxData;
  BoxId = BoxData->BoxId();
  CurrentCount = 0;
  LimitCount = BoxData->SelRewItemCnt();
  // The item row may be missing; the name is then empty and the icon stays as it was.
  const DBC_ItemData* row = mCurrentStackItem->ItemData();
  BoxName = row ? std::string(row->Name()) : std::string();
  SelectIdList.clear();
  SelectItemList.clear();
  ShowIcon(Sprite_Item_Icon.Get(), row);
  if (Label_Item_Count) Label_Item_Count->SetText(std::to_string(LimitCount));
  UpdateCounter();
  QmUILayoutScrollView::Records records;
  // The rows reach the window's choice through their records.
  rt::Ref<QmUIWindowTreasureBoxSelect> self(this);
  // The callbacks test the window reference on every call. Once it is empty, a row reads as not
  // selected and its select and deselect calls do nothing.
  QmTreasureChoice choice;
  choice.isSelected = [self](int32_t itemId) { return self && self->IsSelectedItem(itemId); };
  choice.select = [self](const SelectTreasureItem& item) {
    if (self) self->SelectItem(item);
  };
  choice.deselect = [self](int32_t itemId) {
    if (self) self->DeselectItem(itemId);
  };
  for (size_t i = 0; i < BoxData->SelRewItemIdListArray.size() && i < BoxData->SelRewCntListArray.size(); ++i) {
    auto record = std::make_shared<QmUILayoutTreasureItemSelectSlot::ItemSlotData>(
        BoxData->SelRewItemIdListArray[i], BoxData->SelRewCntListArray[i], ItemListRect.Get());
    record->choice = choice;
    records.push_back(std::move(record));
  }
  LayOut(ItemListScrollView.Get(), records);
  ShowWindow(this);
  // UpdateCounter() above compares 0 picks with the limit, which would enable the button for a
  // limit of 0. This turns it off in that case as well.
  if (Button_Open) Button_Open->SetIsEnabled(false);
}

// To be called after each change of CurrentCount. With a limit of 3, two picks show "(2/3)" with
// the button off, and the third enables it.
void QmUIWindowTreasureBoxSelect::UpdateCounter() {
  if (Label_Item_SelectCount) Label_Item_SelectCount->SetText(rt::Format("({0}/{1})", {CurrentCount, LimitCount}));
  if (Button_Open) Button_Open->SetIsEnabled(CurrentCount == LimitCount);
}

void QmUIWindowTreasureBoxSelect::SelectItem(const SelectTreasureItem& item) {
  // A full selection is not changed: the player gets a message and has to deselect something
  // first.
  if (CurrentCount >= LimitCount) {
    QmString::MsgBox(Ref_MessageBox::Box_Select_Fail, {}, {CurrentCount});
    return;
  }
  // The two lists grow together. Ids are not checked for repeats, so an id selected twice uses two
  // of the allowed picks.
  SelectItemList.push_back(item);
  SelectIdList.push_back(item.ItemID);
  CurrentCount = static_cast<int32_t>(SelectItemList.size());
  UpdateCounter();
}

void QmUIWindowTreasureBoxSelect::DeselectItem(int32_t itemId) {
  auto id = std::find(SelectIdList.begin(), SelectIdList.end(), itemId);
  // An unknown id leaves before either list is touched, which keeps both at the same length.
  if (id == SelectIdList.end()) return;
  SelectIdList.erase(id);
  for (auto it = SelectItemList.rbegin(); it != SelectItemList.rend(); ++it)
    if (it->ItemID == itemId) {
      // erase() needs a forward iterator, and base() of a reverse iterator points one element past
      // it. For ids 4, 7, 9 and a search for 7, it.base() is at 9 and std::next(it).base() is at
      // 7.
      SelectItemList.erase(std::next(it).base());
      break;
    }
  CurrentCount = static_cast<int32_t>(SelectItemList.size());
  UpdateCounter();
}

bool QmUIWindowTreasureBoxSelect::IsSelectedItem(int32_t itemId) const {
  return std::find(SelectIdList.begin(), SelectIdList.end(), itemId) != SelectIdList.end();
}

void QmUIWindowTreasureBoxSelect::OnClick_Open() {
  // The count is tested here as well, so the handler does not depend on the button's enabled
  // state.
  if (CurrentCount != LimitCount || !mCurrentStackItem) return;
  if (QmUIWindowTreasureBoxSelectConfirm* w = QmUIMode::WindowTreaseurSelectConfirm())
    w->ShowTreasureBox(SelectItemList, mCurrentStackItem->Item_ID());
}

void QmUIWindowTreasureBoxSelect::Close() {
  if (IsShowWindow()) CloseWindow(this);
}

// ---- The confirm window

#define QM_UI_TREASURE_CONFIRM_METHODS(X) X(OnClick_Open) X(OnClick_Back)
// Of these two names only OnClick_Back is new to this file's registrations, hence the shorter list
// below.
RT_MESSAGE_NAMES(QmUITreasureConfirmMessages, QM_UI_TREASURE_CONFIRM_METHODS)
#define QM_UI_TREASURE_BACK_METHODS(X) X(OnClick_Back)
RT_REGISTER_MESSAGE_NAMES(QM_UI_TREASURE_BACK_METHODS)

QmUIWindowTreasureBoxSelectConfirm::QmUIWindowTreasureBoxSelectConfirm() {
  RT_MESSAGE_METHODS(QmUITreasureConfirmMessages, QM_UI_TREASURE_CONFIRM_METHODS);
}
QmUIWindowTreasureBoxSelectConfirm::~QmUIWindowTreasureBoxSelectConfirm() = default;
void QmUIWindowTreasureBoxSelectConfirm::OnAwakeUI() { InitRows<QmUILayoutTreasureItemSlot>(ItemListScrollView.Get()); }

void QmUIWindowTreasureBoxSelectConfirm::ShowTreasureBox(const std::vector<SelectTreasureItem>& itemIdList,
                                                          int32_t itemId) {
  // Reached with an empty list when the box allows 0 picks; nothing is changed or shown then.
  if (itemIdList.empty()) return;
  mItemId = itemId;
  ShowIcon(Sprite_Item_Icon.Get(), DBC_ItemData::GetData(itemId, false));
  SelectItemList.clear();
  QmUILayoutScrollView::Records records;
  for (const SelectTreasureItem& picked : itemIdList) {
    // The request gets distinct ids while the list shows a row per pick: picks 4, 4, 9 give three
    // rows but the ids 4 and 9.
    if (std::find(SelectItemList.begin(), SelectItemList.end(), picked.ItemID) == SelectItemList.end())
      SelectItemList.push_back(picked.ItemID);
    records.push_back(
        std::make_shared<QmUILayoutTreasureItemSlot::ItemSlotData>(picked.ItemID, picked.ItemCount, ItemListRect.Get()));
  }
  LayOut(ItemListScrollView.Get(), records);
  ShowWindow(this);
}

void QmUIWindowTreasureBoxSelectConfirm::OnClick_Open() {
  // Sends the box's item id and the reward ids; the counts shown in the rows are not part of the
  // request.
  Queue("QmRequest.OpenSelectBox", QmRequestLuckyBox::OpenSelectBox(mItemId, SelectItemList));
}

void QmUIWindowTreasureBoxSelectConfirm::OnClick_Back() { Close(); }

void QmUIWindowTreasureBoxSelectConfirm::Close() {
  // Back to picking from zero for the same box.
  if (QmUIWindowTreasureBoxSelect* select = QmUIMode::WindowTreaseurSelectBox())
    select->ShowTreasureSelectBox(select->mCurrentStackItem, select->mCurrentBoxData);
  // The shown check covers only the closing; the pick window above is reopened either way,
  // provided it still has its stack and box row.
  if (IsShowWindow()) CloseWindow(this);
}
