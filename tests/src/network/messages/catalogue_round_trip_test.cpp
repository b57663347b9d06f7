// The envelope and the worked examples of the catalogue round-trip through their declarations.

#include <gtest/gtest.h>

#include "../../round_trip_check.h"

namespace {

TEST(CatalogueRoundTrip, EnvelopeAndExamples) {
  for (const char* name :
       {"Req_Orvik", "Res_Orvik", "Gsm_Orvik", "Res_OrvikSubInfo", "SimpleNotice",
        "GetImageUploadUrlReq", "GetImageUploadUrlRes", "GetSimpleNoticeReq", "GetSimpleNoticeRes",
        "Reward", "UserMoney", "UserPopupPromotion", "UserQuestStep", "UserQuestRewardExtra",
        "UserQuest", "UserAchievement", "UserDailyMission", "UserDailyMissionStep",
        "UserDailyMissionInfo", "LevelUpInfo", "UserFarmData", "UserFieldObject"}) {
    ExpectRoundTrip(name);
  }
}

}  // namespace
