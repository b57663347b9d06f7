// The gift setting: the option is sent (Deny as -1) and kept on success; a refused change puts
// the profile's value and the option back.

#include "../commerce_requests_fixture.h"
#include "context/option/cd_game_option.h"
#include "requests/qm_request_benefits.h"

// Runs the gift-option request through a table of accepted and refused changes, choosing the
// option before the request goes out, so that what is left afterwards shows whether the change was
// kept or undone.
class GiftSettingTest : public CommerceRequestsTest {};

TEST_F(GiftSettingTest, TheSettingIsSentAndARefusalPutsItBack) {
  using Allow = CDGameOption::ALLOW_GIFT;
  struct Case {
    Allow chosen;
    int result;
    int64_t sent;
    int32_t profileAfter;
    Allow optionAfter;
  } cases[] = {
      {Allow::Deny, 200, -1, -1, Allow::Deny},
      {Allow::Allow_Friend, 200, 1, 1, Allow::Allow_Friend},
      {Allow::Allow_Friend, 600003, 1, 0, Allow::Allow_All},
      {Allow::Deny, 600003, -1, 0, Allow::Allow_All},
  };
  CDGameOption& option = QmLocalOptionStore::Get().GameOption();
  CDProfile* profile = ClientData::MyUser()->Profile.get();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    // Every row starts from 0 in the profile, which is what a refusal falls back to: the third row
    // sends 1, is answered 600003 and ends with 0 and Allow_All.
    profile->SetPresentAllowType(0);
    option.SetAllow_Gift(c.chosen);
    Replies(R"({"replies": {"dovrel_game://v1/user/setPresentAllowType": {"result": )" + std::to_string(c.result) + "}}}");
    ASSERT_TRUE(RunBeside(QmRequestBenefits::EditAllowGift()));
    EXPECT_EQ(Int64(Bodies("dovrel_game://v1/user/setPresentAllowType").back(), "presentAllowType"), c.sent);
    EXPECT_EQ(profile->PresentAllowType(), c.profileAfter);
    EXPECT_EQ(option.Allow_Gift(), c.optionAfter);
    EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
    // Answered here so that a box opened by this row is not left for the next.
    Ui().AnswerOpen(QmMsgBoxAnswer::OkYes);
  }
}
