#pragma once
// A panel: a rect that draws the widgets below it (down to the next panel) as draw calls ordered
// by widget depth and source, and optionally clips them to a region. Panels are drawn in the
// order of their depth; each gets a starting render queue and a sorting order, and its draw
// calls follow 2 queue steps and 100 order steps apart.
//
// Work happens in the UI pass of each frame (after every LateUpdate): anchors,
// then the widgets whose geometry changed, then the draw calls of panels with such widgets.
// A frame in which nothing changed rebuilds nothing, and a panel under which nothing moved or
// changed does not look at its widgets at all.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/base/enum_names.h"
#include "runtime/base/members_decl.h"
#include "runtime/base/signal.h"
#include "runtime/engine/kind_registry.h"
#include "runtime/engine/math/vector4.h"
#include "runtime/ui/geometry/ui_rect.h"

namespace rt::ui {

class UIWidget;
class UIDrawCall;

class UIPanel : public UIRect, public rt::Listed<UIPanel> {
 public:
  RT_DESCRIBED(UIPanel);
#define RT_UI_CLIPPING(X) X(None, 0) X(SoftClip, 3) X(ConstrainButDontClip, 4)
  RT_NESTED_ENUM(Clipping, int32_t, RT_UI_CLIPPING);
  enum class RenderQueue { Automatic, StartAt, Explicit };

  UIPanel();
  UIPanel(const UIPanel& other);
  ~UIPanel() override;
  std::unique_ptr<rt::Component> Clone() const override { return std::make_unique<UIPanel>(*this); }

  // Every enabled panel in drawing order: by depth, then creation (every panel, enabled or not,
  // is in rt::KindRegistry<UIPanel>).
  static const std::vector<UIPanel*>& list();
  // Re-sorts every panel by depth; draw calls get their queues again in the next pass.
  static void SortPanels();
  // The panel on the object or its nearest parent.
  static UIPanel* Find(rt::Transform* t);

  int depth() const { return mDepth; }
  void SetDepth(int d);

  float alpha() const override { return mAlpha; }
  void SetAlpha(float a) override;
  float CalculateFinalAlpha(int frameID) override;

  // Clipping.
  Clipping clipping() const { return mClipping; }
  void SetClipping(Clipping c);
  bool hasClipping() const { return mClipping == Clipping::SoftClip; }
  bool hasCumulativeClipping() const;
  // Centre (x, y) and size (z, w) in the panel's space, before the offset.
  rt::Vector4 baseClipRegion() const { return mClipRange; }
  void SetBaseClipRegion(rt::Vector4 r);
  rt::Vector2 clipOffset() const { return mClipOffset; }
  void SetClipOffset(rt::Vector2 o);
  rt::Vector2 clipSoftness() const { return mClipSoftness; }
  void SetClipSoftness(rt::Vector2 s);
  // The region drawn: the base region moved by the offset; without clipping, the screen.
  rt::Vector4 finalClipRegion() const;
  // Centre x, y and half size z, w, as the draw calls clip.
  rt::Vector4 drawCallClipRange() const;
  int width() const { return static_cast<int>(finalClipRegion().z); }
  int height() const { return static_cast<int>(finalClipRegion().w); }
  // Raised when the offset or the base region changes.
  rt::Sink<void(UIPanel*)> onClipMove() { return mOnClipMove.GetSink(); }

  // Offset that moves the rect (min, max in the panel's space) inside the clip region.
  rt::Vector2 CalculateConstrainOffset(rt::Vector2 min, rt::Vector2 max) const;
  // Moves `target` so that its widgets lie inside the clip region; true when it moved.
  bool ConstrainTargetToBounds(rt::Transform* target, bool immediate);
  // Whether a world point or a widget lies inside the clip region (always without clipping).
  bool IsVisible(rt::Vector3 worldPos) const;

  std::array<rt::Vector3, 4> localCorners() const override;
  std::array<rt::Vector3, 4> worldCorners() const override;
  std::array<rt::Vector3, 4> GetSides(rt::Transform* relativeTo) const override;
  void SetRect(float x, float y, float width, float height) override;
  void Invalidate(bool includeChildren) override;

  // Order.
  RenderQueue renderQueue = RenderQueue::Automatic;
  int startingRenderQueue = 3000;
  int sortingOrder() const { return mSortingOrder; }
  void SetSortingOrder(int order);
  const std::string& sortingLayerName() const { return mSortingLayerName; }
  void SetSortingLayerName(std::string name);

  // Draw calls, in drawing order.
  const std::vector<std::unique_ptr<UIDrawCall>>& drawCalls() const { return mDrawCalls; }
  const std::vector<UIWidget*>& widgets() const { return mWidgets; }
  // Fills every widget and every draw call again, now.
  void RebuildAllDrawCalls();
  // How often this panel rebuilt its draw calls (tests and benchmarks read it).
  int rebuildCount() const { return mRebuildCount; }

  // The widgets' view of the panel.
  void AddWidget(UIWidget* w);
  void RemoveWidget(UIWidget* w);
  void SetDirty() { mRebuild = true; }
  // Checks every widget in the next pass, though no transform below moved (a drawn alpha may
  // have changed, or anchors were set).
  void RequestWidgetPass() { mWidgetPass = true; }
  void SortWidgetsLater() { mSortWidgets = true; }

  // The UI pass of one frame, for every panel: it runs after every LateUpdate of the frame
  // (a frame hook of the engine the first panel was enabled in); benchmarks call it directly.
  static void UpdateAll(int frame);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnAnchor() override;

 private:
  void UpdateSelf(int frame);
  void FillAllDrawCalls();
  void AssignQueues(int startQueue);
  void NotifyDrawCallChanges();

  int mDepth = 0;
  float mAlpha = 1;
  Clipping mClipping = Clipping::None;
  rt::Vector4 mClipRange{0, 0, 300, 200};
  rt::Vector2 mClipOffset;
  rt::Vector2 mClipSoftness{4, 4};
  int mSortingOrder = 0;
  std::string mSortingLayerName;
  rt::Signal<void(UIPanel*)> mOnClipMove;

  std::vector<UIWidget*> mWidgets;
  std::vector<std::unique_ptr<UIDrawCall>> mDrawCalls;
  bool mRebuild = true;
  // The widgets are checked when something below the panel moved (its transform's subtree
  // stamp), when a widget changed or asked for it; else the pass skips them all at once.
  bool mWidgetPass = true;
  uint64_t mSeenSubtreeStamp = 0;
  // Widgets whose anchors follow their targets every frame: updated even in a skipped pass.
  std::vector<UIWidget*> mFollowingWidgets;
  bool mSortWidgets = true;
  bool mNotifyPending = false;  // widgets may have moved to other draw calls
  float mLastAlpha = -1;
  int mRebuildCount = 0;
};

}  // namespace rt::ui
