#pragma once
// Speech balloons over the characters of the field: the balloon window (name, title, a line of
// speech for a while, an emotion icon) and the manager that takes balloons from its pool and
// keeps their draw order, so that balloons lower on the screen cover those above them; and the
// scripted talker that shows a fixed sequence of lines over a field object.

#include <cfloat>
#include <functional>
#include <string>
#include <vector>

#include "runtime/base/seam.h"
#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/color.h"
#include "runtime/engine/object.h"
#include "runtime/engine/routine.h"
#include "ui_base/framework/qm_ui_window.h"

class QmUITweenAnimPlayer;
namespace rt {
class Collider;
class Collider2D;
class GameObject;
class SpawnPool;
}  // namespace rt
namespace rt::ui {
class UILabel;
class UIPanel;
class UISprite;
}  // namespace rt::ui

namespace rt {
class Camera;
}

class QmUIWindowBalloonDialog : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowBalloonDialog);
  enum class ePrefabKind { Dialog01 = 0, Dialog02 = 1 };
  enum class eDialogStatus { None = 0, ShowAction = 1, Show = 2, HideAction = 3, Hide = 4 };
  using _Dialog_OnClick = std::function<void()>;
  static constexpr float kNever = FLT_MAX;

  _Dialog_OnClick OnClickFunc;
  rt::Ref<rt::ui::UILabel> Label_Name, Label_Title, Label_Dialog;
  // Re-lays the balloon's widgets after a text change: the object of the widget kit's child
  // aligner, which answers the message "ReAlign".
  rt::Ref<rt::GameObject> Align;
  // The players that show and hide the speech part; when the template names none, those under
  // the child "Dialog" are taken at wake.
  std::vector<QmUITweenAnimPlayer*> Dialog_TweenPlayerList;
  rt::Ref<QmUISubState> Dialog_SubState;
  rt::Ref<rt::GameObject> EmotionBalloon;
  rt::Ref<rt::ui::UISprite> EmotionIcon;
  std::vector<rt::ui::UIPanel*> PanelList;
  bool AutoHideDialog = false;
  float AutoHideDialogDuration = kNever;
  float ElapsedDailogSeconds = 0;
  float Dialog_SelfEnableTween_Duration = 0;
  float Dialog_SelfDisableTween_Duration = 0;
  ePrefabKind PrefabKind = ePrefabKind::Dialog01;

  eDialogStatus CurrentDialogStatus() const { return mStatus; }
  bool IsSpawned() const { return mSpawned; }

  void Init(ePrefabKind kind);
  void SetName(const std::string& charName, const std::string& title, rt::Color NameColor, bool withAlign);
  void SetDialogText(const std::string& subState, const std::string& msg, float duration, _Dialog_OnClick onClick,
                     bool allowOverlapTweenEnable, bool allowOverlapTweenDisable);
  void SetDialogEmotion(const std::string& subState, const std::string& IconName, float duration);
  void CloseEmotion();
  void CloseBalloon(bool instant);
  // Numbers the balloon's panels from `depth` on, in their order; `depth` ends past the last.
  void SetPanelDepth(int& depth);
  void SettingCollider(bool enable);
  void SetDialogStatus_Show() { mStatus = eDialogStatus::Show; }
  void SetDialogStatus_Hide() { mStatus = eDialogStatus::Hide; }
  void OnClick_Dialog();

  void OnAwakeUI() override;
  void OnHideAfter() override;
  void OnUpdateUI() override;

 protected:
  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;

 private:
  friend class QmUIGlobalDialogMgr;  // marks the balloon spawned also when the notices miss it
  void ReAlign();
  void HideSpeech();
  void PlayAllSelf(bool instant, bool simulate);

  eDialogStatus mStatus = eDialogStatus::None;
  bool mSpawned = false;
  std::vector<rt::Collider*> MyColliders;
  std::vector<rt::Collider2D*> MyCollider2Ds;
};

class QmUIGlobalDialogMgr : public rt::Component {
 public:
  RT_DESCRIBED(QmUIGlobalDialogMgr);
  static QmUIGlobalDialogMgr* Get();
  static bool IsInstancing();
  // Forgets the instance, destroying its object.
  static void Reset();

  // The balloons' own camera, under the windows' camera: a window covers the balloons whatever
  // depths their panels are numbered with.
  rt::Ref<rt::Camera> HudCamera;
  rt::Ref<rt::SpawnPool> DialogPool;
  rt::Ref<rt::GameObject> Dialog_01, Dialog_02;
  int DialogStartDepth = 100;
  std::vector<rt::Ref<QmUIWindowBalloonDialog>> UsedBalloonList;

  QmUIWindowBalloonDialog* Spawn_Dialog(QmUIWindowBalloonDialog::ePrefabKind kind);
  void Despawn_Dialog(QmUIWindowBalloonDialog* dialog);
  void Init() {}
  // The per-frame order: higher balloons first, each balloon's panels numbered on from
  // DialogStartDepth (a depth that moves re-sorts the toolkit's panels).
  void SortBalloons();

 protected:
  void Awake() override;
  void LateUpdate() override { SortBalloons(); }
  void OnDestroy() override;
  void OnApplicationQuit() override;
};

struct QmUIDialogData {
  std::string DisplayText;
  float DisplaySeconds = 5;
  float WaitSeconds = 1;
};

// What the scripted talker asks of the field's balloon layer (none until the field has one:
// the talker waits). The talker's object is the balloon's key.
class IQmUIFieldBalloonPanel {
 public:
  virtual ~IQmUIFieldBalloonPanel() = default;
  // A dialogue balloon over `target` with the text; false when none is shown (in the home's
  // edit mode, or while the field has no balloon layer).
  virtual bool AddDialogBalloon(rt::GameObject* target, const std::string& text) = 0;
  virtual void CloseDialogBalloon(rt::GameObject* target) = 0;
};
rt::Seam<IQmUIFieldBalloonPanel>& UIFieldBalloonPanelSeam();

class QmUIDialogBalloonHandler : public rt::Component {
 public:
  RT_DESCRIBED(QmUIDialogBalloonHandler);
  float StartWaitSeconds = 10;
  std::vector<QmUIDialogData> TextList;

 protected:
  void Start() override;

 private:
  rt::Routine _PlayDialog();
};
