#pragma once
// Renderers the widget toolkit does not draw (particle effects, meshes, characters shown inside
// a window) take the UI's drawing order from these components on their root, so they draw just
// behind or in front of a chosen panel or widget and follow it when the toolkit renumbers its
// draw calls. QmUISortingOrderSetting sets sorting layer, sorting order and render queue;
// QmUIRenderQueueSetting only the render queue.
//
// The render queue goes to each renderer's own material instances, never to the shared
// materials: two panels using one effect material would otherwise overwrite each other.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/base/enum_names.h"
#include "runtime/base/members_decl.h"
#include "runtime/base/signal.h"
#include "runtime/engine/component.h"
#include "runtime/engine/object.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/widgets/ui_widget.h"

namespace rt {
class GameObject;
class Renderer;
}  // namespace rt

#define QM_UI_SORTING_SETTING_TYPES(X) \
  X(None, 0) X(OnlyValue, 1) X(Panel_Back, 2) X(Panel_Front, 3) X(Widget_Back, 4) X(Widget_Front, 5)

class QmUISortingOrderSetting : public rt::Component {
 public:
  RT_DESCRIBED(QmUISortingOrderSetting);
  RT_NESTED_ENUM(eSettingType, int32_t, QM_UI_SORTING_SETTING_TYPES);

  QmUISortingOrderSetting() = default;
  ~QmUISortingOrderSetting() override;

  rt::Sink<void(const std::string&, int32_t)> OnChangeSortingOrder() { return mOnChange.GetSink(); }
  std::function<rt::GameObject*()> GetUpdateRendererTarget;

  eSettingType m_SettingType = eSettingType::Panel_Front;
  rt::Ref<rt::ui::UIPanel> m_Panel;
  rt::Ref<rt::ui::UIWidget> m_Widget;
  int32_t m_OnlyValueRenderQueue = 3000;
  int32_t m_OnlyValueSortingOrder = 20000;
  int32_t m_AddSortingOrder = 0;
  bool IsUpdateRenderer = false;

  int32_t Current_RenderQueue() const { return m_Current_RenderQueue; }
  int32_t Current_SortingOrder() const { return m_Current_SortingOrder; }
  const std::string& Current_SortingLayerName() const { return m_Current_SortingLayerName; }
  eSettingType Current_SettingType() const { return m_Current_SettingType; }
  rt::ui::UIPanel* Current_Panel() const;
  rt::ui::UIWidget* Current_Widget() const;
  bool IsValid() const;
  bool IsHaveChildRenderer() const { return !m_ChildRendererList.empty(); }
  int ChildRendererCount() const { return static_cast<int>(m_ChildRendererList.size()); }

  void SortingOrderReSet(bool updateRenderer);
  void ResettingSortingOrder();
  virtual void UpdateRenderer();
  void CollectingRenderers(rt::GameObject* target);
  // The per-frame check; the effect spawner also runs it right after setting up a fresh copy.
  void CheckChange();
  void OnDrawCallChanged();

 protected:
  void Awake() override;
  void Start() override { CheckChange(); }
  void LateUpdate() override { CheckChange(); }
  void OnDisable() override { SetCurrentWidget(nullptr); }
  void OnDestroy() override { SetCurrentWidget(nullptr); }

 private:
  struct Targets {
    int32_t renderQueue;
    int32_t sortingOrder;
    const std::string* layer;  // the panel's, the draw call's or the current name: read at once
  };
  Targets ComputeTargets();
  void Forget();
  void SetCurrentWidget(rt::ui::UIWidget* w);

  eSettingType m_Current_SettingType = eSettingType::None;
  int32_t m_Current_RenderQueue = -1;
  int32_t m_Current_SortingOrder = -1;
  std::string m_Current_SortingLayerName = "UI";
  rt::Ref<rt::ui::UIPanel> m_Current_Panel;
  rt::Ref<rt::ui::UIWidget> m_Current_Widget;
  int mWidgetCallbackId = 0;
  std::vector<rt::Ref<rt::Renderer>> m_ChildRendererList;
  rt::Signal<void(const std::string&, int32_t)> mOnChange;
};

class QmUIRenderQueueSetting : public rt::Component {
 public:
  RT_DESCRIBED(QmUIRenderQueueSetting);
  RT_NESTED_ENUM(eSettingType, int32_t, QM_UI_SORTING_SETTING_TYPES);

  QmUIRenderQueueSetting() = default;
  ~QmUIRenderQueueSetting() override;

  eSettingType m_SettingType = eSettingType::Panel_Front;
  rt::Ref<rt::ui::UIPanel> m_Panel;
  rt::Ref<rt::ui::UIWidget> m_Widget;
  int32_t m_OnlyValueRenderQueue = 20000;
  bool IsUpdateRenderer = false;

  int32_t Current_RenderQueue() const { return m_Current_RenderQueue; }
  rt::ui::UIWidget* Current_Widget() const { return m_Current_Widget.Get(); }
  bool IsValid() const;
  int ChildRendererCount() const { return static_cast<int>(m_ChildRendererList.size()); }

  void RenderQueueReSet();
  void ResettingRenderQueue();
  virtual void UpdateRenderer();
  void CollectingRenderers(rt::GameObject* target);
  void CheckChange();
  void OnDrawCallChanged();

 protected:
  void Awake() override;
  void Start() override { CheckChange(); }
  void Update() override { CheckChange(); }
  void OnDisable() override { SetCurrentWidget(nullptr); }
  void OnDestroy() override { SetCurrentWidget(nullptr); }

 private:
  int32_t ComputeTarget();
  void SetCurrentWidget(rt::ui::UIWidget* w);

  eSettingType m_Current_SettingType = eSettingType::None;
  int32_t m_Current_RenderQueue = 0;
  rt::Ref<rt::ui::UIPanel> m_Current_Panel;
  rt::Ref<rt::ui::UIWidget> m_Current_Widget;
  int mWidgetCallbackId = 0;
  std::vector<rt::Ref<rt::Renderer>> m_ChildRendererList;
};

// Forces the render-queue components to apply again: the widget's own one, or every active one
// in the object and below it.
namespace QmUtil {
void RenderQueueReSet(rt::GameObject* objData);
void RenderQueueReSet(rt::ui::UIWidget* widget);
}  // namespace QmUtil

namespace rt {
class Camera;
class Texture2D;
struct Rect;
}  // namespace rt

// A camera that stays off and renders on demand into an off-screen target, from which a
// rectangle of pixels is read back (the image crop and timeline windows capture the UI so).
class QmUIRenderCamMgr : public rt::Component {
 public:
  RT_DESCRIBED(QmUIRenderCamMgr);
  static QmUIRenderCamMgr* Get();
  rt::Camera* RenderCamera() const;
  // The rectangle (screen pixels) as the camera renders it; the caller owns the texture. None
  // without a camera. The camera is left off and the previous target active.
  std::shared_ptr<rt::Texture2D> GetRenderTexture(const rt::Rect& rect);

  rt::Ref<rt::Camera> RenderCam;

 protected:
  void Awake() override;
  void OnDestroy() override;
};
