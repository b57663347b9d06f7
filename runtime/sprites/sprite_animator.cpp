/*
 * Turns elapsed scaled time into a frame of the current clip and shows it on the sprite of the
 * same object. Play resolves the clip's sprite names to ids once; after that, Update adds the
 * frame's time, FrameAt maps it to a frame and ShowFrame changes the sprite when that frame
 * differs. current_ indexes clips without a further check, so clips must not shrink or be
 * reordered while one plays.
 */
#include "runtime/sprites/sprite_animator.h"

#include <cmath>

#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/time.h"
#include "runtime/sprites/base_sprite.h"

namespace rt::sprites {

namespace {
bool& AllPausedFlag() {
  static bool paused = false;
  return paused;
}
}  // namespace

void SpriteAnimator::SetAllPaused(bool paused) { AllPausedFlag() = paused; }
bool SpriteAnimator::AllPaused() { return AllPausedFlag(); }

const SpriteAnimationClip* SpriteAnimator::CurrentClip() const {
  return current_ >= 0 ? &clips[static_cast<size_t>(current_)] : nullptr;
}

bool SpriteAnimator::Play(std::string_view clipName) {
  for (size_t i = 0; i < clips.size(); ++i) {
    if (clips[i].name != clipName) continue;
    current_ = static_cast<int>(i);
    time_ = 0;
    // Clearing the shown frame lets ShowFrame(0) get past its same-frame test when a clip is
    // restarted.
    frame_ = -1;
    frameIds_.clear();
    BaseSprite* sprite = GetGameObject() ? GetGameObject()->GetComponent<BaseSprite>() : nullptr;
    SpriteCollectionData* inst = sprite ? sprite->CollectionInst() : nullptr;
    for (const std::string& name : clips[i].frames) {
      const int id = inst ? inst->GetSpriteIdByName(name, -1) : -1;
      if (id < 0) rt::Debug::LogWarning("Sprite animation " + clips[i].name + ": no sprite " + name, this);
      // A missing sprite still takes a slot, as -1, so ids stay aligned with the clip's frames;
      // ShowFrame then leaves the previous picture up.
      frameIds_.push_back(id);
    }
    ShowFrame(0);
    return true;
  }
  return false;
}

void SpriteAnimator::Stop() {
  current_ = -1;
  frame_ = -1;
  time_ = 0;
}

void SpriteAnimator::Start() {
  if (playAutomatically && !Playing() && !defaultClip.empty()) Play(defaultClip);
}

int SpriteAnimator::FrameAt(float time, bool& finished) const {
  const SpriteAnimationClip& clip = clips[static_cast<size_t>(current_)];
  const int n = static_cast<int>(clip.frames.size());
  finished = false;
  if (n == 0 || clip.fps <= 0) return 0;
  const int step = static_cast<int>(std::floor(time * clip.fps));
  switch (clip.wrapMode) {
    case SpriteAnimationClip::WrapMode::Loop:
      return step % n;
    case SpriteAnimationClip::WrapMode::Once:
      if (step >= n) {
        finished = true;
        return n - 1;
      }
      return step;
    case SpriteAnimationClip::WrapMode::PingPong: {
      // One frame would give a period of 0 and a division by zero below.
      if (n == 1) return 0;
      const int period = 2 * (n - 1);
      const int p = step % period;
      // With 4 frames the period is 6, so steps 0 to 6 show 0, 1, 2, 3, 2, 1, 0.
      return p < n ? p : period - p;
    }
  }
  return 0;
}

void SpriteAnimator::Update() {
  if (current_ < 0 || paused_ || AllPaused()) return;
  time_ += rt::Time::DeltaTime();
  bool finished = false;
  const int frame = FrameAt(time_, finished);
  ShowFrame(frame);
  if (finished) {
    // The clip is copied and playback stopped before the callback, which may therefore start
    // another clip or change clips.
    const SpriteAnimationClip clip = clips[static_cast<size_t>(current_)];
    Stop();
    if (animationCompleted) animationCompleted(*this, clip);
  }
}

void SpriteAnimator::ShowFrame(int frame) {
  if (frame == frame_ || frame < 0 || frame >= static_cast<int>(frameIds_.size())) return;
  frame_ = frame;
  const int id = frameIds_[static_cast<size_t>(frame)];
  if (id < 0) return;
  if (BaseSprite* sprite = GetGameObject()->GetComponent<BaseSprite>()) sprite->SetSpriteId(id);
}

}  // namespace rt::sprites
