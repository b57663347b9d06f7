#pragma once
// The line-drawing package's own settings: the camera lines are drawn against (their width in
// pixels, screen points, visibility), and the mesh-lines switch.
//
// Mesh lines on: 2D points are world x and y (z 0) of the draw space, as 3D points are.
// Mesh lines off (the start): 2D points are pixels on the package camera's target, laid onto a
// plane just beyond the camera's near plane when the line is drawn; 3D points stay world points.
// Either way a line is a mesh on its own object, drawn by the world's renderers.

namespace rt {
class Camera;
}

namespace rt::lines {

class Lines {
 public:
  // The camera lines are drawn against; without one, the main camera, else the first camera.
  static void SetCamera(rt::Camera* camera);
  static rt::Camera* GetCamera();
  static void SetUseMeshLines(bool on);
  static bool UseMeshLines();
  // Back to the start (tests, the game's reset).
  static void Reset();
};

}  // namespace rt::lines
