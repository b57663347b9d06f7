// The field objects filed by tile, kept between passes: each registered object's tiles, and for
// each tile the objects standing on it, so that the tile status by object is counted again only
// under what changed and a position check asks only the objects on the tested tiles.

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "field/grid/qm_field_position_check.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/objects/qm_field_object.h"

struct QmFieldStatusBook {
  struct Filed {
    std::vector<int32_t> tiles;
    bool withZone = false;  // among the objects of the unlocked zones' list
  };
  uint64_t registrations = 0;
  const QmFieldTileInfo* tiles = nullptr;
  size_t tileCount = 0;
  // Per tile, the ids of the registered objects whose footprint covers it.
  std::vector<std::vector<int>> standing;
  std::unordered_map<int, Filed> filed;
  // Tiles whose status is to be counted again; `statusStale`: all of them.
  std::vector<int32_t> pendingTiles;
  bool statusStale = true;
  // Scratch.
  std::vector<int> ids;
  std::vector<int32_t> now;
};

namespace {
// The indices of the field's tiles under the object's footprint (none while it is dead).
void TilesOf(QmFieldTileMgr& mgr, QmFieldObject* object, std::vector<int32_t>& out) {
  out.clear();
  if (!rt::IsAlive(object)) return;
  const QmFieldTileInfo* first = mgr.TileInfos.data();
  for (const TileCoord& c : object->AreaInfo.GetTileCoords(false))
    if (const QmFieldTileInfo* info = mgr.GetTileInfo(c)) out.push_back(static_cast<int32_t>(info - first));
}

void SortUnique(std::vector<int32_t>& v) {
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
}
}  // namespace

void QmFieldTileMgr::RebuildStatusBook() {
  if (!statusBook_) statusBook_ = std::make_shared<QmFieldStatusBook>();
  QmFieldStatusBook& book = *statusBook_;
  const std::vector<QmFieldObject*>& withZone = GetFieldObjects(false);  // first: it may make the lists
  book.registrations = registrations_;
  book.tiles = TileInfos.data();
  book.tileCount = TileInfos.size();
  book.standing.assign(TileInfos.size(), {});
  book.filed.clear();
  for (auto& [id, object] : FieldObjectDic) {
    std::vector<int32_t>& tiles = book.filed[id].tiles;
    TilesOf(*this, object, tiles);
    for (int32_t t : tiles) book.standing[t].push_back(id);
  }
  for (QmFieldObject* object : withZone) book.filed[object->GetInstanceID()].withZone = true;
  book.pendingTiles.clear();
  book.statusStale = true;
}

void QmFieldTileMgr::Refile(QmFieldStatusBook& book, int id) {
  auto registered = FieldObjectDic.find(id);
  if (registered == FieldObjectDic.end()) return;  // not a field object of this field
  std::vector<int32_t>& was = book.filed[id].tiles;
  std::vector<int32_t>& now = book.now;
  TilesOf(*this, registered->second, now);
  // Its tiles then and now are counted again (the same tiles too: its kind or layer may be new).
  book.pendingTiles.insert(book.pendingTiles.end(), was.begin(), was.end());
  if (now == was) return;
  for (int32_t t : was) {
    std::vector<int>& standing = book.standing[t];
    if (auto at = std::find(standing.begin(), standing.end(), id); at != standing.end()) standing.erase(at);
  }
  for (int32_t t : now) book.standing[t].push_back(id);
  book.pendingTiles.insert(book.pendingTiles.end(), now.begin(), now.end());
  was.swap(now);
}

QmFieldStatusBook& QmFieldTileMgr::SyncedStatusBook() {
  if (QmFieldStatusBook* book = HeldStatusBook()) return *book;
  QmFieldDepthChecker::TileStatusMarks& marks = QmFieldDepthChecker::StatusMarks();
  marks.ids.clear();
  marks.overflow = false;
  RebuildStatusBook();
  return *statusBook_;
}

QmFieldStatusBook* QmFieldTileMgr::HeldStatusBook() {
  QmFieldDepthChecker::TileStatusMarks& marks = QmFieldDepthChecker::StatusMarks();
  QmFieldStatusBook* book = statusBook_.get();
  if (!book || marks.overflow || book->registrations != registrations_ || book->tiles != TileInfos.data() ||
      book->tileCount != TileInfos.size())
    return nullptr;
  std::vector<int>& ids = book->ids;
  ids.swap(marks.ids);
  marks.ids.clear();
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  for (int id : ids) Refile(*book, id);
  ids.clear();
  // More tiles waiting than the field has: counting all of them is as cheap.
  if (book->pendingTiles.size() > TileInfos.size()) {
    book->pendingTiles.clear();
    book->statusStale = true;
  }
  return book;
}

void QmFieldTileMgr::UpdateStatusByFieldObjects(std::initializer_list<QmFieldObject*> touched, bool withProduceDynamic) {
  QmFieldStatusBook& book = SyncedStatusBook();
  if (book.statusStale || !statusMade_ || statusWithDynamic_ != withProduceDynamic) {
    CalculateStatusByFieldObject(withProduceDynamic);
    return;
  }
  for (QmFieldObject* object : touched)
    if (object) Refile(book, object->GetInstanceID());
  SortUnique(book.pendingTiles);
  for (int32_t t : book.pendingTiles) {
    int32_t status = 0;
    for (int id : book.standing[t]) {
      QmFieldObject* object = FieldObjectDic.find(id)->second;
      if (AddsToObjectStatus(object, withProduceDynamic)) object->AreaInfo.ApplyInObject(status, object->ObjectKind);
    }
    TileInfos[t].StatusByObject = status;
  }
  book.pendingTiles.clear();
}

void QmFieldTileMgr::NoteFullStatusPass() {
  if (!statusBook_) return;
  statusBook_->pendingTiles.clear();
  statusBook_->statusStale = false;
}

bool QmFieldTileMgr::CheckFieldObjectPositionByTiles(QmFieldObject* object, bool includeInActive,
                                                     const std::vector<QmFieldObject*>& ignore, const QmTileRect& rect,
                                                     QmFieldObject* parent, bool& blocked) {
  // Without a book that holds (the field's objects registered since, say: the status update
  // makes it again), or with a tile off the field, filed under no tile, the walk of every rival
  // answers.
  QmFieldStatusBook* held = HeldStatusBook();
  if (!held) return false;
  QmFieldStatusBook& book = *held;
  std::vector<int32_t>& tiles = positionTiles_;
  TilesOf(*this, object, tiles);
  if (tiles.size() != object->AreaInfo.GetTileCoords(false).size()) return false;
  std::vector<int>& seen = book.ids;
  seen.clear();
  blocked = false;
  for (int32_t t : tiles) {
    for (int id : book.standing[t]) {
      if (std::find(seen.begin(), seen.end(), id) != seen.end()) continue;
      seen.push_back(id);
      QmFieldObject* rival = FieldObjectDic.find(id)->second;
      if (rival == object || !rt::IsAlive(rival)) continue;
      if (!includeInActive && !book.filed[id].withZone) continue;
      if (std::find(ignore.begin(), ignore.end(), rival) != ignore.end()) continue;
      if (QmRivalBlocksPosition(*object, rect, parent, *rival)) {
        blocked = true;
        seen.clear();
        return true;
      }
    }
  }
  seen.clear();
  return true;
}
