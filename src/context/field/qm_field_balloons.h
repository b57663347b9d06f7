#pragma once
// The field's balloon panel: the balloons over placed objects and pets that the contexts raise
// and take down. The field world installs itself into FieldBalloonsSeam; until then the
// fallback shows no balloon.

#include <cstdint>
#include <memory>
#include <vector>

#include "gamedata/world/world_enums.h"
#include "runtime/base/seam.h"
#include "runtime/engine/object.h"

class CDFieldObject;

class IQmFieldBalloons {
 public:
  virtual ~IQmFieldBalloons() = default;
  virtual void AddMarketBalloon(rt::Object* stall, bool showAction, bool visiting) = 0;
  // Every balloon of the kind goes.
  virtual void RemoveBalloon(Quenmar::GameData::Ref_BalloonIconType kind) = 0;
  // A plain balloon of the kind over the object (none while editing).
  virtual void AddDefaultBalloon(Quenmar::GameData::Ref_BalloonIconType kind, rt::Object* placed, bool showAction) = 0;
  virtual void SettingHottimeEventBalloon(bool editMode) = 0;
  // Rebuilds the field's explore balloons (air balloon and ship).
  virtual void SettingExploreBalloons() = 0;
  // The pet manager shows the explore balloon over the pet of that uid.
  virtual void ShowExploreBallon(int64_t petUid) = 0;
  // The new-mail balloon over the mailbox object.
  virtual void RemoveNewMailBalloon() = 0;
  virtual void ShowNewMailBalloon() = 0;
  // The no-target balloons of an item drag: over these objects, and over no other.
  virtual void SettingNoTargetUseItemBalloon(const std::vector<std::shared_ptr<CDFieldObject>>& records) = 0;
};

class QmNoFieldBalloons : public IQmFieldBalloons, public rt::SeamFallback {
 public:
  void AddMarketBalloon(rt::Object*, bool, bool) override {}
  void RemoveBalloon(Quenmar::GameData::Ref_BalloonIconType) override {}
  void AddDefaultBalloon(Quenmar::GameData::Ref_BalloonIconType, rt::Object*, bool) override {}
  void SettingHottimeEventBalloon(bool) override {}
  void SettingExploreBalloons() override {}
  void ShowExploreBallon(int64_t) override {}
  void RemoveNewMailBalloon() override {}
  void ShowNewMailBalloon() override {}
  void SettingNoTargetUseItemBalloon(const std::vector<std::shared_ptr<CDFieldObject>>&) override {}
};

rt::Seam<IQmFieldBalloons>& FieldBalloonsSeam();
