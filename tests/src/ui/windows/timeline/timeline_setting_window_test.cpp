// The article and comment menu made from its template over the loopback server: what it offers
// for own, others' and operator articles and for comments, the question each choice asks, and
// the request only a yes sends.

#include <gtest/gtest.h>

#include "../../../social_requests_fixture.h"
#include "../../../timeline_windows_fake.h"
#include "../windows_stage.h"
#include "context/timeline/cd_timeline.h"
#include "gamedata/tables/ref_message_box.h"
#include "ui/windows/timeline/qm_ui_window_timeline_setting.h"

namespace {

using Quenmar::GameData::Ref_MessageBox;
using Menu = QmUIWindowTimelineSetting;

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
  static std::shared_ptr<Article> MakeArticle(const char* id, const char* author, Article::Type type, int comments) {
    auto a = std::make_shared<Article>();
    a->articleId = std::string(id);
    a->authorId = std::string(author);
    a->type = type;
    a->commentCount = comments;
    return a;
  }
  struct Offer {
    bool del, hide, report;
    bool operator==(const Offer&) const = default;
  };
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
  const Case cases[] = {{kOwnId, Article::Type::USER, {true, false, false}},
                        {kOwnId, Article::Type::ADMIN_TEXT, {false, false, false}},
                        {"you", Article::Type::GAME_FEED, {false, true, true}},
                        {"you", Article::Type::ADMIN_IMAGE, {false, true, false}}};
  for (const Case& c : cases) {
    menu_->Open(MakeArticle("art-1", c.author, c.type, 0), eQmWindowType::TimeLine_main);
    EXPECT_TRUE(Offered() == c.offer) << c.author << " " << static_cast<int>(c.type);
  }
  auto own = std::make_shared<Comment>();
  own->articleId = std::string("art-1");
  own->commentNo = 4;
  own->commenterId = std::string(kOwnId);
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
  menu_->OnClickDelete();
  EXPECT_EQ(LastBox(), static_cast<int32_t>(Ref_MessageBox::Timeline_Delete_Include_Reply_Ask));
  Ui().Shown().back()->Close(QmMsgBoxAnswer::Cancel);
  ASSERT_TRUE(QueueIdle());
  EXPECT_TRUE(Bodies("dovrel_social://v1/timeline/article/removeArticle").empty());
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
  ASSERT_TRUE(Pump([&] { return !Bodies("dovrel_social://v1/timeline/article/reportArticle").empty(); }));
  EXPECT_EQ(Text(Bodies("dovrel_social://v1/timeline/article/reportArticle").back(), "reportType"), "1");
  Frames(3);
  menu_->OnClickShare();
  Frames(5);
  EXPECT_FALSE(menu_->IsShowWindow());
}

}  // namespace
