#pragma once
// The profile screens: the player's own pop-up and photo preview (five photo slots and the guild
// mark, the main photo, the slot previewed and its buttons, the share-reward values), another
// player's pop-up, and one player shown by picture (a placed food's eaters).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "foundation/ui_services/qm_window_ask.h"
#include "gamedata/world/world_neighbour_enums.h"
#include "runtime/base/seam.h"
#include "runtime/base/signal.h"
#include "runtime/binding/context.h"

struct FriendInfo;
struct UserDressroomItem;
struct UserProfile;
struct UserVisitHistoryEx;
struct UserFoodTableEx;
class OrvikFriendInfo;
struct QmFriendInfo;

// A page of a home's visitors as it arrived (the lists add the pages up while they show).
using QmVisitorsPage = std::vector<std::shared_ptr<UserVisitHistoryEx>>;

// The player's guild mark address, the pop-up's sixth slot (empty: no mark). The guild
// contexts answer it; they stand beside these.
using QmGuildMarkUrl = std::function<std::string()>;
rt::Seam<QmGuildMarkUrl>& GuildMarkUrlSeam();

class CDPopupProfile : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDPopupProfile);
  using AtlasType = Quenmar::GameData::Type_AtlasType;
  static CDPopupProfile* Get();

  QM_BINDABLE(PropertyString, std::optional<std::string>, ProfileTitle)
  QM_BINDABLE(PropertyBool, bool, IsProfileUrl)
  QM_BINDABLE(PropertyBool, bool, IsProfile2Url)
  QM_BINDABLE(PropertyBool, bool, IsProfile3Url)
  QM_BINDABLE(PropertyBool, bool, IsProfile4Url)
  QM_BINDABLE(PropertyBool, bool, IsProfile5Url)
  QM_BINDABLE(PropertyBool, bool, IsMainProfileUrl)
  QM_BINDABLE(PropertyBool, bool, IsMainProfile2Url)
  QM_BINDABLE(PropertyBool, bool, IsMainProfile3Url)
  QM_BINDABLE(PropertyBool, bool, IsMainProfile4Url)
  QM_BINDABLE(PropertyBool, bool, IsMainProfile5Url)
  QM_BINDABLE(PropertyBool, bool, IsGuildProfile6Url)
  QM_BINDABLE(PropertyInt, int32_t, MainProfileUrlIdx)
  // Setting the slot clamps it to 1..6, sets the buttons and shows the slot in the preview.
  QM_BINDABLE_CUSTOM(PropertyInt, int32_t, CurrentSlotIdx)
  QM_BINDABLE(PropertyBool, bool, IsEnableGuildButton)
  QM_BINDABLE(PropertyBool, bool, IsEnableMainProfileButton)
  QM_BINDABLE(PropertyBool, bool, IsEnableMoveLeftButton)
  QM_BINDABLE(PropertyBool, bool, IsEnableMoveRightButton)
  QM_BINDABLE(PropertyBool, bool, IsShowPreviewButton)
  QM_BINDABLE(PropertyBool, bool, IsShowTolloShareBadge)
  QM_BINDABLE(PropertyBool, bool, IsGetDailyBadgeShareReward)
  QM_BINDABLE(PropertyInt, int32_t, BadgeTolloShareRewardAmount)
  QM_BINDABLE(rt::binding::Property<AtlasType>, AtlasType, BadgeTolloShareIconAtlas)
  QM_BINDABLE(PropertyString, std::optional<std::string>, BadgeTolloShareIconId)

  int32_t RoomShareRewardItemId = 0;
  int32_t RoomShareRewardItemAmount = 0;
  bool IsGetDailyRoomShareReward = false;
  bool IsExistProfile = false, IsExistProfile2 = false, IsExistProfile3 = false, IsExistProfile4 = false,
       IsExistProfile5 = false;

  void SetProfilePopup();
  void SetMainProfileUrl(int32_t index);
  void SetProfileEnable();
  std::string GetUrlByCurrentSlotIdx() const;
  void SetActiveMoveButton(int32_t index, const UserProfile* profile);
  void MoveProfileUrlIdx(int32_t step);
  void SetNextSlotIdx(int32_t step);
  bool IsMainProfileSlot() const { return MainProfileUrlIdx() == CurrentSlotIdx(); }
  void SetGuildProfile();
  void SetTolloShareRewardInfo(int32_t itemId, int32_t amount);
  void SetTolloRoomShareRewardInfo(int32_t itemId, int32_t amount);

  // The own profile reply, stored whole (a null record is none); tells the popup.
  std::shared_ptr<FriendInfo> MyProfile;
  int32_t MyTodayVisitCount = 0;
  void SetMyProfile(std::shared_ptr<FriendInfo> info, int32_t todayVisitCount);
  rt::Sink<void()> OnMyProfile() { return m_MyProfile.GetSink(); }
  // A page of the own home's visitors.
  void VisitorsPageArrived(const QmVisitorsPage& page) { m_VisitorsPage.Raise(page); }
  rt::Sink<void(const QmVisitorsPage&)> OnVisitorsPage() { return m_VisitorsPage.GetSink(); }
  // The picture the photo preview shows (a slot's photo or the guild mark); the preview, made
  // when it is not yet, loads it.
  std::string PreviewUrl() const { return m_PreviewUrl.Last().value_or(std::string()); }
  void SetPreviewUrl(const std::string& url) { m_PreviewUrl.Raise(url); }
  rt::Sink<void(const std::string&)> OnPreviewUrl() { return m_PreviewUrl.OnAsked(); }
  // The photo replies, told to the preview (made when it is not yet), which files them: a slot's
  // new address (the main photo too when asked), the main photo chosen, a slot emptied.
  void PhotoUrlChanged(int32_t slot, const std::string& url, bool isMain) { m_UrlChanged.Raise(slot, url, isMain); }
  rt::Sink<void(int32_t, const std::string&, bool)> OnPhotoUrlChanged() { return m_UrlChanged.OnAsked(); }
  void MainPhotoSet(const std::string& mainUrl) { m_MainPhotoSet.Raise(mainUrl); }
  rt::Sink<void(const std::string&)> OnMainPhotoSet() { return m_MainPhotoSet.OnAsked(); }
  void PhotoDeleted(int32_t mainProfileIndex) { m_PhotoDeleted.Raise(mainProfileIndex); }
  rt::Sink<void(int32_t)> OnPhotoDeleted() { return m_PhotoDeleted.OnAsked(); }

 private:
  bool* ExistFlag(int32_t slot);
  rt::Signal<void()> m_MyProfile;
  rt::Signal<void(const QmVisitorsPage&)> m_VisitorsPage;
  QmWindowAsk<std::string> m_PreviewUrl{eQmWindowType::Profile_Photo_Preview};
  QmWindowAsk<void(int32_t, const std::string&, bool)> m_UrlChanged{eQmWindowType::Profile_Photo_Preview};
  QmWindowAsk<void(const std::string&)> m_MainPhotoSet{eQmWindowType::Profile_Photo_Preview};
  QmWindowAsk<void(int32_t)> m_PhotoDeleted{eQmWindowType::Profile_Photo_Preview};
};

class CDPopupFriendProfile : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDPopupFriendProfile);
  static CDPopupFriendProfile* Get();
  // The player's nickname and today's message as the popup's labels show them: markup escaped,
  // so they print as typed.
  QM_BINDABLE(PropertyString, std::optional<std::string>, NickName)
  QM_BINDABLE(PropertyString, std::optional<std::string>, Title)
  QM_BINDABLE(PropertyString, std::optional<std::string>, TodayMessage)
  QM_BINDABLE(PropertyInt, int32_t, UserLevel)
  QM_BINDABLE(PropertyBool, bool, IsFavorite)
  QM_BINDABLE(PropertyBool, bool, IsFriend)
  QM_BINDABLE(PropertyBool, bool, IsBlock)
  QM_BINDABLE(PropertyInt, int32_t, Gender)
  QM_BINDABLE(PropertyString, std::optional<std::string>, Age)
  QM_BINDABLE(PropertyBool, bool, IsProfileUrl)
  QM_BINDABLE(PropertyBool, bool, IsProfile2Url)
  QM_BINDABLE(PropertyBool, bool, IsProfile3Url)
  QM_BINDABLE(PropertyBool, bool, IsProfile4Url)
  QM_BINDABLE(PropertyBool, bool, IsProfile5Url)
  QM_BINDABLE(PropertyBool, bool, IsMainProfileUrl)
  QM_BINDABLE(PropertyBool, bool, IsMainProfile2Url)
  QM_BINDABLE(PropertyBool, bool, IsMainProfile3Url)
  QM_BINDABLE(PropertyBool, bool, IsMainProfile4Url)
  QM_BINDABLE(PropertyBool, bool, IsMainProfile5Url)
  QM_BINDABLE(PropertyInt, int32_t, Followers)
  QM_BINDABLE(PropertyInt, int32_t, Following)
  QM_BINDABLE(PropertyInt, int32_t, TodayVisited)
  QM_BINDABLE(PropertyBool, bool, IsFriendHome)
  QM_BINDABLE(PropertyBool, bool, IsLatelyVisit)
  QM_BINDABLE(PropertyBool, bool, IsEquipPet)
  std::string CurrentPlayerId;

  void SetOrvikFriendProfile(const OrvikFriendInfo* entry, int32_t todayVisitCount);
  void UpdateByEditFriend(const OrvikFriendInfo* entry);
  // A confirmed relation edit of the shown player moves its buttons; others change nothing.
  void UpdateByEdit(const std::string& playerId, int32_t editState);

  // Another player's profile reply, stored whole: fills this context, tells the popup when it
  // shows, and opens it (it fills itself from here as it opens). A null record opens nothing.
  std::shared_ptr<OrvikFriendInfo> ShownFriend;
  std::vector<std::shared_ptr<UserDressroomItem>> ShownEquipped;
  void ShowProfile(std::shared_ptr<OrvikFriendInfo> info, int32_t todayVisitCount,
                   std::vector<std::shared_ptr<UserDressroomItem>> equipped);
  rt::Sink<void()> OnShowProfile() { return m_ShowProfile.GetSink(); }
  // A page of the shown player's visitors.
  void VisitorsPageArrived(const QmVisitorsPage& page) { m_VisitorsPage.Raise(page); }
  rt::Sink<void(const QmVisitorsPage&)> OnVisitorsPage() { return m_VisitorsPage.GetSink(); }

  // The local friend entry (three photo slots).
  void SetFriendProfile(const QmFriendInfo* entry);
  void UpdateByEditFriend(const QmFriendInfo* entry);

 private:
  rt::Signal<void()> m_ShowProfile;
  rt::Signal<void(const QmVisitorsPage&)> m_VisitorsPage;
};

class CDProfileImageSlot : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDProfileImageSlot);
  CDProfileImageSlot() = default;
  explicit CDProfileImageSlot(const UserFoodTableEx& food);
  QM_BINDABLE(PropertyString, std::optional<std::string>, PlayerID)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ProfileUrl)
  QM_BINDABLE(PropertyString, std::optional<std::string>, PlayerNickName)
  QM_BINDABLE(PropertyBool, bool, IsInvalidUser)
  QM_BINDABLE(PropertyBool, bool, IsNpc)
  std::shared_ptr<CDProfileImageSlot> Clone() const;
  // Copies into another slot; any other context is left alone.
  void CopyTo(rt::binding::Context* target) const;
};
