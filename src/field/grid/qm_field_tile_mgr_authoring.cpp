// The tile manager's authoring operations: sizing the grid, painting walkable tiles, the base
// status, and areas with their overlap rules.

#include <algorithm>

#include "field/grid/constants.h"
#include "field/grid/qm_field_area.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/objects/qm_field_object.h"
#include "field/sprites/qm_tk2d_field_sprite.h"
#include "runtime/base/format.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/transform.h"

using K = eQmFieldAreaKind;
using S = eQmTileStatus;

namespace {

// One step for both axes: the knob, corner and axis helpers below multiply x and y tile
// coordinates by it alike.
constexpr float kTile = Constants::TILE_SIZE_X;

// The kinds an area of this kind may not overlap.
std::vector<K> RivalKinds(K kind) {
  // Floors and walls, region ones included, compete as one group, and doors compete with stairs.
  // Kinds that reach the default have no rivals, so CheckDuplicateArea lets them overlap anything.
  switch (kind) {
    case K::Floor:
    case K::Wall:
    case K::RegionFloor:
    case K::RegionWall: return {K::Floor, K::Wall, K::RegionFloor, K::RegionWall};
    case K::Door:
    case K::Stair: return {K::Door, K::Stair};
    case K::Fishery: return {K::Fishery};
    case K::OutSideWall: return {K::OutSideWall};
    case K::BeachFloor: return {K::BeachFloor};
    default: return {};
  }
}

}  // namespace

// Resizes the grid and keeps the records of tiles that lie in both the old and the new rectangle.
// Corners may come in any order and the end is exclusive; a rectangle under one tile on either
// axis returns false before anything is changed.
bool QmFieldTileMgr::SettingRealArea(TileCoord start, TileCoord end) {
  TileCoord oldStart = RealStartCoord, oldEnd = RealEndCoord;
  TileCoord::MinMax(oldStart, oldEnd);
  const int32_t oldWidth = oldEnd.x - oldStart.x;
  TileCoord::MinMax(start, end);
  const TileCoord size = end.Sub(start);
  if (size.x < 1 || size.y < 1) return false;
  RealStartCoord = start;
  RealEndCoord = end;
  std::vector<QmFieldTileInfo> fresh(static_cast<size_t>(size.x) * static_cast<size_t>(size.y));
  if (!TileInfos.empty()) {
    for (int32_t y = std::max(oldStart.y, start.y); y < std::min(oldEnd.y, end.y); ++y) {
      for (int32_t x = std::max(oldStart.x, start.x); x < std::min(oldEnd.x, end.x); ++x) {
        // Records are stored row by row, so a tile's index depends on the width and must be
        // recomputed. Going from (0,0)-(4,4) to (2,2)-(6,6), tile (3,3) moves from index 3 + 3 * 4
        // = 15 to 1 + 1 * 4 = 5.
        const size_t from = static_cast<size_t>((x - oldStart.x) + (y - oldStart.y) * oldWidth);
        // The stored records can be fewer than the old bounds imply; a tile without one keeps its
        // default record.
        if (from < TileInfos.size())
          fresh[static_cast<size_t>((x - start.x) + (y - start.y) * size.x)] = TileInfos[from];
      }
    }
  }
  TileInfos = std::move(fresh);
  // Called only once the new bounds and the new records are both in place.
  CalculateGridRectPos();
  return true;
}

void QmFieldTileMgr::GetBrushCoord(TileCoord tile, TileCoord& start, TileCoord& end, int32_t size) {
  // The brush is a square with an exclusive end, and an even size leans towards the lower
  // coordinates. At x = 10, size 3 covers 9 to 11 and size 4 covers 8 to 11.
  const int32_t h = size / 2;
  start = {tile.x - h, tile.y - h};
  end = {tile.x + size - h, tile.y + size - h};
}

// Paints or clears only the Walkable bit over an end-exclusive rectangle. Tiles outside the grid
// are skipped, and the result says whether the rectangle met the grid at all, not whether a bit
// changed.
bool QmFieldTileMgr::SettingWalkable(bool walkable, TileCoord start, TileCoord end) {
  TileCoord::MinMax(start, end);
  bool touched = false;
  for (int32_t y = start.y; y < end.y; ++y) {
    for (int32_t x = start.x; x < end.x; ++x) {
      QmFieldTileInfo* info = GetTileInfo(TileCoord{x, y});
      if (!info) continue;
      if (walkable) info->Status |= Bits(S::Walkable);
      else info->Status &= ~Bits(S::Walkable);
      touched = true;
    }
  }
  return touched;
}

void QmFieldTileMgr::CalculateStatusByBase() {
  mGapCoord = RealEndCoord.Sub(RealStartCoord);
  for (QmFieldTileInfo& info : TileInfos) {
    // Walkable is painted by hand and cannot be derived again, so it is the one bit carried over;
    // OutOfLimit is then worked out afresh from the tile's coordinate.
    info.Status &= Bits(S::Walkable);
    if (IsOutOfXMinusYLimit(info.coordinate.x, info.coordinate.y)) info.Status |= Bits(S::OutOfLimit);
  }
}

// Returns true when a tile of info lies in a living area of a rival kind. An area being refitted
// has to be in the ignore list, or it would collide with its own present tiles.
bool QmFieldTileMgr::CheckDuplicateArea(QmFieldAreaInfo& info, const std::vector<QmFieldArea*>& ignore) {
  const std::vector<K> rivals = RivalKinds(info.AreaKind);
  if (rivals.empty()) return false;
  for (QmFieldArea* area : FieldAreas()) {
    if (!rt::IsAlive(area) || std::find(ignore.begin(), ignore.end(), area) != ignore.end()) continue;
    const QmFieldAreaInfo& other = area->Info;
    if (std::find(rivals.begin(), rivals.end(), other.AreaKind) == rivals.end()) continue;
    // Holds only for two walls of different wall kinds, Left against Right. For such a pair a
    // shared tile on the other wall's vertical edge is forgiven, while a shared tile elsewhere
    // still counts as overlap.
    const bool opposedWalls = info.AreaKindIsWall() && info.WallKind() != TileCoord::eWallKind::None &&
                              other.WallKind() != TileCoord::eWallKind::None && info.WallKind() != other.WallKind();
    for (const TileCoord& c : info.GetTileCoords(false)) {
      if (!other.CheckInArea(c, false)) continue;
      // The two walls of a room may share their corner column.
      if (opposedWalls && other.CheckInWallVerticalEdge(c, false)) continue;
      return true;
    }
  }
  return false;
}

QmFieldArea* QmFieldTileMgr::MakeArea(eQmFieldAreaKind kind, TileCoord start, TileCoord end) {
  QmFieldAreaInfo info(kind, start, end);
  // The overlap test comes before the node is created, so a refusal leaves nothing behind to
  // remove.
  if (CheckDuplicateArea(info, {})) return nullptr;
  auto* go = rt::GameObject::Create("Area");
  // A negative layer index is raised to layer 0.
  go->SetLayer(std::max(0, rt::LayerMask::NameToLayer("Field")));
  go->GetTransform()->SetParent(GetTransform(), false);
  go->GetTransform()->SetLocalPosition({});
  go->GetTransform()->SetLocalRotation(rt::Quaternion::Identity());
  go->GetTransform()->SetLocalScale({1, 1, 1});
  auto* area = go->AddComponent<QmFieldArea>();
  area->SetInfo(info);
  // Recollecting waits until the component exists and carries its info.
  RecollectAreas();
  return area;
}

// Only answers whether the corners are free. The test runs on a temporary info of the same kind,
// and the area keeps its present corners.
bool QmFieldTileMgr::ChangeArea(QmFieldArea* area, TileCoord start, TileCoord end) {
  if (!area) return false;
  QmFieldAreaInfo info(area->Info.AreaKind, start, end);
  return !CheckDuplicateArea(info, {area});
}

rt::Vector3 QmFieldTileMgr::GetAreaKnobStartPos(const QmFieldAreaInfo& info) {
  return Field_LocalToWorld({info.StartCoord.x * kTile, info.StartCoord.y * kTile, 0});
}

// The shift e counts whole tiles and applies to both axes: an end of (5,3) with e = -1 gives the
// point at tile corner (4,2).
rt::Vector3 QmFieldTileMgr::GetAreaKnobEndPos(const QmFieldAreaInfo& info, int32_t e) {
  return Field_LocalToWorld({(info.EndCoord.x + e) * kTile, (info.EndCoord.y + e) * kTile, 0});
}

rt::Vector3 QmFieldTileMgr::GetAreaKnobMid0Pos(const QmFieldAreaInfo& info, int32_t e) {
  return Field_LocalToWorld({(info.Mid0.x + e) * kTile, (info.Mid0.y + e) * kTile, 0});
}

rt::Vector3 QmFieldTileMgr::GetAreaKnobMid1Pos(const QmFieldAreaInfo& info, int32_t e) {
  return Field_LocalToWorld({(info.Mid1.x + e) * kTile, (info.Mid1.y + e) * kTile, 0});
}

std::array<rt::Vector3, 4> QmFieldTileMgr::EditWorldCorners() {
  const TileCoord s = EditStartCoord, e = EditEndCoord;
  // The corners run around the rectangle, so joining each point to the next draws its outline
  // without crossing.
  return {Field_LocalToWorld({s.x * kTile, s.y * kTile, 0}), Field_LocalToWorld({s.x * kTile, e.y * kTile, 0}),
          Field_LocalToWorld({e.x * kTile, e.y * kTile, 0}), Field_LocalToWorld({e.x * kTile, s.y * kTile, 0})};
}

std::array<rt::Vector3, 4> QmFieldTileMgr::RealAxisXY() {
  const TileCoord s = RealStartCoord, e = RealEndCoord;
  // The first two points span the grid's x range at y = 0, the last two its y range at x = 0.
  return {Field_LocalToWorld({s.x * kTile, 0, 0}), Field_LocalToWorld({e.x * kTile, 0, 0}),
          Field_LocalToWorld({0, s.y * kTile, 0}), Field_LocalToWorld({0, e.y * kTile, 0})};
}

// Finds the lowest unused index from FieldID * 10000 upwards, counting inactive children as well.
// For field 3 with 30000 and 30001 taken, it returns 30002.
int32_t QmFieldTileMgr::GetCreateIndex() const {
  const auto objects = GetComponentsInChildren<QmFieldObject>(true);
  for (int32_t index = FieldID * 10000;; ++index) {
    const bool taken = std::any_of(objects.begin(), objects.end(),
                                   [&](const QmFieldObject* o) { return o->PresetCreateIndex == index; });
    if (!taken) return index;
  }
}

// Relies on CollectTemplateObjects for the list and on PlaceStaticObjects for the footprints.
bool QmFieldTileMgr::IsCheckStaticFieldObjectTileCoord(TileCoord tile) const {
  return std::any_of(FieldStaticObjectList.begin(), FieldStaticObjectList.end(), [&](const QmFieldObject* o) {
    return rt::IsAlive(o) && o->AreaInfo.CheckInArea(tile, false);
  });
}

// ---- Area naming and refitting

const char* QmFieldArea::AreaKindName(eQmFieldAreaKind kind) {
  switch (kind) {
    case K::Floor: return "Floor";
    case K::Wall: return "Wall";
    case K::Door: return "Door";
    case K::Stair: return "Stair";
    case K::Fishery: return "Fishery";
    case K::PlaceableNot: return "PlaceableNot";
    case K::OutSideWall: return "OutSideWall";
    case K::RegionFloor: return "RegionFloor";
    case K::RegionWall: return "RegionWall";
    case K::BeachFloor: return "BeachFloor";
    case K::UnUsableFloor: return "UnUsableFloor";
    case K::UnUsableWall: return "UnUsableWall";
    case K::MovableNot: return "MovableNot";
    case K::ForestFloor: return "ForestFloor";
  }
  return "";
}

namespace {
std::string AreaObjectName(const QmFieldAreaInfo& i) {
  // A door from (2,3) to (4,5) gets a name that begins "Door[2,3][4,5]", followed by its grid
  // counts.
  return rt::Format("{0}[{1},{2}][{3},{4}][{5}x{6}]", {QmFieldArea::AreaKindName(i.AreaKind), i.StartCoord.x,
                                                       i.StartCoord.y, i.EndCoord.x, i.EndCoord.y, i.GridXCount(),
                                                       i.GridYCount()});
}
}  // namespace

void QmFieldArea::SetInfo(const QmFieldAreaInfo& info) {
  Info = info;
  // Init works on the stored copy, so the caller's info is left as it was.
  Info.Init();
  if (GetGameObject()) GetGameObject()->SetName(AreaObjectName(Info));
}

// Refits the area to new corners while keeping its kind. The wall kind depends on the corners, so
// it is recalculated before the world corners are asked for.
void QmFieldArea::SetInfo(TileCoord start, TileCoord end) {
  Info.StartCoord = start;
  Info.EndCoord = end;
  Info.CalculateWallKind();
  if (GetGameObject()) GetGameObject()->SetName(AreaObjectName(Info));
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  // Without a manager, or for a kind that carries no image, the refit ends here with corners, wall
  // kind and name already updated.
  if (!mgr || !QmFieldAreaInfo::AreaKindIsImage(Info.AreaKind)) return;
  const auto corners = mgr->GetAreaWorldCorners(Info.WallKind() != TileCoord::eWallKind::None, Info.StartCoord,
                                                Info.EndCoord, 1, true);
  // A sprite on an area's node (this one's or a child area's) orders its corners as that area's
  // floor or wall.
  using Order = QmTk2dFieldSprite::eCornerOrder;
  for (QmTk2dFieldSprite* sprite : GetComponentsInChildren<QmTk2dFieldSprite>(true)) {
    const QmFieldArea* area = sprite->GetComponent<QmFieldArea>();
    Order order = Order::AsGiven;
    // The order follows the area on the sprite's own node, so a child floor inside a wall keeps
    // floor order. Region kinds stay at AsGiven.
    if (area && area->Info.AreaKind == eQmFieldAreaKind::Wall) order = Order::Wall;
    if (area && area->Info.AreaKind == eQmFieldAreaKind::Floor) order = Order::Floor;
    sprite->SetSpriteInfoByAreaWorldCorners(corners, order);
  }
}
