/*
 * Turns received guild member records into the entries the guild list works with, and keeps the
 * member and attendance counts beside them. SetGuildInfo replaces the whole list, derives the
 * counts and the maximum, and raises its signal last, so listeners find everything in place.
 * MarkAttended later updates the entries it finds and counts again. The sorts reorder that same
 * shared list in place, so an index into it does not survive them.
 */
#include "context/guild/cd_guild.h"

#include <algorithm>

#include "context/client_data.h"
#include "context/context_singleton.h"
#include "context/profile/cd_profile.h"
#include "context/social/cd_friend.h"
#include "context/user/cd_user.h"
#include "foundation/neighbour_services.h"
#include "foundation/util/qm_util_time.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/pets_shops/guild_level_table.h"
#include "gamedata/pets_shops/leader_position.h"
#include "gamedata/pets_shops/member_position.h"
#include "gamedata/tables/ref_game_string.h"
#include "gamedata/tables/ref_ui_string.h"
#include "network/qm_server_constants.h"
#include "runtime/base/members.h"

using namespace Quenmar::GameData;

RT_RECORD(CDGuild, rt::binding::Context, QM_BIND_FIELD(CurGuildCount), QM_BIND_FIELD(MaxGuildCount),
          QM_BIND_FIELD(GuildAttendCount), QM_BIND_FIELD(MissionRemainTime), QM_BIND_FIELD(MaxCountGuild))

namespace {
constexpr int kMasterKind = 1;

std::string Text(const proto::String& s) { return s.value_or(std::string()); }

std::string OwnPlayerId() {
  const CDUser* user = ClientData::MyUser();
  return user ? user->Profile->UserID().value_or(std::string()) : std::string();
}
}  // namespace

// ---- One member

OrvikGuildInfo::OrvikGuildInfo(const GuildMember& member) {
  playerId = member.playerId;
  position = member.position;
  userContribution = member.userContribution;
  todayGuildContribution = member.todayGuildContribution;
  totalGuildContribution = member.totalGuildContribution;
  missedContribution = member.missedContribution;
  lastVisitTime = member.lastVisitTime;
  m_lastVisitTime = member.lastVisitTime;
  isTodayAttend = member.isTodayAttend;
  type = member.type;
  // This can run before profile is copied, because it reads the record passed in and not this
  // entry's own profile.
  SetGuildInfo(&member);
  if (member.profile) profile = member.profile;
}

// Works out the marks that are not in the record itself: the mutual-friend flag from the friend
// list and the position's name from the tables. They are snapshots, so a later change in the
// friend list shows after another call. A null record leaves the entry as it was.
void OrvikGuildInfo::SetGuildInfo(const GuildMember* member) {
  if (!member) return;
  const std::string id = Text(member->playerId);
  m_isBothFollower = false;
  if (OrvikFriendInfoPtr friendInfo = CDFriend::Get()->GetOrvikFriendInfo(id))
    m_isBothFollower = friendInfo->socialInfo &&
                       friendInfo->socialInfo->relationType == OrvikSocialEntity::RelationType::FRIEND;
  // No player of this game is a messenger friend: the messenger marks stay at their defaults.
  m_isTolloFriends = false;
  std::optional<std::string> name;
  // The type picks the table and the position picks the row, so the same position number can carry
  // a different title for a leader and a member. A missing row leaves the name unset and the
  // general member title below takes over.
  if (member->type != 0) {
    if (const DBC_LeaderPosition* row = DBC_LeaderPosition::GetData(member->position, false)) name = row->Position_Name();
  } else if (const DBC_MemberPosition* row = DBC_MemberPosition::GetData(member->position, false)) {
    name = row->Position_Name();
  }
  m_GuildPositionName =
      name ? *name : QmString::Get(Ref_UIString::Title_No_Guild_Position_Member).value_or(std::string());
}

int32_t OrvikGuildInfo::LastVisitDovrelDate() {
  // The day count is worked out once and kept for the life of the entry; a newly received member
  // list brings new entries and so a fresh count. A visit time of 0 counts as 0 days.
  if (VisitDovrelDate) return *VisitDovrelDate;
  int32_t days = 0;
  if (lastVisitTime != 0) {
    days = QmUtil::GameDaysAgo(lastVisitTime);
  }
  VisitDovrelDate = days;
  return days;
}

std::string OrvikGuildInfo::LastVisitDovrelString() {
  const int32_t days = LastVisitDovrelDate();
  // 0 days gives the today text, 1 to 14 the other-day text, and 15 or more the days-later text.
  const Ref_GameString key = days < 1    ? Ref_GameString::Visit_Today_String
                             : days <= 14 ? Ref_GameString::Visit_OtherDay_String
                                          : Ref_GameString::Visit_DaysLater_String;
  return QmString::Get(key).value_or(std::string());
}

bool OrvikGuildInfo::IsLatelyVisit() const {
  if (!profile) return false;
  const rt::DateTime last = QmUtil::UnixTimeStampToDateTime(profile->lastLoginTime);
  // Measured from the profile's last login, not from lastVisitTime. The limit is inclusive: with a
  // limit of 7 days, a login exactly 7 days ago still counts as lately.
  return last.AddDays(QmServerConstants::Get()->USER_SLEEPING_TIME_DAY()) >= QmNeighbourServices::CalculateServerUtcNow();
}

// ---- The member list

CDGuild* CDGuild::Get() { return QmContextSingleton<CDGuild>::Get(); }

void CDGuild::SetGuildInfo(const proto::List<proto::Obj<GuildMember>>& members) {
  SetOrvikGuild(members);
  // The first member merely decides whether the maximum is refreshed; the figure comes from the
  // own user's guild level. With an empty list, or a first member without a profile, the earlier
  // maximum stays.
  if (members && !members->empty()) SetGUildMemberMaxCount(members->front().get());
  m_Members.Raise();
}

void CDGuild::MarkAttended(const std::string& ownPlayerId) {
  int64_t attended = 0;
  for (const OrvikGuildInfoPtr& member : OrvikGuild) {
    // Counting the whole list again instead of adding one keeps the total right when the same
    // player is marked twice.
    if (!member) continue;
    if (member->playerId.value_or("") == ownPlayerId) member->isTodayAttend = true;
    if (member->isTodayAttend) ++attended;
  }
  SetGuildAttendCount(attended);
  m_Attended.Raise();
}

void CDGuild::SetOrvikGuild(const proto::List<proto::Obj<GuildMember>>& members) {
  std::vector<OrvikGuildInfoPtr> list;
  int64_t attended = 0;
  if (members) {
    for (const auto& member : *members) {
      // Null records are dropped here, which the lookups and sorts rely on as they dereference
      // entries unchecked. The member count is therefore that of the kept entries, and a missing
      // list leaves none.
      if (!member) continue;
      list.push_back(std::make_shared<OrvikGuildInfo>(*member));
      if (member->isTodayAttend) ++attended;
    }
  }
  OrvikGuild = std::move(list);
  SetCurGuildCount(static_cast<int64_t>(OrvikGuild.size()));
  SetGuildAttendCount(attended);
}

void CDGuild::SetGUildMemberMaxCount(const GuildMember* member) {
  if (!member || !member->profile) return;
  const CDUser* user = ClientData::MyUser();
  const int32_t level = user && user->Profile ? user->Profile->GuildLevel() : 0;
  const DBC_GuildLevelTable* row = DBC_GuildLevelTable::GetData(level, false);
  // Without a table row for the level the maximum falls back to 9.
  SetMaxGuildCount(row ? row->Member() : 9);
}

OrvikGuildInfoPtr CDGuild::GetOrvikGuildInfo(const std::string& playerId) const {
  for (const auto& entry : OrvikGuild)
    if (Text(entry->playerId) == playerId) return entry;
  return nullptr;
}

bool CDGuild::RemoveOrvikGuild(const std::string& playerId) {
  auto it = std::find_if(OrvikGuild.begin(), OrvikGuild.end(),
                         [&](const OrvikGuildInfoPtr& e) { return Text(e->playerId) == playerId; });
  if (it == OrvikGuild.end()) return false;
  OrvikGuild.erase(it);
  return true;
}

bool CDGuild::IsOrvikGuild(const std::string& playerId) const {
  return std::any_of(OrvikGuild.begin(), OrvikGuild.end(), [&](const OrvikGuildInfoPtr& e) {
    // Compares the id inside the profile, unlike GetOrvikGuildInfo, so an entry without a profile
    // does not match here.
    return e->profile && Text(e->profile->playerId) == playerId;
  });
}

bool CDGuild::IsBlockOrvikGuild(const std::string& playerId) const {
  return std::find(BlockOrvikGuildIds.begin(), BlockOrvikGuildIds.end(), playerId) != BlockOrvikGuildIds.end();
}

// Both sorts are ascending: the window lists from the last entry, so the greatest shows on top.
void CDGuild::SetSortingByVisitGuildMember() {
  if (OrvikGuild.empty()) return;
  std::sort(OrvikGuild.begin(), OrvikGuild.end(), [](const OrvikGuildInfoPtr& a, const OrvikGuildInfoPtr& b) {
    // Each test returns whether b has the trait, which puts entries lacking it first. An attended
    // member who visited at 100 thus sorts after an unattended one who visited at 200, and the
    // time decides just between equals.
    if ((a->profile != nullptr) != (b->profile != nullptr)) return b->profile != nullptr;
    if (a->isTodayAttend != b->isTodayAttend) return b->isTodayAttend;
    return a->lastVisitTime < b->lastVisitTime;
  });
}

void CDGuild::SetSortingByGuildPositionMember() {
  if (OrvikGuild.empty()) return;
  const std::string own = OwnPlayerId();
  std::sort(OrvikGuild.begin(), OrvikGuild.end(), [&](const OrvikGuildInfoPtr& a, const OrvikGuildInfoPtr& b) {
    if ((a->profile != nullptr) != (b->profile != nullptr)) return b->profile != nullptr;
    const bool aOwn = Text(a->playerId) == own, bOwn = Text(b->playerId) == own;
    if (aOwn != bOwn) return bOwn;
    const bool aMaster = a->type == kMasterKind, bMaster = b->type == kMasterKind;
    if (aMaster != bMaster) return bMaster;
    if (a->IsTolloFriends() != b->IsTolloFriends()) return b->IsTolloFriends();
    // Entries equal in every mark must compare false both ways, as std::sort demands. It is not a
    // stable sort, so their order among themselves may change between calls.
    return false;
  });
}

void CDGuild::SetGuildMemberRewardTime(int64_t endTime) {
  expireTime = QmUtil::UnixTimeStampToDateTime(endTime);
  SetMissionRemainTime(QmUtil::GetRemainTime(expireTime));
}

void CDGuild::SetMaxGuildLevel() {
  // The row count stands as the top level, which relies on the table having one row per level
  // counted from 1: 10 rows give 10.
  if (const auto* rows = DBC_GuildLevelTable::GetAll()) SetMaxCountGuild(static_cast<int64_t>(rows->size()));
}
