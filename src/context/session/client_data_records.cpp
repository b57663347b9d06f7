/*
 * Builds the objects that make up the player's state and gives other code short reads of them that
 * tolerate a missing user. The constructor and Clear both go through Init, which replaces the
 * user, the HUD and the friend home together.
 */
#include "context/profile/cd_profile.h"
#include "context/level/cd_level_info.h"
#include "context/client_data.h"

#include "context/hud/cd_hud_display.h"
#include "context/loginbonus/cd_login_bonus.h"
#include "context/timer/daily_reset.h"
#include "context/visit/cd_friend_home.h"
#include "context/user/cd_user.h"
#include "runtime/base/members.h"
#include "assets/qm_reset_stage.h"

RT_RECORD(ClientData, rt::binding::Context, RT_FIELD(MyData), RT_FIELD(MyHudDisplay),
          RT_FIELD(FriendData))

ClientData::ClientData() {
  // The current login's bonus learns of each day's reset; connected once, for the process.
  [[maybe_unused]] static const rt::Connection markTheLoginBonus = OnDailyReset().Connect([] {
    // Looks the user up at each reset instead of capturing one, so a user replaced by Clear is
    // still the one marked.
    if (CDUser* user = ClientData::MyUser())
      if (user->LoginBonus) user->LoginBonus->dailyReset = true;
  });
  Init();
}
ClientData::~ClientData() = default;

void ClientData::Init() {
  MyData = std::make_shared<CDUser>();
  // The HUD is made from the new user's parts, so the user has to exist first.
  MyHudDisplay = CDHudDisplay::Make(MyData->Profile, MyData->LevelInfo, MyData->Inventory);
  FriendData = std::make_shared<CDFriendHome>();
}

void ClientData::Clear() {
  Init();
  MyHudDisplay->UpdateForce();
}

void ClientData::UpdateForce() { MyHudDisplay->UpdateForce(); }

CDUser* ClientData::MyUser() { return current_ ? current_->MyData.get() : nullptr; }

// Gives 0 when there is no user or level info; CDShop::SetShopItemInfo takes that as "do not build
// yet".
int32_t ClientData::MyLevel() {
  CDUser* user = MyUser();
  return user && user->LevelInfo ? user->LevelInfo->UserLevel() : 0;
}

bool ClientData::IsMyGuildJoined() {
  CDUser* user = MyUser();
  return user && user->Profile && user->Profile->isJoinedGuild();
}
RT_GLOBAL_RESET(kQmResetStageContext, "ClientData::Current", [] { ClientData::SetCurrent(nullptr); })
