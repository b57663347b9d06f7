// The guild search and the founding popup made from their templates over the loopback server:
// the name rules (by code point), the founding price and its refusal, the level gate, the
// search's length, joining and withdrawing, and the rows' full marks.

#include <gtest/gtest.h>

#include "../../../gamedata_support.h"
#include "../../../social_requests_fixture.h"
#include "../windows_stage.h"
#include "src/label_captions.h"
#include "context/menu/cd_menu_window_asks.h"
#include "context/guild/cd_guild_office.h"
#include "context/level/cd_level_info.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/pets_shops/guild_level_table.h"
#include "gamedata/tables/game_string.h"
#include "gamedata/tables/message_box.h"
#include "gamedata/tables/ref_message_box.h"
#include "gamedata/tables/ui_string.h"
#include "runtime/engine/input/input.h"
#include "runtime/sdk/touch_keyboard.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/controls/ui_input.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/social/qm_ui_layout_guild_join_slot.h"
#include "ui/windows/guild/qm_ui_window_guild_join.h"
#include "characters/handler/qm_object_handler.h"
#include "context/character/cd_char.h"
#include "context/user/cd_user.h"

namespace {

using namespace Quenmar::GameData;

constexpr const char* kCreate = "dovrel_game://v1/guild/create";
constexpr const char* kJoin = "dovrel_game://v1/guild/join/try";
constexpr const char* kCancel = "dovrel_game://v1/guild/join/cancle";
constexpr const char* kSearch = "dovrel_game://v1/guild/search";

class GuildJoinWindowTest : public SocialRequestsTest {
 protected:
  void SetUp() override {
    SocialRequestsTest::SetUp();
    std::string script;
    for (const auto* info : {&DBC_GuildLevelTable::TableInfo(), &DBC_MessageBox::TableInfo(),
                             &DBC_UIString::TableInfo(), &DBC_GameString::TableInfo()})
      script += DBC_CreateTableSql(*info);
    script += "INSERT INTO GuildLevelTable (GuildLevel, Member) VALUES (1, 10), (2, 20);";
    ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, gamedata_test::MakeImage(script)));
    stage_ = std::make_unique<windows_test::WindowStage>();
    join_ = stage_->Make<QmUIWindowGuildJoin>("UI/Guild_Join");
    build_ = stage_->Make<QmUIWindowGuildBuildPopup>("UI/Guild_Name_Edit");
    ASSERT_TRUE(join_ && build_);
    Frames(2);
  }
  void TearDown() override {
    stage_.reset();
    SocialRequestsTest::TearDown();
  }
  CDProfile& Profile() { return *ClientData::MyUser()->Profile; }
  int32_t LastBox() { return Ui().Shown().empty() ? 0 : Ui().Shown().back()->Spec().textId; }
  void Answer(QmMsgBoxAnswer answer) {
    ASSERT_FALSE(Ui().Shown().empty());
    Ui().Shown().back()->Close(answer);
    Frames(2);
  }
  void TypeName(const std::string& name) {
    build_->m_inputName->SetValue(name);
    Frames(1);
  }
  bool Sent(const char* uri, size_t count) {
    return Pump([&] { return Bodies(uri).size() >= count; });
  }
  std::vector<QmUILayoutGuildJoinSlot*> Rows() {
    return join_->m_guildLayoutScrollView->FindDrawItems<QmUILayoutGuildJoinSlot>(true, false);
  }

  std::unique_ptr<windows_test::WindowStage> stage_;
  QmUIWindowGuildJoin* join_ = nullptr;
  QmUIWindowGuildBuildPopup* build_ = nullptr;
};

TEST_F(GuildJoinWindowTest, TheFoundButtonTakesTwoToTenUnits) {
  struct Case {
    const char* name;
    bool enabled;
  };
  // Checked before the popup shows, then at every change.
  QmUIWindow::ShowWindow(build_);
  Frames(3);
  EXPECT_FALSE(build_->m_btnBuild->isEnabled());
  const Case cases[] = {{"a", false}, {"ab", true}, {"abcdefghij", true}, {"\xF0\xA0\x80\x8B", true}, {"", false}};
  for (const Case& c : cases) {
    TypeName(c.name);
    EXPECT_EQ(build_->m_btnBuild->isEnabled(), c.enabled) << c.name;
  }
}

// Names refused on the client never reach the server; characters above the basic plane pass
// their class whole.
TEST_F(GuildJoinWindowTest, NamesAreCheckedByCharacterBeforeTheConfirmation) {
  struct Case {
    const char* name;
    Ref_MessageBox box;
  };
  const Case cases[] = {
      {"", Ref_MessageBox::Input_GuildName_Failed_Blank},
      {"Sun Club", Ref_MessageBox::Input_GuildName_Failed_Blank},
      {"Sun!", Ref_MessageBox::Input_GuildName_Failed_Letter},  // punctuation is no allowed class
      {"x", Ref_MessageBox::Input_GuildName_Failed_Letter},     // too short
      {"\xF0\xA0\x80\x8B\xF0\xA0\x80\x8B", Ref_MessageBox::Input_GuildName_Confirm},  // two ext-B ideographs
      {"Sun9", Ref_MessageBox::Input_GuildName_Confirm},
  };
  for (const Case& c : cases) {
    TypeName(c.name);
    build_->OnButton_BuildGuild();
    EXPECT_EQ(LastBox(), static_cast<int32_t>(c.box)) << c.name;
    if (c.box == Ref_MessageBox::Input_GuildName_Confirm) {
      EXPECT_EQ(Ui().Shown().back()->Spec().inserts, std::vector<std::string>{c.name});
      Answer(QmMsgBoxAnswer::Cancel);
    }
  }
  ASSERT_TRUE(QueueIdle());
  EXPECT_TRUE(Bodies(kCreate).empty());
}

// The price is checked on the client; the server's refusal for the price names the same
// currency as the price.
TEST_F(GuildJoinWindowTest, FoundingIsPricedInItsOwnCurrency) {
  Profile().SetGold(100);
  TypeName("Meadow");
  build_->OnButton_BuildGuild();
  Answer(QmMsgBoxAnswer::OkYes);
  EXPECT_EQ(LastBox(), static_cast<int32_t>(Ref_MessageBox::NotEnough_Gold));
  ASSERT_TRUE(QueueIdle());
  EXPECT_TRUE(Bodies(kCreate).empty()) << "nothing sent for a short wallet";

  Profile().SetGold(9000000);
  Replies(R"({"replies": {"dovrel_game://v1/guild/create": {"data": {"errorCode": 302004}}}})");
  build_->OnButton_BuildGuild();
  Answer(QmMsgBoxAnswer::OkYes);
  ASSERT_TRUE(Sent(kCreate, 1));
  ASSERT_TRUE(QueueIdle());
  EXPECT_EQ(Text(Bodies(kCreate).back(), "name"), "Meadow");
  EXPECT_EQ(LastBox(), static_cast<int32_t>(Ref_MessageBox::NotEnough_Gold));
  EXPECT_EQ(Profile().Gold(), 9000000) << "the server charges, the client does not";
}

TEST_F(GuildJoinWindowTest, FoundingOpensOnlyFromLevelTwenty) {
  ClientData::MyUser()->LevelInfo->SetUserLevel(19);
  join_->OnButton_BuildGuild();
  EXPECT_EQ(LastBox(), static_cast<int32_t>(Ref_MessageBox::Create_Guild_Denied));
  ASSERT_TRUE(join_->m_msgBox);
  const size_t boxes = Ui().Shown().size();
  ClientData::MyUser()->LevelInfo->SetUserLevel(20);
  join_->OnButton_BuildGuild();
  EXPECT_EQ(Ui().Shown().size(), boxes) << "no refusal at level 20";
}

TEST_F(GuildJoinWindowTest, ASearchNeedsTwoUnits) {
  join_->m_inputGuildSearch->SetValue("M");
  join_->OnButton_SearchGuild();
  ASSERT_TRUE(QueueIdle());
  EXPECT_TRUE(Bodies(kSearch).empty());
  join_->m_inputGuildSearch->SetValue("Me");
  join_->OnButton_SearchGuild();
  ASSERT_TRUE(Sent(kSearch, 1));
  EXPECT_EQ(Text(Bodies(kSearch).back(), "searchString"), "Me");
  EXPECT_EQ(CDGuildJoin::Get()->searchString(), "Me");
}

TEST_F(GuildJoinWindowTest, ReturnInTheSearchFieldSearchesTheTypedName) {
  QmUIWindow::ShowWindow(join_);
  ASSERT_TRUE(Pump([&] { return !CDGuildJoin::Get()->GetGuildList().empty(); }));
  ASSERT_TRUE(QueueIdle());
  ASSERT_TRUE(Bodies(kSearch).empty());
  join_->m_inputGuildSearch->SetSelected(true);
  ASSERT_TRUE(join_->m_inputGuildSearch->isSelected());
  rt::sdk::TouchKeyboard::Type(u"Me");
  Frames(1);
  rt::InputDevice::KeyTap(rt::KeyCode::Return);
  Frames(2);
  ASSERT_TRUE(Sent(kSearch, 1));
  EXPECT_EQ(Text(Bodies(kSearch).back(), "searchString"), "Me");
}

// The recommended guilds become rows; a join and a withdrawal reach the server, the withdrawal
// only after a yes, and a guild reported full shows its disabled button.
TEST_F(GuildJoinWindowTest, RowsJoinWithdrawAndTurnFull) {
  QmUIWindow::ShowWindow(join_);
  ASSERT_TRUE(Pump([&] { return !CDGuildJoin::Get()->GetGuildList().empty(); }));
  ASSERT_TRUE(QueueIdle());
  join_->UpdateLayoutScrollView();
  Frames(3);
  ASSERT_EQ(Rows().size(), 1u);
  QmUILayoutGuildJoinSlot* row = Rows().front();
  EXPECT_TRUE(row->m_btnJoin->ActiveSelf());
  EXPECT_FALSE(row->m_btnDisable->ActiveSelf());

  // The row's buttons reach the search that lists it.
  row->OnButton_RequestGuildJoin();
  ASSERT_TRUE(Sent(kJoin, 1));
  ASSERT_TRUE(QueueIdle());
  EXPECT_EQ(Text(Bodies(kJoin).back(), "guildId"), "guild-1");
  join_->UpdateSlotState("guild-1");
  EXPECT_TRUE(row->m_btnCancel->ActiveSelf()) << "the pending guild offers the cancel";

  row->OnButton_RequestCancel();
  EXPECT_EQ(LastBox(), static_cast<int32_t>(Ref_MessageBox::Cancle_Guild_Admission));
  Answer(QmMsgBoxAnswer::Cancel);
  ASSERT_TRUE(QueueIdle());
  EXPECT_TRUE(Bodies(kCancel).empty());
  join_->CancelJoinGuild("guild-1");
  Answer(QmMsgBoxAnswer::OkYes);
  ASSERT_TRUE(Sent(kCancel, 1));

  join_->SetMaxMemberGuild("guild-1");
  ASSERT_TRUE(QueueIdle());
  Profile().SetGuildState(0);
  join_->UpdateSlotState("");
  EXPECT_TRUE(row->m_btnDisable->ActiveSelf());
  EXPECT_FALSE(row->m_btnJoin->ActiveSelf());

  // A hidden search hears no row.
  const size_t boxes = Ui().Shown().size();
  QmUIWindow::CloseWindow(join_);
  Frames(3);
  row->OnButton_RequestGuildJoin();
  row->OnButton_RequestCancel();
  ASSERT_TRUE(QueueIdle());
  EXPECT_EQ(Bodies(kJoin).size(), 1u);
  EXPECT_EQ(Ui().Shown().size(), boxes) << "no cancellation is asked";
}

// The guild replies reach the shown search through its context: the recommendation builds the
// rows, the join reply moves the row's buttons, a full guild disables its row; hidden, the search
// hears none of them.
TEST_F(GuildJoinWindowTest, TheSearchFollowsItsContextWhileShownAndHearsNothingHidden) {
  QmUIWindow::ShowWindow(join_);
  ASSERT_TRUE(Pump([&] { return !CDGuildJoin::Get()->GetGuildList().empty(); }));
  ASSERT_TRUE(QueueIdle());
  Frames(3);
  ASSERT_EQ(Rows().size(), 1u) << "the recommendation reply builds the rows";
  QmUILayoutGuildJoinSlot* row = Rows().front();
  row->OnButton_RequestGuildJoin();
  ASSERT_TRUE(Sent(kJoin, 1));
  ASSERT_TRUE(QueueIdle());
  EXPECT_TRUE(row->m_btnCancel->ActiveSelf()) << "the join reply moves the row's buttons";
  Profile().SetGuildState(0);
  Profile().SetGuildID(std::string());
  CDGuildJoin::Get()->GuildFull("guild-1");
  EXPECT_TRUE(row->m_btnDisable->ActiveSelf());
  EXPECT_FALSE(row->m_btnJoin->ActiveSelf());

  QmUIWindow::CloseWindow(join_);
  Frames(3);
  join_->m_guildLayoutScrollView->ClearLayout(false);
  CDGuildJoin::Get()->GuildListReplied();
  Frames(3);
  EXPECT_TRUE(Rows().empty()) << "hidden, the search builds no rows";
}

// The plaza's sign to the guild square asks for the join window by type: the window the presenter
// holds begins its mode and shows; one made beside it hears nothing.
TEST_F(GuildJoinWindowTest, TheJoinAskShowsTheWindowThePresenterHolds) {
  struct Holding final : QmHeadlessUiPresenter {
    bool IsHaveWindow(eQmWindowType type) override { return type == eQmWindowType::Guild_Join && held; }
    rt::Component* GetWindow(eQmWindowType type) override { return type == eQmWindowType::Guild_Join ? held : nullptr; }
    QmUIWindow* held = nullptr;
  };
  auto presenter = std::make_shared<Holding>();
  UiPresenterSeam().Install(presenter);
  GuildJoinAsk().Raise();
  Frames(2);
  EXPECT_FALSE(join_->IsShowWindow()) << "not the presenter's window";

  presenter->held = join_;
  GuildJoinAsk().Raise();
  Frames(2);
  EXPECT_TRUE(join_->IsShowWindow());
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Guild_Unentered);
}

// Beside the player's level, name and contribution stands her own avatar.
// The own card says what its numbers are: the level reads "Lv. 12", the guild contribution
// "Contribution 0", never bare numbers under the avatar.
TEST_F(GuildJoinWindowTest, TheOwnInfoCaptionsItsLevelAndContribution) {
  ClientData::MyUser()->LevelInfo->SetUserLevel(12);
  Profile().SetUserGuildContribution(1234);
  QmUIWindow::ShowWindow(join_);
  Frames(2);
  ASSERT_TRUE(join_->m_userLevel && join_->m_contribute);
  EXPECT_EQ(join_->m_userLevel->text(), "12");
  EXPECT_TRUE(CaptionedBefore(join_->m_userLevel.Get(), "Lv."));
  EXPECT_TRUE(CaptionedBefore(join_->m_contribute.Get(), "Contribution"));
}

TEST_F(GuildJoinWindowTest, TheOwnAvatarStandsBesideTheOwnInfo) {
  ClientData::MyUser()->Char = std::make_shared<CDChar>();
  std::vector<QmObjectHandler*> previews = join_->GetGameObject()->GetComponentsInChildren<QmObjectHandler>(true);
  ASSERT_EQ(previews.size(), 1u) << "the window has its avatar preview";
  QmUIWindow::ShowWindow(join_);
  Frames(2);
  EXPECT_NE(previews[0]->CustomCharLook, nullptr) << "showing takes the own look";
  EXPECT_EQ(previews[0]->DisplayType, QmObjectHandler::eDisplay::CustomCharWithID);
}

}  // namespace
