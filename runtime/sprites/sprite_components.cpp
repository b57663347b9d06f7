// Descriptions of the sprite toolkit's components, so scene templates set them by name. The
// collection is an asset named in the template: {"asset": "FieldSprites", "bundle": "sp_sprites"}.

#include "runtime/engine/templates/described.h"
#include "runtime/sprites/sprite.h"
#include "runtime/sprites/sprite_animator.h"
#include "runtime/sprites/sprite_camera.h"

namespace rt::sprites {

RT_ENUM_NAMES(SpriteAnchor, RT_SPRITE_ANCHOR)
RT_ENUM_NAMES(SpriteAnimationClip::WrapMode, RT_SPRITE_CLIP_WRAP)

RT_ROOT_RECORD(SpriteCollectionData, RT_FIELD(version), RT_FIELD(premultipliedAlpha), RT_FIELD(ShaderName),
               RT_FIELD(spriteCollectionName), RT_FIELD(AllowCommonMesh), RT_FIELD(IsCreateLowTexture))

// The collection comes before the name, which is then looked up in it.
RT_ROOT_RECORD(BaseSprite, RT_FIELD_AS("collection", collection_), RT_PROPERTY(spriteName, SetSpriteName),
               RT_PROPERTY(color, SetColor), RT_PROPERTY(scale, SetScale), RT_PROPERTY(RenderLayer, SetRenderLayer),
               RT_FIELD(adjustedMeshBounds), RT_FIELD(isShadowSprite), RT_FIELD(isLightSprite))
RT_RECORD(Sprite, BaseSprite)
RT_COMPONENT(Sprite)
RT_RECORD(SizedSprite, BaseSprite, RT_PROPERTY(dimensions, SetDimensions), RT_PROPERTY(anchor, SetAnchor))
RT_RECORD(SlicedSprite, SizedSprite, RT_PROPERTY(borderFractions, SetBorderFractions),
          RT_PROPERTY(borderOnly, SetBorderOnly))
RT_COMPONENT(SlicedSprite)
RT_RECORD(TiledSprite, SizedSprite)
RT_COMPONENT(TiledSprite)

RT_ROOT_RECORD(SpriteCamera, RT_FIELD(nativeResolutionWidth), RT_FIELD(nativeResolutionHeight),
               RT_PROPERTY(PixelsPerMeter, SetPixelsPerMeter), RT_PROPERTY(ViewportRect, SetViewportRect),
               RT_PROPERTY(ZoomFactor, SetZoomFactor))
RT_COMPONENT(SpriteCamera)

RT_ROOT_RECORD(SpriteAnimationClip, RT_FIELD(name), RT_FIELD(frames), RT_FIELD(fps), RT_FIELD(wrapMode))
RT_ROOT_RECORD(SpriteAnimator, RT_FIELD(clips), RT_FIELD(defaultClip), RT_FIELD(playAutomatically))
RT_COMPONENT(SpriteAnimator)

void LinkSpriteComponentTypes() {}

}  // namespace rt::sprites

RT_ASSET_KIND(rt::sprites::SpriteCollectionData, "SpriteCollection")
