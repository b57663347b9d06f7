#pragma once
// Watches the state-machine animator of its object (or the first one below it) and turns its
// state changes into named calls to the object's components: after all per-frame updates it
// compares each layer's state (the next one while a cross-fade runs) with the one it saw last
// and, on a change or a restart of the same state, sends OnAnimationEnd and then
// OnAnimationStart with a QmAnimChangeInfo, framed by the state's registered speed and routine
// names. Flag parameters registered for a state are held at false / 0 while it is current.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/object.h"

namespace rt {
class Animator;
struct AnimatorClipInfo;
}  // namespace rt

#define QM_ANIM_MESSAGES(X) \
  X(OnAnimationEnd) X(OnAnimationStart) X(SetAnimSpeed) X(OnAniState_StopCoroutine) X(OnAniState_StartCoroutine)
RT_MESSAGE_NAMES(QmAnimMessages, QM_ANIM_MESSAGES)

struct QmAnimChangeInfo {
  int layerIndex = 0;
  int endHash = 0;
  int startHash = 0;
};

struct QmAnimClip {
  float timeLength = 0;  // the longest clip playing in the state
  std::vector<rt::AnimatorClipInfo> animInfo;
};

// Registered state hashes and the clip lengths read when each state was first seen.
class QmAnimClipInfo {
 public:
  std::vector<int> hashNames;  // duplicates allowed
  std::map<int, QmAnimClip> clipInfos;
  bool IsRegistered(int hash) const;
  // True when the hash is registered; caches the clips of the state seen (the next one while a
  // cross-fade runs) the first time.
  bool Read(rt::Animator& animator, int hash, int layer, bool next);
  // A hash never cached is refused: "A QmAnimClip with the hashKey='<hash>'" (as an error text
  // in *error; none returned).
  const QmAnimClip* At(int hash, std::string* error = nullptr) const;
};

class QmAnimControl : public rt::Component {
 public:
  RT_DESCRIBED(QmAnimControl);
  bool useLookWeight = true;
  float lookWeight = 0;

  rt::Animator* anim();
  void Init();
  // Every layer counts as changed at the next frame.
  void ResetStateInfo();
  // Each hash once; a second flag name or speed for a hash is refused (logged): later changes
  // go through RegisterBoolFlag, RegisterIntFlag and SetAnimationSpeed.
  void RegisterHash(int hash, const std::string& boolFlagName = {}, const std::string& intFlagName = {},
                    float animSpeed = 1);
  void RegisterBoolFlag(int hash, const std::string& name);
  void RegisterIntFlag(int hash, const std::string& name);
  void SetAnimationSpeed(int hash, float speed);
  void RegisterRoutineName(int hash, const std::string& name);
  void ClearRoutineNames() { RoutineNameDic.clear(); }
  bool IsRegistered(int hash) const { return clipInfos.IsRegistered(hash); }
  int GetCurrentHashName(int layer);
  void ClearFlag(int hash);
  void ClearAllFlag();
  // Parameters reach the animator only while its object is active.
  void SetBool(std::string_view name, bool value);
  void SetInt(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  void SetTrigger(std::string_view name);
  const QmAnimClipInfo& ClipInfos() const { return clipInfos; }

 protected:
  void LateUpdate() override;

 private:
  struct AniStateInfo {
    int fullPathHash = 0;
    float normalizedTime = 0;
  };
  bool AnimatorObjectActive();
  rt::Ref<rt::Animator> mAnim;
  bool bInit = false;
  QmAnimClipInfo clipInfos;
  std::vector<AniStateInfo> aniStateInfo;
  std::map<int, std::string> BoolFlagNameDic, IntFlagNameDic, RoutineNameDic;
  std::map<int, float> animSpeedDic;
  QmAnimChangeInfo animChangeInfo;
};
