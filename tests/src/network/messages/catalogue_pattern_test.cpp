// The declaration pattern of the catalogue: members in table order with their wire names, bases,
// endpoints, registration by name and null-by-default values.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "network/messages/home_records.h"
#include "network/messages/login_messages.h"
#include "network/messages/shared_records.h"
#include "runtime/base/members.h"

namespace {

// Returns the names in the order of the member table, which the tests below compare as a sequence.
std::vector<std::string> MemberNames(const rt::TypeInfo& type) {
  std::vector<std::string> names;
  for (const rt::MemberInfo* m : type.Members()) names.emplace_back(m->Name());
  return names;
}

TEST(CataloguePattern, MembersInTableOrderThenBaseMembers) {
  using V = std::vector<std::string>;
  EXPECT_EQ(MemberNames(rt::TypeOf<GetImageUploadUrlReq>()),
            (V{"requestedKey", "requestedThumbKey", "requestTime"}));
  // This request declares no members of its own, so only the one from its base remains.
  EXPECT_EQ(MemberNames(rt::TypeOf<GetSimpleNoticeReq>()), (V{"requestTime"}));
  EXPECT_EQ(MemberNames(rt::TypeOf<GetSimpleNoticeRes>()),
            (V{"immediatelyNotice", "scheduledNotice"}));
  const auto fieldObject = MemberNames(rt::TypeOf<UserFieldObject>());
  // Thirteen own members and thirteen from UserFarmData; a member added to either class changes
  // the sum and may move the index used below.
  ASSERT_EQ(fieldObject.size(), 13u + 13u);
  EXPECT_EQ(fieldObject.front(), "id");
  EXPECT_EQ(fieldObject[13], "seedTime");  // the base's fields follow the own ones
  EXPECT_TRUE(rt::TypeOf<UserFieldObject>().DerivesFrom(rt::TypeOf<UserFarmData>()));
  EXPECT_TRUE(MemberNames(rt::TypeOf<Res_Orvik>()).empty());
}

TEST(CataloguePattern, UrlIsAPropertyOfTheClassNotAMember) {
  GetImageUploadUrlReq upload;
  // Asking through the base reference proves that the call reaches the derived class, as code that
  // only knows Req_Orvik needs.
  const Req_Orvik& asBase = upload;
  EXPECT_EQ(asBase.Url(), "dovrel_game://v1/game/getImageUploadUrl");
  EXPECT_EQ(GetSimpleNoticeReq().Url(), "dovrel_game://v1/notice/simple/get");
  // The plain base request has an empty endpoint, not a missing one.
  EXPECT_EQ(Req_Orvik().Url(), "");
  EXPECT_EQ(rt::TypeOf<GetImageUploadUrlReq>().FindMember("Url"), nullptr);
}

TEST(CataloguePattern, ClassesAreFoundByNameAsTheirOwnType) {
  for (const char* name : {"GetImageUploadUrlReq", "GetSimpleNoticeRes", "SimpleNotice",
                           "UserFieldObject", "Res_OrvikSubInfo", "Gsm_Orvik", "LevelUpInfo"}) {
    // The name is the only input here, so a class that was not registered yields an empty box and
    // stops the test with that name.
    rt::Boxed made = rt::CreateInstance(name);
    ASSERT_TRUE(made) << name;
    EXPECT_EQ(made.type->Name(), name);
  }
  // A request reached through its base pointer reads as its own class.
  GetImageUploadUrlReq upload;
  Req_Orvik& base = upload;
  // Compares addresses: the lookup must return the one type record of the real class, not that of
  // the reference's static type.
  EXPECT_EQ(rt::RefOf(base).type, &rt::TypeOf<GetImageUploadUrlReq>());
}

TEST(CataloguePattern, NewInstancesHoldZeroFalseAndNull) {
  UserFieldObject object;
  EXPECT_EQ(object.id, 0);
  EXPECT_FALSE(object.isFlip);
  // Texts and lists start without a value, which is different from an empty text or list.
  EXPECT_FALSE(object.password.has_value());
  EXPECT_FALSE(object.gachaRareItemIdList.has_value());
  GetSimpleNoticeRes res;
  EXPECT_EQ(res.immediatelyNotice, nullptr);
  GetImageUploadUrlReq req;
  EXPECT_FALSE(req.requestedKey.has_value());
  EXPECT_EQ(req.requestTime, 0);
  // A template instance has its own member table too; its three parts start as null, so "nothing
  // changed" needs no empty containers.
  ModifiedInfo<int64_t, UserFieldObject> delta;
  EXPECT_FALSE(delta.added || delta.updated || delta.removed);
  EXPECT_EQ(MemberNames(rt::TypeOf<ModifiedInfo<int64_t, UserFieldObject>>()),
            (std::vector<std::string>{"added", "updated", "removed"}));
}

TEST(CataloguePattern, NestedEnumHasItsNamesAndNumbers) {
  // The numbers are looked up by name, so a swap of the two states would show.
  const rt::EnumInfo& info = rt::EnumInfoOf<SimpleNotice::State>();
  EXPECT_EQ(info.ValueOf("ACTIVE"), 1);
  EXPECT_EQ(info.ValueOf("INACTIVE"), 0);
}

}  // namespace
