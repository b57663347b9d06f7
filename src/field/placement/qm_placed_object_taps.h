#pragma once
// What a tap on a placed object asks above the field: of the windows and requests, the farming
// windows by farm status, a visitor's heart, food information; of the characters and field AI,
// the player's character walking to the object and the summoned NPCs. Until they are built the
// fallbacks open nothing, send nothing and have no character (a tap then falls through to the
// ground).

#include <cstdint>
#include <memory>

#include "runtime/base/seam.h"

class QmPlacementObject;

class IQmPlacedObjectTaps {
 public:
  virtual ~IQmPlacedObjectTaps() = default;
  // ---- Windows
  virtual void ShowFarmSelectList(QmPlacementObject* object) = 0;
  virtual void ShowItemFarmSelect(QmPlacementObject* object) = 0;
  virtual void ShowFarmingInfo(QmPlacementObject* object) = 0;
  virtual void ShowFarmGatherTool(QmPlacementObject* object) = 0;
  // The farm progress window closes when it shows this object's farm.
  virtual void CloseFarmingProgress(QmPlacementObject* object) = 0;
  // ---- Requests
  // The heart of a friend's crop (the request takes the placed object).
  virtual void VisitingHeart(QmPlacementObject* object) = 0;
  virtual void GetFoodInfoOne(int64_t fieldObjectUniqueKey) = 0;
};

class IQmPlacedObjectCharacters {
 public:
  virtual ~IQmPlacedObjectCharacters() = default;
  // Sends the player's character to the object (its spots or the nearest tile); false without
  // a character with a body.
  virtual bool WalkToObject(QmPlacementObject* object) = 0;
  virtual int32_t SummonedNpcCount() const = 0;
  virtual bool IsNpcOut(int32_t npcId) const = 0;
  virtual void SpawnSummonNpc(int32_t npcId, int64_t ownerClientKey) = 0;
  virtual void DespawnSummonNpc(int32_t npcId) = 0;
};

class QmNoPlacedObjectTaps : public IQmPlacedObjectTaps, public rt::SeamFallback {
 public:
  void ShowFarmSelectList(QmPlacementObject*) override {}
  void ShowItemFarmSelect(QmPlacementObject*) override {}
  void ShowFarmingInfo(QmPlacementObject*) override {}
  void ShowFarmGatherTool(QmPlacementObject*) override {}
  void CloseFarmingProgress(QmPlacementObject*) override {}
  void VisitingHeart(QmPlacementObject*) override {}
  void GetFoodInfoOne(int64_t) override {}
};

class QmNoPlacedObjectCharacters : public IQmPlacedObjectCharacters, public rt::SeamFallback {
 public:
  bool WalkToObject(QmPlacementObject*) override { return false; }
  int32_t SummonedNpcCount() const override { return 0; }
  bool IsNpcOut(int32_t) const override { return false; }
  void SpawnSummonNpc(int32_t, int64_t) override {}
  void DespawnSummonNpc(int32_t) override {}
};

rt::Seam<IQmPlacedObjectTaps>& PlacedObjectTapsSeam();
rt::Seam<IQmPlacedObjectCharacters>& PlacedObjectCharactersSeam();
