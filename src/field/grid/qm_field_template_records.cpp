// Descriptions of what a field template stores: the tile manager's authored values, tile
// records (their base status only: the other words and the corners are computed), areas by
// kind and corners, zones and visibility groups. Templates set them by these names, and the
// template writer writes the same names.

#include "field/grid/qm_field_area.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/grid/qm_field_zone.h"
#include "field/objects/qm_field_object.h"
#include "field/sprites/qm_tk2d_field_sprite.h"
#include "runtime/engine/templates/described.h"

#define QM_FIELD_AREA_KIND_MEMBERS(X) \
  X(Floor)                            \
  X(Wall)                             \
  X(Door)                             \
  X(Stair)                            \
  X(Fishery)                          \
  X(PlaceableNot)                     \
  X(OutSideWall)                      \
  X(RegionFloor)                      \
  X(RegionWall)                       \
  X(BeachFloor)                       \
  X(UnUsableFloor)                    \
  X(UnUsableWall)                     \
  X(MovableNot)                       \
  X(ForestFloor)
#define QM_FIELD_OBJECT_KIND_MEMBERS(X) \
  X(None, -1) X(Carpet) X(Furniture_Wall) X(Furniture_Floor) X(Produce_Static) X(Produce_Dynamic) X(CollectFarm)
#define QM_ZONE_STATE_MEMBERS(X) X(None) X(Closed) X(Build) X(Opened)
#define QM_FIELD_VISIBLE_KIND_MEMBERS(X) X(ToggleActive) X(ColorTint)

RT_ENUM_NAMES(eQmFieldAreaKind, QM_FIELD_AREA_KIND_MEMBERS)
RT_ENUM_NAMES(eQmZoneState, QM_ZONE_STATE_MEMBERS)
RT_ENUM_NAMES(eQmFieldObjectKind, QM_FIELD_OBJECT_KIND_MEMBERS)
RT_ENUM_NAMES(QmFieldZone::eKind, QM_FIELD_VISIBLE_KIND_MEMBERS)

RT_ROOT_RECORD(TileCoord, RT_FIELD(x), RT_FIELD(y))
RT_ROOT_RECORD(QmFieldTileInfo, RT_FIELD(Status))
RT_ROOT_RECORD(QmFieldAreaInfo, RT_FIELD(AreaKind), RT_FIELD(StartCoord), RT_FIELD(EndCoord))
RT_ROOT_RECORD(QmFieldConditionZoneState, RT_FIELD(ZoneID), RT_FIELD(ZoneState))
RT_ROOT_RECORD(QmFieldConditionData, RT_FIELD(ZoneStateList))

RT_ROOT_RECORD(QmFieldTileMgr, RT_FIELD(FieldID), RT_FIELD(FieldRotation), RT_FIELD(RealStartCoord),
               RT_FIELD(RealEndCoord), RT_FIELD(EditStartCoord), RT_FIELD(EditEndCoord), RT_FIELD(XMinusY_LimitMin),
               RT_FIELD(XMinusY_LimitMax), RT_FIELD(TileInfos), RT_FIELD(mScrollAreaLeftTop),
               RT_FIELD(mScrollAreaRightBottom), RT_FIELD(Field_Zoomfactor), RT_FIELD(Field_ZoomLimit),
               RT_FIELD(Field_ZoomBuffer))
RT_COMPONENT(QmFieldTileMgr)
RT_ROOT_RECORD(QmFieldArea, RT_FIELD(Info), RT_FIELD(TintColor), RT_FIELD(FieldSprite))
RT_COMPONENT(QmFieldArea)
RT_ROOT_RECORD(QmFieldZone, RT_FIELD(ZoneID), RT_FIELD(PresetState), RT_FIELD(DefaultFieldObject_VisibleKind),
               RT_FIELD(DefaultFieldObject_VisibleColorTrue), RT_FIELD(DefaultFieldObject_VisibleColorFalse))
RT_COMPONENT(QmFieldZone)
RT_ROOT_RECORD(QmFieldVisible, RT_FIELD(ConditionList), RT_FIELD(DisplayKind), RT_FIELD(ColorTrue),
               RT_FIELD(ColorFalse))
RT_COMPONENT(QmFieldVisible)
// Scenery of the template: its kind and footprint; its tile comes from where it stands.
RT_ROOT_RECORD(QmFieldStaticObject, RT_FIELD(PresetItemID), RT_FIELD(PresetCreateIndex), RT_FIELD(ObjectKind),
               RT_FIELD(PlaceWidth), RT_FIELD(PlaceHeight), RT_FIELD(underDrawObjects), RT_FIELD(MyDrawObject),
               RT_FIELD(MyFoodEmptyObject), RT_FIELD(overDrawObjects))
RT_COMPONENT(QmFieldStaticObject)
