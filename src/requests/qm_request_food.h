#pragma once
// Eating one portion of a friend's food while visiting. A food locked with a password is eaten
// only on the server's word: the typed digits go to the server with ignorePassword false, the
// client never skips the password of a locked food, and no digits are kept or logged. Every
// refusal of the entry lets go of the food's in-flight guard. Main thread only.

#include <cstdint>
#include <optional>
#include <vector>

#include "network/qm_network.h"
#include "runtime/base/seam.h"
#include "runtime/engine/object.h"
#include "runtime/engine/routine.h"

struct EatFoodRes;
struct QmDisplayResultInfo;

// Food balloon kinds.
enum class QmFoodBalloon : int32_t { FRIENDFOOD = 4, FRIENDCASHFOOD = 8 };

// The field's side of a meal (the field's overlays answer it). The fallback has no balloon panel,
// takes every position as correct and plays nothing.
class IQmFoodField {
 public:
  virtual ~IQmFoodField() = default;
  virtual bool IsPositionCorrect(rt::Object* placed) const = 0;
  virtual bool HasBalloonPanel() const = 0;
  virtual bool HasBalloon(QmFoodBalloon kind, int64_t clientKey) const = 0;
  virtual void CloseBalloon(QmFoodBalloon kind, int64_t clientKey) = 0;
  virtual void CloseBalloonAll(QmFoodBalloon kind) = 0;
  // The avatar stands on the free tile nearest the food at once.
  virtual void MoveAvatarToFood(rt::Object* placed) = 0;
  // The fly-outs at the food's grid centre and the avatar's eating action.
  virtual void PlayMeal(rt::Object* placed, const QmDisplayResultInfo& info) = 0;
  // The food shows as an empty plate.
  virtual void RedrawEmpty(int64_t fieldObjectUniqueKey) = 0;
};
rt::Seam<IQmFoodField>& FoodFieldSeam();

class QmRequestFood {
 public:
  static constexpr int32_t kBlocked_User_Visit_Failed = 7139;
  static constexpr int32_t kNo_More_Eat_Food = 7180;
  static constexpr int32_t kFood_Eat_Failed = 7094;
  static constexpr int32_t kFoodPassword_Correct = 7285;
  static constexpr int32_t kFoodPassword_Wrong = 7286;

  static inline int64_t ResEatFood_FieldObject_UniqueKey = 0;
  static inline int64_t ResEatFood_FieldObject_ClientKey = 0;
  static inline QmFoodBalloon ResEatFood_BalloonIconType = QmFoodBalloon::FRIENDFOOD;

  // True when the meal was queued. A food with a password is eaten only with typed digits.
  static bool Do_Eat_Food(rt::Object* placementObject, QmFoodBalloon iconType, bool ignorePassword,
                          std::optional<std::vector<int32_t>> foodPassword);
  static rt::Routine _Eat_Food(rt::Ref<rt::Object> placementObject, bool ignorePassword,
                               std::optional<std::vector<int32_t>> foodPassword);
  static eCommonResponse Res_EatFood_Orvik(Ref_CmdResult cmdResult, EatFoodRes& res);
  static void SettingFoodRemainCount(int64_t fieldObjectUniqueKey, int32_t remainCount);
  static void Reset();
};
