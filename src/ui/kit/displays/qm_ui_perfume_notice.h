#pragma once
// The room top bar's balloon that tells the player a perfume (a timed item buff) in one of the
// perfume slots has run out: one tail per slot points at it, the bound perfume notice context
// shows the item, and a message box announces the expiry.

#include <cstdint>
#include <vector>

#include "runtime/base/members_decl.h"
#include "runtime/binding/data_context.h"
#include "runtime/engine/object.h"

class QmUIPerfumeNotice : public rt::binding::DataContext {
 public:
  RT_DESCRIBED(QmUIPerfumeNotice);
  std::vector<rt::Ref<rt::GameObject>> m_Tails;

  // The enable (disable) tween's duration and delay; 0 without a player or that tween.
  float ShowDuration();
  float CloseDuration();
  void ShowUI(int32_t itemId, int32_t slotIndex);
  void CloseUI();
  void SetInfo(int32_t slotIndex, int32_t itemId);
  void HideTails();
  void ShowTail(int32_t index, bool show);

 protected:
  void Awake() override;

 private:
  rt::Component* Player();
  rt::Ref<rt::Component> m_AnimPlyer;
};
