/*
 * Builds the meshes that sprites share, and the text keys by which field-sprite meshes are looked
 * up. CreateMeshInfo copies a definition's geometry into a record and fills a mesh from it;
 * DestroyMesh empties the record but leaves the object alive. A key's text is made once in its
 * constructor, and hashing and equality use that text alone.
 */
#include "field/sprites/qm_tk2d_mesh_info.h"

#include <cmath>

#include "runtime/base/culture.h"
#include "runtime/base/format.h"
#include "runtime/engine/math/geometry.h"
#include "runtime/engine/render/mesh.h"
#include "runtime/engine/render/texture.h"
#include <array>

const CommonMeshKey_EqualityComparer CommonMeshKey_EqualityComparer::Instance{};

QmTk2dMeshInfo::QmTk2dMeshInfo() { ++CreateMeshInfoCount; }

QmTk2dMeshInfo::~QmTk2dMeshInfo() { --CreateMeshInfoCount; }

// Texture coordinates and indices go straight from the definition to the mesh, so the record's
// meshUvs and meshIndices stay empty.
std::shared_ptr<QmTk2dMeshInfo> QmTk2dMeshInfo::CreateMeshInfo(const rt::sprites::SpriteDefinition& def) {
  auto info = std::make_shared<QmTk2dMeshInfo>();
  info->meshVertices = def.positions;
  // One opaque white per position, which keeps the colour count equal to the vertex count.
  info->meshColors.assign(def.positions.size(), rt::Color32{255, 255, 255, 255});
  info->meshNormals = def.normals;
  info->meshTangents = def.tangents;
  info->mesh = std::make_shared<rt::Mesh>(def.name);
  info->mesh->MarkDynamic();
  info->mesh->SetHideFlags(rt::HideFlags_DontSave);
  info->mesh->SetVertices(info->meshVertices);
  info->mesh->SetNormals(info->meshNormals);
  info->mesh->SetTangents(info->meshTangents);
  info->mesh->SetColors32(info->meshColors);
  info->mesh->SetUv(def.uvs);
  info->mesh->SetTriangles(def.indices);
  info->mesh->SetBounds(rt::Bounds(def.boundsData[0], def.boundsData[1]));
  return info;
}

// Drops only this record's hold: the mesh lives on while another shared pointer has it.
void QmTk2dMeshInfo::DestroyMesh() {
  mesh.reset();
  meshVertices.clear();
  meshNormals.clear();
  meshTangents.clear();
  meshColors.clear();
}

namespace {
// A vector as the engine writes it: parentheses, ", " between, one decimal each.
std::string VectorText(rt::Vector4 v) {
  // The invariant culture keeps the decimal point the same on every device. A border of 0.04 is
  // written as 0.0, so it shares the key of a zero border.
  const std::array<rt::FormatArg, 4> args{v.x, v.y, v.z, v.w};
  return rt::Format("({0:F1}, {1:F1}, {2:F1}, {3:F1})", args, &rt::Culture::Invariant());
}
}  // namespace

// A 2 by 3 wall without borders, centre included, gives "True-2-3-(0.0, 0.0, 0.0, 0.0)-False".
CommonMeshKey::CommonMeshKey(bool isWall, int32_t placeWidth, int32_t placeHeight, rt::Vector4 boarder, bool boarderOnly)
    : IsWall(isWall), PlaceWidth(placeWidth), PlaceHeight(placeHeight), Boarder(boarder), BoarderOnly(boarderOnly) {
  // "{0}-{1}-{2}-{3}-{4}", put together by hand: every sprite build looks its mesh up by it.
  static const std::string kNoBorder = "(0.0, 0.0, 0.0, 0.0)";
  // Negative zero compares equal to zero, so the sign bits are tested too; only plain zeros take
  // the ready-made text.
  const bool noBorder = boarder.x == 0 && boarder.y == 0 && boarder.z == 0 && boarder.w == 0 &&
                        !std::signbit(boarder.x) && !std::signbit(boarder.y) && !std::signbit(boarder.z) &&
                        !std::signbit(boarder.w);
  // The 2 by 3 example takes 35 characters, so common keys fit without growing the string.
  HashString.reserve(48);
  HashString += isWall ? "True-" : "False-";
  HashString += std::to_string(placeWidth);
  HashString += '-';
  HashString += std::to_string(placeHeight);
  HashString += '-';
  HashString += noBorder ? kNoBorder : VectorText(boarder);
  HashString += boarderOnly ? "-True" : "-False";
}
