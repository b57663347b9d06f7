#pragma once
// Named places of scene data: a named curve through 2D points (a Catmull-Rom spline), found by
// its name without regard to case, and markers of a kind, found by kind while they are active.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "field/grid/tile_coord.h"
#include "runtime/base/enum_names.h"
#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/color.h"
#include "runtime/engine/math/vector2.h"

class QmNPCPath : public rt::Component {
 public:
  RT_DESCRIBED(QmNPCPath);
  std::string pathName;
  rt::Color pathColor{0, 1, 1, 1};
  std::vector<rt::Vector2> nodes{{0, 0}, {1, 1}};
  // Kept with the path data; nothing reads them at run time.
  std::vector<TileCoord> nodeCoords;
  int32_t nodeCount = 0;
  bool initialized = false;
  std::string initialName;

  // A copy of the registered path's points, or none for a name not registered.
  static std::optional<std::vector<rt::Vector2>> GetPath(const std::string& name);
  static std::vector<rt::Vector2> PathControlPointGenerator(const std::vector<rt::Vector2>& points);
  // The point at t in [0, 1] along the spline of the control points.
  static rt::Vector2 Interp(const std::vector<rt::Vector2>& controlPoints, float t);
  static void Reset();

 protected:
  void OnEnable() override;
  void OnDestroy() override;
};

class QmTargetPos : public rt::Component {
 public:
  RT_DESCRIBED(QmTargetPos);
#define QM_TARGET_POS_KINDS(X) X(None, 0) X(FarmingResultObject_Goal, 1)
  RT_NESTED_ENUM(eKind, int32_t, QM_TARGET_POS_KINDS);
  eKind MyKind = eKind::None;

  // The active markers of the kind, in registration order.
  static std::vector<QmTargetPos*> GetTargetPosList(eKind kind);
  static void Reset();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Unregister();
};
