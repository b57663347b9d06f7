#pragma once
// What the field asks of the path finder: a node map over the grid and the walkable flags of
// every tile. The field AI fills it; until then nothing walks by path.

#include <vector>

#include "field/grid/tile_coord.h"
#include "runtime/base/seam.h"

class QmFieldTileInfo;

class IQmFieldPathFinder {
 public:
  virtual ~IQmFieldPathFinder() = default;
  virtual void BuildNodeMap(TileCoord realStart, TileCoord realEnd, const std::vector<QmFieldTileInfo>& tileInfos) = 0;
  // Copies each tile's character and field-object walkable flags.
  virtual void SetWalkables(const std::vector<QmFieldTileInfo>& tileInfos) = 0;
};

rt::Seam<IQmFieldPathFinder>& FieldPathFinderSeam();
