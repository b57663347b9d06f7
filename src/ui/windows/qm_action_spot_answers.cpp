#include "ui/windows/qm_action_spot_answers.h"

#include <functional>
#include <string>
#include <utility>

#include "context/client_data.h"
#include "context/exchange/cd_exchange_item.h"
#include "context/field/qm_field_world.h"
#include "context/level/cd_level_info.h"
#include "context/pet/cd_pet_house.h"
#include "context/profile/cd_profile.h"
#include "context/shop/cd_lucky_box.h"
#include "context/user/cd_user.h"
#include "field/placement/object_manager.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/tables/ref_message_box.h"
#include "social/qm_guild_mgr.h"
#include "social/qm_square_mgr.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui/windows/crafting/qm_crafting_spot_action.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_catch.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_taming.h"
#include "ui/windows/guild/qm_ui_window_guild_join.h"
#include "ui/windows/luckybox/qm_lucky_box_mgr.h"

namespace {

constexpr const char* kPetMode = "Pet";

// The modes the home's objects begin by their spots: the pet house, the wardrobe, the mailbox,
// the request board, the market stall (a friend's stall shows the friend's sales) and the NPC's
// shop stand.
struct SpotMode {
  const char* name;
  eQmUIMode mode;
};
constexpr SpotMode kSpotModes[] = {
    {kPetMode, eQmUIMode::Pet},           {"Room_Dress", eQmUIMode::Room_Dress},
    {"Post_main", eQmUIMode::Post_main},  {"Request", eQmUIMode::Request},
    {"Market", eQmUIMode::Market},        {"Market_Friend", eQmUIMode::Market_Friend},
    {"Shop_NPC", eQmUIMode::Shop_NPC},
};

// The spots' questions about the field, their plain windows and modes, the plaza's check-in and
// the summoned NPCs' actions have no answer in the client yet: they keep the answers of a world
// without them (no field type, nothing opens, nothing is sent).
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
    for (const SpotMode& spot : kSpotModes)
      if (mode == spot.name) QmUIMode::Begin(spot.mode, QmUIMode::useWindowTask);
  }
  void EndUIMode(const std::string& mode) override {
    if (mode == kPetMode) QmUIMode::End(eQmUIMode::Pet, QmUIMode::useWindowTask);
  }
  void ShowWindow(const std::string&) override {}
  void HideWindow(const std::string&) override {}
  // A sign's way out of the space it stands in, as the space's own buttons leave it.
  void ChannelLeave(int32_t actionType) override {
    const ObjectManager* registry = ObjectManager::instance();
    const FieldType field = registry ? registry->CurFieldType() : FieldType::None;
    if (field == FieldType::Square) {
      if (QmSquareMgr* square = QmSquareMgr::Get())
        square->_ChannelLeave(square->m_CurChannelID, "", static_cast<eQmSpaceLeaveAction>(actionType));
    } else if (field == FieldType::Association) {
      if (QmGuildMgr* guild = QmGuildMgr::Get(); guild && actionType == static_cast<int32_t>(eQmSpaceLeaveAction::GoHome))
        guild->_ChannelLeave(guild->m_CurChannelID, "");
    }
  }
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
  void OpenGuildJoin() override {
    if (QmUIWindowGuildJoin* join = QmUIMode::WindowGuildJoin()) join->OnShowWindow();
  }
  int32_t PlayerLevel() const override {
    CDUser* user = ClientData::MyUser();
    return user && user->LevelInfo ? user->LevelInfo->UserLevel() : 0;
  }
  bool HasGuild() const override {
    CDUser* user = ClientData::MyUser();
    return user && user->Profile && user->Profile->isJoinedGuild();
  }
  void ShowMessage(eQmSpotMessage message, std::function<void()> onOk) override {
    using Quenmar::GameData::QmString;
    using Quenmar::GameData::Ref_MessageBox;
    QmString::MsgBox(static_cast<Ref_MessageBox>(message), [onOk = std::move(onOk)](QmMsgBox&, QmMsgBoxAnswer answer) {
      if (answer == QmMsgBoxAnswer::OkYes && onOk) onOk();
    });
  }
  void StartCrafting(QmFieldActionCtrl& spot, IQmSpotCharacter* character, int32_t craftType,
                     std::shared_ptr<CDFieldObject>) override {
    QmCraftingSpotAction::StartCrafting(spot, character, craftType);
  }
  void GiveSummonedNpcAction(int32_t) override {}
  void SendCheckIn(int32_t) override {}
};

}  // namespace

std::shared_ptr<IQmActionSpotWorld> MakeQmActionSpotAnswers() { return std::make_shared<ActionSpotAnswers>(); }
