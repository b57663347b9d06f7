#include "context/social/cd_social.h"

#include "context/home/cd_home.h"
#include "context/level/cd_level_info.h"
#include "context/profile/cd_profile.h"
#include "context/context_singleton.h"
#include "context/crafting/item_context_singletons.h"
#include "context/standin_calls.h"
#include "network/messages/home_records.h"
#include "network/messages/login_messages.h"
#include "runtime/base/members.h"

RT_RECORD(CDPostBox, rt::binding::Context)
RT_RECORD(CDProfileGreeting, rt::binding::Context)
RT_RECORD(CDAvatar, rt::binding::Context)
RT_RECORD(CDFriendHome, rt::binding::Context, RT_FIELD(Profile), RT_FIELD(LevelInfo), RT_FIELD(Home))
RT_RECORD(CDFriend, rt::binding::Context)
RT_RECORD(CDPopupProfile, rt::binding::Context, QM_BIND_FIELD(IsShowTolloShareBadge))
RT_RECORD(CDVisitInfo, rt::binding::Context, QM_BIND_FIELD(IsShowHeartCount))

void CDProfileGreeting::SetByDB(const UserInfo*) { QmStandInCalls::Record("CDProfileGreeting.SetByDB"); }

void CDAvatar::SetByDB(const UserAvatar* avatar) {
  QmStandInCalls::Record("CDAvatar.SetByDB");
  AvatarId = avatar ? avatar->avatarId : 0;
}

CDFriendHome::CDFriendHome()
    : Profile(std::make_shared<CDProfile>()),
      LevelInfo(std::make_shared<CDLevelInfo>()),
      Home(std::make_shared<CDHome>()) {}

void CDFriend::SetUserFoodTable(
    const proto::Map<std::string, proto::List<proto::Obj<UserFoodTable>>>& foods) {
  QmStandInCalls::Record("CDFriend.SetUserFoodTable");
  TodayEatenFoods = foods;
}


CDFriend* CDFriend::Get() { return QmContextSingleton<CDFriend>::Get(); }
CDPopupProfile* CDPopupProfile::Get() { return QmContextSingleton<CDPopupProfile>::Get(); }
CDVisitInfo* CDVisitInfo::Get() { return QmContextSingleton<CDVisitInfo>::Get(); }

void ResetSocialSingletons() {
  ResetItemContextSingletons();
  QmContextSingleton<CDFriend>::Reset();
  QmContextSingleton<CDPopupProfile>::Reset();
  QmContextSingleton<CDVisitInfo>::Reset();
}
