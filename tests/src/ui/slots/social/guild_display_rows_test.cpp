// The guild's display-only rows: positions (the player's own marked), level benefits, donations.

#include <gtest/gtest.h>

#include "context/profile/cd_profile.h"
#include "network/messages/social_records.h"
#include "ui/slots/social/qm_ui_layout_donation_list_slot.h"
#include "ui/slots/social/qm_ui_layout_guild_level_benefits_slot.h"
#include "ui/slots/social/qm_ui_layout_guild_position_board.h"
#include "src/ui/slots/social/social_rows_fixture.h"

namespace social_rows_test {
namespace {

// Fills the guild's position, level, donation and member rows and compares their labels and marks
// with the data. The position and member tests refill one list in a loop, so a mark shown in one
// pass must be gone in the next when the data no longer calls for it. The player's own position
// comes from the shared user profile and has to be set before the fill. The level and donation
// test lays out its list by hand, because it puts two row types into one scroll view.
class GuildDisplayRowsTest : public SocialRowsTest {};

TEST_F(GuildDisplayRowsTest, OnlyThePlayersOwnPositionIsMarkedAndAReusedRowDropsTheMark) {
  using Slot = QmUILayoutGuildPositionBoard;
  MakeList<Slot>("GuildPositionBoard.template");
  User().Profile->SetGuildPosition(2);
  // Position 2 is the player's own and goes first, so the pass for 3 also checks that the mark is
  // taken away. The id times 100 gives each pass its own points, 200 and 300, so stale text would
  // show.
  for (int32_t id : {2, 3}) {
    auto info = std::make_shared<CDGuildPositionBoardInfo>("Pos" + std::to_string(id), "d1", "d2", id * 100, id, "coin");
    Fill<Slot>(std::vector<std::shared_ptr<Slot::GuildPositionInfoListSlotData>>{
        std::make_shared<Slot::GuildPositionInfoListSlotData>(info)});
    Slot* row = Rows<Slot>().front();
    EXPECT_EQ(row->m_PosName->text(), "Pos" + std::to_string(id));
    EXPECT_EQ(row->m_UserDPoint->text(), std::to_string(id * 100));
    EXPECT_EQ(row->m_UserLevelMarking->ActiveSelf(), id == 2) << id;
  }
}

TEST_F(GuildDisplayRowsTest, LevelsAndDonationsShowTheirNumbersAndEscapedNames) {
  MakeList<QmUILayoutGuildLevelBenefitsSlot>("GuildLevelBenefitsSlot.template");
  // The list was made with one template; the second row type needs its own before an item of that
  // type is added.
  AddTemplate<QmUILayoutDonationListSlot>("DonationListSlot.template");
  GuildMember m;
  m.playerId = "p1";
  m.profile = std::make_shared<UserBriefProfile>();
  // The leading bracket would read as colour markup in a label. The row escapes it as "[[]", so
  // the name appears as typed.
  m.profile->nickname = "[ff0000]Rex";
  m.totalGuildContribution = 900;
  m.todayGuildContribution = 30;
  auto donation = std::make_shared<CDGuildDonationPopupInfo>(m);
  // Groups close in the reverse of the order they open. The rows are read only after the refresh
  // and one step.
  sv->BeginLayoutScroll(eQmLayoutDir::Vertical, true);
  sv->BeginVertical("rows");
  sv->AddItem(&typeid(QmUILayoutGuildLevelBenefitsSlot),
              std::make_shared<QmUILayoutGuildLevelBenefitsSlot::GuildBenefitsListSlotData>(CDGuildLevelPopupInfo("More room", 4)));
  sv->AddItem(&typeid(QmUILayoutDonationListSlot), std::make_shared<QmUILayoutDonationListSlot::DonationListSlotData>(donation));
  sv->EndVertical();
  sv->EndLayoutScroll();
  sv->RefreshScrollView(true, false);
  h.Step();
  auto* level = Rows<QmUILayoutGuildLevelBenefitsSlot>().front();
  EXPECT_EQ(level->m_GuildLevel->text(), "4");
  EXPECT_EQ(level->m_LevelBenefits->text(), "More room");
  auto* row = Rows<QmUILayoutDonationListSlot>().front();
  EXPECT_EQ(row->m_UserNickName->text(), "[[]ff0000]Rex");
  EXPECT_EQ(row->m_TotalGuildContribution->text(), "900");
  EXPECT_EQ(row->m_TodayGuildContribution->text(), "30");
}

}  // namespace
}  // namespace social_rows_test

#include "ui/slots/social/qm_ui_layout_guild_slot.h"

namespace social_rows_test {
namespace {

TEST_F(GuildDisplayRowsTest, TheOwnMemberRowGuidesToAttendanceAndAMemberWhoLeftShowsTheWithdrawal) {
  using Slot = QmUILayoutGuildSlot;
  MakeList<Slot>("GuildSlot.template");
  struct Case {
    const char* id;
    bool profile, attended;
    bool guide, lampOn, own;
    const char* level;
  };
  // The player's own row shows the guide until attended, then the lamp instead. The last case,
  // another member without a profile, must lose the own mark left by the pass before.
  for (const Case& c : {Case{"me", true, false, true, false, true, "21"}, Case{"me", true, true, false, true, true, "21"},
                        Case{"p5", false, true, false, true, false, "0"}}) {
    SCOPED_TRACE(std::string(c.id) + (c.attended ? " attended" : ""));
    GuildMember g;
    g.playerId = c.id;
    g.isTodayAttend = c.attended;
    // Without this block the profile stays null, and the row has to fall back to level "0" instead
    // of keeping the 21 of the earlier passes.
    if (c.profile) {
      g.profile = std::make_shared<UserBriefProfile>();
      g.profile->level = 21;
      g.profile->nickname = "Mo";
    }
    Fill<Slot>(std::vector<std::shared_ptr<Slot::GuildSlotData>>{
        std::make_shared<Slot::GuildSlotData>(std::make_shared<OrvikGuildInfo>(g))});
    Slot* row = Rows<Slot>().front();
    EXPECT_EQ(row->m_VisitGuideMark->ActiveSelf(), c.guide);
    EXPECT_EQ(row->m_GuildLampOnWidget->ActiveSelf(), c.lampOn);
    EXPECT_EQ(row->m_OwnUserCheckWidget->ActiveSelf(), c.own);
    EXPECT_EQ(row->m_FriendLevelLabel->text(), c.level);
  }
}

}  // namespace
}  // namespace social_rows_test
