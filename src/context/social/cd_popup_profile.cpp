/*
 * Turns profile data into the bindable values behind the profile screens. For the own profile, the
 * main slot is set first, then the flags of each slot, then the current slot, whose setter updates
 * the buttons and sends the picture to the preview. Another player's profile is filled either from
 * a server record or from a local friend entry, and later edits touch just the values they
 * concern. Own photo addresses are read from the user's profile each time, so the slot flags are
 * as fresh as the last call that set them.
 */
#include "context/social/cd_popup_profile.h"

#include <algorithm>

#include "foundation/ui_services/qm_ui_services.h"
#include "context/client_data.h"
#include "context/context_singleton.h"
#include "context/profile/cd_profile.h"
#include "context/social/cd_friend.h"
#include "context/user/cd_user.h"
#include "context/util/qm_npc_id.h"
#include "context/util/qm_util_item.h"
#include "foundation/util/qm_util_time.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/ref_game_string.h"
#include "network/messages/home_records.h"
#include "network/messages/social_records.h"
#include "offline/qm_db_friend.h"
#include "runtime/base/members.h"
#include "runtime/ui/text/markup.h"

using namespace Quenmar::GameData;

// The seam lives inside the function, so it is built on first use and can be reached during static
// start-up whatever the order of the source files.
rt::Seam<QmGuildMarkUrl>& GuildMarkUrlSeam() {
  static rt::Seam<QmGuildMarkUrl> seam("GuildMarkUrlSeam");
  return seam;
}
RT_SEAM_AT_START(GuildMarkUrlSeam);

RT_RECORD(CDPopupProfile, rt::binding::Context, QM_BIND_FIELD(ProfileTitle), QM_BIND_FIELD(IsProfileUrl),
          QM_BIND_FIELD(IsProfile2Url), QM_BIND_FIELD(IsProfile3Url), QM_BIND_FIELD(IsProfile4Url),
          QM_BIND_FIELD(IsProfile5Url), QM_BIND_FIELD(IsMainProfileUrl), QM_BIND_FIELD(IsMainProfile2Url),
          QM_BIND_FIELD(IsMainProfile3Url), QM_BIND_FIELD(IsMainProfile4Url), QM_BIND_FIELD(IsMainProfile5Url),
          QM_BIND_FIELD(IsGuildProfile6Url), QM_BIND_FIELD(MainProfileUrlIdx), QM_BIND_FIELD(CurrentSlotIdx),
          QM_BIND_FIELD(IsEnableGuildButton), QM_BIND_FIELD(IsEnableMainProfileButton),
          QM_BIND_FIELD(IsEnableMoveLeftButton), QM_BIND_FIELD(IsEnableMoveRightButton),
          QM_BIND_FIELD(IsShowPreviewButton), QM_BIND_FIELD(IsShowTolloShareBadge),
          QM_BIND_FIELD(IsGetDailyBadgeShareReward), QM_BIND_FIELD(BadgeTolloShareRewardAmount),
          QM_BIND_FIELD(BadgeTolloShareIconAtlas), QM_BIND_FIELD(BadgeTolloShareIconId))
RT_RECORD(CDPopupFriendProfile, rt::binding::Context, QM_BIND_FIELD(NickName), QM_BIND_FIELD(Title),
          QM_BIND_FIELD(TodayMessage), QM_BIND_FIELD(UserLevel), QM_BIND_FIELD(IsFavorite), QM_BIND_FIELD(IsFriend),
          QM_BIND_FIELD(IsBlock), QM_BIND_FIELD(Gender), QM_BIND_FIELD(Age), QM_BIND_FIELD(IsProfileUrl),
          QM_BIND_FIELD(IsProfile2Url), QM_BIND_FIELD(IsProfile3Url), QM_BIND_FIELD(IsProfile4Url),
          QM_BIND_FIELD(IsProfile5Url), QM_BIND_FIELD(IsMainProfileUrl), QM_BIND_FIELD(IsMainProfile2Url),
          QM_BIND_FIELD(IsMainProfile3Url), QM_BIND_FIELD(IsMainProfile4Url), QM_BIND_FIELD(IsMainProfile5Url),
          QM_BIND_FIELD(Followers), QM_BIND_FIELD(Following), QM_BIND_FIELD(TodayVisited), QM_BIND_FIELD(IsFriendHome),
          QM_BIND_FIELD(IsLatelyVisit), QM_BIND_FIELD(IsEquipPet))
RT_RECORD(CDProfileImageSlot, rt::binding::Context, QM_BIND_FIELD(PlayerID), QM_BIND_FIELD(ProfileUrl),
          QM_BIND_FIELD(PlayerNickName), QM_BIND_FIELD(IsInvalidUser), QM_BIND_FIELD(IsNpc))


namespace {
// Slots count from 1. The guild mark sits one past the photos, so loops up to kSlots leave it out
// and it needs its own branch.
constexpr int32_t kSlots = 5, kGuildSlot = 6;

std::string Text(const std::optional<std::string>& s) { return s.value_or(std::string()); }
// Another player's text for a label that parses markup; none stays none.
std::optional<std::string> Shown(const std::optional<std::string>& s) {
  if (!s) return std::nullopt;
  return rt::ui::UIText::EscapeSymbols(*s);
}

// The player's own photo address of slot 1..5 (empty for any other slot or without a player).
std::string OwnUrl(int32_t slot) {
  const CDUser* user = ClientData::MyUser();
  if (!user) return {};
  const CDProfile& p = *user->Profile;
  switch (slot) {
    case 1: return Text(p.ProfileUrl());
    case 2: return Text(p.Profile2Url());
    case 3: return Text(p.Profile3Url());
    case 4: return Text(p.Profile4Url());
    case 5: return Text(p.Profile5Url());
    default: return {};
  }
}

std::string ProfileUrl(const UserProfile& p, int32_t slot) {
  switch (slot) {
    case 1: return Text(p.profile1Url);
    case 2: return Text(p.profile2Url);
    case 3: return Text(p.profile3Url);
    case 4: return Text(p.profile4Url);
    case 5: return Text(p.profile5Url);
    default: return {};
  }
}

// A template because the own and the friend context share these setter names but no common base
// that declares them. Both flags of a slot are written together, so a stale one can't remain from
// the profile shown before.
template <class C>
void SetSlotFlags(C& c, int32_t slot, bool isMain, bool isPhoto) {
  switch (slot) {
    case 1: c.SetIsMainProfileUrl(isMain), c.SetIsProfileUrl(isPhoto); break;
    case 2: c.SetIsMainProfile2Url(isMain), c.SetIsProfile2Url(isPhoto); break;
    case 3: c.SetIsMainProfile3Url(isMain), c.SetIsProfile3Url(isPhoto); break;
    case 4: c.SetIsMainProfile4Url(isMain), c.SetIsProfile4Url(isPhoto); break;
    case 5: c.SetIsMainProfile5Url(isMain), c.SetIsProfile5Url(isPhoto); break;
    default: break;
  }
}

std::string GuildMarkUrl() {
  const QmGuildMarkUrl& answer = GuildMarkUrlSeam().Get();
  // An unanswered seam holds an empty function, and calling that would throw; it counts as having
  // no mark.
  return answer ? answer() : std::string();
}

// Friends count on both sides: 10 followed, 4 follow and 3 friends give 13 followers and 7
// following. An entry without counts leaves the shown numbers as they are.
void SetFollowCounts(CDPopupFriendProfile& c, const OrvikFriendInfo& entry) {
  if (!entry.socialInfo || !entry.socialInfo->counts) return;
  const SocialCounts& n = *entry.socialInfo->counts;
  c.SetFollowers(n.followedCount + n.friendCount);
  c.SetFollowing(n.followCount + n.friendCount);
}
}  // namespace

// ---- Own profile

CDPopupProfile* CDPopupProfile::Get() { return QmContextSingleton<CDPopupProfile>::Get(); }

namespace {
// A new title drops the share badge; connected once, for the process.
[[maybe_unused]] const rt::Connection kTitleDropsTheShareBadge =
    CDProfile::OnAnyTitleSet().Connect([] { CDPopupProfile::Get()->SetIsShowTolloShareBadge(false); });
}  // namespace

// Gives loops access to the five separate flags by slot number. Null outside 1..5, so a caller
// must stay in that range or test the result.
bool* CDPopupProfile::ExistFlag(int32_t slot) {
  bool* flags[] = {&IsExistProfile, &IsExistProfile2, &IsExistProfile3, &IsExistProfile4, &IsExistProfile5};
  return slot >= 1 && slot <= kSlots ? flags[slot - 1] : nullptr;
}

void CDPopupProfile::SetProfilePopup() {
  SetIsShowTolloShareBadge(false);
  const CDUser* user = ClientData::MyUser();
  const std::string title = user ? Text(user->Profile->Title()) : std::string();
  SetProfileTitle(title.empty() ? QmString::Get(Ref_GameString::Profile_No_Title, {"{0}"}) : std::optional(title));
  // Without a user the main index is 0, meaning no main photo; the current slot is then clamped to
  // 1.
  SetMainProfileUrl(user ? user->Profile->MainProfileUrlIdx() : 0);
}

// The index must be stored first: both calls below read MainProfileUrlIdx to tell the main slot
// from the others.
void CDPopupProfile::SetMainProfileUrl(int32_t index) {
  SetMainProfileUrlIdx(index);
  SetProfileEnable();
  SetCurrentSlotIdx(index);
}

// Main and photo exclude each other. With main slot 2 and photos in 1 and 2, slot 1 is a photo,
// slot 2 is main, and 3 to 5 are neither. The main flag follows the index alone, even if that slot
// has no address.
void CDPopupProfile::SetProfileEnable() {
  for (int32_t slot = 1; slot <= kSlots; ++slot) {
    const bool isMain = MainProfileUrlIdx() == slot;
    SetSlotFlags(*this, slot, isMain, !OwnUrl(slot).empty() && !isMain);
  }
  SetIsGuildProfile6Url(!GuildMarkUrl().empty() && MainProfileUrlIdx() != kGuildSlot);
}

void CDPopupProfile::SetCurrentSlotIdx(int32_t index) {
  // Written straight to the property, since the public setter is this method and would call
  // itself. An index of 0 becomes 1, and 9 becomes 6.
  _privateCurrentSlotIdxProperty.SetValue(std::clamp(index, 1, kGuildSlot));
  SetIsEnableGuildButton(true);
  // Off while the main slot itself is current, as there is nothing to change; with no main photo
  // (0) it stays on.
  SetIsEnableMainProfileButton(!(MainProfileUrlIdx() != 0 && MainProfileUrlIdx() == CurrentSlotIdx()));
  SetActiveMoveButton(CurrentSlotIdx(), nullptr);  // the clamped slot, so its buttons are fresh
  const std::string url = GetUrlByCurrentSlotIdx();
  if (CurrentSlotIdx() == kGuildSlot) SetIsEnableGuildButton(false);
  SetIsShowPreviewButton(true);
  // Raised last, when the slot and its buttons are already set, so whoever hears the new picture
  // reads matching values.
  SetPreviewUrl(url);
}

std::string CDPopupProfile::GetUrlByCurrentSlotIdx() const {
  const int32_t slot = CurrentSlotIdx();
  if (slot >= 1 && slot <= kSlots) return OwnUrl(slot);
  if (slot == kGuildSlot) return GuildMarkUrl();
  return {};
}

// Looks at the given profile's photos, or at the player's own when it is null. The exist flags are
// renewed for any index, the move buttons only for a photo slot: on the guild slot they keep their
// last state.
void CDPopupProfile::SetActiveMoveButton(int32_t index, const UserProfile* profile) {
  for (int32_t slot = 1; slot <= kSlots; ++slot)
    *ExistFlag(slot) = !(profile ? ProfileUrl(*profile, slot) : OwnUrl(slot)).empty();
  if (index < 1 || index > kSlots) return;
  // A move is possible if any slot on that side has a photo, not just the next one. With photos in
  // 1 and 4 and index 2, both buttons are on.
  bool below = false, above = false;
  for (int32_t slot = 1; slot < index; ++slot) below = below || *ExistFlag(slot);
  for (int32_t slot = index + 1; slot <= kSlots; ++slot) above = above || *ExistFlag(slot);
  SetIsEnableMoveLeftButton(below);
  SetIsEnableMoveRightButton(above);
}

// The search only writes the property; passing the result through the setter then updates the
// buttons and the preview. If no other photo is found, the same slot is simply shown again.
void CDPopupProfile::MoveProfileUrlIdx(int32_t step) {
  SetNextSlotIdx(step);
  SetCurrentSlotIdx(CurrentSlotIdx());
}

// Empty slots are jumped over: with photos in 1 and 4, a step of 1 from slot 1 passes 2 and 3 and
// lands on 4. There is no wrap at the ends, and a step other than -1 or 1 changes nothing.
void CDPopupProfile::SetNextSlotIdx(int32_t step) {
  const int32_t current = CurrentSlotIdx();
  if (step == -1) {
    for (int32_t slot = std::min(current - 1, kSlots - 1); slot >= 1; --slot)
      if (!OwnUrl(slot).empty()) return _privateCurrentSlotIdxProperty.SetValue(slot);
  } else if (step == 1) {
    for (int32_t slot = std::max(current + 1, 2); slot <= kSlots; ++slot)
      if (!OwnUrl(slot).empty()) return _privateCurrentSlotIdxProperty.SetValue(slot);
  }
}

// Only the preview changes; the current slot and its buttons stay where they were.
void CDPopupProfile::SetGuildProfile() {
  SetIsShowPreviewButton(true);
  SetPreviewUrl(GuildMarkUrl());
}

// Both values are stored before the signal, which carries no data: listeners read them from here.
void CDPopupProfile::SetMyProfile(std::shared_ptr<FriendInfo> info, int32_t todayVisitCount) {
  MyProfile = std::move(info);
  MyTodayVisitCount = todayVisitCount;
  m_MyProfile.Raise();
}

// The amount is set even when the item isn't in the table; the icon then stays that of the earlier
// reward.
void CDPopupProfile::SetTolloShareRewardInfo(int32_t itemId, int32_t amount) {
  SetBadgeTolloShareRewardAmount(amount);
  if (const DBC_ItemData* item = DBC_ItemData::GetData(itemId, false)) {
    SetBadgeTolloShareIconAtlas(item->AtlasType);
    SetBadgeTolloShareIconId(item->IconId());
  }
}

void CDPopupProfile::SetTolloRoomShareRewardInfo(int32_t itemId, int32_t amount) {
  RoomShareRewardItemId = itemId;
  RoomShareRewardItemAmount = amount;
}

// ---- Another player's profile

CDPopupFriendProfile* CDPopupFriendProfile::Get() { return QmContextSingleton<CDPopupFriendProfile>::Get(); }

// A record without a profile changes nothing, so the values of the player shown before remain.
void CDPopupFriendProfile::SetOrvikFriendProfile(const OrvikFriendInfo* entry, int32_t todayVisitCount) {
  if (!entry || !entry->profile) return;
  const UserProfile& p = *entry->profile;
  // Kept so that UpdateByEdit can tell whether a later edit concerns this player.
  CurrentPlayerId = Text(p.playerId);
  SetNickName(Shown(p.nickname));
  SetTodayMessage(Shown(p.todayWord));
  SetUserLevel(p.level);
  SetGender(p.gender);
  SetTitle(QmUtil::GetTitle(p.titleId));
  SetIsFavorite(entry->IsFavorite());
  SetIsFriend(entry->IsFriend());
  SetIsBlock(entry->IsBlocked());
  SetAge(p.showBirthday ? QmUtil::GetAgeText(QmUtil::UnixTimeStampToDateTime(p.birthday)) : std::string("?"));
  const std::string main = Text(p.profileUrl);
  for (int32_t slot = 1; slot <= kSlots; ++slot) {
    const std::string url = ProfileUrl(p, slot);
    // The record names its main photo by address, not by slot, so the slot is found by comparing.
    // The test for empty keeps slots without a photo from matching a profile that has no main
    // photo.
    const bool isMain = !main.empty() && main == url;
    SetSlotFlags(*this, slot, isMain, !url.empty() && !isMain);
  }
  SetFollowCounts(*this, *entry);
  SetTodayVisited(todayVisitCount);
  SetIsLatelyVisit(entry->IsLatelyVisit());
  SetIsEquipPet(p.equippedPetId > 0);
}

void CDPopupFriendProfile::UpdateByEditFriend(const OrvikFriendInfo* entry) {
  if (entry) SetFollowCounts(*this, *entry);
}

// editState is a set of bits, so one call can carry several edits, applied in the order below.
void CDPopupFriendProfile::UpdateByEdit(const std::string& playerId, int32_t editState) {
  using Edit = CDFriend::eEditState;
  // An edit of another player must not repaint this one's buttons.
  if (playerId != CurrentPlayerId) return;
  if (editState & Edit::AddFavorite) SetIsFavorite(true);
  if (editState & Edit::RemoveFavorite) SetIsFavorite(false);
  if (editState & Edit::AddFriend) SetIsFriend(true);
  if (editState & Edit::RemoveFriend) SetIsFriend(false);
  // Comes after the friend bits because a block also ends the friendship: AddFriend together with
  // AddBlock leaves IsFriend false. If both block bits are set, the block wins.
  if (editState & Edit::AddBlock) {
    SetIsFriend(false);
    SetIsBlock(true);
  } else if (editState & Edit::RemoveBlock) {
    SetIsBlock(false);
  }
}

void CDPopupFriendProfile::ShowProfile(std::shared_ptr<OrvikFriendInfo> info, int32_t todayVisitCount,
                                       std::vector<std::shared_ptr<UserDressroomItem>> equipped) {
  if (!info) return;
  constexpr auto kPopup = eQmWindowType::Profile_Friend;
  // Stored and filled before the signal and before the window opens, so a popup already showing
  // and one just opening both find the new player.
  ShownFriend = std::move(info);
  ShownEquipped = std::move(equipped);
  SetOrvikFriendProfile(ShownFriend.get(), todayVisitCount);
  m_ShowProfile.Raise();
  QmUiServices::ShowWindow(kPopup);
}

void CDPopupFriendProfile::SetFriendProfile(const QmFriendInfo* entry) {
  if (!entry) return;
  CurrentPlayerId = entry->UserId;
  SetNickName(Shown(entry->NickName));
  // The title is set as it stands, while the nickname and today's message are escaped because the
  // player typed them.
  SetTitle(entry->Title);
  SetTodayMessage(Shown(entry->TodayMessage));
  SetUserLevel(entry->Level);
  SetIsFavorite(entry->IsFavorite);
  SetIsFriend(entry->IsFriend);
  SetIsBlock(entry->IsBlock);
  SetGender(entry->Gender);
  SetAge(entry->ShowBirthday ? QmUtil::GetAgeText(entry->Birthday) : std::string("?"));
  const std::string* urls[] = {&entry->ProfileURL, &entry->Profile2URL, &entry->Profile3URL};
  // All five slots are visited although the entry has three, so that slots 4 and 5 are cleared of
  // what another profile left there.
  for (int32_t slot = 1; slot <= kSlots; ++slot) {
    // A local entry has three photo slots; the others show nothing.
    const bool inRange = slot <= 3;
    const bool isMain = inRange && entry->MainProfileURLIdx == slot;
    // inRange is tested first: urls has three elements, and reading it for slot 4 or 5 would run
    // past its end.
    SetSlotFlags(*this, slot, isMain, inRange && !isMain && !urls[slot - 1]->empty());
  }
  SetFollowers(entry->Followers);
  SetFollowing(entry->Following);
  SetTodayVisited(entry->TodayVisited);
  SetIsLatelyVisit(entry->IsLatelyVisit);
}

// Also renews today's visits, which the overload for server records leaves alone.
void CDPopupFriendProfile::UpdateByEditFriend(const QmFriendInfo* entry) {
  if (!entry) return;
  SetFollowers(entry->Followers);
  SetFollowing(entry->Following);
  SetTodayVisited(entry->TodayVisited);
}

// ---- One player by picture

CDProfileImageSlot::CDProfileImageSlot(const UserFoodTableEx& food) {
  SetPlayerID(food.eaterId);
  SetProfileUrl(food.profileUrl);
  SetPlayerNickName(food.eaterNickName);
  // An eater without a nickname, missing or empty, is marked as an invalid user.
  SetIsInvalidUser(Text(food.eaterNickName).empty());
  SetIsNpc(IsNpcPlayerId(Text(food.eaterId)));
}

// Goes through CopyTo, so a new bindable value has to be added there once to reach both.
std::shared_ptr<CDProfileImageSlot> CDProfileImageSlot::Clone() const {
  auto copy = std::make_shared<CDProfileImageSlot>();
  CopyTo(copy.get());
  return copy;
}

void CDProfileImageSlot::CopyTo(rt::binding::Context* target) const {
  // The cast gives null for a null target as well as for another kind of context, so both end here
  // without a change.
  auto* slot = dynamic_cast<CDProfileImageSlot*>(target);
  if (!slot || slot == this) return;
  slot->SetPlayerID(PlayerID());
  slot->SetProfileUrl(ProfileUrl());
  slot->SetPlayerNickName(PlayerNickName());
  slot->SetIsInvalidUser(IsInvalidUser());
  slot->SetIsNpc(IsNpc());
}
