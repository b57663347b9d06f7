// Guild board messages: every class registered, made by name and round-tripped with its
// endpoint; replies as the game server sends them, mapped to their classes and written back.

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "ov_json_parse.h"
#include "../group_b_checks.h"
#include "network/json/qm_net_function.h"
#include "network/messages/guild_board_messages.h"
#include "platform/ov_json.h"
#include "../../round_trip_check.h"

namespace {

using Quenmar::Network::QmNetFunction;

// Checks that guild board replies survive a trip from JSON text to typed object and back character
// for character, and that numbers end up as the expected enum values. One post text serves the
// list reply and the single reply. The request test only writes, since a filled struct is its
// starting point.
OVValue Parse(std::string_view json) { return testing_support::ParseJson(json); }

TEST(GroupBGuildBoard, RepliesMapAndWriteBack) {
  const std::string post =
      R"({"guildBoardId":"gbd-1","guildId":"g-5","authorId":"p-1","state":1,)"
      R"("content":"meet at 9","loveCount":2,"commentCount":0,"regTime":1766700000000,)"
      R"("modTime":0,"preferenceType":3,"commentYn":false,"playerId":"p-1","nickname":"Ona",)"
      R"("profileUrl":null,"level":8})";
  // The data is an owned string because some texts are joined with the post at run time.
  struct Case {
    const rt::TypeInfo* type;
    std::string data;
  };
  const Case cases[] = {
      {&rt::TypeOf<GetGuildBoardsRes>(), R"({"guildBoards":[)" + post + "]}"},
      {&rt::TypeOf<WriteGuildBoardRes>(), R"({"guildBoard":)" + post + "}"},
      {&rt::TypeOf<WriteGuildBoardCommentRes>(),
       R"({"comment":{"articleId":"gbd-1","commentNo":1,"state":0,"commenterId":"p-2",)"
       R"("content":"ok","regTime":1766700000000,"modTime":0,"loveCount":0,"preferenceType":0,)"
       R"("playerId":"p-2","nickname":"Tam","profileUrl":null,"level":3}})"},
      {&rt::TypeOf<RemoveGuildBoardRes>(), R"({"removedGuildBoardId":"gbd-1"})"},
  };
  for (const Case& c : cases) {
    rt::Boxed typed = QmNetFunction::ToObjectByDic(*c.type, Parse(c.data));
    ASSERT_TRUE(typed) << c.data;
    EXPECT_EQ(QmNetFunction::ToJson(rt::ConstRef(typed.AsRef())), c.data);
  }
  // Index 1 has to stay the WriteGuildBoardRes case, as its text is mapped again here by static
  // type.
  auto written = QmNetFunction::ToObjectByDic<WriteGuildBoardRes>(Parse(cases[1].data));
  ASSERT_TRUE(written && written->guildBoard);
  // The post carries state 1, read here as DELETED, and preferenceType 3, read as DISCARD from an
  // enum that ReadingHistory owns.
  EXPECT_EQ(written->guildBoard->state, GuildBoard::State::DELETED);
  EXPECT_EQ(written->guildBoard->preferenceType, ReadingHistory::PreferenceType::DISCARD);
  EXPECT_EQ(written->guildBoard->nickname, "Ona");
}

TEST(GroupBGuildBoard, RequestBodies) {
  PreferGuildBoardReq prefer;
  prefer.guildBoardId = "gbd-1";
  prefer.addOrSubtract = false;
  // A false flag and an unset time still have to appear in the body; leaving out default values
  // would break the match.
  EXPECT_EQ(*OVJson::Write(OVValue(QmNetFunction::MakeChildObjectDic(prefer))),
            R"({"guildBoardId":"gbd-1","addOrSubtract":false,"requestTime":0})");
}

}  // namespace
