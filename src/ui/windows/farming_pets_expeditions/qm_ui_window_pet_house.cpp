/*
 * Drives the pet house window and the tooltip opened over its pets. UpdateInfo reads the player's
 * CDPetHouse, puts the equipped pet on the stage and builds one record per stored pet and free
 * place; the scroll list returns them as LayoutItemList, which later redraws and selections walk.
 * A click on a row opens the tooltip or, in feeding mode, toggles the pet in m_selectedPetList,
 * which OK hands to the care window. The tooltip holds one pet until it hides, so its actions take
 * their own copy before closing it. Changes reach the shown house through signals of CDPetCare.
 */
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_house.h"

#include <algorithm>
#include <string>

#include "context/client_data.h"
#include "context/hud/cd_hud_display.h"
#include "context/pet/cd_pet.h"
#include "context/pet/cd_pet_care.h"
#include "context/pet/cd_pet_evolution.h"
#include "context/pet/cd_pet_house.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_price.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/ui_services/qm_player_text.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/pet_data.h"
#include "gamedata/pets_shops/pet_house_expend.h"
#include "requests/qm_request.h"
#include "requests/qm_request_pet.h"
#include "requests/qm_request_pet_care.h"
#include "runtime/base/members.h"
#include "runtime/binding/binding.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/time.h"
#include "runtime/ui/controls/ui_button.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/movement/qm_character_movement.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/activity/qm_ui_layout_pet_house_slot.h"
#include "ui/windows/farming_pets_expeditions/qm_pet_store_into_house.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_care.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_popup_info.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_send.h"
#include "ui/windows/home_edit/qm_ui_window_room_name_edit.h"
#include "ui/windows/item/qm_ui_window_popup_extend.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUIWindowPetHouse, QmUIWindow, RT_FIELD(ExtendButton), RT_FIELD(LayoutScroll), RT_FIELD(PetObjectHandler),
          RT_FIELD(PetBuffItems), RT_FIELD(m_btnFeeding), RT_FIELD(m_btnFeedingCancel), RT_FIELD(m_btnFeedingOK),
          RT_FIELD(m_btnFeedingSelectAll), RT_FIELD(m_btnFeedingDeselectAll), RT_FIELD(m_groupHouseExpand))
QM_UI_WINDOW_REGISTER(WindowPetHouse, Pet_House, QmUIWindowPetHouse)
RT_RECORD(QmUIWindowPetHouseTooltip, QmUIWindowToolTip, RT_FIELD(m_align))
QM_UI_WINDOW_REGISTER(WindowPetHouseTooltip, Pet_House_Tooltip, QmUIWindowPetHouseTooltip)

#define QM_UI_PET_HOUSE_METHODS(X)                                                                           \
  X(OnButton_ShowExtendWindow) X(OnButton_EquipPetTooltip) X(OnButton_RenamePet) X(OnButton_Evolution)       \
  X(OnButton_Feeding) X(OnButton_OK) X(OnButton_Cancel) X(OnButton_SelectAll) X(OnButton_DeselectAll) X(OnButton_Close)
RT_MESSAGE_NAMES(QmUIPetHouseMessages, QM_UI_PET_HOUSE_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_PET_HOUSE_METHODS)
#define QM_UI_PET_HOUSE_TOOLTIP_METHODS(X) \
  X(OnButton_Info) X(OnButton_Equip) X(OnButton_Storage) X(OnButton_Send) X(OnButton_Lock) X(OnButton_Feeding)
RT_MESSAGE_NAMES(QmUIPetHouseTooltipMessages, QM_UI_PET_HOUSE_TOOLTIP_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_PET_HOUSE_TOOLTIP_METHODS)

namespace {

using Row = QmUILayoutPetHouseSlot;
constexpr int32_t kAutoSettingPlay = 3;
// Passed for a pet clicked in the list; the equipped pet's tooltip gets kTooltipHouse.
constexpr int32_t kTooltipEquip = 58;
constexpr int32_t kTooltipHouse = 14;
// Closed by the next touch, placed by its pivot, kept inside the camera.
constexpr int32_t kTooltipOption = static_cast<int32_t>(eQmUITooltipOption::TouchHider) |
                                   static_cast<int32_t>(eQmUITooltipOption::Pivot) |
                                   static_cast<int32_t>(eQmUITooltipOption::RestrictInCamera);

// The pointer is borrowed from the user and is null when there is no user or no house, so callers
// fetch it afresh and test it.
CDPetHouse* House() {
  CDUser* user = ClientData::MyUser();
  return user ? user->PetHouse.get() : nullptr;
}

void Show(const rt::Ref<rt::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

void ShowTooltip(const std::shared_ptr<CDPet>& pet, rt::Transform* follow, int32_t petOption) {
  if (QmUIWindowPetHouseTooltip* tip = QmUIMode::WindowPetHouseTooltip())
    tip->ShowTooltipInfo(pet, follow, kTooltipOption, rt::ui::UIWidget::Pivot::Center, petOption);
}

}  // namespace

// ---- The house

QmUIWindowPetHouse::QmUIWindowPetHouse() { RT_MESSAGE_METHODS(QmUIPetHouseMessages, QM_UI_PET_HOUSE_METHODS); }
QmUIWindowPetHouse::~QmUIWindowPetHouse() = default;

void QmUIWindowPetHouse::OnAwakeUI() {
  if (QmUILayoutScrollView* list = LayoutScroll.Get()) {
    // The list may call back after the window is gone, so the handler goes through a Ref and tests
    // it.
    rt::Ref<QmUIWindowPetHouse> self(this);
    list->SetOnLayoutEvent([self](eQmLayoutEvent e, QmUILayoutItem* item, QmUILayoutDrawItem* drawItem) {
      if (QmUIWindowPetHouse* w = self.Get()) w->OnLayoutEvent(e, item, drawItem);
    });
  }
  // Brings the flag and the buttons into step before the first show.
  SetIsFeedingMode(false);
}

// Changes only the flag and the buttons; the rows' boxes and m_selectedPetList are left to the
// callers. Select-all and deselect-all share one place: entering the mode shows the first, and
// their handlers swap them.
void QmUIWindowPetHouse::SetIsFeedingMode(bool on) {
  m_isFeedingMode = on;
  Show(m_groupHouseExpand, !on);
  Show(m_btnFeeding, !on);
  Show(m_btnFeedingCancel, on);
  Show(m_btnFeedingOK, on);
  Show(m_btnFeedingSelectAll, on);
  Show(m_btnFeedingDeselectAll, false);
}

void QmUIWindowPetHouse::UpdateInfo() {
  mPetSlotDatas.clear();
  CDPetHouse* house = House();
  if (!house) {
    // The update event fires even without a house, after the records have been cleared.
    EventExecuteUpdateInfo();
    return;
  }
  QmObjectHandler* stage = PetObjectHandler.Get();
  if (const std::shared_ptr<CDPet> equipped = house->GetEquipPet()) {
    SetContext(equipped);
    if (stage) {
      if (stage->DisplayType != QmObjectHandler::eDisplay::Pet) stage->SetDisplayType(QmObjectHandler::eDisplay::Pet);
      stage->DisplayPetID = equipped->PetId;
      stage->DisplayPetEvolutionLv = equipped->PetEvolutionStep();
      // Spawned last, once the id and step of the pet to show are in the handler.
      stage->SpawnObject();
      // A new check replaces the one running; the first animation comes 8 s after it.
      m_stagePet = equipped;
      // Set whether or not the pet is angry: OnUpdateUI drops the check on its first pass when it
      // is not.
      m_angryCheck = true;
      m_angryElapsed = 0;
    }
    // Evolution is open only at the top level with a step still to come; a pet at its last step
    // has it off.
    house->SetEnableEvolution(equipped->IsMaxLv() && !equipped->IsMaxEvolution());
    const std::vector<CDPetBuffItem>& buffs = house->PetBuffItemList();
    for (size_t i = 0; i < PetBuffItems.size(); ++i)
      if (QmUIBaseItemSlotInfo* slot = PetBuffItems[i].Get()) {
        // Slots beyond the buff list are emptied, so nothing stays from a pet with more buffs:
        // with three slots and one buff, slots 1 and 2 are cleared.
        if (i < buffs.size()) {
          slot->SetItemSlot(buffs[i].ItemId, buffs[i].ItemCnt, nullptr);
          // The stage has no model view for its buff items: a furniture item shows its icon.
          slot->ShowModelOrIcon(nullptr, DBC_ItemData::GetData(buffs[i].ItemId, false), nullptr);
        } else
          slot->EmptySlot();
      }
  } else if (stage) {
    // With nobody equipped the stage is reset and emptied, and the angry check stops with it.
    stage->DisplayPetID = 0;
    stage->DisplayPetEvolutionLv = 0;
    stage->DespawnObject(false);
    m_angryCheck = false;
  }
  std::vector<std::shared_ptr<CDPet>> pets;
  // The equipped pet stands on the stage and a temporary one is not stored yet, so neither gets a
  // row; a pet without a data row is left out too.
  for (const std::shared_ptr<CDPet>& pet : house->PetList)
    if (pet && !pet->IsEquip() && !pet->IsTemp && pet->PetData()) pets.push_back(pet);
  // Locked pets first; the others keep their order.
  std::stable_sort(pets.begin(), pets.end(), [](const std::shared_ptr<CDPet>& a, const std::shared_ptr<CDPet>& b) {
    // True only for locked before unlocked. Two locked or two unlocked pets count as equal, which
    // gives the sort a valid ordering and keeps their order: A, B locked, C, D locked becomes B,
    // D, A, C.
    return a->IsLocked() && !b->IsLocked();
  });
  // The rows show their selection boxes while this house, shown, chooses pets to feed.
  rt::Ref<QmUIWindowPetHouse> self(this);
  // Handed to each record as a function, so the answer follows the mode at the moment it is asked,
  // without the records being rebuilt.
  const auto feeding = [self] { return self && self->IsShowWindow() && self->IsFeedingMode(); };
  for (const std::shared_ptr<CDPet>& pet : pets) mPetSlotDatas.push_back(std::make_shared<Row::SlotData>(pet, feeding));
  // Ten places with seven stored pets add three empty records. If there are more pets than places
  // the number is negative, the loop does not run and all the pets stay listed.
  const int32_t empty = house->PetHouseSlotCount() - static_cast<int32_t>(mPetSlotDatas.size());
  for (int32_t i = 0; i < empty; ++i) mPetSlotDatas.push_back(std::make_shared<Row::SlotData>(nullptr, feeding));
  UpdateLayoutScrollView();
  EventExecuteUpdateInfo();
}

void QmUIWindowPetHouse::UpdateLayoutScrollView() {
  QmUILayoutScrollView* list = LayoutScroll.Get();
  if (!list) return;
  // Copies the pointers only: the list and mPetSlotDatas share the same records, so a selection or
  // pet set through one is seen through the other.
  QmUILayoutScrollView::Records records(mPetSlotDatas.begin(), mPetSlotDatas.end());
  std::optional<QmUILayoutScrollView::Items> items =
      list->AutoSettingLayout(false, static_cast<int>(records.size()), &records);
  // When the layout gives nothing back the list becomes empty, and the walks over it do nothing.
  LayoutItemList = items ? std::move(*items) : QmUILayoutScrollView::Items{};
  list->RefreshScrollView(true, false);
}

// The button is on only while the game data has a further expansion after the present house id;
// without a house or data it is off. It is set after the show and again when the show action
// finishes.
void QmUIWindowPetHouse::SetExtendButtonEnable() {
  CDPetHouse* house = House();
  const QmNetGameData* data = QmNetGameData::Get();
  if (rt::ui::UIButton* button = ExtendButton.Get())
    button->SetIsEnabled(house && data && data->IsNextPetHouseExpandData(house->petHouseId()));
}

void QmUIWindowPetHouse::UpdatePetInfo(const std::shared_ptr<CDPet>& pet) {
  if (!pet) return;
  for (const auto& item : LayoutItemList) {
    const auto data = item ? item->GetDrawData<Row::SlotData>() : nullptr;
    // Matched by PetUid, because the changed pet may come as another object than the one the
    // record holds. Empty places have no pet and are passed over.
    if (!data || !data->m_pet || data->m_pet->PetUid != pet->PetUid) continue;
    // The record is updated even when no row is drawn for it, so a row drawn later has the new
    // pet.
    data->SetPet(pet);
    if (Row* row = item->GetDrawItem<Row>()) row->SetPetInfo(pet.get());
  }
  // Fires without a matching row as well, as when the changed pet is the equipped one, which has
  // no row.
  EventExecuteUpdateInfo();
}

void QmUIWindowPetHouse::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  // A changed pet touches only its own rows, while a changed house rebuilds the whole window. The
  // end of a feeding selection takes the same path as the Cancel button.
  CDPetCare* care = CDPetCare::Get();
  ListenWhileShown(care->OnPetChanged().Connect([this](const std::shared_ptr<CDPet>& pet) { UpdatePetInfo(pet); }));
  ListenWhileShown(care->OnFeedingSelectionEnded().Connect([this] { OnButton_Cancel(); }));
  ListenWhileShown(care->OnPetHouseChanged().Connect([this] { UpdateInfo(); }));
}

void QmUIWindowPetHouse::OnShowAfter() {
  UpdateInfo();
  SetExtendButtonEnable();
  // The avatar waits in the room while its pets are looked after.
  if (QmObjectHandler* me = QmObjectHandler::UniqueRoomCharHandler()) me->Movement().StopMove();
}

void QmUIWindowPetHouse::OnButton_Close() {
  // Opened as its own mode, the house ends that mode; opened over another one, it closes only its
  // window and leaves the mode beneath.
  if (QmUIMode::Current() == eQmUIMode::Pet)
    QmUIMode::End(eQmUIMode::Pet, QmUIMode::useWindowTask);
  else
    CloseWindow();
}

void QmUIWindowPetHouse::OnShowActionFinish() { SetExtendButtonEnable(); }

void QmUIWindowPetHouse::OnHideBefore() {
  // Leaves feeding mode while the rows are still there, so the next show starts with no boxes, no
  // selection and the normal buttons.
  if (m_isFeedingMode) OnButton_Cancel();
  // Taken out of the member before it is dismissed, so m_box is already empty during the call.
  if (std::shared_ptr<QmMsgBox> box = std::move(m_box)) box->Dismiss();
}

void QmUIWindowPetHouse::OnHideAfter() {
  // Stopped before the stage is emptied, so no animation is set on a despawned pet.
  m_angryCheck = false;
  if (QmObjectHandler* stage = PetObjectHandler.Get()) stage->DespawnObject(false);
}

void QmUIWindowPetHouse::OnUpdateUI() {
  if (!m_angryCheck) return;
  const std::shared_ptr<CDPet> pet = m_stagePet.lock();
  // The pet is held weakly. Once it is gone or calm the check ends for good, until UpdateInfo
  // starts another.
  if (!pet || !pet->IsAngry()) {
    m_angryCheck = false;
    return;
  }
  m_angryElapsed += rt::Time::UnscaledDeltaTime();
  if (m_angryElapsed < kAngrySeconds) return;
  // Back to zero, not reduced by the interval, so what a long frame overshoots is dropped: a play
  // at 8.3 s is followed by one 8 s later at the earliest.
  m_angryElapsed = 0;
  if (QmObjectHandler* stage = PetObjectHandler.Get()) {
    stage->SettingStartAnimInfo("Pet_angry01", {}, kAutoSettingPlay, false, {});
    ++m_angryPlays;
  }
}

// Visits empty places too, whose m_pet is null, and passes a null row for a record that has none
// drawn. The callbacks must therefore test the row and fall back on the record.
template <class Fn>
void QmUIWindowPetHouse::ForEachRecord(Fn fn) {
  for (const auto& item : LayoutItemList) {
    const auto data = item ? item->GetDrawData<Row::SlotData>() : nullptr;
    if (data) fn(*data, item->GetDrawItem<Row>());
  }
}

// Keeps each pet in the list at most once, in the order chosen; selecting it twice or removing one
// that is absent changes nothing. Pets are compared as pointers, not by PetUid.
void QmUIWindowPetHouse::Select(const std::shared_ptr<CDPet>& pet, bool selected) {
  auto it = std::find(m_selectedPetList.begin(), m_selectedPetList.end(), pet);
  if (selected && it == m_selectedPetList.end()) m_selectedPetList.push_back(pet);
  if (!selected && it != m_selectedPetList.end()) m_selectedPetList.erase(it);
}

void QmUIWindowPetHouse::OnLayoutEvent(eQmLayoutEvent e, QmUILayoutItem*, QmUILayoutDrawItem* drawItem) {
  if (e != eQmLayoutEvent::ClickDrawItem || !drawItem) return;
  const auto data = drawItem->GetDrawData<Row::SlotData>();
  // A click on an empty place does nothing in either mode.
  if (!data || !data->m_pet) return;
  const std::shared_ptr<CDPet> pet = data->m_pet;
  if (!m_isFeedingMode) {
    ShowTooltip(pet, drawItem->GetTransform(), kTooltipEquip);
    return;
  }
  // Such a pet can't be chosen by a click: a box names it and the selection stays as it was.
  if (pet->IsCoolTimeFood() || pet->IsTakePareHE) {
    m_box = QmString::MsgBox(Ref_MessageBox::Pet_House_Select_Fail, {}, {QmPlayerText{pet->PetName().value_or("")}});
    return;
  }
  Row* row = dynamic_cast<Row*>(drawItem);
  // Toggled through the row when there is one, otherwise on the record itself; the returned state
  // decides whether the pet enters or leaves the list.
  const bool selected = row ? row->ToggleSelection() : data->ToggleSelection();
  Select(pet, selected);
}

void QmUIWindowPetHouse::OnButton_Feeding() {
  // The mode goes on before the rows change, since their records ask IsFeedingMode through the
  // function given in UpdateInfo.
  SetIsFeedingMode(true);
  ForEachRecord([](Row::SlotData&, Row* row) {
    if (row) row->SetIsSelectMode(true);
  });
  m_selectedPetList.clear();
}

void QmUIWindowPetHouse::OnButton_SelectAll() {
  Show(m_btnFeedingSelectAll, false);
  Show(m_btnFeedingDeselectAll, true);
  ForEachRecord([this](Row::SlotData& data, Row* row) {
    if (row)
      row->SetSelection(true);
    else
      data.SetIsSelect(true);
    // The state is read back after the call, so only records that took the selection are listed.
    // Pets already picked by hand are not added twice.
    if (data.IsSelect()) Select(data.m_pet, true);
  });
}

// Clears the choice but stays in feeding mode, unlike OnButton_Cancel.
void QmUIWindowPetHouse::OnButton_DeselectAll() {
  Show(m_btnFeedingSelectAll, true);
  Show(m_btnFeedingDeselectAll, false);
  ForEachRecord([](Row::SlotData& data, Row* row) {
    if (row)
      row->SetSelection(false);
    else
      data.SetIsSelect(false);
  });
  m_selectedPetList.clear();
}

// Reached from the button, from the care signal and from hiding the window. It undoes what
// OnButton_Feeding set up: mode, boxes and list.
void QmUIWindowPetHouse::OnButton_Cancel() {
  SetIsFeedingMode(false);
  ForEachRecord([](Row::SlotData& data, Row* row) {
    if (row) {
      row->SetSelection(false);
      row->SetIsSelectMode(false);
    } else {
      data.SetIsSelect(false);
    }
  });
  m_selectedPetList.clear();
}

void QmUIWindowPetHouse::OnButton_OK() {
  if (m_selectedPetList.empty()) {
    m_box = QmString::MsgBox(Ref_MessageBox::Pet_House_Select_Zero);
    return;
  }
  // Feeding mode stays on while the care window works; OnFeedingSelectionEnded ends it through
  // OnButton_Cancel.
  if (QmUIWindowPetCare* care = QmUIMode::WindowPetCare()) care->ShowWindowFromPetHouse(m_selectedPetList);
}

void QmUIWindowPetHouse::OnButton_ShowExtendWindow() {
  if (QmUIWindowPopupExtend* popup = QmUIMode::WindowPopupExtend()) popup->ShowPetHouseExtendWindow();
}

void QmUIWindowPetHouse::OnButton_EquipPetTooltip() {
  CDPetHouse* house = House();
  if (!house || !house->IsEquipPet()) return;
  // Follows the stage when there is one, otherwise the window's own object, so the tooltip has a
  // place either way.
  rt::GameObject* anchor = PetObjectHandler ? PetObjectHandler->GetGameObject() : GetGameObject();
  ShowTooltip(house->GetEquipPet(), anchor->GetTransform(), kTooltipHouse);
}

void QmUIWindowPetHouse::OnButton_RenamePet() {
  CDPetHouse* house = House();
  const std::shared_ptr<CDPet> pet = house ? house->GetEquipPet() : nullptr;
  if (!pet) return;
  if (QmUIWindowRoomNameEdit* edit = QmUIMode::WindowRoomNameEdit())
    edit->ShowSetPetName(pet->PetUid, pet->FreeChangeNameTime == 0, pet->PetName().value_or(""));
}

void QmUIWindowPetHouse::OnButton_Evolution() {
  CDPetHouse* house = House();
  const std::shared_ptr<CDPet> pet = house ? house->GetEquipPet() : nullptr;
  // Having no equipped pet ends in the same box as a level that is too low.
  if (!pet || !pet->IsMaxLv()) {
    m_box = QmString::MsgBox(Ref_MessageBox::Pet_NotEnough_EvoLv_Noti);
    return;
  }
  // Must come before the mode begins: the ready window takes its pet from CDPetData when it shows.
  CDPetData::Get()->InitPetData(pet);
  QmUIMode::Begin(eQmUIMode::Pet_Evolution_Ready, QmUIMode::useWindowTask);
}

// ---- The tooltip

QmUIWindowPetHouseTooltip::QmUIWindowPetHouseTooltip() {
  RT_MESSAGE_METHODS(QmUIPetHouseTooltipMessages, QM_UI_PET_HOUSE_TOOLTIP_METHODS);
}
QmUIWindowPetHouseTooltip::~QmUIWindowPetHouseTooltip() = default;

void QmUIWindowPetHouseTooltip::ShowTooltipInfo(const std::shared_ptr<CDPet>& cdPet, rt::Transform* followTrans,
                                                int32_t option, rt::ui::UIWidget::Pivot pivot, int32_t petOption) {
  if (!cdPet) return;
  // Points at the shared tooltip data without owning it, so releasing the context deletes nothing.
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), CDPetHouseTooltip::Get()));
  SetFollowTrans(followTrans, static_cast<eQmUITooltipOption>(option), pivot);
  mPet = cdPet;
  // Read before ShowWindow, after which it could no longer tell a reopening from a first show.
  const bool shown = IsShowWindow();
  // The button set is chosen before the window shows, so the ReAlign in OnShowAfter lays out the
  // buttons of this pet.
  CDPetHouseTooltip::Get()->SetTooltip(*cdPet, petOption);
  outside_.Opened();
  ShowWindow();
  // Opened again over another pet: no show follows, and the new set's buttons close up here.
  if (shown) OnShowAfter();
}

void QmUIWindowPetHouseTooltip::OnShowAfter() {
  SetRestrictInCamera(MyTransform(), false);
  if (QmUIChildWidgetAlign* align = m_align.Get()) align->ReAlign();
}

void QmUIWindowPetHouseTooltip::OnHideBefore() {
  // After this the held pet is gone, which is why the actions copy the pet or its uid before they
  // close the tooltip.
  mPet = nullptr;
  QmUIWindowToolTip::OnHideBefore();
}

void QmUIWindowPetHouseTooltip::CloseTooltoip() {
  if (IsShowWindow()) CloseWindow();
}

void QmUIWindowPetHouseTooltip::OnButton_Info() {
  if (!mPet) return;
  // Closed first, as after every other action: it would stay over the info it opened.
  const std::shared_ptr<CDPet> pet = mPet;
  CloseTooltoip();
  if (QmUIWindowPetPopupInfo* info = QmUIMode::WindowPetPopupInfo()) info->SetInfo(pet);
}

void QmUIWindowPetHouseTooltip::OnButton_Equip() {
  // The pet acted on is the one held when the button was pressed.
  std::weak_ptr<CDPet> held = mPet;
  rt::Ref<QmUIWindowPetHouseTooltip> self(this);
  m_box = QmString::MsgBox(Ref_MessageBox::Pet_House_TogetherConfirm, [self, held](QmMsgBox&, QmMsgBoxAnswer answer) {
    QmUIWindowPetHouseTooltip* w = self.Get();
    // Cleared on any answer, before the action runs.
    if (w) w->m_box = nullptr;
    if (w && answer == QmMsgBoxAnswer::OkYes) w->SetEquip(held.lock());
  });
}

void QmUIWindowPetHouseTooltip::SetEquip(const std::shared_ptr<CDPet>& pet) {
  if (!pet) return;
  QmRequest::Request("QmRequest._EquipPet", QmRequestPet::_EquipPet(pet->PetUid, true));
  // Closing clears mPet, but the pet stays valid here because the answer callback passed in its
  // own pointer.
  CloseTooltoip();
}

void QmUIWindowPetHouseTooltip::OnButton_Storage() {
  // Same pattern as for equipping: the question is about the pet held at the press, even if the
  // tooltip has moved to another since.
  std::weak_ptr<CDPet> held = mPet;
  rt::Ref<QmUIWindowPetHouseTooltip> self(this);
  m_box = QmString::MsgBox(Ref_MessageBox::Pet_House_StoreConfirm, [self, held](QmMsgBox&, QmMsgBoxAnswer answer) {
    QmUIWindowPetHouseTooltip* w = self.Get();
    if (w) w->m_box = nullptr;
    if (w && answer == QmMsgBoxAnswer::OkYes) w->SetStorage(held.lock());
  });
}

void QmUIWindowPetHouseTooltip::SetStorage(const std::shared_ptr<CDPet>& pet) {
  if (!pet) return;
  QmStorePetIntoHouse(pet);
  CloseTooltoip();
}

void QmUIWindowPetHouseTooltip::OnButton_Send() {
  // For a locked pet nothing happens and the tooltip stays open.
  if (!mPet || mPet->IsLocked()) return;
  const std::shared_ptr<CDPet> pet = mPet;
  CloseTooltoip();
  if (QmUIWindowPetSend* send = QmUIMode::WindowPetSend()) send->ShowWindowPetSend(pet);
}

void QmUIWindowPetHouseTooltip::OnButton_Lock() {
  if (!mPet) return;
  const int64_t uid = mPet->PetUid;
  // One button serves both ways: the lock state at the press decides which request goes out. The
  // state itself is not changed here.
  if (mPet->IsLocked())
    QmRequest::Request("QmRequest._UnLockPet", QmRequestPetCare::_UnLockPet(uid));
  else
    QmRequest::Request("QmRequest._LockPet", QmRequestPetCare::_LockPet(uid));
  CloseTooltoip();
}

void QmUIWindowPetHouseTooltip::OnButton_Feeding() {
  if (!mPet) return;
  const std::shared_ptr<CDPet> pet = mPet;
  CloseTooltoip();
  // Opens care for this one pet, without the house's feeding mode or its selection list.
  if (QmUIWindowPetCare* care = QmUIMode::WindowPetCare()) care->ShowPopupFromAirBalloon(pet);
}
