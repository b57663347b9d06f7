// The social requests' view of the field comes from the field world: the field type and the
// visit flag as its registry has them, and the visited friend only while visiting.

#include <gtest/gtest.h>

#include <memory>

#include "context/field/qm_field_world.h"
#include "context/social/cd_friend.h"
#include "context/visit/cd_friend_home.h"
#include "network/messages/social_records.h"
#include "requests/qm_social_field.h"
#include "runtime/base/global_reset.h"

namespace {

struct ShownField : QmNoFieldWorld {
  FieldType type = FieldType::Dovrel;
  FieldType CurFieldType() const override { return type; }
  bool IsFriendHome() const override { return type == FieldType::FriendHome; }
};

TEST(SocialFieldOfWorldTest, TheFieldTypeAndTheVisitedFriendFollowTheFieldWorld) {
  auto shown = std::make_shared<ShownField>();
  FieldWorldSeam().Install(shown);
  auto brief = std::make_shared<UserBriefProfile>();
  brief->playerId = "host";
  CDVisitInfo::Get()->VisitUserOrvik =
      std::make_shared<OrvikFriendInfo>(brief, false, OrvikSocialEntity::RelationType::FRIEND, true);
  QmSocialFieldOfWorld field;
  EXPECT_EQ(field.CurFieldType(), FieldType::Dovrel);
  EXPECT_FALSE(field.IsFriendHome());
  EXPECT_EQ(field.VisitedUserId(), "") << "at home nobody is visited";
  shown->type = FieldType::FriendHome;
  EXPECT_TRUE(field.IsFriendHome());
  EXPECT_EQ(field.VisitedUserId(), "host");
  rt::ResetGlobalState();
}

}  // namespace
