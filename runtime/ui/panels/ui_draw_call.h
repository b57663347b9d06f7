#pragma once
// One batch of a panel: consecutive widgets (in depth order) drawn with one source. Vertices are
// in the panel's space; the renderer carries them to the screen with the panel's transform and
// clips them by the panel's region. Owned by its panel, rebuilt only when the panel's widgets
// changed.

#include <string>
#include <vector>

#include "runtime/engine/math/color.h"
#include "runtime/engine/math/vector2.h"
#include "runtime/engine/math/vector3.h"

namespace rt {
class Material;
}

namespace rt::ui {

class UIPanel;
class UIDrawSource;

class UIDrawCall {
 public:
  // Steps between consecutive draw calls of one panel.
  static constexpr int kRenderQueueGap = 2;
  static constexpr int kSortingOrderGap = 100;

  UIPanel* panel() const { return mPanel; }
  const UIDrawSource* source() const { return mSource; }
  rt::Material* baseMaterial() const;

  // The render queue given by the panel, and the one the drawn material ends up using (the
  // draw call's own material takes the given queue).
  int renderQueue() const { return mRenderQueue; }
  int finalRenderQueue() const { return mRenderQueue; }
  int sortingOrder() const { return mSortingOrder; }
  const std::string& sortingLayerName() const { return mSortingLayerName; }

  int depthStart() const { return mDepthStart; }
  int depthEnd() const { return mDepthEnd; }
  int widgetCount() const { return mWidgetCount; }
  int triangles() const { return static_cast<int>(verts.size() / 4 * 2); }

  std::vector<rt::Vector3> verts;
  std::vector<rt::Vector2> uvs;
  std::vector<rt::Color> cols;

 private:
  friend class UIPanel;
  UIPanel* mPanel = nullptr;
  const UIDrawSource* mSource = nullptr;
  int mRenderQueue = 3000;
  int mSortingOrder = 0;
  std::string mSortingLayerName;
  int mDepthStart = 0;
  int mDepthEnd = 0;
  int mWidgetCount = 0;
};

}  // namespace rt::ui
