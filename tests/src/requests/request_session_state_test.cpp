#include <gtest/gtest.h>

#include "foundation/task/qm_task_group.h"
#include "requests/qm_request.h"

namespace {

// The session reset at GameServerConnect clears the harvest batch's stage and the locks; the
// selection and ampoule sessions keep theirs (they end through their own End steps).
TEST(RequestSessionStateTest, TheSessionResetClearsTheHarvestStageButNotTheOtherFarmingSessions) {
  QmRequest::Heart_Or_Food_Req_Count = 3;
  QmRequest::User_Visit_Lock = true;
  QmRequest::Harvest_Heart_Lock = true;
  QmRequest::FarmingHarvestState = eFarmingHarvestState::Start;
  QmRequest::FarmingSelectState = eFarmingSelectState::Start;
  QmRequest::UseAmpouleState = eUseAmpouleState::End;
  QmRequest::InitValue();
  EXPECT_EQ(QmRequest::Heart_Or_Food_Req_Count, 0);
  EXPECT_FALSE(QmRequest::User_Visit_Lock);
  EXPECT_FALSE(QmRequest::Harvest_Heart_Lock);
  EXPECT_EQ(QmRequest::FarmingHarvestState, eFarmingHarvestState::None);
  EXPECT_EQ(QmRequest::FarmingSelectState, eFarmingSelectState::Start);
  EXPECT_EQ(QmRequest::UseAmpouleState, eUseAmpouleState::End);
  QmRequest::FarmingSelectState = eFarmingSelectState::None;
  QmRequest::UseAmpouleState = eUseAmpouleState::None;

  // The stages read by name as the class library writes them.
  EXPECT_EQ(rt::EnumInfoOf<eFarmingHarvestState>().ToString(2), "End");
  EXPECT_EQ(rt::EnumInfoOf<eUseAmpouleState>().ValueOf("Start"), std::optional<int64_t>(1));
}

}  // namespace
