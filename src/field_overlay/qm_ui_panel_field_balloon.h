#pragma once
// The one UI layer of icon balloons over points of the home field: every balloon in one
// registry by kind and unique key, widgets from a pool with one template per kind, every
// balloon moved over its field point after all per-frame updates while the game plays, taps
// routed to the feature that owns the balloon.

#include <cstdint>
#include <memory>
#include <string>

#include "field_overlay/qm_ui_field_balloon.h"
#include "runtime/base/ordered_map.h"
#include "runtime/base/signal.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/rect.h"
#include "runtime/engine/math/vector3.h"
#include "ui_base/framework/balloons/qm_ui_balloons.h"
#include "ui_base/framework/util/qm_field_to_ui_mapping.h"
#include "ui_base/framework/pools/qm_ui_pool.h"

namespace rt::ui {
class UIPanel;
}

// One balloon's record, owned by the panel's registry; field objects and pets keep weak links.
class QmUIFieldBalloonInfo {
 public:
  int32_t SrcLayer = 0;
  rt::Vector3 SrcWorldPos;
  QmBalloonKind Kind = QmBalloonKind::Max;
  int64_t UniqueKey = 0;
  rt::Rect WorldRect;
  rt::Ref<QmUIFieldBalloon> Balloon;
  QmUIFieldBalloon::_OnClick OnClick;
  QmUIFieldBalloon::_OnTweenEnableComplete OnTweenEnabled;
  QmUIFieldBalloon::_OnTweenDisableComplete OnTweenDisabled;
  bool IsRemoveFlag = false;
  bool IsEffectOn = false;
  // What a placed object's depth pass holds weakly; it lives and dies with this record.
  std::shared_ptr<void> DepthLink;
  // The panel's last mapping of the field point: from which point, through which views (the
  // mapping's stamp, none yet) and which placement of the panel, to which point on the panel.
  struct Placed {
    uint64_t views = 0;
    uint64_t panel = 0;
    rt::Vector3 from, local;
  } LastPlaced;

  void SetSpriteDepth(const std::string& sortinglayerName, int32_t& depth) {
    if (Balloon) Balloon->SetSpriteDepth(sortinglayerName, depth);
  }
  void SetSpriteZPos(const std::string& sortinglayerName, int32_t depth, float& zPos) {
    if (Balloon) Balloon->SetSpriteZPos(sortinglayerName, depth, zPos);
  }
};

class QmUIPanelFieldBalloon : public rt::Component {
 public:
  RT_DESCRIBED(QmUIPanelFieldBalloon);
  using Record = std::shared_ptr<QmUIFieldBalloonInfo>;
  using KeyMap = rt::OrderedMap<int64_t, Record>;
  using eTweenSelfState = QmUITweenAnimPlayer::eTweenSelfState;

  // None before the panel exists and after it is destroyed.
  static QmUIPanelFieldBalloon* Get();
  static inline bool IsDestroyAllDespawned = true;
  // Shows or hides the whole layer, every balloon and pointer at once; the records stay.
  static void SetFieldBalloonActive(bool active);

  rt::Ref<rt::ui::UIPanel> MyPanel;
  QmUIPool BalloonPool;
  // One template per kind column of the balloon kinds (kinds may share one).
  rt::Ref<rt::GameObject> Button_OpenZone, Button_EditZone, UI_UpgradeProgress, Button_DefaultBalloonIcon, Dialog,
      FriendVisitHeartBalloon, ShortCutBalloon, UILink_Balloon, Button_Cash_Food, Indicator_Inven_Free,
      Button_SummonNPC_Spawn, Button_SummonNPC_Despawn, AmpouleBalloon, ObjectXBalloon, HottimeEventBalloon,
      ExploreBalloon;
  rt::OrderedMap<QmBalloonKind, KeyMap> KindDic;

  // Creates or refreshes the record of the kind and key; an existing one keeps its widget.
  Record AddBalloon(QmBalloonKind kind, int64_t uniqueKey, int32_t srcLayer, rt::Vector3 worldPos,
                    eTweenSelfState tweenSelfState, QmUIFieldBalloon::_OnClick onClick,
                    QmUIFieldBalloon::_OnTweenEnableComplete onTweenEnabled,
                    QmUIFieldBalloon::_OnTweenDisableComplete onTweenDisabled, bool effectOn);
  // Spawns a missing widget and moves the widget over the record's field point.
  void UpdateBalloonTransform(QmUIFieldBalloonInfo& info);
  // The same within a pass over many records, after its first point: only placements moved since.
  void UpdateBalloonTransform(QmUIFieldBalloonInfo& info, QmUtil::FieldToUiMapping& toUi);
  // Both: the widget (spawned when missing, which it returns) set over the UI point.
  bool PlaceBalloon(QmUIFieldBalloonInfo& info, rt::Vector3 ui);
  QmUIFieldBalloon* SpawnBalloon(QmBalloonKind kind, int64_t uniqueKey, rt::Vector3 localPos,
                                 QmUIFieldBalloon::_OnClick onClick,
                                 QmUIFieldBalloon::_OnTweenEnableComplete onTweenEnabled,
                                 QmUIFieldBalloon::_OnTweenDisableComplete onTweenDisabled, bool effectOn);
  Record GetBalloonInfo(QmBalloonKind kind, int64_t uniqueKey) const;
  QmUIFieldBalloon* GetBallon(QmBalloonKind kind, int64_t uniqueKey) const;

  bool CloseBalloon(QmBalloonKind kind, int64_t uniqueKey);
  // Hides with the disable tween (whose end removes it), or removes at once without one.
  bool CloseBalloon(const Record& info);
  void CloseBalloonAll(QmBalloonKind kind);
  bool RemoveBalloon(QmBalloonKind kind, int64_t uniqueKey);
  // Every balloon of the kind, and the kind itself.
  bool RemoveBalloon(QmBalloonKind kind);
  // Mark and sweep: mark every record of the kind, add again those that stay, remove the rest.
  void SetRemoveFlagAll(QmBalloonKind kind);
  void DoRemoveByFlag(QmBalloonKind kind);
  // The widget goes back to the pool; the record stays (and gets a new widget next frame).
  bool DespawnBalloon(QmBalloonKind kind, int64_t uniqueKey);
  void SetActiveBalloonAll(QmBalloonKind kind, bool active);
  void DestroyAllDespawned();

  // A dialogue line over a dialogue spot (keyed by the spot's object), grown in from hidden with
  // its new text; none in edit mode.
  Record AddDialogBalloon(rt::GameObject* spot, const std::string& text);

  void OnClick_DefaultBalloonIcon(QmBalloonKind kind, int64_t uniqueKey);
  void OnTweenDisable_DefaultBalloonIcon(QmBalloonKind kind, int64_t uniqueKey) { RemoveBalloon(kind, uniqueKey); }
  void OnClick_OpenZone(QmBalloonKind kind, int64_t uniqueKey);

  // The template of a kind (kinds outside the table take the default icon's).
  rt::GameObject* TemplateOf(QmBalloonKind kind) const;
  // Re-projects every balloon (the per-frame pass, also run by LateUpdate while playing).
  void UpdateAllBalloonTransforms();

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  // PlaceBalloon with the point already on the panel.
  bool PlaceBalloonAt(QmUIFieldBalloonInfo& info, rt::Vector3 local);
  void Despawn(QmUIFieldBalloonInfo& info);
  void RouteDefaultTap(QmBalloonKind kind, int64_t uniqueKey);

  // The carpet and flat views hide the whole panel, the normal view shows it again.
  rt::ScopedConnection viewModes_;
  // A shortcut balloon's back key ends the pointing: every shortcut balloon goes.
  rt::ScopedConnection shortcutBackKey_;
  // The per-frame pass's mapping, kept across frames so that its views' stamp tells a still
  // frame's points from moved ones.
  QmUtil::FieldToUiMapping toUi_;
};

// The scripted talkers' dialogue lines on the panel (none while the home has no panel).
class QmFieldDialogBalloons final : public IQmUIFieldBalloonPanel {
 public:
  bool AddDialogBalloon(rt::GameObject* target, const std::string& text) override;
  void CloseDialogBalloon(rt::GameObject* target) override;
};
