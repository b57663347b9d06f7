#pragma once
// Stand-in for the characters' animator watcher until that subsystem lands: every late frame it
// compares each animator layer's state (the next one while a cross-fade runs) with the one it
// remembered and, on a change or a restart of the same state, sends OnAnimationEnd and then OnAnimationStart (QmAnimMessages) with a
// QmAnimChangeInfo to the components of its object.

#include <vector>

#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/message_names.h"

#define QM_ANIM_MESSAGES(X) X(OnAnimationEnd) X(OnAnimationStart)
RT_MESSAGE_NAMES(QmAnimMessages, QM_ANIM_MESSAGES)

struct QmAnimChangeInfo {
  int layerIndex = 0;
  int endHash = 0;
  int startHash = 0;
};

class QmAnimControl : public rt::Component {
 public:
  RT_DESCRIBED(QmAnimControl);
  bool useLookWeight = true;

  void RegisterHash(int hash, const char* boolFlagName = nullptr, const char* intFlagName = nullptr,
                    float animSpeed = 1);
  bool IsRegistered(int hash) const;

 protected:
  void LateUpdate() override;

 private:
  std::vector<int> hashes_;
  struct LayerState {
    int hash = 0;
    float time = 0;  // normalized, to tell a restart
  };
  std::vector<LayerState> layerStates_;
};
