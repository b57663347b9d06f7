/*
 * Finds tween descriptions by slot and plays them on an object. The manager turns its arrays of
 * sets into maps by name; a player takes its own description for a slot if that is in use, else
 * the one from the set it names. Window slots play directly, while self enable and disable go
 * through SetActiveWithTween, which may wait for a delay counted down in Update and then reaches
 * BeginSelfTween. The finish handlers lead on from there: an enable starts the loop, a disable may
 * switch the object off. tweenSelfState tells which self tween is running.
 */
#include "ui_base/shared/qm_ui_tween_anim.h"

#include "foundation/util/qm_util_resources.h"
#include "runtime/engine/application.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/time.h"
#include "runtime/engine/update_sleep.h"
#include "ui_base/shared/qm_ui_sound_manager.h"
#include "assets/qm_reset_stage.h"
#include "ui_base/shared/qm_ui_game_status.h"

RT_ENUM_NAMES(eQmUITweenButton, QM_UI_TWEEN_BUTTON_MEMBERS)
RT_ENUM_NAMES(eQmUITweenWidget, QM_UI_TWEEN_WIDGET_MEMBERS)
RT_ENUM_NAMES(eQmUITweenSelf, QM_UI_TWEEN_SELF_MEMBERS)

// --- descriptions and sets

void QmUITweenAnimData::PlaySound() const {
  // Plays nothing when the name is empty or None, or while the sound manager is not instanced.
  if (SoundTypeName.empty() || SoundTypeName == "None" || !QmUISoundManager::IsInstancing()) return;
  if (QmUISoundManager* m = QmUISoundManager::Get()) m->PlaySound(SoundTypeName);
}

// A colour channel counts only in a description that is in use.
bool QmUITweenButtonData::IsTweenColor() const {
  for (const auto& d : {normalData, hoverData, pressedData, disableData, clickData})
    if (d && d->UseData && HasChannel(d->calculateType, eCalculateType::Color)) return true;
  return false;
}

// --- the library

rt::Ref<QmUITweenAnimManager> QmUITweenAnimManager::m_InstancePlaying;

namespace {
// A static inside a function is built on first use, so a maker can be installed whatever the order
// in which globals are set up.
QmUITweenAnimManager::Maker& TheMaker() {
  static QmUITweenAnimManager::Maker maker;
  return maker;
}
}  // namespace

void QmUITweenAnimManager::SetMaker(Maker maker) { TheMaker() = std::move(maker); }

void QmUITweenAnimManager::Reset() {
  if (QmUITweenAnimManager* m = m_InstancePlaying.Get()) rt::Object::Destroy(m->GetGameObject());
  // Cleared here rather than left to OnDestroy, so IsInstancing is false as soon as Reset returns.
  m_InstancePlaying = nullptr;
  TheMaker() = nullptr;
}
RT_GLOBAL_RESET(kQmResetStageUi, "QmUITweenAnimManager::Reset", &QmUITweenAnimManager::Reset)

QmUITweenAnimManager* QmUITweenAnimManager::MakeFromTemplate() {
  if (rt::Application::IsQuitting() || !UIGameStatusSeam()->CurrentStatusIsAssetBundleAfter())
    return nullptr;
  rt::GameObject* go = QmUtil::PrefabToGameObject("Singleton/QmUITweenAnimManager", eBundleNameType::Singleton_UITweenAnim);
  if (!go) return nullptr;
  // A template without the component is of no use: its object is destroyed again so that failed
  // tries do not pile up.
  if (auto* m = go->GetComponent<QmUITweenAnimManager>()) return m;
  rt::Object::DestroyImmediate(go);
  return nullptr;
}

// May create the library. Code that only wants to look asks IsInstancing first, as SlotData does.
QmUITweenAnimManager* QmUITweenAnimManager::Get() {
  if (QmUITweenAnimManager* m = m_InstancePlaying.Get()) return m;
  // Nothing made: the next call tries again.
  if (QmUITweenAnimManager* m = TheMaker() ? TheMaker()() : MakeFromTemplate()) {
    m_InstancePlaying = m;
    // The library must outlive scene changes, since players in later scenes share it.
    rt::Object::DontDestroyOnLoad(m->GetGameObject());
  }
  return m_InstancePlaying.Get();
}

void QmUITweenAnimManager::OnDestroy() {
  // Compared with this, so the late destruction of an old library does not forget a newer one that
  // has taken its place.
  if (m_InstancePlaying.Get() == this) m_InstancePlaying = nullptr;
}

namespace {
// The map shares its sets with the array, so a change made through one shows in the other. Null
// entries are skipped. IsEditorRemove is raised on each set and lowered by Find, so after a while
// it is still up on the sets nobody has asked for.
template <class Set>
void Fill(std::map<std::string, std::shared_ptr<Set>>& dic, const std::vector<std::shared_ptr<Set>>& arr) {
  dic.clear();
  for (const auto& s : arr) {
    if (!s) continue;
    dic.emplace(s->TweenName, s);  // the first set of a name wins
    s->IsEditorRemove = true;
  }
}
// Without filled tables nothing is found or made, even with forceMake. A set made here goes into
// the map and not into the array, so the next ArrayToDic, which clears the map, drops it; dirty
// tells that such a set was made.
template <class Set>
std::shared_ptr<Set> Find(std::map<std::string, std::shared_ptr<Set>>& dic, bool hasTables, const std::string& name,
                          bool forceMake, bool& dirty) {
  if (!hasTables) return nullptr;
  auto it = dic.find(name);
  if (it == dic.end()) {
    if (!forceMake) return nullptr;
    auto s = std::make_shared<Set>();
    s->TweenName = name;
    it = dic.emplace(name, s).first;
    dirty = true;
  }
  it->second->IsEditorRemove = false;
  return it->second;
}
}  // namespace

// Has to run again after the arrays are changed, since lookups read the maps alone.
void QmUITweenAnimManager::ArrayToDic() {
  Fill(UITweenButtonDataDic, UITweenButtonDatas);
  Fill(UITweenWidgetDataDic, UITweenWidgetDatas);
  Fill(UITweenCustomDataDic, UITweenCustomDatas);
  mHasTables = true;
}

std::shared_ptr<QmUITweenButtonData> QmUITweenAnimManager::GetButtonData(const std::string& name, bool forceMake) {
  return Find(UITweenButtonDataDic, mHasTables, name, forceMake, IsDirty);
}
std::shared_ptr<QmUITweenWidgetData> QmUITweenAnimManager::GetWidgetData(const std::string& name, bool forceMake) {
  return Find(UITweenWidgetDataDic, mHasTables, name, forceMake, IsDirty);
}
std::shared_ptr<QmUITweenSelfData> QmUITweenAnimManager::GetSelfData(const std::string& name, bool forceMake) {
  return Find(UITweenCustomDataDic, mHasTables, name, forceMake, IsDirty);
}

namespace {
// A value without a member gives an empty name. The callers turn that into null before the lookup,
// so forceMake cannot create a nameless set. Flicker looks up the set called Flicker.
template <class E>
std::string TweenSetName(E type) {
  const char* name = rt::EnumInfoOf<E>().NameOf(static_cast<int64_t>(type));
  return name ? name : "";
}
}  // namespace

std::shared_ptr<QmUITweenButtonData> QmUITweenAnimManager::GetButtonData(eQmUITweenButton type, bool forceMake) {
  const std::string name = TweenSetName(type);
  return name.empty() ? nullptr : GetButtonData(name, forceMake);
}
std::shared_ptr<QmUITweenWidgetData> QmUITweenAnimManager::GetWidgetData(eQmUITweenWidget type, bool forceMake) {
  const std::string name = TweenSetName(type);
  return name.empty() ? nullptr : GetWidgetData(name, forceMake);
}
std::shared_ptr<QmUITweenSelfData> QmUITweenAnimManager::GetSelfData(eQmUITweenSelf type, bool forceMake) {
  const std::string name = TweenSetName(type);
  return name.empty() ? nullptr : GetSelfData(name, forceMake);
}

// --- the player

QmUITweenAnimPlayer::QmUITweenAnimPlayer()
    : mOnEnableFinish([this] { OnTweenEnableFinish(); }),
      mOnDisableFinish([this] { OnTweenDisableFinish(); }),
      mOnShowActionShow([this] { Play_Window_Show(false); }),
      mOnHideActionHide([this] { Play_Window_Hide(false); }) {}

// Collects the player's own descriptions, in use or not, for Stop_TweenTrasnform_Other. Those from
// the library are not in this list.
void QmUITweenAnimPlayer::GatherAnimData() {
  tweenAnimDataList.clear();
  for (const auto& d : {widget_ShowData, widget_HideData, widget_ShowActionData, widget_HideActionData, self_EnableData,
                        self_DisableData, self_LoopData})
    if (d) tweenAnimDataList.push_back(d);
}

// Without this a state left from before would make SetActiveWithTween take the next request for
// one already running and ignore it.
void QmUITweenAnimPlayer::OnDisable() { tweenSelfState = eTweenSelfState::None; }

// Slots: window 0 show, 1 show action, 2 hide, 3 hide action; self 0 enable, 1 disable, 2 loop.
QmUITweenAnimDataPtr QmUITweenAnimPlayer::SlotData(const QmUITweenAnimDataPtr& own, int slot, bool self) const {
  // The player's own description wins even when no set is named. One that is present but not in
  // use falls through to the library.
  if (own && own->UseData) return own;
  if (self ? SelfTypeIsNone() : WidgetTypeIsNone()) return nullptr;
  // Looks only at a library that already exists, so a query never creates one. The result is not
  // kept: a slot that is empty now may be filled once the library is there.
  QmUITweenAnimManager* lib = QmUITweenAnimManager::IsInstancing() ? QmUITweenAnimManager::Get() : nullptr;
  if (!lib) return nullptr;
  QmUITweenAnimDataPtr d;
  if (self) {
    auto set = lib->GetSelfData(selfTypeName);
    if (set) d = slot == 0 ? set->enableData : slot == 1 ? set->disableData : set->loopData;
  } else {
    auto set = lib->GetWidgetData(widgetTypeName);
    if (set) d = slot == 0 ? set->showData : slot == 1 ? set->showActionData : slot == 2 ? set->hideData : set->hideActionData;
  }
  // A library description that is not in use counts as no tween, so callers need to test for null
  // only.
  return d && d->UseData ? d : nullptr;
}

QmUITweenAnimDataPtr QmUITweenAnimPlayer::GetAnimData_WidgetShow() const { return SlotData(widget_ShowData, 0, false); }
QmUITweenAnimDataPtr QmUITweenAnimPlayer::GetAnimData_WidgetShowAction() const {
  return SlotData(widget_ShowActionData, 1, false);
}
QmUITweenAnimDataPtr QmUITweenAnimPlayer::GetAnimData_WidgetHide() const { return SlotData(widget_HideData, 2, false); }
QmUITweenAnimDataPtr QmUITweenAnimPlayer::GetAnimData_WidgetHideAction() const {
  return SlotData(widget_HideActionData, 3, false);
}
QmUITweenAnimDataPtr QmUITweenAnimPlayer::GetAnimData_SelfEnable() const { return SlotData(self_EnableData, 0, true); }
QmUITweenAnimDataPtr QmUITweenAnimPlayer::GetAnimData_SelfDisable() const { return SlotData(self_DisableData, 1, true); }
QmUITweenAnimDataPtr QmUITweenAnimPlayer::GetAnimData_SelfLoop() const { return SlotData(self_LoopData, 2, true); }

// A set name is enough for true, even if the library has no such set. IsHaveWidgetData gives the
// exact answer for one slot.
bool QmUITweenAnimPlayer::IsHaveWidgetTween() const {
  if (!WidgetTypeIsNone()) return true;
  for (const auto& d : {widget_ShowData, widget_HideData, widget_ShowActionData, widget_HideActionData})
    if (d && d->UseData) return true;
  return false;
}

bool QmUITweenAnimPlayer::IsHaveSelfTween() const {
  if (!SelfTypeIsNone()) return true;
  for (const auto& d : {self_EnableData, self_DisableData, self_LoopData})
    if (d && d->UseData) return true;
  return false;
}

// Applies the full slot rule, library included; None and Max have no slot and give false.
bool QmUITweenAnimPlayer::IsHaveWidgetData(eTweenWidgetState s) const {
  switch (s) {
    case eTweenWidgetState::Show: return GetAnimData_WidgetShow() != nullptr;
    case eTweenWidgetState::ShowAction: return GetAnimData_WidgetShowAction() != nullptr;
    case eTweenWidgetState::Hide: return GetAnimData_WidgetHide() != nullptr;
    case eTweenWidgetState::HideAction: return GetAnimData_WidgetHideAction() != nullptr;
    default: return false;
  }
}

bool QmUITweenAnimPlayer::IsHaveSelfData(eTweenSelfState s) const {
  switch (s) {
    case eTweenSelfState::Enable: return GetAnimData_SelfEnable() != nullptr;
    case eTweenSelfState::Disable: return GetAnimData_SelfDisable() != nullptr;
    case eTweenSelfState::Loop: return GetAnimData_SelfLoop() != nullptr;
    default: return false;
  }
}

namespace {
float DurationOf(const QmUITweenAnimDataPtr& d) { return d ? d->Duration : 0; }
}  // namespace

float QmUITweenAnimPlayer::WidgetShowActionTotalDuration() const { return DurationOf(GetAnimData_WidgetShowAction()); }
float QmUITweenAnimPlayer::WidgetHideActionTotalDuration() const { return DurationOf(GetAnimData_WidgetHideAction()); }
float QmUITweenAnimPlayer::SelfLoopTotalDuration() const { return DurationOf(GetAnimData_SelfLoop()); }
// The delay is part of the total: a Duration of 0.3 with a delay of 0.2 gives 0.5. Without a
// description the result is 0, whatever the delay.
float QmUITweenAnimPlayer::SelfEnableTotalDuration() const {
  auto d = GetAnimData_SelfEnable();
  return d ? d->Duration + selfEnableDelaySeconds : 0;
}
float QmUITweenAnimPlayer::SelfDisableTotalDuration() const {
  auto d = GetAnimData_SelfDisable();
  return d ? d->Duration + selfDisableDelaySeconds : 0;
}
float QmUITweenAnimPlayer::GetTweenSelfDuration(eTweenSelfState s) const {
  switch (s) {
    case eTweenSelfState::Loop: return SelfLoopTotalDuration();
    case eTweenSelfState::Disable: return SelfDisableTotalDuration();
    case eTweenSelfState::Enable: return SelfEnableTotalDuration();
    default: return 0;
  }
}
// Changes the player's own description only. One from the library is shared by the players that
// name its set, so it is left alone.
void QmUITweenAnimPlayer::SetSelfEnableDataDuration(float d) {
  if (self_EnableData && self_EnableData->UseData) self_EnableData->Duration = d;
}

// Null entries are allowed, so callers can pass the slot getters' results unchecked.
void QmUITweenAnimPlayer::Stop_TweenTrasnform(const std::vector<QmUITweenAnimDataPtr>& animDatas) {
  for (const auto& d : animDatas)
    if (d && d->UseData) QmUITweenTransform::StopLastData(GetGameObject(), d);
}

// Compares by pointer. If the given description comes from the library, it matches none of the own
// ones and all of those are stopped; null stops nothing.
void QmUITweenAnimPlayer::Stop_TweenTrasnform_Other(const QmUITweenAnimDataPtr& animData) {
  if (!animData) return;
  for (const auto& d : tweenAnimDataList)
    if (d != animData) QmUITweenTransform::StopLastData(GetGameObject(), d);
}

// An empty slot leaves whatever is running untouched. Otherwise the self state goes back to None,
// because the object's tween now belongs to the window and IsSelfTweenEnabled must not report it.
void QmUITweenAnimPlayer::PlayWindow(const QmUITweenAnimDataPtr& d, bool instant) {
  if (!d) return;
  Stop_TweenTrasnform_Other(d);
  if (!instant) d->PlaySound();
  mMyTweener = QmUITweenTransform::Begin(GetGameObject(), d, instant, false, nullptr);
  tweenSelfState = eTweenSelfState::None;
}

// Plays the show action and hands Begin the delegate that calls Play_Window_Show, so the show
// follows the action. False means that nothing was started, not even the plain show.
bool QmUITweenAnimPlayer::Play_Window_ShowActionShow() {
  auto d = GetAnimData_WidgetShowAction();
  if (!d) return false;
  Stop_TweenTrasnform_Other(d);
  d->PlaySound();
  mMyTweener = QmUITweenTransform::Begin(GetGameObject(), d, false, mOnShowActionShow);
  tweenSelfState = eTweenSelfState::None;
  return true;
}

// The hiding counterpart: the hide action first, then Play_Window_Hide through its delegate.
bool QmUITweenAnimPlayer::Play_Window_HideActionHide() {
  auto d = GetAnimData_WidgetHideAction();
  if (!d) return false;
  Stop_TweenTrasnform_Other(d);
  d->PlaySound();
  mMyTweener = QmUITweenTransform::Begin(GetGameObject(), d, false, mOnHideActionHide);
  tweenSelfState = eTweenSelfState::None;
  return true;
}

// There is room for one wait, so a new one replaces the old: a delayed hide takes the place of a
// delayed show. Update must be woken because it puts itself to sleep when nothing waits.
void QmUITweenAnimPlayer::Schedule(Pending p, float seconds) {
  mPending = p;
  mPendingLeft = seconds;
  rt::SetUpdateAsleep(*this, false);
}

void QmUITweenAnimPlayer::Update() {
  // Only a waiting enable or disable counts down here: without one the call sleeps until the
  // next is scheduled.
  if (mPending == Pending::None) {
    rt::SetUpdateAsleep(*this, true);
    return;
  }
  // The wait ends on the first update that brings the rest to zero or below: 0.05 seconds at 0.02
  // a frame leave 0.03, 0.01 and then -0.01, so the third update fires.
  mPendingLeft -= rt::Time::DeltaTime();
  if (mPendingLeft > 0) return;
  const Pending p = mPending;
  // Cleared before the call, so that a wait scheduled during it is kept.
  mPending = Pending::None;
  if (p == Pending::Enable)
    Invoke_TweenSelfEnable();
  else
    Invoke_TweenSelfDisable();
}

// Shows or hides the object through its self tweens. An instant request skips both the check for a
// tween already running and the delay; a simulated one is meant to leave no lasting state.
void QmUITweenAnimPlayer::SetActiveWithTween(bool active, bool instant, bool isSimulate) {
  if (!active) {
    if (!instant && tweenSelfState == eTweenSelfState::Disable) return;
    // The state turns to Disable only when the tween begins, so a second hide during the delay
    // starts the wait afresh.
    if (!instant && selfDisableDelaySeconds > 0) {
      Schedule(Pending::Disable, selfDisableDelaySeconds);
      return;
    }
    // A hide carried out now also drops a show still waiting for its delay: otherwise the
    // object would come back once that wait ends.
    if (mPending == Pending::Enable) mPending = Pending::None;
    Invoke_TweenSelfDisable_Param(instant, isSimulate);
    return;
  }
  if (!instant && tweenSelfState == eTweenSelfState::Enable) return;
  // Active before the delay, not after it: Update counts the wait down and does not run on an
  // inactive object.
  GetGameObject()->SetActive(true);
  if (!instant && selfEnableDelaySeconds > 0) {
    Schedule(Pending::Enable, selfEnableDelaySeconds);
    return;
  }
  Invoke_TweenSelfEnable_Param(instant, isSimulate);
}

// Disable and loop tweens are stopped first so that they do not work against the enable. With no
// enable description the object just stays active and no loop follows.
void QmUITweenAnimPlayer::Invoke_TweenSelfEnable_Param(bool instant, bool isSimulate) {
  Stop_TweenTrasnform({GetAnimData_SelfDisable(), GetAnimData_SelfLoop()});
  if (auto d = GetAnimData_SelfEnable()) BeginSelfTween(d, eTweenSelfState::Enable, instant, isSimulate);
}

void QmUITweenAnimPlayer::Invoke_TweenSelfDisable_Param(bool instant, bool isSimulate) {
  Stop_TweenTrasnform({GetAnimData_SelfEnable(), GetAnimData_SelfLoop()});
  auto d = GetAnimData_SelfDisable();
  // No tween to wait for, so the object goes inactive at once, in a simulated run too.
  if (!d) {
    if (selfDisableWithInActive) GetGameObject()->SetActive(false);
    return;
  }
  BeginSelfTween(d, eTweenSelfState::Disable, instant, isSimulate);
}

// Common end of both directions. A run with a length finishes later through the handler; an
// instant or zero-length one calls the finish method directly, so the loop or the switching off
// still happens.
void QmUITweenAnimPlayer::BeginSelfTween(const QmUITweenAnimDataPtr& d, eTweenSelfState state, bool instant,
                                         bool isSimulate) {
  const bool enable = state == eTweenSelfState::Enable;
  if (!instant && !isSimulate) d->PlaySound();
  mMyTweener = QmUITweenTransform::Begin(GetGameObject(), d, instant, false, nullptr);
  if (instant || d->Duration <= 0) {
    // Nothing to wait for: a simulated run leaves no state, a real one finishes now.
    if (isSimulate) {
      tweenSelfState = eTweenSelfState::None;
      return;
    }
    // The finish method called next resets this; after an enable with a loop description the state
    // ends as Loop.
    tweenSelfState = state;
    if (enable)
      OnTweenEnableFinish();
    else
      OnTweenDisableFinish();
    return;
  }
  // The handlers are members, not made on the spot, so that RemoveOnFinished can later be given
  // the same delegate.
  mMyTweener->SetOnFinished(enable ? mOnEnableFinish : mOnDisableFinish);
  tweenSelfState = state;
}

void QmUITweenAnimPlayer::OnTweenEnableFinish() {
  tweenSelfState = eTweenSelfState::None;
  // Must come before the loop starts, because Play_TweenSelfLoop points mMyTweener at the loop's
  // tween.
  if (QmUITweenTransform* t = mMyTweener.Get()) t->RemoveOnFinished(mOnEnableFinish);
  Play_TweenSelfLoop();
}

void QmUITweenAnimPlayer::OnTweenDisableFinish() {
  tweenSelfState = eTweenSelfState::None;
  // With selfDisableWithInActive off, the object stays active in the look the tween left.
  if (selfDisableWithInActive) GetGameObject()->SetActive(false);
  if (QmUITweenTransform* t = mMyTweener.Get()) t->RemoveOnFinished(mOnDisableFinish);
}

// Only the wait and the finish are dropped: the tween itself is not stopped here. Both handlers
// are removed, so it does not matter which direction was running.
void QmUITweenAnimPlayer::CancelSelfTween() {
  mPending = Pending::None;
  if (QmUITweenTransform* t = mMyTweener.Get()) {
    t->RemoveOnFinished(mOnEnableFinish);
    t->RemoveOnFinished(mOnDisableFinish);
  }
  tweenSelfState = eTweenSelfState::None;
}

void QmUITweenAnimPlayer::Play_TweenSelfLoop() {
  auto d = GetAnimData_SelfLoop();
  if (!d) return;
  GetGameObject()->SetActive(true);
  Stop_TweenTrasnform_Other(d);
  d->PlaySound();
  mMyTweener = QmUITweenTransform::Begin(GetGameObject(), d, false, false, nullptr);
  // A handler left from an earlier run on the same tween component must not fire for the loop.
  mMyTweener->onFinished.clear();
  tweenSelfState = eTweenSelfState::Loop;
}

// An object fading out is still active, so activity alone would ask for a second hide; the state
// check turns it round to a show instead.
void QmUITweenAnimPlayer::SelfToggle() {
  if (GetGameObject()->ActiveSelf() && tweenSelfState != eTweenSelfState::Disable)
    SelfDisable();
  else
    SelfEnable();
}

// The loop has no instant or simulated form, so both flags are ignored for it.
void QmUITweenAnimPlayer::SetSelfTweenAnimation(eTweenSelfState state, bool instant, bool isSimulate) {
  switch (state) {
    case eTweenSelfState::Enable: SetActiveWithTween(true, instant, isSimulate); break;
    case eTweenSelfState::Disable: SetActiveWithTween(false, instant, isSimulate); break;
    case eTweenSelfState::Loop: Play_TweenSelfLoop(); break;
    default: break;
  }
}

// Sets the starting look without playing anything or touching tweenSelfState. False when the state
// has no description.
bool QmUITweenAnimPlayer::ApplyBeginValue(eTweenSelfState state) {
  QmUITweenAnimDataPtr d;
  switch (state) {
    case eTweenSelfState::Enable: d = GetAnimData_SelfEnable(); break;
    case eTweenSelfState::Disable: d = GetAnimData_SelfDisable(); break;
    case eTweenSelfState::Loop: d = GetAnimData_SelfLoop(); break;
    default: return false;
  }
  if (!d) return false;
  return QmUITweenTransform::ApplyBeginValue(GetGameObject(), d);
}

// The tween check asks about the whole object, so a running self tween also counts here if the
// player has a window tween.
bool QmUITweenAnimPlayer::IsWidgetTweenEnabled() const {
  return IsHaveWidgetTween() && QmUITweenTransform::IsTweenEnabled(GetGameObject());
}

// The state check keeps a window tween from being taken for a self one, since PlayWindow sets the
// state to None.
bool QmUITweenAnimPlayer::IsSelfTweenEnabled() const {
  return IsHaveSelfTween() && tweenSelfState != eTweenSelfState::None && QmUITweenTransform::IsTweenEnabled(GetGameObject());
}
