#pragma once
// What a farm plot, produce or collectable asks beyond the field while it follows its farm: a
// skeleton that plays named states, the player's room character farming or eating at it, the
// characters that stand at it while they farm, and the harvest balloon over it.

#include <cstdint>
#include <memory>
#include <string>

#include "field/depth/qm_field_depth_checker.h"
#include "field/depth/qm_field_depth_trigger.h"
#include "field/placement/qm_farming_action_chars.h"
#include "runtime/base/seam.h"
#include "runtime/engine/math/vector3.h"

class QmPlacementObject;

// A placed object's skeletons: the states of a body plus play types, loop and pause for still
// pictures in windows, durations and the setup pose. A body controller that only has the plain
// interface still plays the names; the rest then does nothing.
class IQmPlacedSkeleton : public IQmSkelAnimControl {
 public:
  enum class ePlayType : int32_t { Normal = 0, WithRandom = 1, CompleteNext = 2, AutoSetting = 3, ImmediateNext = 4 };
  virtual void SetAniState(const std::string& name, ePlayType playType, bool initAniRoutine, bool force,
                           const std::string& prevName, bool lateUpdate) = 0;
  virtual void SetLoop(bool loop) = 0;
  virtual void SetPause(bool pause) = 0;
  virtual float GetDuration(const std::string& name) const = 0;
  virtual void SetToSetupPose() = 0;
};

// The characters standing at it while they farm: IQmFarmingActionChar (qm_farming_action_chars.h).

// The player's room character acting at a placed object. On a friend's home the friend's room
// character repeats the action (the characters pass it as the mirror).
class IQmFarmingCharacters {
 public:
  virtual ~IQmFarmingCharacters() = default;
  virtual bool HasRoomCharacter() const = 0;
  // usePosition: the character stands at `position` for the action.
  virtual void FarmingAction(QmPlacementObject& object, const std::string& animation, bool usePosition,
                             rt::Vector3 position, bool force, const std::string& attachedSkin) = 0;
  virtual void FoodAction(QmPlacementObject& object, const std::string& animation, bool force,
                          const std::string& attachedSkin) = 0;
};

// No characters yet: there is no room character, so nothing acts.
class QmNoFarmingCharacters : public IQmFarmingCharacters, public rt::SeamFallback {
 public:
  bool HasRoomCharacter() const override { return false; }
  void FarmingAction(QmPlacementObject&, const std::string&, bool, rt::Vector3, bool, const std::string&) override {}
  void FoodAction(QmPlacementObject&, const std::string&, bool, const std::string&) override {}
};

rt::Seam<IQmFarmingCharacters>& FarmingCharactersSeam();

// A balloon over a placed object, as the object keeps it: the depth sort writes it after the
// object, and the object closes it when the harvest starts.
class IQmPlacedBalloon : public IQmFieldBalloonDepth {
 public:
  // The panel still shows it.
  virtual bool IsOpen() const = 0;
  // Hides it with its tween (which removes it), or at once without one.
  virtual void Close() = 0;
};

// The field's balloon panel as the placed objects use it.
class IQmPlacedObjectBalloons {
 public:
  virtual ~IQmPlacedObjectBalloons() = default;
  virtual bool HasPanel() const = 0;
  // The harvest balloon of a complete farm whose item shows balloons; none in edit mode, for
  // a farm without an icon, or without the panel. showAction: it grows in instead of looping.
  virtual std::shared_ptr<IQmPlacedBalloon> AddFarmingBalloon(QmPlacementObject& object, bool showAction) = 0;
  // Closes the object's harvest balloon, whether its ripening or the field's set-up added it.
  virtual void CloseFarmingBalloon(QmPlacementObject& object) = 0;
  virtual void RemoveAmpouleBalloon(QmPlacementObject& object) = 0;
};

// No panel: nothing is shown.
class QmNoPlacedObjectBalloons : public IQmPlacedObjectBalloons, public rt::SeamFallback {
 public:
  bool HasPanel() const override { return false; }
  std::shared_ptr<IQmPlacedBalloon> AddFarmingBalloon(QmPlacementObject&, bool) override { return nullptr; }
  void CloseFarmingBalloon(QmPlacementObject&) override {}
  void RemoveAmpouleBalloon(QmPlacementObject&) override {}
};

rt::Seam<IQmPlacedObjectBalloons>& PlacedObjectBalloonsSeam();
