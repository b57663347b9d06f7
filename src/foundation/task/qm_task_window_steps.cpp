/*
 * Opens, closes, prepares and waits for windows and UI modes as steps of a task group. UI work
 * goes through the presenter behind Ui(), which a waiting step asks again each frame until the
 * state it wants is reached; then one more frame passes before the step ends. The packet-wait
 * steps differ: they finish without a wait and share one static hold, so one step can raise it and
 * another drop it. Show and hide steps can also be made from stored JSON, whose window name takes
 * effect when the step runs.
 */
#include "foundation/task/qm_task_window_steps.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <utility>

#include "runtime/base/format.h"
#include "runtime/base/text.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"

namespace {

IQmUiPresenter& Ui() { return QmUiServices::Presenter(); }

std::string JoinTypes(const std::vector<eQmWindowType>& types) {
  std::vector<std::string> names;
  for (eQmWindowType t : types) names.push_back(Ui().WindowTypeName(t));
  return rt::Join(", ", names);
}

std::string JoinGroups(const std::vector<eQmWindowGroup>& groups) {
  std::vector<std::string> names;
  for (eQmWindowGroup g : groups) names.push_back(Ui().WindowGroupName(g));
  return rt::Join(", ", names);
}

// The one hold of the steps' packet-wait key: raising twice keeps one hold.
std::optional<QmPacketWaitHold>& StepHold() {
  static std::optional<QmPacketWaitHold> hold;
  return hold;
}

// A type named by a step record replaces the constructor's list.
void ApplyTypeName(const std::string& name, std::vector<eQmWindowType>& types) {
  if (name.empty()) return;
  const eQmWindowType named = Ui().WindowTypeValue(name);
  // An unknown name comes back as None and leaves the list as it was; a known one replaces it
  // whole, so {A, B} with the name of C becomes {C}.
  if (named != eQmWindowType::None) types = {named};
}

std::string NamedType(const std::string& name) {
  const eQmWindowType named = name.empty() ? eQmWindowType::None : Ui().WindowTypeValue(name);
  return named == eQmWindowType::None ? "None" : Ui().WindowTypeName(named);
}

template <class Step>
std::shared_ptr<QmTask_Base> MakeWindowStep(std::string_view json) {
  // Only the window name and the wait flag come from the record; the rest is what the default
  // constructor set. Text that is not an object, or a field of the wrong type, gives none. A null
  // WindowTypeName counts as absent, but a null flag is a type error.
  nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return nullptr;
  auto step = std::make_shared<Step>();
  try {
    if (auto it = j.find("WindowTypeName"); it != j.end() && !it->is_null())
      step->WindowTypeName = it->get<std::string>();
    if (auto it = j.find("m_IsWaitAnimationComplete"); it != j.end())
      step->m_IsWaitAnimationComplete = it->get<bool>();
  } catch (const nlohmann::json::exception&) {
    return nullptr;
  }
  return step;
}

// Entries with no factory are listed by name only; Make returns none for them. So of these steps
// just the show, hide and packet-wait ones can come from stored data.
const QmTaskRegistrar kWindowSteps[] = {
    QmTaskRegistrar({"QmTask_WindowShow", &MakeWindowStep<QmTask_WindowShow>, false,
                     std::nullopt, "QmTask_Base"}),
    QmTaskRegistrar({"QmTask_WindowHide", &MakeWindowStep<QmTask_WindowHide>, false,
                     std::nullopt, "QmTask_Base"}),
    QmTaskRegistrar({"QmTask_CheckUIBatchingNumber", nullptr, false, std::nullopt, "QmTask_Base"}),
    QmTaskRegistrar({"QmTask_MakeWindow", nullptr, false, std::nullopt, "QmTask_Base"}),
    QmTaskRegistrar({"QmTask_MakeWindowGroup", nullptr, false, std::nullopt, "QmTask_Base"}),
    QmTaskRegistrar({"QmTask_PacketWaitShow",
                     [](std::string_view) -> std::shared_ptr<QmTask_Base> {
                       return std::make_shared<QmTask_PacketWaitShow>();
                     },
                     false, std::nullopt, "QmTask_Base"}),
    QmTaskRegistrar({"QmTask_PacketWaitHide",
                     [](std::string_view) -> std::shared_ptr<QmTask_Base> {
                       return std::make_shared<QmTask_PacketWaitHide>();
                     },
                     false, std::nullopt, "QmTask_Base"}),
    QmTaskRegistrar({"QmTask_ShowUIMode", nullptr, false, std::nullopt, "QmTask_Base"}),
    QmTaskRegistrar({"QmTask_WaitEndMode", nullptr, false, std::nullopt, "QmTask_Base"}),
    QmTaskRegistrar({"QmTask_WaitCloseWindow", nullptr, false, std::nullopt, "QmTask_Base"}),
};

}  // namespace

bool QmTaskPacketWaitIsRaised() { return StepHold() && StepHold()->IsHeld(); }

// ---- batches ----

QmTask_CheckUIBatchingNumber::QmTask_CheckUIBatchingNumber(int64_t batchingNumber)
    : m_BatchingNumber(batchingNumber) {
  m_MyTaskAmount = 100;
}

rt::Routine QmTask_CheckUIBatchingNumber::_DoTask(std::shared_ptr<QmProgressPrint>) {
  // Reaching the number is enough: for batch 7 the step waits while the presenter reports 6 and
  // goes on at 7 or higher.
  while (Ui().UICompleteBatchingNumber() < m_BatchingNumber) {
    rt::NextFrame next;
    co_await next;
  }
  rt::NextFrame last;
  co_await last;
}

std::string QmTask_CheckUIBatchingNumber::DebugString() const {
  return rt::Format("QmTask_CheckUIBatchingNumber [ number = {0} ]", {m_BatchingNumber});
}

// ---- making windows ahead of use ----

QmTask_MakeWindow::QmTask_MakeWindow(int amount, bool, std::vector<eQmWindowType> winTypes)
    : m_WindowTypes(std::move(winTypes)) {
  m_MyTaskAmount = amount;
}

rt::Routine QmTask_MakeWindow::_DoTask(std::shared_ptr<QmProgressPrint> print) {
  const std::vector<eQmWindowType> types = m_WindowTypes;
  for (std::size_t i = 0; i < types.size(); ++i) {
    Ui().MakeWindow(types[i]);
    // Counts the window just made: four windows give 0.25, 0.5, 0.75 and 1, with a wait after
    // each.
    if (print) print->Output(static_cast<float>(i + 1) / static_cast<float>(types.size()));
    rt::WaitForEndOfFrame end;
    co_await end;
  }
  rt::NextFrame next;
  co_await next;
}

std::string QmTask_MakeWindow::DebugString() const {
  return rt::Format("QmTask_MakeWindow(), WindowType={0}", {JoinTypes(m_WindowTypes)});
}

QmTask_MakeWindowGroup::QmTask_MakeWindowGroup(int amountForGroup,
                                               std::vector<eQmWindowGroup> groups)
    : m_WindowGroups(std::move(groups)) {
  // The amount is given per group: 10 with three groups makes 30.
  m_MyTaskAmount = amountForGroup * static_cast<int>(m_WindowGroups.size());
}

rt::Routine QmTask_MakeWindowGroup::_DoTask(std::shared_ptr<QmProgressPrint> print) {
  // The lists are fetched before the first window is made, because the progress is a share of the
  // total over all groups.
  std::vector<std::vector<eQmWindowType>> lists;
  std::size_t total = 0;
  for (eQmWindowGroup group : m_WindowGroups) {
    lists.push_back(Ui().GetWindowTypeList(group));
    total += lists.back().size();
  }
  int made = 0;
  for (const std::vector<eQmWindowType>& list : lists) {
    for (eQmWindowType type : list) {
      Ui().MakeWindow(type);
      // Reported before the count goes up, so eight windows run from 0 to 0.875. total cannot be
      // zero here, since the loop has found a type.
      if (print) print->Output(static_cast<float>(made) / static_cast<float>(total));
      ++made;
      // Yields after every fifth window, counted across groups: twelve windows pause after the
      // fifth and the tenth.
      if (made % 5 == 0) {
        rt::WaitForEndOfFrame end;
        co_await end;
      }
    }
  }
  rt::NextFrame next;
  co_await next;
}

std::string QmTask_MakeWindowGroup::DebugString() const {
  return rt::Format("QmTask_MakeWindowGroup(), WindowGroup={0}", {JoinGroups(m_WindowGroups)});
}

// ---- packet wait ----

rt::Routine QmTask_PacketWaitShow::_DoTask(std::shared_ptr<QmProgressPrint>) {
  // Raises are not counted: a second show step while the hold is up does nothing, so a single hide
  // step undoes both.
  if (Ui().HasPacketWaitWindow() && !QmTaskPacketWaitIsRaised())
    StepHold() = QmUiServices::RaisePacketWait(eQmLock::QmTask_PacketWait);
  co_return;
}

rt::Routine QmTask_PacketWaitHide::_DoTask(std::shared_ptr<QmProgressPrint>) {
  // Resetting an empty hold has no effect, so a hide step may run without a show step before it.
  if (Ui().HasPacketWaitWindow()) StepHold().reset();
  co_return;
}

// ---- UI modes ----

QmTask_ShowUIMode::QmTask_ShowUIMode(eQmUIMode mode)
    : CurrentMode(mode), m_ModeName(Ui().UIModeName(mode)) {
  rt::Debug::Log(rt::Format("QmTask_ShowUIMode() = {0}", {m_ModeName}));
}

rt::Routine QmTask_ShowUIMode::_DoTask(std::shared_ptr<QmProgressPrint>) {
  constexpr int32_t useWindowTask = 2;
  // Has to come before the loop, which ends as soon as the presenter reports another mode as
  // current.
  Ui().UIModeBegin(CurrentMode, useWindowTask);
  rt::Debug::Log(rt::Format("QmTask_ShowUIMode() = {0}", {m_ModeName}));
  // The step's own mode: the flow goes on once the mode it began has ended.
  while (Ui().UIModeCurrent() == CurrentMode) {
    rt::NextFrame next;
    co_await next;
  }
  rt::NextFrame last;
  co_await last;
}

std::string QmTask_ShowUIMode::DebugString() const {
  return rt::Format("QmTask_ShowUIMode() = {0}", {m_ModeName});
}

QmTask_WaitEndMode::QmTask_WaitEndMode(eQmUIMode mode)
    : CurrentMode(mode), m_ModeName(Ui().UIModeName(mode)) {}

rt::Routine QmTask_WaitEndMode::_DoTask(std::shared_ptr<QmProgressPrint>) {
  // Unlike QmTask_ShowUIMode, this begins nothing: if the mode is not current when the step
  // starts, the step does not wait for it to begin and ends a frame later.
  while (Ui().UIModeCurrent() == CurrentMode) {
    rt::NextFrame next;
    co_await next;
  }
  rt::NextFrame last;
  co_await last;
}

std::string QmTask_WaitEndMode::DebugString() const {
  return rt::Format("QmTask_WaitEndMode() = {0}", {m_ModeName});
}

// ---- windows ----

QmTask_WaitCloseWindow::QmTask_WaitCloseWindow(rt::Component* window) : UIWindow(window) {
  if (window) {
    // The text is taken now so that the debug string does not need the window later; the object's
    // name is preferred to the component's.
    const rt::GameObject* go = window->GetGameObject();
    m_WindowText = go ? go->Name() : window->Name();
  } else {
    m_WindowText = "null";
  }
}

rt::Routine QmTask_WaitCloseWindow::_DoTask(std::shared_ptr<QmProgressPrint>) {
  // An empty UIWindow ends the wait just as a closed window does, and it is tested first, so the
  // presenter is not asked about it.
  while (UIWindow && Ui().IsShowWindow(UIWindow.Get())) {
    rt::NextFrame next;
    co_await next;
  }
  rt::NextFrame last;
  co_await last;
}

std::string QmTask_WaitCloseWindow::DebugString() const {
  return rt::Format("QmTask_WaitCloseWindow() = {0}", {m_WindowText});
}

QmTask_WindowShow::QmTask_WindowShow(int amount, bool waitAnimationComplete,
                                     std::vector<eQmWindowType> winTypes)
    : m_WindowTypes(std::move(winTypes)), m_IsWaitAnimationComplete(waitAnimationComplete) {
  m_MyTaskAmount = amount;
}

rt::Routine QmTask_WindowShow::_DoTask(std::shared_ptr<QmProgressPrint>) {
  ApplyTypeName(WindowTypeName, m_WindowTypes);
  float longest = 0;
  // Loops over a copy, so a change to m_WindowTypes by code that runs during ShowWindow cannot
  // upset the loop.
  for (eQmWindowType type : std::vector<eQmWindowType>(m_WindowTypes)) {
    rt::Component* window = Ui().GetWindow(type);
    if (!rt::IsAlive(window)) continue;
    // One wait covers all the windows, so the longest time counts and not the sum: 0.3 s and 0.5 s
    // give a wait of 0.5 s.
    longest = std::max(longest, Ui().WidgetShowActionTotalDuration(window));
    Ui().ShowWindow(window);
  }
  // Without the flag the step ends after one frame, even if the windows are still animating.
  if (longest > 0 && m_IsWaitAnimationComplete) {
    rt::WaitForSeconds wait{longest};
    co_await wait;
  }
  rt::NextFrame next;
  co_await next;
}

std::string QmTask_WindowShow::DebugString() const {
  return rt::Format("QmTask_WindowShow(), WindowType={0}", {JoinTypes(m_WindowTypes)});
}

std::string QmTask_WindowShow::GuiDesc() const {
  return rt::Format("{0} 윈도우 열기", {NamedType(WindowTypeName)});
}

QmTask_WindowHide::QmTask_WindowHide(int amount, bool waitAnimationComplete,
                                     std::vector<eQmWindowType> winTypes)
    : m_WindowTypes(std::move(winTypes)), m_IsWaitAnimationComplete(waitAnimationComplete) {
  m_MyTaskAmount = amount;
}

rt::Routine QmTask_WindowHide::_DoTask(std::shared_ptr<QmProgressPrint>) {
  ApplyTypeName(WindowTypeName, m_WindowTypes);
  float longest = 0;
  for (eQmWindowType type : std::vector<eQmWindowType>(m_WindowTypes)) {
    // A type without a window is passed over before GetWindow is asked for it; the show step has
    // no such test.
    if (!Ui().IsHaveWindow(type)) continue;
    rt::Component* window = Ui().GetWindow(type);
    if (!rt::IsAlive(window)) continue;
    // Read before CloseWindow, so the result does not depend on what closing leaves of the window.
    longest = std::max(longest, Ui().WidgetHideActionTotalDuration(window));
    Ui().CloseWindow(window);
  }
  // If no type had a live window, longest is still 0 and the step takes just the one frame below.
  if (longest > 0 && m_IsWaitAnimationComplete) {
    rt::WaitForSeconds wait{longest};
    co_await wait;
  }
  rt::NextFrame next;
  co_await next;
}

std::string QmTask_WindowHide::DebugString() const {
  return rt::Format("QmTask_WindowHide(), WindowType={0}", {JoinTypes(m_WindowTypes)});
}

std::string QmTask_WindowHide::GuiDesc() const {
  return rt::Format("{0} 윈도우 닫기", {NamedType(WindowTypeName)});
}
