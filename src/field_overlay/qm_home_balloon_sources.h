#pragma once
// What the home's object balloons read beyond the field world: where a placed object's balloon
// stands and whether its zone is open (the placed objects), which crafting spots it has (the
// field's action spots) and which NPCs are out (the NPC manager).

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/base/seam.h"
#include "runtime/engine/math/vector3.h"
#include "runtime/engine/object.h"

namespace rt {
class GameObject;
}

class QmUIFieldBalloonInfo;

// The placed objects of the shown field (the engine objects the field world hands out).
class IQmBalloonPlacedObjects {
 public:
  virtual ~IQmBalloonPlacedObjects() = default;
  // The world point of the object's balloon.
  virtual rt::Vector3 BalloonPosition(rt::Object* placed) = 0;
  // The centre of the object's picture, else its grid centre (the free-space balloon's point).
  virtual rt::Vector3 RendererCenter(rt::Object* placed) = 0;
  // The object stands in a zone that is not open.
  virtual bool IsLocked(rt::Object* placed) const = 0;
  // The NPC this object summoned is out.
  virtual bool IsSpawnedSummonNPC(rt::Object* placed) const = 0;
  // The object stands where the room allows it (an object on a wrong tile shows no visit balloon).
  virtual bool IsPositionCorrect(rt::Object* placed) = 0;
  // The object keeps a weak link to its balloon (the depth pass and its own updates use it).
  virtual void LinkBalloon(rt::Object* placed, const std::shared_ptr<QmUIFieldBalloonInfo>& record) = 0;
};

// No placed objects: every point is the origin, nothing is locked or linked.
class QmNoBalloonPlacedObjects : public IQmBalloonPlacedObjects, public rt::SeamFallback {
 public:
  rt::Vector3 BalloonPosition(rt::Object*) override { return {}; }
  rt::Vector3 RendererCenter(rt::Object*) override { return {}; }
  bool IsLocked(rt::Object*) const override { return false; }
  bool IsSpawnedSummonNPC(rt::Object*) const override { return false; }
  bool IsPositionCorrect(rt::Object*) override { return true; }
  void LinkBalloon(rt::Object*, const std::shared_ptr<QmUIFieldBalloonInfo>&) override {}
};

rt::Seam<IQmBalloonPlacedObjects>& BalloonPlacedObjectsSeam();

// One crafting spot of a placed object, in the object's spot order.
struct QmBalloonCraftSpot {
  int32_t craftingType = 0;    // the spot's craft type (a Ref_CraftType value)
  int32_t craftObjItemId = 0;  // 0: the spot crafts nothing during an NPC visit
};
using QmBalloonCraftSpots = std::function<std::vector<QmBalloonCraftSpot>(rt::Object* placed)>;
// The crafting kinds of a placed object's action spots (the wiring reads the field objects).
rt::Seam<QmBalloonCraftSpots>& BalloonCraftSpotsSeam();

// Which NPCs are out on the field.
class IQmBalloonNPCs {
 public:
  virtual ~IQmBalloonNPCs() = default;
  // Any NPC of any list is out (summoned, visiting or quest NPCs).
  virtual bool AnySpawned() const = 0;
  virtual bool IsSummoned(int32_t npcId) const = 0;
  // The NPC is out as a visitor or quest NPC.
  virtual bool CheckNPCSpawned(int32_t npcId) const = 0;
  virtual int32_t SummonedCount() const = 0;
};

class QmNoBalloonNPCs : public IQmBalloonNPCs, public rt::SeamFallback {
 public:
  bool AnySpawned() const override { return false; }
  bool IsSummoned(int32_t) const override { return false; }
  bool CheckNPCSpawned(int32_t) const override { return false; }
  int32_t SummonedCount() const override { return 0; }
};

rt::Seam<IQmBalloonNPCs>& BalloonNPCsSeam();

// A tile map is shown.
bool QmBalloonHasTileMap();
// The object of a zone on the shown tile map; none without a tile map or without that zone.
rt::GameObject* QmBalloonZoneObject(int32_t zoneId);
// The object being dragged in edit mode; none when nothing is.
rt::Object* QmBalloonAttachedObject();

// The placed objects' balloons take the next sorting orders in their objects' depth order.
void QmBalloonDepthPass(const char* reason);

// The placed objects of the room objects' registry (their depth triggers' balloon points, their
// lock zones and their balloon links).
class QmPlacementBalloonPoints final : public IQmBalloonPlacedObjects {
 public:
  rt::Vector3 BalloonPosition(rt::Object* placed) override;
  rt::Vector3 RendererCenter(rt::Object* placed) override;
  bool IsLocked(rt::Object* placed) const override;
  bool IsSpawnedSummonNPC(rt::Object* placed) const override;
  bool IsPositionCorrect(rt::Object* placed) override;
  void LinkBalloon(rt::Object* placed, const std::shared_ptr<QmUIFieldBalloonInfo>& record) override;
};
