#pragma once
// The HUD's fly-out panel from its template over a UI root, a UI camera and a field camera (the
// field camera is the one the fly-outs start from), and a hidden counters target for every kind
// under a HUD panel at the top right: what the fly-out tests draw on.

#include <memory>
#include <string>

#include "build_paths.h"
#include "field_overlay/qm_ui_panel_result_obj_mgr.h"
#include "foundation/debug/qm_layers.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/screen.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/core/ui_root.h"
#include "runtime/ui/panels/ui_panel.h"
#include "ui_base/framework/util/qm_util_tween_players.h"

struct FlyOutStage {
  rt::GameObject* root = nullptr;
  rt::GameObject* target = nullptr;  // hidden until a test shows it
  QmUIPanelResultObjMgr* mgr = nullptr;
  std::string error;  // the template's, when it did not compile

  FlyOutStage() {
    rt::Screen::SetResolution(1280, 720);
    root = rt::GameObject::Create("UI Root");
    root->AddComponent<rt::ui::UIRoot>()->UpdateScale();
    rt::GameObject* uiCameraObject = rt::GameObject::Create("UI Camera");
    uiCameraObject->GetTransform()->SetPosition({0, 0, -1});
    auto* ui = uiCameraObject->AddComponent<rt::Camera>();
    ui->SetOrthographic(true);
    ui->SetOrthographicSize(1);
    rt::GameObject* fieldCameraObject = rt::GameObject::Create("Field Camera");
    fieldCameraObject->GetTransform()->SetPosition({0, 0, -10});
    auto* field = fieldCameraObject->AddComponent<rt::Camera>();
    field->SetOrthographic(true);
    field->SetOrthographicSize(10);
    field->SetCullingMask(~(1 << QmGameLayer::UI()));
    QmUtil::FieldCamera = [camera = rt::Ref<rt::Camera>(field)] { return camera.Get(); };
    UIResultObjectTargetsSeam().Install(std::make_shared<QmResultObjectTargets>());
    const auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/windows/UI/UI_ResultObj.template");
    auto tpl = rt::TemplateData::Compile("UI_ResultObj.template", text ? *text : "", nullptr, &error);
    rt::GameObject* go = tpl ? tpl->Instantiate(root) : nullptr;
    mgr = go ? go->GetComponent<QmUIPanelResultObjMgr>() : nullptr;
    rt::GameObject* hudObject = rt::GameObject::Create("HUD");
    hudObject->GetTransform()->SetParent(root->GetTransform(), false);
    hudObject->AddComponent<rt::ui::UIPanel>()->SetDepth(10);
    target = rt::GameObject::Create("Counters");
    target->SetActive(false);
    target->GetTransform()->SetParent(hudObject->GetTransform(), false);
    target->GetTransform()->SetLocalPosition({500, 300, 0});
    target->AddComponent<QmUIResultTargetHandler>()->TargetKind = 31;
  }
  ~FlyOutStage() { QmUtil::FieldCamera = nullptr; }
};
