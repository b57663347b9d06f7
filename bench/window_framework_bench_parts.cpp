// The framework side of window_framework_bench.cpp.

#include <functional>
#include <string>
#include <vector>

#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/task/qm_task_group_manager.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "runtime/engine/engine.h"
#include "ui_base/framework/common/qm_ui_global_common.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"

namespace window_bench {

namespace {
// Drives the window framework for a benchmark that supplies its own frame step. SetFrame must come
// first, because setup, mode changes and box clearing pump frames through the stored callback, and
// calling an empty std::function throws. Setup10 defines a Room mode without windows and a
// Shop_Main mode showing ten; Cycle then begins or ends Shop_Main and counts frames. The message
// box functions work on QmUIGlobalCommon apart from the modes, and TearDown resets the singletons.
const eQmWindowType kTypes[10] = {eQmWindowType::Shop_Main,     eQmWindowType::Inventory_main,
                                  eQmWindowType::Craft_Select,  eQmWindowType::Craft_Ready,
                                  eQmWindowType::Craft_Result,  eQmWindowType::Friends_main,
                                  eQmWindowType::Postbox_main,  eQmWindowType::Quest_main,
                                  eQmWindowType::Setting_main,  eQmWindowType::Achievement_main};

std::function<void()> gFrame;
void Frame() { gFrame(); }

// A missing group counts as finished, so Cycle can return 0 without running a frame.
bool BatchRunning() {
  QmTaskGroup* g = QmUIGlobalWindowMgr::Get()->UITaskGroup();
  return g && g->CanAddTask();
}
}  // namespace

void SetFrame(std::function<void()> frame) { gFrame = std::move(frame); }
void ClearBoxes();

void Setup10(int*) {
  QmUIGlobalWindowMgr* m = QmUIGlobalWindowMgr::Get();
  m->WindowDatas.clear();
  QmUIModeData mode;
  mode.ModeType = eQmUIMode::Shop_Main;
  for (eQmWindowType t : kTypes) {
    QmUIWindowData row;
    row.WindowName.clear();
    row.WindowType = t;
    row.PrefabName = "UI/GenericPopup";
    m->WindowDatas.push_back(row);
    QmUIModeWindowInfo info;
    info.WindowType = t;
    mode.ShowWindowInfos.push_back(info);
  }
  QmUIModeData room;
  room.ModeType = eQmUIMode::Room;
  // Assignment replaces earlier modes, as the clear above does for windows, so repeated setup does
  // not pile up rows.
  m->ModeDatas = {room, mode};
  m->BuildNameMaps();
  QmUIMode::Init(eQmUIMode::Room);
  QmUIMode::Begin(eQmUIMode::Room, QmUIMode::useWindowTask);
  for (int i = 0; i < 10; ++i) Frame();
}

// Frames from the change to the end of its batch.
int Cycle(bool begin) {
  if (begin)
    QmUIMode::Begin(eQmUIMode::Shop_Main, QmUIMode::useWindowTask);
  else
    QmUIMode::End(eQmUIMode::Shop_Main, QmUIMode::useWindowTask);
  int frames = 0;
  // The cap stops a batch that never ends from hanging the run; 1000 therefore normally means the
  // limit was hit.
  while (BatchRunning() && frames < 1000) {
    Frame();
    ++frames;
  }
  return frames;
}

void SetupBoxes() {
  QmUIGlobalCommon::Get();
  ClearBoxes();
}

int Request100() {
  QmUIGlobalCommon* c = QmUIGlobalCommon::Get();
  int opened = 0;
  // Built on the first call only, so later calls do not pay for making strings. Request 37 uses
  // text 7.
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> t;
    for (int i = 0; i < 10; ++i) t.push_back("Message number " + std::to_string(i));
    return t;
  }();
  for (int i = 0; i < 100; ++i)
    if (c->MsgBox(QmUIMessageBox::Kind::OkCancel, texts[i % 10])) ++opened;
  return opened;
}

void ClearBoxes() {
  QmUIGlobalCommon* c = QmUIGlobalCommon::Get();
  for (QmUIMessageBox* box : c->GetMsgBox()) box->OnButtonCancel();
  // Stops as soon as the list is empty, or after 20 frames.
  for (int i = 0; i < 20 && !c->GetMsgBox().empty(); ++i) Frame();
}

void TearDown() {
  QmUIGlobalWindowMgr::Reset();
  QmUIGlobalCommon::Reset();
  QmUIMode::Reset();
  QmTask::Reset();
  QmTaskGroupManager::Reset();
  QmUiServices::Reset();
}

}  // namespace window_bench
