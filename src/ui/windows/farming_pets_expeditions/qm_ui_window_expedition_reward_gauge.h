#pragma once
// One reward level's chance of an expedition party (the air-balloon and voyage windows): a ring
// coloured by the chance (blue for certain, green for even or better, red below) and a fill that
// covers the part missing.

#include <cstdint>

#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/object.h"

namespace rt::ui {
class UISprite;
}

class QmUIExploreRewardSlot : public rt::Component {
 public:
  RT_DESCRIBED(QmUIExploreRewardSlot);

  rt::Ref<rt::ui::UISprite> m_blueRing, m_greenRing, m_redRing, m_filledRing;

  // percent: 0..100 (anything at or below 0 shows no ring).
  void SetPercent(int32_t percent);
  void UpdateGague(float value);
  int32_t percent() const { return m_percent; }

 private:
  int32_t m_percent = 0;
};
