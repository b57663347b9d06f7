#pragma once
// The software renderer of the world: a draw hook of every camera that draws, into the
// camera's target, the renderers it sees together with whatever other sources add to the same
// list (the widget toolkit adds its draw calls), in one order:
//
//   render queue, then sorting layer (its drawing order), then sorting order, then distance
//   from the camera (farther first), then widgets after renderers, then the order listed
//   (renderers in the order they were made, sub-meshes in their order).
//
// So a model given a widget's queue and a sorting order between two of its widgets' draw calls
// is drawn between them. What is drawn:
//   - MeshRenderer: the MeshFilter's mesh, each sub-mesh with the material of its index (a
//     sub-mesh without one is not drawn);
//   - SpriteRenderer: its sprite as a quad, tinted by the renderer's colour;
//   - ParticleSystemRenderer: one camera-facing quad of the start size in the start colour at
//     the object's position while its particle system is alive.
// Renderers are culled by the camera's mask and by their bounds against the view. Texels are
// the property block's "_MainTex", else the material's, else the sprite's texture, filtered as
// the texture says; colours are the vertex colours times "_Color" and "_TintColor" (the block's
// value over the material's); blending is the material's "_BlendMode" float (BlendMode, alpha
// by default); "_ClipRange0/1" with "_ClipArgs0/1" (block over material) clip to the widget
// toolkit's renderer-clipping rectangles. Perspective cameras skip triangles reaching behind
// the near plane.
//
// Drawing works on boxes of the target: everything is prepared once on the calling thread (the
// scene read, vertices carried to the target), then any box of rows and columns is drawn from
// what was prepared alone, so a frame may be drawn as bands on several threads, or only where
// it changed; each pixel's value depends on nothing outside itself.

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/engine/math/geometry.h"
#include "runtime/engine/math/quaternion.h"
#include "runtime/engine/math/rect.h"
#include "runtime/engine/render/raster.h"

namespace rt {

class Camera;
class Material;
struct DrawTarget;

// World to target pixels for one camera (x, y in pixels, z the depth in front of the camera).
struct ViewMapping {
  bool ortho = true;
  Vector3 position;
  Quaternion toCamera;  // world to camera axes
  Quaternion rotation;  // camera axes to world
  Rect view;            // the camera's pixel rect
  float spanX = 1, spanY = 1;    // orthographic: world units across the view
  float tanX = 1, tanY = 1;      // perspective: half-view tangents
  float nearClip = 0.3f, farClip = 1000;
  // Orthographic: the whole mapping as rows of an affine map (target = rows * world + offset).
  Vector3 row[3];
  Vector3 offset;
  static ViewMapping Of(const Camera& camera);
  Vector3 ToTarget(Vector3 world) const;
  float Depth(Vector3 world) const;
};

struct DrawItem;

// One box of one camera's drawing.
struct DrawPass {
  Camera* camera = nullptr;
  DrawTarget* target = nullptr;
  const ViewMapping* view = nullptr;
  RasterTarget raster;  // the box drawn, within the camera's pixel rect (its span columns)
};

// A part of an item's picture: the pixels it may write and a hash of everything those pixels
// are made from (vertices on the target, texels and their content, tint, blend, clipping).
// Drawn over the same pixels, pieces of equal hashes give the same pixels.
struct DrawPiece {
  PixelBox box;
  uint64_t hash = 0;
};
using DrawPieces = std::vector<DrawPiece>;

// One entry of a camera's joint order (see the top of this file).
struct DrawItem {
  int renderQueue = 3000;
  int sortingLayer = 0;  // the layer's drawing order value
  int sortingOrder = 0;
  float distance = 0;
  int group = 0;  // 0 renderers, 1 widgets
  int64_t sequence = 0;
  void (*draw)(const DrawItem& item, const DrawPass& pass) = nullptr;
  const void* what = nullptr;
  int part = 0;
  // Run once on the drawing thread before anything is drawn, over the camera's whole pixel
  // rect: reads the scene (placement, sources), keeps what drawing needs in `prepared`, sets
  // `box` (the pixels it may write) and, when asked (pieces not null), appends its pieces. An
  // item whose draw then reads only that is band-safe: its boxes may be drawn on several
  // threads at once. An item without a prepare may write anywhere and changes every frame.
  void (*prepare)(DrawItem& item, const DrawPass& pass, DrawPieces* pieces) = nullptr;
  std::shared_ptr<const void> prepared;
  bool bandSafe = false;
  PixelBox box;
  uint32_t firstPiece = 0, pieceCount = 0;
};

// What one camera draws into its target, prepared (WorldRenderer::Prepare).
struct PreparedCamera {
  Camera* camera = nullptr;
  DrawTarget* target = nullptr;
  ViewMapping view;
  PixelBox area;  // the camera's pixel rect within the target
  std::vector<DrawItem> items;  // in the joint order
  DrawPieces pieces;            // when asked for: every item's, in the items' order
  bool bandSafe = true;         // every item is
};

// Hashes for DrawPiece: 64-bit words mixed in order.
struct PieceHash {
  uint64_t h = 0x51ed27b9a3c4f1d7ull;
  void Add(uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 32;
  }
  void Add(float v);
  void Add(const void* p) { Add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p))); }
  void Add(const Color& c);
  void Add(const RasterState& s);
  // A run of plain values by their bytes (floats by their bits, as Add(float) reads them): four
  // lanes mixed side by side, so a long run of corners costs a few cycles a corner, not a chain
  // of multiplies a value.
  void AddBytes(const void* data, size_t bytes);
};

class WorldRenderer {
 public:
  using ItemSource = void (*)(Camera& camera, std::vector<DrawItem>& items);

  // Connects the draw hook (once); renderers do it as they are enabled.
  static void Install();
  static bool Installed();
  // Adds a source of items (once per source).
  static void AddItemSource(ItemSource source);
  // The joint order's comparison (a strict weak order).
  static bool Less(const DrawItem& a, const DrawItem& b);
  // What `camera` sees, in the joint order, not yet prepared.
  static std::vector<DrawItem> Collect(Camera& camera);
  // Collects and prepares what `camera` draws into `target`; with pieces, the items' pieces too.
  static void Prepare(Camera& camera, DrawTarget& target, PreparedCamera& out, bool pieces);
  // Draws the prepared items that meet `box` into it (cut to the camera's area), in order.
  static void DrawBox(const PreparedCamera& prepared, const PixelBox& box);
  // Prepares, then draws the camera's whole area (in bands on the band threads when every item
  // is band-safe).
  static void Draw(Camera& camera, DrawTarget& target);

  // The blend a material asks for through "_BlendMode" (0..3 as BlendMode).
  static BlendMode BlendOf(const Material* material);
  static int BlendModeId();
};

}  // namespace rt
