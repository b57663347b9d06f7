/*
 * Keeps a stack of UI modes above a default mode and turns each change of mode into one batch of
 * window shows and hides. Begin pushes and End pops; both pass through SetMode, which applies the
 * change at once or queues it as a task. SetModeImmediate notes on the covered mode which windows
 * were up, and reads those notes when that mode comes back. The state sits in the shared
 * QmUIModeStack, and without a window manager the stack still moves but no window does.
 */
#include "ui_base/framework/modes/qm_ui_mode.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "runtime/base/format.h"
#include "runtime/base/text.h"
#include "runtime/engine/log.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "ui_base/framework/modes/qm_ui_mode_stack.h"
#include "ui_base/framework/qm_ui_utils.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "assets/qm_reset_stage.h"

namespace {

QmUIModeStack& S() { return QmUIModeStack::Get(); }

QmUIGlobalWindowMgr* Mgr() { return QmUIGlobalWindowMgr::Get(); }

// BeginList and EndList open and close their batch under this same key. SetModeImmediate uses the
// bare mode name, so the batches nested inside a list carry a different key.
std::string ListKey(const std::vector<eQmUIMode>& modes) {
  std::vector<std::string> names;
  for (eQmUIMode m : modes) names.push_back(QmUIUtils::eQmUIMode_GetName(m));
  return "QmUIMode.EndList<" + rt::Join(",", names) + ">";
}

rt::Routine SetModeRoutine(eQmUIMode curMode, eQmUIMode endMode, eQmUIMode saveMode, int32_t option) {
  QmUIMode::SetModeImmediate(curMode, endMode, saveMode, option);
  rt::NextFrame next;
  co_await next;
}

}  // namespace

eQmUIMode QmUIMode::Current() { return S().Current(); }
eQmUIMode QmUIMode::Default() { return S().defaultMode; }
eQmUIMode QmUIMode::EndMode() { return S().endMode; }

// Top of the stack first, the reverse of storage order: [0] is the newest mode and [1] the one
// beneath it, which Begin relies on.
std::vector<eQmUIMode> QmUIMode::Array() { return {S().stack.rbegin(), S().stack.rend()}; }

void QmUIMode::Init(eQmUIMode defaultMode) {
  // Iterates a copy, so a listener may add or remove listeners during the call. Default() still
  // gives the previous default here.
  auto listeners = S().initListeners;
  for (auto& [id, call] : listeners) call(defaultMode);
  S().defaultMode = defaultMode;
  S().stack.clear();
  if (QmUIGlobalWindowMgr* m = Mgr()) m->HideWindows(true);
}

eQmUIMode QmUIMode::NameToMode(const std::string& keyName) {
  return rt::EnumFromName<eQmUIMode>(keyName).value_or(eQmUIMode::None);
}

bool QmUIMode::IsCanBegin(eQmUIMode mode) {
  QmUIGlobalWindowMgr* m = Mgr();
  return !(m && m->IsCheckLimitOption(mode, false));
}

// With the stack A, B, C, D (D on top), Begin(C) just ends D, while Begin(B) removes D, C and B,
// then pushes B again, leaving A, B. A mode is therefore never stacked twice. The limit check
// comes before any change, so a refusal leaves the stack as it was.
bool QmUIMode::Begin(eQmUIMode mode, int32_t option) {
  if (mode == eQmUIMode::None) return false;
  if (mode == Current()) return true;
  if (QmUIGlobalWindowMgr* m = Mgr(); m && m->IsCheckLimitOption(mode, true)) return false;
  const std::vector<eQmUIMode> snapshot = Array();
  if (snapshot.size() > 1 && snapshot[1] == mode) {
    End(snapshot[0], option);
    return true;
  }
  if (std::find(snapshot.begin(), snapshot.end(), mode) != snapshot.end()) {
    for (eQmUIMode top : snapshot) {
      Remove(top, option);
      if (top == mode) break;
    }
  }
  // Read after the removals and before the push, so the notes go to the mode that will lie
  // directly under the new one.
  const eQmUIMode saveMode = Current();
  S().stack.push_back(mode);
  SetMode(mode, eQmUIMode::None, saveMode, option);
  return true;
}

bool QmUIMode::Begin(const std::string& modeName, int32_t option) {
  rt::Debug::Log("QmUIMode Begin : " + modeName);
  return Begin(NameToMode(modeName), option);
}

bool QmUIMode::BeginList(int32_t option, const std::vector<eQmUIMode>& modes) {
  if (modes.empty()) return false;
  QmUIGlobalWindowMgr* m = Mgr();
  // Checks the whole list first, so one limited mode refuses it before anything has begun.
  for (eQmUIMode mode : modes)
    if (m && m->IsCheckLimitOption(mode, true)) return false;
  const std::string key = ListKey(modes);
  if (m) m->BeginShowHideBatchProcessing(key);
  // useModeTask is masked out because a queued change would run after the batch below has closed.
  for (eQmUIMode mode : modes) Begin(mode, option & ~useModeTask);
  if (m) m->EndShowHideBatchProcessing(key, QmUIModeArgs(modes.back(), eQmUIMode::None), (option & useWindowTask) != 0);
  return true;
}

bool QmUIMode::SecondMode(eQmUIMode mode, int32_t option) { return BeginList(option, {Default(), mode}); }

// Pops without showing the mode underneath, and clears the window notes of the removed mode so
// they can't affect its next use.
bool QmUIMode::Remove(eQmUIMode mode, int32_t option) {
  if (mode != Current()) return false;
  if (S().stack.empty()) {
    SetMode(Default(), eQmUIMode::None, eQmUIMode::None, option);
    return true;
  }
  S().stack.pop_back();
  if (QmUIGlobalWindowMgr* m = Mgr())
    if (QmUIModeData* data = m->GetModeData(mode); data && data->HaveWindowType())
      for (QmUIModeWindowInfo& info : data->ShowWindowInfos)
        if (info.WindowType != eQmWindowType::None) info.ClearPrevModeShow();
  return true;
}

void QmUIMode::End(eQmUIMode mode, int32_t option) {
  if (mode != Current()) return;
  if (S().stack.empty()) {
    SetMode(Default(), eQmUIMode::None, eQmUIMode::None, option);
  } else if (!(S().stack.size() == 1 && S().stack.back() == Default())) {
    // A default mode that is the only entry is never popped.
    S().stack.pop_back();
    SetMode(S().stack.empty() ? Default() : S().stack.back(), mode, eQmUIMode::None, option);
  }
  S().endMode = mode;
}

void QmUIMode::End(const std::string& modeName, int32_t option) { End(NameToMode(modeName), option); }

void QmUIMode::ForceEnd() { End(Current(), useWindowTask); }

// List modes from the top down, since End ignores a mode that isn't current. With A, B, C stacked,
// {C, B} leaves A, but {B, C} ends only C.
void QmUIMode::EndList(int32_t option, const std::vector<eQmUIMode>& modes) {
  if (modes.empty()) return;
  const std::string key = ListKey(modes);
  QmUIGlobalWindowMgr* m = Mgr();
  if (m) m->BeginShowHideBatchProcessing(key);
  for (eQmUIMode mode : modes) End(mode, option & ~useModeTask);
  if (m) m->EndShowHideBatchProcessing(key, QmUIModeArgs(Current(), modes.back()), (option & useWindowTask) != 0);
}

// When queued, the stack has already changed by the time this returns; only the windows follow
// later.
void QmUIMode::SetMode(eQmUIMode curMode, eQmUIMode endMode, eQmUIMode saveMode, int32_t option) {
  if ((option & useModeTask) != 0) {
    auto step = std::make_shared<QmTask_Enumerator>(
        QmNamedRoutine{"QmUIMode.SetMode", SetModeRoutine(curMode, endMode, saveMode, option)}, 100, 0);
    if (QmTask* task = QmTask::Get()) task->AddTaskAtNext(step);
    return;
  }
  SetModeImmediate(curMode, endMode, saveMode, option);
}

void QmUIMode::SetModeImmediate(eQmUIMode curMode, eQmUIMode endMode, eQmUIMode saveMode, int32_t option) {
  QmUIGlobalWindowMgr* m = Mgr();
  if (!m) return;
  const std::string key = QmUIUtils::eQmUIMode_GetName(curMode);
  // Must run before the windows change. If A has a default window and another opened by hand,
  // beginning B notes both under B, and ending B shows both again.
  if (saveMode != eQmUIMode::None)
    if (QmUIModeData* saved = m->GetModeData(saveMode))
      for (QmUIModeWindowInfo& info : saved->ShowWindowInfos) {
        if (info.WindowType == eQmWindowType::None) continue;
        info.SetPrevModeShow(curMode, info.IsDefaultShow || m->IsShowWindowWithBatchProcessing(info.WindowType));
      }
  if (QmUIModeData* data = m->GetModeData(curMode)) {
    // Parallel lists: a window adds to both or to neither, so names[i] belongs to types[i].
    std::vector<eQmWindowType> types;
    std::vector<std::string> names;
    for (const QmUIModeWindowInfo& info : data->ShowWindowInfos) {
      if (info.WindowType == eQmWindowType::None) continue;
      if (endMode != eQmUIMode::None) {
        if (!info.IsPrevModeShow(endMode)) continue;
        names.push_back(info.CustomSubStateByEndMode);
      } else {
        if (!info.IsDefaultShow) continue;
        names.push_back(info.CustomSubState);
      }
      types.push_back(info.WindowType);
    }
    m->BeginShowHideBatchProcessing(key);
    m->ShowWindowsByUIMode(types, names);
  } else {
    if (curMode == eQmUIMode::None) S().stack.clear();
    m->BeginShowHideBatchProcessing(key);
    m->HideWindows(false);
  }
  m->EndShowHideBatchProcessing(key, QmUIModeArgs(curMode, endMode), (option & useWindowTask) != 0);
}

int QmUIMode::AddUIModeInit(std::function<void(eQmUIMode)> listener) {
  const int id = S().nextId++;
  S().initListeners.emplace_back(id, std::move(listener));
  return id;
}

void QmUIMode::RemoveUIModeInit(int id) {
  std::erase_if(S().initListeners, [id](const auto& l) { return l.first == id; });
}

// nextId is left alone, so an id from before the reset can't remove a listener added later.
void QmUIMode::Reset() {
  S().stack.clear();
  S().defaultMode = eQmUIMode::None;
  S().endMode = eQmUIMode::None;
  S().initListeners.clear();
}
RT_GLOBAL_RESET(kQmResetStageUi, "QmUIMode::Reset", &QmUIMode::Reset)

eQmUIModeSelect::eQmUIModeSelect(eQmUIMode mode) : enumName(rt::EnumName(mode)), enumValue(mode) {}

// The name is resolved on the first call only; an unknown name keeps the value already held.
eQmUIMode eQmUIModeSelect::Get() {
  if (!init) {
    init = true;
    enumValue = GetEnumByName(enumName, enumValue);
  }
  return enumValue;
}

eQmUIMode eQmUIModeSelect::GetEnumByName(const std::string& findName, eQmUIMode defaultValue) {
  return rt::EnumFromName<eQmUIMode>(findName).value_or(defaultValue);
}
