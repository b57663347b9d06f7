/*
 * Gives the action spots thin access to what lies beyond the field: modes, windows, shared spaces,
 * the visited home and the summoned NPCs. Apart from the touch reactions, the work is one lookup
 * followed by one call, and no state is kept here, so each answer reflects the moment it is asked.
 * Modes and windows arrive as authored names and are turned into enum values before use. Requests
 * to the shared spaces carry the currently shown field along with the caller's number.
 */
#include "field/spots/qm_spot_world.h"

#include <memory>
#include <utility>

#include "context/chat/qm_shared_spaces.h"
#include "context/client_data.h"
#include "context/exchange/cd_exchange_item.h"
#include "context/expedition/cd_air_balloon.h"
#include "context/expedition/cd_voyage.h"
#include "context/field/qm_field_world.h"
#include "context/menu/cd_menu_window_asks.h"
#include "context/home/cd_field.h"
#include "context/home/cd_home.h"
#include "context/pet/cd_pet_care.h"
#include "context/pet/cd_pet_house.h"
#include "context/shop/cd_lucky_box.h"
#include "context/user/cd_user.h"
#include "context/visit/cd_friend_home.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/ref_message_box.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/qm_ui_utils.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"

namespace QmSpotWorld {

namespace {

// The visited friend's home as the client holds it, when one is visited.
const CDFriendHome* VisitedHome() {
  // Without current client data there is no visited home either. The pointer is borrowed from that
  // data, so callers here test it and use it at once without keeping it.
  const std::shared_ptr<ClientData> data = ClientData::Current();
  return data ? data->FriendData.get() : nullptr;
}

}  // namespace

FieldType ShownField() { return FieldWorldSeam().Get().CurFieldType(); }

bool IsFriendOfVisitedOwner() {
  const CDFriendHome* host = VisitedHome();
  return host && host->IsFriend();
}

bool IsFriendDataLoaded() {
  // Each link is tested before the next is followed, so a home still lacking its field counts as
  // not loaded.
  const CDFriendHome* host = VisitedHome();
  return host && host->Home && host->Home->CurrentField();
}

bool IsPublicCraftObject(int32_t itemId) {
  // An item id without a row counts as not public.
  const Quenmar::GameData::DBC_ItemData* row = Quenmar::GameData::DBC_ItemData::GetData(itemId, false);
  return row && row->PublicCraftObj();
}

void TouchMode(const std::string& mode) {
  // This only plays the reaction and does not begin the mode; that is BeginMode's work. Other
  // names fall through without effect.
  if (mode == "ExchangeMachine") {
    CDExchangeItem::Get()->SetEmpty();  // the machine opens with nothing chosen
  } else if (mode == "HotAirBalloon_Main") {
    CDAirBalloon::Get()->PlayAirBalloonTouch();
  } else if (mode == "Voyage_Main") {
    CDVoyage::Get()->PlayVoyageTouch();
  }
}

void BeginMode(const std::string& mode) {
  const eQmUIMode value = QmUIUtils::eQmUIMode_GetValue(mode);
  if (value != eQmUIMode::None) QmUIMode::Begin(value, QmUIMode::useWindowTask);
}

void EndMode(const std::string& mode) {
  const eQmUIMode value = QmUIUtils::eQmUIMode_GetValue(mode);
  if (value != eQmUIMode::None) QmUIMode::End(value, QmUIMode::useWindowTask);
}

void ShowWindow(const std::string& window, bool show) {
  const eQmWindowType type = QmUIUtils::eQmWindowType_GetValue(window);
  if (type == eQmWindowType::None) return;
  // Showing and hiding share this path, told apart by the flag; without a window manager the
  // request is dropped.
  if (QmUIGlobalWindowMgr* windows = QmUIGlobalWindowMgr::Get()) windows->ShowWindow(type, show);
}

// The spot begins the lucky-box mode itself once the group is set.
void SetLuckyBoxGroup(int32_t groupId) { CDLuckyBoxInfo::Get()->ShowLuckyBoxGroup = groupId; }

void AskTamingWindow() {
  CDUser* user = ClientData::MyUser();
  if (user && user->PetHouse && user->PetHouse->TempPet()) {
    CDPetTaming::Get()->PetCaught();
  } else {
    CDPetTaming::Get()->ReadyAsked();
  }
}

void AskGuildJoin() { GuildJoinAsk().Raise(); }

void ShowMessage(eQmSpotMessage message, std::function<void()> onOk) {
  using Quenmar::GameData::QmString;
  using Quenmar::GameData::Ref_MessageBox;
  // The enum's numbers are message box ids, so the cast is valid only while both agree. The
  // callback is moved into the lambda because the answer may come after this call has returned,
  // and it is tested because calling an empty std::function throws.
  QmString::MsgBox(static_cast<Ref_MessageBox>(message), [onOk = std::move(onOk)](QmMsgBox&, QmMsgBoxAnswer answer) {
    if (answer == QmMsgBoxAnswer::OkYes && onOk) onOk();
  });
}

void LeaveSpace(int32_t leaveAction) { SharedSpacesSeam().Get().ChannelLeave(ShownField(), leaveAction); }

// The avatar sits down when the server's check-in for it comes back.
void SendCheckIn(int32_t spotIndex) { SharedSpacesSeam().Get().SendActionCheck(ShownField(), spotIndex, true); }

void GiveSummonedNpcAction(int32_t summonAction) { FieldWorldSeam().Get().SetRandomSummonNPCAction(summonAction, 0); }

}  // namespace QmSpotWorld
