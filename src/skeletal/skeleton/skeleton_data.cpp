/*
 * Turns stored skeleton data, in which records refer to each other by name, into linked objects,
 * and adds or removes skins that arrive separately. GetInst runs Initialize once, which resolves
 * bone names to pointers, builds each skin's lookup map from its typed lists and ties events to
 * their data. Split skins come later through MakeSplitSkin or the two add methods, which also hang
 * their FFD timelines on the matching animations; ClearSplitInfo takes both out again. DataToName
 * and DicToArray go the other way, from linked objects back to the stored form. Clone needs the
 * links in place, since it rebuilds them by name from the pointers.
 */
#include "skeletal/skeleton/skeleton_data.h"

#include <algorithm>

#include "skeletal/skeleton/animation.h"
#include "skeletal/skeleton/attachment_loader.h"
#include "skeletal/skeleton/spine_errors.h"
#include "runtime/base/collation.h"
#include "runtime/base/format.h"
#include "runtime/base/text.h"
#include "runtime/engine/log.h"

namespace QmSpine {

namespace {

// Linear search that skips null entries. With duplicate names the lowest index wins; -1 means no
// match.
template <class T>
int IndexByName(const std::vector<std::shared_ptr<T>>& list, const std::string& name) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] && list[i]->name == name) return static_cast<int>(i);
  return -1;
}

template <class T>
std::shared_ptr<T> ByName(const std::vector<std::shared_ptr<T>>& list, const std::string& name) {
  const int i = IndexByName(list, name);
  return i < 0 ? nullptr : list[static_cast<size_t>(i)];
}

}  // namespace

BoneData::BoneData(std::string n, std::shared_ptr<BoneData> p) : parent(std::move(p)), name(std::move(n)) {
  // The check reads the member because the parameter n has already been moved from.
  RequireName(name, "name");
  if (parent) parentName = parent->name;
}

// Copies every field and then swaps in the new parent. parentName is copied as it was, so it
// matches only if the new parent has the same name as the old one.
std::shared_ptr<BoneData> BoneData::Clone(std::shared_ptr<BoneData> newParent) const {
  auto copy = std::make_shared<BoneData>(*this);
  copy->parent = std::move(newParent);
  return copy;
}

SlotData::SlotData(std::string n, std::shared_ptr<BoneData> bone) : boneData(std::move(bone)), name(std::move(n)) {
  RequireName(name, "name");
  RequireArg(boneData, "boneData");
  boneName = boneData->name;
}

IkConstraintData::IkConstraintData(std::string n) : name(std::move(n)) { RequireName(name, "name"); }

// A null bone or target is written as an empty name, which Initialize later rejects with an
// exception, so fill in the pointers before calling this.
void IkConstraintData::DataToName() {
  boneNames.clear();
  for (const auto& b : bones) boneNames.push_back(b ? b->name : std::string());
  targetName = target ? target->name : std::string();
}

// --- Skin ---

Skin::Skin(std::string n) : name(std::move(n)) { RequireName(name, "name"); }

void Skin::AddAttachment(int slotIndex, const std::string& attachmentName, std::shared_ptr<Attachment> attachment) {
  RequireArg(attachment, "attachment");
  // An attachment already stored under the same slot and name is replaced. Only the map changes
  // here; the typed lists follow when DicToArray runs, and ArrayToDic before that would drop the
  // addition.
  attachments_[AttachmentKey{slotIndex, attachmentName}] = std::move(attachment);
}

std::shared_ptr<Attachment> Skin::GetAttachment(int slotIndex, const std::string& attachmentName) const {
  auto it = attachments_.find(AttachmentKey{slotIndex, attachmentName});
  return it == attachments_.end() ? nullptr : it->second;
}

// Appends to the caller's vector without clearing it, in the map's own order, which callers must
// not rely on. FindAttachmentsForSlot does the same.
void Skin::FindNamesForSlot(int slotIndex, std::vector<std::string>& names) const {
  for (const auto& [key, value] : attachments_)
    if (key.slotIndex == slotIndex) names.push_back(key.name);
}

void Skin::FindAttachmentsForSlot(int slotIndex, std::vector<std::shared_ptr<Attachment>>& attachments) const {
  for (const auto& [key, value] : attachments_)
    if (key.slotIndex == slotIndex) attachments.push_back(value);
}

void Skin::ArrayToDic(AttachmentLoader* loader) {
  // The new map is built aside and moved in at the end, so an exception from the loader leaves the
  // old map in place.
  Map fresh;
  auto put = [&](auto& list) {
    for (auto& entry : list) {
      if (!entry.attachment) continue;
      if (loader) loader->SettingSpriteDefinition(*entry.attachment);
      // List and map share the same attachment object. A repeated key is overwritten by the later
      // entry, and the lists run in the order below: if a region and a mesh both use slot 3 and
      // "arm", the mesh is found.
      fresh[AttachmentKey{entry.slotIndex, entry.attachmentName}] = entry.attachment;
    }
  };
  put(RegionAttachments);
  put(MeshAttachments);
  put(SkinnedMeshAttachments);
  put(BoundingBoxAttachments);
  attachments_ = std::move(fresh);
}

void Skin::DicToArray() {
  RegionAttachments.clear();
  MeshAttachments.clear();
  SkinnedMeshAttachments.clear();
  BoundingBoxAttachments.clear();
  // Slot order, then name: the stored form does not depend on the map's hashing.
  std::vector<const Map::value_type*> entries;
  // Pointers into the map avoid copying the entries; they hold because nothing is inserted or
  // erased until the loop below ends.
  for (const auto& e : attachments_) entries.push_back(&e);
  // For example (2, "b"), (1, "z"), (2, "a") becomes (1, "z"), (2, "a"), (2, "b").
  std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) {
    return a->first.slotIndex != b->first.slotIndex ? a->first.slotIndex < b->first.slotIndex : a->first.name < b->first.name;
  });
  for (const auto* e : entries) {
    const auto& [key, att] = *e;
    // The pointer is used unchecked, which is why the map must hold no nulls; ArrayToDic and
    // MakeClone leave them out. The casts below are unchecked too, so Type() has to agree with the
    // real class.
    switch (att->Type()) {
      case AttachmentType::region:
        RegionAttachments.push_back({key.slotIndex, key.name, std::static_pointer_cast<RegionAttachment>(att)});
        break;
      case AttachmentType::mesh:
        MeshAttachments.push_back({key.slotIndex, key.name, std::static_pointer_cast<MeshAttachment>(att)});
        break;
      case AttachmentType::skinnedmesh:
        SkinnedMeshAttachments.push_back({key.slotIndex, key.name, std::static_pointer_cast<SkinnedMeshAttachment>(att)});
        break;
      case AttachmentType::boundingbox:
        BoundingBoxAttachments.push_back({key.slotIndex, key.name, std::static_pointer_cast<BoundingBoxAttachment>(att)});
        break;
    }
  }
}

// Deep copy made from the four typed lists, not from the map, so an attachment put in with
// AddAttachment comes along only after DicToArray. The map of the copy is filled at the same time
// and shares its attachments with the new lists.
std::shared_ptr<Skin> Skin::MakeClone() const {
  auto copy = std::make_shared<Skin>(name);
  auto cloneList = [&](const auto& from, auto& to) {
    using Entry = typename std::decay_t<decltype(to)>::value_type;
    using A = typename decltype(Entry::attachment)::element_type;
    for (const auto& e : from) {
      Entry entry{e.slotIndex, e.attachmentName, e.attachment ? std::static_pointer_cast<A>(e.attachment->MakeClone()) : nullptr};
      // An entry without an attachment keeps its place in the list but gets no map key.
      if (entry.attachment) copy->attachments_[AttachmentKey{e.slotIndex, e.attachmentName}] = entry.attachment;
      to.push_back(std::move(entry));
    }
  };
  cloneList(RegionAttachments, copy->RegionAttachments);
  cloneList(MeshAttachments, copy->MeshAttachments);
  cloneList(SkinnedMeshAttachments, copy->SkinnedMeshAttachments);
  cloneList(BoundingBoxAttachments, copy->BoundingBoxAttachments);
  return copy;
}

// --- SkeletonData ---

SkeletonData* SkeletonData::GetInst(AttachmentLoader* loader) {
  // Initialize catches standard exceptions, so bInit is set even after a failure and it is not
  // tried again; callers learn of the failure from bInitException. The loader counts only on the
  // call that does the work.
  if (!bInit) {
    Initialize(loader);
    bInit = true;
  }
  return this;
}

// The first error ends the whole pass, leaving earlier steps done and later ones undone: a slot
// naming an unknown bone leaves bones and IK constraints linked, but skins and animations
// untouched.
void SkeletonData::Initialize(AttachmentLoader* loader) {
  try {
    // An empty parentName marks a root and must not reach FindBone, which requires a name.
    for (auto& bone : bones) bone->parent = bone->parentName.empty() ? nullptr : FindBone(bone->parentName);
    for (auto& ik : ikConstraints) {
      // Cleared first so that a second pass does not append the same bones again.
      ik->bones.clear();
      for (const std::string& boneName : ik->boneNames) {
        auto bone = boneName.empty() ? nullptr : FindBone(boneName);
        if (!bone) throw SpineError("IK bone not found: " + boneName);
        ik->bones.push_back(bone);
      }
      if (ik->targetName.empty()) throw SpineError("IK target not found: " + ik->targetName);
      ik->target = FindBone(ik->targetName);
    }
    for (auto& slot : slots) {
      if (slot->boneName.empty()) throw SpineError(rt::Format("Slot[{0}] bone not found: ", {slot->name}));
      auto bone = FindBone(slot->boneName);
      if (!bone) throw SpineError(rt::Format("Slot[{0}] bone[{1}] not found: ", {slot->name, slot->boneName}));
      slot->boneData = bone;
    }
    // Reset first so that a skin from an earlier pass cannot remain the default. If several skins
    // are named "default", the last one is kept.
    defaultSkin.reset();
    for (auto& skin : skins) {
      skin->ArrayToDic(loader);
      if (skin->name == "default") defaultSkin = skin;
    }
    for (auto& animation : animations) {
      for (auto& timeline : animation->EventTimelineList)
        for (auto& e : timeline->events) {
          if (!e) continue;
          // With no matching event the existing Data stays. InitEventInfo runs in both cases, and
          // only after the link is made.
          if (auto found = FindEvent(e->EventName)) e->Data = found;
          e->InitEventInfo();
        }
      animation->ArrayToDic();
    }
  } catch (const std::exception&) {
    bInitException = true;
  }
}

std::shared_ptr<BoneData> SkeletonData::FindBone(const std::string& boneName) const {
  RequireName(boneName, "boneName");
  return ByName(bones, boneName);
}
int SkeletonData::FindBoneIndex(const std::string& boneName) const {
  RequireName(boneName, "boneName");
  return IndexByName(bones, boneName);
}
std::shared_ptr<SlotData> SkeletonData::FindSlot(const std::string& slotName) const {
  RequireName(slotName, "slotName");
  return ByName(slots, slotName);
}
int SkeletonData::FindSlotIndex(const std::string& slotName) const {
  RequireName(slotName, "slotName");
  return IndexByName(slots, slotName);
}
std::shared_ptr<Skin> SkeletonData::FindSkin(const std::string& skinName) const {
  // Unlike the other lookups, an empty name is logged and gives null here instead of going to
  // RequireName.
  if (skinName.empty()) {
    rt::Debug::LogError("skinName cannot be null.");
    return nullptr;
  }
  // The skeleton's own skins are searched first, so they hide a split skin of the same name.
  if (auto s = ByName(skins, skinName)) return s;
  return ByName(splitSkins, skinName);
}
std::shared_ptr<EventData> SkeletonData::FindEvent(const std::string& eventDataName) const {
  RequireName(eventDataName, "eventDataName");
  return ByName(events, eventDataName);
}
std::shared_ptr<Animation> SkeletonData::FindAnimation(const std::string& animationName) const {
  RequireName(animationName, "animationName");
  for (const auto& a : animations)
    if (a && a->name == animationName) return a;
  return nullptr;
}
std::shared_ptr<IkConstraintData> SkeletonData::FindIkConstraint(const std::string& ikConstraintName) const {
  RequireName(ikConstraintName, "ikConstraintName");
  return ByName(ikConstraints, ikConstraintName);
}

const std::vector<std::string>& SkeletonData::AllSkinNames() {
  // A list that is already filled is returned as it is; skins added or cleared afterwards do not
  // change it.
  if (!allSkinNames.empty()) return allSkinNames;
  for (const auto& s : skins) allSkinNames.push_back(s->name);
  for (const auto& s : splitSkins) allSkinNames.push_back(s->name);
  // The stable sort keeps names that compare equal in the order they were gathered, own skins
  // before split ones.
  std::stable_sort(allSkinNames.begin(), allSkinNames.end(),
                   [](const std::string& a, const std::string& b) { return rt::CompareCulture(a, b) < 0; });
  return allSkinNames;
}

// --- split skins ---

std::string SkeletonData::SplitSkinPath(const std::string& resourcesFolderPath, const std::string& skinName) {
  // The folder is lowercased before the prefix is removed, so the prefix matches in any case,
  // while the skin name keeps its own: "Assets/ResourcesAssetBundle/Spine/Hero" with "Red" gives
  // "spine/hero/Red".
  const std::string folder = rt::Replace(rt::ToLowerInvariant(resourcesFolderPath), "assets/resourcesassetbundle/", "");
  return rt::Format("{0}/{1}", {folder, skinName});
}

void SkeletonData::MakeSplitSkin(AttachmentLoader* loader, const std::string& skinName, const SplitSkinSource& source) {
  // Each failed condition returns without a message, so a caller that must know the outcome has to
  // look the skin up with FindSkin afterwards.
  if (DataKind != eDataKind::SplitSkin) return;
  // Only names the skeleton lists are ever turned into a load path.
  const auto& names = AllSkinNames();
  if (std::find(names.begin(), names.end(), skinName) == names.end()) return;
  if (!source) return;
  const std::string path = SplitSkinPath(ResourcesFolderPath, skinName);
  if (auto loaded = source(path, AssetBundleName)) AddSplitSkinData(loader, *loaded, path);
}

void SkeletonData::AddSplitSkinData(AttachmentLoader* loader, const QmSkeletonSplitSkinData& skinData,
                                    const std::string& assetPath) {
  if (!skinData.skin) return;
  // Works on the caller's own skin object, which is then shared with splitSkins, so loader changes
  // to its attachments show in skinData as well. AddSplitSkinDataByClone avoids that by copying
  // first.
  skinData.skin->ArrayToDic(loader);
  splitSkins.push_back(skinData.skin);
  AddSplitFfdTimelines(skinData, assetPath, "AddSplitSkinData", false);
}

void SkeletonData::AddSplitSkinDataByClone(AttachmentLoader* loader, const QmSkeletonSplitSkinData& skinData,
                                           const std::string& assetPath) {
  if (!skinData.skin) return;
  auto skin = skinData.skin->MakeClone();
  skin->ArrayToDic(loader);
  splitSkins.push_back(skin);
  AddSplitFfdTimelines(skinData, assetPath, "AddSplitSkinDataByClone", true);
}

// Adds each FFD timeline to the first animation with the recorded name. A record with no such
// animation or no timeline is logged and skipped, and the rest still go in. The operation name
// only serves the log text.
void SkeletonData::AddSplitFfdTimelines(const QmSkeletonSplitSkinData& skinData, const std::string& assetPath,
                                        const char* operation, bool cloneTimelines) {
  for (const auto& record : skinData.ffdList) {
    std::shared_ptr<Animation> target;
    for (const auto& a : animations)
      if (a && a->name == record.animationName) {
        target = a;
        break;
      }
    if (!target || !record.ffdTimeLine) {
      rt::Debug::LogError(rt::Format(
          std::string("QmSkeletonData.") + operation +
              " ffd add failed. [ name = {0}, skinPath = {1}, animationName = {2} ]",
          {name, assetPath, record.animationName}));
      continue;
    }
    // This flag is how ClearSplitInfo tells added timelines from the animation's own. It is set on
    // the source record, even when cloning, and before the copy is taken, as a copy can only
    // inherit what is already there.
    record.ffdTimeLine->isSplitData = true;
    target->AddSplitTimeline(cloneTimelines ? std::static_pointer_cast<FFDTimeline>(record.ffdTimeLine->MakeClone())
                                            : record.ffdTimeLine);
  }
}

void SkeletonData::ClearSplitInfo() {
  splitSkins = {};
  for (auto& a : animations) {
    auto& list = a->FFDTimelineList;
    // The remaining timelines keep their order, and null entries are left in place.
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& t) { return t && t->isSplitData; }), list.end());
  }
}

// The first copy is shallow. Bones, IK constraints and slots are then rebuilt so that each clone
// has its own, while skins, animations and events remain shared with the original.
std::shared_ptr<SkeletonData> SkeletonData::Clone() const {
  auto copy = std::make_shared<SkeletonData>(*this);
  if (!bones.empty()) {
    copy->bones.clear();
    for (const auto& bone : bones) {
      std::shared_ptr<BoneData> parent;
      if (bone->parent) {
        // Looks only among the bones copied so far, so a parent must stand before its children.
        // The order root, arm, hand works; with hand before arm, the search for arm finds nothing
        // and throws.
        parent = ByName(copy->bones, bone->parent->name);
        if (!parent) throw SpineError("Parent bone not found: " + bone->parent->name);
      }
      copy->bones.push_back(bone->Clone(parent));
    }
  }
  if (!ikConstraints.empty()) {
    copy->ikConstraints.clear();
    for (const auto& ik : ikConstraints) {
      auto c = std::make_shared<IkConstraintData>(ik->name);
      for (const auto& b : ik->bones) {
        // The lookup goes through the copied bones, so the new constraint never points into the
        // original skeleton.
        auto mine = b ? ByName(copy->bones, b->name) : nullptr;
        if (!mine) throw SpineError("IK bone not found: " + (b ? b->name : std::string()));
        c->bones.push_back(mine);
      }
      // The target is null until Initialize has linked it, so cloning data with constraints before
      // that ends here.
      if (!ik->target) throw SpineError("Target bone is null");
      c->target = ByName(copy->bones, ik->target->name);
      c->bendDirection = ik->bendDirection;
      c->mix = ik->mix;
      copy->ikConstraints.push_back(c);
    }
  }
  if (!slots.empty()) {
    copy->slots.clear();
    for (const auto& slot : slots) {
      if (!slot->boneData) throw SpineError("Slot bone is null");
      auto bone = ByName(copy->bones, slot->boneData->name);
      if (!bone) throw SpineError("Slot bone not found: " + slot->boneData->name);
      // The constructor sets boneData and boneName from the copied bone; the other fields are
      // carried over one by one, so a field added to SlotData needs a line here, whereas
      // BoneData::Clone copies its fields as a whole.
      auto c = std::make_shared<SlotData>(slot->name, bone);
      c->r = slot->r;
      c->g = slot->g;
      c->b = slot->b;
      c->a = slot->a;
      c->attachmentName = slot->attachmentName;
      c->additiveBlending = slot->additiveBlending;
      copy->slots.push_back(c);
    }
  }
  return copy;
}

}  // namespace QmSpine
