#pragma once
// Plays animations of the skeleton on the same object by name, outside the animation lists: one
// animation handed over to a looping second one shortly before it ends, or a short sequence from
// standing that returns to standing.

#include <memory>
#include <string>

#include "runtime/engine/component.h"
#include "runtime/engine/routine.h"

namespace QmSpine {
class SkeletonAnimation;
}

class PlaySkletonAniFromName : public rt::Component {
 public:
  bool isLoopTrue = true;
  bool isLoopFalse = false;
  std::string hoorayAnimName, runningAnimName, running2AnimName, smellingAnimName, standAnimName,
      totteringAnimName, tottering2AnimName, walkingAnimName;
  QmSpine::SkeletonAnimation* MyskeletonAni = nullptr;

  void Init();
  // Plays `name`; with a next name, `next` takes over looping 0.4 s before `name` ends.
  void setSkeletonAnim(const std::string& name, const std::string& next);
  // From standing only: `name`, then `next` once (when given), then standing again.
  void setSkeletonAnimReturnStand(const std::string& name, const std::string& next);

 protected:
  void Start() override;

 private:
  float DurationOf(const std::string& name) const;
  static rt::Routine HandOver(rt::Ref<PlaySkletonAniFromName> self, float wait, std::string next);
  static rt::Routine ReturnStand(rt::Ref<PlaySkletonAniFromName> self, std::string name, std::string next);
};
