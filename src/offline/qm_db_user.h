#pragma once
// The offline mode's local user aggregate: one record of each kind for one local user. The
// records of an area are declared in that area's header here (qm_db_<area>.h) with the fields
// the contexts read; a member whose record nobody reads yet stays an incomplete type.

#include <memory>

#include "offline/qm_db_version.h"

struct QmDBProfile;
struct QmDBChar;
struct QmDBHome;
struct QmDBRoom;
struct QmDBInventory;
struct QmDBShopNpc;
struct QmDBRequest;
struct QmDBMarket;
struct QmDBFriend;
struct QmDBLevelInfo;
struct QmDBLastGame;
struct QmDBPostBox;
struct QmDBQuest;
struct QmDBTimeline;
struct QmDBGFInfo;
struct QmDBAchievement;
struct QmDBGameOption;
struct QmDBTutorial;
struct QmDBLoginBonus;
struct QmDBLoginBonusMonthly;
struct QmDBCashPromotion;
struct QmDBInviteNPCFood;
struct QmDBPerfume;
struct QmDBPetHouse;
struct QmDBAvatarStorage;

struct QmDBUser : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBUser);
  // An empty aggregate: no member made. (The full construction for a new local user belongs to
  // the offline mode's store.)
  QmDBUser() = default;

  std::shared_ptr<QmDBProfile> Profile;
  std::shared_ptr<QmDBChar> Char;
  std::shared_ptr<QmDBHome> Home;
  std::shared_ptr<QmDBRoom> Room;
  std::shared_ptr<QmDBInventory> Inventory;
  std::shared_ptr<QmDBShopNpc> ShopNpc;
  std::shared_ptr<QmDBRequest> Request;
  std::shared_ptr<QmDBMarket> Market;
  std::shared_ptr<QmDBFriend> Friend;
  std::shared_ptr<QmDBLevelInfo> LevelInfo;
  std::shared_ptr<QmDBLastGame> LastGame;
  std::shared_ptr<QmDBPostBox> PostBox;
  std::shared_ptr<QmDBQuest> Quest;
  std::shared_ptr<QmDBTimeline> Timeline;
  std::shared_ptr<QmDBGFInfo> GFInfo;
  std::shared_ptr<QmDBAchievement> Achievement;
  std::shared_ptr<QmDBGameOption> GameOption;
  std::shared_ptr<QmDBTutorial> Tutorial;
  std::shared_ptr<QmDBLoginBonus> LoginBonus;
  std::shared_ptr<QmDBLoginBonusMonthly> LoginBonusMonthly;
  std::shared_ptr<QmDBCashPromotion> CashPromotion;
  std::shared_ptr<QmDBInviteNPCFood> InviteNPCFood;
  std::shared_ptr<QmDBPerfume> Perfume;
  std::shared_ptr<QmDBPetHouse> PetHouse;
  std::shared_ptr<QmDBAvatarStorage> AvatarStorage;
};

// A local user record of the test scene's development server, with nothing of its own.
class QmUserData : public QmDBUser {
 public:
  RT_DESCRIBED_VIRTUAL(QmUserData);
  QmUserData() = default;
  // Takes every member of the aggregate (records are shared, as a member-wise copy shares them).
  void Init(const QmDBUser& userInfo) { static_cast<QmDBUser&>(*this) = userInfo; }
};
