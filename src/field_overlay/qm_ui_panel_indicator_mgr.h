#pragma once
// Attention markers over UI widgets: one overlay panel, one step above the marked widget's panel
// and clipped like it, on which a frame, a finger or an arrow follows each marked widget; the
// tutorial's marker removes every other one. Markers go when their widget goes, hides or the
// player touches the screen, as their options say.

#include <cstdint>
#include <map>
#include <vector>

#include "runtime/base/members_decl.h"
#include "runtime/base/signal.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/vector2.h"
#include "runtime/engine/object.h"
#include "ui_base/framework/pools/qm_ui_pool.h"
#include "ui_base/shared/qm_ui_tween_anim.h"

namespace rt::ui {
class UIPanel;
class UIWidget;
}  // namespace rt::ui

enum class eQmIndicatorOption : int32_t {
  None = 0,
  Normal = 1,
  DespawnByTouch = 2,
  DespawnByTargetInActive = 4,
  IgnorePanelClipping = 8,
};
constexpr eQmIndicatorOption operator|(eQmIndicatorOption a, eQmIndicatorOption b) {
  return static_cast<eQmIndicatorOption>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool HasAll(eQmIndicatorOption option, eQmIndicatorOption bits) {
  return (static_cast<int32_t>(option) & static_cast<int32_t>(bits)) == static_cast<int32_t>(bits);
}

// The tutorial's description of its marker.
enum class TArrowType : int32_t { None = 0, TAP = 1, HOLD = 2, ARROW = 3, UI_DEFAULT = 4 };
enum class TArrowDirection : int32_t { None = 0, LEFT = 1, RIGHT = 2 };
struct TIndicatorOption {
  TArrowType ArrowType = TArrowType::UI_DEFAULT;
  TArrowDirection Arrowdirection = TArrowDirection::LEFT;
  rt::Vector2 ArrowOffset;
  float ArrowAngle = 0;
  QmUITweenAnimPlayer::eTweenSelfState AniState = QmUITweenAnimPlayer::eTweenSelfState::Loop;
};

class QmUIIndicator : public rt::Component {
 public:
  RT_DESCRIBED(QmUIIndicator);
  rt::Ref<rt::ui::UIWidget> MyWidget;
  rt::Ref<rt::ui::UIWidget> TargetWidget;
  std::vector<QmUITweenAnimPlayer*> TweenAnimPlayers;
  int32_t indicatorKind = 0;

  void Init(rt::ui::UIWidget* target, float delay);
  void Clear() { TargetWidget = nullptr; }
  bool IsTargetActive() const;
  bool IsTargetNull() const;
  void SetTweenSelfAnimation(QmUITweenAnimPlayer::eTweenSelfState state);
  void SetTweenSelfAnimationInstant(QmUITweenAnimPlayer::eTweenSelfState state);
  void SetRotation(rt::Quaternion rotation);

 protected:
  void Awake() override;
  void LateUpdate() override;
};

struct QmUIIndicatorInfo {
  int32_t mInstanceID = -1;
  rt::Ref<QmUIIndicator> mIndicator;
  eQmIndicatorOption mOption = eQmIndicatorOption::None;
};

class QmUIPanelIndicatorMgr : public rt::Component {
 public:
  RT_DESCRIBED(QmUIPanelIndicatorMgr);
  // The pool kind of the shop look: apart from the default look's kind 0, so a parked instance
  // of one look is never handed out for the other.
  static constexpr int32_t kShopPoolKind = -1;

  static QmUIPanelIndicatorMgr* Get();
  // The home's indicator panel from "UI/UI_Indicator", under a UI root of its own on the UI
  // layer, as an object of the play scene; none when the template is missing.
  static QmUIPanelIndicatorMgr* MakePanel();

  rt::Ref<rt::ui::UIPanel> MyPanel;
  rt::Ref<rt::ui::UIPanel> TargetPanel;
  QmUIPool IndicatorPool;
  std::map<int32_t, QmUIIndicatorInfo> CurrentIndicatorDic;
  rt::Ref<rt::GameObject> IndicatorDefault, IndicatorDefault_Shop, Indicator_Touch, Indicator_Hold, Indicator_Arrow;

  QmUIIndicator* SpawnIndicator(rt::ui::UIWidget* targetWidget, eQmIndicatorOption option);
  QmUIIndicator* SpawnIndicator(rt::ui::UIWidget* targetWidget, eQmIndicatorOption option,
                                const TIndicatorOption* tutoOption);
  bool DeSpawnIndicator(rt::ui::UIWidget* targetWidget);
  bool DeSpawnIndicator(int32_t id);
  void DespawnByOption(eQmIndicatorOption option);
  void DespawnAll();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void SetTargetPanel(rt::ui::UIPanel* target, eQmIndicatorOption option);
  void FollowTargetPanel();
  void Return(QmUIIndicator* indicator);
  QmUIIndicator* Take(rt::GameObject* tpl, int32_t kind, rt::ui::UIWidget* target, eQmIndicatorOption option);

  std::vector<int32_t> removeList;
  rt::ScopedConnection pressListener_;
  rt::ScopedConnection slotSpawn_, slotDespawn_;
};
