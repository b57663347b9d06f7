// Timeline messages: every class registered, made by name and round-tripped with its endpoint;
// replies as the social server sends them, mapped to their classes and written back.

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "ov_json_parse.h"
#include "../group_b_checks.h"
#include "network/json/qm_net_function.h"
#include "network/messages/social_records.h"
#include "network/messages/timeline_messages.h"
#include "platform/ov_json.h"

namespace {

using Quenmar::Network::QmNetFunction;

OVValue Parse(std::string_view json) { return testing_support::ParseJson(json); }

// A comment as the server sends it: its own fields, then its author block.
const char kComment[] =
    R"({"articleId":"a-1","commentNo":3,"state":0,"commenterId":"p-4","content":"nice",)"
    R"("regTime":1766700000000,"modTime":0,"loveCount":2,"preferenceType":1,"playerId":"p-4",)"
    R"("nickname":"Tam","profileUrl":null,"level":12})";

TEST(GroupBTimeline, RepliesMapAndWriteBack) {
  // The best comment is the same text that GetCommentsRes lists below, so one comment is read both
  // as a single nested record and as a list element.
  const std::string article =
      R"({"articleId":"a-1","authorId":"p-1","nickname":"Ona","profileUrl":null,"level":8,)"
      R"("state":0,"type":1,"content":"my farm","categoryId":null,"regTime":1766700000000,)"
      R"("modTime":1766700000000,"loveCount":4,"commentCount":1,"shareCount":0,"openLevel":0,)"
      R"("pushStep":null,"lang":"en","canComment":true,"canLove":true,"npcId":0,)"
      R"("linkUrl":null,"adminBody":null,"adminBodyImageUrl":null,)"
      R"("imageUrl":"https://img.example/a-1.jpg","preferenceType":0,"commentYn":true,)"
      R"("subscriptionState":0,"bestComment":)" +
      std::string(kComment) +
      R"(,"gameFeed":{"type":2,"value1":"300200","value2":null,"tags":"#farm"}})";
  // The type is chosen at run time through its TypeInfo, so one loop can cover replies of
  // unrelated classes.
  struct Case {
    const rt::TypeInfo* type;
    std::string data;
  };
  // The typed read after the loop uses cases[0], so GetArticlesRes has to stay first.
  const Case cases[] = {
      {&rt::TypeOf<GetArticlesRes>(), R"({"articles":[)" + article + "]}"},
      {&rt::TypeOf<GetArticleIdsRes>(), R"({"articleIds":["a-1","a-2"],"noticeIds":[]})"},
      {&rt::TypeOf<GetCommentsRes>(),
       R"({"comments":[)" + std::string(kComment) + R"(],"commentCount":1})"},
      {&rt::TypeOf<GetLoveReadersRes>(),
       R"({"players":[{"playerId":"p-4","nickname":"Tam","profileUrl":null,"level":12}],)"
       R"("loveCount":1})"},
      {&rt::TypeOf<GetPlayerNoticeCountRes>(), R"({"playerNoticeCount":11})"},
      {&rt::TypeOf<RemoveArticleRes>(), R"({"removedArticleId":"a-1"})"},
  };
  for (const Case& c : cases) {
    rt::Boxed typed = QmNetFunction::ToObjectByDic(*c.type, Parse(c.data));
    // A reply that does not map ends the test here, with its text in the message, before the empty
    // result could be used.
    ASSERT_TRUE(typed) << c.data;
    EXPECT_EQ(QmNetFunction::ToJson(rt::ConstRef(typed.AsRef())), c.data);
  }
  // The first reply is mapped again, this time to its static type, so that single members can be
  // checked by value and not just as text.
  auto articles = QmNetFunction::ToObjectByDic<GetArticlesRes>(Parse(cases[0].data));
  ASSERT_TRUE(articles && articles->articles);
  const Article& read = *(*articles->articles)[0];
  // The article's type is 1 on the wire, and this fixes which enum member that number stands for.
  EXPECT_EQ(read.type, Article::Type::GAME_FEED);
  ASSERT_TRUE(read.bestComment);
  // The article's own preferenceType is 0 and the comment's is 1, so LOVE can come only from the
  // nested record.
  EXPECT_EQ(read.bestComment->preferenceType, ReadingHistory::PreferenceType::LOVE);
  // The level comes from the author block at the end of the comment. The article has level 8, so a
  // mix-up of the two records would show.
  EXPECT_EQ(read.bestComment->level, 12);
}

TEST(GroupBTimeline, RequestBodies) {
  // The reader lists name the article by "articeId"; a comment always carries tagePlayerIds.
  GetLoveCommentReadersReq readers;
  readers.articeId = "a-1";
  readers.commentNo = 3;
  readers.limit = 20;
  // offset was not assigned and is expected as 0 in its declared place between commentNo and
  // limit.
  EXPECT_EQ(*OVJson::Write(OVValue(QmNetFunction::MakeChildObjectDic(readers))),
            R"({"articeId":"a-1","commentNo":3,"offset":0,"limit":20,"requestTime":0})");
  WriteCommentReq write;
  write.articleId = "a-1";
  write.content = "nice";
  write.commenterLevel = 12;
  // Unset texts and lists are written as null, while the unset requestTime is written as 0.
  EXPECT_EQ(*OVJson::Write(OVValue(QmNetFunction::MakeChildObjectDic(write))),
            R"({"articleId":"a-1","content":"nice","commenterNickname":null,)"
            R"("commenterLevel":12,"tagePlayerIds":null,"requestTime":0})");
  GetArticlesReq many;
  // The list holds a null element on purpose: it must keep its place in the array, giving two
  // entries and not one.
  many.articleIds = std::vector<proto::String>{"a-1", std::nullopt};
  EXPECT_EQ(*OVJson::Write(OVValue(QmNetFunction::MakeChildObjectDic(many))),
            R"({"articleIds":["a-1",null],"requestTime":0})");
}

}  // namespace
