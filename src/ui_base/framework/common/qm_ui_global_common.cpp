/*
 * Holds the one common UI object that outlives scene changes and runs what is shown through it:
 * message boxes, notices, wait windows, the input lock panel, screen fades and the loading screen.
 * A message box is spawned from a pool, filled, and registered under its panel depth; its hide
 * event takes it out of the registry and back to the pool. A loading call turns its options into a
 * list of steps for the shared task runner, and m_LoadingStatus decides whether it brings its own
 * show and hide steps or joins a loading under way.
 */
#include "ui_base/framework/common/qm_ui_global_common.h"

#include <algorithm>

#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/engine/assets/resources.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/pool/spawn_pool.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/scene_manager.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/time.h"
#include "runtime/engine/transform.h"
#include "runtime/engine/log.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/tweens/tweens.h"
#include "ui_base/shared/qm_ui_cameras.h"
#include "context/context_neighbours.h"
#include "context/loading/cd_loading.h"
#include "foundation/debug/qm_debug.h"
#include "ui_base/framework/notice/qm_ui_common_notify.h"
#include "ui_base/framework/pools/qm_ui_prefab_attach.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/util/qm_util_resources.h"
#include "gamedata/access/qm_free_bundle_data_manager.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/tables/cmd_result.h"
#include "gamedata/tables/free_bundle_string.h"
#include "gamedata/tables/game_string.h"
#include "gamedata/tables/message_box.h"
#include "network/qm_net_random.h"
#include "assets/qm_reset_stage.h"

RT_ROOT_RECORD(QmUIGlobalCommon, RT_FIELD(m_GlobalInputLockPanel), RT_FIELD(m_MessageBoxSpawnPool),
               RT_FIELD(m_MessageBox), RT_FIELD(m_MessageBoxPanelDepth), RT_FIELD(m_Global_Notify_Window_Prefab),
               RT_FIELD(FadeInOut_Panel), RT_FIELD(FadeInOut_Image), RT_FIELD(FadeInOut_DefaultDuration),
               RT_FIELD(MainLoadingWindowPrefab), RT_FIELD(LoadingWindowPrefabs), RT_FIELD(LoadingMinSeconds),
               RT_FIELD(PacketWaitWindow), RT_FIELD(PacketWaitPlatform), RT_FIELD(m_UICommonPool),
               RT_FIELD(m_NoticeBarWindowPrefab), RT_FIELD(PermissionWindow), RT_FIELD(m_VersionText),
               RT_FIELD(m_FpsText), RT_FIELD(m_SelectObjectText), RT_FIELD(m_FpsPanel))
RT_COMPONENT(QmUIGlobalCommon)

using namespace Quenmar::GameData;
using Kind = QmUIGlobalCommon::Kind;

namespace {

rt::Ref<QmUIGlobalCommon> gCommon;

void ShowOrClose(QmUIWindowPrefab& record, rt::Camera* camera, bool show) {
  if (record.PrefabObject.empty()) return;
  // Closing doesn't create a window: if none was made yet, the request ends here instead of
  // building the prefab only to hide it.
  if (!show && !record.IsHaveWindow()) return;
  QmUIWindow* w = record.GetWindow(camera);
  if (!w) return;
  if (show)
    QmUIWindow::ShowWindow(w);
  else
    QmUIWindow::CloseWindow(w);
}

QmStringArgs Args(const std::vector<std::string>& texts) {
  QmStringArgs args;
  for (const std::string& t : texts) args.emplace_back(t);
  return args;
}

std::shared_ptr<QmTask_Base> Step(const char* name, rt::Routine routine, int amount, int childAmount = 0) {
  return std::make_shared<QmTask_Enumerator>(QmNamedRoutine{name, std::move(routine)}, amount, childAmount);
}

// Ends on the first frame that finds the load done, or at once when no operation was given. The
// name is taken by value because the coroutine outlives the call, while m_LoadLevelName may be
// changed by a later Loading.
rt::Routine LoadSceneRoutine(std::string sceneName) {
  rt::AsyncOperationPtr op = rt::SceneManager::LoadSceneAsync(sceneName);
  while (op && !op->IsDone()) {
    rt::NextFrame next;
    co_await next;
  }
}

}  // namespace

// ---- the instance ----

QmUIGlobalCommon* QmUIGlobalCommon::Get() {
  // The first call builds the object from its prefab; later calls return the same one. A prefab
  // that fails to load or lacks the component is reported and gives null, and nothing is stored,
  // so the next call tries again.
  if (gCommon) return gCommon.Get();
  rt::GameObject* go = QmUtil::PrefabToGameObject(PrefabPath);
  QmUIGlobalCommon* common = go ? go->GetComponent<QmUIGlobalCommon>() : nullptr;
  if (!common) {
    if (go) rt::Object::Destroy(go);
    QmDebug::Fabric_Critical_Exception("UI_Common is null");
    return nullptr;
  }
  gCommon = common;
  rt::Object::DontDestroyOnLoad(go);
  return common;
}

bool QmUIGlobalCommon::IsInstancing() { return static_cast<bool>(gCommon); }

void QmUIGlobalCommon::Reset() {
  // Destroyed immediately and not at the end of the frame, so the old object is gone before a
  // later Get builds a new one.
  if (gCommon) rt::Object::DestroyImmediate(gCommon->GetGameObject());
  gCommon = nullptr;
}
RT_GLOBAL_RESET(kQmResetStageUi, "QmUIGlobalCommon::Reset", &QmUIGlobalCommon::Reset)

void QmUIGlobalCommon::Awake() {
  QmUIAttachSpawn::SetCommonPool(m_UICommonPool.Get());
  ShowGameSystemInfo();
  // TimeSinceLevelLoad starts over with a scene, so the frame counter is reset on each load. The
  // handler holds a plain `this`, which is why OnDestroy has to disconnect it.
  sceneLoaded = rt::SceneManager::SceneLoaded().Connect([this](rt::Scene, rt::LoadSceneMode) { InitFps(); });
  UICamerasSeam()->ApplySafeArea(MyCamera());
  UpdateGlobalInputLock();
}

void QmUIGlobalCommon::Start() {
  UpdateGlobalInputLock();
  SetIsShowFps(rt::Debug::IsDevelopmentBuild());
  if (m_SelectObjectText) m_SelectObjectText->GetGameObject()->SetActive(false);
  SetIsShowVersion(true);
}

// From here on IsInstancing answers false, so late wait and lock notices are dropped by the
// presenter.
void QmUIGlobalCommon::OnApplicationQuit() { gCommon = nullptr; }

void QmUIGlobalCommon::OnDestroy() {
  sceneLoaded.Disconnect();
  // Withdraws the pool and the instance only if they are still this object's own; a newer instance
  // may have put its own in place, and clearing that would cut it off.
  if (m_UICommonPool && QmUIAttachSpawn::CommonPool() == m_UICommonPool.Get()) QmUIAttachSpawn::SetCommonPool(nullptr);
  if (gCommon.Get() == this) gCommon = nullptr;
}

// ---- templates attached to other panels ----

rt::ui::UIPanel* QmUIGlobalCommon::Spawn_UIPrefab(rt::GameObject* prefab, rt::Transform* attachTrans, rt::Vector3 pos,
                                                  rt::Vector3 angle, rt::Vector3 scale, int addPanelDepth,
                                                  bool applyFirstWidgetPivot, rt::ui::UIWidget::Pivot pivot) {
  return QmUIAttachSpawn::Spawn_UIPrefab(m_UICommonPool.Get(), prefab, attachTrans, pos, angle, scale, addPanelDepth,
                                         applyFirstWidgetPivot, pivot);
}

void QmUIGlobalCommon::Despawn_UIPrefab(rt::Transform* instTrans) {
  QmUIAttachSpawn::Despawn_UIPrefab(m_UICommonPool.Get(), instTrans);
}

// ---- kept windows and the debug display ----

QmUIWindow* QmUIGlobalCommon::WindowNoticeBar() {
  // Made on the first request and kept. If the window has been destroyed meanwhile, the reference
  // is empty and the next request makes another.
  if (!m_WindowNoticeBar && !m_NoticeBarWindowPrefab.PrefabObject.empty())
    m_WindowNoticeBar = m_NoticeBarWindowPrefab.GetWindow(MyCamera());
  return m_WindowNoticeBar.Get();
}

void QmUIGlobalCommon::ShowPermissionWindow(bool bShow) {
  if (PermissionWindow.PrefabObject.empty()) return;
  if (!bShow && !PermissionWindow.IsHaveWindow()) return;
  ShowOrClose(PermissionWindow, MyCamera(), bShow);
}

void QmUIGlobalCommon::SetIsShowVersion(bool show) {
  m_IsShowVersion = show;
  if (m_VersionText) m_VersionText->GetGameObject()->SetActive(show);
}

void QmUIGlobalCommon::ShowGameSystemInfo() {
  if (m_VersionText) m_VersionText->GetGameObject()->SetActive(true);
}

void QmUIGlobalCommon::SetIsShowFps(bool show) {
  m_IsShowFps = show;
  if (m_FpsPanel) m_FpsPanel->GetGameObject()->SetActive(show);
  if (m_FpsText) m_FpsText->GetGameObject()->SetActive(show);
}

void QmUIGlobalCommon::InitFps() {
  timeA = rt::Time::TimeSinceLevelLoad();
  fps = 0;
  lastFPS = 0;
}

void QmUIGlobalCommon::UpdateFps() {
  const float now = rt::Time::TimeSinceLevelLoad();
  // Level time can jump back when a scene loads. Without this the difference would be negative and
  // no new reading would come until the old time was passed again.
  if (timeA > now) {
    timeA = now;
    fps = 0;
    lastFPS = 0;
  }
  if (now - timeA <= 1) {
    ++fps;
  } else {
    // The frame that ends the one second span belongs to the count too: 59 frames within the
    // second and this one give 60.
    lastFPS = fps + 1;
    fps = 0;
    timeA = now;
    if (m_FpsText && m_FpsText->GetGameObject()->ActiveInHierarchy())
      m_FpsText->SetText(rt::Format("FPS {0}", {lastFPS}));
  }
  if (m_SelectObjectText && m_SelectObjectText->GetGameObject()->ActiveInHierarchy()) {
    rt::GameObject* selected = rt::ui::UICamera::selectedObject.Get();
    m_SelectObjectText->SetText(selected ? selected->Name() : "null");
  }
}

rt::Camera* QmUIGlobalCommon::MyCamera() {
  // Searches inactive children as well, so the camera is found even while its object is switched
  // off. The result is kept until the reference goes empty.
  if (!mMyCamera) mMyCamera = GetGameObject()->GetComponentInChildren<rt::Camera>(true);
  return mMyCamera.Get();
}

// ---- lock and waits ----

void QmUIGlobalCommon::UpdateGlobalInputLock() {
  // The panel is set from IsAnyGlobalInputLock and not toggled, so repeated calls do no harm.
  if (m_GlobalInputLockPanel) m_GlobalInputLockPanel->GetGameObject()->SetActive(IsAnyGlobalInputLock());
}

void QmUIGlobalCommon::UpdatePacketWaitWindow() { ShowOrClose(PacketWaitWindow, MyCamera(), IsShowPacketWaitWindow()); }

void QmUIGlobalCommon::UpdatePacketWaitPlatform() {
  ShowOrClose(PacketWaitPlatform, MyCamera(), IsShowPacketWaitPlatformWindow());
}

// ---- the box registry ----

bool QmUIGlobalCommon::IsHaveMsgBox(Ref_MessageBox id) const { return GetMsgBox(id) != nullptr; }

bool QmUIGlobalCommon::IsHaveMsgBox(Ref_FreeBundleString id) const { return GetMsgBox(id) != nullptr; }

// Both kind and text have to match, so the same text can be open as two boxes of different kinds.
// Entries whose box object is gone are skipped.
bool QmUIGlobalCommon::IsHaveMsgBox(Kind kind, const std::string& outputString) const {
  for (const auto& [key, box] : m_MessageBoxDic)
    if (box && box->CurrentMessageBoxType() == kind && box->CurrentOutputString() == outputString) return true;
  return false;
}

bool QmUIGlobalCommon::IsHaveMsgBox(const QmUIMessageBox* target) const {
  if (!target) return false;
  for (const auto& [key, box] : m_MessageBoxDic)
    if (box.Get() == target) return true;
  return false;
}

std::vector<QmUIMessageBox*> QmUIGlobalCommon::GetMsgBox() const {
  std::vector<QmUIMessageBox*> out;
  for (const auto& [key, box] : m_MessageBoxDic)
    if (box) out.push_back(box.Get());
  return out;
}

QmUIMessageBox* QmUIGlobalCommon::GetMsgBox(Ref_MessageBox id) const {
  // Boxes opened from plain text are shown with Max as their id, so Max means no id here; a lookup
  // by it could match any of those boxes.
  if (id == Ref_MessageBox::Max) return nullptr;
  for (const auto& [key, box] : m_MessageBoxDic)
    if (box && box->CurrentMessageBoxID() == id) return box.Get();
  return nullptr;
}

QmUIMessageBox* QmUIGlobalCommon::GetMsgBox(Ref_FreeBundleString id) const {
  if (id == Ref_FreeBundleString::Max) return nullptr;
  for (const auto& [key, box] : m_MessageBoxDic)
    if (box && box->CurrentFreeBundleString == id) return box.Get();
  return nullptr;
}

// Gives the box a place above the registered ones. The start depth is the base or one past the
// highest key, whichever is greater: with a base of 1000 and boxes at 1000 and 1012, the loop ends
// at 1013. The value SetParent returns becomes the key, and RemoveMsgBox looks there for the box
// by its KeyDepth().
void QmUIGlobalCommon::AddMsgBox(QmUIMessageBox* msgBox) {
  if (!msgBox) return;
  int start = m_MessageBoxPanelDepth;
  for (const auto& [key, box] : m_MessageBoxDic)
    if (key >= start) start = key + 1;
  const int keyDepth = msgBox->SetParent(this, start);
  m_MessageBoxDic.Set(keyDepth, msgBox);
  // Pooled boxes can come back under the same pointer; setting the entry then replaces the
  // connection kept from the box's last use.
  m_MessageBoxReleases[msgBox] = msgBox->OnHiddenAfter().Connect([this](QmUIMessageBox* box) { RemoveMsgBox(box); });
}

bool QmUIGlobalCommon::RemoveMsgBox(QmUIMessageBox* msgBox) {
  if (!msgBox) return false;
  // The pointer is compared as well as the depth, so a box that isn't registered can't push out
  // another one at the same depth. A repeated call for a removed box returns false here, which
  // keeps it from being despawned twice.
  const rt::Ref<QmUIMessageBox>* registered = m_MessageBoxDic.Find(msgBox->KeyDepth());
  if (!registered || registered->Get() != msgBox) return false;
  m_MessageBoxDic.Remove(msgBox->KeyDepth());
  Despawn_MsgBox(msgBox);
  return true;
}

QmUIMessageBox* QmUIGlobalCommon::Spawn_MsgBox(const std::string& prefab) {
  if (prefab.empty() || !m_MessageBoxSpawnPool) return nullptr;
  rt::Transform* copy = QmUtil::SpawnWithBundle(m_MessageBoxSpawnPool.Get(), prefab, eBundleNameType::UI);
  if (!copy) return nullptr;
  auto* box = copy->GetGameObject()->GetComponent<QmUIMessageBox>();
  if (!box) {
    QmDebug::Fabric_Critical_Exception("QmUIGlobalCommon.Spawn_MsgBox() QmUIMessageBox Component is Null !!!");
    // The copy came from the pool, so it goes back there and is not destroyed.
    m_MessageBoxSpawnPool->Despawn(copy);
    return nullptr;
  }
  if (rt::Camera* camera = MyCamera()) {
    // A copy reused from the pool may still hang under the camera from its last use; only others
    // are attached.
    if (copy->GetGameObject()->GetTransform()->Parent() != camera->GetGameObject()->GetTransform())
      box->AttachToCamera(camera);
    // Drawn by the common camera alone, as its windows are.
    copy->GetGameObject()->SetLayerRecursively(camera->GetGameObject()->Layer());
  }
  return box;
}

void QmUIGlobalCommon::Despawn_MsgBox(QmUIMessageBox* msgBox) {
  if (m_MessageBoxSpawnPool && msgBox) m_MessageBoxSpawnPool->Despawn(msgBox->GetTransform());
}

// The box on top (the highest key depth) answers: it is the one the player sees.
bool QmUIGlobalCommon::ExecuteBackButton() {
  QmUIMessageBox* top = nullptr;
  for (const auto& [key, box] : m_MessageBoxDic)
    if (box && (!top || key > top->KeyDepth())) top = box.Get();
  return top && top->ExecuteBackButton();
}

// A box that could not be set up goes straight back, and the caller gets none.
QmUIMessageBox* QmUIGlobalCommon::OpenSpawned(QmUIMessageBox* box, bool shown) {
  // `box` must not be null. Only a box that Show accepted enters the registry, so a failed one
  // can't be found as already open and block the next attempt.
  if (!shown) {
    box->HideForAccess();
    Despawn_MsgBox(box);
    return nullptr;
  }
  AddMsgBox(box);
  return box;
}

void QmUIGlobalCommon::Notice(const std::string& text) {
  // Stored before the prefab test, so the last notice is kept even where no notify window is
  // configured.
  lastNotice = text;
  if (m_Global_Notify_Window_Prefab.PrefabObject.empty()) return;
  auto* window = dynamic_cast<QmUIWindowCommonNotify*>(m_Global_Notify_Window_Prefab.GetWindow(MyCamera()));
  if (window) window->ShowNotify(text);
}

QmUIMessageBox* QmUIGlobalCommon::MsgBox(Kind kind, const std::string& outputString, bool ignoreBackButton,
                                         const std::string& addString, ReceiveFun fun,
                                         const std::vector<std::string>& insertStrings,
                                         const std::string* formattedText) {
  // An identical open box gives null, so a message raised repeatedly doesn't pile up. The check
  // uses the text as passed in, before addString is added.
  if (IsHaveMsgBox(kind, outputString)) return nullptr;
  // A notice, not a box: the result is null and `fun` is not called. A ready formatted text wins
  // over the inserts, and addString goes at the end, so "Saved" with addString "!" is shown as
  // "Saved!".
  if (kind == Kind::None) {
    std::string text = formattedText ? *formattedText : outputString;
    if (!formattedText && !insertStrings.empty()) {
      QmStringArgs args = Args(insertStrings);
      text = QmString::GetWithFormat(this, outputString, &args);
    }
    if (!addString.empty()) text = rt::Format("{0}{1}", {text, addString});
    Notice(text);
    return nullptr;
  }
  QmUIMessageBox* box = Spawn_MsgBox(m_MessageBox);
  if (!box) return nullptr;
  const bool shown = box->Show(Ref_MessageBox::Max, kind, outputString, addString, {}, {}, {}, ignoreBackButton,
                               std::move(fun), insertStrings, formattedText);
  return OpenSpawned(box, shown);
}

// Returns true, after reporting it, when the box must not open yet. Callers test this before they
// read a table row. The Ref_FreeBundleString overloads don't ask and take their text from
// QmFreeBundleDataManager, so those boxes can open before the version check is over.
bool QmUIGlobalCommon::BoxesRefusedEarly(const char* idKind, const char* idName) const {
  if (FlowStateSeam()->IsPastVersionCheck()) return false;
  QmDebug::Fabric_Critical_Exception(
      rt::Format("QmUIGlobalCommon.MsgBox({0}={1}) call before AssetBundleComplete !!!", {idKind, idName}));
  return true;
}

QmUIMessageBox* QmUIGlobalCommon::MsgBox(Ref_MessageBox id, ReceiveFun fun, const std::vector<std::string>& inserts,
                                         const std::string* formatted) {
  return MsgBoxAddString(id, {}, std::move(fun), inserts, formatted);
}

QmUIMessageBox* QmUIGlobalCommon::MsgBoxAddString(Ref_MessageBox id, const std::string& addString, ReceiveFun fun,
                                                  const std::vector<std::string>& inserts,
                                                  const std::string* formatted) {
  // An id that is already open gives null quietly, ahead of the checks that report.
  if (IsHaveMsgBox(id)) return nullptr;
  if (BoxesRefusedEarly("Ref_MessageBox", rt::EnumName(id))) return nullptr;
  const DBC_MessageBox* row = DBC_MessageBox::GetData(id, true);
  if (!row) return nullptr;
  // A row of Kind::None is a notice: it goes through the text overload, and null is returned
  // because there is no window to hand back.
  if (row->MessageBoxKind() == Kind::None) {
    MsgBox(Kind::None, row->Name(), row->IgnoreBackButton(), {}, std::move(fun), inserts, formatted);
    return nullptr;
  }
  QmUIMessageBox* box = Spawn_MsgBox(m_MessageBox);
  if (!box) {
    QmDebug::Fabric_Critical_Exception(
        rt::Format("QmUIGlobalCommon.MsgBox(Ref_MessageBox={0}) MessageBox Spawn Failed !!!", {rt::EnumName(id)}));
    return nullptr;
  }
  return OpenSpawned(box, box->Show(row, std::move(fun), inserts, addString, formatted));
}

QmUIMessageBox* QmUIGlobalCommon::MsgBox(Ref_GameString id, ReceiveFun fun, const std::vector<std::string>& inserts,
                                         const std::string* formatted) {
  if (BoxesRefusedEarly("Ref_GameString", rt::EnumName(id))) return nullptr;
  const DBC_GameString* row = DBC_GameString::GetData(id, true);
  if (!row) return nullptr;
  // Only the row's text is used: the box is of Kind::Ok and is told to ignore the back button.
  // Duplicates are judged by kind and text, so a second id with the same text opens no second box.
  return MsgBox(Kind::Ok, row->Name(), true, {}, std::move(fun), inserts, formatted);
}

QmUIMessageBox* QmUIGlobalCommon::MsgBox(Ref_CmdResult id, ReceiveFun fun, const std::vector<std::string>& inserts,
                                         const std::string* formatted) {
  if (BoxesRefusedEarly("Ref_CmdResult", rt::EnumName(id))) return nullptr;
  const DBC_CmdResult* row = DBC_CmdResult::GetData(id, true);
  if (!row) return nullptr;
  return MsgBox(Kind::Ok, row->Name(), true, {}, std::move(fun), inserts, formatted);
}

QmUIMessageBox* QmUIGlobalCommon::MsgBox(Ref_FreeBundleString id, ReceiveFun fun,
                                         const std::vector<std::string>& inserts, const std::string* formatted) {
  if (IsHaveMsgBox(id)) return nullptr;
  QmFreeBundleDataManager* store = QmFreeBundleDataManager::Get();
  // A missing store and a missing row end the same way, with a report and null.
  const DBC_FreeBundleString* row = store ? store->GetStringData(id, false) : nullptr;
  if (!row) {
    QmDebug::Fabric_Critical_Exception(rt::Format(
        "QmUIGlobalCommon.MsgBox(Ref_FreeBundleString={0}) DBC_Ref_FreeBundleString find failed !!!", {rt::EnumName(id)}));
    return nullptr;
  }
  const auto kind = static_cast<Kind>(row->MessageBoxType());
  if (kind == Kind::None) {
    MsgBox(Kind::None, row->Name(), row->IgnoreBackButton(), {}, std::move(fun), inserts, formatted);
    return nullptr;
  }
  QmUIMessageBox* box = Spawn_MsgBox(m_MessageBox);
  if (!box) {
    QmDebug::Fabric_Critical_Exception(rt::Format(
        "QmUIGlobalCommon.MsgBox(Ref_FreeBundleString={0}) MessageBox Spawn Failed !!!", {rt::EnumName(id)}));
    return nullptr;
  }
  return OpenSpawned(box, box->Show(row, std::move(fun), inserts, {}, formatted));
}

QmUIMessageBox* QmUIGlobalCommon::MsgBoxAddString(Ref_FreeBundleString id, const std::string& addString,
                                                  ReceiveFun fun, const std::vector<std::string>& inserts,
                                                  const std::string* formatted) {
  QmFreeBundleDataManager* store = QmFreeBundleDataManager::Get();
  const DBC_FreeBundleString* row = store ? store->GetStringData(id, false) : nullptr;
  if (!row) {
    QmDebug::Fabric_Critical_Exception(rt::Format(
        "QmUIGlobalCommon.MsgBox(Ref_FreeBundleString={0}) DBC_Ref_FreeBundleString find failed !!!", {rt::EnumName(id)}));
    return nullptr;
  }
  QmUIMessageBox* box = MsgBox(static_cast<Kind>(row->MessageBoxType()), row->Name(), row->IgnoreBackButton(),
                               addString, std::move(fun), inserts, formatted);
  // The box was opened by its text, without the id. Recording it here lets GetMsgBox and
  // IsHaveMsgBox find the box by this id, so a later MsgBox call for the same id is turned down as
  // a duplicate.
  if (box) box->CurrentFreeBundleString = id;
  return box;
}

rt::Routine QmUIGlobalCommon::_MsgBox(rt::Ref<QmUIMessageBox> box) {
  // Runs until the box is switched off or destroyed. The Ref is tested first each time, as the
  // object may have gone during the wait.
  while (box && box->GetGameObject()->ActiveSelf()) {
    rt::NextFrame next;
    co_await next;
  }
}

// ---- loading screen ----

void QmUIGlobalCommon::Loading(eQmSceneType sceneType, int32_t option, TaskList prevTasks, TaskList nextTasks) {
  // Made once and reused by later loadings. The callback holds a Ref and not a bare `this`, so
  // progress reported after the object is destroyed goes nowhere.
  if (!MainLoading_ProgressPrint)
    MainLoading_ProgressPrint = std::make_shared<QmProgressPrint>(
        [self = rt::Ref<QmUIGlobalCommon>(this)](float v, bool ignoreTip) {
          if (self) self->SetMainLoadingProgressValue(v, ignoreTip);
        },
        0.0f, 1.0f);
  m_LoadingOption = option;
  if ((option & Tip_Random) != 0)
    if (CDLoading* ctx = CDLoading::Get()) ctx->SetTipStringByRandom();
  const bool loadLevel = (option & LoadLevel) != 0 && sceneType != eQmSceneType::None;
  static const char* const kSceneNames[] = {"None", "MainPrologue", "MainLogin", "MainRoom", "MainPlatform"};
  // The enum value is the index, so the table above must keep the order of eQmSceneType, and a new
  // scene type needs an entry there.
  if (loadLevel) m_LoadLevelName = kSceneNames[static_cast<int>(sceneType)];
  // Set anew by every call, so with a nested loading the minimum time counts from the latest call,
  // also for an outer wait that is still to come.
  LoadingStartTime = rt::Time::RealtimeSinceStartup();
  // Only a call that finds no loading under way is fresh. It resets the progress and wraps the
  // work in show and hide steps; a nested call adds just its own work and leaves the screen to the
  // outer loading.
  const bool fresh = m_LoadingStatus == eLoadingStatus::None || m_LoadingStatus == eLoadingStatus::Complete;
  if (fresh) m_LoadingStatus = eLoadingStatus::Start;
  InitLoadingUI(sceneType, option);

  TaskList list;
  const bool fade = (option & FadeInOut) != 0;
  if (fresh) {
    mainLoadingProgress = 0;
    SetProgressValue();
    // With all options set, a fresh loading runs fade out, window show, prevTasks, scene load,
    // nextTasks, minimum time, window hide and fade in. Each fade takes half of
    // FadeInOut_DefaultDuration, so a default of 1 second gives 0.5 out and 0.5 in.
    if (fade) list.push_back(Step("_FadeOut", _FadeOut(FadeInOut_DefaultDuration * 0.5f, rt::Color::Black()), 0));
    list.push_back(Step("_Waiting_LoadingWindow_Show", _Waiting_LoadingWindow_Show(), 10));
  }
  for (auto& t : prevTasks) list.push_back(t);
  if (loadLevel) list.push_back(Step("QmTask_LoadingScene", LoadSceneRoutine(m_LoadLevelName), 1000, 10000));
  for (auto& t : nextTasks) list.push_back(t);
  if ((option & MinSeconds) != 0) list.push_back(Step("_Waiting_MinSeconds", _Waiting_MinSeconds(), 100));
  if (fresh) {
    list.push_back(Step("_Waiting_LoadingWindow_Hide", _Waiting_LoadingWindow_Hide(), 0));
    if (fade) list.push_back(Step("_FadeIn", _FadeIn(FadeInOut_DefaultDuration * 0.5f), 0));
  }
  if (list.empty()) return;
  QmTask* task = QmTask::Get();
  if (!task) return;
  static const std::string kKey = "QmUIGlobalCommon.LoadingScene";
  // If the group can begin, the steps go at its end and it is played. Otherwise they are handed
  // over as the next tasks, so that nested work comes before what the running loading still has to
  // do, its hide step included.
  if (task->BeginTaskGroup(kKey, MainLoading_ProgressPrint)) {
    task->AddTaskAtLastList(list);
    task->PlayTaskGroup(kKey);
  } else {
    task->AddTaskAtNextList(list);
    task->ApplyProgressPrint(MainLoading_ProgressPrint);
  }
}

void QmUIGlobalCommon::InitLoading() {
  // Back to None, so the next Loading counts as fresh and shows the screen again. The window is
  // forced shut without the wait of the hide step.
  m_LoadingStatus = eLoadingStatus::None;
  if (m_LoadingWindow) QmUIWindow::ForceCloseWindow(m_LoadingWindow.Get());
}

void QmUIGlobalCommon::InitLoadingUI(eQmSceneType sceneType, int32_t option) {
  QmUIWindowLoading* found = nullptr;
  if ((option & MainLoadingWindow) != 0) {
    found = MainLoadingWindowPrefab.GetWindow<QmUIWindowLoading>(MyCamera());
  } else if (!LoadingWindowPrefabs.empty()) {
    const int count = static_cast<int>(LoadingWindowPrefabs.size());
    // The clamp keeps the index inside the list even if the random number equals the upper bound:
    // with 3 windows, a 3 becomes 2.
    const int index = std::clamp(Quenmar::Network::QmNetRandom::CreateRandomNumber(0, count), 0, count - 1);
    found = LoadingWindowPrefabs[index].GetWindow<QmUIWindowLoading>(MyCamera());
  }
  // With no window found, the previous m_LoadingWindow stays in use.
  if (!found) return;
  QmUIWindowLoading* shown = m_LoadingWindow.Get();
  m_LoadingWindow = found;
  found->InitByLoadingScene(static_cast<int32_t>(sceneType), (option & Tip_Random) != 0
                                                                 ? QmUIWindowLoading::eLoadingType::VISITFILED
                                                                 : QmUIWindowLoading::eLoadingType::STARTAPP);
  // A nested loading may choose another window while the screen is up. That window takes the
  // screen over, so the screen's hide closes the window the player sees, not one never shown.
  if (m_LoadingStatus == eLoadingStatus::Doing && shown && shown != found && shown->IsShowWindow()) {
    QmUIWindow::CloseWindow(shown);
    QmUIWindow::ShowWindow(found);
    // The window taking over is given the current progress at once, without waiting for the next
    // report.
    SetProgressValue();
  }
}

void QmUIGlobalCommon::SetMainLoadingProgressValue(float percentage, bool IgnoreTip) {
  mainLoadingProgress = percentage;
  SetProgressValue();
  // Tips follow the progress only if the latest Loading call asked for Tip_Priority and the report
  // doesn't ask to leave them alone.
  if (!IgnoreTip && (m_LoadingOption & Tip_Priority) != 0)
    if (CDLoading* ctx = CDLoading::Get()) ctx->SetTipStringByPriority(percentage);
}

void QmUIGlobalCommon::SetResourceLoadingProgressValue(float percentage, bool) {
  resourceLoadingProgress = percentage;
  SetProgressValue();
}

void QmUIGlobalCommon::SetProgressValue() {
  // Both parts are held between 0 and 1 and then weighted by their ratios, so main at 0.5 and
  // resources at 0 fill half of MainLoadingRatio. The values are kept even with no window, so one
  // that comes later can be given them.
  mainLoadingProgress = std::clamp(mainLoadingProgress, 0.0f, 1.0f);
  resourceLoadingProgress = std::clamp(resourceLoadingProgress, 0.0f, 1.0f);
  if (m_LoadingWindow)
    m_LoadingWindow->SetProgressValue(MainLoadingRatio * mainLoadingProgress +
                                      ResourceLoadingRatio * resourceLoadingProgress);
}

void QmUIGlobalCommon::SetMainLoading_ProgressPrintZero() {
  mainLoadingProgress = 0;
  SetProgressValue();
}

void QmUIGlobalCommon::SetMainLoading_ProgressPrintMax() {
  // Goes through the print and not the field, so it does nothing until the first Loading has made
  // the print.
  if (MainLoading_ProgressPrint) MainLoading_ProgressPrint->Output(1);
}

void QmUIGlobalCommon::SettingLoadingImage() {
  if (m_LoadingWindow) m_LoadingWindow->SettingLoadingImage();
}

void QmUIGlobalCommon::OnLoadingEnd() { rt::Resources::UnloadUnusedAssets(); }

bool QmUIGlobalCommon::ResourceLoadingTaskGroup(const TaskList& tasks) {
  if (tasks.empty()) return false;
  static const std::string kKey = "Global.ResourceLoadingTask";
  if (!m_ResourceLoading_ProgressPrint)
    m_ResourceLoading_ProgressPrint = std::make_shared<QmProgressPrint>(
        [self = rt::Ref<QmUIGlobalCommon>(this)](float v, bool ignoreTip) {
          if (self) self->SetResourceLoadingProgressValue(v, ignoreTip);
        },
        0.0f, 1.0f);
  // Resource loading has a task group of its own, apart from the main loading's, which is kept
  // across scenes and made again if its object is lost.
  if (!m_ResourceLoadingTaskGroup) {
    QmTaskGroup* group = QmTaskGroup::MakeTaskGroup(kKey, m_ResourceLoading_ProgressPrint, false);
    if (group) rt::Object::DontDestroyOnLoad(group->GetGameObject());
    m_ResourceLoadingTaskGroup = group;
  }
  QmTaskGroup* group = m_ResourceLoadingTaskGroup.Get();
  if (!group) return false;
  bool all = true;
  if (group->Begin(kKey, m_ResourceLoading_ProgressPrint)) {
    // The add is called before `all` is tested, so the remaining tasks are still added after one
    // is refused; with the operands swapped, the first refusal would skip the rest. The result is
    // true only if every task was taken.
    for (const auto& t : tasks) all = group->AddTaskAtLast(t) && all;
    group->Play(kKey);
  } else {
    for (const auto& t : tasks) all = group->AddTaskAtNext(t) && all;
  }
  return all;
}

void QmUIGlobalCommon::AddTaskAtNext_Or_Insert(std::shared_ptr<QmTask_Base>& lastTask,
                                               std::shared_ptr<QmTask_Base> currentTask) {
  QmTask* task = QmTask::Get();
  if (!task) return;
  // `lastTask` carries the position between calls: when empty, the task goes next; when set, it
  // goes behind the previous one. Adding A, B and C with the same variable therefore gives the
  // order A, B, C.
  if (lastTask)
    task->InsertTaskAtNext(lastTask, currentTask);
  else
    task->AddTaskAtNext(currentTask);
  lastTask = std::move(currentTask);
}

rt::Routine QmUIGlobalCommon::_Waiting_LoadingWindow_Show() {
  m_LoadingStatus = eLoadingStatus::FadeIn;
  rt::Ref<QmUIWindowLoading> window = m_LoadingWindow;
  if (!window) {
    // With no window there is nothing to wait for, but the status still has to leave FadeIn.
    m_LoadingStatus = eLoadingStatus::Doing;
    co_return;
  }
  QmUIWindow::ShowWindow(window.Get());
  // Two frame ends pass before the window's state is polled. A window destroyed during the wait
  // also ends it.
  for (int i = 0; i < 2; ++i) {
    rt::WaitForEndOfFrame end;
    co_await end;
  }
  while (window && window->CurUIState() != QmUIWindow::UIState::Show) {
    rt::NextFrame next;
    co_await next;
  }
  // Doing is the state in which InitLoadingUI lets a nested loading swap the window on screen.
  m_LoadingStatus = eLoadingStatus::Doing;
}

rt::Routine QmUIGlobalCommon::_Waiting_MinSeconds() {
  // Real time keeps running while game time is paused or slowed. A loading that already took
  // longer than LoadingMinSeconds passes straight through.
  while (rt::Time::RealtimeSinceStartup() - LoadingStartTime < LoadingMinSeconds) {
    rt::NextFrame next;
    co_await next;
  }
}

rt::Routine QmUIGlobalCommon::_Waiting_LoadingWindow_Hide() {
  m_LoadingStatus = eLoadingStatus::FadeOut;
  // Read at hide time, so a window that a nested loading put in place is the one closed.
  rt::Ref<QmUIWindowLoading> window = m_LoadingWindow;
  if (!window) {
    m_LoadingWindow = nullptr;
    m_LoadingStatus = eLoadingStatus::Complete;
    co_return;
  }
  QmUIWindow::CloseWindow(window.Get());
  while (window && window->CurUIState() != QmUIWindow::UIState::Hide) {
    rt::NextFrame next;
    co_await next;
  }
  m_LoadingWindow = nullptr;
  // Set only after the window has finished hiding; from here the next Loading is fresh again.
  m_LoadingStatus = eLoadingStatus::Complete;
}

rt::Routine QmUIGlobalCommon::_FadeOut(float duration, rt::Color color) {
  rt::Ref<rt::ui::UISprite> image = FadeInOut_Image;
  if (!image || duration <= 0) co_return;
  // Starts transparent in the wanted colour and is tweened to full cover. The image stays active
  // at the end, covering the screen until _FadeIn removes it.
  image->SetColor({color.r, color.g, color.b, 0});
  image->GetGameObject()->SetActive(true);
  if (FadeInOut_Panel) FadeInOut_Panel->GetGameObject()->SetActive(true);
  rt::ui::TweenAlpha::Begin(image->GetGameObject(), duration, 1);
  rt::WaitForSeconds wait{duration};
  co_await wait;
}

rt::Routine QmUIGlobalCommon::_FadeIn(float duration) {
  rt::Ref<rt::ui::UISprite> image = FadeInOut_Image;
  if (!image || duration <= 0) co_return;
  rt::ui::TweenAlpha::Begin(image->GetGameObject(), duration, 0);
  rt::WaitForSeconds wait{duration};
  co_await wait;
  // Tested again because the image may have been destroyed during the wait. Switching it off
  // removes the cover that _FadeOut left in place.
  if (image) image->GetGameObject()->SetActive(false);
  if (FadeInOut_Panel) FadeInOut_Panel->GetGameObject()->SetActive(false);
}

rt::Routine QmUIGlobalCommon::ScreenShotFadeInOut(float duration) {
  rt::Ref<rt::ui::UISprite> image = FadeInOut_Image;
  if (!image) co_return;
  image->SetColor({1, 1, 1, 0});
  image->GetGameObject()->SetActive(true);
  if (FadeInOut_Panel) FadeInOut_Panel->GetGameObject()->SetActive(true);
  rt::ui::TweenAlpha::Begin(image->GetGameObject(), duration * 0.5f, 1);
  rt::WaitForSeconds wait{duration};
  co_await wait;
  if (!image) co_return;
  rt::ui::TweenAlpha::Begin(image->GetGameObject(), duration * 0.5f, 0);
  image->GetGameObject()->SetActive(false);
  if (FadeInOut_Panel) FadeInOut_Panel->GetGameObject()->SetActive(false);
}
