#pragma once
// Stand-ins of the look, social and visit contexts the player model makes and calls.
// ResetSocialSingletons also resets the item screens' window contexts.

#include <cstdint>
#include <memory>
#include <string>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "network/messages/protocol_types.h"
#include "runtime/binding/context.h"

struct UserInfo;
struct UserAvatar;
struct UserFoodTable;
class CDProfile;
class CDLevelInfo;
class CDHome;

// Every singleton of the social stand-ins back to a new one.
void ResetSocialSingletons();

class CDPostBox : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDPostBox);
};

class CDProfileGreeting : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDProfileGreeting);
  void SetByDB(const UserInfo* userInfo);
};

class CDAvatar : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDAvatar);
  int32_t AvatarId = 0;
  void SetByDB(const UserAvatar* avatar);
};

// The home being visited.
class CDFriendHome : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDFriendHome);
  CDFriendHome();
  std::shared_ptr<CDProfile> Profile;
  std::shared_ptr<CDLevelInfo> LevelInfo;
  std::shared_ptr<CDHome> Home;
};

class CDFriend : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDFriend);
  static CDFriend* Get();
  // Foods eaten today, per friend home.
  proto::Map<std::string, proto::List<proto::Obj<UserFoodTable>>> TodayEatenFoods;
  void SetUserFoodTable(const proto::Map<std::string, proto::List<proto::Obj<UserFoodTable>>>& foods);
};

class CDPopupProfile : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDPopupProfile);
  static CDPopupProfile* Get();
  QM_BINDABLE(PropertyBool, bool, IsShowTolloShareBadge)
};

class CDVisitInfo : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDVisitInfo);
  static CDVisitInfo* Get();
  QM_BINDABLE(PropertyBool, bool, IsShowHeartCount)
};
