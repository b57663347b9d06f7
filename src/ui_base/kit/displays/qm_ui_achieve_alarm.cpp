/*
 * Turns lists of achievement ids into a sequence of popups, played by coroutines on QmTask.
 * ShowObtainAlarm either starts a run at once or parks the ids: TempList for the tutorial,
 * TempList_Ex for an excluded mode. RunAlarm does the playing for each path and removes what it
 * consumed from the held list. m_HeldRunActive ties the paths together: while it is set, newly
 * parked TempList_Ex ids are left to the run already pending.
 */
#include "ui_base/kit/displays/qm_ui_achieve_alarm.h"

#include <algorithm>

#include "context/achievement/cd_achievement.h"
#include "context/client_data.h"
#include "context/context_neighbours.h"
#include "context/progress/cd_progress.h"
#include "context/quest/cd_tutorial.h"
#include "context/user/cd_user.h"
#include "foundation/task/qm_task.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/task/qm_task_group.h"
#include "runtime/base/members.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/shared/qm_ui_tutorial.h"

RT_ROOT_RECORD(QmUIAchieveAlarm)
RT_COMPONENT(QmUIAchieveAlarm)
RT_ROOT_RECORD(QmUIAchieveTitleCtrl, RT_FIELD(name), RT_FIELD(title))
RT_COMPONENT(QmUIAchieveTitleCtrl)

namespace {
rt::Ref<QmUIAchieveAlarm>& Instance() {
  static rt::Ref<QmUIAchieveAlarm> r;
  return r;
}

// A missing user or tutorial record counts as not complete, so ids are held in TempList.
bool MainRoomTutorialComplete() {
  const CDUser* user = ClientData::MyUser();
  return user && user->Tutorial && user->Tutorial->isTutorialComplete_MainRoom;
}

// The two vectors must be different objects: inserting a vector's own range into itself is
// undefined. ShowObtainAlarm keeps to this by testing for TempList first.
void Append(std::vector<int32_t>& to, const std::vector<int32_t>& ids) { to.insert(to.end(), ids.begin(), ids.end()); }

// Only an achievement the player's dictionary holds is announced.
bool InAchievementDict(int32_t id) {
  const CDAchievement* a = CDAchievement::Get();
  return a && a->AchievementInfoDict().count(id) > 0;
}
}  // namespace

QmUIAchieveAlarm::QmUIAchieveAlarm() : ExModeList{eQmUIMode::Craft_Loading, eQmUIMode::Cut_Scene} {}

QmUIAchieveAlarm::~QmUIAchieveAlarm() {
  // A later alarm may have taken the slot in Awake; destroying the older one must leave it
  // registered.
  if (Instance().Get() == this) Instance() = nullptr;
}

void QmUIAchieveAlarm::Awake() { Instance() = this; }

namespace {
// The contexts' achievement alarm: the last alarm made answers it.
class AlarmAnswer : public IQmAchievementAlarm {
 public:
  // True means an alarm took the ids, not that a popup appeared: they may only have been parked.
  bool ShowObtainAlarm(const std::vector<int32_t>& ids) override {
    QmUIAchieveAlarm* alarm = QmUIAchieveAlarm::instance();
    if (!alarm) return false;
    alarm->ShowObtainAlarm(ids);
    return true;
  }
  bool ShowObtainAlarmByCollection(const std::vector<int32_t>& ids) override {
    QmUIAchieveAlarm* alarm = QmUIAchieveAlarm::instance();
    if (!alarm) return false;
    alarm->Start(alarm->SetObtainAlarmByCollection(ids));
    return true;
  }
};
}  // namespace

std::shared_ptr<IQmAchievementAlarm> MakeAchievementAlarmAnswer() { return std::make_shared<AlarmAnswer>(); }

QmUIAchieveAlarm* QmUIAchieveAlarm::instance() { return Instance().Get(); }

bool QmUIAchieveAlarm::IsExMode() const {
  return std::find(ExModeList.begin(), ExModeList.end(), UIDisplayFrameworkSeam()->CurrentMode()) != ExModeList.end();
}

void QmUIAchieveAlarm::Start(rt::Routine routine) {
  if (QmTask* task = QmTask::Get()) task->StartCoroutine(std::move(routine));
}

// Compares addresses, not contents, to recognise CheckAlarmAfterTutorial passing TempList itself.
// The tutorial test comes before the mode test, so ids parked in TempList pass through here again
// and can still move on to TempList_Ex.
void QmUIAchieveAlarm::ShowObtainAlarm(const std::vector<int32_t>& idList) {
  const bool isTemp = &idList == &TempList;
  if (MainRoomTutorialComplete() && !UITutorialSeam()->IsStartTutorial()) {
    if (!IsExMode()) {
      // TempList is not copied, since RunAlarm reads it live and trims it at the end.
      Start(RunAlarm(isTemp ? eSource::Temp : eSource::Given, isTemp ? std::vector<int32_t>{} : idList));
      return;
    }
    if (isTemp) {
      Append(TempList_Ex, TempList);
      TempList.clear();
    } else {
      Append(TempList_Ex, idList);
    }
    // One pending run at a time: a run already waiting shows what is appended meanwhile.
    if (!m_HeldRunActive) {
      m_HeldRunActive = true;
      Start(WaitModeThenRun());
    }
    return;
  }
  // Held back for the tutorial; the held list itself is already there.
  if (!isTemp) Append(TempList, idList);
}

// Skips the tutorial and mode checks of ShowObtainAlarm.
rt::Routine QmUIAchieveAlarm::SetObtainAlarm(std::vector<int32_t> idList) {
  return RunAlarm(eSource::Given, std::move(idList));
}

rt::Routine QmUIAchieveAlarm::SetAlarmAfterUIClose(std::vector<int32_t> idList) {
  Append(TempList_Ex, idList);
  // Set before the wait, so that ShowObtainAlarm calls made meanwhile only append.
  m_HeldRunActive = true;
  return WaitModeThenRun();
}

rt::Routine QmUIAchieveAlarm::WaitModeThenRun() {
  rt::Ref<QmUIAchieveAlarm> self(this);
  while (self && self->IsExMode()) {
    rt::NextFrame frame;
    co_await frame;
  }
  if (!self) co_return;
  rt::Routine run = self->RunAlarm(eSource::TempEx, {});
  co_await run;
}

rt::Routine QmUIAchieveAlarm::SetObtainAlarmByCollection(std::vector<int32_t> idList) {
  rt::Ref<QmUIAchieveAlarm> self(this);
  Append(TempList_Ex, idList);
  if (m_HeldRunActive) co_return;  // the pending run shows them
  m_HeldRunActive = true;
  // An unset callback means no wait. The alarm can vanish between frames, hence self is tested on
  // each pass.
  while (self && self->IsBuySetGoodsTotal && self->IsBuySetGoodsTotal()) {
    rt::NextFrame frame;
    co_await frame;
  }
  if (!self) co_return;
  rt::Routine run = self->RunAlarm(eSource::TempEx, {});
  co_await run;
}

// Each popup stays ObtainDelay - 0.5 s, followed by a 0.5 s gap; with a delay of 3 that is 2.5 +
// 0.5 = 3 s per id. The list is taken by value because the coroutine outlives the caller's vector.
rt::Routine QmUIAchieveAlarm::RunAlarm(eSource source, std::vector<int32_t> given) {
  rt::Ref<QmUIAchieveAlarm> self(this);
  rt::WaitForSeconds first{0.5f};
  co_await first;
  size_t shown = 0;
  // The held lists are read at each step: ids appended during the run are shown by it.
  auto list = [&]() -> const std::vector<int32_t>* {
    if (source == eSource::Given) return &given;
    if (!self) return nullptr;
    return source == eSource::Temp ? &self->TempList : &self->TempList_Ex;
  };
  while (list() && shown < list()->size()) {
    // Copied out, as an append during the waits may reallocate the list. The count also rises for
    // ids the dictionary lacks, so they are trimmed too.
    const int32_t id = (*list())[shown++];
    if (!InAchievementDict(id)) continue;
    CDAchievementBanner::ShowAsk().Raise(id);
    rt::WaitForSeconds stay{CDAchievementBanner::Get()->ObtainDelay - 0.5f};
    co_await stay;
    QmUiServices::CloseWindow(eQmWindowType::Achievement_obtain);
    rt::WaitForSeconds gap{0.5f};
    co_await gap;
  }
  // Only what this run showed leaves its list; the other list keeps its held-back ids.
  if (self && source != eSource::Given) {
    std::vector<int32_t>& held = source == eSource::Temp ? self->TempList : self->TempList_Ex;
    // With {7, 8} held and 9 appended during the run, shown ends at 3 and all three go. The min
    // covers a list that shrank meanwhile, as when ShowObtainAlarm clears TempList.
    held.erase(held.begin(), held.begin() + static_cast<std::ptrdiff_t>(std::min(shown, held.size())));
    // No wait lies between the last list check and this reset, so an id appended later finds the
    // flag down and starts a new run.
    if (source == eSource::TempEx) self->m_HeldRunActive = false;
  }
  rt::WaitForEndOfFrame end;
  co_await end;
}

void QmUIAchieveTitleCtrl::SetData(const std::string& nameText, const std::string& titleText) {
  // Either label may be absent; the other is still set.
  if (name) name->SetText(nameText);
  if (title) title->SetText(titleText);
}
