#pragma once
// Named tween sets and the player that runs them. The library holds button sets (one
// description per button state), window sets (show, show action, hide, hide action) and self
// sets (enable, disable, loop) by name; a player on an object names one window set and one self
// set and may override each slot with a description of its own. Windows show and hide through
// the window slots; widgets show and hide themselves through the self slots.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/base/enum_names.h"
#include "runtime/base/members_decl.h"
#include "foundation/util/qm_mono_singleton.h"
#include "runtime/engine/component.h"
#include "runtime/ui/events/event_delegate.h"
#include "ui_base/shared/qm_ui_tween_transform.h"

// The names of the library's sets: a lookup by member uses the member's name.
#define QM_UI_TWEEN_BUTTON_MEMBERS(X)                                                                   \
  X(None, 0) X(Default, 1) X(Normal_L_Out, 2) X(Normal_L_Cover, 3) X(Normal_S_Out, 4) X(Normal_S_Cover, 5) \
  X(Round_L_Scale, 6) X(Round_L_offset, 7) X(Square_L_Out, 8) X(Square_L_Cover, 9) X(Default_ScaleUP, 10)
#define QM_UI_TWEEN_WIDGET_MEMBERS(X)                                                                       \
  X(None, 0) X(Default, 1) X(HUD_Top, 2) X(HUD_Bottom, 3) X(HUD_Shadow, 4) X(SCREEN_Dark, 5) X(Hold_Timer, 6) \
  X(Bottom_Inven, 7) X(Balloon_01, 8) X(Tooltip_Scale_01, 9)
#define QM_UI_TWEEN_SELF_MEMBERS(X) \
  X(None, 0) X(Default, 1) X(TooltipDown, 2) X(Bottom_inven_toggle, 3) X(Bottom_button, 4) X(Flicker, 5)
RT_ENUM(eQmUITweenButton, int32_t, QM_UI_TWEEN_BUTTON_MEMBERS);
RT_ENUM(eQmUITweenWidget, int32_t, QM_UI_TWEEN_WIDGET_MEMBERS);
RT_ENUM(eQmUITweenSelf, int32_t, QM_UI_TWEEN_SELF_MEMBERS);

class QmUITweenAnimData : public QmUITweenTransformData {
 public:
  RT_DESCRIBED(QmUITweenAnimData);
  enum eOption : int32_t { AniName = 1, WorldFlag = 2, UnitTransform = 4, UnitValue = 8, Method = 16, Curve = 32, Bezier = 64 };
  QmUITweenAnimData() : QmUITweenTransformData(eCalculateType::None) {}
  bool UseData = false;
  int32_t DrawOption = UnitValue | Method | Curve;
  std::string SoundTypeName;
  void PlaySound() const;
};
using QmUITweenAnimDataPtr = std::shared_ptr<QmUITweenAnimData>;

struct QmUITweenButtonData {
  RT_DESCRIBED(QmUITweenButtonData);
  std::string TweenName;
  bool IsEditorRemove = false;
  QmUITweenAnimDataPtr normalData = std::make_shared<QmUITweenAnimData>(), hoverData = std::make_shared<QmUITweenAnimData>(),
                       pressedData = std::make_shared<QmUITweenAnimData>(), disableData = std::make_shared<QmUITweenAnimData>(),
                       clickData = std::make_shared<QmUITweenAnimData>();
  bool IsTweenColor() const;
};
struct QmUITweenWidgetData {
  RT_DESCRIBED(QmUITweenWidgetData);
  std::string TweenName;
  bool IsEditorRemove = false;
  QmUITweenAnimDataPtr showData = std::make_shared<QmUITweenAnimData>(), showActionData = std::make_shared<QmUITweenAnimData>(),
                       hideData = std::make_shared<QmUITweenAnimData>(), hideActionData = std::make_shared<QmUITweenAnimData>();
};
struct QmUITweenSelfData {
  RT_DESCRIBED(QmUITweenSelfData);
  std::string TweenName;
  bool IsEditorRemove = false;
  QmUITweenAnimDataPtr enableData = std::make_shared<QmUITweenAnimData>(), disableData = std::make_shared<QmUITweenAnimData>(),
                       loopData = std::make_shared<QmUITweenAnimData>();
};

// Plain bundles of a set's descriptions, shared with the set (tooling reads them side by side).
struct QmUITweenWidgetDataProxy {
  explicit QmUITweenWidgetDataProxy(const QmUITweenWidgetData& set)
      : showData(set.showData), showActionData(set.showActionData), hideData(set.hideData),
        hideActionData(set.hideActionData) {}
  QmUITweenAnimDataPtr showData, showActionData, hideData, hideActionData;
};
struct QmUITweenSelfProxy {
  explicit QmUITweenSelfProxy(const QmUITweenSelfData& set) : enableData(set.enableData), disableData(set.disableData) {}
  QmUITweenAnimDataPtr enableData, disableData;
};

// The shared library of sets. Made on first use from its template "Singleton/QmUITweenAnimManager"
// (bundle kind Singleton_UITweenAnim) once the game status is past the asset-bundle set-up
// (UIGameStatusSeam, which the game status answers), or by a maker tests install
// instead; none before, when the template has no library, or after quit.
class QmUITweenAnimManager : public QmMonoSingleton {
 public:
  RT_DESCRIBED(QmUITweenAnimManager);
  using Maker = std::function<QmUITweenAnimManager*()>;
  static QmUITweenAnimManager* Get();
  static bool IsInstancing() { return m_InstancePlaying.Get() != nullptr; }
  static void SetMaker(Maker maker);
  // The library's template made into an object; none while the status check says no.
  static QmUITweenAnimManager* MakeFromTemplate();
  // Forgets the library and the maker (tests).
  static void Reset();

  std::vector<std::shared_ptr<QmUITweenButtonData>> UITweenButtonDatas;
  std::vector<std::shared_ptr<QmUITweenWidgetData>> UITweenWidgetDatas;
  std::vector<std::shared_ptr<QmUITweenSelfData>> UITweenCustomDatas;
  bool IsDirty = false;

  std::shared_ptr<QmUITweenButtonData> GetButtonData(const std::string& name, bool forceMake = false);
  std::shared_ptr<QmUITweenWidgetData> GetWidgetData(const std::string& name, bool forceMake = false);
  std::shared_ptr<QmUITweenSelfData> GetSelfData(const std::string& name, bool forceMake = false);
  // By member: the member's name (a value no member has finds nothing).
  std::shared_ptr<QmUITweenButtonData> GetButtonData(eQmUITweenButton type, bool forceMake = false);
  std::shared_ptr<QmUITweenWidgetData> GetWidgetData(eQmUITweenWidget type, bool forceMake = false);
  std::shared_ptr<QmUITweenSelfData> GetSelfData(eQmUITweenSelf type, bool forceMake = false);
  void ArrayToDic();

 protected:
  void Awake() override { ArrayToDic(); }
  void OnDestroy() override;

 private:
  static rt::Ref<QmUITweenAnimManager> m_InstancePlaying;
  std::map<std::string, std::shared_ptr<QmUITweenButtonData>> UITweenButtonDataDic;
  std::map<std::string, std::shared_ptr<QmUITweenWidgetData>> UITweenWidgetDataDic;
  std::map<std::string, std::shared_ptr<QmUITweenSelfData>> UITweenCustomDataDic;
  bool mHasTables = false;
};

class QmUITweenAnimPlayer : public rt::Component {
 public:
  RT_DESCRIBED(QmUITweenAnimPlayer);
  enum class eTweenWidgetState : int32_t { None = 0, Show = 1, ShowAction = 2, Hide = 3, HideAction = 4, Max = 5 };
  enum class eTweenSelfState : int32_t { None = 0, Enable = 1, Disable = 2, Loop = 3, Max = 4 };

  QmUITweenAnimPlayer();

  std::string widgetTypeName;
  std::string selfTypeName;
  int executeOrder = 0;
  float selfEnableDelaySeconds = 0, selfDisableDelaySeconds = 0;
  bool selfDisableWithInActive = true;
  bool waitInvoke = false;
  QmUITweenAnimDataPtr widget_ShowData, widget_HideData, widget_ShowActionData, widget_HideActionData;
  QmUITweenAnimDataPtr self_EnableData, self_DisableData, self_LoopData;

  bool WidgetTypeIsNone() const { return widgetTypeName.empty() || widgetTypeName == "None"; }
  bool SelfTypeIsNone() const { return selfTypeName.empty() || selfTypeName == "None"; }
  bool IsHaveWidgetTween() const;
  bool IsHaveSelfTween() const;
  bool IsHaveWidgetData(eTweenWidgetState s) const;
  bool IsHaveSelfData(eTweenSelfState s) const;

  QmUITweenAnimDataPtr GetAnimData_WidgetShow() const;
  QmUITweenAnimDataPtr GetAnimData_WidgetShowAction() const;
  QmUITweenAnimDataPtr GetAnimData_WidgetHide() const;
  QmUITweenAnimDataPtr GetAnimData_WidgetHideAction() const;
  QmUITweenAnimDataPtr GetAnimData_SelfEnable() const;
  QmUITweenAnimDataPtr GetAnimData_SelfDisable() const;
  QmUITweenAnimDataPtr GetAnimData_SelfLoop() const;

  float WidgetShowActionTotalDuration() const;
  float WidgetHideActionTotalDuration() const;
  float SelfEnableTotalDuration() const;
  float SelfDisableTotalDuration() const;
  float SelfLoopTotalDuration() const;
  float GetTweenSelfDuration(eTweenSelfState s) const;
  void SetSelfEnableDataDuration(float d);

  void Play_Window_Show(bool instant) { PlayWindow(GetAnimData_WidgetShow(), instant); }
  void Play_Window_ShowAction(bool instant) { PlayWindow(GetAnimData_WidgetShowAction(), instant); }
  void Play_Window_Hide(bool instant) { PlayWindow(GetAnimData_WidgetHide(), instant); }
  void Play_Window_HideAction(bool instant) { PlayWindow(GetAnimData_WidgetHideAction(), instant); }
  bool Play_Window_ShowActionShow();
  bool Play_Window_HideActionHide();

  void SetActiveWithTween(bool active, bool instant, bool isSimulate);
  void SelfEnable() { SetActiveWithTween(true, false, false); }
  void SelfDisable() { SetActiveWithTween(false, false, false); }
  void SelfToggle();
  void SetSelfTweenAnimation(eTweenSelfState state, bool instant, bool isSimulate);
  bool ApplyBeginValue(eTweenSelfState state);
  eTweenSelfState GetTweenSelfState() const { return tweenSelfState; }
  bool IsWidgetTweenEnabled() const;
  bool IsSelfTweenEnabled() const;
  // A self enable or disable waits for its delay.
  bool HasPendingInvoke() const { return mPending != Pending::None; }
  // Drops a waiting self enable or disable and the finish handler of a running one, so a
  // later run on the same tween component does not finish it (the object keeps its activity).
  void CancelSelfTween();

  void Stop_TweenTrasnform(const std::vector<QmUITweenAnimDataPtr>& animDatas);
  void Stop_TweenTrasnform_Other(const QmUITweenAnimDataPtr& animData);
  void Invoke_TweenSelfEnable() { Invoke_TweenSelfEnable_Param(false, false); }
  void Invoke_TweenSelfDisable() { Invoke_TweenSelfDisable_Param(false, false); }
  void Invoke_TweenSelfEnable_Param(bool instant, bool isSimulate);
  void Invoke_TweenSelfDisable_Param(bool instant, bool isSimulate);
  void Play_TweenSelfLoop();
  void OnTweenEnableFinish();
  void OnTweenDisableFinish();

  QmUITweenTransform* MyTweener() const { return mMyTweener.Get(); }
  // Gathers the own descriptions (done when the component is created; again after code set them).
  void GatherAnimData();

 protected:
  void Awake() override { GatherAnimData(); }
  void Update() override;
  void OnDisable() override;

 private:
  enum class Pending { None, Enable, Disable };
  void PlayWindow(const QmUITweenAnimDataPtr& d, bool instant);
  QmUITweenAnimDataPtr SlotData(const QmUITweenAnimDataPtr& own, int slot, bool self) const;
  void Schedule(Pending p, float seconds);
  // Runs a self enable or disable tween of `d` (state Enable or Disable).
  void BeginSelfTween(const QmUITweenAnimDataPtr& d, eTweenSelfState state, bool instant, bool isSimulate);

  std::vector<QmUITweenAnimDataPtr> tweenAnimDataList;
  rt::Ref<QmUITweenTransform> mMyTweener;
  eTweenSelfState tweenSelfState = eTweenSelfState::None;
  Pending mPending = Pending::None;
  float mPendingLeft = 0;
  rt::ui::EventDelegate mOnEnableFinish, mOnDisableFinish, mOnShowActionShow, mOnHideActionHide;
};
