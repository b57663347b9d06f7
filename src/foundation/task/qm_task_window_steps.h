#pragma once
// Steps that make, show and hide windows, switch or wait on UI modes, wait for show/hide batches
// and raise or drop the packet-wait indicator. They reach the window framework through the
// window services of the UI seam.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/task/qm_task_steps.h"
#include "foundation/task/qm_task_utils.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "runtime/engine/component.h"

class QmTask_CheckUIBatchingNumber : public QmTask_Base {
 public:
  explicit QmTask_CheckUIBatchingNumber(int64_t batchingNumber);
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string DebugString() const override;

 private:
  int64_t m_BatchingNumber;
};

class QmTask_MakeWindow : public QmTask_Base {
 public:
  QmTask_MakeWindow(int amount, bool editorPause, std::vector<eQmWindowType> winTypes = {});
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string DebugString() const override;

 private:
  std::vector<eQmWindowType> m_WindowTypes;
};

class QmTask_MakeWindowGroup : public QmTask_Base {
 public:
  QmTask_MakeWindowGroup(int amountForGroup, std::vector<eQmWindowGroup> groups = {});
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string DebugString() const override;

 private:
  std::vector<eQmWindowGroup> m_WindowGroups;
};

// Raises the step's packet-wait key; it stays raised until a QmTask_PacketWaitHide (or the
// framework's clearing of every key), also when the group is stopped in between.
class QmTask_PacketWaitShow : public QmTask_Base {
 public:
  QmTask_PacketWaitShow() = default;
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string DebugString() const override { return "QmTask_PacketWaitShow"; }
};

class QmTask_PacketWaitHide : public QmTask_Base {
 public:
  QmTask_PacketWaitHide() = default;
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string DebugString() const override { return "QmTask_PacketWaitHide"; }
};

// Begins the mode and waits while it stays on top of the mode stack.
class QmTask_ShowUIMode : public QmTask_Base {
 public:
  explicit QmTask_ShowUIMode(eQmUIMode mode);
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string DebugString() const override;

  eQmUIMode CurrentMode;

 private:
  std::string m_ModeName;
};

// Waits while the mode is on top of the mode stack.
class QmTask_WaitEndMode : public QmTask_Base {
 public:
  explicit QmTask_WaitEndMode(eQmUIMode mode);
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string DebugString() const override;

  eQmUIMode CurrentMode;

 private:
  std::string m_ModeName;
};

// Waits while the window is alive and showing or shown.
class QmTask_WaitCloseWindow : public QmTask_Base {
 public:
  explicit QmTask_WaitCloseWindow(rt::Component* window);
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string DebugString() const override;

 private:
  rt::Ref<rt::Component> UIWindow;
  std::string m_WindowText;
};

class QmTask_WindowShow : public QmTask_Base, public ITaskTutorial {
 public:
  QmTask_WindowShow() = default;
  QmTask_WindowShow(int amount, bool waitAnimationComplete, std::vector<eQmWindowType> winTypes);
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string DebugString() const override;
  std::string GuiDesc() const override;

  std::string WindowTypeName;
  std::vector<eQmWindowType> m_WindowTypes;
  bool m_IsWaitAnimationComplete = false;
};

class QmTask_WindowHide : public QmTask_Base, public ITaskTutorial {
 public:
  QmTask_WindowHide() = default;
  QmTask_WindowHide(int amount, bool waitAnimationComplete, std::vector<eQmWindowType> winTypes);
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string DebugString() const override;
  std::string GuiTitle() const { return "윈도우 닫기"; }
  std::string GuiDesc() const override;

  std::string WindowTypeName;
  std::vector<eQmWindowType> m_WindowTypes;
  bool m_IsWaitAnimationComplete = false;
};

// A step list authored as data; nothing in the client reads it.
struct QmTaskListAsset {
  std::string TaskListName;
  std::vector<QmTaskSaveData> TaskSaveDatas;
  std::shared_ptr<QmTask_WaitTime> WaitTime = std::make_shared<QmTask_WaitTime>();
  std::shared_ptr<QmTask_WindowShow> WindowShow = std::make_shared<QmTask_WindowShow>();
  std::vector<std::shared_ptr<QmTask_Base>> TaskList;
};

// The packet-wait hold the steps raised, if any (tests).
bool QmTaskPacketWaitIsRaised();
