#pragma once
// The scene component that draws one posed skeleton: after all per-frame updates it marks its
// mesh due on the object's MeshFilter, and the first read of the mesh that frame (the drawing,
// the renderer's bounds) rebuilds one dynamic mesh (SkeletonMeshBuild) and hands it to the
// MeshFilter and MeshRenderer, alternating between two meshes. A still pose stops being rebuilt
// under the late-update limit; a changed tint, a loaded material or a reset allow one more build.
// SkeletonAnimation adds an animation state that poses the skeleton every frame.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "skeletal/skeleton/skeleton_mesh_build.h"
#include "skeletal/skeleton/skin_effect_info.h"
#include "runtime/base/enum_names.h"
#include "runtime/base/members_decl.h"
#include "runtime/base/seam.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/color.h"
#include "runtime/engine/render/material.h"
#include "runtime/engine/render/mesh_maker.h"

namespace rt {
class Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace rt
namespace rt::sprites {
class SpriteCollectionData;
class SpriteMaterialUser;
}  // namespace rt::sprites

namespace QmSpine {

class AnimationState;
class AnimationStateData;
class Animation;
class Skeleton;
class SkeletonData;
class SkeletonDataAsset;
struct QmSkeletonMeshInfo;

enum class eQmSpawnType { None = 0, Pool = 1, Field = 2, UI = 3 };

// Whether skeletons not spawned for the UI are frozen now (the game's performance option, which
// full-screen windows raise). Empty: never frozen.
using SkeletonUpdateStopped = std::function<bool()>;
rt::Seam<SkeletonUpdateStopped>& SkeletonUpdateStoppedSeam();

// One worn part: the skin wanted and the skin applied at the last skin reset.
struct QmPartsSkinInfo {
  RT_DESCRIBED(QmPartsSkinInfo);
  std::string PartsName;
  int PartsKind = 0;  // SkeletonRenderer::eParts
  std::string CurrentSkinName;
  std::string LastSkinName;
};

#define QM_SPINE_SKELETON_KINDS(X) X(None, 0) X(Character, 1) X(Pet, 2)

class SkeletonRenderer : public rt::Component, private rt::MeshMaker {
 public:
  RT_DESCRIBED(SkeletonRenderer);
  enum class eParts : int {
    None = 0, attached = 1, hair = 2, face = 3, clothes = 4, accessory1 = 5, accessory2 = 6, accessory3 = 7,
    accessory4 = 8, PETSKINHEAD = 9, PETSKINHEADACC01 = 10, PETSKINHEADADD01 = 11, PETSKINHEADADD01ACC01 = 12,
    PETSKINHEADADD02 = 13, PETSKINHEADADD02ACC01 = 14, PETSKINBODY = 15, PETSKINBODYACC01 = 16,
    PETSKINBODYADD01 = 17, PETSKINBODYADD01ACC01 = 18, PETSKINBODYADD02 = 19, PETSKINBODYADD02ACC01 = 20
  };
  RT_NESTED_ENUM(eSkeleton, int, QM_SPINE_SKELETON_KINDS);
  static const std::vector<eParts> Char_Parts;
  static const std::vector<eParts> Pet_Parts;
  using SkinEffectsHook = std::function<void(SkeletonRenderer&, const std::vector<QmSkinEffectInfo>&)>;

  SkeletonRenderer();
  ~SkeletonRenderer() override;
  // A copy made by Instantiate carries the settings; it builds its own skeleton and meshes when
  // it wakes. Dyeing and the hooks belong to the original's owner and are left for the copy's.
  std::unique_ptr<rt::Component> Clone() const override;

  // The asset giving the shared skeleton data and the collections its sprites come from.
  std::shared_ptr<SkeletonDataAsset> skeletonDataAsset;
  std::string initialSkinName;
  std::string FirstInitialSkinName;  // initialSkinName when the renderer woke
  std::string LastInitialSkinName;   // the base skin of the last skin reset
  eSkeleton SkeletonType = eSkeleton::None;
  // Worn over the base skin in this order (a later skin wins a slot).
  std::vector<QmPartsSkinInfo> PartsSkinInfos;
  std::vector<QmSkinEffectInfo> SkinEffectInfos;
  SkinEffectsHook OnChangeSkinEffects;
  float zSpacing = 0;
  bool renderMeshes = true;
  bool immutableTriangles = false;
  bool calculateNormals = false;
  bool calculateTangents = false;
  bool logErrors = false;
  bool MaterialNull_Is_DrawSkip = false;
  eQmSpawnType SpawnType = eQmSpawnType::None;
  rt::Color TintColor{1, 1, 1, 1};
  rt::Color LastTintColor{1, 1, 1, 1};
  int LateUpdateLimitCount = -1;
  int LateUpdateCheckCount = 0;
  float LastMaxDuration = -3.4028235e38f;
  static bool UseLateUpdateLimit;
  // Dye colours of the look and the clipping of an enclosing panel; both may be none.
  ISkeletonDyeing* dyeing = nullptr;
  std::shared_ptr<ISkeletonClipping> clipping;
  std::function<void(SkeletonRenderer&)> OnReset;

  bool valid() const { return mValid && skeleton_; }
  Skeleton* skeleton() const { return skeleton_.get(); }
  // Meshes built (a due mesh is built when read).
  int BuildCount() const { return buildCount_; }
  const SkeletonMeshBuild& MeshBuild() const { return build_; }

  // The draw order of a body shown inside a window (-1: the materials' own): the renderer draws
  // with copies of the materials at that queue, one copy per material, kept while it is used.
  int RenderQueue() const { return renderQueue_; }
  void SetRenderQueue(int queue);

  virtual void Reset();
  void Clear();
  void RegisterSpriteCollection();
  void UnRegisterSpriteCollection();
  void InitLateUpdateCheckCount();
  void SetSpriteDepth(const std::string& sortingLayerName, int depth);
  // Asks for a reset before the next build (skin changes).
  void RequestReset() { mIsResetBeforeUpdate = true; }
  bool IsResetRequested() const { return mIsResetBeforeUpdate; }

  // Skin requests only mark the renderer: pending changes accumulate and the one asked with
  // `reset` applies them all at the next build.
  void SetInitSkin(const std::string& skinName, bool reset);
  void SetPartsSkin(eParts partsEnum, const std::string& skinName, bool reset, int ItemID = 0, bool logError = false);
  // Wears the base skin and the parts skins when any changed (or forced), then recolours.
  void ResetSkin(bool force);
  void SkeletonAddSkin(const std::string& skin, std::string& lastskin, std::vector<QmSkinEffectInfo>& skinEffectInfos);
  void ApplySkinEffects();
  const std::string* GetPartsSkinName(eParts parts) const;
  QmPartsSkinInfo* GetPartsSkinInfo(eParts parts);
  bool IsPartsSkinName(eParts parts, const std::string& itemName) const;
  // Fits the parts records to a skeleton type; true when they changed.
  bool SettingPartsSkinInfo(eSkeleton skeletonType);

  // Mesh cache keys of this renderer (front and back of one owner use different kinds).
  bool IsCashingMode = false;
  bool IsHaveCashingTrack = false;
  int CashingKind = 0, CashingInstID = 0;
  int CashingAnimID = 0, CashingFrame = 0, CashingMaxFrame = 0;
  void SetMeshCashingInfo(bool useCashing, int kind, int instID);
  void ClearMeshCashingInfo();
  rt::Vector3 GetSlotCenter(const std::string& slotName);

  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 protected:
  void CopySettingsFrom(const SkeletonRenderer& o);
  std::unique_ptr<Skeleton> skeleton_;
  bool mValid = false;

 private:
  class MaterialUser;
  void MakeMesh() override;
  void ApplyLateUpdate();
  void ApplyCashingInfo(const QmSkeletonMeshInfo& info);

  bool mIsResetBeforeUpdate = false;
  bool mIsSkinChanged = false;
  std::string MyLastSortingLayerName;
  int MyLastSortingOrder = 0;
  std::shared_ptr<rt::Mesh> mesh1_, mesh2_;
  bool useMesh1_ = true;
  std::vector<std::shared_ptr<rt::Material>> sharedMaterials_;
  int renderQueue_ = -1;
  std::vector<std::pair<std::shared_ptr<rt::Material>, std::shared_ptr<rt::Material>>> queuedMaterials_;
  // The materials the renderer is given: the shared ones, or their copies at RenderQueue().
  std::vector<std::shared_ptr<rt::Material>> DrawMaterials();
  rt::MaterialPropertyBlock MyMatPropBlock;
  uint64_t clipKept_ = 0;  // what the clipping last left in MyMatPropBlock
  SkeletonMeshBuild build_;
  std::shared_ptr<MaterialUser> user_;
  int buildCount_ = 0;
  // Whether a drawn slot's attachment has no material, as last looked for, and the stamps it held
  // under.
  struct MissingKey {
    uint64_t slots = 0, materials = 0;
    bool operator==(const MissingKey&) const = default;
  };
  MissingKey missingKey_;
  bool missingKept_ = false;
  bool missing_ = false;
  // The object's renderer and filter, looked for again only when its components change.
  rt::KeptComponent<rt::MeshRenderer> keptRenderer_;
  rt::KeptComponent<rt::MeshFilter> keptFilter_;
};

class SkeletonAnimation : public SkeletonRenderer {
 public:
  RT_DESCRIBED(SkeletonAnimation);
  using Hook = std::function<void(SkeletonAnimation&)>;
  using StateHook = std::function<void(SkeletonAnimation&, AnimationState*)>;

  std::unique_ptr<rt::Component> Clone() const override;
  float timeScale = 1;
  bool loop = true;
  StateHook OnResetBefore, OnResetAfter;
  Hook UpdateLocal, UpdateWorld, UpdateComplete;

  AnimationState* state() const { return state_.get(); }
  // The animation of track 0 (empty when none).
  std::string AnimationName() const;
  // The same name does nothing; an empty name clears track 0.
  void SetAnimationName(const std::string& value);
  void SetAnimationName(const std::string& value, float tScale);
  void SetAnimationFrame(const std::string& value, float time, float tScale);
  void SetTimeScale(float tScale);
  std::shared_ptr<Animation> GetCurrentAnimation() const;
  void ApplyFirst();

  void Reset() override;
  void Update() override;
  void Update(float deltaTime);
  // Refreshes the mesh-cache keys from track 0 (the control calls it after setting a state).
  void UpdateCashingInfo(float deltaTime);

 private:
  void PlayOnTrack0(float startTime);
  std::unique_ptr<AnimationState> state_;
  std::string animationName_;
  bool mIsSetAnimationNameAfterUpdate = false;
  bool mIsResetAfterUpdate = false;
  float LastTimeScale = 1;
};

}  // namespace QmSpine
