#pragma once
// The common UI layer over every scene: the input lock, the two packet-wait windows, the message
// boxes (pooled, refused when the same box is open or asked too early, stacked by panel depth,
// first to answer the back key), notices, the loading screen and the fades. Built-in template
// "Prefabs_UI_Common/UI_Common", kept across scene loads. Main thread only.
//
// Input locks and packet waits are holds of QmUiServices: each raise gives its own hold, the
// lock stays while any hold lives and a window shows while a hold of its kind lives, so a
// caller's every exit path (success, failure, time-out, a stopped routine) releases it.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/base/ordered_map.h"
#include "runtime/base/signal.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/color.h"
#include "runtime/engine/math/vector3.h"
#include "runtime/engine/routine.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "gamedata/tables/ref_cmd_result.h"
#include "gamedata/tables/ref_game_string.h"
#include "ui_base/framework/common/qm_ui_message_box.h"
#include "ui_base/framework/common/qm_ui_window_loading.h"
#include "ui_base/framework/window_manager/qm_ui_window_data.h"

class QmTask_Base;
class QmProgressPrint;
class QmTaskGroup;

namespace rt {
class Camera;
class GameObject;
class SpawnPool;
class Transform;
namespace ui {
class UIPanel;
class UISprite;
class UILabel;
}  // namespace ui
}  // namespace rt

class QmUIGlobalCommon : public rt::Component {
 public:
  RT_DESCRIBED(QmUIGlobalCommon);
  using ReceiveFun = QmUIMessageBox::OnDelegateEvenHandler;
  using Kind = QmUIMessageBox::Kind;
  using Ref_MessageBox = Quenmar::GameData::Ref_MessageBox;
  using Ref_FreeBundleString = Quenmar::GameData::Ref_FreeBundleString;
  using Ref_GameString = Quenmar::GameData::Ref_GameString;
  using Ref_CmdResult = Quenmar::GameData::Ref_CmdResult;
  using TaskList = std::vector<std::shared_ptr<QmTask_Base>>;

  enum class eLoadingStatus : int32_t { None = 0, Start = 1, FadeIn = 2, Doing = 3, FadeOut = 4, Complete = 5 };
  enum eQmLoadingOption : int32_t {
    LoadLevel = 1,
    MainLoadingWindow = 2,
    MinSeconds = 4,
    FadeInOut = 8,
    Tip_Priority = 16,
    Tip_Random = 32,
  };
  enum class eQmSceneType : int32_t { None = 0, MainPrologue = 1, MainLogin = 2, MainRoom = 3, MainPlatform = 4 };

  static inline std::string PrefabPath = "Prefabs_UI_Common/UI_Common";
  static constexpr float MainLoadingRatio = 0.8f;
  static constexpr float ResourceLoadingRatio = 0.2f;
  // Keyed boxes are refused until the game status is past VersionCheck (FlowStateSeam).

  // Made on first use from the built-in template; none (reported) when it is missing.
  static QmUIGlobalCommon* Get();
  static bool IsInstancing();
  static void Reset();
  void Init() {}

  // Template data.
  rt::Ref<rt::ui::UIPanel> m_GlobalInputLockPanel;
  rt::Ref<rt::SpawnPool> m_MessageBoxSpawnPool;
  std::string m_MessageBox;  // the box template in the UI bundle
  int32_t m_MessageBoxPanelDepth = 0;
  QmUIWindowPrefab m_Global_Notify_Window_Prefab;
  rt::Ref<rt::ui::UIPanel> FadeInOut_Panel;
  rt::Ref<rt::ui::UISprite> FadeInOut_Image;
  float FadeInOut_DefaultDuration = 0.3f;
  QmUIWindowPrefab MainLoadingWindowPrefab;
  std::vector<QmUIWindowPrefab> LoadingWindowPrefabs;
  float LoadingMinSeconds = 2;
  QmUIWindowPrefab PacketWaitWindow;
  QmUIWindowPrefab PacketWaitPlatform;
  // The pool of UI templates attached to other panels (served by the attach layer).
  rt::Ref<rt::SpawnPool> m_UICommonPool;
  QmUIWindowPrefab m_NoticeBarWindowPrefab;
  QmUIWindowPrefab PermissionWindow;
  rt::Ref<rt::ui::UILabel> m_VersionText, m_FpsText, m_SelectObjectText;
  rt::Ref<rt::ui::UIPanel> m_FpsPanel;

  // ---- templates attached to other panels (the common pool) ----
  // A copy of `prefab` from m_UICommonPool under `attachTrans`, its panels renumbered above the
  // nearest parent panel; none when the template, the pool, the transform or a parent panel is
  // missing. The attach layer (QmUIPrefabAttachInfo) uses the same pool.
  rt::ui::UIPanel* Spawn_UIPrefab(rt::GameObject* prefab, rt::Transform* attachTrans, rt::Vector3 pos,
                                  rt::Vector3 angle, rt::Vector3 scale, int addPanelDepth,
                                  bool applyFirstWidgetPivot, rt::ui::UIWidget::Pivot pivot);
  void Despawn_UIPrefab(rt::Transform* instTrans);

  // ---- windows kept here, and the debug display ----
  QmUIWindow* WindowNoticeBar();
  void ShowPermissionWindow(bool bShow);
  bool IsShowPermissionWindow() const { return !PermissionWindow.PrefabObject.empty() && PermissionWindow.IsShowWindow(); }
  bool IsShowVersion() const { return m_IsShowVersion; }
  void SetIsShowVersion(bool show);
  void ShowGameSystemInfo();
  bool IsShowFps() const { return m_IsShowFps; }
  void SetIsShowFps(bool show);
  void InitFps();
  // One frame counted; once a second the FPS label shows "FPS {0}".
  void UpdateFps();

  rt::Camera* MyCamera();

  // ---- input lock and packet waits ----
  [[nodiscard]] QmPacketWaitHold GlobalInputLock(eQmLock key) { return QmUiServices::RaiseInputLock(key); }
  bool IsGlobalInputLock(eQmLock key) const { return QmUiServices::IsInputLockHeld(key); }
  bool IsAnyGlobalInputLock() const { return QmUiServices::IsInputLocked(); }
  void ClearGlobalInputLock() { QmUiServices::ClearGlobalInputLock(); }
  void UpdateGlobalInputLock();
  [[nodiscard]] QmPacketWaitHold SetActivePacketWaitWindow(eQmLock key) { return QmUiServices::RaisePacketWait(key); }
  bool IsPacketWaitWindow(eQmLock key) const { return QmUiServices::IsPacketWaitHeld(key); }
  bool IsShowPacketWaitWindow() const { return QmUiServices::IsPacketWaitShown(); }
  void ClearPacketWaitWindow() { QmUiServices::ClearPacketWaitWindow(); }
  void UpdatePacketWaitWindow();
  [[nodiscard]] QmPacketWaitHold SetActivePacketWaitPlatform(eQmLock key) {
    return QmUiServices::RaisePacketWaitPlatform(key);
  }
  bool IsShowPacketWaitPlatformWindow() const { return QmUiServices::IsPacketWaitPlatformShown(); }
  void ClearPacketWaitPlatform() { QmUiServices::ClearPacketWaitPlatform(); }
  void UpdatePacketWaitPlatform();

  // ---- message boxes ----
  bool IsHaveMsgBox(Ref_MessageBox refMsgBox) const;
  bool IsHaveMsgBox(Kind messageBoxType, const std::string& outputString) const;
  bool IsHaveMsgBox(Ref_FreeBundleString freeBundleString) const;
  bool IsHaveMsgBox(const QmUIMessageBox* targetMsgBox) const;
  // Boxes on screen in registry order; empty when there is none.
  std::vector<QmUIMessageBox*> GetMsgBox() const;
  QmUIMessageBox* GetMsgBox(Ref_MessageBox refMsgBox) const;
  QmUIMessageBox* GetMsgBox(Ref_FreeBundleString freeBundleString) const;
  void AddMsgBox(QmUIMessageBox* msgBox);
  bool RemoveMsgBox(QmUIMessageBox* msgBox);
  QmUIMessageBox* Spawn_MsgBox(const std::string& prefab);
  void Despawn_MsgBox(QmUIMessageBox* msgBox);
  // The top box answers the back key; false when none is registered.
  bool ExecuteBackButton();

  // The general form; `formattedText`, when given, is shown instead of formatting the inserts.
  QmUIMessageBox* MsgBox(Kind messageBoxType, const std::string& outputString, bool ignoreBackButton = false,
                         const std::string& addString = {}, ReceiveFun fun = {},
                         const std::vector<std::string>& insertStrings = {}, const std::string* formattedText = nullptr);
  // The keyed forms; `formattedText`, when given, is the row's text already formatted by the
  // text lookup (number formats and tags applied), shown instead of formatting the inserts.
  QmUIMessageBox* MsgBox(Ref_MessageBox stringID, ReceiveFun fun = {}, const std::vector<std::string>& insertStrings = {},
                         const std::string* formattedText = nullptr);
  QmUIMessageBox* MsgBoxAddString(Ref_MessageBox stringID, const std::string& addString, ReceiveFun fun = {},
                                  const std::vector<std::string>& insertStrings = {},
                         const std::string* formattedText = nullptr);
  QmUIMessageBox* MsgBox(Ref_GameString stringID, ReceiveFun fun = {}, const std::vector<std::string>& insertStrings = {},
                         const std::string* formattedText = nullptr);
  QmUIMessageBox* MsgBox(Ref_CmdResult stringID, ReceiveFun fun = {}, const std::vector<std::string>& insertStrings = {},
                         const std::string* formattedText = nullptr);
  QmUIMessageBox* MsgBox(Ref_FreeBundleString stringID, ReceiveFun fun = {},
                         const std::vector<std::string>& insertStrings = {},
                         const std::string* formattedText = nullptr);
  QmUIMessageBox* MsgBoxAddString(Ref_FreeBundleString stringID, const std::string& addString, ReceiveFun fun = {},
                                  const std::vector<std::string>& insertStrings = {},
                         const std::string* formattedText = nullptr);
  // Runs while the box is open (at once done when none opened): a flow waits on it.
  static rt::Routine _MsgBox(rt::Ref<QmUIMessageBox> box);
  const std::string& LastNoticeText() const { return lastNotice; }

  // ---- loading screen and fades ----
  void Loading(eQmSceneType sceneType, int32_t loadingOption, TaskList prevTasks = {}, TaskList nextTasks = {});
  void InitLoading();
  void InitLoadingUI(eQmSceneType sceneType, int32_t loadingOption);
  eLoadingStatus LoadingStatus() const { return m_LoadingStatus; }
  void SetLoadingStatus(eLoadingStatus status) { m_LoadingStatus = status; }
  bool IsLoadingMode() const { return m_LoadingStatus != eLoadingStatus::None && m_LoadingStatus != eLoadingStatus::Complete; }
  void SetMainLoadingProgressValue(float percentage, bool IgnoreTip);
  void SetResourceLoadingProgressValue(float percentage, bool IgnoreTip);
  void SetProgressValue();
  void SetMainLoading_ProgressPrintZero();
  void SetMainLoading_ProgressPrintMax();
  void SettingLoadingImage();
  void OnLoadingEnd();
  bool ResourceLoadingTaskGroup(const TaskList& tasks);
  void AddTaskAtNext_Or_Insert(std::shared_ptr<QmTask_Base>& lastTask, std::shared_ptr<QmTask_Base> currentTask);
  QmUIWindowLoading* LoadingWindow() const { return m_LoadingWindow.Get(); }
  float LoadingStartTime = 0;
  float MainLoadingProgress() const { return mainLoadingProgress; }
  float ResourceLoadingProgress() const { return resourceLoadingProgress; }

  rt::Routine _Waiting_LoadingWindow_Show();
  rt::Routine _Waiting_MinSeconds();
  rt::Routine _Waiting_LoadingWindow_Hide();
  rt::Routine _FadeOut(float duration, rt::Color color);
  rt::Routine _FadeIn(float duration);
  rt::Routine ScreenShotFadeInOut(float duration);
  rt::RoutineHandle FadeOut(float duration, rt::Color color) { return StartRoutine(_FadeOut(duration, color)); }
  rt::RoutineHandle FadeIn(float duration) { return StartRoutine(_FadeIn(duration)); }

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  QmUIMessageBox* OpenSpawned(QmUIMessageBox* box, bool shown);
  bool BoxesRefusedEarly(const char* idKind, const char* idName) const;
  void Notice(const std::string& text);

  rt::Ref<rt::Camera> mMyCamera;
  rt::Ref<QmUIWindow> m_WindowNoticeBar;
  bool m_IsShowVersion = true, m_IsShowFps = true;
  float timeA = 0;
  int fps = 0, lastFPS = 0;
  rt::Connection sceneLoaded;
  rt::OrderedMap<int, rt::Ref<QmUIMessageBox>> m_MessageBoxDic;
  // Each box added hands itself back here after it hides (one link a box, the latest add).
  std::map<QmUIMessageBox*, rt::ScopedConnection> m_MessageBoxReleases;
  std::string lastNotice;
  rt::Ref<QmUIWindowLoading> m_LoadingWindow;
  std::string m_LoadLevelName;
  int32_t m_LoadingOption = 0;
  std::shared_ptr<QmProgressPrint> MainLoading_ProgressPrint;
  eLoadingStatus m_LoadingStatus = eLoadingStatus::None;
  float mainLoadingProgress = 0, resourceLoadingProgress = 0;
  rt::Ref<QmTaskGroup> m_ResourceLoadingTaskGroup;
  std::shared_ptr<QmProgressPrint> m_ResourceLoading_ProgressPrint;
};
