// The seams the social requests declare, with the least behaviour they need until the shared
// spaces, the windows and the field world are in.

#include "network/messages/chat_messages.h"
#include "network/messages/social_messages.h"
#include "requests/qm_request_chat.h"
#include "requests/qm_social_field.h"
#include "requests/qm_social_windows.h"

namespace {

class NoChatSpaces final : public IQmChatSpaces {
 public:
  void SetChatServerLive(FieldType, bool) override {}
  void SetChatNotice(const std::string&) override {}
  void ChangeChannel(FieldType, const ChannelJoin2Res&) override {}
  void JoinAgain(FieldType) override {}
  void LeftChannel(FieldType) override {}
  void AddMessages(FieldType, const std::vector<std::shared_ptr<ChatMessage2>>&) override {}
  void ShowChannelInfo(FieldType, const GetChannelInfo2Res&) override {}
  void UpdateFriendInfo(FieldType, const std::string&) override {}
};

class NoSocialField final : public IQmSocialField {
 public:
  FieldType CurFieldType() const override { return FieldType::None; }
  bool IsFriendHome() const override { return false; }
  std::string VisitedUserId() const override { return {}; }
};

class NoSocialWindows final : public IQmSocialWindows {
 public:
  bool IsShown(QmSocialWindow) const override { return false; }
  void Hide(QmSocialWindow) override {}
  void ShowFriendWindow(const std::vector<std::shared_ptr<FriendInfo>>&) override {}
  void UpdateEditOrvikFriend(const std::string&, int32_t, const std::shared_ptr<FriendInfo>&) override {}
  void SetSearchFriendList(const std::vector<std::shared_ptr<UserProfile>>&) override {}
  void UpdateSearchFriendList(const std::string&, int32_t) override {}
  void RemoveSearchFriend(const std::string&) override {}
  void SetFriendSlotByplayerId(const std::string&) override {}
  void SetBlockFriendList(const std::vector<std::shared_ptr<UserBriefProfile>>&) override {}
  void UpdateBlockFriendList(const std::string&) override {}
  void UpdateProfileByEditFriend(const std::string&, int32_t) override {}
  void UpdateVisitFriendInfo_Orvik(const std::shared_ptr<FriendInfo>&) override {}
  void RefreshAfterBlock(const std::string&) override {}
  void SetVisitHistory(QmSocialWindow, const std::vector<std::shared_ptr<UserVisitHistoryEx>>&) override {}
  void ShowProfileWindow(const std::shared_ptr<FriendInfo>&, int32_t) override {}
  void ShowOrvikFriendProfileWindow(const std::shared_ptr<FriendInfo>&, int32_t,
                                    const std::vector<std::shared_ptr<UserDressroomItem>>&) override {}
  void GoMyRoom() override {}
};

}  // namespace

rt::Seam<IQmChatSpaces>& ChatSpacesSeam() {
  static rt::Seam<IQmChatSpaces> seam("IQmChatSpaces", "plaza",
                                      [] { return std::shared_ptr<IQmChatSpaces>(std::make_shared<NoChatSpaces>()); });
  return seam;
}

rt::Seam<QmOwnCharacterStand>& OwnCharacterStandSeam() {
  static rt::Seam<QmOwnCharacterStand> seam("QmOwnCharacterStand", "characters");
  return seam;
}

rt::Seam<IQmSocialField>& SocialFieldSeam() {
  static rt::Seam<IQmSocialField> seam("IQmSocialField", "field world",
                                       [] { return std::shared_ptr<IQmSocialField>(std::make_shared<NoSocialField>()); });
  return seam;
}

rt::Seam<IQmSocialWindows>& SocialWindowsSeam() {
  static rt::Seam<IQmSocialWindows> seam("IQmSocialWindows", "windows",
                                         [] { return std::shared_ptr<IQmSocialWindows>(std::make_shared<NoSocialWindows>()); });
  return seam;
}
