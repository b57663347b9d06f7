#include "flow/qm_flow_field_scene.h"

#include "field/camera/qm_panorama_manager.h"
#include "field/depth/qm_field_depth_checker.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/placement/object_manager.h"
#include "field/sprites/qm_tk2d_material_mgr.h"
#include "field_overlay/qm_ui_panel_field_balloon.h"
#include "flow/qm_flow_ports.h"
#include "runtime/engine/game_object.h"

namespace {

using DepthOption = QmFieldDepthChecker::eSettingDepthOption;

// The scene switches of the windows that cover the field, answered by the registry, the depth
// sort, the balloon panel, the sprite materials and the panorama.
class FieldScene final : public IQmFlowFieldScene {
 public:
  // Bodies hidden while the field is switched keep their sprite materials.
  void SetAllowUnRegisterMaterials(bool allow) override { QmTk2dMaterialMgr::IsAllowUnRegister = allow; }
  bool SetFieldTileActive(bool active) override {
    QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
    if (!mgr) return false;
    mgr->GetGameObject()->SetActive(active);
    return true;
  }
  void SettingBackgroundDepth() override { QmFieldDepthChecker::SettingDepth(DepthOption::Background); }
  bool SetObjectActiveAll(bool active) override {
    ObjectManager* registry = ObjectManager::instance();
    if (!registry) return false;
    registry->SetObjectActiveAll(active);
    return true;
  }
  void SetFieldBalloonActive(bool active) override { QmUIPanelFieldBalloon::SetFieldBalloonActive(active); }
  void SettingFieldDepth() override {
    QmFieldDepthChecker::SettingDepth(DepthOption::Field | DepthOption::CalculateLayerKind);
  }
  void SetWanderingLock(int32_t lock, bool on) override {
    if (ObjectManager* registry = ObjectManager::instance()) registry->SetWanderingLock(lock, on);
  }
  void PanoramaOff() override {
    if (QmPanoramaManager* panorama = QmPanoramaManager::GET()) panorama->PanoramaOff();
  }
};

}  // namespace

std::shared_ptr<IQmFlowFieldScene> MakeQmFlowFieldScene() { return std::make_shared<FieldScene>(); }
