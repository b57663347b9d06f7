#pragma once
// The social requests against the loopback server's social replies: a signed-in session on the
// live path, the sample player's own records, recording stand-ins for the shared spaces and the
// field that the replies reach, and a recorder of what the social windows hear from the contexts.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "request_routines_fixture.h"
#include "context/client_data.h"
#include "context/home/cd_field.h"
#include "context/visit/cd_friend_home.h"
#include "context/profile/cd_profile.h"
#include "context/social/cd_friend.h"
#include "context/social/cd_friend_add.h"
#include "context/social/cd_popup_profile.h"
#include "context/user/cd_user.h"
#include "network/messages/chat_messages.h"
#include "network/messages/social_messages.h"
#include "network/messages/social_records.h"
#include "requests/qm_request_chat.h"
#include "requests/qm_request_social_frame.h"
#include "requests/qm_request_visit.h"
#include "requests/qm_social_field.h"

// Each kind of call has its own vector, so order is kept within one kind but not between kinds:
// whether a notice came before a channel change can't be read from here.
struct RecordingChatSpaces : IQmChatSpaces {
  std::vector<std::pair<FieldType, bool>> live;
  std::vector<std::string> notices;
  std::vector<std::pair<FieldType, int64_t>> channels;  // space, channel id
  std::vector<FieldType> joinsAgain, left, infos;
  std::vector<std::pair<FieldType, size_t>> messages;  // space, count
  std::vector<std::pair<FieldType, std::string>> friendUpdates;
  void SetChatServerLive(FieldType space, bool value) override { live.emplace_back(space, value); }
  void SetChatNotice(const std::string& notice) override { notices.push_back(notice); }
  void ChangeChannel(FieldType space, const ChannelJoin2Res& channel) override {
    channels.emplace_back(space, channel.channelId);
  }
  void JoinAgain(FieldType space) override { joinsAgain.push_back(space); }
  void LeftChannel(FieldType space) override { left.push_back(space); }
  void AddMessages(FieldType space, const std::vector<std::shared_ptr<ChatMessage2>>& list) override {
    // An empty list is recorded too, as a count of 0, which tells a call with no messages from no
    // call.
    messages.emplace_back(space, list.size());
  }
  void ShowChannelInfo(FieldType space, const GetChannelInfo2Res&) override { infos.push_back(space); }
  void UpdateFriendInfo(FieldType space, const std::string& id) override { friendUpdates.emplace_back(space, id); }
};

// The answers are read at the moment of the question, so a test may change these members between
// two requests.
struct FakeSocialField : IQmSocialField {
  FieldType type = FieldType::Dovrel;
  bool friendHome = false;
  std::string visited;
  FieldType CurFieldType() const override { return type; }
  bool IsFriendHome() const override { return friendHome; }
  std::string VisitedUserId() const override { return visited; }
};

// What the social windows hear from the contexts the replies fill, in order.
struct RecordingWindows {
  // One list for the signals of the different contexts, so their order relative to each other can
  // be checked.
  std::vector<std::string> calls;
  std::vector<std::string> searchIds;
  // The handlers capture this, so the struct must stay in place after Listen. Being the last data
  // member, the connections are destroyed before the vectors that the handlers write to.
  std::vector<rt::ScopedConnection> heard;
  // A null info, a null brief profile and an absent id all give an empty string, so an own profile
  // without data and without visits is recorded as "OwnProfile::0".
  static std::string IdOf(const std::shared_ptr<FriendInfo>& info) {
    return info && info->briefProfile ? info->briefProfile->playerId.value_or("") : "";
  }
  // The handlers keep the context pointers taken here, and SetUp calls this after the new client
  // data is current. A second call would connect the handlers again and record each event twice.
  void Listen() {
    CDFriend* friends = CDFriend::Get();
    // This signal carries no list: the size is read from the context when it is raised, so the
    // context has to be filled beforehand. Two blocked profiles give "SetBlockFriendList:2".
    heard.emplace_back(friends->OnBlockedProfiles().Connect(
        [this, friends] { calls.push_back("SetBlockFriendList:" + std::to_string(friends->BlockedProfiles.size())); }));
    heard.emplace_back(friends->OnEdited().Connect([this](const QmFriendEdit& edit) { calls.push_back("Edited:" + edit.playerId); }));
    CDFriendAdd* add = CDFriendAdd::Get();
    heard.emplace_back(add->OnSearchFound().Connect([this, add] {
      // Cleared so that searchIds holds the latest result alone, not the sum of several searches.
      searchIds.clear();
      for (const auto& p : add->SearchFound) searchIds.push_back(p->playerId.value_or(""));
      calls.push_back("SetSearchFriendList");
    }));
    heard.emplace_back(add->OnSearchFoundRemoved().Connect([this](const std::string& id) { calls.push_back("RemoveSearch:" + id); }));
    CDPopupProfile* own = CDPopupProfile::Get();
    heard.emplace_back(own->OnMyProfile().Connect([this, own] {
      calls.push_back("OwnProfile:" + IdOf(own->MyProfile) + ":" + std::to_string(own->MyTodayVisitCount));
    }));
    // Three contexts raise a visitors page of the same type; the middle word (own, friend or bar)
    // tells which one did.
    heard.emplace_back(own->OnVisitorsPage().Connect(
        [this](const QmVisitorsPage& page) { calls.push_back("Visitors:own:" + std::to_string(page.size())); }));
    CDPopupFriendProfile* other = CDPopupFriendProfile::Get();
    heard.emplace_back(other->OnShowProfile().Connect([this, other] {
      calls.push_back("FriendProfile:" + IdOf(other->ShownFriend) + ":" + std::to_string(other->TodayVisited()));
    }));
    heard.emplace_back(other->OnVisitorsPage().Connect(
        [this](const QmVisitorsPage& page) { calls.push_back("Visitors:friend:" + std::to_string(page.size())); }));
    CDVisitInfo* visit = CDVisitInfo::Get();
    heard.emplace_back(visit->OnVisitorsPage().Connect(
        [this](const QmVisitorsPage& page) { calls.push_back("Visitors:bar:" + std::to_string(page.size())); }));
    heard.emplace_back(visit->OnLeaveForMyRoom().Connect([this] { calls.push_back("GoMyRoom"); }));
    heard.emplace_back(visit->OnFoodEaten().Connect([this] { calls.push_back("FoodEaten"); }));
  }
};

struct RecordingVisitLoading : IQmVisitLoading {
  std::vector<int32_t> options;
  std::vector<int32_t> fieldIds;
  std::vector<bool> guestBook;
  int homes = 0;
  void LoadVisitedHome(const VisitToOtherHomeRes&, const std::shared_ptr<CDField>& field, int32_t option,
                       bool openGuestBook) override;
  void GoHome() override { ++homes; }
};

// A test picks the answer through connecting, then sees from the two vectors which way of leaving
// the code chose; no channel is really left.
struct FakeSpaceLeave : IQmSpaceLeave {
  bool connecting = false;
  std::vector<std::string> channelLeaves;
  std::vector<int32_t> localLeaves;
  bool IsChatServerConnecting(int32_t) const override { return connecting; }
  void ChannelLeaveTowardsVisit(int32_t, const std::string& id) override { channelLeaves.push_back(id); }
  void LeaveLocally(int32_t kind) override { localLeaves.push_back(kind); }
};

class SocialRequestsTest : public RequestRoutinesTest {
 protected:
  static constexpr const char* kOwnId = "loopback-player-1";

  void SetUp() override {
    RequestRoutinesTest::SetUp();
    ReplyFile("login_chain.json");
    ReplyFile("flow_replies.json");
    ReplyFile("social_replies.json");
    ReplyFile("homelife_replies.json");
    SignInAsGuestToVersionCheck();
    // The same id goes to the network and to the profile below, so both agree on who the player
    // is. It is set after the sign-in so that this fixed id is the one that stays.
    QmNetwork::Get()->SetUserID(kOwnId);
    auto data = std::make_shared<ClientData>();
    data->Init();
    ClientData::SetCurrent(data);
    // MyUser is asked without naming a client data object, so the new one has to be current before
    // this line.
    CDUser* user = ClientData::MyUser();
    user->Profile->SetUserID(std::string(kOwnId));
    user->Profile->SetNickName(std::string("Mira"));
    ChatSpacesSeam().Install(spaces_);
    SocialFieldSeam().Install(field_);
    // Connected before a test can queue a request, so no signal raised by a reply is missed.
    windows_->Listen();
    VisitLoadingSeam().Install(loading_);
    SpaceLeaveSeam().Install(leave_);
  }

  bool Queue(std::string name, rt::Routine routine) { return QmRequest::Request(std::move(name), std::move(routine)); }
  // The shown field is Juno's home, visited as a friend's, with nothing taken there yet.
  void VisitJunosHome() {
    // The seam answers the type and the friend flag separately, so both must be set. VisitedUserId
    // is left alone and goes on answering an empty string unless the test fills field_->visited.
    field_->type = FieldType::FriendHome;
    field_->friendHome = true;
    auto brief = std::make_shared<UserBriefProfile>();
    brief->playerId = std::string("loopback-friend-1");
    CDVisitInfo::Get()->VisitUserOrvik =
        std::make_shared<OrvikFriendInfo>(brief, false, OrvikSocialEntity::RelationType::FRIEND, false);
    // The visit info is a singleton and could still hold keys from an earlier visit. After the
    // reset the lists have no value at all, which is not the same as an empty list.
    CDVisitInfo::Get()->AcquireObjectUniqueKeyList.reset();
    CDVisitInfo::Get()->EatFoodUniqueKeyList.reset();
  }
  // A null body, a missing key and a value that is no boolean all count as false, so a false
  // result does not prove that the key was sent.
  static bool Flag(const OVDictionaryPtr& body, const char* key) {
    const OVValue* value = body ? body->Find(key) : nullptr;
    return value && value->AsBool() && *value->AsBool();
  }
  // Needs at least one box already shown, since back() on an empty list is undefined.
  std::vector<std::string> LastInserts() { return Ui().Shown().back()->Spec().inserts; }

  // GoogleTest builds a new fixture object for each test, so the records start empty every time.
  std::shared_ptr<RecordingChatSpaces> spaces_ = std::make_shared<RecordingChatSpaces>();
  std::shared_ptr<FakeSocialField> field_ = std::make_shared<FakeSocialField>();
  std::shared_ptr<RecordingWindows> windows_ = std::make_shared<RecordingWindows>();
  std::shared_ptr<RecordingVisitLoading> loading_ = std::make_shared<RecordingVisitLoading>();
  std::shared_ptr<FakeSpaceLeave> leave_ = std::make_shared<FakeSpaceLeave>();
};
