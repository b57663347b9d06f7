/*
 * Turns a sprite's collection, id, color and scale into a mesh, a material, bounds and a box
 * collider. Setters ignore an unchanged value and otherwise rebuild or call a narrower update;
 * finished geometry goes through CommitBuiltGeometry or CommitMesh, which write only the streams
 * that differ. No mesh is written until Awake has found or added the filter and renderer and set
 * awake_. While enabled, the sprite is registered with its collection by sprite name, and the
 * collection's material callbacks lead back to Build. UI messages become press, drag and zoom
 * events.
 */
#include "runtime/sprites/base_sprite.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <typeinfo>

#include "runtime/engine/game_object.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/physics/collider_2d.h"
#include "runtime/engine/render/mesh.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/time.h"
#include "runtime/engine/transform.h"
#include "runtime/sprites/sprite_camera.h"
#include "runtime/sprites/sprite_geometry.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/events/ui_event_names.h"

namespace rt::sprites {

namespace {
const std::string kDefaultLayer = "Default";

Vector3 AbsScale(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
}  // namespace

void LinkSpriteComponentTypes();

BaseSprite::BaseSprite() { LinkSpriteComponentTypes(); }

// Copies the description of the sprite but not its run-time state: the mesh, the renderer, the
// awake flag, the registered name and the pressing fingers are left out. The copy therefore does
// not share the original's mesh or count as registered; its own Awake and OnEnable set that up.
BaseSprite::BaseSprite(const BaseSprite& o)
    : rt::Component(o),
      SpriteMaterialUser(o),
      adjustedMeshBounds(o.adjustedMeshBounds),
      isShadowSprite(o.isShadowSprite),
      isLightSprite(o.isLightSprite),
      debugMaterialUser(o.debugMaterialUser),
      collection_(o.collection_),
      spriteId_(o.spriteId_),
      color_(o.color_),
      scale_(o.scale_),
      renderLayer_(o.renderLayer_),
      pendingName_(o.pendingName_),
      shaderType_(o.shaderType_),
      hasShaderType_(o.hasShaderType_) {}

BaseSprite::~BaseSprite() = default;

SpriteCollectionData* BaseSprite::CollectionInst() const { return collection_ ? collection_->Inst() : nullptr; }

const SpriteDefinition* BaseSprite::CurrentSprite() const {
  SpriteCollectionData* inst = CollectionInst();
  // One null result covers no collection and an id out of range, so callers test a single pointer.
  // The pointer leads into the collection's vector and must not be kept across a change to it.
  if (!inst || spriteId_ < 0 || spriteId_ >= static_cast<int>(inst->spriteDefinitions.size())) return nullptr;
  return &inst->spriteDefinitions[static_cast<size_t>(spriteId_)];
}

void BaseSprite::SetSpriteId(int id) {
  SpriteCollectionData* inst = CollectionInst();
  // With 10 definitions, id 12 becomes 0. Without a collection the id is kept as given, and Awake
  // checks the range once there is one.
  if (inst && (id < 0 || id >= static_cast<int>(inst->spriteDefinitions.size()))) id = 0;
  if (id == spriteId_) return;
  spriteId_ = id;
  OnSpriteChanged();
}

std::string BaseSprite::spriteName() const {
  // Before its Awake a sprite's name is still waiting to be looked up; its id is not yet its own.
  if (!awake_ && !pendingName_.empty()) return pendingName_;
  const SpriteDefinition* def = CurrentSprite();
  return def ? def->name : pendingName_;
}

void BaseSprite::SetSpriteName(const std::string& name) {
  // A name that cannot be applied yet is kept: Awake looks it up, and spriteName() reports it
  // while there is no current sprite.
  if (!awake_ || !SetSprite(name)) pendingName_ = name;
}

bool BaseSprite::SetSprite(std::string_view name) {
  if (!collection_) return false;
  const int id = collection_->GetSpriteIdByName(name, -1);
  if (id < 0) return false;
  SetSpriteId(id);
  return true;
}

bool BaseSprite::SetSprite(std::shared_ptr<SpriteCollectionData> collection, std::string_view name,
                           std::string_view fallbackName) {
  int id = collection ? collection->GetSpriteIdByName(name, -1) : -1;
  if (id < 0 && collection && !fallbackName.empty()) id = collection->GetSpriteIdByName(fallbackName, -1);
  // If neither name is found, the collection is still switched and the old id is tried in it, but
  // the result is false.
  const bool found = id >= 0;
  return SetSprite(std::move(collection), found ? id : spriteId_) && found;
}

bool BaseSprite::SetSprite(std::shared_ptr<SpriteCollectionData> collection, int id) {
  if (collection != collection_) {
    // Must run before collection_ changes, because unregistering goes through the current
    // collection.
    if (IsActiveAndEnabled()) UnRegisterAsUser();
    collection_ = std::move(collection);
    // Also needed when unregistering was skipped: a sprite of the same name in the new collection
    // would otherwise look registered already.
    lastRegisteredName_.clear();
    spriteId_ = -1;  // forces the change below
  }
  SpriteCollectionData* inst = CollectionInst();
  if (!inst) {
    // Without a collection there is no definition to show, so the rebuild works from no sprite at
    // all.
    spriteId_ = 0;
    if (awake_) Build();
    return false;
  }
  if (id < 0 || id >= static_cast<int>(inst->spriteDefinitions.size())) id = 0;
  if (id != spriteId_) {
    spriteId_ = id;
    OnSpriteChanged();
  }
  return inst->IsValidSpriteId(id);
}

void BaseSprite::OnSpriteChanged() {
  if (IsActiveAndEnabled() && collection_ && CollectionInst()->IsLinked()) {
    const SpriteDefinition* def = CurrentSprite();
    const std::string name = def ? def->name : std::string();
    // Registration goes by name, so moving between two ids with the same name keeps the existing
    // one.
    if (name != lastRegisteredName_) {
      UnRegisterAsUser();
      RegisterAsUser();
    }
  }
  if (awake_) Build();
}

void BaseSprite::SetColor(Color c) {
  if (c == color_) return;
  color_ = c;
  UpdateColors();
}

void BaseSprite::SetScale(Vector3 s) {
  if (s == scale_) return;
  scale_ = s;
  UpdateGeometry();
}

void BaseSprite::SetFlipX(bool flip) {
  if (flip == FlipX()) return;
  // A flip only negates the scale, so the size stays: 1.5 becomes -1.5.
  SetScale({-scale_.x, scale_.y, scale_.z});
}

void BaseSprite::SetFlipY(bool flip) {
  if (flip == FlipY()) return;
  SetScale({scale_.x, -scale_.y, scale_.z});
}

int BaseSprite::SortingOrder() const { return renderer_ ? renderer_->SortingOrder() : 0; }
void BaseSprite::SetSortingOrder(int order) {
  if (renderer_) renderer_->SetSortingOrder(order);
}
const std::string& BaseSprite::SortingLayerName() const {
  return renderer_ ? renderer_->SortingLayerName() : kDefaultLayer;
}
void BaseSprite::SetSortingLayerName(std::string_view name) {
  if (renderer_) renderer_->SetSortingLayerName(name);
}

void BaseSprite::SetRenderLayer(int layer) {
  if (layer == renderLayer_) return;
  renderLayer_ = layer;
  UpdateVertices();
}

eShaderType BaseSprite::ShaderType() const {
  // A shader type set on the sprite itself wins over the collection's.
  if (hasShaderType_) return shaderType_;
  SpriteCollectionData* inst = CollectionInst();
  return inst ? inst->ShaderType : eShaderType::Unknown;
}

void BaseSprite::MakePixelPerfect() {
  const SpriteDefinition* def = CurrentSprite();
  if (!def || def->texelSize.x <= 0 || def->texelSize.y <= 0 || !GetGameObject()) return;
  SpriteCamera* cam = SpriteCamera::CameraForLayer(GetGameObject()->Layer());
  if (!cam) return;
  const float perPixel = cam->WorldSizePerPixel();
  if (perPixel <= 0) return;
  // Scales one texel to one screen pixel: at 0.01 world units per pixel and a texel 0.02 wide, the
  // x scale is 0.5. The signs are put back below so that a flipped sprite stays flipped.
  const float sx = perPixel / def->texelSize.x, sy = perPixel / def->texelSize.y;
  SetScale({FlipX() ? -sx : sx, FlipY() ? -sy : sy, scale_.z});
}

// With no geometry of its own, this build empties all the mesh streams.
void BaseSprite::Build() { CommitMesh({}, {}, {}, {}, {}, {}); }

void BaseSprite::UpdateMaterial() {
  const SpriteDefinition* def = CurrentSprite();
  if (!renderer_ || !def) return;
  // The instanced material is preferred, with the definition's own as the fallback. The comparison
  // below avoids assigning the same material again.
  std::shared_ptr<rt::Material> m = def->materialInst ? def->materialInst : def->material;
  if (renderer_->SharedMaterial() != m) renderer_->SetSharedMaterial(std::move(m));
}

void BaseSprite::CreateCollider() {
  const SpriteDefinition* def = CurrentSprite();
  // A component is added only for a box definition on an awake sprite, and a live collider is
  // reused. UpdateCollider then runs in either case and returns early if there is no box to fit.
  if (def && awake_ && def->colliderType == SpriteColliderType::Box && GetGameObject()) {
    if (def->physicsEngine == SpritePhysics::Physics3D) {
      if (!rt::IsAlive(boxCollider)) boxCollider = GetGameObject()->GetOrAddComponent<rt::BoxCollider>();
    } else if (!rt::IsAlive(boxCollider2D)) {
      boxCollider2D = GetGameObject()->GetOrAddComponent<rt::BoxCollider2D>();
    }
  }
  UpdateCollider();
}

void BaseSprite::UpdateCollider() {
  const SpriteDefinition* def = CurrentSprite();
  if (!def || def->colliderType != SpriteColliderType::Box || def->colliderVertices.size() < 2) return;
  // Entry 0 is the center and entry 1 the half size, hence the doubling. With a half width of 0.5
  // and an x scale of -2 the width is 2: the size loses its sign, while the center keeps it and so
  // mirrors with the sprite.
  const Vector3 center = Vector3::Scale(def->colliderVertices[0], scale_);
  const Vector3 size = AbsScale(Vector3::Scale(def->colliderVertices[1] * 2.0f, scale_));
  if (def->physicsEngine == SpritePhysics::Physics3D) {
    if (rt::IsAlive(boxCollider)) {
      boxCollider->SetCenter(center);
      boxCollider->SetSize(size);
    }
  } else if (rt::IsAlive(boxCollider2D)) {
    boxCollider2D->SetOffset({center.x, center.y});
    boxCollider2D->SetSize({size.x, size.y});
  }
}

void BaseSprite::ReshapeBounds(Vector3 deltaMin, Vector3 deltaMax) {
  const SpriteDefinition* def = CurrentSprite();
  if (!def) return;
  const Vector3 size = def->boundsData[1];
  Vector3 next = scale_;
  for (int axis = 0; axis < 2; ++axis) {
    const float s = axis == 0 ? size.x : size.y;
    // An axis without extent cannot be divided by; it keeps its scale.
    if (s == 0) continue;
    // Works out the new extent and divides by the unscaled one. For size 2, scale 1, deltaMin -1
    // and deltaMax 0, the extent grows from 2 to 3 and the scale becomes 1.5.
    const float grown = s * (axis == 0 ? scale_.x : scale_.y) + (axis == 0 ? deltaMax.x - deltaMin.x : deltaMax.y - deltaMin.y);
    (axis == 0 ? next.x : next.y) = grown / s;
  }
  // The minimum's shift is in the sprite's own axes, so the local rotation turns it into the
  // parent's before it is added to the position.
  if (rt::Transform* t = GetTransform())
    t->SetLocalPosition(t->LocalPosition() + t->LocalRotation() * Vector3(deltaMin.x, deltaMin.y, 0));
  SetScale(next);
}

int BaseSprite::GetCurrentVertexCount() const {
  const SpriteDefinition* def = CurrentSprite();
  return def ? static_cast<int>(def->positions.size()) : 0;
}

rt::Bounds BaseSprite::GetBounds() const {
  const SpriteDefinition* def = CurrentSprite();
  if (!def) return {};
  // Unlike the collider data, entry 1 here is the full size, so it is not doubled. A flip mirrors
  // the center but must not make the size negative.
  return {Vector3::Scale(def->boundsData[0], scale_), AbsScale(Vector3::Scale(def->boundsData[1], scale_))};
}

rt::Bounds BaseSprite::GetUntrimmedBounds() const {
  const SpriteDefinition* def = CurrentSprite();
  if (!def) return {};
  return {Vector3::Scale(def->untrimmedBoundsData[0], scale_),
          AbsScale(Vector3::Scale(def->untrimmedBoundsData[1], scale_))};
}

bool BaseSprite::PremultipliedAlpha() const {
  SpriteCollectionData* inst = CollectionInst();
  return inst && inst->premultipliedAlpha;
}

Color32 BaseSprite::VertexColor() const { return SpriteColor32(color_, PremultipliedAlpha()); }

void BaseSprite::UseOwnMesh() {
  // Puts the sprite's mesh back if the filter was pointed at another one.
  if (meshFilter_ && meshFilter_->SharedMesh() != mesh_) meshFilter_->SetSharedMesh(mesh_);
}

namespace {

// Bit for bit: a stream is written again on any change, however small.
template <class T>
bool Same(const std::vector<T>& a, const std::vector<T>& b) {
  // Comparing bytes means 0.0 and -0.0 count as different, and it suits only element types without
  // padding. The empty check keeps null pointers away from memcmp.
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

rt::Bounds BoundsOf(const std::vector<Vector3>& positions) {
  if (positions.empty()) return {};
  Vector3 lo = positions.front(), hi = lo;
  for (const Vector3& p : positions) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
  // Center and full size: x values from -1 to 3 give center 1 and size 4.
  return {(lo + hi) * 0.5f, hi - lo};
}

}  // namespace

void BaseSprite::CommitPositions(std::vector<Vector3> positions) {
  if (!awake_) return;
  if (!mesh_) MakeOwnMesh();
  if (!Same(mesh_->Vertices(), positions)) {
    // Must come before the positions are moved into the mesh.
    rawBounds_ = BoundsOf(positions);
    mesh_->SetVertices(std::move(positions));
  }
  // Set even when the positions are unchanged, because the adjusted bounds also depend on the
  // render layer and the flag.
  mesh_->SetBounds(adjustedMeshBounds ? AdjustedMeshBounds(rawBounds_, renderLayer_) : rawBounds_);
}

void BaseSprite::CommitBuiltGeometry(const SpriteDefinition& def, std::vector<Vector3> positions,
                                     std::vector<Vector2> uvs, std::vector<int> indices) {
  std::vector<Vector3> normals;
  std::vector<Vector4> tangents;
  // front() and back() need at least one position; with none, the normals and tangents stay empty.
  if (!positions.empty())
    SetSpriteVertexNormals(positions, {positions.front().x, positions.front().y},
                           {positions.back().x, positions.back().y}, def, normals, tangents);
  // One color per vertex, sized here because the positions are moved away in the next call.
  std::vector<Color32> colors(positions.size(), VertexColor());
  CommitMesh(std::move(positions), uvs, std::move(colors), normals, tangents, indices);
  UpdateMaterial();
  CreateCollider();
}

void BaseSprite::CommitMesh(std::vector<Vector3> positions, const std::vector<Vector2>& uvs,
                            std::vector<Color32> colors, const std::vector<Vector3>& normals,
                            const std::vector<Vector4>& tangents, const std::vector<int>& indices) {
  // Setters used before Awake thus change only fields, and the Build in Awake picks up their final
  // values.
  if (!awake_) return;
  if (!mesh_) MakeOwnMesh();
  rt::Mesh& m = *mesh_;
  // Indices first, so that none points past a shorter vertex list.
  if (m.VertexCount() != static_cast<int>(positions.size()) && !m.Triangles().empty()) m.SetTriangles({});
  // Positions go in before the other per-vertex streams, so those are written against the new
  // vertex count, and the indices follow last.
  CommitPositions(std::move(positions));
  if (!Same(m.Uv(), uvs)) m.SetUv(uvs);
  if (!Same(m.Colors32(), colors)) m.SetColors32(std::move(colors));
  if (!Same(m.Normals(), normals)) m.SetNormals(normals);
  if (!Same(m.Tangents(), tangents)) m.SetTangents(tangents);
  if (!Same(m.Triangles(), indices)) m.SetTriangles(indices);
  UseOwnMesh();
}

void BaseSprite::MakeOwnMesh() {
  mesh_ = std::make_shared<rt::Mesh>(GetGameObject() ? GetGameObject()->Name() : Name());
  mesh_->MarkDynamic();
  mesh_->SetHideFlags(rt::HideFlags_DontSave);
}

void BaseSprite::Awake() {
  rt::GameObject* go = GetGameObject();
  // One walk finds the filter, the renderer and the boxes (all final types, so the exact type
  // decides): a sprite wakes once per object made, and four searches cost more than the rest.
  static_assert(std::is_final_v<rt::MeshFilter> && std::is_final_v<rt::MeshRenderer> &&
                std::is_final_v<rt::BoxCollider> && std::is_final_v<rt::BoxCollider2D>);
  rt::MeshFilter* filter = nullptr;
  rt::MeshRenderer* renderer = nullptr;
  rt::BoxCollider* box = nullptr;
  rt::BoxCollider2D* box2D = nullptr;
  for (const auto& c : go->Components()) {
    // The list can still hold components that are no longer alive; taking one would tie the sprite
    // to a dead filter or renderer.
    if (!c->IsAlive()) continue;
    const std::type_info& type = typeid(*c);
    // The null checks make the first component of each type win.
    if (!filter && type == typeid(rt::MeshFilter)) filter = static_cast<rt::MeshFilter*>(c.get());
    else if (!renderer && type == typeid(rt::MeshRenderer)) renderer = static_cast<rt::MeshRenderer*>(c.get());
    else if (!box && type == typeid(rt::BoxCollider)) box = static_cast<rt::BoxCollider*>(c.get());
    else if (!box2D && type == typeid(rt::BoxCollider2D)) box2D = static_cast<rt::BoxCollider2D*>(c.get());
  }
  // Adding waits until the walk is over, since a new component could change the list being walked.
  meshFilter_ = filter ? filter : go->AddComponent<rt::MeshFilter>();
  renderer_ = renderer ? renderer : go->AddComponent<rt::MeshRenderer>();
  // Set before Build, because CommitMesh and CreateCollider depend on it.
  awake_ = true;
  // A sprite that shows a shared mesh gets none of its own here; CommitPositions makes one if
  // positions are committed later.
  if (!ShowsSharedMesh()) MakeOwnMesh();
  meshFilter_->SetSharedMesh(mesh_);
  // A collider assigned before Awake is kept over the one found.
  if (!boxCollider) boxCollider = box;
  if (!boxCollider2D) boxCollider2D = box2D;
  if (collection_) {
    SpriteCollectionData* inst = CollectionInst();
    // The waiting name decides the id; if the collection does not know it, the present id stays
    // and is then checked against the range.
    if (!pendingName_.empty()) spriteId_ = collection_->GetSpriteIdByName(pendingName_, spriteId_);
    pendingName_.clear();
    if (spriteId_ < 0 || spriteId_ >= static_cast<int>(inst->spriteDefinitions.size())) spriteId_ = 0;
    Build();
  }
}

void BaseSprite::OnEnable() { RegisterAsUser(); }

void BaseSprite::OnDisable() {
  UnRegisterAsUser();
  // A finger whose release is not delivered while the sprite is disabled would otherwise stay
  // listed, and a later one-finger drag would count as a pinch.
  pressingFingers_.clear();
}

void BaseSprite::OnDestroy() {
  // Does nothing if OnDisable has already unregistered, since the registered name is empty by
  // then.
  UnRegisterAsUser();
  if (mesh_) rt::Object::DestroyImmediate(mesh_.get());
}

void BaseSprite::RegisterAsUser() {
  SpriteCollectionData* inst = CollectionInst();
  const SpriteDefinition* def = CurrentSprite();
  // Returning here leaves the registered name as it was, so after an unregister it stays empty and
  // marks the sprite as not registered.
  if (!inst || !def || !inst->IsLinked()) return;
  lastRegisteredName_ = def->name;
  inst->RegisterMaterialUser(*this, def->name, true);
}

void BaseSprite::UnRegisterAsUser() {
  SpriteCollectionData* inst = CollectionInst();
  // A name that is not empty is the sign of a registration to undo, which makes repeated calls
  // harmless.
  if (!inst || lastRegisteredName_.empty()) return;
  lastRegisteredName_.clear();
  inst->UnRegisterMaterialUser(*this);
}

std::string BaseSprite::MaterialUserName() const { return GetGameObject() ? GetGameObject()->Name() : Name(); }

void BaseSprite::OnMaterialSetting(SpriteCollectionData& collection, std::string_view spriteName, MaterialLinkRecord&) {
  const SpriteDefinition* def = CurrentSprite();
  // Rebuilds only if the notice concerns the collection and the sprite name shown now.
  if (&collection == CollectionInst() && def && def->name == spriteName) Build();
}

void BaseSprite::OnMaterialLoaded(SpriteCollectionData& collection, MaterialLinkRecord& record) {
  const SpriteDefinition* def = CurrentSprite();
  if (&collection != CollectionInst() || !def) return;
  const auto& infos = collection.MaterialInfo;
  // The definition refers to its material by index, so the record is found by address and its
  // position compared with materialId.
  const auto it = std::find_if(infos.begin(), infos.end(), [&](const auto& r) { return r.get() == &record; });
  if (it != infos.end() && it - infos.begin() == def->materialId) Build();
}

bool BaseSprite::OnMessage(std::string_view name, const std::any& arg) {
  if (name == rt::ui::UIEvent::OnPress) {
    const bool* pressed = std::any_cast<bool>(&arg);
    // An argument of the wrong type leaves the message unhandled and changes nothing.
    if (!pressed) return false;
    const int finger = rt::ui::UICamera::currentTouchID;
    // Negative touch ids still raise the press event but are not counted as fingers.
    if (finger >= 0) {
      auto it = std::find(pressingFingers_.begin(), pressingFingers_.end(), finger);
      // A repeated press must not list a finger twice, or one finger would pass for two.
      if (*pressed && it == pressingFingers_.end()) pressingFingers_.push_back(finger);
      if (!*pressed && it != pressingFingers_.end()) pressingFingers_.erase(it);
    }
    pressHandlers_.Raise(*pressed);
    return true;
  }
  if (name == rt::ui::UIEvent::OnDrag) {
    const Vector2* delta = std::any_cast<Vector2>(&arg);
    if (!delta) return false;
    // From two fingers on, a drag measures the pinch and raises no drag event.
    if (pressingFingers_.size() >= 2) {
      OnPinch();
    } else {
      dragHandlers_.Raise(*delta);
    }
    return true;
  }
  if (name == rt::ui::UIEvent::OnScroll) {
    const float* delta = std::any_cast<float>(&arg);
    if (!delta) return false;
    zoomHandlers_.Raise(*delta);
    return true;
  }
  return rt::Component::OnMessage(name, arg);
}

void BaseSprite::OnPinch() {
  // Both fingers drag in one frame; the pinch is measured once.
  const int frame = rt::Time::FrameCount();
  if (frame == lastPinchFrame_) return;
  lastPinchFrame_ = frame;
  const rt::Touch* a = nullptr;
  const rt::Touch* b = nullptr;
  const std::vector<rt::Touch> touches = rt::Input::Touches();
  for (const rt::Touch& t : touches) {
    // The two fingers that have been down longest make the pinch. The pointers lead into the local
    // list of touches, so they are good only within this call.
    if (t.fingerId == pressingFingers_[0]) a = &t;
    if (t.fingerId == pressingFingers_[1]) b = &t;
  }
  // A listed finger may have no touch this frame; there is then no distance to measure.
  if (!a || !b) return;
  const float now = (a->position - b->position).Magnitude();
  // Taking each finger's movement off its position gives the distance one step earlier. From 100
  // to 120 pixels the difference is 20, a positive zoom; fingers moving together give a negative
  // one.
  const float before = ((a->position - a->deltaPosition) - (b->position - b->deltaPosition)).Magnitude();
  const float delta = (now - before) * kPinchZoomPerPixel;
  if (delta != 0) zoomHandlers_.Raise(delta);
}

}  // namespace rt::sprites
