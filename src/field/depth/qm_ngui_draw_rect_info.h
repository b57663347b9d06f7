#pragma once
// Which part of a drawable's picture, in its own local space, fills a kind of UI rectangle when a
// copy of the drawable is shown inside a window.

#include <cstdint>
#include <string>

#include "foundation/debug/qm_layers.h"
#include "runtime/engine/math/vector2.h"
#include "runtime/engine/math/vector3.h"

// The kind's name as records store it; Max for an unknown name.
const char* NGUIRectKindName(eNGUIRectKind kind);
eNGUIRectKind NGUIRectKindFromName(const std::string& name);

struct QmNGUIDrawRectInfo {
  std::string KindName;
  rt::Vector3 minPos;
  rt::Vector3 maxPos;
  float xRatio = 1;
  float yRatio = 1;
  rt::Vector2 OffsetRatio{0, 0};
  float SizeMultiply = 1;

  eNGUIRectKind KindValue() const;
  // The corners and the aspect (not the offset, multiplier or kind).
  void CopyValue(const QmNGUIDrawRectInfo& other);
  bool Equals(const QmNGUIDrawRectInfo& other) const;

 private:
  mutable bool initKind = false;
  mutable eNGUIRectKind mKindValue = eNGUIRectKind::Max;
};
