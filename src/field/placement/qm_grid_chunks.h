#pragma once
// Two grid drawers that act only when placed on a scene object: a diamond grid cut into chunk
// lines (only the first chunk is drawn), and a demo grid of tile lines between two tiles.

#include <cstdint>
#include <vector>

#include "field/depth/qm_field_depth_checker.h"
#include "field/grid/tile_coord.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/color.h"
#include "runtime/engine/math/vector3.h"

namespace rt {
class Camera;
}
namespace rt::lines {
class Line;
}

class GridChunkManager : public rt::Component {
 public:
  rt::Ref<rt::Camera> m_Camera;
  int32_t numColumns = 0;
  int32_t numRows = 0;
  std::vector<rt::Ref<rt::lines::Line>> m_VectorLines;

  int32_t GridSizeX() const { return gridSizeX_; }
  void SetGridSizeX(int32_t v) { gridSizeX_ = v; }
  int32_t GridSizeY() const { return gridSizeY_; }
  void SetGridSizeY(int32_t v) { gridSizeY_ = v; }
  int32_t PartitionSizeX() const { return partitionSizeX_; }
  void SetPartitionSizeX(int32_t v) { partitionSizeX_ = v; }
  int32_t PartitionSizeY() const { return partitionSizeY_; }
  void SetPartitionSizeY(int32_t v) { partitionSizeY_ = v; }
  rt::Color color() const { return color_; }
  void Setcolor(rt::Color c);
  float Thickness() const { return thickness_; }
  void SetThickness(float t) { thickness_ = t; }

  void MakeGrid();
  void UpdateColors();
  static rt::Vector3 GetGridDiamondToScreen(float x, float y);
  rt::lines::Line* GetGridChunk(int32_t x, int32_t y) const;
  // The chunk holding cell (x, y) and the cell's place inside it.
  rt::lines::Line* FindChunkAndCoordinate(int32_t x, int32_t y, TileCoord& offset) const;

 protected:
  void Start() override { MakeGrid(); }

 private:
  int32_t gridSizeX_ = 128;
  int32_t gridSizeY_ = 128;
  int32_t partitionSizeX_ = 32;
  int32_t partitionSizeY_ = 32;
  rt::Color color_ = rt::Color::White();
  float thickness_ = 1.0f;
};

class GridDemo : public QmFieldDepthChecker {
 public:
  rt::Ref<rt::Camera> MyCamera;
  TileCoord startCoord;
  TileCoord endCoord;

  // One line of tile edges from start to end (nothing in a direction where start lies beyond end).
  rt::lines::Line* MakeGrid(TileCoord start, TileCoord end, rt::Transform* parent);
  eLayerKind GetRoomLayerKind() const override { return eLayerKind::EditArea; }

 protected:
  void Start() override { MakeGrid(startCoord, endCoord, GetTransform()); }
};
