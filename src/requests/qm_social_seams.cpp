// The seams the social requests declare, with the least behaviour they need until the shared
// spaces, the windows and the field world are in.

#include "context/field/qm_field_world.h"
#include "context/visit/cd_friend_home.h"
#include "network/messages/chat_messages.h"
#include "network/messages/social_messages.h"
#include "requests/qm_request_chat.h"
#include "requests/qm_social_field.h"

namespace {

// Swallows what the chat requests report, so they can run while no shared space exists to show it.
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

// None is neither Square nor Association, so with this fallback a visit is queued without leaving
// a space first, and it is logged as one from outside a friend's home.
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
  // No fallback maker is passed here, unlike the other two seams of this file.
  static rt::Seam<QmOwnCharacterStand> seam("QmOwnCharacterStand", "");
  return seam;
}

// Asked of the field world on each call and never cached, so the answer follows a field change at
// once.
FieldType QmSocialFieldOfWorld::CurFieldType() const { return FieldWorldSeam()->CurFieldType(); }

bool QmSocialFieldOfWorld::IsFriendHome() const { return FieldWorldSeam()->IsFriendHome(); }

std::string QmSocialFieldOfWorld::VisitedUserId() const {
  // The friend-home flag is tested first, so an id the record may still hold from an earlier visit
  // is not given out while another field shows.
  const CDVisitInfo* visit = IsFriendHome() ? CDVisitInfo::Get() : nullptr;
  return visit ? visit->UserID() : std::string();
}

rt::Seam<IQmSocialField>& SocialFieldSeam() {
  static rt::Seam<IQmSocialField> seam("IQmSocialField", "",
                                       [] { return std::shared_ptr<IQmSocialField>(std::make_shared<NoSocialField>()); });
  return seam;
}

