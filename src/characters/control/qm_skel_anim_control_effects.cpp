// The controller's effect operations (carried out by its Effects) and where an effect stands.

#include "characters/control/qm_skel_anim_control.h"
#include "skeletal/skeleton/skeleton.h"
#include "skeletal/skeleton/skeleton_data.h"
#include "skeletal/skeleton/skeleton_renderer.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"

using QmSpine::Event;
using QmSpine::SkeletonAnimation;

// A request made while Effects is null is dropped, not queued, so an effect asked for before that
// member is set has to be asked for again.
void QmSkelAnimControl::AddEffect(const std::string& prefabName, const std::string& uniqueKey, int attachType,
                                  const std::string& attachTargetName, eSkelEffectKind kind) {
  if (Effects) Effects->AddEffect(prefabName, uniqueKey, attachType, attachTargetName, kind);
}

void QmSkelAnimControl::RemoveEffectInfo(const std::string& prefabName, const std::string& uniqueKey) {
  if (Effects) Effects->RemoveEffectInfo(prefabName, uniqueKey);
}

void QmSkelAnimControl::AddBuffEffectInfo(const std::string& prefabName, const std::string& targetName, bool useFollow,
                                          bool useRot, eSkelEffectKind kind) {
  if (Effects) Effects->AddBuffEffectInfo(prefabName, targetName, useFollow, useRot, kind);
}

// A mask of 6 (Skin | Buff) takes those two kinds and leaves Normal and PetBuff.
void QmSkelAnimControl::DespawnAllEffect(int kindMask) {
  if (Effects) Effects->DespawnAllEffect(kindMask);
}

void QmSkelAnimControl::UpdateEffectTransform() {
  if (Effects) Effects->UpdateEffectTransform();
}

void QmSkelAnimControl::UpdateEffectMirror() {
  if (Effects) Effects->UpdateEffectMirror();
}

namespace {

// Looks along the skeleton object's forward axis with its up axis along the object's x axis
// (turned by the base rotation), reversed for a skeleton flipped on x.
rt::Quaternion EffectRotation(const SkeletonAnimation& skeleton, rt::Vector3 baseRotation) {
  const bool flipped = skeleton.skeleton() && skeleton.skeleton()->flipX;
  // The rightmost turn applies first: the quarter turn, then the base rotation, then the object's
  // own. With the last two at identity, -90 takes the effect's up axis (0, 1) to (1, 0), and 90
  // takes it to (-1, 0).
  return skeleton.GetTransform()->Rotation() * rt::Quaternion::Euler(baseRotation) *
         rt::Quaternion::Euler(0, 0, flipped ? 90.0f : -90.0f);
}

}  // namespace

bool QmSkelAnimControl::GetBoneTransform(const std::string& boneName, rt::Vector3 baseRotation, rt::Vector3& position,
                                         rt::Quaternion& rotation) {
  // The shown skeleton supplies the transform, so without it the lookup fails, and a false return
  // leaves both outputs unwritten.
  SkeletonAnimation* shown = CurrentSkeleton();
  if (!shown || !shown->skeleton() || !shown->skeleton()->Data()) return false;
  // A bone only the hidden skeleton has still places the effect, on the shown skeleton's object.
  QmSpine::Bone* bone = nullptr;
  // The shown skeleton is asked first, so its own pose wins when both sides have the bone.
  for (SkeletonAnimation* s : {shown, SkelFront, SkelBack}) {
    if (bone) break;
    if (s && s->skeleton()) bone = s->skeleton()->FindBone(boneName);
  }
  if (!bone) return false;
  // Bone coordinates are relative to the skeleton's object: a bone at (1, 2) on an unturned object
  // at (10, 0) with scale 2 lands at (12, 4).
  position = shown->GetTransform()->TransformPoint({bone->worldX, bone->worldY, 0});
  rotation = EffectRotation(*shown, baseRotation);
  return true;
}

bool QmSkelAnimControl::GetSlotTransform(const std::string& slotName, rt::Vector3 baseRotation, rt::Vector3& position,
                                         rt::Quaternion& rotation) {
  SkeletonAnimation* shown = CurrentSkeleton();
  if (!shown || !shown->skeleton() || !shown->skeleton()->Data()) return false;
  // The skeleton is kept rather than the slot, because the centre is asked from its holder by slot
  // name.
  SkeletonAnimation* holder = nullptr;
  for (SkeletonAnimation* s : {shown, SkelFront, SkelBack}) {
    if (holder) break;
    if (s && s->skeleton() && s->skeleton()->FindSlot(slotName)) holder = s;
  }
  if (!holder) return false;
  const rt::Vector3 centre = holder->GetSlotCenter(slotName);
  position = shown->GetTransform()->TransformPoint({centre.x, centre.y, 0});
  rotation = EffectRotation(*shown, baseRotation);
  return true;
}

bool QmSkelAnimControl::GetEffectTransform(const std::string& targetName, int attachType, rt::Vector3& position,
                                           rt::Quaternion& rotation) {
  rt::GameObject* owner = SkelAnimOwner ? SkelAnimOwner->MyObject() : nullptr;
  // Both outputs get the owner's placement first, or the origin and identity without an owner, so
  // every later return leaves usable values.
  position = owner ? owner->GetTransform()->Position() : rt::Vector3{};
  rotation = owner ? owner->GetTransform()->Rotation() : rt::Quaternion::Identity();
  // Bone wins when both the Bone and Slot bits are set; with neither, the target name is not
  // looked at.
  const bool bone = attachType & Event::Bone;
  if (!bone && !(attachType & Event::Slot)) return true;
  rt::Vector3 at;
  rt::Quaternion turn;
  const bool found = bone ? GetBoneTransform(targetName, {}, at, turn) : GetSlotTransform(targetName, {}, at, turn);
  if (!found) return false;
  // Position and rotation are taken separately: Bone | UsePos gives the bone's position with the
  // owner's rotation.
  if (attachType & (Event::UsePos | Event::FollowPos)) position = at;
  if (attachType & (Event::UseRot | Event::FollowRot)) rotation = turn;
  return true;
}
