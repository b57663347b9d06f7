#pragma once
// Geometry routines the sprite kinds share, on arrays the caller owns: colours, normals and
// tangents over a rectangle, the sliced index layout, bounds moved by render layer, and the
// quad, sliced and tiled meshes of a definition.

#include <vector>

#include "runtime/base/enum_names.h"
#include "runtime/engine/math/color.h"
#include "runtime/engine/math/geometry.h"
#include "runtime/engine/math/vector2.h"
#include "runtime/engine/math/vector4.h"
#include "runtime/sprites/sprite_definition.h"

namespace rt::sprites {

// The colour as 8-bit RGBA; red, green and blue times alpha first when premultiplied.
Color32 SpriteColor32(Color color, bool premultipliedAlpha);
// Entries offset .. offset + count - 1 become that colour (the array grows when short).
void SetSpriteColors(std::vector<Color32>& dest, int offset, int count, Color color, bool premultipliedAlpha);

// Normals and tangents for `positions` from the definition's four corner values, blended by
// where each position lies in the rectangle min..max (x, y). Both outputs are emptied when the
// definition has none of that kind.
void SetSpriteVertexNormals(const std::vector<Vector3>& positions, Vector2 min, Vector2 max,
                            const SpriteDefinition& def, std::vector<Vector3>& normals,
                            std::vector<Vector4>& tangents);

// The nine cells of a 4 x 4 vertex grid (vertex 4 * row + column, from the bottom left), two
// triangles each: the eight border cells row by row, the centre cell last unless borderOnly
// (54 or 48 indices, written from `offset`, each plus vertexStart).
void SetSlicedSpriteIndices(std::vector<int>& indices, int offset, int vertexStart, bool borderOnly);
inline int SlicedIndexCount(bool borderOnly) { return borderOnly ? 48 : 54; }

// Each render layer moves the bounds this far towards the camera (-z), so that a renderer
// ordering by distance draws a higher layer of one sorting order in front.
inline constexpr float kRenderLayerDepth = 0.01f;
rt::Bounds AdjustedMeshBounds(rt::Bounds bounds, int renderLayer);

// The texture coordinate at fraction (s, t) of the sprite (0..1 from its bottom left), turned
// with the sprite as it was packed.
Vector2 SpriteUvAt(const SpriteDefinition& def, float s, float t);

// The local size of a definition's quad (corner 3 minus corner 0), or of its bounds without
// corners.
Vector2 SpriteQuadSize(const SpriteDefinition& def);

// Where an anchored box of `size` starts (its bottom-left corner), relative to the origin.
#define RT_SPRITE_ANCHOR(X) \
  X(LowerLeft) X(LowerCenter) X(LowerRight) X(MiddleLeft) X(MiddleCenter) X(MiddleRight) X(UpperLeft) X(UpperCenter) X(UpperRight)
RT_ENUM(SpriteAnchor, int32_t, RT_SPRITE_ANCHOR);
Vector2 AnchorOffset(SpriteAnchor anchor, Vector2 size);

// Borders as fractions of the sprite image: left, bottom, right, top.
struct SliceBorders {
  float left = 0, bottom = 0, right = 0, top = 0;
};

// 16 positions and uvs of a sliced box of `size` local units: the borders keep the size they
// have in the image (shared out when the box is smaller than both borders together), the
// middle stretches.
void SetSlicedSpriteGeom(std::vector<Vector3>& positions, std::vector<Vector2>& uvs, const SpriteDefinition& def,
                         Vector2 size, SliceBorders borders, SpriteAnchor anchor, Vector3 scale);

// Tiles of the sprite over a box of `size`: columns and rows of whole tiles, the last of each
// cut (showing part of the sprite, never squeezed). Four vertices and six indices a tile.
int TiledSpriteTileCount(const SpriteDefinition& def, Vector2 size);
void SetTiledSpriteGeom(std::vector<Vector3>& positions, std::vector<Vector2>& uvs, std::vector<int>& indices,
                        const SpriteDefinition& def, Vector2 size, SpriteAnchor anchor, Vector3 scale);

}  // namespace rt::sprites
