// The local level rule, the small progress records and the room table, with their descriptions
// (the saved forms name these fields), and the keyed store of local users.

#include "gamedata/derived/qm_net_game_data.h"
#include "network/json/json_date_time.h"
#include "network/qm_time_system.h"
#include "offline/qm_db_home.h"
#include "offline/qm_db_level.h"
#include "offline/qm_db_room.h"
#include "offline/qm_db_timeline.h"
#include "offline/qm_db_user.h"
#include "offline/qm_local_user_store.h"
#include "runtime/base/members.h"

using namespace Quenmar::GameData;

// Below the table's top level, the held experience and the gain go to the level table, and both
// the level and the experience are taken from its answer, so the two stay in step. True means the
// gain was applied. At the top level levelUpInfo is left as the caller passed it.
bool QmDBLevelInfo::AddUserExp(int32_t addExp, const QmDBHome* home, ResLevelUpInfo* levelUpInfo) {
  (void)home;
  QmNetGameData* data = QmNetGameData::Get();
  if (UserLevel < data->MaxUserLevel()) {
    int32_t level = 0;
    int64_t exp = 0;
    data->GetUserLevelInfoByExp(UserExp, addExp, level, exp, levelUpInfo);
    UserLevel = level;
    UserExp = exp;
    return true;
  }
  // Both values are pinned to the table's maximum, so a held level above it is brought down and
  // the gain is dropped.
  UserLevel = data->MaxUserLevel();
  UserExp = data->MaxUserExp();
  return false;
}

// The level kept is the one the lookup hands back, not the argument, so level and experience come
// from the same answer.
void QmDBLevelInfo::SetUserLevelWithExp(int32_t level) {
  int32_t held = 0;
  int64_t exp = 0;
  QmNetGameData::Get()->GetUserLevelInfoByLevel(level, held, exp);
  UserLevel = held;
  UserExp = exp;
}

QmDBLoginBonus::QmDBLoginBonus() : LastReceiveDate(rt::DateTime::UtcNow()) {}
QmDBLoginBonusMonthly::QmDBLoginBonusMonthly() : LastReceiveDate(rt::DateTime::UtcNow()) {}

void QmDBGameOption::Init(const QmDBUser& dbUser) {
  // Without saved options the current switches stay as they are.
  if (!dbUser.GameOption) return;
  // A copy by value, so the source may even be this same object. Only the five switches are
  // carried over; the version part is left alone.
  const QmDBGameOption source = *dbUser.GameOption;
  Sound_BGM_ON = source.Sound_BGM_ON;
  Sound_FX_ON = source.Sound_FX_ON;
  Push_Alarm_ON = source.Push_Alarm_ON;
  Push_Night_ON = source.Push_Night_ON;
  Title_Show = source.Title_Show;
}

std::shared_ptr<QmDBCashPromotion> QmDBCashPromotion::Clone() const {
  auto copy = std::make_shared<QmDBCashPromotion>(*this);
  // The copied map still shares its entries with the original, so each one is replaced by its own
  // clone. Without this step an edit to the copy would show in the original. Null entries stay
  // null.
  for (auto& [id, info] : copy->PromotionList)
    if (info) info = info->Clone();
  return copy;
}

void QmDBRoom::AddRoom(const std::shared_ptr<QmDBField>& field) {
  // The key is read once, at filing; changing Field_UniqueKey afterwards does not move the entry.
  if (field) RoomDic.try_emplace(field->Field_UniqueKey, field);
}

std::shared_ptr<QmDBField> QmDBRoom::GetRoom(int32_t fieldUniqueKey) const {
  auto it = RoomDic.find(fieldUniqueKey);
  return it == RoomDic.end() ? nullptr : it->second;
}

bool QmDBRoom::GetFieldByUniqueKey(int32_t fieldUniqueKey, std::shared_ptr<QmDBField>& field) const {
  // The caller's pointer is overwritten on a miss too: it becomes null rather than keeping its
  // former value.
  field = GetRoom(fieldUniqueKey);
  return field != nullptr;
}

bool QmLocalUserStore::Register(const std::string& userid, const QmDBUser& user) {
  // Register takes new ids only and Store existing ones only, so neither can do the other's work
  // by accident.
  if (users_.contains(userid)) return false;
  users_.emplace(userid, user.Clone());
  return true;
}

bool QmLocalUserStore::Store(const std::string& userid, const QmDBUser& user) {
  auto it = users_.find(userid);
  if (it == users_.end()) return false;
  // The store keeps its own clone, so replacing the caller's user object later changes nothing
  // here until Store is called again.
  it->second = user.Clone();
  return true;
}

const QmDBUser* QmLocalUserStore::Find(const std::string& userid) const {
  auto it = users_.find(userid);
  // The raw pointer owns nothing. A later Store for the same id replaces the object behind it, so
  // look the user up again after one.
  return it == users_.end() ? nullptr : it->second.get();
}

RT_RECORD(QmDBLoginBonus, QmDBVersion, RT_FIELD(LastReceiveDate), RT_FIELD(LastReceiveDayNum))
RT_RECORD(QmDBLoginBonusMonthly, QmDBVersion, RT_FIELD(LastReceiveDate), RT_FIELD(LastReceiveDayNum))
RT_RECORD(QmDBGameOption, QmDBVersion, RT_FIELD(Sound_BGM_ON), RT_FIELD(Sound_FX_ON), RT_FIELD(Push_Alarm_ON),
          RT_FIELD(Push_Night_ON), RT_FIELD(Title_Show))
RT_ROOT_RECORD(QmDBCashPromotionInfo, RT_FIELD(PromotionId), RT_FIELD(ShowType), RT_FIELD(PurchaseType),
               RT_FIELD(ItemId), RT_FIELD(BuyCount), RT_FIELD(BuyCountMax), RT_FIELD(ShowRate), RT_FIELD(SortNum),
               RT_FIELD(ImageUrl), RT_FIELD(BannerUrl), RT_FIELD(EndDate))
RT_RECORD(QmDBCashPromotion, QmDBVersion, RT_FIELD(PromotionList))
RT_ROOT_RECORD(QmDBRoom, RT_FIELD(RoomDic))

