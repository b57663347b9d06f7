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
// Drawing works on rows: DrawRows draws one band of the target, so a frame may be drawn as
// bands (each band's pixels depend on nothing outside it).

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
class FrameSignature;

// One band of one camera's drawing.
struct DrawPass {
  Camera* camera = nullptr;
  DrawTarget* target = nullptr;
  const ViewMapping* view = nullptr;
  RasterTarget raster;  // the camera's pixel rect within the band
};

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
  // Run once on the drawing thread before any band, over the whole target: reads the scene
  // (placement, sources) and keeps what the rows need in `prepared`. An item whose draw then
  // reads only that is band-safe: its rows may be drawn on several threads at once.
  void (*prepare)(DrawItem& item, const DrawPass& pass) = nullptr;
  std::shared_ptr<const void> prepared;
  bool bandSafe = false;
};

class WorldRenderer {
 public:
  using ItemSource = void (*)(Camera& camera, std::vector<DrawItem>& items);

  // Connects the draw hook (once); renderers do it as they are enabled.
  static void Install();
  // Adds a source of items (once per source).
  static void AddItemSource(ItemSource source);
  // What an item source's picture depends on, written into the draw hook's one frame signature
  // (frame_signature.h); once per source.
  using SignatureSource = void (*)(FrameSignature& out);
  static void AddSignatureSource(SignatureSource source);
  // The joint order's comparison (a strict weak order).
  static bool Less(const DrawItem& a, const DrawItem& b);
  // What `camera` draws, in the joint order.
  static std::vector<DrawItem> Collect(Camera& camera);
  // Draws the rows [y0, y1) of the camera's part of the target.
  static void DrawRows(const std::vector<DrawItem>& items, Camera& camera, DrawTarget& target, int y0, int y1);
  // Collect, then every row.
  static void Draw(Camera& camera, DrawTarget& target);

  // The blend a material asks for through "_BlendMode" (0..3 as BlendMode).
  static BlendMode BlendOf(const Material* material);
  static int BlendModeId();
};

}  // namespace rt
