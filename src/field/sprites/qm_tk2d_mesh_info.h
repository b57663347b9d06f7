#pragma once
// A mesh shared by many sprites: the field sprites of one footprint, or every sprite showing one
// definition. The caches that hold a record own its mesh; the sprites showing it never free it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/engine/math/color.h"
#include "runtime/engine/math/vector2.h"
#include "runtime/engine/math/vector3.h"
#include "runtime/engine/math/vector4.h"
#include "runtime/sprites/sprite_definition.h"

namespace rt {
class Mesh;
}

class QmTk2dMeshInfo : public rt::sprites::SharedMeshRecord {
 public:
  QmTk2dMeshInfo();
  ~QmTk2dMeshInfo() override;

  std::shared_ptr<rt::Mesh> mesh;
  std::vector<rt::Vector3> meshVertices;
  std::vector<rt::Vector3> meshNormals;
  std::vector<rt::Vector4> meshTangents;
  std::vector<rt::Color32> meshColors;
  std::vector<rt::Vector2> meshUvs;
  std::vector<int> meshIndices;

  // Live records (made minus finalised), and the definitions' re-makes after a destroyed mesh.
  static inline int32_t CreateMeshInfoCount = 0;
  static inline int32_t ReCreateCount = 0;

  static std::shared_ptr<QmTk2dMeshInfo> CreateMeshInfo(const rt::sprites::SpriteDefinition& spriteDefinition);
  void DestroyMesh() override;
};

// The key of a shared field-sprite mesh: footprint, slice borders and whether the centre is left
// out. Keys whose borders agree to one decimal share a mesh.
struct CommonMeshKey {
  bool IsWall = false;
  int32_t PlaceWidth = 0;
  int32_t PlaceHeight = 0;
  rt::Vector4 Boarder{};
  bool BoarderOnly = false;
  std::string HashString;

  CommonMeshKey(bool isWall, int32_t placeWidth, int32_t placeHeight, rt::Vector4 boarder, bool boarderOnly);
  const std::string& ToString() const { return HashString; }
};

struct CommonMeshKey_EqualityComparer {
  static const CommonMeshKey_EqualityComparer Instance;
  size_t operator()(const CommonMeshKey& key) const { return std::hash<std::string>()(key.HashString); }
  bool operator()(const CommonMeshKey& a, const CommonMeshKey& b) const { return a.HashString == b.HashString; }
};
