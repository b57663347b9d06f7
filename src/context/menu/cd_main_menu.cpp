/*
 * Keeps the main menu's badges consistent as achievement counts and guide-book news change, with
 * the count badge taking precedence over the new badge. An achievement count flows into the menu
 * count and then into the choice of badge, while the guide-book flag is also passed on to the
 * player's icon.
 */
#include "context/menu/cd_main_menu.h"

#include "context/client_data.h"
#include "context/context_singleton.h"
#include "context/user/cd_user.h"
#include "runtime/base/members.h"
#include "assets/qm_reset_stage.h"

RT_RECORD(CDMainMenu, rt::binding::Context, QM_BIND_FIELD(TimelineAlarmCount),
          QM_BIND_FIELD(SocialAlarmCount), QM_BIND_FIELD(IsNewShopTab), QM_BIND_FIELD(IsFriendPromotion),
          QM_BIND_FIELD(MainMenu_ShowNewBadge), QM_BIND_FIELD(MainMenu_ShowCountBadge),
          QM_BIND_FIELD(MainMenuAlarmCount), QM_BIND_FIELD(Achievement_ShowCountBadge),
          QM_BIND_FIELD(AchievementAlarmCount), QM_BIND_FIELD(GuideBook_ShowNewBadge),
          QM_BIND_FIELD(IsOpenGuild), QM_BIND_FIELD(IsNewGuild), QM_BIND_FIELD(IsNewAirBalloon),
          QM_BIND_FIELD(IsNewVoyage), QM_BIND_FIELD(IsOpenShopNpc), QM_BIND_FIELD(IsNewShopNpc))

CDMainMenu* CDMainMenu::Get() { return QmContextSingleton<CDMainMenu>::Get(); }
void CDMainMenu::ResetForTests() { QmContextSingleton<CDMainMenu>::Reset(); }
RT_GLOBAL_RESET(kQmResetStageContext, "CDMainMenu::ResetForTests", &CDMainMenu::ResetForTests)

namespace {
void SetPlayerGuideBookIcon(bool value) {
  if (CDUser* user = ClientData::MyUser()) user->SetGuideBookNewIconShow(value);
}
}  // namespace

void CDMainMenu::SetMainMenu_ShowCountBadge(bool value) {
  _privateMainMenu_ShowCountBadgeProperty.SetValue(value);
  if (value) {
    // Hides just the menu's new badge. GuideBook_ShowNewBadge keeps its value, which lets the
    // branch below bring the badge back once the count is gone.
    SetMainMenu_ShowNewBadge(false);
  } else if (GuideBook_ShowNewBadge()) {
    SetMainMenu_ShowNewBadge(true);
    SetPlayerGuideBookIcon(true);
  }
}

void CDMainMenu::SetGuideBook_ShowNewBadge(bool value) {
  _privateGuideBook_ShowNewBadgeProperty.SetValue(value);
  SetMainMenu_ShowNewBadge(MainMenu_ShowCountBadge() ? false : value);
  SetPlayerGuideBookIcon(value);
}

void CDMainMenu::SetAchievementAlarmCount(int32_t value) {
  // Must be stored first, because SetMainMenuAlarmCount ignores its argument and copies this
  // property: 3 gives a menu count of 3 and shows the count badge, 0 hides it.
  _privateAchievementAlarmCountProperty.SetValue(value);
  SetMainMenuAlarmCount(value);
  SetMainMenu_ShowCountBadge(AchievementAlarmCount() > 0);
  SetAchievement_ShowCountBadge(value > 0);
}

void CDMainMenu::SetMainMenuAlarmCount(int32_t) {
  _privateMainMenuAlarmCountProperty.SetValue(AchievementAlarmCount());
}
