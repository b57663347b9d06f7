#pragma once
// Planting and ampoule drags: every empty plot a seed slot is dragged over takes its crop at
// once, every growing crop an ampoule is dragged over is marked at once, and the server hears of
// the whole drag in one batch with each entry's offset. A batch the server does not take puts
// its plots back (empty again, or unmarked). Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "network/qm_network.h"
#include "requests/qm_farming_select_field.h"
#include "runtime/base/date_time.h"
#include "runtime/base/seam.h"
#include "runtime/engine/object.h"
#include "runtime/engine/routine.h"

class CDFarm;
struct SelectFarmObjectReq;
struct SelectFarmObjectRes;
struct UseAmpouleFarmObjectReq;
struct UseAmpouleFarmObjectRes;

class QmRequestFarmingSelect {
 public:
  static constexpr int32_t kFarming_Ample_Use_Failed = 7041;

  struct QmRequestFarmingSelectEntity {
    int64_t FieldObject_UniqueKey = 0;
    int32_t Select_FarmID = 0;
    rt::DateTime ClientSelectTime;
    // What a refused batch puts back.
    rt::Ref<rt::Object> placed;
    std::shared_ptr<CDFarm> farm;
  };
  struct QmRequestUseAmpouleEntity {
    int64_t FieldObject_UniqueKey = 0;
    rt::DateTime ClientSelectTime;
    rt::Ref<rt::Object> placed;
    std::shared_ptr<CDFarm> farm;
  };
  // A batch: its entries in the order they were made.
  struct REQ_FARMING_SELECT {
    int32_t Field_ID = 0;
    rt::DateTime ClientStartTime;
    std::vector<QmRequestFarmingSelectEntity> SelectEntityDic;
  };
  struct REQ_USE_AMPOULE {
    int32_t Field_ID = 0;
    int32_t AmpouleItemId = 0;
    rt::DateTime ClientStartTime;
    std::vector<QmRequestUseAmpouleEntity> AddEntityDic;
  };

  static inline std::shared_ptr<REQ_FARMING_SELECT> ReqFarmingSelectInfo;
  static inline std::shared_ptr<REQ_USE_AMPOULE> ReqUseAmpouleInfo;

  static bool Start_Farming_Select();
  // farmID: the seed slot's farm row; TargetItemID: the item the crop grows on. False ends the
  // drag.
  static bool Do_Farming_Select_One(rt::Object* placementObject, int32_t farmID, int32_t TargetItemID);
  static bool End_Farming_Select(float waitSeconds);
  static rt::Routine _Farming_Select(float waitSeconds);
  static eCommonResponse OnRes_FarmingSelect_Orvik(Ref_CmdResult cmdResult, SelectFarmObjectRes& data);

  static bool Start_Use_Ampoule(int32_t ampouleId);
  // selectedPlacementObject: the crop the ampoule list was opened for.
  static bool Do_Use_Ampoule(rt::Object* placementObject, rt::Object* selectedPlacementObject, int32_t ampouleItemId);
  static bool End_Use_Ampoule(float waitSeconds);
  static rt::Routine _Use_Ampoule(float waitSeconds);
  static eCommonResponse OnRes_UseAmpoule_Orvik(Ref_CmdResult cmdResult, UseAmpouleFarmObjectRes& res);

  // Milliseconds (rounded down) from the batch's start to each entry, less the largest: the
  // last entry carries 0, earlier ones negative values.
  static std::vector<int32_t> Offsets(rt::DateTime start, const std::vector<rt::DateTime>& at);
  // Back to no batch (the session's start and the tests).
  static void Reset();
};

// The local path's older command (see requests/qm_request_farm_local_commands.h).
struct Req_Base;
// A select batch as its older command: each entry keyed by its object, the batch's start time and
// endTime as the end of the selection.
std::shared_ptr<Req_Base> QmLocalFarmingSelect(const QmRequestFarmingSelect::REQ_FARMING_SELECT& batch,
                                               rt::DateTime endTime);
std::shared_ptr<Req_Base> QmLocalUseAmpoule(const QmRequestFarmingSelect::REQ_USE_AMPOULE& batch,
                                            rt::DateTime endTime);
