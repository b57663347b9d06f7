#pragma once
// The coloured footprint of a placed object: a flat quad on the floor or wall under it, shown in
// the flat view instead of the object's picture and under the attached object while it is
// edited. Footprints of one kind and size share one area, kept for the whole run.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "field/depth/qm_field_depth_checker.h"
#include "field/grid/qm_field_area_info.h"
#include "runtime/engine/math/color.h"

class CDFieldObject;
class QmPlacementObject;
namespace rt {
class MeshRenderer;
class PolygonCollider2D;
}  // namespace rt
namespace Quenmar::GameData {
class DBC_ItemData;
}

struct FlatTileAreaInfoKey {
  FlatTileAreaInfoKey(eQmFieldObjectKind kind, int32_t width, int32_t height);
  eQmFieldObjectKind ObjectKind;
  int32_t PlaceWidth;
  int32_t PlaceHeight;
  std::string HashString;  // "{kind}-{width}-{height}"
  const std::string& ToString() const { return HashString; }
};

struct FlatTileAreaInfoKey_EqualityComparer {
  static const FlatTileAreaInfoKey_EqualityComparer Instance;
  bool operator()(const FlatTileAreaInfoKey& a, const FlatTileAreaInfoKey& b) const {
    return a.ObjectKind == b.ObjectKind && a.PlaceWidth == b.PlaceWidth && a.PlaceHeight == b.PlaceHeight;
  }
  size_t operator()(const FlatTileAreaInfoKey& k) const { return std::hash<std::string>()(k.HashString); }
};

class FlatTileCtrl : public QmFieldDepthChecker {
 public:
  using AreaMap = std::unordered_map<FlatTileAreaInfoKey, QmFieldAreaInfo, FlatTileAreaInfoKey_EqualityComparer,
                                     FlatTileAreaInfoKey_EqualityComparer>;
  // Live footprints, and footprints made for placed objects (the global reset zeroes both).
  static inline int Debug_Count = 0;
  static inline int Make_Count = 0;
  // The shared footprint areas by kind and size.
  static AreaMap& AreaInfoDic();

  eLayerKind layerKind = eLayerKind::FlatTile;
  rt::Color originColor = rt::Color::White();
  bool ableFlatMode = true;
  bool IsForTutorialArrow = false;
  std::array<rt::Vector3, 4> positionForArrow{};

  // The owner while it lives; none once it is destroyed.
  QmPlacementObject* furniture() const;
  void Setfurniture(QmPlacementObject* owner);

  // The footprint of an object of that kind and size at the tile node's origin.
  void SetFlatTile(eQmFieldObjectKind kind, int32_t width, int32_t height);
  // The item's flat colour; a carpet's is see-through, and such a footprint cannot stand in for
  // its object in the flat view.
  void SetTileColor(const CDFieldObject* data);
  void SetOriginColor() { SetColor(originColor); }
  void SetEditModeColor();
  void SetDisableColor();
  void SetColor(rt::Color color);
  rt::Color Color() const { return color_; }
  void SetAngle(rt::Vector3 euler);
  static rt::Color GetFloorItemFlatColor(const Quenmar::GameData::DBC_ItemData& item);

  eLayerKind GetRoomLayerKind() const override { return layerKind; }
  void SetLayerKind(eLayerKind kind) { layerKind = kind; }
  void SetSpriteDepth(const std::string& sortinglayerName, int32_t& depth) override;
  void PrefetchDepthWrite(int stage) const override;
  void SetSpriteZPos(const std::string& sortinglayerName, int32_t depth, rt::Vector3& zPos) override;
  // The four corners of the collider's bounds: (min), (max x, min y), (max), (min x, max y).
  const std::array<rt::Vector3, 4>& GetColliderBounds();

  rt::PolygonCollider2D* MyCollider() const;
  rt::MeshRenderer* TileRenderer() const;
  // The footprint's corners in world space as last built.
  const std::array<rt::Vector3, 4>& RectPoints() const { return rectPoints_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Rebuild();
  rt::Ref<QmPlacementObject> mWeakfurniture;
  mutable rt::Ref<rt::MeshRenderer> renderer_;
  std::array<rt::Vector3, 4> rectPoints_{};
  rt::Color color_ = rt::Color::White();
};

// The footprint template: the tile node tagged "FLAT_TILE" with its drawing, trigger polygon and
// controller.
rt::GameObject* MakeFlatTileTemplate();
