#pragma once
// Farming harvest by drag: every ripe plot the gather tool touches is harvested on the client at
// once (its farm takes the status the server is expected to give it and its fly-outs leave),
// while the server hears of the whole drag once, in one batch with the time offset of each
// plot. The reply is applied before its level-ups are shown. A refused or lost batch frees its
// key, closes the batch and puts the predicted farms back to ripe. Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "network/qm_network.h"
#include "runtime/base/date_time.h"
#include "runtime/base/seam.h"
#include "runtime/engine/object.h"
#include "runtime/engine/routine.h"

class CDFarm;
class CDFieldObject;
struct HarvestFarmedObjectReq;
struct HarvestFarmedObjectRes;
struct LevelUpInfo;

// What a plot becomes when its harvest animation ends.
enum class eHarvestAfterStatus : int32_t { None = 0, InitReady = 1, InitProduce = 2, ResourceChange = 3, Remove = 4, Invisible = 5 };

// The field's side of a harvested plot (the field's overlays answer it): its harvest animation,
// the object work of its after-status (temporary copies, re-placed records, removal) and its
// fly-outs. The fallback has no animation and plays nothing.
class IQmHarvestField {
 public:
  virtual ~IQmHarvestField() = default;
  // The room character's harvest action and the object's own state (removeAfter: the plot is
  // used up); the seconds the object's state lasts.
  virtual float PlayHarvest(rt::Object* placed, bool removeAfter) = 0;
  // The object was built from another template than its item's own.
  virtual bool UsesOtherTemplate(rt::Object* placed) const = 0;
  virtual void PrepareAfterStatus(rt::Object* placed, eHarvestAfterStatus status) = 0;
  virtual void FinishAfterStatus(rt::Object* placed, eHarvestAfterStatus status) = 0;
  // Fly-outs from the object's grid centre; inventoryTotal is the slot count the HUD gauge moves
  // to when the item lands.
  virtual void FlyItem(rt::Object* placed, int32_t itemId, int32_t count, int32_t index, int32_t inventoryTotal) = 0;
  virtual void FlyExp(rt::Object* placed, int32_t reward, int64_t total, int32_t index) = 0;
  virtual void RareEffect(rt::Object* placed) = 0;
  // A refused batch: the plot shows its ripe crop again.
  virtual void RestoreRipe(rt::Object* placed) = 0;
};
rt::Seam<IQmHarvestField>& HarvestFieldSeam();

class QmRequestHarvest {
 public:
  static constexpr int32_t kStore_Failed_Add_Space = 1119;
  static constexpr int32_t kStore_Failed_Add_Dressroom = 1120;
  static constexpr int32_t kFarming_Failed_No_Space = 7049;
  static constexpr int32_t kFarming_Failed_No_Dressroom = 7170;

  // One harvested plot, as it was when harvested.
  struct QmHarvestEntity {
    int64_t FieldObject_UniqueKey_Orvik = 0;
    int64_t FieldObject_UniqueKey = 0;
    int64_t CollectFarm_UniqueKey = 0;
    bool isFlip = false;
    int32_t baseTileCoord_X = 0;
    int32_t baseTileCoord_Y = 0;
    rt::DateTime ClientHarvestTime;
    // What a refused batch puts back.
    rt::Ref<rt::Object> placed;
    std::shared_ptr<CDFarm> farm;
    int32_t farmId = 0;
  };

  static inline std::shared_ptr<std::vector<QmHarvestEntity>> HarvestEntityList;
  static inline int64_t HarvestDirectionUserExp = 0;
  // The inventory's slot count once the items predicted so far are in (an item-slot count).
  static inline int32_t HarvestDirectionInventoryCount = 0;
  static inline std::shared_ptr<std::vector<std::shared_ptr<LevelUpInfo>>> Harvest_LevelUpInfo_Orvik;

  static bool Start_Farming_Harvest();
  static bool Do_Farming_Harvest_One(rt::Object* placementObject);
  static bool End_Farming_Harvest(float waitSeconds);
  static rt::Routine _Harvest_Direction(rt::Ref<rt::Object> placementObject, std::shared_ptr<CDFarm> cdFarm,
                                        int32_t fieldUniqueKey);
  static rt::Routine _Harvest_Reqeust(float waitSeconds);
  static eCommonResponse OnRes_Harvest_Orvik(Ref_CmdResult cmdResult, HarvestFarmedObjectRes& data,
                                             const Res_OrvikSubInfo* subInfo);

  // The batch's message: entries in order, each with the milliseconds (rounded up) since the
  // first entry.
  static std::shared_ptr<HarvestFarmedObjectReq> BuildRequest(const std::vector<QmHarvestEntity>& entities,
                                                              int32_t fieldSeq);
  static int32_t OffsetMilliseconds(rt::DateTime first, rt::DateTime at);
  // Back to no batch (the session's start and the tests).
  static void Reset();
};

// The local path's older command (see requests/qm_request_farm_local_commands.h).
struct Req_Base;
// A harvest batch on the field of table id fieldId, each plot with its placement.
std::shared_ptr<Req_Base> QmLocalFarmingHarvest(const std::vector<QmRequestHarvest::QmHarvestEntity>& entities,
                                                int32_t fieldId);
