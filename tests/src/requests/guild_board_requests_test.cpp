// The guild board over the wire: pages kept in the board's own list whatever the player
// timeline last set, the own-articles tab filtered from the same pages, and comment writes and
// removals that reload or drop the right rows.

#include "context/guild/cd_guild_board.h"
#include "context/social/cd_guest_book.h"
#include "context/timeline/cd_timeline.h"
#include "network/messages/guild_board_messages.h"
#include "requests/qm_request_guild_board.h"
#include "requests/qm_timeline_mgr.h"
#include "../social_requests_fixture.h"

namespace {

using Board = QmRequestGuildBoard;
std::string Uri(const char* end) { return std::string("dovrel_game://v1/guildboard/") + end; }

// What the replies tell CDGuildBoardLists, in order.
struct BoardTold {
  std::vector<std::string> calls;
  std::vector<rt::ScopedConnection> heard;
  BoardTold() {
    CDGuildBoardLists* lists = CDGuildBoardLists::Get();
    heard.emplace_back(lists->OnPage().Connect([this](const CDGuildBoardLists::Boards& page) {
      std::string ids;
      for (const auto& b : page) ids += b->guildBoardId.value_or("") + ",";
      calls.push_back("Kept:" + ids);
    }));
    heard.emplace_back(lists->OnPagesEnded().Connect([this] { calls.push_back("End"); }));
    heard.emplace_back(lists->OnArticleStored().Connect([this](const std::shared_ptr<GuildBoard>& a) {
      calls.push_back("First:" + (a ? a->guildBoardId.value_or("") : ""));
    }));
    heard.emplace_back(lists->OnArticleRemoved().Connect([this](const std::string& id) { calls.push_back("Removed:" + id); }));
    heard.emplace_back(lists->OnCommentPage().Connect([this](const CDGuildBoardLists::Comments& c, int32_t n) {
      calls.push_back("Comments:" + std::to_string(c.size()) + "/" + std::to_string(n));
    }));
    heard.emplace_back(lists->OnCommentWritten().Connect([this](int32_t no) { calls.push_back("Written:" + std::to_string(no)); }));
    heard.emplace_back(
        lists->OnCommentRemoved().Connect([this](int32_t no) { calls.push_back("RemoveComment:" + std::to_string(no)); }));
  }
};

}  // namespace

class GuildBoardRequestsTest : public SocialRequestsTest {
 protected:
  void SetUp() override {
    SocialRequestsTest::SetUp();
    ClientData::MyUser()->Profile->SetGuildID(std::string("guild-1"));
  }
  std::unique_ptr<BoardTold> board_ = std::make_unique<BoardTold>();
};

TEST_F(GuildBoardRequestsTest, PagesGoToTheBoardsOwnListAndTheOwnTabKeepsOnlyThePlayersArticles) {
  // The player's hashtag window left the shared timeline type at Tag: guild pages are kept anyway.
  CDTimeline::Get()->UIType = UIArticleType::Tag;
  CDGuestBook::Get()->SetGuildUnreadCount(4);
  // The sample server answers a later page with none: the page at 50 is given here.
  Replies(R"({"replies": {"dovrel_game://v1/guildboard/getGuildBoards": {"data": {"guildBoards": [
    {"guildBoardId": "gb-board-1", "authorId": "loopback-friend-1"}, {"guildBoardId": "gb-board-2", "authorId": "loopback-player-1"}]}}}})");
  ASSERT_TRUE(RunBeside(Board::_GuildTimeline_GetArticleIds(50)));
  EXPECT_EQ(CDGuestBook::Get()->GuildUnreadCount(), 0);
  auto sent = Bodies(Uri("getGuildBoards")).back();
  EXPECT_EQ(Text(sent, "guildId"), "guild-1");
  EXPECT_EQ(Int64(sent, "offset"), 50);
  EXPECT_EQ(Int64(sent, "limit"), 50);
  CDGuestBook::Get()->SetGuildUnreadCount(2);
  ASSERT_TRUE(RunBeside(Board::_Timeline_GetGuildArticleIdsOfAuthor(0)));
  EXPECT_EQ(CDGuestBook::Get()->GuildUnreadCount(), 2) << "the own tab leaves the unread count";
  // A page with none of the player's articles hands an empty list on; an empty page ends the list.
  Replies(R"({"replies": {"dovrel_game://v1/guildboard/getGuildBoards": [
    {"data": {"guildBoards": [{"guildBoardId": "x", "authorId": "loopback-friend-1"}]}}, {"data": {"guildBoards": []}}]}})");
  ASSERT_TRUE(RunBeside(Board::_Timeline_GetGuildArticleIdsOfAuthor(50)));
  ASSERT_TRUE(RunBeside(Board::_Timeline_GetGuildArticleIdsOfAuthor(100)));
  EXPECT_EQ(board_->calls, (std::vector<std::string>{"Kept:gb-board-1,gb-board-2,", "Kept:gb-board-2,", "Kept:", "End"}));
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
}

// The sample server lists its posts on the first page only: a board scrolled past them ends
// instead of listing them again.
TEST_F(GuildBoardRequestsTest, TheSampleBoardListsItsPostsOnceAndEndsAfterThem) {
  ASSERT_TRUE(RunBeside(Board::_GuildTimeline_GetArticleIds(0)));
  ASSERT_TRUE(RunBeside(Board::_GuildTimeline_GetArticleIds(2)));
  EXPECT_EQ(board_->calls, (std::vector<std::string>{"Kept:gb-board-1,gb-board-2,", "End"}));
}

TEST_F(GuildBoardRequestsTest, CommentsReloadAfterAWriteAndARemovalDropsTheSettingWindowsComment) {
  ASSERT_TRUE(Board::Queue("QmRequest._Guild_Timeline_WriteComment", Board::_Guild_Timeline_WriteComment(
                                                                          WriteComment{"", "gb-board-1", "Count me in", "", 0, {}})));
  ASSERT_TRUE(Pump([&] { return !Bodies(Uri("comment/getComments")).empty(); }));
  ASSERT_TRUE(QueueIdle());
  Frames(3);
  auto written = Bodies("dovrel_game://v1/guildBoard/comment/writeComment").back();
  EXPECT_EQ(Text(written, "guildBoardId"), "gb-board-1");
  EXPECT_EQ(Text(written, "content"), "Count me in");
  EXPECT_EQ(written->Find("commenterNickname"), nullptr) << "only the article and the text";
  auto page = Bodies(Uri("comment/getComments")).back();
  EXPECT_EQ(Int64(page, "offset"), 0);
  EXPECT_EQ(Int64(page, "limit"), 20);
  EXPECT_EQ(Text(page, "guildBoardId"), "gb-board-1") << "the article the comment was written to";
  EXPECT_EQ(board_->calls, (std::vector<std::string>{"Written:2", "Comments:2/2"})) << "the reload holds the comment written";

  board_->calls.clear();
  ASSERT_TRUE(RunBeside(Board::_Guild_Timeline_RemoveComment("gb-board-1", 1)));
  EXPECT_EQ(Int64(Bodies(Uri("comment/deleteComment")).back(), "commentNo"), 1);
  EXPECT_EQ(board_->calls, std::vector<std::string>{"RemoveComment:1"}) << "the comment the removal was sent for";
  EXPECT_EQ(MessageIds().back(), Board::kTimeline_Delete_Confirm);

  // Offset 0 empties the store's comments even when the request then fails.
  QmTimelineMgr::Get()->Comments().push_back(std::make_shared<Comment>());
  Replies(R"({"replies": {"dovrel_game://v1/guildboard/comment/getComments": {"result": 600003}}})");
  ASSERT_TRUE(RunBeside(Board::_Guild_Timeline_GetTimeLineComments("gb-board-1", 0)));
  EXPECT_TRUE(QmTimelineMgr::Get()->Comments().empty());
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
}

TEST_F(GuildBoardRequestsTest, ARemovedAndAWrittenArticleAreToldBeforeTheirBoxes) {
  ASSERT_TRUE(RunBeside(Board::_Guild_Timeline_RemoveArticle("gb-board-2")));
  EXPECT_EQ(board_->calls, std::vector<std::string>{"Removed:gb-board-2"});
  EXPECT_EQ(MessageIds().back(), Board::kTimeline_Delete_Confirm);
  auto req = std::make_shared<WriteGuildBoardReq>();
  req->guildId = std::string("guild-1");
  req->content = std::string("Hello, guild!");
  board_->calls.clear();
  ASSERT_TRUE(RunBeside(Board::_Guild_Timeline_WriteUserArticle(req)));
  EXPECT_EQ(board_->calls, std::vector<std::string>{"First:gb-board-3"});
  EXPECT_EQ(MessageIds().back(), Board::kTimeline_Write_Success);
  ASSERT_TRUE(RunBeside(Board::_Guild_Timeline_PreferArticle("gb-board-1", true)));
  EXPECT_TRUE(Flag(Bodies(Uri("preferGuildBoard")).back(), "addOrSubtract"));
}
