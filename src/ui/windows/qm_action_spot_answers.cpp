#include "ui/windows/qm_action_spot_answers.h"

#include <functional>
#include <string>
#include <utility>

#include "context/client_data.h"
#include "context/exchange/cd_exchange_item.h"
#include "context/field/qm_field_world.h"
#include "context/pet/cd_pet_house.h"
#include "context/shop/cd_lucky_box.h"
#include "context/user/cd_user.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui/windows/crafting/qm_crafting_spot_action.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_catch.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_taming.h"
#include "ui/windows/luckybox/qm_lucky_box_mgr.h"

namespace {

constexpr const char* kPetMode = "Pet";
// The wardrobe's spot opens the dress room.
constexpr const char* kDressRoomMode = "Room_Dress";

// The spots' questions about the field and the player, their plain windows and modes, their
// messages, the plaza's leave and check-in and the summoned NPCs' actions have no answer in the
// client yet: they keep the answers of a world without them (no field type, nothing opens,
// nothing is sent).
class ActionSpotAnswers final : public IQmActionSpotWorld {
 public:
  FieldType CurrentFieldType() const override { return FieldType::None; }
  bool IsFriendOfVisitedOwner() const override { return false; }
  bool IsFriendDataLoaded() const override { return false; }
  bool IsPublicCraftObject(int32_t) const override { return false; }
  void OnModeTouched(const std::string& mode) override {
    // The plaza's exchange machine opens with nothing chosen.
    if (mode == "ExchangeMachine") CDExchangeItem::Get()->SetEmpty();
  }
  void BeginUIMode(const std::string& mode) override {
    if (mode == kPetMode) QmUIMode::Begin(eQmUIMode::Pet, QmUIMode::useWindowTask);
    if (mode == kDressRoomMode) QmUIMode::Begin(eQmUIMode::Room_Dress, QmUIMode::useWindowTask);
  }
  void EndUIMode(const std::string& mode) override {
    if (mode == kPetMode) QmUIMode::End(eQmUIMode::Pet, QmUIMode::useWindowTask);
  }
  void ShowWindow(const std::string&) override {}
  void HideWindow(const std::string&) override {}
  void ChannelLeave(int32_t) override {}
  void ShowLuckyBox(int32_t groupId) override {
    CDLuckyBoxInfo::Get()->ShowLuckyBoxGroup = groupId;
    QmUIMode::Begin(eQmUIMode::LuckyBox_Main, QmUIMode::useWindowTask);
  }
  void ShowPetTamingWindow() override {
    CDUser* user = ClientData::MyUser();
    if (user && user->PetHouse && user->PetHouse->TempPet()) {
      if (QmUIWindowPetCatchSuccess* w = QmUIMode::WindowPetCatchSuccess()) w->ShowPetCatch();
    } else if (QmUIWindowPetReady* ready = QmUIMode::WindowPetReady()) {
      ready->ShowPetReady();
    }
  }
  void OpenGuildJoin() override {}
  int32_t PlayerLevel() const override { return 0; }
  bool HasGuild() const override { return false; }
  void ShowMessage(eQmSpotMessage, std::function<void()>) override {}
  void StartCrafting(QmFieldActionCtrl& spot, IQmSpotCharacter* character, int32_t craftType,
                     std::shared_ptr<CDFieldObject>) override {
    QmCraftingSpotAction::StartCrafting(spot, character, craftType);
  }
  void GiveSummonedNpcAction(int32_t) override {}
  void SendCheckIn(int32_t) override {}
};

}  // namespace

std::shared_ptr<IQmActionSpotWorld> MakeQmActionSpotAnswers() { return std::make_shared<ActionSpotAnswers>(); }
