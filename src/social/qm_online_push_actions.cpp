/*
 * Decides what the client does when an online push of a registered kind arrives.
 * QmInstallOnlinePushActions ties each kind to an action through On; the action reads a typed
 * payload where it needs one, then changes the cached client data, queues requests or shows a
 * notice. Contexts and managers are looked up at the moment of the push, not at installation.
 * Several social kinds share a helper that passes the notice on and then recounts the social
 * alarm.
 */
#include "social/qm_online_push_actions.h"

#include <charconv>
#include <cstdint>
#include <memory>
#include <string>

#include "context/client_data.h"
#include "context/field/qm_field_world.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_food_password.h"
#include "context/home/cd_home.h"
#include "context/menu/cd_main_menu.h"
#include "context/profile/cd_profile.h"
#include "context/social/cd_friend.h"
#include "context/social/cd_guest_book.h"
#include "context/timeline/cd_timeline.h"
#include "context/user/cd_user.h"
#include "field/grid/constants.h"
#include "field/objects/qm_friend_avatar_manager.h"
#include "field/placement/object_manager.h"
#include "field_overlay/qm_home_balloons.h"
#include "field_overlay/qm_ui_panel_field_balloon.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/push_data.h"
#include "gamedata/tables/ref_kinds.h"
#include "gamedata/tables/ref_ui_string.h"
#include "gamedata/access/qm_string.h"
#include "network/qm_net_orvik_msg_post.h"
#include "network/qm_online_push.h"
#include "requests/qm_request_friends.h"
#include "requests/qm_request_social_frame.h"
#include "runtime/base/format.h"
#include "social/qm_guild_mgr.h"

namespace {

using Quenmar::GameData::DBC_PushData;
using Quenmar::GameData::QmString;
using Quenmar::GameData::Ref_PushData;
using Quenmar::GameData::Ref_UIString;
using Kind = Ref_PushData;

constexpr int32_t kStore_Failed_SendTo_Mailbox = 7054;
// The answers to a join request as GuildAnswered stores them in the profile: 2 after an approval,
// 3 after a refusal. The kick-out state is taken from QmGuildMgr instead.
constexpr int32_t kGuildStateBelong = 2;
constexpr int32_t kGuildStateReject = 3;
constexpr int32_t kUseWindowTask = 2;

// Actions are filed under the number of the push kind, so the enum value is converted here once
// for the whole table.
void On(Kind kind, QmOnlinePush::KindAction action) {
  QmOnlinePush::SetKindAction(static_cast<int32_t>(kind), std::move(action));
}

CDUser* Me() { return ClientData::MyUser(); }
// Null without a user and also when the user holds no profile, so callers test the result before
// use.
CDProfile* MyProfile() {
  CDUser* me = Me();
  return me ? me->Profile.get() : nullptr;
}

void GuestBookNotice() {
  if (CDGuestBook* book = CDGuestBook::Get()) book->OnNotice();
  // Runs after the book has taken the notice, and also when there is no book.
  QmRecountSocialAlarm();
}

void TimelineNotice() {
  // Counted locally, one per push: a count of 3 becomes 4 without asking the server.
  if (CDMainMenu* menu = CDMainMenu::Get()) menu->SetTimelineAlarmCount(menu->TimelineAlarmCount() + 1);
  if (CDTimeline* timeline = CDTimeline::Get()) timeline->OnNoticePush();
  QmRecountSocialAlarm();
}

// A food of the home was eaten: its eaters and what is left; eaten up, the placed food shows it
// and the player is told.
void FoodEaten(const OVValue& data, const DBC_PushData& row) {
  auto push = QmOnlinePush::GetPushData<QmOnlinePush_FoodPush>(data);
  CDUser* me = Me();
  if (!push || !me || !me->Home) return;
  // Looked up in the cached own home; a push about an object that is not there is dropped without
  // a notice.
  std::shared_ptr<CDFieldObject> food = me->Home->GetFieldObjectByFieldObjectUniqueKey(push->userFieldObjectId);
  if (!food) return;
  food->SetFoodInfo(push->eaterId.value_or(""), push->eaterNickname.value_or(""), push->eaterProfileUrl.value_or(""),
                    push->remainedCount);
  // Food that is left over needs only the new eater data. The steps below run once RemainCount is
  // 0 or less.
  if (food->RemainCount > 0) return;
  ObjectManager* objects = ObjectManager::instance();
  if (objects) objects->ApplyContextDataByFieldObjectUniqueKey(push->userFieldObjectId, food, false);
  // The item row may be missing; the notice then appears with an empty name in place of the
  // food's.
  const Quenmar::GameData::DBC_ItemData* item = food->ItemData();
  QmUiServices::Notice(rt::Format(std::string(row.PushDesc()), {item ? std::string(item->Name()) : std::string()}));
  QmUIPanelFieldBalloon* balloons = QmUIPanelFieldBalloon::Get();
  // The clean-up balloon needs a placed object to hang on and is left out while the home is being
  // edited.
  if (balloons && objects && !FieldWorldSeam().Get().IsEditMode())
    if (QmPlacementObject* placed = objects->GetFurnitureByFieldObjectUniqueKey(push->userFieldObjectId))
      QmHomeBalloons(*balloons).AddCleanFoodBalloon(placed, true);
  if (QmUiServices::IsWindowShown(eQmWindowType::Food_Empty_List)) CDFoodEmpty::Get()->SetIsAbleRefresh(true);
}

void PostArrived(const OVValue& data, const DBC_PushData&) {
  if (auto push = QmOnlinePush::GetPushData<QmOnlinePush_Post>(data)) {
    // The sending type arrives as text; 4 and 5 are the posts that could not be stored.
    const std::string type = push->mailboxSendingType.value_or("");
    int32_t kind = 0;
    // The whole text must be a number. "4" is read to its end and opens the box; "4x" stops before
    // the x and an empty text gives an error, so neither does.
    const auto [end, error] = std::from_chars(type.data(), type.data() + type.size(), kind);
    if (error == std::errc() && end == type.data() + type.size() && (kind == 4 || kind == 5))
      SocialBox(kStore_Failed_SendTo_Mailbox);
  }
  // Stands outside the payload test, so the new-post mark is set for every sending type and even
  // when the payload cannot be read.
  PostBoxStateSeam().Get().SetNewPostState(true);
}

// A new entry in the own guest book: counted, and its writer comes to visit.
void GuestBookEntry(const OVValue& data, const DBC_PushData&) {
  if (CDGuestBook* book = CDGuestBook::Get()) book->CountNewEntry();
  QmRecountSocialAlarm();
  // The entry has been counted by now; only the visit depends on a readable payload and on the
  // avatar manager.
  auto push = QmOnlinePush::GetPushData<QmOnlinePush_Guestbook>(data);
  if (push && QmFriendAvatarManager::IsInstancing())
    if (QmFriendAvatarManager* visitors = QmFriendAvatarManager::GET()) visitors->SpawnGuestBookAvatar(push->guestBook);
}

// An unreadable payload and a missing player both give an empty id, so callers need a single test.
// The follow and unfollow pushes are read through this same record.
std::string ByPlayer(const OVValue& data) {
  auto push = QmOnlinePush::GetPushData<QmOnlinePush_Blocked>(data);
  return push ? push->byPlayerId.value_or("") : std::string();
}

void Blocked(const OVValue& data, const DBC_PushData&) {
  const std::string by = ByPlayer(data);
  if (by.empty()) return;
  // Queued whether or not a friend list exists; the list itself is changed at once, without
  // waiting for the request.
  QmRequestFriend::QueueBlockedFriendByPush(by);
  if (CDFriend* friends = CDFriend::Get()) friends->BlockedByPush(by);
}

void Unblocked(const OVValue& data, const DBC_PushData&) {
  const std::string by = ByPlayer(data);
  if (by.empty()) return;
  QmRequestFriend::QueueUnBlockedFriendByPush(by);
  if (CDFriend* friends = CDFriend::Get()) friends->RemoveBlockerOrvikFriend(by);
}

// The relation refresh is only queued, while the friend list takes the new relation right away:
// follows is true for a follow push and false for an unfollow push.
void Followed(const OVValue& data, bool follows) {
  const std::string by = ByPlayer(data);
  if (by.empty()) return;
  QmRequestFriend::QueueRefreshRelation();
  if (CDFriend* friends = CDFriend::Get()) friends->UpdateFriendRelation(by, follows);
}

// The guild answered the player's request to join: the waiting mode ends with the answer.
void GuildAnswered(int32_t state, Ref_UIString notice) {
  GuestBookNotice();
  // Stored before the mode is looked at, so the answer is kept wherever the player is at that
  // moment.
  if (CDProfile* profile = MyProfile()) profile->SetGuildState(state);
  IQmUiPresenter& ui = QmUiServices::Presenter();
  // Only a player still in the waiting mode has it ended and sees the text; in another mode the
  // answer changes the state silently.
  if (ui.UIModeCurrent() != eQmUIMode::Guild_Unentered) return;
  ui.UIModeEnd(eQmUIMode::Guild_Unentered, kUseWindowTask);
  QmUiServices::Notice(QmString::Get(notice).value_or(""));
}

}  // namespace

void QmInstallOnlinePushActions() {
  // Both food kinds share one action and one payload type; the wording of the notice comes from
  // the table row handed to the action.
  On(Kind::FOOD_PUSH_NOTICE, &FoodEaten);
  On(Kind::FOOD_NOTICE, &FoodEaten);
  On(Kind::POSTBOX_PUSH_NOTICE, &PostArrived);
  On(Kind::GUESTBOOK_NEW_PUSH_NOTICE, &GuestBookEntry);
  for (Kind notice : {Kind::GUESTBOOK_REPLY_NOTICE, Kind::GUESTBOOK_FOLLOWER_NOTICE})
    On(notice, [](const OVValue&, const DBC_PushData&) { GuestBookNotice(); });
  // Raises the menu's timeline count as TimelineNotice does, but tells the timeline of a new
  // article and does not start the social recount here.
  On(Kind::TIMELINE_NEW_NOTICE, [](const OVValue&, const DBC_PushData&) {
    if (CDTimeline* timeline = CDTimeline::Get()) timeline->OnNewArticlePush();
    if (CDMainMenu* menu = CDMainMenu::Get()) menu->SetTimelineAlarmCount(menu->TimelineAlarmCount() + 1);
  });
  for (Kind notice : {Kind::TIMELINE_REPLY_NOTICE, Kind::TIMELINE_LIKE_NOTICE, Kind::TIMELINE_REPLYLIKE_NOTICE})
    On(notice, [](const OVValue&, const DBC_PushData&) { TimelineNotice(); });
  On(Kind::BLOCKED_NOTICE, &Blocked);
  On(Kind::UNBLOCKED_NOTICE, &Unblocked);
  On(Kind::FOLLOW_NOTICE, [](const OVValue& data, const DBC_PushData&) { Followed(data, true); });
  On(Kind::UNFOLLOW_NOTICE, [](const OVValue& data, const DBC_PushData&) { Followed(data, false); });
  On(Kind::REFUSE_GUILD_NOTICE, [](const OVValue&, const DBC_PushData&) {
    GuildAnswered(kGuildStateReject, Ref_UIString::Dsc_Guild_Refusal);
  });
  On(Kind::ACCEPT_GUILD_NOTICE, [](const OVValue&, const DBC_PushData&) {
    GuildAnswered(kGuildStateBelong, Ref_UIString::Dsc_Guild_Approval);
  });
  On(Kind::EXCEPT_GUILD_NOTICE, [](const OVValue&, const DBC_PushData&) {
    GuestBookNotice();
    // With a manager, the state is set there and a player inside the guild square is sent out.
    // Without one only the same state is stored.
    if (QmGuildMgr* guild = QmGuildMgr::Get()) guild->OnExceptGuildNotice();
    else if (CDProfile* profile = MyProfile()) profile->SetGuildState(QmGuildMgr::kGuildStateKickout);
  });
  On(Kind::GUILD_LEVELUP_NOTICE, [](const OVValue&, const DBC_PushData&) {
    GuestBookNotice();
    if (QmGuildMgr* guild = QmGuildMgr::Get()) guild->OnGuildLevelUpNotice();
  });
  // Sets marks on the profile only. The question to the new master depends on the member record in
  // QmGuildMgr, which this push does not touch.
  On(Kind::TRANSFER_GUILDMASTER_NOTICE, [](const OVValue&, const DBC_PushData&) {
    GuestBookNotice();
    if (CDProfile* profile = MyProfile()) {
      profile->SetIsChangeMaster(true);
      profile->SetIsGuildOfficMark(true);
    }
  });
  On(Kind::NEW_MEMBERREQUEST_NOTICE, [](const OVValue&, const DBC_PushData&) {
    // The marks are set before GuestBookNotice, so they are in place when its recount runs.
    if (CDProfile* profile = MyProfile()) {
      profile->SetIsGuildOfficMark(true);
      profile->SetIsMemberRequest(true);
    }
    GuestBookNotice();
  });
  // The post is only passed to the guest book; unlike the guild kinds above, no recount is started
  // from here.
  On(Kind::NEW_GUILDBOARD_NOTICE, [](const OVValue&, const DBC_PushData&) {
    if (CDGuestBook* book = CDGuestBook::Get()) book->OnNewGuildBoardPost();
  });
}
