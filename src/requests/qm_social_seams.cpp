// The seams the social requests declare, with the least behaviour they need until the shared
// spaces, the windows and the field world are in.

#include "network/messages/chat_messages.h"
#include "network/messages/social_messages.h"
#include "requests/qm_request_chat.h"
#include "requests/qm_social_field.h"
#include "context/social/qm_social_windows.h"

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

