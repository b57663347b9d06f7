/*
 * Turns window and mode rows into live windows. A name or type finds a row through the maps built
 * in Awake; the row checks the build limits, makes its prefab under the HUD camera on first use
 * and hands the window to QmUIWindow to show or close. Shows and hides gathered between the begin
 * and end of a batch run as one routine that hides, waits and then shows. There is a single
 * manager, made on the first Get, and windows reach it through ManagerNeighbours, which does not
 * make one.
 */
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"

#include <algorithm>

#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/base/text.h"
#include "runtime/engine/application.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/time.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/panels/ui_panel.h"
#include "integration/qm_platform_mgr.h"
#include "ui_base/shared/qm_ui_cameras.h"
#include "ui_base/shared/qm_ui_game_status.h"
#include "foundation/debug/qm_debug.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/task/qm_task_window_steps.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_util_resources.h"
#include "ui_base/framework/balloons/qm_ui_balloons.h"
#include "ui_base/framework/modes/qm_ui_mode_stack.h"
#include "ui_base/framework/qm_ui_framework_neighbours.h"
#include "ui_base/shared/qm_ui_tutorial.h"
#include "ui_base/framework/qm_ui_utils.h"
#include "assets/qm_reset_stage.h"

RT_ROOT_RECORD(QmUIWindowData, RT_FIELD(WindowName), RT_FIELD(WindowType), RT_FIELD(PrefabName), RT_FIELD(GroupName),
               RT_FIELD(GroupType), RT_FIELD(LimitOptionOr), RT_FIELD(PerformanceOption),
               RT_FIELD(UseAutoDestroyWhenHide))
RT_ROOT_RECORD(QmUIWindowPrefab, RT_FIELD(PrefabObject))
RT_ROOT_RECORD(QmUIModeWindowInfo, RT_FIELD(WindowName), RT_FIELD(WindowType), RT_FIELD(IsDefaultShow),
               RT_FIELD(UseSubState), RT_FIELD(CustomSubState), RT_FIELD(CustomSubStateByEndMode))
RT_ROOT_RECORD(QmUIModeData, RT_FIELD(ModeName), RT_FIELD(ModeType), RT_FIELD(ShowWindowInfos),
               RT_FIELD(LimitOptionOr))
RT_ROOT_RECORD(QmUIGlobalWindowMgr, RT_FIELD(HudCamera), RT_FIELD(WindowDatas), RT_FIELD(ModeDatas))
RT_COMPONENT(QmUIGlobalWindowMgr)

rt::Signal<void(const std::string&, const QmUIModeArgs&)> QmUIGlobalWindowMgr::OnEvent_ShowHideBatchProcessingBefore;
rt::Signal<void(const std::string&, const QmUIModeArgs&)> QmUIGlobalWindowMgr::OnEvent_ShowHideBatchProcessingAfter;
rt::Signal<void(eQmUILimitOption)> QmUIGlobalWindowMgr::OnEvent_CheckedLimitOption;
rt::Signal<void(eQmUILimitOption, eQmWindowType)> QmUIGlobalWindowMgr::OnEvent_CheckedLimitOption_Window;
rt::Signal<void(eQmUILimitOption, eQmUIMode)> QmUIGlobalWindowMgr::OnEvent_CheckedLimitOption_Mode;
rt::Signal<void(eQmPerformanceOption, eQmPerformanceOption)> QmUIGlobalWindowMgr::OnEvent_PerformanceOption;

namespace {

rt::Ref<QmUIGlobalWindowMgr> gInstance;
// Turned off when the application quits, so that a late Get during shutdown does not build a new
// manager. Reset turns it on again.
bool gAllowMake = true;
// Tells whether gBuildLimitOption holds a computed value; Init and Reset clear it to force a new
// computation.
bool gInitBuildLimitOption = false;
eQmUILimitOption gBuildLimitOption{};

int32_t Bits(eQmUILimitOption o) { return static_cast<int32_t>(o); }

// Removes every occurrence of `from`, searching from the start after each cut, so a match formed
// by joining the remains goes too. `from` must not be empty: an empty text is found at 0 forever.
std::string ReplaceAll(std::string text, const std::string& from) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from)) text.erase(at, from.size());
  return text;
}

std::string NoneIfEmpty(const std::string& s) { return s.empty() || s == "None" ? std::string() : s; }

QmUIWindow* AnyWindow(rt::GameObject* go) { return go->GetComponent<QmUIWindow>(); }

// What the windows ask of the manager.
class ManagerNeighbours : public IQmUIWindowManager {
 public:
  // Every answer here tests IsInstancing before Get, because Get would make the manager. Without a
  // manager the questions answer false and the commands do nothing.
  bool IsLimitedBuild(eQmUILimitOption option) override {
    return QmUIGlobalWindowMgr::IsInstancing() && QmUIGlobalWindowMgr::IsCheckLimitOption(option);
  }
  void OnWindowLimit(eQmUILimitOption option, eQmWindowType type) override {
    if (QmUIGlobalWindowMgr::IsInstancing()) QmUIGlobalWindowMgr::Call_CheckLimitOption_Window(option, type);
  }
  bool IsCheckLimitOption(eQmWindowType type, bool notify) override {
    return QmUIGlobalWindowMgr::IsInstancing() && QmUIGlobalWindowMgr::Get()->IsCheckLimitOption(type, notify);
  }
  void DestroyWindow(eQmWindowType type) override {
    if (QmUIGlobalWindowMgr::IsInstancing()) QmUIGlobalWindowMgr::Get()->DestroyWindow(type);
  }
  bool HasManager() override { return QmUIGlobalWindowMgr::IsInstancing(); }
  bool IsShownWindow(eQmWindowType type) override {
    return QmUIGlobalWindowMgr::IsInstancing() && QmUIGlobalWindowMgr::Get()->IsShowWindow(type);
  }
  void ShowWindow(const std::string& name, bool show, const std::string& custom) override {
    if (QmUIGlobalWindowMgr::IsInstancing()) QmUIGlobalWindowMgr::Get()->ShowWindow(name, show, custom);
  }
  void ToggleWindow(const std::string& name, const std::string& custom) override {
    if (QmUIGlobalWindowMgr::IsInstancing()) QmUIGlobalWindowMgr::Get()->ToggleWindow(name, custom);
  }
  void ShowWindow(eQmWindowType type, bool show, const std::string& custom) override {
    if (QmUIGlobalWindowMgr::IsInstancing()) QmUIGlobalWindowMgr::Get()->ShowWindow(type, show, custom);
  }
  void ToggleWindow(eQmWindowType type, const std::string& custom) override {
    if (QmUIGlobalWindowMgr::IsInstancing()) QmUIGlobalWindowMgr::Get()->ToggleWindow(type, custom);
  }
};

// The batch maps are keyed by instance id, so a window is found without comparing the references.
bool IsIn(const std::map<int, rt::Ref<QmUIWindow>>& map, QmUIWindow* w) {
  return w && map.count(w->GetInstanceID()) != 0;
}

}  // namespace

// ---- rows ----

std::string QmUIWindowData::TemplatePath() const {
  // "Assets/ResourcesAssetBundle/UI/Shop.prefab" becomes "UI/Shop", the form in which the path
  // goes to PrefabToGameObject.
  return ReplaceAll(ReplaceAll(PrefabName, "Assets/ResourcesAssetBundle/"), ".prefab");
}

QmUIWindow* QmUIWindowData::MakeInst(rt::Camera* targetCamera) { return MakeInst(targetCamera, &AnyWindow); }

// `check` decides which window on the new object counts: any QmUIWindow for the plain overload, or
// a particular class when GetWindowAs passes its finder. The result is null when the prefab name
// is empty, the prefab does not load or the check finds nothing.
QmUIWindow* QmUIWindowData::MakeInst(rt::Camera* targetCamera, QmUIWindow* (*check)(rt::GameObject*)) {
  // While this row is being made, a nested call reports itself and returns null instead of
  // building a second window.
  if (bMakeProcess) {
    QmDebug::Fabric_Critical_Exception("QmUIWindowManaget MakeInst function recursive called !!! ");
    return nullptr;
  }
  bMakeProcess = true;
  QmUIWindow* made = nullptr;
  if (!PrefabName.empty()) {
    rt::GameObject* go = QmUtil::PrefabToGameObject(TemplatePath(), eBundleNameType::UI);
    if (go) {
      if (QmUIWindow* w = check(go)) {
        // Stored before the window is attached, so code that asks for the row's instance during
        // AttachToCamera finds this one.
        Instance = w;
        if (targetCamera) go->SetLayerRecursively(targetCamera->GetGameObject()->Layer());
        w->AttachToCamera(targetCamera);
        w->MyWindowType = WindowType;
        w->MyLimitOption = LimitOptionOr;
        // The batch routine later combines this value over all windows it shows.
        w->MyPerformanceOption = static_cast<eQmPerformanceOption>(PerformanceOption);
        w->UseAutoDestroyWhenHide = UseAutoDestroyWhenHide;
        made = w;
      } else if (targetCamera) {
        // Kept under the camera, as the editor's copy would be; nothing is returned.
        go->SetParent(targetCamera->GetGameObject(), false);
        rt::Transform* t = go->GetTransform();
        t->SetLocalPosition(rt::Vector3::Zero());
        t->SetLocalScale(rt::Vector3::One());
        t->SetLocalRotation(rt::Quaternion::Identity());
      }
    }
  }
  // The block above has no early return; one there would leave the flag up and make each later
  // MakeInst of this row return null.
  bMakeProcess = false;
  return made;
}

void QmUIWindowData::Show(bool show, const std::string& customSubState, const std::string& customSubStateByUIMode,
                          rt::Camera* targetCamera) {
  // Closing comes before the limit check, so a window that is already open can be closed even
  // under a limit. Closing never makes a window.
  if (!show) {
    if (Inst()) QmUIWindow::CloseWindow(Inst());
    return;
  }
  // True means refused. The check has already raised the general limit event; the call below adds
  // the event that names the window.
  if (QmUIGlobalWindowMgr::IsCheckLimitOption(LimitOptionOr)) {
    QmUIGlobalWindowMgr::Call_CheckLimitOption_Window(LimitOptionOr, WindowType);
    return;
  }
  if (!Inst()) {
    // A new window is put into its hidden state first, so that ShowWindow below opens it from
    // there like any other hidden window.
    if (QmUIWindow* made = MakeInst(targetCamera)) made->HideForAccess();
  }
  QmUIWindow* w = Inst();
  if (!w) return;
  // Both sub states are set before ShowWindow, so they are in place when the window opens. An
  // empty text or "None" clears the value left by an earlier show.
  w->SetCustomSubState(NoneIfEmpty(customSubState));
  w->SetCustomSubStateByUIMode(NoneIfEmpty(customSubStateByUIMode));
  QmUIWindow::ShowWindow(w);
}

void QmUIWindowData::Toggle(const std::string& customSubState, const std::string& customSubStateByUIMode,
                            rt::Camera* targetCamera) {
  // A row without an instance counts as closed, so the first toggle makes and shows the window.
  Show(!Inst() || !Inst()->IsShowWindow(), customSubState, customSubStateByUIMode, targetCamera);
}

void QmUIWindowData::Destroy() {
  QmUIWindow* w = Inst();
  if (!w) return;
  rt::Object::Destroy(w->GetGameObject());
  // From here Inst() answers null, and the next Show makes a new window.
  Instance = nullptr;
  UIGameStatusSeam()->RequestTextureGC();  // so that memory is released
}

bool QmUIWindowPrefab::IsShowWindow() const { return mWindow && mWindow->IsShowWindow(); }

// Keeps two things: the made object and the window found on it. A later call returns the window
// directly; `targetCamera` therefore matters only until the window has been found.
QmUIWindow* QmUIWindowPrefab::GetWindow(rt::Camera* targetCamera) {
  if (mWindow) return mWindow.Get();
  if (!mInstanceObject) {
    rt::GameObject* go = PrefabObject.empty() ? nullptr : QmUtil::PrefabToGameObject(PrefabObject, eBundleNameType::UI);
    if (!go) return nullptr;
    if (targetCamera) go->SetLayerRecursively(targetCamera->GetGameObject()->Layer());
    // Kept even if no window is found on it below, so another call searches the same object again
    // instead of loading a second copy.
    mInstanceObject = go;
  }
  QmUIWindow* w = mInstanceObject->GetComponent<QmUIWindow>();
  if (!w) return nullptr;
  mWindow = w;
  w->AttachToCamera(targetCamera);
  w->HideForAccess();
  return w;
}

// ---- the instance ----

QmUIGlobalWindowMgr* QmUIGlobalWindowMgr::Get() {
  // After quitting this returns null and makes nothing. Otherwise the first call loads the root
  // prefab, and a failed load is tried again by the next call.
  if (gInstance || !gAllowMake) return gInstance.Get();
  rt::GameObject* go = QmUtil::PrefabToGameObject(RootTemplateName, eBundleNameType::UI);
  if (!go) return nullptr;
  auto* mgr = go->GetComponent<QmUIGlobalWindowMgr>();
  if (!mgr) {
    // A root without the manager component is of no use, so it is destroyed rather than left in
    // the scene.
    rt::Object::Destroy(go);
    return nullptr;
  }
  // Set before the balloons are made below, so a Get from their code returns this manager instead
  // of starting a second one.
  gInstance = mgr;
  rt::Object::DontDestroyOnLoad(go);
  QmUIGlobalDialogMgr::Get();  // the balloons exist together with the UI
  return mgr;
}

bool QmUIGlobalWindowMgr::IsInstancing() { return static_cast<bool>(gInstance); }

std::shared_ptr<IQmUIWindowManager> QmUIGlobalWindowMgr::MakeWindowManagerAnswers() {
  return std::make_shared<ManagerNeighbours>();
}

void QmUIGlobalWindowMgr::Reset() {
  if (gInstance) rt::Object::DestroyImmediate(gInstance->GetGameObject());
  gInstance = nullptr;
  QmUIGlobalDialogMgr::Reset();
  gAllowMake = true;
  gInitBuildLimitOption = false;
  UseDestroyUIPrefab = false;
  QmUIWindow::ClearShowHideBatchProcessing();
  QmUIWindow::mUIStartBatchingNumber = 0;
  // The first batch has number 0, so -1 means that no batch has completed yet.
  QmUIWindow::mUICompleteBatchingNumber = -1;
}
RT_GLOBAL_RESET(kQmResetStageUi, "QmUIGlobalWindowMgr::Reset", &QmUIGlobalWindowMgr::Reset)

QmUIGlobalWindowMgr::~QmUIGlobalWindowMgr() = default;

void QmUIGlobalWindowMgr::Awake() {
  // A camera set in the record wins; otherwise a camera below the manager is taken, inactive ones
  // included.
  if (!HudCamera) HudCamera = GetGameObject()->GetComponentInChildren<rt::Camera>(true);
  UICamerasSeam()->SetHudCamera(HudCamera);
  if (HudCamera) HudCamera->SetFarClipPlane(30);
  UICamerasSeam()->ApplySafeArea(HudCamera.Get());
  BuildNameMaps();
  // This only reports; the setup above is already done and stays in force.
  if (GetComponent<rt::ui::UIPanel>()) QmDebug::Fabric_Critical_Exception("QmUIGlobalWindowMgr have UIPanel !!!!");
}

void QmUIGlobalWindowMgr::OnDestroy() {
  // Only the registered manager clears the reference. Another copy being destroyed must not unhook
  // the live one.
  if (gInstance.Get() == this) {
    gInstance = nullptr;
  }
}

void QmUIGlobalWindowMgr::OnApplicationQuit() {
  gAllowMake = false;
  gInstance = nullptr;
}

// The maps hold indices into WindowDatas and ModeDatas, so this must run again after either list
// is reordered or loses rows. It also fills in names that the data left out.
void QmUIGlobalWindowMgr::BuildNameMaps() {
  NameToWindowData.clear();
  registeredRows.clear();
  for (int i = 0; i < static_cast<int>(WindowDatas.size()); ++i) {
    QmUIWindowData& row = WindowDatas[i];
    // The record's default name "None" is no name either: data rows name only their type.
    if (row.WindowType == eQmWindowType::None) continue;
    if (row.WindowName.empty() || row.WindowName == "None")
      row.WindowName = QmUIUtils::eQmWindowType_GetName(row.WindowType);
    // The first row with a name wins. A later duplicate stays in WindowDatas but is not
    // registered, so lookups and loops over registeredRows pass it by, while loops over
    // WindowDatas still see it.
    if (NameToWindowData.emplace(row.WindowName, i).second) registeredRows.push_back(i);
  }
  NameToModeData.clear();
  for (int i = 0; i < static_cast<int>(ModeDatas.size()); ++i) {
    QmUIModeData& mode = ModeDatas[i];
    if (mode.ModeName.empty()) mode.ModeName = QmUIUtils::eQmUIMode_GetName(mode.ModeType);
    // As with windows, the first mode of a name is kept and later ones are not found.
    NameToModeData.emplace(mode.ModeName, i);
  }
}

// ---- limits ----

eQmUILimitOption QmUIGlobalWindowMgr::BuildLimitOption() {
  // Computed once and kept. The mask has the AOS and Live bits plus exactly one login bit, with
  // the device login tested first and Local as the fallback.
  if (!gInitBuildLimitOption) {
    int32_t bits = Bits(eQmUILimitOption::AOS) | Bits(eQmUILimitOption::Live);
    if (QmPlatformMgr::IsIdpDevice())
      bits |= Bits(eQmUILimitOption::LoginDevice);
    else if (QmPlatformMgr::IsIdpTollo2())
      bits |= Bits(eQmUILimitOption::LoginTollo);
    else
      bits |= Bits(eQmUILimitOption::Local);
    gBuildLimitOption = static_cast<eQmUILimitOption>(bits);
    gInitBuildLimitOption = true;
  }
  return gBuildLimitOption;
}

// Answers true when the build has at least one of the forbidden bits. A row marked Live and
// LoginDevice in a Local build shares only Live: the event carries Live alone, and the answer is
// true. A mask of zero is never limited.
bool QmUIGlobalWindowMgr::IsCheckLimitOption(eQmUILimitOption option) {
  const int32_t shared = Bits(option) & Bits(BuildLimitOption());
  if (shared == 0) return false;
  OnEvent_CheckedLimitOption(static_cast<eQmUILimitOption>(shared));
  return true;
}

void QmUIGlobalWindowMgr::Call_CheckLimitOption_Window(eQmUILimitOption option, eQmWindowType windowType) {
  OnEvent_CheckedLimitOption_Window(option, windowType);
}

void QmUIGlobalWindowMgr::Call_CheckLimitOption_Mode(eQmUILimitOption option, eQmUIMode modeType) {
  OnEvent_CheckedLimitOption_Mode(option, modeType);
}

// A type without a row counts as not limited. `callback` governs only the event naming the window;
// the general event is raised by the mask check either way.
bool QmUIGlobalWindowMgr::IsCheckLimitOption(eQmWindowType windowType, bool callback) {
  QmUIWindowData* row = GetWindowData(windowType);
  if (!row) return false;
  if (!IsCheckLimitOption(row->LimitOptionOr)) return false;
  if (callback) Call_CheckLimitOption_Window(row->LimitOptionOr, windowType);
  return true;
}

bool QmUIGlobalWindowMgr::IsCheckLimitOption(eQmUIMode modeType, bool callback) {
  QmUIModeData* mode = GetModeData(modeType);
  if (!mode) return false;
  bool refused = IsCheckLimitOption(mode->LimitOptionOr);
  if (!refused) {
    // A mode is also refused when one of the windows it shows by default is limited. The search
    // ends at the first such window, so only that one is announced.
    for (const QmUIModeWindowInfo& info : mode->ShowWindowInfos) {
      if (info.WindowType == eQmWindowType::None || !info.IsDefaultShow) continue;
      if (IsCheckLimitOption(info.WindowType, true)) {
        refused = true;
        break;
      }
    }
  }
  // The event carries the mode's own mask, also when it was a window that caused the refusal.
  if (refused && callback) Call_CheckLimitOption_Mode(mode->LimitOptionOr, modeType);
  return refused;
}

// Drops the kept mask, so the next limit check asks the platform again.
void QmUIGlobalWindowMgr::Init() { gInitBuildLimitOption = false; }

// ---- lookups ----

QmUIWindowData* QmUIGlobalWindowMgr::GetWindowData(const std::string& windowName) {
  auto it = NameToWindowData.find(windowName);
  // The pointer leads into WindowDatas and is good only until that vector changes size.
  return it == NameToWindowData.end() ? nullptr : &WindowDatas[it->second];
}

// Goes through the type's name, so a row is found by type only when its WindowName equals that
// name.
QmUIWindowData* QmUIGlobalWindowMgr::GetWindowData(eQmWindowType windowType) {
  return GetWindowData(QmUIUtils::eQmWindowType_GetName(windowType));
}

QmUIModeData* QmUIGlobalWindowMgr::GetModeData(eQmUIMode modeType, bool) {
  auto it = NameToModeData.find(QmUIUtils::eQmUIMode_GetName(modeType));
  return it == NameToModeData.end() ? nullptr : &ModeDatas[it->second];
}

// Gives the sub state that the current mode lists for a window, matched by name if one is passed
// and by type otherwise. The first match counts; an unknown mode or an unlisted window gives an
// empty text.
std::string QmUIGlobalWindowMgr::CustomSubStateOfMode(eQmWindowType type, const std::string* name) const {
  auto it = NameToModeData.find(QmUIUtils::eQmUIMode_GetName(QmUIModeStack::Get().Current()));
  if (it == NameToModeData.end()) return {};
  for (const QmUIModeWindowInfo& info : ModeDatas[it->second].ShowWindowInfos)
    if (name ? info.WindowName == *name : info.WindowType == type) return info.CustomSubState;
  return {};
}

// The caller's sub state and the one from the current mode travel separately, and the window
// receives both.
void QmUIGlobalWindowMgr::ShowWindow(eQmWindowType windowType, bool show, const std::string& customSubState) {
  if (QmUIWindowData* row = GetWindowData(windowType))
    row->Show(show, customSubState, CustomSubStateOfMode(windowType, nullptr), HudCamera.Get());
}

void QmUIGlobalWindowMgr::ShowWindow(const std::string& windowName, bool show, const std::string& customSubState) {
  if (QmUIWindowData* row = GetWindowData(windowName))
    row->Show(show, customSubState, CustomSubStateOfMode(eQmWindowType::None, &windowName), HudCamera.Get());
}

void QmUIGlobalWindowMgr::ToggleWindow(eQmWindowType windowType, const std::string& customSubState) {
  if (QmUIWindowData* row = GetWindowData(windowType))
    row->Toggle(customSubState, CustomSubStateOfMode(windowType, nullptr), HudCamera.Get());
}

void QmUIGlobalWindowMgr::ToggleWindow(const std::string& windowName, const std::string& customSubState) {
  if (QmUIWindowData* row = GetWindowData(windowName))
    row->Toggle(customSubState, CustomSubStateOfMode(eQmWindowType::None, &windowName), HudCamera.Get());
}

// Makes the given list the whole set of shown windows: each registered row is shown if listed and
// closed if not. An empty list closes the windows without force and without opening the bundle.
void QmUIGlobalWindowMgr::ShowWindowsByUIMode(const std::vector<eQmWindowType>& windowTypes,
                                              const std::vector<std::string>& customSubStatesByUIMode) {
  if (windowTypes.empty()) {
    HideWindows(false);
    return;
  }
  QmUtil::BeginAssetBundle(eBundleNameType::UI);
  std::vector<std::string> names;
  for (eQmWindowType t : windowTypes) names.push_back(QmUIUtils::eQmWindowType_GetName(t));
  // Runs over a copy, so a rebuild of registeredRows during Show does not disturb the loop.
  // Windows open in row order, not in the order of the request.
  for (int index : std::vector<int>(registeredRows)) {
    QmUIWindowData& row = WindowDatas[index];
    auto at = std::find(names.begin(), names.end(), row.WindowName);
    const bool listed = at != names.end();
    // Sub states pair with types by position and may be fewer: types A and B with the single text
    // "x" give A "x" and B an empty text. For an unlisted row this index is the list's size and
    // goes unused.
    const size_t i = static_cast<size_t>(at - names.begin());
    const std::string sub = listed && i < customSubStatesByUIMode.size() ? customSubStatesByUIMode[i] : std::string();
    row.Show(listed, {}, sub, HudCamera.Get());
  }
  // Closes the bundle opened above; a return added between the two would leave them unpaired.
  QmUtil::EndAssetBundle(eBundleNameType::UI);
}

void QmUIGlobalWindowMgr::HideWindows(bool bForce) {
  // Covers all rows, also those that were not registered, so a window made by MakeWindow from a
  // duplicate row is closed too.
  for (QmUIWindowData& row : WindowDatas) {
    if (!row.Inst()) continue;
    if (bForce)
      QmUIWindow::ForceCloseWindow(row.Inst());
    else
      QmUIWindow::CloseWindow(row.Inst());
  }
}

void QmUIGlobalWindowMgr::DestroyWindow(eQmWindowType windowType) {
  if (QmUIWindowData* row = GetWindowData(windowType)) row->Destroy();
}

void QmUIGlobalWindowMgr::DestroyWindow(const std::string& windowName) {
  if (QmUIWindowData* row = GetWindowData(windowName)) row->Destroy();
}

// Prepares windows ahead of their first show. It visits every row of the type, not just the
// registered one, and leaves existing instances alone. Limits are not checked here.
void QmUIGlobalWindowMgr::MakeWindow(eQmWindowType windowType) {
  for (QmUIWindowData& row : WindowDatas) {
    if (row.WindowType != windowType || row.Inst() || row.PrefabName.empty()) continue;
    if (QmUIWindow* w = row.MakeInst(HudCamera.Get())) w->HideForAccess();
  }
}

// `find` looks for the wanted class on an object, and `check` tests whether the row's own window
// is of it. A window made on the way comes back hidden; each failure gives null.
QmUIWindow* QmUIGlobalWindowMgr::GetWindowAs(eQmWindowType windowType, Finder find, Checker check,
                                             const char* className) {
  QmUIWindowData* row = GetWindowData(windowType);
  if (!row) return nullptr;
  const std::string typeName = QmUIUtils::eQmWindowType_GetName(windowType);
  if (QmUIWindow* w = row->Inst()) {
    // The object can carry the wanted class while the row's window is a different component; that
    // gives null without a report.
    if (find(w->GetGameObject())) return check(w) ? w : nullptr;
    QmDebug::Fabric_Critical_Exception(
        "QmUIGlobalWindowMgr.GetWindow(), GetComponent have not Component!!! windowType={0}, InstanceType={1}",
        typeName, std::string(className));
    return nullptr;
  }
  if (row->PrefabName.empty()) {
    QmDebug::Fabric_Critical_Exception(
        "QmUIGlobalWindowMgr.GetWindow() prefab is null!!! windowType={0}, InstanceType={1}", typeName,
        std::string(className));
    return nullptr;
  }
  // Passing `find` as the check makes a prefab without the wanted class yield null, which leads to
  // the report below.
  if (QmUIWindow* made = row->MakeInst(HudCamera.Get(), find)) {
    made->HideForAccess();
    return made;
  }
  QmDebug::Fabric_Critical_Exception(
      "QmUIGlobalWindowMgr.GetWindow() MakeInst have not Component!!! windowType={0}, InstanceType={1}", typeName,
      std::string(className));
  return nullptr;
}

bool QmUIGlobalWindowMgr::IsHaveWindow(eQmWindowType windowType) const {
  for (const QmUIWindowData& row : WindowDatas)
    if (row.WindowType == windowType && row.Inst()) return true;
  return false;
}

bool QmUIGlobalWindowMgr::IsShowWindow(eQmWindowType windowType) const {
  for (const QmUIWindowData& row : WindowDatas)
    if (row.WindowType == windowType && row.Inst() && row.Inst()->IsShowWindow()) return true;
  return false;
}

std::vector<eQmWindowType> QmUIGlobalWindowMgr::GetShowWindowList() const {
  std::vector<eQmWindowType> out;
  for (const QmUIWindowData& row : WindowDatas)
    if (row.Inst() && row.Inst()->IsShowWindow()) out.push_back(row.WindowType);
  return out;
}

// Answers as if the pending batch had already run: a window queued to show counts as shown before
// it opens, and one queued to hide counts as hidden while still visible. Only a window in neither
// queue is judged by its present state.
bool QmUIGlobalWindowMgr::IsShowWindowWithBatchProcessing(eQmWindowType windowType) const {
  for (const QmUIWindowData& row : WindowDatas) {
    if (row.WindowType != windowType || !row.Inst()) continue;
    if (IsIn(QmUIWindow::ShowBatchWindows(), row.Inst())) return true;
    if (IsIn(QmUIWindow::HideBatchWindows(), row.Inst())) return false;
    if (row.Inst()->IsShowWindow()) return true;
  }
  return false;
}

void QmUIGlobalWindowMgr::ClearLayoutScrollView(eQmWindowType windowType, bool withDrawItem) {
  if (QmUIWindowData* row = GetWindowData(windowType))
    if (row->Inst()) row->Inst()->ClearLayoutScrollView(withDrawItem);
}

std::vector<eQmWindowType> QmUIGlobalWindowMgr::GetWindowTypeList(eQmWindowGroup group) const {
  std::vector<eQmWindowType> out;
  for (int i : registeredRows)
    if (WindowDatas[i].GroupType == group) out.push_back(WindowDatas[i].WindowType);
  return out;
}

// Matches part of the name without regard to case: "shop" finds "UI/ShopMain.prefab". An empty
// text matches every registered row. The pointers lead into WindowDatas and should not be held
// across changes to it.
std::vector<QmUIWindowData*> QmUIGlobalWindowMgr::GetWindowDatasByPrefabName(const std::string& prefabName) {
  std::vector<QmUIWindowData*> out;
  const std::string needle = rt::ToLowerInvariant(prefabName);
  for (int i : registeredRows)
    if (rt::ToLowerInvariant(WindowDatas[i].PrefabName).find(needle) != std::string::npos)
      out.push_back(&WindowDatas[i]);
  return out;
}

bool QmUIGlobalWindowMgr::Mode_Have_WindowType_None() const {
  for (const auto& [name, index] : NameToModeData)
    for (const QmUIModeWindowInfo& info : ModeDatas[index].ShowWindowInfos)
      if (info.WindowType == eQmWindowType::None) return true;
  return false;
}

// ---- batches ----

QmTaskGroup* QmUIGlobalWindowMgr::UITaskGroup() {
  // Made on first use, and again if the kept reference has gone empty. DontDestroyOnLoad keeps the
  // group through scene changes.
  if (!m_UITaskGroup) {
    QmTaskGroup* group = QmTaskGroup::MakeTaskGroup("UITaskGroup", nullptr, false);
    if (group) rt::Object::DontDestroyOnLoad(group->GetGameObject());
    m_UITaskGroup = group;
  }
  return m_UITaskGroup.Get();
}

void QmUIGlobalWindowMgr::BeginShowHideBatchProcessing(const std::string& keyName) {
  // The flag goes up only when QmUIWindow accepts the key, and EndShowHideBatchProcessing takes it
  // down.
  if (QmUIWindow::BeginShowHideBatchProcessing(keyName)) IsBatchProcessDoing = true;
}

namespace {

bool AnyIn(const std::map<int, rt::Ref<QmUIWindow>>& windows, QmUIWindow::UIState state) {
  // Windows destroyed in the meantime are skipped, so they cannot hold up a wait.
  for (const auto& [id, w] : windows)
    if (w && w->CurUIState() == state) return true;
  return false;
}

eQmPerformanceOption Perf(int32_t bits) { return static_cast<eQmPerformanceOption>(bits); }

}  // namespace

// The key, the arguments and both maps come by value because the routine outlives the call that
// made it. Windows are held as references and tested before use, since any of them may go away
// during the waits.
rt::Routine QmUIBatchRoutine(QmUIGlobalWindowMgr* mgrRaw, int64_t n, std::string key, QmUIModeArgs args,
                             std::map<int, rt::Ref<QmUIWindow>> show, std::map<int, rt::Ref<QmUIWindow>> hide) {
  // The manager can be destroyed while the routine waits, so the raw pointer is not used after
  // this line.
  rt::Ref<QmUIGlobalWindowMgr> mgr = mgrRaw;
  // Touches wait for the new window set; the hold goes with the routine on every exit.
  QmPacketWaitHold lock = QmUiServices::RaiseInputLock(eQmLock::CheckOnce);
  const int32_t prev = static_cast<int32_t>(QmUtil::PerformanceOption);
  int32_t next = 0;
  // During the tutorial `next` stays 0, which leaves no performance option set during the batch or
  // after it.
  if (!UITutorialSeam()->IsStartTutorial())
    for (const auto& [id, w] : show)
      if (w) next |= static_cast<int32_t>(w->MyPerformanceOption);
  // While windows change, only options that both the old and the new set allow stay on. With 3
  // before and 6 wanted, 2 applies during the change and 6 once the shows have settled.
  QmUtil::PerformanceOption = Perf(prev & next);
  QmUIGlobalWindowMgr::OnEvent_PerformanceOption(Perf(prev), QmUtil::PerformanceOption);

  if (!hide.empty()) {
    bool hideActions = false;
    for (const auto& [id, w] : hide) {
      if (!w) continue;
      QmUIWindow::CloseWindow(w.Get());
      // Tested again because closing may have destroyed the window.
      if (w && w->CurUIState() == QmUIWindow::UIState::HideAction) hideActions = true;
    }
    rt::WaitForEndOfFrame end;
    // Closing takes at least until the end of this frame, even when no window plays a hide action.
    co_await end;
    if (hideActions) {
      float elapsed = 0;
      // The cap keeps a hide action that does not finish from blocking the batch. Time is counted
      // as one fixed step per frame, so with a step of 0.02 a cap of 1 second would be 50 frames.
      while (AnyIn(hide, QmUIWindow::UIState::HideAction) &&
             elapsed < QmUIGlobalWindowMgr::ShowHideBatchProcessing_MaxWaitSeconds) {
        rt::NextFrame frame;
        co_await frame;
        elapsed += rt::Time::FixedDeltaTime();
      }
    }
  }
  // All windows are shown before the first one is told of the batch, so a handler finds the whole
  // new set already opened. Here `args` lives in the routine, and the pointer must not be kept
  // beyond it.
  for (const auto& [id, w] : show)
    if (w) QmUIWindow::ShowWindow(w.Get());
  for (const auto& [id, w] : show)
    if (w) w->OnShowBatchProcessing(key, &args);
  QmUIGlobalWindowMgr::OnEvent_ShowHideBatchProcessingAfter(key, args);
  // Raised only, never lowered, and before the show actions end: a batch counts as complete once
  // its windows are opened and notified.
  if (QmUIWindow::mUICompleteBatchingNumber < n) QmUIWindow::mUICompleteBatchingNumber = n;

  float elapsed = 0;
  while (AnyIn(show, QmUIWindow::UIState::ShowAction) &&
         elapsed < QmUIGlobalWindowMgr::ShowHideBatchProcessing_MaxWaitSeconds) {
    rt::NextFrame frame;
    co_await frame;
    elapsed += rt::Time::FixedDeltaTime();
  }
  const eQmPerformanceOption before = QmUtil::PerformanceOption;
  QmUtil::PerformanceOption = Perf(next);
  QmUIGlobalWindowMgr::OnEvent_PerformanceOption(before, QmUtil::PerformanceOption);
  // Hidden windows are cleared out only on arrival in the default mode, after the waits, when the
  // hide actions have had their time.
  if (mgr && args.CurrentMode == QmUIModeStack::Get().defaultMode) mgr->DestroyHiddenWindows(n);
}

void QmUIGlobalWindowMgr::EndShowHideBatchProcessing(const std::string& keyName, const QmUIModeArgs& batchEventArgs,
                                                     bool useTask) {
  // Nothing below runs until QmUIWindow reports the batch for this key as ended.
  if (!QmUIWindow::EndShowHideBatchProcessing(keyName)) return;
  // Raised before the sets are copied, so changes a handler makes to them still belong to this
  // batch.
  OnEvent_ShowHideBatchProcessingBefore(keyName, batchEventArgs);
  std::map<int, rt::Ref<QmUIWindow>> show = QmUIWindow::ShowBatchWindows();
  std::map<int, rt::Ref<QmUIWindow>> hide = QmUIWindow::HideBatchWindows();
  // The shared sets are emptied at once, so a new batch can gather windows while this one still
  // runs on its copies.
  QmUIWindow::ShowBatchWindows().clear();
  QmUIWindow::HideBatchWindows().clear();
  IsBatchProcessDoing = false;
  const int64_t n = QmUIWindow::mUIStartBatchingNumber++;
  // Stamped now rather than when the routine runs, so the cleanup of an earlier batch can tell
  // that a later one wants the window.
  for (auto& [id, w] : show)
    if (w) w->MyShowBatchingNumber = n;
  auto step = std::make_shared<QmTask_Enumerator>(
      QmNamedRoutine{"QmUIGlobalWindowMgr.ShowHideBatch", QmUIBatchRoutine(this, n, keyName, batchEventArgs, show, hide)},
      100, 0);
  if (useTask && QmTask::Get() && QmTask::Get()->CanAddTask())
    QmTask::Get()->AddTaskAtNext(std::make_shared<QmTask_CheckUIBatchingNumber>(n));
  QmTaskGroup* group = UITaskGroup();
  if (!group) return;
  // A group that takes tasks gets the step next; otherwise it has to be begun, filled and played,
  // in that order.
  if (group->CanAddTask()) {
    group->AddTaskAtNext(step);
  } else if (group->Begin("UITaskGroup")) {
    group->AddTaskAtLast(step);
    group->Play("UITaskGroup");
  }
}

// Destroys registered windows that are fully hidden, if UseDestroyUIPrefab is on. Windows still
// playing a hide action are left alone.
void QmUIGlobalWindowMgr::DestroyHiddenWindows(int64_t batchNumber) {
  if (!UseDestroyUIPrefab) return;
  QmUIModeData* defaultMode = GetModeData(QmUIModeStack::Get().defaultMode);
  for (int i : registeredRows) {
    QmUIWindowData& row = WindowDatas[i];
    QmUIWindow* w = row.Inst();
    // When batch 5 cleans up, a window stamped 6 is still hidden but about to be shown by batch 6,
    // so it is kept.
    if (!w || w->CurUIState() != QmUIWindow::UIState::Hide || w->MyShowBatchingNumber > batchNumber) continue;
    bool defaultShown = false;
    // Windows that the default mode shows by default are kept even while hidden, which spares
    // making them again. If that mode has no data, none is kept on this ground.
    if (defaultMode)
      for (const QmUIModeWindowInfo& info : defaultMode->ShowWindowInfos)
        if (info.WindowType == row.WindowType && info.IsDefaultShow) defaultShown = true;
    if (!defaultShown) row.Destroy();
  }
}
