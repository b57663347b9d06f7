#pragma once
// A static picture of the field template (background, floor edges, stairs, roofs, windows,
// lights, overlays): it sorts in its kind's bucket by a priority fixed at creation, y-depth
// pictures by their height on the screen first.

#include "field/depth/qm_field_depth_checker.h"

namespace rt {
class SpriteRenderer;
}
namespace rt::sprites {
class BaseSprite;
}

class QmFieldImage : public QmFieldDepthChecker {
 public:
  enum class eKind : int32_t {
    Background = 0,
    YDepth = 1,
    FloorEdge = 2,
    Stair = 3,
    Roof = 4,
    Window = 5,
    Light = 6,
    StairOver = 7,
    FloorOver = 8,
    WallOver = 9,
  };

  eKind ImageKind = eKind::Background;
  int32_t ImagePriority = 0;
  rt::Color TintColor = rt::Color::White();
  rt::Color VisibleColor = rt::Color::White();
  rt::Color EditorUpdateTintColor = rt::Color::White();

  eLayerKind GetRoomLayerKind() const override;
  void SetSpriteDepth(const std::string& sortinglayerName, int32_t& depth) override;
  void SetSpriteZPos(const std::string& sortinglayerName, int32_t depth, rt::Vector3& zPos) override;
  rt::Color GetSpriteVisibleColor(eVisibleColor kind) const override;
  void SetSpriteVisibleColor(eVisibleColor kind, rt::Color newVisibleColor) override;

 protected:
  void Awake() override;

 private:
  rt::Ref<rt::sprites::BaseSprite> toolkitSprite_;
  rt::Ref<rt::SpriteRenderer> plainSprite_;
};
