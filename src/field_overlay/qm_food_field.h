#pragma once
// The field's side of eating a friend's food and of food locks: the position check, the food
// balloons, the avatar put beside the food, the meal's fly-outs and eating action, and the food
// redrawn from its record (an empty plate, a lock shown or gone).

#include "requests/qm_request_food.h"
#include "requests/qm_request_food_password.h"

class QmFoodField final : public IQmFoodField, public IQmFoodLockField {
 public:
  bool IsPositionCorrect(rt::Object* placed) const override;
  bool HasBalloonPanel() const override;
  bool HasBalloon(QmFoodBalloon kind, int64_t clientKey) const override;
  void CloseBalloon(QmFoodBalloon kind, int64_t clientKey) override;
  void CloseBalloonAll(QmFoodBalloon kind) override;
  void MoveAvatarToFood(rt::Object* placed) override;
  void PlayMeal(rt::Object* placed, const QmDisplayResultInfo& info) override;
  void RedrawEmpty(int64_t fieldObjectUniqueKey) override;
  void ApplyContextData(int64_t fieldObjectUniqueKey, const std::shared_ptr<CDFieldObject>& object) override;
};
