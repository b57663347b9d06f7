// The play start's NPC manager step: the manager's set-up runs inside the step and is waited for,
// and the step ends one frame after it (or one frame after it began when there is no set-up).

#include <gtest/gtest.h>

#include "flow/qm_flow_play_start.h"
#include "src/task_fixture.h"

namespace {

class NpcManagerStepTest : public TaskTest {
 protected:
  ~NpcManagerStepTest() override { PlayStartFieldSeam().Reset(); }
  // Frames from the group's play to its end, with `next` placed after the NPC step.
  int Play() {
    QmTaskGroup* group = QmTaskGroup::MakeTaskGroup("PlayStart", nullptr, false);
    rt::Ref<QmTaskGroup> held(group);
    EXPECT_TRUE(group->Begin("k", nullptr));
    group->AddTaskAtLast(std::make_shared<QmTask_NPCManagerInit>(100));
    group->AddTaskAtLast(Step("next"));
    const int start = rt::Time::FrameCount();
    EXPECT_TRUE(group->Play("k"));
    EXPECT_TRUE(RunUntilIdle(held));
    return rt::Time::FrameCount() - start;
  }
};

rt::Routine SetUpOverFrames(int frames, int* done) {
  for (int i = 0; i < frames; ++i) {
    rt::NextFrame f;
    co_await f;
  }
  ++*done;
}

TEST_F(NpcManagerStepTest, TheSetUpIsWaitedForAndTheStepEndsAFrameAfterIt) {
  const int without = Play();
  EXPECT_EQ(trace_, Trace{"next"});

  int done = 0;
  struct NpcManager final : IQmPlayStartField {
    int* done;
    explicit NpcManager(int* done) : done(done) {}
    std::optional<rt::Routine> InitMyPets() override { return std::nullopt; }
    bool HasNPCManager() override { return true; }
    rt::Routine NPCManagerInit() override { return SetUpOverFrames(4, done); }
    std::optional<rt::Routine> SpawnFriendVisitManager() override { return std::nullopt; }
  };
  PlayStartFieldSeam().Install(std::make_shared<NpcManager>(&done));
  trace_.clear();
  steps_.clear();
  const int with = Play();
  EXPECT_EQ(done, 1);
  EXPECT_EQ(trace_, Trace{"next"});
  EXPECT_EQ(with - without, 4) << "the next step waits for the whole set-up";
}

}  // namespace
