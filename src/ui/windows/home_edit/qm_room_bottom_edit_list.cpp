// The edit bar's two lists over the working inventory: the object list with its four tabs, their
// location filters, three sort keys with a direction each, the keyword search and the slot-free
// marks; the skin list of every skin kind. Each tab keeps its own state (EditCategoryStatus).

#include <algorithm>
#include <any>

#include "runtime/base/format.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_input.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/widgets/ui_label.h"
#include "context/client_data.h"
#include "context/edit/cd_edit_mode.h"
#include "context/home/cd_home.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/user/cd_user.h"
#include "field_overlay/qm_home_balloons.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/ref_game_string.h"
#include "gamedata/tables/ref_ui_string.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/kit/qm_ui_swipe_toggle.h"
#include "ui_base/shared/qm_ui_tween_anim.h"
#include "ui/slots/common/qm_slot_tutorial.h"
#include "ui/slots/economy/qm_ui_layout_inventory_slot.h"
#include "ui/slots/ports/qm_slot_edit_windows_port.h"
#include "ui/windows/home_edit/qm_home_edit_common.h"
#include "ui/windows/home_edit/qm_home_edit_item_windows.h"
#include "ui/windows/home_edit/qm_ui_room_skin_slot.h"
#include "ui/windows/home_edit/qm_ui_window_room_bottom_edit.h"

using Quenmar::GameData::DBC_ItemData;
using Quenmar::GameData::QmString;
using Quenmar::GameData::Ref_GameString;
using Quenmar::GameData::Ref_UIString;
using Quenmar::GameData::Type_ItemPlaceType;
using SlotData = QmUILayoutInventorySlot::ItemSlotData;
using StackPtr = std::shared_ptr<CDInventoryStackItem>;

// Handlers the bar's template binds; the filter toggles pass their own value.
#define QM_ROOM_BOTTOM_EDIT_LIST_MESSAGES(X)                                                               \
  X(OnClick_Toggle_Total)                                                                                  \
  X(OnClick_Toggle_Food) X(OnClick_Toggle_Furniture) X(OnClick_Toggle_FarmCraft) X(OnToggle_Furniture_INDOOR) \
  X(OnToggle_Furniture_OUTDOOR) X(OnToggle_Furniture_FLOOR) X(OnToggle_Furniture_WALL)                      \
  X(OnToggle_FarmCraft_INDOOR) X(OnToggle_FarmCraft_OUTDOOR) X(OnToggle_SortList_AMOUNT)                    \
  X(OnToggle_SortList_SIZE) X(OnToggle_SortList_DECO) X(OnClick_SortList) X(OnClick_SearchByKeyword)        \
  X(OnClick_SearchToggle) X(OnButton_Toggle_FreeIven) X(OnButton_Toggle_FreeSkinIven) \
  X(OnClick_Filter_Furniture) X(OnClick_Filter_FarmCraft) X(OnClick_Filter_SortList) X(OnClick_OpenZoneEdit)
// The handler list is expanded twice, once for the name constants read as M:: below and once for
// their registration. A new handler needs an entry in the list as well as its RegisterMessage call
// in RegisterListMessages.
RT_MESSAGE_NAMES(QmRoomBottomEditListMessages, QM_ROOM_BOTTOM_EDIT_LIST_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_ROOM_BOTTOM_EDIT_LIST_MESSAGES)

// ---- EditCategoryStatus

EditCategoryStatus::EditCategoryStatus(EditSearchType type) : SearchType(type) {
  // The toggles start as true, so each case only switches off what its tab does not use. Total and
  // furniture keep all four, food is left with FLOOR, and farm and craft with INDOOR and OUTDOOR.
  switch (type) {
    case EditSearchType::TOTAL:
      SortType = EditSortType::SORTINDEX;
      break;
    case EditSearchType::FURNITURE:
      SortType = EditSortType::DECO;
      break;
    case EditSearchType::FOOD:
      SortType = EditSortType::TOTALCOUNT;
      Toggle_INDOOR = Toggle_OUTDOOR = Toggle_WALL = false;
      break;
    case EditSearchType::FARMCRAFT:
      SortType = EditSortType::SIZE;
      Toggle_FLOOR = Toggle_WALL = false;
      break;
    default:
      break;
  }
  // Must come after the switch, because SelectType() reads the toggles that the switch has just
  // set.
  mSelectType = SelectType();
}

int32_t EditCategoryStatus::SelectType() const {
  int32_t bits = 0;
  if (Toggle_INDOOR) bits |= EditSelect_INDOOR;
  if (Toggle_OUTDOOR) bits |= EditSelect_OUTDOOR;
  if (Toggle_WALL) bits |= EditSelect_WALL;
  if (Toggle_FLOOR) bits |= EditSelect_FLOOR;
  return bits == 0 ? EditSelect_NONE : bits;
}

void EditCategoryStatus::CopyData(const EditCategoryStatus& data) {
  SearchType = data.SearchType;
  // Worked out from the source's toggles instead of copied, so a value given to the source through
  // SetSelectType() is not carried over.
  mSelectType = data.SelectType();
  SortType = data.SortType;
  Toggle_INDOOR = data.Toggle_INDOOR;
  Toggle_OUTDOOR = data.Toggle_OUTDOOR;
  Toggle_FLOOR = data.Toggle_FLOOR;
  Toggle_WALL = data.Toggle_WALL;
  Sort_AMOUNT_Des = data.Sort_AMOUNT_Des;
  Sort_SIZE_Des = data.Sort_SIZE_Des;
  Sort_DECO_Des = data.Sort_DECO_Des;
}

std::string EditCategoryStatus::ToString() const {
  // Covers the four location toggles; the sort key and its directions are left out.
  return rt::Format("Toggle_INDOOR:{0}, Toggle_OUTDOOR:{1}, Toggle_FLOOR :{2}, Toggle_WALL:{3}",
                    {Toggle_INDOOR, Toggle_OUTDOOR, Toggle_FLOOR, Toggle_WALL});
}

// ---- Messages

namespace {

// Reads the bound toggle, or the one in UIToggle::current when the window has none bound. With
// neither, the answer is false.
bool ValueOf(const rt::Ref<rt::ui::UIToggle>& own) {
  if (own) return own->value();
  rt::ui::UIToggle* current = rt::ui::UIToggle::current;
  return current && current->value();
}

// A string id without a text gives an empty string, so a label is then blanked instead of keeping
// its old text.
std::string Ui(Ref_UIString id) { return QmString::Get(id).value_or(""); }
std::string Game(Ref_GameString id) { return QmString::Get(id).value_or(""); }

void SetLabel(const rt::Ref<rt::ui::UILabel>& label, Ref_UIString id) {
  if (label) label->SetText(rt::Format("{0}", {Ui(id)}));
}

void Show(const rt::Ref<rt::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

template <class T>
void ShowOwner(const rt::Ref<T>& component, bool on) {
  if (component) component->GetGameObject()->SetActive(on);
}

void Select(const rt::Ref<QmUIToggledObjects>& button, bool on, bool instant) {
  if (button) button->SetActive(on, instant);
}

// The list builders call this after each build, so that the free marks on the field follow the
// same toggle as the rows. Without the balloon panel it does nothing.
void RedrawFreeMarks(bool forceHide) {
  if (QmUIPanelFieldBalloon* balloons = QmUIPanelFieldBalloon::Get()) QmHomeBalloons(*balloons).SettingInvenFreeBalloon(forceHide);
}

}  // namespace

// The handlers capture this directly, so the registrations must not outlive the window.
void QmUIWindowRoomBottomEdit::RegisterListMessages() {
  namespace M = QmRoomBottomEditListMessages;
  RegisterMessage(std::string(M::OnClick_Toggle_Total), [this](const std::any&) { OnClick_Toggle_Total(); });
  RegisterMessage(std::string(M::OnClick_Toggle_Food), [this](const std::any&) { OnClick_Toggle_Food(); });
  // The false says that the tab itself was pressed, which does nothing when the tab is already
  // open. The filter handlers pass true to get the list rebuilt in any case.
  RegisterMessage(std::string(M::OnClick_Toggle_Furniture), [this](const std::any&) { OnClick_Toggle_Furniture(false); });
  RegisterMessage(std::string(M::OnClick_Toggle_FarmCraft), [this](const std::any&) { OnClick_Toggle_FarmCraft(false); });
  // A toggle also reports when it starts: only a changed filter switches the tab.
  struct Filter {
    std::string_view name;
    rt::Ref<rt::ui::UIToggle> QmUIWindowRoomBottomEdit::*toggle;
    EditCategoryStatus QmUIWindowRoomBottomEdit::*status;
    bool EditCategoryStatus::*flag;
    void (QmUIWindowRoomBottomEdit::*handler)(bool);
  };
  using W = QmUIWindowRoomBottomEdit;
  using S = EditCategoryStatus;
  // Each entry ties a message to the toggle it comes from, the status flag that stores its value
  // and the handler to run. A wrong pairing would still compile, since the members of each column
  // share one type, so keep the four names of an entry in step.
  const Filter filters[] = {
      {M::OnToggle_Furniture_INDOOR, &W::Toggle_Furniture_INDOOR, &W::EditStatus_Furniture, &S::Toggle_INDOOR,
       &W::OnToggle_Furniture_INDOOR},
      {M::OnToggle_Furniture_OUTDOOR, &W::Toggle_Furniture_OUTDOOR, &W::EditStatus_Furniture, &S::Toggle_OUTDOOR,
       &W::OnToggle_Furniture_OUTDOOR},
      {M::OnToggle_Furniture_FLOOR, &W::Toggle_Furniture_FLOOR, &W::EditStatus_Furniture, &S::Toggle_FLOOR,
       &W::OnToggle_Furniture_FLOOR},
      {M::OnToggle_Furniture_WALL, &W::Toggle_Furniture_WALL, &W::EditStatus_Furniture, &S::Toggle_WALL,
       &W::OnToggle_Furniture_WALL},
      {M::OnToggle_FarmCraft_INDOOR, &W::Toggle_FarmCraft_INDOOR, &W::EditStatus_FarmCraft, &S::Toggle_INDOOR,
       &W::OnToggle_FarmCraft_INDOOR},
      {M::OnToggle_FarmCraft_OUTDOOR, &W::Toggle_FarmCraft_OUTDOOR, &W::EditStatus_FarmCraft, &S::Toggle_OUTDOOR,
       &W::OnToggle_FarmCraft_OUTDOOR},
  };
  // The entry is captured by value, because the local table is gone by the time a message arrives.
  for (const Filter& f : filters)
    RegisterMessage(std::string(f.name), [this, f](const std::any&) {
      const bool value = ValueOf(this->*f.toggle);
      if ((this->*f.status).*f.flag != value) (this->*f.handler)(value);
    });
  RegisterMessage(std::string(M::OnToggle_SortList_AMOUNT), [this](const std::any&) { OnToggle_SortList_AMOUNT(); });
  RegisterMessage(std::string(M::OnToggle_SortList_SIZE), [this](const std::any&) { OnToggle_SortList_SIZE(); });
  RegisterMessage(std::string(M::OnToggle_SortList_DECO), [this](const std::any&) { OnToggle_SortList_DECO(); });
  RegisterMessage(std::string(M::OnClick_SortList), [this](const std::any&) { OnClick_SortList(); });
  RegisterMessage(std::string(M::OnClick_SearchByKeyword), [this](const std::any&) { OnClick_SearchByKeyword(); });
  RegisterMessage(std::string(M::OnClick_SearchToggle), [this](const std::any&) { OnClick_SearchToggle(); });
  RegisterMessage(std::string(M::OnButton_Toggle_FreeIven), [this](const std::any&) { OnButton_Toggle_FreeIven(); });
  RegisterMessage(std::string(M::OnButton_Toggle_FreeSkinIven),
                  [this](const std::any&) { OnButton_Toggle_FreeSkinIven(); });
  RegisterMessage(std::string(M::OnClick_Filter_Furniture), [this](const std::any&) { OnClick_Filter_Furniture(); });
  RegisterMessage(std::string(M::OnClick_Filter_FarmCraft), [this](const std::any&) { OnClick_Filter_FarmCraft(); });
  RegisterMessage(std::string(M::OnClick_Filter_SortList), [this](const std::any&) { OnClick_Filter_SortList(); });
  RegisterMessage(std::string(M::OnClick_OpenZoneEdit), [this](const std::any&) { OnClick_OpenZoneEdit(); });
}

namespace {

// A fold-out panel is open while its tween has it unfolded. Its own tween, not the window's show
// and hide ones: the bar's every show would unfold it.
void TogglePanel(const rt::Ref<QmUITweenAnimPlayer>& panel) {
  if (!panel) return;
  // The half-way scale decides, so a press in the middle of a tween works too: at a y scale of 0.3
  // the panel unfolds, at 0.8 it folds.
  panel->SetActiveWithTween(panel->GetTransform()->LocalScale().y <= 0.5f, false, false);
}

}  // namespace

void QmUIWindowRoomBottomEdit::OnClick_Filter_Furniture() { TogglePanel(Filter_Furniture); }
void QmUIWindowRoomBottomEdit::OnClick_Filter_FarmCraft() { TogglePanel(Filter_FarmCraft); }
void QmUIWindowRoomBottomEdit::OnClick_Filter_SortList() { TogglePanel(Filter_SortList); }

// ---- Tabs

EditCategoryStatus* QmUIWindowRoomBottomEdit::GetCurrentCategoryStatus() {
  // Returns the live status, so changes made through the pointer are kept by the tab. A search
  // type without a tab gives null, and the callers have to test for it.
  switch (CurrentSearchType) {
    case EditSearchType::TOTAL:
      return &EditStatus_Total;
    case EditSearchType::FURNITURE:
      return &EditStatus_Furniture;
    case EditSearchType::FOOD:
      return &EditStatus_Food;
    case EditSearchType::FARMCRAFT:
      return &EditStatus_FarmCraft;
    default:
      return nullptr;
  }
}

// Picks the direction flag that belongs to the status's own sort key, in the form SortByType
// expects: true lists the smallest value first. Keys without a direction, such as SORTINDEX, give
// false.
bool QmUIWindowRoomBottomEdit::GetRevert(const EditCategoryStatus& status) {
  switch (status.SortType) {
    case EditSortType::DECO:
      return status.Sort_DECO_Des;
    case EditSortType::SIZE:
      return status.Sort_SIZE_Des;
    case EditSortType::TOTALCOUNT:
      return status.Sort_AMOUNT_Des;
    default:
      return false;
  }
}

void QmUIWindowRoomBottomEdit::OnClick_Toggle_Total() {
  // Pressing the open tab again must not rebuild the list, because the rebuild below does not keep
  // the scroll position.
  if (CurrentSearchType == EditSearchType::TOTAL) return;
  CurrentSearchType = EditSearchType::TOTAL;
  SetInventorySort(EditSearchType::TOTAL, EditStatus_Total.SelectType(), EditStatus_Total.SortType, false,
                   GetRevert(EditStatus_Total));
  // Comes after the type has been set, because InitSortList works on the status of the current
  // tab.
  InitSortList();
}

void QmUIWindowRoomBottomEdit::OnClick_Toggle_Food() {
  if (CurrentSearchType == EditSearchType::FOOD) return;
  CurrentSearchType = EditSearchType::FOOD;
  // InitSortList offers the amount button alone on this tab, so the amount direction is read
  // without going through GetRevert().
  SetInventorySort(EditSearchType::FOOD, EditStatus_Food.SelectType(), EditStatus_Food.SortType, false,
                   EditStatus_Food.Sort_AMOUNT_Des);
  InitSortList();
}

void QmUIWindowRoomBottomEdit::OnClick_Toggle_Furniture(bool isFilter) {
  // A filter change has to pass this check: the tab may well be open already, and its list still
  // has to be built again with the new bits.
  if (!isFilter && CurrentSearchType == EditSearchType::FURNITURE) return;
  CurrentSearchType = EditSearchType::FURNITURE;
  // A filter message can arrive while another tab is current. No tab button was pressed then, so
  // the button has to be set from here.
  if (isFilter) MarkCurrentTab();
  SetInventorySort(EditSearchType::FURNITURE, EditStatus_Furniture.SelectType(), EditStatus_Furniture.SortType, false,
                   GetRevert(EditStatus_Furniture));
  InitSortList();
}

void QmUIWindowRoomBottomEdit::OnClick_Toggle_FarmCraft(bool isFilter) {
  if (!isFilter && CurrentSearchType == EditSearchType::FARMCRAFT) return;
  CurrentSearchType = EditSearchType::FARMCRAFT;
  if (isFilter) MarkCurrentTab();
  EditCategoryStatus& status = EditStatus_FarmCraft;
  // The farm and craft tab has no deco sort: it falls back to size.
  bool direction = false;
  if (status.SortType == EditSortType::DECO || status.SortType == EditSortType::SIZE) {
    // Written back to the status and not just used for this build, so that InitSortList marks the
    // size button as well. A status on DECO with Sort_SIZE_Des set thus lists the smallest size
    // first.
    status.SortType = EditSortType::SIZE;
    direction = status.Sort_SIZE_Des;
  } else if (status.SortType == EditSortType::TOTALCOUNT) {
    direction = status.Sort_AMOUNT_Des;
  }
  SetInventorySort(EditSearchType::FARMCRAFT, status.SelectType(), status.SortType, false, direction);
  InitSortList();
}

// ---- Filters

void QmUIWindowRoomBottomEdit::OnToggle_Furniture_INDOOR(bool toggle) {
  // The flag has to be stored before the rebuild, which reads its bits from the status. With WALL
  // switched off and the others on, the list is asked for INDOOR, OUTDOOR and FLOOR; with all four
  // off it is asked for EditSelect_NONE. The other filter handlers follow the same order.
  EditStatus_Furniture.Toggle_INDOOR = toggle;
  OnClick_Toggle_Furniture(true);
}
void QmUIWindowRoomBottomEdit::OnToggle_Furniture_OUTDOOR(bool toggle) {
  EditStatus_Furniture.Toggle_OUTDOOR = toggle;
  OnClick_Toggle_Furniture(true);
}
void QmUIWindowRoomBottomEdit::OnToggle_Furniture_FLOOR(bool toggle) {
  EditStatus_Furniture.Toggle_FLOOR = toggle;
  OnClick_Toggle_Furniture(true);
}
void QmUIWindowRoomBottomEdit::OnToggle_Furniture_WALL(bool toggle) {
  EditStatus_Furniture.Toggle_WALL = toggle;
  OnClick_Toggle_Furniture(true);
}
void QmUIWindowRoomBottomEdit::OnToggle_FarmCraft_INDOOR(bool toggle) {
  // This tab has handlers for INDOOR and OUTDOOR only, so its FLOOR and WALL flags are not changed
  // by a filter message.
  EditStatus_FarmCraft.Toggle_INDOOR = toggle;
  OnClick_Toggle_FarmCraft(true);
}
void QmUIWindowRoomBottomEdit::OnToggle_FarmCraft_OUTDOOR(bool toggle) {
  EditStatus_FarmCraft.Toggle_OUTDOOR = toggle;
  OnClick_Toggle_FarmCraft(true);
}

// ---- Sorting

namespace {

// Ties a sort key to its label and to the status flag that holds its direction. The flag is a
// member pointer, so one constant serves the status of whichever tab is current.
struct SortKey {
  EditSortType key;
  Ref_UIString label = Ref_UIString::Btn_RoomEdit_Deco;
  bool EditCategoryStatus::*flag;
};

constexpr SortKey kAmount{EditSortType::TOTALCOUNT, Ref_UIString::Title_Quantity_status, &EditCategoryStatus::Sort_AMOUNT_Des};
constexpr SortKey kSize{EditSortType::SIZE, Ref_UIString::Btn_RoomEdit_Size, &EditCategoryStatus::Sort_SIZE_Des};
constexpr SortKey kDeco{EditSortType::DECO, Ref_UIString::Btn_RoomEdit_Deco, &EditCategoryStatus::Sort_DECO_Des};

}  // namespace

// The three sort buttons share one rule: the active key flips its direction, another key takes
// over with the direction it had last.
#define QM_SORT_BUTTON(Method, Key, On, Off)                                                   \
  void QmUIWindowRoomBottomEdit::Method() {                                                    \
    EditCategoryStatus* status = GetCurrentCategoryStatus();                                   \
    if (!status) return;                                                                       \
    SetLabel(Label_Edit_SortList, Key.label);                                                  \
    bool& flag = status->*(Key.flag);                                                          \
    if (status->SortType == Key.key)                                                           \
      flag = !flag;                                                                            \
    else                                                                                       \
      status->SortType = Key.key;                                                              \
    SetInventorySort(CurrentSearchType, status->SelectType(), status->SortType, true, flag);   \
    SetSortListArrow(On.Get(), Off.Get(), flag, true);                                         \
    SetTogglesActivate(status->SortType);                                                      \
  }
// With deco active, a press on size sorts by size in the direction Sort_SIZE_Des already holds; a
// second press flips it, say from false (largest first) to true (smallest first). The flag is a
// reference into the status, so the list and the arrows both get the flipped value. Unlike a
// change of tab, these builds keep the scroll position.
QM_SORT_BUTTON(OnToggle_SortList_AMOUNT, kAmount, Arrow_SortList_Amount_On, Arrow_SortList_Amount_Off)
QM_SORT_BUTTON(OnToggle_SortList_SIZE, kSize, Arrow_SortList_Size_On, Arrow_SortList_Size_Off)
QM_SORT_BUTTON(OnToggle_SortList_DECO, kDeco, Arrow_SortList_Deco_On, Arrow_SortList_Deco_Off)
#undef QM_SORT_BUTTON

void QmUIWindowRoomBottomEdit::SetSortListArrow(rt::Transform* arrow_on, rt::Transform* arrow_off, bool flag,
                                                bool changeMainArrow) {
  // A y scale of -1 turns the arrow upside down for smallest first. The on and off pictures both
  // get it, so the direction is right whichever of them is visible. Null arrows are skipped, which
  // lets InitSortList set the main arrow by itself.
  const rt::Vector3 scale = flag ? rt::Vector3{1, -1, 1} : rt::Vector3{1, 1, 1};
  if (arrow_on) arrow_on->SetLocalScale(scale);
  if (arrow_off) arrow_off->SetLocalScale(scale);
  if (changeMainArrow && Arrow_SortList_Main) Arrow_SortList_Main->SetLocalScale(scale);
}

// Sets the label of the sort list and lights the button of the active key. SORTINDEX has no
// button, so all three go dark while the label shows the deco text. A key not handled here leaves
// the label and the buttons as they are.
void QmUIWindowRoomBottomEdit::SetTogglesActivate(EditSortType sortType) {
  Ref_UIString label = Ref_UIString::Btn_RoomEdit_Deco;
  const rt::Ref<QmUIToggledObjects>* selected = nullptr;
  switch (sortType) {
    case EditSortType::DECO:
      label = Ref_UIString::Btn_RoomEdit_Deco;
      selected = &Btn_Sort_Deco;
      break;
    case EditSortType::SIZE:
      label = Ref_UIString::Btn_RoomEdit_Size;
      selected = &Btn_Sort_Size;
      break;
    case EditSortType::TOTALCOUNT:
      label = Ref_UIString::Title_Quantity_status;
      selected = &Btn_Sort_Amount;
      break;
    case EditSortType::SORTINDEX:
      label = Ref_UIString::Btn_RoomEdit_Deco;
      break;
    default:
      return;
  }
  SetLabel(Label_Edit_SortList, label);
  // Buttons are matched by the address of the member, so a null selection matches none of them and
  // switches all three off.
  for (const auto* button : {&Btn_Sort_Deco, &Btn_Sort_Size, &Btn_Sort_Amount}) Select(*button, button == selected, false);
}

void QmUIWindowRoomBottomEdit::InitSortList() {
  // Without this widget the rest is skipped too, the arrows, the label and the button marks
  // included.
  if (!Widget_Sort_List) return;
  // All three start lit, without a tween. SetTogglesActivate at the end then leaves one lit, or
  // none for SORTINDEX.
  for (const auto* button : {&Btn_Sort_Deco, &Btn_Sort_Size, &Btn_Sort_Amount}) Select(*button, true, true);
  EditCategoryStatus* status = GetCurrentCategoryStatus();
  if (!status) return;
  auto mainDown = [&](bool down) { SetSortListArrow(nullptr, nullptr, down, true); };
  // Makes the same choice as GetRevert(), so the main arrow points the way the list is really
  // sorted. SORTINDEX leaves it upright.
  auto activeFlag = [&]() {
    switch (status->SortType) {
      case EditSortType::TOTALCOUNT:
        return status->Sort_AMOUNT_Des;
      case EditSortType::SIZE:
        return status->Sort_SIZE_Des;
      case EditSortType::DECO:
        return status->Sort_DECO_Des;
      default:
        return false;
    }
  };
  switch (CurrentSearchType) {
    case EditSearchType::TOTAL:
    case EditSearchType::FURNITURE:
      ShowOwner(Btn_Sort_Deco, true);
      ShowOwner(Btn_Sort_Size, true);
      ShowOwner(Btn_Sort_Amount, true);
      // The arrows of each key show its stored direction even while another key is active, since
      // that is the direction a press on the button would take over with. The last argument is
      // false here because the main arrow belongs to the active key and is set by mainDown below.
      SetSortListArrow(Arrow_SortList_Deco_On.Get(), Arrow_SortList_Deco_Off.Get(), status->Sort_DECO_Des, false);
      SetSortListArrow(Arrow_SortList_Size_On.Get(), Arrow_SortList_Size_Off.Get(), status->Sort_SIZE_Des, false);
      SetSortListArrow(Arrow_SortList_Amount_On.Get(), Arrow_SortList_Amount_Off.Get(), status->Sort_AMOUNT_Des, false);
      mainDown(activeFlag());
      break;
    case EditSearchType::FOOD:
      ShowOwner(Btn_Sort_Deco, false);
      ShowOwner(Btn_Sort_Size, false);
      ShowOwner(Btn_Sort_Amount, true);
      // Amount is the only key offered here, so one call sets its own arrows and the main arrow
      // together.
      SetSortListArrow(Arrow_SortList_Amount_On.Get(), Arrow_SortList_Amount_Off.Get(), status->Sort_AMOUNT_Des, true);
      Select(Btn_Sort_Amount, true, true);
      break;
    case EditSearchType::FARMCRAFT:
      ShowOwner(Btn_Sort_Deco, false);
      ShowOwner(Btn_Sort_Size, true);
      ShowOwner(Btn_Sort_Amount, true);
      SetSortListArrow(Arrow_SortList_Size_On.Get(), Arrow_SortList_Size_Off.Get(), status->Sort_SIZE_Des, false);
      SetSortListArrow(Arrow_SortList_Amount_On.Get(), Arrow_SortList_Amount_Off.Get(), status->Sort_AMOUNT_Des, false);
      // Deco is not offered on this tab, so any key other than amount and size leaves the main
      // arrow upright.
      mainDown(status->SortType == EditSortType::TOTALCOUNT || status->SortType == EditSortType::SIZE ? activeFlag()
                                                                                                      : false);
      break;
    default:
      return;
  }
  // Has to follow the switch, because the set of visible buttons differs from tab to tab.
  Widget_Sort_List->ReAlign();
  SetTogglesActivate(status->SortType);
}

void QmUIWindowRoomBottomEdit::SortByType(std::vector<StackPtr>& inventoryStackItem, EditSortType sortType,
                                          bool IsReverseSort) {
  // Size is the area an object covers, so 2 by 3 tiles count as 6. A stack without an item row
  // counts as 0 for deco and size, and a key not listed here gives 0 for every stack, which makes
  // them all equal.
  auto key = [sortType](const CDInventoryStackItem& stack) -> int32_t {
    const DBC_ItemData* row = stack.ItemData();
    switch (sortType) {
      case EditSortType::DECO:
        return row ? row->DecoPoint() : 0;
      case EditSortType::TOTALCOUNT:
        return stack.Item_Count();
      case EditSortType::SIZE:
        return row ? row->PlaceWidth() * row->PlaceHeight() : 0;
      default:
        return 0;
    }
  };
  // Each row's key is read once; the sort then moves small records and the stacks move once.
  struct Keyed {
    // False for a null stack as well as for one marked empty. Its key is stored as 0, but the
    // comparison never gets as far as reading it.
    bool filled;
    int32_t key;
    uint32_t position;
  };
  std::vector<Keyed> sorted;
  sorted.reserve(inventoryStackItem.size());
  for (uint32_t i = 0; i < inventoryStackItem.size(); ++i) {
    const StackPtr& stack = inventoryStackItem[i];
    const bool filled = stack && !stack->IsEmpty;
    sorted.push_back({filled, filled ? key(*stack) : 0, i});
  }
  // std::sort keeps no order between equal keys, so rows with the same value may come out in any
  // order.
  std::sort(sorted.begin(), sorted.end(), [IsReverseSort](const Keyed& a, const Keyed& b) {
    // Empty rows stay last whatever the direction.
    if (a.filled != b.filled) return a.filled;
    // Two empty rows have to compare as equal both ways, since std::sort needs a strict ordering.
    if (!a.filled) return false;
    // Keys 4, 9 and 6 come out as 9, 6, 4, or as 4, 6, 9 when reversed.
    return IsReverseSort ? a.key < b.key : a.key > b.key;
  });
  std::vector<StackPtr> moved;
  moved.reserve(sorted.size());
  // Each position occurs exactly once in the records, so no stack is moved from twice. The old
  // vector holds nulls until the swap replaces it.
  for (const Keyed& k : sorted) moved.push_back(std::move(inventoryStackItem[k.position]));
  inventoryStackItem.swap(moved);
}

// ---- Building the object list

std::vector<std::shared_ptr<QmUILayoutItem>> QmUIWindowRoomBottomEdit::LayOut(
    QmUILayoutScrollView& list, const std::vector<std::shared_ptr<QmUILayoutItem::DrawData>>& records, bool saveScrollPos) {
  // The stored start position is dropped before the rows are cleared and laid out again, so a
  // build that does not keep the scroll position cannot pick up the old one.
  if (!saveScrollPos) list.ClearStartPosition();
  list.ClearLayout(false);
  auto laid = list.AutoSettingLayout(saveScrollPos, static_cast<int>(records.size()), &records);
  list.RefreshScrollView(true, false);
  // When the list lays nothing out, the caller gets an empty vector. The callers assign it to
  // their row members, so those do not keep rows of the list before.
  return laid ? std::move(*laid) : std::vector<std::shared_ptr<QmUILayoutItem>>{};
}

void QmUIWindowRoomBottomEdit::UpdateInventoryUI(bool saveScrollPos) {
  InitEditPanels();
  // During a search a refresh has to run the search again, or it would replace the results with
  // the tab's list. saveScrollPos has no effect on this path, and if the input has been emptied in
  // the meantime the search ends and the total tab comes back.
  if (isSearchKeyword) {
    OnClick_SearchByKeyword();
    return;
  }
  EditCategoryStatus* status = GetCurrentCategoryStatus();
  if (!status) return;
  SetInventorySort(CurrentSearchType, status->SelectType(), status->SortType, saveScrollPos, GetRevert(*status));
}

namespace {

// Asked again at each build, so the list follows the player between room and field. Without a user
// or a home it falls back to the field edit.
eEditKind ListKind() {
  CDUser* user = ClientData::MyUser();
  return user && user->Home && user->Home->isInRoom() ? eEditKind::RoomEdit : eEditKind::FieldEdit;
}

// A row's record of the bar's lists, with the bar's handlers; it takes over the list's link to
// the stack.
std::shared_ptr<SlotData> RowRecord(StackPtr stack, bool hideFree, const QmEditBarHandlers& bar) {
  // The stack pointer is taken by value: the object lists move theirs in, while the skin list
  // hands over a copy.
  auto record = std::make_shared<SlotData>(std::move(stack), InvenType::Edit_Inven, false, eQmIndicatorOption::None, hideFree);
  record->EditBar = bar;
  return record;
}

}  // namespace

QmEditBarHandlers QmUIWindowRoomBottomEdit::RowHandlers() {
  // The handlers live on in the row records and can run after the window has gone. They therefore
  // hold a Ref and test it on each call instead of capturing this.
  rt::Ref<QmUIWindowRoomBottomEdit> self(this);
  QmEditBarHandlers bar;
  bar.startPlacing = [self](int64_t itemClientKey, TileCoord tile) {
    return self && self->OnEdit_InvenToFieldObjectStart(itemClientKey, tile);
  };
  bar.moved = [self](int64_t clientKey, const std::shared_ptr<CDFieldObject>& record) {
    if (self) self->OnEdit_FieldObjectMove(clientKey, record);
  };
  bar.setStopped = [self](bool stopped) {
    if (!self) return;
    // The window's drag flag and the list's stop flag change together. Each call with true needs a
    // later one with false, or the list stays stopped.
    self->OnItemDrag = stopped;
    if (QmUILayoutScrollView* list = self->ItemLayoutScrollView.Get()) list->SetStopDrag = stopped;
  };
  bar.skinByDrag = [](rt::GameObject* surface, const std::shared_ptr<CDInventoryStackItem>& item) {
    // The search goes from the surface up through its parents, so a drop on a child of a skin slot
    // counts as a drop on the slot. False means that no slot was found and no skin was set.
    QmUIRoomSkinSlot* slot = surface ? surface->GetComponentInParent<QmUIRoomSkinSlot>(true) : nullptr;
    if (!slot) return false;
    slot->SetSkinByDrag(item);
    return true;
  };
  return bar;
}

void QmUIWindowRoomBottomEdit::SetInventorySort(EditSearchType type, int32_t selectType, EditSortType sortType,
                                                bool saveScrollPos, bool revertSort) {
  const eEditKind kind = ListKind();
  // Stored before the check for the list widget, so the current tab is right even when there is
  // nothing to draw on.
  CurrentSearchType = type;
  QmUILayoutScrollView* list = ItemLayoutScrollView.Get();
  if (!list) return;
  CDEditMode* edit = CDEditMode::Get();
  std::vector<StackPtr> items;
  // Without a working inventory the items stay empty, and the window shows its empty notice
  // instead of old rows.
  if (edit->EditInventory) items = edit->EditInventory->GetInventoryItemsBySearchType(kind, type, selectType, std::nullopt);
  InventorySlotDatas.clear();
  if (items.empty()) {
    Show(Sprite_Empty, true);
    if (Label_Empty) Label_Empty->SetText(Game(Ref_GameString::EditMode_Empty));
    // An empty list has no position worth keeping, so saveScrollPos is not passed on here.
    m_ItemDatas = LayOut(*list, {}, false);
  } else {
    Show(Sprite_Empty, false);
    // SORTINDEX leaves the stacks in the order the inventory returned them, and revertSort has no
    // effect then.
    if (sortType != EditSortType::SORTINDEX) SortByType(items, sortType, revertSort);
    const bool hideFree = IsForceHideFree();
    InventorySlotDatas.reserve(items.size());
    for (StackPtr& stack : items) {
      // The stack is moved into its row, so items holds only null pointers after this loop and
      // must not be read again.
      auto row = RowRecord(std::move(stack), hideFree, RowHandlers());
      row->ShowSize = sortType == EditSortType::SIZE;
      InventorySlotDatas.push_back(std::move(row));
    }
    m_ItemDatas = LayOut(*list, InventorySlotDatas, saveScrollPos);
  }
  // Runs after an empty build as well, so the marks on the field do not depend on whether the tab
  // has rows.
  RedrawFreeMarks(IsForceHideFree());
}

// ---- Search

std::string QmUIWindowRoomBottomEdit::Search_Keyword() const { return Input_Keyword ? Input_Keyword->value() : std::string(); }

void QmUIWindowRoomBottomEdit::SetSearch_Keyword(const std::string& keyword) {
  if (Input_Keyword) Input_Keyword->SetValue(keyword);
}

void QmUIWindowRoomBottomEdit::OnClick_SearchByKeyword() {
  const std::string keyword = Search_Keyword();
  if (keyword.empty()) {
    // Cleared so that the next UpdateInventoryUI builds the tab's list again instead of repeating
    // the search.
    isSearchKeyword = false;
    SetTotalList();
  } else {
    isSearchKeyword = true;
    SetInventorySearch(keyword);
  }
}

void QmUIWindowRoomBottomEdit::SetInventorySearch(const std::string& keyword) {
  const eEditKind kind = ListKind();
  // A search always runs over the total tab with every location, whatever tab and filters were in
  // use. Its results are not sorted here: they stay in the inventory's order.
  CurrentSearchType = EditSearchType::TOTAL;
  QmUILayoutScrollView* list = ItemLayoutScrollView.Get();
  if (!list) return;
  CDEditMode* edit = CDEditMode::Get();
  std::vector<StackPtr> items;
  if (edit->EditInventory)
    items = edit->EditInventory->GetInventoryItemsBySearchType(kind, EditSearchType::TOTAL, EditSelect_All, keyword);
  InventorySlotDatas.clear();
  if (items.empty()) {
    Show(Sprite_Empty, true);
    if (Label_Empty) Label_Empty->SetText(Game(Ref_GameString::EditMode_Search_FailedDesc));
    m_ItemDatas = LayOut(*list, {}, false);
  } else {
    Show(Sprite_Empty, false);
    const bool hideFree = IsForceHideFree();
    InventorySlotDatas.reserve(items.size());
    for (StackPtr& stack : items) InventorySlotDatas.push_back(RowRecord(std::move(stack), hideFree, RowHandlers()));
    // Each search starts without the old scroll position, since the new results need not share any
    // rows with the old ones.
    m_ItemDatas = LayOut(*list, InventorySlotDatas, false);
  }
  RedrawFreeMarks(IsForceHideFree());
}

void QmUIWindowRoomBottomEdit::SetTotalList() {
  // Does the work of OnClick_Toggle_Total without its early return. A search has already made
  // TOTAL the current type, so the click handler would return at once and leave the search results
  // on screen.
  CurrentSearchType = EditSearchType::TOTAL;
  SetInventorySort(EditSearchType::TOTAL, EditStatus_Total.SelectType(), EditStatus_Total.SortType, false,
                   GetRevert(EditStatus_Total));
  InitSortList();
  // Set once the current type is TOTAL: if the toggle reports the change, OnClick_Toggle_Total
  // finds its tab open and does not build the list a second time.
  if (Btn_Toggle_Total) Btn_Toggle_Total->Set(true, true);
  SetSearch_Keyword("");
}

// ---- The skin list

void QmUIWindowRoomBottomEdit::UpdateInventoryUIOnlySkinItem(bool saveScrollPos, int32_t type, bool loadAllSkins) {
  QmUILayoutScrollView* list = SkinEditScrollView.Get();
  if (!list) return;
  CDEditMode* edit = CDEditMode::Get();
  std::vector<StackPtr> skins;
  // The skins are shown in the order the inventory gives them; the tabs' filters and sort keys do
  // not apply to this list.
  if (edit->EditInventory) skins = edit->EditInventory->GetDisplaySkinStackItems(type, loadAllSkins);
  if (skins.empty()) {
    Show(Sprite_Empty_Skin, true);
    m_ItemDatas_Skin = LayOut(*list, {}, false);
  } else {
    Show(Sprite_Empty_Skin, false);
    const bool hideFree = IsForceHideSkinFree();
    std::vector<std::shared_ptr<QmUILayoutItem::DrawData>> rows;
    for (const StackPtr& stack : skins)
      rows.push_back(RowRecord(stack, hideFree, RowHandlers()));
    m_ItemDatas_Skin = LayOut(*list, std::move(rows), saveScrollPos);
  }
  // The skin list has its own free toggle. Both lists redraw the same field marks, so the list
  // built last decides whether they are hidden.
  RedrawFreeMarks(IsForceHideSkinFree());
}

void QmUIWindowRoomBottomEdit::SetScrollBySkinKind(int32_t skinType) {
  QmUILayoutScrollView* list = SkinEditScrollView.Get();
  // Works on the rows of the last skin build, so UpdateInventoryUIOnlySkinItem has to run before
  // it.
  if (!list || m_ItemDatas_Skin.empty()) return;
  for (const auto& item : m_ItemDatas_Skin) {
    auto data = item ? std::dynamic_pointer_cast<SlotData>(item->mDrawData()) : nullptr;
    if (!data || data->IsEmpty() || !data->ItemData()) continue;
    if (static_cast<int32_t>(data->ItemData()->PlaceSkinType) != skinType) continue;
    // Centres the first row of the kind and stops. When no row matches, the list stays where it
    // is.
    list->FocusLayoutRect(item, eQmLayoutAlign::Center, 0.1f);
    return;
  }
}

void QmUIWindowRoomBottomEdit::OnButton_Toggle_FreeSkinIven() {
  // The hide flag is handed to each row record when it is made, so a changed toggle only reaches
  // the rows through a rebuild. The scroll position is kept, as the toggle does not change which
  // skins are listed.
  UpdateInventoryUIOnlySkinItem(true, home_edit::kSkinKindMax, true);
}

// The marks are hidden only when the toggle is bound and switched off; without a toggle they stay
// visible.
bool QmUIWindowRoomBottomEdit::IsForceHideFree() const { return m_FreeWidgetToggle && !m_FreeWidgetToggle->value(); }

bool QmUIWindowRoomBottomEdit::IsForceHideSkinFree() const {
  return m_FreeSkinWidgetToggle && !m_FreeSkinWidgetToggle->value();
}

// ---- Rows

void QmUIWindowRoomBottomEdit::OnLayoutEvent(eQmLayoutEvent layoutEvent, QmUILayoutItem* item, QmUILayoutDrawItem*) {
  if (layoutEvent != eQmLayoutEvent::ClickDrawItem) return;
  // While the tutorial runs, a tap on a row is dropped as long as the tutorial reports its lock.
  if (QmSlotTapGate::IsStartTutorial() && SlotTutorialSeam().Get().Lock_UI_Open()) return;
  CDEditMode* edit = CDEditMode::Get();
  if (!item || !edit->EditInventory) return;
  auto data = std::dynamic_pointer_cast<SlotData>(item->mDrawData());
  if (!data || !data->Item() || data->Item()->IsEmpty) return;
  // Holds its own share of the stack, so the stack stays alive for the rest of this call even if
  // the list is rebuilt.
  const StackPtr stack = data->Item();
  // Focus is either on an inventory item or on a placed object, so setting the one clears the
  // other with key 0.
  SetFocusedItemClientKey(stack->Item_ClientKey);
  SetFocusedFieldObjectClientKey(0);
  const DBC_ItemData* row = stack->ItemData();
  const bool isSkin = row && row->PlaceType == Type_ItemPlaceType::SKINTYPE;
  rt::Ref<QmUIWindowRoomBottomEdit> self(this);
  HomeEditItemWindowsSeam().Get().ShowStackItemInfo(
      stack, 0,
      [self](int64_t key) {
        if (self) self->Call_Inven_Popup_Sell(key);
      },
      [self, isSkin](int64_t key) {
        // The info window calls back when the player picks an action, and this window may be gone
        // by then.
        if (!self) return;
        // Skins go to the skin slots and everything else starts being placed on the field, a stack
        // without an item row included. The kind was read at the tap, so the callback needs only
        // the key.
        if (isSkin)
          SlotSkinEditSeam().Get().OnEdit_InvenToSkinSlot(key);
        else
          self->OnEdit_InvenToFieldObjectStart(key);
      });
}

// ---- Rollback

void QmUIWindowRoomBottomEdit::RestoreListState() {
  // The statuses are put back before the toggles. If a toggle then reports its change, the handler
  // from RegisterListMessages finds the stored flag already equal and does not switch the tab.
  EditStatus_Total.CopyData(Temp_EditStatus_Total);
  EditStatus_Food.CopyData(Temp_EditStatus_Food);
  EditStatus_Furniture.CopyData(Temp_EditStatus_Furniture);
  EditStatus_FarmCraft.CopyData(Temp_EditStatus_FarmCraft);
  auto set = [](const rt::Ref<rt::ui::UIToggle>& toggle, bool on) {
    if (toggle) toggle->Set(on, false);
  };
  set(Toggle_Furniture_INDOOR, EditStatus_Furniture.Toggle_INDOOR);
  set(Toggle_Furniture_OUTDOOR, EditStatus_Furniture.Toggle_OUTDOOR);
  set(Toggle_Furniture_FLOOR, EditStatus_Furniture.Toggle_FLOOR);
  set(Toggle_Furniture_WALL, EditStatus_Furniture.Toggle_WALL);
  set(Toggle_FarmCraft_INDOOR, EditStatus_FarmCraft.Toggle_INDOOR);
  set(Toggle_FarmCraft_OUTDOOR, EditStatus_FarmCraft.Toggle_OUTDOOR);
  // Has to come before MarkCurrentTab, which picks the button from it. No list is built here, so
  // the rows on screen stay as they are until the next build.
  CurrentSearchType = TempSearchType;
  MarkCurrentTab();
}

void QmUIWindowRoomBottomEdit::MarkCurrentTab() {
  rt::ui::UIToggle* tab = nullptr;
  switch (CurrentSearchType) {
    case EditSearchType::TOTAL:
      tab = Btn_Toggle_Total.Get();
      break;
    case EditSearchType::FURNITURE:
      tab = Btn_Toggle_Furniture.Get();
      break;
    case EditSearchType::FOOD:
      tab = Btn_Toggle_Food.Get();
      break;
    case EditSearchType::FARMCRAFT:
      tab = Btn_Toggle_FarmCraft.Get();
      break;
    default:
      break;
  }
  // Switches the one button on and does not touch the others itself. A search type without a tab
  // leaves all of them as they are.
  if (tab) tab->Set(true, false);
}
