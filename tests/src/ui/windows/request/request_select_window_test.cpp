// The request item select window: how a search text matches item names, the result limit and
// order, the six recent keywords (stored as etc data live), the quick move from an item that
// searches it and opens its registration, and the close that leaves both board modes.

#include <string>
#include <vector>

#include "context/trade/cd_request_windows.h"
#include "context/commerce/qm_trade_ports.h"
#include "foundation/ui_services/qm_util_modes.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "runtime/ui/controls/ui_input.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/handlers/qm_ui_tab_handlers.h"
#include "ui/slots/economy/qm_ui_layout_search_item_slot.h"
#include "ui/windows/request/qm_ui_window_request.h"
#include "ui/windows/request/qm_ui_window_request_ready.h"
#include "ui/windows/request/qm_ui_window_request_select.h"
#include "request_windows_fixture.h"

namespace framework_test {
namespace {

// The cases show two rules. A text of one character is judged at its first occurrence alone, which
// must open the name or follow a space: "A" sits at index 4 of "Red Apple", right after the space,
// and matches. A longer text may sit anywhere, also with the spaces removed, so "dA" is found in
// "RedApple". An empty text matches nothing.
TEST(RequestSelectNameMatch, TextsMatchByTheirLengthsRules) {
  struct Case {
    const char16_t* name;
    const char16_t* text;
    bool match;
  };
  const Case cases[] = {
      {u"Red Apple", u"Apple", true},       // inside the name
      {u"Red Apple", u"dA", true},          // across the space once spaces are gone
      {u"Red Apple", u"apple", false},      // letter case counts
      {u"Red Apple", u"R", true},           // the first character
      {u"Red Apple", u"A", true},           // first occurrence starts a word
      {u"Banana Apple", u"a", false},       // first occurrence inside a word, though a later one starts one
      {u"Big Top", u"p", false},            // only as the last character
      {u"Red  Apple", u" ", false},         // a space before a space
      {u"Chair", u"", false},
  };
  // The message narrows each UTF-16 unit to one char, which stays readable because these names are
  // plain ASCII.
  for (const Case& c : cases)
    EXPECT_EQ(QmRequestSelectNameMatches(c.name, c.text), c.match)
        << std::string(c.name, c.name + std::char_traits<char16_t>::length(c.name));
}

// Stands in for the trade requests and keeps, in order, the values sent for the keyword type.
// Other types are dropped, so the last entry is the latest stored keyword list.
class RecordingEtc : public QmNoTradeRequests {
 public:
  void SetEtcData(eEtcDataType type, std::string, std::string value) override {
    if (type == eEtcDataType::RequestKeyword) sent.push_back(value);
  }
  std::vector<std::string> sent;
};

class RequestSelectTest : public RequestWindowsTest {
 protected:
  // The base constructor has already loaded the tables without the stones, so they are loaded
  // again with them, and the derived game data is cleared and built after that; built earlier, it
  // could not hold the new rows.
  RequestSelectTest() {
    TradeRequestsSeam().Install(etc);
    // Twenty-two more tradable items named "Stone NN", sorted against their ids.
    std::string rows = "INSERT INTO ItemData (ItemId, ItemType, SellPriceValue, SortIndex, IsShow, IsTrade, Name_Jpn) VALUES ";
    // A comma precedes every row but the first. The first row is id 100 with sort index 100,
    // "Stone 10"; the last is id 121 with sort index 79, "Stone 31".
    for (int i = 0; i < 22; ++i)
      rows += (i ? "," : "") + std::string("(") + std::to_string(100 + i) + ", 0, 5, " + std::to_string(100 - i) +
              ", 1, 1, 'Stone " + std::to_string(10 + i) + "')";
    UseTables(rows + ";");
    QmNetGameData::Clear();
    QmNetGameData::Get()->InitGameData();
  }
  ~RequestSelectTest() override { QmNetGameData::Clear(); }
  // Uses EXPECT because a fatal assertion cannot leave a function that returns a value; callers
  // must check for null themselves.
  QmUIWindowRequestSelect* Open() {
    QmUIWindowRequestSelect* w = QmUIMode::WindowRequestSelect();
    EXPECT_NE(w, nullptr) << rt::TemplateData::LastError();
    if (!w) return nullptr;
    w->ShowRequestSelectWindow();
    RunBatches();
    return w;
  }
  // Entries of another row type are skipped, so the result tells the order of the item rows only.
  static std::vector<int32_t> Ids(const QmUIWindowRequestSelect& w) {
    std::vector<int32_t> ids;
    for (const auto& entry : w.ItemDatas)
      if (auto* row = dynamic_cast<QmUILayoutSearchItemSlot::ItemData*>(entry.get())) ids.push_back(row->ItemId);
    return ids;
  }
  std::shared_ptr<RecordingEtc> etc = std::make_shared<RecordingEtc>();
};

TEST_F(RequestSelectTest, ASearchListsTheFirstMatchesUpToTheLimitBySortIndex) {
  QmUIWindowRequestSelect* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(Shown(eQmWindowType::Request_Select));
  // All 22 stones match, and the limit keeps the twenty lowest ids, 100 to 119. Those are then
  // listed from id 119 (sort index 81) to id 100 (sort index 100). Ids 120 and 121 have the lowest
  // indices, 80 and 79, yet are missing, so the cut comes before the sort.
  w->SearchRequestItemByKeyword("Stone");
  std::vector<int32_t> want;
  for (int i = 19; i >= 0; --i) want.push_back(100 + i);  // the first twenty, by falling sort index
  EXPECT_EQ(Ids(*w), want);
  EXPECT_FALSE(CDRequestSelect::Get()->IsShowSearchInfo());

  w->SearchRequestItemByKeyword("Pebble");
  EXPECT_TRUE(w->ItemDatas.empty());
  EXPECT_TRUE(CDRequestSelect::Get()->IsShowSearchInfo());
  EXPECT_EQ(CDRequestSelect::Get()->SeachInfoMessage().value_or(""), "No such item");
}

TEST_F(RequestSelectTest, RecentKeywordsKeepSixNewestFirstAndAreStored) {
  QmUIWindowRequestSelect* w = Open();
  ASSERT_NE(w, nullptr);
  // Seven searches with six different texts: the second "Apple" moves to the front instead of
  // taking another place, so "Stone 1" is still held as the oldest.
  for (const char* k : {"Stone 1", "Stone 2", "Apple", "Gem", "Chair", "Stone 3", "Apple"}) w->SearchRequestItemByKeyword(k);
  EXPECT_EQ(CDRequestSelect::Get()->RequestKeywordList.value_or(std::vector<std::string>{}),
            (std::vector<std::string>{"Apple", "Stone 3", "Chair", "Gem", "Stone 2", "Stone 1"}));
  w->SearchRequestItemByKeyword("Stone 11");  // a seventh different keyword pushes out the oldest
  EXPECT_EQ(CDRequestSelect::Get()->RequestKeywordList->back(), "Stone 2");
  ASSERT_FALSE(etc->sent.empty());
  EXPECT_EQ(etc->sent.back(), "Stone 11|Apple|Stone 3|Chair|Gem|Stone 2|");

  w->OnButton_ShowKeywordWidget();
  EXPECT_TRUE(CDRequestSelect::Get()->IsShowKeywordWidget());
  ASSERT_EQ(w->m_KeywordList.size(), 6u);
  EXPECT_EQ(w->m_KeywordList[0]->KeywordLabel->text(), "Stone 11");
  w->SearchRequestItemByKeyword("Nothing here");
  EXPECT_EQ(etc->sent.back(), "Stone 11|Apple|Stone 3|Chair|Gem|Stone 2|") << "a failed search is not kept";
}

TEST_F(RequestSelectTest, AQuickMoveSearchesTheItemAndOpensItsRegistration) {
  QmUIWindowRequest* board = QmUIMode::WindowRequestMain();
  ASSERT_NE(board, nullptr);
  // The flag and the item must be set before the select window opens, since opening it is what
  // starts the quick move; the flag is expected to be down afterwards, so the move runs once.
  board->IsOpenGetItem = true;
  board->GetItemData = DBC_ItemData::GetData(3, false);
  QmUIWindowRequestSelect* w = Open();
  ASSERT_NE(w, nullptr);
  h.Step(5);
  EXPECT_EQ(w->m_SearchInput->value(), "Chair");
  EXPECT_EQ(Ids(*w), std::vector<int32_t>{3});
  EXPECT_TRUE(Shown(eQmWindowType::Request_Ready));
  EXPECT_EQ(QmUIMode::WindowRequestReady()->CurrentItemId, 3);
  EXPECT_FALSE(board->IsOpenGetItem);
}

TEST_F(RequestSelectTest, AFoundItemTappedOpensItsRegistrationWhileTheChoiceShowsAndNothingOnceHidden) {
  QmUIWindowRequestSelect* w = Open();
  ASSERT_NE(w, nullptr);
  w->SearchRequestItemByKeyword("Chair");
  RunBatches();
  h.Step(2);
  QmUILayoutSearchItemSlot* row = nullptr;
  for (QmUILayoutSearchItemSlot* r : w->GetGameObject()->GetComponentsInChildren<QmUILayoutSearchItemSlot>(false))
    if (r->mItemId == 3) row = r;
  ASSERT_NE(row, nullptr) << "the chair is listed";
  row->OnClickRequestSelect();
  RunBatches();
  EXPECT_TRUE(Shown(eQmWindowType::Request_Ready));
  EXPECT_EQ(QmUIMode::WindowRequestReady()->CurrentItemId, 3);
  QmUIWindow::CloseWindow(QmUIMode::WindowRequestReady());
  QmUIWindow::CloseWindow(w);
  RunBatches();
  h.Step(5);
  // Confirms that the first tap's window is gone; otherwise the last check could not tell a new
  // opening from the old one.
  ASSERT_FALSE(Shown(eQmWindowType::Request_Ready));
  row->OnClickRequestSelect();
  RunBatches();
  EXPECT_FALSE(Shown(eQmWindowType::Request_Ready)) << "a hidden choice hears no row";
}

TEST_F(RequestSelectTest, CloseLeavesTheSelectAndTheBoardModes) {
  ASSERT_TRUE(QmUIMode::Begin(eQmUIMode::Request, QmUIMode::useWindowTask));
  RunBatches();
  QmUIWindowRequestSelect* w = Open();
  ASSERT_NE(w, nullptr);
  // Without this check the expectation after the close could pass on a mode that was never
  // entered.
  ASSERT_TRUE(QmUtil::IsExistModeNow({eQmUIMode::Request_Select}));
  w->OnButton_Close();
  RunBatches();
  EXPECT_FALSE(QmUtil::IsExistModeNow({eQmUIMode::Request_Select}));
  EXPECT_FALSE(QmUtil::IsExistModeNow({eQmUIMode::Request}));
}

}  // namespace
}  // namespace framework_test
