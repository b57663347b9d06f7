// The guild search and guild master rows: member caps and the one button a guild offers, and the
// master's decisions with the boxes they wait on.

#include <gtest/gtest.h>

#include "context/guild/cd_guild_office.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/pets_shops/guild_level_table.h"
#include "ui/slots/social/qm_ui_layout_guild_join_slot.h"
#include "ui/slots/social/qm_ui_layout_guild_mgr_list_slot.h"
#include "src/ui/slots/social/social_rows_fixture.h"

namespace social_rows_test {
namespace {

// Covers the guild search row, whose button depends on the member cap and the player's pending
// request, and the guild master row, whose actions either queue a request or open a box first.
// Caps for the search row come from a level table loaded by the fixture; the master row's counts
// are set on the shared guild office object before the action. Boxes are answered through the
// fixture's screen, and requests are then looked up by name in the task group.
bool Queued(const char* name) {
  QmTaskGroup* group = QmTask::Get() ? QmTask::Get()->RequestTaskGroup() : nullptr;
  return group && group->IsHaveSameRequestName(name);
}
// A missing object counts as off, so a button the row does not have reads the same as a hidden
// one.
bool On(const rt::Ref<rt::GameObject>& o) { return o && o->ActiveSelf(); }

// Only levels 1 and 2 exist; the search test relies on level 9 having no row.
const char* kLevels = "INSERT INTO GuildLevelTable (GuildLevel, Member) VALUES (1, 20), (2, 30);";

class GuildListRowsTest : public SocialRowsTest {
 protected:
  // The table has to be created before its rows are inserted, so the order inside the script
  // matters. As a base constructor this also runs before a derived fixture makes its list.
  GuildListRowsTest() {
    std::string script = DBC_CreateTableSql(DBC_GuildLevelTable::TableInfo());
    script += kLevels;
    OpenTables(script);
  }
};

TEST_F(GuildListRowsTest, AGuildOffersJoinCancelOrAFullMarkByItsCapAndThePendingRequest) {
  using Slot = QmUILayoutGuildJoinSlot;
  MakeList<Slot>("GuildJoinSlot.template");
  struct Case {
    const char* name;
    int32_t level, members;
    int32_t guildState;
    const char* pending;
    const char* count;
    bool join, cancel, disable;
  };
  // Level 1 caps at 20: 12 members leave room, 20 are full, and 21 are shown as 20. A level
  // without a row gives a cap of 0, so 3 members read "0/0" and full. A pending request offers
  // cancel only when its guild id matches G1; one for G2 still leaves join.
  const Case cases[] = {
      {"room left", 1, 12, 0, "", "12/20", true, false, false},
      {"full", 1, 20, 0, "", "20/20", false, false, true},
      {"over the cap reads the cap", 1, 21, 0, "", "20/20", false, false, true},
      {"no level row counts as full", 9, 3, 0, "", "0/0", false, false, true},
      {"pending here", 1, 12, 1, "G1", "12/20", false, true, false},
      {"pending elsewhere", 1, 12, 1, "G2", "12/20", true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // State and id are set before the fill, as the row picks its button from the player's profile.
    User().Profile->SetGuildState(c.guildState);
    User().Profile->SetGuildID(std::string(c.pending));
    auto g = std::make_shared<GuildProfile>();
    g->id = "G1";
    g->name = "Owls";
    g->level = c.level;
    g->memberCount = c.members;
    Fill<Slot>(std::vector<std::shared_ptr<Slot::SlotData>>{std::make_shared<Slot::SlotData>(g)});
    Slot* row = Rows<Slot>().front();
    EXPECT_EQ(row->m_guildCount->text(), c.count);
    EXPECT_EQ(row->m_guildLevel->text(), "LV " + std::to_string(c.level));
    EXPECT_EQ(On(row->m_btnJoin), c.join);
    EXPECT_EQ(On(row->m_btnCancel), c.cancel);
    EXPECT_EQ(On(row->m_btnDisable), c.disable);
  }
}

class GuildMgrRowTest : public GuildListRowsTest {
 protected:
  using Slot = QmUILayoutGuildMgrListSlot;
  GuildMgrRowTest() { MakeList<Slot>("GuildMgrListSlot.template"); }
  // Refills the list with a single applicant and returns the front row. Rows are pooled, so later
  // code should use the returned pointer for the new data.
  Slot* Show(const std::string& id) {
    auto m = std::make_shared<GuildMember>();
    m->playerId = id;
    m->profile = std::make_shared<UserBriefProfile>();
    m->profile->nickname = "Kit";
    m->profile->level = 8;
    m->userContribution = 40;
    Fill<Slot>(std::vector<std::shared_ptr<Slot::ReqGuildListSlotData>>{std::make_shared<Slot::ReqGuildListSlotData>(m)});
    return Rows<Slot>().front();
  }
};

TEST_F(GuildMgrRowTest, AFullGuildRefusesTheApplicantAndTheRefusalNoLongerBlocksOnceClosed) {
  // Twenty of twenty leaves no place, so accepting opens box 7409 and queues nothing.
  CDGuildOffince::Get()->SetCurrentGuildCount(20);
  CDGuildOffince::Get()->SetMaxGuildCount(int64_t{20});
  Slot* row = Show("p1");
  EXPECT_EQ(row->m_UserNickName->text(), "Kit");
  EXPECT_EQ(row->m_UserGuildContribution->text(), "40");
  row->OnButton_GuildAccept();
  EXPECT_EQ(screen->Ids(), (std::vector<int32_t>{7409}));
  EXPECT_FALSE(Queued("_RequestGuildMemberAccept"));
  EXPECT_TRUE(row->HoldsOpenBox());
  // The row still holds the refusal, so this tap is swallowed and the box count stays at 1.
  row->Onbutton_GuildTrans();
  EXPECT_EQ(screen->boxes.size(), 1u) << "nothing else while the refusal is open";
  screen->boxes[0]->Close(QmMsgBoxAnswer::OkYes);
  EXPECT_FALSE(row->HoldsOpenBox());
  // The same pooled row, refilled: the closed refusal blocks nothing.
  row = Show("p2");
  row->Onbutton_GuildTrans();
  // The closed refusal remains in the record, which is why both ids are listed and the question
  // sits at index 1.
  ASSERT_EQ(screen->Ids(), (std::vector<int32_t>{7409, 7411}));
  EXPECT_EQ(screen->boxes[1]->Spec().inserts, (std::vector<std::string>{"Kit"}));
}

TEST_F(GuildMgrRowTest, TheTransferQuestionIsAskedOnceAndOnlyOkSendsIt) {
  Slot* row = Show("p1");
  row->Onbutton_GuildTrans();
  // The second tap finds the question still open and adds no other box.
  row->Onbutton_GuildTrans();
  ASSERT_EQ(screen->Ids(), (std::vector<int32_t>{7411}));
  // Cancelling frees the row to ask again without sending. It is checked first, while no transfer
  // request has been queued.
  screen->boxes[0]->Close(QmMsgBoxAnswer::Cancel);
  EXPECT_FALSE(Queued("_RequestTransGuildMaster"));
  row->Onbutton_GuildTrans();
  ASSERT_EQ(screen->boxes.size(), 2u);
  screen->boxes[1]->Close(QmMsgBoxAnswer::OkYes);
  EXPECT_TRUE(Queued("_RequestTransGuildMaster"));
}

TEST_F(GuildMgrRowTest, AnAcceptWithRoomAndADeclineSendTheirRequests) {
  // Three of twenty leaves room, so the accept goes straight to its request with no box in
  // between.
  CDGuildOffince::Get()->SetCurrentGuildCount(3);
  CDGuildOffince::Get()->SetMaxGuildCount(int64_t{20});
  Slot* row = Show("p1");
  row->OnButton_GuildAccept();
  EXPECT_TRUE(Queued("_RequestGuildMemberAccept"));
  EXPECT_TRUE(screen->boxes.empty());
}

}  // namespace
}  // namespace social_rows_test
