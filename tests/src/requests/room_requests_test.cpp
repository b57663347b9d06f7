// Rooms over the wire: a room bought at the price its owned count names (and refused past the
// limit, the price lists or closed zones), an upgrade applied only once its animation completed,
// and a rename that writes the name sent.

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "../gamedata/gamedata_support.h"
#include "context/edit/cd_edit_mode.h"
#include "context/home/cd_home.h"
#include "context/home/cd_room_info.h"
#include "gamedata/pets_shops/shop_goods.h"
#include "gamedata/world/field_list.h"
#include "requests/qm_request_expansion.h"
#include "requests/qm_request_room.h"
#include "scripted_uris.h"
#include "social_requests_fixture.h"

namespace {

struct RoomWindows : IQmRoomWindows {
  std::vector<std::string> calls;
  void RefreshOwnedRooms() override { calls.push_back("Owned"); }
  void RoomBought(int32_t fieldSeq, int32_t fieldId) override {
    calls.push_back("Bought " + std::to_string(fieldSeq) + "/" + std::to_string(fieldId));
  }
};

// The loading window completes two frames after the reply is in.
struct Loading : IQmZoneOpenWindows {
  std::vector<std::string> calls;
  int left = -1;
  bool shown = false;
  std::function<void()> onAsk;
  void ShowZoneOpenLoading(int32_t) override {}
  void ShowRoomUpgradeLoading(int32_t fieldId) override {
    calls.push_back("Loading " + std::to_string(fieldId));
    shown = true;
  }
  void SetLoadingProcessEnd() override { left = 2; }
  bool IsLoadingComplete() override {
    if (onAsk) onAsk();
    return left >= 0 && left-- == 0;
  }
  bool IsLoadingShown() override { return std::exchange(shown, false); }
  void ShowZoneOpenResult() override { calls.push_back("Result"); }
};

constexpr const char* kBuyUri = "dovrel_game://v1/shop/buy/field";
constexpr const char* kUpgradeUri = "dovrel_game://v1/field/upgrade";

}  // namespace

class RoomRequestsTest : public SocialRequestsTest {
 protected:
  void SetUp() override {
    SocialRequestsTest::SetUp();
    using namespace Quenmar::GameData;
    // Field 7: two rooms at most, the first for 1000 gold, the second for 3000; field 8 allows
    // three but prices only two.
    gamedata_test::UseTextImage(
        {DBC_CreateTableSql(DBC_FieldList::TableInfo()), DBC_CreateTableSql(DBC_ShopGoods::TableInfo()),
         "INSERT INTO FieldList (FieldId, BuyPriceTypeList, BuyPriceValueList, LimitCnt, MaxLv) VALUES "
         "(7, '0|0', '1000|3000', 2, 3), (8, '0|0', '10|20', 3, 1);"
         "INSERT INTO ShopGoods (ShopID, ItemId) VALUES (70, 7);"});
    room_ = std::make_shared<CDRoomInfo>();
    room_->Field_UniqueKey = 21;
    room_->Field_ID = 7;
    room_->SetRoomName(std::string("Attic"));
    ClientData::MyUser()->Home->AddRoomInfo(room_);
    RoomWindowsSeam().Install(windows_);
    ZoneOpenWindowsSeam().Install(loading_);
    RoomFieldZonesOpenSeam().Install(QmRoomFieldZonesOpen([this](int32_t) { return zonesOpen_; }));
    ClientData::MyUser()->Profile->SetGold(5000);
  }
  void TearDown() override {
    Quenmar::GameData::DBC_FieldList::Clear();
    Quenmar::GameData::DBC_ShopGoods::Clear();
    gamedata_test::ResetFramework();
    SocialRequestsTest::TearDown();
  }
  void Run(const char* name, rt::Routine routine) {
    ASSERT_TRUE(QmRequest::Request(name, std::move(routine)));
    ASSERT_TRUE(QueueIdle());
  }
  void Buy(int32_t fieldId) {
    Run("QmRequest._Room_Buy", QmRequestRoom::_Room_Buy(Quenmar::GameData::DBC_ShopGoods::GetData(70, false),
                                                       Quenmar::GameData::DBC_FieldList::GetData(fieldId, false)));
  }
  void Rename(const std::string& name) { Run("QmRequest._Room_SetName", QmRequestRoom::_Room_SetName(21, name)); }

  std::shared_ptr<CDRoomInfo> room_;
  std::shared_ptr<RoomWindows> windows_ = std::make_shared<RoomWindows>();
  std::shared_ptr<Loading> loading_ = std::make_shared<Loading>();
  bool zonesOpen_ = true;
};

TEST_F(RoomRequestsTest, EveryRoomRequestHasItsSampleReply) {
  const std::set<std::string> scripted = ScriptedUris({"homelife_replies.json"});
  for (const char* uri : {kBuyUri, kUpgradeUri, "dovrel_game://v1/field/name/change"}) EXPECT_TRUE(scripted.count(uri)) << uri;
}

TEST_F(RoomRequestsTest, ARoomIsBoughtAtThePriceItsOwnedCountNames) {
  CDHome& home = *ClientData::MyUser()->Home;
  struct Case {
    int32_t fieldId;
    int32_t owned;
    bool zones;
    int64_t gold;
    bool editMode;
    int64_t sentPrice;  // -1: nothing sent
    std::optional<int32_t> box;
  };
  const Case cases[] = {
      {7, 0, true, 5000, false, 1000, std::nullopt},  // the first room: entry 0
      {7, 1, true, 5000, false, 3000, std::nullopt},  // the second: entry 1
      {7, 2, true, 5000, false, -1, 7292},            // at the limit
      {8, 2, true, 5000, false, -1, 7292},            // within the limit, past the price lists
      {7, 0, false, 5000, false, -1, 7291},           // the home's zones are not open
      {7, 1, true, 2000, false, -1, std::nullopt},    // not affordable: the wallet's own box
      {7, 0, true, 5000, true, -1, std::nullopt},     // in edit mode: nothing at all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "field " << c.fieldId << ", owned " << c.owned);
    home.FieldHavCount.Set(c.fieldId, c.owned);
    zonesOpen_ = c.zones;
    ClientData::MyUser()->Profile->SetGold(c.gold);
    CDEditMode::Get()->SetIsEditMode(c.editMode);
    const size_t sent = Bodies(kBuyUri).size();
    const size_t shown = Ui().Shown().size();
    Buy(c.fieldId);
    CDEditMode::Get()->SetIsEditMode(false);
    if (c.sentPrice < 0) {
      EXPECT_EQ(Bodies(kBuyUri).size(), sent);
    } else {
      ASSERT_EQ(Bodies(kBuyUri).size(), sent + 1);
      EXPECT_EQ(Int64(Bodies(kBuyUri).back(), "totalFieldPrice"), c.sentPrice);
      EXPECT_EQ(Int64(Bodies(kBuyUri).back(), "shopId"), 70);
    }
    if (c.box) {
      ASSERT_GT(Ui().Shown().size(), shown);
      EXPECT_EQ(Ui().Shown().back()->Spec().textId, *c.box);
    }
    if (c.editMode) {
      EXPECT_EQ(Ui().Shown().size(), shown) << "no box in edit mode";
    }
    EXPECT_FALSE(QmUiServices::IsInputLocked()) << "the buy lock goes with the reply";
  }
  EXPECT_EQ(windows_->calls, (std::vector<std::string>{"Bought 22/7", "Bought 22/7"}));
}

TEST_F(RoomRequestsTest, AnUpgradeIsAppliedOnlyOnceItsAnimationCompletedAndARefusedOneAppliesNothing) {
  Replies(R"({"replies": {"dovrel_game://v1/field/upgrade": {"result": 600003}}})");
  Run("QmRequest._Room_Upgrade", QmRequestRoom::_Room_Upgrade(room_));
  EXPECT_EQ(loading_->calls, std::vector<std::string>{"Loading 7"}) << "no result window";
  EXPECT_EQ(ClientData::MyUser()->Profile->Gold(), 5000);

  ReplyFile("homelife_replies.json");
  loading_->calls.clear();
  std::vector<int64_t> goldWhileLoading;
  loading_->onAsk = [&] { goldWhileLoading.push_back(ClientData::MyUser()->Profile->Gold()); };
  Run("QmRequest._Room_Upgrade", QmRequestRoom::_Room_Upgrade(room_));
  EXPECT_EQ(Int64(Bodies(kUpgradeUri).back(), "fieldSeq"), 21);
  ASSERT_EQ(goldWhileLoading.size(), 3u);
  for (int64_t gold : goldWhileLoading) EXPECT_EQ(gold, 5000);
  EXPECT_EQ(ClientData::MyUser()->Profile->Gold(), 2900);
  EXPECT_EQ(loading_->calls, (std::vector<std::string>{"Loading 7", "Result"}));
  EXPECT_EQ(QmRequestRoom::mFieldUpgradeRes_Orvik, nullptr);
}

TEST_F(RoomRequestsTest, TheRoomTakesTheNameSentAndTheSameNameOrARefusalKeepsIt) {
  for (int32_t result : {303006, 600003}) {
    SCOPED_TRACE(result);
    const size_t shown = Ui().Shown().size();
    Replies(R"({"replies": {"dovrel_game://v1/field/name/change": {"result": )" + std::to_string(result) + "}}}");
    Rename("Loft");
    EXPECT_EQ(room_->RoomName(), std::optional<std::string>("Attic"));
    if (result == 303006) {
      EXPECT_EQ(Ui().Shown().size(), shown) << "the current name again is taken silently";
    }
  }
  EXPECT_TRUE(windows_->calls.empty());
  ReplyFile("homelife_replies.json");
  Rename("Studio");
  EXPECT_EQ(room_->RoomName(), std::optional<std::string>("Studio"));
  EXPECT_EQ(windows_->calls, std::vector<std::string>{"Owned"});
  EXPECT_EQ(QmUiServices::HoldCount(), 0);
}
