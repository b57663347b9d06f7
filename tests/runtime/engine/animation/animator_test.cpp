/*
 * Steps an engine harness by chosen amounts of time and checks how far animator states, legacy
 * clips, audio sources and particle systems have got. h.Step takes a number of frames and the
 * seconds of each, so the expected times can be worked out by hand. The fixture writes state
 * entries and exits into one list, which lets tests check their order. Animator requests wait for
 * the next step, whereas clips, sounds and particle systems count as playing as soon as Play
 * returns.
 */
#include <gtest/gtest.h>

#include "engine_harness.h"
#include "runtime/engine/animation/animator.h"
#include "runtime/engine/audio/audio.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/particle_system.h"
#include "runtime/engine/time.h"

namespace engine_test {
namespace {

using rt::Animator;

// Lengths are in seconds. A state answers to its bare name and to its path with the layer in
// front, so "Show" and "UI.Show" are the same state.
const char* kController = R"({"layers": [{"name": "UI", "default": "Idle", "states": [
  {"name": "Idle", "length": 1, "loop": true},
  {"name": "Show", "length": 0.5},
  {"name": "Hide", "length": 0.25}]}]})";

class AnimatorTest : public ::testing::Test {
 protected:
  // This is in SetUp because a fatal ASSERT cannot stand in a constructor; when it fails here, the
  // test body is not run.
  void SetUp() override {
    std::string error;
    controller = rt::AnimatorController::FromJson("Window", kController, &error);
    ASSERT_TRUE(controller) << error;
    animator = rt::GameObject::Create("window")->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(controller);
    entered = animator->StateEntered().Connect([this](Animator&, int, const rt::AnimatorStateInfo& s) {
      // Any state other than Show and Hide is written as Idle, so a state added to the controller
      // needs its own case here and in the exit listener.
      events.push_back("enter " + std::string(s.IsName("UI.Show") ? "Show" : s.IsName("Hide") ? "Hide" : "Idle"));
    });
    exited = animator->StateExited().Connect([this](Animator&, int, const rt::AnimatorStateInfo& s) {
      events.push_back("exit " + std::string(s.IsName("UI.Show") ? "Show" : s.IsName("Hide") ? "Hide" : "Idle"));
    });
  }
  testing_support::EngineHarness h;
  std::shared_ptr<rt::AnimatorController> controller;
  Animator* animator = nullptr;
  std::vector<std::string> events;
  // Declared after the list the listeners write to, so the connections are cut before that list is
  // destroyed. The harness, declared first, goes last.
  rt::ScopedConnection entered, exited;
};

TEST_F(AnimatorTest, CrossFadeReachesItsStateAndTellsTheWatchers) {
  EXPECT_TRUE(animator->HasController());
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  animator->CrossFade(Animator::StringToHash("UI.Show"), 0.25f);  // a quarter of Idle: 0.25 s
  EXPECT_FALSE(animator->IsInTransition(0)) << "requests are carried out in the frame's update";
  h.Step(1, 0.1);
  EXPECT_TRUE(animator->IsInTransition(0));
  EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("UI.Show"));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  // The target is entered when the fade begins, while Idle is still the current state; Idle's exit
  // follows when the fade is over.
  EXPECT_EQ(events, std::vector<std::string>{"enter Show"});
  // Now 0.3 s have passed, more than the fade's 0.25 s, so Show has become the current state.
  h.Step(2, 0.1);
  EXPECT_FALSE(animator->IsInTransition(0));
  rt::AnimatorStateInfo now = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(now.IsName("Show"));
  EXPECT_NEAR(now.normalizedTime, 0.3f / 0.5f, 1e-4f) << "the target played from the fade's start";
  EXPECT_EQ(events, (std::vector<std::string>{"enter Show", "exit Idle"}));
  // Outside a transition there is no next state, and its hash is 0.
  EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).fullPathHash, 0);
  h.Step(10, 0.1);
  EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f) << "not looping: runs past 1";
}

TEST_F(AnimatorTest, PlayByNameAtOnceDisabledAndUnknownStates) {
  // The third argument is a start point as a fraction of the state: 0.5 of Hide. One step of 0.05
  // s adds 0.05 / 0.25 = 0.2, which gives 0.7.
  animator->Play("Hide", 0, 0.5f);
  h.Step(1, 0.05);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("UI.Hide"));
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f + 0.05f / 0.25f, 1e-4f);
  // With no fade the old state is left before the new one is entered, the reverse of the order in
  // a cross-fade.
  EXPECT_EQ(events, (std::vector<std::string>{"exit Idle", "enter Hide"}));
  animator->SetEnabled(false);
  h.Step(1, 0.05);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.7f, 1e-4f) << "disabled: frozen";
  animator->SetEnabled(true);
  // A request for an unknown state is dropped and the current state goes on.
  animator->Play("Nope");
  h.Step(1, 0.05);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Hide"));
  std::string error;
  // The default must be one of the layer's listed states; otherwise no controller is made and the
  // error names the missing state.
  EXPECT_FALSE(rt::AnimatorController::FromJson("bad", R"({"layers": [{"name": "L", "default": "X", "states": []}]})", &error));
  EXPECT_NE(error.find("no state X"), std::string::npos) << error;
}

TEST_F(AnimatorTest, LegacyClipsPlayByName) {
  auto* anim = animator->GetGameObject()->AddComponent<rt::Animation>();
  anim->AddClip({"pop", 0.3f, false});
  anim->AddClip({"spin", 1.0f, true});
  EXPECT_FALSE(anim->Play("none"));
  ASSERT_TRUE(anim->Play("pop"));
  EXPECT_TRUE(anim->IsPlaying("pop"));
  // 0.2 s into a clip of 0.3 s it still plays; two more steps bring it to 0.4 s, past its end.
  h.Step(2, 0.1);
  EXPECT_TRUE(anim->IsPlaying());
  h.Step(2, 0.1);
  EXPECT_FALSE(anim->IsPlaying()) << "a clip that does not loop ends";
  anim->Play("spin");
  h.Step(30, 0.1);
  EXPECT_TRUE(anim->IsPlaying("spin"));
}

TEST_F(AnimatorTest, AudioSourcesPlayForTheirClipLengthInUnscaledTime) {
  auto* source = animator->GetGameObject()->AddComponent<rt::AudioSource>();
  auto clip = std::make_shared<rt::AudioClip>("click", 0.5f);
  source->SetClip(clip);
  source->Play();
  rt::Time::SetTimeScale(0);
  // The clip lasts 0.5 s. At a time scale of 0 these steps still carry it to 0.4 s, and the next
  // one passes its end.
  h.Step(2, 0.2);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->Time(), 0.4f, 1e-4f) << "the time scale does not slow sound";
  h.Step(1, 0.2);
  EXPECT_FALSE(source->IsPlaying());
  rt::Time::SetTimeScale(1);
  source->SetLoop(true);
  source->SetPitch(2);
  source->Play();
  // 0.3 s at pitch 2 is 0.6 s of sound; less one loop of 0.5 s, that leaves the position at 0.1 s.
  h.Step(3, 0.1);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->Time(), 0.1f, 1e-4f) << "looped after 0.5 s at double pitch";
  source->Pause();
  h.Step(1, 0.1);
  EXPECT_NEAR(source->Time(), 0.1f, 1e-4f);
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  // A one-shot counts as playing even though the source itself has just been stopped.
  source->PlayOneShot(clip);
  EXPECT_TRUE(source->IsPlaying());

  // A PCM WAV clip: 8000 Hz mono 16-bit, 4000 samples = 0.5 s.
  std::vector<uint8_t> wav = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0,
                              1, 0, 1, 0, 0x40, 0x1F, 0, 0, 0x80, 0x3E, 0, 0, 2, 0, 16, 0,
                              'd', 'a', 't', 'a', 0x40, 0x1F, 0, 0};
  // The header above is 44 bytes. The 8000 zero bytes added here are the 4000 two-byte samples.
  wav.resize(wav.size() + 8000);
  auto fromWav = rt::AudioClip::FromWav("beep", wav);
  ASSERT_TRUE(fromWav);
  EXPECT_NEAR(fromWav->Length(), 0.5f, 1e-5f);
  // 60 bytes keep the whole header but just 16 bytes of sound, so the data chunk claims more than
  // the buffer holds and must be refused.
  std::vector<uint8_t> cut(wav.begin(), wav.begin() + 60);
  std::string error;
  EXPECT_FALSE(rt::AudioClip::FromWav("cut", cut, &error));
  EXPECT_NE(error.find("past the end"), std::string::npos) << error;
}

TEST_F(AnimatorTest, ParticleSystemsLiveForDelayPlusDurationUnlessLooping) {
  rt::GameObject* fx = rt::GameObject::Create("fx");
  auto* ps = fx->AddComponent<rt::ParticleSystem>();  // plays on awake, loops by default
  ps->SetLoop(false);
  ps->SetDuration(1);
  ps->SetStartDelay(0.5f);
  rt::GameObject* child = rt::GameObject::Create("spark");
  child->SetParent(fx, false);
  auto* spark = child->AddComponent<rt::ParticleSystem>();
  // The child plays and loops by default too, and IsAlive counts children unless told otherwise,
  // so it must be stopped or the parent would never read as finished.
  spark->Stop(false, rt::ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_TRUE(ps->IsPlaying());
  // After 1.0 s the system is inside its 0.5 s delay plus 1 s duration; six more steps make 1.6 s,
  // past the 1.5 s total.
  h.Step(10, 0.1);
  EXPECT_TRUE(ps->IsAlive());
  EXPECT_TRUE(ps->IsEmitting());
  h.Step(6, 0.1);
  EXPECT_FALSE(ps->IsAlive()) << "after delay + duration";
  EXPECT_TRUE(ps->IsStopped());

  ps->SetSimulationSpeed(2);
  ps->SetStartLifetime(0.4f);
  ps->Play();  // the child too
  EXPECT_TRUE(spark->IsPlaying());
  h.Step(8, 0.1);  // 1.6 s of simulation
  // False leaves the child running, and without the clear behaviour the particles already out live
  // on to their own end.
  ps->Stop(false);
  EXPECT_TRUE(ps->IsAlive(false)) << "its last particles still live";
  EXPECT_FALSE(ps->IsEmitting());
  // At double speed this is 0.4 s of simulation, the whole lifetime of a particle, so none of the
  // parent's are left.
  h.Step(2, 0.1);
  EXPECT_TRUE(ps->IsAlive()) << "the child loops and keeps the tree alive";
  EXPECT_FALSE(ps->IsAlive(false));
  ps->Stop(true, rt::ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(ps->IsAlive());
}

}  // namespace
}  // namespace engine_test
