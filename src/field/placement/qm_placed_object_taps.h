#pragma once
// What a tap on a placed object asks above the field: the farming windows by farm status, asked
// for by type (each, made if need be, shows the object's farm, and hears its asks for its life);
// of the characters and field AI, the player's character walking to the object and the summoned
// NPCs. Until they are built the characters' fallback has no character (a tap then falls through
// to the ground).

#include <cstdint>
#include <memory>

#include "foundation/ui_services/qm_window_ask.h"
#include "runtime/base/seam.h"
#include "runtime/base/signal.h"

class QmPlacementObject;

class QmFarmTaps {
 public:
  static void ShowFarmSelectList(QmPlacementObject* object) { FarmSelectListAsk().Raise(object); }
  static void ShowItemFarmSelect(QmPlacementObject* object) { ItemFarmSelectAsk().Raise(object); }
  // A growing crop: the ampoules that suit it, else its progress.
  static void ShowFarmingInfo(QmPlacementObject* object);
  static void ShowFarmGatherTool(QmPlacementObject* object) { GatherToolAsk().Raise(object); }
  // The object's farm finished: the progress window closes when it shows that farm.
  static void FarmFinished(QmPlacementObject* object) { FarmFinishedSignal().Raise(object); }

  static QmWindowAsk<void(QmPlacementObject*)>& FarmSelectListAsk();
  static QmWindowAsk<void(QmPlacementObject*)>& ItemFarmSelectAsk();
  // The ampoule list sets `shown` when it showed ampoules for the crop.
  static QmWindowAsk<void(QmPlacementObject*, bool& shown)>& AmpouleSelectAsk();
  static QmWindowAsk<void(QmPlacementObject*)>& FarmingProgressAsk();
  static QmWindowAsk<void(QmPlacementObject*)>& GatherToolAsk();
  static rt::Sink<void(QmPlacementObject*)> OnFarmFinished() { return FarmFinishedSignal().GetSink(); }

 private:
  static rt::Signal<void(QmPlacementObject*)>& FarmFinishedSignal();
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

class QmNoPlacedObjectCharacters : public IQmPlacedObjectCharacters, public rt::SeamFallback {
 public:
  bool WalkToObject(QmPlacementObject*) override { return false; }
  int32_t SummonedNpcCount() const override { return 0; }
  bool IsNpcOut(int32_t) const override { return false; }
  void SpawnSummonNpc(int32_t, int64_t) override {}
  void DespawnSummonNpc(int32_t) override {}
};

rt::Seam<IQmPlacedObjectCharacters>& PlacedObjectCharactersSeam();
