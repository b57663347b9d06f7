/*
 * Stores finished meshes in nested maps from kind to instance to animation, ending in a vector
 * with one slot per frame. Adding creates the missing levels on the way down, while looking up
 * goes through find and leaves the maps unchanged. The maps live as long as the program, so the
 * registered reset empties them and restores both static settings to their defaults.
 */
#include "skeletal/skeleton/skeleton_mesh_cache.h"

#include "runtime/base/global_reset.h"

namespace QmSpine {

RT_GLOBAL_RESET(rt::kResetStageUi + 6, "QmSkeletonMeshCashingMgr", [] { QmSkeletonMeshCashingMgr::Reset(); })

std::map<int, std::map<int, std::map<int, QmSkeletonMeshCashingMgr::Frames>>>& QmSkeletonMeshCashingMgr::Dic() {
  static std::map<int, std::map<int, std::map<int, Frames>>> dic;
  return dic;
}

bool QmSkeletonMeshCashingMgr::AddMeshCashingInfo(int kind, int instID, int animID, int frame, int maxFrame,
                                                  std::shared_ptr<QmSkeletonMeshInfo> newinfo) {
  if (frame < 0 || maxFrame < 1 || frame >= maxFrame) return false;
  Frames& frames = Dic()[kind][instID][animID];
  // The first add fixes the length: if maxFrame was 10 then, a later frame 12 of maxFrame 20
  // passes the first test and is refused below.
  if (frames.empty()) frames.resize(static_cast<size_t>(maxFrame));
  if (static_cast<size_t>(frame) >= frames.size()) return false;
  frames[static_cast<size_t>(frame)] = std::move(newinfo);
  return true;
}

std::shared_ptr<QmSkeletonMeshInfo> QmSkeletonMeshCashingMgr::GetMeshCashingInfo(int kind, int instID, int animID,
                                                                                 int frame) {
  auto& dic = Dic();
  auto k = dic.find(kind);
  if (k == dic.end()) return nullptr;
  auto i = k->second.find(instID);
  if (i == k->second.end()) return nullptr;
  auto a = i->second.find(animID);
  if (a == i->second.end() || frame < 0 || static_cast<size_t>(frame) >= a->second.size()) return nullptr;
  // A slot inside the array that has not been filled yet also gives null.
  return a->second[static_cast<size_t>(frame)];
}

bool QmSkeletonMeshCashingMgr::ClearMeshCashingInfo(int kind, int instID) {
  auto& dic = Dic();
  auto k = dic.find(kind);
  return k != dic.end() && k->second.erase(instID) > 0;
}

void QmSkeletonMeshCashingMgr::Reset() {
  Dic().clear();
  IsCashingMode = false;
  CashingFrameForSeconds = 30;
}

}  // namespace QmSpine
