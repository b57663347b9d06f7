#pragma once
// An orthographic camera over every area of a field, for the pictures tests and benchmarks take
// of a whole home or plaza.

#include <algorithm>

#include "field/grid/qm_field_area.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/screen.h"

namespace testing_support {

// Made on a new object "Camera" (the caller destroys cam->GetGameObject()), framed for the
// screen's present size on the outlines of all areas; margin scales the frame (1.05 shows every
// area with a rim, less zooms in on the middle).
inline rt::Camera* CameraFramedOnAreas(QmFieldTileMgr& mgr, float margin) {
  auto* cam = rt::GameObject::Create("Camera")->AddComponent<rt::Camera>();
  cam->SetOrthographic(true);
  cam->SetBackgroundColor(rt::Color(0.16f, 0.18f, 0.22f, 1));
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (QmFieldArea* area : mgr.FieldAreas())
    for (const rt::Vector3& corner : mgr.GetAreaWorldCorners(area->Info, 1, true)) {
      minX = std::min(minX, corner.x), maxX = std::max(maxX, corner.x);
      minY = std::min(minY, corner.y), maxY = std::max(maxY, corner.y);
    }
  cam->GetGameObject()->GetTransform()->SetPosition({(minX + maxX) / 2, (minY + maxY) / 2, -50});
  const float heightPerWidth = static_cast<float>(rt::Screen::Height()) / rt::Screen::Width();
  cam->SetOrthographicSize(std::max((maxY - minY) / 2, (maxX - minX) / 2 * heightPerWidth) * margin);
  return cam;
}

}  // namespace testing_support
