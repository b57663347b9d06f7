#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "engine_harness.h"
#include "runtime/desktop/audio_bridge.h"
#include "runtime/desktop/audio_mixer.h"
#include "runtime/engine/application.h"
#include "runtime/engine/audio/audio.h"
#include "runtime/engine/game_object.h"

namespace {

using rt::desktop::AudioBridge;
using rt::desktop::AudioMixer;
using rt::desktop::VoiceSettings;

// A PCM WAV file: `bits` per sample, the samples as stored (little-endian, 8-bit unsigned).
std::vector<uint8_t> Wav(int rate, int channels, int bits, const std::vector<int>& samples) {
  std::vector<uint8_t> b;
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&](uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
  };
  const uint32_t data = static_cast<uint32_t>(samples.size() * bits / 8);
  b.insert(b.end(), {'R', 'I', 'F', 'F'});
  u32(36 + data);
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  u32(16);
  u16(1);
  u16(static_cast<uint32_t>(channels));
  u32(static_cast<uint32_t>(rate));
  u32(static_cast<uint32_t>(rate * channels * bits / 8));
  u16(static_cast<uint32_t>(channels * bits / 8));
  u16(static_cast<uint32_t>(bits));
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  u32(data);
  for (int s : samples) {
    if (bits == 8) {
      b.push_back(static_cast<uint8_t>(s));
    } else {
      u16(static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(s))));
    }
  }
  return b;
}

std::shared_ptr<rt::AudioClip> Clip(const std::vector<uint8_t>& wav) {
  std::string error;
  auto clip = rt::AudioClip::FromWav("clip", wav, &error);
  EXPECT_TRUE(clip) << error;
  return clip;
}

// Clip A: mono 48 kHz, four samples. Clip B: stereo 24 kHz (half the output rate: every
// second output frame falls between two of its frames), two frames.
std::shared_ptr<rt::AudioClip> ClipA() { return Clip(Wav(48000, 1, 16, {16384, -16384, 8192, 0})); }
std::shared_ptr<rt::AudioClip> ClipB() { return Clip(Wav(24000, 2, 16, {0, 16384, 8192, -8192})); }

std::vector<float> Mix(AudioMixer& m, int frames) {
  std::vector<float> out(static_cast<size_t>(frames) * 2, 99.0f);  // every sample is written
  m.Mix(out.data(), frames);
  return out;
}

TEST(AudioMixerTest, WavClipsAreDecodedOnceToSixteenBits) {
  auto b = ClipB();
  ASSERT_TRUE(b);
  EXPECT_EQ(b->Frequency(), 24000);
  EXPECT_EQ(b->Channels(), 2);
  EXPECT_THAT(b->Samples(), ::testing::ElementsAre(0, 16384, 8192, -8192));
  auto eight = Clip(Wav(8000, 1, 8, {128, 255, 0}));
  ASSERT_TRUE(eight);
  EXPECT_THAT(eight->Samples(), ::testing::ElementsAre(0, 127 << 8, -32768));
}

TEST(AudioMixerTest, TwoKnownClipsMixSampleBySample) {
  AudioMixer m(48000);
  const auto clipA = ClipA();
  VoiceSettings a;
  a.volume = 0.5f;
  m.SetVoice(1, clipA, a);
  VoiceSettings b;
  b.loop = true;
  m.SetVoice(2, ClipB(), b);
  const std::vector<float> out = Mix(m, 6);
  // A (mono, on both sides, times 0.5): 0.25, -0.25, 0.125, 0, then it has ended.
  // B (L, R) at positions 0, 0.5, 1, 1.5 (the frame after the last is the first again: it loops),
  // 2 = 0, 2.5 = 0.5: (0, .5), (.125, .125), (.25, -.25), (.125, .125), (0, .5), (.125, .125).
  const float want[] = {0.25f + 0.0f,    0.25f + 0.5f,   -0.25f + 0.125f, -0.25f + 0.125f,
                        0.125f + 0.25f,  0.125f - 0.25f, 0.0f + 0.125f,   0.0f + 0.125f,
                        0.0f,            0.5f,           0.125f,          0.125f};
  ASSERT_EQ(out.size(), std::size(want));
  for (size_t i = 0; i < out.size(); ++i) EXPECT_FLOAT_EQ(out[i], want[i]) << "sample " << i;
  EXPECT_TRUE(m.IsFinished(1));
  EXPECT_FALSE(m.IsFinished(2));
  // A finished voice stays silent until it is set to start again (or given another clip).
  m.SetVoice(1, clipA, a);
  EXPECT_TRUE(m.IsFinished(1));
  m.SetVoice(1, clipA, a, /*restart=*/true);
  EXPECT_FALSE(m.IsFinished(1));
  EXPECT_FLOAT_EQ(Mix(m, 1)[0], 0.25f + 0.25f);  // A from its start, B (looping) at its frame 1
}

TEST(AudioMixerTest, AVoiceThatEndsWithoutLoopingFadesToSilenceInItsLastStep) {
  AudioMixer m(48000);
  VoiceSettings b;  // not looping: between the last frame and the end comes silence
  m.SetVoice(2, ClipB(), b);
  const std::vector<float> out = Mix(m, 5);
  const float want[] = {0, 0.5f, 0.125f, 0.125f, 0.25f, -0.25f, 0.125f, -0.125f, 0, 0};
  for (size_t i = 0; i < out.size(); ++i) EXPECT_FLOAT_EQ(out[i], want[i]) << "sample " << i;
  EXPECT_TRUE(m.IsFinished(2));
}

TEST(AudioMixerTest, PauseHoldsThePlaceAndPitchVolumeAndMuteShapeTheSound) {
  AudioMixer m(48000);
  auto a = ClipA();
  VoiceSettings s;
  m.SetVoice(1, a, s);
  EXPECT_FLOAT_EQ(Mix(m, 1)[0], 0.5f);
  s.paused = true;
  m.SetVoice(1, a, s);
  EXPECT_THAT(Mix(m, 3), ::testing::Each(0.0f));
  s.paused = false;
  m.SetVoice(1, a, s);
  EXPECT_FLOAT_EQ(Mix(m, 1)[0], -0.5f);  // the second sample: the pause kept the place

  // Pitch 2 steps two samples a frame; the master volume scales everything.
  s.pitch = 2;
  m.SetVoice(1, a, s, /*restart=*/true);
  m.SetMasterVolume(0.5f);
  std::vector<float> out = Mix(m, 2);
  EXPECT_FLOAT_EQ(out[0], 0.25f);
  EXPECT_FLOAT_EQ(out[2], 0.125f);
  m.SetMuted(true);
  m.SetVoice(1, a, s, true);
  EXPECT_THAT(Mix(m, 2), ::testing::Each(0.0f));
  m.SetMuted(false);
  EXPECT_FLOAT_EQ(Mix(m, 1)[0], 0.25f);  // muting did not move it
}

TEST(AudioMixerTest, LoudSumsAreClippedAndFinishedOneShotsAreDropped) {
  AudioMixer m(48000);
  auto loud = std::make_shared<rt::AudioClip>("loud", 1.0f / 48000, 48000, 1);
  loud->SetSamples({32767});
  VoiceSettings one;
  one.removeWhenFinished = true;
  m.SetVoice(1, loud, one);
  m.SetVoice(2, loud, one);
  VoiceSettings kept;
  m.SetVoice(3, loud, kept);
  EXPECT_FLOAT_EQ(Mix(m, 1)[0], 1.0f);
  EXPECT_EQ(m.VoiceCount(), 3);
  m.RemoveFinishedOneShots();
  EXPECT_EQ(m.VoiceCount(), 1);
  EXPECT_TRUE(m.HasVoice(3));
}

class AudioBridgeTest : public ::testing::Test {
 protected:
  AudioBridgeTest() {
    source = rt::GameObject::Create("speaker")->AddComponent<rt::AudioSource>();
    source->SetPlayOnAwake(false);
    h.Step();
  }
  ~AudioBridgeTest() override {
    rt::AudioListener::SetVolume(1);
    rt::AudioListener::SetPause(false);
    rt::Application::SetPaused(false);
  }
  float First() {
    bridge.Sync();
    return Mix(mixer, 1)[0];
  }

  testing_support::EngineHarness h;
  AudioMixer mixer{48000};
  AudioBridge bridge{mixer};
  rt::AudioSource* source = nullptr;
};

TEST_F(AudioBridgeTest, APlayingSourceIsHeardWithItsVolumeAndTheListenersAndStopsWithIt) {
  source->SetClip(ClipA());
  source->SetVolume(0.5f);
  EXPECT_FLOAT_EQ(First(), 0.0f);  // not playing yet
  EXPECT_EQ(mixer.VoiceCount(), 0);
  source->Play();
  EXPECT_FLOAT_EQ(First(), 0.25f);
  rt::AudioListener::SetVolume(0.5f);
  EXPECT_FLOAT_EQ(First(), -0.125f);  // the next sample, at the listener's half
  source->Play();                     // from the start again
  EXPECT_FLOAT_EQ(First(), 0.125f);
  source->SetMute(true);
  EXPECT_FLOAT_EQ(First(), 0.0f);
  source->Stop();
  bridge.Sync();
  EXPECT_EQ(mixer.VoiceCount(), 0);
}

TEST_F(AudioBridgeTest, PausesHoldTheSound) {
  source->SetClip(ClipA());
  source->Play();
  EXPECT_FLOAT_EQ(First(), 0.5f);
  source->Pause();
  EXPECT_FLOAT_EQ(First(), 0.0f);
  source->UnPause();
  rt::Application::SetPaused(true);  // the window minimised
  EXPECT_FLOAT_EQ(First(), 0.0f);
  rt::Application::SetPaused(false);
  rt::AudioListener::SetPause(true);
  EXPECT_FLOAT_EQ(First(), 0.0f);
  rt::AudioListener::SetPause(false);
  EXPECT_FLOAT_EQ(First(), -0.5f);
}

TEST_F(AudioBridgeTest, AOneShotIsItsOwnVoiceAndGoesWhenItEnds) {
  source->SetVolume(0.5f);
  source->PlayOneShot(ClipA(), 0.5f);
  EXPECT_EQ(mixer.VoiceCount(), 1);
  EXPECT_FLOAT_EQ(First(), 0.125f);
  std::vector<float> rest = Mix(mixer, 8);
  EXPECT_FLOAT_EQ(rest[0], -0.125f);
  bridge.Sync();
  EXPECT_EQ(mixer.VoiceCount(), 0);
}

TEST_F(AudioBridgeTest, ADestroyedSourceLeavesTheMix) {
  source->SetClip(ClipA());
  source->SetLoop(true);
  source->Play();
  EXPECT_NE(First(), 0.0f);
  rt::Object::Destroy(source->GetGameObject());
  h.Step();
  bridge.Sync();
  EXPECT_EQ(mixer.VoiceCount(), 0);
}

}  // namespace
