#pragma once
// The field's side of a reserved harvest: the fly-outs from where the farm was touched and from
// the object, and the completed look the object plays when its last farm is harvested.

#include "requests/qm_request_reserved_farming.h"

class QmReservedFarmingField final : public IQmReservedFarmingField {
 public:
  void FlyItem(float worldX, float worldY, int32_t itemId, int32_t count, int32_t index) override;
  void FlyExp(rt::Object* placed, int32_t reward, int64_t total, int32_t index) override;
  float PlayProduceSelectComplete(rt::Object* placed) override;
};
