#pragma once
// The offline mode's local user aggregate: one record of each kind for one local user. The
// records of an area are declared in that area's header here (qm_db_<area>.h) with the fields
// the contexts read; a member whose record nobody reads yet stays an incomplete type.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "offline/qm_db_version.h"

namespace Quenmar::GameData {
struct ResLevelUpInfo;
enum class Ref_RewardType : int32_t;
}
struct QmDBField;
struct QmDBRoomInfo;

// What a refresh brings up to date (a flag set).
enum class eQmDBUpdate : int32_t {
  CollectFarmList = 1,
  FarmingTime = 2,
  DecoPoint = 4,
  RequestList = 8,
  UpdateLoginTime = 16,
  DailyInit = 32,
  PerfumeTime = 64,
  PetTime = 128,
  All = 2147483647,
};
constexpr eQmDBUpdate operator|(eQmDBUpdate a, eQmDBUpdate b) {
  return static_cast<eQmDBUpdate>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool QmHasUpdate(eQmDBUpdate kinds, eQmDBUpdate flag) {
  return (static_cast<int32_t>(kinds) & static_cast<int32_t>(flag)) != 0;
}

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
  // An empty aggregate: no member made (the file reader fills it).
  QmDBUser() = default;
  // With initByServer, a whole new local user; else the empty aggregate.
  QmDBUser(bool initByServer, const std::string& userid, int32_t starTreeID);
  virtual ~QmDBUser() = default;

  // A deep copy: nothing of the copy is shared with this one (the timeline and the running
  // command's change logs included), so a command that fails on its copy leaves the stored user
  // as it was. The eight later records are made empty when this user lacks them.
  virtual std::shared_ptr<QmDBUser> Clone() const;

  // Drops the change logs a command collected (the fields' and the inventory's).
  void ClearModifiedInfo();

  // The refresh by update flags; true when anything changed. Another player's data
  // (IsMyUserData false) keeps its request board and last play time.
  bool UpdateUserInfo(eQmDBUpdate updateKind, bool IsMyUserData);

  // Owned copies: inventory stacks and unique items, and for place and cloth items also the
  // copies placed in the home's fields.
  int32_t GetItemCurrentCount(int32_t ItemId, bool IsOnlyInventory) const;
  // The ownership limit at the current player's level, by the live rule.
  static int32_t GetItemLimitCount(const std::vector<int32_t>& LimitCntLevelArray,
                                   const std::vector<int32_t>& LimitCntArray);
  // Whether AddCount more of the item may be owned; an item without a row may not.
  bool IsEnoughLimitCount(int32_t ItemId, int32_t AddCount) const;
  // Grants a value reward (experience, gold, hearts, free cash, NPC affinity); other kinds
  // change nothing.
  void GetRewardValue(Quenmar::GameData::ResLevelUpInfo* levelUpInfo, Quenmar::GameData::Ref_RewardType RewardType,
                      int32_t Value, int32_t NpcId);
  // A field of the home, or a room field (field type Room), by its unique key; none if unknown.
  std::shared_ptr<QmDBField> GetFieldByUniqueKey(int32_t uniqueKey) const;
  // The character's and the running perfumes' buff values of a buff kind.
  int32_t GetBuffValue(int32_t buffDesc) const;
  // Recounts a room's deco from the objects placed on its open zones.
  void UpdateRoomDeco(const QmDBField* dbField, QmDBRoomInfo* dbRoominfo) const;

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
  std::shared_ptr<QmDBUser> Clone() const override;
  // Takes every member of the aggregate (records are shared, as a member-wise copy shares them).
  void Init(const QmDBUser& userInfo) { static_cast<QmDBUser&>(*this) = userInfo; }
};
