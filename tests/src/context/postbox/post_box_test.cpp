/*
 * Checks the mailbox flags of CDPostBox against one object that plays the field world, the
 * balloons and the tutorial at once. The fixture installs that object in the three seams and binds
 * references to its fields, so a test flips a flag on it, calls the box and reads the balloon flag
 * and the recorded animations.
 */
#include "context/field/qm_field_balloons.h"
#include "context/field/qm_field_world.h"
#include "context/postbox/cd_post_box.h"
#include "context/qm_context_tutorial.h"
#include "../../player_fixture.h"

namespace player_test {
namespace {

// The home field's mailbox object, its balloon and the tutorial, as the post box sees them.
struct MailboxField : QmNoFieldWorld, QmNoFieldBalloons, QmNoContextTutorial {
  bool hasMailbox = true, balloon = false, tutorial = false;
  std::vector<std::string> animations;
  bool HasMailboxObject() const override { return hasMailbox; }
  void PlayMailboxAnimation(const std::string& a) override { animations.push_back(a); }
  void RemoveNewMailBalloon() override { balloon = false; }
  void ShowNewMailBalloon() override { balloon = true; }
  bool IsTutorialRunning() const override { return tutorial; }
};

// The home's mailbox as the field world would show it.
class PostBoxTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    // The same object goes into all three seams, so whichever interface the box calls, the result
    // lands in one set of flags.
    FieldWorldSeam().Install(field_);
    FieldBalloonsSeam().Install(field_);
    ContextTutorialSeam().Install(field_);
  }
  // This must stay declared above the references: members are initialised in declaration order,
  // and the four references below bind to fields of this object.
  std::shared_ptr<MailboxField> field_ = std::make_shared<MailboxField>();
  bool& hasMailbox_ = field_->hasMailbox;
  bool& balloon_ = field_->balloon;
  bool& tutorial_ = field_->tutorial;
  std::vector<std::string>& animations_ = field_->animations;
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
  EXPECT_FALSE(balloon_);
  EXPECT_TRUE(animations_.empty());
}

TEST_F(PostBoxTest, EmptyStateAndRefreshFollowTheFlags) {
  box_.SetPostBoxStateClose(true);
  EXPECT_TRUE(box_.IsEmpyt());
  EXPECT_EQ(animations_.back(), "so_state01_stand01");
  box_.RefreshPostBoxObject();  // no new mail: the empty state again
  // The refresh plays the closed animation again although the state did not change, hence two
  // entries after one change.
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
  // Without a mailbox object the box still stores its flags: this one was true since the first
  // call and has dropped to false, while no animation was played.
  EXPECT_FALSE(box_.IsEmpyt());
}

}  // namespace
}  // namespace player_test
