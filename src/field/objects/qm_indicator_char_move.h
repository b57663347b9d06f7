#pragma once
// The move markers: where the player's own character was sent (a pointer over a plate on the
// ground, or the pointer alone over the object whose spot it walks to), and the miss marker of a
// tap on nothing. The manager holds the two markers of its template, shows one at a time and
// hides it again after the shown marker's auto-hide time (unscaled).

#include <memory>
#include <vector>

#include "field/depth/qm_field_depth_checker.h"
#include "field/depth/qm_field_depth_trigger.h"
#include "runtime/base/members_decl.h"

class QmFieldActionCtrl;
class QmFieldObject;
namespace rt::sprites {
class BaseSprite;
}
namespace rt::ui {
class UITweener;
}

class QmIndicatorCharMove : public QmFieldDepthChecker {
 public:
  RT_DESCRIBED(QmIndicatorCharMove);
  rt::Ref<rt::sprites::BaseSprite> spritePointer;
  rt::Ref<rt::sprites::BaseSprite> spritePlate;
  bool UseAutoHide = true;
  float AutoHideTime = 3;

  void Show(rt::Vector3 worldPos);
  void Show(QmFieldActionCtrl* spot);
  void Hide();
  bool IsShown() const { return shown_; }
  bool HasTarget() const { return m_hasTarget; }
  QmFieldObject* Target() const;

  eLayerKind GetRoomLayerKind() const override { return eLayerKind::Furniture_Floor; }
  void SetSpriteDepth(const std::string& sortinglayerName, int32_t& depth) override;
  void SetSpriteZPos(const std::string& sortinglayerName, int32_t depth, rt::Vector3& zPos) override;
  bool RayCast(eQmRayCastKind, const rt::Ray&, rt::RaycastHit&) override { return false; }
  // The pointer's and the plate's tweens, restarted from their beginning whenever it is shown.
  const std::vector<rt::Ref<rt::ui::UITweener>>& Tweeners() const { return m_tweeners; }

 protected:
  void Awake() override;

 private:
  void Activate();
  void Deactivate();
  void UnlinkTarget();

  rt::Ref<QmFieldObject> m_target;
  std::vector<rt::Ref<rt::ui::UITweener>> m_tweeners;
  bool m_hasTarget = false;
  bool shown_ = false;
};

class QmIndicatorCharMoveMgr : public rt::Component {
 public:
  RT_DESCRIBED(QmIndicatorCharMoveMgr);
  enum class ShowType : int32_t { MoveSuccess = 0, MoveFail = 1 };
  static constexpr const char* kTemplatePath = "Etc/Indicator_Chr_move";

  rt::Ref<QmIndicatorCharMove> m_MoveSuccess;
  rt::Ref<QmIndicatorCharMove> m_MoveFail;

  // Made from the template on first use while making is allowed (none when it cannot load).
  static QmIndicatorCharMoveMgr* Get();
  static bool IsInstancing();
  static void Reset();

  void Show(rt::Vector3 worldPos, bool success);
  void Show(QmIndicatorCharMove* marker, rt::Vector3 worldPos);
  void Show(QmFieldActionCtrl* spot, bool success);
  void Show(QmIndicatorCharMove* marker, QmFieldActionCtrl* spot);
  void Show(TileCoord tile, bool success);
  void SetAutoHide(QmIndicatorCharMove* marker);
  void Hide();
  bool IsAutoHideArmed() const { return m_bAutoHide; }

  // The walks' move marker (MoveMarkerSeam) answered by the manager's success marker.
  static std::shared_ptr<IQmMoveMarker> AsMoveMarker();

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  QmIndicatorCharMove* Marker(bool success) const { return success ? m_MoveSuccess.Get() : m_MoveFail.Get(); }

  bool m_bAutoHide = false;
  float m_timer = 0;
};
