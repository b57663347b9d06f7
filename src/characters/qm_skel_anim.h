#pragma once
// The prologue's animation records played on game time: named states with the lengths the
// record lists, the completion of a state played once, and slot positions from the record. The
// prologue's scenes carry these records instead of skeleton assets; the depth and tint calls are
// kept so skeletons can take them over.

#include <functional>
#include <string>
#include <vector>

#include "runtime/base/members_decl.h"
#include "runtime/engine/math/vector3.h"

// One animation state of the record: its name and length.
struct QmSkelAnimState {
  RT_DESCRIBED(QmSkelAnimState);
  std::string Name;
  float Seconds = 1;
};

// One slot (an attach point) of the record: where it is in the animation's space.
struct QmSkelAnimSlot {
  RT_DESCRIBED(QmSkelAnimSlot);
  std::string Name;
  rt::Vector3 Position;
};

// The skeletal animation asset as the templates name it.
struct QmSkelAnimation {
  RT_DESCRIBED(QmSkelAnimation);
  std::string Name;
  std::vector<QmSkelAnimState> States;
  std::vector<QmSkelAnimSlot> Slots;
};

class QmSkelAnimRecordPlayer {
 public:
  enum class ePlayType : int32_t { Normal = 0, AutoSetting = 3 };
  explicit QmSkelAnimRecordPlayer(QmSkelAnimation animation) : animation_(std::move(animation)) {}

  // Plays the state from its start; an unknown state completes at once.
  void SetAniState(const std::string& name, ePlayType playType, bool loop = false);
  // Game time passes; a state played once completes when its length has passed.
  void Update(float deltaSeconds);
  void SetEventAniComplete(std::function<void()> handler) { onComplete_ = std::move(handler); }
  void RemoveEventAniComplete() { onComplete_ = nullptr; }
  // The slot's position for that animation; zero when the record has no such slot.
  rt::Vector3 GetSlotPosition(const std::string& slotName, const std::string& aniName) const;
  void SetSortingDepth(const std::string& layer, int backDepth, int frontDepth);
  void SetColor(float r, float g, float b, float a);

  const std::string& State() const { return state_; }
  bool IsComplete() const { return complete_; }
  float Elapsed() const { return elapsed_; }
  int BackDepth() const { return backDepth_; }
  int FrontDepth() const { return frontDepth_; }

 private:
  QmSkelAnimation animation_;
  std::string state_;
  float length_ = 0;
  float elapsed_ = 0;
  bool loop_ = false;
  bool complete_ = true;
  std::function<void()> onComplete_;
  std::string layer_;
  int backDepth_ = 0;
  int frontDepth_ = 0;
  float color_[4] = {1, 1, 1, 1};
};
