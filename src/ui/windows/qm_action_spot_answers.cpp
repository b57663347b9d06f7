/*
 * Answers the action spots by looking up the user, the visited home, the field, the managers and
 * the windows afresh on each call. The class adds no fields of its own, so a change of user, visit
 * or field needs no update here. Where the user, the visited home or a window is absent, a
 * question gets false or 0 and an order does nothing. Modes and windows arrive as text and are
 * turned into their enum values first, with None as the sign of an unknown name.
 */
#include "ui/windows/qm_action_spot_answers.h"

#include <functional>
#include <string>
#include <utility>

#include "context/chat/qm_shared_spaces.h"
#include "context/client_data.h"
#include "context/exchange/cd_exchange_item.h"
#include "context/expedition/cd_air_balloon.h"
#include "context/expedition/cd_voyage.h"
#include "context/field/qm_field_world.h"
#include "context/home/cd_field.h"
#include "context/home/cd_home.h"
#include "context/level/cd_level_info.h"
#include "context/pet/cd_pet_house.h"
#include "context/profile/cd_profile.h"
#include "context/shop/cd_lucky_box.h"
#include "context/user/cd_user.h"
#include "context/visit/cd_friend_home.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/ref_message_box.h"
#include "social/qm_guild_mgr.h"
#include "social/qm_square_mgr.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/qm_ui_utils.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui/windows/crafting/qm_crafting_spot_action.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_catch.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_taming.h"
#include "ui/windows/guild/qm_ui_window_guild_join.h"
#include "ui/windows/luckybox/qm_lucky_box_mgr.h"

namespace {

// The visited friend's home as the client holds it, when one is visited.
const CDFriendHome* VisitedHome() {
  // The pointer is borrowed: the local shared_ptr ends with this call, so callers use the result
  // at once and do not keep it.
  const std::shared_ptr<ClientData> data = ClientData::Current();
  return data ? data->FriendData.get() : nullptr;
}

// A spot names its window by the window type's name; a name the client has no window for opens
// nothing.
void ShowWindowNamed(const std::string& name, bool show) {
  const eQmWindowType type = QmUIUtils::eQmWindowType_GetValue(name);
  if (type == eQmWindowType::None) return;
  if (QmUIGlobalWindowMgr* windows = QmUIGlobalWindowMgr::Get()) windows->ShowWindow(type, show);
}

class ActionSpotAnswers final : public IQmActionSpotWorld {
 public:
  // The shown field decides the friend-home and plaza rules of the spots.
  FieldType CurrentFieldType() const override { return FieldWorldSeam().Get().CurFieldType(); }
  // False also when no home is visited.
  bool IsFriendOfVisitedOwner() const override {
    const CDFriendHome* host = VisitedHome();
    return host && host->IsFriend();
  }
  // All three must be there: a visit whose Home exists but has no current field yet still counts
  // as not loaded.
  bool IsFriendDataLoaded() const override {
    const CDFriendHome* host = VisitedHome();
    return host && host->Home && host->Home->CurrentField();
  }
  // An item id without a row in the table is not public.
  bool IsPublicCraftObject(int32_t itemId) const override {
    const Quenmar::GameData::DBC_ItemData* row = Quenmar::GameData::DBC_ItemData::GetData(itemId, false);
    return row && row->PublicCraftObj();
  }
  // Three modes need something done on the touch itself, and other names pass without effect. The
  // match is on the exact text, so a renamed mode must be renamed here too.
  void OnModeTouched(const std::string& mode) override {
    if (mode == "ExchangeMachine") {
      CDExchangeItem::Get()->SetEmpty();  // the machine opens with nothing chosen
    } else if (mode == "HotAirBalloon_Main") {
      CDAirBalloon::Get()->PlayAirBalloonTouch();
    } else if (mode == "Voyage_Main") {
      CDVoyage::Get()->PlayVoyageTouch();
    }
  }
  // A spot names its mode by the mode's name; a name that is no mode begins nothing.
  void BeginUIMode(const std::string& mode) override {
    const eQmUIMode value = QmUIUtils::eQmUIMode_GetValue(mode);
    if (value != eQmUIMode::None) QmUIMode::Begin(value, QmUIMode::useWindowTask);
  }
  // Uses the same name lookup as BeginUIMode, so a name that began nothing also ends nothing.
  void EndUIMode(const std::string& mode) override {
    const eQmUIMode value = QmUIUtils::eQmUIMode_GetValue(mode);
    if (value != eQmUIMode::None) QmUIMode::End(value, QmUIMode::useWindowTask);
  }
  void ShowWindow(const std::string& window) override { ShowWindowNamed(window, true); }
  void HideWindow(const std::string& window) override { ShowWindowNamed(window, false); }
  // A sign's way out of the space it stands in, as the space's own buttons leave it.
  void ChannelLeave(int32_t actionType) override {
    // Only the plaza and the guild square have a channel to leave here; in any other field the
    // sign does nothing.
    const FieldType field = CurrentFieldType();
    if (field == FieldType::Square) {
      // The plaza takes whichever leave action the spot carries and passes it on to its manager.
      if (QmSquareMgr* square = QmSquareMgr::Get())
        square->_ChannelLeave(square->m_CurChannelID, "", static_cast<eQmSpaceLeaveAction>(actionType));
    } else if (field == FieldType::Association) {
      // The guild square's leave call takes no action, so only GoHome is let through; another
      // value leaves the player where they are.
      if (QmGuildMgr* guild = QmGuildMgr::Get(); guild && actionType == static_cast<int32_t>(eQmSpaceLeaveAction::GoHome))
        guild->_ChannelLeave(guild->m_CurChannelID, "");
    }
  }
  // The spot begins the lucky-box mode itself once the group is set.
  void ShowLuckyBox(int32_t groupId) override { CDLuckyBoxInfo::Get()->ShowLuckyBoxGroup = groupId; }
  // A pet held in TempPet brings the catch window, otherwise the ready window opens, also when
  // there is no user. The choice rests on the pet alone: with a pet held but no catch window to be
  // had, the ready window does not step in.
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
  // Without a user or level data the level is 0, so a spot that asks for level 1 or more refuses.
  int32_t PlayerLevel() const override {
    CDUser* user = ClientData::MyUser();
    return user && user->LevelInfo ? user->LevelInfo->UserLevel() : 0;
  }
  bool HasGuild() const override {
    CDUser* user = ClientData::MyUser();
    return user && user->Profile && user->Profile->isJoinedGuild();
  }
  // The spot's message value is cast straight to a message box id, so the values of eQmSpotMessage
  // must stay equal to those of Ref_MessageBox.
  void ShowMessage(eQmSpotMessage message, std::function<void()> onOk) override {
    using Quenmar::GameData::QmString;
    using Quenmar::GameData::Ref_MessageBox;
    // The callback is moved into the box's handler because the answer comes after this call has
    // returned. Any answer but OkYes drops it, and an empty one is allowed for messages that only
    // inform.
    QmString::MsgBox(static_cast<Ref_MessageBox>(message), [onOk = std::move(onOk)](QmMsgBox&, QmMsgBoxAnswer answer) {
      if (answer == QmMsgBoxAnswer::OkYes && onOk) onOk();
    });
  }
  // The field object is left unnamed because crafting starts from the spot, the character and the
  // craft type alone.
  void StartCrafting(QmFieldActionCtrl& spot, IQmSpotCharacter* character, int32_t craftType,
                     std::shared_ptr<CDFieldObject>) override {
    QmCraftingSpotAction::StartCrafting(spot, character, craftType);
  }
  void GiveSummonedNpcAction(int32_t summonAction) override {
    FieldWorldSeam().Get().SetRandomSummonNPCAction(summonAction, 0);
  }
  // The avatar sits down when the server's check-in for it comes back.
  void SendCheckIn(int32_t spotIndex) override {
    // The field type goes along with the index, since the request has to tell the plaza's seats
    // from the guild square's.
    SharedSpacesSeam().Get().SendActionCheck(CurrentFieldType(), spotIndex, true);
  }
};

}  // namespace

// Each call makes a separate object, and the caller's shared_ptr is what keeps it alive.
std::shared_ptr<IQmActionSpotWorld> MakeQmActionSpotAnswers() { return std::make_shared<ActionSpotAnswers>(); }
