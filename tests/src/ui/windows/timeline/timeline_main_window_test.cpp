// The timeline feed made from its template over the loopback server: ids, bodies and shared
// articles in one page, hidden articles left out, operator articles placed by the time this
// device first saw them, each tab keeping its rows and offset, a failed page asked again, and
// the wait let go on every path.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "../../../gamedata_support.h"
#include "../../../social_requests_fixture.h"
#include "../../../windows_pictures.h"
#include "../windows_stage.h"
#include "build_paths.h"
#include "context/timeline/cd_timeline.h"
#include "context/timeline/cd_timeline_lists.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/tables/game_string.h"
#include "gamedata/tables/message_box.h"
#include "gamedata/tables/ui_string.h"
#include "network/messages/social_records.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/input/input.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/social/qm_ui_layout_timeline_admin_banner_slot.h"
#include "ui/slots/social/qm_ui_layout_timeline_article_slot.h"
#include "ui/windows/timeline/qm_admin_article_info.h"
#include "ui/windows/timeline/qm_timeline_row_handlers.h"
#include "ui/windows/timeline/qm_ui_window_timeline_main.h"

namespace {

using namespace Quenmar::GameData;
using Tab = QmUIWindowTimelineMain::Tab;

constexpr const char* kIds = "dovrel_social://v1/timeline/article/getArticleIds";
constexpr const char* kAuthorIds = "dovrel_social://v1/timeline/article/getArticleIdsOfAuthor";
constexpr const char* kBodies = "dovrel_social://v1/timeline/article/getArticles";

std::string A(const std::string& id, int64_t regTime, int type = 0, int pref = 0, const std::string& shares = "") {
  std::string feed = shares.empty() ? "" : R"(, "gameFeed": {"type": 12, "value1": ")" + shares + R"("})";
  return R"({"articleId": ")" + id + R"(", "authorId": "p2", "nickname": "n", "regTime": )" + std::to_string(regTime) +
         R"(, "type": )" + std::to_string(type) + R"(, "preferenceType": )" + std::to_string(pref) + feed + "}";
}
std::string Page(const std::vector<std::string>& articles) {
  std::string list;
  for (const auto& a : articles) list += (list.empty() ? "" : ",") + a;
  return R"({"data": {"articles": [)" + list + "]}}";
}
std::string Ids(const std::vector<std::string>& ids, const std::vector<std::string>& notices = {}) {
  auto join = [](const std::vector<std::string>& v) {
    std::string out;
    for (const auto& id : v) out += std::string(out.empty() ? "" : ",") + "\"" + id + "\"";
    return out;
  };
  return R"({"data": {"articleIds": [)" + join(ids) + R"(], "noticeIds": [)" + join(notices) + "]}}";
}

class TimelineMainWindowTest : public SocialRequestsTest {
 protected:
  void SetUp() override {
    SocialRequestsTest::SetUp();
    std::string script;
    for (const auto* info : {&DBC_MessageBox::TableInfo(), &DBC_UIString::TableInfo(), &DBC_GameString::TableInfo()})
      script += DBC_CreateTableSql(*info);
    ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, gamedata_test::MakeImage(script)));
    stage_ = std::make_unique<windows_test::WindowStage>();
    rt::TemplateResolver rows = [&rows](std::string_view name, std::string* error) -> std::shared_ptr<const rt::TemplateData> {
      auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/slots/social/" + std::string(name) + ".template");
      if (!text) return nullptr;
      return rt::TemplateData::Compile(std::string(name), *text, rows, error);
    };
    auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/windows/UI/TimeLine_main.template");
    std::string error;
    auto t = text ? rt::TemplateData::Compile("TimeLine_main", *text, rows, &error) : nullptr;
    ASSERT_TRUE(t) << error;
    main_ = t->Instantiate(stage_->cameraObject)->GetComponent<QmUIWindowTimelineMain>();
    ASSERT_NE(main_, nullptr);
    main_->HideForAccess();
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
      std::shared_ptr<Article> a;
      if (auto d = item->GetDrawData<QmUILayoutTimelineArticleSlot::ArticleSlotData>()) a = d->mArticle;
      if (auto d = item->GetDrawData<QmUILayoutTimelineAdminBannerSlot::AdminBannerSlot>()) a = d->mArticle;
      ids.push_back(a ? a->articleId.value_or("") : "?");
    }
    return ids;
  }
  void ShowTab(bool all) {
    main_->ToggleArticleAll->Set(all, true);
    main_->OnClickArticleListType();
    Frames(2);
  }

  std::unique_ptr<windows_test::WindowStage> stage_;
  QmUIWindowTimelineMain* main_ = nullptr;
};

// Ids, bodies and the shared articles make one page: newest first, the operator article at the
// moment it was first seen (now), a reported article left out, the share card's source kept.
TEST_F(TimelineMainWindowTest, APageBringsItsBodiesAndSharedArticles) {
  Replies(R"({"replies": {")" + std::string(kIds) + R"(": )" + Ids({"a1", "a2", "a3"}, {"n1"}) + R"(, ")" + kBodies +
          R"(": [)" + Page({A("n1", 1, 2), A("a1", 300), A("a2", 400, 0, 2), A("a3", 200, 1, 0, "a9")}) + "," +
          Page({A("a9", 50)}) + "]}}");
  QmUIWindow::ShowWindow(main_);
  ASSERT_TRUE(Sent(kBodies, 2));
  // The shared articles' answer comes over the socket: on a loaded machine it can land after
  // the queue looks idle, so the page is awaited, not given a fixed number of frames.
  ASSERT_TRUE(Pump([&] { return main_->GetShareArticle("a9") != nullptr; })) << "the page arrives";
  Frames(3);
  ASSERT_TRUE(Bodies(kBodies).front()->Find("articleIds"));
  EXPECT_EQ(RowIds(Tab::All), (std::vector<std::string>{"n1", "a1", "a3"}));
  ASSERT_NE(main_->GetShareArticle("a9"), nullptr) << "the share card's source is kept";
  EXPECT_EQ(main_->NextOffset(Tab::All), 50);
  EXPECT_FALSE(CDTimeline::Get()->IsArticleEmpty());
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
  ASSERT_NE(main_->AdminArticleInfoXmlFilePath.find("LocalArticleInfo_"), std::string::npos) << "the process's own file";
  auto records = QmAdminArticleInfoFile::Load(main_->AdminArticleInfoXmlFilePath);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records.front().articleid, std::optional<std::string>("n1"));
}

// A drag that starts on an article moves the feed: the rows take the pointer and hand it to their
// list (a row without a collider let it fall to the window's ground, and the feed never moved).
TEST_F(TimelineMainWindowTest, ADragOnAnArticleMovesTheFeed) {
  Replies(R"({"replies": {")" + std::string(kIds) + R"(": )" + Ids({"a1", "a2", "a3"}) + R"(, ")" + kBodies +
          R"(": )" + Page({A("a1", 300), A("a2", 200), A("a3", 100)}) + "}}");
  QmUIWindow::ShowWindow(main_);
  ASSERT_TRUE(Sent(kBodies, 1));
  ASSERT_TRUE(Pump([&] { return RowIds(Tab::All).size() == 3; })) << "the page arrives";
  Frames(3);
  QmUILayoutScrollView* feed = main_->ArticleScrollView.Get();
  ASSERT_NE(feed, nullptr);
  auto* row = main_->LayoutItemDatas(Tab::All).front()->GetDrawItem<QmUILayoutTimelineArticleSlot>();
  ASSERT_NE(row, nullptr);
  const rt::Vector3 at = stage_->VirtualPoint(row->GetGameObject());
  const rt::Vector2 screen{640 + at.x, 360 + at.y};
  rt::GameObject* hit = rt::ui::UICamera::Raycast(screen);
  ASSERT_EQ(hit, row->GetGameObject()) << (hit ? hit->Name() : "nothing") << " takes the pointer on the article";
  const float start = feed->GetShowPosition().y;

  rt::InputDevice::TouchDown(0, screen);
  Frames(1);
  for (int step = 1; step <= 10; ++step) {
    rt::InputDevice::TouchMove(0, {screen.x, screen.y + 20.0f * step});
    Frames(1);
  }
  rt::InputDevice::TouchUp(0);
  Frames(60);
  EXPECT_GT(feed->GetShowPosition().y, start) << "the drag on the article moved the feed on";
}

// The feed gives its rows what they reach of it: a share card's source from the feed's cache, a
// love changed elsewhere shown on the feed's row at once, a blocking author's posts leaving it.
TEST_F(TimelineMainWindowTest, TheFeedsRowsReachTheFeedThroughTheHandlersItGaveThem) {
  Replies(R"({"replies": {")" + std::string(kIds) + R"(": )" + Ids({"a1", "a3"}) + R"(, ")" + kBodies + R"(": [)" +
          Page({A("a1", 300), A("a3", 200, 1, 0, "a9")}) + "," + Page({A("a9", 50)}) + "]}}");
  QmUIWindow::ShowWindow(main_);
  ASSERT_TRUE(Sent(kBodies, 2));
  ASSERT_TRUE(Pump([&] { return main_->GetShareArticle("a9") != nullptr; })) << "the page arrives";
  Frames(3);
  ASSERT_EQ(RowIds(Tab::All), (std::vector<std::string>{"a1", "a3"}));
  const auto& first = main_->LayoutItemDatas(Tab::All).front();
  auto rec = first->GetDrawData<QmUILayoutTimelineArticleSlot::ArticleSlotData>();
  ASSERT_TRUE(rec && rec->mOwner) << "the feed gives its rows their handlers";
  const QmTimelineRowOwner& owner = *rec->mOwner;
  EXPECT_EQ(owner.shareArticle("a9"), main_->GetShareArticle("a9"));
  EXPECT_EQ(owner.shareArticle("a7"), nullptr);
  auto loved = std::make_shared<Article>(*rec->mArticle);
  loved->loveCount = 9;
  loved->preferenceType = ReadingHistory::PreferenceType::LOVE;
  owner.mirrorLove(*loved);
  auto* row = first->GetDrawItem<QmUILayoutTimelineArticleSlot>();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->LikeCount->text(), "9");
  owner.dropAuthor("p2");
  EXPECT_TRUE(RowIds(Tab::All).empty()) << "the shown feed drops the author's posts";
}

// The feed follows the timeline replies while it shows (a written article comes first, a removed
// one leaves) and hears nothing once hidden.
TEST_F(TimelineMainWindowTest, TheFeedFollowsTheTimelineRepliesWhileShownAndHearsNothingHidden) {
  Replies(R"({"replies": {")" + std::string(kIds) + R"(": )" + Ids({"a1"}) + R"(, ")" + kBodies + R"(": )" +
          Page({A("a1", 300)}) + "}}");
  QmUIWindow::ShowWindow(main_);
  ASSERT_TRUE(Sent(kBodies, 1));
  Frames(3);
  ASSERT_EQ(RowIds(Tab::All), (std::vector<std::string>{"a1"}));
  auto written = [](const char* id) {
    auto a = std::make_shared<Article>();
    a->articleId = std::string(id);
    a->authorId = std::string("p2");
    return a;
  };
  CDTimelineLists::Get()->AddFeedArticle(written("w1"), false);
  EXPECT_EQ(RowIds(Tab::All), (std::vector<std::string>{"w1", "a1"}));
  CDTimelineLists::Get()->RemoveArticle("a1");
  EXPECT_EQ(RowIds(Tab::All), (std::vector<std::string>{"w1"}));
  QmUIWindow::CloseWindow(main_);
  Frames(3);
  ASSERT_FALSE(main_->IsShowWindow());
  CDTimelineLists::Get()->AddFeedArticle(written("w2"), false);
  EXPECT_TRUE(RowIds(Tab::All).empty()) << "a hidden feed hears nothing";
}

// An operator article keeps the time this device first saw it, across showings.
TEST_F(TimelineMainWindowTest, AnOperatorArticleKeepsItsFirstSeenTime) {
  AdminArticleInfo seen;
  seen.articleid = std::string("n1");
  seen.regTime = 100;
  QmAdminArticleInfoFile::Save(main_->AdminArticleInfoXmlFilePath, {seen});
  Replies(R"({"replies": {")" + std::string(kIds) + R"(": )" + Ids({"a1"}, {"n1"}) + R"(, ")" + kBodies + R"(": )" +
          Page({A("n1", 999999, 3), A("a1", 300)}) + "}}");
  QmUIWindow::ShowWindow(main_);
  ASSERT_TRUE(Sent(kBodies, 1));
  Frames(3);
  EXPECT_EQ(RowIds(Tab::All), (std::vector<std::string>{"a1", "n1"})) << "seen at 100, before a1";
  ASSERT_TRUE(main_->LayoutItemDatas(Tab::All).back()->GetDrawData<QmUILayoutTimelineAdminBannerSlot::AdminBannerSlot>())
      << "an image notice is a banner";
}

// A failed page moves no offset; each tab keeps its rows and place across switches; the wait
// goes on every path.
TEST_F(TimelineMainWindowTest, TabsKeepTheirPlaceAndAFailedPageIsAskedAgain) {
  Replies(R"({"replies": {")" + std::string(kIds) + R"(": [{"result": 600003}, )" + Ids({"a1"}) + R"(], ")" + kAuthorIds +
          R"(": )" + Ids({"m1"}) + R"(, ")" + kBodies + R"(": [)" + Page({A("m1", 10)}) + "," + Page({A("a1", 20)}) +
          "]}}");
  QmUIWindow::ShowWindow(main_);
  ASSERT_TRUE(Sent(kIds, 1));
  EXPECT_EQ(main_->NextOffset(Tab::All), 0);
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
  ShowTab(false);
  ASSERT_TRUE(Sent(kBodies, 1));
  Frames(3);
  EXPECT_EQ(RowIds(Tab::Author), (std::vector<std::string>{"m1"}));
  ShowTab(true);
  ASSERT_TRUE(Sent(kBodies, 2));
  Frames(3);
  std::vector<int64_t> offsets;
  for (const auto& body : Bodies(kIds)) offsets.push_back(Int64(body, "offset"));
  EXPECT_EQ(offsets, (std::vector<int64_t>{0, 0})) << "the failed first page is asked again";
  EXPECT_EQ(RowIds(Tab::All), (std::vector<std::string>{"a1"}));
  ShowTab(false);
  ASSERT_TRUE(QueueIdle());
  EXPECT_EQ(Bodies(kAuthorIds).size(), 1u) << "a tab with rows asks nothing on its return";
  EXPECT_EQ(RowIds(Tab::Author), (std::vector<std::string>{"m1"}));
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
}

// The feed with three articles, a nickname with markup shown as typed (QM_TIMELINE_MAIN_PNG).
TEST_F(TimelineMainWindowTest, PictureOfTheFeed) {
  auto user = [](const std::string& id, const std::string& nick, int64_t time, const std::string& text) {
    return R"({"articleId": ")" + id + R"(", "authorId": "p2", "nickname": ")" + nick + R"(", "level": 9, "regTime": )" +
           std::to_string(time) + R"(, "type": 0, "content": ")" + text + R"(", "loveCount": 3, "commentCount": 1, "canComment": true, "canLove": true})";
  };
  Replies(R"({"replies": {")" + std::string(kIds) + R"(": )" + Ids({"a1", "a2", "a3"}) + R"(, ")" + kBodies + R"(": )" +
          Page({user("a1", "[FF0000]Juno", 1766880000000, "New fence up!"), user("a2", "Tavi", 1766870000000, "Pies at noon"),
                user("a3", "Mira", 1766860000000, "First harvest")}) +
          "}}");
  QmUIWindow::ShowWindow(main_);
  ASSERT_TRUE(Sent(kBodies, 1));
  windows_test::Paint(main_->GetGameObject());
  Frames(10);
  auto rows = main_->ArticleScrollView->FindDrawItems<QmUILayoutTimelineArticleSlot>(true, false);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(RowIds(Tab::All), (std::vector<std::string>{"a1", "a2", "a3"}));
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, 195, 295), 0.36f, 0.72f, 0.34f)) << "the write button";
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, -175, 262), 0.95f, 0.7f, 0.3f)) << "the feed tab is on";
  windows_test::KeepPicture("QM_TIMELINE_MAIN_PNG");
}

}  // namespace
