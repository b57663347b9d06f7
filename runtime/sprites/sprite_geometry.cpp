/*
 * Builds sprite vertex and index data from a definition's four stored corners, into arrays the
 * caller passes in. Blending over those corners gives normals, tangents and texture coordinates at
 * a fraction of the image; the anchor offset and the quad's local size place the vertices. Sliced
 * boxes take their triangles from a separate index routine, so both must keep the numbering 4 *
 * row + column, while tiled boxes get vertices and triangles together.
 */
#include "runtime/sprites/sprite_geometry.h"

#include <algorithm>
#include <cmath>

namespace rt::sprites {

Color32 SpriteColor32(Color c, bool premultipliedAlpha) {
  if (premultipliedAlpha) {
    c.r *= c.a;
    c.g *= c.a;
    c.b *= c.a;
  }
  return c.ToColor32();
}

void SetSpriteColors(std::vector<Color32>& dest, int offset, int count, Color color, bool premultipliedAlpha) {
  if (offset < 0 || count <= 0) return;
  const size_t end = static_cast<size_t>(offset) + static_cast<size_t>(count);
  if (dest.size() < end) dest.resize(end);
  std::fill(dest.begin() + offset, dest.begin() + static_cast<std::ptrdiff_t>(end), SpriteColor32(color, premultipliedAlpha));
}

namespace {

template <class V>
V Bilerp(const V& a, const V& b, const V& c, const V& d, float s, float t) {
  // a bottom-left, b bottom-right, c top-left, d top-right
  return a * ((1 - s) * (1 - t)) + b * (s * (1 - t)) + c * ((1 - s) * t) + d * (s * t);
}

float Fraction(float v, float lo, float hi) {
  const float span = hi - lo;
  // A rectangle without width or height would divide by zero; it takes the left or bottom corner's
  // values instead.
  return span == 0 ? 0 : std::clamp((v - lo) / span, 0.0f, 1.0f);
}

}  // namespace

void SetSpriteVertexNormals(const std::vector<Vector3>& positions, Vector2 min, Vector2 max,
                            const SpriteDefinition& def, std::vector<Vector3>& normals,
                            std::vector<Vector4>& tangents) {
  // Fewer than four entries count as none, since the blend reads corners 0 to 3.
  const bool hasNormals = def.normals.size() >= 4, hasTangents = def.tangents.size() >= 4;
  normals.resize(hasNormals ? positions.size() : 0);
  tangents.resize(hasTangents ? positions.size() : 0);
  if (!hasNormals && !hasTangents) return;
  for (size_t i = 0; i < positions.size(); ++i) {
    const float s = Fraction(positions[i].x, min.x, max.x), t = Fraction(positions[i].y, min.y, max.y);
    // Differing unit vectors blend to something shorter than 1, hence the normalising.
    if (hasNormals) normals[i] = Bilerp(def.normals[0], def.normals[1], def.normals[2], def.normals[3], s, t).Normalized();
    if (hasTangents) tangents[i] = Bilerp(def.tangents[0], def.tangents[1], def.tangents[2], def.tangents[3], s, t);
  }
}

void SetSlicedSpriteIndices(std::vector<int>& indices, int offset, int vertexStart, bool borderOnly) {
  // Each pair is (row, column) of a cell's lower left vertex. The centre {1, 1} stands last so
  // that borderOnly drops it by stopping after eight.
  static constexpr int kCells[9][2] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}, {2, 2}, {1, 1}};
  const int cells = borderOnly ? 8 : 9;
  const size_t need = static_cast<size_t>(offset) + static_cast<size_t>(cells) * 6;
  if (indices.size() < need) indices.resize(need);
  int* out = indices.data() + offset;
  for (int c = 0; c < cells; ++c) {
    // Cell {1, 2} with vertexStart 0 gives v = 6 and the triangles 6, 10, 7 and 7, 10, 11; v + 4
    // is the vertex above.
    const int v = vertexStart + 4 * kCells[c][0] + kCells[c][1];
    *out++ = v;
    *out++ = v + 4;
    *out++ = v + 1;
    *out++ = v + 1;
    *out++ = v + 4;
    *out++ = v + 5;
  }
}

rt::Bounds AdjustedMeshBounds(rt::Bounds bounds, int renderLayer) {
  bounds.center.z -= static_cast<float>(renderLayer) * kRenderLayerDepth;
  return bounds;
}

Vector2 SpriteUvAt(const SpriteDefinition& def, float s, float t) {
  // Without four corner uvs the fraction itself is the result. With them, a quarter turn from
  // packing is already in the corner values, so `flipped` need not be read.
  if (def.uvs.size() < 4) return {s, t};
  return Bilerp(def.uvs[0], def.uvs[1], def.uvs[2], def.uvs[3], s, t);
}

Vector2 SpriteQuadSize(const SpriteDefinition& def) {
  if (def.positions.size() >= 4)
    return {def.positions[3].x - def.positions[0].x, def.positions[3].y - def.positions[0].y};
  return {def.boundsData[1].x, def.boundsData[1].y};
}

Vector2 AnchorOffset(SpriteAnchor anchor, Vector2 size) {
  const int i = static_cast<int>(anchor);
  // The enum order is a 3 x 3 table from the bottom row up, and i / 3 must stay an integer
  // division. MiddleRight is 5, so a 4 x 2 box starts at (-4, -1).
  const float fx = (i % 3) * 0.5f, fy = (i / 3) * 0.5f;
  return {-size.x * fx, -size.y * fy};
}

namespace {

// Splits 0..length at the two border lengths, sharing the length out when it is short.
void Split(float length, float a, float b, float out[4]) {
  out[0] = 0;
  out[3] = length;
  // Length 10 with borders 8 and 12 gives k = 0.5 and the cuts 0, 4, 4, 10: the middle closes up
  // and the borders do not cross.
  if (a + b > length && a + b > 0) {
    const float k = length / (a + b);
    a *= k;
    b *= k;
  }
  out[1] = a;
  out[2] = length - b;
}

}  // namespace

void SetSlicedSpriteGeom(std::vector<Vector3>& positions, std::vector<Vector2>& uvs, const SpriteDefinition& def,
                         Vector2 size, SliceBorders borders, SpriteAnchor anchor, Vector3 scale) {
  positions.resize(16);
  uvs.resize(16);
  const Vector2 image = SpriteQuadSize(def);
  float xs[4], ys[4];
  Split(size.x, borders.left * image.x, borders.right * image.x, xs);
  Split(size.y, borders.bottom * image.y, borders.top * image.y, ys);
  // These cuts keep the full border fractions even when Split has shortened the borders, so a
  // small box shows each border whole but squeezed.
  const float us[4] = {0, borders.left, 1 - borders.right, 1};
  const float vs[4] = {0, borders.bottom, 1 - borders.top, 1};
  const Vector2 origin = AnchorOffset(anchor, size);
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) {
      const size_t v = static_cast<size_t>(4 * row + col);
      positions[v] = {(origin.x + xs[col]) * scale.x, (origin.y + ys[row]) * scale.y, 0};
      uvs[v] = SpriteUvAt(def, us[col], vs[row]);
    }
}

int TiledSpriteTileCount(const SpriteDefinition& def, Vector2 size) {
  const Vector2 tile = SpriteQuadSize(def);
  if (tile.x <= 0 || tile.y <= 0 || size.x <= 0 || size.y <= 0) return 0;
  // The small allowance keeps rounding from adding a sliver of a tile: 3.00005 tiles count as 3,
  // 3.5 as 4.
  const int cols = static_cast<int>(std::ceil(size.x / tile.x - 1e-4f));
  const int rows = static_cast<int>(std::ceil(size.y / tile.y - 1e-4f));
  return std::max(cols, 0) * std::max(rows, 0);
}

void SetTiledSpriteGeom(std::vector<Vector3>& positions, std::vector<Vector2>& uvs, std::vector<int>& indices,
                        const SpriteDefinition& def, Vector2 size, SpriteAnchor anchor, Vector3 scale) {
  const int count = TiledSpriteTileCount(def, size);
  positions.resize(static_cast<size_t>(count) * 4);
  uvs.resize(positions.size());
  indices.resize(static_cast<size_t>(count) * 6);
  if (count == 0) return;
  const Vector2 tile = SpriteQuadSize(def);
  // Must match the column formula of TiledSpriteTileCount, or the division below would not give
  // the rows. cols is at least 1, because 0 would have made count 0.
  const int cols = static_cast<int>(std::ceil(size.x / tile.x - 1e-4f));
  const int rows = count / cols;
  const Vector2 origin = AnchorOffset(anchor, size);
  int k = 0;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c, ++k) {
      const float x0 = c * tile.x, y0 = r * tile.y;
      // With tiles 2 wide and a box 5 wide, the third column runs from 4 to 5, so fs = 0.5 and its
      // uvs stop halfway across the image.
      const float x1 = std::min(x0 + tile.x, size.x), y1 = std::min(y0 + tile.y, size.y);
      const float fs = (x1 - x0) / tile.x, ft = (y1 - y0) / tile.y;
      const size_t v = static_cast<size_t>(4 * k);
      positions[v + 0] = {(origin.x + x0) * scale.x, (origin.y + y0) * scale.y, 0};
      positions[v + 1] = {(origin.x + x1) * scale.x, (origin.y + y0) * scale.y, 0};
      positions[v + 2] = {(origin.x + x0) * scale.x, (origin.y + y1) * scale.y, 0};
      positions[v + 3] = {(origin.x + x1) * scale.x, (origin.y + y1) * scale.y, 0};
      uvs[v + 0] = SpriteUvAt(def, 0, 0);
      uvs[v + 1] = SpriteUvAt(def, fs, 0);
      uvs[v + 2] = SpriteUvAt(def, 0, ft);
      uvs[v + 3] = SpriteUvAt(def, fs, ft);
      int* out = indices.data() + 6 * k;
      const int b = 4 * k;
      out[0] = b;
      out[1] = b + 3;
      out[2] = b + 1;
      out[3] = b + 2;
      out[4] = b + 3;
      out[5] = b;
    }
}

}  // namespace rt::sprites
