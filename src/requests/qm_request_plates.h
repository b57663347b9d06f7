#pragma once
// Plates and food information of the own home. Putting a plate away removes the food from the
// home on the server's word (a food eaten up meanwhile is cleared as an empty plate); the food
// infos keep every food's eaters current, and on a resume the server clock's jump while paused
// is checked. The food windows open from the current model after any answer. Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "network/qm_network.h"
#include "runtime/base/seam.h"
#include "runtime/engine/object.h"
#include "runtime/engine/routine.h"

class CDFieldObject;
struct GetFoodInfoRes;
struct GetFoodInfosRes;
struct PutAwayEmptyPlateListRes;
struct PutAwayEmptyPlateRes;
struct PutAwayRemainedFoodRes;
struct QmDisplayResultInfo;

// The placed foods in the scene (the field's overlays answer it). The fallback has no object
// manager: nothing is placed, redrawn or played.
class IQmPlateField {
 public:
  virtual ~IQmPlateField() = default;
  // The placed object of a client key; none when it is not in the scene.
  virtual rt::Object* PlacedByClientKey(int64_t clientKey) = 0;
  virtual bool HasObjectManager() const = 0;
  virtual bool IsEditMode() const = 0;
  virtual void RedrawFromContext(const std::shared_ptr<CDFieldObject>& food) = 0;
  // The heart, food and clean-food balloons of the current field (when the panel exists).
  virtual void RebuildFieldBalloons() = 0;
  virtual void PlayResultAtGridCenter(rt::Object* placed, const QmDisplayResultInfo& info) = 0;
};
rt::Seam<IQmPlateField>& PlateFieldSeam();

class QmRequestPlates {
 public:
  static inline int64_t ResPutAwayPlate_FieldObject_UniqueKey = 0;
  static inline int64_t ResPutAwayEmptyPlate_UniqueKey = 0;
  static inline std::vector<int64_t> ResPutAwayEmptyPlateList_UniqueKey;

  // ---- Putting plates away ----
  static void Do_PutAwayPlate(std::shared_ptr<CDFieldObject> fieldObject, bool isFoodEmpty);
  static rt::Routine _PutAway_Plate(rt::Ref<rt::Object> placementObject, std::shared_ptr<CDFieldObject> food,
                                    bool isFoodEmpty);
  static bool _PutAwayEmptyPlate(int64_t fieldObjectId);
  static bool _PutAwayEmptyPlateList(std::vector<int64_t> fieldObjectIds);
  static rt::Routine PutAwayEmptyPlateList(std::vector<int64_t> fieldObjectIds);
  static eCommonResponse Res_PutAway_EmptyPlate_Orvik(Ref_CmdResult code, PutAwayEmptyPlateRes& res);
  static eCommonResponse Res_PutAway_RemainedFood_Orvik(Ref_CmdResult code, PutAwayRemainedFoodRes& res);
  static eCommonResponse OnResPutAwayEmptyPlateList_Orvik(Ref_CmdResult code, PutAwayEmptyPlateListRes& res);

  // ---- Food information ----
  static bool Do_GetFoodInfoOne(int64_t fieldObject_UniqueKey);
  static bool Do_GetFoodInfos(int64_t fieldObject_UniqueKey, bool checkServerTimeGap, double backupPacketRecvTimeGap);
  static rt::Routine _GetFoodInfoOne(int64_t fieldObject_UniqueKey);
  static rt::Routine _GetFoodInfos(int64_t fieldObject_UniqueKey, bool checkServerTimeGap,
                                   double backupPacketRecvTimeGap);
  static eCommonResponse Res_GetFoodInfoOne(Ref_CmdResult code, GetFoodInfoRes& res);
  static eCommonResponse Res_GetFoodInfos(Ref_CmdResult code, GetFoodInfosRes& res);
};
