/*
 * Covers sound playback from three sides: pooled effects in QmSoundMgr, music players that fade in
 * and out, and interface sounds looked up by key. Effects are spawned from a pool out of a
 * template source, and the result of Play tells the cases what happened: a new instance, or the
 * template itself when nothing was spawned. Time moves just through Frames, which steps the
 * harness by 0.1 s unless told otherwise. The managers keep static state, so the fixture resets
 * them before and after each case.
 */
#include <gtest/gtest.h>

#include "assets/qm_load_asset.h"
#include "engine_harness.h"
#include "foundation/sound/qm_bgm_play.h"
#include "foundation/sound/qm_sound_mgr.h"
#include "../../foundation_fixture.h"
#include "runtime/engine/application.h"
#include "runtime/engine/assets/resources.h"
#include "runtime/engine/audio/audio.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/pool/spawn_pool.h"
#include "ui_base/shared/qm_ui_sound_manager.h"
#include "ui_base/shared/qm_ui_game_status.h"

namespace {

// The game status past the asset-bundle set-up.
struct PastBundles : QmUINoGameStatus {
  bool CurrentStatusIsAssetBundleAfter() override { return true; }
};

// The destructor body runs while the harness member still exists, so the managers are reset with
// the engine up. The registered resource templates are dropped last.
class SoundTest : public FoundationTest {
 protected:
  SoundTest() {
    rt::Application::SetPlaying(true);
    QmSoundMgr::ResetStatics();
    QmBGMPlay::ResetStatics();
    QmUISoundManager::ResetStatics();
  }
  ~SoundTest() override {
    QmUISoundManager::ResetStatics();
    QmBGMPlay::ResetStatics();
    QmSoundMgr::ResetStatics();
    rt::Resources::Reset();
  }
  // A sound template: an inactive object with a source of a clip of `seconds`.
  rt::AudioSource* Template(const std::string& name, float seconds, bool loop = false) {
    rt::GameObject* go = rt::GameObject::Create(name);
    // Inactive, so the template's own source does not sound; the cases listen to the instances
    // made from it.
    go->SetActive(false);
    auto* source = go->AddComponent<rt::AudioSource>();
    source->SetClip(std::make_shared<rt::AudioClip>(name, seconds));
    source->SetLoop(loop);
    return source;
  }
  void Frames(int n, double dt = 0.1) { harness_.Step(n, dt); }
  testing_support::EngineHarness harness_;
};

TEST_F(SoundTest, EffectsOffPlaysNothing) {
  auto options = std::make_shared<QmFixedSoundOptions>();
  SoundOptionsSeam().Install(options);
  options->fx = false;
  rt::AudioSource* click = Template("Click", 1);
  QmSoundMgr* mgr = QmSoundMgr::Get();
  ASSERT_NE(mgr, nullptr);
  // With effects off, the overloads that take a source hand the template back, while the one that
  // takes a name returns null. Neither touches the pool.
  EXPECT_EQ(mgr->Play(click), click);
  EXPECT_EQ(mgr->Play(click, rt::Vector3{1, 2, 3}, rt::Quaternion::Identity()), click);
  EXPECT_EQ(mgr->Play("Sound/Click"), nullptr);
  EXPECT_EQ(mgr->Pool->SpawnedCount(), 0);
  options->bgm = false;
  EXPECT_EQ(mgr->PlayBGM(click), click);
}

TEST_F(SoundTest, SkipPrevSoundRestartsThePlayingInstance) {
  rt::AudioSource* click = Template("Click", 1);
  QmSoundMgr* mgr = QmSoundMgr::Get();
  rt::AudioSource* first = mgr->Play(click);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(first, click);
  EXPECT_TRUE(first->IsPlaying());
  Frames(5);  // half the clip
  // Getting the template back means that no second instance was spawned. The first has played 0.5
  // s by now, so a time below 0.2 shows that it was rewound.
  EXPECT_EQ(mgr->Play(click), click);  // the instance restarted instead
  EXPECT_EQ(mgr->Pool->SpawnedCount(), 1);
  EXPECT_LT(first->Time(), 0.2f);
  // 1.5 s is more than the 1 s clip needs after its restart, so the instance has ended and a new
  // play may spawn again.
  Frames(15);  // it ends and goes back to the pool by itself
  EXPECT_EQ(mgr->Pool->SpawnedCount(), 0);
  rt::AudioSource* again = mgr->Play(click);
  ASSERT_NE(again, click);
  EXPECT_TRUE(again->IsPlaying());
}

TEST_F(SoundTest, FixedTimeLimitAndLoopingSounds) {
  rt::AudioSource* pop = Template("Pop", 5);
  QmSoundMgr* mgr = QmSoundMgr::Get();
  mgr->m_PlayLimitType = QmSoundMgr::PlayLimitType::FixedTimeLimit;
  EXPECT_NE(mgr->Play(pop), pop);
  // The limit counts from the last accepted play, not from the end of the clip: at 0.4 s a repeat
  // is refused, at 0.5 s it is accepted. The clip lasts 5 s, so both instances are still out when
  // the pool is counted.
  Frames(4);  // 0.4 s
  EXPECT_EQ(mgr->Play(pop), pop);
  Frames(1);  // 0.5 s
  EXPECT_NE(mgr->Play(pop), pop);
  EXPECT_EQ(mgr->Pool->SpawnedCount(), 2);

  rt::AudioSource* hum = Template("Hum", 1, true);
  EXPECT_NE(mgr->Play(hum), hum);
  EXPECT_NE(mgr->Play(hum), hum);  // looping: never limited, never recorded
  EXPECT_FALSE(mgr->m_PlayList.ContainsKey("Hum"));
  // Stopping returns the looping instances too, which would not end by themselves, and clears the
  // play records along with them.
  mgr->StopFXSounds();
  EXPECT_EQ(mgr->Pool->SpawnedCount(), 0);
  EXPECT_TRUE(mgr->m_PlayList.Empty());
}

TEST_F(SoundTest, PlayByNameLoadsOnceThenSpawnsFromThePool) {
  BuildInfo info;
  // Maps the "Sound" prefix to "snd", so a request for "Sound/Chime" is served by the template
  // registered as "snd/Chime". The pool still files it under the requested name.
  info.BundlePaths["Sound"] = "snd";
  QmLoadAsset::SetBuildInfo(info);
  int builds = 0;
  rt::Resources::RegisterTemplate("snd/Chime", [&](const rt::TemplateAsset&) {
    ++builds;
    rt::GameObject* go = rt::GameObject::Create("Chime");
    go->AddComponent<rt::AudioSource>()->SetClip(std::make_shared<rt::AudioClip>("chime", 0.3f));
    return go;
  });
  rt::Resources::RegisterTemplate("snd/Mute", [](const rt::TemplateAsset&) {
    return rt::GameObject::Create("Mute");
  });
  QmSoundMgr* mgr = QmSoundMgr::Get();
  rt::AudioSource* a = mgr->Play("Sound/Chime");
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(mgr->Pool->HasTemplate("Sound/Chime"));
  // 0.5 s outlasts the 0.3 s clip, so the copy is back in the pool before the second play.
  Frames(5);
  ASSERT_NE(mgr->Play("Sound/Chime"), nullptr);
  EXPECT_EQ(mgr->Play("Sound/Missing"), nullptr);
  // Crash reports are dropped until the gates are open, so this has to come before the play that
  // is expected to report.
  OpenCrashLog();
  EXPECT_EQ(mgr->Play("Sound/Mute"), nullptr);  // no audio source: a critical report
  const auto reports = QmCrashLog::Reports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].reason, "QmSoundMgr.Play [ AudioSource is null ], prefabName = Sound/Mute");
  EXPECT_EQ(builds, 1);  // the second play took the pool's copy back out
  // The build info is static and the fixture's destructor does not clear it.
  QmLoadAsset::SetBuildInfo(std::nullopt);
}

TEST_F(SoundTest, SoundPlayKeepsOnlyLoopingInstances) {
  rt::AudioSource* hum = Template("Hum", 1, true);
  rt::AudioSource* tick = Template("Tick", 1);
  rt::GameObject* holder = rt::GameObject::Create("holder");
  // The component is added to an inactive object so that soundPrefab is set before activation,
  // which is what starts the sound.
  holder->SetActive(false);
  auto* loop = holder->AddComponent<QmSoundPlay>();
  loop->soundPrefab = hum;
  rt::GameObject* other = rt::GameObject::Create("other");
  other->SetActive(false);
  auto* once = other->AddComponent<QmSoundPlay>();
  once->soundPrefab = tick;
  holder->SetActive(true);
  other->SetActive(true);
  // A looping instance is remembered because it has to be stopped later; a one-shot ends by
  // itself, so no reference is kept. Deactivating the holder returns the instance to the pool and
  // clears the reference.
  ASSERT_NE(loop->soundInst(), nullptr);
  EXPECT_EQ(once->soundInst(), nullptr);
  rt::AudioSource* inst = loop->soundInst();
  holder->SetActive(false);
  EXPECT_EQ(loop->soundInst(), nullptr);
  EXPECT_FALSE(inst->GetGameObject()->ActiveSelf());  // back in the pool
}

class BgmTest : public SoundTest {
 protected:
  // The object stays inactive until the track list and flags are set, so activation sees the
  // finished set-up. Play on awake is off to let each case choose when the music starts. The
  // candidate's volume is the level that the fade-in climbs to.
  QmBGMPlay* Player(const std::string& name, float volume, bool loop = true) {
    rt::GameObject* track = rt::GameObject::Create(name + ".track");
    track->SetActive(false);
    auto* candidate = track->AddComponent<rt::AudioSource>();
    candidate->SetClip(std::make_shared<rt::AudioClip>(name, 100));
    candidate->SetVolume(volume);
    rt::GameObject* go = rt::GameObject::Create(name);
    go->SetActive(false);
    auto* player = go->AddComponent<QmBGMPlay>();
    player->AudioSourceList = {candidate};
    player->IsPlayOnAwake = false;
    player->IsLoop = loop;
    go->SetActive(true);
    return player;
  }
};

TEST_F(BgmTest, FirstPlayFadesInOnRealTime) {
  QmBGMPlay* a = Player("A", 0.8f);
  a->Play();
  EXPECT_EQ(a->CurrentStatus(), QmBGMPlay::eStatus::Playing);
  Frames(5);  // 0.5 s
  // Half of 0.8 after 0.5 s, so the fade is linear and lasts one second. Six more frames bring it
  // to 1.1 s, past the end, where the volume holds at 0.8 and the fade mode is off.
  EXPECT_NEAR(a->currentSource->Volume(), 0.4f, 1e-4f);
  Frames(6);
  EXPECT_NEAR(a->currentSource->Volume(), 0.8f, 1e-4f);
  EXPECT_FALSE(a->IsFadeMode);
  EXPECT_TRUE(a->currentSource->IsPlaying());
}

TEST_F(BgmTest, ANewLoopingPlayerFadesTheOldOneOutAndRemovesIt) {
  QmBGMPlay* a = Player("A", 1);
  a->Play();
  // 1.2 s completes the first player's fade-in before the second one starts.
  Frames(12);
  // The removed player's raw pointer must not be used after the fade; the Ref turns false once its
  // object is destroyed.
  rt::Ref<QmBGMPlay> old = a;
  QmBGMPlay* b = Player("B", 1);
  b->Play();
  EXPECT_EQ(a->CurrentStatus(), QmBGMPlay::eStatus::Stopping);
  Frames(13);
  EXPECT_FALSE(old);
  EXPECT_EQ(QmBGMPlay::CurrentPlayList(), std::vector<QmBGMPlay*>{b});
  EXPECT_EQ(QmBGMPlay::Get(), b);
}

TEST_F(BgmTest, StopBgmKeepsALonePlayerAndPauseFreezesTheFade) {
  QmBGMPlay* a = Player("A", 1);
  a->Play();
  Frames(12);
  // The source stops at once, with no fade, and the status reads Stopping. A later Play on the
  // same player has to bring it back to Playing.
  a->StopBGM();
  EXPECT_FALSE(a->currentSource->IsPlaying());
  EXPECT_EQ(a->CurrentStatus(), QmBGMPlay::eStatus::Stopping);
  Frames(13);
  EXPECT_TRUE(a->IsAlive());  // nobody else plays: it stays
  a->Play();
  EXPECT_EQ(a->CurrentStatus(), QmBGMPlay::eStatus::Playing);
  // 0.3 s is still inside the fade-in, so the volume would move if time were counted. Five paused
  // frames must leave it unchanged, and two more after the pause must raise it.
  Frames(3);
  const float before = a->currentSource->Volume();
  rt::Application::SetPaused(true);
  Frames(5);
  EXPECT_FLOAT_EQ(a->currentSource->Volume(), before);
  rt::Application::SetPaused(false);
  Frames(2);
  EXPECT_GT(a->currentSource->Volume(), before);
}

TEST_F(SoundTest, UiSoundsByKey) {
  // The manager is withheld until the game status reports that the bundle set-up is over, which
  // the status installed next does.
  EXPECT_EQ(QmUISoundManager::Get(), nullptr);  // before the version check
  UIGameStatusSeam().Install(std::make_shared<PastBundles>());
  rt::AudioSource* first = Template("TabA", 1);
  rt::AudioSource* second = Template("TabB", 1);
  rt::GameObject* go = rt::GameObject::Create("ui-sounds");
  go->SetActive(false);
  auto* mgr = go->AddComponent<QmUISoundManager>();
  // Two entries share one key on purpose: the first in the list wins, so TabA plays and TabB does
  // not. TabB is also listed under Btn_Normal_01 and can sound through that key alone.
  mgr->UISoundDatas = {{"Btn_Tab_01", first, false}, {"Btn_Tab_01", second, false},
                       {"Btn_Normal_01", second, false}};
  go->SetActive(true);
  QmSoundMgr* fx = QmSoundMgr::Get();
  // "None", an empty key and an unknown key are all ignored without spawning anything.
  mgr->PlaySound("None");
  mgr->PlaySound("");
  mgr->PlaySound("Unknown");
  EXPECT_EQ(fx->Pool->SpawnedCount(), 0);
  mgr->PlaySound("Btn_Tab_01");
  EXPECT_TRUE(fx->m_PlayList.ContainsKey("TabA"));
  EXPECT_FALSE(fx->m_PlayList.ContainsKey("TabB"));
  // The enum form finds its entry by the enumerator's name. The play list is keyed by the
  // template's name, so TabB is what shows up there.
  mgr->PlaySound(eQmUISound::Btn_Normal_01);
  EXPECT_TRUE(fx->m_PlayList.ContainsKey("TabB"));
}

}  // namespace
