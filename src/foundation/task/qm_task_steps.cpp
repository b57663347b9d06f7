/*
 * Runs the general steps as routines that hand control back between frames; a step is over when
 * its _DoTask routine returns. Constructors only store what to do and, where they have a body, set
 * m_MyTaskAmount. Steps that do their work in a plain call, such as switching an object, still let
 * a frame pass before they end. The steps share nothing here except the random generator behind
 * the fake progress.
 */
#include "foundation/task/qm_task_steps.h"

#include <algorithm>
#include <utility>

#include "runtime/base/format.h"
#include "runtime/base/random.h"
#include "runtime/base/text.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/time.h"

namespace {

rt::Random& StepRandom() {
  static rt::Random random;
  return random;
}

}  // namespace

// ---- QmTask_CheckFlag ----

rt::Routine QmTask_CheckFlag::_DoTask(std::shared_ptr<QmProgressPrint>) {
  while (true) {
    QmTaskGroup* group = OwnerGroup();
    // Tested before the first wait, so flags that are already set end the step without a wait.
    // Without an owner group the test cannot pass and the step keeps waiting.
    if (group && group->IsCheckFlag(CalculateKind, CheckFlagList)) co_return;
    rt::NextFrame next;
    co_await next;
  }
}

std::string QmTask_CheckFlag::GuiDesc() const {
  return rt::Format("{0} 조건이 모두 참일때까지 대기", {rt::Join(", ", CheckFlagList)});
}

// ---- QmTask_EnumeratorFunc ----

QmTask_EnumeratorFunc::QmTask_EnumeratorFunc(std::vector<Enumerator_Func> funcs)
    : m_Funcs(std::move(funcs)) {
  m_MyTaskAmount = static_cast<int>(m_Funcs.size());
}

QmTask_EnumeratorFunc::QmTask_EnumeratorFunc(int myAmount, std::vector<Enumerator_Func> funcs)
    : m_Funcs(std::move(funcs)) {
  m_MyTaskAmount = myAmount;
}

// Runs the functions strictly in turn, each with an equal slice of the progress range: of four
// functions the second gets Split(1, 2, 4). An empty entry is skipped but keeps its slice, and a
// single function gets the whole print.
rt::Routine QmTask_EnumeratorFunc::_DoTask(std::shared_ptr<QmProgressPrint> print) {
  const int count = static_cast<int>(m_Funcs.size());
  for (int i = 0; i < count; ++i) {
    if (!m_Funcs[i]) continue;
    std::shared_ptr<QmProgressPrint> share =
        print && count > 1 ? print->Split(static_cast<float>(i), static_cast<float>(i + 1),
                                          static_cast<float>(count))
                           : print;
    rt::RoutineHandle handle = StartCoroutine(m_Funcs[i](share));
    co_await handle;
  }
  rt::NextFrame next;
  co_await next;
}

std::string QmTask_EnumeratorFunc::DebugString() const {
  // The text form of a function is its function type's name.
  const std::string name = !m_Funcs.empty() && m_Funcs[0] ? "Enumerator_Func" : "";
  return rt::Format("QmTask_EnumeratorFunc(), FuncName={0}", {name});
}

// ---- QmTask_ExecuteFunc ----

QmTask_ExecuteFunc::QmTask_ExecuteFunc(int amount, std::string funcName,
                                       std::vector<Void_Func> funcs)
    : m_FuncName(std::move(funcName)), m_Funcs(std::move(funcs)) {
  m_MyTaskAmount = amount;
}

// Waits one frame more than there are entries: three functions take four waits, and an empty list
// still takes one.
rt::Routine QmTask_ExecuteFunc::_DoTask(std::shared_ptr<QmProgressPrint>) {
  for (std::size_t i = 0; i < m_Funcs.size(); ++i) {
    if (m_Funcs[i]) m_Funcs[i]();
    rt::NextFrame next;
    co_await next;
  }
  rt::NextFrame last;
  co_await last;
}

std::string QmTask_ExecuteFunc::DebugString() const {
  return rt::Format("QmTask_ExecuteFunc(), FuncName={0}", {m_FuncName});
}

// ---- QmTask_FakeProgressPrint ----

QmTask_FakeProgressPrint::QmTask_FakeProgressPrint(float duration, int amount)
    : m_Duration(duration) {
  m_MyTaskAmount = amount;
}

rt::Routine QmTask_FakeProgressPrint::_DoTask(std::shared_ptr<QmProgressPrint> print) {
  // Measured from the step's start: a step made long before it runs still shows its progress.
  const float start = rt::Time::RealtimeSinceStartup();
  while (true) {
    const float elapsed = rt::Time::RealtimeSinceStartup() - start;
    // Checked before the division below, so a duration of zero ends here and is never divided by.
    if (elapsed >= m_Duration) {
      rt::WaitForEndOfFrame end;
      co_await end;
      co_return;
    }
    if (print) print->Output(elapsed / m_Duration);
    const float step = static_cast<float>(0.5 + StepRandom().NextDouble() * 1.5);
    // A random value of 0.8 gives a step of 0.5 + 0.8 * 1.5 = 1.7 s; with only 0.6 s of the
    // duration left, the wait is cut to 0.6 s.
    rt::WaitForSeconds wait{std::min(step, m_Duration - elapsed)};
    co_await wait;
  }
}

// ---- QmTask_ObjectActive ----

QmTask_ObjectActive::QmTask_ObjectActive(rt::GameObject* obj, bool active)
    : m_Object(obj), m_ObjectName(obj ? obj->Name() : std::string()), m_Active(active) {
  m_MyTaskAmount = 0;
}

rt::Routine QmTask_ObjectActive::_DoTask(std::shared_ptr<QmProgressPrint>) {
  // The object may be gone by the time the step runs; then nothing is switched. Its name was
  // copied in the constructor, so the debug text does not need the object.
  if (rt::GameObject* obj = m_Object.Get()) obj->SetActive(m_Active);
  rt::NextFrame next;
  co_await next;
}

std::string QmTask_ObjectActive::DebugString() const {
  return rt::Format("QmTask_AlphaChange(), m_Object={0}", {m_ObjectName});
}

// ---- QmTask_WaitTime ----

rt::Routine QmTask_WaitTime::_DoTask(std::shared_ptr<QmProgressPrint>) {
  rt::WaitForSeconds wait{Duration};
  co_await wait;
}

std::string QmTask_WaitTime::DebugString() const {
  return rt::Format("QmTask_WaitTime(), FuncName={0}", {Duration});
}

std::string QmTask_WaitTime::GuiDesc() const {
  return rt::Format("{0}초 동안 대기", {Duration});
}
