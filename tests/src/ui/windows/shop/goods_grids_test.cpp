// The market's and the shops' grids: a last line shorter than the lines above starts at the left,
// under the first column of a full line, as the item choice and the item shop's tabs do.

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../../../framework_fixture.h"
#include "context/client_data.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/tables/dbc_table_list.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/windows/market/qm_ui_window_market.h"
#include "ui/windows/market/qm_ui_window_market_stalls.h"
#include "ui/windows/shop/qm_ui_window_gift.h"
#include "ui/windows/shop/qm_ui_window_shop_cash.h"
#include "ui/windows/shop/qm_ui_window_shop_sets.h"

namespace framework_test {
namespace {

using namespace Quenmar::GameData;

// Checks that goods grids of the market and shop windows begin a short last line at the left edge.
// The fixture sets up empty game tables, the sample bundle and fresh client data, and one test
// then walks a table of windows and lists. Each list is laid out with one item more than a line
// holds, and the leftmost drawn positions of its two lines are compared.
class GoodsGridsTest : public FrameworkTest {
 protected:
  GoodsGridsTest() {
    std::vector<std::string> sql;
    // Every table is created without rows, so the derived game data can be built although the test
    // needs no goods of its own.
    for (const DBC_TableInfo* info : DBC_AllTables()) sql.push_back(DBC_CreateTableSql(*info));
    // Rows cached by an earlier test are dropped before the new image is put in place.
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
    gamedata_test::UseTextImage(sql);
    EXPECT_TRUE(UseSampleBundleFiles());
    QmNetGameData::Get()->InitGameData();
    ClientData::SetCurrent(std::make_shared<ClientData>());
  }
  ~GoodsGridsTest() override {
    // Windows go first, while the tables and client data they were built on still exist.
    QmUIGlobalWindowMgr::Reset();
    QmUIGlobalCommon::Reset();
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
    QmNetGameData::Clear();
    ClientData::SetCurrent(nullptr);
  }
};

// One grid: its window and the list in it.
struct Grid {
  const char* name;
  std::function<QmUIWindow*()> window;
  std::function<QmUILayoutScrollView*(QmUIWindow*)> list;
};

// Turns a member of any window class into one common signature. A window of another class gives
// null, which the test reports as a missing list.
template <class W>
std::function<QmUILayoutScrollView*(QmUIWindow*)> ListOf(rt::Ref<QmUILayoutScrollView> W::*member) {
  return [member](QmUIWindow* w) -> QmUILayoutScrollView* {
    auto* window = dynamic_cast<W*>(w);
    return window ? (window->*member).Get() : nullptr;
  };
}

TEST_F(GoodsGridsTest, AShortLastLineStartsUnderTheFirstColumnOfTheFullLineAbove) {
  const Grid grids[] = {
      {"the stall", [] { return static_cast<QmUIWindow*>(QmUIMode::WindowMarketMain()); },
       ListOf(&QmUIWindowMarket::MarketSellLayoutScrollView)},
      {"the market's search results", [] { return static_cast<QmUIWindow*>(QmUIMode::WindowMarketMain()); },
       ListOf(&QmUIWindowMarket::MarketPurchaseLayoutScrollView)},
      {"a friend's stall", [] { return static_cast<QmUIWindow*>(QmUIMode::WindowMarketFriend()); },
       ListOf(&QmUIWindowMarketFriend::MarketSellLayoutScrollView)},
      {"the cash shop", [] { return static_cast<QmUIWindow*>(QmUIMode::WindowShopCash()); },
       ListOf(&QmUIWindowShopCash::ShopItemLayout)},
      {"the gift shop", [] { return static_cast<QmUIWindow*>(QmUIMode::WindowGiftShop()); },
       ListOf(&QmUIWindowGiftShop::m_SlotLayout)},
      {"a season set's items", [] { return static_cast<QmUIWindow*>(QmUIMode::WindowShopSeasonOffInfo()); },
       ListOf(&QmUIWindowShopSeasonOffInfo::ShopSeasonOffItemLayout)},
  };
  for (const Grid& g : grids) {
    SCOPED_TRACE(g.name);
    QmUIWindow* window = g.window();
    ASSERT_NE(window, nullptr) << rt::TemplateData::LastError();
    QmUILayoutScrollView* list = g.list(window);
    ASSERT_NE(list, nullptr);
    // The list as it stands in the shown window, without the window's own records.
    window->GetGameObject()->SetActive(true);
    // Switches on the list and each parent below the window, since a list inside an inactive
    // parent would not be active in the scene.
    for (rt::Transform* t = list->GetTransform(); t && t != window->GetTransform(); t = t->Parent())
      t->GetGameObject()->SetActive(true);
    const int perLine = list->AutoLayoutItemCountForLine;
    // With a single column a line of one is already full, and the comparison would prove nothing.
    ASSERT_GE(perLine, 2);
    // With four columns this asks for five items: four fill the first line and one is left for the
    // second. Centred, that one would sit one and a half columns too far right.
    ASSERT_TRUE(list->AutoSettingLayout(false, perLine + 1, nullptr)) << "a full line and one more";
    list->RefreshScrollView(true, false);
    h.Step(2);
    // Leftmost x of each drawn line, keyed by the line's height.
    std::map<int, float> leftOfLine;
    for (QmUILayoutDrawItem* row : list->FindDrawItems<QmUILayoutDrawItem>(true, true)) {
      const rt::Vector3 at = row->GetTransform()->LocalPosition();
      // Rounding puts rows whose heights differ by a tiny fraction into one line. The smallest x
      // is kept because rows need not come in left-to-right order.
      auto [it, added] = leftOfLine.emplace(static_cast<int>(std::lround(at.y)), at.x);
      if (!added) it->second = std::min(it->second, at.x);
    }
    ASSERT_EQ(leftOfLine.size(), 2u) << "a full line and a line of one";
    EXPECT_NEAR(leftOfLine.begin()->second, leftOfLine.rbegin()->second, 0.5f);
    // Two rows of the table use different lists of the same market window, so each list is emptied
    // before the next one is tried.
    list->ClearLayout(false);
    window->GetGameObject()->SetActive(false);
    h.Step();
  }
}

}  // namespace
}  // namespace framework_test
