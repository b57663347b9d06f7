#pragma once
// The field's side of the home's foods and plates: the placed foods by key, the registry's
// state, a food redrawn from its record, the field's heart, food and clean-food balloons
// rebuilt, and a result's fly-outs from a food.

#include "requests/qm_request_plates.h"

class QmPlateField final : public IQmPlateField {
 public:
  rt::Object* PlacedByClientKey(int64_t clientKey) override;
  bool HasObjectManager() const override;
  bool IsEditMode() const override;
  void RedrawFromContext(const std::shared_ptr<CDFieldObject>& food) override;
  void RebuildFieldBalloons() override;
  void PlayResultAtGridCenter(rt::Object* placed, const QmDisplayResultInfo& info) override;
};
