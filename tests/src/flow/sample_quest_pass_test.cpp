// The sample player passes a quest step she has not finished: the gems she was asked for leave her
// wallet and the step stays on the quest as done (the reply charged three billion gold, which her
// wallet refused, and carried no steps, so the step's row vanished from the quest window).

#include <memory>

#include "context/client_data.h"
#include "context/inventory/cd_inventory.h"
#include "context/profile/cd_profile.h"
#include "context/quest/cd_quest.h"
#include "context/user/cd_user.h"
#include "requests/qm_request.h"
#include "requests/qm_request_quest.h"
#include "../flow_windows_support.h"

namespace sample_quest_pass {
namespace {

class SampleQuestPassTest : public flow_windows::SampleHomeFlowTest {};

TEST_F(SampleQuestPassTest, APassedStepCostsHerTheGemsAskedAndStaysDone) {
  ASSERT_NO_FATAL_FAILURE(BeginPlaying());
  CDUser* me = ClientData::MyUser();
  ASSERT_TRUE(me && me->Profile && me->Quest && me->Inventory);
  std::shared_ptr<CDQuestInfo> quest = me->Quest->GetQuestInfo(1);
  ASSERT_TRUE(quest);
  ASSERT_EQ(quest->QuestStepInfoList.size(), 1u);
  ASSERT_TRUE(quest->QuestStepInfoList[0]);
  EXPECT_EQ(quest->QuestStepInfoList[0]->StepId, 101);
  // Two of the three items the step wants: the pass costs ceil(10 x 1 / 3) gems.
  quest->QuestStepInfoList[0]->ProgressValue = 2;
  const int32_t price = quest->QuestStepInfoList[0]->GetPassPriceValue();
  ASSERT_EQ(price, 4);
  const int64_t gems = me->Profile->Cash();
  const int64_t gold = me->Profile->Gold();
  ASSERT_GE(gems, price);

  QmRequest::Request("QmRequest._CompleteQuestStepUsingMoneyReq", QmRequestQuest::_CompleteQuestStepUsingMoneyReq(1, 101));
  ASSERT_TRUE(RunUntil(RequestsSettled));
  EXPECT_EQ(FramesFor("dovrel_game://v1/quest/completeQuestStepUsingMoney"), 1);
  EXPECT_EQ(me->Profile->Cash(), gems - price) << "the gems she agreed to pay";
  EXPECT_EQ(me->Profile->Gold(), gold) << "no gold is taken";
  quest = me->Quest->GetQuestInfo(1);
  ASSERT_TRUE(quest);
  ASSERT_EQ(quest->QuestStepInfoList.size(), 1u) << "the step stays on the quest";
  ASSERT_TRUE(quest->QuestStepInfoList[0]);
  EXPECT_EQ(quest->QuestStepInfoList[0]->StepId, 101);
  EXPECT_TRUE(quest->QuestStepInfoList[0]->IsComplete) << "the passed step is done";
}

}  // namespace
}  // namespace sample_quest_pass
