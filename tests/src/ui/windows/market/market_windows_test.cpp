// The market windows made from their templates over small tables: the own stall's slots and the
// first list request, the name search with its one-letter rule, limit and failures, the recent
// keywords, the sale push, the cancel fee and every market popup holding the taps, the sell
// window's count and price bounds, the select window's exits, the sales list's filtering and
// filter, and the purchase gates.

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../../framework_fixture.h"
#include "../../../windows_pictures.h"
#include "bench/bench_placed_blocks.h"
#include "characters/handler/qm_object_handler.h"
#include "field/placement/object_pool_manager.h"
#include "../farming_pets_expeditions/expedition_fly_outs.h"
#include "../popup_taps.h"
#include "ui/windows/item/qm_ui_window_popup_extend.h"
#include "ui/windows/item/qm_ui_window_popup_item_sell.h"
#include "context/client_data.h"
#include "context/field/qm_field_world.h"
#include "context/inventory/cd_inventory.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/profile/cd_profile.h"
#include "context/social/cd_friend.h"
#include "context/trade/cd_captcha.h"
#include "context/trade/cd_market.h"
#include "context/trade/trade_singletons.h"
#include "context/user/cd_user.h"
#include "flow/wiring/qm_client_wiring.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/tables/dbc_table_list.h"
#include "network/messages/market_messages.h"
#include "network/messages/shared_records.h"
#include "network/messages/social_records.h"
#include "network/qm_network.h"
#include "network/qm_network_etc_data.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request_market.h"
#include "runtime/base/utf16.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/sdk/touch_keyboard.h"
#include "characters/qm_camera.h"
#include "runtime/engine/render/camera.h"
#include "runtime/ui/controls/ui_input.h"
#include "runtime/ui/controls/ui_slider.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "field/objects/qm_field_object.h"
#include "ui_base/framework/common/qm_ui_message_box.h"
#include "ui_base/framework/handlers/qm_ui_tab_handlers.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/kit/qm_ui_small_widgets.h"
#include "ui/slots/economy/qm_ui_layout_market_product_slot.h"
#include "ui/slots/economy/qm_ui_layout_market_search_slot.h"
#include "ui/slots/economy/qm_ui_layout_market_select_slot.h"
#include "ui/slots/economy/qm_ui_layout_market_slot.h"
#include "ui/slots/economy/qm_ui_layout_market_slot.h"
#include "tutorial/steps/qm_tutorial_windows.h"
#include "ui/windows/market/qm_ui_window_market.h"
#include "ui/windows/market/qm_ui_window_market_search.h"
#include "ui/windows/market/qm_ui_window_market_sell.h"
#include "ui/windows/market/qm_ui_window_market_stalls.h"

namespace framework_test {
namespace {

using namespace Quenmar::GameData;

// 31 Red Apple (stack of 99, sells at 100), 32 Shirt (a dress-room item), 33 Rope (stack of 3),
// 34 Green Apple, 40 Oak Chair (furniture shown as its model), 41 Tea Cup (its icon); 101..130 thirty beans whose sort index falls as the id rises. Stall step 1
// holds 5 slots, step 2 exists.
std::string Rows() {
  // The Japanese name column carries the names the tests search and read back, such as Red Apple,
  // while the Korean and English ones hold filler letters. SortIndex decides the order of found
  // products, so Green Apple with 3 comes ahead of Red Apple with 5.
  std::string sql =
      "INSERT INTO ItemData (ItemId, ItemType, InvenTapType, IsShow, IsTrade, IsUnique, UseSlot, MaxStack, "
      "SellPriceValue, SortIndex, Name_Kor, Name_Eng, Name_Jpn) VALUES"
      " (31, 0, 3, 1, 1, 0, 1, 99, 100, 5, 'a', 'a', 'Red Apple'), (32, 3, 0, 1, 1, 1, 1, 1, 50, 1, 's', 's', 'Shirt'),"
      " (33, 0, 3, 1, 1, 0, 1, 3, 10, 2, 'r', 'r', 'Rope'), (34, 0, 3, 1, 1, 0, 1, 99, 10, 3, 'g', 'g', 'Green Apple')";
  // The beans continue the VALUES list left open above, which is why the closing semicolon comes
  // after the loop. Bean 1 gets id 101 and sort index 999, bean 30 gets id 130 and 970, so id
  // order and sort order are exact opposites and a test can tell which one was applied.
  for (int i = 1; i <= 30; ++i)
    sql += ", (" + std::to_string(100 + i) + ", 0, 3, 1, 1, 0, 1, 99, 10, " + std::to_string(1000 - i) +
           ", 'b', 'b', 'Bean " + std::to_string(i) + "')";
  sql += ";";
  // A second insert, because these two rows fill columns the first one leaves out: the placement
  // type, the atlas, the icon and the resource id. The chair's resource id, market_chair, is the
  // name under which the model test registers its block template; the cup's is empty, and it is
  // drawn as its icon.
  sql +=
      "INSERT INTO ItemData (ItemId, ItemType, PlaceType, InvenTapType, IsShow, IsTrade, IsUnique, UseSlot, MaxStack,"
      " SellPriceValue, SortIndex, AtlasType, IconId, ResId, Name_Kor, Name_Eng, Name_Jpn) VALUES"
      " (40, 2, 0, 2, 1, 1, 0, 1, 99, 100, 6, 1, 'chair', 'market_chair', 'c', 'c', 'Oak Chair'),"
      " (41, 0, 0, 3, 1, 1, 0, 1, 99, 100, 7, 1, 'coin', '', 't', 't', 'Tea Cup');";
  // The tests compare the texts below literally: the {0} in the fee strings becomes the
  // percentage, and each message box row carries the sentence Boxes() is expected to return. The
  // second expansion step is what makes a stall of five slots end in an add slot.
  sql +=
      "INSERT INTO ItemType (Value, SortIndex) VALUES (0, 0);"
      "INSERT INTO PriceType (Value, SmallIcon, MediumIcon, Name_Jpn) VALUES (0, 'gold_s', 'gold_m', 'gold');"
      "INSERT INTO MarketExpandData (MarketId, MaxCnt, AddCnt, BuyPriceType, BuyPriceValue) VALUES"
      " (1, 5, 1, 0, 100), (2, 6, 1, 0, 300);"
      "INSERT INTO GameString (String_ID, Name_Kor, Name_Eng, Name_Jpn, IsTestData) VALUES"
      " (1070, 'c', 'c', 'Fee {0}%', 0), (1072, 'c', 'c', 'Sale fee {0}%', 0), (1073, 'c', 'c', 'Cancel fee {0}%', 0),"
      " (1074, 'k', 'k', 'Type a name', 0), (1075, 'n', 'n', 'No such item', 0), (1076, 'n', 'n', 'None on sale', 0);"
      "INSERT INTO MessageBox (String_ID, MessageBoxKind, IgnoreBackButton, IsTestData, Name_Kor, Name_Eng, Name_Jpn,"
      " TextOkYes_Jpn, TextNo_Jpn, TextCancel_Jpn) VALUES (7008, 1, 0, 0, 'k', 'e', 'Not enough gold.', '', '', ''),"
      " (7195, 1, 0, 0, 'k', 'e', 'Dress room full.', '', '', ''), (7300, 1, 0, 0, 'k', 'e', 'No purchases left.', '', '', ''),"
      " (7301, 1, 0, 0, 'k', 'e', 'Nothing left.', '', '', ''), (7376, 1, 0, 0, 'k', 'e', 'Not owned.', '', '', ''),"
      " (7377, 1, 0, 0, 'k', 'e', 'Stall full.', '', '', ''), (7047, 1, 0, 0, 'k', 'e', 'No room in the bag.', '', '', ''), (7442, 1, 0, 0, 'k', 'e', 'Captcha wrong.', '', '', '');";
  return sql;
}

// Builds a sale as the server would deliver it. The price is for one piece, so 100 with a count of
// 10 shows as 1,000. The stall lists state 1 as Normal and state 2 as IsAlreadySell.
std::shared_ptr<UserMarketSale> Sale(const std::string& id, const std::string& seller, int32_t state, int32_t item,
                                     int64_t price, int32_t count) {
  auto sale = std::make_shared<UserMarketSale>();
  sale->saleId = id;
  sale->sellerId = seller;
  sale->state = state;
  sale->itemId = item;
  sale->itemPrice = price;
  sale->itemCount = count;
  return sale;
}

// A shown field that is the visited friend's home or the player's own.
class VisitWorld : public QmNoFieldWorld {
 public:
  explicit VisitWorld(bool friendHome) : friendHome_(friendHome) {}
  // True in both variants, so the friend's home flag is the one thing that differs between a visit
  // and the player's own field.
  bool HasObjectManager() const override { return true; }
  bool IsFriendHome() const override { return friendHome_; }

 private:
  bool friendHome_;
};

// Fixture that builds the tables, the user and the trade contexts before each test and takes them
// down after it. Much of this state is reached through static accessors and would otherwise carry
// over into the next test, so whatever a test adds there needs a matching reset in the destructor.
// The helpers open windows through their modes and read back both the windows' records and the
// queued requests.
class MarketWindowsTest : public FrameworkTest {
 protected:
  // The order matters: the table image must be in place before InitGameData, and the client data
  // must be current before SetGold and User(), which reach the user through it. The values set at
  // the end let each purchase and cancel gate pass, so a test changes just the one it wants to see
  // refuse.
  MarketWindowsTest() {
    std::vector<std::string> sql;
    // A CREATE statement goes in for each known table, also those Rows() leaves empty, so a lookup
    // there meets an empty table and not a missing one. The rows come after, since they need their
    // tables.
    for (const DBC_TableInfo* info : DBC_AllTables()) sql.push_back(DBC_CreateTableSql(*info));
    sql.push_back(Rows());
    // Drops the rows the table classes still hold from earlier use, so that lookups are answered
    // from the image set up next.
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
    gamedata_test::UseTextImage(sql);
    EXPECT_TRUE(UseSampleBundleFiles());
    QmNetGameData::Get()->InitGameData();
    QmNetwork::Kind = eQmNetworkKind::Orvik;
    ClientData::SetCurrent(std::make_shared<ClientData>());
    SetGold(5000);
    // Step 1 of the expansion table, a stall of five slots. Many expected state lists in the tests
    // count on it.
    CDMarket::Get()->SetMyMarketSlotInfo(1);
    CDMarket::Get()->SetTodayMarketPurchaseCount(10, false);
    User().Inventory->RemainInventorySlotCount = 10;
    QmWireWindowsShop();
    QmWireSharedAnswers();  // the answers several families share
  }
  // The release flag is raised first so that a routine still waiting in the request queue can
  // finish. The client data goes last, after the contexts and windows that may still reach the
  // user through it.
  ~MarketWindowsTest() override {
    *release_ = true;
    // Asked for first, so that a test which had no such object does not reach for one during
    // teardown.
    if (QmNetworkEtcData::IsInstancing()) rt::Object::DestroyImmediate(QmNetworkEtcData::Get()->GetGameObject());
    QmNetwork::Kind = eQmNetworkKind::None;
    QmUIGlobalWindowMgr::Reset();
    QmUIGlobalCommon::Reset();
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
    QmNetGameData::Clear();
    QmServerConstants::ResetForTests();
    ResetTradeSingletons();
    ClientData::SetCurrent(nullptr);
  }

  // Dereferences the current user without a check, so it may be used only between the
  // constructor's SetCurrent and the destructor's reset to null.
  static CDUser& User() { return *ClientData::MyUser(); }
  // Goes through the profile's own loading path with a fresh money record, so the amount replaces
  // the earlier one and is not added to it.
  static void SetGold(int64_t gold) {
    UserMoney money;
    money.gold = gold;
    User().Profile->SetByDB(&money);
  }
  // Puts a task that does not end at the head of the request queue. Requests made afterwards pile
  // up behind it unsent, where Requested() can count them by name, and no answer arrives that a
  // test did not give itself. Call it before the action whose requests are to be counted.
  void HoldRequestQueue() {
    ASSERT_TRUE(QmTask::Get());
    QmTask::Get()->Request(QmNamedRoutine{"Test.Hold", HoldUntil(release_)}, false, {}, 100, 0);
    // One step lets the queue take up the holding task before anything else is requested.
    h.Step();
  }
  // The flag is taken by value on purpose: the coroutine frame then owns a share of it and can
  // still read it after the fixture is gone. A reference to the member would dangle.
  static rt::Routine HoldUntil(std::shared_ptr<bool> release) {
    while (!*release) {
      rt::NextFrame frame;
      co_await frame;
    }
  }
  // Counts both the task now running and those waiting, by exact name. Without a task manager or a
  // request group the answer is 0, the same as when nothing was asked.
  int Requested(const std::string& name) {
    QmTaskGroup* group = QmTask::Get() ? QmTask::Get()->RequestTaskGroup() : nullptr;
    if (!group) return 0;
    // The null check is needed because the current task is passed in unchecked, and there may be
    // none.
    auto named = [&](const std::shared_ptr<QmTask_Base>& t) { return t && t->RequestString() == name; };
    int count = named(group->CurrentTask()) ? 1 : 0;
    for (const auto& info : group->AddTaskList())
      if (info && named(info->mTask)) ++count;
    return count;
  }
  // Texts in the order the common window holds its boxes, so a comparison with a list checks
  // number, order and wording at once, and an empty list means no box is up.
  std::vector<std::string> Boxes() {
    std::vector<std::string> out;
    for (QmUIMessageBox* box : Common()->GetMsgBox()) out.push_back(box->MessageText());
    return out;
  }
  // Answers each box with OK and then gives the closing thirty frames, so that the next case of a
  // loop starts with no box of the last one.
  void CloseBoxes() {
    for (QmUIMessageBox* box : Common()->GetMsgBox()) box->OnButtonOk();
    h.Step(30);
  }
  // Begins the market mode, runs the queued window work and lets a few frames pass so the rows are
  // laid out. A missing window is just a soft failure here and null is returned, so callers assert
  // before using the result.
  QmUIWindowMarket* OpenMarket() {
    QmUIMode::Begin(eQmUIMode::Market, QmUIMode::useWindowTask);
    RunBatches();
    h.Step(3);
    QmUIWindowMarket* market = QmUIWindowMarket::Existing();
    EXPECT_NE(market, nullptr) << rt::TemplateData::LastError();
    return market;
  }
  // A tap on the shown market's first sell row in that state; false without one.
  static bool TapSellRow(QmUIWindowMarket* market, eMarketSlotState state) {
    // A window without its scroll view counts as having no such row; the caller's assertion then
    // reports the failure instead of a crash.
    if (!market || !market->MarketSellLayoutScrollView) return false;
    for (QmUILayoutMarketSlot* row : market->MarketSellLayoutScrollView->FindDrawItems<QmUILayoutMarketSlot>(true, false))
      if (auto d = row->GetDrawData<QmUILayoutMarketSlot::MarketSlotData>(); d && d->MarketSlotState == state) {
        // The click goes through the drawn row itself, so the row's link to its window is
        // exercised along with the window's reaction.
        row->OnDrawItemClick();
        return true;
      }
    return false;
  }
  // Reads the records behind the list, not the drawn rows, so it also works on a stall that was
  // filled but never shown. The cast relies on every record of this list being a MarketSlotData.
  static std::vector<eMarketSlotState> SellStates(QmUIWindowMarket* market) {
    std::vector<eMarketSlotState> states;
    for (const auto& record : market->ProductItemDatas)
      states.push_back(static_cast<QmUILayoutMarketSlot::MarketSlotData*>(record.get())->MarketSlotState);
    return states;
  }
  // Pairs of item id and number of sales in list order, taken from the records. As with the sell
  // rows, the cast relies on the list holding a single record type.
  static std::vector<std::pair<int32_t, int32_t>> ProductRows(QmUIWindowMarket* market) {
    std::vector<std::pair<int32_t, int32_t>> rows;
    for (const auto& record : market->SearchItemDatas) {
      auto* row = static_cast<QmUILayoutMarketProductSlot::ProductSlotData*>(record.get());
      rows.emplace_back(row->ItemId, row->SearchCount);
    }
    return rows;
  }
  // Sets the tab's own toggle instead of writing the current tab type, so the window's reaction to
  // a tab change runs as it would for a player. Does nothing if no handler has that type.
  static void SwitchTab(QmUIWindowMarket* market, eMarketTabType tab) {
    for (QmUIMarketTabHandler* handler : market->GetGameObject()->GetComponentsInChildren<QmUIMarketTabHandler>(true))
      if (handler->m_TabType == tab) handler->GetGameObject()->GetComponent<rt::ui::UIToggle>()->Set(true, true);
  }
  // Adds a stack to the bag but leaves the count of free slots as it is; a test that needs a full
  // bag sets that separately.
  void AddStack(int32_t itemId, int32_t count) {
    User().Inventory->StackItemList.push_back(std::make_shared<CDInventoryStackItem>(itemId, count));
  }
  // Walks the player's path to the sell window: market, item choice, then the window for the given
  // entry. Each opening is queued work, so the batches run after each one and the windows stack in
  // that order, which the tests of the way back depend on. Returns null if the market mode does
  // not begin.
  QmUIWindowMarketReady* OpenReady(std::shared_ptr<CDInventoryItem> item) {
    if (!QmUIMode::Begin(eQmUIMode::Market, QmUIMode::useWindowTask)) return nullptr;
    RunBatches();
    QmUIMode::WindowMarketSelect()->ShowMarketSelectWindow();
    RunBatches();
    QmUIMode::WindowMarketReady()->ShowMarketReadyWindow(std::move(item));
    RunBatches();
    h.Step(3);
    return QmUIWindowMarketReady::Existing();
  }
  // Keyed by player id. A seller missing from the map has no profile, and the sales list leaves
  // such a seller's sales out, so callers choose by the ids they pass which sales can show.
  static QmUIWindowMarketSearch::Profiles Profiles(const std::vector<std::string>& ids) {
    QmUIWindowMarketSearch::Profiles profiles;
    for (const std::string& id : ids) {
      auto profile = std::make_shared<UserBriefProfile>();
      profile->playerId = id;
      profile->nickname = "nick-" + id;
      profiles[id] = profile;
    }
    return profiles;
  }

  // Of a grid of points over the middle of a window's item square, those drawn in a model's blue.
  int BlueInItemSquare(QmUIWindow* window, QmUIBaseItemSlotInfo* slot) {
    // The window has to be painted and drawn for some frames before the screen is captured.
    windows_test::Paint(window->GetGameObject());
    h.Step(10);
    auto pic = rt::ui::UIRenderer::CaptureScreen();
    // Minus one satisfies neither check made of the result, at least 6 with the model and exactly
    // 0 without it, so a failed capture cannot pass as a picture without blue.
    if (!pic) return -1;
    // Takes the place from the icon's transform even while the icon is hidden behind a model, so
    // the same square is sampled in both cases.
    const rt::Vector3 at = rt::ui::UICamera::FindCameraForLayer(window->GetGameObject()->Layer())
                               ->cachedCamera()
                               ->WorldToScreenPoint(slot->m_ItemIconSprite->GetTransform()->Position());
    int blue = 0;
    // Five offsets on each axis, from 20 pixels before the centre to 20 after it, make 25 sampled
    // points.
    for (int dy = -20; dy <= 20; dy += 10)
      for (int dx = -20; dx <= 20; dx += 10) {
        const rt::Color32 px = pic->GetPixel32(static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy);
        // The chair's colour is 40, 90, 200: the blue exceeds red by 160 and green by 110, well
        // past the margins of 60 and 40, which leaves room for shading. The comparison adds 1 or 0
        // to the count.
        blue += px.b > px.r + 60 && px.b > px.g + 40;
      }
    return blue;
  }

  // Shared with the holding routine, which keeps its own reference and may outlive this fixture.
  std::shared_ptr<bool> release_ = std::make_shared<bool>(false);
};

// Opens the stall twice, first with no sale known and then with two. The first opening must not
// ask the server, the second must ask and lay out the rows when the answer comes.
TEST_F(MarketWindowsTest, TheStallListsFreeSlotsThenSalesThenTheAddSlotAndAsksTheServerOnlyWhenItMust) {
  HoldRequestQueue();
  // No sale known: shown from the stall context without a request.
  QmUIWindowMarket* market = OpenMarket();
  ASSERT_NE(market, nullptr);
  ASSERT_TRUE(Shown(eQmWindowType::Market_Main));
  EXPECT_EQ(Requested("QmRequest._Get_Market_MyList"), 0);
  // Five free slots from expansion step 1, and one add slot because the table has a step 2 to buy.
  std::vector<eMarketSlotState> empty(5, eMarketSlotState::SignUp);
  empty.push_back(eMarketSlotState::AddSlot);
  EXPECT_EQ(SellStates(market), empty);
  EXPECT_EQ(market->m_CommisionRateMessageLabel->text(), "Fee 10%");
  QmUIMode::End(eQmUIMode::Market, QmUIMode::useWindowTask);
  RunBatches();
  EXPECT_TRUE(market->ProductItemDatas.empty()) << "the lists go with the mode";

  // Known sales: the own list is asked first and its answer shows the stall.
  CDMarket::Get()->AddOrvikMarketSale(Sale("s1", "me", 1, 31, 100, 2));
  CDMarket::Get()->AddOrvikMarketSale(Sale("s2", "me", 2, 33, 10, 1));
  OpenMarket();
  EXPECT_EQ(Requested("QmRequest._Get_Market_MyList"), 1);
  // Stands for the answer, since the real request is held in the queue. The window is the same
  // object as in the first opening, so the earlier pointer still serves.
  CDMarket::Get()->MySalesChanged();
  // Two sales in five slots leave three free. The free ones come first, then the sales, with state
  // 1 as Normal and state 2 as already sold, and the add slot closes the list.
  const std::vector<eMarketSlotState> want = {eMarketSlotState::SignUp, eMarketSlotState::SignUp,
                                              eMarketSlotState::SignUp, eMarketSlotState::Normal,
                                              eMarketSlotState::IsAlreadySell, eMarketSlotState::AddSlot};
  EXPECT_EQ(SellStates(market), want);
  EXPECT_EQ(market->ProductItems.size(), want.size());
  EXPECT_FALSE(CDMarket::Get()->IsOpenMarket);
}

// Checks the two matching rules side by side. A single letter is judged by its first occurrence in
// the name, which must begin a word; a longer text may match anywhere, in the name as written or
// with its spaces removed.
TEST_F(MarketWindowsTest, ANameMatchesByItsFirstLetterOccurrenceOrByAnyLongerPartWithOrWithoutSpaces) {
  struct Case {
    const char* name;
    const char* search;
    bool match;
  };
  // Traced through: A in Red Apple first occurs after the space and matches, while p first occurs
  // inside Apple and does not. In bread rope the first r is inside bread, so the one that begins
  // rope is never considered. The text dA appears just in the joined form RedApple, and Rd in
  // neither form, because its letters are not adjacent.
  for (const Case& c : {Case{"Red Apple", "R", true}, Case{"Red Apple", "A", true},  // begins the second word
                        Case{"Red Apple", "p", false},                                // first one inside a word
                        Case{"Bread", "d", false},                                    // the name's last letter
                        Case{"Tea Tin", "T", true}, Case{"bread rope", "r", false},  // a later word does not count
                        Case{"Red Apple", "dA", true},                                // only without the space
                        Case{"Red Apple", "edA", true}, Case{"Red Apple", "apple", false},  // letter case counts
                        Case{"Red Apple", "Rd", false}, Case{"A", "A", true}, Case{"", "A", false}}) {
    SCOPED_TRACE(std::string(c.name) + " / " + c.search);
    EXPECT_EQ(QmUIWindowMarket::IsMatchName(rt::ToUtf16(c.name), rt::ToUtf16(c.search)), c.match);
  }
  // Thirty beans match: the first twenty of the list are asked, then ordered by sort index.
  std::vector<int32_t> want;
  // The limit is applied before the sorting. The first twenty matches are ids 101 to 120 with sort
  // indexes 999 down to 980, so ordering by index turns them round to 120 first and 101 last.
  // Sorting first would have given 130 to 111.
  for (int i = 20; i >= 1; --i) want.push_back(100 + i);
  EXPECT_EQ(QmUIWindowMarket::FindProductItems("Bean", 20), want);
  // Both apples match, and Green Apple leads with sort index 3 against Red Apple's 5, although its
  // id is the higher one.
  EXPECT_EQ(QmUIWindowMarket::FindProductItems("Apple", 20), (std::vector<int32_t>{34, 31}));
}

// Follows a search from the typed text to the product list: what is refused, what is sent, and how
// the answer becomes rows. The queue is held, so the test supplies the answer itself.
TEST_F(MarketWindowsTest, ASearchSendsOnlyAMatchingSpaceFreeTextAndItsAnswerListsEveryAskedItem) {
  HoldRequestQueue();
  QmUIWindowMarket* market = OpenMarket();
  ASSERT_NE(market, nullptr);
  SwitchTab(market, eMarketTabType::ProductPurchase);
  h.Step();
  ASSERT_EQ(market->m_CurrentTabType, eMarketTabType::ProductPurchase);
  ASSERT_TRUE(market->m_PurchaseTabRoot && market->m_SellTabRoot);
  EXPECT_TRUE(market->m_PurchaseTabRoot->ActiveSelf());
  EXPECT_FALSE(market->m_SellTabRoot->ActiveSelf());
  EXPECT_EQ(market->m_SearchLabel->text(), "Type a name");

  struct Case {
    const char* name;
    std::string text;
    int sent;
    bool failed;
  };
  // The case that sends stands last: its request stays in the held queue and would be counted by
  // any case after it. An empty text is simply ignored, whereas a text without a match raises the
  // message.
  for (const Case& c : {Case{"empty", "", 0, false}, Case{"no item", "Zebra", 0, true},
                        Case{"two words typed apart", "Red Ap ple", 1, false}}) {
    SCOPED_TRACE(c.name);
    // Puts the search message back to its starting state, so that one case's failure is not read
    // as the next one's.
    CDMarket::Get()->SetSearchInfo(eSearchInfoState::SearchReady);
    market->m_SearchInput->SetValue(c.text);
    market->OnButton_SearchProduct();
    h.Step();
    EXPECT_EQ(Requested("QmRequest._Market_Product_List"), c.sent);
    // A failed search is one that shows the search info while that info is not a result; an
    // ignored empty text shows no such failure.
    EXPECT_EQ(CDMarket::Get()->IsShowSearchInfo() && !CDMarket::Get()->IsSearchResult(), c.failed);
    if (c.failed) {
      EXPECT_EQ(CDMarket::Get()->SeachInfoMessage(), std::optional<std::string>("No such item"));
    }
  }
  // The spaces are gone from the kept text as well: Red Ap ple was joined to RedApple, which
  // matches Red Apple with its space removed.
  EXPECT_EQ(market->CurrentSearchValue, "RedApple");

  auto summary = std::make_shared<SaleSummaryInfo>();
  summary->itemId = 31;
  summary->saleCount = 4;
  auto empty = std::make_shared<SaleSummaryInfo>();
  empty->itemId = 34;
  empty->saleCount = 0;
  // Handing the summaries to the context takes the place of the server's reply; the shown window
  // hears of it and builds its rows. An item with no sales keeps its row with a count of 0.
  CDMarket::Get()->SetSearchSummaries({summary, empty});
  EXPECT_EQ(ProductRows(market), (std::vector<std::pair<int32_t, int32_t>>{{31, 4}, {34, 0}}));
  EXPECT_EQ(market->SearchItems.size(), 2u);
  // Changes the count of the one matching row in place. The row itself stays, and so does the row
  // of item 34.
  market->SetCountSearchSlotByItemId(31, 0);
  EXPECT_EQ(ProductRows(market), (std::vector<std::pair<int32_t, int32_t>>{{31, 0}, {34, 0}}));
}

// The where-to-get opening searches the item's name as the market opens; a quick answer, come
// before the window shows, is listed all the same, and an earlier search's answer is not.
TEST_F(MarketWindowsTest, AWhereToGetOpeningListsItsSearchsAnswerEvenWhenItCameBeforeTheWindowShowed) {
  auto summary = [](int32_t itemId, int32_t count) {
    auto s = std::make_shared<SaleSummaryInfo>();
    s->itemId = itemId;
    s->saleCount = count;
    return s;
  };
  const DBC_ItemData* apple = DBC_ItemData::GetData(31, false);
  ASSERT_NE(apple, nullptr);
  HoldRequestQueue();  // the search stays queued (once: the queue takes no second of a name)
  // Runs the same opening twice, with the reply given once before and once after the window shows.
  // The rows must come out the same either way.
  for (const bool answered : {true, false}) {
    SCOPED_TRACE(answered ? "answered before the show" : "answered after it");
    CDMarket::Get()->SetSearchSummaries({summary(34, 9)});  // an earlier search's
    // Opened from another screen, as a mission's shortcut does: the market shows a frame later.
    ASSERT_TRUE(QmUIMode::Begin(eQmUIMode::Daily_Mission_Main, QmUIMode::useWindowTask));
    RunBatches();
    QmUIWindowMarket* market = QmUIMode::WindowMarketMain();
    ASSERT_NE(market, nullptr);
    // Called while the market window exists but is not shown yet, so the search is already under
    // way when the opening work runs in the batches below.
    market->ShowMarketWindowByGetItem(*apple);
    if (answered) CDMarket::Get()->SetSearchSummaries({summary(31, 4)});
    RunBatches();
    h.Step(3);
    ASSERT_TRUE(market->IsShowWindow());
    EXPECT_EQ(market->m_SearchInput->value(), std::string(apple->Name()));
    EXPECT_EQ(Requested("QmRequest._Market_Product_List"), 1);
    if (!answered) {
      // The context still holds the summary for item 34 at this point. It belongs to another
      // search, so the newly opened window must wait with an empty list.
      EXPECT_TRUE(ProductRows(market).empty()) << "the earlier search's answer is listed";
      CDMarket::Get()->SetSearchSummaries({summary(31, 4)});
    }
    EXPECT_EQ(ProductRows(market), (std::vector<std::pair<int32_t, int32_t>>{{31, 4}}));
    EXPECT_EQ(market->SearchItems.size(), 1u);
    // Both modes end, the market first and then the screen below it, so the second pass opens from
    // the same starting point.
    QmUIMode::End(eQmUIMode::Market, QmUIMode::useWindowTask);
    RunBatches();
    QmUIMode::End(eQmUIMode::Daily_Mission_Main, QmUIMode::useWindowTask);
    RunBatches();
    h.Step(3);
  }
}

// Return in the search field searches as the search button does.
TEST_F(MarketWindowsTest, ReturnInTheSearchFieldSearchesTheTypedName) {
  HoldRequestQueue();
  QmUIWindowMarket* market = OpenMarket();
  ASSERT_NE(market, nullptr);
  SwitchTab(market, eMarketTabType::ProductPurchase);
  h.Step();
  rt::ui::UIInput* input = market->m_SearchInput.Get();
  ASSERT_NE(input, nullptr);
  // The field must be selected first, or the typed text and the Return key would have no field to
  // go to.
  input->SetSelected(true);
  rt::sdk::TouchKeyboard::Type(u"Apple");
  // A frame for the field to take in the typed text before Return is pressed; the search reads the
  // field's value.
  h.Step();
  rt::InputDevice::KeyTap(rt::KeyCode::Return);
  h.Step(2);
  EXPECT_EQ(Requested("QmRequest._Market_Product_List"), 1);
  EXPECT_EQ(market->CurrentSearchValue, "Apple");
  EXPECT_FALSE(input->isSelected()) << "the keyboard closes";
}

// Covers the life of the recent words: filling the buttons, searching by a tap, hiding the widget,
// and the buttons falling silent once the market is hidden.
TEST_F(MarketWindowsTest, TheRecentKeywordsFillTheirButtonsAndATapSearchesTheWord) {
  HoldRequestQueue();
  // Set before the market opens, so the words are there when the purchase tab first shows its
  // keyword buttons.
  CDMarket::Get()->MarketKeywordList = std::vector<std::string>{"Rope", "Apple"};
  QmUIWindowMarket* market = OpenMarket();
  ASSERT_NE(market, nullptr);
  SwitchTab(market, eMarketTabType::ProductPurchase);
  h.Step();
  EXPECT_TRUE(CDMarket::Get()->IsShowKeywordWidget());
  std::vector<QmUIMarketKeywordHandler*> buttons =
      market->m_KeywordAlign->GetGameObject()->GetComponentsInChildren<QmUIMarketKeywordHandler>(true);
  // The template has six buttons however many words there are. With two words, two are active and
  // the others are hidden, which is why the loop below filters by activity.
  ASSERT_EQ(buttons.size(), 6u);
  std::vector<std::string> shown;
  for (QmUIMarketKeywordHandler* b : buttons)
    if (b->GetGameObject()->ActiveSelf()) shown.push_back(b->KeywordLabel->text());
  EXPECT_EQ(shown, (std::vector<std::string>{"Rope", "Apple"}));

  // The second button carries Apple, in the order of the keyword list. The tap fills the search
  // field and sends the search in one go.
  buttons[1]->SearchMarketItemByKeyword();
  h.Step();
  EXPECT_EQ(market->m_SearchInput->value(), "Apple");
  EXPECT_EQ(Requested("QmRequest._Market_Product_List"), 1);
  EXPECT_FALSE(CDMarket::Get()->IsShowKeywordWidget()) << "a search hides the words";

  CDMarket::Get()->MarketKeywordList = std::vector<std::string>{};
  // Asks for the widget explicitly; with an empty list the request to show it is declined.
  market->OnButton_ShowKeywordWidget();
  EXPECT_FALSE(CDMarket::Get()->IsShowKeywordWidget()) << "no words, no widget";

  // Hidden, the market hears the keyword buttons no more.
  QmUIMode::End(eQmUIMode::Market, QmUIMode::useWindowTask);
  RunBatches();
  ASSERT_FALSE(Shown(eQmWindowType::Market_Main));
  // The first button still carries Rope. Since the market stopped listening when it was hidden,
  // the field must not take the word, and the one request counted below is the earlier search for
  // Apple.
  buttons[0]->SearchMarketItemByKeyword();
  h.Step();
  EXPECT_NE(market->m_SearchInput->value(), "Rope");
  EXPECT_EQ(Requested("QmRequest._Market_Product_List"), 1);
}

// The tutorial's market steps drive the real market: its sell tab shown, then the keyword
// searched.
TEST_F(MarketWindowsTest, TheTutorialsMarketStepsShowTheSellTabAndSearchTheKeyword) {
  HoldRequestQueue();
  // No OpenMarket here: the tutorial step has to bring up the market by itself and end on its sell
  // tab.
  QmTutorialWindows::MarketShowSellTab();
  RunBatches();
  h.Step(3);
  ASSERT_TRUE(Shown(eQmWindowType::Market_Main));
  QmUIWindowMarket* market = QmUIWindowMarket::Existing();
  ASSERT_NE(market, nullptr);
  EXPECT_EQ(market->m_CurrentTabType, eMarketTabType::ProductSell);
  QmTutorialWindows::MarketSearch("Apple");
  h.Step();
  EXPECT_EQ(market->m_SearchInput->value(), "Apple");
}

// A push updates the sale in the context wherever the player is, but the stall's rows are rebuilt
// only on the player's own field. A sale id that matches none of the own sales changes nothing,
// not even the buyer's stored name.
TEST_F(MarketWindowsTest, ASalePushMarksTheOwnSaleSoldAndRebuildsTheStallOnlyAtHome) {
  struct Case {
    const char* name;
    std::string saleId;
    bool friendHome;
    int32_t state;
    bool rowSold;
  };
  // The third case separates the two effects: while visiting, the sale's state turns to 2 but the
  // row still reads Normal.
  for (const Case& c : {Case{"at home", "s1", false, 2, true}, Case{"an unknown sale", "s9", false, 1, false},
                        Case{"while visiting", "s1", true, 2, false}}) {
    SCOPED_TRACE(c.name);
    // Clears the sold state and the buyer's name left by the case before. It also clears the slot
    // information, so the expansion step is set again right after.
    ResetTradeSingletons();
    CDMarket::Get()->SetMyMarketSlotInfo(1);
    CDMarket::Get()->AddOrvikMarketSale(Sale("s1", "me", 1, 31, 100, 2));
    QmUIWindowMarket* market = QmUIMode::WindowMarketMain();
    ASSERT_NE(market, nullptr);
    // Lays out the stall's records without showing the window, so there are rows to compare before
    // and after the push.
    market->SetMarketMyList();
    FieldWorldSeam().Install(std::make_shared<VisitWorld>(c.friendHome));
    QmMarketApplySalePush(c.saleId, "buyer-7", "Mina", "https://img.example/p.png");
    EXPECT_EQ(CDMarket::Get()->GetOrvikMySales().front()->state, c.state);
    EXPECT_EQ(CDMarket::Get()->GetSellerNickName("buyer-7"), c.state == 2 ? "Mina" : "");
    // With one sale in five slots the first four rows are free, so index 4 is the sale.
    EXPECT_EQ(SellStates(market).at(4), c.rowSold ? eMarketSlotState::IsAlreadySell : eMarketSlotState::Normal);
  }
}

// The cancel fee is 5 percent of the whole sale: ten pieces at 100 make 1,000 and the fee is 50.
// The cases stand on either side of that limit, and the one that sends is last because its request
// stays in the queue.
TEST_F(MarketWindowsTest, ACancelNeedsGoldForTheFeeAndRoomInTheDressRoom) {
  HoldRequestQueue();
  ASSERT_NE(OpenMarket(), nullptr);
  QmUIWindowMarketProductDetail* detail = QmUIMode::WindowMarketProductDetail();
  ASSERT_NE(detail, nullptr) << rt::TemplateData::LastError();
  EXPECT_EQ(detail->m_CommisionRateMessageLabel->text(), "Cancel fee 5%");
  struct Case {
    const char* name;
    int32_t item;
    int64_t gold;
    bool dressRoomFull;
    int sent;
    std::vector<std::string> boxes;
  };
  for (const Case& c : {Case{"49 gold for a fee of 50", 31, 49, false, 0, {"Not enough gold."}},
                        Case{"a shirt with the dress room full", 32, 5000, true, 0, {}},
                        Case{"50 gold", 31, 50, false, 1, {}}}) {
    SCOPED_TRACE(c.name);
    SetGold(c.gold);
    User().Inventory->SetIsDressRoomInvenFull(c.dressRoomFull);
    // Each case shows a sale with its own id, on the same window object as the case before.
    QmUIMode::WindowMarketProductDetail()->ShowMarketProductDetailWindow(Sale("c-" + std::string(c.name), "me", 1, c.item, 100, 10));
    RunBatches();
    ASSERT_TRUE(Shown(eQmWindowType::Market_Info));
    EXPECT_EQ(detail->m_PriceLabel->text(), "1,000");
    detail->OnButton_MarketProdectCancel();
    h.Step();
    EXPECT_EQ(Requested("QmRequest._Orvik_Market_Cancel"), c.sent);
    // A full dress room may be answered by the expansion popup or by the plain message. Either one
    // counts, as long as no cancel was sent.
    if (c.dressRoomFull)
      EXPECT_TRUE(Shown(eQmWindowType::invenroty_popup_expand) || Boxes() == std::vector<std::string>{"Dress room full."});
    else
      EXPECT_EQ(Boxes(), c.boxes);
    CloseBoxes();
  }
}

// Each market popup keeps the window it opens over from the finger: a tap on a button of that
// window, at a point of it outside the popup, leaves the window as it was; once the popup is
// closed the same tap takes.
TEST_F(MarketWindowsTest, EveryMarketPopupKeepsATapOffTheWindowBehindIt) {
  // Five popups are tried in turn. Each entry names the popup, opens it over its window, finds a
  // button of that window to tap, and says what must still hold while the popup is up.
  HoldRequestQueue();
  AddStack(31, 5);
  QmUIWindowMarket* market = OpenMarket();
  ASSERT_NE(market, nullptr);
  // The camera that draws the interface is what turns a button's position into the point to tap.
  rt::Camera* ui = QmCamera::UICamera();
  ASSERT_NE(ui, nullptr);
  const QmUIWindowMarketSearch::Profiles profiles = Profiles({"p1"});
  auto tabOf = [&](eMarketTabType type) -> rt::GameObject* {
    for (QmUIMarketTabHandler* handler : market->GetGameObject()->GetComponentsInChildren<QmUIMarketTabHandler>(true))
      if (handler->m_TabType == type) return handler->GetGameObject();
    return nullptr;
  };
  // Gives null both when the window does not exist and when it has no child at that path, so a
  // caller has a single thing to check.
  auto child = [](QmUIWindow* window, const char* path) -> rt::GameObject* {
    return window ? window->GetGameObject()->FindChild(path) : nullptr;
  };

  const windows_test::PopupOverWindow cases[] = {
      {"the own sale's details over the stall", eQmWindowType::Market_Info,
       [&]() -> QmUIWindow* {
         SwitchTab(market, eMarketTabType::ProductSell);
         CDMarket::Get()->AddOrvikMarketSale(Sale("s1", "me", 1, 31, 100, 2));
         QmUIMode::WindowMarketProductDetail()->ShowMarketProductDetailWindow(CDMarket::Get()->GetOrvikMySales().front());
         return QmUIWindowMarketProductDetail::Existing();
       },
       [&] { return tabOf(eMarketTabType::ProductPurchase); },
       [&] { return market->m_CurrentTabType == eMarketTabType::ProductSell; }},
      {"the sales list over the search", eQmWindowType::Market_Sale_Info,
       [&]() -> QmUIWindow* {
         // The purchase tab is chosen first, so the tab behind the popup is the sell tab and a tap
         // getting through would visibly change the current tab.
         SwitchTab(market, eMarketTabType::ProductPurchase);
         QmUIMode::WindowMarketSearch()->ShowSearchProductWindow(31, {Sale("x1", "p1", 1, 31, 10, 1)}, &profiles, false);
         return QmUIWindowMarketSearch::Existing();
       },
       [&] { return tabOf(eMarketTabType::ProductSell); },
       [&] { return market->m_CurrentTabType == eMarketTabType::ProductPurchase; }},
      {"a sale's purchase over the sales list", eQmWindowType::popup_Market_Sale_Info,
       [&]() -> QmUIWindow* {
         SwitchTab(market, eMarketTabType::ProductPurchase);
         QmUIMode::WindowMarketSearch()->ShowSearchProductWindow(31, {Sale("x1", "p1", 1, 31, 10, 1)}, &profiles, false);
         // The sales list must really be shown before the purchase popup is asked for, since the
         // popup is to stand over it and the list's close button is the tap's target.
         RunBatches();
         QmUIMode::WindowMarketSearchDetail()->ShowMarketSearchDetailWindow("Mina", "", Sale("x1", "p1", 1, 31, 10, 1));
         return QmUIWindowMarketSearchDetail::Existing();
       },
       [&] { return child(QmUIWindowMarketSearch::Existing(), "Btn_Close"); },
       [&] { return Shown(eQmWindowType::Market_Sale_Info); }},
      {"the stall's expansion over the stall", eQmWindowType::invenroty_popup_expand,
       [&]() -> QmUIWindow* {
         SwitchTab(market, eMarketTabType::ProductSell);
         QmUIWindowPopupExtend* extend = QmUIMode::WindowPopupExtend();
         if (extend) extend->ShowMarketExtendWindow();
         return extend;
       },
       [&] { return tabOf(eMarketTabType::ProductPurchase); },
       [&] { return market->m_CurrentTabType == eMarketTabType::ProductSell; }},
      {"the sell window over the item choice", eQmWindowType::Market_Ready,
       [&]() -> QmUIWindow* { return OpenReady(std::make_shared<CDInventoryItem>(31, 5)); },
       [&] { return child(QmUIWindowMarketSelect::Existing(), "Btn_Back"); },
       [&] { return Shown(eQmWindowType::Market_Select); }},
  };
  // The shared check gets this fixture's own ways to tap, to step frames and to ask whether a
  // window is shown, so it works here without knowing the market.
  windows_test::ExpectEachPopupKeepsATapOff(
      [&] { return ui; }, cases,
      {[&](float x, float y) { Tap(x, y); },
       [&](int frames) {
         RunBatches();
         h.Step(frames);
       },
       [&](eQmWindowType type) { return Shown(type); },
       [] {},
       // Each button's own tap leads back to the stall, where the next popup opens.
       [&] {
         RunBatches();
         h.Step(3);
         // Asserted, because the next popup would otherwise be opened over the wrong window and
         // fail for a reason that is hard to read.
         ASSERT_TRUE(Shown(eQmWindowType::Market_Main));
       }});
}

// The server's sale rates at their extremes: the price bounds stay whole numbers of at least 1,
// the minimum below the maximum and the slider's steps their count; the listing sends a price
// within them.
TEST_F(MarketWindowsTest, ServerRatesAtTheirExtremesKeepTheSalePriceWholeAndPositive) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* name;
    float minRate, maxRate;
    int32_t min, max;
  };
  // The item sells at 100, so a rate of 1.111 gives 111.1 and a bound of 112, and a rate of 10
  // gives 1000. An unusable minimum falls to 1. A maximum that is unusable or below the minimum
  // takes the minimum's value, as with 1.111 and 1e30, where both end at 112.
  const Case cases[] = {
      {"rates of 1e30", 1e30f, 1e30f, 1, 1},
      {"a maximum of 1e30", 1.111f, 1e30f, 112, 112},
      {"NaN", kNaN, kNaN, 1, 1},
      {"infinities", kInf, -kInf, 1, 1},
      {"negative rates", -1.0f, -10.0f, 1, 1},
      {"zero rates", 0.0f, 0.0f, 1, 1},
      {"a maximum below the minimum", 10.0f, 1.111f, 1000, 1000},
  };
  AddStack(31, 5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rates are set before the window opens, because the bounds are worked out when an item is
    // shown in it.
    QmServerConstants::Get()->SetMARKET_MIN_SELL_PRICE_RATE(c.minRate);
    QmServerConstants::Get()->SetMARKET_MAX_SELL_PRICE_RATE(c.maxRate);
    QmUIWindowMarketReady* ready = OpenReady(std::make_shared<CDInventoryItem>(31, 5));  // sell price 100
    ASSERT_NE(ready, nullptr);
    CDMarketReady* context = CDMarketReady::Get();
    EXPECT_EQ(context->PriceMinValue, c.min);
    EXPECT_EQ(context->PriceMaxValue, c.max);
    // One step for each whole price, both ends included, so a range closed to a single price still
    // has one step and never zero.
    EXPECT_EQ(ready->m_PriceSlider->numberOfSteps, c.max - c.min + 1);
    // Both ends, the middle, and the largest float below 1, where rounding could push the price
    // just past its maximum.
    for (float value : {0.0f, 0.5f, 0.99999994f, 1.0f}) {
      ready->m_PriceSlider->SetValue(value);
      EXPECT_GE(context->PriceValue(), c.min) << value;
      EXPECT_LE(context->PriceValue(), c.max) << value;
    }
    // The mode ends after each case so that the next one opens the sell window afresh under its
    // own rates.
    QmUIMode::End(eQmUIMode::Market, QmUIMode::useWindowTask);
    RunBatches();
  }
}

// Goes through the sell window's controls on five apples: the starting bounds, the recent price,
// the step buttons, the sliders and the sign-up, and then shows other entries in the same window.
TEST_F(MarketWindowsTest, TheSellWindowHoldsCountAndPriceWithinTheItemsBounds) {
  HoldRequestQueue();
  AddStack(31, 5);
  QmUIWindowMarketReady* ready = OpenReady(std::make_shared<CDInventoryItem>(31, 5));
  ASSERT_NE(ready, nullptr) << rt::TemplateData::LastError();
  ASSERT_TRUE(Shown(eQmWindowType::Market_Ready));
  CDMarketReady* context = CDMarketReady::Get();
  EXPECT_EQ(context->PriceMinValue, 112);
  EXPECT_EQ(context->PriceMaxValue, 1000);
  // From 112 to 1000 with both ends included: 1000 minus 112 plus 1 is 889.
  EXPECT_EQ(ready->m_PriceSlider->numberOfSteps, 889);
  EXPECT_EQ(context->PriceValue(), 112) << "no earlier sale: the minimum";
  EXPECT_FALSE(ready->m_CurrentSalePriceWidget->ActiveSelf());
  EXPECT_EQ(context->CountMaxValue(), 5) << "five owned of a stack of 99";
  EXPECT_EQ(context->RecentSalePriceText(), std::optional<std::string>("-"));
  EXPECT_EQ(Requested("QmRequest._Get_RecentMarketSaleSummary"), 1);
  EXPECT_EQ(ready->m_CommisionRateMessageLabel->text(), "Sale fee 10%");

  // The recent price 0 does nothing; another seller's price is held within this item's bounds.
  ready->OnButton_SetRecentPrice();
  EXPECT_EQ(context->PriceValue(), 112);
  // 2000 is above the maximum and comes down to 1000, 50 is below the minimum and goes up to 112,
  // and 640 lies between them and is taken as it is.
  for (const auto& [recent, price] : std::vector<std::pair<int32_t, int32_t>>{{2000, 1000}, {50, 112}, {640, 640}}) {
    context->SetRecentSalePrice(recent);
    ready->OnButton_SetRecentPrice();
    EXPECT_EQ(context->PriceValue(), price) << recent;
  }
  // The 1000 step stops at the maximum.
  ready->OnButton_PriceChangeUnit_Thousand();
  EXPECT_TRUE(ready->m_1000UnitToggledObject->ActiveSelf());
  EXPECT_FALSE(ready->m_1UnitToggledObject->ActiveSelf());
  // From 900 a full step of 1000 would reach 1900. The result is held at 1000, and with the price
  // at its maximum the add button is disabled.
  context->SetPriceInfo(900, 112, 1000);
  ready->OnButton_AddPriceValue();
  EXPECT_EQ(context->PriceValue(), 1000);
  EXPECT_FALSE(context->IsEnableAddPriceButton());
  // The count starts at 1, so two taps make 3. At a price of 1000 the reward reads 3000, the plain
  // product, with the fee not taken off.
  ready->OnButton_AddCountValue();
  ready->OnButton_AddCountValue();
  EXPECT_EQ(context->CountValue(), 3);
  EXPECT_EQ(context->RewardValue(), 3000);
  // The slider reads back what the buttons set.
  ready->OnChange_CountValue();
  ready->OnChange_PriceValue();
  EXPECT_EQ(context->CountValue(), 3);
  EXPECT_EQ(context->PriceValue(), 1000);

  ready->OnButton_Market_Signup();
  h.Step();
  EXPECT_EQ(Requested("QmRequest._Market_SignUp"), 1);

  // Count bounds and the owned text of other entries.
  struct Case {
    const char* name;
    int32_t item, owned, max;
    std::string have;
  };
  for (const Case& c : {Case{"a stack of 3 with 40 owned", 33, 40, 10, "40"},
                        Case{"1200 owned", 31, 1200, 99, "999+"}}) {
    SCOPED_TRACE(c.name);
    // The apples from the start of the test are removed first, so the owned count is that of the
    // case alone.
    User().Inventory->StackItemList.clear();
    AddStack(c.item, c.owned);
    // Shown again without closing, as when another entry is chosen; bounds and owned text must
    // follow the new entry. For the apples the stack of 99 is the limit despite 1200 owned, and a
    // count past 999 is shortened in the text.
    ready->ShowMarketReadyWindow(std::make_shared<CDInventoryItem>(c.item, c.owned));
    EXPECT_EQ(context->CountMaxValue(), c.max);
    EXPECT_EQ(context->HaveItemCount(), std::optional<std::string>(c.have));
  }
}

// The count belongs in two places, once in the owned line and once on the item's slot, and must
// not appear twice within the line.
TEST_F(MarketWindowsTest, TheSellWindowsOwnedLineShowsTheCountOnceAndTheSlotCarriesTheEntrysCount) {
  HoldRequestQueue();
  AddStack(31, 12);
  QmUIWindowMarketReady* ready = OpenReady(std::make_shared<CDInventoryItem>(31, 12));
  ASSERT_NE(ready, nullptr) << rt::TemplateData::LastError();
  rt::GameObject* owned = ready->GetGameObject()->FindChild("Owned");
  ASSERT_NE(owned, nullptr);
  std::vector<std::string> texts;
  // Collects each label below the owned line, so a second label repeating the number would make
  // the list longer and fail the comparison.
  for (rt::ui::UILabel* label : owned->GetComponentsInChildren<rt::ui::UILabel>(true)) texts.push_back(label->text());
  EXPECT_EQ(texts, (std::vector<std::string>{"Owned", "12"}));
  ASSERT_TRUE(ready->m_ItemCountLabel);
  EXPECT_EQ(ready->m_ItemCountLabel->text(), "12") << "the entry's count still shows, on the item's slot";
}

// Two starting states of the sell window: a price remembered from an earlier sale, and an item
// that cannot be stacked.
TEST_F(MarketWindowsTest, AStoredSalePriceStartsThePriceAndADressRoomItemSellsOneAtATime) {
  HoldRequestQueue();
  // The key is csp followed by the item id, here 31, and the price is stored as text. It has to be
  // there before the window opens, since the starting price is chosen then; 500 lies within 112 to
  // 1000 and is used unchanged.
  ASSERT_TRUE(QmNetworkEtcData::Get()->SetValue("MarketKeyword", "csp31", std::string("500"), "test"));
  AddStack(31, 5);
  QmUIWindowMarketReady* ready = OpenReady(std::make_shared<CDInventoryItem>(31, 5));
  ASSERT_NE(ready, nullptr);
  EXPECT_EQ(CDMarketReady::Get()->PriceValue(), 500);
  EXPECT_TRUE(ready->m_CurrentSalePriceWidget->ActiveSelf());

  auto shirt = std::make_shared<CDInventoryUniqItem>();
  shirt->SetItem_ID(32);
  shirt->Item_UniqueKey = 9001;
  // The same window now takes a unique item, identified by its own key. With a maximum of 1 there
  // is no range to slide over, so the count slider rests at its end.
  ready->ShowMarketReadyWindow(shirt);
  EXPECT_EQ(CDMarketReady::Get()->CountMaxValue(), 1);
  EXPECT_EQ(ready->m_CountSlider->value(), 1.0f) << "pinned to its end";
  EXPECT_EQ(ready->GetCurrentMarketCount(), 1);
}

// The item choice has two ways out. Back leads to the stall within the market mode, close leaves
// the market altogether. Both are tried from the same free slot.
TEST_F(MarketWindowsTest, TheSelectWindowsBackReturnsToTheStallAndCloseEndsTheMarket) {
  HoldRequestQueue();
  AddStack(31, 5);
  // Two shirts, one with avatar id 0 and one with 3. The one that belongs to an avatar counts as
  // worn and cannot be offered for sale.
  for (int32_t avatar : {0, 3}) {
    auto shirt = std::make_shared<CDInventoryUniqItem>();
    shirt->SetItem_ID(32);
    shirt->Item_UniqueKey = 100 + avatar;
    shirt->AvatarId = avatar;
    User().Inventory->UniqueItemList.push_back(shirt);
  }
  QmUIWindowMarket* market = OpenMarket();
  ASSERT_NE(market, nullptr);
  h.Step(2);
  // The market's free place opens the item choice.
  ASSERT_TRUE(TapSellRow(market, eMarketSlotState::SignUp));
  RunBatches();
  QmUIWindowMarketSelect* select = QmUIWindowMarketSelect::Existing();
  ASSERT_NE(select, nullptr) << rt::TemplateData::LastError();
  ASSERT_TRUE(Shown(eQmWindowType::Market_Select));
  EXPECT_EQ(select->LayoutItems.size(), 1u) << "the material tab lists the apples only";
  select->UpdateMarketSelectTabByType(Ref_ItemType::CLOTHITEM);
  EXPECT_EQ(select->LayoutItems.size(), 1u) << "the worn shirt is left out";

  select->OnButton_Back();
  RunBatches();
  EXPECT_TRUE(Shown(eQmWindowType::Market_Main));
  // The way back lays the stall out again without asking the server, as no own sale is known.
  EXPECT_EQ(Requested("QmRequest._Get_Market_MyList"), 0);
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Market);

  ASSERT_TRUE(TapSellRow(market, eMarketSlotState::SignUp));
  RunBatches();
  select->OnButton_Close();
  RunBatches();
  EXPECT_FALSE(Shown(eQmWindowType::Market_Select));
  EXPECT_FALSE(Shown(eQmWindowType::Market_Main));
}

TEST_F(MarketWindowsTest, TheSelectWindowsShortLastRowStartsAtTheLeftLikeTheFullRowAboveIt) {
  HoldRequestQueue();
  // Ten different beans give ten entries, which is one full line of eight and a last line of two.
  for (int32_t bean = 101; bean <= 110; ++bean) AddStack(bean, 2);
  QmUIWindowMarket* market = OpenMarket();
  ASSERT_NE(market, nullptr);
  h.Step(2);
  ASSERT_TRUE(TapSellRow(market, eMarketSlotState::SignUp));
  RunBatches();
  h.Step(2);
  QmUIWindowMarketSelect* select = QmUIWindowMarketSelect::Existing();
  ASSERT_NE(select, nullptr) << rt::TemplateData::LastError();
  ASSERT_EQ(select->LayoutItems.size(), 10u);
  // Leftmost x of each drawn row's line, keyed by the line's height.
  std::map<int, float> leftOfLine;
  for (QmUILayoutMarketSelectSlot* row :
       select->MarketSelectLayoutScrollView->FindDrawItems<QmUILayoutMarketSelectSlot>(true, false)) {
    const rt::Vector3 at = row->GetTransform()->LocalPosition();
    // Heights are rounded to whole units before they serve as a key, so rows that differ by a
    // fraction still count as one line.
    const int line = static_cast<int>(std::lround(at.y));
    auto [it, added] = leftOfLine.emplace(line, at.x);
    // The line is already known, so the smaller x is kept; at the end each entry holds the left
    // edge of its line, whatever order the rows were found in.
    if (!added) it->second = std::min(it->second, at.x);
  }
  ASSERT_EQ(leftOfLine.size(), 2u) << "eight on the first line, two on the second";
  // Half a unit of tolerance for the layout's arithmetic. A centred last line would start much
  // further to the right than that.
  EXPECT_NEAR(leftOfLine.begin()->second, leftOfLine.rbegin()->second, 0.5f);
}

TEST_F(MarketWindowsTest, TheSalesListLeavesOutOwnBlockedAndNamelessSellersAndAppliesTheFilterOnRefresh) {
  HoldRequestQueue();
  ASSERT_TRUE(QmNetwork::Get());
  QmNetwork::Get()->SetUserID("me");
  // Blocking works in both directions: players this user blocked and players who blocked this user
  // are both left out.
  CDFriend::Get()->BlockOrvikPlayerIds = {"blocked"};
  CDFriend::Get()->BlockerOrvikPlayerIds = {"blocker"};
  ASSERT_NE(OpenMarket(), nullptr);
  QmUIWindowMarketSearch::Sales sales;
  std::vector<std::string> sellers;
  // Of twenty sales, numbers 0 to 2 are the player's own, 3 and 4 are from blocked relations, and
  // 19 will lack a profile. That leaves 5 to 18, which is fourteen.
  for (int i = 0; i < 20; ++i) {
    std::string seller = i < 3 ? "me" : i == 3 ? "blocked" : i == 4 ? "blocker" : "p" + std::to_string(i);
    sales.push_back(Sale("x" + std::to_string(i), seller, 1, 31, 10, i + 1));
    sellers.push_back(seller);
  }
  sellers.pop_back();  // the last seller has no profile
  QmUIWindowMarketSearch::Profiles profiles = Profiles(sellers);
  QmUIWindowMarketSearch* search = QmUIMode::WindowMarketSearch();
  ASSERT_NE(search, nullptr) << rt::TemplateData::LastError();
  search->ShowSearchProductWindow(31, sales, &profiles, false);
  RunBatches();
  ASSERT_TRUE(Shown(eQmWindowType::Market_Sale_Info));
  EXPECT_EQ(search->SearchItemDatas.size(), 14u);
  EXPECT_EQ(search->LayoutItems.size(), 14u);
  // The offset counts the sales received, not those shown, so the filtered ones are included and
  // it stands at 20 with fourteen rows.
  EXPECT_EQ(search->Offset, 20);

  // The filter waits for the refresh, which sends it.
  search->SetMinSearchCount(10);
  // Choosing a filter leaves the context's value at 1 until the refresh; the chosen 10 takes
  // effect together with the request.
  EXPECT_EQ(CDMarketSearch::Get()->CurrentMinSearchCount, 1);
  search->OnButton_RefreshSearch();
  h.Step();
  EXPECT_EQ(CDMarketSearch::Get()->CurrentMinSearchCount, 10);
  EXPECT_EQ(Requested("QmRequest._Market_Product_Detail"), 1);
  // A refresh with none left keeps the window with its message.
  search->ShowSearchProductWindow(31, {}, &profiles, true);
  EXPECT_TRUE(Shown(eQmWindowType::Market_Sale_Info));
  EXPECT_TRUE(CDMarketSearch::Get()->IsShowSearchMessageWidget());
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Nothing left."}));
  CloseBoxes();

  // A bought sale leaves the list.
  search->ShowSearchProductWindow(31, sales, &profiles, true);
  CDMarketSearch::Get()->SaleGone("x5");
  // Sale x5 is the first that passes the filtering, so fourteen rows become thirteen.
  EXPECT_EQ(search->SearchItemDatas.size(), 13u);
}

// The replies tell the market contexts: the shown stall lays out its sell rows and search
// results again, the sales list and the sale popup open on their contexts' asks, and the shown
// list lets a bought sale go. A hidden window hears none of it.
// "Sell this item" from the sales list opens the sell window over it; leaving the sell window
// comes back to the same list, its rows still there.
TEST_F(MarketWindowsTest, TheSalesListKeepsItsRowsAcrossAVisitToTheSellWindow) {
  HoldRequestQueue();
  AddStack(31, 5);
  ASSERT_NE(OpenMarket(), nullptr);
  QmUIWindowMarketSearch::Sales sales = {Sale("s1", "p1", 1, 31, 10, 1), Sale("s2", "p2", 1, 31, 12, 2)};
  QmUIWindowMarketSearch::Profiles profiles = Profiles({"p1", "p2"});
  QmUIWindowMarketSearch* search = QmUIMode::WindowMarketSearch();
  ASSERT_NE(search, nullptr) << rt::TemplateData::LastError();
  search->ShowSearchProductWindow(31, sales, &profiles, false);
  RunBatches();
  ASSERT_TRUE(Shown(eQmWindowType::Market_Sale_Info));
  // Counts rows that are really drawn. The records can survive the visit while the view comes back
  // without its rows, so both are checked at the end.
  auto drawnRows = [&] {
    return search->MarketSearchLayoutScrollView->FindDrawItems<QmUILayoutMarketSearchSlot>(true, false).size();
  };
  ASSERT_EQ(drawnRows(), 2u);

  search->OnButton_Registration();
  RunBatches();
  h.Step(3);
  QmUIWindowMarketReady* ready = QmUIWindowMarketReady::Existing();
  ASSERT_TRUE(ready && ready->IsShowWindow()) << "the sell window opens";
  EXPECT_FALSE(Shown(eQmWindowType::Market_Sale_Info));
  // Closing the sell window by itself, without ending a mode, is what leads back to the list it
  // was opened from.
  QmUIWindow::CloseWindow(ready);
  RunBatches();
  h.Step(3);
  ASSERT_TRUE(Shown(eQmWindowType::Market_Sale_Info)) << "the way back leads to the sales list";
  EXPECT_EQ(search->SearchItemDatas.size(), 2u);
  EXPECT_EQ(drawnRows(), 2u) << "the list came back empty";
}

// Drives the windows purely through their contexts' signals. The same signals are sent while the
// windows are shown and while they are hidden, and only the shown ones may react.
TEST_F(MarketWindowsTest, TheStallAndTheSalesListFollowTheirContextsOnlyWhileShown) {
  using S = eMarketSlotState;
  HoldRequestQueue();
  QmUIWindowMarket* market = OpenMarket();
  ASSERT_NE(market, nullptr);
  CDMarket* stall = CDMarket::Get();
  // Adding a sale changes the context's data but signals nothing, so the rows below still show
  // five free slots until MySalesChanged is called.
  stall->AddOrvikMarketSale(Sale("s1", "me", 1, 31, 100, 2));
  EXPECT_EQ(SellStates(market), (std::vector<S>{S::SignUp, S::SignUp, S::SignUp, S::SignUp, S::SignUp, S::AddSlot}))
      << "nothing told yet";
  // The own-sale popup (a cancel's) stands over the stall, which still hears its context.
  QmUIWindowMarketProductDetail* detail = QmUIMode::WindowMarketProductDetail();
  ASSERT_NE(detail, nullptr);
  detail->ShowMarketProductDetailWindow(stall->GetOrvikMySales().front());
  RunBatches();
  ASSERT_TRUE(Shown(eQmWindowType::Market_Info));
  stall->MySalesChanged();
  EXPECT_EQ(SellStates(market), (std::vector<S>{S::SignUp, S::SignUp, S::SignUp, S::SignUp, S::Normal, S::AddSlot}));
  QmUiServices::CloseWindow(eQmWindowType::Market_Info);
  RunBatches();
  EXPECT_FALSE(Shown(eQmWindowType::Market_Info)) << "closed by type";
  // Step 2 gives six slots and is the last one in the table, so the add slot disappears: five free
  // slots and the one sale.
  stall->SetMyMarketSlotInfo(2);
  stall->SlotsChanged();
  EXPECT_EQ(SellStates(market), (std::vector<S>{S::SignUp, S::SignUp, S::SignUp, S::SignUp, S::SignUp, S::Normal}));
  auto summary = std::make_shared<SaleSummaryInfo>();
  summary->itemId = 31;
  summary->saleCount = 4;
  stall->SetSearchSummaries({summary});
  EXPECT_EQ(ProductRows(market), (std::vector<std::pair<int32_t, int32_t>>{{31, 4}}));

  QmUIMode::End(eQmUIMode::Market, QmUIMode::useWindowTask);
  RunBatches();
  ASSERT_FALSE(Shown(eQmWindowType::Market_Main));
  ASSERT_TRUE(market->ProductItemDatas.empty() && market->SearchItemDatas.empty());
  stall->MySalesChanged();
  stall->SlotsChanged();
  stall->SetSearchSummaries({summary});
  RunBatches();
  EXPECT_FALSE(Shown(eQmWindowType::Market_Main)) << "a hidden stall does not open itself";
  EXPECT_TRUE(market->ProductItemDatas.empty());
  EXPECT_TRUE(market->SearchItemDatas.empty());
  EXPECT_EQ(stall->SearchSummaries.size(), 1u) << "the context keeps what it was told";

  // The sales list opens on its ask, made by type when it was not made yet.
  ASSERT_NE(OpenMarket(), nullptr);
  // The ask carries the item, the sales and flags but no profiles. These are read from the stall's
  // context, so they must be there before the ask is raised, or the sellers would be nameless and
  // filtered out.
  stall->salesProfileInfo = Profiles({"p1", "p2"});
  CDMarketSearch::ShowAsk().Raise({31, {Sale("x1", "p1", 1, 31, 10, 1), Sale("x2", "p2", 1, 31, 10, 2)}, false});
  RunBatches();
  QmUIWindowMarketSearch* search = QmUIWindowMarketSearch::Existing();
  ASSERT_NE(search, nullptr);
  ASSERT_TRUE(Shown(eQmWindowType::Market_Sale_Info));
  EXPECT_EQ(search->SearchItemDatas.size(), 2u);
  CDMarketSearch::Get()->SaleGone("x1");
  EXPECT_EQ(search->SearchItemDatas.size(), 1u);
  QmUIWindow::CloseWindow(search);
  RunBatches();
  ASSERT_FALSE(Shown(eQmWindowType::Market_Sale_Info));
  // Sale x2 is still in the hidden list's records, so a list that went on listening would drop to
  // zero here.
  CDMarketSearch::Get()->SaleGone("x2");
  EXPECT_EQ(search->SearchItemDatas.size(), 1u) << "a hidden list hears nothing";

  // The sale popup opens on its ask with the seller it names.
  std::shared_ptr<UserMarketSale> sale = Sale("x2", "p2", 1, 31, 10, 2);
  CDMarketSearchDetail::ShowAsk().Raise({"Mina", "", sale});
  RunBatches();
  QmUIWindowMarketSearchDetail* popup = QmUIWindowMarketSearchDetail::Existing();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(Shown(eQmWindowType::popup_Market_Sale_Info));
  // The popup holds the very same sale object that was passed in the ask, not a copy of it.
  EXPECT_EQ(popup->CurrentSale, sale);
  ASSERT_TRUE(popup->m_NickNameLabel);
  EXPECT_EQ(popup->m_NickNameLabel->text(), "Mina");
}

// A purchase's item flies out from the sales list whether or not the list still shows (it is
// heard from when the list is made: a purchase at a visited stall too); a collected sale's gold
// flies only from the shown stall.
TEST_F(MarketWindowsTest, ABoughtItemFliesFromTheSalesListShownOrNotAndGoldOnlyFromTheShownStall) {
  // Records the amounts that fly out. It is set up before the first event so that none is missed.
  farming_windows_test::ExpeditionFlyOuts flyouts;
  HoldRequestQueue();
  ASSERT_NE(OpenMarket(), nullptr);
  ASSERT_NE(QmUIMode::WindowMarketSearch(), nullptr);  // made, never shown
  ASSERT_FALSE(Shown(eQmWindowType::Market_Sale_Info));
  // The amounts that fly are the 3 pieces and the 50 gold; the second figure given with the gold,
  // 5050, does not appear among the recorded values.
  CDMarketSearch::ItemBought(31, 3);
  CDMarket::Get()->GoldCollected(50, 5050);
  h.Step(2);
  EXPECT_EQ(flyouts.Values(), (std::vector<int64_t>{3, 50}));
  QmUIMode::End(eQmUIMode::Market, QmUIMode::useWindowTask);
  RunBatches();
  ASSERT_FALSE(Shown(eQmWindowType::Market_Main));
  CDMarket::Get()->GoldCollected(70, 5120);
  h.Step(2);
  EXPECT_EQ(flyouts.Values(), (std::vector<int64_t>{3, 50})) << "a hidden stall plays no gold";
}

// A first search differs from a refresh. When filtering leaves nothing, the list does not open at
// all, a message says so, and the stale count in the product list is set to 0.
TEST_F(MarketWindowsTest, AFirstSearchWithoutOtherSellersOpensNothingAndZeroesTheProductRow) {
  HoldRequestQueue();
  QmNetwork::Get()->SetUserID("me");
  QmUIWindowMarket* market = OpenMarket();
  ASSERT_NE(market, nullptr);
  auto summary = std::make_shared<SaleSummaryInfo>();
  summary->itemId = 31;
  summary->saleCount = 2;
  market->SetMarketSearchList({summary});
  QmUIWindowMarketSearch::Profiles profiles = Profiles({"me"});
  // The last argument says this is not a refresh. The one sale is the player's own and is filtered
  // out, although it has a profile.
  QmUIMode::WindowMarketSearch()->ShowSearchProductWindow(31, {Sale("o1", "me", 1, 31, 10, 1)}, &profiles, false);
  RunBatches();
  EXPECT_FALSE(Shown(eQmWindowType::Market_Sale_Info));
  EXPECT_EQ(ProductRows(market), (std::vector<std::pair<int32_t, int32_t>>{{31, 0}}));
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"None on sale"}));
}

// Walks through the reasons for refusing a purchase, one per case with the others passing, and
// ends with the one that goes through.
TEST_F(MarketWindowsTest, APurchaseIsSentOnlyWithinTheLimitWithTheCaptchaSolvedTheGoldAndTheRoom) {
  HoldRequestQueue();
  ASSERT_NE(OpenMarket(), nullptr);
  // The check number differs each time the window asks, so a case names a way of typing and the
  // text is built from the digits actually shown.
  enum class Typed { Nothing, LeadingSpace, OneMissing, Digits };
  struct Case {
    const char* name;
    int32_t left;
    bool captcha;
    Typed typed;
    int64_t gold;
    int32_t item;
    bool dressRoomFull;
    bool bagFull;
    int sent;
    std::vector<std::string> boxes;
  };
  // A second purchase of the same name would wait behind the first: the one sent comes last.
  for (const Case& c :
       {Case{"no purchases left", 0, false, Typed::Nothing, 5000, 31, false, false, 0, {"No purchases left."}},
        Case{"captcha not typed", 10, true, Typed::Nothing, 5000, 31, false, false, 0, {"Captcha wrong."}},
        Case{"captcha with a leading space", 10, true, Typed::LeadingSpace, 5000, 31, false, false, 0, {"Captcha wrong."}},
        Case{"captcha with a digit missing", 10, true, Typed::OneMissing, 5000, 31, false, false, 0, {"Captcha wrong."}},
        Case{"2 999 gold for 1 000 x 3", 10, false, Typed::Nothing, 2999, 31, false, false, 0, {"Not enough gold."}},
        Case{"a shirt with the dress room full", 10, false, Typed::Nothing, 5000, 32, true, false, 0, {}},
        Case{"apples with the bag full", 10, false, Typed::Nothing, 5000, 31, false, true, 0, {}},
        Case{"3 000 gold and the captcha typed", 10, true, Typed::Digits, 3000, 31, false, false, 1, {}}}) {
    SCOPED_TRACE(c.name);
    // All gates are set anew for each case, because the contexts live on from one case to the
    // next.
    CDMarket::Get()->SetTodayMarketPurchaseCount(c.left, false);
    SetGold(c.gold);
    User().Inventory->SetIsDressRoomInvenFull(c.dressRoomFull);
    User().Inventory->RemainInventorySlotCount = c.bagFull ? 0 : 10;
    // Must be set before the popup shows, since that is when the popup decides whether to bring up
    // the check number.
    CDCaptcha::Get()->SetIsCheckCaptcha(c.captcha);
    QmUIMode::WindowMarketSearchDetail()->ShowMarketSearchDetailWindow("[ff0000]Mina[-]", "", Sale("b1", "p1", 1, c.item, 1000, 3));
    RunBatches();
    QmUIWindowMarketSearchDetail* detail = QmUIWindowMarketSearchDetail::Existing();
    ASSERT_NE(detail, nullptr) << rt::TemplateData::LastError();
    ASSERT_TRUE(Shown(eQmWindowType::popup_Market_Sale_Info));
    // The price label shows the total, 1,000 times 3, and this is the amount the gold is measured
    // against: 2,999 is refused and 3,000 is enough.
    EXPECT_EQ(detail->m_PriceLabel->text(), "3,000");
    EXPECT_EQ(detail->m_NickNameLabel->text(), rt::ui::UIText::EscapeSymbols("[ff0000]Mina[-]"));
    EXPECT_NE(detail->m_NickNameLabel->text(), "[ff0000]Mina[-]") << "a name cannot open markup";
    if (c.captcha) {
      ASSERT_TRUE(detail->m_uiCaptcha->GetGameObject()->ActiveSelf());
      // An absent value becomes an empty text, which then fails the length check with a clear
      // message instead of an exception.
      const std::string digits = CDCaptcha::Get()->CaptchaValue().value_or("");
      ASSERT_EQ(digits.size(), 4u);
      // The last digits must match as typed: a space in front is not trimmed away, and the text
      // with its first digit cut off is refused too.
      const std::string typed = c.typed == Typed::Digits         ? digits
                                : c.typed == Typed::LeadingSpace ? " " + digits
                                : c.typed == Typed::OneMissing   ? digits.substr(1)
                                                                 : std::string();
      detail->m_uiCaptcha->m_inputCaptcha->SetValue(typed);
      // Called by hand after the value is set, so the window takes over the typed text before the
      // purchase button reads it.
      detail->OnChange_Captcha();
    }
    detail->OnButton_MarketProdectPurchase();
    h.Step();
    EXPECT_EQ(Requested("QmRequest._Orvik_Market_Purchase"), c.sent);
    if (c.dressRoomFull)
      EXPECT_TRUE(Shown(eQmWindowType::invenroty_popup_expand) || Boxes() == std::vector<std::string>{"Dress room full."});
    else if (c.bagFull)
      // The bag is at its largest here, so its full box shows (a smaller bag offers the extension).
      EXPECT_EQ(Boxes(), std::vector<std::string>{"No room in the bag."});
    else
      EXPECT_EQ(Boxes(), c.boxes);
    CloseBoxes();
    // The popup is closed so that the next case shows it anew and the check number is set up again
    // from its own flag.
    QmUIWindow::CloseWindow(detail);
    RunBatches();
  }
}

// A purchase that asks for the check number says so above it: the digits and the empty input do
// not stand alone, and the prompt keeps clear of them and of the purchases left.
TEST_F(MarketWindowsTest, ThePurchasesCheckNumberIsAskedForInWords) {
  HoldRequestQueue();
  ASSERT_NE(OpenMarket(), nullptr);
  CDMarket::Get()->SetTodayMarketPurchaseCount(10, false);
  CDCaptcha::Get()->SetIsCheckCaptcha(true);
  QmUIMode::WindowMarketSearchDetail()->ShowMarketSearchDetailWindow("Mina", "", Sale("b1", "p1", 1, 31, 1000, 3));
  RunBatches();
  h.Step(2);
  QmUIWindowMarketSearchDetail* detail = QmUIWindowMarketSearchDetail::Existing();
  ASSERT_NE(detail, nullptr) << rt::TemplateData::LastError();
  ASSERT_TRUE(detail->m_uiCaptcha->GetGameObject()->ActiveInHierarchy());
  rt::GameObject* root = detail->GetGameObject();
  rt::GameObject* prompt = root->FindChild("Captcha/Prompt");
  ASSERT_NE(prompt, nullptr) << "no words ask for the number";
  ASSERT_TRUE(prompt->ActiveInHierarchy());
  auto* words = prompt->GetComponent<rt::ui::UILabel>();
  ASSERT_NE(words, nullptr);
  EXPECT_FALSE(words->text().empty());
  // Vertical extents in the window's pixels: the prompt's printed line, and the parts around it.
  rt::Transform* space = detail->GetTransform();
  // Gives the lower and upper edge around the object's position, in the window's own space so that
  // the screen's scale does not matter. It takes the position as the vertical middle of the part.
  auto span = [space](rt::GameObject* go, float height) {
    const float y = space->InverseTransformPoint(go->GetTransform()->Position()).y;
    return std::pair<float, float>{y - height / 2, y + height / 2};
  };
  // Labels are measured by the text they actually print, not by the size of their box, which may
  // be larger.
  auto printed = [&span](rt::GameObject* go) { return span(go, go->GetComponent<rt::ui::UILabel>()->printedSize().y); };
  const auto said = printed(prompt), digits = printed(root->FindChild("Captcha/Digits")),
             left = printed(root->FindChild("Remain/Name"));
  const auto input = span(root->FindChild("Captcha/Input"),
                          static_cast<float>(root->FindChild("Captcha/Input")->GetComponent<rt::ui::UISprite>()->height()));
  // Heights grow upwards, so the prompt's lower edge must not lie below the upper edges of the
  // digits and the input, and its upper edge must stay under the purchases left.
  EXPECT_GE(said.first, std::max(digits.second, input.second)) << "the prompt over the number or its input";
  EXPECT_LE(said.second, left.first) << "the prompt over the purchases left";
  QmUIWindow::CloseWindow(detail);
  RunBatches();
}

// The sell window's search for other sellers opens their list over the market; closing the list
// goes back to the sell window on the same item, where an opening from elsewhere does not.
TEST_F(MarketWindowsTest, ClosingTheSellersListOpenedFromTheSellWindowReturnsToIt) {
  HoldRequestQueue();
  AddStack(31, 5);
  const auto profiles = Profiles({"p1"});
  // Both passes open the sell window and then the list over it. They differ in the ask's last flag
  // alone, so that flag decides where closing leads.
  for (bool fromSellWindow : {true, false}) {
    SCOPED_TRACE(fromSellWindow);
    QmUIWindowMarketReady* ready = OpenReady(std::make_shared<CDInventoryItem>(31, 5));
    ASSERT_NE(ready, nullptr) << rt::TemplateData::LastError();
    // The answer to the sell window's search: the item choice ends and the list shows.
    QmUIMode::End(eQmUIMode::Market_Select, QmUIMode::useWindowTask);
    CDMarket::Get()->salesProfileInfo = profiles;
    CDMarketSearch::ShowAsk().Raise({31, {Sale("x1", "p1", 1, 31, 10, 1)}, false, fromSellWindow});
    RunBatches();
    h.Step(3);
    QmUIWindowMarketSearch* search = QmUIWindowMarketSearch::Existing();
    ASSERT_NE(search, nullptr);
    ASSERT_TRUE(Shown(eQmWindowType::Market_Sale_Info));
    // The sell window must be gone before the close, or its being shown afterwards would prove
    // nothing.
    ASSERT_FALSE(Shown(eQmWindowType::Market_Ready));
    search->OnButton_Close();
    RunBatches();
    h.Step(3);
    EXPECT_FALSE(Shown(eQmWindowType::Market_Sale_Info));
    EXPECT_EQ(Shown(eQmWindowType::Market_Ready), fromSellWindow);
    // The item choice comes back together with the sell window, which restores the whole stack and
    // leaves the sell window's own way back intact.
    EXPECT_EQ(Shown(eQmWindowType::Market_Select), fromSellWindow);
    EXPECT_EQ(ready->CurrentItemId, 31);
    QmUIMode::End(eQmUIMode::Market, QmUIMode::useWindowTask);
    RunBatches();
    h.Step(3);
  }
}

// Every market window that shows one item, and the bag's sell popup, draws a furniture item as
// its model in the item's square and a plain item as its icon; the model goes when the same window shows a plain item.
TEST_F(MarketWindowsTest, EachItemWindowShowsAFurnituresModelAndAPlainItemsIcon) {
  constexpr int32_t kChair = 40, kCup = 41;
  // The name matches the chair's resource id in the item table, which is how the windows find the
  // model. The block's strong blue is the colour BlueInItemSquare looks for.
  QmPlacementTemplates::Register("market_chair", [] {
    return bench_support::BlockTemplate("market_chair", rt::Color32(40, 90, 200, 255), 0.9f);
  });
  HoldRequestQueue();
  ASSERT_NE(OpenMarket(), nullptr);
  const auto profiles = Profiles({"p1"});
  // What the checks need from windows of different types: the window itself, its model handler and
  // its item slot. The handler is kept as a plain component and cast later, and an entry left null
  // makes the assertion after show fail.
  struct View {
    QmUIWindow* window = nullptr;
    rt::Component* handler = nullptr;
    QmUIBaseItemSlotInfo* slot = nullptr;
  };
  struct Case {
    const char* name;
    std::function<View(int32_t item)> show;
  };
  const Case cases[] = {
      {"the own sale's details",
       [&](int32_t item) {
         QmUIWindowMarketProductDetail* w = QmUIMode::WindowMarketProductDetail();
         if (!w) return View{};
         w->ShowMarketProductDetailWindow(Sale("s-" + std::to_string(item), "me", 1, item, 100, 1));
         return View{w, w->m_ItemObjectHandler.Get(), w->m_BaseItemInfo.Get()};
       }},
      {"the sales of an item",
       [&](int32_t item) {
         QmUIWindowMarketSearch* w = QmUIMode::WindowMarketSearch();
         if (!w) return View{};
         w->ShowSearchProductWindow(item, {Sale("x-" + std::to_string(item), "p1", 1, item, 150, 1)}, &profiles, false);
         return View{w, w->m_ObjectHandler.Get(), w->m_BaseItemInfo.Get()};
       }},
      {"a sale's purchase",
       [&](int32_t item) {
         QmUIWindowMarketSearchDetail* w = QmUIMode::WindowMarketSearchDetail();
         if (!w) return View{};
         w->ShowMarketSearchDetailWindow("Mina", "", Sale("y-" + std::to_string(item), "p1", 1, item, 150, 1));
         return View{w, w->m_ItemObjectHandler.Get(), w->m_BaseItemInfo.Get()};
       }},
      {"the sell window",
       [&](int32_t item) {
         // The item choice is opened just once. On the second call, for the cup, it is already
         // shown and the sell window is simply given the new item.
         if (!Shown(eQmWindowType::Market_Select)) QmUIMode::WindowMarketSelect()->ShowMarketSelectWindow();
         RunBatches();
         QmUIWindowMarketReady* w = QmUIMode::WindowMarketReady();
         if (!w) return View{};
         w->ShowMarketReadyWindow(std::make_shared<CDInventoryItem>(item, 1));
         return View{w, w->m_ItemObjectHandler.Get(), w->m_BaseItemInfo.Get()};
       }},
      {"the bag's sell popup",
       [&](int32_t item) {
         QmUIWindowPopupItemSell* w = QmUIMode::WindowItemSell();
         // The popup can decline an item; an empty view then reports it as a failure of this case.
         if (!w || !w->ShowItemSellWindow(item, 1)) return View{};
         return View{w, w->m_ItemObjectHandler.Get(), w->m_BaseItemInfo.Get()};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    View v = c.show(kChair);
    RunBatches();
    h.Step(3);
    ASSERT_TRUE(v.window && v.slot && v.slot->m_ItemIconSprite) << rt::TemplateData::LastError();
    auto* handler = dynamic_cast<QmObjectHandler*>(v.handler);
    ASSERT_TRUE(handler) << "the window has no model view";
    QmFieldObject* model = handler->FieldObj();
    ASSERT_TRUE(model) << "no model of the chair";
    // Icon and model exclude each other: while the model is there the icon object is switched off,
    // and it must come on again for the plain item below.
    EXPECT_FALSE(v.slot->m_ItemIconSprite->GetGameObject()->ActiveSelf()) << "the model stands for the icon";
    // The model is drawn over the item's square.
    EXPECT_GE(BlueInItemSquare(v.window, v.slot), 6) << "the chair is not drawn in the item's square";

    // The same window is shown again without being closed in between, because the release of the
    // old model happens when the item changes.
    v = c.show(kCup);
    RunBatches();
    h.Step(3);
    // Asks the handler from the first showing, the one that held the chair, so a model left behind
    // there would be found.
    EXPECT_EQ(handler->FieldObj(), nullptr) << "the chair's model is released";
    EXPECT_TRUE(v.slot->m_ItemIconSprite->GetGameObject()->ActiveSelf()) << "a plain item shows its icon";
    EXPECT_EQ(BlueInItemSquare(v.window, v.slot), 0) << "no chair left over the cup";
  }
  // The template registry is not part of the fixture's teardown, so the entry is taken out here.
  QmPlacementTemplates::Unregister("market_chair");
}

// Checks the stall by its picture: after the window is painted, the colours at the two tabs must
// show the sell tab as the chosen one.
TEST_F(MarketWindowsTest, APictureOfTheStallShowsItsSlotsAndTheSellTabOn) {
  CDMarket::Get()->AddOrvikMarketSale(Sale("s1", "me", 1, 31, 100, 2));
  QmUIWindowMarket* market = QmUIMode::WindowMarketMain();
  ASSERT_NE(market, nullptr);
  CDMarket::Get()->IsOpenMarket = true;
  OpenMarket();
  ASSERT_TRUE(Shown(eQmWindowType::Market_Main));
  windows_test::Paint(market->GetGameObject());
  // A plain background of a known colour behind the window, so that nothing from a scene mixes
  // into the sampled points.
  BackdropCamera()->SetClearFlags(rt::CameraClearFlags::SolidColor);
  BackdropCamera()->SetBackgroundColor({0.3f, 0.5f, 0.45f, 1});
  h.Step(40);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, -390, 250), 0.95f, 0.7f, 0.3f)) << "the sell tab is on";
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, -180, 250), 0.35f, 0.38f, 0.5f)) << "the buy tab is off";
  windows_test::KeepPicture("QM_MARKET_MAIN_PNG");
}

}  // namespace
}  // namespace framework_test
