#pragma once
// Reserved farming: objects that grow a queue of farms one after the other, each known by its
// registration time. Seeds are queued by a drag (one batch of farm ids), ampoules are used on
// queued farms by a drag (one batch of registration times), a complete farm is harvested alone,
// a growing one finished for its pass price, and farm slots are bought. The farms' records
// follow the server's replies. Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "network/qm_network.h"
#include "runtime/base/seam.h"
#include "runtime/engine/object.h"
#include "runtime/engine/routine.h"

class CDFarm;
class CDFieldObject;
struct UserFarmData;
struct CompleteReservedFarmingObjectRes;
struct ExpandFarmSlotSizeRes;
struct HarvestFarmedObjectWithReservationRes;
struct SelectFarmObjectWithReservationRes;
struct UseAmpouleFarmObjectWithReservationRes;

// The field's side of a reserved harvest (the field's overlays answer it): its fly-outs and the
// look an object takes when its last farm is harvested. The fallback plays nothing.
class IQmReservedFarmingField {
 public:
  virtual ~IQmReservedFarmingField() = default;
  virtual void FlyItem(float worldX, float worldY, int32_t itemId, int32_t count, int32_t index) = 0;
  virtual void FlyExp(rt::Object* placed, int32_t reward, int64_t total, int32_t index) = 0;
  // The seconds the object's completed look lasts.
  virtual float PlayProduceSelectComplete(rt::Object* placed) = 0;
};
rt::Seam<IQmReservedFarmingField>& ReservedFarmingFieldSeam();

class QmRequestReservedFarming {
 public:
  static constexpr int32_t kFarming_Ample_Use_Failed = 7041;
  static constexpr int32_t kFarm_Slot_Open = 7354;

  static inline int64_t m_reservedFieldObject = 0;
  static inline std::vector<int32_t> m_reservedFarmingIds;
  static inline rt::Ref<rt::Object> ReserveFarmingPlacementObject;
  static inline int64_t m_ampouleReservedFieldObject = 0;
  static inline int32_t m_ampouleItemId = 0;
  static inline std::vector<int64_t> m_ampouleReservedFarmingIds;

  // Seeds queued on an object; the batch opens with the planting batch's start.
  static bool Do_Reserve_Farming_Select_One(rt::Object* placementObject, int32_t farmID, int32_t targetItemID);
  static bool End_ReservedFarming_Select(float waitSeconds);
  static rt::Routine _ReservedFarming_Select(float waitSeconds);
  static eCommonResponse OnRes_ReservedFarming_Select_Orvik(Ref_CmdResult cmdResult,
                                                            SelectFarmObjectWithReservationRes& res);

  // One complete farm of the object harvested; worldX/Y where its item fly-outs start.
  static bool Do_ReservedFarming_Harvest_One(rt::Object* placementObj, std::shared_ptr<CDFarm> cdFarm, float worldX,
                                             float worldY);
  static rt::Routine _HarvestReserveFarming(rt::Ref<rt::Object> placementObj, std::shared_ptr<CDFarm> cdFarm);
  static eCommonResponse OnRes_HarvestReserveFarming_Orvik(Ref_CmdResult cmdResult,
                                                           HarvestFarmedObjectWithReservationRes& res);

  // A growing farm finished for its pass price (the caller has checked the wallet).
  static rt::Routine _ImmediateReserveFarming(int64_t userFieldObjectId, int64_t reservedFarmRegTime);
  static eCommonResponse OnRes_ImmedateReserveFarming_Orvik(Ref_CmdResult cmdResult,
                                                            CompleteReservedFarmingObjectRes& res);

  static bool Start_Use_Ampoule_ReservedFarming(int32_t ampouleId);
  static bool Do_Use_Ampoule_ReservedFarming(rt::Object* placementObject, int32_t ampouleId,
                                             std::shared_ptr<CDFarm> cdFarm);
  static bool End_Use_Ampoule_ReservedFarming(float waitSeconds);
  static rt::Routine _UseAmpouleReserveFarm();
  static eCommonResponse OnRes_UseAmpouleReserveFarm(Ref_CmdResult cmdResult, UseAmpouleFarmObjectWithReservationRes& res);

  static rt::Routine _ExpandFarmSlotSize(int64_t userFieldObjectId, int32_t farmSlotIndex, int32_t priceType);
  static eCommonResponse OnResExpandFarmSlotSize_Orvik(Ref_CmdResult cmdResult, ExpandFarmSlotSizeRes& res);

  // The server's farm records of one object: the current farm's (or any, while it has none)
  // refills it, every other joins or updates the queue.
  static void ApplyFarmRecords(CDFieldObject& object, const std::vector<std::shared_ptr<UserFarmData>>& records,
                               bool fillEmptyCurrent);
  // A new planting batch drops seeds left from a drag that ended without its request.
  static void ClearReservation();
  static void Reset();
};
