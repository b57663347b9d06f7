/*
 * Builds grid lines as point pairs and hands them to the line package to draw. The chunked grid
 * runs from its settings: the partition sizes fix the chunk counts, each chunk gets its own line
 * object, and the first is filled with points and drawn. Chunk lookups and recolouring rely on the
 * array that step fills, so before it they find nothing. The demo grid instead asks the field tile
 * manager for world positions and puts its edges into a single line.
 */
#include "field/placement/qm_grid_chunks.h"

#include <cstdlib>
#include <string>

#include "field/grid/constants.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "runtime/base/format.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/log.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/transform.h"
#include "runtime/lines/line.h"
#include "runtime/lines/lines.h"

namespace {
// Rounds up so a partly filled chunk still counts: 130 cells in chunks of 32 give 161 / 32 = 5. A
// size of zero or less gives 0, which leaves the grid without chunks.
int32_t CeilDiv(int32_t a, int32_t b) { return b > 0 ? (a + b - 1) / b : 0; }
}  // namespace

// A colour set before the grid exists is only stored; MakeGrid gives it to the lines it makes.
void GridChunkManager::Setcolor(rt::Color c) {
  if (c == color_) return;
  color_ = c;
  UpdateColors();
}

// One step in x goes half a tile right and half a tile down, one step in y half right and half up,
// so (1, 1) lands a full tile width to the right at the same height.
rt::Vector3 GridChunkManager::GetGridDiamondToScreen(float x, float y) {
  return {(x + y) * Constants::TILE_SIZE_X / 2, (y - x) * Constants::TILE_SIZE_Y / 2, 0};
}

void GridChunkManager::MakeGrid() {
  if (rt::Camera* camera = m_Camera.Get()) rt::lines::Lines::SetCamera(camera);
  numColumns = CeilDiv(gridSizeX_, partitionSizeX_);
  numRows = CeilDiv(gridSizeY_, partitionSizeY_);
  m_VectorLines.assign(static_cast<size_t>(numColumns) * numRows, nullptr);
  // One line per column and one per row, two points each: 32 + 32 lines need 128 points, just what
  // the two loops below write.
  const size_t count = static_cast<size_t>(partitionSizeX_ + partitionSizeY_) * 2;
  for (int32_t j = 0; j < numRows; ++j) {
    for (int32_t i = 0; i < numColumns; ++i) {
      rt::lines::Line* line = rt::lines::Line::Make(rt::Format("Grid {0} {1}", {i, j}), std::vector<rt::Vector3>(count),
                                                    nullptr, thickness_ * 0.01f, rt::lines::LineType::Discrete);
      line->SetColor(color_);
      line->GetGameObject()->GetTransform()->SetParent(GetTransform(), false);
      // Row by row, the same index GetGridChunk reads: with 4 columns, chunk (1, 2) sits at 9.
      m_VectorLines[static_cast<size_t>(i + j * numColumns)] = line;
    }
  }
  if (m_VectorLines.empty()) return;
  rt::lines::Line* first = m_VectorLines.front().Get();
  first->SetDynamicVisibility(true);
  std::vector<rt::Vector3>& points = first->Points3();
  size_t at = 0;
  // Lines of constant x run the chunk's height, lines of constant y its width.
  for (int32_t i = 0; i < partitionSizeX_; ++i) {
    points[at++] = GetGridDiamondToScreen(static_cast<float>(i), static_cast<float>(partitionSizeY_));
    points[at++] = GetGridDiamondToScreen(static_cast<float>(i), 0);
  }
  for (int32_t j = 0; j < partitionSizeY_; ++j) {
    points[at++] = GetGridDiamondToScreen(0, static_cast<float>(j));
    points[at++] = GetGridDiamondToScreen(static_cast<float>(partitionSizeX_), static_cast<float>(j));
  }
  first->SetLayer(rt::LayerMask::NameToLayer("BuildObject"));
  first->SetDrawDepth(1);
  first->SetDrawTransform(GetTransform());
  first->SetMatrix(rt::Matrix4x4::Identity());
  first->Draw();
}

void GridChunkManager::UpdateColors() {
  if (m_VectorLines.empty() || !m_VectorLines.front()) return;
  rt::lines::Line* first = m_VectorLines.front().Get();
  first->SetColor(color_);
  first->Draw();
}

rt::lines::Line* GridChunkManager::GetGridChunk(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= numColumns || y >= numRows) return nullptr;
  return m_VectorLines[static_cast<size_t>(x + y * numColumns)].Get();
}

// With chunks of 32, cell (40, 5) gives offset (8, 5) in chunk (1, 0). The offset is written even
// when that chunk lies outside the grid, but is left alone when a partition size is not positive.
rt::lines::Line* GridChunkManager::FindChunkAndCoordinate(int32_t x, int32_t y, TileCoord& offset) const {
  if (partitionSizeX_ <= 0 || partitionSizeY_ <= 0) return nullptr;
  offset = {x % partitionSizeX_, y % partitionSizeY_};
  return GetGridChunk(x / partitionSizeX_, y / partitionSizeY_);
}

rt::lines::Line* GridDemo::MakeGrid(TileCoord start, TileCoord end, rt::Transform* parent) {
  if (rt::Camera* camera = MyCamera.Get()) rt::lines::Lines::SetCamera(camera);
  const int32_t dx = std::abs(start.x - end.x), dy = std::abs(start.y - end.y);
  // Both end tiles count, so (0, 0) to (2, 1) takes 3 + 2 lines, or 10 points.
  rt::lines::Line* line = rt::lines::Line::Make(rt::Format("Line {0} / {1}", {dx + 1, dy + 1}),
                                                std::vector<rt::Vector3>(static_cast<size_t>(dx + dy + 2) * 2), nullptr,
                                                0.02f, rt::lines::LineType::Discrete);
  if (parent) line->GetGameObject()->GetTransform()->SetParent(parent, false);
  line->SetColor(rt::Color(1, 0, 0, 1));
  line->SetDynamicVisibility(true);
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  std::vector<rt::Vector3>& points = line->Points3();
  size_t at = 0;
  auto tile = [&](int32_t x, int32_t y) {
    // Without a tile manager every point falls on the origin.
    return mgr ? mgr->GetWorldPosByTileCoord({x, y}, eQmFieldZValue::Zero) : rt::Vector3::Zero();
  };
  for (int32_t x = start.x; x <= end.x && at + 1 < points.size(); ++x) {
    rt::Debug::Log(rt::Format("1 : {0}/{1}", {x, start.y}));
    points[at++] = tile(x, start.y);
    points[at++] = tile(x, end.y);
  }
  for (int32_t y = start.y; y <= end.y && at + 1 < points.size(); ++y) {
    rt::Debug::Log(rt::Format("2 : {0}/{1}", {start.x, y}));
    points[at++] = tile(start.x, y);
    points[at++] = tile(end.x, y);
  }
  line->SetLayer(rt::LayerMask::NameToLayer("BuildObject"));
  line->SetDrawDepth(1);
  line->SetDrawTransform(parent);
  line->SetMatrix(rt::Matrix4x4::Identity());
  line->Draw();
  return line;
}
