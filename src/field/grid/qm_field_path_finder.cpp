#include "field/grid/qm_field_path_finder.h"

#include <memory>

namespace {
class NoPathFinder final : public IQmFieldPathFinder {
 public:
  void BuildNodeMap(TileCoord, TileCoord, const std::vector<QmFieldTileInfo>&) override {}
  void SetWalkables(const std::vector<QmFieldTileInfo>&) override {}
};
}  // namespace

rt::Seam<IQmFieldPathFinder>& FieldPathFinderSeam() {
  static rt::Seam<IQmFieldPathFinder> seam("IQmFieldPathFinder", "field AI",
                                           []() -> std::shared_ptr<IQmFieldPathFinder> { return std::make_shared<NoPathFinder>(); });
  return seam;
}
