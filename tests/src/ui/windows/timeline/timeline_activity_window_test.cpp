// The timeline activity and comment-entry windows made from their templates over the loopback
// server: timeline notices only, the badges cleared, an empty page ending paging (the first
// one too), a failed page asked again, and the comment entry's word and block checks.

#include <gtest/gtest.h>

#include "../../../gamedata_support.h"
#include "../../../social_requests_fixture.h"
#include "../windows_stage.h"
#include "build_paths.h"
#include "context/menu/cd_main_menu.h"
#include "context/social/cd_friend.h"
#include "context/timeline/cd_timeline.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/tables/game_string.h"
#include "gamedata/tables/message_box.h"
#include "gamedata/tables/ref_message_box.h"
#include "gamedata/tables/ui_string.h"
#include "network/messages/social_records.h"
#include "runtime/base/file_io.h"
#include "runtime/ui/controls/ui_input.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/windows/timeline/qm_timeline_row_handlers.h"
#include "ui/windows/timeline/qm_ui_window_timeline_activity.h"
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"

namespace {

using namespace Quenmar::GameData;

// Each test opens a real window, lets its requests run to the loopback server, then checks the
// bodies the server got against the window's own fields. The fixture builds both windows from the
// templates in the source tree, under the test stage's camera, and leaves them hidden. Scripted
// replies have to be in place before the window is shown, because showing it already sends the
// first request. After that a test waits with Sent, so its checks run once the answer has been
// handled.
constexpr const char* kNotices = "dovrel_social://v1/timeline/playernotice/getPlayerNotices";
constexpr const char* kWriteComment = "dovrel_social://v1/timeline/comment/writeComment";

std::string Notice(int seq, int group) {
  return R"({"noticeSeq": )" + std::to_string(seq) + R"(, "noticeGroup": )" + std::to_string(group) +
         R"(, "noticeType": 1, "contentId": "art-1", "noticePlayerId": "p2", "noticePlayerNickname": "Juno"})";
}
// The comma is added only once the list holds something, so Page({}) gives an empty array: a
// successful reply without rows, unlike the {"result": 600003} reply, which is a failure.
std::string Page(const std::vector<std::string>& notices) {
  std::string list;
  for (const auto& n : notices) list += (list.empty() ? "" : ",") + n;
  return R"({"data": {"playerNotices": [)" + list + "]}}";
}

// Returns null, after a failed expectation if the template did not load, or silently if the object
// lacks the component T, so SetUp has to check the pointers. The caller does not own the window.
template <class T>
T* Make(windows_test::WindowStage& stage, const std::string& file) {
  // The resolver captures itself by reference so that a row template can name further row
  // templates. It has to outlive the compile below.
  rt::TemplateResolver rows = [&rows](std::string_view name, std::string* error) -> std::shared_ptr<const rt::TemplateData> {
    auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/slots/social/" + std::string(name) + ".template");
    if (!text) return nullptr;
    return rt::TemplateData::Compile(std::string(name), *text, rows, error);
  };
  auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/windows/" + file + ".template");
  std::string error;
  auto t = text ? rt::TemplateData::Compile(file, *text, rows, &error) : nullptr;
  // A missing window file leaves the error empty, so a message with nothing after the colon means
  // the file was not found.
  EXPECT_TRUE(t) << file << ": " << error;
  rt::GameObject* go = t ? t->Instantiate(stage.cameraObject) : nullptr;
  T* w = go ? go->GetComponent<T>() : nullptr;
  if (w) w->HideForAccess();
  return w;
}

class TimelineActivityWindowTest : public SocialRequestsTest {
 protected:
  void SetUp() override {
    SocialRequestsTest::SetUp();
    std::string script;
    // Only the tables are created, without rows, so the tests compare message box ids and not
    // their texts.
    for (const auto* info : {&DBC_MessageBox::TableInfo(), &DBC_UIString::TableInfo(), &DBC_GameString::TableInfo()})
      script += DBC_CreateTableSql(*info);
    ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, gamedata_test::MakeImage(script)));
    stage_ = std::make_unique<windows_test::WindowStage>();
    activity_ = Make<QmUIWindowTimelineActivity>(*stage_, "UI/TimeLine_Activity");
    comment_ = Make<QmUIWindowTimelineCommentWrite>(*stage_, "UI/TimeLine_CommentWrite");
    ASSERT_TRUE(activity_ && comment_);
    Frames(2);
  }
  void TearDown() override {
    // The stage goes before the base fixture is torn down. From here on activity_ and comment_
    // must not be used.
    stage_.reset();
    SocialRequestsTest::TearDown();
  }
  // The count is the total since the test began, not since the last call: the third notice request
  // is awaited with 3. Waiting for the queue as well lets the reply be handled before the checks.
  bool Sent(const char* uri, size_t count) {
    return Pump([&] { return Bodies(uri).size() >= count; }) && QueueIdle();
  }
  // Gives 0 when no box has been shown.
  int32_t LastBox() { return Ui().Shown().empty() ? 0 : Ui().Shown().back()->Spec().textId; }

  std::unique_ptr<windows_test::WindowStage> stage_;
  QmUIWindowTimelineActivity* activity_ = nullptr;
  QmUIWindowTimelineCommentWrite* comment_ = nullptr;
};

TEST_F(TimelineActivityWindowTest, TimelineNoticesOnlyAndTheBadgeIsCleared) {
  // A count other than zero is set first, so that the zero checked below can only come from
  // opening the window.
  CDMainMenu::Get()->SetTimelineAlarmCount(4);
  QmUIWindow::ShowWindow(activity_);
  ASSERT_TRUE(Sent(kNotices, 1));
  Frames(2);
  EXPECT_EQ(Int64(Bodies(kNotices).back(), "offset"), 0);
  EXPECT_EQ(activity_->LayoutItems.size(), 1u) << "the guest-book notice is the guest book's";
  EXPECT_EQ(CDMainMenu::Get()->TimelineAlarmCount(), 0);
  EXPECT_FALSE(CDTimeline::Get()->IsNoticeEmpyt());
  // The offset moves by a whole page of 50, not by the single row that was kept.
  EXPECT_EQ(activity_->Nextoffset, 50);
  EXPECT_TRUE(activity_->bPaging);
}

TEST_F(TimelineActivityWindowTest, AnEmptyPageEndsPagingAndAFailedPageIsAskedAgain) {
  // The replies are used in order, one for each request: an empty page, two notices, a failure,
  // and an empty page again.
  Replies(R"({"replies": {")" + std::string(kNotices) + R"(": [)" + Page({}) + R"(, )" + Page({Notice(1, 0), Notice(2, 0)}) +
          R"(, {"result": 600003}, )" + Page({}) + "]}}");
  QmUIWindow::ShowWindow(activity_);
  ASSERT_TRUE(Sent(kNotices, 1));
  EXPECT_FALSE(activity_->bPaging) << "an empty first page ends paging";
  EXPECT_TRUE(CDTimeline::Get()->IsNoticeEmpyt());

  // Closing and showing again starts a fresh list: paging is back on and the request goes out from
  // offset 0.
  QmUIWindow::CloseWindow(activity_);
  Frames(2);
  QmUIWindow::ShowWindow(activity_);
  ASSERT_TRUE(Sent(kNotices, 2));
  EXPECT_EQ(activity_->LayoutItems.size(), 2u);
  EXPECT_TRUE(activity_->bPaging);
  activity_->Timeline_GetPlayerNotices(activity_->Nextoffset);
  ASSERT_TRUE(Sent(kNotices, 3));
  EXPECT_EQ(activity_->Nextoffset, 50) << "the failed page moves nothing";
  activity_->Timeline_GetPlayerNotices(activity_->Nextoffset);
  ASSERT_TRUE(Sent(kNotices, 4));
  std::vector<int64_t> offsets;
  for (const auto& body : Bodies(kNotices)) offsets.push_back(Int64(body, "offset"));
  // The two showings ask from 0, the failed page from 50, and its repeat from 50 again.
  EXPECT_EQ(offsets, (std::vector<int64_t>{0, 0, 50, 50}));
  EXPECT_FALSE(activity_->bPaging);
  EXPECT_EQ(activity_->LayoutItems.size(), 2u);
}

// The comment entry checks forbidden words and a blocking author like every write path.
TEST_F(TimelineActivityWindowTest, TheCommentEntryChecksWordsAndBlocks) {
  // Stands in for the forbidden word data: a text containing "ogre" is refused.
  UIForbiddenWordSeam().Install(QmUIForbiddenWordCheck([](const std::string& t) { return t.find("ogre") != std::string::npos; }));
  comment_->Open("art-1", "p2");
  Frames(2);
  comment_->CommentInput->SetValue("an ogre");
  comment_->OnClickCommentWrite();
  EXPECT_EQ(LastBox(), static_cast<int32_t>(Ref_MessageBox::Cannot_Write_Ngword));
  // The id matches the author given to Open, so the harmless text "hello" is now stopped by the
  // block alone.
  CDFriend::Get()->BlockerOrvikPlayerIds = {"p2"};
  comment_->CommentInput->SetValue("hello");
  comment_->OnClickCommentWrite();
  Frames(2);
  EXPECT_EQ(LastBox(), static_cast<int32_t>(Ref_MessageBox::Blocked_User_Timeline_Reply_Failed));
  EXPECT_FALSE(comment_->IsShowWindow());
  // Without waiting for the queue, a comment still on its way would be missed and the empty check
  // would pass wrongly.
  ASSERT_TRUE(QueueIdle());
  EXPECT_TRUE(Bodies(kWriteComment).empty());

  CDFriend::Get()->BlockerOrvikPlayerIds.clear();
  comment_->Open("art-1", "p2");
  Frames(2);
  // The "hello" left from the blocked attempt must not come back when the entry is opened again.
  EXPECT_EQ(comment_->CommentInput->value(), "");
  comment_->CommentInput->SetValue("hello");
  comment_->OnClickCommentWrite();
  ASSERT_TRUE(Sent(kWriteComment, 1));
  EXPECT_EQ(Text(Bodies(kWriteComment).back(), "articleId"), "art-1");
  EXPECT_EQ(Text(Bodies(kWriteComment).back(), "content"), "hello");
}

}  // namespace
