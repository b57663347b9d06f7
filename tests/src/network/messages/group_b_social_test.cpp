// Friend, visit and social messages: every class registered, made by name and round-tripped
// with its endpoint; replies as the game server sends them, mapped to their classes and written
// back.

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "ov_json_parse.h"
#include "../group_b_checks.h"
#include "network/json/qm_net_function.h"
#include "network/messages/home_records.h"
#include "network/messages/shared_records.h"
#include "network/messages/social_messages.h"
#include "platform/ov_json.h"
#include "../../round_trip_check.h"

namespace {

using Quenmar::Network::QmNetFunction;

OVValue Parse(std::string_view json) { return testing_support::ParseJson(json); }

// The tests compare written text with this text character for character, so the key order, the
// lack of spaces and the explicit null all have to match what the writer emits.
const char kBrief[] = R"({"playerId":"p-2","nickname":"Tam","level":3,"todayWord":"hi",)"
                      R"("lastLoginTime":1766700000000,"profileUrl":null,"presentAllowType":1})";

TEST(GroupBSocial, RepliesMapAndWriteBack) {
  // Three of the replies below nest this record, so an edit here changes their input and their
  // expected text together.
  const std::string friendInfo =
      R"({"npc":false,"briefProfile":)" + std::string(kBrief) +
      R"(,"profile":null,"socialInfo":{"playerId":"p-2","relationType":2,)"
      R"("contents":{"favorite":true,"todayHeartCount":1,"heartTime":0,"visitTime":0},)"
      R"("regTime":1766600000000,"counts":null}})";
  // data is both the input and the expected output of a case, which is why it has to be in the
  // writer's own form.
  struct Case {
    const rt::TypeInfo* type;
    std::string data;
  };
  // The positions count: the typed reads after the loop take FollowRes from cases[0] and
  // GetVisitHistoryRes from cases[3], so a new case belongs at the end.
  const Case cases[] = {
      {&rt::TypeOf<FollowRes>(), R"({"success":true,"reason":0,"friendInfo":)" + friendInfo + "}"},
      {&rt::TypeOf<BlockRes>(), R"({"success":false,"reason":1})"},
      {&rt::TypeOf<GetRelationsRes>(),
       R"({"npcs":[],"followInfos":[)" + friendInfo + R"(],"recommended":null})"},
      {&rt::TypeOf<GetVisitHistoryRes>(),
       R"({"offset":0,"limit":20,"historys":[{"visitTime":1766700000000,"playerId":"p-2",)"
       R"("nickname":"Tam","level":3,"todayWord":"hi","lastLoginTime":1766700000000,)"
       R"("profileUrl":null,"presentAllowType":1}]})"},
      {&rt::TypeOf<GetChatStatusRes>(), R"({"notice":"Plaza opens at 9","isJoinable":true})"},
      {&rt::TypeOf<VisitToOtherHomeRes>(),
       R"({"info":)" + friendInfo +
           R"(,"visiteeMarketId":4,"todayVisitCount":2,"userFieldData":null,"equipments":[],)"
           R"("harvestedFriendHeart":[{"friendId":"p-2","friendFieldObjectId":8000000001,)"
           R"("heartCnt":2,"itemIds":"500101","itemIdList":[500101],"itemCounts":"1",)"
           R"("itemCountList":[1]}],"foodTable":null,"playerRequests":null,"sales":null,)"
           R"("greetings":[{"typeValue":1,"greeting1":"Welcome","greeting2":null,)"
           R"("greeting3":null}]})"},
  };
  for (const Case& c : cases) {
    rt::Boxed typed = QmNetFunction::ToObjectByDic(*c.type, Parse(c.data));
    ASSERT_TRUE(typed) << c.data;
    // Equal text shows that no member was lost, renamed, reordered or turned from null into a
    // default on the way through the typed object.
    EXPECT_EQ(QmNetFunction::ToJson(rt::ConstRef(typed.AsRef())), c.data);
  }
  auto follow = QmNetFunction::ToObjectByDic<FollowRes>(Parse(cases[0].data));
  ASSERT_TRUE(follow && follow->friendInfo && follow->friendInfo->socialInfo);
  // The round trip would also pass if the number had the wrong meaning, so this pins the wire
  // value 2 to its enum member.
  EXPECT_EQ(follow->friendInfo->socialInfo->relationType, OrvikSocialEntity::RelationType::FRIEND);
  auto visitors = QmNetFunction::ToObjectByDic<GetVisitHistoryRes>(Parse(cases[3].data));
  ASSERT_TRUE(visitors && visitors->historys);
  EXPECT_EQ((*visitors->historys)[0]->nickname, "Tam");  // a base field
}

TEST(GroupBSocial, RequestBodies) {
  // addOrSubtract goes as true or false; the guest-book type as a member name.
  SetFavoriteFollowingReq favorite;
  favorite.objectPlayerId = "p-2";
  favorite.addOrSubtract = true;
  // requestTime is never set here, yet it is expected in the body as 0.
  EXPECT_EQ(*OVJson::Write(OVValue(QmNetFunction::MakeChildObjectDic(favorite))),
            R"({"objectPlayerId":"p-2","addOrSubtract":true,"requestTime":0})");
  WriteGuestBookReq write;
  write.hostId = "p-1";
  write.guestId = "p-2";
  // The content is itself JSON text but travels as a plain string, so its quotes come out escaped
  // instead of opening a nested object.
  write.content = R"({"content":"hi"})";
  write.type = rt::EnumName(GuestBook::Type::PRIVATE);
  write.level = 3;
  // nickname is left unset and must be written as null, not left out.
  EXPECT_EQ(*OVJson::Write(OVValue(QmNetFunction::MakeChildObjectDic(write))),
            R"({"hostId":"p-1","guestId":"p-2","content":"{\"content\":\"hi\"}",)"
            R"("type":"PRIVATE","nickname":null,"level":3,"requestTime":0})");
}

}  // namespace
