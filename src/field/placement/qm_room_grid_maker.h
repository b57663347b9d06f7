#pragma once
// The grid lines shown while furniture is moved in the edit mode: one line per open zone's area
// and place option, eight points per tile, drawn once and then only shown or hidden for the
// object being edited. A field drawable, so the depth sort orders its lines.

#include <memory>
#include <string>
#include <vector>

#include "field/depth/qm_field_depth_checker.h"
#include "runtime/engine/math/color.h"
#include "runtime/engine/routine.h"

class QmFieldArea;
class QmPlacementObject;
namespace rt {
class GameObject;
class Material;
}  // namespace rt
namespace rt::lines {
class Line;
}

// One drawn line: the zone it covers and the place option it stands for.
class QmGridObject {
 public:
  int32_t ZoneId = 0;
  int32_t placeOption = 0;
  rt::Ref<rt::GameObject> gridObject;
  // Every bit of the line's option is in the given one.
  bool CheckProper(int32_t option) const { return (placeOption & option) == placeOption; }
  void SetActiveGrid(bool active);
  void Destory();
};

class QmRoomGridMaker : public QmFieldDepthChecker {
 public:
  static QmRoomGridMaker* instance() { return sInstance; }
  static void ForgetInstance() { sInstance = nullptr; }

  std::shared_ptr<rt::Material> lineMat;
  rt::Color floorColor = rt::Color::Clear();
  rt::Color wallColor = rt::Color::Clear();
  float lineWidth = 1.0f;
  std::vector<QmGridObject> floorGrids;
  std::vector<QmGridObject> wallGrids;

  // Draws the lines of every open zone again; the lines and material of an earlier call go first.
  void init();
  // The field's set-up: makes the grid maker when there is none and draws the shown field's
  // lines when they were drawn for another field (or never).
  static QmRoomGridMaker* InitForField();
  static rt::Color GetGridColor(int32_t placeLocate);
  void CreateAllGrid();
  void CreateGrid(int32_t zoneId);
  // Draws the new zone's lines, then waits a frame (queued after a zone opens).
  static rt::Routine CreateGridTask(rt::Ref<QmRoomGridMaker> self, int32_t zoneId);
  void MakeGrid(QmFieldArea& area, int32_t placeOption);
  rt::GameObject* DrawFloorGrid(QmFieldArea& area, int32_t placeOption);
  void DrawWallGrid(QmFieldArea& area, int32_t placeOption);
  void EnableGrid_Floor(const QmPlacementObject* object);
  void EnableGrid_Wall(const QmPlacementObject* object);
  void DisableGrid_Floor();
  void DisableGrid_Wall();
  // After 0.1 s: on, the lines for the attached object; off, none.
  void SetGrid_Floor(bool on);
  void SetGrid_Wall(bool on);
  void RemoveAllGrid();

  eLayerKind GetRoomLayerKind() const override { return eLayerKind::EditArea; }
  void SetSpriteDepth(const std::string& sortinglayerName, int32_t& depth) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static rt::Routine SetGridLater(rt::Ref<QmRoomGridMaker> self, bool wall, bool on);
  rt::lines::Line* MakeLine(const std::string& name, std::vector<rt::Vector2> points, rt::Color color);
  static inline QmRoomGridMaker* sInstance = nullptr;
  rt::Ref<rt::Object> drawnFor_;
};
