// The reader list opened from the article window, made by the window manager from the shipped
// templates: every panel of the list draws above every panel of the article, also while the
// article is lifted above the hashtag results it was opened from; closing lets the list down.

#include <algorithm>
#include <climits>
#include <memory>
#include <utility>
#include <vector>

#include "../../../window_panel_depths.h"
#include "../../../framework_fixture.h"
#include "context/client_data.h"
#include "network/messages/social_records.h"
#include "runtime/ui/panels/ui_panel.h"
#include "ui/windows/timeline/qm_ui_window_timeline_hashtag.h"
#include "ui/windows/timeline/qm_ui_window_timeline_post.h"
#include "ui/windows/timeline/qm_ui_window_timeline_sympathy_list.h"

namespace framework_test {
namespace {

using test_support::PanelDepths;

class TimelineReaderListDepthTest : public FrameworkTest {
 protected:
  // The windows' rows are templates of their own: the packed UI bundle holds them.
  TimelineReaderListDepthTest() {
    EXPECT_TRUE(UseSampleBundleFiles());
    ClientData::SetCurrent(std::make_shared<ClientData>());
  }
  ~TimelineReaderListDepthTest() override {
    QmUIGlobalWindowMgr::Reset();
    QmUIGlobalCommon::Reset();
    ClientData::SetCurrent(nullptr);
    ForgetBuildInfo();
  }
};

TEST_F(TimelineReaderListDepthTest, TheReaderListDrawsAboveTheArticleItWasOpenedFrom) {
  QmUIWindowTimelineHashTagResult* results = QmUIMode::WindowTimelineHashTagResult();
  QmUIWindowTimelinePost* post = QmUIMode::WindowTimelinePost();
  QmUIWindowTimelineSympathyList* readers = QmUIMode::WindowTimelineSympathyList();
  ASSERT_NE(results, nullptr) << rt::TemplateData::LastError();
  ASSERT_NE(post, nullptr) << rt::TemplateData::LastError();
  ASSERT_NE(readers, nullptr) << rt::TemplateData::LastError();
  const std::pair<int, int> resting = PanelDepths(readers);
  auto reader = std::make_shared<BriefPlayer>();
  reader->playerId = std::string("p-1");
  reader->nickname = std::string("Juno");
  for (const bool fromResults : {false, true}) {
    SCOPED_TRACE(fromResults ? "opened from the hashtag results" : "opened from the feed");
    if (fromResults) QmUIWindow::ShowWindow(results);
    h.Step(3);
    auto article = std::make_shared<Article>();
    article->articleId = std::string("art-1");
    post->Open(article);
    h.Step(3);
    ASSERT_TRUE(post->IsShowWindow());
    EXPECT_EQ(post->bAddDepth, fromResults) << "the article is lifted over the results only";
    readers->mArticleId = "art-1";
    readers->SetLovePlayers({reader}, 1);
    h.Step(3);
    ASSERT_TRUE(readers->IsShowWindow());
    EXPECT_GT(PanelDepths(readers).first, PanelDepths(post).second) << "the list opens under the article's rows";
    QmUIWindow::CloseWindow(readers);
    h.Step(3);
    EXPECT_EQ(PanelDepths(readers), resting) << "closed, the list is let down again";
    QmUIWindow::CloseWindow(post);
    QmUIWindow::CloseWindow(results);
    h.Step(3);
  }
}

}  // namespace
}  // namespace framework_test
