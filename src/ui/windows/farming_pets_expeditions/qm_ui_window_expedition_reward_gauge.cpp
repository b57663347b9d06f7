/*
 * Turns a percentage into one active ring and a fill amount, both set again on each SetPercent
 * call.
 */
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_reward_gauge.h"

#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/sprites/ui_sprite.h"

RT_ROOT_RECORD(QmUIExploreRewardSlot, RT_FIELD(m_blueRing), RT_FIELD(m_greenRing), RT_FIELD(m_redRing),
               RT_FIELD(m_filledRing))
RT_COMPONENT(QmUIExploreRewardSlot)

namespace {
void Show(const rt::Ref<rt::ui::UISprite>& sprite, bool on) {
  if (sprite) sprite->GetGameObject()->SetActive(on);
}
}  // namespace

void QmUIExploreRewardSlot::SetPercent(int32_t percent) {
  m_percent = percent;
  Show(m_blueRing, percent == 100);
  // The border lies between 49 and 50: 50 to 99 is green, 1 to 49 red, and 100 is left to blue.
  Show(m_greenRing, percent > 49 && percent != 100);
  Show(m_redRing, percent >= 1 && percent <= 49);
  UpdateGague(static_cast<float>(percent) / 100.0f);
}

void QmUIExploreRewardSlot::UpdateGague(float value) {
  // The fill is the missing part: 30 percent arrives as 0.3 and fills 0.7.
  if (rt::ui::UISprite* fill = m_filledRing.Get()) fill->SetFillAmount(1.0f - value);
}
