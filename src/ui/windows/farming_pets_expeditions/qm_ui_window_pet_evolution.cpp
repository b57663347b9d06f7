/*
 * Runs the two windows of a pet's evolution. The ready window takes its pet from CDPetData and
 * loads CDPetEvolution with it; the buff list, material slots, button state, price and request are
 * then read from there, so Init has to run first. The result window listens to CDPetEvolution from
 * its construction. SetInfo stores the pet at its old step and puts it on the stage, and a
 * countdown run by OnUpdateUI swaps it for the next step. The back key is blocked through a static
 * flag for that time, so each way out goes through EndChange.
 */
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_evolution.h"

#include <string>
#include <utility>

#include "context/client_data.h"
#include "context/pet/cd_pet.h"
#include "context/pet/cd_pet_evolution.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "context/shop/qm_util_shop_pay.h"
#include "context/util/qm_util_price.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "requests/qm_request.h"
#include "requests/qm_request_pet_care.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/time.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "characters/handler/qm_object_handler.h"
#include "ui_base/framework/handlers/qm_ui_widget_handlers.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/tooltips/qm_ui_tooltips.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/activity/qm_ui_layout_pet_buff_slot.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_popup_info.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUIWindowPetEvolutionReady, QmUIWindow, RT_FIELD(PrevPetObjectHandler), RT_FIELD(NextPetObjectHandler),
          RT_FIELD(BuffItemListLayout), RT_FIELD(MaterialItemSlotList), RT_FIELD(MaterialEnoughColor),
          RT_FIELD(MaterialLackColor), RT_FIELD(m_PetEvolutionButton))
QM_UI_WINDOW_REGISTER(WindowPetEvolutionReady, Pet_Evolution_Ready, QmUIWindowPetEvolutionReady)
RT_RECORD(QmUIWindowPetEvolutionResult, QmUIWindow, RT_FIELD(PetObjectHandler), RT_FIELD(PetChangeDuration),
          RT_FIELD(PetChangeAni))
QM_UI_WINDOW_REGISTER(WindowPetEvolutionResult, Pet_Evolution_Result, QmUIWindowPetEvolutionResult)

#define QM_UI_PET_EVOLUTION_READY_METHODS(X)                                                              \
  X(OnBtn_PetEvolution) X(OnBtn_PrevPetInfo) X(OnBtn_NextPetInfo) X(OnBtn_MaterialTooltip_01)             \
  X(OnBtn_MaterialTooltip_02) X(OnBtn_MaterialTooltip_03) X(OnBtn_MaterialTooltip_04)
RT_MESSAGE_NAMES(QmUIPetEvolutionReadyMessages, QM_UI_PET_EVOLUTION_READY_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_PET_EVOLUTION_READY_METHODS)
#define QM_UI_PET_EVOLUTION_RESULT_METHODS(X) X(OnButton_Confirm)
RT_MESSAGE_NAMES(QmUIPetEvolutionResultMessages, QM_UI_PET_EVOLUTION_RESULT_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_PET_EVOLUTION_RESULT_METHODS)

namespace {

constexpr int32_t kAutoSettingPlay = 3;

// The id and step are written before SpawnObject, which takes no arguments and has only the
// handler's own fields to go by. The display type is set only when it differs, and a null stage is
// ignored.
void ShowPet(QmObjectHandler* stage, int32_t petId, int32_t step) {
  if (!stage) return;
  if (stage->DisplayType != QmObjectHandler::eDisplay::Pet) stage->SetDisplayType(QmObjectHandler::eDisplay::Pet);
  stage->DisplayPetID = petId;
  stage->DisplayPetEvolutionLv = step;
  stage->SpawnObject();
}

void Despawn(const rt::Ref<QmObjectHandler>& stage) {
  if (QmObjectHandler* s = stage.Get()) s->DespawnObject(false);
}

}  // namespace

// ---- Ready

QmUIWindowPetEvolutionReady::QmUIWindowPetEvolutionReady() {
  RT_MESSAGE_METHODS(QmUIPetEvolutionReadyMessages, QM_UI_PET_EVOLUTION_READY_METHODS);
}
QmUIWindowPetEvolutionReady::~QmUIWindowPetEvolutionReady() = default;

void QmUIWindowPetEvolutionReady::OnShowAfter() {
  // The pet is the one last put into CDPetData; the house window does that with InitPetData just
  // before it begins this mode. It may be null, and Init then gets a null pointer.
  mPet = CDPetData::Get()->Pet();
  CDPetEvolution* evolution = CDPetEvolution::Get();
  evolution->Init(mPet.get());
  // The shared_ptr has an empty owner: it points at the evolution data without owning it, so
  // dropping the context never deletes the object behind CDPetEvolution::Get().
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), evolution));
  // Both stages need a real pet with a step above 0. A pet at step 2 stands as 2 on the first
  // stage and as 3 on the second.
  if (mPet && mPet->PetId > 0 && mPet->PetEvolutionStep() > 0) {
    ShowPet(PrevPetObjectHandler.Get(), mPet->PetId, mPet->PetEvolutionStep());
    ShowPet(NextPetObjectHandler.Get(), mPet->PetId, mPet->PetEvolutionStep() + 1);
  }
  // These three read CDPetEvolution, so they come after Init.
  UpdateLayoutScroll();
  UpdateMetarialSlot();
  SetEnablePetEvolutionButton();
}

void QmUIWindowPetEvolutionReady::OnHideAfter() {
  Despawn(PrevPetObjectHandler);
  Despawn(NextPetObjectHandler);
  mPet = nullptr;
  // The box is moved out first, so the member is already empty while Dismiss runs, and the local
  // pointer keeps the box alive until the call returns.
  if (std::shared_ptr<QmMsgBox> box = std::move(m_confirmBox)) box->Dismiss();
}

void QmUIWindowPetEvolutionReady::UpdateLayoutScroll() {
  QmUILayoutScrollView* list = BuffItemListLayout.Get();
  if (!list) return;
  QmUILayoutScrollView::Records records;
  for (const CDPetBuffItem& buff : CDPetEvolution::Get()->PetBuffItemList())
    records.push_back(std::make_shared<QmUILayoutPetBuffSlot::SlotData>(buff.ItemId, buff.ItemCnt, buff.ItemAddCnt, buff.IsNew));
  list->AutoSettingLayout(false, static_cast<int>(records.size()), &records);
}

// Slots and materials are paired by index. With four slots and two materials, slots 0 and 1 are
// filled and slots 2 and 3 are switched off. A material whose item has no data row hides its slot
// too.
void QmUIWindowPetEvolutionReady::UpdateMetarialSlot() {
  const auto& materials = CDPetEvolution::Get()->PetEvolutionMaterialItemList();
  for (size_t i = 0; i < MaterialItemSlotList.size(); ++i) {
    QmUIBaseItemSlotInfo* slot = MaterialItemSlotList[i].Get();
    if (!slot) continue;
    // The index is tested before materials[i] is touched; a null item stands for both cases, no
    // material and no data.
    const DBC_ItemData* item = i < materials.size() ? DBC_ItemData::GetData(materials[i].ItemId, false) : nullptr;
    slot->GetGameObject()->SetActive(item != nullptr);
    if (!item) continue;
    const auto& material = materials[i];
    slot->SetItemSlot(material.ItemId, material.CurrentCount, nullptr);
    // No model view here: a furniture material shows its icon.
    slot->ShowModelOrIcon(nullptr, item, nullptr);
    if (rt::ui::UILabel* count = slot->m_ItemCountLabel.Get()) {
      // Owned against needed: 3 in stock of 5 required reads "3/5". It is written after
      // SetItemSlot, which was given the bare count, so this text is the one that stays.
      count->SetText(rt::Format("{0}/{1}", {material.CurrentCount, material.RequireCount}));
      count->GetGameObject()->SetActive(true);
    }
    if (rt::ui::UISprite* bg = slot->m_ItemBGSprite.Get())
      bg->SetColor(material.IsEnough() ? MaterialEnoughColor : MaterialLackColor);
  }
}

// The state is worked out when this is called and does not follow later stock changes by itself;
// the press asks AblePetEvolution again.
void QmUIWindowPetEvolutionReady::SetEnablePetEvolutionButton() {
  if (rt::ui::UIButton* button = m_PetEvolutionButton.Get())
    button->SetIsEnabled(CDPetEvolution::Get()->AblePetEvolution());
}

void QmUIWindowPetEvolutionReady::ClearLayoutScrollView(bool withDrawItem) {
  if (QmUILayoutScrollView* list = BuffItemListLayout.Get()) list->ClearLayout(withDrawItem);
}

void QmUIWindowPetEvolutionReady::OnBtn_PetEvolution() {
  CDPetEvolution* evolution = CDPetEvolution::Get();
  // Too few materials: the button is off, and a press that still arrives sends nothing.
  if (!evolution->AblePetEvolution()) return;
  const Ref_PriceType kind = evolution->PetEvolutionPriceType();
  const int32_t price = evolution->PetEvolutionPrice();
  CDUser* user = ClientData::MyUser();
  // A missing user or profile ends in the same not-enough box as a price the player can't pay.
  if (!user || !user->Profile || !user->Profile->PaymentPrice(kind, price, true)) {
    QmUtil::ShowNotEnoughValueMsgBox(kind);
    return;
  }
  // Only a cash price asks first; other kinds queue the request straight away.
  if (kind != Ref_PriceType::CASH) {
    QueueEvolve();
    return;
  }
  const std::string name = QmUtil::GetPriceName(kind);
  if (name.empty()) return;
  // The answer comes later, when the window may be gone, so the callback goes through this Ref and
  // tests it.
  rt::Ref<QmUIWindowPetEvolutionReady> self(this);
  m_confirmBox = QmString::MsgBox(
      Ref_MessageBox::Cash_Pay_Ask,
      [self](QmMsgBox&, QmMsgBoxAnswer answer) {
        QmUIWindowPetEvolutionReady* w = self.Get();
        // Forgotten on whatever answer, so OnHideAfter has no answered box left to dismiss.
        if (w) w->m_confirmBox = nullptr;
        if (w && answer == QmMsgBoxAnswer::OkYes) w->QueueEvolve();
      },
      {price, name});
}

// The request names the step to reach, not the present one: a pet at step 2 asks for 3.
void QmUIWindowPetEvolutionReady::QueueEvolve() {
  CDPetEvolution* evolution = CDPetEvolution::Get();
  QmRequest::Request("QmRequest._EvolvePet",
                     QmRequestPetCare::_EvolvePet(evolution->PetUid(), evolution->PetEvolutionStep() + 1));
}

void QmUIWindowPetEvolutionReady::OnBtn_PrevPetInfo() {
  // The last argument is 0 for the form the pet has now and 1 for the next one.
  if (QmUIWindowPetPopupInfo* info = QmUIMode::WindowPetPopupInfo(); info && mPet) info->SetInfoByEvolution(mPet, 0);
}

void QmUIWindowPetEvolutionReady::OnBtn_NextPetInfo() {
  if (QmUIWindowPetPopupInfo* info = QmUIMode::WindowPetPopupInfo(); info && mPet) info->SetInfoByEvolution(mPet, 1);
}

// An index past the slot list gives a null slot, on which OnBtn_MaterialTooltip returns.
void QmUIWindowPetEvolutionReady::MaterialTooltipAt(size_t index) {
  QmUIBaseItemSlotInfo* slot = index < MaterialItemSlotList.size() ? MaterialItemSlotList[index].Get() : nullptr;
  OnBtn_MaterialTooltip(slot, slot ? slot->GetGameObject() : nullptr);
}

void QmUIWindowPetEvolutionReady::OnBtn_MaterialTooltip(QmUIBaseItemSlotInfo* itemSlotInfo, rt::GameObject* go) {
  if (!itemSlotInfo || !go) return;
  size_t index = MaterialItemSlotList.size();
  // The slot is turned back into its index, since the material list runs parallel to the slots.
  for (size_t i = 0; i < MaterialItemSlotList.size(); ++i)
    if (MaterialItemSlotList[i].Get() == itemSlotInfo) index = i;
  const auto& materials = CDPetEvolution::Get()->PetEvolutionMaterialItemList();
  // A slot without a material has no tooltip: slot 3 with two materials stops here.
  if (index >= materials.size()) return;
  const DBC_ItemData* item = DBC_ItemData::GetData(materials[index].ItemId, false);
  if (!item) return;
  if (QmUIWindowTooltipString* tooltip = QmUIMode::WindowTooltipString())
    tooltip->ShowTooltip(std::string(item->Name()), go->GetTransform()->Position(), go->GetTransform(),
                         rt::ui::UIWidget::Pivot::Center, true, false);
}

// ---- Result

QmUIWindowPetEvolutionResult::QmUIWindowPetEvolutionResult() {
  RT_MESSAGE_METHODS(QmUIPetEvolutionResultMessages, QM_UI_PET_EVOLUTION_RESULT_METHODS);
  // Connected for the window's whole life, because a result can arrive before the window is shown.
  m_resultShown = CDPetEvolution::Get()->OnShowResult().Connect(
      [this](int32_t petId, int32_t evolutionStep) { SetInfo(petId, evolutionStep); });
}
// Destroyed in mid-change, the window would otherwise leave the static back key block set.
QmUIWindowPetEvolutionResult::~QmUIWindowPetEvolutionResult() { EndChange(); }

void QmUIWindowPetEvolutionResult::OnAwakeUI() {}

void QmUIWindowPetEvolutionResult::SetInfo(int32_t petId, int32_t petEvolutionStep) {
  mPetId = petId;
  mPetEvolutionStep = petEvolutionStep;
  // Lets the new result run its own change after an earlier one has used up the flag.
  m_changeStarted = false;
  ShowStage(petEvolutionStep, "Pet_stand01");
  // In the Show state the countdown starts here; otherwise OnShowActionFinish starts it.
  if (CurUIState() == UIState::Show) StartChange();
}

void QmUIWindowPetEvolutionResult::ShowStage(int32_t step, const std::string& animation) {
  QmObjectHandler* stage = PetObjectHandler.Get();
  if (!stage) return;
  ShowPet(stage, mPetId, step);
  // The animation is set after ShowPet has spawned the form it belongs to.
  stage->SettingStartAnimInfo(animation, {}, kAutoSettingPlay, true, {});
}

void QmUIWindowPetEvolutionResult::PlayPetAnimation(const std::string& status, bool force) {
  if (QmObjectHandler* stage = PetObjectHandler.Get()) stage->SettingStartAnimInfo(status, {}, kAutoSettingPlay, force, {});
}

void QmUIWindowPetEvolutionResult::OnShowActionFinish() { StartChange(); }

void QmUIWindowPetEvolutionResult::StartChange() {
  // Id 0 means no result is held. The flag keeps the two callers, SetInfo and OnShowActionFinish,
  // from starting one result twice.
  if (m_changeStarted || mPetId == 0) return;
  m_changeStarted = true;
  // Remembers that this window set the block, so that EndChange lifts only its own.
  m_holdsBackKey = true;
  QmUIBackButtonHandler::BlockExecuteBackButtonHandler = true;
  // A zero duration still changes on the next frame.
  m_changeRemain = PetChangeDuration > 0 ? PetChangeDuration : 1e-6f;
}

// Counts in unscaled time, so a changed time scale does not stretch the wait. With the default of
// 5 seconds and frames of 0.02 s, the swap comes after about 250 frames.
void QmUIWindowPetEvolutionResult::OnUpdateUI() {
  if (m_changeRemain <= 0) return;
  m_changeRemain -= rt::Time::UnscaledDeltaTime();
  if (m_changeRemain > 0) return;
  Despawn(PetObjectHandler);
  // The stored step stays the old one; only the stage moves on. A result with step 2 shows 2
  // during the wait and 3 from here.
  ShowStage(mPetEvolutionStep + 1, PetChangeAni);
  EndChange();
}

// May be called repeatedly: the exchange yields true only while the block is held, so a second
// call leaves the shared flag alone. Zeroing the countdown stops OnUpdateUI, and m_changeStarted
// stays set, so a change cut short does not begin again.
void QmUIWindowPetEvolutionResult::EndChange() {
  if (std::exchange(m_holdsBackKey, false)) QmUIBackButtonHandler::BlockExecuteBackButtonHandler = false;
  m_changeRemain = 0;
}

void QmUIWindowPetEvolutionResult::OnHideActionStart() {
  EndChange();
  Despawn(PetObjectHandler);
  // With the id at 0, StartChange does nothing until SetInfo brings another result.
  mPetId = 0;
  mPetEvolutionStep = 0;
}

void QmUIWindowPetEvolutionResult::OnButton_Confirm() {
  // Confirming early skips the rest of the wait, and the back key is free before both evolution
  // modes are ended.
  EndChange();
  QmUIMode::EndList(0, {eQmUIMode::Pet_Evolution_Result, eQmUIMode::Pet_Evolution_Ready});
}
