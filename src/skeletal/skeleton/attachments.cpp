/*
 * Prepares attachments for drawing: it places a region's corners around its bone, maps texture
 * coordinates into the sprite's rectangle and keeps the colour layers' data. Layer setters write
 * to maps keyed by layer, and DicToArray copies these into the vectors. UpdateOffset and UpdateUVs
 * both end with that copy, so they belong after the layer setters. The sine and cosine helpers
 * here also serve the bones, and the name helpers split layer suffixes and skin prefixes from
 * names.
 */
#include "skeletal/skeleton/attachments.h"

#include <cmath>

#include "skeletal/skeleton/spine_errors.h"
#include "runtime/base/format.h"
#include "runtime/base/text.h"

namespace QmSpine {

namespace {

// Indexed by eLayerKind, so the order must match that enum.
constexpr const char* kLayerKindNames[] = {"Base", "Layer1", "Layer2", "Layer3", "Layer4", "Layer5", "Max"};

// The eight corner values of a region in X1..Y4 order.
void CornerUVs(float* out, float u, float v, float u2, float v2, bool rotate) {
  // The rotated list is the upright one moved on by one corner: the upright first corner (u, v2)
  // becomes the second.
  if (rotate) {
    out[0] = u2; out[1] = v2; out[2] = u; out[3] = v2; out[4] = u; out[5] = v; out[6] = u2; out[7] = v;
  } else {
    out[0] = u; out[1] = v2; out[2] = u; out[3] = v; out[4] = u2; out[5] = v; out[6] = u2; out[7] = v2;
  }
}

// Maps coordinates in 0..1 of the sprite into its rectangle. For a rectangle from (0, 0) to (0.4,
// 0.2), the point (0.25, 0.5) gives (0.1, 0.1) upright. Rotated, the axes swap and the second runs
// backwards, giving (0.2, 0.15).
void RegionToUVs(std::vector<float>& uvs, const std::vector<float>& regionUVs, float u, float v, float u2, float v2,
                 bool rotate) {
  if (uvs.size() != regionUVs.size()) uvs.assign(regionUVs.size(), 0.0f);
  const float w = u2 - u, h = v2 - v;
  for (size_t i = 0; i + 1 < regionUVs.size(); i += 2) {
    if (rotate) {
      uvs[i] = u + regionUVs[i + 1] * w;
      uvs[i + 1] = v + h - regionUVs[i] * h;
    } else {
      uvs[i] = u + regionUVs[i] * w;
      uvs[i + 1] = v + regionUVs[i + 1] * h;
    }
  }
}

}  // namespace

namespace {

// The angle is rounded to float radians before the double-precision call. Kept and computed
// answers both come from here, so they agree bit for bit.
inline void Compute(float degrees, float& c, float& s) {
  const float r = degrees * 3.1415927f / 180.0f;
  c = static_cast<float>(std::cos(static_cast<double>(r)));
  s = static_cast<float>(std::sin(static_cast<double>(r)));
}

// Most bones rest at whole right angles (-360 to 360 degrees): their answers, computed once.
// Out of line, so the bones' own loop keeps the computation inline for every other angle.
[[gnu::noinline]] void RightAngle(int quarters, float& c, float& s) {
  // Holds quarters -4 to 4 at indices 0 to 8, hence the + 4; a value outside that range would read
  // past the arrays.
  struct Kept {
    Kept() {
      for (int k = -4; k <= 4; ++k) Compute(90.0f * static_cast<float>(k), c[k + 4], s[k + 4]);
    }
    float c[9], s[9];
  };
  static const Kept kept;
  c = kept.c[quarters + 4];
  s = kept.s[quarters + 4];
}

}  // namespace

void CosSinDegreesComputed(float degrees, float& c, float& s) { Compute(degrees, c, s); }

void CosSinDegrees(float degrees, float& c, float& s) {
  // Whole degrees first (cheap to rule out for a turning bone); -0, NaN and the rest are computed.
  if (degrees >= -360.0f && degrees <= 360.0f) {
    // The range check comes first because converting NaN or a float too large for int is
    // undefined.
    const int whole = static_cast<int>(degrees);
    // 270 passes and becomes quarter 3, while 45 and 90.5 are computed. -0 is left out because its
    // sine is -0 and the kept answer is +0.
    if (static_cast<float>(whole) == degrees && whole % 90 == 0 && !(whole == 0 && std::signbit(degrees))) {
      RightAngle(whole / 90, c, s);
      return;
    }
  }
  Compute(degrees, c, s);
}

// Checks the member, since the parameter has already been moved from.
Attachment::Attachment(std::string name) : Name(std::move(name)) { RequireName(Name, "name"); }

// Replaces an earlier entry for the same layer. The layerRenderInfos vector doesn't show the
// change until DicToArray runs.
void Attachment::SetLayerUVs(int layer, float u, float v, float u2, float v2, bool rotate) {
  QmCharLayerRenderData data;
  data.layerIndex = layer;
  data.uvs.assign(8, 0.0f);
  CornerUVs(data.uvs.data(), u, v, u2, v2, rotate);
  layerRenderInfoDic[layer] = std::move(data);
}

void Attachment::SetLayerRegionUVs(int layer, float u, float v, float u2, float v2, bool rotate) {
  layerRegionDic[layer] = QmCharLayerSpriteData{layer, u, v, u2, v2, rotate};
}

// The maps are ordered by key, so the vectors come out in ascending layer order. They are copies:
// later map changes need another call.
void Attachment::DicToArray() {
  layerRenderInfos.clear();
  for (const auto& [key, value] : layerRenderInfoDic) layerRenderInfos.push_back(value);
  layerRegions.clear();
  for (const auto& [key, value] : layerRegionDic) layerRegions.push_back(value);
}

// The suffix is lower case even when useLower is false, so "Hair_Layer1" gives Layer1 only with
// useLower set. Max means no suffix matched, or that the name ends in "_max".
Attachment::eLayerKind Attachment::IsLayerKindNameEndsWidth(const std::string& name, bool useLower) {
  const std::string text = useLower ? rt::ToLowerInvariant(name) : name;
  for (int k = 0; k <= static_cast<int>(eLayerKind::Max); ++k) {
    const std::string suffix = rt::Format("_{0}", {rt::ToLowerInvariant(kLayerKindNames[k])});
    if (text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0)
      return static_cast<eLayerKind>(k);
  }
  return eLayerKind::Max;
}

std::string Attachment::RenameWithoutLayerKindName(const std::string& name, bool useLower) {
  const eLayerKind kind = IsLayerKindNameEndsWidth(name, useLower);
  if (kind == eLayerKind::Max) return name;
  // Cuts the kind's name but not the underscore: "hair_layer1" loses six characters and becomes
  // "hair_".
  const size_t cut = std::char_traits<char>::length(kLayerKindNames[static_cast<int>(kind)]);
  return name.substr(0, name.size() - cut);
}

// Without the separator, find returns npos and the whole text comes back. With useLower the result
// is lower case too.
std::string Attachment::GetSkinName(const std::string& name, char seperator, bool useLower) {
  const std::string text = useLower ? rt::ToLowerInvariant(name) : name;
  return text.substr(0, text.find(seperator));
}

void RegionAttachment::SetUVs(float u, float v, float u2, float v2, bool rotate) { CornerUVs(uvs, u, v, u2, v2, rotate); }

void RegionAttachment::UpdateOffset() {
  // A region without a measured sprite has no size to scale by: it collapses instead of
  // turning every corner into NaN.
  const float sx = regionOriginalWidth != 0 ? width / regionOriginalWidth * scaleX : 0.0f;
  const float sy = regionOriginalHeight != 0 ? height / regionOriginalHeight * scaleY : 0.0f;
  // Starts from the untrimmed, centred quad and moves in by the trimmed sprite's offset. With
  // width 100, original width 50, scale 1, offset 5 and region width 40, sx is 2, lx is -50 + 10 =
  // -40 and lx2 is 40.
  const float lx = -width / 2 * scaleX + regionOffsetX * sx;
  const float ly = -height / 2 * scaleY + regionOffsetY * sy;
  const float lx2 = lx + regionWidth * sx;
  const float ly2 = ly + regionHeight * sy;
  float c, s;
  CosSinDegrees(rotation, c, s);
  // Turns each corner about the region's own origin, then moves it by x, y. The corner order must
  // match that of CornerUVs, or the texture would land on the wrong corners.
  offset[X1] = lx * c - ly * s + x;
  offset[Y1] = ly * c + lx * s + y;
  offset[X2] = lx * c - ly2 * s + x;
  offset[Y2] = ly2 * c + lx * s + y;
  offset[X3] = lx2 * c - ly2 * s + x;
  offset[Y3] = ly2 * c + lx2 * s + y;
  offset[X4] = lx2 * c - ly * s + x;
  offset[Y4] = ly * c + lx2 * s + y;
  DicToArray();
}

// The copy has its own layer maps and vectors but shares the materials and sprite collection
// through their pointers.
std::shared_ptr<Attachment> RegionAttachment::MakeClone() const { return std::make_shared<RegionAttachment>(*this); }

void MeshBase::UpdateUVs() {
  RegionToUVs(uvs, regionUVs, RegionU, RegionV, RegionU2, RegionV2, RegionRotate);
  for (const auto& [key, region] : layerRegionDic) {
    // An existing entry keeps its layerIndex and only has its coordinates recomputed. Entries
    // whose layer has left layerRegionDic stay until ClearLayerUVs is called.
    auto [it, made] = layerRenderInfoDic.try_emplace(key);
    if (made) it->second.layerIndex = region.layerIndex;
    RegionToUVs(it->second.uvs, regionUVs, region.RegionU, region.RegionV, region.RegionU2, region.RegionV2,
                region.RegionRotate);
  }
  DicToArray();
}

std::shared_ptr<Attachment> MeshAttachment::MakeClone() const { return std::make_shared<MeshAttachment>(*this); }

std::shared_ptr<Attachment> SkinnedMeshAttachment::MakeClone() const {
  return std::make_shared<SkinnedMeshAttachment>(*this);
}

std::shared_ptr<Attachment> BoundingBoxAttachment::MakeClone() const {
  return std::make_shared<BoundingBoxAttachment>(*this);
}

}  // namespace QmSpine
