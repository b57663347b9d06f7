// Pictures of the guild search with two recommended guilds and of the timeline write window
// with a market card, made by the window manager from their templates and drawn by the
// software renderer.

#include "../../../framework_fixture.h"
#include "../../../windows_pictures.h"
#include "context/client_data.h"
#include "context/guild/cd_guild_office.h"
#include "context/level/cd_level_info.h"
#include "context/profile/cd_profile.h"
#include "context/social/cd_timeline_write.h"
#include "context/user/cd_user.h"
#include "foundation/neighbour_services.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/game_feed.h"
#include "gamedata/pets_shops/guild_level_table.h"
#include "gamedata/tables/ui_string.h"
#include "network/messages/guild_messages.h"
#include "network/messages/shared_records.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/social/qm_ui_layout_guild_join_slot.h"
#include "ui/windows/guild/qm_ui_window_guild_join.h"
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"

namespace framework_test {
namespace {

using windows_test::At;
using windows_test::Near;

// Drives two guild-related windows against a small in-memory game state and checks both the text
// they hold and a few pixels of the rendered screen. The fixture's constructor puts in place the
// current client data, the game tables and one text lookup, all of which must exist before a test
// asks the window manager for a window. The picture tests then fill a window, step the frame loop,
// set a flat backdrop, step again and capture the screen. One further test checks only the mode
// and the shown state. The destructor undoes the shared state, which is global and would otherwise
// reach the next test.
class GuildWindowsPictureTest : public FrameworkTest {
 protected:
  GuildWindowsPictureTest() {
    ClientData::SetCurrent(std::make_shared<ClientData>());
    CDUser& me = *ClientData::MyUser();
    me.LevelInfo->SetUserLevel(24);
    me.Profile->SetNickName(std::string("[FF0000]Mira"));
    me.Profile->SetUserGuildContribution(12500);
    // Each table is created before the inserts, and the rows are tied to values used below: item 3
    // is the item sold in the write window test, and the feed row supplies its description, share
    // price and tag.
    std::vector<std::string> sql = {
        DBC_CreateTableSql(DBC_MessageBox::TableInfo()), DBC_CreateTableSql(DBC_GameString::TableInfo()),
        DBC_CreateTableSql(DBC_UIString::TableInfo()), DBC_CreateTableSql(DBC_ItemData::TableInfo()),
        DBC_CreateTableSql(DBC_GameFeed::TableInfo()), DBC_CreateTableSql(DBC_GuildLevelTable::TableInfo()),
        "INSERT INTO ItemData (ItemId, ItemType, PlaceType, IconId, Name_Kor, Name_Eng, Name_Jpn) VALUES "
        "(3, 0, 0, 'white', 'Blue Shirt', 'Blue Shirt', 'Blue Shirt');",
        "INSERT INTO GameFeed (Value, Desc_Kor, Desc_Eng, Desc_Jpn, SharePriceType, SharePriceValue, Tag) VALUES "
        "(7, 'Selling {0}', 'Selling {0}', 'Selling {0}', 2, 3, '#Market|#{0}');",
        "INSERT INTO GuildLevelTable (GuildLevel, Member) VALUES (1, 10), (2, 20);",
    };
    gamedata_test::UseTextImage(sql);
    // The card's send title (game text 1097), as the client's text lookup gives it.
    GameStringSeam().Install(
        QmGameStringSource([](int row) { return row == 1097 ? std::string("Share your sale") : std::string(); }));
  }
  ~GuildWindowsPictureTest() override {
    // The windows and the common UI go first, while the client data is still current; only then is
    // that data cleared.
    QmUIGlobalWindowMgr::Reset();
    QmUIGlobalCommon::Reset();
    ClientData::SetCurrent(nullptr);
  }
  // A known flat colour behind the windows makes the sampled pixels predictable, including where a
  // window dims what lies behind it.
  void Backdrop() {
    BackdropCamera()->SetClearFlags(rt::CameraClearFlags::SolidColor);
    BackdropCamera()->SetBackgroundColor({0.5f, 0.7f, 0.45f, 1});
  }
  static std::shared_ptr<GuildProfile> Guild(const char* id, const char* name, int level, int members) {
    auto g = std::make_shared<GuildProfile>();
    g->id = std::string(id);
    g->name = std::string(name);
    g->desc = std::string("Growing together");
    g->masterNickName = std::string("Juno");
    g->level = level;
    g->memberCount = members;
    return g;
  }
};

TEST_F(GuildWindowsPictureTest, TheGuildSearchShowsThePlayerAndTheGuilds) {
  QmUIWindowGuildJoin* join = QmUIMode::WindowGuildJoin();
  ASSERT_NE(join, nullptr);
  QmUIWindow::ShowWindow(join);
  h.Step(5);
  // The list is filled by hand after the window is shown, so the scroll view has to be updated
  // explicitly to build its rows. Harbor's 10 members equal the table's Member value for level 1,
  // while Meadow Club's 12 stay below the 20 of level 2.
  CDGuildJoin::Get()->m_guildList = {Guild("g1", "Meadow Club", 2, 12), Guild("g2", "Harbor", 1, 10)};
  join->UpdateLayoutScrollView();
  windows_test::Paint(join->GetGameObject());
  Backdrop();
  h.Step(20);
  // The nickname shows as typed, markup and all.
  EXPECT_EQ(join->m_userName->text(), rt::ui::UIText::EscapeSymbols("[FF0000]Mira"));
  EXPECT_EQ(join->m_contribute->text(), "12,500");
  auto rows = join->m_guildLayoutScrollView->FindDrawItems<QmUILayoutGuildJoinSlot>(true, false);
  ASSERT_EQ(rows.size(), 2u);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  EXPECT_TRUE(Near(At(*pic, -420, -275), 0.36f, 0.72f, 0.34f)) << "the found button";
  // The dim leaves 55% of each backdrop channel, so (0.5, 0.7, 0.45) becomes about (0.275, 0.385,
  // 0.248).
  EXPECT_TRUE(Near(At(*pic, 0, 330), 0.5f * 0.55f, 0.7f * 0.55f, 0.45f * 0.55f))
      << "the backdrop above the window, under the window's dim";
  windows_test::KeepPicture("QM_GUILD_JOIN_PNG");
}

// The search's show, as the home menu's guild button runs it: its own mode shows it.
TEST_F(GuildWindowsPictureTest, TheHomeMenusGuildButtonOpensTheSearchInItsMode) {
  QmUIWindowGuildJoin* join = QmUIMode::WindowGuildJoin();
  ASSERT_NE(join, nullptr);
  // The show handler is called directly here, and the batches and frames are run before the mode
  // and the window are checked.
  join->OnShowWindow();
  RunBatches();
  h.Step(10);
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Guild_Unentered);
  EXPECT_TRUE(Shown(eQmWindowType::Guild_Join));
}

TEST_F(GuildWindowsPictureTest, TheWriteWindowShowsAMarketCard) {
  QmUIWindowTimelineWrite* write = QmUIMode::WindowTimelineWrite();
  ASSERT_NE(write, nullptr);
  h.Step(2);
  UserMarketSale sale;
  sale.itemId = 3;
  sale.itemCount = 4000;
  sale.itemPrice = 900000;
  write->SetGameFeedWrite_Market_Orvik(sale);
  h.Step(5);
  windows_test::Paint(write->GetGameObject());
  Backdrop();
  h.Step(20);
  ASSERT_TRUE(write->IsShowWindow());
  // The item's name replaces {0} in the feed row's "Selling {0}".
  EXPECT_EQ(CDTimelineWrite::Get()->Desc(), std::optional<std::string>("Selling Blue Shirt"));
  // The 3 is the feed row's SharePriceValue, not the sale's price of 900000.
  EXPECT_EQ(CDTimelineWrite::Get()->Price(), 3);
  EXPECT_EQ(CDTimelineWrite::Get()->Title(), std::optional<std::string>("Share your sale"));
  // The feed row's "#Market|#{0}" loses its hash signs, its bar becomes a comma, and the space in
  // "Blue Shirt" is dropped.
  EXPECT_EQ(write->GetTag(), "Market,BlueShirt");
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  EXPECT_TRUE(Near(At(*pic, 70, -275), 0.36f, 0.72f, 0.34f)) << "the write button";
  windows_test::KeepPicture("QM_TIMELINE_WRITE_PNG");
}

}  // namespace
}  // namespace framework_test
