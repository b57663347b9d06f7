#pragma once
// The single context behind the home screen's menu buttons: badges, alarm counts and which
// buttons are open.

#include <cstdint>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "runtime/binding/context.h"

class CDMainMenu : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDMainMenu);
  static CDMainMenu* Get();
  static void ResetForTests();

  QM_BINDABLE(PropertyInt, int32_t, TimelineAlarmCount)
  QM_BINDABLE(PropertyInt, int32_t, SocialAlarmCount)
  QM_BINDABLE(PropertyBool, bool, IsNewShopTab)
  QM_BINDABLE(PropertyBool, bool, IsFriendPromotion)
  QM_BINDABLE(PropertyBool, bool, MainMenu_ShowNewBadge)
  QM_BINDABLE_CUSTOM(PropertyBool, bool, MainMenu_ShowCountBadge)
  // The given value is not stored: the count always follows AchievementAlarmCount.
  QM_BINDABLE_CUSTOM(PropertyInt, int32_t, MainMenuAlarmCount)
  QM_BINDABLE(PropertyBool, bool, Achievement_ShowCountBadge)
  QM_BINDABLE_CUSTOM(PropertyInt, int32_t, AchievementAlarmCount)
  QM_BINDABLE_CUSTOM(PropertyBool, bool, GuideBook_ShowNewBadge)
  QM_BINDABLE(PropertyBool, bool, IsOpenGuild)
  QM_BINDABLE(PropertyBool, bool, IsNewGuild)
  QM_BINDABLE(PropertyBool, bool, IsNewAirBalloon)
  QM_BINDABLE(PropertyBool, bool, IsNewVoyage)
  QM_BINDABLE(PropertyBool, bool, IsOpenShopNpc)
  QM_BINDABLE(PropertyBool, bool, IsNewShopNpc)
};
