#pragma once
// A widget: a rect with a depth, a colour, a pivot and a whole-pixel size, drawn by the nearest
// panel above it. A plain UIWidget draws nothing (a container, or a hit area); sprites, labels and
// textures fill geometry. Geometry is filled in the widget's own space and carried into the
// panel's space when the widget or a transform between it and the panel moves; an unchanged
// widget costs the panel one comparison of its transform's change stamp per frame.

#include <functional>
#include <vector>

#include "runtime/base/enum_names.h"
#include "runtime/base/members_decl.h"
#include "runtime/engine/kind_registry.h"
#include "runtime/engine/math/color.h"
#include "runtime/engine/math/matrix4x4.h"
#include "runtime/engine/math/quaternion.h"
#include "runtime/engine/math/vector4.h"
#include "runtime/ui/geometry/ui_rect.h"

namespace rt::ui {

class UIPanel;
class UIDrawCall;
class UIDrawSource;

// Vertices of quads (lower-left, upper-left, upper-right, lower-right), UVs and colours.
struct UIGeometry {
  std::vector<rt::Vector3> verts;
  std::vector<rt::Vector2> uvs;
  std::vector<rt::Color> cols;
  std::vector<rt::Vector3> panelVerts;  // verts in the panel's space
  void Clear() {
    verts.clear();
    uvs.clear();
    cols.clear();
    panelVerts.clear();
  }
  bool HasVertices() const { return !verts.empty(); }
};

// Every widget is listed in rt::KindRegistry<UIWidget> (the window framework walks them there).
class UIWidget : public UIRect, public rt::Listed<UIWidget> {
 public:
  RT_DESCRIBED(UIWidget);
#define RT_UI_PIVOT(X) \
  X(TopLeft, 0) X(Top, 1) X(TopRight, 2) X(Left, 3) X(Center, 4) X(Right, 5) X(BottomLeft, 6) X(Bottom, 7) X(BottomRight, 8)
  RT_NESTED_ENUM(Pivot, int32_t, RT_UI_PIVOT);
  using DrawCallChanged = std::function<void()>;

  UIWidget();
  UIWidget(const UIWidget& other);
  ~UIWidget() override;
  // A kind of widget that does not copy itself is not copied as a plain widget (the engine
  // reports it instead).
  std::unique_ptr<rt::Component> Clone() const override;

  // Size.
  int width() const { return mWidth; }
  int height() const { return mHeight; }
  void SetWidth(int w);
  void SetHeight(int h);
  void SetDimensions(int w, int h);
  int minWidth = 2;
  int minHeight = 2;

  // Depth inside the panel; higher draws later.
  int depth() const { return mDepth; }
  void SetDepth(int d);
  // The window framework's priority for its automatic depth layout.
  int priorityLayerIndex() const { return mPriorityLayerIndex; }
  int priorityAddValue() const { return mPriorityAddValue; }
  void SetPriority(int layerIndex, int addValue) {
    mPriorityLayerIndex = layerIndex;
    mPriorityAddValue = addValue;
  }

  // Colour and alpha; the drawn alpha is multiplied by every rect above.
  rt::Color color() const { return mColor; }
  void SetColor(rt::Color c);
  float alpha() const override { return mColor.a; }
  void SetAlpha(float a) override;
  float CalculateFinalAlpha(int frameID) override;
  float finalAlpha() const { return mFinalAlpha; }

  // Pivot: where the transform's position sits on the rect; the offset runs 0..1 from the left
  // and the bottom edge.
  Pivot pivot() const { return mPivot; }
  // Changing the pivot keeps the rect where it is on screen.
  void SetPivot(Pivot p);
  rt::Vector2 pivotOffset() const { return GetPivotOffset(mPivot); }
  static rt::Vector2 GetPivotOffset(Pivot p);

  std::array<rt::Vector3, 4> localCorners() const override;
  std::array<rt::Vector3, 4> worldCorners() const override;
  std::array<rt::Vector3, 4> GetSides(rt::Transform* relativeTo) const override;
  // Left, bottom, right, top of what is drawn in the widget's own space.
  virtual rt::Vector4 drawingDimensions() const;
  void SetRect(float x, float y, float width, float height) override;

  // Geometry must be filled again next pass.
  virtual void MarkAsChanged();
  bool isChanged() const { return mChanged; }
  void Invalidate(bool includeChildren) override;
  // Sizes the widget to its content in whole pixels (sprites: the sprite's size).
  virtual void MakePixelPerfect();

  // Drawing.
  UIPanel* panel() const { return mPanel; }
  UIDrawCall* drawCall() const { return mDrawCall; }
  virtual const UIDrawSource* drawSource() const { return nullptr; }
  const UIGeometry& geometry() const { return mGeometry; }
  bool isVisible() const { return mIsVisible; }

  // Called after the panel moved the widget to another draw call (or to none).
  int AddDrawCallChanged(DrawCallChanged callback);
  void RemoveDrawCallChanged(int id);
  int drawCallChangedCount() const { return static_cast<int>(mDrawCallChanged.size()); }

  // Whether a raycast of the event system may hit this widget.
  bool raycastTarget = true;
  // Keeps a box collider on the object the size of the rect (event hits follow the widget).
  bool autoResizeBoxCollider = false;
  void ResizeCollider();
  // Adds (or fits) a box collider the size of the widget and keeps it fitted.
  static void AddWidgetCollider(UIWidget* w);

  // The panel's view of a widget. Not for other callers.
  void SetPanel(UIPanel* p) { mPanel = p; }
  void AssignDrawCall(UIDrawCall* dc);
  // Raises the draw-call-changed callbacks when the draw call changed since the last raise.
  void RaiseDrawCallChanged();
  // True when geometry was filled again or moved since the last call; fills what is needed.
  bool UpdateGeometry(UIPanel* p, int frame);
  // Re-finds the panel after the widget moved in the tree.
  void CheckPanel();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnAnchor() override;
  void OnParentAlphaInvalidated() override;
  void OnAnchorsUpdatedNow() override;

  // Fills quads in the widget's own space with UVs and colours (final colour included).
  virtual void OnFill(UIGeometry& geometry) { (void)geometry; }
  // Work before a fill (a label prints its text).
  virtual void OnUpdateContent() {}
  rt::Color drawColor() const;

  int mWidth = 100;
  int mHeight = 100;
  int mDepth = 0;
  rt::Color mColor = rt::Color::White();
  Pivot mPivot = Pivot::Center;
  bool mChanged = true;

 private:
  struct ChainLink {
    rt::Transform* transform;
    rt::Transform* parent;
    rt::Vector3 position;
    rt::Quaternion rotation;
    rt::Vector3 scale;
  };
  bool ChainMoved(UIPanel* p) const;
  void SnapshotChain(UIPanel* p);
  // From this widget's space to the panel's.
  rt::Matrix4x4 ToPanelMatrix(const UIPanel* p) const;
  void FindPanel();

  UIPanel* mPanel = nullptr;
  rt::Transform* mTrans = nullptr;  // this object's, kept: the per-frame check reads it
  UIDrawCall* mDrawCall = nullptr;
  UIGeometry mGeometry;
  // The placements between the widget and its panel when it was last carried into the panel's
  // space: the widget's own inline (the usual chain is just that one), the rest after it.
  ChainLink mChainFirst{};
  std::vector<ChainLink> mChainRest;
  int mChainLength = -1;  // -1: never taken
  // The transform's change stamp when the chain was last compared: while it stays, nothing
  // between the widget and the root moved, so the chain is not walked.
  uint64_t mSeenStamp = 0;
  float mLastFinalAlpha = -1;
  bool mDrawCallChangedPending = false;
  bool mIsVisible = true;
  int mPriorityLayerIndex = 0;
  int mPriorityAddValue = 0;
  int mNextCallbackId = 1;
  std::vector<std::pair<int, DrawCallChanged>> mDrawCallChanged;
};

}  // namespace rt::ui
