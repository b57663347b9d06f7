#pragma once
// Small general steps for task groups: waiting for time or completion flags, running plain or
// routine-returning functions one after another, switching an object, and letting the
// progress bar advance for a while without work. (The window and UI-mode steps are in
// qm_task_window_steps.h.)

#include <memory>
#include <string>
#include <vector>

#include "foundation/task/qm_task_base.h"
#include "foundation/task/qm_task_group.h"
#include "runtime/engine/object.h"

namespace rt {
class GameObject;
}

// The one-line description a tutorial editor shows for a step.
class ITaskTutorial {
 public:
  virtual ~ITaskTutorial() = default;
  virtual std::string GuiDesc() const = 0;
};

// Ends at the first frame the owner group reports the flags as set; needs a group.
class QmTask_CheckFlag : public QmTask_Base, public ITaskTutorial {
 public:
  QmTask_CheckFlag() = default;
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string GuiDesc() const override;

  eTaskCheckFlag CalculateKind = eTaskCheckFlag::And;
  std::vector<std::string> CheckFlagList;
};

// Calls each function with its share of the range and waits for the routine it returns.
class QmTask_EnumeratorFunc : public QmTask_Base {
 public:
  explicit QmTask_EnumeratorFunc(std::vector<Enumerator_Func> funcs);
  QmTask_EnumeratorFunc(int myAmount, std::vector<Enumerator_Func> funcs);
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string DebugString() const override;

 private:
  std::vector<Enumerator_Func> m_Funcs;
};

// Calls one function per frame (an empty entry still takes its frame).
class QmTask_ExecuteFunc : public QmTask_Base {
 public:
  QmTask_ExecuteFunc(int amount, std::string funcName, std::vector<Void_Func> funcs = {});
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string DebugString() const override;

 private:
  std::string m_FuncName;
  std::vector<Void_Func> m_Funcs;
};

// Outputs the elapsed share of `duration` in random steps of 0.5 to 2 s of game time.
class QmTask_FakeProgressPrint : public QmTask_Base {
 public:
  QmTask_FakeProgressPrint(float duration, int amount);
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;

 private:
  float m_Duration;
};

class QmTask_ObjectActive : public QmTask_Base {
 public:
  QmTask_ObjectActive(rt::GameObject* obj, bool active);
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string DebugString() const override;

 private:
  rt::Ref<rt::GameObject> m_Object;
  std::string m_ObjectName;
  bool m_Active;
};

class QmTask_WaitTime : public QmTask_Base, public ITaskTutorial {
 public:
  QmTask_WaitTime() = default;
  explicit QmTask_WaitTime(float duration) : Duration(duration) {}
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string DebugString() const override;
  std::string GuiDesc() const override;

  float Duration = 0;
};
