#pragma once
// Finished skeleton meshes kept per animation frame, keyed by (owner kind, owner instance,
// animation, frame), so owners of one kind that play the same frame can skip the build. Off
// unless IsCashingMode is switched on; each entry owns its arrays (never the live build's).

#include <map>
#include <memory>
#include <vector>

#include "skeletal/skeleton/skeleton_mesh_build.h"
#include "runtime/engine/math/color.h"

namespace QmSpine {

struct QmSkeletonMeshInfo {
  std::vector<rt::Vector3> vertices;
  std::vector<rt::Color32> colors;
  std::vector<rt::Vector2> uvs;
  std::vector<std::shared_ptr<rt::Material>> submeshMaterials;
  std::vector<Submesh> submeshes;
};

class QmSkeletonMeshCashingMgr {
 public:
  static inline bool IsCashingMode = false;
  static inline int CashingFrameForSeconds = 30;

  // False for a frame below 0 or not below maxFrame, a maxFrame below 1, or a frame beyond the
  // animation's existing frame array (its length is fixed at first use).
  static bool AddMeshCashingInfo(int kind, int instID, int animID, int frame, int maxFrame,
                                 std::shared_ptr<QmSkeletonMeshInfo> newinfo);
  static std::shared_ptr<QmSkeletonMeshInfo> GetMeshCashingInfo(int kind, int instID, int animID, int frame);
  // True when the owner had entries.
  static bool ClearMeshCashingInfo(int kind, int instID);
  static void Reset();

 private:
  using Frames = std::vector<std::shared_ptr<QmSkeletonMeshInfo>>;
  static std::map<int, std::map<int, std::map<int, Frames>>>& Dic();
};

}  // namespace QmSpine
