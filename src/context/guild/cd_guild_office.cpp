/*
 * Turns guild replies and game-data tables into the values the office, join and position windows
 * show. A guild profile fills the texts, level and member cap; the game data then fills
 * experience, buffs and title against the level already stored, so the profile has to come first
 * for the bar to match. What depends on the player is read from the own profile and is skipped or
 * given a default when there is none. Replies replace the request and member lists whole, and
 * single players are taken out by id afterwards.
 */
#include "context/guild/cd_guild_office.h"

#include <algorithm>

#include "context/client_data.h"
#include "context/context_singleton.h"
#include "context/guild/cd_guild.h"
#include "context/profile/cd_profile.h"
#include "context/social/qm_social_neighbours.h"
#include "context/user/cd_user.h"
#include "foundation/ui_services/qm_player_text.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/pets_shops/guild_level_table.h"
#include "gamedata/pets_shops/leader_position.h"
#include "gamedata/pets_shops/member_position.h"
#include "gamedata/tables/ref_game_string.h"
#include "gamedata/tables/ref_message_box.h"
#include "network/messages/guild_messages.h"
#include "network/messages/social_records.h"
#include "runtime/base/members.h"

using namespace Quenmar::GameData;

// The binding names are the ones the office window's widgets use.
RT_RECORD(CDGuildOffince, rt::binding::Context, QM_BIND_FIELD(GuildLevel), QM_BIND_FIELD(GuildMaxExp),
          QM_BIND_FIELD(GuildRemainExp), QM_BIND_FIELD(GuildExp_DisplayCur), QM_BIND_FIELD(GuildExp),
          QM_BIND_FIELD(GuildExp_DisplayMax), QM_BIND_FIELD(GuildID),
          RT_FIELD_AS("GuildName_Display", _privateGuildNameProperty),
          RT_FIELD_AS("MasterName_Display", _privateMasterNameProperty), QM_BIND_FIELD(GuildDesc),
          RT_FIELD_AS("GuildMarkProperty", _privateGuildMarkURLProperty), QM_BIND_FIELD(UserPositionMark),
          RT_FIELD_AS("CurGuildCountProperty", _privateCurrentGuildCountProperty), QM_BIND_FIELD(MaxGuildCount),
          RT_FIELD_AS("ProfileTitle_Display", _privateProfileTitleProperty),
          RT_FIELD_AS("GuildPositionName_Display", _privateGuildPositionNameProperty), QM_BIND_FIELD(BuffValue1),
          QM_BIND_FIELD(BuffValue2), RT_FIELD_AS("BuffDesc1_Display", _privateBuffDesc1Property),
          RT_FIELD_AS("BuffDesc2_Display", _privateBuffDesc2Property), QM_BIND_FIELD(IsGuildLevelUp))
RT_RECORD(CDGuildJoin, rt::binding::Context)
RT_RECORD(CDGuildPositionBoard, rt::binding::Context)

namespace {
// An absent string reads as empty, so an entry without an id equals an empty search id.
std::string Text(const proto::String& s) { return s.value_or(std::string()); }

// Null while there is no user or the user has no profile; each caller tests for it.
CDProfile* OwnProfile() {
  CDUser* user = ClientData::MyUser();
  return user ? user->Profile.get() : nullptr;
}
}  // namespace

// ---- Office

CDGuildOffince* CDGuildOffince::Get() { return QmContextSingleton<CDGuildOffince>::Get(); }

void CDGuildOffince::SetGuildOfficeInfo(const GuildProfile& guild) {
  SetGuildName(guild.name);
  SetGuildDesc(guild.desc);
  SetGuildMarkURL(guild.markUrl);
  SetGuildLevel(guild.level);
  // Reads back the level stored just above, so it must follow SetGuildLevel. The int32_t argument
  // picks the table lookup, not the int64_t property setter of the same name.
  SetMaxGuildCount(GuildLevel());
  SetMasterName(guild.masterNickName);
}

void CDGuildOffince::SetMaxGuildCount(int32_t level) {
  // The int64_t conversion selects the property setter; an int32_t would call this overload again
  // with the member count taken as a level. A level without a row leaves the earlier cap.
  if (const DBC_GuildLevelTable* row = DBC_GuildLevelTable::GetData(level, false)) SetMaxGuildCount(int64_t{row->Member()});
}

void CDGuildOffince::SetGuildGameData(const GuildGameData& data) {
  SetGuildExp(data.exp);
  SetGuildID(data.id);
  // Works from the stored experience and level, so the experience is set before this call.
  UpdateGuildExpInfo();
  if (const CDProfile* profile = OwnProfile()) SetMemberGuildBuffData(profile->GuildPosition());
  SetProfile();
}

void CDGuildOffince::UpdateGuildExpInfo() {
  // The level shown is the server's: experience past the next threshold fills the bar, it does
  // not raise the level. The highest level is known only once the lounge gave the level count.
  const int64_t levels = CDGuild::Get()->MaxCountGuild();
  const int32_t level = GuildLevel();
  const DBC_GuildLevelTable* row = DBC_GuildLevelTable::GetData(level, false);
  const DBC_GuildLevelTable* next = row ? DBC_GuildLevelTable::GetData(level + 1, false) : nullptr;
  // Either sign marks the highest level: the known level count is reached, or the table has a row
  // for this level but none after it. A count of 0 means not known yet and switches the first test
  // off. Past this test a found row also has a next one, which the branch below relies on. With no
  // row and no reached count, the bar keeps its earlier values.
  if ((levels > 0 && level >= levels) || (row && !next)) {
    SetGuildExp_DisplayCur(0);
    SetGuildExp_DisplayMax(0);
    SetGuildMaxExp(0);
    SetIsGuildLevelUp(true);
  } else if (row) {
    SetGuildMaxExp(next->GuildExp());
    // The bar counts from this level's own threshold. With thresholds 1000 and 1500 and experience
    // 1200 it shows 200 of 500, with 300 remaining; experience 1700 is held at 500 of 500, with 0
    // remaining. The maximum is set first because the clamp below reads it, and thresholds must
    // not fall from one level to the next, since the clamp needs an upper bound of at least 0.
    SetGuildExp_DisplayMax(int64_t{next->GuildExp()} - row->GuildExp());
    SetGuildExp_DisplayCur(std::clamp<int64_t>(GuildExp() - row->GuildExp(), 0, GuildExp_DisplayMax()));
    SetIsGuildLevelUp(false);
  }
  SetGuildRemainExp(std::max<int64_t>(GuildExp_DisplayMax() - GuildExp_DisplayCur(), 0));
}

void CDGuildOffince::SetMemberGuildBuffData(int32_t position) {
  const CDProfile* profile = OwnProfile();
  // Leaders and members have separate position tables, so the same position id can mean different
  // rows; a nonzero guild type selects the leader table.
  const bool leader = profile && profile->GuildType() != 0;
  // Generic because the two row types differ but share these getters. When the position has no row
  // it is not called, and the previous name, buffs and icon stay.
  auto apply = [&](const auto* row) {
    SetGuildPositionName(row->Position_Name());
    SetBuffValue1(row->Value1());
    SetBuffValue2(row->Value2());
    SetBuffDesc1(row->Desc1());
    SetBuffDesc2(row->Desc2());
    SetUserPositionMark(row->Icon());
  };
  if (leader) {
    if (const DBC_LeaderPosition* row = DBC_LeaderPosition::GetData(position, false)) apply(row);
  } else if (const DBC_MemberPosition* row = DBC_MemberPosition::GetData(position, false)) {
    apply(row);
  }
}

void CDGuildOffince::SetProfile() {
  const CDProfile* profile = OwnProfile();
  const std::string title = profile ? profile->Title().value_or(std::string()) : std::string();
  // A missing title and an empty one both show the no-title text.
  SetProfileTitle(title.empty() ? QmString::Get(Ref_GameString::Profile_No_Title) : std::optional<std::string>(title));
}

void CDGuildOffince::SetGuildRequestJoinList(const proto::List<proto::Obj<GuildMember>>& list) {
  std::vector<std::shared_ptr<GuildMember>> kept;
  if (list)
    for (const auto& entry : *list)
      if (entry && entry->profile) kept.push_back(entry);
  // A null reply empties the list. Null entries and those without a profile were dropped above,
  // which lets the removal by id read each entry unchecked.
  RequestJoinGuildMeberList = std::move(kept);
  if (CDProfile* profile = OwnProfile()) profile->SetIsGuildOfficMark(!RequestJoinGuildMeberList.empty());
}

void CDGuildOffince::UpdateRequestJoinList(const std::string& playerId) {
  auto& list = RequestJoinGuildMeberList;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return Text(e->playerId) == playerId; });
  if (it != list.end()) list.erase(it);
}

void CDGuildOffince::SetGuildMemberList(const proto::List<proto::Obj<GuildMember>>& list) {
  const CDProfile* profile = OwnProfile();
  const std::string own = profile ? profile->UserID().value_or(std::string()) : std::string();
  std::vector<std::shared_ptr<GuildMember>> kept;
  // The own player is left out here and added back as the 1 in the count below: 29 others give 30,
  // and a null reply gives 1.
  if (list)
    for (const auto& entry : *list)
      if (entry && entry->profile && Text(entry->playerId) != own) kept.push_back(entry);
  GuildMeberList = std::move(kept);
  SetCurrentGuildCount(static_cast<int32_t>(GuildMeberList.size()) + 1);
}

void CDGuildOffince::UpdateKickoutGuildList(const std::string& playerId) {
  auto& list = GuildMeberList;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return Text(e->playerId) == playerId; });
  if (it != list.end()) list.erase(it);
  // Same formula as in SetGuildMemberList; an unknown id removes nobody and writes the same count
  // again.
  SetCurrentGuildCount(static_cast<int32_t>(list.size()) + 1);
}

void CDGuildOffince::ResortingByContribution() {
  // Highest contribution first, ties by higher level: (50, level 3), (80, level 1), (50, level 9)
  // become 80, then 50 at level 9, then 50 at level 3. Members equal in both may land in either
  // order.
  std::sort(GuildMeberList.begin(), GuildMeberList.end(), [](const auto& a, const auto& b) {
    if (a->userContribution != b->userContribution) return a->userContribution > b->userContribution;
    if (a->profile && b->profile) return a->profile->level > b->profile->level;
    return false;
  });
}

// ---- Join window

CDGuildJoin* CDGuildJoin::Get() { return QmContextSingleton<CDGuildJoin>::Get(); }

void CDGuildJoin::RecommendGuild() {
  SocialRequestsSeam().Get().QueueRecommendGuild();
}

void CDGuildJoin::SetRecommendGuildList(const proto::List<proto::Obj<GuildProfile>>& list) {
  if (!list) {
    m_guildList.clear();
    return;
  }
  const CDProfile* profile = OwnProfile();
  if (profile && profile->GuildState() == 1 && !list->empty()) {
    // A join request is pending: the requested guild is not offered again after the first entry.
    const std::string requested = profile->GuildID().value_or(std::string());
    // The first entry stays whatever its id; from the second on, null entries and the requested
    // guild are dropped. With B requested, a reply of B, A, B, C becomes B, A, C.
    std::vector<std::shared_ptr<GuildProfile>> kept{list->front()};
    for (size_t i = 1; i < list->size(); ++i)
      if ((*list)[i] && Text((*list)[i]->id) != requested) kept.push_back((*list)[i]);
    m_guildList = std::move(kept);
    return;
  }
  // Stored unfiltered; an empty reply also ends here and clears the list.
  m_guildList = *list;
}

void CDGuildJoin::SetGuildList(const proto::List<proto::Obj<GuildProfile>>& list) {
  m_guildList = list ? *list : std::vector<std::shared_ptr<GuildProfile>>{};
}

void CDGuildJoin::_GetSearchGuild(const std::string& text) {
  // Kept because the reply comes later and its failure message quotes the text.
  m_searchString = text;
  SocialRequestsSeam().Get().QueueSearchGuild(text);
}

void CDGuildJoin::SetBySearchGuildList(const proto::List<proto::Obj<GuildProfile>>& list) {
  if (!list || list->empty()) {
    QmString::MsgBox(Ref_MessageBox::Guild_Search_Failed_Desc, {}, {QmPlayerText{m_searchString}});
    return;
  }
  m_guildList = *list;
}

// ---- Position board

CDGuildPositionBoard* CDGuildPositionBoard::Get() { return QmContextSingleton<CDGuildPositionBoard>::Get(); }

void CDGuildPositionBoard::SetGuildPostionInfo() {
  SetGuildMemberPositionBoard();
  SetGuildMasterPositionBoard();
}

void CDGuildPositionBoard::SetGuildMemberPositionBoard() {
  // Cleared first so a repeated call does not double the rows; without table rows the board stays
  // empty.
  GuildPositionBoard.clear();
  if (const auto* rows = DBC_MemberPosition::GetAll())
    for (const DBC_MemberPosition* row : *rows)
      GuildPositionBoard.emplace_back(row->Position_Name(), row->Desc1(), row->Desc2(), row->Req_DPoint(),
                                      row->Pos_Id(), row->Icon());
}

// The entry's points slot carries the row's guild level here, so UserDPoint on a master entry
// returns a level, while on a member entry it returns points.
void CDGuildPositionBoard::SetGuildMasterPositionBoard() {
  MasterPositionBoard.clear();
  if (const auto* rows = DBC_LeaderPosition::GetAll())
    for (const DBC_LeaderPosition* row : *rows)
      MasterPositionBoard.emplace_back(row->Position_Name(), row->Desc1(), row->Desc2(), row->GuildLevel(),
                                       row->Pos_Id(), row->Icon());
}
