// Guest book messages: every class registered, made by name and round-tripped; replies as the
// social server sends them, mapped to their classes and written back.

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "ov_json_parse.h"
#include "../group_b_checks.h"
#include "network/json/qm_net_function.h"
#include "network/messages/guestbook_messages.h"
#include "network/messages/social_records.h"
#include "platform/ov_json.h"

namespace {

using Quenmar::Network::QmNetFunction;

// Maps guest book replies from literal JSON to typed objects and back, comparing whole texts, then
// reads chosen fields to see that they landed in the right members. One shared entry text is
// spliced into several replies, so a change to it reaches each of them. Requests go the other way,
// from a filled struct through MakeChildObjectDic to text.
OVValue Parse(std::string_view json) { return testing_support::ParseJson(json); }


TEST(GroupBGuestBook, RepliesMapAndWriteBack) {
  // An entry as the server sends it: its own fields, then those of its author block.
  const std::string entry =
      R"({"guestBookId":"gb-100","hostId":"p-1","guestId":"p-2","state":0,"type":1,)"
      R"("content":"{\"userId\":\"p-2\",\"nickName\":\"Ona\",\"level\":8,\"profileUrl\":null,)"
      R"(\"avatarJson\":null,\"content\":\"hello\"}","regTime":1766700000000,"modTime":0,)"
      R"("comment":null,"commentTime":0,"preferenceType":0,"playerId":"p-2","nickname":"Ona",)"
      R"("profileUrl":"https://img.example/p-2.png","level":8})";
  // A null inside the list has to survive as an element; dropping it would shorten the list on the
  // way back.
  const std::string replies[] = {
      R"({"guestBook":)" + entry + R"(,"errCode":0})",
      R"({"guestBooks":[)" + entry + R"(,null]})",
      R"({"count":3})",
      R"({"playerNotices":[{"noticeSeq":7000000009,"playerId":"p-1","noticeGroup":1,)"
      R"("noticeType":0,"noticeState":0,"contentId":"gb-100","combinedCount":1,)"
      R"("modTime":1766700000000,"readTime":0,"link":null,"noticePlayerId":"p-2",)"
      R"("noticePlayerNickname":"Ona","noticePlayerLevel":8,"noticeProfileUrl":null}]})",
  };
  // Paired with the replies by index, so both arrays keep the same order and the loop bound
  // follows their length.
  const rt::TypeInfo* types[] = {&rt::TypeOf<WriteGuestBookCommentRes>(),
                                 &rt::TypeOf<GetGuestBooksRes>(), &rt::TypeOf<GetUnreadCountRes>(),
                                 &rt::TypeOf<GetGuestBookPlayerNoticesRes>()};
  for (int i = 0; i < 4; i++) {
    rt::Boxed typed = QmNetFunction::ToObjectByDic(*types[i], Parse(replies[i]));
    ASSERT_TRUE(typed) << replies[i];
    EXPECT_EQ(QmNetFunction::ToJson(rt::ConstRef(typed.AsRef())), replies[i]);
  }
  auto modified = QmNetFunction::ToObjectByDic<ModifyGuestBookRes>(
      Parse(R"({"guestBook":)" + entry + R"(,"errCode":2})"));
  ASSERT_TRUE(modified && modified->guestBook);
  // The code is 2 here because 0 is also what an unread field holds, so 0 would prove nothing.
  EXPECT_EQ(modified->errCode, 2);
  EXPECT_EQ(modified->guestBook->type, GuestBook::Type::PRIVATE);
  EXPECT_EQ(modified->guestBook->nickname, "Ona");  // from the author block
  // The error code is read from errCode only.
  auto other = QmNetFunction::ToObjectByDic<ModifyGuestBookRes>(Parse(R"({"errorCode":5})"));
  // The unknown errorCode is passed over without failing the reply.
  ASSERT_TRUE(other);
  EXPECT_EQ(other->errCode, 0);
}

TEST(GroupBGuestBook, RequestBodies) {
  ModifyGuestBookReq modify;
  modify.guestBookId = "gb-100";
  // The content is JSON kept as text, so its quotes come out escaped in the body instead of
  // opening a nested object.
  modify.content = R"({"content":"hi"})";
  modify.level = 8;
  EXPECT_EQ(*OVJson::Write(OVValue(QmNetFunction::MakeChildObjectDic(modify))),
            R"({"guestBookId":"gb-100","guestId":null,"content":"{\"content\":\"hi\"}",)"
            R"("nickname":null,"level":8,"requestTime":0})");
  GetUnreadCountReq unread;
  unread.requestTime = 5;
  EXPECT_EQ(*OVJson::Write(OVValue(QmNetFunction::MakeChildObjectDic(unread))),
            R"({"requestTime":5})");
}

}  // namespace
