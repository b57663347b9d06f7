/*
 * Drives two windows over the player's perfume slots, where a toggle's position in SlotToggles is
 * the slot index. In the change window, SetInfo records the new perfume and the present buffs, and
 * each slot choice then rebuilds the buffs as they would be and compares the two lists. In the
 * removal window, SetInfo selects a slot in the perfume context and lists its buffs, and the
 * confirmation later acts on that context's current slot. Both windows end by starting a request
 * that names item ids, not slot indexes.
 */
#include "ui/windows/dress_room/qm_ui_window_perfume.h"

#include <algorithm>

#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "context/character/cd_char.h"
#include "context/client_data.h"
#include "context/inventory/cd_perfume.h"
#include "context/pet/cd_pet_house.h"
#include "context/user/cd_user.h"
#include "context/pet/qm_util_buff.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/items/buff_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/value_format_type.h"
#include "requests/qm_request.h"
#include "requests/qm_request_perfume.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/displays/qm_ui_buff_info.h"
#include "ui/windows/dress_room/qm_ui_window_dress_room.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/activity/qm_ui_layout_buff_slot.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUIWindowPerfumeChange, QmUIWindow, RT_FIELD(SlotToggles), RT_FIELD(BuffListView))
QM_UI_WINDOW_REGISTER(WindowPerfumeChange, Perfume_Change, QmUIWindowPerfumeChange)
RT_RECORD(QmUIWindowPerfumeRemove, QmUIWindow, RT_FIELD(LayoutScroll), RT_FIELD(SlotToggles))
QM_UI_WINDOW_REGISTER(WindowPerfumeRemove, Perfume_Remove, QmUIWindowPerfumeRemove)

// The slot toggles name the one that changed (the toolkit's current toggle).
#define QM_UI_PERFUME_CHANGE_METHODS(X) X(OnChangeBtn)
#define QM_UI_PERFUME_REMOVE_METHODS(X) X(OnRemoveBtn)
#define QM_UI_PERFUME_MESSAGES(X) QM_UI_PERFUME_CHANGE_METHODS(X) QM_UI_PERFUME_REMOVE_METHODS(X) X(OnIconClick)
RT_MESSAGE_NAMES(QmUIPerfumeMessages, QM_UI_PERFUME_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_UI_PERFUME_MESSAGES)

namespace {

// Null when there is no user or the user has no perfume data. The pointer is not owned, so callers
// fetch it again for each action and test it.
CDPerfume* Perfume() {
  CDUser* user = ClientData::MyUser();
  return user ? user->Perfume.get() : nullptr;
}

// Gives -1 for a null or unlisted toggle. The null test matters because a list may hold empty
// references: with A, empty, C a null toggle yields -1, not 1.
int32_t IndexOf(const std::vector<rt::Ref<rt::ui::UIToggle>>& toggles, rt::ui::UIToggle* toggle) {
  for (size_t i = 0; i < toggles.size(); ++i)
    if (toggle && toggles[i].Get() == toggle) return static_cast<int32_t>(i);
  return -1;
}

// An index outside the list is ignored, so the -1 from IndexOf can be passed straight in.
void SetToggle(std::vector<rt::Ref<rt::ui::UIToggle>>& toggles, int32_t index, bool on) {
  if (index < 0 || index >= static_cast<int32_t>(toggles.size())) return;
  if (rt::ui::UIToggle* t = toggles[static_cast<size_t>(index)].Get()) t->Set(on, false);
}

// The player's look and pet with the given perfume rows.
std::vector<BuffValueInfo> BuffsWith(const std::vector<const DBC_ItemData*>& perfumes) {
  // Without a user the buff list is empty. The pet is optional, and the local shared_ptr keeps it
  // alive until the buffs have been computed.
  CDUser* user = ClientData::MyUser();
  if (!user) return {};
  std::shared_ptr<CDPet> pet = user->PetHouse ? user->PetHouse->GetEquipPet() : nullptr;
  return QmUtil::GetBuffValueInfos(user->Char.get(), perfumes, pet.get());
}

}  // namespace

// ---- The change window

QmUIWindowPerfumeChange::QmUIWindowPerfumeChange() {
  RT_MESSAGE_METHODS(QmUIPerfumeMessages, QM_UI_PERFUME_CHANGE_METHODS);
  RegisterMessage(std::string(QmUIPerfumeMessages::OnIconClick), [this](const std::any&) {
    // A toggle that has just gone off is ignored, so moving the choice from one slot to another
    // acts only for the slot now on.
    if (rt::ui::UIToggle* t = rt::ui::UIToggle::current; t && t->value()) OnIconClick(t);
  });
}

void QmUIWindowPerfumeChange::OnAwakeUI() {
  // The rows are collected afresh, inactive ones included, so waking again would not list them
  // twice.
  ItemBuffs.clear();
  if (BuffListView)
    for (QmUIListViewItemBuff* row : BuffListView->GetComponentsInChildren<QmUIListViewItemBuff>(true)) ItemBuffs.emplace_back(row);
  if (CDPerfumeChange* change = CDPerfumeChange::Get())
    SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), change));
}

// Order matters here: NewItemId and DefaultBuffList must be ready before OnIconClick, which reads
// both through EditBuffValue and CompareBuffValue. A null row changes nothing and opens nothing.
void QmUIWindowPerfumeChange::SetInfo(const DBC_ItemData* row) {
  if (!row) return;
  if (CDPerfumeChange* change = CDPerfumeChange::Get()) change->InitChangeData(row);
  ResetSlotToggle();
  NewItemId = row->ItemId();
  DefaultBuffValue();
  if (!SlotToggles.empty()) {
    SetSlotToggle(0, true);
    // Called directly so that the first slot's comparison is there from the start, without waiting
    // for a click.
    OnIconClick(SlotToggles[0].Get());
  }
  // If the perfume mode is already current the window is just shown; otherwise the mode is begun.
  // OnHideAfter is the counterpart that ends it.
  if (QmUIMode::Current() == eQmUIMode::Perfume_Change) QmUIWindow::ShowWindow(this);
  else QmUIMode::Begin(eQmUIMode::Perfume_Change, QmUIMode::useWindowTask);
}

// When the index leads to no slot, the list falls back to the present buffs with no comparison.
void QmUIWindowPerfumeChange::OnIconClick(rt::ui::UIToggle* toggle) {
  SelectedIndex = IndexOf(SlotToggles, toggle);
  CDPerfume* perfume = Perfume();
  CDPerfumeSlot* slot = perfume ? perfume->GetPerfumeSlot(SelectedIndex) : nullptr;
  if (!slot) {
    DefaultBuffValue();
    return;
  }
  if (CDPerfumeChange* change = CDPerfumeChange::Get()) change->SetSelectedData(slot->ItemData());
  EditBuffValue();
}

// Sets the baseline for later comparisons, from the perfumes worn now.
void QmUIWindowPerfumeChange::DefaultBuffValue() {
  DefaultBuffList = BuffsWith(QmUtil::GetPerfumeItemDatas(Perfume()));
  SetBuffInfo(DefaultBuffList);
}

void QmUIWindowPerfumeChange::EditBuffValue() {
  // The slots as they would be: the chosen one out, the new perfume added last.
  std::vector<const DBC_ItemData*> rows;
  if (CDPerfume* perfume = Perfume())
    for (size_t i = 0; i < perfume->PerfumeSlots.size(); ++i) {
      // Empty slots and slots without an item row are left out. With perfumes A, B, C in the
      // slots, SelectedIndex 1 and new perfume D, the list becomes A, C, D.
      if (static_cast<int32_t>(i) == SelectedIndex || !perfume->PerfumeSlots[i]) continue;
      if (const DBC_ItemData* row = perfume->PerfumeSlots[i]->ItemData()) rows.push_back(row);
    }
  if (const DBC_ItemData* added = NewItemId >= 1 ? DBC_ItemData::GetData(NewItemId, false) : nullptr) rows.push_back(added);
  ChangeBuffList = BuffsWith(rows);
  CompareBuffValue();
}

// Needs DefaultBuffList from an earlier DefaultBuffValue call, since choosing a slot rebuilds only
// the changed list.
void QmUIWindowPerfumeChange::CompareBuffValue() {
  CompareBuffList = QmUtil::CompareBuffValueInfos(DefaultBuffList, ChangeBuffList, QmUtil::eBuffCompareMarks::AppearOrVanish);
  SetBuffInfo(CompareBuffList);
}

void QmUIWindowPerfumeChange::SetBuffInfo(std::vector<BuffValueInfo>& list) {
  // The rows take the dress room's colours when its window exists.
  const QmUIWindowDressRoom* room = QmUIWindowDressRoom::Current();
  QmUIListViewItemBuff::FillRows(ItemBuffs, list,
                                 room ? std::optional<QmUIBuffRowColors>(room->BuffRowColors()) : std::nullopt);
}

// The window closes even when no slot is found, but then no request is sent. SelectedIndex and
// NewItemId are still read after the close, so hiding the window must not reset them.
void QmUIWindowPerfumeChange::OnChangeBtn() {
  CloseWindow();
  CDPerfume* perfume = Perfume();
  CDPerfumeSlot* slot = perfume ? perfume->GetPerfumeSlot(SelectedIndex) : nullptr;
  if (!slot) return;
  // The outgoing slot is marked before the request starts, while its item id is still read from it
  // for the request.
  slot->CurrentStatus = CDPerfumeSlot::eStatus::RemoveByClient;
  QmRequest::Request("QmRequest._UsePerfume", QmRequestPerfume::_UsePerfume(NewItemId, slot->ItemId));
}

void QmUIWindowPerfumeChange::SetSlotToggle(int32_t index, bool on) { SetToggle(SlotToggles, index, on); }

void QmUIWindowPerfumeChange::ResetSlotToggle() {
  for (int32_t i = 0; i < static_cast<int32_t>(SlotToggles.size()); ++i) SetSlotToggle(i, false);
}

void QmUIWindowPerfumeChange::OnHideAfter() {
  // The mode is ended only while it is still current, so a hide caused by a switch to another mode
  // does not end anything.
  if (QmUIMode::Current() == eQmUIMode::Perfume_Change) QmUIMode::End(eQmUIMode::Perfume_Change, QmUIMode::useWindowTask);
}

// ---- The removal window

QmUIWindowPerfumeRemove::QmUIWindowPerfumeRemove() {
  RT_MESSAGE_METHODS(QmUIPerfumeMessages, QM_UI_PERFUME_REMOVE_METHODS);
  RegisterMessage(std::string(QmUIPerfumeMessages::OnIconClick), [this](const std::any&) {
    if (rt::ui::UIToggle* t = rt::ui::UIToggle::current; t && t->value()) OnIconClick(t);
  });
}

void QmUIWindowPerfumeRemove::OnAwakeUI() {
  // The slot's name and time texts are the player's perfume context's.
  if (CDUser* user = ClientData::MyUser()) SetContext(user->Perfume);
}

// Runs on opening and again on each slot choice, so it rebuilds everything. If the slot or its row
// is missing, the buff list ends up empty and is still laid out, which removes the former slot's
// lines.
void QmUIWindowPerfumeRemove::SetInfo(int32_t index) {
  IsShowMsg = false;
  CDPerfume* perfume = Perfume();
  // The choice is kept in the perfume context, where OnRemoveBtn later looks up the name and the
  // current slot.
  if (perfume) perfume->SelectSlot(index);
  ResetSlotToggle();
  SetSlotToggle(index, true);
  // Lines are held by shared_ptr, and emptying the vector only drops this window's references.
  // Each line is therefore cleared first, for whoever else still holds it.
  for (const auto& data : ItemSlotDatas)
    if (auto* line = dynamic_cast<QmUILayoutBuffSlot::ItemSlotData*>(data.get())) line->Clear();
  ItemSlotDatas.clear();
  CDPerfumeSlot* slot = perfume ? perfume->GetPerfumeSlot(index) : nullptr;
  const DBC_ItemData* row = slot ? slot->ItemData() : nullptr;
  if (row && row->BuffDescArray) {
    const auto& ids = *row->BuffDescArray;
    const auto& values = row->BuffDescValueArray;
    // Ids and values are matched by position, and a missing value counts as 0: with three ids and
    // two values, the third buff is formatted with 0.
    for (size_t i = 0; i < ids.size(); ++i) {
      const DBC_BuffDesc* desc = DBC_BuffDesc::GetData(ids[i], false);
      const DBC_ValueFormatType* format = desc ? DBC_ValueFormatType::GetData(desc->ValueFormat, false) : nullptr;
      if (!desc || !format) continue;
      const std::string value = QmUtil::GetBuffValueFormat(format, i < values.size() ? values[i] : 0);
      // Some descriptions have a place for the value inside their text, and their second text
      // stays empty; the others show description and value side by side.
      if (desc->ValueInDesc())
        ItemSlotDatas.push_back(std::make_shared<QmUILayoutBuffSlot::ItemSlotData>(rt::Format(desc->Desc(), {value}), ""));
      else
        ItemSlotDatas.push_back(std::make_shared<QmUILayoutBuffSlot::ItemSlotData>(desc->Desc(), value));
    }
  }
  if (LayoutScroll) {
    std::optional<QmUILayoutScrollView::Items> laid =
        LayoutScroll->AutoSettingLayout(false, static_cast<int>(ItemSlotDatas.size()), &ItemSlotDatas);
    // No layout result leaves an empty item list, so items from the former slot are not kept.
    LayoutItemList = laid ? *laid : QmUILayoutScrollView::Items{};
    LayoutScroll->RefreshScrollView(true, false);
  }
}

void QmUIWindowPerfumeRemove::OnIconClick(rt::ui::UIToggle* toggle) { SetInfo(IndexOf(SlotToggles, toggle)); }

void QmUIWindowPerfumeRemove::OnRemoveBtn() {
  // Raised before the question opens and lowered on either answer, since the outside-touch check
  // in OnEnable reads it.
  IsShowMsg = true;
  CDPerfume* perfume = Perfume();
  // There is always exactly one insert for the message, an empty text if no name is known.
  std::vector<std::string> inserts{perfume ? perfume->SelectedPerfumeName().value_or("") : std::string()};
  rt::Ref<QmUIWindowPerfumeRemove> self(this);
  QmUiServices::MsgBox(
      QmMsgBoxSource::MessageBox, kMsgRemoveQuestion,
      [self](QmMsgBox&, QmMsgBoxAnswer answer) {
        // The answer arrives later, when the window may be gone; the reference then tests false
        // and nothing is done.
        if (!self) return;
        if (answer == QmMsgBoxAnswer::OkYes) {
          self->CloseWindow();
          // Perfume and slot are looked up again at the time of the answer, because either may
          // have changed while the question was open.
          CDPerfume* p = Perfume();
          if (CDPerfumeSlot* slot = p ? p->GetCurrentSlot() : nullptr)
            QmRequest::Request("QmRequest._RemovePerfume", QmRequestPerfume::_RemovePerfume(slot->ItemId));
        }
        self->IsShowMsg = false;
      },
      std::move(inserts));
}

void QmUIWindowPerfumeRemove::SetSlotToggle(int32_t index, bool on) { SetToggle(SlotToggles, index, on); }

void QmUIWindowPerfumeRemove::ResetSlotToggle() {
  for (int32_t i = 0; i < static_cast<int32_t>(SlotToggles.size()); ++i) SetSlotToggle(i, false);
}

void QmUIWindowPerfumeRemove::OnUpdateUI() {
  if (CDPerfume* perfume = Perfume()) perfume->UpdateTimeText();
}

void QmUIWindowPerfumeRemove::OnEnable() {
  // The touch listener starts after the base class is enabled and is stopped before the base class
  // is disabled, so it runs only inside that span.
  QmUIWindow::OnEnable();
  // The question's own buttons lie outside the window: it stays while the question shows.
  outside_.Listen(this, QmUIOutsideTouch::Touches::ClicksAndDrags, [this] { return IsShowMsg; });
}

void QmUIWindowPerfumeRemove::OnDisable() {
  outside_.Stop();
  QmUIWindow::OnDisable();
}
