#pragma once
// The base of every sprite kind: a component that shows one definition of a collection as an
// engine mesh (MeshFilter + MeshRenderer on its object), so any renderer of meshes draws it.
//
// Build hooks: every change runs one of the virtual hooks, which the kinds (and the game's own
// sprites) override: a new sprite or collection runs Build; a colour change UpdateColors; a scale
// or flip change UpdateGeometry; a render-layer change UpdateVertices. Build ends with
// UpdateMaterial and CreateCollider (which sizes the 3D or 2D box the definition asks for).
//
// Touches: with a collider on a layer that a UI camera sees, the widget toolkit's events reach
// the sprite: a press or release raises the press handlers, a one-finger drag the drag handlers
// (pixel delta), and a wheel turn or two fingers that pressed the sprite and move apart or
// together the zoom handlers (the wheel's delta; the change of the fingers' distance in pixels
// times kPinchZoomPerPixel, positive when they spread).
//
// Linked collections: while enabled the sprite is a material user of its collection for the
// current sprite's name (see sprite_collection.h); a material arriving rebuilds it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/members_decl.h"
#include "runtime/base/signal.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/color.h"
#include "runtime/engine/math/geometry.h"
#include "runtime/engine/math/vector2.h"
#include "runtime/sprites/sprite_collection.h"

namespace rt {
class BoxCollider;
class BoxCollider2D;
class Mesh;
class MeshFilter;
class MeshRenderer;
class Material;
}  // namespace rt

namespace rt::sprites {

class BaseSprite : public rt::Component, public SpriteMaterialUser {
 public:
  RT_DESCRIBED(BaseSprite);
  static constexpr float kPinchZoomPerPixel = 0.0005f;

  BaseSprite();
  ~BaseSprite() override;

  // --- what it shows ---
  const std::shared_ptr<SpriteCollectionData>& Collection() const { return collection_; }
  // The platform instance of the collection (null without one).
  SpriteCollectionData* CollectionInst() const;
  int spriteId() const { return spriteId_; }
  // An id outside the collection becomes 0. Runs Build when the sprite changes.
  void SetSpriteId(int id);
  // False (nothing changes) when the collection has no sprite of that name.
  bool SetSprite(std::string_view name);
  // The sprite `name` of `collection`, else `fallbackName` of it; false when neither exists
  // (the collection is still taken, the sprite id kept or clamped).
  bool SetSprite(std::shared_ptr<SpriteCollectionData> collection, std::string_view name,
                 std::string_view fallbackName = {});
  bool SetSprite(std::shared_ptr<SpriteCollectionData> collection, int id);
  // The current definition, or null.
  const SpriteDefinition* CurrentSprite() const;
  // The current sprite's name; set before the sprite wakes (from a template), a name is kept
  // until the collection can be asked.
  std::string spriteName() const;
  void SetSpriteName(const std::string& name);

  Color color() const { return color_; }
  void SetColor(Color c);
  Vector3 scale() const { return scale_; }
  void SetScale(Vector3 s);
  // Flips mirror through the scale's sign.
  bool FlipX() const { return scale_.x < 0; }
  void SetFlipX(bool flip);
  bool FlipY() const { return scale_.y < 0; }
  void SetFlipY(bool flip);
  int SortingOrder() const;
  void SetSortingOrder(int order);
  const std::string& SortingLayerName() const;
  void SetSortingLayerName(std::string_view name);
  // The z step within one sorting order (see AdjustedMeshBounds).
  int RenderLayer() const { return renderLayer_; }
  void SetRenderLayer(int layer);
  // The collection's blend kind unless the sprite sets its own.
  eShaderType ShaderType() const;
  void SetShaderType(eShaderType type) { shaderType_ = type; hasShaderType_ = true; }
  // The mesh's bounds replaced by those moved by the render layer.
  bool adjustedMeshBounds = false;
  // Authored marks: a shadow or a light picture of a field object sorts in the shadow layer
  // under everything standing on the field instead of with its object.
  bool isShadowSprite = false;
  bool isLightSprite = false;
  bool debugMaterialUser = false;

  // Scales the sprite so that one texel covers one screen pixel of the sprite camera that draws
  // its layer (flips kept); nothing without such a camera or a current sprite.
  virtual void MakePixelPerfect();

  // --- build hooks ---
  // The base shows nothing: the kinds build their meshes.
  virtual void Build();
  virtual void UpdateGeometry() { Build(); }
  virtual void UpdateVertices() { Build(); }
  virtual void UpdateColors() { Build(); }
  virtual void UpdateMaterial();
  virtual void UpdateCollider();
  virtual void CreateCollider();
  // Grows or shrinks the sprite by local deltas at its minimum and maximum corners.
  virtual void ReshapeBounds(Vector3 deltaMin, Vector3 deltaMax);
  virtual int GetCurrentVertexCount() const;
  // Local bounds of what is drawn (scale applied) and of the untrimmed image.
  virtual rt::Bounds GetBounds() const;
  virtual rt::Bounds GetUntrimmedBounds() const;

  // --- what draws it ---
  rt::MeshFilter* GetMeshFilter() const { return meshFilter_; }
  rt::MeshRenderer* GetRenderer() const { return renderer_; }
  // The sprite's own mesh (kinds that show a shared mesh make none until they build their own).
  const std::shared_ptr<rt::Mesh>& OwnMesh() const { return mesh_; }
  rt::BoxCollider* boxCollider = nullptr;
  rt::BoxCollider2D* boxCollider2D = nullptr;

  // --- touch handler lists ---
  rt::Sink<void(bool)> PressHandlers() { return pressHandlers_.GetSink(); }
  rt::Sink<void(Vector2)> DragHandlers() { return dragHandlers_.GetSink(); }
  rt::Sink<void(float)> ZoomHandlers() { return zoomHandlers_.GetSink(); }

  // --- material user ---
  std::string MaterialUserName() const override;
  int MaterialUserId() const override { return GetInstanceID(); }
  void OnMaterialSetting(SpriteCollectionData& collection, std::string_view spriteName,
                         MaterialLinkRecord& record) override;
  void OnMaterialLoaded(SpriteCollectionData& collection, MaterialLinkRecord& record) override;
  bool IsDebug() const override { return debugMaterialUser; }

  bool OnMessage(std::string_view name, const std::any& arg) override;

 protected:
  BaseSprite(const BaseSprite& other);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The colour as the collection stores colours.
  Color32 VertexColor() const;
  bool PremultipliedAlpha() const;
  // Gives the own mesh to the mesh filter (after a kind showed a shared one).
  void UseOwnMesh();
  // A kind that shows a mesh shared with other sprites answers true as it wakes: it then gets no
  // own mesh until it commits geometry of its own.
  virtual bool ShowsSharedMesh() const { return false; }
  bool IsAwake() const { return awake_; }
  // Puts the streams into the own mesh; a stream equal to what the mesh holds is left alone, so
  // a rebuild that changes only the colour writes only the colours. The bounds are those of the
  // positions, moved by the render layer when asked.
  void CommitMesh(std::vector<Vector3> positions, const std::vector<Vector2>& uvs, std::vector<Color32> colors,
                  const std::vector<Vector3>& normals, const std::vector<Vector4>& tangents,
                  const std::vector<int>& indices);
  // New positions only (same count), with their bounds.
  void CommitPositions(std::vector<Vector3> positions);
  // The end of a build from generated geometry (the sliced and tiled kinds): normals and tangents
  // blended over the rectangle from the first to the last vertex, the colour, the mesh, the
  // material and the collider.
  void CommitBuiltGeometry(const SpriteDefinition& def, std::vector<Vector3> positions, std::vector<Vector2> uvs,
                           std::vector<int> indices);

  std::shared_ptr<SpriteCollectionData> collection_;
  int spriteId_ = 0;
  Color color_ = Color::White();
  Vector3 scale_ = Vector3::One();
  int renderLayer_ = 0;
  std::shared_ptr<rt::Mesh> mesh_;
  rt::MeshFilter* meshFilter_ = nullptr;
  rt::MeshRenderer* renderer_ = nullptr;
  std::string lastRegisteredName_;
  std::string pendingName_;
  rt::Bounds rawBounds_;  // of the positions, before the render layer

 private:
  void RegisterAsUser();
  void UnRegisterAsUser();
  void MakeOwnMesh();
  void OnSpriteChanged();
  void OnPinch();

  eShaderType shaderType_ = eShaderType::Unknown;
  bool hasShaderType_ = false;
  rt::Signal<void(bool)> pressHandlers_;
  rt::Signal<void(Vector2)> dragHandlers_;
  rt::Signal<void(float)> zoomHandlers_;
  std::vector<int> pressingFingers_;  // fingers that pressed this sprite, in order
  int lastPinchFrame_ = -1;
  bool awake_ = false;
};

}  // namespace rt::sprites
