/*
 * Shows the outcome of trying to catch a pet, with one window for success and one for failure. A
 * signal from CDPetTaming opens the success window through ShowPetCatch, which checks the player's
 * data, enters mode Pet_Taming and shows the window. OnShowBefore then puts the caught pet on the
 * stage and UpdateScrollView lists the pet house around it. The caught pet is read from the pet
 * house's TempPet throughout, while CDPetTaming carries the slot counts and flags for the
 * bindings. The failure window is opened with the id of the food used, and its close button ends
 * the mode.
 */
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_catch.h"

#include <algorithm>
#include <string>
#include <vector>

#include "context/client_data.h"
#include "context/pet/cd_pet.h"
#include "context/pet/cd_pet_care.h"
#include "context/pet/cd_pet_house.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_widget_kit.h"
#include "foundation/util/crash_log.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/items/item_data.h"
#include "requests/qm_request_pet_care.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "characters/handler/qm_object_handler.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/activity/qm_ui_layout_pet_house_slot.h"
#include "ui/slots/activity/qm_farming_row_tips.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_house.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_popup_info.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_send.h"
#include "ui/windows/item/qm_ui_window_popup_extend.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUIWindowPetCatchSuccess, QmUIWindow, RT_FIELD(m_petLayoutScroll), RT_FIELD(m_petObjHandler),
          RT_FIELD(m_buttonsAlign))
QM_UI_WINDOW_REGISTER(WindowPetCatchSuccess, Pet_Taming_Success, QmUIWindowPetCatchSuccess)
RT_RECORD(QmUIWindowPetCatchFail, QmUIWindow, RT_FIELD(m_petObjHandler), RT_FIELD(m_foodSprite))
QM_UI_WINDOW_REGISTER(WindowPetFail, Pet_Taming_Fail, QmUIWindowPetCatchFail)

#define QM_UI_PET_CATCH_METHODS(X) \
  X(OnButton_ExpandPetInven) X(OnButton_Together) X(OnButton_SendCenter) X(OnButton_TempPetInfo)
RT_MESSAGE_NAMES(QmUIPetCatchMessages, QM_UI_PET_CATCH_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_PET_CATCH_METHODS)
#define QM_UI_PET_CATCH_FAIL_METHODS(X) X(OnButton_Close)
RT_MESSAGE_NAMES(QmUIPetCatchFailMessages, QM_UI_PET_CATCH_FAIL_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_PET_CATCH_FAIL_METHODS)

namespace {

using Row = QmUILayoutPetHouseSlot;

void Report(const std::string& what) { QmCrashLog::SaveException("QmUIWindowPetCatchSuccess", what, "Pet"); }

// Gives a plain pointer into the user's data, or null without a user, so it is fetched anew in
// each method and not stored.
CDPetHouse* House() {
  CDUser* user = ClientData::MyUser();
  return user ? user->PetHouse.get() : nullptr;
}

std::shared_ptr<CDPet> TempPet() {
  CDPetHouse* house = House();
  return house ? house->TempPet() : nullptr;
}

// Closed by the next touch, placed by its pivot, kept inside the camera.
constexpr int32_t kTooltipOption = QmSlotTooltipOption::TouchHider | QmSlotTooltipOption::Pivot | QmSlotTooltipOption::RestrictInCamera;

}  // namespace

QmUIWindowPetCatchSuccess::QmUIWindowPetCatchSuccess() {
  RT_MESSAGE_METHODS(QmUIPetCatchMessages, QM_UI_PET_CATCH_METHODS);
  // Connected from construction on, so a catch can open this window although it is not shown yet.
  m_petCaught = CDPetTaming::Get()->OnPetCaught().Connect([this] { ShowPetCatch(); });
}
QmUIWindowPetCatchSuccess::~QmUIWindowPetCatchSuccess() = default;

void QmUIWindowPetCatchSuccess::OnAwakeUI() {
  if (QmUILayoutScrollView* list = m_petLayoutScroll.Get()) {
    rt::Ref<QmUIWindowPetCatchSuccess> self(this);
    list->SetOnLayoutEvent([self](eQmLayoutEvent e, QmUILayoutItem* item, QmUILayoutDrawItem* drawItem) {
      if (QmUIWindowPetCatchSuccess* w = self.Get()) w->OnLayoutEvent(e, item, drawItem);
    });
  }
}

void QmUIWindowPetCatchSuccess::ShowPetCatch() {
  CDUser* user = ClientData::MyUser();
  // Each missing piece has its own report, so the log tells which one was absent. In all four
  // cases the window stays closed and the mode is not entered.
  if (!ClientData::Current()) return Report("no user manager");
  if (!user) return Report("no user data");
  if (!user->PetHouse) return Report("no pet house");
  if (!user->PetHouse->TempPet()) return Report("no temporary pet");
  // Handed over before the window is shown, because OnShowBefore sets CDPetTaming as the binding
  // context.
  CDPetTaming::Get()->SetTempPet(user->PetHouse->TempPet());
  // Beginning the mode is skipped when it is already running, so a catch made inside Pet_Taming
  // does not start it a second time.
  if (QmUIMode::Current() != eQmUIMode::Pet_Taming) QmUIMode::Begin(eQmUIMode::Pet_Taming, QmUIMode::useWindowTask);
  ShowWindow();
}

void QmUIWindowPetCatchSuccess::OnShowBefore() {
  ListenWhileShown(
      CDPetCare::Get()->OnPetChanged().Connect([this](const std::shared_ptr<CDPet>& pet) { UpdatePetInfo(pet); }));
  // The pets changed: the pet house redraws them when it shows, else this list does.
  ListenWhileShown(CDPetCare::Get()->OnPetHouseChanged().Connect([this] {
    if (!QmUiServices::IsWindowShown(eQmWindowType::Pet_House)) UpdateScrollView();
  }));
  // The empty owner makes this a pointer that does not own the CDPetTaming singleton, so releasing
  // the context leaves it alive.
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), CDPetTaming::Get()));
  if (QmObjectHandler* stage = m_petObjHandler.Get()) {
    if (const std::shared_ptr<CDPet> pet = TempPet()) {
      if (stage->DisplayType != QmObjectHandler::eDisplay::Pet) stage->SetDisplayType(QmObjectHandler::eDisplay::Pet);
      // The pet's id and evolution step are written before SpawnObject, so the stage does not
      // spawn with the values of an earlier catch.
      stage->DisplayPetID = pet->PetId;
      stage->DisplayPetEvolutionLv = pet->PetEvolutionStep();
      stage->SpawnObject();
    }
  }
  UpdateScrollView();
}

// The button row is laid out again once it is visible: an aligner skips hidden children.
void QmUIWindowPetCatchSuccess::OnShowAfter() { UpdateButtons(); }

void QmUIWindowPetCatchSuccess::OnHideAfter() {
  // List and stage are emptied once the window is hidden; OnShowBefore builds both again at the
  // next showing.
  if (QmUILayoutScrollView* list = m_petLayoutScroll.Get()) list->ClearLayout(true);
  if (QmObjectHandler* stage = m_petObjHandler.Get()) stage->DespawnObject(false);
}

// Rebuilds the list from the pet house, then the slot counts and the buttons. Without a list or a
// house the first part is skipped, and the two calls at the end make their own checks.
void QmUIWindowPetCatchSuccess::UpdateScrollView() {
  CDPetHouse* house = House();
  QmUILayoutScrollView* list = m_petLayoutScroll.Get();
  if (list && house) {
    // The equipped pet first; the others keep their order.
    std::stable_sort(house->PetList.begin(), house->PetList.end(),
                     [](const std::shared_ptr<CDPet>& a, const std::shared_ptr<CDPet>& b) {
                       // Null pets count as not equipped. The sort works on the house's own
                       // PetList, so the new order stays there after this call: A, B (equipped), C
                       // becomes B, A, C.
                       return (a && a->IsEquip()) && !(b && b->IsEquip());
                     });
    const std::shared_ptr<CDPet> caught = house->TempPet();
    QmUILayoutScrollView::Records records;
    for (const std::shared_ptr<CDPet>& pet : house->PetList) records.push_back(std::make_shared<Row::SlotData>(pet));
    // Each free slot gets a row with the caught pet. With 10 slots and 7 taken, 3 such rows follow
    // the 7 pets; with a full house the loop adds none.
    const int32_t free = house->PetHouseSlotCount() - house->CurPetHouseSlotCount();
    for (int32_t i = 0; i < free; ++i) records.push_back(std::make_shared<Row::SlotData>(caught));
    std::optional<QmUILayoutScrollView::Items> items =
        list->AutoSettingLayout(false, static_cast<int>(records.size()), &records);
    list->RefreshScrollView(true, false);
    if (items && caught)
      for (const auto& item : *items) {
        const auto data = item ? item->GetDrawData<Row::SlotData>() : nullptr;
        // Scrolls to the first row with the caught pet's uid and stops, as several free slots can
        // carry the same pet. If no row has it, the list stays where it is.
        if (data && data->m_pet && data->m_pet->PetUid == caught->PetUid) {
          list->FocusLayoutRect(item, eQmLayoutAlign::Center, 0);
          break;
        }
      }
  }
  UpdateSlotExpend();
  UpdateButtons();
}

void QmUIWindowPetCatchSuccess::UpdateSlotExpend() {
  CDPetHouse* house = House();
  if (!house) return;
  CDPetTaming* taming = CDPetTaming::Get();
  const QmNetGameData* data = QmNetGameData::Get();
  // The house counts as fully extended when there is no data for a next step, and also when the
  // game data itself is missing.
  taming->SetIsMaxSlotCount(!(data && data->IsNextPetHouseExpandData(house->petHouseId())));
  taming->SetPetSlotCount(house->CurPetHouseSlotCount());
  taming->SetPetSlotMaxCount(house->PetHouseSlotCount());
}

void QmUIWindowPetCatchSuccess::UpdateButtons() {
  QmUIChildWidgetAlign* align = m_buttonsAlign.Get();
  CDPetHouse* house = House();
  if (!align || !house) return;
  // The flag is set before ReAlign, so a button shown or hidden by it is laid out in its new
  // state.
  CDPetTaming::Get()->SetIsEquipPet(house->IsEquipPet());
  align->ReAlign();
}

// Updates rows in place, without a new layout, so the scroll position is kept. The loop does not
// stop at the first match, because the caught pet can stand in more than one free slot.
void QmUIWindowPetCatchSuccess::UpdatePetInfo(const std::shared_ptr<CDPet>& pet) {
  QmUILayoutScrollView* list = m_petLayoutScroll.Get();
  if (!list || !pet) return;
  for (QmUILayoutItem* item : list->GetLayoutItems()) {
    const auto data = item ? item->GetDrawData<Row::SlotData>() : nullptr;
    if (!data || !data->m_pet || data->m_pet->PetUid != pet->PetUid) continue;
    data->SetPet(pet);
    // The slot data is updated even for an item with no row drawn at the moment; the redraw is for
    // items that have one.
    if (Row* row = item->GetDrawItem<Row>()) row->SetPetInfo(pet.get());
  }
}

void QmUIWindowPetCatchSuccess::OnLayoutEvent(eQmLayoutEvent e, QmUILayoutItem*, QmUILayoutDrawItem* drawItem) {
  if (e != eQmLayoutEvent::ClickDrawItem || !drawItem) return;
  const auto data = drawItem->GetDrawData<Row::SlotData>();
  if (!data || !data->m_pet) return;
  CDPetHouse* house = House();
  eQmPetTooltipType type = eQmPetTooltipType::Tooltip_PetCatch;
  // A pet that is not equipped keeps the catch tooltip. For the equipped pet, 10 slots with 9
  // taken leave 1 free and give the house tooltip; with 10 taken it is the send tooltip, as it is
  // when the house is missing.
  if (data->m_pet->IsEquip())
    type = house && house->PetHouseSlotCount() - house->CurPetHouseSlotCount() > 0 ? eQmPetTooltipType::Tooltip_House
                                                                                   : eQmPetTooltipType::Tooltip_Send;
  if (QmUIWindowPetHouseTooltip* tip = QmUIMode::WindowPetHouseTooltip())
    tip->ShowTooltipInfo(data->m_pet, drawItem->GetTransform(), kTooltipOption, rt::ui::UIWidget::Pivot::Center,
                         static_cast<int32_t>(type));
}

void QmUIWindowPetCatchSuccess::OnButton_Together() {
  if (const std::shared_ptr<CDPet> pet = TempPet()) QmRequestPetCare::_SendToPetInventory(pet->PetUid, true);
}

void QmUIWindowPetCatchSuccess::OnButton_SendCenter() {
  if (QmUIWindowPetSend* send = QmUIMode::WindowPetSend())
    if (const std::shared_ptr<CDPet> pet = TempPet()) send->ShowWindowPetSend(pet);
}

void QmUIWindowPetCatchSuccess::OnButton_TempPetInfo() {
  const std::shared_ptr<CDPet> pet = TempPet();
  if (!pet) return;
  if (QmUIWindowPetPopupInfo* info = QmUIMode::WindowPetPopupInfo()) info->SetInfo(pet);
}

void QmUIWindowPetCatchSuccess::OnButton_ExpandPetInven() {
  if (QmUIWindowPopupExtend* popup = QmUIMode::WindowPopupExtend()) popup->ShowPetHouseExtendWindow();
}

QmUIWindowPetCatchFail::QmUIWindowPetCatchFail() {
  RT_MESSAGE_METHODS(QmUIPetCatchFailMessages, QM_UI_PET_CATCH_FAIL_METHODS);
}
QmUIWindowPetCatchFail::~QmUIWindowPetCatchFail() = default;

void QmUIWindowPetCatchFail::OnButton_Close() {
  CloseWindow();
  // The mode is ended only if it is still Pet_Taming, so closing this window late does not touch
  // another mode.
  if (QmUIMode::Current() == eQmUIMode::Pet_Taming) QmUIMode::End(eQmUIMode::Pet_Taming, QmUIMode::useWindowTask);
}

void QmUIWindowPetCatchFail::ShowPetCatchFail(int32_t foodItemId) {
  // An unknown food id leaves the picture as it was, and the window is shown all the same.
  if (const DBC_ItemData* food = DBC_ItemData::GetData(foodItemId, false))
    if (rt::ui::UISprite* sprite = m_foodSprite.Get()) QmUtil::SetSpriteInfo(sprite, food->AtlasType, food->IconId());
  ShowWindow();
}
