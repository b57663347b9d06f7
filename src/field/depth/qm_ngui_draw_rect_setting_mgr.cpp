/*
 * Shows copies of field drawables under a preview camera, each fitted into a UI rectangle chosen
 * from PreviewDataList. Register makes a copy and files the pair in CloneDic under the source's
 * instance id, and SetPreviewData then picks the rectangle by kind and aspect. Update runs each
 * frame to carry changed rectangle records from source to copy and to mend pairs that have lost
 * one side. PreviewOf links a pair to its entry, and a null from it means nothing is chosen.
 */
#include "field/depth/qm_ngui_draw_rect_setting_mgr.h"

#include "field/depth/qm_field_depth_checker.h"
#include "field/field_reset_stage.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/widgets/ui_widget.h"

namespace {

rt::Ref<NGUIDrawRectSettingMgr> sInstance;
void ResetPreview() { sInstance = nullptr; }
RT_GLOBAL_RESET(kQmResetStageField, "NGUIDrawRectSettingMgr", &ResetPreview)

}  // namespace

NGUIDrawRectSettingMgr* NGUIDrawRectSettingMgr::Get() { return sInstance.Get(); }

void NGUIDrawRectSettingMgr::Awake() {
  sInstance = this;
  MyCamera = GetComponentInChildren<rt::Camera>(true);
}

void NGUIDrawRectSettingMgr::OnDestroy() {
  if (sInstance.Get() == this) sInstance = nullptr;
}

const QmNGUIDrawRectPreviewData* NGUIDrawRectSettingMgr::PreviewOf(const ObjectPair& pair) const {
  if (pair.CurrentPreviewData < 0 || pair.CurrentPreviewData >= static_cast<int32_t>(PreviewDataList.size()))
    return nullptr;
  return &PreviewDataList[static_cast<size_t>(pair.CurrentPreviewData)];
}

void NGUIDrawRectSettingMgr::Register(QmFieldDepthChecker* source) {
  // The flag turns away Register calls made while a copy is being created, so that a copy is not
  // itself registered and copied in turn.
  if (!source || sRegisterDoing || !MyCamera) return;
  if (CloneDic.count(source->GetInstanceID())) return;
  sRegisterDoing = true;
  // The destructor clears the flag on every way out, including the early return for a copy without
  // a checker.
  struct Done {
    ~Done() { sRegisterDoing = false; }
  } done;
  rt::GameObject* copy = rt::GameObject::Instantiate(source->GetGameObject());
  QmFieldDepthChecker* clone = copy ? copy->GetComponent<QmFieldDepthChecker>() : nullptr;
  if (!clone) {
    if (copy) rt::Object::Destroy(copy);
    return;
  }
  // A copy carries its source's records, whether or not its description names them.
  clone->NGUIDrawRectInfos = source->NGUIDrawRectInfos;
  copy->SetLayerRecursively(GetGameObject()->Layer());
  copy->GetTransform()->SetParent(MyCamera->GetTransform(), false);
  int32_t order = kPreviewStartOrder;
  clone->SetSpriteDepth("UI", order);
  // The first preview entry is the starting choice; -1 stands for an empty list, and PreviewOf
  // then gives null, so the copy is not fitted yet.
  ObjectPair pair{source, PreviewDataList.empty() ? -1 : 0, clone};
  if (const QmNGUIDrawRectPreviewData* data = PreviewOf(pair); data && data->Kind() != eNGUIRectKind::Max && data->TargetRect)
    clone->SetTransformByNGUIRect(data->Kind(), data->TargetRect->worldCorners(), true);
  CloneDic[source->GetInstanceID()] = pair;
}

bool NGUIDrawRectSettingMgr::SetPreviewData(QmFieldDepthChecker* checker, eNGUIRectKind kind, float xRatio, float yRatio) {
  if (!checker) return false;
  auto it = CloneDic.find(checker->GetInstanceID());
  if (it == CloneDic.end()) return false;
  int32_t chosen = -1, fallback = -1;
  float best = 0;
  for (size_t i = 0; i < PreviewDataList.size(); ++i) {
    const QmNGUIDrawRectPreviewData& d = PreviewDataList[i];
    if (d.Kind() != kind) continue;
    if (!d.UseRatio) {
      fallback = static_cast<int32_t>(i);  // the last one without a ratio
      continue;
    }
    const float dx = d.xRatio - xRatio, dy = d.yRatio - yRatio;
    // The squared distance is enough for comparing. For a request of 3 by 2, an entry of 4 by 3
    // scores 1 + 1 = 2 and one of 16 by 9 scores 169 + 49 = 218, so the first wins. On a tie the
    // earlier entry stays.
    const float distance = dx * dx + dy * dy;
    if (chosen < 0 || distance < best) chosen = static_cast<int32_t>(i), best = distance;
  }
  // An entry without a ratio is used only if no entry of this kind has one.
  if (chosen < 0) chosen = fallback;
  if (chosen < 0) return false;
  it->second.CurrentPreviewData = chosen;
  AutoPanelToggle(PreviewDataList[static_cast<size_t>(chosen)].TargetRect.Get());
  UpdateRect(it->second);
  return true;
}

void NGUIDrawRectSettingMgr::AutoPanelToggle(rt::ui::UIWidget* currentTargetRect) {
  if (!MyCamera) return;
  rt::Transform* camera = MyCamera->GetTransform();
  // The camera's panel that holds the rectangle: the last of the rectangle's panel chain found.
  rt::ui::UIPanel* holder = nullptr;
  for (rt::Transform* t = currentTargetRect ? currentTargetRect->GetTransform() : nullptr; t; t = t->Parent()) {
    rt::ui::UIPanel* panel = t->GetGameObject()->GetComponent<rt::ui::UIPanel>();
    // Only a panel directly under the camera counts; panels nested deeper are passed over on the
    // way up.
    if (panel && t->Parent() == camera) holder = panel;
  }
  for (int i = 0; i < camera->ChildCount(); ++i) {
    rt::GameObject* child = camera->GetChild(i)->GetGameObject();
    rt::ui::UIPanel* panel = child->GetComponent<rt::ui::UIPanel>();
    // Children without a panel are left as they are. With no rectangle, holder stays null and
    // every panel here is switched off.
    if (panel) child->SetActive(panel == holder);
  }
}

void NGUIDrawRectSettingMgr::UpdateRect(ObjectPair& pair) {
  QmFieldDepthChecker* source = pair.Original.Get();
  QmFieldDepthChecker* clone = pair.Clone.Get();
  const QmNGUIDrawRectPreviewData* data = PreviewOf(pair);
  if (!source || !clone || !data || data->Kind() == eNGUIRectKind::Max) return;
  QmNGUIDrawRectInfo* from = source->GetNGUIDrawRectInfo(data->Kind(), false);
  if (!from) return;
  QmNGUIDrawRectInfo* to = clone->GetNGUIDrawRectInfo(data->Kind(), true);
  if (!to) return;
  to->CopyValue(*from);
  // Fitted after the copy of the values, so that the placement uses the new corners.
  if (data->TargetRect) clone->SetTransformByNGUIRect(data->Kind(), data->TargetRect->worldCorners(), true);
}

void NGUIDrawRectSettingMgr::Update() {
  if (!sInstance) sInstance = this;
  // Register adds to CloneDic, so these sources wait until the loop over it has ended.
  std::vector<QmFieldDepthChecker*> registerAgain;
  for (auto it = CloneDic.begin(); it != CloneDic.end();) {
    ObjectPair& pair = it->second;
    if (!pair.Original) {
      if (QmFieldDepthChecker* clone = pair.Clone.Get()) rt::Object::Destroy(clone->GetGameObject());
      it = CloneDic.erase(it);
      continue;
    }
    if (!pair.Clone) {
      registerAgain.push_back(pair.Original.Get());
      // The old entry has to go first, because Register ignores a source whose id is still in
      // CloneDic. The new pair starts again from the first preview entry.
      it = CloneDic.erase(it);
      continue;
    }
    const QmNGUIDrawRectPreviewData* data = PreviewOf(pair);
    if (data && data->Kind() != eNGUIRectKind::Max && data->TargetRect) {
      QmNGUIDrawRectInfo* from = pair.Original->GetNGUIDrawRectInfo(data->Kind(), false);
      QmNGUIDrawRectInfo* to = pair.Clone->GetNGUIDrawRectInfo(data->Kind(), false);
      // A missing or differing record on the copy triggers the update, so an unchanged pair is not
      // fitted again each frame.
      if (from && (!to || !to->Equals(*from))) UpdateRect(pair);
    }
    ++it;
  }
  for (QmFieldDepthChecker* source : registerAgain) Register(source);
}
