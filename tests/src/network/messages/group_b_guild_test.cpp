// Guild messages: every class registered, made by name and round-tripped with its endpoint;
// replies as the game server sends them, mapped to their classes and written back.

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "ov_json_parse.h"
#include "../group_b_checks.h"
#include "network/json/qm_net_function.h"
#include "network/messages/guild_messages.h"
#include "network/messages/shared_records.h"
#include "network/messages/social_records.h"
#include "platform/ov_json.h"
#include "../../round_trip_check.h"

namespace {

using Quenmar::Network::QmNetFunction;

// Runs guild replies with deep nesting through the typed classes and back to the same text,
// covering lists, maps with numeric keys, and records inside records. Shared member and profile
// texts are spliced into the cases that need them. Afterwards the creation reply is mapped once
// more so single fields can be read, and a bad map key shows how a reply is refused. The request
// test builds structs and checks only the text written from them.
OVValue Parse(std::string_view json) { return testing_support::ParseJson(json); }

// Serves as a list element in the creation reply and as the single member in the join reply. The
// player id occurs twice, in the profile and in the member, and both are kept.
const char kMember[] =
    R"({"profile":{"playerId":"p-1","nickname":"Ona","level":8,"todayWord":null,)"
    R"("lastLoginTime":1766700000000,"profileUrl":null,"presentAllowType":0},"playerId":"p-1",)"
    R"("state":2,"type":1,"position":0,"userContribution":120,"todayGuildContribution":5,)"
    R"("totalGuildContribution":900,"missedContribution":0,"changedMaster":false,)"
    R"("isTodayAttend":true,"lastVisitTime":1766700000000})";

TEST(GroupBGuild, RepliesMapAndWriteBack) {
  const std::string profile =
      R"({"id":"g-5","name":"Tea Club","desc":"we farm","level":3,"memberCount":12,)"
      R"("markUrl":null,"masterNickName":"Ona","ccId":7000000001,"regTime":1766600000000,)"
      R"("modTime":1766700000000})";
  struct Case {
    const rt::TypeInfo* type;
    std::string data;
  };
  // The field object map has quoted digits as keys in the text but is keyed by number once typed,
  // so writing has to produce the same digits in quotes again.
  const Case cases[] = {
      {&rt::TypeOf<CreateGuildRes>(),
       R"({"errorCode":0,"bannedWord":null,"guildProfile":)" + profile +
           R"(,"guildGameData":{"id":"g-5","exp":0,"regTime":1766600000000,"modTime":0},)"
           R"("guildMemberList":[)" +
           kMember +
           R"(],"guildFieldList":[{"guildId":"g-5","fieldSeq":1,"fieldId":9001,)"
           R"("fieldName":"Lounge"}],"guildZoneList":[{"zoneSeq":1,"fieldSeq":1,"zoneId":100,)"
           R"("zoneGroupId":1,"wallSkinItemId":0,"floorSkinItemId":0}],)"
           R"("guildFieldObjectMap":{"8000000001":{"id":8000000001,"parentId":0,)"
           R"("guildId":"g-5","zoneSeq":1,"itemId":300200,"isFlip":false,"posX":2,"posY":3}},)"
           R"("userMoney":{"gold":4000,"heart":3,"cashFree":0,"cashPay":0,"mPoint":0,)"
           R"("dBadge":1}})"},
      {&rt::TypeOf<AttendGuildRes>(),
       R"({"stackItemInfo":{"added":{"500101":{"grade":0,"count":2,"id":0,"itemId":500101}},)"
       R"("updated":null,"removed":[500102]},"receivedGuildRewardIds":[1,2]})"},
      {&rt::TypeOf<SearchGuildRes>(), R"({"guildBriefInfos":[)" + profile + "]}"},
      {&rt::TypeOf<SetMarkImageRes>(), R"({"imageUri":"https://img.example/g-5.png"})"},
      {&rt::TypeOf<TryJoinGuildRes>(),
       R"({"guildId":"g-5","guildMember":)" + std::string(kMember) + "}"},
  };
  for (const Case& c : cases) {
    rt::Boxed typed = QmNetFunction::ToObjectByDic(*c.type, Parse(c.data));
    ASSERT_TRUE(typed) << c.data;
    EXPECT_EQ(QmNetFunction::ToJson(rt::ConstRef(typed.AsRef())), c.data);
  }
  // The first case has to stay the creation reply, since its text is reused here by index.
  auto created = QmNetFunction::ToObjectByDic<CreateGuildRes>(Parse(cases[0].data));
  ASSERT_TRUE(created && created->guildFieldObjectMap);
  // 8000000001 is above 4294967295, the largest 32-bit value, so the key has to be held in 64
  // bits; cut down to 32 it would be found under another number.
  EXPECT_EQ(created->guildFieldObjectMap->find(8000000001LL)->second->itemId, 300200);
  EXPECT_EQ(created->guildProfile->ccId, 7000000001LL);
  EXPECT_EQ((*created->guildMemberList)[0]->profile->nickname, "Ona");
  // A map key that is no number fails the reply.
  EXPECT_FALSE(QmNetFunction::ToObjectByDic<EnterGuildLoungeRes>(
      Parse(R"({"guildFieldObjectMap":{"lounge":{"id":1}}})")));
}

TEST(GroupBGuild, RequestBodies) {
  DonateItemReq donate;
  donate.itemId = 500101;
  // Also too large for 32 bits, so the id has to keep its full width through the dictionary and
  // the writer.
  donate.dressroomItemId = 9000000000LL;
  donate.count = 1;
  EXPECT_EQ(*OVJson::Write(OVValue(QmNetFunction::MakeChildObjectDic(donate))),
            R"({"itemId":500101,"dressroomItemId":9000000000,"count":1,"requestTime":0})");
  RecoverContributionReq recover;
  recover.yesOrNo = true;
  EXPECT_EQ(*OVJson::Write(OVValue(QmNetFunction::MakeChildObjectDic(recover))),
            R"({"yesOrNo":true,"requestTime":0})");
}

}  // namespace
