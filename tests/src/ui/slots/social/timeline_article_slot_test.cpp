// The timeline article row in a real list: the frame of user, operator and shared articles, the
// cards of the game-feed kinds, a pooled row refilled for another article, a foreign record,
// likes, the plaza shortcut and the visit action.

#include <gtest/gtest.h>

#include "context/chat/cd_square_chat.h"
#include "context/field/qm_field_world.h"
#include "context/social/cd_friend.h"
#include "context/timeline/cd_timeline.h"
#include "network/messages/shared_records.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui_base/kit/displays/qm_ui_small_item_displays.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui/slots/social/qm_ui_layout_timeline_article_slot.h"
#include "src/ui/slots/social/social_rows_fixture.h"

namespace social_rows_test {
namespace {

using Slot = QmUILayoutTimelineArticleSlot;

// Rows for the cards below. GameFeed holds the sentence of each feed kind, with {0} for the name
// or number. Some ids are absent on purpose: goods 777, colour 99 and NPC 44 test the missing row.
// Colour 12 lists its parts by channel, so red '255|0', green '0|255' and blue '0|0' read
// downwards give (255,0,0) and (0,255,0).
const char* kTables = R"(
INSERT INTO ItemData (ItemId, ItemType, PlaceType, IconId, IconId_ColorA, IconId_ColorB, AtlasType, Grade,
  Name_Kor, Name_Eng, Name_Jpn) VALUES
  (1, 0, 0, 'apple', '', '', 1, 0, 'Apple', 'Apple', 'Apple'),
  (3, 3, 0, 'shirt', 'shirt_a', 'shirt_b', 1, 4, 'Shirt', 'Shirt', 'Shirt'),
  (4, 0, 0, 'gem', '', '', 1, 0, 'Gem', 'Gem', 'Gem'),
  (5, 0, 0, 'coin', '', '', 1, 0, 'Box', 'Box', 'Box');
INSERT INTO GameFeed (Value, Desc_Kor, Desc_Eng, Desc_Jpn) VALUES
  (1, 'Level {0}!', 'Level {0}!', 'Level {0}!'), (4, 'Made {0}', 'Made {0}', 'Made {0}'),
  (5, 'Dyed {0}', 'Dyed {0}', 'Dyed {0}'), (6, 'Wants {0}', 'Wants {0}', 'Wants {0}'),
  (7, 'Sells {0}', 'Sells {0}', 'Sells {0}'), (10, 'Home{0}', 'Home{0}', 'Home{0}'),
  (14, 'Drew {0}', 'Drew {0}', 'Drew {0}'), (15, 'Plaza {0}', 'Plaza {0}', 'Plaza {0}'),
  (16, 'Opened {0}', 'Opened {0}', 'Opened {0}');
INSERT INTO NpcData (NpcId, NpcIcon, AtlasType, NpcName_Kor, NpcName_Eng, NpcName_Jpn) VALUES
  (3, 'gem', 1, 'Postman', 'Postman', 'Postman'), (12, 'coin', 1, 'Baker', 'Baker', 'Baker');
INSERT INTO LuckyBoxInfo (LBId, LBName_Kor, LBName_Eng, LBName_Jpn) VALUES (9, 'Star box', 'Star box', 'Star box');
INSERT INTO LBGoods (LBRewardId, LBId, ItemId, LBItemGrade) VALUES (501, 9, 1, 1), (502, 9, 3, 2), (503, 9, 4, 1);
INSERT INTO LBCapsuleType (Value, SmallIcon) VALUES (1, 'coin'), (2, 'gem');
INSERT INTO ColorListData (ColorId, ColorR, ColorG, ColorB, ColorA, CustomColorsCnt, Name_Kor, Name_Eng, Name_Jpn)
  VALUES (11, 220, 60, 60, 255, 0, 'Red', 'Red', 'Red');
INSERT INTO ColorListData (ColorId, ColorR, ColorG, ColorB, ColorA, CustomColorsCnt, CustomColorsRList,
  CustomColorsGList, CustomColorsBList, CustomColorsAList, Name_Kor, Name_Eng, Name_Jpn)
  VALUES (12, 255, 255, 255, 255, 2, '255|0', '0|255', '0|0', '255|255', 'Duo', 'Duo', 'Duo');
)";

// A user article by another player that can be commented on and loved. It is 90 seconds old, which
// shows as "1m ago" because the age is cut to whole minutes. The tests count on its 3 loves and 2
// comments.
std::shared_ptr<Article> MakeArticle(const std::string& id, Article::Type type = Article::Type::USER) {
  auto a = std::make_shared<Article>();
  a->articleId = id;
  a->authorId = "you";
  a->nickname = "You";
  a->level = 7;
  a->type = type;
  a->content = "hello";
  a->regTime = SocialRowsTest::kNowMs - 90 * 1000;
  a->canComment = a->canLove = true;
  a->loveCount = 3;
  a->commentCount = 2;
  return a;
}
// An article with a game-feed record. What the two values mean depends on the kind: a level-up has
// its level in v1 and JSON in v2, a market offer uses just the JSON, and a share has its source's
// id in v1.
std::shared_ptr<Article> Feed(const std::string& id, Ref_GameFeed kind, std::string v1, std::string v2,
                              std::string tags = "") {
  auto a = MakeArticle(id, Article::Type::GAME_FEED);
  a->gameFeed = std::make_shared<GameFeed>();
  a->gameFeed->type = static_cast<int32_t>(kind);
  a->gameFeed->value1 = std::move(v1);
  a->gameFeed->value2 = std::move(v2);
  a->gameFeed->tags = std::move(tags);
  return a;
}

class TimelineArticleSlotTest : public SocialRowsTest {
 protected:
  // The tables must be open before the first fill, because the cards take item, NPC, colour and
  // feed texts from them.
  TimelineArticleSlotTest() {
    OpenTables(kTables);
    MakeList<Slot>("TimelineArticleSlot.template");
  }
  // One article in a list of the given window; its row.
  Slot* Show(const std::shared_ptr<Article>& a, eQmWindowType window = eQmWindowType::TimeLine_main) {
    Fill<Slot>(std::vector<std::shared_ptr<Slot::ArticleSlotData>>{
        std::make_shared<Slot::ArticleSlotData>(a, list, window, timeline->Owner())});
    auto rows = Rows<Slot>();
    // Returns null when the list drew no row. The pointer is the list's own pooled row, so a later
    // Show usually changes what an earlier pointer displays.
    return rows.empty() ? nullptr : rows.front();
  }
  static std::string Text(const rt::Ref<rt::ui::UILabel>& l) { return l ? l->text() : "<none>"; }
  static bool On(const rt::GameObject* o) { return o && o->ActiveSelf(); }
  template <class T>
  static bool On(const rt::Ref<T>& r) {
    // A GameObject has the active flag itself, while a component has to be asked for its object.
    // The choice is made at compile time because the other branch would not compile for the type.
    if constexpr (std::is_same_v<T, rt::GameObject>)
      return r && r->ActiveSelf();
    else
      return r && r->GetGameObject()->ActiveSelf();
  }
  // An icon counts as filled when its sprite object is on and has a sprite name, so a place that
  // is switched on but left blank is still empty.
  static bool Filled(const rt::Ref<QmUIItemIcon>& icon) {
    return icon && icon->Icon && icon->Icon->GetGameObject()->ActiveSelf() && !icon->Icon->spriteName().empty();
  }
};

TEST_F(TimelineArticleSlotTest, AUserArticleShowsItsAuthorAgeCountersAndTextAndMeasuresItsHeight) {
  Slot* row = Show(MakeArticle("a1"));
  ASSERT_TRUE(row);
  EXPECT_EQ(Text(row->UserName), "You");
  EXPECT_EQ(Text(row->UserLevel), "7");
  EXPECT_EQ(Text(row->WriteDate), "1m ago");
  EXPECT_EQ(Text(row->ReplyCount), "2");
  EXPECT_EQ(Text(row->LikeCount), "3");
  EXPECT_EQ(Text(row->WriteText), "hello");
  EXPECT_TRUE(On(row->WriteTextObj));
  EXPECT_TRUE(On(row->PostFeedBack));
  EXPECT_FALSE(On(row->ShareBtnObj)) << "a user article without a feed is not shared";
  EXPECT_FALSE(On(row->FriendIcon));
  // Head 72 + card 170 + feedback 44 + margins.
  EXPECT_EQ(row->mWidget()->height(), 72 + 170 + 44 + 16);
  // Without comment and love the bar goes and the row shrinks.
  auto quiet = MakeArticle("a2");
  // Turning off both comment and love removes the feedback bar, and the row must lose exactly its
  // 44: 302 becomes 258. The list places rows by this height, so a row that kept the old one would
  // leave a gap.
  quiet->canComment = quiet->canLove = false;
  row = Show(quiet);
  EXPECT_FALSE(On(row->PostFeedBack));
  EXPECT_EQ(row->mWidget()->height(), 72 + 170 + 16);
}

TEST_F(TimelineArticleSlotTest, PlayerTextCannotOpenMarkupAndFriendArticlesAreNeverShared) {
  // A craft feed is a kind that could be shared, so the hidden share button and count below come
  // from the friends-only level set here.
  auto a = Feed("a1", Ref_GameFeed::CRAFT, "1", "");
  a->nickname = "[ff0000]Admin";
  a->content = "[-]hi";
  a->openLevel = 2;  // friends only
  Slot* row = Show(a);
  EXPECT_EQ(Text(row->UserName), "[[]ff0000]Admin");
  // A closing tag is escaped as well: "[-]hi" becomes "[[]-]hi". Left alone, it could end a colour
  // that the row's own text had opened.
  EXPECT_EQ(Text(row->ShareGameFeedText), "[[]-]hi");
  EXPECT_TRUE(On(row->FriendIcon));
  EXPECT_FALSE(On(row->ShareBtnObj));
  EXPECT_FALSE(On(row->ShareCountObj));
}

TEST_F(TimelineArticleSlotTest, EachFeedKindDrawsItsCard) {
  // A case is an article, the window it is listed in and the checks on the finished row. One
  // fixture runs them in turn, so each card is also drawn after the one before it.
  struct Case {
    const char* name;
    std::shared_ptr<Article> article;
    eQmWindowType window;
    std::function<void(Slot&)> check;
  };
  const Case cases[] = {
      {"market", Feed("m", Ref_GameFeed::MARKET, "", R"({"ItemID":1,"ItemPrictValue":1234567,"ItemCount":3})"),
       eQmWindowType::TimeLine_main,
       [](Slot& r) {
         EXPECT_TRUE(On(r.MarketObj));
         // The price is grouped by thousands, and the name in the sentence comes from ItemData:
         // item 1 is "Apple", put into "Sells {0}".
         EXPECT_EQ(Text(r.MarketItemPrice), "1,234,567");
         EXPECT_EQ(Text(r.MarketItemCount), "x3");
         EXPECT_EQ(Text(r.Desc), "Sells Apple");
         EXPECT_TRUE(Filled(r.MarketItemIcon));
       }},
      {"request", Feed("q", Ref_GameFeed::REQUEST, "", R"({"ItemID":4,"ItemPrictValue":1500,"ItemCount":5})"),
       eQmWindowType::TimeLine_main,
       [](Slot& r) {
         // The record asks for five gems and names no delivered amount, so the progress starts at
         // 0 of 5.
         EXPECT_EQ(Text(r.RequestStatus), "0/5");
         EXPECT_EQ(Text(r.RequestGold), "1,500");
         EXPECT_EQ(Text(r.Desc), "Wants Gem");
       }},
      {"level up with five contents",
       Feed("l", Ref_GameFeed::LEVELUP, "12",
            R"({"ContentInfoList":[{"ID":1,"Type":0},{"ID":3,"Type":0},{"ID":4,"Type":0},{"ID":5,"Type":0},{"ID":1,"Type":0}]})"),
       eQmWindowType::TimeLine_main,
       [](Slot& r) {
         EXPECT_EQ(Text(r.LevelUpLevel), "12");
         EXPECT_EQ(Text(r.Desc), "Level 12!");
         for (const auto& icon : r.ContentIcon) EXPECT_TRUE(Filled(icon));
         EXPECT_TRUE(On(r.OpenContentMoreObj));
         // The list keeps all five contents in order, including item 1, which occurs twice. The
         // further-contents mark is on because there are more of them than icon places.
         EXPECT_EQ(r.ContentInfoList.size(), 5u);
       }},
      {"lucky box with four goods, one unknown", Feed("b", Ref_GameFeed::LUCKYBOX, "9", R"({"LBGoodsIDs":[501,777,503,502]})"),
       eQmWindowType::TimeLine_main,
       [](Slot& r) {
         EXPECT_EQ(Text(r.Desc), "Drew Star box");
         EXPECT_TRUE(Filled(r.LBResultICon[0]));
         // Goods 777 has no row. Its place stays blank and the next one does not move up, so 503
         // is still drawn at index 2.
         EXPECT_FALSE(Filled(r.LBResultICon[1])) << "no goods row: the place stays empty";
         EXPECT_TRUE(Filled(r.LBResultICon[2]));
         // The ids stand for items: 501 is item 1 and 503 is item 4. The unknown 777 is left out,
         // and so is 502 (item 3), which comes fourth, after the three icon places.
         EXPECT_EQ(r.ContentInfoList, (std::vector<ContentInfo>{{1, Ref_OpenContentType::ITEM}, {4, Ref_OpenContentType::ITEM}}));
         // "coin" is the small icon of capsule type 1, the grade of goods 501 and 503. Goods 502
         // has grade 2, whose icon would be "gem".
         EXPECT_EQ(r.LuckBoxIcon->spriteName(), "coin");
         EXPECT_TRUE(On(r.OpenContentMoreObj));
       }},
      {"box with friendship, item, friendship",
       Feed("x", Ref_GameFeed::BOX, "5",
            R"({"GivenRewards":[{"rewardType":6,"gfNpcId":12,"gfValue":30},{"rewardType":1,"itemId":3},{"rewardType":6,"gfNpcId":3,"gfValue":10}]})"),
       eQmWindowType::TimeLine_main,
       [](Slot& r) {
         EXPECT_EQ(Text(r.Desc), "Opened Box");
         // Friendship rewards are packed from the front. They are the first and third rewards but
         // use objects 0 and 1, with the values 30 and 10.
         EXPECT_TRUE(On(r.BoxGFObj[0]));
         EXPECT_TRUE(On(r.BoxGFObj[1]));
         EXPECT_FALSE(On(r.BoxGFObj[2]));
         EXPECT_EQ(Text(r.BoxGFValue[0]), "30");
         EXPECT_EQ(Text(r.BoxGFValue[1]), "10");
         EXPECT_FALSE(Filled(r.LBResultICon[0]));
         // The item reward keeps its place in the reward list instead: it comes second, so its
         // icon is at index 1 and the places beside it stay blank.
         EXPECT_TRUE(Filled(r.LBResultICon[1]));
         EXPECT_FALSE(Filled(r.LBResultICon[2]));
       }},
      {"dye without a colour row", Feed("d", Ref_GameFeed::DYE, "3", R"({"SkinColorAId":11,"SkinColorBId":0,"ColorId":99})"),
       eQmWindowType::TimeLine_main,
       [](Slot& r) {
         // Colour 99 has no row. The dyed shirt is still drawn, but without a colour name there is
         // neither a sentence nor a swatch.
         EXPECT_TRUE(Filled(r.UILeftItemIcon));
         EXPECT_EQ(Text(r.Desc), "");
         EXPECT_FALSE(On(r.DyeColorIcon));
       }},
      {"dye with a plain colour", Feed("d2", Ref_GameFeed::DYE, "3", R"({"SkinColorAId":11,"SkinColorBId":0,"ColorId":11})"),
       eQmWindowType::TimeLine_main,
       [](Slot& r) {
         EXPECT_EQ(Text(r.Desc), "Dyed Red");
         EXPECT_TRUE(On(r.DyeColorIcon));
         EXPECT_FALSE(On(r.m_CustomColor));
       }},
      {"dye with a multi-colour dye", Feed("d3", Ref_GameFeed::DYE, "3", R"({"SkinColorAId":12,"SkinColorBId":0,"ColorId":12})"),
       eQmWindowType::TimeLine_main,
       [](Slot& r) {
         EXPECT_EQ(Text(r.Desc), "Dyed Duo");
         // A dye with several colours has no single one to show, so the plain swatch gives way to
         // the custom one.
         EXPECT_FALSE(On(r.DyeColorIcon));
         // Its swatch instead: a band of each colour.
         ASSERT_TRUE(r.m_CustomColor && r.m_CustomColor->GetGameObject()->ActiveInHierarchy());
         // The two colours of row 12 with their channels scaled from 0..255 to 0..1, in the order
         // of its lists.
         const rt::Color colours[] = {rt::Color(1, 0, 0, 1), rt::Color(0, 1, 0, 1)};
         const std::vector<rt::Ref<rt::ui::UISprite>>* bands[] = {&r.m_CustomColor->ApplyColorAList,
                                                                  &r.m_CustomColor->ApplyColorBList};
         for (int i = 0; i < 2; ++i) {
           int drawn = 0;
           for (const auto& s : *bands[i])
             if (s && s->GetGameObject()->ActiveInHierarchy()) {
               ++drawn;
               EXPECT_TRUE(s->color() == colours[i]) << "band " << i;
             }
           // Each list can hold several sprites, and just one may be visible per colour. The count
           // also stops the loop above from passing when no band is drawn at all.
           EXPECT_EQ(drawn, 1) << "band " << i;
         }
       }},
      {"a fortune has no card", Feed("f", Ref_GameFeed::FORTUNE, "1", ""), eQmWindowType::TimeLine_main,
       [](Slot& r) {
         EXPECT_EQ(Text(r.ShareGameFeedText), "hello");
         // Checks the root object of each card, since this kind keeps its text and may not leave a
         // card from an earlier case standing.
         for (auto* o : {r.LevelUpObj.Get(), r.MarketObj.Get(), r.LuckboxObj.Get(), r.RequestObj.Get(),
                         r.LeftItemIconObj.Get(), r.SquareTitleChannel.Get()})
           EXPECT_FALSE(On(o)) << o->Name();
         EXPECT_EQ(Text(r.Desc), "");
       }},
      {"seven tags in the article window",
       Feed("t", Ref_GameFeed::CRAFT, "1", "", "a,b,c,d,e,f,g"), eQmWindowType::TimeLine_post,
       [](Slot& r) {
         // There are five tag places. Tags a to e fill them with a "#" in front, and the tag
         // button is on for the two that do not fit.
         for (int i = 0; i < 5; ++i) EXPECT_EQ(Text(r.Tag[static_cast<size_t>(i)]), std::string("#") + char('a' + i));
         EXPECT_TRUE(On(r.BtnTag));
       }},
      {"a colour tag keeps its colour in front", Feed("c", Ref_GameFeed::CRAFT, "1", "", "[c][ff0000]Red,[x]Red"),
       eQmWindowType::TimeLine_HashTagResult,
       [](Slot& r) {
         // The mark goes behind the leading colour codes, so it takes the tag's colour too. "[x]"
         // is no colour code, so the mark stands before it.
         EXPECT_EQ(Text(r.Tag[0]), "[c][ff0000]#Red");
         EXPECT_EQ(Text(r.Tag[1]), "#[x]Red");
         EXPECT_FALSE(On(r.Tag[2]));
         EXPECT_FALSE(On(r.BtnTag));
       }},
      {"an article without tags shows no lone mark", Feed("e", Ref_GameFeed::CHATCHANNEL, "3", "Plaza"),
       eQmWindowType::TimeLine_post,
       [](Slot& r) {
         // An empty tag string must give no tags at all. Split without that check, it could give
         // one empty tag and show a bare "#".
         for (const auto& tag : r.Tag) EXPECT_FALSE(On(tag)) << Text(tag);
         EXPECT_FALSE(On(r.BtnTag));
       }},
      {"tags are not listed in the main window", Feed("n", Ref_GameFeed::CRAFT, "1", "", "a,b"),
       eQmWindowType::TimeLine_main, [](Slot& r) { EXPECT_FALSE(On(r.Tag[0])); }},
      {"field picture: thumbnail in the main list", [] {
         // The picture address has to be set after the article is made, so a lambda called on the
         // spot builds it inside the table.
         auto a = Feed("h", Ref_GameFeed::FIELD, "", "");
         a->imageUrl = "home/7.png";
         return a;
       }(), eQmWindowType::TimeLine_main,
       [](Slot& r) {
         EXPECT_TRUE(On(r.FieldThumbCaptureObj));
         EXPECT_FALSE(On(r.FieldCaptureObj));
         // The small picture's name is the full one with "_thumb" before the extension:
         // "home/7.png" becomes "home/7_thumb.png". The search looks for that part because the
         // domain is put in front.
         EXPECT_EQ(r.FieldThumbImageLoader->ProfileImageURL().find("home/7_thumb.png") != std::string::npos, true)
             << r.FieldThumbImageLoader->ProfileImageURL();
       }},
  };
  // The picture's address is put together while a row is filled, so the domain and the allowed
  // host must be set before the first Show.
  QmImageUrlSettings::SetImageDomain("https://img.test/");
  QmImageUrlSettings::SetAllowedHosts({"img.test"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Slot* row = Show(c.article, c.window);
    ASSERT_TRUE(row);
    c.check(*row);
  }
}

TEST_F(TimelineArticleSlotTest, APooledRowRefilledForAnotherArticleKeepsNothingOfTheFirst) {
  Slot* first = Show(Feed("m", Ref_GameFeed::MARKET, "", R"({"ItemID":1,"ItemPrictValue":10,"ItemCount":3})"));
  ASSERT_TRUE(first);
  EXPECT_TRUE(On(first->MarketObj));
  Slot* again = Show(Feed("l", Ref_GameFeed::LEVELUP, "3", R"({"ContentInfoList":[{"ID":1,"Type":0}]})"));
  // Everything after this reads leftovers, which needs the same row object. Stop here if the pool
  // returned another one.
  ASSERT_EQ(again, first) << "the pool hands the same row back";
  EXPECT_FALSE(On(again->MarketObj));
  EXPECT_FALSE(On(again->MarketPriceObj));
  EXPECT_TRUE(On(again->LevelUpObj));
  // The level-up has a single content, so place 0 is filled and place 1 must be blank.
  EXPECT_FALSE(Filled(again->ContentIcon[1]));
  EXPECT_FALSE(On(again->OpenContentMoreObj));
  // A plain article has no feed record, so no card code sets these parts anew. They are clean only
  // if the fill resets them before it looks at the article's kind.
  Slot* plain = Show(MakeArticle("u"));
  ASSERT_EQ(plain, first);
  EXPECT_FALSE(On(plain->LevelUpObj));
  EXPECT_EQ(Text(plain->Desc), "");
  EXPECT_TRUE(plain->ContentInfoList.empty());
  EXPECT_FALSE(On(plain->GameFeedRightObj));
}

// Derives from the base record alone, so a row that looks for its own record type finds none.
struct OtherRecord : QmUILayoutItem::DrawData {};

TEST_F(TimelineArticleSlotTest, AForeignRecordDrawsNothingAndItsTapsDoNothing) {
  Fill<Slot>(std::vector<std::shared_ptr<QmUILayoutItem::DrawData>>{std::make_shared<OtherRecord>()});
  auto rows = Rows<Slot>();
  // The list still makes a row for the record. The row must exist, because the taps below are
  // called on it.
  ASSERT_EQ(rows.size(), 1u);
  Slot* row = rows.front();
  EXPECT_EQ(Text(row->UserName), "");
  // Each of these taps normally reads the article. With none there they must return before using
  // it, so no handler, box or plaza join is recorded.
  row->OnClickLike();
  row->OnClickCommentAdd();
  row->OnCkickOpenProfile();
  row->OnCkickSquareJoin();
  EXPECT_TRUE(timeline->calls.empty());
  EXPECT_TRUE(screen->boxes.empty());
  EXPECT_TRUE(spaces->outsideJoins.empty());
}

TEST_F(TimelineArticleSlotTest, LovingTwiceReturnsCountAndToggleAndMirrorsOnlyOutsideTheMainWindow) {
  auto a = MakeArticle("a1");
  // The article window shows one post apart from the main list, so a love given here has to be
  // passed on to the main window.
  Slot* row = Show(a, eQmWindowType::TimeLine_post);
  row->OnClickLike();
  EXPECT_EQ(a->loveCount, 4);
  EXPECT_EQ(a->preferenceType, ReadingHistory::PreferenceType::LOVE);
  EXPECT_EQ(Text(row->LikeCount), "4");
  EXPECT_EQ(row->LoveToggle->LastSubStateName(), "Toggle_On");
  row->OnClickLike();
  EXPECT_EQ(a->loveCount, 3);
  EXPECT_EQ(a->preferenceType, ReadingHistory::PreferenceType::NONE);
  EXPECT_EQ(row->LoveToggle->LastSubStateName(), "Toggle_Off");
  // An entry holds the id, the new count and the preference as a number. It is sent after the
  // change, so the first love reports 4 with LOVE as 1 and taking it back reports 3 with NONE as
  // 0.
  EXPECT_EQ(timeline->calls, (std::vector<std::string>{"MainLove:a1:4:1", "MainLove:a1:3:0"}));
  timeline->calls.clear();
  row = Show(a, eQmWindowType::TimeLine_main);
  row->OnClickLike();
  EXPECT_TRUE(timeline->calls.empty()) << "the main window's own row needs no mirror";
}

TEST_F(TimelineArticleSlotTest, ATouchOnTheLoveButtonOfAPooledCopyReachesThatCopysArticle) {
  auto first = MakeArticle("a1"), second = MakeArticle("a2");
  Fill<Slot>(std::vector<std::shared_ptr<Slot::ArticleSlotData>>{
      std::make_shared<Slot::ArticleSlotData>(first, list, eQmWindowType::TimeLine_main, timeline->Owner()),
      std::make_shared<Slot::ArticleSlotData>(second, list, eQmWindowType::TimeLine_main, timeline->Owner())});
  Slot* row = nullptr;
  // Finds the row by the article it holds and not by its place, so the test does not depend on the
  // order in which the list returns its rows.
  for (Slot* r : Rows<Slot>())
    if (r->LikeCount && r->GetDrawData<Slot::ArticleSlotData>()->mArticle == second) row = r;
  ASSERT_TRUE(row);
  // Goes through the real touch path instead of calling OnClickLike, so it also checks where the
  // copied button sends its message. If that still pointed at the template or the first row, the
  // second article would stay at 3.
  TapOn(row->LoveToggle.Get());
  EXPECT_EQ(second->loveCount, 4);
  EXPECT_EQ(first->loveCount, 3);
  EXPECT_EQ(row->LikeCount->text(), "4");
}

TEST_F(TimelineArticleSlotTest, ABlockedAuthorRefusesTheLoveAndTellsTheListsToDropTheirRows) {
  // Matches the authorId that MakeArticle gives, so the row finds the author in the block list.
  CDFriend::Get()->BlockerOrvikPlayerIds.push_back("you");
  auto a = MakeArticle("a1");
  Slot* row = Show(a, eQmWindowType::TimeLine_HashTagResult);
  row->OnClickLike();
  EXPECT_EQ(screen->Ids(), (std::vector<int32_t>{7143}));
  EXPECT_EQ(a->loveCount, 3) << "nothing changed";
  // This window is not the main one, so an accepted love would have been mirrored. "Block:you" as
  // the sole entry shows that the refusal comes before that step.
  EXPECT_EQ(timeline->calls, (std::vector<std::string>{"Block:you"}));
}

TEST_F(TimelineArticleSlotTest, ThePlazaCardJoinsOnlyThroughThePlazaPortAndNotTheChannelThePlayerIsIn) {
  auto card = Feed("p", Ref_GameFeed::CHATCHANNEL, "700", "Fun");
  Slot* row = Show(card);
  EXPECT_EQ(Text(row->SquareChannelNum), "700");
  EXPECT_EQ(Text(row->Desc), "Plaza Fun");
  EXPECT_TRUE(On(row->SquareBtnObj));
  row->OnCkickSquareJoin();
  // The row passes on the card's channel text as it is. The recorder answers false, a refused
  // join, and even then the row must not fall back to joining the channel directly.
  EXPECT_EQ(spaces->outsideJoins, (std::vector<std::string>{"700"})) << "the port decides whether it is a plaza channel";
  EXPECT_TRUE(spaces->directJoins.empty()) << "the row never joins a channel itself";
  // In the plaza on that very channel: the same-channel message, no join.
  struct InPlaza : QmNoFieldWorld {
    FieldType CurFieldType() const override { return FieldType::Square; }
  };
  FieldWorldSeam().Install(std::make_shared<InPlaza>());
  // Being in the plaza is not enough for the message: the current channel must also equal the
  // card's "700". Both are read when the button is tapped, so the row is not refilled.
  CDSquareChat::Get()->SetChannelID(std::string("700"));
  row->OnCkickSquareJoin();
  EXPECT_EQ(screen->Ids(), (std::vector<int32_t>{7265}));
  // Still the one join from before, so the second tap asked for none.
  EXPECT_EQ(spaces->outsideJoins.size(), 1u);
  // The own card offers no join.
  card->authorId = "me";
  // Whether the join button shows is decided during the fill, so the changed author needs a new
  // Show.
  row = Show(card);
  EXPECT_FALSE(On(row->SquareBtnObj));
}

TEST_F(TimelineArticleSlotTest, VisitingAsksWithTheAuthorsNameAndNeverForTheOwnArticle) {
  struct Case {
    Ref_GameFeed kind;
    int32_t message;
  };
  // The question depends on the feed kind, so each has its own text id. A kind added to the visit
  // action belongs in this list too.
  for (const Case& c : {Case{Ref_GameFeed::REQUEST, 7120}, Case{Ref_GameFeed::MARKET, 7121},
                        Case{Ref_GameFeed::FOOD, 7163}, Case{Ref_GameFeed::CRAFT, 7445}}) {
    screen->boxes.clear();
    Slot* row = Show(Feed("v", c.kind, "1", ""));
    row->OnClickVisitToOtherHome();
    ASSERT_EQ(screen->Ids(), (std::vector<int32_t>{c.message}));
    // The box's text names the author, so the nickname must be handed over as its insert.
    EXPECT_EQ(screen->boxes[0]->Spec().inserts, (std::vector<std::string>{"You"}));
  }
  screen->boxes.clear();
  auto own = Feed("o", Ref_GameFeed::FOOD, "1", "");
  own->authorId = "me";
  Slot* row = Show(own);
  EXPECT_FALSE(On(row->VisitObj));
  // The button is hidden, but the handler is called anyway: it has to refuse the own article by
  // itself.
  row->OnClickVisitToOtherHome();
  EXPECT_TRUE(screen->boxes.empty());
}

TEST_F(TimelineArticleSlotTest, AShareQuotesItsCachedSourceAndItsActionsTargetTheSource) {
  auto source = Feed("src", Ref_GameFeed::MARKET, "", R"({"ItemID":1,"ItemPrictValue":5,"ItemCount":1})");
  source->nickname = "Maker";
  source->shareCount = 4;
  // A share names its source by id in the first value. The row gets the article from the window's
  // shareArticle handler, which answers null until the cache holds it.
  auto share = Feed("sh", Ref_GameFeed::SHARE, "src", "");
  share->content = "look";
  Slot* row = Show(share);
  EXPECT_TRUE(On(row->ShareGameFeedNoneObj)) << "not cached: the missing-source frame";
  EXPECT_FALSE(On(row->ShareInfo));
  // Without the source there is nothing to pass on, so the tap must do nothing and must not share
  // the share itself.
  row->OnClickShare();
  EXPECT_TRUE(timeline->calls.empty());
  timeline->shareCache["src"] = source;
  // The source is looked up during the fill, so the newly cached article appears after a refill.
  row = Show(share);
  EXPECT_FALSE(On(row->ShareGameFeedNoneObj));
  EXPECT_EQ(Text(row->ShareText), "look");
  EXPECT_EQ(Text(row->ShareNickName), "Maker");
  EXPECT_EQ(Text(row->ShareGameFeedCount), "4");
  EXPECT_TRUE(On(row->MarketObj)) << "the card is the source's";
  EXPECT_TRUE(On(row->ShareBtnObj)) << "a public game feed can be shared on";
  row->OnClickShare();
  row->OnClickShareUserView();
  // Both actions carry "src", the source's id, and not "sh". Sharing a share thus spreads the
  // original article.
  EXPECT_EQ(timeline->calls, (std::vector<std::string>{"Share:src", "Sharers:src"}));
}

TEST_F(TimelineArticleSlotTest, AnOperatorArticleWithoutPictureSpeaksAsItsNpc) {
  auto admin = MakeArticle("ad", Article::Type::ADMIN_TEXT);
  // NPC 3 is "Postman" with the icon "gem" in the tables. With the profile picture left empty, the
  // row takes name and icon from there and not from the article's nickname.
  admin->npcId = 3;
  admin->profileUrl = "";
  admin->adminBody = "long body";
  Slot* row = Show(admin, eQmWindowType::TimeLine_post);
  EXPECT_EQ(Text(row->UserName), "Postman");
  EXPECT_TRUE(On(row->npcIcon));
  EXPECT_EQ(row->npcIcon->spriteName(), "gem");
  EXPECT_EQ(row->SlotBg->color(), row->AdminBgColor);
  admin->npcId = 44;  // no such NPC: the nickname stays
  // The same article object was changed, so it must be shown again. The icon check also proves
  // that the reused row dropped the "gem" of the NPC before.
  row = Show(admin, eQmWindowType::TimeLine_main);
  EXPECT_EQ(Text(row->UserName), "You");
  EXPECT_FALSE(On(row->npcIcon));
}

// Where each kind of article puts its text, as drawn (its label and every group above it on):
// an operator notice in the article window shows its text although it has no game-feed card.
TEST_F(TimelineArticleSlotTest, EachArticleShowsItsTextWhereItsPathPutsIt) {
  // Asks whether the label is really visible, with its parents counted. The On helper reads just
  // the object's own flag and would accept a label inside a hidden card.
  auto shown = [](const rt::Ref<rt::ui::UILabel>& l) { return l && l->GetGameObject()->ActiveInHierarchy(); };
  struct Case {
    const char* name;
    std::shared_ptr<Article> article;
    eQmWindowType window;
    bool inCard;  // the card's text label, else the plain text label
  };
  auto notice = MakeArticle("ad", Article::Type::ADMIN_TEXT);
  notice->content = "Maintenance tonight";
  auto craft = Feed("f", Ref_GameFeed::CRAFT, "1", "");
  craft->content = "Maintenance tonight";
  auto plain = MakeArticle("u");
  plain->content = "Maintenance tonight";
  // The window matters for the notice alone: it uses the card's label in the article window and
  // the plain one in the main list. The craft card uses its own label in both, and the user
  // article uses the plain one.
  for (const Case& c : {Case{"notice in the article window", notice, eQmWindowType::TimeLine_post, true},
                        Case{"notice in the main list", notice, eQmWindowType::TimeLine_main, false},
                        Case{"card in the main list", craft, eQmWindowType::TimeLine_main, true},
                        Case{"card in the article window", craft, eQmWindowType::TimeLine_post, true},
                        Case{"user article", plain, eQmWindowType::TimeLine_post, false}}) {
    SCOPED_TRACE(c.name);
    Slot* row = Show(c.article, c.window);
    ASSERT_TRUE(row);
    const rt::Ref<rt::ui::UILabel>& label = c.inCard ? row->ShareGameFeedText : row->WriteText;
    EXPECT_TRUE(shown(label));
    EXPECT_EQ(Text(label), "Maintenance tonight");
    // Checks the other label too, since a text shown in both places would pass the two checks
    // above.
    EXPECT_FALSE(shown(c.inCard ? row->WriteText : row->ShareGameFeedText)) << "one text only";
  }
}

}  // namespace
}  // namespace social_rows_test
