#pragma once
// Flip-book animation of a sprite on the same object: clips of sprite names shown at a frame
// rate, in scaled time. One switch (SetAllPaused) holds every animator where it is, as the field
// does when it is zoomed far out; each animator has its own pause as well.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/enum_names.h"
#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"

namespace rt::sprites {

class BaseSprite;

#define RT_SPRITE_CLIP_WRAP(X) X(Loop) X(Once) X(PingPong)

struct SpriteAnimationClip {
  RT_DESCRIBED(SpriteAnimationClip);
  RT_NESTED_ENUM(WrapMode, int32_t, RT_SPRITE_CLIP_WRAP);
  std::string name;
  std::vector<std::string> frames;  // sprite names of the sprite's collection
  float fps = 12;
  WrapMode wrapMode = WrapMode::Loop;
};

class SpriteAnimator : public rt::Cloneable<SpriteAnimator> {
 public:
  RT_DESCRIBED(SpriteAnimator);
  std::vector<SpriteAnimationClip> clips;
  std::string defaultClip;
  bool playAutomatically = false;
  // Called when a Once clip shows its last frame's time out.
  std::function<void(SpriteAnimator&, const SpriteAnimationClip&)> animationCompleted;

  // Starts the clip from its first frame; false (nothing changes) for an unknown name.
  bool Play(std::string_view clipName);
  void Stop();
  void Pause() { paused_ = true; }
  void Resume() { paused_ = false; }
  bool Playing() const { return current_ >= 0; }
  bool Paused() const { return paused_; }
  const SpriteAnimationClip* CurrentClip() const;
  // The frame now shown, -1 when nothing plays.
  int CurrentFrame() const { return frame_; }
  float ClipTime() const { return time_; }

  // Holds (or releases) every sprite animation at once.
  static void SetAllPaused(bool paused);
  static bool AllPaused();

 protected:
  void Start() override;
  void Update() override;

 private:
  void ShowFrame(int frame);
  int FrameAt(float time, bool& finished) const;

  int current_ = -1;
  int frame_ = -1;
  float time_ = 0;
  bool paused_ = false;
  std::vector<int> frameIds_;  // the current clip's sprite ids
};

}  // namespace rt::sprites
