#pragma once
// What the sample fields' authoring shares: pictures painted by a function of the pixel,
// areas with their pictures, child objects, furniture-like static objects with action spots,
// and the camera's scroll markers around the grid.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "field/grid/qm_field_area.h"
#include "field/grid/tile_coord.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "runtime/engine/math/color.h"
#include "runtime/sprites/collection_asset.h"

class QmFieldStaticObject;
class QmFieldTileMgr;
namespace rt {
class GameObject;
class Transform;
}  // namespace rt

namespace QmSampleField {

// One tile edge (0.73) in texels.
inline constexpr int kTileTexels = 73;

// An image painted by a function of the pixel centre (x, y from the top left, in pixels).
rt::PixelImage Paint(int w, int h, const std::function<rt::Color32(float, float)>& f);
rt::Color32 Shade(rt::Color32 c, float k);

bool Fail(std::string* error, const std::string& why);

struct AreaSpec {
  eQmFieldAreaKind kind;
  TileCoord start;
  TileCoord end;
  const char* sprite;  // none for areas without a picture
  rt::Color tint = rt::Color::White();
};

// Makes the area (refused when it overlaps a rival), gives it its picture fitted to its outline,
// and files it under `parent`.
bool AddArea(QmFieldTileMgr& mgr, const AreaSpec& spec, rt::Transform* parent,
             const std::shared_ptr<rt::sprites::SpriteCollectionData>& collection, std::string* error);

rt::GameObject* Child(rt::Transform* parent, const char* name, int layer);

// A spot of a placed piece of scenery.
struct SpotSpec {
  const char* name;
  QmFieldActionCtrl::eActionType action;
  const char* animState = "";
  // The tile whose centre the spot stands on; none: the picture's centre.
  std::optional<TileCoord> tile;
  // Above 0: a shared spot of the plaza with this index (the channel names seats by it).
  int32_t sharedIndex = 0;
};

// A piece of scenery on the field's plane at `tile` (w x h tiles) with its picture fitted over
// its footprint and one action spot per entry. The object is made by
// `make` on the new object (a static object, or a shared one with seats), inactive until done.
QmFieldStaticObject* AddScenery(QmFieldTileMgr& mgr, rt::Transform* parent,
                                const std::shared_ptr<rt::sprites::SpriteCollectionData>& collection, int layer,
                                const char* name, const char* sprite, TileCoord tile, int w, int h,
                                const std::vector<SpotSpec>& spots,
                                const std::function<QmFieldStaticObject*(rt::GameObject*)>& make, std::string* error);

// The camera may scroll over the grid's outline on screen: its two markers under the root.
void AddScrollMarkers(QmFieldTileMgr& mgr, rt::Transform* root, int layer);

}  // namespace QmSampleField
