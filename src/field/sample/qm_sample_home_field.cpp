#include "field/sample/qm_sample_home_field.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "field/grid/qm_field_area.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/grid/qm_field_zone.h"
#include "field/objects/qm_field_object.h"
#include "field/sample/qm_sample_field_parts.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "field/sprites/qm_tk2d_field_sprite.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/transform.h"

namespace QmSampleHome {
namespace {

using rt::Color32;

using QmSampleField::AddArea;
using QmSampleField::AreaSpec;
using QmSampleField::Child;
using QmSampleField::Fail;
using QmSampleField::kTileTexels;
using QmSampleField::Paint;
using QmSampleField::Shade;

// Four planks per tile with a dark seam between them and a little grain.
rt::PixelImage WoodFloor() {
  return Paint(kTileTexels, kTileTexels, [](float x, float y) {
    const float plank = static_cast<float>(kTileTexels) / 4;
    const int index = static_cast<int>(y / plank);
    const float inPlank = std::fmod(y, plank);
    if (inPlank < 1.2f) return Color32(120, 84, 50, 255);
    const float grain = 0.94f + 0.06f * std::sin(x * 0.35f + static_cast<float>(index) * 1.7f);
    const float tone = index % 2 ? 1.0f : 0.93f;
    return Shade(Color32(214, 168, 112, 255), grain * tone);
  });
}

// Square stones with mortar lines.
rt::PixelImage StoneFloor() {
  return Paint(kTileTexels, kTileTexels, [](float x, float y) {
    const float half = static_cast<float>(kTileTexels) / 2;
    const bool mortar = std::fmod(x, half) < 1.5f || std::fmod(y, half) < 1.5f;
    if (mortar) return Color32(150, 150, 140, 255);
    const int cell = static_cast<int>(x / half) + 2 * static_cast<int>(y / half);
    return Shade(Color32(196, 196, 186, 255), 0.92f + 0.04f * static_cast<float>(cell % 3));
  });
}

// A strip of wallpaper one tile wide and one diagonal step high: pale stripes between a thin
// rail at each end, so the rows read as panels whichever end meets the floor.
rt::PixelImage Wallpaper() {
  const int h = static_cast<int>(std::lround(kTileTexels * std::sqrt(2.0f)));
  return Paint(kTileTexels, h, [h](float x, float y) {
    const float edge = std::min(y, static_cast<float>(h) - y);
    if (edge < 2) return Color32(150, 112, 80, 255);
    if (edge < 4) return Color32(240, 232, 214, 255);
    const bool stripe = std::fmod(x, 18.25f) < 6;
    return stripe ? Color32(238, 214, 190, 255) : Color32(226, 196, 170, 255);
  });
}

// The oak floor skin: a parquet of four blocks per tile, their short planks turned across each
// other, darker than the home's own boards.
rt::PixelImage OakParquet() {
  return Paint(kTileTexels, kTileTexels, [](float x, float y) {
    const float half = static_cast<float>(kTileTexels) / 2;
    const bool across = (static_cast<int>(x / half) + static_cast<int>(y / half)) % 2 == 0;
    const float along = across ? y : x;
    const float plank = half / 3;
    const bool seam = std::fmod(x, half) < 1.2f || std::fmod(y, half) < 1.2f || std::fmod(along, plank) < 1;
    if (seam) return Color32(92, 60, 34, 255);
    const float index = static_cast<float>(static_cast<int>(along / plank));
    const float grain = 0.93f + 0.07f * std::sin((across ? x : y) * 0.5f + index * 2.1f);
    return Shade(Color32(170, 118, 70, 255), grain);
  });
}

// The beamed wall skin: plain plaster between a dark beam at each end of the strip and a post
// down its middle, so the tiles of a wall read as timber framing.
rt::PixelImage BeamedWall() {
  const int h = static_cast<int>(std::lround(kTileTexels * std::sqrt(2.0f)));
  return Paint(kTileTexels, h, [h](float x, float y) {
    const float edge = std::min(y, static_cast<float>(h) - y);
    const float post = std::fabs(x - static_cast<float>(kTileTexels) / 2);
    if (edge < 6 || post < 3) return Shade(Color32(104, 70, 44, 255), 0.95f + 0.05f * std::sin(x * 0.8f + y * 0.3f));
    if (edge < 7 || post < 4) return Color32(70, 46, 28, 255);
    return Shade(Color32(236, 228, 206, 255), 0.97f + 0.03f * std::sin(x * 0.21f) * std::cos(y * 0.17f));
  });
}

// A floor cushion: round, padded, with a button in the middle.
rt::PixelImage Cushion() {
  return Paint(2 * kTileTexels, 2 * kTileTexels, [](float x, float y) {
    const float r = static_cast<float>(kTileTexels);
    const float d = std::hypot(x - r, y - r) / (r - 3);
    if (d > 1) return Color32(0, 0, 0, 0);
    if (d < 0.08f) return Color32(120, 40, 60, 255);
    const float ring = 0.9f + 0.1f * std::cos(d * 12.0f);
    return Shade(Color32(200, 80, 100, 255), ring * (1.05f - 0.25f * d));
  });
}

// The move marker's pointer (a drop pointing down) and its plate (a flat ring), in the marker's
// colour: green where the character goes, red for a tap on nothing.
rt::PixelImage MarkerPointer(Color32 colour) {
  return Paint(28, 36, [colour](float x, float y) {
    const float head = std::hypot(x - 14, y - 13) - 11;
    const float tip = std::max(std::fabs(x - 14) - (35 - y) * 0.45f, y - 35);
    const float d = y > 13 ? std::min(head, tip) : head;
    if (d > 0) return Color32(0, 0, 0, 0);
    return d > -2.5f ? Shade(colour, 0.6f) : colour;
  });
}
rt::PixelImage MarkerPlate(Color32 colour) {
  return Paint(56, 28, [colour](float x, float y) {
    const float d = std::hypot((x - 28) / 27, (y - 14) / 13);
    if (d > 1 || d < 0.62f) return Color32(0, 0, 0, 0);
    Color32 c = colour;
    c.a = 200;
    return c;
  });
}

bool AddCushion(QmFieldTileMgr& mgr, rt::Transform* parent, const std::shared_ptr<rt::sprites::SpriteCollectionData>& collection,
                int layer, std::string* error) {
  return QmSampleField::AddScenery(
             mgr, parent, collection, layer, "Cushion", "home_cushion", kCushionTile, 2, 2,
             {{"Seat", QmFieldActionCtrl::eActionType::TargetToAttach, "sitchairstart01", std::nullopt, 0}},
             [](rt::GameObject* go) { return go->AddComponent<QmFieldStaticObject>(); }, error) != nullptr;
}

}  // namespace

std::vector<rt::sprites::CollectionImage> DrawPictures() {
  std::vector<rt::sprites::CollectionImage> images;
  images.push_back({"home_floor_wood", WoodFloor(), {0, 0}});
  images.push_back({"home_floor_stone", StoneFloor(), {0, 0}});
  images.push_back({"home_wallpaper", Wallpaper(), {0, 0}});
  images.push_back({"home_cushion", Cushion(), {0, 0}});
  // The sample catalogue's floor and wall skins, by their items' ResId.
  images.push_back({"skin_037", OakParquet(), {0, 0}});
  images.push_back({"skin_038", BeamedWall(), {0, 0}});
  images.push_back({"move_pointer", MarkerPointer(Color32(90, 200, 110, 255)), {0.5f, 0}});
  images.push_back({"move_plate", MarkerPlate(Color32(90, 200, 110, 255)), {0.5f, 0.5f}});
  images.push_back({"move_pointer_fail", MarkerPointer(Color32(225, 80, 70, 255)), {0.5f, 0}});
  images.push_back({"move_plate_fail", MarkerPlate(Color32(225, 80, 70, 255)), {0.5f, 0.5f}});
  return images;
}

rt::GameObject* Author(const std::shared_ptr<rt::sprites::SpriteCollectionData>& collection, std::string* error) {
  auto* root = rt::GameObject::Create(kTemplateName);
  const int fieldLayer = std::max(0, rt::LayerMask::NameToLayer("Field"));
  root->SetLayer(fieldLayer);
  root->SetActive(false);
  auto* mgr = root->AddComponent<QmFieldTileMgr>();
  mgr->FieldID = kFieldId;
  mgr->EditStartCoord = kGridStart;
  mgr->EditEndCoord = kGridEnd;
  mgr->Field_Zoomfactor = 1.0f;
  mgr->Field_ZoomLimit = {0.6f, 1.6f};
  mgr->Field_ZoomBuffer = {0.1f, 0.1f};
  if (!mgr->SettingRealArea(kGridStart, kGridEnd)) {
    Fail(error, "the grid is empty");
    rt::Object::DestroyImmediate(root);
    return nullptr;
  }
  root->SetActive(true);

  rt::Transform* top = root->GetTransform();
  auto* zone1 = Child(top, "Zone_1", fieldLayer)->AddComponent<QmFieldZone>();
  zone1->ZoneID = kOpenZoneId;
  auto* zone2 = Child(top, "Zone_2", fieldLayer)->AddComponent<QmFieldZone>();
  zone2->ZoneID = kLockedZoneId;
  auto* lock = Child(top, "Zone_2_Lock", fieldLayer)->AddComponent<QmFieldVisible>();
  lock->DisplayKind = QmFieldVisible::eKind::ColorTint;
  lock->ConditionList = {QmFieldConditionData{{QmFieldConditionZoneState{kLockedZoneId, eQmZoneState::Opened}}}};

  const rt::Color rightWallShade{0.86f, 0.86f, 0.9f, 1};
  const AreaSpec homeAreas[] = {
      {eQmFieldAreaKind::Floor, kHomeFloorStart, kHomeFloorEnd, "home_floor_wood"},
      // The back walls, five steps high, meet on their shared corner column.
      {eQmFieldAreaKind::Wall, {0, 18}, {24, 22}, "home_wallpaper"},
      {eQmFieldAreaKind::Wall, {20, 0}, {24, 22}, "home_wallpaper", rightWallShade},
      {eQmFieldAreaKind::Stair, {0, 4}, {1, 9}, nullptr},
      // Where the avatar comes in when the home is shown afresh.
      {eQmFieldAreaKind::Door, {0, 16}, {1, 17}, nullptr},
  };
  for (const AreaSpec& spec : homeAreas)
    if (!AddArea(*mgr, spec, zone1->GetTransform(), collection, error)) return nullptr;
  const AreaSpec lockedAreas[] = {
      {eQmFieldAreaKind::Floor, kLockedFloorStart, kLockedFloorEnd, "home_floor_stone"},
      {eQmFieldAreaKind::Wall, {20, -10}, {24, 4}, "home_wallpaper", rightWallShade},
  };
  for (const AreaSpec& spec : lockedAreas)
    if (!AddArea(*mgr, spec, lock->GetTransform(), collection, error)) return nullptr;

  // The floors and the wall strips are painted, the grid's margin is not. A wall item hangs only
  // on a painted tile; the wall bits keep characters, pets and walking produce off the strips.
  mgr->SettingWalkable(false, kGridStart, kGridEnd);
  mgr->SettingWalkable(true, kHomeFloorStart, {kHomeFloorEnd.x + 1, kHomeFloorEnd.y + 1});
  mgr->SettingWalkable(true, kLockedFloorStart, {kLockedFloorEnd.x + 1, kLockedFloorEnd.y + 1});
  for (QmFieldArea* area : mgr->FieldAreas()) {
    if (area->Info.AreaKind != eQmFieldAreaKind::Wall) continue;
    for (TileCoord tile : area->Info.GetTileCoords(false)) mgr->SettingWalkable(true, tile, {tile.x + 1, tile.y + 1});
  }
  mgr->CalculateStatusByBase();

  // A floor cushion of the template with one seat (an action spot at its centre).
  if (!AddCushion(*mgr, zone1->GetTransform(), collection, fieldLayer, error)) return nullptr;

  QmSampleField::AddScrollMarkers(*mgr, top, fieldLayer);

  mgr->RecollectAreas();
  mgr->CollectChildZones();
  return root;
}

}  // namespace QmSampleHome
