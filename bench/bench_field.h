#pragma once
// A bare square field for benchmarks of walks and crowds: every tile walkable, under the route
// finder the game uses. Destroy() takes it down before the benchmark resets the globals.

#include <memory>

#include "field/grid/qm_field_path_finder.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "runtime/engine/game_object.h"

namespace bench_support {

class BareField {
 public:
  BareField(const char* name, int side) {
    FieldPathFinderSeam().Install(std::make_shared<QmPathfinder2D>());
    root_ = rt::GameObject::Create(name);
    root_->SetActive(false);
    mgr_ = root_->AddComponent<QmFieldTileMgr>();
    mgr_->RealEndCoord = {side, side};
    mgr_->TileInfos.resize(static_cast<size_t>(side) * static_cast<size_t>(side));
    root_->SetActive(true);
    Finder().BuildNodeMap(mgr_->RealStartCoord, mgr_->RealEndCoord, mgr_->TileInfos);
    Finder().SetWalkables(mgr_->TileInfos);
  }
  BareField(const BareField&) = delete;
  BareField& operator=(const BareField&) = delete;

  IQmFieldPathFinder& Finder() { return FieldPathFinderSeam().Get(); }
  void Destroy() {
    if (root_) rt::Object::DestroyImmediate(root_);
    root_ = nullptr;
    mgr_ = nullptr;
  }

 private:
  rt::GameObject* root_ = nullptr;
  QmFieldTileMgr* mgr_ = nullptr;
};

}  // namespace bench_support
