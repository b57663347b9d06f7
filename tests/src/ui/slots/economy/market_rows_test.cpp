// The market rows: the own stall's slot in every state (a sold sale's gold in its colour and its
// buyer, hidden when blocked or unknown), a reused row keeping nothing of its last state, the
// visited stall's sold-out slot doing nothing, and the product and search rows' texts and taps.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "context/client_data.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/profile/cd_profile.h"
#include "context/social/cd_friend.h"
#include "context/trade/cd_market.h"
#include "build_paths.h"
#include "context/visit/cd_friend_home.h"
#include "economy_rows_fixture.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/widgets/ui_label.h"
#include "gamedata/pets_shops/market_expand_data.h"
#include "network/messages/shared_records.h"
#include "ov_json_parse.h"
#include "runtime/base/file_io.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "src/util_support.h"
#include "ui/slots/economy/qm_ui_layout_market_friend_slot.h"
#include "ui/slots/economy/qm_ui_layout_market_product_slot.h"
#include "ui/slots/economy/qm_ui_layout_market_search_slot.h"
#include "ui/slots/economy/qm_ui_layout_market_select_slot.h"
#include "ui/slots/economy/qm_ui_layout_market_slot.h"
#include "context/extend/cd_popup_extend.h"

namespace slots_test {
namespace {

// 31 an apple, 32 a shirt with dye layers; expansion step 2 costs 300 gold.
const char* kMarketRows = R"(
INSERT INTO PriceType (Value, Name_Kor, Name_Eng, Name_Jpn, AtlasType, SmallIcon) VALUES (0, 'Gold', 'Gold', 'Gold', 1, 'coin');
INSERT INTO GameString (String_ID, Name_Kor, Name_Eng, Name_Jpn) VALUES (1116, 'A neighbour', 'A neighbour', 'A neighbour'),
  (1076, 'None on sale', 'None on sale', 'None on sale');
INSERT INTO ItemData (ItemId, ItemType, IconId, IconId_ColorA, IconId_ColorB, AtlasType, IsSkinColorA, SkinColorAId,
  Name_Kor, Name_Eng, Name_Jpn) VALUES (31, 0, 'apple', '', '', 1, 0, 0, 'Apple', 'Apple', 'Apple'),
  (32, 3, 'shirt', 'shirt_a', 'shirt_b', 1, 1, 11, 'Shirt', 'Shirt', 'Shirt');
INSERT INTO ColorListData (ColorId, ColorR, ColorG, ColorB, ColorA, CustomColorsCnt) VALUES (11, 220, 60, 60, 255, 0),
  (13, 60, 170, 90, 255, 0);
INSERT INTO MarketExpandData (MarketId, MaxCnt, AddCnt, BuyPriceType, BuyPriceValue) VALUES (2, 4, 1, 0, 300);
)";

// What the market rows tell their windows, as the shown windows hear it.
struct RecordingMarketWindows {
  // All signals write into one list, so a test checks their order and the absence of any other
  // call in a single comparison.
  std::vector<std::string> calls;
  // The signals are reached through static functions and outlive a test, while the callbacks point
  // at this object. The connections are declared after the list, so they are cut before the list
  // is destroyed. The position itself is dropped; only the fact that it was sent is kept.
  rt::ScopedConnection gold =
      QmUILayoutMarketSlot::OnCollectFrom().Connect([this](rt::Vector3) { calls.push_back("GoldPosition"); });
  rt::ScopedConnection counts = QmUILayoutMarketProductSlot::OnSearchCounts().Connect(
      [this](int32_t min, int32_t current) { calls.push_back("Counts:" + std::to_string(min) + ":" + std::to_string(current)); });
  // A sale without an id is written with an empty one, so the entry still shows that the tap was
  // heard.
  rt::ScopedConnection detail = QmUILayoutMarketSlot::OnOwnSaleTapped().Connect(
      [this](const std::shared_ptr<UserMarketSale>& sale) { calls.push_back("Detail:" + sale->saleId.value_or("")); });
  rt::ScopedConnection buy = QmUILayoutMarketFriendSlot::OnSaleTapped().Connect(
      [this](const std::string& nick, const std::string& url, const std::shared_ptr<UserMarketSale>& sale) {
        // The fields are joined with colons, so an empty address leaves two in a row, as in
        // "Buy:Pia::f1".
        calls.push_back("Buy:" + nick + ":" + url + ":" + sale->saleId.value_or(""));
      });
  rt::ScopedConnection select = QmUILayoutMarketSlot::OnSignUp().Connect([this] { calls.push_back("Select"); });
  rt::ScopedConnection ready = QmUILayoutMarketSelectSlot::OnItemPicked().Connect(
      [this](const std::shared_ptr<CDInventoryItem>& item) { calls.push_back("Ready:" + std::to_string(item->Item_ID())); });
};

// The extension offers the rows make, as the extension context tells them.
struct RecordingExtend {
  std::vector<CDPopupExtend::eOffer> offers;
  rt::ScopedConnection heard;
  // Connecting is a step of its own because it needs the extension context, which the fixture
  // reaches only after OpenFixture. The signal carries no value, so the offer is read from
  // LastOffer while the signal is being handled.
  void Listen() {
    heard = CDPopupExtend::Get()->OnOffered().Connect([this] { offers.push_back(CDPopupExtend::Get()->LastOffer); });
  }
};

// The price is for one piece, so rows that show a total multiply it by the count. State 1 is on
// sale and 2 is sold; the tests use 7 as a state the rows do not know. Without a buyer the id is
// set to an empty string.
std::shared_ptr<UserMarketSale> Sale(const std::string& id, int32_t state, int32_t item, int64_t price, int32_t count,
                                     const std::string& buyer = "", int32_t dyeA = 0) {
  auto sale = std::make_shared<UserMarketSale>();
  sale->saleId = id;
  sale->sellerId = "seller-1";
  sale->state = state;
  sale->itemId = item;
  sale->itemPrice = price;
  sale->itemCount = count;
  sale->buyerId = buyer;
  sale->skinColorIdA = dyeA;
  return sale;
}

class MarketRowsTest : public EconomyRowsTest {
 protected:
  // The recorders are built before this body runs, but the extension's listener is connected only
  // once the fixture is open. The presenter is installed last, so message boxes raised by the rows
  // land in screen->boxes.
  MarketRowsTest() {
    OpenFixture(DBC_CreateTableSql(DBC_MarketExpandData::TableInfo()) + kMarketRows);
    extend->Listen();
    UiPresenterSeam().Install(screen);
  }
  static std::string Text(const rt::Ref<rt::ui::UILabel>& label) { return label ? label->text() : "<none>"; }

  std::shared_ptr<RecordingMarketWindows> market = std::make_shared<RecordingMarketWindows>();
  std::shared_ptr<RecordingExtend> extend = std::make_shared<RecordingExtend>();
  std::shared_ptr<util_test::RecordingPresenter> screen = std::make_shared<util_test::RecordingPresenter>();
};

using Stall = QmUILayoutMarketSlot::MarketSlotData;

TEST_F(MarketRowsTest, AnOwnSlotShowsTheGroupsOfItsStateAndATapActsByState) {
  MakeList<QmUILayoutMarketSlot>("MarketSlot", 4);
  // The add-slot row takes its price from this step, so it is set before Show fills the rows. Step
  // 2 is the seeded one that costs 300.
  CDMarket::Get()->NextMarketExpandData = DBC_MarketExpandData::GetData(2, false);
  // The order matters, because want[i] below describes records[i] and later checks pick rows by
  // index: sign-up, on sale, unknown state, add-slot.
  const std::vector<std::shared_ptr<QmUILayoutItem::DrawData>> records = {
      std::make_shared<Stall>(eMarketSlotState::SignUp), std::make_shared<Stall>(Sale("s1", 1, 31, 250, 3)),
      std::make_shared<Stall>(Sale("s2", 7, 31, 1, 1)), std::make_shared<Stall>(eMarketSlotState::AddSlot)};
  Show(records);
  struct Want {
    bool signUp, normal, product, reward, addSlot;
  };
  const Want want[] = {{true, false, false, false, false},
                       {false, true, true, false, false},
                       {false, false, false, false, false},  // a sale of an unknown state shows nothing
                       {false, false, false, false, true}};
  for (size_t i = 0; i < records.size(); ++i) {
    SCOPED_TRACE(i);
    auto* row = RowOf<QmUILayoutMarketSlot>(records[i]);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Shown(row->m_SignUpWidget.Get()), want[i].signUp);
    EXPECT_EQ(Shown(row->m_NormalWidget.Get()), want[i].normal);
    EXPECT_EQ(Shown(row->m_ProductWidget.Get()), want[i].product);
    EXPECT_EQ(Shown(row->m_RewardWidget.Get()), want[i].reward);
    EXPECT_EQ(Shown(row->m_AddSlotWidget.Get()), want[i].addSlot);
  }
  auto* onSale = RowOf<QmUILayoutMarketSlot>(records[1]);
  // The label shows the price of the whole sale, 250 x 3 = 750.
  EXPECT_EQ(Text(onSale->m_PriceLabel), "750");
  EXPECT_EQ(Text(onSale->m_CountLabel), "x3");
  EXPECT_EQ(Text(RowOf<QmUILayoutMarketSlot>(records[3])->m_AddSlotPriceLabel), "300");

  // All four rows are tapped but only two calls are expected: the row of unknown state stays
  // silent, and the add-slot row speaks through the extension context instead.
  for (const auto& r : records) TapRow(RowOf<QmUILayoutMarketSlot>(r));
  EXPECT_EQ(market->calls, (std::vector<std::string>{"Select", "Detail:s1"}));
  EXPECT_EQ(extend->offers, std::vector<CDPopupExtend::eOffer>{CDPopupExtend::eOffer::Market})
      << "the add-slot row offers the market's next step";
}

TEST_F(MarketRowsTest, ASoldSaleShowsItsGoldInColourAndItsBuyerUnlessBlockedOrUnknown) {
  MakeList<QmUILayoutMarketSlot>("MarketSlot", 4);
  // Names are registered before Show, as the rows are expected to have them as soon as they are
  // filled.
  CDMarket::Get()->AddSellerInfo("buyer-1", "Mina", "");
  CDMarket::Get()->AddSellerInfo("buyer-2", "Blocked one", "");
  CDFriend::Get()->BlockOrvikPlayerIds = {"buyer-2"};
  auto known = std::make_shared<Stall>(Sale("s1", 2, 31, 1500, 2, "buyer-1"));
  auto blocked = std::make_shared<Stall>(Sale("s2", 2, 31, 10, 1, "buyer-2"));
  auto unknown = std::make_shared<Stall>(Sale("s3", 2, 31, 10, 1, "buyer-3"));
  CDMarket::Get()->AddSellerInfo("buyer-4", "[ff0000]Admin", "");
  auto forged = std::make_shared<Stall>(Sale("s4", 2, 31, 10, 1, "buyer-4"));
  Show({known, blocked, unknown, forged});
  struct Case {
    std::shared_ptr<Stall> record;
    std::string price, name;
    bool npcPicture;
  };
  // The total is wrapped in a colour tag: 1500 x 2 gives 3,000 inside it. "A neighbour" is the
  // seeded game string 1116.
  for (const Case& c : {Case{known, "[fff002FF]3,000[-]", "Mina", false},
                        Case{blocked, "[fff002FF]10[-]", "A neighbour", true},
                        Case{unknown, "[fff002FF]10[-]", "A neighbour", true},
                        // A name cannot colour itself: its bracket prints as it was typed.
                        Case{forged, "[fff002FF]10[-]", "[[]ff0000]Admin", false}}) {
    SCOPED_TRACE(c.name);
    auto* row = RowOf<QmUILayoutMarketSlot>(c.record);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Text(row->m_PriceLabel), c.price);
    EXPECT_EQ(Text(row->m_PurchaseUserNickNameLabel), c.name);
    EXPECT_EQ(Shown(row->m_NpcProfileSprite.Get()), c.npcPicture);
    EXPECT_EQ(Shown(row->m_DefaultProfileSprite.Get()), !c.npcPicture);
    // Records are compared by pointer; only the first sale has two pieces.
    EXPECT_EQ(Text(row->m_AlreadySellCountLabel), c.record == known ? "x2" : "x1");
  }
}

TEST_F(MarketRowsTest, AReusedSlotKeepsNothingOfItsLastState) {
  MakeList<QmUILayoutMarketSlot>("MarketSlot", 1);
  CDMarket::Get()->NextMarketExpandData = DBC_MarketExpandData::GetData(2, false);
  auto add = std::make_shared<Stall>(eMarketSlotState::AddSlot);
  Show({add});
  auto* row = RowOf<QmUILayoutMarketSlot>(add);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(Text(row->m_AddSlotPriceLabel), "300");
  EXPECT_TRUE(Shown(row->m_AddSlotPriceIconSprite.Get()));

  // The last step bought: the same pooled row offers a slot without a price left over.
  CDMarket::Get()->NextMarketExpandData = nullptr;
  sv->ClearLayout(false);
  auto again = std::make_shared<Stall>(eMarketSlotState::AddSlot);
  Show({again});
  // This proves that the record landed in the same row. On a different row the checks for
  // leftovers would pass without testing anything.
  ASSERT_EQ(RowOf<QmUILayoutMarketSlot>(again), row);
  EXPECT_EQ(Text(row->m_AddSlotPriceLabel), "");
  EXPECT_FALSE(Shown(row->m_AddSlotPriceIconSprite.Get()));

  // From a dyed shirt on sale to an apple: the dye layers go.
  sv->ClearLayout(false);
  // Item 32 is seeded as dyeable in its first colour, and 13 is a seeded colour, so the row has a
  // dye layer to show before the apple takes its place.
  auto shirt = std::make_shared<Stall>(Sale("s1", 1, 32, 5, 1, "", 13));
  Show({shirt});
  ASSERT_EQ(RowOf<QmUILayoutMarketSlot>(shirt), row);
  EXPECT_TRUE(Shown(row->m_SkinColorBGLayerA.Get()));
  sv->ClearLayout(false);
  // Item 31 has no dye layer. Its count of 4 also differs from the shirt's 1, so a stale count
  // would show.
  auto apple = std::make_shared<Stall>(Sale("s2", 1, 31, 5, 4));
  Show({apple});
  ASSERT_EQ(RowOf<QmUILayoutMarketSlot>(apple), row);
  EXPECT_FALSE(Shown(row->m_SkinColorBGLayerA.Get()));
  EXPECT_EQ(Text(row->m_CountLabel), "x4");
}

TEST_F(MarketRowsTest, AVisitedStallSellsOnlyItsItemsOnSale) {
  MakeList<QmUILayoutMarketFriendSlot>("MarketFriendSlot", 4);
  auto visited = std::make_shared<CDFriendHome>();
  visited->Profile = std::make_shared<CDProfile>();
  visited->Profile->SetNickName(std::string("Pia"));
  // The visited home is shared state that the row needs when it is tapped: it supplies the
  // seller's name for the buy call and, as the end of this test shows, decides whether the call is
  // made at all.
  ClientData::Current()->FriendData = visited;
  using Friend = QmUILayoutMarketFriendSlot::MarketSlotData;
  auto onSale = std::make_shared<Friend>(Sale("f1", 1, 31, 20, 5));
  auto soldOut = std::make_shared<Friend>(Sale("f2", 2, 31, 20, 1));
  auto empty = std::make_shared<Friend>(eMarketSlotState::None);
  Show({onSale, soldOut, empty});
  auto* sold = RowOf<QmUILayoutMarketFriendSlot>(soldOut);
  ASSERT_NE(sold, nullptr);
  EXPECT_TRUE(Shown(sold->m_SoldOutWidget.Get()));
  EXPECT_FALSE(Shown(sold->m_PriceLabel.Get())) << "a sold-out sale shows no price";
  // The price's coin goes with the price.
  const auto coinOf = [](QmUILayoutMarketFriendSlot* row) -> rt::ui::UISprite* {
    // Inactive children are searched too. The sold-out row's coin is hidden, and without the flag
    // it would not be found at all.
    for (rt::ui::UISprite* s : row->GetGameObject()->GetComponentsInChildren<rt::ui::UISprite>(true))
      if (s->GetGameObject()->Name() == "PriceIcon") return s;
    return nullptr;
  };
  ASSERT_NE(coinOf(sold), nullptr);
  // The whole parent chain is asked, since the coin may be hidden through a group above it rather
  // than by itself.
  EXPECT_FALSE(coinOf(sold)->GetGameObject()->ActiveInHierarchy()) << "nor its coin";
  auto* selling = RowOf<QmUILayoutMarketFriendSlot>(onSale);
  ASSERT_NE(coinOf(selling), nullptr);
  EXPECT_TRUE(coinOf(selling)->GetGameObject()->ActiveInHierarchy());
  // The price is the total, 20 x 5 = 100.
  EXPECT_EQ(Text(selling->m_PriceLabel), "100");
  EXPECT_EQ(Text(selling->m_CountLabel), "x5");
  EXPECT_TRUE(Shown(RowOf<QmUILayoutMarketFriendSlot>(empty)->m_EmptyWidget.Get()));

  // The sold-out and empty rows are tapped before the one on sale, so a call from either would
  // stand ahead of the expected one and fail the comparison.
  for (auto* r : {sold, RowOf<QmUILayoutMarketFriendSlot>(empty), selling}) TapRow(r);
  EXPECT_EQ(market->calls, (std::vector<std::string>{"Buy:Pia::f1"}));
  // Without a visited home loaded nothing opens.
  ClientData::Current()->FriendData = nullptr;
  TapRow(selling);
  // The count is still the one from the earlier tap, so this tap added nothing.
  EXPECT_EQ(market->calls.size(), 1u);
}

TEST_F(MarketRowsTest, AProductWithoutSalesAnswersWithItsBoxAndSearchRowsWriteTheirCounts) {
  MakeList<QmUILayoutMarketProductSlot>("MarketProductSlot", 4);
  using Product = QmUILayoutMarketProductSlot::ProductSlotData;
  // The record takes the item and its number of sales; 0 is the case in which a tap must not start
  // a search.
  auto none = std::make_shared<Product>(31, 0);
  Show({none});
  auto* row = RowOf<QmUILayoutMarketProductSlot>(none);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(Text(row->m_CountLabel), "0");
  TapRow(row);
  // The tap is answered with a message box that names game string 1076, seeded as "None on sale".
  ASSERT_EQ(screen->boxes.size(), 1u);
  EXPECT_EQ(screen->boxes[0]->Spec().source, QmMsgBoxSource::GameString);
  EXPECT_EQ(screen->boxes[0]->Spec().textId, 1076);
  EXPECT_TRUE(market->calls.empty()) << "nothing is looked up";
  // The new count goes to the label and into the record as well, so the record does not fall
  // behind what the row shows.
  row->UpdateSearchCount(12);
  EXPECT_EQ(Text(row->m_CountLabel), "12");
  EXPECT_EQ(none->SearchCount, 12);

  sv->ClearLayout(true);
  MakeList<QmUILayoutMarketSearchSlot>("MarketSearchSlot", 1);
  // The total is worked out from the unit price and the count: 1234 x 3 = 3702.
  auto found = std::make_shared<QmUILayoutMarketSearchSlot::MarketSlotData>(Sale("x1", 1, 31, 1234, 3), "Rui", "");
  Show({found});
  auto* search = RowOf<QmUILayoutMarketSearchSlot>(found);
  ASSERT_NE(search, nullptr);
  EXPECT_EQ(Text(search->m_UnitPriceValueLabel), "1,234");
  EXPECT_EQ(Text(search->m_CountValueLabel), "X 3");
  EXPECT_EQ(Text(search->m_AllPriceValueLabel), "3,702");
  EXPECT_EQ(Text(search->m_NickNameValueLabel), "Rui");
  // Both prices are gold: each has the coin just before its figures, clear of them.
  rt::Transform* rowSpace = search->GetTransform();
  // A label's box can be wider than its text, so the left edge of the figures is worked out: the
  // spare width times the horizontal pivot is added to the box's left edge. With a box 100 wide
  // and a text of 60, pivot 0 starts at 0 and pivot 1 at 40. The point is then moved into the
  // row's space, where it can be compared with the coin's.
  auto leftOfText = [rowSpace](rt::ui::UILabel* l) {
    const auto c = l->localCorners();
    const float left = c[0].x + (c[2].x - c[0].x - l->printedSize().x) * l->pivotOffset().x;
    return rowSpace->InverseTransformPoint(l->GetTransform()->TransformPoint({left, 0, 0})).x;
  };
  for (auto [icon, price] : {std::pair<const char*, rt::ui::UILabel*>{"UnitIcon", search->m_UnitPriceValueLabel.Get()},
                             std::pair<const char*, rt::ui::UILabel*>{"TotalIcon", search->m_AllPriceValueLabel.Get()}}) {
    rt::GameObject* go = search->GetGameObject()->FindChild(icon);
    ASSERT_NE(go, nullptr) << icon << ": a bare price";
    auto* coin = go->GetComponent<rt::ui::UISprite>();
    ASSERT_NE(coin, nullptr) << icon;
    EXPECT_TRUE(go->ActiveInHierarchy()) << icon;
    // The name comes from the SmallIcon seeded for price type 0, so this also shows that the icon
    // follows the price type.
    EXPECT_EQ(coin->spriteName(), "coin") << icon;
    const auto c = coin->localCorners();
    const float right = rowSpace->InverseTransformPoint(go->GetTransform()->TransformPoint(c[2])).x;
    const float text = leftOfText(price);
    // The two limits leave the coin a band of 16 units: for figures that start at 100, its right
    // edge must lie between 84 and 100.
    EXPECT_LE(right, text) << icon << " over its price";
    EXPECT_GE(right, text - 16) << icon << " away from its price";
  }
}

TEST_F(MarketRowsTest, APickerRowShowsTheCountAndOpensTheSellWindow) {
  MakeList<QmUILayoutMarketSelectSlot>("MarketSelectSlot", 4);
  // A plain stack of four apples, which must fill the count but leave the record's unique item
  // null.
  auto apples = std::make_shared<QmUILayoutMarketSelectSlot::MarketSelectSlotData>(std::make_shared<CDInventoryStackItem>(31, 4));
  Show({apples});
  auto* row = RowOf<QmUILayoutMarketSelectSlot>(apples);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(Text(row->m_ItemCountLabel), "4");
  EXPECT_EQ(apples->cdInventoryUniqItem, nullptr) << "a stack item is no unique item";
  TapRow(row);
  // The tap hands over the item itself, and the listener writes its id.
  EXPECT_EQ(market->calls, (std::vector<std::string>{"Ready:31"}));
}

// The sample server's sales are ones a stall shows: on sale, or sold to the buyer they name. A
// sale in another state drew an empty slot that did nothing.
TEST(MarketSampleSales, EverySampleSaleIsOnSaleOrSoldToItsBuyer) {
  int sales = 0;
  // A named std::function rather than a plain lambda, because the walk has to call itself for
  // nested values.
  std::function<void(const OVValue&, const std::string&)> walk = [&](const OVValue& value, const std::string& file) {
    if (OVListPtr list = value.AsList()) {
      for (const OVValue& entry : *list) walk(entry, file);
      return;
    }
    OVDictionaryPtr entry = value.AsDictionary();
    if (!entry) return;
    // Any dictionary with a saleId counts as a sale, however deep it lies, so sales in replies and
    // in pushes are checked alike.
    if (const OVValue* id = entry->Find("saleId")) {
      ++sales;
      const std::string name = file + " " + (id->AsString() ? *id->AsString() : std::string("?"));
      const OVValue* state = entry->Find("state");
      UserMarketSale sale;
      // A missing or fractional state becomes -1, so it is judged like any other number and
      // appears in the failure message.
      sale.state = state ? state->AsWholeInt32().value_or(-1) : -1;
      const eMarketSlotState shown = MarketSlotStateOf(&sale);
      EXPECT_TRUE(shown == eMarketSlotState::Normal || shown == eMarketSlotState::IsAlreadySell)
          << name << ": state " << sale.state;
      const OVValue* buyer = entry->Find("buyerId");
      // Only the presence of the key counts: an on-sale entry with an empty buyerId would fail as
      // well.
      EXPECT_EQ(buyer != nullptr, shown == eMarketSlotState::IsAlreadySell) << name << ": a buyer only when sold";
    }
    // The walk goes on into a sale's own members, so a sale nested in another is not passed over.
    for (const auto& [key, member] : *entry) walk(member, file);
  };
  // Only the folder itself is listed, not its subfolders.
  for (const auto& file : std::filesystem::directory_iterator(std::string(QM_SOURCE_DIR) + "/data/loopback")) {
    if (file.path().extension() != ".json") continue;
    std::optional<std::string> text = rt::ReadAllText(file.path().string());
    ASSERT_TRUE(text) << file.path();
    walk(testing_support::ParseJson(*text), file.path().filename().string());
  }
  // Guards against a pass with nothing checked, for example if the key were renamed in the
  // samples.
  EXPECT_GT(sales, 0);
}

// ASSERT cannot be used in a function that returns a value, so a missing file is reported with
// EXPECT and an empty document is returned. The lookups that follow then give null instead of
// crashing.
OVValue ReadLoopbackSample(const char* file) {
  std::optional<std::string> text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/loopback/" + file);
  EXPECT_TRUE(text) << file;
  return testing_support::ParseJson(text ? *text : std::string("{}"));
}

// A null value or one that is not a dictionary gives null, so calls can be nested along a path and
// checked once at the end. The result points into the document, so the root value has to outlive
// it.
const OVValue* SampleMember(const OVValue* value, const char* key) {
  OVDictionaryPtr dictionary = value ? value->AsDictionary() : nullptr;
  return dictionary ? dictionary->Find(key) : nullptr;
}

// The sales the sample login's push gives the stall.
OVValue SampleLoginSales() {
  const OVValue login = ReadLoopbackSample("login_chain.json");
  const OVValue* pushes = SampleMember(SampleMember(SampleMember(&login, "replies"), "dovrel_game://v1/session/login2"), "pushes");
  if (pushes && pushes->AsList())
    for (const OVValue& push : *pushes->AsList()) {
      const OVValue* uri = SampleMember(&push, "uri");
      // Pushes are told apart by their uri, not by their place in the list, so the sample's order
      // may change freely.
      if (uri && uri->AsString() && *uri->AsString() == "login/UserMarketSalesGsm")
        if (const OVValue* sales = SampleMember(SampleMember(&push, "body"), "sales")) return *sales;
    }
  // An empty value stands for "not found"; the callers catch it by asserting AsList. Sales that
  // are found are returned by value, because the parsed document ends with this function.
  return OVValue();
}

// The stall asks for its sales again when it opens: the sample server answers the ones its login
// gave, or the open stall lost them.
TEST(MarketSampleSales, TheStallsReloadAnswersTheSalesOfTheLogin) {
  const OVValue given = SampleLoginSales();
  // An empty list is refused first, since two empty lists would be equal and prove nothing.
  ASSERT_TRUE(given.AsList() && !given.AsList()->empty());
  const OVValue commerce = ReadLoopbackSample("commerce_replies.json");
  const OVValue* reloaded =
      SampleMember(SampleMember(SampleMember(SampleMember(&commerce, "replies"), "dovrel_game://v1/market/getMySales"), "data"), "sales");
  ASSERT_TRUE(reloaded);
  // The sales are compared whole, so a difference in any field counts and not just one in the ids.
  EXPECT_TRUE(*reloaded == given);
}

// Collecting a sold sale answers that sale, which leaves the stall; another sale's answer left
// the sold one there to be collected again.
TEST(MarketSampleSales, EverySoldSaleOfTheLoginIsCollectedByAnAnswerForIt) {
  const OVValue given = SampleLoginSales();
  ASSERT_TRUE(given.AsList());
  const OVValue commerce = ReadLoopbackSample("commerce_replies.json");
  const OVValue* complete = SampleMember(SampleMember(&commerce, "replies"), "dovrel_game://v1/market/completeSale");
  ASSERT_TRUE(complete);
  // Names the request field by which the sample server picks one of the cases.
  const OVValue* by = SampleMember(complete, "by");
  int sold = 0;
  for (const OVValue& sale : *given.AsList()) {
    const OVValue* state = SampleMember(&sale, "state");
    // Only sold sales are collected. A sale whose state is missing or not a whole number is passed
    // over too.
    if (!state || state->AsWholeInt32() != 2) continue;
    ++sold;
    const std::string id = *SampleMember(&sale, "saleId")->AsString();
    const bool byId = by && by->AsString() && *by->AsString() == "saleId";
    // A sale with a case of its own is answered by it. Otherwise the reply's shared data is used,
    // and that names a single sale, so two sold sales with different ids cannot both pass on it.
    const OVValue* answer = byId ? SampleMember(SampleMember(complete, "cases"), id.c_str()) : nullptr;
    if (!answer) answer = complete;
    const OVValue* answered = SampleMember(SampleMember(SampleMember(answer, "data"), "sale"), "saleId");
    ASSERT_TRUE(answered && answered->AsString()) << id;
    EXPECT_EQ(*answered->AsString(), id);
  }
  // Without a sold sale in the login the loop would check nothing, so at least one is required.
  EXPECT_GT(sold, 0);
}

// The search row says how many sales an item has; opening it lists the sales the sample server
// answers for the item's first page, so both figures agree.
TEST(MarketSampleSales, TheSearchSummaryCountsTheSalesItsItemsPageLists) {
  const OVValue commerce = ReadLoopbackSample("commerce_replies.json");
  const OVValue* replies = SampleMember(&commerce, "replies");
  const OVValue* summaries =
      SampleMember(SampleMember(SampleMember(replies, "dovrel_game://v1/market/searchSaleSummarys"), "data"), "summarys");
  ASSERT_TRUE(summaries && summaries->AsList() && !summaries->AsList()->empty());
  // Case "0" is the first page, the one whose sales the summary's figure has to match.
  const OVValue* page = SampleMember(SampleMember(SampleMember(replies, "dovrel_game://v1/market/getSalesByItemId"), "cases"), "0");
  for (const OVValue& summary : *summaries->AsList()) {
    const std::optional<int32_t> item = SampleMember(&summary, "itemId")->AsWholeInt32();
    ASSERT_TRUE(item);
    // The first page answers by the item asked for.
    const OVValue* itemPage = SampleMember(SampleMember(page, "cases"), std::to_string(*item).c_str());
    // An item without a case of its own gets the page's shared data, which may list other items as
    // well.
    const OVValue* sales = SampleMember(SampleMember(itemPage ? itemPage : page, "data"), "sales");
    ASSERT_TRUE(sales && sales->AsList()) << "item " << *item;
    // Only sales of the summary's own item are counted: a page with three sales, two of them of
    // this item, gives 2.
    int32_t listed = 0;
    for (const OVValue& sale : *sales->AsList())
      if (SampleMember(&sale, "itemId")->AsWholeInt32() == item) ++listed;
    // Both sides are optionals, so a summary without a saleCount fails even when no sale is
    // listed, instead of passing as 0.
    EXPECT_EQ(SampleMember(&summary, "saleCount")->AsWholeInt32(), std::optional<int32_t>(listed)) << "item " << *item;
  }
}

}  // namespace
}  // namespace slots_test
