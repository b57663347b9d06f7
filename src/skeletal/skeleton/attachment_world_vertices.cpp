// The attachments' vertices in skeleton space, over the posed bones. Kept apart from the
// attachments themselves, which the skeleton's data holds and so stand below the skeleton.

#include <vector>

#include "skeletal/skeleton/attachments.h"
#include "skeletal/skeleton/skeleton.h"

namespace QmSpine {

namespace {

// Adds the skeleton's position here because a bone's world position leaves it out. Reads x, y
// pairs and writes as many floats to out; an odd last value is skipped and its place in out stays
// unwritten.
void MapThroughBone(const Bone& bone, const std::vector<float>& local, float* out) {
  const Skeleton& skeleton = *bone.skeleton;
  const float bx = skeleton.x + bone.worldX, by = skeleton.y + bone.worldY;
  for (size_t i = 0; i + 1 < local.size(); i += 2) {
    const float px = local[i], py = local[i + 1];
    out[i] = bx + bone.m00 * px + bone.m01 * py;
    out[i + 1] = by + bone.m10 * px + bone.m11 * py;
  }
}

}  // namespace

// Uses the corners kept in offset, so UpdateOffset must have run since the region's size, scale,
// rotation or position last changed. Writes eight floats.
void RegionAttachment::ComputeWorldVertices(const Bone& bone, float* worldVertices) const {
  const Skeleton& skeleton = *bone.skeleton;
  const float bx = skeleton.x + bone.worldX, by = skeleton.y + bone.worldY;
  for (int i = 0; i < 8; i += 2) {
    const float ox = offset[i], oy = offset[i + 1];
    worldVertices[i] = bx + bone.m00 * ox + bone.m01 * oy;
    worldVertices[i + 1] = by + bone.m10 * ox + bone.m11 * oy;
  }
}

void MeshAttachment::ComputeWorldVertices(const Slot& slot, float* worldVertices) const {
  // Deformed vertices of another count belong to another mesh: draw this one undeformed.
  const bool deformed = slot.attachmentVerticesCount == static_cast<int>(vertices.size()) &&
                        slot.attachmentVertices.size() >= vertices.size();
  // Slot::SetAttachment sets the count to 0, so a freshly attached mesh with vertices takes this
  // path until deformed ones are stored.
  if (!deformed) {
    MapThroughBone(*slot.bone, vertices, worldVertices);
    return;
  }
  const Bone& bone = *slot.bone;
  const Skeleton& skeleton = *bone.skeleton;
  const float bx = skeleton.x + bone.worldX, by = skeleton.y + bone.worldY;
  for (size_t i = 0; i + 1 < vertices.size(); i += 2) {
    // The slot's values replace the mesh's own vertices; they are full positions, not offsets as
    // in the skinned mesh.
    const float px = slot.attachmentVertices[i], py = slot.attachmentVertices[i + 1];
    worldVertices[i] = bx + bone.m00 * px + bone.m01 * py;
    worldVertices[i + 1] = by + bone.m10 * px + bone.m11 * py;
  }
}

// Walks three lists in step: bones gives n and n indices per vertex, weights three floats per
// influence, and the slot's deformation two per influence. With bones {2, 0, 3, 1, 3}, the first
// vertex blends bones 0 and 3 and the second follows bone 3 alone, using nine weights and six
// deformation values.
void SkinnedMeshAttachment::ComputeWorldVertices(const Slot& slot, float* worldVertices) const {
  const Skeleton& skeleton = slot.GetSkeleton();
  const auto& skeletonBones = const_cast<Skeleton&>(skeleton).Bones();
  const float sx = skeleton.x, sy = skeleton.y;
  const bool deformed = slot.attachmentVerticesCount != 0;
  const float* ffd = slot.attachmentVertices.data();
  const size_t ffdSize = slot.attachmentVertices.size();
  size_t w = 0, f = 0, out = 0;
  for (size_t v = 0; v < bones.size();) {
    float wx = 0, wy = 0;
    const int n = bones[v++];
    for (int k = 0; k < n && v < bones.size(); ++k, ++v) {
      const size_t j = static_cast<size_t>(bones[v]);
      // An influence past the end of weights counts as zero instead of reading beyond the list.
      const bool hasWeight = w + 2 < weights.size();
      float vx = hasWeight ? weights[w] : 0, vy = hasWeight ? weights[w + 1] : 0;
      const float weight = hasWeight ? weights[w + 2] : 0;
      // The cursors move before the bone check below, so a skipped influence still uses up its
      // values and later ones stay aligned.
      w += 3;
      if (deformed) {
        if (f + 1 < ffdSize) {
          vx += ffd[f];
          vy += ffd[f + 1];
        }
        f += 2;
      }
      // A negative index turns into a huge size_t and is skipped here too.
      if (j >= skeletonBones.size()) continue;
      const Bone& bone = *skeletonBones[j];
      wx += (vx * bone.m00 + vy * bone.m01 + bone.worldX) * weight;
      wy += (vx * bone.m10 + vy * bone.m11 + bone.worldY) * weight;
    }
    // The skeleton's position is added after the weighted sum, so it counts once whatever the
    // weights add up to.
    worldVertices[out] = wx + sx;
    worldVertices[out + 1] = wy + sy;
    out += 2;
  }
}

void BoundingBoxAttachment::ComputeWorldVertices(const Bone& bone, float* worldVertices) const {
  MapThroughBone(bone, vertices, worldVertices);
}

}  // namespace QmSpine
