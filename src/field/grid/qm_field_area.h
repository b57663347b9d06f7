#pragma once
// One area of the field template as a drawable: its pictures take part in the depth sort and
// show the zone visibility's tint.

#include <string>
#include <vector>

#include "field/depth/qm_field_depth_checker.h"
#include "field/grid/qm_field_area_info.h"

class QmFieldColor;
class QmFieldVisible;
class QmFieldZone;
class QmTk2dFieldSprite;
namespace rt {
class Renderer;
}
namespace rt::sprites {
class BaseSprite;
}

class QmFieldArea : public QmFieldDepthChecker {
 public:
  RT_DESCRIBED(QmFieldArea);
  QmFieldAreaInfo Info;
  rt::Color TintColor = rt::Color::White();
  rt::Color VisibleColor = rt::Color::White();
  rt::Color EditorUpdateTintColor = rt::Color::White();
  int32_t SortingOrder = 0;
  std::string DefaultFieldSpriteName;
  int32_t TempAreaInCount = 0;
  // The field sprite on the area's own object (authored, or found at creation).
  rt::Ref<QmTk2dFieldSprite> FieldSprite;

  const std::vector<QmTk2dFieldSprite*>& ChildFieldSprites() const { return mChildFieldSprites; }
  const std::vector<QmFieldColor*>& ChildFieldColors() const { return mChildFieldColors; }

  // ---- Re-skinning: a sprite of the field sprite's collection; empty puts the authored one back.
  void SetAreaSprite(const std::string& spriteName);
  // False only while the current sprite waits for its material.
  bool IsAreaSpriteLoadingCompleate() const;
  void SaveDefaultSpriteName();
  void SetColor(rt::Color color);
  void ResetColor();

  // The control zone: the nearest zone on the area's object or its parents, else the unique
  // zone of the nearest visibility group, else -1.
  int32_t MyControlZoneID() const;

  // Authoring: takes the area (ordered) and names the object after it; with corners, keeps them
  // as given and refits the area's field sprites to its outline.
  void SetInfo(const QmFieldAreaInfo& info);
  void SetInfo(TileCoord start, TileCoord end);
  static const char* AreaKindName(eQmFieldAreaKind kind);

  void SetSpriteDepth(const std::string& sortinglayerName, int32_t& depth) override;
  void SetSpriteZPos(const std::string& sortinglayerName, int32_t depth, rt::Vector3& zPos) override;
  void SetSpriteVisibleColor(eVisibleColor kind, rt::Color newVisibleColor) override;
  eLayerKind GetRoomLayerKind() const override;
  TileCoord::eWallKind GetWallKind() const override { return Info.WallKind(); }
  const QmFieldAreaInfo* GetMyAreaInfo() const override { return &Info; }

 protected:
  void Awake() override;

 private:
  // The area's own picture first, then the pictures below it.
  std::vector<rt::Renderer*> renderers_;
  rt::Ref<rt::sprites::BaseSprite> mSprite;
  std::vector<QmTk2dFieldSprite*> mChildFieldSprites;
  std::vector<QmFieldColor*> mChildFieldColors;
  // The component MyControlZoneID found last (a zone, a group or neither), kept while the
  // area's placement stamp holds (a new parent anywhere above moves it) and no zone or group
  // was made or destroyed; the id itself is read from the component every time.
  struct ZoneFound {
    bool valid = false;
    bool found = false;
    uint64_t stamp = 0;
    uint64_t madeOrGone = 0;
    rt::Ref<QmFieldZone> zone;
    rt::Ref<QmFieldVisible> visible;
  };
  mutable ZoneFound zoneFound_;
};
