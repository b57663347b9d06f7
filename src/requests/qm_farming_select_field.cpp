#include "requests/qm_farming_select_field.h"

#include <memory>

namespace {
class KeepFarmingSelectField final : public IQmFarmingSelectField {
 public:
  rt::Object* RebuildForRecord(rt::Object* placed) override { return placed; }
  void PlayFarmingStart(rt::Object*) override {}
  void MarkAmpoule(rt::Object*) override {}
  void UnmarkAmpoule(rt::Object*) override {}
  void RebuildAmpouleBalloons() override {}
  void RestoreEmptyPlot(rt::Object*) override {}
};
}  // namespace

rt::Seam<IQmFarmingSelectField>& FarmingSelectFieldSeam() {
  static rt::Seam<IQmFarmingSelectField> seam("IQmFarmingSelectField", "", [] {
    return std::shared_ptr<IQmFarmingSelectField>(std::make_shared<KeepFarmingSelectField>());
  });
  return seam;
}
RT_SEAM_AT_START(FarmingSelectFieldSeam);
