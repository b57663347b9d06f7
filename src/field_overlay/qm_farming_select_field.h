#pragma once
// The field's side of planting a plot and marking crops for an ampoule: a plot whose record now
// calls for another template is placed again in its drawing place, the room character's planting
// action, the ampoule balloon and the faded crop, and their undo when the server refuses.

#include "requests/qm_request_farming_select.h"

class QmFarmingSelectField final : public IQmFarmingSelectField {
 public:
  rt::Object* RebuildForRecord(rt::Object* placed) override;
  void PlayFarmingStart(rt::Object* placed) override;
  void MarkAmpoule(rt::Object* placed) override;
  void UnmarkAmpoule(rt::Object* placed) override;
  void RebuildAmpouleBalloons() override;
  void RestoreEmptyPlot(rt::Object* placed) override;

  // A crop chosen for an ampoule shows faded.
  static constexpr float kMarkedAlpha = 0.3f;
};
