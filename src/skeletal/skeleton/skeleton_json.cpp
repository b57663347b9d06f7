/*
 * Turns skeleton JSON into SkeletonData, or a split skin's JSON into one skin for an existing
 * skeleton. The file entry point feeds the stream one, which feeds the text one; there the text is
 * parsed and a Reader walks it. Reader goes through bones, IK constraints, slots, skins, events
 * and then animations, since later sections look up by name what earlier ones stored. Positions
 * and lengths are multiplied by the scale, while angles, scale factors and weights are not.
 * Unknown names and malformed values that cannot be defaulted end in a SpineError.
 */
#include "skeletal/skeleton/skeleton_json.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "skeletal/skeleton/animation.h"
#include "skeletal/skeleton/attachment_loader.h"
#include "skeletal/skeleton/spine_errors.h"

namespace QmSpine {

namespace {

using Json = nlohmann::ordered_json;

// An absent value and one of the wrong type both give the default, as in the other single-value
// getters: "x": "5" is a string, so it reads as the default.
float GetFloat(const Json& map, const char* name, float defaultValue) {
  auto it = map.find(name);
  return it != map.end() && it->is_number() ? it->get<float>() : defaultValue;
}
int GetInt(const Json& map, const char* name, int defaultValue) {
  auto it = map.find(name);
  // Goes through double, so a number written as 3.0 is accepted and 3.7 is cut to 3.
  return it != map.end() && it->is_number() ? static_cast<int>(it->get<double>()) : defaultValue;
}
bool GetBoolean(const Json& map, const char* name, bool defaultValue) {
  auto it = map.find(name);
  return it != map.end() && it->is_boolean() ? it->get<bool>() : defaultValue;
}
std::string GetString(const Json& map, const char* name, const std::string& defaultValue) {
  auto it = map.find(name);
  return it != map.end() && it->is_string() ? it->get<std::string>() : defaultValue;
}
// A missing list gives an empty one, but an element that is not a number makes get throw; the
// public read methods turn that into a SpineError.
std::vector<float> GetFloatArray(const Json& map, const char* name, float scale) {
  std::vector<float> values;
  auto it = map.find(name);
  if (it == map.end() || !it->is_array()) return values;
  values.reserve(it->size());
  for (const auto& v : *it) values.push_back(v.get<float>() * scale);
  return values;
}
std::vector<int> GetIntArray(const Json& map, const char* name) {
  std::vector<int> values;
  auto it = map.find(name);
  if (it == map.end() || !it->is_array()) return values;
  for (const auto& v : *it) values.push_back(static_cast<int>(v.get<double>()));
  return values;
}

// Lets callers loop over an optional section without testing for it. The empty object is static
// because the result is a reference that must outlive the call.
const Json& Section(const Json& root, const char* name) {
  static const Json empty = Json::object();
  auto it = root.find(name);
  return it == root.end() ? empty : *it;
}

// Without a curve, or with one in another form than "stepped" or four numbers, the frame's curve
// is left as the timeline set it up.
void ReadCurve(CurveTimeline& timeline, int frameIndex, const Json& key) {
  auto it = key.find("curve");
  if (it == key.end()) return;
  if (it->is_string() && it->get<std::string>() == "stepped") {
    timeline.SetStepped(frameIndex);
  } else if (it->is_array() && it->size() == 4) {
    timeline.SetCurve(frameIndex, (*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>());
  }
}

// The frames lie flat, with a key's time first among its entries. Two color keys make 10 floats of
// 5 entries each, so the last time sits at index 10 - 5 = 5. No frames give 0.
template <class T>
float LastFrame(const std::vector<float>& frames, int entries) {
  return frames.empty() ? 0 : frames[frames.size() - static_cast<size_t>(entries)];
}

// Holds just the loader and the scale; what it reads goes into the objects it returns or is
// handed.
class Reader {
 public:
  Reader(AttachmentLoader* loader, float scale) : loader_(loader), scale_(scale) {}

  // Without a color the four values stay as the caller set them, so the caller supplies the
  // default. "ff000080" gives 1, 0, 0 and about 0.502.
  void ReadColor(const Json& map, float& r, float& g, float& b, float& a) {
    auto it = map.find("color");
    if (it == map.end() || !it->is_string()) return;
    const std::string hex = it->get<std::string>();
    r = SkeletonJson::ToColor(hex, 0);
    g = SkeletonJson::ToColor(hex, 1);
    b = SkeletonJson::ToColor(hex, 2);
    a = SkeletonJson::ToColor(hex, 3);
  }

  // Names fall back in a chain: the path defaults to the name and the name to the key. Key "head"
  // with name "head2" and no path therefore asks the loader for path "head2". A null from the
  // loader is passed on and the callers leave that attachment out, whereas an unknown type throws.
  std::shared_ptr<Attachment> ReadAttachment(Skin& skin, const std::string& key, const Json& map) {
    const std::string name = GetString(map, "name", key);
    const std::string path = GetString(map, "path", name);
    const std::string type = GetString(map, "type", "region");
    if (type == "region") {
      auto region = loader_->NewRegionAttachment(skin, name, path);
      if (!region) return nullptr;
      region->Path = path;
      region->x = GetFloat(map, "x", 0) * scale_;
      region->y = GetFloat(map, "y", 0) * scale_;
      region->scaleX = GetFloat(map, "scaleX", 1);
      region->scaleY = GetFloat(map, "scaleY", 1);
      region->rotation = GetFloat(map, "rotation", 0);
      region->width = GetFloat(map, "width", 32) * scale_;
      region->height = GetFloat(map, "height", 32) * scale_;
      // Runs once position, scale, rotation and size are set, since the corner offsets are worked
      // out from them.
      region->UpdateOffset();
      ReadColor(map, region->r, region->g, region->b, region->a);
      return region;
    }
    if (type == "mesh") {
      auto mesh = loader_->NewMeshAttachment(skin, name, path);
      if (!mesh) return nullptr;
      mesh->Path = path;
      mesh->vertices = GetFloatArray(map, "vertices", scale_);
      mesh->triangles = GetIntArray(map, "triangles");
      // UVs are texture coordinates, so they are read with scale 1. They must be stored before
      // UpdateUVs converts them.
      mesh->regionUVs = GetFloatArray(map, "uvs", 1);
      mesh->UpdateUVs();
      ReadMeshRest(*mesh, map);
      return mesh;
    }
    if (type == "skinnedmesh") {
      auto mesh = loader_->NewSkinnedMeshAttachment(skin, name, path);
      if (!mesh) return nullptr;
      mesh->Path = path;
      const std::vector<float> uvs = GetFloatArray(map, "uvs", 1);
      // Read unscaled because the list mixes bone counts, bone indices, positions and weights; the
      // loop scales the positions alone.
      const std::vector<float> vertices = GetFloatArray(map, "vertices", 1);
      // A vertex is a bone count followed by four numbers per bone: index, x, y and weight. At
      // scale 1, the list 2, 0, 10, 5, 0.7, 3, -4, 2, 0.3 puts 2, 0, 3 into bones and 10, 5, 0.7,
      // -4, 2, 0.3 into weights.
      for (size_t i = 0; i < vertices.size();) {
        const int boneCount = static_cast<int>(vertices[i++]);
        mesh->bones.push_back(boneCount);
        for (int k = 0; k < boneCount; ++k, i += 4) {
          // Checked before the four reads, so a list cut short throws instead of reading past its
          // end. With 4 values and a count of 1, i is 1 and 1 + 3 reaches the size.
          if (i + 3 >= vertices.size()) throw SpineError("Invalid skinned mesh vertices: " + name);
          mesh->bones.push_back(static_cast<int>(vertices[i]));
          mesh->weights.push_back(vertices[i + 1] * scale_);
          mesh->weights.push_back(vertices[i + 2] * scale_);
          mesh->weights.push_back(vertices[i + 3]);
        }
      }
      mesh->triangles = GetIntArray(map, "triangles");
      mesh->regionUVs = uvs;
      mesh->UpdateUVs();
      ReadMeshRest(*mesh, map);
      return mesh;
    }
    if (type == "boundingbox") {
      auto box = loader_->NewBoundingBoxAttachment(skin, name);
      if (!box) return nullptr;
      box->vertices = GetFloatArray(map, "vertices", scale_);
      return box;
    }
    throw SpineError("Unknown attachment type: " + type);
  }

  void ReadMeshRest(MeshBase& mesh, const Json& map) {
    ReadColor(map, mesh.r, mesh.g, mesh.b, mesh.a);
    // The description counts hull vertices, while HullLength counts their x and y values: a hull
    // of 4 becomes 8.
    mesh.HullLength = GetInt(map, "hull", 0) * 2;
    if (map.contains("edges")) mesh.Edges = GetIntArray(map, "edges");
    mesh.Width = GetFloat(map, "width", 0) * scale_;
    mesh.Height = GetFloat(map, "height", 0) * scale_;
  }

  // Builds one timeline per list of keys and appends the finished animation to the data. Timelines
  // refer to slots, bones and IK constraints by index, so those lists must already be complete and
  // keep their order afterwards. The duration is the largest last key time among the timelines; an
  // animation without keys lasts 0.
  void ReadAnimation(const std::string& name, const Json& map, SkeletonData& data) {
    std::vector<std::shared_ptr<Timeline>> timelines;
    float duration = 0;

    for (const auto& [slotName, slotMap] : Section(map, "slots").items()) {
      const int slotIndex = data.FindSlotIndex(slotName);
      if (slotIndex < 0) throw SpineError("Slot not found: " + slotName);
      for (const auto& [timelineName, keys] : slotMap.items()) {
        const int count = static_cast<int>(keys.size());
        if (timelineName == "color") {
          auto t = std::make_shared<ColorTimeline>(count);
          t->slotIndex = slotIndex;
          int i = 0;
          for (const auto& key : keys) {
            // Reset for each key, so a key without a color is opaque white rather than a repeat of
            // the key before.
            float r = 1, g = 1, b = 1, a = 1;
            ReadColor(key, r, g, b, a);
            t->setFrame(i, GetFloat(key, "time", 0), r, g, b, a);
            ReadCurve(*t, i, key);
            ++i;
          }
          duration = std::max(duration, LastFrame<ColorTimeline>(t->frames, 5));
          timelines.push_back(t);
        } else if (timelineName == "attachment") {
          auto t = std::make_shared<AttachmentTimeline>(count);
          t->slotIndex = slotIndex;
          int i = 0;
          for (const auto& key : keys) {
            auto n = key.find("name");
            // The name may be absent or JSON null; either way the frame is stored with an empty
            // name.
            t->setFrame(i++, GetFloat(key, "time", 0), n != key.end() && n->is_string() ? n->get<std::string>() : "");
          }
          // This timeline's frames hold times alone, one per key, so the last element is the last
          // key's time.
          duration = std::max(duration, t->frames.empty() ? 0 : t->frames.back());
          timelines.push_back(t);
        } else {
          throw SpineError("Invalid timeline type for a slot: " + timelineName + " (" + slotName + ")");
        }
      }
    }

    for (const auto& [boneName, boneMap] : Section(map, "bones").items()) {
      const int boneIndex = data.FindBoneIndex(boneName);
      if (boneIndex < 0) throw SpineError("Bone not found: " + boneName);
      for (const auto& [timelineName, keys] : boneMap.items()) {
        const int count = static_cast<int>(keys.size());
        if (timelineName == "rotate") {
          auto t = std::make_shared<RotateTimeline>(count);
          t->boneIndex = boneIndex;
          int i = 0;
          for (const auto& key : keys) {
            t->SetFrame(i, GetFloat(key, "time", 0), GetFloat(key, "angle", 0));
            ReadCurve(*t, i, key);
            ++i;
          }
          duration = std::max(duration, LastFrame<RotateTimeline>(t->frames, 2));
          timelines.push_back(t);
        } else if (timelineName == "translate" || timelineName == "scale") {
          const bool isScale = timelineName == "scale";
          std::shared_ptr<TranslateTimeline> t =
              isScale ? std::make_shared<ScaleTimeline>(count) : std::make_shared<TranslateTimeline>(count);
          // Both kinds store time, x and y, but scale factors have no length unit and must not be
          // multiplied by the skeleton's scale.
          const float s = isScale ? 1 : scale_;
          t->boneIndex = boneIndex;
          int i = 0;
          for (const auto& key : keys) {
            t->SetFrame(i, GetFloat(key, "time", 0), GetFloat(key, "x", 0) * s, GetFloat(key, "y", 0) * s);
            ReadCurve(*t, i, key);
            ++i;
          }
          duration = std::max(duration, LastFrame<TranslateTimeline>(t->frames, 3));
          timelines.push_back(t);
        } else if (timelineName == "flipX" || timelineName == "flipY") {
          const bool x = timelineName == "flipX";
          std::shared_ptr<FlipXTimeline> t = x ? std::make_shared<FlipXTimeline>(count) : std::make_shared<FlipYTimeline>(count);
          t->boneIndex = boneIndex;
          int i = 0;
          // The value is stored under "x" or "y" to match the timeline's name. A flip is on or
          // off, so no curve is read.
          for (const auto& key : keys) t->SetFrame(i++, GetFloat(key, "time", 0), GetBoolean(key, x ? "x" : "y", false));
          duration = std::max(duration, LastFrame<FlipXTimeline>(t->frames, 2));
          timelines.push_back(t);
        } else {
          throw SpineError("Invalid timeline type for a bone: " + timelineName + " (" + boneName + ")");
        }
      }
    }

    for (const auto& [ikName, keys] : Section(map, "ik").items()) {
      auto ik = data.FindIkConstraint(ikName);
      if (!ik) throw SpineError("IK constraint not found: " + ikName);
      int index = 0;
      // FindIkConstraint returns the object, but the timeline needs its position in the list, so
      // that is searched for by pointer.
      for (size_t i = 0; i < data.ikConstraints.size(); ++i)
        if (data.ikConstraints[i] == ik) index = static_cast<int>(i);
      auto t = std::make_shared<IkConstraintTimeline>(static_cast<int>(keys.size()));
      t->ikConstraintIndex = index;
      int i = 0;
      for (const auto& key : keys) {
        // The bend direction becomes a sign, 1 or -1, in the same form as the constraint's own
        // setting.
        t->setFrame(i, GetFloat(key, "time", 0), GetFloat(key, "mix", 1), GetBoolean(key, "bendPositive", true) ? 1 : -1);
        ReadCurve(*t, i, key);
        ++i;
      }
      duration = std::max(duration, LastFrame<IkConstraintTimeline>(t->frames, 3));
      timelines.push_back(t);
    }

    for (const auto& [skinName, slotsMap] : Section(map, "ffd").items()) {
      auto skin = data.FindSkin(skinName);
      if (!skin) throw SpineError("Skin not found: " + skinName);
      for (const auto& [slotName, meshMap] : slotsMap.items()) {
        const int slotIndex = data.FindSlotIndex(slotName);
        if (slotIndex < 0) throw SpineError("Slot not found: " + slotName);
        for (const auto& [attachmentName, keys] : meshMap.items()) {
          auto attachment = skin->GetAttachment(slotIndex, attachmentName);
          if (!attachment) throw SpineError("FFD attachment not found: " + attachmentName);
          auto t = std::make_shared<FFDTimeline>(static_cast<int>(keys.size()), skinName);
          t->slotIndex = slotIndex;
          // Uses the attachment's own name, which can differ from the key it was just looked up
          // by.
          t->attachmentName = attachment->Name;
          const auto* mesh = dynamic_cast<const MeshAttachment*>(attachment.get());
          const auto* skinned = dynamic_cast<const SkinnedMeshAttachment*>(attachment.get());
          // Counts floats, not vertices. A skinned mesh has three weights entries (x, y, weight)
          // per bone influence but deforms just x and y: 9 entries give 9 / 3 * 2 = 6. Other
          // attachment kinds get 0.
          const size_t vertexCount = mesh ? mesh->vertices.size() : (skinned ? skinned->weights.size() / 3 * 2 : 0);
          int i = 0;
          for (const auto& key : keys) {
            std::vector<float> vertices;
            if (!key.contains("vertices")) {
              // Frames of a plain mesh hold full positions and those of a skinned mesh hold
              // offsets, so an undeformed key is the mesh's own vertices in one case and zeros in
              // the other.
              vertices = mesh ? mesh->vertices : std::vector<float>(vertexCount, 0.0f);
            } else {
              vertices.assign(vertexCount, 0.0f);
              const std::vector<float> listed = GetFloatArray(key, "vertices", scale_);
              // A key lists just the changed run of values. Offset 4 with values 1, 2 and a count
              // of 8 fills indices 4 and 5 and leaves the rest 0. A negative offset starts at 0,
              // and values past the end are dropped.
              const size_t start = static_cast<size_t>(std::max(0, GetInt(key, "offset", 0)));
              for (size_t v = 0; v < listed.size() && start + v < vertexCount; ++v) vertices[start + v] = listed[v];
              // The listed values are differences from the mesh's own vertices, so those are added
              // to get full positions.
              if (mesh)
                for (size_t v = 0; v < vertexCount; ++v) vertices[v] += mesh->vertices[v];
            }
            t->setFrame(i, GetFloat(key, "time", 0), std::move(vertices));
            ReadCurve(*t, i, key);
            ++i;
          }
          duration = std::max(duration, t->frames.empty() ? 0 : t->frames.back());
          timelines.push_back(t);
        }
      }
    }

    const Json* drawOrder = nullptr;
    // The contains test has to come first: on a const JSON object, operator[] requires that the
    // key exists.
    if (map.contains("drawOrder")) drawOrder = &map["drawOrder"];
    if (!drawOrder && map.contains("draworder")) drawOrder = &map["draworder"];
    if (drawOrder) {
      auto t = std::make_shared<DrawOrderTimeline>(static_cast<int>(drawOrder->size()));
      const int slotCount = static_cast<int>(data.slots.size());
      int i = 0;
      for (const auto& key : *drawOrder) {
        auto offsets = key.find("offsets");
        // A key without offsets returns to the setup order and needs no list of its own.
        if (offsets == key.end()) {
          t->setFrameSetupOrder(i++, GetFloat(key, "time", 0));
          continue;
        }
        // Maps draw position to slot index, with -1 for a free position. With 4 slots and slot 0
        // moved by 2, order starts as -1, -1, 0, -1 and unchanged becomes 1, 2, 3; filling the
        // gaps gives 1, 2, 0, 3.
        std::vector<int> order(static_cast<size_t>(slotCount), -1);
        std::vector<int> unchanged;
        int originalIndex = 0;
        for (const auto& offsetMap : *offsets) {
          const std::string slotName = GetString(offsetMap, "slot", "");
          const int slotIndex = data.FindSlotIndex(slotName);
          if (slotIndex < 0) throw SpineError("Slot not found: " + slotName);
          // Offsets come in slot order; a slot already passed would never be reached.
          if (slotIndex < originalIndex) throw SpineError("Invalid draw order offsets: " + slotName);
          while (originalIndex != slotIndex) unchanged.push_back(originalIndex++);
          // The offset counts from the slot's setup position, and the range test keeps the write
          // below inside order.
          const int target = originalIndex + GetInt(offsetMap, "offset", 0);
          if (target < 0 || target >= slotCount) throw SpineError("Invalid draw order offset: " + slotName);
          order[static_cast<size_t>(target)] = originalIndex++;
        }
        while (originalIndex < slotCount) unchanged.push_back(originalIndex++);
        // Walks from the last position down while taking from the back of unchanged, which keeps
        // the unmoved slots in their relative order.
        for (int k = slotCount - 1; k >= 0; --k)
          if (order[static_cast<size_t>(k)] == -1) {
            // Two slots moved to one position overwrite each other and leave more gaps than
            // unmoved slots, so the list runs out here.
            if (unchanged.empty()) throw SpineError("Invalid draw order offsets.");
            order[static_cast<size_t>(k)] = unchanged.back();
            unchanged.pop_back();
          }
        t->setFrame(i++, GetFloat(key, "time", 0), std::move(order));
      }
      duration = std::max(duration, t->frames.empty() ? 0 : t->frames.back());
      timelines.push_back(t);
    }

    if (map.contains("events")) {
      const Json& keys = map["events"];
      auto t = std::make_shared<EventTimeline>(static_cast<int>(keys.size()));
      int i = 0;
      for (const auto& key : keys) {
        const std::string eventName = GetString(key, "name", "");
        auto eventData = eventName.empty() ? nullptr : data.FindEvent(eventName);
        if (!eventData) throw SpineError("Event not found: " + eventName);
        auto e = std::make_shared<Event>(eventData);
        // Values a key leaves out come from the event's definition, which is why events are read
        // before animations.
        e->Int = GetInt(key, "int", eventData->Int);
        e->Float = GetFloat(key, "float", eventData->Float);
        e->String = GetString(key, "string", eventData->String);
        t->setFrame(i++, GetFloat(key, "time", 0), e);
      }
      duration = std::max(duration, t->frames.empty() ? 0 : t->frames.back());
      timelines.push_back(t);
    }

    // Added as the last step, so a throw above leaves no half-read animation in the list.
    data.animations.push_back(std::make_shared<Animation>(name, std::move(timelines), duration));
  }

  // Reads exactly one skin; none or a second one throws. Slot names are resolved against the
  // owner, so the indices in the skin fit that skeleton's slot order.
  std::shared_ptr<QmSkeletonSplitSkinData> ReadSplit(const Json& root, const SkeletonData& owner) {
    if (!root.is_object()) throw SpineError("Invalid JSON.");
    auto split = std::make_shared<QmSkeletonSplitSkinData>();
    for (const auto& [skinName, slotsMap] : Section(root, "skins").items()) {
      if (split->skin) throw SpineError("A split skin file holds one skin: " + skinName);
      auto skin = std::make_shared<Skin>(skinName);
      for (const auto& [slotName, attachments] : slotsMap.items()) {
        const int slotIndex = owner.FindSlotIndex(slotName);
        if (slotIndex < 0) throw SpineError("Slot not found: " + slotName);
        for (const auto& [key, attachmentMap] : attachments.items())
          if (auto a = ReadAttachment(*skin, key, attachmentMap)) skin->AddAttachment(slotIndex, key, a);
      }
      // AddAttachment works on the skin's map; this carries the result over to the stored lists,
      // from which ArrayToDic can rebuild the map later.
      skin->DicToArray();
      split->skin = skin;
    }
    if (!split->skin) throw SpineError("A split skin file holds one skin.");
    return split;
  }

  // The sections are read in dependency order, and moving one ahead of what it looks up makes its
  // names fail. A missing section counts as empty, so an empty object gives data without bones.
  std::shared_ptr<SkeletonData> Read(const Json& root) {
    if (!root.is_object()) throw SpineError("Invalid JSON.");
    auto data = std::make_shared<SkeletonData>();
    const Json& skeletonMap = Section(root, "skeleton");
    data->hash = GetString(skeletonMap, "hash", "");
    data->version = GetString(skeletonMap, "version", "");
    data->width = GetFloat(skeletonMap, "width", 0);
    data->height = GetFloat(skeletonMap, "height", 0);

    for (const auto& boneMap : Section(root, "bones")) {
      std::shared_ptr<BoneData> parent;
      if (boneMap.contains("parent")) {
        const std::string parentName = GetString(boneMap, "parent", "");
        // The search covers just the bones read so far, so a parent must be listed before its
        // children and ends up at a lower index. A parent entry that is present but empty or not a
        // string throws as well.
        parent = parentName.empty() ? nullptr : data->FindBone(parentName);
        if (!parent) throw SpineError("Parent bone not found: " + parentName);
      }
      auto bone = std::make_shared<BoneData>(GetString(boneMap, "name", ""), parent);
      bone->length = GetFloat(boneMap, "length", 0) * scale_;
      bone->x = GetFloat(boneMap, "x", 0) * scale_;
      bone->y = GetFloat(boneMap, "y", 0) * scale_;
      bone->rotation = GetFloat(boneMap, "rotation", 0);
      bone->scaleX = GetFloat(boneMap, "scaleX", 1);
      bone->scaleY = GetFloat(boneMap, "scaleY", 1);
      bone->flipX = GetBoolean(boneMap, "flipX", false);
      bone->flipY = GetBoolean(boneMap, "flipY", false);
      bone->inheritScale = GetBoolean(boneMap, "inheritScale", true);
      bone->inheritRotation = GetBoolean(boneMap, "inheritRotation", true);
      data->bones.push_back(bone);
    }

    for (const auto& ikMap : Section(root, "ik")) {
      auto ik = std::make_shared<IkConstraintData>(GetString(ikMap, "name", ""));
      // Section also serves for arrays here: a constraint without a bone list gets no bones, but
      // its target below is required.
      for (const auto& boneName : Section(ikMap, "bones")) {
        const std::string n = boneName.get<std::string>();
        auto bone = data->FindBone(n);
        if (!bone) throw SpineError("IK bone not found: " + n);
        ik->bones.push_back(bone);
      }
      const std::string targetName = GetString(ikMap, "target", "");
      ik->target = targetName.empty() ? nullptr : data->FindBone(targetName);
      if (!ik->target) throw SpineError("Target bone not found: " + targetName);
      ik->bendDirection = GetBoolean(ikMap, "bendPositive", true) ? 1 : -1;
      ik->mix = GetFloat(ikMap, "mix", 1);
      ik->DataToName();
      data->ikConstraints.push_back(ik);
    }

    // The position in this list is the slot index that skins, timelines and draw order refer to.
    for (const auto& slotMap : Section(root, "slots")) {
      const std::string slotName = GetString(slotMap, "name", "");
      const std::string boneName = GetString(slotMap, "bone", "");
      auto bone = boneName.empty() ? nullptr : data->FindBone(boneName);
      if (!bone) throw SpineError("Slot bone not found: " + boneName);
      auto slot = std::make_shared<SlotData>(slotName, bone);
      ReadColor(slotMap, slot->r, slot->g, slot->b, slot->a);
      slot->attachmentName = GetString(slotMap, "attachment", "");
      slot->additiveBlending = GetBoolean(slotMap, "additive", false);
      data->slots.push_back(slot);
    }

    for (const auto& [skinName, slotsMap] : Section(root, "skins").items()) {
      auto skin = std::make_shared<Skin>(skinName);
      for (const auto& [slotName, attachments] : slotsMap.items()) {
        const int slotIndex = data->FindSlotIndex(slotName);
        if (slotIndex < 0) throw SpineError("Slot not found: " + slotName);
        for (const auto& [key, attachmentMap] : attachments.items())
          if (auto a = ReadAttachment(*skin, key, attachmentMap)) skin->AddAttachment(slotIndex, key, a);
      }
      skin->DicToArray();
      data->skins.push_back(skin);
      data->allSkinNames.push_back(skinName);
      // The default skin stays in the skins list too; both share one object.
      if (skinName == "default") data->defaultSkin = skin;
    }

    for (const auto& [eventName, eventMap] : Section(root, "events").items()) {
      auto e = std::make_shared<EventData>(eventName);
      e->Int = GetInt(eventMap, "int", 0);
      e->Float = GetFloat(eventMap, "float", 0);
      e->String = GetString(eventMap, "string", "");
      data->events.push_back(e);
    }

    // Comes last because ReadAnimation looks up slots, bones, IK constraints, skins and events by
    // name.
    for (const auto& [animationName, animationMap] : Section(root, "animations").items())
      ReadAnimation(animationName, animationMap, *data);

    data->bones.shrink_to_fit();
    data->slots.shrink_to_fit();
    data->skins.shrink_to_fit();
    data->animations.shrink_to_fit();
    return data;
  }

 private:
  // Borrowed, not owned: the loader must outlive the reader.
  AttachmentLoader* loader_;
  float scale_;
};

}  // namespace

// The loader is required here because ReadAttachment calls it without testing for null.
SkeletonJson::SkeletonJson(AttachmentLoader* attachmentLoader) : loader_(attachmentLoader) {
  RequireArg(loader_, "attachmentLoader");
}

// Takes the two hex digits at colorIndex * 2, so the index must be 0 to 3. For "ff8000ff", index 1
// picks "80", which is 128 and gives about 0.502.
float SkeletonJson::ToColor(const std::string& hexString, int colorIndex) {
  if (hexString.size() != 8) throw SpineError("Color hexidecimal length must be 8, recieved: " + hexString);
  const std::string pair = hexString.substr(static_cast<size_t>(colorIndex * 2), 2);
  size_t used = 0;
  int value = 0;
  try {
    // stoi stops at the first character it cannot use, so the count of consumed characters shows a
    // partly valid pair: "1g" gives 1 and is rejected below.
    value = std::stoi(pair, &used, 16);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != 2) throw SpineError("Color hexidecimal digits expected, recieved: " + hexString);
  return static_cast<float>(value) / 255.0f;
}

std::shared_ptr<SkeletonData> SkeletonJson::ReadSkeletonDataText(const std::string& text, SkeletonData::eDataKind dataKind,
                                                                 const std::string& assetBundleName,
                                                                 const std::string& resourcesFolderPath) {
  // Keys keep the file's order: skins, slots and animations are read in the order written.
  Json parsed;
  try {
    parsed = Json::parse(text);
  } catch (const std::exception&) {
    throw SpineError("Invalid JSON.");
  }
  Reader reader(loader_, scale_);
  std::shared_ptr<SkeletonData> data;
  try {
    data = reader.Read(parsed);
  } catch (const SpineError&) {
    // Caught ahead of the general handler so that its message, which names the missing item,
    // reaches the caller unchanged.
    throw;
  } catch (const std::exception& e) {
    // A value of the wrong JSON type.
    throw SpineError(std::string("Invalid skeleton value: ") + e.what());
  }
  // The kind and the locations are stored as given and do not affect the read. The data is not
  // linked yet; bInit stays false until its first use.
  data->DataKind = dataKind;
  data->AssetBundleName = assetBundleName;
  data->ResourcesFolderPath = resourcesFolderPath;
  return data;
}

// The owner is only searched for slot names and is not changed; adding the skin to it is a
// separate step.
std::shared_ptr<QmSkeletonSplitSkinData> SkeletonJson::ReadSplitSkinText(const std::string& text,
                                                                        const SkeletonData& owner) {
  Json parsed;
  try {
    parsed = Json::parse(text);
  } catch (const std::exception&) {
    throw SpineError("Invalid JSON.");
  }
  Reader reader(loader_, scale_);
  try {
    return reader.ReadSplit(parsed, owner);
  } catch (const SpineError&) {
    throw;
  } catch (const std::exception& e) {
    throw SpineError(std::string("Invalid skeleton value: ") + e.what());
  }
}

std::shared_ptr<SkeletonData> SkeletonJson::ReadSkeletonData(std::istream* reader, SkeletonData::eDataKind dataKind,
                                                             const std::string& assetBundleName,
                                                             const std::string& resourcesFolderPath) {
  RequireArg(reader, "reader");
  std::stringstream text;
  // Copies the whole stream before parsing. An empty stream yields an empty text, which then fails
  // as invalid JSON.
  text << reader->rdbuf();
  return ReadSkeletonDataText(text.str(), dataKind, assetBundleName, resourcesFolderPath);
}

std::shared_ptr<SkeletonData> SkeletonJson::ReadSkeletonDataFile(const std::string& path, SkeletonData::eDataKind dataKind,
                                                                 const std::string& assetBundleName,
                                                                 const std::string& resourcesFolderPath) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw SpineError("Cannot open skeleton file: " + path);
  auto data = ReadSkeletonData(&file, dataKind, assetBundleName, resourcesFolderPath);
  // The text itself sets no name, so data read by the other entry points stays unnamed. Here
  // "skins/hero.json" gives "hero".
  data->name = std::filesystem::path(path).stem().string();
  return data;
}

}  // namespace QmSpine
