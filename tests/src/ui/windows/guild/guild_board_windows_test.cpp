// The guild board's main, write, article and menu windows made from their templates over the
// loopback server, the replies reaching them through CDGuildBoardLists: paging per tab with
// no page skipped or doubled after a failure or a tab switch, the article-info file, a post
// heading the shown tab, the composer kept open by a refused post, comment pages reading
// upwards, and the menu's flags and removals.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "../../../gamedata_support.h"
#include "../../../social_requests_fixture.h"
#include "../../../windows_pictures.h"
#include "../windows_stage.h"
#include "build_paths.h"
#include "context/guild/cd_guild_board.h"
#include "context/social/cd_friend.h"
#include "context/social/cd_timeline_write.h"
#include "context/timeline/cd_timeline.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/tables/game_string.h"
#include "gamedata/tables/message_box.h"
#include "gamedata/tables/ref_message_box.h"
#include "gamedata/tables/ui_string.h"
#include "network/messages/guild_board_messages.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request_guild_board.h"
#include "runtime/base/file_io.h"
#include "runtime/ui/controls/ui_input.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/ui/panels/ui_panel.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/social/qm_ui_layout_guild_timeline_article_slot.h"
#include "ui/slots/social/qm_ui_layout_guild_timeline_comment_slot.h"
#include "ui/windows/guild/qm_ui_window_guild_timeline_main.h"
#include "ui/windows/guild/qm_ui_window_guild_timeline_post.h"
#include "ui/windows/guild/qm_ui_window_guild_timeline_setting.h"
#include "ui/windows/guild/qm_ui_window_guild_timeline_write.h"
#include "ui/windows/timeline/qm_admin_article_info.h"
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"

namespace {

using namespace Quenmar::GameData;
using Tab = QmUIWindowGuildTimeLineMain::Tab;

constexpr const char* kPages = "dovrel_game://v1/guildboard/getGuildBoards";
constexpr const char* kWrite = "dovrel_game://v1/guildboard/writeGuildBoard";
constexpr const char* kComments = "dovrel_game://v1/guildboard/comment/getComments";
constexpr const char* kWriteComment = "dovrel_game://v1/guildBoard/comment/writeComment";
constexpr const char* kDeleteComment = "dovrel_game://v1/guildboard/comment/deleteComment";
constexpr const char* kRemoveBoard = "dovrel_game://v1/guildboard/removeGuildBoard";
constexpr const char* kOwn = "loopback-player-1";

std::string Board(const std::string& id, const std::string& author, int64_t regTime, int pref = 0, int comments = 0) {
  return R"({"guildBoardId": ")" + id + R"(", "guildId": "guild-1", "authorId": ")" + author + R"(", "playerId": ")" +
         author + R"(", "nickname": "n", "level": 12, "content": "text )" + id + R"(", "regTime": )" + std::to_string(regTime) +
         R"(, "preferenceType": )" + std::to_string(pref) + R"(, "commentCount": )" + std::to_string(comments) + "}";
}
std::string Page(const std::vector<std::string>& boards) {
  std::string list;
  for (const auto& b : boards) list += (list.empty() ? "" : ",") + b;
  return R"({"data": {"guildBoards": [)" + list + "]}}";
}
std::string Comment(int no, const std::string& author, int pref = 0, const std::string& article = "gb-1") {
  return R"({"articleId": ")" + article + R"(", "commentNo": )" + std::to_string(no) + R"(, "playerId": ")" + author +
         R"(", "commenterId": ")" + author + R"(", "content": "c", "preferenceType": )" + std::to_string(pref) + "}";
}
std::string CommentPage(const std::vector<std::string>& comments, int count) {
  std::string list;
  for (const auto& c : comments) list += (list.empty() ? "" : ",") + c;
  return R"({"data": {"comments": [)" + list + R"(], "commentCount": )" + std::to_string(count) + "}}";
}
const char* kFail = R"({"result": 600003})";

// A window template with its nested row templates (data/ui/slots/social/<name>.template).
std::shared_ptr<const rt::TemplateData> Compile(const std::string& file) {
  rt::TemplateResolver rows = [&rows](std::string_view name, std::string* error) -> std::shared_ptr<const rt::TemplateData> {
    const std::string path = std::string(QM_SOURCE_DIR) + "/data/ui/slots/social/" + std::string(name) + ".template";
    auto text = rt::ReadAllText(path);
    if (!text) return nullptr;
    return rt::TemplateData::Compile(std::string(name), *text, rows, error);
  };
  auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/windows/" + file + ".template");
  std::string error;
  auto compiled = text ? rt::TemplateData::Compile(file, *text, rows, &error) : nullptr;
  EXPECT_TRUE(compiled) << file << ": " << error;
  return compiled;
}

template <class T>
T* Make(windows_test::WindowStage& stage, const std::string& file) {
  auto t = Compile(file);
  rt::GameObject* go = t ? t->Instantiate(stage.cameraObject) : nullptr;
  T* w = go ? go->GetComponent<T>() : nullptr;
  if (w) w->HideForAccess();
  return w;
}

class GuildBoardWindowsTest : public SocialRequestsTest {
 protected:
  void SetUp() override {
    SocialRequestsTest::SetUp();
    std::string script;
    for (const auto* info : {&DBC_MessageBox::TableInfo(), &DBC_UIString::TableInfo(), &DBC_GameString::TableInfo()})
      script += DBC_CreateTableSql(*info);
    script += "INSERT INTO UIString (String_ID, Name_Kor, Name_Eng, Name_Jpn) VALUES (1171, 'k', 'e', 'Say something');";
    ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, gamedata_test::MakeImage(script)));
    ClientData::MyUser()->Profile->SetGuildID(std::string("guild-1"));
    stage_ = std::make_unique<windows_test::WindowStage>();
    main_ = Make<QmUIWindowGuildTimeLineMain>(*stage_, "UI/Guild_Timeline_Main");
    post_ = Make<QmUIWindowGuildTimeLinePost>(*stage_, "UI/Guild_Timeline_Post");
    write_ = Make<QmUIWindowGuildTimeLineWrite>(*stage_, "UI/Guild_Timeline_Write");
    menu_ = Make<QmUIWindowGuildTimeLineSetting>(*stage_, "UI/Guild_Timeline_Setting");
    ASSERT_TRUE(main_ && post_ && write_ && menu_);
    // The record file lies in the desktop's documents folder, which parallel test processes
    // share: each process keeps its own.
    main_->AdminArticleInfoXmlFilePath =
        (std::filesystem::temp_directory_path() / ("LocalArticleInfo_" + std::to_string(::getpid()) + ".json")).string();
    std::filesystem::remove(main_->AdminArticleInfoXmlFilePath);
    Frames(2);
  }
  void TearDown() override {
    if (main_) std::filesystem::remove(main_->AdminArticleInfoXmlFilePath);
    stage_.reset();
    SocialRequestsTest::TearDown();
  }

  bool Sent(const char* uri, size_t count) {
    return Pump([&] { return Bodies(uri).size() >= count; }) && QueueIdle();
  }
  std::vector<std::string> RowIds(Tab tab) {
    std::vector<std::string> ids;
    for (const auto& item : main_->LayoutItemDatas(tab)) {
      auto data = item->GetDrawData<QmUILayoutGuildTimeLineArticleSlot::ArticleSlotData>();
      ids.push_back(data && data->mArticle ? data->mArticle->guildBoardId.value_or("") : "?");
    }
    return ids;
  }
  std::vector<int64_t> Offsets(const char* uri) {
    std::vector<int64_t> out;
    for (const auto& body : Bodies(uri)) out.push_back(Int64(body, "offset"));
    return out;
  }
  void ShowTab(bool all) {
    main_->ToggleArticleAll->Set(all, true);
    main_->OnClickArticleListType();
    Frames(2);
  }
  // Scrolls the board's list to its foot, where its paging row spawns.
  void ScrollToFoot() {
    QmUILayoutScrollView* sv = main_->ArticleScrollView.Get();
    sv->SetShowPosition(sv->mMaxPosition(), {}, true, true);
    Frames(2);
  }
  void ScrollToTop() {
    main_->ArticleScrollView->SetShowPosition({0, 0}, {}, true, true);
    Frames(2);
  }
  int32_t LastBox() { return Ui().Shown().empty() ? 0 : Ui().Shown().back()->Spec().textId; }
  void Answer(QmMsgBoxAnswer answer) {
    ASSERT_FALSE(Ui().Shown().empty());
    Ui().Shown().back()->Close(answer);
    Frames(2);
  }
  void Type(rt::ui::UIInput* input, const std::string& text) {
    input->SetValue(text);
    Frames(1);
  }
  std::shared_ptr<GuildBoard> MakeBoard(const std::string& id, const std::string& author, int comments) {
    auto b = std::make_shared<GuildBoard>();
    b->guildBoardId = id;
    b->authorId = author;
    b->commentCount = comments;
    return b;
  }
  std::vector<int32_t> CommentNos() {
    std::vector<int32_t> nos;
    for (const auto& item : post_->List.LayoutItems) {
      auto data = item->GetDrawData<QmUILayoutGuildTimelineCommentSlot::CommentSlotData>();
      nos.push_back(data && data->mComment ? data->mComment->commentNo : -1);
    }
    return nos;
  }

  std::unique_ptr<windows_test::WindowStage> stage_;
  QmUIWindowGuildTimeLineMain* main_ = nullptr;
  QmUIWindowGuildTimeLinePost* post_ = nullptr;
  QmUIWindowGuildTimeLineWrite* write_ = nullptr;
  QmUIWindowGuildTimeLineSetting* menu_ = nullptr;
};

// ---- The board ----

// Newest first; reported and discarded posts get no row but every post is recorded once, and
// the file is written only when a page brought a post not recorded yet.
TEST_F(GuildBoardWindowsTest, APageSortsFiltersAndRecordsEveryPostOnce) {
  Replies(R"({"replies": {")" + std::string(kPages) + R"(": [)" +
          Page({Board("gb-1", "p2", 100), Board("gb-2", "p2", 300, 2), Board("gb-3", "p3", 200),
                Board("gb-4", "p3", 50, 3)}) +
          "]}}");
  QmUIWindow::ShowWindow(main_);
  ASSERT_TRUE(Sent(kPages, 1));
  Frames(2);
  const auto first = Bodies(kPages).back();
  EXPECT_EQ(Text(first, "guildId"), "guild-1");
  EXPECT_EQ(Int64(first, "offset"), 0);
  EXPECT_EQ(Int64(first, "limit"), 50);
  EXPECT_EQ(RowIds(Tab::All), (std::vector<std::string>{"gb-3", "gb-1"}));
  EXPECT_EQ(main_->NextOffset(Tab::All), 50);
  EXPECT_FALSE(CDTimeline::Get()->IsArticleEmpty());
  ASSERT_NE(main_->AdminArticleInfoXmlFilePath.find("LocalArticleInfo_"), std::string::npos) << "the process's own file";
  std::vector<AdminArticleInfo> records = QmAdminArticleInfoFile::Load(main_->AdminArticleInfoXmlFilePath);
  std::vector<std::string> recorded;
  for (const auto& r : records) recorded.push_back(r.articleid.value_or(""));
  EXPECT_EQ(recorded, (std::vector<std::string>{"gb-2", "gb-3", "gb-1", "gb-4"}));
  EXPECT_GT(records.front().regTime, 0);

  // The same posts again add no record: the file is left as it was.
  const std::string before = rt::ReadAllText(main_->AdminArticleInfoXmlFilePath).value_or("");
  std::filesystem::remove(main_->AdminArticleInfoXmlFilePath);
  main_->RefrestList();
  ASSERT_TRUE(Sent(kPages, 2));
  EXPECT_FALSE(std::filesystem::exists(main_->AdminArticleInfoXmlFilePath)) << "nothing new: no write";
  EXPECT_FALSE(before.empty());
}

// A failed page moves no offset: the tab asks the same page again when it is shown next; an
// empty page ends the tab's paging and marks the list empty.
TEST_F(GuildBoardWindowsTest, AFailedPageIsAskedAgainAndAnEmptyPageEndsPaging) {
  Replies(R"({"replies": {")" + std::string(kPages) + R"(": [)" + kFail + "," + Page({}) + "," + Page({}) + "]}}");
  QmUIWindow::ShowWindow(main_);
  ASSERT_TRUE(Sent(kPages, 1));
  EXPECT_EQ(main_->NextOffset(Tab::All), 0);
  EXPECT_TRUE(main_->IsPaging(Tab::All));
  ShowTab(false);
  ASSERT_TRUE(Sent(kPages, 2));
  EXPECT_FALSE(main_->IsPaging(Tab::Author)) << "the own tab's empty page ends it";
  EXPECT_TRUE(CDTimeline::Get()->IsArticleEmpty());
  ShowTab(true);
  ASSERT_TRUE(Sent(kPages, 3));
  EXPECT_EQ(Offsets(kPages), (std::vector<int64_t>{0, 0, 0})) << "the failed page is asked again, not skipped";
  EXPECT_FALSE(main_->IsPaging(Tab::All));
  EXPECT_TRUE(CDTimeline::Get()->IsArticleEmpty());
  ScrollToFoot();
  ShowTab(false);
  ShowTab(true);
  ASSERT_TRUE(QueueIdle());
  EXPECT_EQ(Bodies(kPages).size(), 3u) << "an ended list asks nothing more";
}

// Each tab keeps its rows and its place: switching back and forth asks no page twice, and the
// paging row at a tab's foot asks that tab's next page.
TEST_F(GuildBoardWindowsTest, TabsKeepTheirRowsAndOffsetsAcrossSwitches) {
  const std::string page1 = Page({Board("gb-1", "p2", 500), Board("gb-2", kOwn, 400), Board("gb-3", "p2", 300)});
  const std::string page2 = Page({Board("gb-4", "p2", 200), Board("gb-5", kOwn, 100), Board("gb-6", "p2", 50)});
  Replies(R"({"replies": {")" + std::string(kPages) + R"(": [)" + page1 + "," + page1 + "," + page2 + "]}}");
  QmUIWindow::ShowWindow(main_);
  ASSERT_TRUE(Sent(kPages, 1));
  Frames(2);
  ShowTab(false);
  ASSERT_TRUE(Sent(kPages, 2));
  EXPECT_EQ(RowIds(Tab::Author), (std::vector<std::string>{"gb-2"}));
  EXPECT_EQ(main_->NextOffset(Tab::Author), 50);
  ShowTab(true);
  ASSERT_TRUE(QueueIdle());
  EXPECT_EQ(Bodies(kPages).size(), 2u) << "a tab with rows asks nothing on its return";
  EXPECT_EQ(RowIds(Tab::All), (std::vector<std::string>{"gb-1", "gb-2", "gb-3"}));
  ScrollToFoot();
  ASSERT_TRUE(Sent(kPages, 3));
  Frames(2);
  EXPECT_EQ(Offsets(kPages), (std::vector<int64_t>{0, 0, 50}));
  EXPECT_EQ(RowIds(Tab::All), (std::vector<std::string>{"gb-1", "gb-2", "gb-3", "gb-4", "gb-5", "gb-6"}));
  EXPECT_EQ(RowIds(Tab::Author), (std::vector<std::string>{"gb-2"})) << "the hidden tab is left alone";
}

// A stored post heads the shown tab and the rows in view stay where they were; the composer
// closes only then.
TEST_F(GuildBoardWindowsTest, AStoredPostHeadsTheShownTabWithoutMovingTheView) {
  Replies(R"({"replies": {")" + std::string(kPages) + R"(": )" +
          Page({Board("gb-1", "p2", 500), Board("gb-2", "p2", 400), Board("gb-3", "p2", 300), Board("gb-4", "p2", 200)}) +
          "}}");
  QmUIWindow::ShowWindow(main_);
  ASSERT_TRUE(Sent(kPages, 1));
  Frames(2);
  QmUILayoutScrollView* sv = main_->ArticleScrollView.Get();
  sv->SetShowPosition({0, 100}, {}, true, true);
  Frames(2);
  write_->SetWriteUserArticle();
  Frames(2);
  ASSERT_TRUE(write_->IsShowWindow());
  Type(write_->InputContent.Get(), "Hello,\nguild!");
  write_->OnClickWriteGameFeedArticle();
  ASSERT_TRUE(Sent(kWrite, 1));
  Frames(3);
  const auto sent = Bodies(kWrite).back();
  EXPECT_EQ(Text(sent, "guildId"), "guild-1");
  EXPECT_EQ(Text(sent, "content"), "Hello, guild!") << "line breaks go as spaces";
  EXPECT_EQ(RowIds(Tab::All).front(), "gb-board-3");
  EXPECT_EQ(RowIds(Tab::All).size(), 5u);
  EXPECT_FLOAT_EQ(sv->GetShowPosition().y, 300.0f) << "moved by the new row's height";
  EXPECT_FALSE(write_->IsShowWindow());
  EXPECT_EQ(LastBox(), QmRequestGuildBoard::kTimeline_Write_Success);
}

// The board with three posts, nicknames with markup shown as typed (QM_GUILD_MAIN_PNG).
TEST_F(GuildBoardWindowsTest, PictureOfTheBoard) {
  std::string b1 = Board("gb-1", "p2", 1766880000000, 0, 2), b2 = Board("gb-2", kOwn, 1766870000000),
              b3 = Board("gb-3", "p3", 1766860000000, 1);
  b1.replace(b1.find(R"("nickname": "n")"), 15, R"("nickname": "[FF0000]Juno")");
  b2.replace(b2.find(R"("nickname": "n")"), 15, R"("nickname": "Mira")");
  b3.replace(b3.find(R"("nickname": "n")"), 15, R"("nickname": "Tavi")");
  Replies(R"({"replies": {")" + std::string(kPages) + R"(": )" + Page({b1, b2, b3}) + "}}");
  QmUIWindow::ShowWindow(main_);
  ASSERT_TRUE(Sent(kPages, 1));
  windows_test::Paint(main_->GetGameObject());
  Frames(10);
  auto rows = main_->ArticleScrollView->FindDrawItems<QmUILayoutGuildTimeLineArticleSlot>(true, false);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.front()->UserName->text(), rt::ui::UIText::EscapeSymbols("[FF0000]Juno"));
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, 195, 295), 0.36f, 0.72f, 0.34f)) << "the write button";
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, -175, 262), 0.95f, 0.7f, 0.3f)) << "the all-posts tab is on";
  windows_test::KeepPicture("QM_GUILD_MAIN_PNG");
}

// The shown board hears its context: a stored post heads it, a removed one leaves it, and the
// shown menu closes; once hidden the board and the menu listen no more, while the composer
// still hears that its post was stored.
TEST_F(GuildBoardWindowsTest, TheShownBoardFollowsItsContextAndAHiddenOneListensNoMore) {
  Replies(R"({"replies": {")" + std::string(kPages) + R"(": )" + Page({Board("gb-1", "p2", 500)}) + "}}");
  QmUIWindow::ShowWindow(main_);
  ASSERT_TRUE(Sent(kPages, 1));
  Frames(2);
  ASSERT_EQ(RowIds(Tab::All), std::vector<std::string>{"gb-1"});
  CDGuildBoardLists* lists = CDGuildBoardLists::Get();
  lists->ArticleStored(MakeBoard("gb-9", kOwn, 0));
  EXPECT_EQ(RowIds(Tab::All), (std::vector<std::string>{"gb-9", "gb-1"}));
  menu_->Open(MakeBoard("gb-1", kOwn, 0), eQmWindowType::Guild_Timeline_Main);
  Frames(2);
  ASSERT_TRUE(menu_->IsShowWindow());
  lists->ArticleRemoved("gb-1");
  Frames(2);
  EXPECT_EQ(RowIds(Tab::All), std::vector<std::string>{"gb-9"});
  EXPECT_FALSE(menu_->IsShowWindow());

  QmUIWindow::CloseWindow(main_);
  Frames(2);
  EXPECT_FALSE(main_->IsListeningWhileShown());
  EXPECT_FALSE(menu_->IsListeningWhileShown());
  lists->ArticleStored(MakeBoard("gb-10", kOwn, 0));
  EXPECT_TRUE(RowIds(Tab::All).empty()) << "a hidden board adds no row";
  write_->SetWriteUserArticle();
  Frames(2);
  ASSERT_TRUE(write_->IsShowWindow());
  lists->ArticleStored(MakeBoard("gb-11", kOwn, 0));
  Frames(2);
  EXPECT_FALSE(write_->IsShowWindow()) << "the stored post closes the composer";
}

// ---- The composer ----

TEST_F(GuildBoardWindowsTest, TheComposerSendsOnlyRealTextOnceAndKeepsItWhenRefused) {
  UIForbiddenWordSeam().Install(QmUIForbiddenWordCheck([](const std::string& t) { return t.find("ogre") != std::string::npos; }));
  struct Case {
    const char* text;
    int32_t box;  // 0: none
  };
  const Case unsent[] = {{"   ", 0}, {"Say something", 0}, {"an ogre here", static_cast<int32_t>(Ref_MessageBox::Cannot_Write_Ngword)}};
  write_->SetWriteUserArticle();
  Frames(2);
  for (const Case& c : unsent) {
    SCOPED_TRACE(c.text);
    const size_t boxes = Ui().Shown().size();
    Type(write_->InputContent.Get(), c.text);
    write_->OnClickWriteGameFeedArticle();
    EXPECT_TRUE(write_->bWriteEnable);
    EXPECT_TRUE(write_->IsShowWindow());
    if (c.box) EXPECT_EQ(LastBox(), c.box);
    else EXPECT_EQ(Ui().Shown().size(), boxes);
  }
  ASSERT_TRUE(QueueIdle());
  EXPECT_TRUE(Bodies(kWrite).empty());

  // A refused post: one request for two taps, then the window stays with its text, armed.
  Replies(R"({"replies": {")" + std::string(kWrite) + R"(": )" + kFail + "}}");
  Type(write_->InputContent.Get(), "Picnic at noon");
  write_->OnClickWriteGameFeedArticle();
  write_->OnClickWriteGameFeedArticle();
  ASSERT_TRUE(Sent(kWrite, 1));
  Frames(3);
  EXPECT_EQ(Bodies(kWrite).size(), 1u);
  EXPECT_TRUE(write_->IsShowWindow());
  EXPECT_EQ(write_->InputContent->value(), "Picnic at noon");
  EXPECT_TRUE(write_->bWriteEnable);
}

// The close question follows the body limit: nothing typed closes at once, a typed text asks.
TEST_F(GuildBoardWindowsTest, ClosingAsksOnlyAfterTyping) {
  QmServerConstants::Get()->SetGUESTBOOK_BODY_TEXT_MAX(10);
  write_->SetWriteUserArticle();
  Frames(2);
  write_->OnClickClose();
  Frames(2);
  EXPECT_FALSE(write_->IsShowWindow()) << "nothing typed";
  write_->SetWriteUserArticle();
  Frames(2);
  Type(write_->InputContent.Get(), "x");
  write_->OnChangeInput(nullptr);
  EXPECT_EQ(CDTimelineWrite::Get()->RemainText(), 139);
  write_->OnClickClose();
  EXPECT_EQ(LastBox(), static_cast<int32_t>(Ref_MessageBox::Timeline_Close_Ask));
  Answer(QmMsgBoxAnswer::Cancel);
  EXPECT_TRUE(write_->IsShowWindow());
  write_->OnClickClose();
  Answer(QmMsgBoxAnswer::OkYes);
  EXPECT_FALSE(write_->IsShowWindow());
}

// ---- The article ----

class GuildBoardPostTest : public GuildBoardWindowsTest {
 protected:
  void Open(const std::string& id = "gb-1", const std::string& author = "p2") {
    board_ = MakeBoard(id, author, 3);
    post_->BoardMain = main_;
    post_->Open(board_);
    Frames(2);
  }
  std::shared_ptr<GuildBoard> board_;
};

// A first page of a full page size keeps the more row; blocked, blocking and reported comments
// get no row but count in the page; each page reads upwards; an empty next page hides the row.
TEST_F(GuildBoardPostTest, CommentPagesReadUpwardsAndTheMoreRowGoesWithAShortPage) {
  QmServerConstants::Get()->SetTIMELINE_REPLY_LOADING_COUNT(4);
  CDFriend::Get()->BlockOrvikPlayerIds = {"p-blocked"};
  CDFriend::Get()->BlockerOrvikPlayerIds = {"p-blocker"};
  Replies(R"({"replies": {")" + std::string(kComments) + R"(": [)" +
          CommentPage({Comment(1, "p2"), Comment(2, "p-blocked"), Comment(3, "p-blocker"), Comment(4, "p2", 2)}, 9) + "," +
          kFail + "," + CommentPage({Comment(5, "p2"), Comment(6, "p2")}, 9) + "]}}");
  Open();
  ASSERT_TRUE(Sent(kComments, 1));
  Frames(2);
  EXPECT_EQ(CommentNos(), (std::vector<int32_t>{1}));
  EXPECT_TRUE(post_->List.VerticalGroupCommentMore->mActiveSelf()) << "a full page: more may follow";
  EXPECT_EQ(board_->commentCount, 9);
  EXPECT_EQ(post_->List.Nextoffset, 4);

  post_->GetNextComment();
  ASSERT_TRUE(Sent(kComments, 2));
  EXPECT_EQ(post_->List.Nextoffset, 4) << "a failed page moves nothing";
  post_->GetNextComment();
  ASSERT_TRUE(Sent(kComments, 3));
  Frames(2);
  EXPECT_EQ(Offsets(kComments), (std::vector<int64_t>{0, 4, 4}));
  EXPECT_EQ(CommentNos(), (std::vector<int32_t>{1, 5, 6}));
  // The group shows the later page above the earlier one, each page reversed.
  std::vector<int32_t> shown;
  for (const auto& line : post_->List.VerticalGroup->mChildRect)
    for (const auto& cell : line->mChildRect)
      if (auto item = std::dynamic_pointer_cast<QmUILayoutItem>(cell))
        if (auto data = item->GetDrawData<QmUILayoutGuildTimelineCommentSlot::CommentSlotData>())
          shown.push_back(data->mComment->commentNo);
  EXPECT_EQ(shown, (std::vector<int32_t>{6, 5, 1}));
  EXPECT_FALSE(post_->List.VerticalGroupCommentMore->mActiveSelf());
}

// A written comment reloads the first page, which replaces the rows and clears the input; a
// post whose author blocks the player takes no comment and leaves the board.
TEST_F(GuildBoardPostTest, WritingReloadsTheFirstPageAndABlockingAuthorEndsThePost) {
  QmUIWindow::ShowWindow(main_);
  ASSERT_TRUE(Sent(kPages, 1));
  Open("gb-board-1", "loopback-friend-1");
  ASSERT_TRUE(Sent(kComments, 1));
  Type(post_->CommentInput.Get(), "Count me in");
  post_->OnChangeInput();
  EXPECT_TRUE(CDTimeline::Get()->IsWriteComment());
  post_->OnClickCommentWrite();
  ASSERT_TRUE(Sent(kComments, 2));
  Frames(2);
  EXPECT_EQ(Text(Bodies(kWriteComment).back(), "content"), "Count me in");
  EXPECT_EQ(Int64(Bodies(kComments).back(), "offset"), 0);
  EXPECT_EQ(CommentNos(), (std::vector<int32_t>{1, 2})) << "the reloaded first page replaces the rows and holds the comment written";
  EXPECT_EQ(post_->CommentInput->value(), "");
  EXPECT_FALSE(CDTimeline::Get()->IsWriteComment());
  EXPECT_EQ(post_->List.WriteCommentNo, -1);

  ASSERT_EQ(RowIds(Tab::All), (std::vector<std::string>{"gb-board-1", "gb-board-2"}));
  Open("gb-board-1", "loopback-friend-1");
  ASSERT_TRUE(QueueIdle());
  CDFriend::Get()->BlockerOrvikPlayerIds = {"loopback-friend-1"};
  Type(post_->CommentInput.Get(), "hello");
  post_->OnClickCommentWrite();
  Frames(2);
  EXPECT_EQ(LastBox(), static_cast<int32_t>(Ref_MessageBox::Blocked_User_Timeline_Reply_Failed));
  EXPECT_FALSE(post_->IsShowWindow());
  EXPECT_EQ(RowIds(Tab::All), (std::vector<std::string>{"gb-board-2"}));
  ASSERT_TRUE(QueueIdle());
  EXPECT_EQ(Bodies(kWriteComment).size(), 1u);
}

// The article hears its comments for its life: a page arriving after the window closed shows
// it again from that page; a removed post closes it only while it shows.
TEST_F(GuildBoardPostTest, ALatePageShowsTheClosedPostAgainAndARemovedPostClosesIt) {
  Open("gb-1");
  ASSERT_TRUE(Sent(kComments, 1));
  Frames(2);
  QmUIWindow::CloseWindow(post_);
  Frames(2);
  ASSERT_FALSE(post_->IsShowWindow());
  auto late = std::make_shared<::Comment>();
  late->articleId = std::string("gb-1");
  late->commentNo = 5;
  CDGuildBoardLists::Get()->CommentPage({late}, 4);
  EXPECT_EQ(CommentNos(), (std::vector<int32_t>{5}));
  EXPECT_EQ(board_->commentCount, 4);
  Frames(2);
  EXPECT_TRUE(post_->IsShowWindow());
  CDGuildBoardLists::Get()->ArticleRemoved("gb-1");
  Frames(2);
  EXPECT_FALSE(post_->IsShowWindow());
}

// Opening another post while the window is shown starts that post's list; a late page of the
// first post is not taken into it, nor is its count.
TEST_F(GuildBoardPostTest, AnotherPostStartsAfresh) {
  Replies(R"({"replies": {")" + std::string(kComments) + R"(": [)" + CommentPage({Comment(1, "p2", 0, "gb-1")}, 1) + "," +
          CommentPage({Comment(7, "p2", 0, "gb-9")}, 1) + "]}}");
  Open("gb-1");
  ASSERT_TRUE(Sent(kComments, 1));
  Frames(2);
  EXPECT_EQ(CommentNos(), (std::vector<int32_t>{1}));
  Open("gb-9");
  ASSERT_TRUE(Sent(kComments, 2));
  Frames(2);
  EXPECT_EQ(Text(Bodies(kComments).back(), "guildBoardId"), "gb-9");
  EXPECT_EQ(CommentNos(), (std::vector<int32_t>{7}));
  auto stale = std::make_shared<::Comment>();
  stale->articleId = std::string("gb-1");
  stale->commentNo = 2;
  CDGuildBoardLists::Get()->CommentPage({stale}, 9);
  EXPECT_EQ(CommentNos(), (std::vector<int32_t>{7})) << "the first post's page is dropped";
  EXPECT_EQ(board_->commentCount, 1) << "and its count with it";
}

// ---- The menu ----

// Each opening sets every flag for what it was opened for: a post menu never inherits the hide
// and report entries of an earlier comment menu.
TEST_F(GuildBoardWindowsTest, MenuFlagsFollowWhatTheMenuWasOpenedFor) {
  struct Case {
    const char* what;
    bool comment, own;
    bool del, hide, report;
  };
  const Case cases[] = {{"other's comment", true, false, false, true, true},
                        {"other's post", false, false, false, false, false},
                        {"own comment", true, true, true, false, false},
                        {"own post", false, true, true, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string author = c.own ? kOwn : "p2";
    if (c.comment) {
      auto com = std::make_shared<::Comment>();
      com->commenterId = author;
      menu_->Open(com);
    } else {
      menu_->Open(MakeBoard("gb-1", author, 0), eQmWindowType::Guild_Timeline_Main);
    }
    CDTimelineSetting& s = *CDTimelineSetting::Get();
    EXPECT_EQ(s.IsDelete(), c.del);
    EXPECT_EQ(s.IsHide(), c.hide);
    EXPECT_EQ(s.IsReport(), c.report);
    EXPECT_FALSE(s.IsShare());
    QmUIWindow::CloseWindow(menu_);
    Frames(2);
  }
}

// The question names the comments; a late yes after the menu hid removes nothing.
TEST_F(GuildBoardWindowsTest, RemovalAsksAndALateYesSendsNothing) {
  struct Case {
    int comments;
    Ref_MessageBox box;
  };
  for (const Case& c : {Case{2, Ref_MessageBox::Timeline_Delete_Include_Reply_Ask}, Case{0, Ref_MessageBox::Timeline_Delete_Ask}}) {
    menu_->Open(MakeBoard("gb-1", kOwn, c.comments), eQmWindowType::Guild_Timeline_Main);
    menu_->OnClickDelete();
    EXPECT_EQ(LastBox(), static_cast<int32_t>(c.box));
    Answer(QmMsgBoxAnswer::Cancel);
    EXPECT_TRUE(menu_->IsShowWindow()) << "another answer leaves the menu open";
  }
  menu_->OnClickDelete();
  auto box = Ui().Shown().back();
  QmUIWindow::CloseWindow(menu_);
  Frames(2);
  box->Close(QmMsgBoxAnswer::OkYes);
  auto com = std::make_shared<::Comment>();
  com->commenterId = std::string(kOwn);
  com->articleId = std::string("gb-1");
  com->commentNo = 4;
  menu_->Open(com);
  menu_->OnClickDelete();
  box = Ui().Shown().back();
  QmUIWindow::CloseWindow(menu_);
  Frames(2);
  box->Close(QmMsgBoxAnswer::OkYes);
  ASSERT_TRUE(QueueIdle());
  EXPECT_TRUE(Bodies(kRemoveBoard).empty());
  EXPECT_TRUE(Bodies(kDeleteComment).empty());
}

// A removed comment leaves the article's rows and lowers its count; a removed post closes the
// article and the menu and leaves the board.
TEST_F(GuildBoardPostTest, RemovalsDropTheirRowsAndCloseTheirWindows) {
  Replies(R"({"replies": {")" + std::string(kComments) + R"(": )" +
          CommentPage({Comment(1, "p2", 0, "gb-board-2"), Comment(2, kOwn, 0, "gb-board-2")}, 2) + "}}");
  QmUIWindow::ShowWindow(main_);
  ASSERT_TRUE(Sent(kPages, 1));
  Open("gb-board-2", kOwn);
  ASSERT_TRUE(Sent(kComments, 1));
  Frames(2);
  ASSERT_EQ(CommentNos(), (std::vector<int32_t>{1, 2}));
  board_->commentCount = 2;
  auto com = post_->List.LayoutItems[1]->GetDrawData<QmUILayoutGuildTimelineCommentSlot::CommentSlotData>()->mComment;
  menu_->Open(com);
  menu_->OnClickDelete();
  Answer(QmMsgBoxAnswer::OkYes);
  ASSERT_TRUE(Sent(kDeleteComment, 1));
  Frames(2);
  EXPECT_EQ(Int64(Bodies(kDeleteComment).back(), "commentNo"), 2);
  EXPECT_EQ(CommentNos(), (std::vector<int32_t>{1})) << "the row leaves the list, not only the layout";
  EXPECT_EQ(board_->commentCount, 1);
  EXPECT_FALSE(menu_->IsShowWindow());

  menu_->Open(board_, eQmWindowType::Guild_Timeline_Post);
  menu_->OnClickDelete();
  Answer(QmMsgBoxAnswer::OkYes);
  ASSERT_TRUE(Sent(kRemoveBoard, 1));
  Frames(2);
  EXPECT_EQ(Text(Bodies(kRemoveBoard).back(), "guildBoardId"), "gb-board-2");
  EXPECT_FALSE(post_->IsShowWindow());
  EXPECT_FALSE(menu_->IsShowWindow());
  EXPECT_EQ(RowIds(Tab::All), (std::vector<std::string>{"gb-board-1"}));
  EXPECT_EQ(LastBox(), QmRequestGuildBoard::kTimeline_Delete_Confirm);
}

}  // namespace
