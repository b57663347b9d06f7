/*
 * Plays particle effects on pooled objects and takes them back when they end. The static spawn
 * calls fetch the pool singleton, have it spawn an object and run Init on its control, which
 * places, scales and starts the effect. LateUpdate then follows the attach target, counts the
 * lifetime and ends the effect when its time is up or, for a loop, when its owner is gone. Ending
 * goes through QmEffect::DeSpawn to the pool, whose messages reset the control for its next use.
 * Get can create the pool only after SetMaker has supplied a maker.
 */
#include "ui_base/kit/qm_effect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/engine/game_object.h"
#include "runtime/engine/pool/pool_messages.h"
#include "runtime/engine/pool/spawn_pool.h"
#include "runtime/engine/render/material.h"
#include "runtime/engine/render/particle_system.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/time.h"
#include "runtime/engine/transform.h"
#include "assets/qm_reset_stage.h"

namespace {
bool Near(rt::Vector3 a, rt::Vector3 b) {
  constexpr float eps = std::numeric_limits<float>::denorm_min();
  return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps && std::fabs(a.z - b.z) <= eps;
}
}  // namespace

// --- the effect

void QmEffectControl::Awake() {
  // Parts are gathered once, inactive children included; particle systems added to the object
  // later are not played, stopped or counted.
  mParticles.clear();
  for (rt::ParticleSystem* ps : GetGameObject()->GetComponentsInChildren<rt::ParticleSystem>(true)) mParticles.push_back(ps);
  MirrorMaterials.clear();
  for (rt::Renderer* r : GetGameObject()->GetComponentsInChildren<rt::Renderer>(true))
    if (auto m = r->Material(); m && m->HasProperty("_Mirror") && m->HasProperty("_WorldPos")) MirrorMaterials.push_back(m);
  // Init multiplies its scale by this value, so it must be read before the first scaling.
  // Otherwise each reuse would build on the last scale.
  PrefabLocalScale = m_currentScale = GetTransform()->LocalScale();
}

std::shared_ptr<QmEffectOwner> QmEffectControl::MyOwner() const { return mWeakMyOwner.lock(); }

// The flag remembers that an owner was given. A weak pointer alone cannot tell an owner that has
// died from one that never existed, and LateUpdate ends a loop only in the first case.
void QmEffectControl::SetMyOwner(const std::shared_ptr<QmEffectOwner>& owner) {
  if (!owner) {
    mIsHaveOwner = false;
    mWeakMyOwner.reset();
    return;
  }
  mIsHaveOwner = true;
  if (mWeakMyOwner.lock() != owner) mWeakMyOwner = owner;
}

bool QmEffectControl::Init(QmEffect::ePool pool, const std::string& name, rt::Transform* trans, int32_t attachType,
                           rt::Vector3 pos, rt::Vector3 angle, rt::Vector3 scale, bool xMirror) {
  isPause = false;
  // Old emission is stopped before the object moves, so a reused effect does not emit at its
  // former place; PlayParticles restarts it after placement.
  StopParticles();
  poolType = pool;
  PrefabName = name;
  AttachTrans = trans;
  m_xMirror = xMirror;
  AttachType = attachType;
  rt::Transform* t = GetTransform();
  // Placement has four cases: a child uses local values, an unattached effect is placed once, an
  // attached one stores offsets for each frame, and one without a target takes the values as world
  // values. The child test comes first, so that bit wins over the others.
  if ((attachType & QmEffect::Child) && trans) {
    t->SetParent(trans, false);
    t->SetLocalPosition(pos);
    t->SetLocalEulerAngles(angle);
    m_posOffset = m_rotOffset = {};
  } else if (attachType == QmEffect::None || attachType == QmEffect::AutoHudScale) {
    if (trans) {
      t->SetPosition(trans->Position() + pos);
      t->SetLocalRotation(rt::Quaternion::Identity());
    } else {
      t->SetPosition(pos);
      t->SetEulerAngles(angle);
    }
    m_posOffset = m_rotOffset = {};
  } else if (trans) {
    m_posOffset = pos;
    m_rotOffset = angle;
    UpdateAttachInfo();
  } else {
    t->SetPosition(pos);
    t->SetRotation(rt::Quaternion::Euler(angle));
  }
  // Forced, because a reused object may still carry the scale of its last use.
  ApplyCurrentScale(scale, true);
  // Comes after placement, since the material is given the world position.
  UpdateMirrorMaterial();
  PlayParticles();
  InitLifeTime();
  IsSpawned = true;
  return m_IsLoopEffect;
}

// The offset is added in world axes and does not turn with the target. With PosY_Zero the height
// is dropped after the addition: a target at (3, 5, 1) with offset (0, 1, 0) gives (3, 0, 1).
void QmEffectControl::UpdateAttachInfo() {
  rt::Transform* a = AttachTrans.Get();
  if (!a) return;
  rt::Transform* t = GetTransform();
  if (AttachType & QmEffect::FollowPos) {
    rt::Vector3 p = a->Position() + m_posOffset;
    if (AttachType & QmEffect::PosY_Zero) p.y = 0;
    t->SetPosition(p);
  }
  if (AttachType & QmEffect::FollowRot) t->SetEulerAngles(a->EulerAngles() + m_rotOffset);
}

void QmEffectControl::ApplyCurrentScale(rt::Vector3 scale, bool force) {
  if (!force && Near(scale, m_initScale)) return;
  m_initScale = scale;
  // The UI root's factor for HUD effects comes with the UI root's manual/active heights; the
  // kit's roots keep them equal, so the factor is 1 here.
  const rt::Vector3 next{scale.x * PrefabLocalScale.x, scale.y * PrefabLocalScale.y, scale.z * PrefabLocalScale.z};
  if (!force && Near(next, m_currentScale)) return;
  m_currentScale = next;
  GetTransform()->SetLocalScale(next);
}

void QmEffectControl::UpdateMirrorMaterial() {
  const rt::Vector3 p = GetTransform()->Position();
  for (auto& m : MirrorMaterials) {
    m->SetFloat("_Mirror", m_xMirror ? -1.0f : 1.0f);
    m->SetVector("_WorldPos", rt::Vector4{p.x, p.y, p.z, 0});
  }
}

void QmEffectControl::InitLifeTime() {
  mMaxLifeTime = 0;
  m_IsLoopEffect = false;
  for (auto& r : mParticles)
    if (rt::ParticleSystem* ps = r.Get()) {
      // The longest system decides, its delay included: 2 s after a 0.5 s delay and 1 s after a 2
      // s delay give 3 s. One looping system makes the whole effect a loop.
      mMaxLifeTime = std::max(mMaxLifeTime, ps->Duration() + ps->StartDelay());
      m_IsLoopEffect = m_IsLoopEffect || ps->Loop();
    }
  elapedLifeTime = 0;
}

void QmEffectControl::StopParticles() {
  for (auto& r : mParticles)
    if (rt::ParticleSystem* ps = r.Get()) {
      ps->SetEmissionEnabled(false);
      ps->Stop(false);
    }
}

void QmEffectControl::PlayParticles() {
  for (auto& r : mParticles)
    if (rt::ParticleSystem* ps = r.Get()) {
      ps->SetEmissionEnabled(true);
      ps->Play(false);
    }
}

void QmEffectControl::OnPauseMode(bool bPause) {
  // LateUpdate adds no time while this flag is set, so a pause does not use up the effect's
  // lifetime.
  isPause = bPause;
  if (bPause && GetGameObject()->ActiveInHierarchy())
    for (auto& r : mParticles)
      if (rt::ParticleSystem* ps = r.Get(); ps && ps->IsAlive(false)) ps->SetSimulationSpeed(0);
}

float QmEffectControl::GetMaxDuration() const {
  float d = 0;
  for (auto& r : mParticles)
    if (rt::ParticleSystem* ps = r.Get()) d = std::max(d, ps->Duration());
  return d;
}

bool QmEffectControl::IsActive() const {
  for (auto& r : mParticles)
    if (rt::ParticleSystem* ps = r.Get(); ps && ps->IsAlive(false)) return true;
  return false;
}

void QmEffectControl::LateUpdate() {
  UpdateMirrorMaterial();
  UpdateAttachInfo();
  if (!isPause) elapedLifeTime += rt::Time::DeltaTime();
  // Time must pass the maximum, not just reach it. With m_DespawnByParticleAlive set, the effect
  // also waits until its last particle system is no longer alive.
  const bool finished = elapedLifeTime > mMaxLifeTime && !m_IsLoopEffect && (!m_DespawnByParticleAlive || !IsActive());
  // The local shared pointer keeps the owner alive through the callback below.
  const auto owner = MyOwner();
  bool end = finished;
  // A loop never counts as finished, so it ends here only when it had an owner that no longer
  // exists. A loop that never had one runs until somebody despawns it.
  if (m_IsLoopEffect && mIsHaveOwner) end = finished || !owner;
  if (!end) return;
  if (owner) owner->OnDespawnedEffect(this);
  // Only an object from the pool may go back to it; another one is merely switched off.
  if (IsSpawndByPool) {
    QmEffect::DeSpawn(this, false);
  } else {
    SetMyOwner(nullptr);
    GetGameObject()->SetActive(false);
  }
}

bool QmEffectControl::OnMessage(std::string_view name, const std::any& arg) {
  if (name == rt::PoolMessage::OnSpawned) {
    IsSpawndByPool = true;
  } else if (name == rt::PoolMessage::OnDespawned) {
    StopParticles();
    AttachType = QmEffect::None;
    IsSpawndByPool = false;
    AttachTrans = nullptr;
    // From here DeSpawn ignores this control until Init sets the flag again, so a stale pointer
    // cannot return the object twice.
    IsSpawned = false;
  } else {
    return Component::OnMessage(name, arg);
  }
  return true;
}

bool QmEffectControl::HandlesMessage(std::string_view name) const {
  return name == rt::PoolMessage::OnSpawned || name == rt::PoolMessage::OnDespawned || Component::HandlesMessage(name);
}

// --- the pool

namespace {
QmEffectPool::Maker& PoolMaker() {
  static QmEffectPool::Maker m;
  return m;
}
}  // namespace

void QmEffectPool::SetMaker(Maker maker) { PoolMaker() = std::move(maker); }

// Drops the maker along with the instance, so Get returns null until SetMaker is called again.
void QmEffectPool::Reset() {
  if (QmEffectPool* p = m_Instance.Get()) rt::Object::Destroy(p->GetGameObject());
  m_Instance = nullptr;
  PoolMaker() = nullptr;
}
RT_GLOBAL_RESET(kQmResetStageUi, "QmEffectPool::Reset", &QmEffectPool::Reset)

QmEffectPool* QmEffectPool::Get() {
  if (QmEffectPool* p = m_Instance.Get()) return p;
  if (!PoolMaker()) return nullptr;
  if (QmEffectPool* p = PoolMaker()()) {
    m_Instance = p;
    rt::Object::DontDestroyOnLoad(p->GetGameObject());
  }
  return m_Instance.Get();
}

void QmEffectPool::Awake() { mPool = GetGameObject()->GetOrAddComponent<rt::SpawnPool>(); }

void QmEffectPool::OnDestroy() { ForgetIfInstance(this); }

rt::SpawnPool* QmEffectPool::Pool() { return mPool.Get(); }

bool QmEffectPool::IsHaveEffect(const std::string& name) { return Pool() && Pool()->HasTemplate(name); }

QmEffectControl* QmEffectPool::Take(rt::Transform* t) {
  if (!t) return nullptr;
  auto* c = t->GetGameObject()->GetComponent<QmEffectControl>();
  if (!c) {
    c = t->GetGameObject()->AddComponent<QmEffectControl>();
    // A control added here was not present when the pool sent its spawn message, so the flag that
    // message sets is set by hand.
    c->IsSpawndByPool = true;
  }
  return c;
}

// The overloads that take a prefab or a name only fetch the object. The caller must run Init,
// which starts the effect and sets IsSpawned; without it DeSpawn does nothing.
QmEffectControl* QmEffectPool::Spawn_Effect(rt::GameObject* prefab, rt::Vector3 pos, rt::Quaternion rot) {
  if (!Pool() || !prefab) return nullptr;
  return Take(Pool()->Spawn(prefab, pos, rot));
}

QmEffectControl* QmEffectPool::Spawn_Effect(const std::string& name, rt::Vector3 pos, rt::Quaternion rot) {
  if (!IsHaveEffect(name)) return nullptr;
  return Take(Pool()->Spawn(name, pos, rot));
}

QmEffectControl* QmEffectPool::Spawn_Effect(eQmCommonEffect kind, rt::Vector3 pos, rt::Quaternion rot,
                                            rt::Vector3 scale, bool xMirror) {
  // HarvestRareGet is the only kind with a name here; other kinds give null.
  const std::string name = kind == eQmCommonEffect::HarvestRareGet ? HarvestRareGetEffectName : std::string();
  if (name.empty()) return nullptr;
  QmEffectControl* c = Spawn_Effect(name, pos, rot);
  if (c) c->Init(QmEffect::ePool::GameEffect, name, nullptr, QmEffect::None, pos, rot.EulerAngles(), scale, xMirror);
  return c;
}

void QmEffectPool::DeSpawn_Effect(rt::Transform* trans, bool lateDespawn) {
  if (!Pool() || !trans) return;
  if (lateDespawn)
    lateDespawnList.push_back(trans);
  else
    Pool()->Despawn(trans);
}

void QmEffectPool::Update() {
  if (lateDespawnList.empty()) return;
  // The list is moved out first, so an entry queued by a despawn in this loop goes into the fresh
  // list and waits for the next Update.
  const auto list = std::move(lateDespawnList);
  lateDespawnList.clear();
  for (auto& t : list)
    if (rt::Transform* tr = t.Get(); tr && Pool()->IsSpawned(tr)) Pool()->Despawn(tr);
}

// --- the static operations

QmEffectControl* QmEffect::Spawn(rt::GameObject* obj, rt::Vector3 pos, rt::Quaternion rot, rt::Vector3 scale, bool xMirror) {
  QmEffectPool* pool = QmEffectPool::Get();
  QmEffectControl* c = pool ? pool->Spawn_Effect(obj, pos, rot) : nullptr;
  // A null prefab yields no control, so obj is valid whenever this line reads its name.
  if (c) c->Init(ePool::GameEffect, obj->Name(), nullptr, None, pos, rot.EulerAngles(), scale, xMirror);
  return c;
}

QmEffectControl* QmEffect::Spawn(rt::GameObject* obj, rt::Transform* trans, int32_t attachType, rt::Vector3 vecOffset,
                                 rt::Vector3 scale, bool xMirror) {
  QmEffectPool* pool = QmEffectPool::Get();
  if (!pool || !obj || !trans) return nullptr;
  rt::Quaternion rot = rt::Quaternion::Identity();
  // The target's rotation wins over the prefab's when both bits are set.
  if (attachType & FollowRot)
    rot = trans->Rotation();
  else if (attachType & Prefab_Rot)
    rot = obj->GetTransform()->LocalRotation();
  // The offset grows with the effect. A uniform scale of 2 has length 2 times the root of 3, so
  // the factor is 2 and an offset of (0, 1, 0) becomes (0, 2, 0).
  const rt::Vector3 offset = vecOffset * (scale.Magnitude() / std::sqrt(3.0f));
  QmEffectControl* c = pool->Spawn_Effect(obj, trans->Position() + offset, rot);
  if (c) c->Init(ePool::GameEffect, obj->Name(), trans, attachType, offset, {}, scale, xMirror);
  return c;
}

QmEffectControl* QmEffect::SpawnHud(rt::GameObject* obj, rt::Vector3 pos, rt::Vector3 angle, rt::Vector3 scale,
                                    bool xMirror, rt::Transform* trans, int32_t attachType) {
  QmEffectPool* pool = QmEffectPool::Get();
  // Spawned at the origin because Init sets the real place. The offset is not scaled here, and a
  // null target is allowed.
  QmEffectControl* c = pool && obj ? pool->Spawn_Effect(obj, {}, rt::Quaternion::Identity()) : nullptr;
  if (c) c->Init(ePool::HudEffect, obj->Name(), trans, attachType, pos, angle, scale, xMirror);
  return c;
}

void QmEffect::DeSpawn(QmEffectControl* effectCtrl, bool lateDespawn) {
  if (!effectCtrl || !effectCtrl->IsSpawned) return;
  // The owner is cleared first, so a despawn by request does not call OnDespawnedEffect.
  effectCtrl->SetMyOwner(nullptr);
  effectCtrl->StopParticles();
  // IsInstancing is asked before Get, because Get by itself may create a pool.
  if (QmEffectPool::IsInstancing()) QmEffectPool::Get()->DeSpawn_Effect(effectCtrl->GetTransform(), lateDespawn);
}

void QmEffect::DeSpawnEffectCtrl(QmEffectControl*& effectCtrl, bool OnlyLoop, bool lateDespawn) {
  if (!effectCtrl) return;
  // With OnlyLoop set, a one-shot is left to play out and end through its own lifetime.
  if (!OnlyLoop || effectCtrl->IsLoopEffect()) DeSpawn(effectCtrl, lateDespawn);
  // Also needed for the one-shot left playing, which must not call back an owner that has let go
  // of it. The caller's pointer is then cleared as well.
  effectCtrl->SetMyOwner(nullptr);
  effectCtrl = nullptr;
}
