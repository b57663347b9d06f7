/*
 * Builds the pieces of a sample field in code: painted pictures, areas, scenery with spots, and
 * scroll markers. Positions and outlines come from the tile manager, so its grid must be set up
 * before areas, scenery or markers are added. Pictures are looked up by name in the given
 * collection, so they must be in it by then. AddArea and AddScenery report a missing picture
 * through Fail.
 */
#include "field/sample/qm_sample_field_parts.h"

#include <algorithm>

#include "field/grid/qm_field_tile_mgr.h"
#include "field/objects/qm_field_object.h"
#include "field/sprites/qm_tk2d_field_sprite.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/transform.h"

namespace QmSampleField {

rt::PixelImage Paint(int w, int h, const std::function<rt::Color32(float, float)>& f) {
  rt::PixelImage img;
  img.width = w;
  img.height = h;
  img.pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
  // The function sees y growing downward while the rows are stored bottom first: with h = 4, y = 0
  // lands in row 3 and y = 3 in row 0. Adding a half gives the centre, so the first pixel is asked
  // for at 0.5.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      img.pixels[static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
          f(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
  return img;
}

// Scales the colour and keeps alpha. With k = 1.5 a channel of 200 gives 300 and is held at 255.
// The clamp must come before the cast, as converting an out-of-range float to uint8_t is
// undefined.
rt::Color32 Shade(rt::Color32 c, float k) {
  auto s = [k](uint8_t v) { return static_cast<uint8_t>(std::clamp(static_cast<float>(v) * k, 0.0f, 255.0f)); };
  return {s(c.r), s(c.g), s(c.b), c.a};
}

// Returns false so that a bool function can report and leave in one statement.
bool Fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

bool AddArea(QmFieldTileMgr& mgr, const AreaSpec& spec, rt::Transform* parent,
             const std::shared_ptr<rt::sprites::SpriteCollectionData>& collection, std::string* error) {
  QmFieldArea* area = mgr.MakeArea(spec.kind, spec.start, spec.end);
  if (!area) return Fail(error, "the area " + std::string(QmFieldArea::AreaKindName(spec.kind)) + " " +
                                    spec.start.ToString() + " overlaps another");
  area->TintColor = spec.tint;
  rt::GameObject* go = area->GetGameObject();
  go->GetTransform()->SetParent(parent, false);
  if (spec.sprite) {
    auto* sprite = go->AddComponent<QmTk2dFieldSprite>();
    sprite->DrawKind = QmTk2dFieldSprite::eKind::UVTiled;
    sprite->IsWall = QmFieldAreaInfo::AreaKindIsWall(spec.kind);
    if (!sprite->SetSprite(collection, spec.sprite)) return Fail(error, std::string("no picture ") + spec.sprite);
    area->FieldSprite = sprite;
  }
  // The coordinates stay the same; the call comes last so that it runs with the tint and the
  // sprite already in place.
  area->SetInfo(area->Info.StartCoord, area->Info.EndCoord);
  return true;
}

rt::GameObject* Child(rt::Transform* parent, const char* name, int layer) {
  auto* go = rt::GameObject::Create(name);
  go->SetLayer(layer);
  go->GetTransform()->SetParent(parent, false);
  return go;
}

QmFieldStaticObject* AddScenery(QmFieldTileMgr& mgr, rt::Transform* parent,
                                const std::shared_ptr<rt::sprites::SpriteCollectionData>& collection, int layer,
                                const char* name, const char* picture, TileCoord tile, int w, int h,
                                const std::vector<SpotSpec>& spots,
                                const std::function<QmFieldStaticObject*(rt::GameObject*)>& make, std::string* error) {
  rt::GameObject* go = Child(parent, name, layer);
  // Kept inactive until all parts are there: a field object collects its colliders when it wakes,
  // and the box is added further down.
  go->SetActive(false);
  // On the plane itself: its tile then reads back with or without a camera.
  go->GetTransform()->SetPosition(mgr.GetWorldPosByTileCoord(tile, eQmFieldZValue::Original));
  QmFieldStaticObject* object = make(go);
  object->ObjectKind = eQmFieldObjectKind::Furniture_Floor;
  object->PlaceWidth = w;
  object->PlaceHeight = h;
  rt::GameObject* pictureObject = Child(go->GetTransform(), "Picture", layer);
  auto* sprite = pictureObject->AddComponent<QmTk2dFieldSprite>();
  sprite->DrawKind = QmTk2dFieldSprite::eKind::Default;
  if (!sprite->SetSprite(collection, picture)) {
    Fail(error, std::string("no picture ") + picture);
    // The unfinished object stays under its parent, still inactive.
    return nullptr;
  }
  // The end tile is inclusive, hence the minus one: a 2 x 3 piece at (4, 5) ends at (5, 7).
  const TileCoord end{tile.x + w - 1, tile.y + h - 1};
  const auto corners = mgr.GetAreaWorldCorners(false, tile, end, 1, true);
  sprite->SetSpriteInfoByAreaWorldCorners(corners);
  object->MyDrawObject = pictureObject;
  // A touch finds a field object only through its colliders: the box stands over the footprint.
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const rt::Vector3& c : corners) {
    minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
  }
  const rt::Vector3 origin = go->GetTransform()->Position();
  auto* box = go->AddComponent<rt::BoxCollider>();
  // The corners are world positions but the centre is relative to the object, so its origin is
  // taken off: minX 2, maxX 6 and origin 3 give centre 1 and width 4.
  box->SetCenter({(minX + maxX) / 2 - origin.x, (minY + maxY) / 2 - origin.y, 0});
  box->SetSize({maxX - minX, maxY - minY, 4.0f});
  for (const SpotSpec& spec : spots) {
    rt::GameObject* spotObject = Child(go->GetTransform(), spec.name, layer);
    // A spot with a tile gets that tile's position plus the offset to its centre; without one it
    // takes the picture's position.
    spotObject->GetTransform()->SetPosition(
        spec.tile ? mgr.GetWorldPosByTileCoord(*spec.tile, eQmFieldZValue::Original) + mgr.TileCenterDir()
                  : sprite->GetTransform()->Position());
    QmFieldActionCtrl* spot = nullptr;
    if (spec.sharedIndex > 0) {
      auto* shared = spotObject->AddComponent<QmFieldSharedActionCtrl>();
      shared->Index = spec.sharedIndex;
      spot = shared;
    } else {
      spot = spotObject->AddComponent<QmFieldActionCtrl>();
    }
    spot->ActionType = spec.action;
    spot->animStateName = spec.animState;
    // A seated character draws over the piece.
    object->overDrawObjects.emplace_back(spotObject);
  }
  go->SetActive(true);
  return object;
}

void AddScrollMarkers(QmFieldTileMgr& mgr, rt::Transform* root, int layer) {
  const auto& corners = mgr.RealWorldCorners();
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const rt::Vector3& c : corners) {
    minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
  }
  rt::GameObject* leftTop = Child(root, "ScrollArea_LeftTop", layer);
  // World y grows upward, so the top is maxY. The corners are world positions used as local ones,
  // so the markers match the outline only while the root stands unturned and unscaled at the world
  // origin.
  leftTop->GetTransform()->SetLocalPosition({minX, maxY, 0});
  rt::GameObject* rightBottom = Child(root, "ScrollArea_RightBottom", layer);
  rightBottom->GetTransform()->SetLocalPosition({maxX, minY, 0});
  // The manager has to know both markers: the template writer stores them as refs from these two
  // fields.
  mgr.mScrollAreaLeftTop = leftTop->GetTransform();
  mgr.mScrollAreaRightBottom = rightBottom->GetTransform();
}

}  // namespace QmSampleField
