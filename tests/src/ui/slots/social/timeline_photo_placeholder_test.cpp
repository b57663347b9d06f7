// The author's picture of the timeline's and the guild board's rows: a player without a picture
// shows the placeholder, as the friend and member rows do, not an empty square.

#include <gtest/gtest.h>

#include <functional>

#include "network/messages/guild_board_messages.h"
#include "network/messages/shared_records.h"
#include "runtime/engine/game_object.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui/slots/social/qm_ui_layout_guild_timeline_article_slot.h"
#include "ui/slots/social/qm_ui_layout_guild_timeline_comment_slot.h"
#include "ui/slots/social/qm_ui_layout_timeline_article_slot.h"
#include "ui/slots/social/qm_ui_layout_timeline_comment_slot.h"
#include "ui/slots/social/qm_ui_layout_timeline_sympth_user_slot.h"
#include "src/ui/slots/social/social_rows_fixture.h"

namespace social_rows_test {
namespace {

class TimelinePhotoPlaceholderTest : public SocialRowsTest {};

// Builds the comment that both comment cases show, a new object on each call. playerId and
// commenterId get the same id, so the row sees one author whichever of the two it reads. No
// picture is set, which is the condition under test. regTime is 60 * 1000 = 60000 ms, one minute,
// before the fixture's kNowMs rather than the real clock.
std::shared_ptr<Comment> MakeComment() {
  auto c = std::make_shared<Comment>();
  c->articleId = "a1";
  c->commentNo = 1;
  c->playerId = c->commenterId = "p2";
  c->nickname = "Juno";
  c->level = 7;
  c->content = "Lovely!";
  c->regTime = SocialRowsTest::kNowMs - 60 * 1000;
  return c;
}

TEST_F(TimelinePhotoPlaceholderTest, AnAuthorWithoutAPictureShowsThePlaceholder) {
  OpenTables("");
  // Pairs a label with a callable that builds one kind of row and hands back its "photo" picture.
  // The callables capture this because MakeList, Fill, PictureOf and list belong to the fixture. A
  // new kind of row with an author picture is covered by adding a pair here.
  const std::vector<PictureCase> rows = {
      {"timeline article",
       [this] {
         using Slot = QmUILayoutTimelineArticleSlot;
         // The list is made before the record, because the record's constructor is given list. The
         // cases below keep the same order.
         MakeList<Slot>("TimelineArticleSlot.template");
         auto a = std::make_shared<Article>();
         a->articleId = "a1";
         a->authorId = "p2";
         a->nickname = "Juno";
         a->type = Article::Type::USER;
         a->content = "First carrots!";
         a->regTime = kNowMs - 60 * 1000;
         Fill<Slot>(std::vector<std::shared_ptr<Slot::ArticleSlotData>>{
             std::make_shared<Slot::ArticleSlotData>(a, list, eQmWindowType::TimeLine_main)});
         return PictureOf<Slot>("photo");
       }},
      {"guild board article",
       [this] {
         using Slot = QmUILayoutGuildTimeLineArticleSlot;
         MakeList<Slot>("GuildTimeLineArticleSlot.template");
         auto b = std::make_shared<GuildBoard>();
         b->guildBoardId = "gb-1";
         // A board entry carries two ids for its writer, and both are set to the same player so
         // the row has one author.
         b->authorId = b->playerId = "p2";
         b->nickname = "Juno";
         b->content = "Harvest party on Sunday!";
         b->regTime = kNowMs - 60 * 1000;
         Fill<Slot>(std::vector<std::shared_ptr<Slot::ArticleSlotData>>{
             std::make_shared<Slot::ArticleSlotData>(b, list, eQmWindowType::Guild_Timeline_Main)});
         return PictureOf<Slot>("photo");
       }},
      {"timeline comment",
       [this] {
         using Slot = QmUILayoutTimelineCommentSlot;
         MakeList<Slot>("TimelineCommentSlot.template");
         Fill<Slot>(std::vector<std::shared_ptr<Slot::CommentSlotData>>{
             std::make_shared<Slot::CommentSlotData>(MakeComment(), list)});
         return PictureOf<Slot>("photo");
       }},
      {"guild board comment",
       [this] {
         using Slot = QmUILayoutGuildTimelineCommentSlot;
         MakeList<Slot>("GuildTimelineCommentSlot.template");
         Fill<Slot>(std::vector<std::shared_ptr<Slot::CommentSlotData>>{
             std::make_shared<Slot::CommentSlotData>(MakeComment(), list)});
         return PictureOf<Slot>("photo");
       }},
      {"liker",
       [this] {
         using Slot = QmUILayoutTimelineSympthUserSlot;
         MakeList<Slot>("TimelineSympthUserSlot.template");
         // The liker's record is built from a plain BriefPlayer value, while the article and
         // comment records take shared pointers.
         BriefPlayer p;
         p.playerId = "p2";
         p.nickname = "Juno";
         p.level = 7;
         Fill<Slot>(std::vector<std::shared_ptr<Slot::SlotData>>{std::make_shared<Slot::SlotData>(p, 0)});
         return PictureOf<Slot>("photo");
       }},
  };
  // Filling the vector ran none of the callables, so the rows are built within this call, while
  // this and its list are still alive.
  ExpectEachShowsThePlaceholder(rows);
}

}  // namespace
}  // namespace social_rows_test
