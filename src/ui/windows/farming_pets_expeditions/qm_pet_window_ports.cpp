#include "ui/windows/farming_pets_expeditions/qm_pet_window_ports.h"

#include "requests/qm_request_pet_feeding.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "field_ai/qm_pet_ai_ctrl.h"
#include "field_ai/qm_pet_manager.h"
#include "field/camera/camera_ctrl.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_food_password.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_care.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_air_balloon.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_house.h"
#include "runtime/engine/transform.h"

namespace {

// The care window when it was made and shows (a reply opens nothing).
QmUIWindowPetCare* ShownPetCare() {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
  QmUIWindowPetCare* w = mgr && mgr->IsHaveWindow(eQmWindowType::Pet_Care) ? QmUIMode::WindowPetCare() : nullptr;
  return w && w->IsShowWindow() ? w : nullptr;
}

class PetCareWindows final : public IQmPetCareWindows {
 public:
  // The air-balloon window's part is the expedition windows' own, installed over this one.
  bool IsAirBalloonShown() const override { return false; }
  bool IsPetHouseShown() const override { return QmShownPetHouse() != nullptr; }
  void UpdateAirBalloonPetRow(const std::shared_ptr<CDPet>&) override {}
  void UpdatePetHousePetRow(const std::shared_ptr<CDPet>& pet) override {
    if (QmUIWindowPetHouse* w = QmShownPetHouse()) w->UpdatePetInfo(pet);
  }
  void CancelPetHouseSelection() override {
    if (QmUIWindowPetHouse* w = QmShownPetHouse()) w->OnButton_Cancel();
  }
  void ShowPetCareList(const std::shared_ptr<CDPet>& pet) override {
    if (QmUIWindowPetCare* w = ShownPetCare()) w->ShowPetCareList(pet);
  }
  void OnEndDefaultAction() override {
    if (QmUIWindowPetCare* w = ShownPetCare()) w->OnEndDefaultAction();
  }
};

}  // namespace

QmUIWindowPetHouse* QmShownPetHouse() {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
  QmUIWindowPetHouse* w = mgr && mgr->IsHaveWindow(eQmWindowType::Pet_House) ? QmUIMode::WindowPetHouse() : nullptr;
  return w && w->IsShowWindow() ? w : nullptr;
}

bool QmIsMyPetInField() { return QmPetManager::MyPetAICtrl() != nullptr; }

void QmBeginPetCare(int32_t focusItemId) {
  QmUIWindowPetCare* w = QmUIMode::WindowPetCare();
  if (!w) return;
  if (QmPetAICtrl* pet = QmPetManager::MyPetAICtrl())
    if (CameraCtrl* camera = CameraCtrl::instance()) camera->FocusTarget(pet->GetTransform());
  w->FocusItemId = focusItemId;
  w->BeginMode();
}

std::shared_ptr<IQmPetCareWindows> MakePetCareWindows() { return std::make_shared<PetCareWindows>(); }

void InstallAirBalloonPetTooltip() {
  AirBalloonPetTooltipSeam().Install(QmAirBalloonPetTooltip(
      [](const std::shared_ptr<CDPet>& pet, rt::Transform* at, int32_t tooltipOptions, int32_t petOptions) {
        if (QmUIWindowPetHouseTooltip* tip = QmUIMode::WindowPetHouseTooltip())
          tip->ShowTooltipInfo(pet, at, tooltipOptions, rt::ui::UIWidget::Pivot::Center, petOptions);
      }));
}
