// The expedition popups' reward rows: the count rewards' states and the receive button that hands
// the popup a handle of where the reward flies from; the ranking rewards of either family, whose
// short count lists never read past their end and whose pooled slots keep no other band's items.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "context/profile/cd_profile.h"
#include "gamedata/pets_shops/hab_season_reward.h"
#include "gamedata/tables/ui_string.h"
#include "network/messages/quest_messages.h"
#include "printed_text.h"
#include "ui/slots/activity/qm_ui_layout_explore_ranking_info_slot.h"
#include "gamedata/pets_shops/voy_season_reward.h"
#include "runtime/engine/game_object.h"
#include "runtime/base/members_decl.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "src/ui/slots/activity/activity_rows_fixture.h"
#include "ui/slots/activity/qm_ui_layout_explore_count_reward_slot.h"
#include "ui/slots/activity/qm_ui_layout_explore_reward_info_slot.h"
#include "ui/slots/activity/qm_ui_layout_explore_reward_slot.h"

namespace slots_test {
namespace {

using namespace Quenmar::GameData;
using Count = QmUILayoutExploreCountRewardSlot;
using VoyCount = QmUILayoutVoyExploreCountRewardSlot;
using Band = QmUILayoutExploreRewardInfoSlot;
using VoyBand = QmUILayoutVoyExploreRewardInfoSlot;
using State = QmUILayoutExploreCountRewardSlot::Reward_State;

// Reward 1: 10 expeditions, one gem; 2: three items with only two counts; 3: a band of one item.
// The rows' captions are interface texts; the game texts keep others under the same ids (1116 is
// the name of a buyer nobody knows).
const char* kRows = R"(
INSERT INTO UIString (String_ID, Name_Kor, Name_Eng, Name_Jpn) VALUES
  (1671, ' runs', ' runs', ' runs'), (1214, 'Done', 'Done', 'Done'), (1116, 'Get', 'Get', 'Get');
INSERT INTO GameString (String_ID, Name_Kor, Name_Eng, Name_Jpn) VALUES
  (1671, ' x', ' x', ' x'), (1214, 'Crafts', 'Crafts', 'Crafts'), (1116, 'Someone', 'Someone', 'Someone');
INSERT INTO ItemData (ItemId, ItemType, IconId, AtlasType) VALUES (1, 0, 'apple', 1), (2, 0, 'gem', 1), (3, 0, 'coin', 1);
INSERT INTO HabSeasonReward (Id, CriteriaValue1, GetItemIds, GetItemCount, "Desc") VALUES
  (1, 10, '2', '1', 'Ten'), (2, 0, '1|2|3', '4|5', 'Top 10'), (3, 0, '3', '9', 'Top 100');
INSERT INTO VoySeasonReward (RewardId, CriteriaValue1, GetItemIds, GetItemCount, Desc_Kor, Desc_Eng, Desc_Jpn) VALUES
  (1, 20, '1', '2', 'Twenty', 'Twenty', 'Twenty');
)";

// The shown count-reward popup of one family, as it hears its rows' receive buttons.
class RecordingPopups {
 public:
  eQmSlotExpeditionFamily open = eQmSlotExpeditionFamily::AirBalloon;
  std::vector<eQmSlotExpeditionFamily> asked;
  rt::Ref<rt::GameObject> flyFrom;

 private:
  rt::ScopedConnection listen_ = QmUILayoutExploreCountRewardSlot::OnReceive().Connect(
      [this](eQmSlotExpeditionFamily family, rt::Ref<rt::GameObject> from) {
        if (family != open) return;
        asked.push_back(family);
        flyFrom = from;
      });
};

class ExpeditionRewardSlotTest : public ActivityRowsTest {
 protected:
  ExpeditionRewardSlotTest() {
    OpenRows(DBC_CreateTableSql(DBC_HabSeasonReward::TableInfo()) + DBC_CreateTableSql(DBC_VoySeasonReward::TableInfo()) +
             DBC_CreateTableSql(DBC_UIString::TableInfo()) + kRows);
  }
  std::shared_ptr<RecordingPopups> popups = std::make_shared<RecordingPopups>();
};

TEST_F(ExpeditionRewardSlotTest, CountRewardsShowTheirStateAndTheReceiveButtonAsksTheOpenPopup) {
  Count* tpl = LoadRow<Count>("ExploreCountRewardSlot");
  const DBC_HabSeasonReward* ten = DBC_HabSeasonReward::GetData(1, false);
  List(tpl, {std::make_shared<Count::SlotData>(ten, State::Received), std::make_shared<Count::SlotData>(ten, State::isAbleReceive),
             std::make_shared<Count::SlotData>(ten, State::disable)});
  Count* received = Nth<Count>(0);
  Count* able = Nth<Count>(1);
  Count* later = Nth<Count>(2);
  ASSERT_TRUE(received && able && later);
  EXPECT_EQ(received->m_titleLabel->text(), "10 runs");
  EXPECT_EQ(received->m_btnTitle->text(), "Done");
  EXPECT_TRUE(Shown(received->m_clearIcon.Get()));
  EXPECT_FALSE(Shown(received->m_btnReceive.Get()));
  EXPECT_TRUE(Shown(able->m_btnReceive.Get()));
  EXPECT_EQ(able->m_btnTitle->text(), "Get");
  EXPECT_FALSE(Shown(later->m_btnReceive.Get()));
  EXPECT_FALSE(Shown(later->m_clearIcon.Get()));
  EXPECT_EQ(able->m_baseItem->m_ItemIconSprite->spriteName(), "gem");

  TapOn(able->m_btnReceive->GetComponent<rt::ui::UISprite>());
  ASSERT_EQ(popups->asked.size(), 1u);
  EXPECT_EQ(popups->asked[0], eQmSlotExpeditionFamily::AirBalloon);
  EXPECT_EQ(popups->flyFrom.Get(), able->m_baseItem->GetGameObject());
  // The handle reads none once that row is gone; the popup then flies from itself.
  rt::Object::DestroyImmediate(able->GetGameObject());
  EXPECT_FALSE(popups->flyFrom);

  // The voyage twin asks the voyage popup, which is not open: nothing is asked.
  VoyCount* voy = LoadRow<VoyCount>("VoyExploreCountRewardSlot");
  List(voy, {std::make_shared<VoyCount::SlotData>(DBC_VoySeasonReward::GetData(1, false), State::isAbleReceive)});
  ASSERT_TRUE(Nth<VoyCount>(0));
  EXPECT_EQ(Nth<VoyCount>(0)->m_titleLabel->text(), "20 runs");
  Nth<VoyCount>(0)->OnButton_Receive();
  EXPECT_EQ(popups->asked.size(), 1u);
}

TEST_F(ExpeditionRewardSlotTest, RankingRewardsShowOnlyItemsWithACountAndAPooledRowHidesTheRest) {
  Band* tpl = LoadRow<Band>("ExploreRewardInfoSlot");
  List(tpl, {std::make_shared<Band::SlotData>(DBC_HabSeasonReward::GetData(2, false), nullptr)});
  Band* band = Nth<Band>(0);
  ASSERT_TRUE(band);
  EXPECT_EQ(band->m_rankingLabel->text(), "Top 10");
  EXPECT_TRUE(Shown(band->m_itemSlots[0].Get()));
  EXPECT_TRUE(Shown(band->m_itemSlots[1].Get()));
  EXPECT_FALSE(Shown(band->m_itemSlots[2].Get()));  // an id without a count
  EXPECT_EQ(band->m_itemSlots[1]->m_ItemCountLabel->text(), "5");
  std::vector<QmUIItemInfoRequest> infos;
  asks->showItemInfo = [&](const QmUIItemInfoRequest& r) { infos.push_back(r); };
  band->OnButton_Item03();
  band->OnButton_Item04();
  EXPECT_TRUE(infos.empty());
  TapOn(band->m_itemSlots[1].Get());
  ASSERT_EQ(infos.size(), 1u);
  EXPECT_EQ(infos[0].Item_ID, 2);
  EXPECT_EQ(infos[0].Item_Count, 5);

  List(tpl, {std::make_shared<Band::SlotData>(DBC_HabSeasonReward::GetData(3, false), nullptr)});
  ASSERT_EQ(Nth<Band>(0), band);
  EXPECT_TRUE(Shown(band->m_itemSlots[0].Get()));
  EXPECT_FALSE(Shown(band->m_itemSlots[1].Get()));

  VoyBand* voy = LoadRow<VoyBand>("VoyExploreRewardInfoSlot");
  List(voy, {std::make_shared<VoyBand::SlotData>(DBC_VoySeasonReward::GetData(1, false), nullptr)});
  ASSERT_TRUE(Nth<VoyBand>(0));
  EXPECT_EQ(Nth<VoyBand>(0)->m_rankingLabel->text(), "Twenty");
}

}  // namespace
}  // namespace slots_test

namespace slots_test {
namespace {

// The shown ranking popup, as it hears the own row.
struct RankingPopups {
  int ownProfiles = 0;
  rt::ScopedConnection listen = QmUILayoutExploreRankingInfoSlot::OnOwnProfile().Connect([this] { ++ownProfiles; });
};

TEST_F(ExpeditionRewardSlotTest, RankedPlayersShowTheirFiguresAndThePlayersOwnRowOpensTheOwnProfile) {
  auto ranking = std::make_shared<RankingPopups>();
  User().Profile->SetUserID(std::string("me"));
  auto self = std::make_shared<RankedUserInfo>();
  self->playerId = "me";
  self->nickname = "Mina";
  self->level = 12;
  self->ecount = 1234;
  self->epoint = 5678901;
  self->rank = 3;
  auto* tpl = LoadRow<QmUILayoutExploreRankingInfoSlot>("ExploreRankingInfoSlot");
  List(tpl, {std::make_shared<QmUILayoutExploreRankingInfoSlot::SlotData>(self)});
  auto* row = Nth<QmUILayoutExploreRankingInfoSlot>(0);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->m_eCount->text(), "1,234");
  EXPECT_EQ(row->m_ePoint->text(), "5,678,901");
  EXPECT_EQ(row->m_userLv->text(), "12");
  EXPECT_EQ(row->m_UserName->text(), "Mina");
  TapOn(row->m_defaultImage->GetComponent<rt::ui::UISprite>());
  EXPECT_EQ(ranking->ownProfiles, 1);  // no profile request for the player's own row
}

// A ranked player's nickname prints as typed in both families' ranking rows.
TEST_F(ExpeditionRewardSlotTest, ARankedPlayersNicknamePrintsAsTypedInEitherFamilysRow) {
  struct Case {
    const char* row;
    const char* name;
  };
  const Case cases[] = {
      {"ExploreRankingInfoSlot", "[FF0000]GM Admin[-]"}, {"VoyExploreRankingInfoSlot", "[FF0000]GM Admin[-]"},
      {"ExploreRankingInfoSlot", "[u]under[/u]"},        {"VoyExploreRankingInfoSlot", "[[]Plain"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.row) + " " + c.name);
    auto user = std::make_shared<RankedUserInfo>();
    user->playerId = "p-2";
    user->nickname = c.name;
    const bool voyage = std::string(c.row).rfind("Voy", 0) == 0;
    QmUILayoutExploreRankingInfoSlot* row = nullptr;
    if (voyage) {
      auto* tpl = LoadRow<QmUILayoutVoyExploreRankingInfoSlot>(c.row);
      ASSERT_TRUE(tpl);
      List(tpl, {std::make_shared<QmUILayoutVoyExploreRankingInfoSlot::SlotData>(user)});
      row = Nth<QmUILayoutVoyExploreRankingInfoSlot>(0);
    } else {
      auto* tpl = LoadRow<QmUILayoutExploreRankingInfoSlot>(c.row);
      ASSERT_TRUE(tpl);
      List(tpl, {std::make_shared<QmUILayoutExploreRankingInfoSlot::SlotData>(user)});
      row = Nth<QmUILayoutExploreRankingInfoSlot>(0);
    }
    ASSERT_TRUE(row && row->m_UserName);
    const testing_support::PrintedText printed = testing_support::Printed(row->m_UserName->text());
    EXPECT_EQ(printed.text, c.name);
    EXPECT_EQ(printed.styles, 1u);
  }
}

// The plain reward row of either family: its record carries nothing, so a spawn leaves what the
// labels show, and its receive button asks no popup for anything.
class PlainRewardRowTest : public ExpeditionRewardSlotTest {
 protected:
  template <class Row>
  void KeepsItsLabelsAndReceivesNothing(const char* name) {
    SCOPED_TRACE(name);
    Row* tpl = LoadRow<Row>(name);
    ASSERT_TRUE(tpl);
    List(tpl, {std::make_shared<typename Row::SlotData>()});
    Row* row = Nth<Row>(0);
    ASSERT_TRUE(row && row->m_countLabel && row->m_itemName && row->m_btnReceive);
    row->m_countLabel->SetText("3");
    row->m_itemName->SetText("Gem");
    List(tpl, {std::make_shared<typename Row::SlotData>()});
    Row* again = Nth<Row>(0);
    ASSERT_EQ(again, row) << "the pooled row";
    EXPECT_EQ(again->m_countLabel->text(), "3");
    EXPECT_EQ(again->m_itemName->text(), "Gem");
    TapOn(again->m_btnReceive->template GetComponent<rt::ui::UISprite>());
    EXPECT_TRUE(popups->asked.empty());
  }
};

TEST_F(PlainRewardRowTest, BothFamiliesKeepTheirLabelsAndReceiveNothing) {
  KeepsItsLabelsAndReceivesNothing<QmUILayoutExploreRewardSlot>("ExploreRewardSlot");
  KeepsItsLabelsAndReceivesNothing<QmUILayoutVoyExploreRewardSlot>("VoyExploreRewardSlot");
}

}  // namespace
}  // namespace slots_test
