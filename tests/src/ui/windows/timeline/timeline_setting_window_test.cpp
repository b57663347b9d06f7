// The article and comment menu made from its template over the loopback server: what it offers
// for own, others' and operator articles and for comments, the question each choice asks, the
// request only a yes sends, and where the offered buttons stand.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "../../../social_requests_fixture.h"
#include "../../../timeline_windows_fake.h"
#include "../windows_stage.h"
#include "context/timeline/cd_timeline.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "gamedata/tables/ref_message_box.h"
#include "ui/windows/timeline/qm_ui_window_timeline_setting.h"

namespace {

using Quenmar::GameData::Ref_MessageBox;
using Menu = QmUIWindowTimelineSetting;

// Opens the menu for articles and comments of different authors and kinds, and checks what is
// offered, what is asked and what is sent. What is offered is read from the shared
// CDTimelineSetting, which Open fills; where the buttons stand is read from the widgets after some
// frames. A choice sends nothing by itself: it shows a message box, and the test answers it by
// closing the last box shown. The menu remembers what it was opened for, so each Open decides what
// the following clicks act on.
class TimelineSettingWindowTest : public SocialRequestsTest {
 protected:
  void SetUp() override {
    SocialRequestsTest::SetUp();
    timeline_->Install();
    stage_ = std::make_unique<windows_test::WindowStage>();
    menu_ = stage_->Make<Menu>("UI/TimeLine_Setting");
    ASSERT_NE(menu_, nullptr);
    Frames(2);
  }
  void TearDown() override {
    stage_.reset();
    SocialRequestsTest::TearDown();
  }
  // The number of comments matters to the delete question: with 2 the longer one is asked.
  static std::shared_ptr<Article> MakeArticle(const char* id, const char* author, Article::Type type, int comments) {
    auto a = std::make_shared<Article>();
    a->articleId = std::string(id);
    a->authorId = std::string(author);
    a->type = type;
    a->commentCount = comments;
    return a;
  }
  // The three flags are compared as a whole. The type has no printer, so the checks compare inside
  // EXPECT_TRUE and add the case as a message.
  struct Offer {
    bool del, hide, report;
    bool operator==(const Offer&) const = default;
  };
  // Each reading also checks that sharing is not offered, so no case has to list it.
  Offer Offered() {
    const CDTimelineSetting& s = *CDTimelineSetting::Get();
    EXPECT_FALSE(s.IsShare());
    return {s.IsDelete(), s.IsHide(), s.IsReport()};
  }
  int32_t LastBox() { return Ui().Shown().empty() ? 0 : Ui().Shown().back()->Spec().textId; }

  std::shared_ptr<RecordingTimelineWindows> timeline_ = std::make_shared<RecordingTimelineWindows>();
  std::unique_ptr<windows_test::WindowStage> stage_;
  Menu* menu_ = nullptr;
};

TEST_F(TimelineSettingWindowTest, TheMenuOffersByAuthorAndKind) {
  struct Case {
    const char* author;
    Article::Type type;
    Offer offer;
  };
  // Being the author is not enough for deleting: an own operator article offers nothing at all.
  // Others' operator articles can be hidden but not reported.
  const Case cases[] = {{kOwnId, Article::Type::USER, {true, false, false}},
                        {kOwnId, Article::Type::ADMIN_TEXT, {false, false, false}},
                        {"you", Article::Type::GAME_FEED, {false, true, true}},
                        {"you", Article::Type::ADMIN_IMAGE, {false, true, false}}};
  for (const Case& c : cases) {
    menu_->Open(MakeArticle("art-1", c.author, c.type, 0), eQmWindowType::TimeLine_main);
    // Read right after Open with no frame in between, so Open itself has to set the flags.
    EXPECT_TRUE(Offered() == c.offer) << c.author << " " << static_cast<int>(c.type);
  }
  auto own = std::make_shared<Comment>();
  own->articleId = std::string("art-1");
  own->commentNo = 4;
  own->commenterId = std::string(kOwnId);
  // The comment overload takes over from the article opened last in the loop. A comment of one's
  // own offers deleting and nothing else.
  menu_->Open(own);
  EXPECT_TRUE(Offered() == (Offer{true, false, false}));
  EXPECT_EQ(menu_->GetCommentNo(), 4);
  EXPECT_EQ(menu_->GetArticleId(), "") << "the article is forgotten";
  // Nothing to open for: no menu.
  QmUIWindow::ForceCloseWindow(menu_);
  Frames(3);
  menu_->Open(std::shared_ptr<Comment>());
  Frames(3);
  EXPECT_FALSE(menu_->IsShowWindow());
}

TEST_F(TimelineSettingWindowTest, EachChoiceAsksAndOnlyAYesSends) {
  // Deleting an own article with comments asks the longer question.
  menu_->Open(MakeArticle("art-7", kOwnId, Article::Type::USER, 2), eQmWindowType::TimeLine_main);
  // The article has 2 comments, so the box must be the one that mentions them.
  menu_->OnClickDelete();
  EXPECT_EQ(LastBox(), static_cast<int32_t>(Ref_MessageBox::Timeline_Delete_Include_Reply_Ask));
  Ui().Shown().back()->Close(QmMsgBoxAnswer::Cancel);
  // Only once the queue is idle does an empty list of requests show that Cancel sent nothing.
  ASSERT_TRUE(QueueIdle());
  EXPECT_TRUE(Bodies("dovrel_social://v1/timeline/article/removeArticle").empty());
  // Cancel leaves the menu's article in place, so the same question can be asked again without
  // another Open.
  menu_->OnClickDelete();
  Ui().Shown().back()->Close(QmMsgBoxAnswer::OkYes);
  ASSERT_TRUE(Pump([&] { return !Bodies("dovrel_social://v1/timeline/article/removeArticle").empty(); }));
  EXPECT_EQ(Text(Bodies("dovrel_social://v1/timeline/article/removeArticle").back(), "articleId"), "art-7");
  ASSERT_TRUE(QueueIdle());

  // Hiding another player's comment.
  auto other = std::make_shared<Comment>();
  other->articleId = std::string("art-7");
  other->commentNo = 9;
  other->commenterId = std::string("you");
  // The menu last stood for an article of the player's own. Opening it for a comment must make
  // hiding act on comment 9, not on art-7.
  menu_->Open(other);
  menu_->OnClickHide();
  EXPECT_EQ(LastBox(), static_cast<int32_t>(Ref_MessageBox::Timeline_Hide_Ask));
  Ui().Shown().back()->Close(QmMsgBoxAnswer::OkYes);
  ASSERT_TRUE(Pump([&] { return !Bodies("dovrel_social://v1/timeline/comment/discardComment").empty(); }));
  const auto body = Bodies("dovrel_social://v1/timeline/comment/discardComment").back();
  EXPECT_EQ(Int64(body, "commentNo"), 9);

  // Reporting sends the report type "1"; the share button only closes.
  menu_->Open(MakeArticle("art-8", "you", Article::Type::USER, 0), eQmWindowType::TimeLine_main);
  menu_->OnClickReport();
  EXPECT_EQ(LastBox(), static_cast<int32_t>(Ref_MessageBox::Timeline_Report_Ask));
  Ui().Shown().back()->Close(QmMsgBoxAnswer::OkYes);
  // The request is awaited before the body is read, since back() on an empty list is not allowed.
  ASSERT_TRUE(Pump([&] { return !Bodies("dovrel_social://v1/timeline/article/reportArticle").empty(); }));
  EXPECT_EQ(Text(Bodies("dovrel_social://v1/timeline/article/reportArticle").back(), "reportType"), "1");
  Frames(3);
  menu_->OnClickShare();
  Frames(5);
  EXPECT_FALSE(menu_->IsShowWindow());
}

// Whatever the menu offers, its buttons stand one under the other in the same place, with no
// hidden button's place left empty between them, and none lies under the close button.
TEST_F(TimelineSettingWindowTest, TheOfferedButtonsStackClearOfTheCloseButton) {
  // Inactive buttons are searched too, so that a hidden button is found and can be checked as
  // hidden; null then means that the template has no such button.
  auto button = [&](const char* name) -> rt::ui::UIWidget* {
    for (rt::ui::UIButton* b : menu_->GetGameObject()->GetComponentsInChildren<rt::ui::UIButton>(true))
      if (b->GetGameObject()->Name() == name) return b->GetGameObject()->GetComponent<rt::ui::UIWidget>();
    return nullptr;
  };
  struct Box {
    float left, bottom, right, top;
  };
  // Corners 0 and 2 lie opposite each other. Taking the smaller and larger value of each axis
  // gives a proper box whichever of the two comes first.
  auto box = [](const rt::ui::UIWidget* w) {
    const auto c = w->worldCorners();
    return Box{std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x), std::max(c[0].y, c[2].y)};
  };
  // The comparisons are strict, so boxes that only touch don't overlap: one from 0 to 10 and
  // another from 10 to 20 are clear of each other.
  auto overlap = [](const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
  };
  rt::ui::UIWidget* close = button("Btn_Close");
  ASSERT_NE(close, nullptr);
  const struct {
    const char* author;
    Article::Type type;
    std::vector<const char*> shown;
  } cases[] = {{kOwnId, Article::Type::USER, {"Btn_Delete"}},
               {"you", Article::Type::USER, {"Btn_Hide", "Btn_Report"}},
               {"you", Article::Type::ADMIN_TEXT, {"Btn_Hide"}}};
  // Set by the first case and kept for the rest, so each later stack is compared with the single
  // delete button's place.
  std::optional<float> middle;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.author << " " << static_cast<int>(c.type));
    menu_->Open(MakeArticle("art-1", c.author, c.type, 0), eQmWindowType::TimeLine_main);
    Frames(2);
    std::vector<Box> boxes;
    // The order of the names is also the order expected from top to bottom, as the gap check below
    // relies on it.
    for (const char* name : {"Btn_Delete", "Btn_Hide", "Btn_Report", "Btn_Share"}) {
      rt::ui::UIWidget* w = button(name);
      ASSERT_NE(w, nullptr) << name;
      const bool offered = std::find_if(c.shown.begin(), c.shown.end(),
                                        [&](const char* n) { return std::string(n) == name; }) != c.shown.end();
      // All four buttons are checked in each case, so one that should be hidden, such as
      // Btn_Share, fails the test if it shows.
      ASSERT_EQ(w->GetGameObject()->ActiveInHierarchy(), offered) << name;
      if (!offered) continue;
      boxes.push_back(box(w));
      EXPECT_FALSE(overlap(boxes.back(), box(close))) << name << " lies under the close button";
    }
    for (size_t i = 1; i < boxes.size(); ++i) {
      // The upper button's lower edge less the lower one's upper edge, with y growing upwards.
      // With edges at 50 and 45 the gap is 5, which passes for a button 10 high; a hidden button's
      // place left between them would make the gap larger than a button.
      const float gap = boxes[i - 1].bottom - boxes[i].top;
      EXPECT_GT(gap, 0.f) << "one under the other";
      EXPECT_LT(gap, boxes[i].top - boxes[i].bottom) << "no empty place between them";
    }
    // The middle of the whole stack: from 60 at the top to 20 at the bottom it is 40, whether one
    // button or two fill it. Each case offers at least one button, so front and back exist.
    const float at = (boxes.front().top + boxes.back().bottom) / 2;
    if (!middle) middle = at;
    EXPECT_NEAR(at, *middle, 0.01f) << "the offered buttons stand where the others stood";
  }
}

}  // namespace
