// The article window's list drawn by the software renderer: an article with a market card above
// three comments. QM_TIMELINE_PNG=FILE keeps the picture (docs/timeline-article-comments.png).

#include <gtest/gtest.h>

#include <cstdlib>

#include "runtime/ui/render/ui_renderer.h"
#include "ui/slots/social/qm_ui_layout_timeline_article_slot.h"
#include "ui/slots/social/qm_ui_layout_timeline_comment_slot.h"
#include "src/ui/slots/social/social_rows_fixture.h"

namespace social_rows_test {
namespace {

// The rows that the article's market card refers to: item 1 supplies the apple icon searched for
// in the picture, and feed value 7 supplies the text for a game feed of type 7.
const char* kTables = R"(
INSERT INTO ItemData (ItemId, ItemType, PlaceType, IconId, AtlasType, Name_Kor, Name_Eng, Name_Jpn) VALUES
  (1, 0, 0, 'apple', 1, 'Apple', 'Apple', 'Apple'), (4, 0, 0, 'gem', 1, 'Gem', 'Gem', 'Gem');
INSERT INTO GameFeed (Value, Desc_Kor, Desc_Eng, Desc_Jpn) VALUES (7, 'Sells {0}', 'Sells {0}', 'Sells {0}');
)";

class TimelinePictureTest : public SocialRowsTest {};

// Lays out one article and three comments, draws them, then checks the result twice: through the
// row objects for counts and texts, and through single pixels for clipping and the card's icon.
TEST_F(TimelinePictureTest, TheArticleWindowShowsTheCardAndItsCommentsInsideTheClip) {
  OpenTables(kTables);
  // The backdrop gives the pixel checks a known colour to compare with. It is 660 wide, a little
  // wider than the list's clip, so a strip of it stays visible beside the list.
  auto* back = W<rt::ui::UISprite>("Backdrop");
  back->SetAtlas(atlas.get());
  back->SetSpriteName("white");
  back->SetDimensions(660, 720);
  back->SetColor(rt::Color(0.86f, 0.9f, 0.95f, 1));
  MakeList<QmUILayoutTimelineArticleSlot>("TimelineArticleSlot.template");
  // This list mixes two row types, so the comment rows need their own template besides the
  // article's.
  AddTemplate<QmUILayoutTimelineCommentSlot>("TimelineCommentSlot.template");

  auto article = std::make_shared<Article>();
  article->articleId = "a1";
  article->authorId = "you";
  article->nickname = "Marlo";
  article->level = 23;
  article->type = Article::Type::GAME_FEED;
  article->content = "Fresh apples at my stall!";
  // 3 * 3600 * 1000 = 10800000 ms, so the article is three hours older than the fixed kNowMs.
  article->regTime = kNowMs - 3 * 3600 * 1000;
  article->canComment = article->canLove = true;
  article->loveCount = 12;
  article->commentCount = 3;
  article->shareCount = 2;
  article->preferenceType = ReadingHistory::PreferenceType::LOVE;
  article->gameFeed = std::make_shared<GameFeed>();
  // Must equal the Value of the GameFeed row in kTables.
  article->gameFeed->type = 7;
  // The card's data travels as JSON text. ItemID 1 is the apple row of kTables, and the price 1250
  // is expected on the row below as "1,250", with a thousands separator. The key spellings are
  // part of the data.
  article->gameFeed->value2 = R"({"ItemID":1,"ItemPrictValue":1250,"ItemCount":6})";
  // One comma-separated string; its first part, "market", is expected as "#market" in the first
  // tag label.
  article->gameFeed->tags = "market,apple";

  // Article and comment records share this vector through their common base type, with the article
  // at index 0 and the comments from index 1.
  std::vector<std::shared_ptr<QmUILayoutItem::DrawData>> records = {
      std::make_shared<QmUILayoutTimelineArticleSlot::ArticleSlotData>(article, list, eQmWindowType::TimeLine_post)};
  const char* lines[][2] = {{"Ina", "Saving two for me?"}, {"Bo", "Best in town"}, {"Cleo", "On my way"}};
  // Varies the comments so that the rows differ: levels 5, 12 and 19, and ages of 7, 14 and 21
  // minutes.
  for (int i = 0; i < 3; ++i) {
    auto c = std::make_shared<Comment>();
    c->articleId = "a1";
    c->commentNo = i + 1;
    c->playerId = c->commenterId = "p" + std::to_string(i);
    c->nickname = lines[i][0];
    c->level = 5 + i * 7;
    c->content = lines[i][1];
    c->loveCount = i;
    c->regTime = kNowMs - (i + 1) * 7 * 60 * 1000;
    records.push_back(std::make_shared<QmUILayoutTimelineCommentSlot::CommentSlotData>(c, list));
  }
  sv->BeginLayoutScroll(eQmLayoutDir::Vertical, true);
  sv->BeginVertical("rows");
  // The type given here picks the row class for the record, so it has to match the record's real
  // type; the base pointer does not show a mismatch when compiling.
  sv->AddItem(&typeid(QmUILayoutTimelineArticleSlot), records[0]);
  for (size_t i = 1; i < records.size(); ++i) sv->AddItem(&typeid(QmUILayoutTimelineCommentSlot), records[i]);
  sv->EndVertical();
  sv->EndLayoutScroll();
  sv->RefreshScrollView(true, false);
  sv->SetShowPosition({0, 0}, {}, true, false);
  h.Step(3);
  auto shot = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(shot);
  if (const char* keep = std::getenv("QM_TIMELINE_PNG")) rt::ui::UIRenderer::WriteScreenPng(keep);

  // These counts are fatal checks because front() on an empty result would be undefined.
  ASSERT_EQ(sv->FindDrawItems<QmUILayoutTimelineArticleSlot>(true, false).size(), 1u);
  ASSERT_EQ(sv->FindDrawItems<QmUILayoutTimelineCommentSlot>(true, false).size(), 3u);
  auto* row = sv->FindDrawItems<QmUILayoutTimelineArticleSlot>(true, false).front();
  EXPECT_EQ(row->MarketItemPrice->text(), "1,250");
  EXPECT_EQ(row->Tag[0]->text(), "#market");
  // Below the last comment, still inside the clip, nothing of the rows shows: the backdrop, as
  // beside the list outside the clip.
  EXPECT_EQ(shot->GetPixel32(640, 360 - 300), shot->GetPixel32(640 - 322, 360 - 300));
  // The same two columns near the top, at y = 660. Pixel rows count from the bottom, so 360 - 300
  // = 60 was below the last comment. Column 640 crosses the article, while column 640 - 322 = 318
  // lies beside the list on the backdrop.
  EXPECT_NE(shot->GetPixel32(640, 360 + 300), shot->GetPixel32(640 - 322, 360 + 300)) << "the article row";
  // The apple of the market card is drawn inside the card (red from the icon atlas).
  bool apple = false;
  // Samples every second pixel in both directions and stops at the first hit. The colour must
  // match exactly, so blending or tinting the icon would make the search fail.
  for (int y = 0; y < 720 && !apple; y += 2)
    for (int x = 0; x < 1280 && !apple; x += 2) {
      const rt::Color32 p = shot->GetPixel32(x, y);
      apple = p.r == 220 && p.g == 40 && p.b == 45;
    }
  EXPECT_TRUE(apple);
}

}  // namespace
}  // namespace social_rows_test
