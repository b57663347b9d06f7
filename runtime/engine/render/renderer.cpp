/*
 * Gives renderers their sorting layer, their materials and their world bounds. Materials are held
 * in a list with a parallel list of flags that tell which entries are this renderer's own copies;
 * the shared setters clear the flags, and the plain getters copy an entry the first time it is
 * asked for. Each bounds method carries local points through the transform and grows a box around
 * them, falling back to simpler bounds when there is no mesh, point or sprite to measure.
 */
#include "runtime/engine/render/renderer.h"

#include "runtime/engine/game_object.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/render/mesh.h"
#include "runtime/engine/render/sprite.h"
#include "runtime/engine/render/world_renderer.h"

namespace rt {

void Renderer::OnEnable() { WorldRenderer::Install(); }

rt::Bounds Renderer::GetBounds() const { return rt::Bounds(GetTransform()->Position(), {}); }

void Renderer::SetSortingLayerName(std::string_view name) {
  // The name is read back from the id, so the stored pair agrees whatever text was passed in.
  sortingLayerId_ = SortingLayer::NameToID(name);
  sortingLayerName_ = SortingLayer::IDToName(sortingLayerId_);
}

void Renderer::SetSortingLayerID(int id) {
  if (!SortingLayer::IsValid(id)) id = 0;
  sortingLayerId_ = id;
  sortingLayerName_ = SortingLayer::IDToName(id);
}

std::shared_ptr<rt::Material> Renderer::SharedMaterial() const {
  return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<rt::Material> material) {
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
    instanced_.push_back(false);
  } else {
    materials_[0] = std::move(material);
    instanced_[0] = false;
  }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<rt::Material>> materials) {
  materials_ = std::move(materials);
  instanced_.assign(materials_.size(), false);
}

// Copies the first material on the first call and puts the copy in the slot, so later calls return
// the same object and changes to it don't reach other holders of the shared one. SharedMaterial()
// returns the copy too from then on.
std::shared_ptr<rt::Material> Renderer::Material() {
  if (materials_.empty() || !materials_[0]) return nullptr;
  if (!instanced_[0]) {
    auto copy = std::make_shared<rt::Material>(*materials_[0]);
    copy->SetName(materials_[0]->Name() + " (Instance)");
    materials_[0] = std::move(copy);
    instanced_[0] = true;
  }
  return materials_[0];
}

std::vector<std::shared_ptr<rt::Material>> Renderer::Materials() {
  for (size_t i = 0; i < materials_.size(); ++i) {
    if (!materials_[i] || instanced_[i]) continue;
    auto copy = std::make_shared<rt::Material>(*materials_[i]);
    copy->SetName(materials_[i]->Name() + " (Instance)");
    materials_[i] = std::move(copy);
    instanced_[i] = true;
  }
  return materials_;
}

// Needs a maker to be set, as the pointer is called without a check.
void MeshFilter::MakeDueMesh() const {
  MeshMaker* maker = due_.maker;
  due_.maker = nullptr;  // the maker sets the mesh through this filter
  maker->MakeMesh();
}

rt::Bounds MeshRenderer::GetBounds() const {
  auto* filter = GetComponent<MeshFilter>();
  const std::shared_ptr<rt::Mesh>* mesh = filter ? &filter->SharedMesh() : nullptr;
  if (!mesh || !*mesh) return Renderer::GetBounds();
  const rt::Bounds& local = (*mesh)->GetBounds();
  Matrix4x4 m = GetTransform()->LocalToWorldMatrix();
  rt::Bounds b(m.MultiplyPoint3x4(local.center), {});
  Vector3 e = local.extents;
  // The bits of i pick the signs of a corner: i = 5 (binary 101) gives +x, -y, +z. All eight are
  // needed because a rotation can make any of them the outermost.
  for (int i = 0; i < 8; ++i)
    b.Encapsulate(m.MultiplyPoint3x4(local.center + Vector3((i & 1) ? e.x : -e.x,
                                                            (i & 2) ? e.y : -e.y,
                                                            (i & 4) ? e.z : -e.z)));
  return b;
}

rt::Vector3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < PositionCount() ? positions_[static_cast<size_t>(index)] : Vector3{};
}

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index >= 0 && index < PositionCount()) positions_[static_cast<size_t>(index)] = position;
}

rt::Bounds LineRenderer::GetBounds() const {
  if (positions_.empty()) return Renderer::GetBounds();
  const Matrix4x4& m = GetTransform()->LocalToWorldMatrix();
  auto world = [&](Vector3 p) { return useWorldSpace_ ? p : m.MultiplyPoint3x4(p); };
  rt::Bounds b(world(positions_[0]), {});
  for (const Vector3& p : positions_) b.Encapsulate(world(p));
  // The points have no thickness, so the wider end's width is added.
  b.Expand(std::max(startWidth_, endWidth_));
  return b;
}

void SpriteRenderer::SetSprite(std::shared_ptr<rt::Sprite> sprite) {
  sprite_ = std::move(sprite);
  // Clearing the sprite keeps the last size, which GetBounds then uses.
  if (sprite_) size_ = sprite_->Size();
}

rt::Bounds SpriteRenderer::GetBounds() const {
  if (!sprite_) {
    Vector3 s = GetTransform()->LossyScale();
    // A mirrored scale is negative, hence the absolute values: size 2 at scale -3 gives 6.
    // Rotation is not counted here.
    return rt::Bounds(GetTransform()->Position(), {std::abs(size_.x * s.x), std::abs(size_.y * s.y), 0});
  }
  // The sprite's quad (flipped about the pivot) carried to the world.
  rt::Bounds local = sprite_->GetBounds();
  // Only the centre flips, since extents are symmetric about it: a span of -0.5 to 1.5 becomes
  // -1.5 to 0.5.
  if (flipX_) local.center.x = -local.center.x;
  if (flipY_) local.center.y = -local.center.y;
  const Matrix4x4& m = GetTransform()->LocalToWorldMatrix();
  const Vector3 e = local.extents;
  rt::Bounds b(m.MultiplyPoint3x4(local.center), {});
  for (int i = 0; i < 4; ++i)
    b.Encapsulate(m.MultiplyPoint3x4(local.center + Vector3((i & 1) ? e.x : -e.x, (i & 2) ? e.y : -e.y, 0)));
  return b;
}

}  // namespace rt
