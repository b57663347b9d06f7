// The hashtag windows made from their templates over the loopback server: the recommended and
// card tag lists reusing their items, the results sending the tag without "#", keeping only the
// articles the player may see, the no-result box, and a failed page of ids asked again.

#include <gtest/gtest.h>

#include "../../../gamedata_support.h"
#include "../../../social_requests_fixture.h"
#include "../windows_stage.h"
#include "build_paths.h"
#include "context/social/cd_friend.h"
#include "context/timeline/cd_timeline.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/tables/game_string.h"
#include "gamedata/tables/message_box.h"
#include "gamedata/tables/ui_string.h"
#include "network/messages/social_records.h"
#include "runtime/base/file_io.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/kit/qm_ui_list_view.h"
#include "ui/slots/social/qm_ui_layout_timeline_article_slot.h"
#include "ui/windows/timeline/qm_timeline_row_handlers.h"
#include "ui/windows/timeline/qm_ui_window_timeline_hashtag.h"

namespace {

using namespace Quenmar::GameData;

// A tag search takes two steps: one request turns the tag into article ids, a second fetches those
// articles, and the window then filters and sorts them into rows. The tests script the replies to
// both and start the search through the row handlers, as a tap on a card's tag would. Those
// handlers look windows up through a finder that the fixture points at its own three windows. The
// checks cover the bodies sent, the rows, the message box and whether the packet wait was
// released.
constexpr const char* kIds = "dovrel_social://v1/timeline/article/getArticleIdsByHashtag";
constexpr const char* kArticles = "dovrel_social://v1/timeline/article/getArticles";
constexpr const char* kRecommended = "dovrel_social://v1/timeline/hashtag/getRecommendHashTags";

// The defaults describe a visible article. In these tests openLevel 2 marks a friends-only article
// and pref 2 a reported one, while regTime decides the row order.
std::string ArticleJson(const std::string& id, const std::string& author, int64_t regTime, int openLevel, int pref = 0) {
  return R"({"articleId": ")" + id + R"(", "authorId": ")" + author + R"(", "nickname": "n", "type": 0, "regTime": )" +
         std::to_string(regTime) + R"(, "openLevel": )" + std::to_string(openLevel) + R"(, "preferenceType": )" +
         std::to_string(pref) + "}";
}
std::string Ids(const std::vector<std::string>& ids) {
  std::string list;
  // The separator is made a std::string first, because two plain character pointers cannot be
  // joined with +.
  for (const auto& id : ids) list += std::string(list.empty() ? "" : ",") + "\"" + id + "\"";
  return R"({"data": {"articleIds": [)" + list + "]}}";
}

// Fails the running test and returns null when the window's template is missing or does not
// compile. Row templates are looked up in the slots folder, and the resolver refers to itself so
// that they can nest.
std::shared_ptr<const rt::TemplateData> Compile(const std::string& file) {
  rt::TemplateResolver rows = [&rows](std::string_view name, std::string* error) -> std::shared_ptr<const rt::TemplateData> {
    auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/slots/social/" + std::string(name) + ".template");
    if (!text) return nullptr;
    return rt::TemplateData::Compile(std::string(name), *text, rows, error);
  };
  auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/windows/" + file + ".template");
  std::string error;
  auto compiled = text ? rt::TemplateData::Compile(file, *text, rows, &error) : nullptr;
  EXPECT_TRUE(compiled) << file << ": " << error;
  return compiled;
}

class TimelineHashTagWindowsTest : public SocialRequestsTest {
 protected:
  void SetUp() override {
    SocialRequestsTest::SetUp();
    std::string script;
    for (const auto* info : {&DBC_MessageBox::TableInfo(), &DBC_UIString::TableInfo(), &DBC_GameString::TableInfo()})
      script += DBC_CreateTableSql(*info);
    ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, gamedata_test::MakeImage(script)));
    stage_ = std::make_unique<windows_test::WindowStage>();
    result_ = Make<QmUIWindowTimelineHashTagResult>("UI/TimeLine_HashTagResult");
    list_ = Make<QmUIWindowTimelineHashTagList>("UI/TimeLine_HashTagList");
    popup_ = Make<QmUIWindowTimelinePopupHashTag>("UI/Timeline_Popup_HashTag");
    ASSERT_TRUE(result_ && list_ && popup_);
    // Starts from the ordinary screen lookup and replaces only the three hashtag windows. The
    // lambdas ignore their argument and return the fixture's windows, hidden or not.
    QmTimelineWindowFinder find = QmTimelineWindowFinder::Screen();
    find.tagResult = [this](bool) { return result_; };
    find.tagList = [this](bool) { return list_; };
    find.tagPopup = [this](bool) { return popup_; };
    // The result window's rows and rows_ get the same finder, so a tag opened from either one
    // reaches the same windows.
    result_->RowWindows = find;
    rows_ = QmTimelineRowHandlers(find);
    Frames(2);
  }
  void TearDown() override {
    // The windows live under the stage, so the three window pointers are dead after this line.
    stage_.reset();
    SocialRequestsTest::TearDown();
  }
  // Null means that the template failed or that its object has no component T. The window is
  // hidden at once, so a test begins with it closed.
  template <class T>
  T* Make(const std::string& file) {
    auto t = Compile(file);
    rt::GameObject* go = t ? t->Instantiate(stage_->cameraObject) : nullptr;
    T* w = go ? go->GetComponent<T>() : nullptr;
    if (w) w->HideForAccess();
    return w;
  }
  // Counts requests since the test began, so a later page needs a higher number, then waits for
  // the queue so that the reply has been handled.
  bool Sent(const char* uri, size_t count) {
    return Pump([&] { return Bodies(uri).size() >= count; }) && QueueIdle();
  }
  // Reads only active items, because a list keeps its spare ones: after five tags and then two,
  // TagItemList still holds five but this returns two.
  static std::vector<std::string> Shown(const QmUIWindowTimelineTagListBase& w) {
    std::vector<std::string> out;
    for (const auto& item : w.TagItemList)
      if (item && item->GetGameObject()->ActiveSelf()) out.push_back(item->laTag->text());
    return out;
  }
  // A row without article data becomes "?" and an article without an id becomes an empty text, so
  // a broken row shows up in a comparison instead of vanishing.
  std::vector<std::string> RowIds() {
    std::vector<std::string> ids;
    for (const auto& item : result_->LayoutItems) {
      auto data = item->GetDrawData<QmUILayoutTimelineArticleSlot::ArticleSlotData>();
      ids.push_back(data && data->mArticle ? data->mArticle->articleId.value_or("") : "?");
    }
    return ids;
  }
  int32_t LastBox() { return Ui().Shown().empty() ? 0 : Ui().Shown().back()->Spec().textId; }

  std::unique_ptr<windows_test::WindowStage> stage_;
  QmUIWindowTimelineHashTagResult* result_ = nullptr;
  // What a card's tag label and tag button reach.
  std::shared_ptr<const QmTimelineRowOwner> rows_;
  QmUIWindowTimelineHashTagList* list_ = nullptr;
  QmUIWindowTimelinePopupHashTag* popup_ = nullptr;
};

TEST_F(TimelineHashTagWindowsTest, TagListsReuseTheirItemsAndMarkRecommendedTags) {
  QmUIWindow::ShowWindow(list_);
  ASSERT_TRUE(Sent(kRecommended, 1));
  Frames(2);
  // No replies are scripted here, so these two tags come from the fixture's default answer.
  EXPECT_EQ(Shown(*list_), (std::vector<std::string>{"#garden", "#harvest"}));
  list_->SetTagList({"a", "b", "c", "d", "e"});
  // Three of the five items are left over and turned off. "cat" gains a "#", while "#dog" already
  // has one and does not get a second.
  list_->SetTagList({"cat", "#dog"});
  EXPECT_EQ(list_->TagItemList.size(), 5u) << "items are made once and reused";
  EXPECT_EQ(Shown(*list_), (std::vector<std::string>{"#cat", "#dog"}));

  rows_->openTags({"a", "b", "c"});
  EXPECT_TRUE(popup_->IsShowWindow());
  EXPECT_EQ(Shown(*popup_), (std::vector<std::string>{"a", "b", "c"})) << "a card's tags as they are";
}

// Friends-only articles show only for the player's own and two-way friends'; reported ones
// never; the rest newest first.
TEST_F(TimelineHashTagWindowsTest, ResultsSendTheBareTagAndKeepOnlyArticlesThePlayerMaySee) {
  // By time the order would be a1 (500), a4 (400), a3 (300), a5 (200), a2 (100). The stranger's
  // friends-only a1 and the reported a4 drop out, which leaves a3, a5, a2. The player's own a3
  // stays although it is friends-only.
  Replies(R"({"replies": {")" + std::string(kIds) + R"(": )" + Ids({"a1", "a2", "a3", "a4", "a5"}) + R"(, ")" +
          kArticles + R"(": {"data": {"articles": [)" + ArticleJson("a1", "stranger", 500, 2) + "," +
          ArticleJson("a2", "p2", 100, 0) + "," + ArticleJson("a3", kOwnId, 300, 2) + "," +
          ArticleJson("a4", "p2", 400, 0, 2) + "," + ArticleJson("a5", "p2", 200, 0) + "]}}}}");
  rows_->openTag("#cat");
  // The articles are asked for only after the ids have come, so this one wait covers both
  // requests.
  ASSERT_TRUE(Sent(kArticles, 1));
  Frames(2);
  EXPECT_EQ(Text(Bodies(kIds).back(), "hashTag"), "cat");
  EXPECT_EQ(Int64(Bodies(kIds).back(), "offset"), 0);
  // The chosen tag keeps its "#"; only the request drops it.
  EXPECT_EQ(CDTimeline::Get()->SelectTag(), std::optional<std::string>("#cat"));
  EXPECT_TRUE(result_->IsShowWindow());
  EXPECT_EQ(RowIds(), (std::vector<std::string>{"a3", "a5", "a2"}));
  // Five ids came, yet the offset moves by the full page size of 50.
  EXPECT_EQ(result_->Nextoffset, 50);
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));

  // A failed page of ids moves nothing: the same page is asked again.
  Replies(R"({"replies": {")" + std::string(kIds) + R"(": [{"result": 600003}, )" + Ids({}) + "]}}");
  result_->Timeline_TagGetArticleIds(result_->Nextoffset);
  ASSERT_TRUE(Sent(kIds, 2));
  EXPECT_EQ(result_->Nextoffset, 50);
  result_->Timeline_TagGetArticleIds(result_->Nextoffset);
  ASSERT_TRUE(Sent(kIds, 3));
  EXPECT_EQ(Int64(Bodies(kIds).back(), "offset"), 50);
  EXPECT_FALSE(result_->bPaging) << "an empty page ends paging";
  // The box also appears when a later page is empty, not only when the first search finds nothing.
  EXPECT_EQ(LastBox(), QmUIWindowTimelineHashTagResult::kTimeline_Search_No_ResultBox);
  EXPECT_EQ(RowIds().size(), 3u) << "the rows stay";
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
}

TEST_F(TimelineHashTagWindowsTest, NoVisibleArticleShowsTheBoxAndNoWindow) {
  struct Case {
    const char* what;
    std::string ids, articles;
  };
  // Two ways to end without a row: the search returns no ids, or it returns one whose article is
  // then filtered out.
  const Case cases[] = {
      {"no ids", Ids({}), R"({"data": {"articles": []}})"},
      {"only a stranger's friends-only article", Ids({"a1"}),
       R"({"data": {"articles": [)" + ArticleJson("a1", "stranger", 500, 2) + "]}}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Boxes pile up across the cases, so the count is taken before the search. Otherwise the
    // second case would pass on the box left by the first.
    const size_t boxes = Ui().Shown().size();
    Replies(R"({"replies": {")" + std::string(kIds) + R"(": )" + c.ids + R"(, ")" + kArticles + R"(": )" + c.articles + "}}");
    rows_->openTag("dog");
    // A new box is the sign of completion that both cases share, so it is awaited instead of a
    // number of requests.
    ASSERT_TRUE(Pump([&] { return Ui().Shown().size() > boxes; }));
    ASSERT_TRUE(QueueIdle());
    Frames(2);
    EXPECT_EQ(LastBox(), QmUIWindowTimelineHashTagResult::kTimeline_Search_No_ResultBox);
    EXPECT_FALSE(result_->IsShowWindow());
    // The wait has to be released here too, although no window was opened.
    EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
  }
}

}  // namespace
