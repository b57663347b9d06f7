/*
 * Checks how CDPostBox turns its new-mail and empty flags into a balloon and mailbox animations.
 * The fixture points the static hooks at its own members, so a test sets the mailbox or tutorial
 * flag, calls the box and reads back what the hooks recorded.
 */
#include "context/postbox/cd_post_box.h"
#include "player_fixture.h"

namespace player_test {
namespace {

// The home's mailbox as the field world would show it.
class PostBoxTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    QmPostBoxNeighbours::HasMailboxObject = [this] { return hasMailbox_; };
    QmPostBoxNeighbours::RemoveNewMailBalloon = [this] { balloon_ = false; };
    QmPostBoxNeighbours::ShowNewMailBalloon = [this] { balloon_ = true; };
    QmPostBoxNeighbours::PlayMailboxAnimation = [this](const std::string& a) { animations_.push_back(a); };
    QmPostBoxNeighbours::IsTutorialRunning = [this] { return tutorial_; };
  }
  void TearDown() override {
    // The hooks capture this fixture, so they are reset while it still exists; one left set would
    // write into a destroyed object when next called.
    QmPostBoxNeighbours::Reset();
    PlayerTest::TearDown();
  }
  bool hasMailbox_ = true, balloon_ = false, tutorial_ = false;
  std::vector<std::string> animations_;
  CDPostBox box_;
};

TEST_F(PostBoxTest, NewMailOpensTheMailboxAndShowsItsBalloonOutsideTheTutorial) {
  box_.SetNewPostState(true);
  EXPECT_TRUE(box_.IsNewPost());
  EXPECT_TRUE(balloon_);
  EXPECT_EQ(animations_, (std::vector<std::string>{"so_state02_stand01"}));
  box_.SetNewPostState(false);
  EXPECT_FALSE(balloon_);
  tutorial_ = true;
  animations_.clear();
  box_.SetNewPostState(true);
  EXPECT_TRUE(box_.IsNewPost());
  // During the tutorial the new-mail flag is still stored, but neither the balloon nor the
  // animation follows it.
  EXPECT_FALSE(balloon_);
  EXPECT_TRUE(animations_.empty());
}

TEST_F(PostBoxTest, EmptyStateAndRefreshFollowTheFlags) {
  box_.SetPostBoxStateClose(true);
  EXPECT_TRUE(box_.IsEmpyt());
  EXPECT_EQ(animations_.back(), "so_state01_stand01");
  box_.RefreshPostBoxObject();  // no new mail: the empty state again
  EXPECT_EQ(animations_.size(), 2u);
  EXPECT_EQ(animations_.back(), "so_state01_stand01");
  box_.OnWindowOpened(7);
  EXPECT_EQ(box_.PostMaxCount(), 100);
  EXPECT_EQ(box_.PostCurCount(), 7);
  // A home without a mailbox object ignores every change.
  hasMailbox_ = false;
  animations_.clear();
  box_.SetNewPostState(true);
  box_.SetPostBoxStateClose(false);
  EXPECT_TRUE(animations_.empty());
  // The empty flag was true since the first call, so it reads false here because the box stores
  // its state without a mailbox object too; only the animation is held back.
  EXPECT_FALSE(box_.IsEmpyt());
}

}  // namespace
}  // namespace player_test
