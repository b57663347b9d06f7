// The guild office, its management panel, introduction editor and list popups made from their
// templates over the loopback server: the buttons by member type, the panel switch asking for
// the join requests, leaving with the contribution question and its cash check, the
// introduction's close question, the disband group, stale kicks, the popups' rows and the
// square menu's way in.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "../../../gamedata_support.h"
#include "../../../social_requests_fixture.h"
#include "../../../windows_pictures.h"
#include "../stage_windows_presenter.h"
#include "../windows_stage.h"
#include "build_paths.h"
#include "context/guild/cd_guild_office.h"
#include "context/guild/cd_guild_popups.h"
#include "context/social/cd_popup_profile.h"
#include "foundation/util/qm_util_friends.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/pets_shops/guild_level_table.h"
#include "gamedata/pets_shops/leader_position.h"
#include "gamedata/pets_shops/member_position.h"
#include "gamedata/tables/game_string.h"
#include "gamedata/tables/message_box.h"
#include "gamedata/tables/ref_message_box.h"
#include "gamedata/tables/ui_string.h"
#include "network/messages/shared_records.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/ui/controls/ui_input.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"
#include "requests/qm_request_guild.h"
#include "requests/qm_request_guild_management.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui/slots/social/qm_ui_layout_donation_list_slot.h"
#include "ui/slots/social/qm_ui_layout_guild_level_benefits_slot.h"
#include "ui/slots/social/qm_ui_layout_guild_mgr_list_slot.h"
#include "ui/slots/social/qm_ui_layout_guild_position_board.h"
#include "ui/windows/guild/qm_ui_window_donation_item.h"
#include "ui/windows/guild/qm_ui_window_guild_main_menu.h"
#include "ui/windows/guild/qm_ui_window_guild_office.h"
#include "characters/handler/qm_object_handler.h"
#include "context/character/cd_char.h"
#include "context/user/cd_user.h"
#include "ui/windows/guild/qm_ui_window_guild_office_popups.h"
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"

namespace {

namespace fs = std::filesystem;
using namespace Quenmar::GameData;
using Tab = QmUIWindowGuildMangerPopup::Type_TabLayout;

constexpr const char* kGuild = "dovrel_game://v1/guild/";
// Completes a short ending such as "leave" to the full address, because the scripted replies and
// the recorded bodies both go by the full one.
std::string Uri(const char* end) { return std::string(kGuild) + end; }

// Every data template by its name, as nested templates name them.
std::shared_ptr<const rt::TemplateData> Compile(const std::string& name) {
  // The data folder is walked once, on the first call, and the map is kept for the rest of the
  // run. The key is the file name without folder and extension, so two templates of the same name
  // in different folders would collide: the one walked later replaces the earlier, and the order
  // of the walk is not specified. Template names must therefore be unique below data.
  static std::map<std::string, fs::path> files = [] {
    std::map<std::string, fs::path> found;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(QM_SOURCE_DIR) / "data"))
      if (e.is_regular_file() && e.path().extension() == ".template") found[e.path().stem().string()] = e.path();
    return found;
  }();
  // Names are cut down to the file stem here as well, so a nested name with a folder in front
  // finds the same entry. The lambda refers to itself for deeper nesting; files needs no capture,
  // being static.
  rt::TemplateResolver resolve = [&resolve](std::string_view path, std::string* error) -> std::shared_ptr<const rt::TemplateData> {
    auto file = files.find(fs::path(std::string(path)).stem().string());
    if (file == files.end()) return nullptr;
    // An unreadable file goes to the compiler as empty text, whereas an unknown name gives null at
    // once and leaves the error text alone.
    auto text = rt::ReadAllText(file->second.string());
    return rt::TemplateData::Compile(file->first, text ? *text : "", resolve, error);
  };
  std::string error;
  // The window goes through the same lookup as the rows nested in it, so its folder need not be
  // given.
  auto compiled = resolve(name, &error);
  EXPECT_TRUE(compiled) << name << ": " << error;
  return compiled;
}

// A failed step gives null, which SetUp or the test itself asserts on. The window comes back
// hidden, and the pointer is borrowed from the object made on the stage.
template <class T>
T* Make(windows_test::WindowStage& stage, const std::string& name) {
  auto t = Compile(name);
  rt::GameObject* go = t ? t->Instantiate(stage.cameraObject) : nullptr;
  T* w = go ? go->GetComponent<T>() : nullptr;
  if (w) w->HideForAccess();
  return w;
}

// Takes the place of the guild square for the office. It counts the departures towards home, does
// nothing on the other calls and reports no chat connection, so the leaving test can see that
// giving up the contribution leads home.
struct CountingLounge : IQmGuildLounge {
  int homes = 0;
  void SetGuildInfo(const GuildProfile&) override {}
  void ChannelJoin(int64_t) override {}
  void SetGuildMember(const GuildMember&) override {}
  void UpdateZoneVisible() override {}
  void GoDovrel() override {}
  bool IsChatServerConnecting() const override { return false; }
  void ChannelLeaveTowardsHome() override { ++homes; }
};

// Contribution comes before level in the arguments, which is also the order in which the
// management tabs sort by them: Member("p-mid", 5, 20) has contribution 5 and level 20. The
// profile is filled because the level is kept there.
std::shared_ptr<GuildMember> Member(const std::string& id, int32_t contribution, int32_t level) {
  auto m = std::make_shared<GuildMember>();
  m->playerId = id;
  m->userContribution = contribution;
  m->profile = std::make_shared<UserBriefProfile>();
  m->profile->playerId = id;
  m->profile->nickname = id + "-nick";
  m->profile->level = level;
  return m;
}

// A missing object reads as not active, so a false result does not tell hidden from absent. Where
// that difference counts, the reference is asserted on its own, as is done for the introduction's
// button.
bool Active(const rt::Ref<rt::GameObject>& go) { return go && go->ActiveSelf(); }
template <class T>
bool ActiveComponent(const rt::Ref<T>& c) {
  return c && c->GetGameObject()->ActiveSelf();
}

}  // namespace

// Each test starts as the master of guild-1, with the office, its three popups and the position
// board made and hidden. The windows find each other in two ways: the office gets the introduction
// editor and the level popup through the hooks set in SetUp, while the donation record and the
// office itself are found by type through the presenter.
class GuildOfficeWindowsTest : public SocialRequestsTest {
 protected:
  void SetUp() override {
    SocialRequestsTest::SetUp();
    std::string script;
    for (const auto* info : {&DBC_MessageBox::TableInfo(), &DBC_UIString::TableInfo(), &DBC_GameString::TableInfo(),
                             &DBC_GuildLevelTable::TableInfo(), &DBC_MemberPosition::TableInfo(),
                             &DBC_LeaderPosition::TableInfo()})
      script += DBC_CreateTableSql(*info);
    // The checks below lean on these rows. String 1228 is the word for an empty buff description
    // and 1171 the text for an empty introduction. Level 2 allows 15 members. Three levels, two
    // member positions and one leader position give the numbers of rows the popups must show.
    script +=
        "INSERT INTO GameString (String_ID, Name_Kor, Name_Eng, Name_Jpn, IsTestData) VALUES"
        " (1228, 'None', 'None', 'None', 0), (1227, '{0}: {1}Pt', '{0}: {1}Pt', '{0}: {1}Pt', 0);"
        "INSERT INTO UIString (String_ID, Name_Kor, Name_Eng, Name_Jpn, IsTestData) VALUES"
        " (1171, 'Say hello', 'Say hello', 'Say hello', 0);"
        "INSERT INTO GuildLevelTable (GuildLevel, GuildExp, GuildBenefit, Member) VALUES"
        " (1, 0, 'Up to 10 members', 10), (2, 1000, 'Up to 15 members', 15), (3, 3000, 'Crafting 5% faster', 20);"
        "INSERT INTO MemberPosition (Pos_Id, Req_DPoint, Position_Name, Value1, Value2, Desc1, Desc2, Icon) VALUES"
        " (1, 0, 'Newcomer', 0, 0, '', '', 'pos_1'), (2, 100, 'Helper', 2, 0, 'Crafting', '', 'pos_2');"
        "INSERT INTO LeaderPosition (Pos_Id, GuildLevel, Position_Name, Value1, Value2, Desc1, Desc2, Icon) VALUES"
        " (1, 1, 'Guild master', 5, 5, 'Crafting', 'Farming', 'pos_m');";
    ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, gamedata_test::MakeImage(script)));
    Profile().SetGuildID(std::string("guild-1"));
    // Type 1 is the master and 0 an ordinary member. State 2 is a member in the guild, 1 one who
    // is not in yet, and 0 is what remains after leaving.
    SetMember(1, 2);
    stage_ = std::make_unique<windows_test::WindowStage>();
    office_ = Make<QmUIWindowGuildOffice>(*stage_, "Guild_Office_Main");
    message_ = Make<QmUIWindowPopupGuildmessage>(*stage_, "Guild_Message");
    donations_ = Make<QmUIWindowGuildDonationPopup>(*stage_, "Popup_guild_donation");
    levels_ = Make<QmUIWindowGuildLevelPopup>(*stage_, "Popup_guild_level");
    positions_ = Make<QmUIWindowGuildPositionBoard>(*stage_, "Guild_Position_Main");
    ASSERT_TRUE(office_ && message_ && donations_ && levels_ && positions_);
    // The hooks capture the fixture and hand back its own windows, so they are good only while the
    // fixture lives.
    office_->findMessagePopup = [this] { return message_; };
    office_->findLevelPopup = [this] { return levels_; };
    // The donation reply opens its record by type; the office is asked about by type.
    UiPresenterSeam().Install(std::make_shared<StageWindowsPresenter>(std::map<eQmWindowType, QmUIWindow*>{
        {eQmWindowType::Guild_Office_Main, office_}, {eQmWindowType::Popup_guild_donation, donations_}}));
    GuildLoungeSeam().Install(lounge_);
    // Blocks a text with "badword" anywhere in it, so the editor test can put the word in the
    // middle of a sentence.
    UIForbiddenWordSeam().Install(QmUIForbiddenWordCheck([](const std::string& text) { return text.find("badword") != std::string::npos; }));
    Frames(2);
  }
  void TearDown() override {
    // The stage must be gone before the base fixture cleans up; left to the destructor, it would
    // go only after TearDown has returned.
    stage_.reset();
    SocialRequestsTest::TearDown();
  }

  CDProfile& Profile() { return *ClientData::MyUser()->Profile; }
  void SetMember(int32_t type, int32_t state) {
    Profile().SetGuildType(type);
    Profile().SetGuildState(state);
  }
  // The gold is copied from the profile into the record, so that applying it keeps the gold as it
  // was. Free and paid cash are set apart because the recovery check adds them up.
  void SetCash(int32_t free, int32_t paid) {
    UserMoney money;
    money.gold = Profile().Gold();
    money.cashFree = free;
    money.cashPay = paid;
    Profile().SetByDB(&money);
  }
  // A plain count of the bodies recorded since the test began. It does not wait; Arrived does.
  size_t Sent(const char* end) { return Bodies(Uri(end)).size(); }
  // Waits for a running total, so callers count up from one request to the next. The idle queue
  // lets the rest of the work finish before the windows are looked at.
  bool Arrived(const char* end, size_t count) {
    return Pump([&] { return Sent(end) >= count; }) && QueueIdle();
  }
  void OpenOffice() {
    QmUIWindow::ShowWindow(office_);
    Frames(2);
  }
  int32_t LastBox() { return MessageIds().empty() ? 0 : MessageIds().back(); }
  // The management panel is part of the office, and the reference is followed without a check, so
  // this is usable only once the office has been made.
  QmUIWindowGuildMangerPopup& Manager() { return *office_->m_GuildManagement_Master; }
  // Lists the ids in the order of the panel's data, whichever tab filled it. "?" marks an entry of
  // another kind or without a member.
  std::vector<std::string> ManagerRowIds() {
    std::vector<std::string> ids;
    for (const auto& data : Manager().ItemDatas) {
      auto row = std::dynamic_pointer_cast<QmUILayoutGuildMgrListSlot::ReqGuildListSlotData>(data);
      ids.push_back(row && row->m_GuildRequestInfo ? row->m_GuildRequestInfo->playerId.value_or("") : "?");
    }
    return ids;
  }
  static std::string TextOf(const rt::Ref<rt::ui::UILabel>& label) { return label ? label->text() : "?"; }

  std::unique_ptr<windows_test::WindowStage> stage_;
  // Made together with the fixture, before SetUp, and shared with the seam, so the test can read
  // the counter after the office has used it.
  std::shared_ptr<CountingLounge> lounge_ = std::make_shared<CountingLounge>();
  QmUIWindowGuildOffice* office_ = nullptr;
  QmUIWindowPopupGuildmessage* message_ = nullptr;
  QmUIWindowGuildDonationPopup* donations_ = nullptr;
  QmUIWindowGuildLevelPopup* levels_ = nullptr;
  QmUIWindowGuildPositionBoard* positions_ = nullptr;
};

// The master sees the manager button and no leave button, an ordinary member the other way
// round; the mark and the introduction answer only the master.
TEST_F(GuildOfficeWindowsTest, TheButtonsFollowTheMemberType) {
  struct Case {
    const char* name;
    int32_t type;
    bool master;
  };
  const Case cases[] = {{"master", 1, true}, {"ordinary member", 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetMember(c.type, 2);
    // The start value is 1. The master's click on the mark turns it into 6, while an ordinary
    // member's click must leave it alone.
    CDPopupProfile::Get()->SetCurrentSlotIdx(1);
    OpenOffice();
    EXPECT_EQ(Active(office_->m_GuildManagerButton), c.master);
    EXPECT_EQ(Active(office_->m_NormarGuildButton), !c.master);
    // This button leads back to the donation panel. That panel is already up when the office
    // opens, so the button is hidden for both kinds of member.
    EXPECT_FALSE(Active(office_->m_DonationGuildButton));
    EXPECT_TRUE(ActiveComponent(office_->m_GuildDonation_Machine)) << "donation is the default panel";
    EXPECT_FALSE(ActiveComponent(office_->m_GuildManagement_Master));
    office_->UpdateGuildOfficeUI();
    EXPECT_EQ(office_->m_Profile_Collider->Enabled(), c.master);
    ASSERT_TRUE(office_->m_GuildMessageButton);
    EXPECT_EQ(office_->m_GuildMessageButton->ActiveSelf(), c.master) << "the introduction's Edit";
    office_->OnClick_SelectProfile();
    EXPECT_EQ(CDPopupProfile::Get()->CurrentSlotIdx(), c.master ? 6 : 1);
    office_->OnClick_OpenGuildMsg();
    Frames(2);
    EXPECT_EQ(message_->IsShowWindow(), c.master);
    QmUIWindow::CloseWindow(message_);
    QmUIWindow::CloseWindow(office_);
    Frames(2);
  }
}

// The guild's own texts are shown as typed, buff values carry "%", and an empty second buff
// description shows the text table's word for none.
TEST_F(GuildOfficeWindowsTest, TheOfficeShowsTheGuildAndTheStanding) {
  // The name, the introduction and the master's name carry codes in square brackets, which label
  // markup would read as colour or bold if they were not escaped.
  Replies(R"({"replies": {")" + Uri("info/get") +
          R"(": {"data": {"guildProfile": {"id": "guild-1", "name": "[FF0000]Meadow", "desc": "Hi [b]all", "level": 3,
          "masterNickName": "[00FF00]Juno", "markUrl": ""}}}}})");
  OpenOffice();
  CDGuildOffince* office = CDGuildOffince::Get();
  // The buffs, the position and the player's points are set straight in the contexts; the reply
  // brings only the guild's own profile. A zero value still shows as "0%", while the empty second
  // description is replaced by string 1228.
  office->SetBuffValue1(5);
  office->SetBuffValue2(0);
  office->SetBuffDesc1(std::string("Crafting faster"));
  office->SetBuffDesc2(std::string(""));
  office->SetGuildPositionName(std::string("Guild master"));
  Profile().SetBadgePoint(42);
  Profile().SetUserGuildContribution(17);
  ASSERT_TRUE(QmRequestGuild::Queue("QmRequest._RequestGuildProfile", QmRequestGuild::_RequestGuildProfile("guild-1")));
  ASSERT_TRUE(Arrived("info/get", 1));
  Frames(2);
  // The expected texts go through the same escaping as the labels, so the check does not depend on
  // what the escaped form looks like.
  EXPECT_EQ(TextOf(office_->m_GuildName), rt::ui::UIText::EscapeSymbols("[FF0000]Meadow"));
  EXPECT_EQ(TextOf(office_->m_GuildDesc), rt::ui::UIText::EscapeSymbols("Hi [b]all"));
  EXPECT_EQ(TextOf(office_->m_GuildMasterName), rt::ui::UIText::EscapeSymbols("[00FF00]Juno"));
  EXPECT_EQ(TextOf(office_->m_GuildLevel), "3");
  EXPECT_EQ(TextOf(office_->m_Guild_Buff_Value1), "5%");
  EXPECT_EQ(TextOf(office_->m_Guild_Buff_Value2), "0%");
  EXPECT_EQ(TextOf(office_->m_Guild_Buff_Desc1), "Crafting faster");
  EXPECT_EQ(TextOf(office_->m_Guild_Buff_Desc2), "None");
  EXPECT_EQ(TextOf(office_->m_UserPositionName), "Guild master");
  EXPECT_EQ(TextOf(office_->m_UserBadge), "42");
  EXPECT_EQ(TextOf(office_->m_GuildContribution), "17");

  // Each tool-tip button flips its description.
  EXPECT_FALSE(office_->m_Guild_Buff_Desc2->GetGameObject()->ActiveSelf());
  // The description starts hidden, so the first click shows it and the second hides it again.
  office_->OnButton_BuffDesc2ToolTip();
  EXPECT_TRUE(office_->m_Guild_Buff_Desc2->GetGameObject()->ActiveSelf());
  office_->OnButton_BuffDesc2ToolTip();
  EXPECT_FALSE(office_->m_Guild_Buff_Desc2->GetGameObject()->ActiveSelf());
}

// The office's button asks for the guild before its window shows; a reply that is in first is
// drawn when the window shows, and one that comes while it is up redraws it. Closed, the office
// keeps the reply for its next showing.
TEST_F(GuildOfficeWindowsTest, TheOfficeDrawsAReplyThatCameBeforeItShowed) {
  Replies(R"({"replies": {")" + Uri("info/get") +
          R"(": {"data": {"guildProfile": {"id": "guild-1", "name": "Meadow", "desc": "Hi", "level": 3,
          "masterNickName": "Juno", "markUrl": ""}}}}})");
  ASSERT_TRUE(QmRequestGuild::Queue("QmRequest._RequestGuildProfile", QmRequestGuild::_RequestGuildProfile("guild-1")));
  ASSERT_TRUE(Arrived("info/get", 1));
  // Makes sure the office is still closed when the reply is in, so the texts seen after opening
  // must come from the kept data and not from a redraw on arrival.
  EXPECT_FALSE(office_->IsShowWindow());
  OpenOffice();
  EXPECT_EQ(TextOf(office_->m_GuildName), "Meadow");
  EXPECT_EQ(TextOf(office_->m_GuildMasterName), "Juno");
  EXPECT_EQ(TextOf(office_->m_GuildLevel), "3");
  CDGuildOffince::Get()->SetGuildName(std::string("Clover"));
  // Setting the name does not stand for a reply by itself; this notice does. The label has to
  // follow at once, as no frame runs before the check.
  CDGuildOffince::Get()->OfficeChanged();
  EXPECT_EQ(TextOf(office_->m_GuildName), "Clover");
}

// The reply lists the master and the player: the office counts both, its list holds the master.
TEST_F(GuildOfficeWindowsTest, TheOfficeCountsTheRepliedMembers) {
  Replies(R"({"replies": {")" + Uri("info/get") +
          R"(": {"data": {"guildProfile": {"id": "guild-1", "name": "Meadow", "level": 2, "memberCount": 2},
          "guildMembers": [{"playerId": "p-juno", "type": 1, "profile": {"playerId": "p-juno", "nickname": "Juno"}},
                           {"playerId": ")" + std::string(kOwnId) + R"(", "profile": {"playerId": ")" +
          std::string(kOwnId) + R"(", "nickname": "Mira"}}]}}}})");
  OpenOffice();
  ASSERT_TRUE(QmRequestGuild::Queue("QmRequest._RequestGuildProfile", QmRequestGuild::_RequestGuildProfile("guild-1")));
  ASSERT_TRUE(Arrived("info/get", 1));
  Frames(2);
  // The player's own entry is in the reply but not in this list, which is why the list holds one
  // member while the office counts two.
  ASSERT_EQ(CDGuildOffince::Get()->GuildMeberList.size(), 1u);
  rt::GameObject* count = office_->GetGameObject()->FindChild("Bg/Guild/Count");
  rt::GameObject* most = office_->GetGameObject()->FindChild("Bg/Guild/CountMax");
  ASSERT_TRUE(count && most);
  EXPECT_EQ(count->GetComponent<rt::ui::UILabel>()->text(), "2");
  // The maximum is not in the reply. It is the Member column of the GuildLevelTable row for the
  // replied level, 2, hence 15.
  EXPECT_EQ(most->GetComponent<rt::ui::UILabel>()->text(), "15");
}

// The guild mark passes the image gate: an address off the image hosts, in plain http or
// climbing out of its folder is never fetched.
TEST_F(GuildOfficeWindowsTest, TheGuildMarkPassesTheImageGate) {
  // A mark without a scheme is taken as a path below this domain, so "guild/guild-1/mark.png" is
  // fetched from img.test. A full address must be https and name a host on the list.
  QmImageUrlSettings::SetImageDomain("https://img.test/");
  QmImageUrlSettings::SetAllowedHosts({"img.test"});
  struct Case {
    const char* mark;
    const char* fetched;  // a part of the address fetched; empty: nothing fetched
  };
  // The first two marks leave an address in the loader, so the third also shows that a refused
  // mark clears the earlier address instead of keeping it.
  const Case cases[] = {{"guild/guild-1/mark.png", "img.test/guild/guild-1/mark.png"},
                        {"https://img.test/guild/mark.png", "img.test/guild/mark.png"},
                        {"http://img.test/guild/mark.png", ""},
                        {"https://evil.example/mark.png", ""},
                        {"../secret/mark.png", ""}};
  OpenOffice();
  QmUIUrlImageLoader* loader = office_->m_GuildMainUrlLoader.Get();
  ASSERT_NE(loader, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mark);
    CDGuildOffince::Get()->SetGuildMarkURL(std::string(c.mark));
    office_->UpdateGuildOfficeUI();
    // An empty expectation stands for a refused mark, and its first character tells the two kinds
    // apart. For the others only a part of the address is compared, so what stands around it does
    // not matter.
    if (*c.fetched) EXPECT_NE(loader->ProfileImageURL().find(c.fetched), std::string::npos) << loader->ProfileImageURL();
    else EXPECT_EQ(loader->ProfileImageURL(), "");
  }
}

// The first switch shows the management panel, the second the donation panel again; each asks
// for the join requests, whose reply (entries without a profile dropped) fills the request tab.
TEST_F(GuildOfficeWindowsTest, SwitchingPanelsAsksForTheJoinRequestsAndListsThem) {
  // p3 has no profile and drops out, which leaves p2 and p4 in the order of the reply.
  Replies(R"({"replies": {")" + Uri("member/join/get") + R"(": {"data": {"requestJoinGuildMemberList": [
      {"playerId": "p2", "profile": {"playerId": "p2", "nickname": "Tove", "level": 7}},
      {"playerId": "p3"},
      {"playerId": "p4", "profile": {"playerId": "p4", "nickname": "Ansel", "level": 3}}]}}}})");
  OpenOffice();
  office_->OnClick_GuildMaster_Manager();
  ASSERT_TRUE(Arrived("member/join/get", 1));
  Frames(2);
  EXPECT_TRUE(ActiveComponent(office_->m_GuildManagement_Master));
  EXPECT_FALSE(ActiveComponent(office_->m_GuildDonation_Machine));
  EXPECT_TRUE(Active(office_->m_DonationGuildButton));
  EXPECT_FALSE(Active(office_->m_GuildManagerButton));
  // The panel opens on the request tab, so the reply fills the rows without a tab being chosen
  // first.
  EXPECT_EQ(Manager().m_currentTabType, Tab::RequestGuild);
  EXPECT_EQ(ManagerRowIds(), (std::vector<std::string>{"p2", "p4"}));
  EXPECT_FALSE(Active(Manager().m_None_ReqMember));
  EXPECT_TRUE(Active(Manager().m_OnRequestTab));
  EXPECT_FALSE(Active(Manager().m_OnKickTab));
  EXPECT_TRUE(Profile().IsGuildOfficMark());
  EXPECT_EQ(Manager().RequestGuildListScrollView->FindDrawItems<QmUILayoutGuildMgrListSlot>(true, false).size(), 2u);

  // Going back to the donation panel asks for the requests as well, so the total grows by one with
  // each switch in either direction. This reply comes for a panel that is no longer up and must
  // leave its rows empty.
  office_->OnClick_GuildMaster_Manager();
  ASSERT_TRUE(Arrived("member/join/get", 2));
  EXPECT_TRUE(ActiveComponent(office_->m_GuildDonation_Machine));
  EXPECT_FALSE(ActiveComponent(office_->m_GuildManagement_Master));
  EXPECT_TRUE(Active(office_->m_GuildManagerButton));
  EXPECT_TRUE(Manager().ItemDatas.empty()) << "a hidden panel keeps no rows";

  // Shown again, the first switch shows the management panel again; a member who is not in the
  // guild yet switches nothing.
  QmUIWindow::CloseWindow(office_);
  Frames(2);
  OpenOffice();
  office_->OnClick_GuildMaster_Manager();
  ASSERT_TRUE(Arrived("member/join/get", 3));
  EXPECT_TRUE(ActiveComponent(office_->m_GuildManagement_Master));
  // State 1 is a member who is not in the guild yet. The click must send nothing, which keeps the
  // total at 3, and must leave the management panel up.
  SetMember(1, 1);
  office_->OnClick_GuildMaster_Manager();
  // Gives an unwanted request time to appear; without these frames the total would be read too
  // early to show it.
  Frames(5);
  EXPECT_EQ(Sent("member/join/get"), 3u);
  EXPECT_TRUE(ActiveComponent(office_->m_GuildManagement_Master));
}

// The transfer and kick-out tabs list the members by contribution, then level; the disband group
// shows only on an empty kick-out list, and disbanding is refused while a member remains. A kick
// answered with 711102 shows 7413 and leaves the list as it was.
TEST_F(GuildOfficeWindowsTest, KickOutTabOffersDisbandingOnlyWhenNoMemberIsLeft) {
  OpenOffice();
  office_->OnClick_GuildMaster_Manager();
  // Waits for the panel's own request to be answered before the member list is replaced, so its
  // reply cannot mix with the steps that follow.
  ASSERT_TRUE(Arrived("member/join/get", 1));
  // Filled out of order. Contribution 50 puts p-high first; p-mid and p-low tie at 5, and there
  // the level decides, 20 before 9. Assigning the list tells nobody, so the toggle below is what
  // makes the panel read it.
  CDGuildOffince::Get()->GuildMeberList = {Member("p-low", 5, 9), Member("p-high", 50, 1), Member("p-mid", 5, 20)};
  Manager().OnToggle_KickOutGuildMember();
  EXPECT_EQ(Manager().m_currentTabType, Tab::KickOutGuild);
  EXPECT_EQ(ManagerRowIds(), (std::vector<std::string>{"p-high", "p-mid", "p-low"}));
  EXPECT_FALSE(Active(Manager().m_Group_Disband_Widget));
  EXPECT_TRUE(Active(Manager().m_KickoutGroup));
  EXPECT_FALSE(Active(Manager().m_RequestGroup));
  // A refused click opens no box, so the number of boxes before and after is what shows the
  // refusal.
  const size_t boxes = MessageIds().size();
  Manager().OnClick_Disband();
  EXPECT_EQ(MessageIds().size(), boxes) << "members remain";

  Replies(R"({"replies": {")" + Uri("member/kickOut") + R"(": {"result": 711102}}})");
  ASSERT_TRUE(QmRequestGuildManagement::Queue("_RequestKickoutGuildMember",
                                               QmRequestGuildManagement::_RequestKickoutGuildMember("p-mid")));
  ASSERT_TRUE(Arrived("member/kickOut", 1));
  EXPECT_EQ(LastBox(), static_cast<int32_t>(Ref_MessageBox::Already_DropOut_Guild));
  Ui().AnswerOpen(QmMsgBoxAnswer::OkYes);
  // All three remain: the refused kick takes nobody out, not even p-mid, whom it was about.
  EXPECT_EQ(ManagerRowIds(), (std::vector<std::string>{"p-high", "p-mid", "p-low"}));

  Manager().OnToggle_TransferGuildMaster();
  EXPECT_EQ(ManagerRowIds(), (std::vector<std::string>{"p-high", "p-mid", "p-low"}));
  EXPECT_FALSE(Active(Manager().m_KickoutGroup));
  // Emptied directly, without a notice, so the kick-out tab has to be chosen again to see that
  // nobody is left.
  CDGuildOffince::Get()->GuildMeberList.clear();
  Manager().OnToggle_KickOutGuildMember();
  EXPECT_TRUE(ManagerRowIds().empty());
  EXPECT_TRUE(Active(Manager().m_Group_Disband_Widget));
  Manager().OnClick_Disband();
  EXPECT_EQ(LastBox(), static_cast<int32_t>(Ref_MessageBox::Break_Guild_Confirm));
  // Clicked again while the question is still open. The box is then counted over the whole test,
  // and the earlier refused click must not have added one either, so exactly one may be there.
  Manager().OnClick_Disband();
  const std::vector<int32_t> shown = MessageIds();
  EXPECT_EQ(std::count(shown.begin(), shown.end(), static_cast<int32_t>(Ref_MessageBox::Break_Guild_Confirm)), 1)
      << "one question at a time";
  Ui().AnswerOpen(QmMsgBoxAnswer::OkYes);
  ASSERT_TRUE(Arrived("disband", 1));
}

// The management panel hears the office's lists while it is up: a kick-out that went through
// redraws the tab without the member; once the donation panel took its place, nothing it hears
// fills its rows again.
TEST_F(GuildOfficeWindowsTest, TheManagementPanelFollowsTheOfficeOnlyWhileItIsUp) {
  OpenOffice();
  office_->OnClick_GuildMaster_Manager();
  ASSERT_TRUE(Arrived("member/join/get", 1));
  CDGuildOffince::Get()->GuildMeberList = {Member("p-low", 5, 9), Member("p-high", 50, 1), Member("p-mid", 5, 20)};
  Manager().OnToggle_KickOutGuildMember();
  ASSERT_EQ(ManagerRowIds(), (std::vector<std::string>{"p-high", "p-mid", "p-low"}));
  // Here the reply carries the removed member instead of an error result. No tab is chosen
  // afterwards, so p-mid can leave the rows only because the panel heard of the change.
  Replies(R"({"replies": {")" + Uri("member/kickOut") + R"(": {"data": {"guildMember": {"playerId": "p-mid"}}}}})");
  ASSERT_TRUE(QmRequestGuildManagement::Queue("_RequestKickoutGuildMember",
                                               QmRequestGuildManagement::_RequestKickoutGuildMember("p-mid")));
  ASSERT_TRUE(Arrived("member/kickOut", 1));
  Frames(2);
  EXPECT_EQ(ManagerRowIds(), (std::vector<std::string>{"p-high", "p-low"}));

  office_->OnClick_GuildMaster_Manager();
  ASSERT_TRUE(Arrived("member/join/get", 2));
  ASSERT_FALSE(ActiveComponent(office_->m_GuildManagement_Master));
  // One request is put in so that a panel still listening would have a row to show; with an empty
  // list the last check would pass either way. The two notices are then given by hand.
  CDGuildOffince::Get()->RequestJoinGuildMeberList = {Member("p-new", 3, 1)};
  CDGuildOffince::Get()->JoinRequestsChanged(true);
  CDGuildOffince::Get()->KickOutListChanged();
  EXPECT_TRUE(Manager().ItemDatas.empty()) << "a hidden panel hears nothing";
}

// Leaving asks 7407; with contribution left the reply asks 7408. Exactly the recovery price in
// free plus paid cash sends the recovery; one less opens 7007 and sends nothing, and the office
// shown again while the player is alone asks again. Cancel gives the contribution up and goes home.
TEST_F(GuildOfficeWindowsTest, LeavingAsksAboutTheContributionWithTheCashCheck) {
  struct Case {
    const char* name;
    int32_t free, paid;
    bool recovers;
  };
  // Free and paid cash are added up: 20 and 30 make exactly the price of 50, 20 and 29 make 49.
  // Neither kind covers the price alone, so a check of just one of them would fail the first case.
  const Case cases[] = {{"exactly the price", 20, 30, true}, {"one short", 20, 29, false}};
  // Running totals over both cases, as the recorded bodies stay from one pass to the next.
  size_t leaves = 0, recoveries = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The leave reply of the pass before has set the state to 0, so each pass makes the player an
    // ordinary member in the guild again.
    SetMember(0, 2);
    SetCash(c.free, c.paid);
    OpenOffice();
    // The reply puts the player out of the guild, with state 0, but leaves a contribution of 30.
    // That remainder is what brings up the second question.
    Replies(R"({"replies": {")" + Uri("leave") +
            R"(": {"data": {"userGuildMember": {"playerId": "loopback-player-1", "state": 0, "type": 0, "userContribution": 30}}}}})");
    office_->OnClick_KickOff_Guild();
    EXPECT_EQ(LastBox(), QmUIWindowGuildOffice::kDropOut_Guild_Confirm);
    // A second click with the question still open; a single Yes then answers it and the leave
    // request goes out.
    office_->OnClick_KickOff_Guild();
    Ui().AnswerOpen(QmMsgBoxAnswer::OkYes);
    ASSERT_TRUE(Arrived("leave", ++leaves));
    Frames(2);
    EXPECT_EQ(Profile().GuildState(), 0);
    EXPECT_EQ(LastBox(), QmUIWindowGuildOffice::kRestore_Dpoint);
    Ui().AnswerOpen(QmMsgBoxAnswer::OkYes);
    if (c.recovers) {
      ASSERT_TRUE(Arrived("recoverContribution", ++recoveries));
      // yesOrNo true takes the contribution back for the cash, false gives it up. Both answers go
      // out as the same request, so the flag has to be checked and not just the count.
      EXPECT_TRUE(Flag(Bodies(Uri("recoverContribution")).back(), "yesOrNo"));
      EXPECT_EQ(office_->m_msgrecovercontribox, nullptr);
    } else {
      // Some frames pass first, so that a recovery sent in spite of the missing cash would be
      // counted.
      Frames(5);
      EXPECT_EQ(Sent("recoverContribution"), recoveries);
      EXPECT_EQ(LastBox(), QmUIWindowGuildOffice::kNotEnough_Cash);
      // This No answers the cash box, not the recovery question. That question is still open
      // business, so the office keeps it and asks again at its next opening.
      Ui().AnswerOpen(QmMsgBoxAnswer::No);
      EXPECT_NE(office_->m_msgrecovercontribox, nullptr) << "the question is remembered";
      QmUIWindow::CloseWindow(office_);
      Frames(2);
      // Counted just before the office opens again, so the one new box can only come from showing
      // it.
      const size_t asked = MessageIds().size();
      OpenOffice();
      EXPECT_EQ(MessageIds().size(), asked + 1);
      EXPECT_EQ(LastBox(), QmUIWindowGuildOffice::kRestore_Dpoint);
      // homes is never set back, so the departure is checked as a difference of one.
      const int homes = lounge_->homes;
      Ui().AnswerOpen(QmMsgBoxAnswer::Cancel);
      ASSERT_TRUE(Arrived("recoverContribution", ++recoveries));
      EXPECT_FALSE(Flag(Bodies(Uri("recoverContribution")).back(), "yesOrNo"));
      EXPECT_EQ(lounge_->homes, homes + 1);
      EXPECT_EQ(office_->m_msgrecovercontribox, nullptr);
    }
    QmUIWindow::CloseWindow(office_);
    Frames(2);
  }
  // The master has no leave button to answer.
  SetMember(1, 2);
  // Called directly although the button is hidden for the master: the handler itself has to refuse
  // and open no box.
  const size_t boxes = MessageIds().size();
  office_->OnClick_KickOff_Guild();
  EXPECT_EQ(MessageIds().size(), boxes);
}

// The editor shows the introduction (or the hint text when there is none) with the characters
// left; an unchanged text closes at once, an edited one asks 7263 first. A blocked word sends
// nothing; a sent introduction comes back, closes the editor and redraws the office.
TEST_F(GuildOfficeWindowsTest, TheIntroductionEditorAsksBeforeDroppingAnEdit) {
  CDGuildOffince::Get()->SetGuildDesc(std::string("Growing together"));
  OpenOffice();
  office_->OnClick_OpenGuildMsg();
  Frames(2);
  ASSERT_TRUE(message_->IsShowWindow());
  EXPECT_EQ(message_->m_Input->value(), "Growing together");
  EXPECT_EQ(message_->m_Input->characterLimit, 50);
  EXPECT_EQ(message_->m_Input->label->maxLineCount(), 3);
  // The label counts down from the limit: 50 less the 16 characters of "Growing together" leaves
  // 34.
  EXPECT_EQ(TextOf(message_->m_MessageLengthLabel), "34");
  const size_t boxes = MessageIds().size();
  message_->OnButton_Close();
  Frames(2);
  EXPECT_FALSE(message_->IsShowWindow());
  EXPECT_EQ(MessageIds().size(), boxes);

  CDGuildOffince::Get()->SetGuildDesc(std::string(""));
  office_->OnClick_OpenGuildMsg();
  Frames(2);
  // With an empty introduction the field is filled with string 1171 of the text table.
  EXPECT_EQ(message_->m_Input->value(), "Say hello");
  message_->m_Input->SetValue("A badword here");
  // "A badword here" has 14 characters, so 36 are left. The label follows SetValue at once, as no
  // frame runs in between.
  EXPECT_EQ(TextOf(message_->m_MessageLengthLabel), "36");
  message_->OnButton_EditMessage();
  // Gives a request time to appear before the check that none was sent.
  Frames(5);
  EXPECT_EQ(Sent("info/change"), 0u);
  message_->OnButton_Close();
  // The text now differs from the one the editor opened with, so closing asks first. Cancel
  // answers the question alone and leaves the editor up.
  EXPECT_EQ(LastBox(), QmUIWindowPopupGuildmessage::kGreeting_Close_Ask);
  Ui().AnswerOpen(QmMsgBoxAnswer::Cancel);
  Frames(2);
  EXPECT_TRUE(message_->IsShowWindow());

  message_->m_Input->SetValue("Welcome, neighbours");
  message_->OnButton_EditMessage();
  ASSERT_TRUE(Arrived("info/change", 1));
  Frames(2);
  EXPECT_EQ(Text(Bodies(Uri("info/change")).back(), "desc"), "Welcome, neighbours");
  // The close button is not used here; the editor closes by itself once the change has gone
  // through.
  EXPECT_FALSE(message_->IsShowWindow());
  EXPECT_EQ(TextOf(office_->m_GuildDesc), "Welcome, neighbours");
}

// The donation record lists the player first, then the master, then by today's contribution;
// the level popup one row per level in table order; the position board opens on the leaders.
TEST_F(GuildOfficeWindowsTest, TheListPopupsFillTheirRows) {
  Replies(R"({"replies": {")" + Uri("member/get") + R"(": {"data": {"guildMemberList": [
      {"playerId": "p2", "type": 0, "todayGuildContribution": 5, "profile": {"playerId": "p2", "nickname": "Tove"}},
      {"playerId": "p3", "type": 0, "todayGuildContribution": 9, "profile": {"playerId": "p3", "nickname": "[FF0000]Ansel"}},
      {"playerId": "p-master", "type": 1, "todayGuildContribution": 1, "profile": {"playerId": "p-master", "nickname": "Juno"}},
      {"playerId": "loopback-player-1", "type": 0, "todayGuildContribution": 0, "profile": {"playerId": "loopback-player-1", "nickname": "Mira"}}]}}}})");
  CDGuildOffince::Get()->SetGuildID(std::string("guild-1"));
  OpenOffice();
  office_->OnButton_PopupGuildDonation();
  ASSERT_TRUE(Arrived("member/get", 1));
  Frames(2);
  EXPECT_EQ(Text(Bodies(Uri("member/get")).back(), "targetGuildId"), "guild-1");
  ASSERT_TRUE(donations_->IsShowWindow());
  std::vector<std::string> ids;
  for (const auto& data : donations_->ItemDatas) {
    auto row = std::dynamic_pointer_cast<QmUILayoutDonationListSlot::DonationListSlotData>(data);
    ids.push_back(row && row->m_GuildDonationInfo ? row->m_GuildDonationInfo->PlayerID : "?");
  }
  // The player leads with 0 and the master follows with 1, though both gave less today than the
  // others. Only then does the contribution decide, 9 before 5.
  EXPECT_EQ(ids, (std::vector<std::string>{"loopback-player-1", "p-master", "p3", "p2"}));
  EXPECT_EQ(donations_->m_ScrollView->FindDrawItems<QmUILayoutDonationListSlot>(true, false).size(), 4u);
  donations_->OnClick_CloseWindow();
  Frames(2);
  EXPECT_FALSE(donations_->IsShowWindow());

  // Another opener of the same list starts from empty rows.
  office_->OnButton_GuildLevelBenefitsPopup();
  Frames(2);
  ASSERT_TRUE(levels_->IsShowWindow());
  std::vector<int32_t> levels;
  for (const auto& data : levels_->ItemDatas) {
    auto row = std::dynamic_pointer_cast<QmUILayoutGuildLevelBenefitsSlot::GuildBenefitsListSlotData>(data);
    levels.push_back(row ? row->m_GuildLevelBenefitsInfo.GuildLevel : -1);
  }
  EXPECT_EQ(levels, (std::vector<int32_t>{1, 2, 3}));
  levels_->OnClick_CloseWindow();
  Frames(2);
  EXPECT_TRUE(levels_->ItemDatas.empty());

  positions_->ShowGuildPositionPopup();
  QmUIWindow::ShowWindow(positions_);
  Frames(2);
  EXPECT_EQ(positions_->m_BoardType, QmUIWindowGuildPositionBoard::eBoardType::MASTER_BOARD);
  // One row from LeaderPosition; after the toggle below, the two rows of MemberPosition.
  EXPECT_EQ(positions_->ItemDatas.size(), 1u);
  EXPECT_TRUE(Active(positions_->m_MasterGroup));
  positions_->OnToggle_MemberBoard();
  EXPECT_EQ(positions_->ItemDatas.size(), 2u);
  EXPECT_TRUE(Active(positions_->m_OnMemberTab));
  EXPECT_FALSE(Active(positions_->m_MasterGroup));
}

// Each position board says what its number column counts, the guild level a leader position
// needs or the contribution a member position needs: its caption shows with its board only and
// stands over the column, above the first row.
TEST_F(GuildOfficeWindowsTest, EachPositionBoardCaptionsItsNumberColumn) {
  positions_->ShowGuildPositionPopup();
  QmUIWindow::ShowWindow(positions_);
  Frames(2);
  struct Case {
    bool memberBoard;
    const char* caption;
    const char* other;
  };
  // The member board comes first because the window opens on the leaders, so each pass really
  // changes the board.
  const Case cases[] = {{true, "Contribution", "Guild Lv."}, {false, "Guild Lv.", "Contribution"}};
  rt::Transform* window = positions_->GetTransform();
  // Turns a label's place into the window's own space, so the distances below are in the window's
  // units and do not depend on where the window stands.
  auto at = [&](rt::Component* c) { return window->InverseTransformPoint(c->GetTransform()->Position()); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    if (c.memberBoard)
      positions_->OnToggle_MemberBoard();
    else
      positions_->OnToggle_MasterBoard();
    Frames(2);
    std::vector<rt::ui::UILabel*> captions, others;
    // With false, labels on hidden objects are left out. That is what lets an empty list of the
    // other caption mean that it is hidden.
    for (auto* label : positions_->GetGameObject()->GetComponentsInChildren<rt::ui::UILabel>(false)) {
      if (label->text() == c.caption) captions.push_back(label);
      if (label->text() == c.other) others.push_back(label);
    }
    EXPECT_TRUE(others.empty()) << "the other board's caption is hidden";
    ASSERT_EQ(captions.size(), 1u);
    QmUILayoutScrollView* list =
        c.memberBoard ? positions_->m_MemberScrollView.Get() : positions_->m_MasterScrollView.Get();
    ASSERT_TRUE(list);
    auto rows = list->FindDrawItems<QmUILayoutGuildPositionBoard>(true, false);
    ASSERT_FALSE(rows.empty());
    // The first drawn row stands for the whole column, and it is also the one the caption has to
    // clear.
    rt::ui::UILabel* number = rows.front()->m_UserDPoint.Get();
    ASSERT_TRUE(number);
    const rt::Vector3 caption = at(captions[0]), column = at(number);
    // Equal pivots make the comparison of x below meaningful; with different ones the same x could
    // still set the two texts side by side.
    EXPECT_EQ(captions[0]->pivot(), number->pivot());
    EXPECT_NEAR(caption.x, column.x, 2.0f) << "over the column";
    EXPECT_GT(caption.y, column.y + 20) << "above the first row";
  }
}

// The square menu asks for the guild's office data and enters the office's mode; the position
// board's button enters its own.
TEST_F(GuildOfficeWindowsTest, TheSquareMenuLeadsToTheOfficeAndThePositionBoard) {
  // This is the one test of the fixture that uses the square menu, so the menu is made here and
  // not in SetUp.
  auto* menu = Make<QmUIWindowGuildMainMenu>(*stage_, "Guild_hud_main");
  ASSERT_NE(menu, nullptr);
  QmUIWindow::ShowWindow(menu);
  Frames(2);
  const size_t asked = Sent("info/get");
  menu->OnButton_GuildOffice();
  ASSERT_TRUE(Arrived("info/get", asked + 1));
  EXPECT_EQ(Text(Bodies(Uri("info/get")).back(), "guildId"), "guild-1");
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Guild_Donation_Office);
  menu->OnButton_GuildPostionBoard();
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Guild_Position_Board);
}

// The office of a master with the donation panel (QM_GUILD_OFFICE_PNG).
TEST_F(GuildOfficeWindowsTest, PictureOfTheOffice) {
  CDGuildOffince* office = CDGuildOffince::Get();
  // The contexts are filled directly, so no request is needed for the picture. The colour code in
  // the name must show as typed, which the last text check confirms.
  office->SetGuildName(std::string("[FF0000]Meadow Club"));
  office->SetGuildDesc(std::string("Growing together, one harvest at a time."));
  office->SetMasterName(std::string("Mira"));
  office->SetGuildLevel(3);
  office->SetGuildPositionName(std::string("Guild master"));
  office->SetProfileTitle(std::string("Green thumb"));
  office->SetBuffValue1(5);
  office->SetBuffValue2(5);
  Profile().SetBadgePoint(120);
  Profile().SetUserGuildContribution(340);
  OpenOffice();
  office_->UpdateGuildOfficeUI();
  windows_test::Paint(office_->GetGameObject());
  Frames(5);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  // Looks at a point 500 to the left, clear of the middle of the office; the helper takes negative
  // coordinates.
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, -500, 0), 0.94f, 0.91f, 0.86f, 20)) << "the office's paper";
  EXPECT_EQ(TextOf(office_->m_GuildName), rt::ui::UIText::EscapeSymbols("[FF0000]Meadow Club"));
  windows_test::KeepPicture("QM_GUILD_OFFICE_PNG");
}

// Beside the player's standing in the guild stands her own avatar.
TEST_F(GuildOfficeWindowsTest, TheOwnAvatarStandsBesideTheStanding) {
  // The character has to be there before the office opens, because the preview takes the look
  // while the office is being shown.
  ClientData::MyUser()->Char = std::make_shared<CDChar>();
  // The office refers to the preview by another type, so the cast also checks that the right kind
  // of handler is there.
  auto* preview = dynamic_cast<QmObjectHandler*>(office_->m_CharacterObjectHandler.Get());
  ASSERT_NE(preview, nullptr) << "the office has its avatar preview";
  OpenOffice();
  EXPECT_NE(preview->CustomCharLook, nullptr) << "showing takes the own look";
  EXPECT_EQ(preview->DisplayType, QmObjectHandler::eDisplay::CustomCharWithID);
}
