// The guild board over the wire: pages kept in the board's own list whatever the player
// timeline last set, the own-articles tab filtered from the same pages, and comment writes and
// removals that reload or drop the right rows.

#include "context/social/cd_guest_book.h"
#include "context/timeline/cd_timeline.h"
#include "network/messages/guild_board_messages.h"
#include "requests/qm_request_guild_board.h"
#include "requests/qm_timeline_mgr.h"
#include "../social_requests_fixture.h"

namespace {

using Board = QmRequestGuildBoard;
std::string Uri(const char* end) { return std::string("dovrel_game://v1/guildboard/") + end; }

struct RecordingBoardWindows : IQmGuildBoardWindows {
  std::vector<std::string> calls;
  bool postShown = false;
  std::string openArticle = "gb-board-1";
  int32_t settingComment = 0;
  void GetShareArticles(const std::vector<std::shared_ptr<GuildBoard>>& page) override {
    std::string ids;
    for (const auto& b : page) ids += b->guildBoardId.value_or("") + ",";
    calls.push_back("Kept:" + ids);
  }
  void Timeline_GetArticles(const std::vector<std::string>& ids) override {
    calls.push_back("End:" + std::to_string(ids.size()));
  }
  void AddArticleFirst(const std::shared_ptr<GuildBoard>& a) override {
    calls.push_back("First:" + (a ? a->guildBoardId.value_or("") : ""));
  }
  void RemoveLayoutItem(const std::string& id) override { calls.push_back("RemoveRow:" + id); }
  bool IsPostShown() const override { return postShown; }
  void ClosePost() override { calls.push_back("ClosePost"); }
  void CloseSetting() override { calls.push_back("CloseSetting"); }
  void AddComment(const std::vector<std::shared_ptr<Comment>>& c) override {
    calls.push_back("Comments:" + std::to_string(c.size()));
  }
  void RefreshArticleCommentCount(int32_t n) override { calls.push_back("Count:" + std::to_string(n)); }
  void InputClear() override { calls.push_back("InputClear"); }
  void SetWriteCommentNo(int32_t no) override { calls.push_back("Written:" + std::to_string(no)); }
  std::string OpenArticleId() const override { return openArticle; }
  int32_t SettingCommentNo() const override { return settingComment; }
  void RemoveComment(int32_t no) override { calls.push_back("RemoveComment:" + std::to_string(no)); }
};

}  // namespace

class GuildBoardRequestsTest : public SocialRequestsTest {
 protected:
  void SetUp() override {
    SocialRequestsTest::SetUp();
    GuildBoardWindowsSeam().Install(board_);
    ClientData::MyUser()->Profile->SetGuildID(std::string("guild-1"));
  }
  std::shared_ptr<RecordingBoardWindows> board_ = std::make_shared<RecordingBoardWindows>();
};

TEST_F(GuildBoardRequestsTest, PagesGoToTheBoardsOwnListAndTheOwnTabKeepsOnlyThePlayersArticles) {
  // The player's hashtag window left the shared timeline type at Tag: guild pages are kept anyway.
  CDTimeline::Get()->UIType = UIArticleType::Tag;
  CDGuestBook::Get()->SetGuildUnreadCount(4);
  ASSERT_TRUE(RunBeside(Board::_GuildTimeline_GetArticleIds(50)));
  EXPECT_EQ(CDGuestBook::Get()->GuildUnreadCount(), 0);
  auto sent = Bodies(Uri("getGuildBoards")).back();
  EXPECT_EQ(Text(sent, "guildId"), "guild-1");
  EXPECT_EQ(Int64(sent, "offset"), 50);
  EXPECT_EQ(Int64(sent, "limit"), 50);
  CDGuestBook::Get()->SetGuildUnreadCount(2);
  Replies(R"({"replies": {"dovrel_game://v1/guildboard/getGuildBoards": {"data": {"guildBoards": [
    {"guildBoardId": "gb-board-1", "authorId": "loopback-friend-1"}, {"guildBoardId": "gb-board-2", "authorId": "loopback-player-1"}]}}}})");
  ASSERT_TRUE(RunBeside(Board::_Timeline_GetGuildArticleIdsOfAuthor(0)));
  EXPECT_EQ(CDGuestBook::Get()->GuildUnreadCount(), 2) << "the own tab leaves the unread count";
  // A page with none of the player's articles hands an empty list on; an empty page ends the list.
  Replies(R"({"replies": {"dovrel_game://v1/guildboard/getGuildBoards": [
    {"data": {"guildBoards": [{"guildBoardId": "x", "authorId": "loopback-friend-1"}]}}, {"data": {"guildBoards": []}}]}})");
  ASSERT_TRUE(RunBeside(Board::_Timeline_GetGuildArticleIdsOfAuthor(50)));
  ASSERT_TRUE(RunBeside(Board::_Timeline_GetGuildArticleIdsOfAuthor(100)));
  EXPECT_EQ(board_->calls, (std::vector<std::string>{"Kept:gb-board-1,gb-board-2,", "Kept:gb-board-2,", "Kept:", "End:0"}));
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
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
  EXPECT_EQ(board_->calls, (std::vector<std::string>{"InputClear", "Written:2", "Comments:1", "Count:1"}));

  board_->calls.clear();
  board_->settingComment = 7;
  ASSERT_TRUE(RunBeside(Board::_Guild_Timeline_RemoveComment("gb-board-1", 1)));
  EXPECT_EQ(Int64(Bodies(Uri("comment/deleteComment")).back(), "commentNo"), 1);
  EXPECT_EQ(board_->calls, (std::vector<std::string>{"RemoveComment:7", "CloseSetting"}));
  EXPECT_EQ(MessageIds().back(), Board::kTimeline_Delete_Confirm);

  // Offset 0 empties the store's comments even when the request then fails.
  QmTimelineMgr::Get()->Comments().push_back(std::make_shared<Comment>());
  Replies(R"({"replies": {"dovrel_game://v1/guildboard/comment/getComments": {"result": 600003}}})");
  ASSERT_TRUE(RunBeside(Board::_Guild_Timeline_GetTimeLineComments("gb-board-1", 0)));
  EXPECT_TRUE(QmTimelineMgr::Get()->Comments().empty());
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
}

TEST_F(GuildBoardRequestsTest, RemovingAnArticleClosesThePostOnlyWhenShown) {
  for (bool shown : {false, true}) {
    SCOPED_TRACE(shown);
    board_->calls.clear();
    board_->postShown = shown;
    ASSERT_TRUE(RunBeside(Board::_Guild_Timeline_RemoveArticle("gb-board-2")));
    std::vector<std::string> expected = {"CloseSetting", "RemoveRow:gb-board-2"};
    if (shown) expected.insert(expected.begin(), "ClosePost");
    EXPECT_EQ(board_->calls, expected);
  }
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
