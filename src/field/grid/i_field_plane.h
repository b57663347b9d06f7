#pragma once
// Anything that carries a tile plane: the field itself, or a field object's put-on surface.

#include "runtime/engine/math/geometry.h"
#include "runtime/engine/math/vector3.h"

class IFieldPlane {
 public:
  virtual ~IFieldPlane() = default;
  virtual rt::Plane Field_Plane() = 0;
  virtual rt::Vector3 Field_LocalToWorld(rt::Vector3 local) = 0;
  rt::Vector3 Field_LocalToWorld(float x, float y, float z) { return Field_LocalToWorld(rt::Vector3{x, y, z}); }
  virtual rt::Vector3 Field_WorldToLocal(rt::Vector3 world) = 0;
  rt::Vector3 Field_WorldToLocal(float x, float y, float z) { return Field_WorldToLocal(rt::Vector3{x, y, z}); }
  virtual rt::Vector3 Field_PlaneWorldPos() = 0;
};
