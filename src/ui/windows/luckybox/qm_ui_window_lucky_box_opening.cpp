/*
 * Plays a lucky-box draw from the manager's result list and then shows the outcome. The loading
 * window queues a coroutine that walks the results, opening the capsule window and then the reveal
 * window for each; between steps it polls the skip and next flags that the buttons set. When the
 * walk ends or is skipped, it shows the result window and closes the other three. The result
 * window does not receive the draw from the loading window but reads it from the manager when
 * shown. Both keep a handle to a sound routine that runs on the manager, so they have to stop it
 * themselves when they hide.
 */
#include "ui/windows/luckybox/qm_ui_window_lucky_box_opening.h"

#include <algorithm>
#include <limits>
#include <string>

#include "context/shop/cd_lucky_box.h"
#include "foundation/sound/qm_sound_mgr.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/game_feed_enums.h"
#include "gamedata/pets_shops/lb_capsule_type.h"
#include "gamedata/pets_shops/lb_goods.h"
#include "gamedata/tables/ref_game_string.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/engine/audio/audio.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/time.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/qm_ui_effect_handler.h"
#include "ui_base/shared/qm_ui_tween_anim.h"
#include "ui/slots/economy/qm_ui_layout_lb_result.h"
#include "ui/windows/luckybox/qm_lucky_box_mgr.h"
#include "ui_base/framework/qm_borrowed_context.h"

using namespace Quenmar::GameData;

RT_ROOT_RECORD(LuckyBoxBGMSound, RT_FIELD(SoudnPrefab), RT_FIELD(SoundDelay), RT_FIELD(isBGM))
RT_RECORD(QmUIWindowLuckyBoxLoading, QmUIWindow, RT_FIELD(WaitStarting), RT_FIELD(OpenForceWait),
          RT_FIELD(OpenAutoNext), RT_FIELD(ShowForceWait), RT_FIELD(ShowAutoNext), RT_FIELD(m_Eff_Good_feelings),
          RT_FIELD(m_CountRootObj), RT_FIELD(m_CountLabel), RT_FIELD(m_LuckyBoxBGMSounds))
QM_UI_WINDOW_REGISTER(WindowLuckyBoxLoading, LuckyBox_Progress_Loading, QmUIWindowLuckyBoxLoading)
RT_RECORD(QmUIWindowLuckyBoxOpen, QmUIWindow, RT_FIELD(m_CapsuleSprite))
QM_UI_WINDOW_REGISTER(WindowLuckyBoxOpen, LuckyBox_Progress_Open, QmUIWindowLuckyBoxOpen)
RT_RECORD(QmUIWindowLuckyBoxShow, QmUIWindow, RT_FIELD(m_LBResult), RT_FIELD(m_ItemNameLabel))
QM_UI_WINDOW_REGISTER(WindowLuckyBoxShow, LuckyBox_Show, QmUIWindowLuckyBoxShow)
RT_RECORD(QmUIWindowLuckyBoxResult, QmUIWindow, RT_FIELD(m_LBResultOneRootObj), RT_FIELD(m_LBResultTenRootObj),
          RT_FIELD(m_LBResultOne), RT_FIELD(m_LBResultTen), RT_FIELD(m_LuckyBoxSounds))
QM_UI_WINDOW_REGISTER(WindowLuckyBoxResult, LuckyBox_Result, QmUIWindowLuckyBoxResult)

#define QM_UI_LB_LOADING_METHODS(X) X(OnShowGoodFeelingEffect) X(OnShowLuckyBoxOpen) X(OnButton_Skip) X(OnButton_Next)
#define QM_UI_LB_RESULT_METHODS(X) X(OnButton_Confirm) X(OnButton_Share)
#define QM_UI_LB_OPENING_MESSAGES(X) QM_UI_LB_LOADING_METHODS(X) QM_UI_LB_RESULT_METHODS(X)
RT_MESSAGE_NAMES(QmUILuckyBoxOpeningMessages, QM_UI_LB_OPENING_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_UI_LB_OPENING_MESSAGES)

namespace {

// Gives an empty string both for null goods and for goods whose item row is missing, so a caller
// that must tell an unknown item from an unnamed one has to test the row itself.
std::string ItemNameOf(const DBC_LBGoods* goods) {
  const DBC_ItemData* item = goods ? DBC_ItemData::GetData(goods->ItemId(), false) : nullptr;
  return item ? std::string(item->Name()) : std::string();
}

}  // namespace

rt::Seam<QmLuckyBoxShareWrite>& LuckyBoxShareWriteSeam() {
  // Built on the first call, so the seam can be reached during static initialisation whatever the
  // order of the source files.
  static rt::Seam<QmLuckyBoxShareWrite> seam("QmLuckyBoxShareWrite", "windows");
  return seam;
}
RT_SEAM_AT_START(LuckyBoxShareWriteSeam);

// ---- sounds

void QmStopLuckyBoxSounds(std::vector<LuckyBoxBGMSound>& sounds) {
  for (LuckyBoxBGMSound& sound : sounds) {
    sound.m_timer = 0;
    // Clearing the flag is what lets a later run start this record again; the loading window's
    // loop passes over records already marked as played.
    sound.m_play = false;
    // Only looping sources are ever kept here, so a one-shot sound that is still playing is left
    // to finish.
    if (rt::AudioSource* source = sound.m_instance.Get())
      if (QmSoundMgr* mgr = QmSoundMgr::Get()) mgr->Stop(source->GetTransform());
    sound.m_instance = nullptr;
  }
}

void QmStartLuckyBoxSound(LuckyBoxBGMSound& sound) {
  // Marked before the checks below, so a record without a template or a sound manager counts as
  // done and is not tried again every frame.
  sound.m_play = true;
  QmSoundMgr* mgr = QmSoundMgr::Get();
  rt::AudioSource* prefab = sound.SoudnPrefab.Get();
  if (!mgr || !prefab) return;
  rt::AudioSource* source = sound.isBGM ? mgr->PlayBGM(prefab) : mgr->Play(prefab);
  // A looping source would go on until stopped, so it is remembered for QmStopLuckyBoxSounds. A
  // one-shot ends by itself.
  if (source && source->Loop()) sound.m_instance = source;
}

rt::RoutineHandle QmStartLuckyBoxSoundRun(rt::Routine routine) {
  QmLuckyBoxMgr* mgr = QmLuckyBoxMgr::Get();
  // Without a manager the routine is dropped unrun and the caller gets an empty handle, which
  // QmStopLuckyBoxSoundRun accepts.
  return mgr ? mgr->StartRoutine(std::move(routine)) : rt::RoutineHandle();
}

void QmStopLuckyBoxSoundRun(rt::RoutineHandle& run) {
  if (QmLuckyBoxMgr::IsInstancing() && run.IsRunning()) QmLuckyBoxMgr::Get()->StopRoutine(run);
  // Reset whether or not anything was stopped, so stopping twice does no harm.
  run = rt::RoutineHandle();
}

// ---- the opening

QmUIWindowLuckyBoxLoading::QmUIWindowLuckyBoxLoading() {
  RT_MESSAGE_METHODS(QmUILuckyBoxOpeningMessages, QM_UI_LB_LOADING_METHODS);
}

void QmUIWindowLuckyBoxLoading::OnShowBefore() {
  QmLuckyBoxMgr* mgr = QmLuckyBoxMgr::Get();
  const bool multi = mgr && mgr->UseTenLuckyBox();
  if (rt::GameObject* count = m_CountRootObj.Get()) count->SetActive(multi);
  // Starts at the full number of results; _LuckyBoxProcess then lowers it with each reveal.
  if (multi && m_CountLabel) m_CountLabel->SetText(rt::Format("{0}", {mgr->LBGoodsResultCount()}));
}

void QmUIWindowLuckyBoxLoading::OnShowAfter() {
  // Removes effects left from an earlier showing, so that only a draw with a super rare result
  // shows them.
  for (const auto& effect : m_Eff_Good_feelings)
    if (effect) effect->Effect_Despawn();
  // The show action has played: its two events, the celebration first.
  OnShowGoodFeelingEffect();
  OnShowLuckyBoxOpen();
}

void QmUIWindowLuckyBoxLoading::OnHideBefore() {
  // The routine is stopped before its sounds. In the other order a record whose delay was still
  // running could start after the others had been silenced.
  QmStopLuckyBoxSoundRun(m_soundRun);
  QmStopLuckyBoxSounds(m_LuckyBoxBGMSounds);
}

void QmUIWindowLuckyBoxLoading::OnShowGoodFeelingEffect() {
  QmLuckyBoxMgr* mgr = QmLuckyBoxMgr::Get();
  if (!mgr || !mgr->HasSuperRareResult()) return;
  for (const auto& effect : m_Eff_Good_feelings)
    if (effect) effect->Effect_Spawn();
}

void QmUIWindowLuckyBoxLoading::OnShowLuckyBoxOpen() {
  // Both flags are cleared before the process is queued, so a tap from an earlier draw cannot skip
  // or advance this one.
  m_bSkip = false;
  m_bNext = false;
  rt::Ref<QmUIWindowLuckyBoxLoading> self(this);
  if (QmTask* task = QmTask::Get())
    task->AddTaskAtNext(std::make_shared<QmTask_Enumerator>(
        QmNamedRoutine{"QmUIWindowLuckyBoxLoading._LuckyBoxProcess", _LuckyBoxProcess(self)}, 100));
  // The previous run ends first, because two runs would write the same timers and play flags.
  QmStopLuckyBoxSoundRun(m_soundRun);
  m_soundRun = QmStartLuckyBoxSoundRun(_PlaySound(self));
}

// Static, with the window passed as a reference by value: the coroutine keeps its own copy and
// tests it after each wait, where a member coroutine would be left with a bare this pointer.
rt::Routine QmUIWindowLuckyBoxLoading::_PlaySound(rt::Ref<QmUIWindowLuckyBoxLoading> self) {
  if (!self) co_return;
  QmStopLuckyBoxSounds(self->m_LuckyBoxBGMSounds);
  if (self->m_LuckyBoxBGMSounds.empty()) co_return;
  const float start = rt::Time::RealtimeSinceStartup();
  // The records share one starting instant, so delays count from the start of the run and not from
  // the sound before: delays of 0 and 2.5 start one sound at once and the other 2.5 seconds later.
  for (LuckyBoxBGMSound& sound : self->m_LuckyBoxBGMSounds) sound.m_timer = start;
  size_t pending = self->m_LuckyBoxBGMSounds.size();
  for (;;) {
    // Real time keeps the music in step even when the game's time scale changes.
    const float now = rt::Time::RealtimeSinceStartup();
    for (LuckyBoxBGMSound& sound : self->m_LuckyBoxBGMSounds)
      if (!sound.m_play && now - sound.m_timer >= sound.SoundDelay) {
        QmStartLuckyBoxSound(sound);
        // Counted down once per record, since QmStartLuckyBoxSound sets the play flag on every
        // path. That is what makes the loop end.
        --pending;
      }
    if (pending == 0) co_return;
    rt::NextFrame frame;
    co_await frame;
    if (!self) co_return;
  }
}

rt::Routine QmUIWindowLuckyBoxLoading::_Hold(rt::Ref<QmUIWindowLuckyBoxLoading> self, float forceWait, float autoNext) {
  for (;;) {
    // The caller is not told why the hold ended; it has to test the window and the skip flag
    // itself.
    if (!self || self->m_bSkip) co_return;
    // With a force wait of 1.4 and an auto advance of 60, a tap after 1 second is ignored, a tap
    // after 1.5 seconds ends the hold, and without taps it ends after 60. The auto advance does
    // not look at the force wait, so the shorter of the two decides when nobody taps.
    if ((self->m_bNext && forceWait <= 0) || autoNext <= 0) co_return;
    self->m_bNext = false;  // a tap before the force wait is over is dropped
    const float dt = rt::Time::UnscaledDeltaTime();
    forceWait -= dt;
    autoNext -= dt;
    rt::NextFrame frame;
    co_await frame;
  }
}

// Steps through the draw as one coroutine. Windows can disappear during any wait, so the
// references are tested again after each one. If one that is still needed is gone in the middle of
// the walk, the coroutine ends without opening the result window; a skip leaves the loop and still
// reaches it.
rt::Routine QmUIWindowLuckyBoxLoading::_LuckyBoxProcess(rt::Ref<QmUIWindowLuckyBoxLoading> self) {
  if (!self) co_return;
  self->m_phase = Phase::Start;
  rt::Ref<QmUIWindowLuckyBoxOpen> open(QmUIMode::WindowLuckyBoxOpen());
  rt::Ref<QmUIWindowLuckyBoxShow> show(QmUIMode::WindowLuckyBoxShow());
  float wait = self->WaitStarting;
  while (wait > 0) {
    if (!self) co_return;
    // A skip during the opening wait leaves only this loop; the test below then passes over the
    // capsules and goes to the result.
    if (self->m_bSkip) break;
    wait -= rt::Time::UnscaledDeltaTime();
    rt::NextFrame frame;
    co_await frame;
  }
  // If the capsule or reveal window could not be had, the walk is left out and the result is shown
  // directly.
  if (self && !self->m_bSkip && open && show) {
    QmLuckyBoxMgr* mgr = QmLuckyBoxMgr::Get();
    // The vector is a local one, so the loop does not depend on the manager's list staying
    // unchanged over the many frames it takes.
    const std::vector<const DBC_LBGoods*> results = mgr ? mgr->GetResultList() : std::vector<const DBC_LBGoods*>{};
    const bool multi = mgr && mgr->UseTenLuckyBox();
    int32_t opened = 0;
    bool skipped = false;
    for (const DBC_LBGoods* goods : results) {
      self->m_phase = Phase::Open;
      open->SetCapsule(goods);
      // Cleared before each hold, so a tap made while the windows were changing does not count for
      // the new capsule.
      self->m_bNext = false;
      rt::Routine capsule = _Hold(self, self->OpenForceWait, self->OpenAutoNext);
      co_await capsule;
      if (!self || !open || !show) co_return;
      // Leaves with the capsule window still open; ShowLuckyBoxResult closes it. The skip after
      // the reveal works the same way.
      if ((skipped = self->m_bSkip)) break;
      QmUIWindow::CloseWindow(open.Get());
      rt::NextFrame afterCapsule;
      co_await afterCapsule;
      if (!self || !show) co_return;

      self->m_phase = Phase::Show;
      show->ShowWindowLuckyboxShow(goods);
      ++opened;
      if (multi) {
        if (rt::GameObject* count = self->m_CountRootObj.Get()) {
          // Switched off first so that turning it on is a real change and the tween plays again
          // for each result. Without a tween player it is simply turned back on.
          count->SetActive(false);
          QmUITweenAnimPlayer* player = count->GetComponent<QmUITweenAnimPlayer>();
          if (player)
            player->SetActiveWithTween(true, false, false);
          else
            count->SetActive(true);
        }
        // Shows what is still to come: with ten results the first reveal shows 9 and the last 0.
        if (self->m_CountLabel)
          self->m_CountLabel->SetText(rt::Format("{0}", {static_cast<int32_t>(results.size()) - opened}));
      }
      self->m_bNext = false;
      rt::Routine reveal = _Hold(self, self->ShowForceWait, self->ShowAutoNext);
      co_await reveal;
      if (!self || !show) co_return;
      if ((skipped = self->m_bSkip)) break;
      QmUIWindow::CloseWindow(show.Get());
      rt::NextFrame afterReveal;
      co_await afterReveal;
      if (!self) co_return;
      self->m_phase = Phase::Next;
    }
    // A skip goes to the result at once; a walk that ran to its end pauses for a tenth of a second
    // first.
    if (!skipped) {
      rt::WaitForSecondsRealtime settle{0.1f};
      co_await settle;
    }
  }
  if (self) self->ShowLuckyBoxResult();
}

void QmUIWindowLuckyBoxLoading::ShowLuckyBoxResult() {
  // The result window is opened before the others close, so the draw is not left without a window
  // in between.
  if (QmUIWindowLuckyBoxResult* result = QmUIMode::WindowLuckyBoxResult()) QmUIWindow::ShowWindow(result);
  if (QmUIWindowLuckyBoxOpen* open = QmUIMode::WindowLuckyBoxOpen()) QmUIWindow::CloseWindow(open);
  if (QmUIWindowLuckyBoxShow* show = QmUIMode::WindowLuckyBoxShow()) QmUIWindow::CloseWindow(show);
  CloseWindow();
}

// ---- capsule and reveal

void QmUIWindowLuckyBoxOpen::SetCapsule(const DBC_LBGoods* goods) {
  const Ref_LBCapsuleType grade = goods ? goods->LBItemGrade : Ref_LBCapsuleType::NoramlCapsule;
  // Without a row for the grade the sprite keeps the previous capsule's image, and the window is
  // shown all the same.
  if (const DBC_LBCapsuleType* row = DBC_LBCapsuleType::GetData(grade, false); row && m_CapsuleSprite)
    m_CapsuleSprite->SetSpriteName(std::string(row->SmallIcon()));
  QmUIWindow::ShowWindow(this);
}

void QmUIWindowLuckyBoxOpen::OnShowAfter() {
  if (m_CapsuleSprite) m_CapsuleSprite->GetGameObject()->SetActive(true);
}

void QmUIWindowLuckyBoxShow::ShowWindowLuckyboxShow(const DBC_LBGoods* goods) {
  // Stored before the window is shown, because OnShowAfter takes the goods from this member.
  m_dbc = goods;
  if (m_ItemNameLabel) {
    // The item row is tested, not the name, so the error text appears only for goods without a
    // known item.
    const bool known = goods && DBC_ItemData::GetData(goods->ItemId(), false);
    m_ItemNameLabel->SetText(known ? ItemNameOf(goods)
                                   : QmString::Get(Ref_GameString::Luckybox_DataError).value_or(std::string()));
  }
  QmUIWindow::ShowWindow(this);
}

void QmUIWindowLuckyBoxShow::OnShowAfter() {
  if (m_LBResult) m_LBResult->SetLBResult(m_dbc, nullptr, false);
}

// Undoes what OnShowAfter put up, so the next reveal starts without the previous item.
void QmUIWindowLuckyBoxShow::OnHideAfter() {
  if (m_LBResult) m_LBResult->DespawnObject();
}

// ---- the result

QmUIWindowLuckyBoxResult::QmUIWindowLuckyBoxResult() {
  RT_MESSAGE_METHODS(QmUILuckyBoxOpeningMessages, QM_UI_LB_RESULT_METHODS);
}

void QmUIWindowLuckyBoxResult::OnAwakeUI() {
  SetContext(QmBorrowedContext(CDLuckyBoxResult::Get()));
  // Emptied first so that a repeated awake does not list the rows twice. The list joins the ten
  // rows and the single one, which lets hiding treat both layouts alike.
  m_LBResultAll.clear();
  for (const auto& row : m_LBResultTen) m_LBResultAll.push_back(row);
  m_LBResultAll.push_back(m_LBResultOne);
  for (const auto& row : m_LBResultAll)
    if (row) row->GetGameObject()->SetActive(false);
}

void QmUIWindowLuckyBoxResult::OnShowAfter() {
  CDLuckyBoxResult* context = CDLuckyBoxResult::Get();
  QmLuckyBoxMgr* mgr = QmLuckyBoxMgr::Get();
  if (!mgr) return;
  if (context) {
    context->SetLBButtonEnable(true);
    context->SetIsBtnShare(true);
    context->SetIsChangeMPoint(mgr->IsUseMPoint());
  }
  // The box, the mode and the results are kept as members because the share button needs the box
  // and results later, after this call has ended.
  m_lbData = mgr->selectedData();
  m_bUseTen = mgr->UseTenLuckyBox();
  if (context && m_lbData) {
    const QmLuckyBoxView view = QmLuckyBoxMgr::ViewOf(*m_lbData);
    context->UpdateLuckyBoxResult(&view, m_bUseTen, mgr->IsUseTicket());
  }
  m_results = mgr->GetResultList();
  if (context) {
    std::string title;
    // An exchange is titled with the name of the item received, a draw with the title of its box.
    // With neither to go by, the title is empty.
    if (mgr->IsUseMPoint())
      title = m_results.empty() ? std::string() : ItemNameOf(m_results.front());
    else if (m_lbData)
      title = m_lbData->title;
    context->SetTitleName(title);
  }
  if (m_LBResultOneRootObj) m_LBResultOneRootObj->SetActive(!m_bUseTen);
  if (m_LBResultTenRootObj) m_LBResultTenRootObj->SetActive(m_bUseTen);
  if (m_bUseTen) {
    // Bounded by both lists: with seven results rows 0 to 6 are filled and the remaining three are
    // left as they are.
    for (size_t i = 0; i < m_LBResultTen.size(); ++i)
      if (m_LBResultTen[i] && i < m_results.size()) m_LBResultTen[i]->SetLBResult(m_results[i], nullptr, false);
  } else if (m_LBResultOne && !m_results.empty()) {
    m_LBResultOne->SetLBResult(m_results.front(), nullptr, false);
  }
  QmStopLuckyBoxSoundRun(m_soundRun);
  m_soundRun = QmStartLuckyBoxSoundRun(
      _PlaySound(rt::Ref<QmUIWindowLuckyBoxResult>(this), static_cast<int32_t>(mgr->HighestCapsuleResult())));
}

rt::Routine QmUIWindowLuckyBoxResult::_PlaySound(rt::Ref<QmUIWindowLuckyBoxResult> self, int32_t grade) {
  if (!self) co_return;
  QmStopLuckyBoxSounds(self->m_LuckyBoxSounds);
  // The grade is used as an index into the sounds. With three records, grades 0 to 2 have a sound
  // and grade 3 plays nothing; earlier sounds have been stopped by then in either case.
  if (grade < 0 || grade >= static_cast<int32_t>(self->m_LuckyBoxSounds.size())) co_return;
  const float delay = self->m_LuckyBoxSounds[static_cast<size_t>(grade)].SoundDelay;
  if (delay > 0) {
    rt::WaitForSeconds wait{delay};
    co_await wait;
    // The window and the list size are checked again, since either may have changed during the
    // wait and the record is looked up anew below.
    if (!self || grade >= static_cast<int32_t>(self->m_LuckyBoxSounds.size())) co_return;
  }
  QmStartLuckyBoxSound(self->m_LuckyBoxSounds[static_cast<size_t>(grade)]);
}

void QmUIWindowLuckyBoxResult::OnHideAfter() {
  // As in the loading window, the routine goes before the sounds, so a delayed sound cannot start
  // after the stop.
  QmStopLuckyBoxSoundRun(m_soundRun);
  QmStopLuckyBoxSounds(m_LuckyBoxSounds);
  QmLuckyBoxMgr::IsShowLBResult = false;
  for (const auto& row : m_LBResultAll)
    if (row) row->DespawnObject();
}

void QmUIWindowLuckyBoxResult::OnButton_Confirm() { QmUIMode::End(eQmUIMode::LuckyBox_Result, QmUIMode::useWindowTask); }

void QmUIWindowLuckyBoxResult::OnButton_Share() {
  // Sorts a copy, so the member keeps the order in which the result rows were filled.
  std::vector<const DBC_LBGoods*> goods = m_results;
  // Ids without a goods row go last.
  std::stable_sort(goods.begin(), goods.end(), [](const DBC_LBGoods* a, const DBC_LBGoods* b) {
    // The largest value stands in for a missing row, which keeps the comparison consistent without
    // dereferencing null: sort indexes 5, none, 2 come out as 2, 5, none.
    const int32_t ka = a ? a->SortIndex() : std::numeric_limits<int32_t>::max();
    const int32_t kb = b ? b->SortIndex() : std::numeric_limits<int32_t>::max();
    return ka < kb;
  });
  // Null entries are dropped here, so there can be fewer ids than results. Goods drawn twice
  // appear twice.
  std::vector<int32_t> ids;
  for (const DBC_LBGoods* row : goods)
    if (row) ids.push_back(row->LBRewardId());
  // Nothing is sent while the seam holds no function. Without box data the box id is sent as 0.
  if (const QmLuckyBoxShareWrite& write = LuckyBoxShareWriteSeam().Get(); write)
    write(static_cast<int32_t>(Ref_GameFeed::LUCKYBOX), m_lbData ? m_lbData->LBId : 0, ids);
}
