/*
 * Turns a posed skeleton's draw order into vertex, colour, texture coordinate and index arrays,
 * reusing storage between builds. The count pass in Build stores the chosen material in each
 * attachment's CurrentMaterial, and Drawn reads it afterwards, so that pass has to reach a slot
 * before AddSubmesh or the fill pass does. AddSubmesh writes indices before any position exists,
 * relying on the fill pass to emit vertices in the same slot and layer order. CountOf, AddSubmesh
 * and the fill pass must therefore agree on how many vertices each attachment yields.
 */
#include "skeletal/skeleton/skeleton_mesh_build.h"

#include <algorithm>
#include <utility>

#include "skeletal/skeleton/skeleton.h"

namespace QmSpine {

namespace {

// Vertices and indices one attachment adds (0 for what is not drawn).
void CountOf(const Attachment& a, bool renderMeshes, int& vertexCount, int& indexCount) {
  // The base image plus one copy per colour layer: a region with two layers gives 3 copies, so 12
  // vertices and 18 indices.
  const int copies = static_cast<int>(a.layerRenderInfos.size()) + 1;
  vertexCount = indexCount = 0;
  switch (a.Type()) {
    case AttachmentType::region:
      vertexCount = 4 * copies;
      indexCount = 6 * copies;
      break;
    case AttachmentType::mesh:
      if (!renderMeshes) break;
      vertexCount = static_cast<int>(static_cast<const MeshAttachment&>(a).vertices.size() / 2) * copies;
      indexCount = static_cast<int>(static_cast<const MeshAttachment&>(a).triangles.size()) * copies;
      break;
    case AttachmentType::skinnedmesh:
      if (!renderMeshes) break;
      // The vertex count of a skinned mesh comes from its texture coordinates, two floats per
      // vertex; AddSubmesh and the fill pass use the same source.
      vertexCount = static_cast<int>(static_cast<const SkinnedMeshAttachment&>(a).uvs.size() / 2) * copies;
      indexCount = static_cast<int>(static_cast<const SkinnedMeshAttachment&>(a).triangles.size()) * copies;
      break;
    case AttachmentType::boundingbox:
      break;
  }
}

// The fraction is dropped, not rounded: 0.5 * 255 = 127.5 becomes 127.
uint8_t Channel(float v) {
  const int i = static_cast<int>(v);
  return static_cast<uint8_t>(i & 0xFF);
}

bool Drawn(const Slot* slot) {
  const auto& a = slot->GetAttachment();
  return a && !slot->IsDot && a->RendererMaterial && a->CurrentMaterial;
}

}  // namespace

void SkeletonMeshBuild::Clear() {
  vertices.clear();
  colors.clear();
  uvs.clear();
  submeshMaterials.clear();
  submeshes.clear();
  // Zeroed with the arrays, because Build uses it as the end of the range whose old positions need
  // wiping.
  lastVertexCount = 0;
}

void SkeletonMeshBuild::Build(Skeleton& skeleton, ISkeletonDyeing* dyeing, ISkeletonClipping* clipping) {
  const bool clipped = clipping && clipping->IsDrawRectMode();
  const int clipCount = clipped ? clipping->ClipCount() : 0;
  const std::vector<Slot*>& drawOrder = std::as_const(skeleton).DrawOrder();
  const int drawCount = static_cast<int>(drawOrder.size());
  materialMissing = false;

  // Count pass.
  submeshMaterials.clear();
  int submeshStart = 0, submeshTriangles = 0, submeshFirstVertex = 0, vertexCount = 0;
  std::shared_ptr<rt::Material> lastMaterial;
  for (int i = 0; i < drawCount; ++i) {
    Slot* slot = drawOrder[static_cast<size_t>(i)];
    const auto& a = slot->GetAttachment();
    if (!a || slot->IsDot) continue;
    // Dropped first so that a slot skipped below for lack of a material does not pass Drawn with
    // the material of an earlier build.
    a->CurrentMaterial.reset();
    std::shared_ptr<rt::Material> material = a->RendererMaterial;
    if (clipped && material) material = clipping->FindSharedMaterial(material, clipCount);
    if (!material) {
      materialMissing = true;
      continue;
    }
    a->CurrentMaterial = material;
    // Without mesh drawing only regions count; bounding boxes never do.
    const AttachmentType type = a->Type();
    if (type == AttachmentType::boundingbox || (!renderMeshes && type != AttachmentType::region)) continue;
    int attachmentVertices, attachmentIndices;
    CountOf(*a, renderMeshes, attachmentVertices, attachmentIndices);
    const bool starSlot = !slot->data->name.empty() && slot->data->name[0] == '*';
    // A run ends when the material differs from the previous counted one. Four plain regions with
    // materials A, A, B, A give three submeshes, with first vertices 0, 8 and 12, since draw order
    // must be kept and the two A runs cannot merge.
    if ((lastMaterial && lastMaterial != material) || starSlot) {
      AddSubmesh(skeleton, lastMaterial, submeshStart, i, submeshTriangles, submeshFirstVertex, false);
      submeshTriangles = 0;
      submeshStart = i;
      // Taken before this attachment's vertices are added, so it is the index of the first vertex
      // of the new run.
      submeshFirstVertex = vertexCount;
    }
    submeshTriangles += attachmentIndices;
    vertexCount += attachmentVertices;
    lastMaterial = material;
  }
  // Closes the open run. It is called even when nothing was counted, so the list has at least one
  // entry, whose material may then be null.
  AddSubmesh(skeleton, lastMaterial, submeshStart, drawCount, submeshTriangles, submeshFirstVertex, true);

  // Buffers: reused while large enough, the tail beyond the count zeroed.
  if (!vertices.empty() && static_cast<int>(vertices.size()) >= vertexCount) {
    // Positions past the previous count were zeroed by earlier builds, so only the newly freed
    // range needs it: going from 100 vertices to 80 clears 80 to 99.
    for (int i = vertexCount; i < lastVertexCount && i < static_cast<int>(vertices.size()); ++i)
      vertices[static_cast<size_t>(i)] = rt::Vector3();
    trianglesChanged = false;
  } else {
    vertices.assign(static_cast<size_t>(vertexCount), rt::Vector3());
    colors.assign(static_cast<size_t>(vertexCount), rt::Color32());
    uvs.assign(static_cast<size_t>(vertexCount), rt::Vector2());
    trianglesChanged = true;
  }
  lastVertexCount = vertexCount;

  // Fill pass.
  const float sr = skeleton.r * 255, sg = skeleton.g * 255, sb = skeleton.b * 255, sa = skeleton.a * 255;
  int z = 0;
  size_t v = 0;
  // Multiplies layer or base colour, skeleton, slot and attachment channel by channel; the factor
  // 255 is already in the skeleton values. For additive slots alpha is forced to 0 whatever the
  // inputs.
  auto colour = [&](const rt::Color& c, const Slot& slot, float ar, float ag, float ab, float aa) {
    rt::Color32 out(Channel(c.r * sr * slot.r * ar), Channel(c.g * sg * slot.g * ag), Channel(c.b * sb * slot.b * ab),
                    Channel(c.a * sa * slot.a * aa));
    if (slot.data->additiveBlending) out.a = 0;
    return out;
  };
  for (int i = 0; i < drawCount; ++i) {
    Slot* slot = drawOrder[static_cast<size_t>(i)];
    if (!Drawn(slot)) {
      // An undrawn slot still uses up one depth step, so hiding an attachment without layers does
      // not shift the slots behind it.
      ++z;
      continue;
    }
    const Attachment& a = *slot->GetAttachment();
    const std::vector<rt::Color>* layerColors = dyeing ? dyeing->LayerColors(a.layerDyeingType, a.ItemName) : nullptr;
    // The first dye colour replaces TintColor rather than multiplying it; the tint applies only
    // when there are no dye colours.
    const rt::Color base = layerColors && !layerColors->empty() ? layerColors->front() : TintColor;
    auto layerColour = [&](int layerIndex) {
      if (layerColors && layerIndex >= 0 && layerIndex < static_cast<int>(layerColors->size()))
        return (*layerColors)[static_cast<size_t>(layerIndex)];
      return rt::Color(1, 1, 1, 1);
    };
    const int layers = static_cast<int>(a.layerRenderInfos.size());
    if (a.Type() == AttachmentType::region) {
      const auto& region = static_cast<const RegionAttachment&>(a);
      float w[8];
      region.ComputeWorldVertices(*slot->bone, w);
      // Corner order 1, 4, 2, 3: bottom left, bottom right, top left, top right.
      static constexpr int kCorner[4] = {0, 6, 2, 4};
      auto quad = [&](float depth, rt::Color32 c, const float* uv) {
        for (int k = 0; k < 4; ++k) {
          vertices[v] = rt::Vector3(w[kCorner[k]], w[kCorner[k] + 1], depth);
          colors[v] = c;
          uvs[v] = rt::Vector2(uv[kCorner[k]], uv[kCorner[k] + 1]);
          ++v;
        }
      };
      // Only the base copy takes the attachment's own colour; layers pass 1 for it.
      quad(zSpacing * static_cast<float>(z), colour(base, *slot, region.r, region.g, region.b, region.a), region.uvs);
      for (int j = 0; j < layers; ++j) {
        const auto& layer = a.layerRenderInfos[static_cast<size_t>(j)];
        static const float kNoUVs[8] = {};
        quad(zSpacing * static_cast<float>(z + j + 1), colour(layerColour(layer.layerIndex), *slot, 1, 1, 1, 1),
             layer.uvs.size() >= 8 ? layer.uvs.data() : kNoUVs);
      }
      // With two layers at z = 3 the copies lie at steps 3, 4 and 5, and the next slot starts at
      // 6.
      z += layers + 1;
      continue;
    }
    const bool isMesh = a.Type() == AttachmentType::mesh, isSkinned = a.Type() == AttachmentType::skinnedmesh;
    if (!(isMesh || isSkinned) || !renderMeshes) {
      ++z;
      continue;
    }
    const auto& mesh = static_cast<const MeshBase&>(a);
    const size_t floats = isMesh ? static_cast<const MeshAttachment&>(a).vertices.size() : mesh.uvs.size();
    // The scratch buffer only grows, so it may be longer than this mesh needs; loops must use the
    // float count, not its size.
    if (scratch_.size() < floats) scratch_.resize(floats);
    if (isMesh)
      static_cast<const MeshAttachment&>(a).ComputeWorldVertices(*slot, scratch_.data());
    else
      static_cast<const SkinnedMeshAttachment&>(a).ComputeWorldVertices(*slot, scratch_.data());
    const size_t count = floats / 2;
    auto copy = [&](float depth, rt::Color32 c, const std::vector<float>& uv) {
      for (size_t k = 0; k < count; ++k) {
        vertices[v] = rt::Vector3(scratch_[2 * k], scratch_[2 * k + 1], depth);
        colors[v] = c;
        uvs[v] = 2 * k + 1 < uv.size() ? rt::Vector2(uv[2 * k], uv[2 * k + 1]) : rt::Vector2();
        ++v;
      }
    };
    copy(zSpacing * static_cast<float>(z), colour(base, *slot, mesh.r, mesh.g, mesh.b, mesh.a), mesh.uvs);
    for (int j = 0; j < layers; ++j) {
      const auto& layer = a.layerRenderInfos[static_cast<size_t>(j)];
      copy(zSpacing * static_cast<float>(z + j + 1), colour(layerColour(layer.layerIndex), *slot, 1, 1, 1, 1), layer.uvs);
    }
    z += layers + 1;
  }
}

void SkeletonMeshBuild::AddSubmesh(Skeleton& skeleton, std::shared_ptr<rt::Material> material, int startSlot,
                                   int endSlot, int triangleCount, int firstVertex, bool lastSubmesh) {
  // The materials list is emptied on each build while submeshes persist, so its size gives the
  // slot to reuse.
  const size_t index = submeshMaterials.size();
  submeshMaterials.push_back(std::move(material));
  if (index >= submeshes.size()) {
    submeshes.emplace_back();
  } else if (immutableTriangles) {
    // The material is already replaced; the indices written when this entry was created stay as
    // they are.
    return;
  }
  Submesh& submesh = submeshes[index];
  std::vector<int>& triangles = submesh.triangles;
  const int length = static_cast<int>(triangles.size());
  // The last submesh keeps its longer array and fills the tail with index 0, which makes triangles
  // of no area: with 18 held and 12 needed, entries 12 to 17 become 0. The counts here are
  // indices, not triangles.
  if (lastSubmesh && length > triangleCount) {
    std::fill(triangles.begin() + triangleCount, triangles.end(), 0);
    submesh.triangleCount = triangleCount;
  } else if (length != triangleCount) {
    triangles.assign(static_cast<size_t>(triangleCount), 0);
    // Zero marks the fresh array as unwritten, so the early return below does not skip filling it.
    submesh.triangleCount = 0;
  }

  const std::vector<Slot*>& drawOrder = std::as_const(skeleton).DrawOrder();
  if (!renderMeshes) {
    // With only quads the indices depend on nothing but the first vertex and the count, so an
    // unchanged pair needs no rewrite.
    if (submesh.firstVertex == firstVertex && submesh.triangleCount >= triangleCount) return;
    submesh.firstVertex = firstVertex;
    submesh.triangleCount = triangleCount;
    for (int i = 0, f = firstVertex; i + 5 < triangleCount; i += 6, f += 4) {
      // From first vertex 4 the quad becomes 4, 6, 5 and 6, 7, 5.
      triangles[static_cast<size_t>(i)] = f;
      triangles[static_cast<size_t>(i + 1)] = f + 2;
      triangles[static_cast<size_t>(i + 2)] = f + 1;
      triangles[static_cast<size_t>(i + 3)] = f + 2;
      triangles[static_cast<size_t>(i + 4)] = f + 3;
      triangles[static_cast<size_t>(i + 5)] = f + 1;
    }
    return;
  }
  submesh.firstVertex = firstVertex;
  submesh.triangleCount = triangleCount;
  size_t t = 0;
  int f = firstVertex;
  for (int i = startSlot; i < endSlot; ++i) {
    Slot* slot = drawOrder[static_cast<size_t>(i)];
    if (!Drawn(slot)) continue;
    const Attachment& a = *slot->GetAttachment();
    const int copies = static_cast<int>(a.layerRenderInfos.size()) + 1;
    if (a.Type() == AttachmentType::region) {
      for (int c = 0; c < copies && t + 6 <= triangles.size(); ++c, f += 4) {
        const int quad[6] = {f, f + 2, f + 1, f + 2, f + 3, f + 1};
        for (int k : quad) triangles[t++] = k;
      }
      continue;
    }
    const std::vector<int>* tris = nullptr;
    int count = 0;
    if (a.Type() == AttachmentType::mesh) {
      const auto& m = static_cast<const MeshAttachment&>(a);
      tris = &m.triangles;
      count = static_cast<int>(m.vertices.size() / 2);
    } else if (a.Type() == AttachmentType::skinnedmesh) {
      const auto& m = static_cast<const SkinnedMeshAttachment&>(a);
      tris = &m.triangles;
      count = static_cast<int>(m.uvs.size() / 2);
    }
    if (!tris) continue;
    // Mesh indices are local, so each copy is shifted by its own first vertex: triangle 0, 1, 2 of
    // a five-vertex mesh with one layer, starting at 8, gives 8, 9, 10 and then 13, 14, 15.
    for (int c = 0; c < copies; ++c, f += count)
      for (int k : *tris)
        if (t < triangles.size()) triangles[t++] = k + f;
  }
}

}  // namespace QmSpine
