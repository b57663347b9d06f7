/*
 * Plays sounds as copies spawned from a pool and gives finished copies back. The Play overloads
 * that take a template meet in PlayTemplate, while playing by name loads and registers the
 * template on first use. Both routes check the effects switch and the play limit, spawn and start
 * a copy, then record it in m_PlayList, against which later plays of that name are measured.
 * Update returns one-shots that have stopped; a looping copy stays out until it is stopped, which
 * QmSoundPlay does for the loop it started.
 */
#include "foundation/sound/qm_sound_mgr.h"

#include "foundation/debug/qm_debug.h"
#include "foundation/util/qm_singleton_object.h"
#include "foundation/util/qm_util_crash.h"
#include "foundation/util/qm_util_resources.h"
#include "runtime/base/format.h"
#include "runtime/engine/application.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/audio/audio.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/pool/spawn_pool.h"
#include "runtime/engine/time.h"
#include "assets/qm_reset_stage.h"


namespace {

IQmSoundOptions& Options() { return SoundOptionsSeam().Get(); }

float Now() { return rt::Time::RealtimeSinceStartup(); }

}  // namespace

rt::Seam<IQmSoundOptions>& SoundOptionsSeam() {
  static rt::Seam<IQmSoundOptions> seam("IQmSoundOptions", "",
                                        [] { return std::shared_ptr<IQmSoundOptions>(std::make_shared<QmFixedSoundOptions>()); });
  return seam;
}
RT_SEAM_AT_START(SoundOptionsSeam);

RT_ROOT_RECORD(QmSoundMgr, RT_FIELD(m_FixedTimeLimit))
RT_COMPONENT(QmSoundMgr)

QmSoundMgr* QmSoundMgr::Get() {
  // Makes the manager only while the application is playing and making one is allowed. Otherwise
  // it hands back whatever exists, possibly null, so callers must check the result.
  if (m_Instance || !rt::Application::IsPlaying() || !m_IsAllowMake) return m_Instance.Get();
  m_Instance = QmMakeSingletonObject<QmSoundMgr>("Singleton/QmSoundMgr",
                                                 eBundleNameType::Singleton_SoundMgr, "QmSoundMgr");
  return m_Instance.Get();
}

void QmSoundMgr::ResetStatics() { ResetInstance(); }
RT_GLOBAL_RESET(kQmResetStageFoundation, "QmSoundMgr::ResetStatics", &QmSoundMgr::ResetStatics)

void QmSoundMgr::Awake() { Pool = GetGameObject()->GetOrAddComponent<rt::SpawnPool>(); }

void QmSoundMgr::Update() {
  // A non-looping copy goes back to the pool by itself once it has stopped.
  rt::SpawnPool* pool = Pool.Get();
  if (!pool) return;
  for (rt::GameObject* copy : pool->GetGameObject()->Children()) {
    // Skips children that are switched off or not currently handed out by the pool, since only a
    // spawned copy can be returned.
    if (!copy->ActiveSelf() || !pool->IsSpawned(copy->GetTransform())) continue;
    rt::AudioSource* source = copy->GetComponent<rt::AudioSource>();
    // Loops are left alone even when silent; their owner has to call Stop.
    if (source && !source->Loop() && !source->IsPlaying()) pool->Despawn(copy->GetTransform());
  }
}

void QmSoundMgr::OnDestroy() { ForgetIfInstance(this); }

void QmSoundMgr::OnApplicationQuit() { ForgetOnQuit(this); }

rt::AudioSource* QmSoundMgr::Started(rt::Transform* copy) {
  if (!copy) return nullptr;
  rt::AudioSource* source = copy->GetGameObject()->GetComponent<rt::AudioSource>();
  // A copy may already be playing when it leaves the pool; calling Play again would start it over.
  if (source && !source->IsPlaying()) source->Play();
  return source;
}

rt::AudioSource* QmSoundMgr::PlayTemplate(rt::AudioSource* prefab, Placement placement,
                                          rt::Vector3 position, rt::Quaternion rotation,
                                          rt::Transform* parent) {
  if (!Options().Sound_FX_ON()) return prefab;
  if (!prefab) return nullptr;
  const std::string& name = prefab->GetGameObject()->Name();
  // This call can itself restart the earlier copy, in which case the request has been served and
  // no new copy is spawned.
  if (IsPlayLimit(name)) return prefab;
  rt::SpawnPool* pool = Pool.Get();
  if (!pool) return nullptr;
  rt::GameObject* prefabObject = prefab->GetGameObject();
  rt::Transform* copy = nullptr;
  switch (placement) {
    case Placement::At:
      copy = pool->Spawn(prefabObject, position, rotation);
      break;
    case Placement::Own:
      copy = pool->Spawn(prefabObject, prefabObject->GetTransform()->Position(),
                         prefabObject->GetTransform()->Rotation());
      break;
    case Placement::Under:
      copy = pool->Spawn(prefabObject, rt::Vector3::Zero(), rt::Quaternion::Identity(), parent);
      break;
  }
  rt::AudioSource* instance = Started(copy);
  // Filed under the template's name, the same key that IsPlayLimit was asked about above.
  SetPlayLimit(name, instance);
  return instance;
}

rt::AudioSource* QmSoundMgr::Play(rt::AudioSource* prefab, rt::Vector3 position,
                                  rt::Quaternion rotation) {
  return PlayTemplate(prefab, Placement::At, position, rotation, nullptr);
}

rt::AudioSource* QmSoundMgr::Play(rt::AudioSource* prefab) {
  return PlayTemplate(prefab, Placement::Own, {}, rt::Quaternion::Identity(), nullptr);
}

rt::AudioSource* QmSoundMgr::Play(rt::AudioSource* prefab, rt::Transform* parent) {
  return PlayTemplate(prefab, Placement::Under, {}, rt::Quaternion::Identity(), parent);
}

rt::AudioSource* QmSoundMgr::Play(const std::string& name) {
  rt::SpawnPool* pool = Pool.Get();
  if (!Options().LocalDataMgrExists() || !pool) {
    QmUtil::Fabric_Exception("Sound.Mgr Prefabe Name : ", name, 2);
    return nullptr;
  }
  // Unlike the template overloads, this one has no prefab to return, so null here can also mean
  // that the sound is switched off or limited, not that it failed.
  if (!Options().Sound_FX_ON() || IsPlayLimit(name)) return nullptr;
  if (!pool->HasTemplate(name)) {
    auto asset = std::dynamic_pointer_cast<rt::TemplateAsset>(
        QmUtil::ResourcesLoad(name, eBundleNameType::Sound));
    // A failed load registers nothing, so the next play of this name tries to load it again.
    if (!asset) return nullptr;
    pool->AddTemplate(asset, name);
  }
  rt::Transform* copy = pool->Spawn(name, rt::Vector3::Zero(), rt::Quaternion::Identity());
  if (!copy) return nullptr;
  rt::AudioSource* instance = Started(copy);
  // A template without an audio source is of no use here. The copy is despawned first so that it
  // is among the despawned ones destroyed next, and failed copies do not pile up. The template
  // stays registered, so a later play reports the problem again.
  if (!instance) {
    QmDebug::Fabric_Critical_Exception("QmSoundMgr.Play [ AudioSource is null ], prefabName = {0}",
                                       name);
    pool->Despawn(copy);
    pool->DestroyDespawned(name);
    return nullptr;
  }
  SetPlayLimit(name, instance);
  return instance;
}

// Not a pure query: under SkipPrevSound a copy that is still playing is started over and its time
// renewed. True tells the caller not to spawn. Empty names and names without a record are not
// limited.
bool QmSoundMgr::IsPlayLimit(const std::string& name) {
  if (name.empty()) return false;
  QmSound* record = m_PlayList.Find(name);
  if (!record) return false;
  switch (m_PlayLimitType) {
    case PlayLimitType::SkipPrevSound:
      if (rt::AudioSource* source = record->m_source.Get(); source && source->IsPlaying()) {
        source->Stop();
        source->Play();
        record->m_LastPlayTime = Now();
        return true;
      }
      return false;
    case PlayLimitType::FixedTimeLimit:
      // With the limit at 0.5 and a play at 10.0, a request at 10.3 is refused and one at 10.5
      // goes through. A refused request does not renew the time, so a steady stream of triggers
      // still sounds about every half second.
      return Now() - record->m_LastPlayTime < m_FixedTimeLimit;
    case PlayLimitType::None:
      return false;
  }
  return false;
}

void QmSoundMgr::SetPlayLimit(const std::string& name, rt::AudioSource* source) {
  // Loops are not recorded, so each request for a looping template gets its own copy.
  if (name.empty() || !source || source->Loop()) return;
  // One record per name: a newer copy replaces the older one, and only the newest can be restarted
  // by the limit.
  QmSound& record = m_PlayList[name];
  record.m_source = source;
  record.m_LastPlayTime = Now();
}

void QmSoundMgr::Stop(rt::Transform* instance) {
  if (!instance) return;
  // Copied by value, so the key stays intact whatever Despawn does to the object. The record is
  // dropped only if the copy bears the name it was played under.
  const std::string name = instance->GetGameObject()->Name();
  if (rt::SpawnPool* pool = Pool.Get()) pool->Despawn(instance);
  m_PlayList.Remove(name);
}

rt::AudioSource* QmSoundMgr::PlayBGM(rt::AudioSource* prefab) {
  // Music follows its own switch and skips the play limit and m_PlayList.
  if (!prefab || !Options().Sound_BGM_ON()) return prefab;
  rt::SpawnPool* pool = Pool.Get();
  if (!pool) return prefab;
  rt::GameObject* prefabObject = prefab->GetGameObject();
  return Started(pool->Spawn(prefabObject, prefabObject->GetTransform()->Position(),
                             prefabObject->GetTransform()->Rotation()));
}

void QmSoundMgr::StopFXSounds() {
  // Music started by PlayBGM comes from the same pool, so it goes back as well.
  if (rt::SpawnPool* pool = Pool.Get()) pool->DespawnAll();
  m_PlayList.Clear();
}

// ---- QmSoundPlay ----

rt::AudioSource* QmSoundPlay::soundInst() const { return mWeaksoundInst.Get(); }

void QmSoundPlay::SetSoundInst(rt::AudioSource* inst) {
  if (!inst) mWeaksoundInst = nullptr;
  else if (mWeaksoundInst.Get() != inst) mWeaksoundInst = inst;
}

void QmSoundPlay::Play() {
  // A loop still held blocks a second start. One-shots are not held, so they play again at each
  // call.
  if (!soundPrefab || soundInst()) return;
  QmSoundMgr* mgr = QmSoundMgr::Get();
  if (!mgr) return;
  rt::AudioSource* played =
      mgr->Play(soundPrefab.Get(), GetTransform()->Position(), GetTransform()->Rotation());
  if (played && played->Loop()) SetSoundInst(played);
}

void QmSoundPlay::OnDisable() {
  rt::AudioSource* inst = soundInst();
  if (!inst) return;
  // Checked first because Get could otherwise create a manager merely to stop a sound.
  if (QmSoundMgr::IsInstancing()) QmSoundMgr::Get()->Stop(inst->GetTransform());
  SetSoundInst(nullptr);
}
