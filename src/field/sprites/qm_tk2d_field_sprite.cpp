/*
 * Builds the meshes of field sprites from four corner points, either as a tiled mesh of the
 * sprite's own or as one shared through a static cache. The setters store the corners, put them in
 * a fixed order, renumber them for the draw option and recount the tiles; Build then picks the
 * path by DrawKind. Shared meshes are found by footprint and wall flag, sliced ones also by their
 * borders, and are made on the first miss. As many sprites can hold one shared mesh, their colour
 * travels in a property block instead of the vertices. The caches last until the field reset.
 */
#include "field/sprites/qm_tk2d_field_sprite.h"

#include <algorithm>
#include <cmath>

#include "field/field_reset_stage.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/render/mesh.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/transform.h"
#include "runtime/sprites/sprite_geometry.h"
#include "skeletal/sprites/qm_tk2d_collection_links.h"

using rt::Vector2;
using rt::Vector3;
using Def = rt::sprites::SpriteDefinition;
using Corners = QmTk2dFieldSprite::Corners;

namespace {

using Cache = std::unordered_map<CommonMeshKey, std::shared_ptr<QmTk2dMeshInfo>, CommonMeshKey_EqualityComparer,
                                 CommonMeshKey_EqualityComparer>;
// A rect key has no borders, so its footprint alone tells keys apart: the rect cache is keyed by
// the footprint itself instead of the key's text, which every sprite build would otherwise put
// together for its lookup.
struct RectKey {
  bool isWall;
  int32_t width, height;
  bool operator==(const RectKey&) const = default;
};
struct RectKeyHash {
  size_t operator()(const RectKey& k) const {
    // Width fills the high 32 bits and height the low ones, so 2 by 3 packs to 0x0000000200000003.
    // The casts through uint32_t keep a negative height from spreading its sign bits over the
    // width.
    const uint64_t packed = (static_cast<uint64_t>(static_cast<uint32_t>(k.width)) << 32) | static_cast<uint32_t>(k.height);
    return std::hash<uint64_t>()(packed) ^ static_cast<size_t>(k.isWall);
  }
};
using RectCache = std::unordered_map<RectKey, std::shared_ptr<QmTk2dMeshInfo>, RectKeyHash>;

// The optional stays empty until the first mesh is added, which is why the lookups test it before
// searching.
std::optional<RectCache>& CommonRectMeshInfoDic() {
  static std::optional<RectCache> cache;
  return cache;
}
std::optional<Cache>& CommonSlicedMeshInfoDic() {
  static std::optional<Cache> cache;
  return cache;
}

template <class AnyCache>
void DestroyAll(std::optional<AnyCache>& cache) {
  if (!cache) return;
  // The records are told to destroy their meshes before the map lets go of them, since others may
  // still hold a record. The emptied cache stays in place, ready for new entries.
  for (auto& [key, info] : *cache)
    if (info) info->DestroyMesh();
  cache->clear();
}

RT_GLOBAL_RESET(kQmResetStageField, "QmTk2dFieldSprite caches", [] {
  DestroyAll(CommonRectMeshInfoDic());
  DestroyAll(CommonSlicedMeshInfoDic());
  // The optionals are dropped only after DestroyAll, which needs the records to reach their
  // meshes.
  CommonRectMeshInfoDic().reset();
  CommonSlicedMeshInfoDic().reset();
})

Vector3 Bilinear(const Corners& p, float s, float t) {
  // The clamp holds the last partial tile inside the rectangle: with 2.5 tiles across, the step is
  // 0.4 and the third column would end at 1.2, which becomes 1.
  s = std::clamp(s, 0.0f, 1.0f);
  t = std::clamp(t, 0.0f, 1.0f);
  // Corner order is 0 at the start, 1 along s, 2 along t and 3 opposite 0.
  return p[0] * ((1 - s) * (1 - t)) + p[1] * (s * (1 - t)) + p[2] * ((1 - s) * t) + p[3] * (s * t);
}

// The first and last texture corners of the definition under the flips.
void FirstLast(const Def& def, Vector3 flipScale, Vector2& first, Vector2& last) {
  // The flips are compared with exactly -1, which SetHFlip and SetVFlip ensure by storing only 1
  // or -1. Four texture corners must exist; both geometry builders check that before calling.
  const bool h = flipScale.x == -1, v = flipScale.y == -1;
  const auto& uv = def.uvs;
  if (!h && !v) first = uv[0], last = uv[3];
  else if (h && !v) first = uv[1], last = uv[2];
  else if (!h && v) first = uv[2], last = uv[1];
  else first = uv[3], last = uv[0];
}

float Length(Vector3 v) { return std::sqrt(Vector3::Dot(v, v)); }

}  // namespace

// A partial tile costs as much as a full one: 2.5 by 1 tiles round up to 3, giving 12 vertices and
// 18 indices.
void QmTk2dFieldSprite::GetCustomSpriteGeomDesc(float numTilesX, float numTilesY, int& numVertices, int& numIndices) {
  const int c = static_cast<int>(std::ceil(numTilesX)) * static_cast<int>(std::ceil(numTilesY));
  numVertices = 4 * c;
  numIndices = 6 * c;
}

void QmTk2dFieldSprite::SetCustomRectSpriteGeom(const Corners& p, float nx, float ny, Vector3 flipScale,
                                                std::vector<Vector3>& positions, std::vector<Vector2>& uvs,
                                                const Def& def) {
  const int columns = static_cast<int>(std::ceil(nx));
  const int rows = static_cast<int>(std::ceil(ny));
  // Leaving here keeps the output vectors as they came in. It also covers tile counts of zero or
  // less, which would otherwise reach the divisions below.
  if (rows < 1 || columns < 1 || def.uvs.size() < 4) return;
  positions.resize(static_cast<size_t>(4 * rows * columns));
  uvs.resize(positions.size());
  const float sx = 1 / nx, sy = 1 / ny;
  Vector2 F, L;
  FirstLast(def, flipScale, F, L);
  // When the first two texture corners share their x, the sprite lies turned in its texture. A
  // column's cut then shortens the y range and a row's cut the x range, hence the swap of cf and
  // rf below.
  const bool rotated = def.uvs[0].x == def.uvs[1].x;
  // With nx = 2.5 the whole part is 2, so column 2 is the partial one and shows half the sprite.
  // With nx = 3 the whole part is 3, which no column index reaches, so every tile is full.
  const int wholeX = static_cast<int>(std::floor(nx)), wholeY = static_cast<int>(std::floor(ny));
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < columns; ++j) {
      const size_t k = static_cast<size_t>(4 * (i * columns + j));
      positions[k] = Bilinear(p, j * sx, i * sy);
      positions[k + 1] = Bilinear(p, (j + 1) * sx, i * sy);
      positions[k + 2] = Bilinear(p, j * sx, (i + 1) * sy);
      positions[k + 3] = Bilinear(p, (j + 1) * sx, (i + 1) * sy);
      // The last, partial tile shows a cut piece of the sprite, never a squeezed one.
      const float cf = j == wholeX ? nx - wholeX : 1;
      const float rf = i == wholeY ? ny - wholeY : 1;
      const float fx = rotated ? rf : cf, fy = rotated ? cf : rf;
      // A full tile takes the far corner directly, because F + (L - F) can round to a slightly
      // different value.
      const float ex = fx == 1 ? L.x : F.x + (L.x - F.x) * fx;
      const float ey = fy == 1 ? L.y : F.y + (L.y - F.y) * fy;
      uvs[k] = rotated ? Vector2{ex, ey} : Vector2{F.x, F.y};
      uvs[k + 1] = {ex, F.y};
      uvs[k + 2] = {F.x, ey};
      uvs[k + 3] = rotated ? Vector2{F.x, F.y} : Vector2{ex, ey};
    }
  }
}

void QmTk2dFieldSprite::SetCustomSpriteIndices(std::vector<int>& indices, int offset, int vertexStart, float nx,
                                               float ny) {
  const int tiles = static_cast<int>(std::ceil(nx)) * static_cast<int>(std::ceil(ny));
  if (tiles <= 0) return;
  // The list only grows, so indices already written for other parts survive when this run is
  // placed at an offset.
  indices.resize(std::max(indices.size(), static_cast<size_t>(offset + 6 * tiles)));
  for (int k = 0; k < tiles; ++k) {
    const int v = 4 * k + vertexStart;
    int* out = &indices[static_cast<size_t>(offset + 6 * k)];
    // Two triangles per tile share the diagonal from v to v + 3. The second tile with vertexStart
    // 0 has v = 4 and gives 4, 7, 5 and 6, 7, 4. The vertex order must match
    // SetCustomRectSpriteGeom.
    out[0] = v, out[1] = v + 3, out[2] = v + 1, out[3] = v + 2, out[4] = v + 3, out[5] = v;
  }
}

const Corners& QmTk2dFieldSprite::SplitPosWidthBoarder(Vector3 p0, Vector3 p1, float left, float right) {
  // The result is one static buffer that the next call overwrites, so a caller must use it up or
  // copy it before splitting another edge.
  static Corners tempSplitPos{};
  const Vector3 delta = p1 - p0;
  const float length = Length(delta);
  // Two equal points give a zero direction instead of a division by zero.
  const Vector3 d = length > 0 ? delta * (1 / length) : Vector3{};
  // An edge of length 10 with borders 2 and 3 is cut at 2 and 7. On an edge of length 4 the same
  // borders would cross, so both cuts meet in the middle at 2.
  if (length < left + right) {
    const Vector3 mid = (p0 + p1) * 0.5f;
    tempSplitPos = {p0, mid, mid, p1};
  } else {
    tempSplitPos = {p0, p0 + d * left, p1 - d * right, p1};
  }
  return tempSplitPos;
}

bool QmTk2dFieldSprite::ClosestPointsOnTwoLines(Vector3& c1, Vector3& c2, Vector3 point1, Vector3 dA, Vector3 point2,
                                                Vector3 dB) {
  const float a = Vector3::Dot(dA, dA), b = Vector3::Dot(dA, dB), e = Vector3::Dot(dB, dB);
  // This is zero when the directions are parallel or one has no length; there is then no single
  // closest pair, and both points are zeroed.
  const float d = a * e - b * b;
  if (d == 0) {
    c1 = c2 = Vector3{};
    return false;
  }
  const Vector3 r = point1 - point2;
  const float c = Vector3::Dot(dA, r), f = Vector3::Dot(dB, r);
  // s and t are the steps along each direction at which the joining segment is perpendicular to
  // both lines. For lines that meet, c1 and c2 are the same point up to rounding.
  const float s = (b * f - c * e) / d, t = (a * f - c * b) / d;
  c1 = point1 + dA * s;
  c2 = point2 + dB * t;
  return true;
}

bool QmTk2dFieldSprite::LineLineIntersection(Vector3& intersection, Vector3 point1, Vector3 dA, Vector3 point2,
                                             Vector3 dB) {
  const Vector3 q = point2 - point1;
  const Vector3 c12 = Vector3::Cross(dA, dB), c2 = Vector3::Cross(q, dB);
  const float planar = Vector3::Dot(q, c12);
  const float sq = Vector3::Dot(c12, c12);
  // The first test asks that the lines lie in one plane, the second that they are not parallel.
  // Both limits are absolute, so the lengths of the directions affect them.
  if (std::fabs(planar) < 0.0001f && sq > 0.0001f) {
    // From the origin along (2, 0, 0), against a line through (1, -1, 0) along (0, 1, 0), the
    // factor is 2 / 4 = 0.5 and the point is (1, 0, 0).
    intersection = point1 + dA * (Vector3::Dot(c2, c12) / sq);
    return true;
  }
  intersection = Vector3{};
  return false;
}

void QmTk2dFieldSprite::SetCustomSlicedSpriteGeom(const Corners& p, rt::Vector4 boarder, Vector3 flipScale,
                                                  std::vector<Vector3>& positions, std::vector<Vector2>& uvs,
                                                  const Def& def) {
  // Sixteen zeroed entries are set before the check, so the fixed index list stays in range even
  // when the definition has too few corners.
  positions.assign(16, Vector3{});
  uvs.assign(16, Vector2{});
  if (def.positions.size() < 4 || def.uvs.size() < 4) return;
  const float w = def.positions[1].x - def.positions[0].x;
  const float h = def.positions[2].y - def.positions[0].y;
  // Borders are fractions of the sprite's own size, not of the rectangle: a sprite 2 wide with
  // 0.25 gets a border of 0.5 however large the rectangle is.
  const float left = boarder.x * w, right = boarder.y * w, bottom = boarder.z * h, top = boarder.w * h;
  auto put = [&](std::initializer_list<int> at, const Corners& split) {
    int i = 0;
    for (int index : at) positions[static_cast<size_t>(index)] = split[static_cast<size_t>(i++)];
  };
  // Vertices form a 4 by 4 grid numbered 4 * a + b. Row 0 runs from p[0] to p[2] and row 3 from
  // p[1] to p[3]; the two edges joining them supply the ends of rows 1 and 2.
  put({0, 1, 2, 3}, SplitPosWidthBoarder(p[0], p[2], left, right));
  put({12, 13, 14, 15}, SplitPosWidthBoarder(p[1], p[3], left, right));
  // Taken as a copy, since the split buffer is used again for the next edge.
  const Corners bottomEdge = SplitPosWidthBoarder(p[0], p[1], bottom, top);
  positions[4] = bottomEdge[1], positions[8] = bottomEdge[2];
  const Corners topEdge = SplitPosWidthBoarder(p[2], p[3], bottom, top);
  positions[7] = topEdge[1], positions[11] = topEdge[2];
  for (int a = 1; a <= 2; ++a) {
    for (int b = 1; b <= 2; ++b) {
      // Each inner vertex lies where the line across its row comes closest to the line through its
      // column, so the grid follows a slanted rectangle. Parallel lines leave the vertex at zero.
      const Vector3 aStart = positions[static_cast<size_t>(4 * a)];
      const Vector3 aDir = positions[static_cast<size_t>(4 * a + 3)] - aStart;
      const Vector3 bStart = positions[static_cast<size_t>(b)];
      const Vector3 bDir = positions[static_cast<size_t>(12 + b)] - bStart;
      Vector3 onA, onB;
      positions[static_cast<size_t>(4 * a + b)] =
          ClosestPointsOnTwoLines(onA, onB, aStart, aDir, bStart, bDir) ? onA : Vector3{};
    }
  }
  Vector2 F, L;
  FirstLast(def, flipScale, F, L);
  // The same border fractions cut the texture range, so borders keep their proportions while the
  // middle stretches. From 0 to 0.4 with 0.25 on both sides, the cuts are 0, 0.1, 0.3 and 0.4.
  const float U[4] = {F.x, F.x + (L.x - F.x) * boarder.x, F.x + (L.x - F.x) * (1 - boarder.y), L.x};
  const float V[4] = {F.y, F.y + (L.y - F.y) * boarder.z, F.y + (L.y - F.y) * (1 - boarder.w), L.y};
  for (int a = 0; a < 4; ++a)
    for (int b = 0; b < 4; ++b) uvs[static_cast<size_t>(4 * a + b)] = {U[b], V[a]};
}

void QmTk2dFieldSprite::SetCustomSlicedSpriteIndices(std::vector<int>& indices, bool boarderOnly) {
  static const int kTriangles[18][3] = {{0, 4, 1},   {1, 4, 5},   {1, 5, 2},   {2, 5, 6},   {2, 6, 3},   {3, 6, 7},
                                        {4, 8, 5},   {5, 8, 9},   {6, 10, 7},  {7, 10, 11}, {8, 12, 9},  {9, 12, 13},
                                        {9, 13, 10}, {10, 13, 14}, {10, 14, 11}, {11, 14, 15}, {5, 9, 6},   {6, 9, 10}};
  const int count = boarderOnly ? 16 : 18;  // the centre cell is the last two
  indices.clear();
  for (int t = 0; t < count; ++t) indices.insert(indices.end(), kTriangles[t], kTriangles[t] + 3);
}

// ---- Caches

std::shared_ptr<QmTk2dMeshInfo> QmTk2dFieldSprite::GetCommonRectMeshInfo(bool isWall, int32_t width, int32_t height) {
  auto& cache = CommonRectMeshInfoDic();
  if (!cache) return nullptr;
  auto it = cache->find(RectKey{isWall, width, height});
  return it == cache->end() ? nullptr : it->second;
}

bool QmTk2dFieldSprite::AddCommonRectMeshInfo(bool isWall, int32_t width, int32_t height,
                                              std::shared_ptr<QmTk2dMeshInfo> info) {
  auto& cache = CommonRectMeshInfoDic();
  if (!cache) cache.emplace();
  // An existing record is kept and false is returned; BuildCommon, in contrast, replaces a record
  // when it has to make the mesh again.
  return cache->emplace(RectKey{isWall, width, height}, std::move(info)).second;
}

std::shared_ptr<QmTk2dMeshInfo> QmTk2dFieldSprite::GetCommonSlicedMeshInfo(bool isWall, int32_t width, int32_t height,
                                                                           rt::Vector4 boarder, bool boarderOnly) {
  auto& cache = CommonSlicedMeshInfoDic();
  if (!cache) return nullptr;
  // Borders and the border-only flag are part of the key because they change the vertices or the
  // index list.
  auto it = cache->find(CommonMeshKey(isWall, width, height, boarder, boarderOnly));
  return it == cache->end() ? nullptr : it->second;
}

bool QmTk2dFieldSprite::AddCommonSlicedMeshInfo(bool isWall, int32_t width, int32_t height, rt::Vector4 boarder,
                                                bool boarderOnly, std::shared_ptr<QmTk2dMeshInfo> info) {
  auto& cache = CommonSlicedMeshInfoDic();
  if (!cache) cache.emplace();
  return cache->emplace(CommonMeshKey(isWall, width, height, boarder, boarderOnly), std::move(info)).second;
}

void QmTk2dFieldSprite::DestroyAllCommonRectMeshInfo() { DestroyAll(CommonRectMeshInfoDic()); }
void QmTk2dFieldSprite::DestroyAllCommonSlicedMeshInfo() { DestroyAll(CommonSlicedMeshInfoDic()); }
size_t QmTk2dFieldSprite::CommonRectMeshCount() { return CommonRectMeshInfoDic() ? CommonRectMeshInfoDic()->size() : 0; }
size_t QmTk2dFieldSprite::CommonSlicedMeshCount() {
  return CommonSlicedMeshInfoDic() ? CommonSlicedMeshInfoDic()->size() : 0;
}

// ---- The sprite

void QmTk2dFieldSprite::SetRectCorners(const std::vector<Vector3>& corners) {
  // A record of another length keeps what the sprite has.
  if (corners.size() != RectPoints.size()) return;
  // Only the points change here; the tile counts and the mesh stay as they are until they are
  // recomputed.
  std::copy(corners.begin(), corners.end(), RectPoints.begin());
}

void QmTk2dFieldSprite::SetUVScale(Vector2 scale) {
  // A scale of zero or less becomes 0.01, as it would otherwise bring the tile count to zero or
  // below and leave no geometry. The recount reads RectPoints, so new corners must be stored
  // first.
  m_UVScale = {scale.x <= 0 ? 0.01f : scale.x, scale.y <= 0 ? 0.01f : scale.y};
  CalculateTileCount();
}

void QmTk2dFieldSprite::SetHFlip(float value) {
  m_HFlip = value >= 0 ? 1.0f : -1.0f;
  FlipScale.x = m_HFlip;
}

void QmTk2dFieldSprite::SetVFlip(float value) {
  m_VFlip = value >= 0 ? 1.0f : -1.0f;
  FlipScale.y = m_VFlip;
}

void QmTk2dFieldSprite::CalculateTileCount() {
  if (DrawKind != eKind::UVTiled) {
    // The other kinds stretch a single tile over the whole rectangle.
    TileCountX = TileCountY = 1;
    return;
  }
  const Def* def = CurrentSprite();
  if (!def) return;
  const Vector3 size = def->untrimmedBoundsData[1];
  // An edge of length 3 with a sprite 2 wide and scale 1 gives 1.5 tiles. A sprite without width
  // gives 0, which leads to an empty mesh.
  TileCountX = size.x != 0 ? Length(RectPoints[1] - RectPoints[0]) / size.x * m_UVScale.x : 0;
  TileCountY = size.y != 0 ? Length(RectPoints[2] - RectPoints[0]) / size.y * m_UVScale.y : 0;
}

void QmTk2dFieldSprite::SetSpriteInfoByAreaWorldCorners(const Corners& c, eCornerOrder order) {
  // The last two corners change places, because the sprite expects corner 3 opposite corner 0.
  SetSpriteInfo({c[0], c[1], c[3], c[2]}, m_UVScale, false, true, order);
}

void QmTk2dFieldSprite::SetSpriteInfo(const Corners& points, Vector2 uvScale, bool OnlySetting, bool IsSettingPos,
                                      eCornerOrder order) {
  Corners corners = points;
  const Vector3 centre = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
  if (IsSettingPos) GetTransform()->SetPosition(centre);
  // Points become offsets from the centre with their sign turned: corners at x = 0 and x = 4
  // around centre 2 become 2 and -2. Unless the order is AsGiven, the sorting below assigns the
  // corners anew.
  for (auto& c : corners) c = centre - c;
  RectPoints = corners;
  SetUVScale(uvScale);
  m_cornerOrder = order;
  if (order != eCornerOrder::AsGiven) {
    OrderCorners(order == eCornerOrder::Wall);
    SetRectPointByOption();
  }
  // Counted again because ordering and the draw option can change which edges run from point 0,
  // and these may differ in length.
  CalculateTileCount();
  if (!OnlySetting) Build();
}

void QmTk2dFieldSprite::SetFlatTileInfo(bool isWall, const Corners& points, Vector2 uvScale, int32_t width,
                                        int32_t height) {
  // The wall flag and footprint are the key of a shared mesh, so they must be set before Build
  // looks it up.
  IsWall = isWall;
  PlaceWidth = width;
  PlaceHeight = height;
  RectPoints = points;
  SetUVScale(uvScale);
  OrderCorners(isWall);
  SetRectPointByOption();
  CalculateTileCount();
  Build();
}

void QmTk2dFieldSprite::OrderCorners(bool wall) {
  Corners c = RectPoints;
  std::stable_sort(c.begin(), c.end(), [](const Vector3& a, const Vector3& b) { return a.x < b.x; });
  if (wall) {
    auto lowerFirst = [](Vector3 a, Vector3 b) { return a.y <= b.y ? std::pair{a, b} : std::pair{b, a}; };
    // On a wall the left pair and the right pair are each split by height, giving lower left,
    // lower right, upper left and upper right.
    const auto [p0, p2] = lowerFirst(c[0], c[1]);
    const auto [p1, p3] = lowerFirst(c[2], c[3]);
    RectPoints = {p0, p1, p2, p3};
  } else {
    // A floor tile is a diamond: leftmost is point 2, rightmost 1, lowest 0 and highest 3. These
    // two are read before the second sort rearranges c.
    const Vector3 p2 = c[0], p1 = c[3];
    std::stable_sort(c.begin(), c.end(), [](const Vector3& a, const Vector3& b) { return a.y < b.y; });
    RectPoints = {c[0], p1, p2, c[3]};
  }
}

void QmTk2dFieldSprite::SetRectPointByOption() {
  // Tiling starts at point 0, so the renumbering decides where whole tiles begin and where the cut
  // ones fall. Each option is its own inverse: a second call without OrderCorners in between would
  // undo the first.
  OrignRectPoints = RectPoints;
  const Corners& o = OrignRectPoints;
  switch (TileDrawOption) {
    case eTileDrawOption::LeftBottom: RectPoints = {o[0], o[1], o[2], o[3]}; break;
    case eTileDrawOption::RightBottom: RectPoints = {o[1], o[0], o[3], o[2]}; break;
    case eTileDrawOption::RightTop: RectPoints = {o[3], o[2], o[1], o[0]}; break;
    case eTileDrawOption::LeftTop: RectPoints = {o[2], o[3], o[0], o[1]}; break;
  }
}

const Corners& QmTk2dFieldSprite::GetRectWorldCorners() const {
  // The buffer is shared by all sprites, so the next call on any of them overwrites it; copy the
  // corners to keep them.
  static Corners tempWorldCorners{};
  for (size_t i = 0; i < 4; ++i) tempWorldCorners[i] = GetTransform()->TransformPoint(RectPoints[i]);
  return tempWorldCorners;
}

void QmTk2dFieldSprite::ReshapeBounds(rt::Vector3 deltaMin, rt::Vector3 deltaMax) {
  const rt::sprites::SpriteDefinition* def = CurrentSprite();
  if (!def) return;
  const rt::Vector3 s = scale();
  // One axis: the factor that turns the size into the reshaped one, before the scale.
  const auto axis = [](float dimension, float texel, float scaleAxis, float& minDelta, float maxDelta) {
    const float size = dimension * texel;
    // A zero size has no factor: the axis keeps its size instead of turning it into inf or NaN.
    if (size == 0) return 1.0f;
    // For 100 texels of 0.01 at scale 2, a maximum delta of 0.5 gives (2 + 0.5) / 1 = 2.5. Divided
    // by the scale, that is 1.25, so the dimension becomes 125.
    float factor = (size * scaleAxis + maxDelta - minDelta) / size;
    // Shrinking below a tenth of a texel is refused: the axis keeps its size, and its minimum
    // delta is cleared so that the sprite does not move either.
    if (std::fabs(size * factor) < 0.1f * texel && std::fabs(factor) < std::fabs(scaleAxis)) {
      factor = scaleAxis;
      minDelta = 0;
    }
    return std::fabs(scaleAxis) < 1e-6f ? 0.0f : factor / scaleAxis;
  };
  // Copies, because a refused axis sets its minimum delta to zero before the position is computed.
  float minX = deltaMin.x, minY = deltaMin.y;
  const float fx = axis(dimensions.x, def->texelSize.x, s.x, minX, deltaMax.x);
  const float fy = axis(dimensions.y, def->texelSize.y, s.y, minY, deltaMax.y);
  if (rt::Transform* t = GetTransform()) t->SetPosition(t->TransformPoint({minX, minY, 0}));
  dimensions = {dimensions.x * fx, dimensions.y * fy};
}

void QmTk2dFieldSprite::Awake() {
  BaseSprite::Awake();
  CalculateTileCount();
  if (DrawKind == eKind::CommonRect || DrawKind == eKind::CommonSliced) matBlock.emplace();
}

void QmTk2dFieldSprite::OnDestroy() {
  BaseSprite::OnDestroy();
  // Shared meshes stay with their caches; only the filter's hold goes.
  if (GetMeshFilter() && (DrawKind == eKind::CommonRect || DrawKind == eKind::CommonSliced))
    GetMeshFilter()->SetSharedMesh(nullptr);
}

void QmTk2dFieldSprite::Build() {
  const Def* def = CurrentSprite();
  if (!def || !GetMeshFilter()) return;
  // A linked material arrives later: its callback builds again.
  rt::sprites::SpriteCollectionData* inst = CollectionInst();
  if (inst && MaterialLinkOf(*inst) != eQmMaterialLinkType::Normal && !def->materialInst) return;
  switch (DrawKind) {
    // Both kinds share this path, as CalculateTileCount gives Default exactly one tile.
    case eKind::UVTiled:
    case eKind::Default: BuildOwn(*def); break;
    case eKind::CommonRect: BuildCommon(*def, false); break;
    case eKind::CommonSliced: BuildCommon(*def, true); break;
  }
  UpdateCollider();
  UpdateMaterial();
}

void QmTk2dFieldSprite::BuildOwn(const Def& def) {
  CalculateTileCount();
  int vertices = 0, indexCount = 0;
  GetCustomSpriteGeomDesc(TileCountX, TileCountY, vertices, indexCount);
  std::vector<Vector3> positions;
  std::vector<Vector2> uvs;
  std::vector<int> indices;
  SetCustomRectSpriteGeom(RectPoints, TileCountX, TileCountY, FlipScale, positions, uvs, def);
  SetCustomSpriteIndices(indices, 0, 0, TileCountX, TileCountY);
  if (boxCollider) {
    const Vector3 size{Length(RectPoints[1] - RectPoints[0]), Length(RectPoints[2] - RectPoints[0]), 0};
    boxCollider->SetSize(size);
    boxCollider->SetCenter(size * 0.5f);
  }
  std::vector<Vector3> normals;
  std::vector<rt::Vector4> tangents;
  // An empty mesh has no first or last vertex to read, so the normals are skipped.
  if (!positions.empty() && def.positions.size() >= 4)
    rt::sprites::SetSpriteVertexNormals(positions, {positions.front().x, positions.front().y},
                                        {positions.back().x, positions.back().y}, def, normals, tangents);
  // This mesh carries its colour in the vertices; a property block left on the renderer could tint
  // it as well.
  matBlock.reset();
  if (GetRenderer()) GetRenderer()->SetPropertyBlock(rt::MaterialPropertyBlock{});
  std::vector<rt::Color32> colors(positions.size(), VertexColor());
  CommitMesh(std::move(positions), uvs, std::move(colors), normals, tangents, indices);
}

void QmTk2dFieldSprite::BuildCommon(const Def& def, bool sliced) {
  // Without a footprint there is no valid key, so the sprite shows nothing and no cache entry is
  // made.
  if (PlaceWidth <= 0 || PlaceHeight <= 0) {
    GetMeshFilter()->SetSharedMesh(nullptr);
    return;
  }
  std::shared_ptr<QmTk2dMeshInfo> info = sliced ? GetCommonSlicedMeshInfo(IsWall, PlaceWidth, PlaceHeight, Boarder, BoarderOnly)
                                                : GetCommonRectMeshInfo(IsWall, PlaceWidth, PlaceHeight);
  // On a hit the mesh is used as it is. Corners, flips and texture corners are not in the key, so
  // the first sprite built under a key fixes them for the others.
  if (!info || !info->mesh) {
    info = std::make_shared<QmTk2dMeshInfo>();
    if (sliced) {
      SetCustomSlicedSpriteIndices(info->meshIndices, BoarderOnly);
      // Sliced geometry needs a plain four-corner definition. Otherwise sixteen zero vertices keep
      // the indices in range, and their triangles have no area.
      if (def.positions.size() == 4 && !def.complexGeometry)
        SetCustomSlicedSpriteGeom(RectPoints, Boarder, {1, 1, 1}, info->meshVertices, info->meshUvs, def);
      else
        info->meshVertices.assign(16, Vector3{}), info->meshUvs.assign(16, Vector2{});
    } else {
      SetCustomRectSpriteGeom(RectPoints, 1, 1, FlipScale, info->meshVertices, info->meshUvs, def);
      SetCustomSpriteIndices(info->meshIndices, 0, 0, 1, 1);
    }
    if (!info->meshVertices.empty() && def.positions.size() >= 4)
      rt::sprites::SetSpriteVertexNormals(info->meshVertices, {info->meshVertices.front().x, info->meshVertices.front().y},
                                          {info->meshVertices.back().x, info->meshVertices.back().y}, def,
                                          info->meshNormals, info->meshTangents);
    info->mesh = std::make_shared<rt::Mesh>(GetGameObject()->Name());
    info->mesh->MarkDynamic();
    info->mesh->SetHideFlags(rt::HideFlags_DontSave);
    info->mesh->SetVertices(info->meshVertices);
    info->mesh->SetUv(info->meshUvs);
    info->mesh->SetNormals(info->meshNormals);
    info->mesh->SetTangents(info->meshTangents);
    info->mesh->SetTriangles(info->meshIndices);
    info->mesh->RecalculateBounds();
    // A record whose mesh was destroyed is made again under its key.
    if (sliced) {
      auto& cache = CommonSlicedMeshInfoDic();
      if (!cache) cache.emplace();
      cache->insert_or_assign(CommonMeshKey(IsWall, PlaceWidth, PlaceHeight, Boarder, BoarderOnly), info);
    } else {
      auto& cache = CommonRectMeshInfoDic();
      if (!cache) cache.emplace();
      cache->insert_or_assign(RectKey{IsWall, PlaceWidth, PlaceHeight}, info);
    }
  }
  GetMeshFilter()->SetSharedMesh(info->mesh);
  // The shared mesh has no colours of its own, so this sprite's tint must be set on its renderer.
  UpdateColors();
}

void QmTk2dFieldSprite::UpdateColors() {
  if (DrawKind == eKind::UVTiled || DrawKind == eKind::Default) {
    BaseSprite::UpdateColors();
    return;
  }
  // Awake prepares the block only for the kind set at that time, and BuildOwn drops it, so it may
  // be missing here.
  if (!matBlock) matBlock.emplace();
  static const int kTintColor = rt::Shader::PropertyToID("_TintColor");
  matBlock->SetColor(kTintColor, color());
  UpdateMaterialBlock();
}

void QmTk2dFieldSprite::UpdateMaterialBlock() {
  rt::Renderer* renderer = GetRenderer();
  if (!matBlock || !renderer) return;
  const rt::Color c = color();
  const bool white = c.r == 1 && c.g == 1 && c.b == 1 && c.a == 1;
  // Pure white sends an empty block, which overrides nothing on the material; any other colour or
  // alpha sends the tint.
  renderer->SetPropertyBlock(white ? rt::MaterialPropertyBlock{} : *matBlock);
}
