/*
 * Builds a posable skeleton from shared skeleton data, works out its bones' world transforms and
 * chooses what its slots show. Construction goes from bones to slots, constraints and the update
 * cache, since each step looks up results of earlier ones. Posing changes local values;
 * UpdateWorldTransform then runs through the cache, applying inverse kinematics between its lists.
 * Attachments come from the added skins, the latest first, and then the default skin. Materials
 * reach the attachments shown or collected from animations, either at registration or through the
 * later callbacks.
 */
#include "skeletal/skeleton/skeleton.h"

#include <cmath>

#include "skeletal/skeleton/animation.h"
#include "skeletal/skeleton/spine_errors.h"
#include "skeletal/sprites/qm_tk2d_collection_links.h"
#include "runtime/engine/log.h"
#include "runtime/engine/render/material.h"
#include "runtime/sprites/sprite_collection.h"

namespace QmSpine {

// Shared by all skeletons; a change shows in a bone's matrix at its next UpdateWorldTransform.
bool Bone::yDown = false;

// --- Bone ---

Bone::Bone(std::shared_ptr<BoneData> d, Skeleton* s, Bone* p) : data(std::move(d)), skeleton(s), parent(p) {
  // Both checks come before SetToSetupPose, which reads through data.
  RequireArg(data, "data");
  RequireArg(skeleton, "skeleton");
  SetToSetupPose();
}

// Resets local values only; the world transform stays as it was until UpdateWorldTransform runs.
void Bone::SetToSetupPose() {
  x = data->x;
  y = data->y;
  rotation = data->rotation;
  rotationIK = rotation;
  scaleX = data->scaleX;
  scaleY = data->scaleY;
  flipX = data->flipX;
  flipY = data->flipY;
}

// Reads the parent's world values, so the parent must be updated first; the cache lists keep that
// order.
void Bone::UpdateWorldTransform() {
  if (parent) {
    const Bone& p = *parent;
    // The position goes through the parent's whole matrix, so the parent's scale and rotation move
    // this bone even when inheritScale or inheritRotation is off.
    worldX = x * p.m00 + y * p.m01 + p.worldX;
    worldY = x * p.m10 + y * p.m11 + p.worldY;
    if (data->inheritScale) {
      worldScaleX = p.worldScaleX * scaleX;
      worldScaleY = p.worldScaleY * scaleY;
    } else {
      worldScaleX = scaleX;
      worldScaleY = scaleY;
    }
    // Uses rotationIK, not rotation, so that a constraint's result reaches the matrix.
    worldRotation = data->inheritRotation ? p.worldRotation + rotationIK : rotationIK;
    // Unequal means flipped: a flip on both the parent and this bone cancels out.
    worldFlipX = p.worldFlipX != flipX;
    worldFlipY = p.worldFlipY != flipY;
  } else {
    const bool skeletonFlipX = skeleton->flipX, skeletonFlipY = skeleton->flipY;
    worldX = skeletonFlipX ? -x : x;
    // yDown acts as one more vertical flip, so y keeps its sign when both flags are set or both
    // clear.
    worldY = skeletonFlipY == yDown ? y : -y;
    worldScaleX = scaleX;
    worldScaleY = scaleY;
    worldRotation = rotationIK;
    worldFlipX = skeletonFlipX != flipX;
    worldFlipY = skeletonFlipY != flipY;
  }
  float c, s;
  CosSinDegrees(worldRotation, c, s);
  // A horizontal flip negates the matrix's top row, and a vertical one the bottom row below.
  // Unflipped with yDown off, 90 degrees at scale 1 gives rows of about (0, -1) and (1, 0),
  // turning the x axis to point along y.
  if (worldFlipX) {
    m00 = -c * worldScaleX;
    m01 = s * worldScaleY;
  } else {
    m00 = c * worldScaleX;
    m01 = -s * worldScaleY;
  }
  if (worldFlipY != yDown) {
    m10 = -s * worldScaleX;
    m11 = -c * worldScaleY;
  } else {
    m10 = s * worldScaleX;
    m11 = c * worldScaleY;
  }
}

void Bone::worldToLocal(float wx, float wy, float& localX, float& localY) const {
  const float dx = wx - worldX, dy = wy - worldY;
  float a = m00, d = m11;
  // An odd number of flips gives m00 and m11 opposite signs, so both are negated before use.
  if (worldFlipX != (worldFlipY != yDown)) {
    a = -a;
    d = -d;
  }
  const float invDet = 1 / (a * d - m01 * m10);
  localX = dx * a * invDet - dy * m01 * invDet;
  localY = dy * d * invDet - dx * m10 * invDet;
}

// The result leaves out the skeleton's own x and y, as worldX and worldY do; worldToLocal expects
// the same kind of coordinates.
void Bone::localToWorld(float lx, float ly, float& wx, float& wy) const {
  wx = lx * m00 + ly * m01 + worldX;
  wy = lx * m10 + ly * m11 + worldY;
}

// --- Slot ---

Slot::Slot(std::shared_ptr<SlotData> d, Bone* b) : data(std::move(d)), bone(b) {
  // SetToSetupPose needs both pointers, so they are checked first.
  RequireArg(data, "data");
  RequireArg(bone, "bone");
  SetToSetupPose();
}

// Setting the attachment already shown doesn't report a change, but still restarts its time and
// drops the slot's deformation.
void Slot::SetAttachment(std::shared_ptr<Attachment> attachment) {
  if (attachment != attachment_) bone->skeleton->SlotsChanged();
  attachment_ = std::move(attachment);
  attachmentTime_ = bone->skeleton->time;
  attachmentVerticesCount = 0;
  IsDot = attachment_ && attachment_->Name == strDot;
}

float Slot::AttachmentTime() const { return bone->skeleton->time - attachmentTime_; }
// Stores a start time: setting 3 at skeleton time 10 keeps 7, so AttachmentTime gives 5 at time
// 12.
void Slot::SetAttachmentTime(float value) { attachmentTime_ = bone->skeleton->time - value; }

// slotIndex must be this slot's place in the skeleton data, because skins look attachments up by
// it. An empty attachment name clears the slot.
void Slot::SetToSetupPose(int slotIndex) {
  r = data->r;
  g = data->g;
  b = data->b;
  a = data->a;
  SetAttachment(data->attachmentName.empty() ? nullptr : bone->skeleton->GetAttachment(slotIndex, data->attachmentName));
}

// Finds the index in the data's list rather than the skeleton's, which doesn't hold this slot yet
// while the constructor runs. Without a match the index stays 0.
void Slot::SetToSetupPose() {
  const auto& list = bone->skeleton->Data()->slots;
  int index = 0;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] == data) index = static_cast<int>(i);
  SetToSetupPose(index);
}

// --- IK ---

IkConstraint::IkConstraint(std::shared_ptr<IkConstraintData> d, Skeleton& skeleton) : data(std::move(d)) {
  RequireArg(data, "data");
  mix = data->mix;
  bendDirection = data->bendDirection;
  for (const auto& b : data->bones)
    if (b) bones.push_back(skeleton.FindBone(b->name));
  if (data->target) target = skeleton.FindBone(data->target->name);
}

// With two bones, the first is the parent and the second the child. Another number of bones, or a
// missing bone or target, changes nothing.
void IkConstraint::apply() {
  if (!target) return;
  if (bones.size() == 1 && bones[0]) {
    apply(*bones[0], target->worldX, target->worldY, mix);
  } else if (bones.size() == 2 && bones[0] && bones[1]) {
    apply(*bones[0], *bones[1], target->worldX, target->worldY, bendDirection, mix);
  }
}

// Needs current world positions for the bone. The angle to the target is a world angle, so an
// inherited parent rotation is taken off to make it local. With rotation 10, a wanted angle of 50
// and alpha 0.25, rotationIK becomes 20.
void IkConstraint::apply(Bone& bone, float targetX, float targetY, float alpha) {
  const float parentRotation = (bone.data->inheritRotation && bone.parent) ? bone.parent->worldRotation : 0;
  const float rotation = bone.rotation;
  const float rotationIK =
      static_cast<float>(std::atan2(targetY - bone.worldY, targetX - bone.worldX)) * radDeg - parentRotation;
  bone.rotationIK = rotation + (rotationIK - rotation) * alpha;
}

namespace {
// Takes off or adds one turn at most: 270 becomes -90, but 600 only comes down to 240. Exactly 180
// and -180 stay as they are.
float Wrap180(float r) {
  if (r > 180)
    r -= 360;
  else if (r < -180)
    r += 360;
  return r;
}
}  // namespace

// Treats the two bones as sides of a triangle reaching for the target and finds the joint angles
// with the law of cosines. World transforms must be current. It changes only rotationIK, so the
// bones must be updated again for the result to show.
void IkConstraint::apply(Bone& parent, Bone& child, float targetX, float targetY, int bendDir, float alpha) {
  const float childRotation = child.rotation, parentRotation = parent.rotation;
  if (alpha == 0) {
    child.rotationIK = childRotation;
    parent.rotationIK = parentRotation;
    return;
  }
  float positionX, positionY;
  // Brings the target into the space the parent bone is placed in, relative to the parent's
  // origin. Multiplying by the world scale puts it in the same measure as the bone lengths below.
  if (Bone* grand = parent.parent) {
    grand->worldToLocal(targetX, targetY, positionX, positionY);
    targetX = (positionX - parent.x) * grand->worldScaleX;
    targetY = (positionY - parent.y) * grand->worldScaleY;
  } else {
    targetX -= parent.x;
    targetY -= parent.y;
  }
  if (child.parent == &parent) {
    positionX = child.x;
    positionY = child.y;
  } else {
    // With other bones between the two, the child's origin goes through world space to reach the
    // parent's space.
    float wx = child.x, wy = child.y;
    if (child.parent) child.parent->localToWorld(child.x, child.y, wx, wy);
    parent.worldToLocal(wx, wy, positionX, positionY);
  }
  const float childX = positionX * parent.worldScaleX, childY = positionY * parent.worldScaleY;
  // The child's origin may lie off the parent's x axis; this angle corrects both results below.
  const float offset = static_cast<float>(std::atan2(childY, childX));
  const float len1 = static_cast<float>(std::sqrt(childX * childX + childY * childY));
  const float len2 = child.data->length * child.worldScaleX;
  const float cosDenom = 2 * len1 * len2;
  // With a length near zero there is no triangle and the division below would blow up. The child
  // alone is turned towards the target, and the parent's rotationIK is left alone.
  if (cosDenom < 0.0001f) {
    child.rotationIK = childRotation +
                       (static_cast<float>(std::atan2(targetY, targetX)) * radDeg - parentRotation - childRotation) * alpha;
    return;
  }
  // With both lengths 1 and the target at (1, 1), this is (2 - 1 - 1) / 2 = 0, a bend of 90
  // degrees. For bendDir 1, adjacent and opposite are then 1 and the parent angle is atan2(0, 2) =
  // 0: along x, then up to the target.
  float cos = (targetX * targetX + targetY * targetY - len1 * len1 - len2 * len2) / cosDenom;
  // A target out of reach gives a value outside -1..1, for which acos returns NaN. Clamped, the
  // limb is straight for a target too far away and folded back for one too near.
  if (cos < -1)
    cos = -1;
  else if (cos > 1)
    cos = 1;
  // The sign of bendDir picks which side the joint bends to.
  const float childAngle = static_cast<float>(std::acos(cos)) * static_cast<float>(bendDir);
  const float adjacent = len1 + len2 * cos, opposite = len2 * static_cast<float>(std::sin(childAngle));
  const float parentAngle = static_cast<float>(
      std::atan2(targetY * adjacent - targetX * opposite, targetX * adjacent + targetY * opposite));
  // Turns the solved angle into a change from the current rotation. Wrapping makes a partial mix
  // go the short way round: 350 becomes -10.
  float rotation = Wrap180((parentAngle - offset) * radDeg - parentRotation);
  parent.rotationIK = parentRotation + rotation * alpha;
  rotation = Wrap180((childAngle + offset) * radDeg - childRotation);
  // Takes out the rotation added by bones between the two; for a direct child the difference is
  // zero.
  rotation += parent.worldRotation - (child.parent ? child.parent->worldRotation : 0);
  child.rotationIK = childRotation + rotation * alpha;
}

// --- Skeleton ---

Skeleton::Skeleton(std::shared_ptr<SkeletonData> data, std::weak_ptr<rt::sprites::SpriteMaterialUser> user)
    : data_(std::move(data)), user_(std::move(user)) {
  // Stays outside the try, so an exception for missing data reaches the caller instead of being
  // logged.
  RequireArg(data_, "data");
  try {
    const auto& boneDatas = data_->bones;
    for (const auto& boneData : boneDatas) {
      Bone* parent = nullptr;
      if (boneData->parent) {
        // bones_[i] exists only for bones already made, so the data must list a parent before its
        // children. UpdateCache relies on the same order.
        for (size_t i = 0; i < boneDatas.size(); ++i)
          if (boneDatas[i] == boneData->parent) parent = bones_[i].get();
      }
      auto bone = std::make_unique<Bone>(boneData, this, parent);
      if (parent) parent->children.push_back(bone.get());
      bones_.push_back(std::move(bone));
    }
    for (const auto& slotData : data_->slots) {
      int boneIndex = -1;
      for (size_t i = 0; i < boneDatas.size(); ++i)
        if (boneDatas[i] == slotData->boneData) boneIndex = static_cast<int>(i);
      // A slot whose bone isn't in the data keeps -1 and ends the construction.
      if (boneIndex < 0 || boneIndex >= static_cast<int>(bones_.size()))
        throw SpineError("boneCount = " + std::to_string(bones_.size()) + ", boneIndex = " + std::to_string(boneIndex));
      auto slot = std::make_unique<Slot>(slotData, bones_[static_cast<size_t>(boneIndex)].get());
      drawOrder_.push_back(slot.get());
      slots_.push_back(std::move(slot));
    }
    // IkConstraint looks up bones by name, so this comes after the bones, and UpdateCache, which
    // reads the constraints, comes after this.
    for (const auto& ikData : data_->ikConstraints) ikConstraints_.push_back(std::make_unique<IkConstraint>(ikData, *this));
    UpdateCache();
    isValid_ = true;
  } catch (const std::exception& e) {
    // A failed build leaves an empty skeleton rather than half of one. isValid_ is set only at the
    // end of the try block, so it doesn't mark this one as valid.
    bones_.clear();
    slots_.clear();
    drawOrder_.clear();
    ikConstraints_.clear();
    boneCache_.clear();
    rt::Debug::LogError(e.what());
  }
}

// Makes one list more than there are constraints: list i is updated before constraint i, and list
// i + 1 after it. With a single constraint on an upper and lower arm, the hand is in lists 0 and 1
// while the spine is in list 0 alone. Must run again when the bones or constraints change.
void Skeleton::UpdateCache() {
  const size_t k = ikConstraints_.size();
  boneCache_.resize(k + 1);
  for (auto& list : boneCache_) list.clear();
  for (const auto& bonePtr : bones_) {
    Bone* bone = bonePtr.get();
    bool placed = false;
    // Climbs from the bone itself to its ancestors, so bones hanging from a constrained chain are
    // updated again along with it. The nearest chain found decides, and the search then stops.
    for (Bone* current = bone; current && !placed; current = current->parent) {
      for (size_t ii = 0; ii < k && !placed; ++ii) {
        const IkConstraint& ik = *ikConstraints_[ii];
        if (ik.bones.empty()) continue;
        Bone* parent = ik.bones.front();
        Bone* child = ik.bones.back();
        // Walks the chain from its last bone up to its first, including bones in between that the
        // constraint doesn't name.
        while (child) {
          if (current == child) {
            boneCache_[ii].push_back(bone);
            boneCache_[ii + 1].push_back(bone);
            placed = true;
            break;
          }
          if (child == parent) break;
          child = child->parent;
        }
      }
    }
    if (!placed) boneCache_[0].push_back(bone);
  }
}

void Skeleton::UpdateWorldTransform() {
  // Drops the last frame's results, so constraints start from the animated rotation instead of
  // building on their own output.
  for (auto& bone : bones_) bone->rotationIK = bone->rotation;
  const size_t last = boneCache_.empty() ? 0 : boneCache_.size() - 1;
  for (size_t i = 0; i < boneCache_.size(); ++i) {
    for (Bone* bone : boneCache_[i]) bone->UpdateWorldTransform();
    // Runs after list i has given fresh world positions and before list i + 1 applies the new
    // rotations. The last list has no constraint after it.
    if (i < last) ikConstraints_[i]->apply();
  }
}

void Skeleton::SetToSetupPose() {
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
  for (auto& bone : bones_) bone->SetToSetupPose();
  for (auto& ik : ikConstraints_) {
    ik->bendDirection = ik->data->bendDirection;
    ik->mix = ik->data->mix;
  }
}

// Reports the change itself, because SetAttachment does so only for a different attachment and
// would miss a change in draw order alone.
void Skeleton::SetSlotsToSetupPose() {
  SlotsChanged();
  drawOrder_.clear();
  for (auto& slot : slots_) drawOrder_.push_back(slot.get());
  for (size_t i = 0; i < slots_.size(); ++i) slots_[i]->SetToSetupPose(static_cast<int>(i));
}

// Searches in order and returns the first match, or null.
Bone* Skeleton::FindBone(const std::string& boneName) const {
  RequireName(boneName, "boneName");
  for (const auto& b : bones_)
    if (b->data->name == boneName) return b.get();
  return nullptr;
}
int Skeleton::FindBoneIndex(const std::string& boneName) const {
  RequireName(boneName, "boneName");
  for (size_t i = 0; i < bones_.size(); ++i)
    if (bones_[i]->data->name == boneName) return static_cast<int>(i);
  return -1;
}
Slot* Skeleton::FindSlot(const std::string& slotName) const {
  RequireName(slotName, "slotName");
  for (const auto& s : slots_)
    if (s->data->name == slotName) return s.get();
  return nullptr;
}
int Skeleton::FindSlotIndex(const std::string& slotName) const {
  RequireName(slotName, "slotName");
  for (size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i]->data->name == slotName) return static_cast<int>(i);
  return -1;
}
IkConstraint* Skeleton::FindIkConstraint(const std::string& ikConstraintName) const {
  RequireName(ikConstraintName, "ikConstraintName");
  for (const auto& ik : ikConstraints_)
    if (ik->data->name == ikConstraintName) return ik.get();
  return nullptr;
}

// Replaces the skins added so far; a null skin leaves just the default one.
void Skeleton::SetSkin(std::shared_ptr<Skin> newSkin) {
  ClearSkin();
  AddSkin(std::move(newSkin));
}

void Skeleton::ClearSkin() {
  currentSkinList_.clear();
  TimelineAttachmentList.clear();
  for (size_t i = 0; i < slots_.size(); ++i) {
    Slot& slot = *slots_[i];
    // Empties the slot first, so one without a setup attachment or default skin ends up showing
    // nothing.
    slot.SetAttachment(nullptr);
    if (!slot.data->attachmentName.empty() && data_->defaultSkin)
      slot.SetAttachment(data_->defaultSkin->GetAttachment(static_cast<int>(i), slot.data->attachmentName));
  }
}

// Lays a skin over those already added. It looks up setup attachment names only, and a slot the
// skin has nothing for keeps what it shows. A null skin does nothing.
void Skeleton::AddSkin(std::shared_ptr<Skin> newSkin) {
  if (!newSkin) return;
  for (size_t i = 0; i < slots_.size(); ++i) {
    Slot& slot = *slots_[i];
    const std::string& name = slot.data->attachmentName;
    if (name.empty()) continue;
    if (auto attachment = newSkin->GetAttachment(static_cast<int>(i), name)) slot.SetAttachment(attachment);
  }
  // GetAttachment searches from the end of this list, so the skin added last wins.
  currentSkinList_.push_back(std::move(newSkin));
}

void Skeleton::AddSkin(const std::string& skinName) { AddSkin(data_->FindSkin(skinName)); }

// A skin's own pass over a skeleton; here, with the skeleton it changes.
void Skin::AttachAll(Skeleton& skeleton, const Skin& oldSkin) const {
  auto& slots = skeleton.Slots();
  for (const auto& [key, value] : oldSkin.attachments_) {
    // Keys for slots this skeleton doesn't have are skipped.
    if (key.slotIndex < 0 || key.slotIndex >= static_cast<int>(slots.size())) continue;
    Slot& slot = *slots[static_cast<size_t>(key.slotIndex)];
    // Swaps only slots still showing the old skin's attachment, so one changed since then is kept,
    // as is one this skin has no match for.
    if (slot.GetAttachment() != value) continue;
    if (auto mine = GetAttachment(key.slotIndex, key.name)) slot.SetAttachment(mine);
  }
}

// Searches the added skins from last to first and falls back to the default skin. Null means none
// has the attachment.
std::shared_ptr<Attachment> Skeleton::GetAttachment(int slotIndex, const std::string& attachmentName) const {
  RequireName(attachmentName, "attachmentName");
  for (auto it = currentSkinList_.rbegin(); it != currentSkinList_.rend(); ++it)
    if (auto a = (*it)->GetAttachment(slotIndex, attachmentName)) return a;
  if (data_->defaultSkin) return data_->defaultSkin->GetAttachment(slotIndex, attachmentName);
  return nullptr;
}

std::shared_ptr<Attachment> Skeleton::GetAttachment(const std::string& slotName, const std::string& attachmentName) const {
  return GetAttachment(data_->FindSlotIndex(slotName), attachmentName);
}

// An empty attachment name clears the slot. An unknown slot or attachment throws, and the slot
// then keeps what it showed.
void Skeleton::SetAttachment(const std::string& slotName, const std::string& attachmentName) {
  RequireName(slotName, "slotName");
  for (size_t i = 0; i < slots_.size(); ++i) {
    Slot& slot = *slots_[i];
    if (slot.data->name != slotName) continue;
    if (attachmentName.empty()) {
      slot.SetAttachment(nullptr);
      return;
    }
    auto attachment = GetAttachment(static_cast<int>(i), attachmentName);
    if (!attachment) throw SpineError("Attachment not found: " + attachmentName + ", for slot: " + slotName);
    slot.SetAttachment(attachment);
    return;
  }
  throw SpineError("Slot not found: " + slotName);
}

// --- materials ---

namespace {

// True also guarantees that Inst() gave a collection, which callers use without checking again.
bool IsLinkedCollection(const Attachment& a) {
  if (!a.SpriteCollection) return false;
  rt::sprites::SpriteCollectionData* inst = a.SpriteCollection->Inst();
  return inst && MaterialLinkOf(*inst) != eQmMaterialLinkType::Normal;
}

std::shared_ptr<rt::Material> LoadedMaterialOf(rt::sprites::MaterialLinkRecord* record) {
  // A null record or one of another type casts to null, so the result is an empty material.
  auto* info = dynamic_cast<QmTk2dMaterialInfo*>(record);
  return info ? info->LoadedMaterial : nullptr;
}

}  // namespace

template <class F>
void Skeleton::ForShownAndListed(F&& f) {
  // An attachment both shown and listed is visited twice, so f must allow repeats. It must not
  // change the slots or the list while they are being walked.
  for (auto& slot : slots_)
    if (const auto& a = slot->GetAttachment()) f(*a);
  for (auto& a : TimelineAttachmentList)
    if (a) f(*a);
}

void Skeleton::RegisterMaterialUser(rt::sprites::SpriteMaterialUser& user) {
  // Rebuilt before the passes below, so attachments that animations will show later get their
  // materials as well.
  TimelineAttachmentList.clear();
  for (auto& animation : data_->animations) animation->CollectAttachmentForTimeline(*this, TimelineAttachmentList);
  ForShownAndListed([&](Attachment& a) {
    if (IsLinkedCollection(a)) a.SpriteCollection->Inst()->RegisterMaterialUser(user, a.SpriteName, false);
  });
  // A second pass picks up materials that are already loaded. Attachments that have a material
  // keep it.
  ForShownAndListed([&](Attachment& a) {
    if (!a.SpriteCollection || a.RendererMaterial) return;
    rt::sprites::SpriteCollectionData* inst = a.SpriteCollection->Inst();
    if (!inst) return;
    if (QmTk2dMaterialInfo* info = QmTk2dSpriteCollectionLinks::GetMaterialLinkInfo(*inst, a.MaterialId))
      a.RendererMaterial = info->LoadedMaterial;
  });
}

void Skeleton::OnMaterialSetting(rt::sprites::SpriteCollectionData* collection, const std::string& spriteName,
                                 rt::sprites::MaterialLinkRecord* info) {
  if (!collection || !info) return;
  ForShownAndListed([&](Attachment& a) {
    // The first material set stays. Inst() is compared because the callback names the collection
    // instance, not the attachment's own reference to it.
    if (a.RendererMaterial || !a.SpriteCollection || a.SpriteCollection->Inst() != collection) return;
    if (a.SpriteName == spriteName) a.RendererMaterial = LoadedMaterialOf(info);
  });
}

// Matches by material index, not by sprite name as OnMaterialSetting does, so one loaded material
// serves each waiting attachment that uses it.
void Skeleton::OnMaterialLoaded(rt::sprites::SpriteCollectionData* collection, rt::sprites::MaterialLinkRecord* info) {
  auto* record = dynamic_cast<QmTk2dMaterialInfo*>(info);
  if (!collection || !record) return;
  ForShownAndListed([&](Attachment& a) {
    if (a.RendererMaterial || !a.SpriteCollection || a.SpriteCollection->Inst() != collection) return;
    if (a.MaterialId == record->Index) a.RendererMaterial = record->LoadedMaterial;
  });
}

// Finds the material for a single slot on demand. A bad slot number, an empty slot, a material
// already set or an unlinked collection ends it early.
void Skeleton::SettingAttachmentRendererObject(int slotNum) {
  if (slotNum < 0 || slotNum >= static_cast<int>(slots_.size())) return;
  const auto& a = slots_[static_cast<size_t>(slotNum)]->GetAttachment();
  if (!a || a->RendererMaterial || !IsLinkedCollection(*a)) return;
  rt::sprites::SpriteCollectionData* inst = a->SpriteCollection->Inst();
  const rt::sprites::SpriteDefinition* def = inst->GetSpriteDefinition(a->SpriteName);
  if (def && def->materialInst) {
    a->RendererMaterial = def->materialInst;
  } else if (auto user = OwnerUser()) {
    // With no material ready, registers the owner as its user. If the owner is already gone, the
    // attachment stays without a material.
    inst->RegisterMaterialUser(*user, a->SpriteName, false);
  }
}

}  // namespace QmSpine
