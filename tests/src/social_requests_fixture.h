#pragma once
// The social requests against the loopback server's social replies: a signed-in session on the
// live path, the sample player's own records, and recording stand-ins for the shared spaces, the
// windows and the field that the replies reach.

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
#include "context/user/cd_user.h"
#include "network/messages/chat_messages.h"
#include "network/messages/social_messages.h"
#include "network/messages/social_records.h"
#include "requests/qm_request_chat.h"
#include "requests/qm_request_social_frame.h"
#include "requests/qm_request_visit.h"
#include "requests/qm_social_field.h"
#include "context/social/qm_social_windows.h"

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
    messages.emplace_back(space, list.size());
  }
  void ShowChannelInfo(FieldType space, const GetChannelInfo2Res&) override { infos.push_back(space); }
  void UpdateFriendInfo(FieldType space, const std::string& id) override { friendUpdates.emplace_back(space, id); }
};

struct FakeSocialField : IQmSocialField {
  FieldType type = FieldType::Dovrel;
  bool friendHome = false;
  std::string visited;
  FieldType CurFieldType() const override { return type; }
  bool IsFriendHome() const override { return friendHome; }
  std::string VisitedUserId() const override { return visited; }
};

struct RecordingWindows : QmNoSocialWindows {
  std::map<QmSocialWindow, bool> shown;
  std::vector<std::string> calls;
  std::vector<std::string> searchIds;
  bool IsShown(QmSocialWindow w) const override { return shown.count(w) && shown.at(w); }
  void Hide(QmSocialWindow w) override { shown[w] = false; calls.push_back("Hide"); }
  void UpdateEditOrvikFriend(const std::string& id, int32_t, const std::shared_ptr<FriendInfo>&) override {
    calls.push_back("UpdateEditOrvikFriend:" + id);
  }
  void SetSearchFriendList(const std::vector<std::shared_ptr<UserProfile>>& found) override {
    searchIds.clear();
    for (const auto& p : found) searchIds.push_back(p->playerId.value_or(""));
    calls.push_back("SetSearchFriendList");
  }
  void UpdateSearchFriendList(const std::string& id, int32_t) override { calls.push_back("UpdateSearch:" + id); }
  void RemoveSearchFriend(const std::string& id) override { calls.push_back("RemoveSearch:" + id); }
  void SetFriendSlotByplayerId(const std::string& id) override { calls.push_back("FriendSlot:" + id); }
  void SetBlockFriendList(const std::vector<std::shared_ptr<UserBriefProfile>>& list) override {
    calls.push_back("SetBlockFriendList:" + std::to_string(list.size()));
  }
  void UpdateBlockFriendList(const std::string& id) override { calls.push_back("UpdateBlock:" + id); }
  void UpdateProfileByEditFriend(const std::string& id, int32_t) override { calls.push_back("Profile:" + id); }
  void UpdateVisitFriendInfo_Orvik(const std::shared_ptr<FriendInfo>&) override { calls.push_back("RoomTop"); }
  void RefreshAfterBlock(const std::string& id) override { calls.push_back("AfterBlock:" + id); }
  void GoMyRoom() override { calls.push_back("GoMyRoom"); }
  void SetVisitHistory(QmSocialWindow w, const std::vector<std::shared_ptr<UserVisitHistoryEx>>& page) override {
    calls.push_back("Visitors:" + std::to_string(static_cast<int>(w)) + ":" + std::to_string(page.size()));
  }
  void ShowProfileWindow(const std::shared_ptr<FriendInfo>& info, int32_t count) override {
    calls.push_back("OwnProfile:" + (info && info->briefProfile ? info->briefProfile->playerId.value_or("") : "") + ":" +
                    std::to_string(count));
  }
  void ShowOrvikFriendProfileWindow(const std::shared_ptr<FriendInfo>& info, int32_t count,
                                    const std::vector<std::shared_ptr<UserDressroomItem>>&) override {
    calls.push_back("FriendProfile:" + (info && info->briefProfile ? info->briefProfile->playerId.value_or("") : "") +
                    ":" + std::to_string(count));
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
    QmNetwork::Get()->SetUserID(kOwnId);
    auto data = std::make_shared<ClientData>();
    data->Init();
    ClientData::SetCurrent(data);
    CDUser* user = ClientData::MyUser();
    user->Profile->SetUserID(std::string(kOwnId));
    user->Profile->SetNickName(std::string("Mira"));
    ChatSpacesSeam().Install(spaces_);
    SocialFieldSeam().Install(field_);
    SocialWindowsSeam().Install(windows_);
    VisitLoadingSeam().Install(loading_);
    SpaceLeaveSeam().Install(leave_);
  }

  bool Queue(std::string name, rt::Routine routine) { return QmRequest::Request(std::move(name), std::move(routine)); }
  static bool Flag(const OVDictionaryPtr& body, const char* key) {
    const OVValue* value = body ? body->Find(key) : nullptr;
    return value && value->AsBool() && *value->AsBool();
  }
  std::vector<std::string> LastInserts() { return Ui().Shown().back()->Spec().inserts; }

  std::shared_ptr<RecordingChatSpaces> spaces_ = std::make_shared<RecordingChatSpaces>();
  std::shared_ptr<FakeSocialField> field_ = std::make_shared<FakeSocialField>();
  std::shared_ptr<RecordingWindows> windows_ = std::make_shared<RecordingWindows>();
  std::shared_ptr<RecordingVisitLoading> loading_ = std::make_shared<RecordingVisitLoading>();
  std::shared_ptr<FakeSpaceLeave> leave_ = std::make_shared<FakeSpaceLeave>();
};
