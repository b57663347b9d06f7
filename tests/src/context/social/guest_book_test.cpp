/*
 * Checks the guest book's counters, refresh button, recent entries and JSON payload, then the
 * write windows, the gift history, the nickname price and the timeline article. The objects under
 * test come from Get() and keep their state between calls, so within a test each expectation
 * depends on the calls before it. Tests that need prices or texts first open small tables or load
 * a sample database, and only then call the method that reads them. The text limits and sale
 * prices are tried at their edges, where results must stop at zero.
 */
#include "context/social/cd_guest_book.h"
#include "context/social/cd_nick_name_change.h"
#include "context/social/cd_timeline_write.h"
#include "foundation/neighbour_services.h"
#include "gamedata/access/qm_game_string_source.h"
#include "network/messages/social_records.h"
#include "../../player_fixture.h"

#include <tuple>
#include "runtime/ui/text/markup.h"

namespace player_test {
namespace {

// Fetches the guest book once the base set-up has run. The pointer is borrowed: the fixture does
// not delete it.
class GuestBookTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    book_ = CDGuestBook::Get();
  }
  CDGuestBook* book_ = nullptr;
};

TEST_F(GuestBookTest, CountersSumAndTheActivityWindowLeavesUnreadEntriesCounted) {
  // The first argument counts entries, the second notices, and the third is kept apart for the
  // guild. Here 3 + 2 gives 5; one more of each gives 4 + 3 = 7, and showing the activity window
  // drops the 3 notices and leaves 4.
  book_->OnTimelineInfo(3, 2, 4);
  EXPECT_EQ(book_->UnreadCount(), 5);
  EXPECT_EQ(book_->GuildUnreadCount(), 4);
  book_->OnNotice();
  book_->OnNewEntry(std::make_shared<GuestBook>(), false);
  EXPECT_EQ(book_->UnreadCount(), 7);
  book_->OnActivityShown();
  EXPECT_EQ(book_->NoticeCount(), 0);
  EXPECT_EQ(book_->UnreadCount(), 4);  // the four unread entries remain
  book_->OnGuestBookShown();
  EXPECT_EQ(book_->UnreadCount(), 0);
  book_->OnGuildBoardRequested();
  EXPECT_EQ(book_->GuildUnreadCount(), 0);
}

TEST_F(GuestBookTest, TheRefreshButtonShowsOnlyOverTheOwnGuestBook) {
  // A reference to the book's own flag, so assigning to it switches the book between someone
  // else's page and the player's.
  bool& own = book_->IsShowingOwnBook;
  // A null entry is accepted and still drives the refresh button, so the flag can be tested
  // without building a message.
  book_->OnNewEntry(nullptr, false);
  EXPECT_FALSE(book_->IsShowRefesh());
  own = true;
  book_->OnNewEntry(nullptr, false);
  EXPECT_TRUE(book_->IsShowRefesh());
  book_->OnGuestBookShown();
  EXPECT_FALSE(book_->IsShowRefesh());
}

TEST_F(GuestBookTest, RecentEntriesKeepFourInTheTutorialAndOneOtherwise) {
  // The second argument picks the cap: five entries added with true leave four. The next one,
  // added with false, cuts the list to one, and it is the older entries that go.
  for (int i = 0; i < 5; ++i) book_->OnNewEntry(std::make_shared<GuestBook>(), true);
  EXPECT_EQ(book_->recentGuestBooks.size(), 4u);
  auto newest = std::make_shared<GuestBook>();
  book_->OnNewEntry(newest, false);
  ASSERT_EQ(book_->recentGuestBooks.size(), 1u);
  EXPECT_EQ(book_->recentGuestBooks[0], newest);
}

TEST_F(GuestBookTest, ThePayloadKeepsItsKeysAndShowsTheTextEscaped) {
  GuestBookJson payload;
  payload.userId = "p1";
  payload.nickName = "Mina";
  payload.level = 7;
  // Left empty on purpose: the loop below demands both keys in the text even when their values are
  // empty.
  payload.profileUrl = "";
  payload.avatarJson = "";
  payload.content = "[FF0000]notice[-] hi";
  const std::string text = payload.ToJsonText();
  size_t at = 0;
  // The position found for one key is the lower bound for the next, so the keys must appear in
  // exactly this order.
  for (const char* key : {"\"userId\"", "\"nickName\"", "\"level\"", "\"profileUrl\"", "\"avatarJson\"", "\"content\""}) {
    const size_t found = text.find(key);
    ASSERT_NE(found, std::string::npos) << key << " in " << text;
    EXPECT_GE(found, at) << key;
    at = found;
  }
  const auto back = GuestBookJson::FromJsonText(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->content, payload.content);
  // The stored content comes back unchanged and is escaped only for display. The inequality after
  // this proves that escaping really alters this sample; otherwise the equality would show little.
  EXPECT_EQ(back->DisplayContent(), rt::ui::UIText::EscapeSymbols("[FF0000]notice[-] hi"));
  EXPECT_NE(back->DisplayContent(), "[FF0000]notice[-] hi");
}

TEST_F(GuestBookTest, TheWriteWindowCountsWhatIsLeftAndTheGiftHistoryItsEmptyState) {
  CDGuestBookWrite& write = *CDGuestBookWrite::Get();
  write.OnShow();
  EXPECT_EQ(write.RemainText(), 140);
  write.OnEdit("hello");
  EXPECT_EQ(write.RemainText(), 135);
  // 200 characters against a limit of 140 leave 0, not -60.
  write.OnEdit(std::string(200, 'x'));
  EXPECT_EQ(write.RemainText(), 0);
  CDGiftHistory& gifts = *CDGiftHistory::Get();
  // Only a page starting at 0 may declare the history empty. The first argument is the number of
  // gifts received, the second where the page starts.
  gifts.OnPage(0, 0, false);
  EXPECT_TRUE(gifts.IsGiftHistoryEmpty());
  gifts.OnPage(3, 0, false);
  EXPECT_FALSE(gifts.IsGiftHistoryEmpty());
  gifts.OnPage(0, 3, false);  // an empty later page changes nothing
  EXPECT_FALSE(gifts.IsGiftHistoryEmpty());
}

TEST(NickNameChangePrice, SalesRoundDownAndNeverGoBelowZero) {
  // Each case is price, sale percent and expected price. 300 less 15% is 255; 99 at 50% is 49.5
  // and drops to 49; 150% would give -150 and is held at 0.
  const std::tuple<int32_t, int32_t, int32_t> cases[] = {{300, 15, 255}, {300, 100, 0}, {300, 150, 0},
                                                         {99, 50, 49}, {300, 0, 300}};
  for (auto [price, sale, expected] : cases)
    EXPECT_EQ(CDNickNameChange::SalePrice(price, sale), expected) << price << " at " << sale;
}

TEST_F(GuestBookTest, TheNicknamePriceFollowsItsRowAndKeepsTheLastSaleShown) {
  CDNickNameChange& change = *CDNickNameChange::Get();
  change.Fill();  // no row yet: nothing
  EXPECT_EQ(change.PriceValue(), 0);
  // The tables are swapped in the middle of the test: reset, clear, then open with the new rows.
  // The same sequence runs again for the second price.
  gamedata_test::ResetFramework();
  ClearPlayerTables();
  OpenTables("INSERT INTO CharChangeData (ChangeSetType, BuyPriceType, BuyPriceValue, IsSale, SaleValue) VALUES"
             " (2, 1, 300, 1, 15);"
             "INSERT INTO PriceType (Value, SmallIcon) VALUES (1, 'cash-s');");
  change.Fill();
  EXPECT_TRUE(change.IsSale());
  EXPECT_EQ(change.PriceValue(), 255);
  EXPECT_EQ(change.PrevPriceValue(), 300);
  EXPECT_EQ(change.SaleValue(), 15);
  EXPECT_EQ(change.PriceIconName(), std::optional<std::string>("cash-s"));
  gamedata_test::ResetFramework();
  ClearPlayerTables();
  OpenTables("INSERT INTO CharChangeData (ChangeSetType, BuyPriceType, BuyPriceValue, IsSale, SaleValue) VALUES"
             " (2, 1, 300, 0, 15);");
  // This row still carries a SaleValue of 15, but IsSale is 0, so the price stays at the full 300
  // while SaleValue() goes on returning 15.
  change.Fill();
  EXPECT_FALSE(change.IsSale());
  EXPECT_EQ(change.PriceValue(), 300);
  EXPECT_EQ(change.PrevPriceValue(), 300);
  EXPECT_EQ(change.SaleValue(), 15);
}

TEST_F(GuestBookTest, EveryNewArticleStartsFromAReset) {
  // Row 12 has an amount of 9 but price type 0, so posting it costs nothing; row 1 has type 2 and
  // costs its 5.
  OpenTables("INSERT INTO GameFeed (Value, SharePriceType, SharePriceValue, Desc_Jpn) VALUES"
             " (1, 2, 5, 'level {0}'), (12, 0, 9, 'shared');");
  CDTimelineWrite& write = *CDTimelineWrite::Get();
  write.StartGameFeed(12);  // share someone's article
  EXPECT_TRUE(write.IsGameFeedShare());
  EXPECT_TRUE(write.IsWrite());
  EXPECT_EQ(write.Price(), 0);  // priced in gold: free to post
  // Puts level-up state on top of the share, so that the following start has both to clear.
  write.SetLevelUp(7);
  write.StartUserArticle();
  EXPECT_FALSE(write.IsGameFeedShare());
  EXPECT_FALSE(write.IsGameFeed());
  EXPECT_FALSE(write.IsLevelup());
  EXPECT_FALSE(write.IsOpenContent());
  // A user article still has a feed number, 17, although IsGameFeed() is false, so the number
  // alone does not tell the two apart.
  EXPECT_EQ(write.GameFeed(), 17);
  write.StartGameFeed(1);
  EXPECT_EQ(write.Price(), 5);
  // The level must be set after the start, since starting an article resets it. It then fills the
  // {0} of the row's text.
  write.SetLevelUp(7);
  EXPECT_EQ(write.Desc(), std::optional<std::string>("level 7"));
  // The price of 5 from the article before must not survive when the lookup finds no row.
  write.StartGameFeed(6);  // no row: free
  EXPECT_EQ(write.Price(), 0);
  EXPECT_FALSE(write.IsLevelup());
}

// Every kind of game-feed article opens the write window with a title of the sample texts.
TEST_F(GuestBookTest, EveryGameFeedArticleHasATitleInTheSampleTexts) {
  // Stops the test at once on failure, as no title could be found without the sample database.
  ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, gamedata_test::ReadSampleImage("GameData.bytes")));
  GameStringSeam().Install(MakeQmGameStringSource());
  CDTimelineWrite& write = *CDTimelineWrite::Get();
  // Runs up to Max but not including it, so a kind added before Max is covered without touching
  // the test.
  for (int kind = static_cast<int>(Ref_GameFeed::LEVELUP); kind < static_cast<int>(Ref_GameFeed::Max); ++kind) {
    write.StartGameFeed(kind);
    // A missing title and an empty one count as the same failure.
    EXPECT_FALSE(write.Title().value_or("").empty()) << "game feed " << kind;
  }
}

TEST_F(GuestBookTest, ArticleTextAndBoxRewards) {
  CDTimelineWrite& write = *CDTimelineWrite::Get();
  write.OnShow();
  EXPECT_EQ(write.RemainText(), 140);
  write.OnEdit("a\nb");
  // The line break counts as a character: three typed, 137 left.
  EXPECT_EQ(write.RemainText(), 137);
  write.OnEdit(std::string(140, 'x'));
  EXPECT_EQ(write.RemainText(), 0);
  write.OnEdit(std::string(400, 'x'));
  EXPECT_EQ(write.RemainText(), 0);
  // Four affinity rewards: only those among the first three take slots.
  write.SetBoxRewards({std::optional<int32_t>(3), std::nullopt, std::optional<int32_t>(5), std::optional<int32_t>(9)});
  // Empty rewards are skipped and the rest close up: 3 takes slot 1, 5 moves into slot 2, and the
  // 9 in fourth place is not considered, so slot 3 stays unused.
  EXPECT_TRUE(write.IsBoxRewardGF1());
  EXPECT_EQ(write.BoxRewardGFValue1(), 3);
  EXPECT_TRUE(write.IsBoxRewardGF2());
  EXPECT_EQ(write.BoxRewardGFValue2(), 5);
  EXPECT_FALSE(write.IsBoxRewardGF3());
  EXPECT_TRUE(write.IsOpenContentMore());
  write.SetContentsRow(3);
  EXPECT_FALSE(write.IsOpenContentMore());
}

}  // namespace
}  // namespace player_test
