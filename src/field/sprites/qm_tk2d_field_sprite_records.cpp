// The field sprite as a template stores it: the sprite toolkit's collection and sprite name,
// then how it draws and the corners it was fitted to.

#include "field/sprites/qm_tk2d_field_sprite.h"
#include "runtime/engine/templates/described.h"

#define QM_FIELD_SPRITE_KIND_MEMBERS(X) X(UVTiled) X(Default) X(CommonRect) X(CommonSliced)
#define QM_FIELD_SPRITE_TILE_DRAW_MEMBERS(X) X(LeftBottom) X(RightBottom) X(RightTop) X(LeftTop)
RT_ENUM_NAMES(QmTk2dFieldSprite::eKind, QM_FIELD_SPRITE_KIND_MEMBERS)
RT_ENUM_NAMES(QmTk2dFieldSprite::eTileDrawOption, QM_FIELD_SPRITE_TILE_DRAW_MEMBERS)

RT_RECORD(QmTk2dFieldSprite, rt::sprites::BaseSprite, RT_FIELD(DrawKind), RT_FIELD(IsWall), RT_FIELD(PlaceWidth),
          RT_FIELD(PlaceHeight), RT_FIELD(Boarder), RT_FIELD(BoarderOnly), RT_FIELD(TileDrawOption),
          RT_FIELD(FlipScale), RT_PROPERTY(UVScale, SetUVScale), RT_PROPERTY(RectCorners, SetRectCorners))
RT_COMPONENT(QmTk2dFieldSprite)
