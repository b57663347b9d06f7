/*
 * Decides what each messenger friend can be offered (wake-up, follow or invite) and feeds the
 * invitation promotion, the nickname search result and the list order to the screen.
 * SetPromotionRewardInfo has to run before SetInviteRewardInfo, because the second picks the next
 * step from the sorted reward list and the invite count that the first stores. Both the promotion
 * and the search store their new state first and raise their signal after, so a listener reads
 * current data. Daily and total limits come from QmServerConstants at each call.
 */
#include "context/social/cd_friend_add.h"

#include <algorithm>
#include <charconv>

#include "context/context_singleton.h"
#include "context/itemslot/cd_common_item_info.h"
#include "foundation/neighbour_services.h"
#include "foundation/util/qm_util_friends.h"
#include "foundation/util/qm_util_time.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/price_reward_type.h"
#include "network/messages/shop_messages.h"
#include "network/messages/social_records.h"
#include "network/qm_server_constants.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/base/utf16.h"

using namespace Quenmar::GameData;

RT_RECORD(CDFriendAdd, rt::binding::Context, QM_BIND_FIELD(CurrentInviteCount), QM_BIND_FIELD(IsShowPromotionUI),
          QM_BIND_FIELD(MaxInviteCount), QM_BIND_FIELD(NextInviteCount), QM_BIND_FIELD(RewardName),
          QM_BIND_FIELD(NextRewardImageUrl), QM_BIND_FIELD(IsShowUrlLoader))


namespace {
// Accepts a text only if the whole of it is a number that fits 32 bits: "10" gives 10, while
// "10x", " 10", "+10" and an overflowing number give nullopt. Callers choose their own fallback.
std::optional<int32_t> ParseInt(const proto::String& text) {
  if (!text || text->empty()) return std::nullopt;
  int32_t value = 0;
  const char* end = text->data() + text->size();
  auto [ptr, ec] = std::from_chars(text->data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}
}  // namespace

// ---- One messenger friend

SocialFriendInfo::SocialFriendInfo(int64_t id_, std::string uuid_, bool isAllowMsg_, bool isAppRegistered_,
                                   std::string profileNickname_, int64_t, std::string profileThumbnailImage_,
                                   std::string playerId_, std::shared_ptr<UserBriefProfile> socialBriefProfile_,
                                   std::string talkOs_, bool isFollow)
    : id(id_), uuid(std::move(uuid_)), isAllowMsg(isAllowMsg_), isAppRegistered(isAppRegistered_),
      playerId(std::move(playerId_)), profileNickname(std::move(profileNickname_)),
      profileThumbnailImage(std::move(profileThumbnailImage_)), talkOs(std::move(talkOs_)),
      socialBriefProfile(std::move(socialBriefProfile_)), m_Isfollow(isFollow) {
  // Both time checks are taken once, here, and stay as they are until their setters change them.
  // They read the member uuid because uuid_ has already been moved from.
  m_IsCheckInviteTime = QmUtil::IsPossibleInviteFriend(uuid);
  m_IsCheckWakeUpTime = QmUtil::IsPossibleWakeUpFriend(uuid);
}

// The messenger name comes first and the game nickname follows in brackets, as in "Mina(Fox)".
// Without a game profile the messenger name stands alone.
std::string SocialFriendInfo::SocialNickname() const {
  if (!socialBriefProfile) return profileNickname;
  return rt::Format("{0}({1})", {profileNickname, socialBriefProfile->nickname.value_or(std::string())});
}

std::string SocialFriendInfo::Nickname() const {
  return socialBriefProfile ? socialBriefProfile->nickname.value_or(std::string()) : std::string();
}

// The initial comes from SocialNickname, so it is normally the first character of the messenger
// name. A character outside the basic plane takes two UTF-16 units, and cutting after one would
// leave half a character.
std::string SocialFriendInfo::FirstWord() const {
  const std::u16string units = rt::ToUtf16(SocialNickname());
  if (units.empty()) return {};
  // A character, not a half of a surrogate pair.
  const size_t n = (units[0] >= 0xD800 && units[0] <= 0xDBFF && units.size() > 1) ? 2 : 1;
  return rt::TruncateUtf16(SocialNickname(), static_cast<int>(n));
}

// The thumbnail is used only when there is no game profile. A profile without a picture yields an
// empty text and does not fall back to the thumbnail.
std::string SocialFriendInfo::SocialProfileUrl() const {
  return socialBriefProfile ? socialBriefProfile->profileUrl.value_or(std::string()) : profileThumbnailImage;
}

bool SocialFriendInfo::IsSleep() const {
  if (!socialBriefProfile) return false;
  const rt::DateTime last = QmUtil::UnixTimeStampToDateTime(socialBriefProfile->lastLoginTime);
  // Strictly past the limit: with a limit of 7 days, a login on the 1st at noon counts as sleeping
  // just after noon on the 8th. Server time is used, so the device clock has no influence.
  return last.AddDays(QmServerConstants::Get()->USER_SLEEPING_TIME_DAY()) < QmNeighbourServices::CalculateServerUtcNow();
}

bool SocialFriendInfo::IsPossibleWakeUp() const {
  return QmServerConstants::Get()->WAKEUP_PROMOTION() && code != -531 && m_IsCheckWakeUpTime && IsSleep();
}

SocialFriendInfo::state SocialFriendInfo::SocialFriendState() const {
  // The method is asked here, not the field of nearly the same name: a friend marked as registered
  // but without a game profile takes the invite branch below. Wake-up is tested before follow, so
  // a sleeping friend who is already followed can still be woken.
  if (IsAppRegistered()) {
    if (IsPossibleWakeUp()) return state::WakeUp;
    return m_Isfollow ? state::Follow_Disable : state::Follow;
  }
  // A failed code in any of these four values closes the invitation, while the initial 0 leaves it
  // open. In the return, all the conditions joined by && are evaluated together before the choice
  // between Invite and Invite_Disable.
  const bool codeOk = code != -530 && code != -531 && code != -532 && code != -504;
  return codeOk && isAllowMsg && m_IsCheckInviteTime && IsInvite ? state::Invite : state::Invite_Disable;
}

// ---- The screen

CDFriendAdd* CDFriendAdd::Get() { return QmContextSingleton<CDFriendAdd>::Get(); }
CDFriendAdd::CDFriendAdd() = default;
CDFriendAdd::~CDFriendAdd() = default;

// Created on first use and then updated in place, so widgets bound earlier keep sharing the same
// object.
CDCommonItemInfo& CDFriendAdd::ItemInfo() {
  if (!NextItemInfo) NextItemInfo = std::make_shared<CDCommonItemInfo>();
  return *NextItemInfo;
}

// The promotion shows while the count is below the maximum: with a maximum of 30, 29 shows it and
// 30 hides it.
void CDFriendAdd::SetCurrentInviteCount(int32_t value) {
  _privateCurrentInviteCountProperty.SetValue(value);
  SetIsShowPromotionUI(value < QmServerConstants::Get()->TOLLO_INVITE_EVENT_MAX());
}

void CDFriendAdd::SetIsShowPromotionUI(bool value) {
  _privateIsShowPromotionUIProperty.SetValue(value);
  // Raised on every store of false, also when the promotion was already hidden, so listeners must
  // tolerate repeats.
  if (!value) m_PromotionHidden.Raise();
}

void CDFriendAdd::SetSearchFound(std::vector<std::shared_ptr<UserProfile>> found) {
  SearchFound = std::move(found);
  m_SearchFound.Raise();
}

// The signal is raised even if no entry matched, so rows showing that player can still react. At
// most the first match is erased.
void CDFriendAdd::RemoveSearchFound(const std::string& playerId) {
  auto it = std::find_if(SearchFound.begin(), SearchFound.end(),
                         [&](const auto& p) { return p && p->playerId.value_or("") == playerId; });
  if (it != SearchFound.end()) SearchFound.erase(it);
  m_SearchFoundRemoved.Raise(playerId);
}

void CDFriendAdd::SetPromotionRewardInfo(const proto::List<proto::Obj<PromotionReward>>& rewards,
                                         int32_t invitingCount) {
  // A missing list leaves the former steps and the count untouched, whereas an empty list replaces
  // the steps.
  if (!rewards) return;
  std::vector<std::shared_ptr<PromotionReward>> list;
  for (const auto& r : *rewards)
    if (r) list.push_back(r);
  // GetNextInviteData relies on this ascending order. Conditions are compared as numbers, since as
  // text "10" would sort before "5". Null entries were dropped above because the comparison
  // dereferences both sides.
  std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
    return ParseInt(a->rewardCondition).value_or(0) < ParseInt(b->rewardCondition).value_or(0);
  });
  InviteFriendRewardMaster = std::move(list);
  SetCurrentInviteCount(invitingCount);
}

// Returns the first step whose condition lies above the count. With steps 5, 10 and 20, a count of
// 5 gives 10, and a count of 20 gives the last step again, so the display stays filled after the
// final reward. Steps with an unreadable condition are skipped in the search.
std::shared_ptr<PromotionReward> CDFriendAdd::GetNextInviteData(int32_t currentCount) const {
  if (!InviteFriendRewardMaster || InviteFriendRewardMaster->empty()) return nullptr;
  for (const auto& step : *InviteFriendRewardMaster) {
    const std::optional<int32_t> condition = ParseInt(step->rewardCondition);
    if (condition && *condition > currentCount) return step;
  }
  return InviteFriendRewardMaster->back();
}

// Needs the reward list and the current count in place. With no steps, the maximum is still
// updated but the other properties keep their values.
void CDFriendAdd::SetInviteRewardInfo(IQmCommonItemInfoWidget* widget) {
  SetMaxInviteCount(QmServerConstants::Get()->TOLLO_INVITE_EVENT_MAX());
  const std::shared_ptr<PromotionReward> step = GetNextInviteData(CurrentInviteCount());
  if (!step) return;
  SetNextInviteCount(ParseInt(step->rewardCondition).value_or(0));
  std::string name;
  if (step->rewardItemId != 0) {
    if (const DBC_ItemData* item = DBC_ItemData::GetData(step->rewardItemId, false)) {
      name = item->Name();
      ItemInfo().SetItemDataInfo(widget, item, 1, 0, nullptr);
    }
  }
  // Reached without an item id, without its table row, or when the item has no name. The general
  // item type then supplies both name and icon, replacing an icon set above.
  if (name.empty()) {
    if (const DBC_RewardType* type = DBC_RewardType::GetData(Ref_RewardType::ITEM, false)) {
      name = type->Name();
      ItemInfo().SetItemIcon(widget, type->LargeIcon(), type->AtlasType());
    }
  }
  const std::string url = step->imageUrl.value_or(std::string());
  SetIsShowUrlLoader(!url.empty());
  // An empty address only switches the loader off; the property keeps its previous address.
  if (!url.empty()) SetNextRewardImageUrl(url);
  // The amount is appended after the fallback, so it applies to either name: 3 of "Gem" becomes
  // "Gem x3", while 1 stays "Gem".
  if (step->rewardAmount > 1) name = rt::Format("{0} x{1}", {name, step->rewardAmount});
  SetRewardName(name);
  if (widget) widget->Bind(NextItemInfo);
}

bool CDFriendAdd::IsPossibleTodayInvite() const {
  return TodayInviteCount < QmServerConstants::Get()->TOLLO_INVITE_DAY_MAX();
}

void CDFriendAdd::ResetOffSet() {
  m_IsDoneRequestPlayUser = false;
  PlayUser_OffSet = InviteUser_OffSet = 0;
  TotalPlayUser = TotalInviteUser = 0;
}

std::vector<std::shared_ptr<SocialFriendInfo>>* CDFriendAdd::SortSocialFriendInfo(
    std::vector<std::shared_ptr<SocialFriendInfo>>* list) {
  if (!list) return nullptr;
  // Relies on the numeric order of the state enum, highest first: WakeUp, Follow, Invite,
  // Invite_Disable, Follow_Disable. Renumbering the enum reorders the screen. Entries must not be
  // null, and friends of equal state may come out in any order.
  std::sort(list->begin(), list->end(), [](const auto& a, const auto& b) {
    return static_cast<int32_t>(a->SocialFriendState()) > static_cast<int32_t>(b->SocialFriendState());
  });
  return list;
}

int32_t CDFriendAdd::GetSortNumber(const std::string& word) {
  // Must come first: all_of is true for an empty range, so an empty word would otherwise be ranked
  // as Hangul.
  if (word.empty()) return 0;
  // The expressions are compiled once per object, and engRx being set stands for both. A mixed
  // word such as "Kim1" matches neither and ranks 0.
  if (!engRx) {
    engRx.emplace("^[a-zA-Z]*$");
    numRx.emplace("^[0-9]*$");
  }
  // Hangul syllables (U+AC00..U+D7A3) are tested on UTF-16 units; the library's regular
  // expressions see bytes.
  const std::u16string units = rt::ToUtf16(word);
  if (std::all_of(units.begin(), units.end(), [](char16_t c) { return c >= 0xAC00 && c <= 0xD7A3; })) return 3;
  if (std::regex_match(word, *engRx)) return 2;
  if (std::regex_match(word, *numRx)) return 1;
  return 0;
}
