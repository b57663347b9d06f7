/*
 * Runs pooled speech balloons that carry a name, a title, a timed line of speech or an emotion
 * icon. The manager is a single object made on demand: it spawns a balloon from one of two
 * prefabs, initialises and shows it, and takes it back when the balloon's hide handler calls
 * Despawn_Dialog. A balloon moves through a show and hide status driven by its tweens' lengths,
 * with delayed calls marking the end of each phase. SortBalloons gives the balloons in use their
 * panel depths by position. A separate scripted talker loops over a list of lines and shows them
 * through whichever field balloon panel is installed.
 */
#include "ui_base/framework/balloons/qm_ui_balloons.h"

#include <algorithm>

#include "context/option/cd_game_option.h"
#include "foundation/debug/qm_debug.h"
#include "foundation/util/qm_util_resources.h"
#include "runtime/base/members.h"
#include "runtime/engine/application.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/physics/collider_2d.h"
#include "runtime/engine/pool/pool_messages.h"
#include "runtime/engine/pool/spawn_pool.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/time.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/shared/qm_ui_cameras.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui_base/shared/qm_ui_tween_anim.h"
#include "assets/qm_reset_stage.h"

RT_RECORD(QmUIWindowBalloonDialog, QmUIWindow, RT_FIELD(Label_Name), RT_FIELD(Label_Title), RT_FIELD(Label_Dialog),
          RT_FIELD(Align), RT_FIELD(Dialog_SubState), RT_FIELD(EmotionBalloon), RT_FIELD(EmotionIcon), RT_FIELD(AutoHideDialogDuration))
RT_COMPONENT(QmUIWindowBalloonDialog)
RT_ROOT_RECORD(QmUIGlobalDialogMgr, RT_FIELD(HudCamera), RT_FIELD(DialogPool), RT_FIELD(Dialog_01), RT_FIELD(Dialog_02),
               RT_FIELD(DialogStartDepth))
RT_COMPONENT(QmUIGlobalDialogMgr)
RT_ROOT_RECORD(QmUIDialogBalloonHandler, RT_FIELD(StartWaitSeconds))
RT_COMPONENT(QmUIDialogBalloonHandler)

using eSelf = QmUITweenAnimPlayer::eTweenSelfState;

// ---- the balloon ----

void QmUIWindowBalloonDialog::OnAwakeUI() {
  PanelList = GetGameObject()->GetComponentsInChildren<rt::ui::UIPanel>(true);
  // Sorted by the depths the prefab came with, since SetPanelDepth numbers the panels afresh in
  // list order and the inner layering must survive that.
  std::stable_sort(PanelList.begin(), PanelList.end(), [](auto* a, auto* b) { return a->depth() < b->depth(); });
  MyColliders = GetGameObject()->GetComponentsInChildren<rt::Collider>(true);
  MyCollider2Ds = GetGameObject()->GetComponentsInChildren<rt::Collider2D>(true);
  // A list that is already filled is kept; the search under the "Dialog" child is only the
  // fallback.
  if (Dialog_TweenPlayerList.empty())
    if (rt::GameObject* part = GetGameObject()->FindChild("Dialog"))
      Dialog_TweenPlayerList = part->GetComponentsInChildren<QmUITweenAnimPlayer>(true);
  mStatus = eDialogStatus::None;
}

bool QmUIWindowBalloonDialog::OnMessage(std::string_view name, const std::any& arg) {
  if (name == rt::PoolMessage::OnSpawned) mSpawned = true;
  else if (name == rt::PoolMessage::OnDespawned) mSpawned = false;
  return QmUIWindow::OnMessage(name, arg);
}

// Has to name the same pool messages OnMessage reacts to, because a sender may ask here first, as
// ReAlign does with its targets.
bool QmUIWindowBalloonDialog::HandlesMessage(std::string_view name) const {
  return name == rt::PoolMessage::OnSpawned || name == rt::PoolMessage::OnDespawned || QmUIWindow::HandlesMessage(name);
}

// Asks the other components on the Align object to lay themselves out again. It is needed after
// each change of text or visible parts, and the balloon skips itself in case it sits on that same
// object.
void QmUIWindowBalloonDialog::ReAlign() {
  rt::GameObject* align = Align.Get();
  if (!align) return;
  for (const auto& c : align->Components())
    if (c.get() != this && c->HandlesMessage("ReAlign")) c->OnMessage("ReAlign", {});
}

// Runs on every spawn, as a pooled balloon still carries the labels, emotion and status of its
// last use. Without tween players the status and durations are left alone.
void QmUIWindowBalloonDialog::Init(ePrefabKind kind) {
  PrefabKind = kind;
  // A balloon takes taps only while a line with a tap answer shows: a name over a character must
  // not swallow the presses meant for the figure under it.
  SettingCollider(false);
  if (Label_Name) Label_Name->GetGameObject()->SetActive(false);
  if (Label_Title) Label_Title->GetGameObject()->SetActive(false);
  if (EmotionBalloon) EmotionBalloon->SetActive(false);
  if (Dialog_TweenPlayerList.empty()) return;
  mStatus = eDialogStatus::None;
  Dialog_SelfEnableTween_Duration = 0;
  Dialog_SelfDisableTween_Duration = 0;
  for (QmUITweenAnimPlayer* p : Dialog_TweenPlayerList) {
    p->GetGameObject()->SetActive(false);
    // The phase lasts as long as its slowest tween: players of 0.2 and 0.5 seconds give 0.5.
    Dialog_SelfEnableTween_Duration = std::max(Dialog_SelfEnableTween_Duration, p->GetTweenSelfDuration(eSelf::Enable));
    Dialog_SelfDisableTween_Duration = std::max(Dialog_SelfDisableTween_Duration, p->GetTweenSelfDuration(eSelf::Disable));
  }
}

void QmUIWindowBalloonDialog::SetName(const std::string& charName, const std::string& title, rt::Color NameColor,
                                      bool withAlign) {
  // The title option governs both labels, so with it off even a non-empty name is hidden. The
  // title label keeps its own colour, as only the name is passed one.
  const bool titlesShown = QmLocalOptionStore::Get().GameOption().Title_Show();
  auto apply = [&](rt::ui::UILabel* label, const std::string& text, const rt::Color* color) {
    if (!label) return;
    if (!text.empty() && titlesShown) {
      label->GetGameObject()->SetActive(true);
      label->SetText(text);
      if (color) label->SetColor(*color);
    } else {
      label->SetText("");
      label->GetGameObject()->SetActive(false);
    }
  };
  apply(Label_Name.Get(), charName, &NameColor);
  apply(Label_Title.Get(), title, nullptr);
  if (withAlign) ReAlign();
}

void QmUIWindowBalloonDialog::SettingCollider(bool enable) {
  // The lists are raw pointers cached at awake, so a collider destroyed since then has to be
  // skipped.
  for (rt::Collider* c : MyColliders)
    if (rt::IsAlive(c)) c->SetEnabled(enable);
  for (rt::Collider2D* c : MyCollider2Ds)
    if (rt::IsAlive(c)) c->SetEnabled(enable);
}

void QmUIWindowBalloonDialog::PlayAllSelf(bool instant, bool simulate) {
  for (QmUITweenAnimPlayer* p : Dialog_TweenPlayerList) {
    // Players are switched off by Init, so each object is activated before its tween is set.
    p->GetGameObject()->SetActive(true);
    p->SetSelfTweenAnimation(eSelf::Enable, instant, simulate);
  }
}

void QmUIWindowBalloonDialog::HideSpeech() {
  mStatus = eDialogStatus::HideAction;
  for (QmUITweenAnimPlayer* p : Dialog_TweenPlayerList) p->SetActiveWithTween(false, false, false);
  if (Dialog_SelfDisableTween_Duration > 0) {
    // Drops a pending SetDialogStatus_Show, which could otherwise fire in the middle of the hide.
    CancelInvoke();
    Invoke("SetDialogStatus_Hide", Dialog_SelfDisableTween_Duration, [this] { SetDialogStatus_Hide(); });
  } else {
    mStatus = eDialogStatus::Hide;
  }
}

// Each call first replaces the tap answer, closes the emotion and restarts the timer, whatever the
// text. Then it takes one of three ways: an empty text hides the speech, a text over a line
// already showing only swaps the label, and otherwise the entrance is played from its start.
void QmUIWindowBalloonDialog::SetDialogText(const std::string& subState, const std::string& msg, float duration,
                                            _Dialog_OnClick onClick, bool allowOverlapTweenEnable,
                                            bool allowOverlapTweenDisable) {
  OnClickFunc = std::move(onClick);
  CloseEmotion();
  SettingCollider(static_cast<bool>(OnClickFunc));
  if (Dialog_SubState) Dialog_SubState->SetState(subState, false);
  AutoHideDialogDuration = duration;
  // kNever keeps the line up until another call hides it; other durations are counted in
  // OnUpdateUI.
  AutoHideDialog = duration != kNever;
  ElapsedDailogSeconds = 0;
  if (msg.empty()) {
    // Speech that is hiding or hidden doesn't play its hide again unless the caller allows it.
    // After Init the status is None, so a first empty text still goes through HideSpeech.
    if (!allowOverlapTweenDisable && (mStatus == eDialogStatus::HideAction || mStatus == eDialogStatus::Hide)) return;
    HideSpeech();
    return;
  }
  // Keeps quick successive lines from restarting the entrance. The timer was reset above, so the
  // new line still gets its full duration.
  if ((mStatus == eDialogStatus::ShowAction || mStatus == eDialogStatus::Show) && !allowOverlapTweenEnable) {
    if (Label_Dialog) Label_Dialog->SetText(msg);
    ReAlign();
    return;
  }
  mStatus = eDialogStatus::ShowAction;
  // Laid out with the speech part visible, then played from its hidden end.
  PlayAllSelf(true, true);
  if (Label_Dialog) Label_Dialog->SetText(msg);
  ReAlign();
  for (QmUITweenAnimPlayer* p : Dialog_TweenPlayerList) p->ApplyBeginValue(eSelf::Enable);
  PlayAllSelf(false, false);
  if (Dialog_SelfEnableTween_Duration > 0) {
    // A hide still waiting from the previous line must not fire now and mark the new one as
    // hidden.
    CancelInvoke();
    Invoke("SetDialogStatus_Show", Dialog_SelfEnableTween_Duration, [this] { SetDialogStatus_Show(); });
  } else {
    mStatus = eDialogStatus::Show;
  }
}

void QmUIWindowBalloonDialog::OnUpdateUI() {
  QmUIWindow::OnUpdateUI();
  if (!AutoHideDialog) return;
  ElapsedDailogSeconds += rt::Time::DeltaTime();
  // The limit itself still counts as shown: with a duration of 3 and frames of 0.5 seconds, the
  // sixth frame reaches 3.0 and stays, and the seventh hides at 3.5.
  if (ElapsedDailogSeconds <= AutoHideDialogDuration) return;
  // Cleared before hiding, so HideSpeech runs once per timed line and not on each later frame.
  AutoHideDialog = false;
  ElapsedDailogSeconds = 0;
  HideSpeech();
}

// Leaves the speech status and timer untouched. The emotion doesn't time out here; it stays until
// CloseEmotion, which SetDialogText calls, or the next Init.
void QmUIWindowBalloonDialog::SetDialogEmotion(const std::string& subState, const std::string& IconName, float) {
  if (Dialog_SubState) Dialog_SubState->SetState(subState, false);
  if (EmotionBalloon) EmotionBalloon->SetActive(true);
  if (EmotionIcon) EmotionIcon->SetSpriteName(IconName);
  ReAlign();
}

void QmUIWindowBalloonDialog::CloseEmotion() {
  if (EmotionBalloon) EmotionBalloon->SetActive(false);
}

void QmUIWindowBalloonDialog::CloseBalloon(bool instant) {
  // The instant way skips the window's own closing and hands the balloon back to the pool within
  // this call.
  if (instant) OnHideAfter();
  else QmUIWindow::CloseWindow(this);
}

void QmUIWindowBalloonDialog::OnHideAfter() {
  // Dropped at once, so a pooled balloon doesn't hold on to whatever the callback captured.
  OnClickFunc = nullptr;
  // IsInstancing is asked first because Get would create a manager just to take back a balloon,
  // for instance during teardown.
  if (QmUIGlobalDialogMgr::IsInstancing()) QmUIGlobalDialogMgr::Get()->Despawn_Dialog(this);
}

// Advances the caller's counter, so balloons get adjoining ranges: from 100, a balloon with three
// panels takes 100 to 102 and the next starts at 103. Destroyed panels use up no number.
void QmUIWindowBalloonDialog::SetPanelDepth(int& depth) {
  for (rt::ui::UIPanel* p : PanelList)
    if (rt::IsAlive(p)) p->SetDepth(depth++);
}

void QmUIWindowBalloonDialog::OnClick_Dialog() {
  if (OnClickFunc) OnClickFunc();
}

// ---- the manager ----

namespace {
QmUIGlobalDialogMgr* gDialogMgr = nullptr;
// False from application quit until Reset; while it is false, Get creates nothing.
bool gDialogAllowMake = true;
}  // namespace

// Can return null, when quitting or when the prefab can't be loaded or lacks the component, so
// callers must check.
QmUIGlobalDialogMgr* QmUIGlobalDialogMgr::Get() {
  if (gDialogMgr || !gDialogAllowMake || rt::Application::IsQuitting()) return gDialogMgr;
  auto asset = std::dynamic_pointer_cast<rt::TemplateAsset>(QmUtil::ResourcesLoad("UI_Dialog", eBundleNameType::UI));
  rt::GameObject* go = asset ? asset->Instantiate() : nullptr;
  if (!go) return nullptr;
  rt::Object::DontDestroyOnLoad(go);
  // Awake may already have registered the instance during Instantiate; this covers the case where
  // it has not run yet.
  if (!gDialogMgr) gDialogMgr = go->GetComponent<QmUIGlobalDialogMgr>();
  // An instance without the manager component would otherwise stay behind for good, being marked
  // to survive scene loads.
  if (!gDialogMgr) rt::Object::DestroyImmediate(go);
  return gDialogMgr;
}

bool QmUIGlobalDialogMgr::IsInstancing() { return gDialogMgr != nullptr; }

void QmUIGlobalDialogMgr::Reset() {
  // Destroying the object runs OnDestroy, which clears the pointer too. Reset also lifts the ban
  // on creation that quitting sets.
  if (gDialogMgr) rt::Object::DestroyImmediate(gDialogMgr->GetGameObject());
  gDialogMgr = nullptr;
  gDialogAllowMake = true;
}
RT_GLOBAL_RESET(kQmResetStageUi, "QmUIGlobalDialogMgr::Reset", &QmUIGlobalDialogMgr::Reset)

void QmUIGlobalDialogMgr::Awake() {
  // The first manager stays registered; a second one doesn't replace it, and its OnDestroy leaves
  // the pointer alone.
  if (!gDialogMgr) gDialogMgr = this;
  UICamerasSeam()->ApplySafeArea(GetGameObject()->GetComponentInChildren<rt::Camera>(true));
}

void QmUIGlobalDialogMgr::OnDestroy() {
  if (gDialogMgr == this) gDialogMgr = nullptr;
}

void QmUIGlobalDialogMgr::OnApplicationQuit() {
  gDialogAllowMake = false;
  // With the pointer gone, balloons that hide later during the quit skip their despawn.
  if (gDialogMgr == this) gDialogMgr = nullptr;
}

// Returns null for a kind other than the two prefabs, or when the pool is absent or yields
// nothing.
QmUIWindowBalloonDialog* QmUIGlobalDialogMgr::Spawn_Dialog(QmUIWindowBalloonDialog::ePrefabKind kind) {
  rt::GameObject* prefab = kind == QmUIWindowBalloonDialog::ePrefabKind::Dialog01   ? Dialog_01.Get()
                           : kind == QmUIWindowBalloonDialog::ePrefabKind::Dialog02 ? Dialog_02.Get()
                                                                                    : nullptr;
  if (!prefab || !DialogPool) return nullptr;
  rt::Transform* inst = DialogPool->Spawn(prefab);
  if (!inst) return nullptr;
  // The pool keeps a new copy's world scale (that of a free object); a balloon is laid out in
  // the pixels of the dialog root's UI scale.
  inst->SetLocalScale(rt::Vector3::One());
  auto* dialog = inst->GetGameObject()->GetComponent<QmUIWindowBalloonDialog>();
  if (!dialog) {
    QmDebug::Fabric_Critical_Exception(
        "QmUIGlobalDialogMgr.Spawn_Dialog() QmUIWindowBalloonDialog Component is Null !!!");
    // The instance is already taken from the pool, so it has to go back before giving up.
    DialogPool->Despawn(inst);
    return nullptr;
  }
  dialog->mSpawned = true;
  dialog->HideForAccess();
  UsedBalloonList.emplace_back(dialog);
  // Initialised before it is shown, so the name or speech of the last use doesn't appear.
  dialog->Init(kind);
  QmUIWindow::ShowWindow(dialog);
  return dialog;
}

void QmUIGlobalDialogMgr::Despawn_Dialog(QmUIWindowBalloonDialog* dialog) {
  if (!dialog || !DialogPool) return;
  // Also sweeps out references to balloons that were destroyed meanwhile. A second call for the
  // same balloon does no harm, as the entry is gone and the pool is asked before the despawn.
  UsedBalloonList.erase(std::remove_if(UsedBalloonList.begin(), UsedBalloonList.end(),
                                       [dialog](const auto& r) { return !r || r.Get() == dialog; }),
                        UsedBalloonList.end());
  // A hidden balloon is inactive and misses the pool's notice, so the pool's own word counts.
  if (DialogPool->IsSpawned(dialog->GetTransform())) DialogPool->Despawn(dialog->GetTransform());
  dialog->mSpawned = false;
}

void QmUIGlobalDialogMgr::SortBalloons() {
  // Dead references go first, because the comparison and the depth loop use each entry unchecked.
  std::erase_if(UsedBalloonList, [](const auto& r) { return !r; });
  if (UsedBalloonList.size() >= 2)
    std::stable_sort(UsedBalloonList.begin(), UsedBalloonList.end(), [](const auto& a, const auto& b) {
      const rt::Vector3 pa = a->GetTransform()->Position(), pb = b->GetTransform()->Position();
      // Higher balloons come first and get the lower depths: of two at y 5 and y 3, the one at 5
      // starts at DialogStartDepth and the one at 3 follows above it. Equal heights go left to
      // right, and the stable sort keeps balloons at the same spot from swapping.
      if (pa.y != pb.y) return pa.y > pb.y;
      return pa.x < pb.x;
    });
  // A panel whose depth moves re-sorts the toolkit's panels itself; unchanged depths need no sort.
  int depth = DialogStartDepth;
  for (const auto& balloon : UsedBalloonList) balloon->SetPanelDepth(depth);
}

// ---- the scripted talker ----

rt::Seam<IQmUIFieldBalloonPanel>& UIFieldBalloonPanelSeam() {
  static rt::Seam<IQmUIFieldBalloonPanel> seam("IQmUIFieldBalloonPanel", "");
  return seam;
}
RT_SEAM_AT_START(UIFieldBalloonPanelSeam);

void QmUIDialogBalloonHandler::Start() {
  if (!TextList.empty()) StartRoutine(_PlayDialog());
}

// Repeats the whole list for as long as the routine runs, with the start wait at the head of each
// pass. With a start wait of 1 and two lines shown for 3 with pauses of 2, a pass takes about 11
// seconds.
rt::Routine QmUIDialogBalloonHandler::_PlayDialog() {
  for (;;) {
    // Checked at the start of every pass, so the talker idles frame by frame until a panel is
    // installed.
    while (!UIFieldBalloonPanelSeam().Has()) {
      rt::NextFrame next;
      co_await next;
    }
    rt::WaitForSeconds startWait{StartWaitSeconds};
    co_await startWait;
    for (size_t i = 0; i < TextList.size(); ++i) {
      // Copied because the line is read again after the waits, when the list may have changed.
      const QmUIDialogData line = TextList[i];
      const std::shared_ptr<IQmUIFieldBalloonPanel> panel = UIFieldBalloonPanelSeam().Installed();
      // A line that can't be shown is skipped together with its waits.
      if (!panel || !panel->AddDialogBalloon(GetGameObject(), line.DisplayText)) continue;
      rt::WaitForSeconds shown{line.DisplaySeconds};
      co_await shown;
      // Looked up again, since the panel may have been replaced or removed while the line was
      // showing.
      if (const std::shared_ptr<IQmUIFieldBalloonPanel> p = UIFieldBalloonPanelSeam().Installed())
        p->CloseDialogBalloon(GetGameObject());
      rt::WaitForSeconds pause{line.WaitSeconds};
      co_await pause;
    }
    // A pass that showed nothing with no waits must still give the frame back.
    rt::NextFrame passEnd;
    co_await passEnd;
  }
}
