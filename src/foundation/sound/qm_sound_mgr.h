#pragma once
// Every sound effect plays through QmSoundMgr: a sound is a template object with an audio
// source; playing takes a copy from the manager's pool, stopping gives it back. The player's
// effects switch is read anew at every play, and a per-template play limit keeps one sound from
// piling up when it is triggered many times in a row.

#include <functional>
#include <string>

#include "foundation/util/qm_singleton_instance.h"
#include "runtime/base/members_decl.h"
#include "runtime/base/ordered_map.h"
#include "runtime/base/seam.h"
#include "foundation/util/qm_mono_singleton.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/quaternion.h"
#include "runtime/engine/math/vector3.h"
#include "runtime/engine/object.h"

namespace rt {
class AudioSource;
class SpawnPool;
class Transform;
}  // namespace rt

// The player's sound switches (the local data manager's game options; the wiring installs them).
class IQmSoundOptions {
 public:
  virtual ~IQmSoundOptions() = default;
  virtual bool LocalDataMgrExists() = 0;
  virtual bool Sound_FX_ON() = 0;
  virtual bool Sound_BGM_ON() = 0;
};
// Fixed switches: the fallback (everything on) and what tests install.
class QmFixedSoundOptions : public IQmSoundOptions {
 public:
  bool LocalDataMgrExists() override { return localDataMgr; }
  bool Sound_FX_ON() override { return fx; }
  bool Sound_BGM_ON() override { return bgm; }
  bool localDataMgr = true;
  bool fx = true;
  bool bgm = true;
};
rt::Seam<IQmSoundOptions>& SoundOptionsSeam();

class QmSoundMgr : public QmMonoSingleton, public QmSingletonInstance<QmSoundMgr> {
 public:
  RT_DESCRIBED(QmSoundMgr);
  enum class PlayLimitType { None = 0, FixedTimeLimit = 1, SkipPrevSound = 2 };

  struct QmSound {
    float m_LastPlayTime = 0;
    rt::Ref<rt::AudioSource> m_source;
  };

  static QmSoundMgr* Get();
  // Back to the start values (tests and the game's reset).
  static void ResetStatics();

  // The spawned instance, the template itself (effects off, limited) or none.
  rt::AudioSource* Play(rt::AudioSource* prefab, rt::Vector3 position, rt::Quaternion rotation);
  rt::AudioSource* Play(rt::AudioSource* prefab);
  rt::AudioSource* Play(rt::AudioSource* prefab, rt::Transform* parent);
  rt::AudioSource* Play(const std::string& name);
  bool IsPlayLimit(const std::string& name);
  void SetPlayLimit(const std::string& name, rt::AudioSource* source);
  void Stop(rt::Transform* instance);
  rt::AudioSource* PlayBGM(rt::AudioSource* prefab);
  void StopFXSounds();

  PlayLimitType m_PlayLimitType = PlayLimitType::SkipPrevSound;
  float m_FixedTimeLimit = 0.5f;
  rt::OrderedMap<std::string, QmSound> m_PlayList;
  rt::Ref<rt::SpawnPool> Pool;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

 private:
  enum class Placement { At, Own, Under };
  rt::AudioSource* PlayTemplate(rt::AudioSource* prefab, Placement placement, rt::Vector3 position,
                                rt::Quaternion rotation, rt::Transform* parent);
  static rt::AudioSource* Started(rt::Transform* copy);
};

// Plays its template each time it is enabled; a looping instance it started is stopped when it
// is disabled.
class QmSoundPlay : public rt::Component {
 public:
  void Play();
  rt::AudioSource* soundInst() const;
  void SetSoundInst(rt::AudioSource* inst);

  rt::Ref<rt::AudioSource> soundPrefab;

 protected:
  void OnEnable() override { Play(); }
  void OnDisable() override;

 private:
  rt::Ref<rt::AudioSource> mWeaksoundInst;
};

struct FMSoundOption {
  static inline bool IsEffectSound = true;
  static inline bool IsBGMSound = true;
};
