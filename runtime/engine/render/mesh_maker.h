#pragma once
// What makes a MeshFilter's mesh when it is read (MeshFilter::SetMeshDue), for owners whose mesh
// follows a state that changes every frame.

namespace rt {

class MeshMaker {
 public:
  virtual void MakeMesh() = 0;

 protected:
  ~MeshMaker() = default;
};

}  // namespace rt
