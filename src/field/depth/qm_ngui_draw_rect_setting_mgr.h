#pragma once
// The makers' preview of draw rects: a registered field drawable is copied under the preview
// camera and fitted into one of the UI rectangles offered for its kind; every frame the copies
// follow their sources' records, and a copy or source that is gone is dealt with. No game code
// registers anything with it.

#include <map>
#include <string>
#include <vector>

#include "field/depth/qm_ngui_draw_rect_info.h"
#include "runtime/engine/component.h"

class QmFieldDepthChecker;
namespace rt {
class Camera;
}
namespace rt::ui {
class UIWidget;
}

struct QmNGUIDrawRectPreviewData {
  std::string KindName = "Max";
  rt::Ref<rt::ui::UIWidget> TargetRect;
  bool UseRatio = false;
  float xRatio = 1;
  float yRatio = 1;
  eNGUIRectKind Kind() const { return NGUIRectKindFromName(KindName); }
};

class NGUIDrawRectSettingMgr : public rt::Component {
 public:
  static constexpr int32_t kPreviewStartOrder = 20000;

  struct ObjectPair {
    rt::Ref<QmFieldDepthChecker> Original;
    // An index into the manager's PreviewDataList; -1 for none.
    int32_t CurrentPreviewData = -1;
    rt::Ref<QmFieldDepthChecker> Clone;
  };

  std::vector<QmNGUIDrawRectPreviewData> PreviewDataList;
  rt::Ref<rt::Camera> MyCamera;
  std::map<int, ObjectPair> CloneDic;

  static NGUIDrawRectSettingMgr* Get();
  static bool IsRegisterDoing() { return sRegisterDoing; }

  void Register(QmFieldDepthChecker* fieldDepthChecker);
  bool SetPreviewData(QmFieldDepthChecker* checker, eNGUIRectKind kind, float xRatio, float yRatio);
  void AutoPanelToggle(rt::ui::UIWidget* currentTargetRect);
  void UpdateRect(ObjectPair& pair);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  const QmNGUIDrawRectPreviewData* PreviewOf(const ObjectPair& pair) const;

  static inline bool sRegisterDoing = false;
};
