#pragma once
// The HUD fly-out panel made from its template, with gold and item counters to fly to, and the
// values of the fly-outs started so far.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "build_paths.h"
#include "context/hud/cd_hud_display.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/template_data.h"
#include "field_overlay/qm_ui_panel_result_obj_mgr.h"

namespace farming_windows_test {

class ExpeditionFlyOuts {
 public:
  ExpeditionFlyOuts() {
    hud_ = std::make_shared<CDHudDisplay>();
    CDHudDisplay::SetGet(hud_);
    UIResultObjectTargetsSeam().Install(std::make_shared<QmResultObjectTargets>());
    const auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/windows/UI/UI_ResultObj.template");
    std::string error;
    auto data = rt::TemplateData::Compile("UI_ResultObj.template", text ? *text : "", nullptr, &error);
    EXPECT_TRUE(data) << error;
    root_ = rt::GameObject::Create("FlyOutRoot");
    if (data) flyer_ = data->Instantiate(root_)->GetComponent<QmUIPanelResultObjMgr>();
    rt::GameObject* counters = rt::GameObject::Create("Counters");
    counters->GetTransform()->SetParent(root_->GetTransform(), false);
    if (flyer_)
      for (eQmUIResultTargetKind kind : {eQmUIResultTargetKind::Item, eQmUIResultTargetKind::Gold})
        flyer_->SetTargetObject(kind, counters->AddComponent<QmUIResultTargetHandler>(), {});
  }
  ~ExpeditionFlyOuts() { rt::GameObject::DestroyImmediate(root_); }

  // The values of the fly-outs in flight, smallest first (the caller has let them start).
  std::vector<int64_t> Values() const {
    std::vector<int64_t> values;
    if (flyer_)
      for (const QmFarmingResultExp* marker : flyer_->mObjPool.GetUsedItems<QmFarmingResultExp>())
        values.push_back(marker->RewardValue);
    std::sort(values.begin(), values.end());
    return values;
  }
  CDHudDisplay& hud() { return *hud_; }

 private:
  std::shared_ptr<CDHudDisplay> hud_;
  rt::GameObject* root_ = nullptr;
  QmUIPanelResultObjMgr* flyer_ = nullptr;
};

}  // namespace farming_windows_test
