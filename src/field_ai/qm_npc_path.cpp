/*
 * Keeps two registries through which scene places are looked up: curves by lower-case name and
 * markers by kind and instance id. Components enter in OnEnable; a path stays registered while
 * disabled and leaves when destroyed, whereas a marker leaves on disable too. The field-stage
 * reset empties both. The spline functions use no registry: PathControlPointGenerator pads the
 * points at both ends, and Interp expects that padded list.
 */
#include "field_ai/qm_npc_path.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "field/field_reset_stage.h"
#include "runtime/base/global_reset.h"
#include "runtime/base/members.h"
#include "runtime/base/ordered_map.h"
#include "runtime/base/text.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"

RT_ROOT_RECORD(QmNPCPath, RT_FIELD(pathName), RT_FIELD(pathColor), RT_FIELD(nodes), RT_FIELD(nodeCount),
               RT_FIELD(initialized), RT_FIELD(initialName))
RT_COMPONENT(QmNPCPath)
RT_ENUM_NAMES(QmTargetPos::eKind, QM_TARGET_POS_KINDS)
RT_ROOT_RECORD(QmTargetPos, RT_FIELD(MyKind))
RT_COMPONENT(QmTargetPos)

namespace {

// By lower-case name. Weak: a destroyed path neither blocks its name nor is read.
std::map<std::string, rt::Ref<QmNPCPath>>& Paths() {
  static std::map<std::string, rt::Ref<QmNPCPath>> paths;
  return paths;
}

// These pointers are raw, unlike those of the paths, so the registry relies on OnDisable and
// OnDestroy to take a marker out before it dies.
rt::OrderedMap<QmTargetPos::eKind, rt::OrderedMap<int32_t, QmTargetPos*>>& Markers() {
  static rt::OrderedMap<QmTargetPos::eKind, rt::OrderedMap<int32_t, QmTargetPos*>> markers;
  return markers;
}

RT_GLOBAL_RESET(kQmResetStageField, "QmNPCPath and QmTargetPos registries", [] {
  QmNPCPath::Reset();
  QmTargetPos::Reset();
});

}  // namespace

// ---- paths

void QmNPCPath::Reset() { Paths().clear(); }

void QmNPCPath::OnEnable() {
  const std::string key = rt::ToLowerInvariant(pathName);
  rt::Ref<QmNPCPath>& slot = Paths()[key];
  // Enabling the same path again passes through. A second live path with the same name is refused
  // and the first keeps the slot; a new or dead slot is simply taken.
  if (slot && slot.Get() != this) {
    rt::Debug::LogError("QmNPCPath: the path name \"" + pathName + "\" is already registered", this);
    return;
  }
  slot = this;
}

void QmNPCPath::OnDestroy() {
  auto it = Paths().find(rt::ToLowerInvariant(pathName));
  // A path refused as a duplicate must not erase the holder's entry, so only its own entry or a
  // dead one goes. The name must be unchanged since OnEnable for the entry to be found.
  if (it != Paths().end() && (!it->second || it->second.Get() == this)) Paths().erase(it);
}

std::optional<std::vector<rt::Vector2>> QmNPCPath::GetPath(const std::string& name) {
  auto it = Paths().find(rt::ToLowerInvariant(name));
  if (it == Paths().end() || !it->second) return std::nullopt;
  return it->second->nodes;
}

std::vector<rt::Vector2> QmNPCPath::PathControlPointGenerator(const std::vector<rt::Vector2>& points) {
  const size_t n = points.size();
  if (n < 2) return points;
  std::vector<rt::Vector2> c(n + 2);
  std::copy(points.begin(), points.end(), c.begin() + 1);
  // Each end is extended by mirroring its neighbour: (0,0),(1,1) becomes
  // (-1,-1),(0,0),(1,1),(2,2).
  c[0] = c[1] + (c[1] - c[2]);
  c[n + 1] = c[n] + (c[n] - c[n - 1]);
  // For A,B,C,A the padded list is C,A,B,C,A,B, so the curve runs smoothly through the joint. The
  // ends must match exactly.
  if (c[1].x == c[n].x && c[1].y == c[n].y) {  // closed: the ends wrap
    c[0] = c[n - 1];
    c[n + 1] = c[2];
  }
  return c;
}

rt::Vector2 QmNPCPath::Interp(const std::vector<rt::Vector2>& controlPoints, float t) {
  // Each section needs four control points, so n original points give n - 1 sections.
  const int sections = static_cast<int>(controlPoints.size()) - 3;
  if (sections < 1) return controlPoints.empty() ? rt::Vector2() : controlPoints.front();
  // The cap keeps t = 1 inside the last section: with 3 sections, floor gives 3, i becomes 2 and u
  // becomes 1. At t = 0.5, i is 1 and u is 0.5.
  const int i = std::min(static_cast<int>(std::floor(t * static_cast<float>(sections))), sections - 1);
  const float u = t * static_cast<float>(sections) - static_cast<float>(i);
  const rt::Vector2 a = controlPoints[static_cast<size_t>(i)], b = controlPoints[static_cast<size_t>(i) + 1],
                    c = controlPoints[static_cast<size_t>(i) + 2], d = controlPoints[static_cast<size_t>(i) + 3];
  // At u = 0 this yields b and at u = 1 it yields c, so neighbouring sections meet at the nodes.
  return ((a * -1 + b * 3 - c * 3 + d) * (u * u * u) + (a * 2 - b * 5 + c * 4 - d) * (u * u) + (c - a) * u + b * 2) *
         0.5f;
}

// ---- markers

void QmTargetPos::Reset() { Markers().Clear(); }

void QmTargetPos::OnEnable() { Markers()[MyKind].Set(GetInstanceID(), this); }

void QmTargetPos::OnDisable() { Unregister(); }

void QmTargetPos::OnDestroy() { Unregister(); }

void QmTargetPos::Unregister() {
  // Runs on disable and again on destroy; the second call finds nothing to remove. MyKind must
  // still be the kind it was registered under.
  if (auto* byId = Markers().Find(MyKind)) byId->Remove(GetInstanceID());
}

std::vector<QmTargetPos*> QmTargetPos::GetTargetPosList(eKind kind) {
  std::vector<QmTargetPos*> list;
  if (const auto* byId = Markers().Find(kind))
    for (const auto& [id, marker] : *byId) list.push_back(marker);
  return list;
}
