/*
 * Turns a skeleton's pose into drawable meshes and skips that work while the pose stands still.
 * Update advances the animation state and applies it to the bones; LateUpdate then decides whether
 * a mesh is wanted and marks it due, and MakeMesh takes it from the frame cache or builds it when
 * it is read. LateUpdateCheckCount ties the halves together: MakeMesh raises it after a counted
 * build, and Update and LateUpdate hold back once it reaches LateUpdateLimitCount. Reset has to
 * succeed first, since the per-frame methods return while valid() is false.
 */
#include "skeletal/skeleton/skeleton_renderer.h"

#include <algorithm>
#include <utility>

#include "skeletal/skeleton/animation_state.h"
#include "skeletal/skeleton/skeleton.h"
#include "skeletal/skeleton/skeleton_data_asset.h"
#include "skeletal/skeleton/skeleton_mesh_cache.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/time.h"
#include "runtime/engine/render/mesh.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/sprites/sprite_collection.h"

namespace QmSpine {

// What a body template sets on its skeletons; the rest is the renderer's own state.
RT_ENUM_NAMES(SkeletonRenderer::eSkeleton, QM_SPINE_SKELETON_KINDS)
RT_ROOT_RECORD(QmPartsSkinInfo, RT_FIELD(PartsName), RT_FIELD(PartsKind), RT_FIELD(CurrentSkinName))
RT_ROOT_RECORD(SkeletonRenderer, RT_FIELD(skeletonDataAsset), RT_FIELD(initialSkinName), RT_FIELD(SkeletonType),
               RT_FIELD(PartsSkinInfos), RT_FIELD(zSpacing), RT_FIELD(MaterialNull_Is_DrawSkip), RT_FIELD(TintColor),
               RT_FIELD(LateUpdateLimitCount))
RT_COMPONENT(SkeletonRenderer)
RT_RECORD(SkeletonAnimation, SkeletonRenderer, RT_FIELD(timeScale), RT_FIELD(loop))
RT_COMPONENT(SkeletonAnimation)

bool SkeletonRenderer::UseLateUpdateLimit = true;

rt::Seam<SkeletonUpdateStopped>& SkeletonUpdateStoppedSeam() {
  // Being local to the function, the seam is constructed on the first call, whatever order static
  // objects are initialised in.
  static rt::Seam<SkeletonUpdateStopped> seam("SkeletonUpdateStopped");
  return seam;
}
RT_SEAM_AT_START(SkeletonUpdateStoppedSeam);

namespace {

bool UpdateStopped(eQmSpawnType spawnType) {
  // Skeletons spawned for the UI go on updating whatever the hook would answer, so it is not asked
  // for them.
  if (spawnType == eQmSpawnType::UI) return false;
  const SkeletonUpdateStopped& stopped = SkeletonUpdateStoppedSeam().Get();
  return stopped && stopped();
}

}  // namespace

// The renderer's side of the material-user interface, held by shared pointer so that
// skeletons and collections hold it weakly; it forgets the renderer when that goes.
class SkeletonRenderer::MaterialUser final : public rt::sprites::SpriteMaterialUser {
 public:
  explicit MaterialUser(SkeletonRenderer* owner) : owner_(owner) {}
  // A holder may still have this object locked when the renderer is destroyed. With the owner gone
  // the name is empty, the id is 0 and the material callbacks do nothing.
  void Forget() { owner_ = nullptr; }
  std::string MaterialUserName() const override {
    return owner_ && owner_->GetGameObject() ? owner_->GetGameObject()->Name() : std::string();
  }
  int MaterialUserId() const override { return owner_ ? owner_->GetInstanceID() : 0; }
  void OnMaterialSetting(rt::sprites::SpriteCollectionData& collection, std::string_view spriteName,
                         rt::sprites::MaterialLinkRecord& record) override {
    if (owner_ && owner_->skeleton_) owner_->skeleton_->OnMaterialSetting(&collection, std::string(spriteName), &record);
  }
  void OnMaterialLoaded(rt::sprites::SpriteCollectionData& collection, rt::sprites::MaterialLinkRecord& record) override {
    if (!owner_ || !owner_->skeleton_) return;
    owner_->skeleton_->OnMaterialLoaded(&collection, &record);
    // A still pose may already have used up its builds; this allows another one so that the loaded
    // material reaches the mesh.
    if (UseLateUpdateLimit) owner_->InitLateUpdateCheckCount();
  }

 private:
  SkeletonRenderer* owner_;
};

SkeletonRenderer::SkeletonRenderer() : user_(std::make_shared<MaterialUser>(this)) {}

// The user object keeps a plain pointer to this renderer, so it must be cleared before the
// renderer's memory goes.
SkeletonRenderer::~SkeletonRenderer() { user_->Forget(); }

// Copies settings and leaves out the skeleton, meshes, hooks and dyeing. A setting added to the
// class has to be added here as well, or clones lose it. The clipping object is shared by both
// renderers.
void SkeletonRenderer::CopySettingsFrom(const SkeletonRenderer& o) {
  SetEnabled(o.Enabled());
  skeletonDataAsset = o.skeletonDataAsset;
  initialSkinName = o.initialSkinName;
  SkeletonType = o.SkeletonType;
  PartsSkinInfos = o.PartsSkinInfos;
  // The copy has not worn any skin yet, so the applied names taken over from the source would be
  // wrong for it.
  for (QmPartsSkinInfo& info : PartsSkinInfos) info.LastSkinName.clear();
  IsCashingMode = o.IsCashingMode;
  CashingKind = o.CashingKind;
  CashingInstID = o.CashingInstID;
  zSpacing = o.zSpacing;
  renderMeshes = o.renderMeshes;
  immutableTriangles = o.immutableTriangles;
  calculateNormals = o.calculateNormals;
  calculateTangents = o.calculateTangents;
  logErrors = o.logErrors;
  MaterialNull_Is_DrawSkip = o.MaterialNull_Is_DrawSkip;
  SpawnType = o.SpawnType;
  TintColor = o.TintColor;
  LateUpdateLimitCount = o.LateUpdateLimitCount;
  clipping = o.clipping;
}

std::unique_ptr<rt::Component> SkeletonRenderer::Clone() const {
  auto copy = std::make_unique<SkeletonRenderer>();
  copy->CopySettingsFrom(*this);
  return copy;
}

std::unique_ptr<rt::Component> SkeletonAnimation::Clone() const {
  auto copy = std::make_unique<SkeletonAnimation>();
  copy->CopySettingsFrom(*this);
  copy->timeScale = timeScale;
  copy->loop = loop;
  copy->animationName_ = animationName_;
  return copy;
}

void SkeletonRenderer::Awake() {
  FirstInitialSkinName = initialSkinName;
  // Reset is virtual: on a SkeletonAnimation this call also creates the animation state.
  Reset();
}

void SkeletonRenderer::OnDestroy() {
  Clear();
  build_.Clear();
}

// Drops what was made for drawing but keeps skeleton_, which Reset reuses. It is also run on
// destruction, so it must cope with components and meshes that are absent.
void SkeletonRenderer::Clear() {
  if (auto* filter = GetComponent<rt::MeshFilter>()) {
    // The due mark is withdrawn only when it is this renderer's own; another maker's mark on the
    // same filter stays.
    if (filter->MeshDue() == this) filter->SetMeshDue(nullptr);
    filter->SetSharedMesh(nullptr);
  }
  if (mesh1_) rt::Object::DestroyImmediate(mesh1_.get());
  if (mesh2_) rt::Object::DestroyImmediate(mesh2_.get());
  mesh1_.reset();
  mesh2_.reset();
  if (auto* renderer = GetComponent<rt::MeshRenderer>()) renderer->SetSharedMaterials({});
  sharedMaterials_.clear();
  build_.submeshMaterials.clear();
  build_.submeshes.clear();
  build_.lastVertexCount = 0;
  UnRegisterSpriteCollection();
  // The skeleton's skins go with the reset: every part counts as not worn.
  for (QmPartsSkinInfo& info : PartsSkinInfos) info.LastSkinName.clear();
  SkinEffectInfos.clear();
}

void SkeletonRenderer::Reset() {
  Clear();
  // Stays false through each early return below, which keeps Update, LateUpdate and MakeMesh idle
  // after a failed reset.
  mValid = false;
  if (!skeletonDataAsset) {
    if (logErrors) rt::Debug::LogError("Missing SkeletonData asset.", this);
    return;
  }
  // The skeleton is created once and kept over later resets; the asset is asked for its data only
  // while there is none.
  if (!skeleton_) {
    std::shared_ptr<SkeletonData> data = skeletonDataAsset->GetSkeletonData(false);
    if (!data) return;
    skeleton_ = std::make_unique<Skeleton>(data, user_);
  }
  if (!skeleton_->IsValid()) {
    if (logErrors) rt::Debug::LogError("invalid SkeletonData", this);
    return;
  }
  mValid = true;
  mesh1_ = std::make_shared<rt::Mesh>("Skeleton Mesh");
  mesh2_ = std::make_shared<rt::Mesh>("Skeleton Mesh");
  mesh1_->MarkDynamic();
  mesh2_->MarkDynamic();
  // Forced, because Clear has just emptied the record of which skins are worn.
  ResetSkin(true);
  if (OnReset) OnReset(*this);
  // The layer and order given earlier are applied again, unless the remembered layer name is
  // empty.
  if (!MyLastSortingLayerName.empty()) SetSpriteDepth(MyLastSortingLayerName, MyLastSortingOrder);
  // Lets a pose that had reached its build limit be built again with the new skins and meshes.
  LateUpdateCheckCount = 0;
}

void SkeletonRenderer::RegisterSpriteCollection() {
  if (skeleton_) skeleton_->RegisterMaterialUser(*user_);
  InitLateUpdateCheckCount();
}

// Goes through the asset's collections instead of the skeleton, so it also works when no skeleton
// was created. Null collections and those without an instance are passed over.
void SkeletonRenderer::UnRegisterSpriteCollection() {
  if (!skeletonDataAsset) return;
  auto unregister = [&](const std::shared_ptr<rt::sprites::SpriteCollectionData>& c) {
    if (c)
      if (auto* inst = c->Inst()) inst->UnRegisterMaterialUser(*user_);
  };
  unregister(skeletonDataAsset->spriteCollection);
  for (const auto& c : skeletonDataAsset->spriteCollectionDataList) unregister(c);
}

void SkeletonRenderer::InitLateUpdateCheckCount() {
  // A longest duration of 0 marks a still pose: the limit becomes 1 and the count 0, so one more
  // build happens and then the count of 1 stops the next. Otherwise -1 switches the limit off,
  // since the limit tests require a value above 0.
  if (LastMaxDuration == 0) {
    LateUpdateLimitCount = 1;
    LateUpdateCheckCount = 0;
  } else {
    LateUpdateLimitCount = -1;
  }
}

void SkeletonRenderer::SetSpriteDepth(const std::string& sortingLayerName, int depth) {
  // Remembered even when there is no renderer component yet, so that Reset can apply them later.
  MyLastSortingLayerName = sortingLayerName;
  MyLastSortingOrder = depth;
  if (auto* renderer = GetComponent<rt::MeshRenderer>()) {
    renderer->SetSortingLayerName(sortingLayerName);
    renderer->SetSortingOrder(depth);
  }
}

void SkeletonRenderer::LateUpdate() {
  // Comes before the requested reset, so a frozen skeleton keeps its request until it is allowed
  // to update again.
  if (UpdateStopped(SpawnType)) return;
  if (mIsResetBeforeUpdate) {
    Reset();
    // Cleared after Reset, so a request raised by a hook during that reset is taken as served by
    // it.
    mIsResetBeforeUpdate = false;
  }
  if (!valid()) return;
  auto* renderer = keptRenderer_.Of(GetGameObject());
  if (MaterialNull_Is_DrawSkip) {
    // The answer holds while the skeleton's slots and every attachment's material hold.
    const MissingKey key{skeleton_->SlotsStamp(), StampedMaterial::Stamp()};
    if (!missingKept_ || key != missingKey_) {
      // A slot without an attachment does not count as missing; one attachment without a material
      // is enough to hide the whole body.
      missing_ = false;
      for (const Slot* slot : std::as_const(*skeleton_).DrawOrder())
        if (slot->GetAttachment() && !slot->GetAttachment()->RendererMaterial) missing_ = true;
      missingKey_ = key;
      missingKept_ = true;
    }
    if (renderer) renderer->SetEnabled(!missing_);
    // No mesh is marked due while the body is hidden. The check above runs again each frame, so
    // the renderer is switched back on once the materials are there.
    if (missing_) return;
  }
  const bool clipped = clipping && clipping->IsDrawRectMode();
  if (clipped) clipping->WriteClippingInto(MyMatPropBlock, clipKept_);
  // Not through a conditional, which would copy the block into a temporary first. An empty
  // block over an empty one changes no value, and whoever kept the stamp of its own set still
  // finds the values it set.
  if (renderer) {
    // When clipping has ended, the block it left on the renderer is replaced by an empty one.
    if (clipped) renderer->SetPropertyBlock(MyMatPropBlock);
    else if (renderer->HasPropertyBlock()) renderer->SetPropertyBlock(rt::MaterialPropertyBlock());
  }
  // LastTintColor is brought up to date in MakeMesh, not here, so a changed tint keeps passing the
  // limit until a build has used it.
  const bool tintChanged = TintColor != LastTintColor;
  if (UseLateUpdateLimit && LateUpdateLimitCount > 0 && !tintChanged && LateUpdateCheckCount >= LateUpdateLimitCount)
    return;
  // The mesh is made when it is read: a body nothing draws (headless, or on a layer no camera
  // shows) is never built.
  if (auto* filter = keptFilter_.Of(GetGameObject())) filter->SetMeshDue(this);
  else MakeMesh();
}

// Runs when the filter's mesh is first read, or straight from LateUpdate if the object has no
// filter. Time may have passed since the mesh was marked due, so validity, clipping and tint are
// looked at afresh.
void SkeletonRenderer::MakeMesh() {
  if (!valid()) return;
  const bool clipped = clipping && clipping->IsDrawRectMode();
  const bool tintChanged = TintColor != LastTintColor;
  // A frame another owner of this kind already built is taken from the cache as it is.
  const bool useCache = IsCashingMode && IsHaveCashingTrack && !clipped && CashingMaxFrame >= 1;
  // Returning with a cached frame leaves LastTintColor and LateUpdateCheckCount alone; only builds
  // that end in ApplyLateUpdate count towards the limit.
  if (useCache) {
    if (auto cached = QmSkeletonMeshCashingMgr::GetMeshCashingInfo(CashingKind, CashingInstID, CashingAnimID, CashingFrame)) {
      ApplyCashingInfo(*cached);
      return;
    }
  }

  build_.zSpacing = zSpacing;
  build_.renderMeshes = renderMeshes;
  build_.immutableTriangles = immutableTriangles;
  build_.TintColor = TintColor;
  build_.Build(*skeleton_, dyeing, clipped ? clipping.get() : nullptr);
  ++buildCount_;
  // A build with a missing material is not stored, since every later reader of that frame would be
  // handed the incomplete mesh.
  if (useCache && !build_.materialMissing) {
    // The entry keeps its own copy: the live build goes on reusing its arrays.
    auto info = std::make_shared<QmSkeletonMeshInfo>();
    info->vertices = build_.vertices;
    info->colors = build_.colors;
    info->uvs = build_.uvs;
    info->submeshMaterials = build_.submeshMaterials;
    // The build's submesh list can be longer than its material list; the entries past the material
    // count are not part of this mesh and are left out.
    info->submeshes.assign(build_.submeshes.begin(), build_.submeshes.begin() + static_cast<std::ptrdiff_t>(build_.submeshMaterials.size()));
    // If the cache refuses the frame, for instance because its array is shorter, the build is
    // shown the normal way below.
    if (QmSkeletonMeshCashingMgr::AddMeshCashingInfo(CashingKind, CashingInstID, CashingAnimID, CashingFrame,
                                                     CashingMaxFrame, info)) {
      ApplyCashingInfo(*info);
      return;
    }
  }
  ApplyLateUpdate();
  LastTintColor = TintColor;
  // A build for a new tint is extra and leaves the count as it was. One with a missing material is
  // not counted either, so the pose is tried again until its materials have arrived.
  if (!tintChanged && !build_.materialMissing) ++LateUpdateCheckCount;
}

void SkeletonRenderer::SetRenderQueue(int queue) {
  if (queue == renderQueue_) return;
  renderQueue_ = queue;
  // Below 0 the shared materials themselves are drawn, so the copies are no longer needed.
  if (queue < 0) queuedMaterials_.clear();
  // A still pose is not built again: its renderer takes the new order now.
  if (auto* renderer = GetComponent<rt::MeshRenderer>(); renderer && !sharedMaterials_.empty())
    renderer->SetSharedMaterials(DrawMaterials());
}

// Gives one material per submesh, using one copy for each distinct shared material. For shared
// materials A, B, A the result is a, b, a with two pairs kept; a later call with just A reuses a
// and lets b go.
std::vector<std::shared_ptr<rt::Material>> SkeletonRenderer::DrawMaterials() {
  if (renderQueue_ < 0) return sharedMaterials_;
  std::vector<std::pair<std::shared_ptr<rt::Material>, std::shared_ptr<rt::Material>>> kept;
  std::vector<std::shared_ptr<rt::Material>> out;
  out.reserve(sharedMaterials_.size());
  for (const std::shared_ptr<rt::Material>& shared : sharedMaterials_) {
    if (!shared) {
      // The gap is kept so that each later material still lines up with its submesh index.
      out.push_back(nullptr);
      continue;
    }
    std::shared_ptr<rt::Material> copy;
    // First looks for a copy already used in this call, then for one left from the previous call,
    // and makes a new one if both fail.
    for (const auto& [from, to] : kept)
      if (from == shared) copy = to;
    for (const auto& [from, to] : queuedMaterials_)
      if (!copy && from == shared) {
        copy = to;
        // A material loaded after the copy was made brings its texture and colours along.
        copy->CopyPropertiesFromMaterial(*shared);
      }
    if (!copy) copy = std::make_shared<rt::Material>(*shared);
    // Set after the copying, so the wanted queue holds whatever the source material carries.
    copy->SetRenderQueue(renderQueue_);
    if (std::none_of(kept.begin(), kept.end(), [&](const auto& p) { return p.first == shared; }))
      kept.emplace_back(shared, copy);
    out.push_back(copy);
  }
  // Replaces the old pairs, which releases this renderer's hold on copies that were not used this
  // time.
  queuedMaterials_ = std::move(kept);
  return out;
}

// Uploads the fresh build into the mesh that was not handed out last time, then flips useMesh1_.
// The references below follow that flag, so it must not change before the end.
void SkeletonRenderer::ApplyLateUpdate() {
  const int count = build_.SubmeshCount();
  sharedMaterials_.assign(build_.submeshMaterials.begin(), build_.submeshMaterials.end());
  auto* renderer = GetComponent<rt::MeshRenderer>();
  if (renderer) renderer->SetSharedMaterials(DrawMaterials());
  std::shared_ptr<rt::Mesh>& mesh = useMesh1_ ? mesh1_ : mesh2_;
  std::shared_ptr<rt::Mesh>& other = useMesh1_ ? mesh2_ : mesh1_;
  // Reached with the materials already set; the flag is not flipped, as no mesh was written.
  if (!mesh) return;
  // New arrays: both meshes start over, so the one drawn next frame holds nothing of the old
  // layout (its colours, coordinates and triangles) beside the new positions.
  if (build_.trianglesChanged) {
    mesh->Clear();
    if (other) other->Clear();
  }
  if (auto* filter = GetComponent<rt::MeshFilter>()) filter->SetSharedMesh(mesh);
  mesh->SetVertices(build_.vertices);
  mesh->SetColors32(build_.colors);
  mesh->SetUv(build_.uvs);
  mesh->SetSubMeshCount(count);
  for (int i = 0; i < count; ++i) {
    const Submesh& s = build_.submeshes[static_cast<size_t>(i)];
    // The index array may be longer than the part in use: with 12 indices and a triangleCount of
    // 6, the first 6 are uploaded, which makes two triangles. The minimum keeps the copy inside a
    // shorter array.
    std::vector<int> triangles(s.triangles.begin(), s.triangles.begin() + std::min<size_t>(s.triangles.size(), static_cast<size_t>(s.triangleCount)));
    mesh->SetTriangles(std::move(triangles), i);
  }
  mesh->RecalculateBounds();
  // Normals are written when the layout changes and not on every build, so both meshes must get
  // them now; the other one is drawn next without passing through here.
  if (build_.trianglesChanged && calculateNormals) {
    const std::vector<rt::Vector3> normals(build_.vertices.size(), rt::Vector3(0, 0, -1));
    if (other) {
      // The other mesh was cleared above, so it needs positions before it can take one normal per
      // vertex.
      other->SetVertices(build_.vertices);
      other->SetNormals(normals);
    }
    mesh->SetNormals(normals);
    // Tangents depend on calculateNormals too; calculateTangents by itself has no effect.
    if (calculateTangents) {
      const std::vector<rt::Vector4> tangents(build_.vertices.size(), rt::Vector4(0, 0, 1, 0));
      mesh->SetTangents(tangents);
      if (other) other->SetTangents(tangents);
    }
  }
  useMesh1_ = !useMesh1_;
}

// Shows a cached frame without touching build_. It uses the same pair of meshes and the same flag
// as ApplyLateUpdate, so cached and built frames can follow one another.
void SkeletonRenderer::ApplyCashingInfo(const QmSkeletonMeshInfo& info) {
  const int count = static_cast<int>(info.submeshMaterials.size());
  sharedMaterials_.assign(info.submeshMaterials.begin(), info.submeshMaterials.end());
  if (auto* renderer = GetComponent<rt::MeshRenderer>()) renderer->SetSharedMaterials(DrawMaterials());
  std::shared_ptr<rt::Mesh>& mesh = useMesh1_ ? mesh1_ : mesh2_;
  if (!mesh) return;
  // Cleared every time, because the mesh may hold the layout of a different frame.
  mesh->Clear();
  if (auto* filter = GetComponent<rt::MeshFilter>()) filter->SetSharedMesh(mesh);
  mesh->SetVertices(info.vertices);
  mesh->SetColors32(info.colors);
  mesh->SetUv(info.uvs);
  mesh->SetSubMeshCount(count);
  for (int i = 0; i < count && i < static_cast<int>(info.submeshes.size()); ++i) {
    const Submesh& s = info.submeshes[static_cast<size_t>(i)];
    std::vector<int> triangles(s.triangles.begin(), s.triangles.begin() + std::min<size_t>(s.triangles.size(), static_cast<size_t>(s.triangleCount)));
    mesh->SetTriangles(std::move(triangles), i);
  }
  mesh->RecalculateBounds();
  useMesh1_ = !useMesh1_;
}

// Finds the middle of a slot's attachment from its posed vertices, so the bones must be up to
// date. An empty or unknown name, or a slot that is not in the draw order, gives the untouched
// default vector.
rt::Vector3 SkeletonRenderer::GetSlotCenter(const std::string& slotName) {
  rt::Vector3 result;
  if (!skeleton_ || slotName.empty()) return result;
  Slot* target = skeleton_->FindSlot(slotName);
  if (!target || !target->bone) return result;
  int before = 0;
  bool found = false;
  for (const Slot* slot : std::as_const(*skeleton_).DrawOrder()) {
    if (slot == target) {
      found = true;
      break;
    }
    // Dot slots take no depth step: with a zSpacing of 0.1 and three earlier slots, one of them a
    // dot, z becomes 0.2.
    if (!slot->IsDot) ++before;
  }
  if (!found) return result;
  result.z = zSpacing * static_cast<float>(before);
  const auto& a = target->GetAttachment();
  std::vector<float> scratch;
  // Averages x, y pairs, so the vertex count is half the number of floats. Four corners with x
  // values 0, 4, 4 and 0 give an x of 2. The callers make sure that there is at least one pair.
  auto mean = [&](size_t floats) {
    float x = 0, y = 0;
    for (size_t i = 0; i + 1 < floats; i += 2) {
      x += scratch[i];
      y += scratch[i + 1];
    }
    const float n = static_cast<float>(floats / 2);
    result.x = x / n;
    result.y = y / n;
  };
  if (!a) {
    result.x = target->bone->worldX;
    result.y = target->bone->worldY;
  } else if (a->Type() == AttachmentType::region) {
    scratch.resize(8);
    static_cast<const RegionAttachment&>(*a).ComputeWorldVertices(*target->bone, scratch.data());
    mean(8);
  } else if (a->Type() == AttachmentType::mesh) {
    const auto& mesh = static_cast<const MeshAttachment&>(*a);
    // Without vertices the mean would divide by zero; z is already set and is returned.
    if (mesh.vertices.empty()) return result;
    scratch.resize(mesh.vertices.size());
    mesh.ComputeWorldVertices(*target, scratch.data());
    mean(scratch.size());
  } else if (a->Type() == AttachmentType::skinnedmesh) {
    const auto& mesh = static_cast<const SkinnedMeshAttachment&>(*a);
    // The buffer is sized by the texture coordinates, which hold one pair per vertex just as the
    // computed positions do.
    if (mesh.uvs.empty()) return result;
    scratch.resize(mesh.uvs.size());
    mesh.ComputeWorldVertices(*target, scratch.data());
    mean(scratch.size());
  } else {
    // Other attachment types have no outline to average here, so the bone's position stands in.
    result.x = target->bone->worldX;
    result.y = target->bone->worldY;
  }
  return result;
}

// --- SkeletonAnimation ---

std::string SkeletonAnimation::AnimationName() const {
  // Reads the track and not animationName_, so a requested name the skeleton does not have shows
  // up here as empty.
  auto entry = state_ ? state_->GetCurrent(0) : nullptr;
  return entry && entry->animation ? entry->animation->name : std::string();
}

void SkeletonAnimation::PlayOnTrack0(float startTime) {
  if (!state_) return;
  if (animationName_.empty()) {
    state_->ClearTrack(0);
    return;
  }
  auto entry = state_->SetAnimation(0, animationName_, loop);
  if (entry) entry->time = startTime;
  else state_->ClearTrack(0);  // a name the skeleton does not have shows nothing on track 0
}

void SkeletonAnimation::SetAnimationName(const std::string& value) {
  // To restart the same animation, use SetAnimationFrame, which makes no such comparison.
  if (value == animationName_) return;
  animationName_ = value;
  PlayOnTrack0(0);
}

void SkeletonAnimation::SetAnimationName(const std::string& value, float tScale) { SetAnimationFrame(value, 0, tScale); }

void SkeletonAnimation::SetAnimationFrame(const std::string& value, float time, float tScale) {
  animationName_ = value;
  timeScale = tScale;
  // Without a state the name and scale are kept, and Reset starts the animation once it creates
  // one; the start time is not stored.
  if (!state_) return;
  PlayOnTrack0(time);
  // Lets Update apply the new animation even at a time scale of 0. The flag stays up until a pose
  // has really been applied.
  mIsSetAnimationNameAfterUpdate = true;
}

void SkeletonAnimation::SetTimeScale(float tScale) {
  timeScale = tScale;
  if (state_) state_->SetTimeScale(tScale);
}

std::shared_ptr<Animation> SkeletonAnimation::GetCurrentAnimation() const {
  auto entry = state_ ? state_->GetCurrent(0) : nullptr;
  return entry ? entry->animation : nullptr;
}

void SkeletonAnimation::ApplyFirst() {
  if (valid() && state_) state_->ApplyFirst(*skeleton_);
}

// Rebuilds the animation state on top of the base reset, carrying the old tracks over when a name
// is set.
void SkeletonAnimation::Reset() {
  SkeletonRenderer::Reset();
  if (!valid()) return;
  if (OnResetBefore) OnResetBefore(*this, state_.get());
  // Held in a local so that the old state outlives the ApplyPrevTracks call. If the mix data is
  // missing, state_ stays null, which the other methods check for.
  std::unique_ptr<AnimationState> previous = std::move(state_);
  std::shared_ptr<AnimationStateData> mixes = skeletonDataAsset->GetAnimationStateData();
  if (!mixes) return;
  state_ = std::make_unique<AnimationState>(mixes);
  if (!animationName_.empty()) {
    state_->SetAnimation(0, animationName_, loop);
    if (previous) state_->ApplyPrevTracks(previous.get());
    // Starts from the setup pose so that nothing of the earlier pose is left where the animation
    // sets no value.
    skeleton_->SetToSetupPose();
    if (OnResetAfter) OnResetAfter(*this, state_.get());
    // Poses the skeleton at once without advancing time, since the step is 0.
    Update(0);
  } else if (OnResetAfter) {
    OnResetAfter(*this, state_.get());
  }
  // Set after Update(0), which would have cleared it, so the next Update also poses the skeleton
  // even at a time scale of 0.
  mIsResetAfterUpdate = true;
}

void SkeletonAnimation::Update() { Update(rt::Time::DeltaTime()); }

void SkeletonAnimation::UpdateCashingInfo(float deltaTime) {
  // Cleared first, so that each early return leaves the cache off for this frame and MakeMesh
  // ignores the old keys.
  IsHaveCashingTrack = false;
  // Both the manager's switch and this renderer's own must be on.
  if (!QmSkeletonMeshCashingMgr::IsCashingMode || !IsCashingMode || !state_) return;
  if (clipping && clipping->IsDrawRectMode()) return;
  int animID = 0, frame = 0, maxFrame = 0;
  if (!state_->GetCashingTrackInfo(deltaTime, animID, frame, maxFrame, QmSkeletonMeshCashingMgr::CashingFrameForSeconds))
    return;
  IsHaveCashingTrack = true;
  CashingAnimID = animID;
  CashingFrame = frame;
  CashingMaxFrame = maxFrame;
}

void SkeletonAnimation::Update(float deltaTime) {
  if (!valid()) return;
  if (UpdateStopped(SpawnType)) return;
  const float step = deltaTime * timeScale;
  // Runs before the state advances, which is why the coming step is handed over.
  UpdateCashingInfo(step);
  // After the time scale drops to 0, LastTimeScale still lets one more pass through; then posing
  // rests until the scale rises or a flag is set.
  if (LastTimeScale > 0 || timeScale > 0 || mIsResetAfterUpdate || mIsSetAnimationNameAfterUpdate) {
    bool skip = false;
    if (state_ && UseLateUpdateLimit) {
      const float maxEnd = state_->MaxEndTime();
      // Handled when the longest end time changes or the state is marked dirty; negative values
      // are ignored. An end time of 0 is a still pose and gets one build, while a dirty state with
      // a longer one loses its limit.
      if ((maxEnd != LastMaxDuration || state_->IsDirtyUpdateLimit) && maxEnd >= 0) {
        LastMaxDuration = maxEnd;
        if (maxEnd == 0) {
          LateUpdateLimitCount = 1;
          LateUpdateCheckCount = 0;
          state_->IsDirtyUpdateLimit = false;
        } else if (state_->IsDirtyUpdateLimit) {
          LateUpdateLimitCount = -1;
          state_->IsDirtyUpdateLimit = false;
        }
      }
      // The count rises when a mesh is built, not when a pose is applied, so a still body whose
      // mesh is not read goes on being posed.
      skip = LateUpdateLimitCount > 0 && LateUpdateCheckCount >= LateUpdateLimitCount;
    }
    if (!skip && state_) {
      skeleton_->Update(step);
      state_->Update(step);
      state_->Apply(*skeleton_);
      mIsResetAfterUpdate = false;
      mIsSetAnimationNameAfterUpdate = false;
    }
  }
  // The hooks and the world transforms run even when the pose was skipped, so bones moved by a
  // hook still take effect.
  if (UpdateLocal) UpdateLocal(*this);
  skeleton_->UpdateWorldTransform();
  if (UpdateWorld) {
    UpdateWorld(*this);
    // Repeated because the hook may have changed bones after the first pass.
    skeleton_->UpdateWorldTransform();
  }
  if (UpdateComplete) UpdateComplete(*this);
  // On the frame where time stops, the current pose is treated as still: one last build is allowed
  // and the limit then holds.
  if (LastTimeScale > 0 && timeScale <= 0 && UseLateUpdateLimit) {
    LastMaxDuration = 0;
    LateUpdateLimitCount = 1;
    LateUpdateCheckCount = 0;
  }
  // Stored last, because the tests above need the value from the previous update.
  LastTimeScale = timeScale;
}

}  // namespace QmSpine
