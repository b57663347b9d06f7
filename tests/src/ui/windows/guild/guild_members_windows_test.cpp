// The guild square's menu, member list, attendance result, reward table and channel window made
// from their templates over the loopback server: the list's two sorts, the messenger wait that
// gives up, the attendance showing the rewards received with the inventory applied, the reward
// table's remaining time, the channel window that needs the chat connection, and the menu's
// way home.

#include <gtest/gtest.h>

#include <algorithm>

#include "../../../gamedata_support.h"
#include "../../../social_requests_fixture.h"
#include "../../../windows_pictures.h"
#include "src/label_captions.h"
#include "../stage_windows_presenter.h"
#include "../countdown_check.h"
#include "../windows_stage.h"
#include "build_paths.h"
#include "context/guild/cd_guild.h"
#include "context/guild/cd_guild_chat.h"
#include "context/hud/cd_hud_display.h"
#include "context/inventory/cd_inventory.h"
#include "foundation/util/qm_util_time.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/item_type_tables.h"
#include "gamedata/pets_shops/guild_level_table.h"
#include "gamedata/pets_shops/guild_reward.h"
#include "gamedata/pets_shops/leader_position.h"
#include "gamedata/pets_shops/member_position.h"
#include "gamedata/tables/game_string.h"
#include "gamedata/tables/message_box.h"
#include "gamedata/tables/ref_message_box.h"
#include "gamedata/tables/ui_string.h"
#include "network/messages/chat_messages.h"
#include "runtime/base/clock.h"
#include "runtime/base/file_io.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/engine/assets/asset_bundle.h"
#include "runtime/ui/sprites/atlas_packing.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "social/qm_guild_mgr.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/social/qm_ui_layout_guild_slot.h"
#include "ui/slots/social/qm_ui_layout_guild_visit_slot.h"
#include "context/chat/cd_square_chat.h"
#include "social/qm_social_answers.h"
#include "ui/windows/guild/qm_ui_window_guild_channel_info.h"
#include "ui/windows/guild/qm_ui_window_guild_main_menu.h"
#include "ui/windows/guild/qm_ui_window_guild_members.h"
#include "../../../sample_ui_atlas.h"

namespace {

using namespace Quenmar::GameData;

// These addresses serve twice, as keys of the scripted replies and as the filter for the recorded
// request bodies, so one constant keeps the reply and the check on the same request.
constexpr const char* kMembers = "dovrel_game://v1/guild/member/get";
constexpr const char* kAttend = "dovrel_game://v1/guild/attend";
constexpr const char* kChannelInfo = "dovrel_chat2://v1/chat/get/channelInfo";
constexpr const char* kLeave = "dovrel_chat2://v1/chat/channel/leave";
// A row with this id is the player's own: the sort by position puts it first, the attendance test
// finds the row to click by it, and the channel window leaves it out of its rows.
constexpr const char* kOwn = "loopback-player-1";

// Builds one member as JSON text. The object stays open after the visit time so that the profile
// can be appended, and the last line closes it. Without a profile the key is absent altogether,
// not null. Ids are pasted in unescaped, so they must be free of quotes and backslashes.
std::string Member(const std::string& id, bool profile, int type, bool attended, int64_t visit) {
  std::string m = R"({"playerId": ")" + id + R"(", "type": )" + std::to_string(type) + R"(, "isTodayAttend": )" +
                  (attended ? "true" : "false") + R"(, "lastVisitTime": )" + std::to_string(visit);
  if (profile) m += R"(, "profile": {"playerId": ")" + id + R"(", "nickname": ")" + id + R"(-nick", "level": 7})";
  return m + "}";
}
// Joins the members with commas, the first one getting none in front, so an empty vector gives an
// empty array. The text is only the value of one reply; OpenList puts it behind the address and
// closes the two outer objects.
std::string MemberPage(const std::vector<std::string>& members) {
  std::string list;
  for (const auto& m : members) list += (list.empty() ? "" : ",") + m;
  return R"({"data": {"guildMemberList": [)" + list + "]}}";
}

// A window template with its nested row templates (data/ui/slots/social/<name>.template).
std::shared_ptr<const rt::TemplateData> Compile(const std::string& file) {
  // The resolver captures itself by reference so that a row template can name further rows. It is
  // a local, so that reference holds only while this function runs. The return type is spelled out
  // because the lambda returns both nullptr and a shared pointer, which could not be deduced
  // together.
  rt::TemplateResolver rows = [&rows](std::string_view name, std::string* error) -> std::shared_ptr<const rt::TemplateData> {
    const std::string path = std::string(QM_SOURCE_DIR) + "/data/ui/slots/social/" + std::string(name) + ".template";
    auto text = rt::ReadAllText(path);
    // A row file that cannot be read ends in null, with the error text left as it was.
    if (!text) return nullptr;
    return rt::TemplateData::Compile(std::string(name), *text, rows, error);
  };
  auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/windows/" + file + ".template");
  std::string error;
  // A window file that cannot be read skips the compiler and leaves the error empty, so the
  // failure below then names the file with nothing after the colon.
  auto compiled = text ? rt::TemplateData::Compile(file, *text, rows, &error) : nullptr;
  // EXPECT rather than ASSERT, because a gtest ASSERT can only stand in a function that returns
  // void. The caller gets the null and has to check it.
  EXPECT_TRUE(compiled) << file << ": " << error;
  return compiled;
}

// Null passes down the chain: without a template there is no object, and without an object no
// component. A failure therefore surfaces as a null window, which SetUp asserts on. The window is
// hidden before it is handed out, so the test decides when it shows. The object is made under the
// stage's camera object, and the caller only borrows the pointer.
template <class T>
T* Make(windows_test::WindowStage& stage, const std::string& file) {
  auto t = Compile(file);
  rt::GameObject* go = t ? t->Instantiate(stage.cameraObject) : nullptr;
  T* w = go ? go->GetComponent<T>() : nullptr;
  if (w) w->HideForAccess();
  return w;
}

// Each test gets its own database image, stage and five windows, already made and hidden. SetUp
// goes in order: tables and guild id first, then the windows, then the presenter, which needs the
// window pointers to map window types to them.
class GuildMembersWindowsTest : public SocialRequestsTest {
 protected:
  void SetUp() override {
    SocialRequestsTest::SetUp();
    std::string script;
    // Creates nine tables, of which ItemData, ItemType and GuildReward get rows below. The other
    // six exist but stay empty, so a lookup there meets a table without rows.
    for (const auto* info : {&DBC_MessageBox::TableInfo(), &DBC_UIString::TableInfo(), &DBC_GameString::TableInfo(),
                             &DBC_ItemData::TableInfo(), &DBC_ItemType::TableInfo(), &DBC_GuildReward::TableInfo(), &DBC_MemberPosition::TableInfo(),
                             &DBC_LeaderPosition::TableInfo(), &DBC_GuildLevelTable::TableInfo()})
      script += DBC_CreateTableSql(*info);
    // Reward 1 gives two of item 700 at condition 1, reward 2 three of item 701 at condition 5.
    // Reward 3 points at item 999, which has no ItemData row; the reward table test needs that
    // gap. The name columns differ, so a label reading "Seed pack" shows that the text came from
    // Name_Jpn.
    script +=
        "INSERT INTO ItemData (ItemId, ItemType, IsUnique, MaxStack, Name_Kor, Name_Eng, Name_Jpn) VALUES"
        " (700, 0, 0, 99, 'k', 'e', 'Seed pack'), (701, 0, 0, 99, 'k', 'e', 'Gold box');"
        "INSERT INTO ItemType (Value, SortIndex) VALUES (0, 1);"
        "INSERT INTO GuildReward (RewardId, RewardType, Condition, GetItemId, GetItemValue) VALUES"
        " (1, 0, 1, 700, 2), (2, 0, 5, 701, 3), (3, 0, 10, 999, 1);";
    // A failed ASSERT in SetUp makes gtest skip the test body, so no test runs against a missing
    // database.
    ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, gamedata_test::MakeImage(script)));
    ClientData::MyUser()->Profile->SetGuildID(std::string("guild-1"));
    stage_ = std::make_unique<windows_test::WindowStage>();
    members_ = Make<QmUIWindowGuild>(*stage_, "UI/Guild_Member_Main");
    result_ = Make<QmUIWindowGuildAttendResult>(*stage_, "UI/Guild_Attend_Result");
    reward_ = Make<QmUIWindowPopupGuildRewardInfo>(*stage_, "UI/Guild_Popup_Reward");
    channel_ = Make<QmUIGuildChannelInfo>(*stage_, "UI/Guild_Chat_Channel_Info");
    menu_ = Make<QmUIWindowGuildMainMenu>(*stage_, "UI/Guild_hud_main");
    ASSERT_TRUE(members_ && result_ && reward_ && channel_ && menu_);
    // The attendance reply opens its result by type.
    UiPresenterSeam().Install(std::make_shared<StageWindowsPresenter>(std::map<eQmWindowType, QmUIWindow*>{
        {eQmWindowType::Guild_Member_Main, members_}, {eQmWindowType::Guild_Attend_Result, result_},
        {eQmWindowType::Guild_Chat_Channel_Info, channel_}}));
    Frames(2);
  }
  // The stage goes first, before the base fixture cleans up. gtest destroys the fixture's members
  // only after TearDown, so without this reset the stage would outlive the base cleanup. The raw
  // window pointers must not be used after it.
  void TearDown() override {
    stage_.reset();
    SocialRequestsTest::TearDown();
  }

  // The count is the total since the test began, not the number of new requests, so callers pass a
  // running figure. At least that many is enough; the wait for an idle queue then lets whatever is
  // still under way finish before the caller looks.
  bool Sent(const char* uri, size_t count) {
    return Pump([&] { return Bodies(uri).size() >= count; }) && QueueIdle();
  }
  // Reads the order from the list's data, not from the drawn slots. "?" marks an entry of another
  // kind or without a member, and an empty text a member without an id, so either shows up in a
  // failed comparison.
  std::vector<std::string> RowIds() {
    std::vector<std::string> ids;
    for (const auto& data : members_->GuildItemDatas) {
      auto row = std::dynamic_pointer_cast<QmUILayoutGuildSlot::GuildSlotData>(data);
      ids.push_back(row && row->OrvikGuildInfo ? row->OrvikGuildInfo->playerId.value_or("") : "?");
    }
    return ids;
  }
  // Shows the member list and waits for its rows.
  void OpenList(const std::vector<std::string>& members) {
    Replies(R"({"replies": {")" + std::string(kMembers) + R"(": )" + MemberPage(members) + "}}");
    // The count is taken before the window shows, so the helper also works for a later opening in
    // the same test.
    const size_t asked = Bodies(kMembers).size();
    QmUIWindow::ShowWindow(members_);
    ASSERT_TRUE(Sent(kMembers, asked + 1));
    Frames(2);
  }
  // The handler takes no order as an argument, so the switch is set first and the handler is
  // called by hand afterwards.
  void Sort(bool byPosition) {
    members_->m_HeartToggle->Set(byPosition, false);
    members_->OnButton_SortByVisitTime();
  }
  int32_t LastBox() { return Ui().Shown().empty() ? 0 : Ui().Shown().back()->Spec().textId; }
  // A missing label reads "?", so the comparison fails with a readable value instead of following
  // a null pointer.
  static std::string TextOf(rt::ui::UILabel* label) { return label ? label->text() : "?"; }

  std::unique_ptr<windows_test::WindowStage> stage_;
  // These five pointers are borrowed from objects made on stage_ and are good only as long as it
  // is.
  QmUIWindowGuild* members_ = nullptr;
  QmUIWindowGuildAttendResult* result_ = nullptr;
  QmUIWindowPopupGuildRewardInfo* reward_ = nullptr;
  QmUIGuildChannelInfo* channel_ = nullptr;
  QmUIWindowGuildMainMenu* menu_ = nullptr;
};

// ---- The member list ----

// The switch on: the player, then the master, members without a profile last. Off: who attended
// today leads, then the latest visit. Sorting before the list arrived changes nothing.
TEST_F(GuildMembersWindowsTest, TheListSortsByPositionOrByVisitWithProfilelessMembersLast) {
  // The switch is turned off while there is no list. IsHeartSort must still say true afterwards,
  // or the opening below would arrive in visit order.
  Sort(false);
  EXPECT_TRUE(members_->IsHeartSort()) << "ignored before the list arrived";
  // The rows give each rule something to beat. p-none attended and has the latest visit, 900, so
  // it would lead the visit order but for its missing profile. p-att attended but has the oldest
  // visit, 10. p-master has the latest visit, 300, among those who have a profile and have not
  // attended.
  OpenList({Member("p-old", true, 0, false, 100), Member(kOwn, true, 0, false, 50), Member("p-master", true, 1, false, 300),
            Member("p-none", false, 0, true, 900), Member("p-att", true, 0, true, 10)});
  EXPECT_EQ(Text(Bodies(kMembers).back(), "targetGuildId"), "guild-1");
  ASSERT_TRUE(members_->IsOpenDone);
  std::vector<std::string> ids = RowIds();
  ASSERT_EQ(ids.size(), 5u);
  // Only the first two places and the last are pinned. The plain members p-old and p-att share
  // places 2 and 3 in an order this test leaves open.
  EXPECT_EQ(ids[0], kOwn);
  EXPECT_EQ(ids[1], "p-master");
  EXPECT_EQ(ids[4], "p-none");
  // Counts just the layout entries that carry member data, passing over nulls and other entries,
  // so five means one for each member.
  size_t laidOut = 0;
  for (QmUILayoutItem* item : members_->GuildLayoutScrollView->GetLayoutItems())
    if (item && item->GetDrawData<QmUILayoutGuildSlot::GuildSlotData>()) ++laidOut;
  EXPECT_EQ(laidOut, 5u) << "every row reaches the layout";

  Sort(false);
  // p-att leads as the one who attended, then the visits run 300, 100, 50 for p-master, p-old and
  // the player, whose own row has no privilege in this order. p-none stays last in spite of its
  // attendance and its 900.
  EXPECT_EQ(RowIds(), (std::vector<std::string>{"p-att", "p-master", "p-old", kOwn, "p-none"}));
  // The two are p-att and p-none: a missing profile moves a row to the end but does not take the
  // member out of the count.
  EXPECT_EQ(CDGuild::Get()->GuildAttendCount(), 2);

  // Shown again with the switch off, the list arrives in the switch's order.
  QmUIWindow::CloseWindow(members_);
  Frames(2);
  QmUIWindow::ShowWindow(members_);
  // Two in total, one for each opening. The reply scripted by OpenList still stands, so the same
  // five members come back.
  ASSERT_TRUE(Sent(kMembers, 2));
  Frames(2);
  EXPECT_FALSE(members_->IsHeartSort());
  EXPECT_EQ(RowIds().front(), "p-att");
}

// The messenger's friend data hold the list back behind the wait key, never for good: the list
// is asked for as soon as they come, or when the wait gives up.
TEST_F(GuildMembersWindowsTest, TheFriendDataWaitHoldsTheKeyAndGivesUp) {
  struct Case {
    const char* name;
    int readyAfterFrames;  // -1: never
  };
  const Case cases[] = {{"data arrive", 30}, {"data never arrive", -1}};
  // Runs on across the cases, because the recorded bodies are not cleared between them.
  size_t asked = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool ready = false;
    // The lambda reads the flag by reference at each call, so setting ready later in the pass is
    // enough to end the wait.
    GuildFriendDataReadySeam().Install(QmGuildFriendDataReady([&ready] { return ready; }));
    QmUIWindow::ShowWindow(members_);
    Frames(5);
    EXPECT_TRUE(QmUiServices::IsPacketWaitHeld(eQmLock::ToLloFriendsWaitProcess));
    // Equality matters here. Sent accepts extra requests, so this is the line that would notice
    // one too many from the pass before, as well as one sent during the wait.
    EXPECT_EQ(Bodies(kMembers).size(), asked);
    if (c.readyAfterFrames >= 0) {
      Frames(c.readyAfterFrames);
      ready = true;
      Frames(2);
    } else {
      // Counts sixty frames to the second and adds ten, so that the limit is passed before the
      // checks below.
      Frames(static_cast<int>(QmUIWindowGuild::kFriendDataWaitSeconds * 60) + 10);
    }
    EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::ToLloFriendsWaitProcess));
    ASSERT_TRUE(Sent(kMembers, ++asked));
    QmUIWindow::CloseWindow(members_);
    Frames(2);
  }
}

// The own row attends; the result shows the rewards received (one: the certificate and box 7416;
// more: the item box), each a picture of the atlas, the granted items reach the inventory, and the
// day's count includes the player at once.
TEST_F(GuildMembersWindowsTest, AttendanceShowsTheReceivedRewardsAndAppliesTheInventory) {
  // certificate also picks the item whose stock is compared: 701 for the single reward, 700 for
  // the pair. completedBox says whether a message box joins the result window.
  struct Case {
    const char* ids;
    const char* items;
    bool certificate;
    const char* count;
    bool completedBox;
  };
  // The labels come from the reward table by id: reward 2 gives "x3", rewards 1 and 2 give "x2
  // x3" with two spaces between. The inventory follows the reply's own item list instead, so in
  // the second case item 700 alone is added although two rewards are shown.
  const Case cases[] = {
      {"[2]", R"({"701": {"itemId": 701, "count": 3, "id": 0, "grade": 0}})", true, "x3", true},
      {"[1, 2]", R"({"700": {"itemId": 700, "count": 2, "id": 0, "grade": 0}})", false, "x2  x3", false}};
  int round = 0;
  std::string error;
  auto atlas = testing_support::LoadSampleUIAtlas(&error);
  ASSERT_TRUE(atlas) << error;
  std::vector<std::string> pictures;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ids);
    CDInventory* inventory = ClientData::MyUser()->Inventory.get();
    // The stock is compared by difference, so what the inventory held before the click does not
    // matter.
    const int32_t before = inventory->GetStackItemCount(c.certificate ? 701 : 700);
    // The attendance reply is scripted before OpenList scripts the member list, and both must be
    // in force when the row is clicked.
    Replies(R"({"replies": {")" + std::string(kAttend) + R"(": {"data": {"receivedGuildRewardIds": )" + c.ids +
            R"(, "stackItemInfo": {"added": )" + c.items + "}}}}}");
    // Only p2 has attended, so the count starts at one and the player's click must take it to two.
    OpenList({Member(kOwn, true, 0, false, 50), Member("p2", true, 0, true, 40), Member("p3", true, 0, false, 30)});
    EXPECT_EQ(CDGuild::Get()->GuildAttendCount(), 1);
    QmUILayoutGuildSlot* own = nullptr;
    // Finds the player's row by its id, not by its place, and takes the drawn slot, since the
    // click goes to the slot rather than to its data.
    for (QmUILayoutItem* item : members_->GuildLayoutScrollView->GetLayoutItems()) {
      auto data = item ? item->GetDrawData<QmUILayoutGuildSlot::GuildSlotData>() : nullptr;
      if (data && data->OrvikGuildInfo && data->OrvikGuildInfo->playerId.value_or("") == kOwn)
        own = item->GetDrawItem<QmUILayoutGuildSlot>();
    }
    ASSERT_NE(own, nullptr);
    const size_t boxes = MessageIds().size();
    own->OnClick();
    ASSERT_TRUE(Sent(kAttend, ++round));
    Frames(2);
    EXPECT_EQ(CDGuild::Get()->GuildAttendCount(), 2) << "the player counts before the list is asked again";
    ASSERT_TRUE(result_->IsShowWindow());
    EXPECT_EQ(result_->m_ItemCertificateSprite->ActiveSelf(), c.certificate);
    EXPECT_EQ(result_->m_ItemBoxSprite->ActiveSelf(), !c.certificate);
    // Takes the picture that is expected to show, so the sprite checks below concern that one and
    // not the hidden one.
    rt::GameObject* picture = (c.certificate ? result_->m_ItemCertificateSprite : result_->m_ItemBoxSprite).Get();
    auto* sprite = picture ? picture->GetComponent<rt::ui::UISprite>() : nullptr;
    ASSERT_NE(sprite, nullptr);
    EXPECT_NE(sprite->spriteName(), "white") << "a plain square, not a picture";
    EXPECT_NE(atlas->GetSprite(sprite->spriteName()), nullptr) << "the atlas has no sprite " << sprite->spriteName();
    pictures.push_back(sprite->spriteName());
    EXPECT_EQ(TextOf(result_->m_CountLabel.Get()), c.count);
    EXPECT_EQ(inventory->GetStackItemCount(c.certificate ? 701 : 700), before + (c.certificate ? 3 : 2));
    const std::vector<int32_t> shown = MessageIds();
    // With one reward the completed message adds a box; with two the result window stands alone
    // and the number must not move.
    EXPECT_EQ(shown.size(), boxes + (c.completedBox ? 1 : 0));
    if (c.completedBox) {
      EXPECT_EQ(shown.back(), static_cast<int32_t>(Ref_MessageBox::Attend_Completed));
    }
    result_->OnButton_Confirm();
    QmUIWindow::CloseWindow(members_);
    Frames(2);
  }
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_NE(pictures[0], pictures[1]) << "the certificate and the box show one picture";
}

// The list draws the guild context while it shows (the member reply, the player's attendance);
// hidden, it hears neither, and the context still takes both.
TEST_F(GuildMembersWindowsTest, TheListFollowsTheGuildContextWhileShownAndHearsNothingHidden) {
  OpenList({Member(kOwn, true, 0, false, 50), Member("p2", true, 0, false, 40)});
  ASSERT_TRUE(members_->IsOpenDone);
  ASSERT_EQ(RowIds().size(), 2u);
  // Makes bare members with an id and neither profile nor attendance. They go straight into
  // SetGuildInfo without a request, so whatever the list does comes from the context telling it.
  auto Listed = [](const std::vector<std::string>& ids) {
    std::vector<std::shared_ptr<GuildMember>> list;
    for (const auto& id : ids) {
      auto member = std::make_shared<GuildMember>();
      member->playerId = id;
      list.push_back(member);
    }
    return list;
  };
  CDGuild* guild = CDGuild::Get();
  guild->SetGuildInfo(Listed({kOwn, "p2", "p3"}));
  EXPECT_EQ(RowIds().size(), 3u) << "a reply while shown builds the rows again";
  // The rows are emptied by hand; otherwise the three from the reply would still be there and the
  // check would pass without a rebuild.
  members_->GuildItemDatas.clear();
  guild->MarkAttended(kOwn);
  EXPECT_EQ(guild->GuildAttendCount(), 1);
  EXPECT_EQ(RowIds().size(), 3u) << "the attendance builds them again";

  QmUIWindow::CloseWindow(members_);
  Frames(2);
  ASSERT_FALSE(members_->IsShowWindow());
  // Both traces of a rebuild are wiped while the window is hidden, so that a rebuild would show.
  members_->IsOpenDone = false;
  members_->GuildItemDatas.clear();
  guild->SetGuildInfo(Listed({"p4"}));
  guild->MarkAttended("p4");
  EXPECT_FALSE(members_->IsOpenDone) << "hidden, the list is not told";
  EXPECT_TRUE(members_->GuildItemDatas.empty());
  // The new list holds p4 alone and p4 was marked, which makes one. The player's earlier
  // attendance went with the old list.
  EXPECT_EQ(guild->GuildAttendCount(), 1) << "the context counts without the list";
}

// ---- The reward table ----

// Each reward row fills its labels (a reward whose item is unknown is left out); the remaining
// time runs only until the period's end.
TEST_F(GuildMembersWindowsTest, TheRewardTableFillsItsRowsAndCountsDownToThePeriodsEnd) {
  reward_->ShowRewardPopUp();
  Frames(2);
  ASSERT_TRUE(reward_->IsShowWindow());
  // The labels follow the order of the reward rows: place 0 is reward 1, with two of item 700 at
  // condition 1.
  EXPECT_EQ(TextOf(reward_->m_RewardLabel[0].Get()), "Seed pack");
  EXPECT_EQ(TextOf(reward_->m_CountLabel[0].Get()), "2");
  EXPECT_EQ(TextOf(reward_->m_ConditionLabel[0].Get()), "1");
  EXPECT_EQ(TextOf(reward_->m_RewardLabel[1].Get()), "Gold box");
  EXPECT_EQ(TextOf(reward_->m_ConditionLabel[1].Get()), "5");
  EXPECT_EQ(TextOf(reward_->m_RewardLabel[2].Get()), "") << "no item row: skipped";
  reward_->OnClick_CloseWindow();
  Frames(2);
  EXPECT_FALSE(reward_->IsShowWindow());

  struct Case {
    const char* name;
    double hoursLeft;
    bool counts;
  };
  const Case cases[] = {{"before the end", 2, true}, {"after the end", -1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CDGuild* guild = CDGuild::Get();
    guild->expireTime = QmNetwork::CalculateServerUtcNow().AddHours(c.hoursLeft);
    // A marker text. While time remains the window must replace it; after the end it must leave it
    // standing, and the label then shows the marker.
    guild->SetMissionRemainTime(std::string("kept"));
    reward_->ShowRewardPopUp();
    Frames(3);
    const std::string shown = guild->MissionRemainTime().value_or("");
    if (c.counts) {
      EXPECT_EQ(shown, QmUtil::GetRemainTime(guild->expireTime));
      EXPECT_NE(shown, "kept");
    } else {
      EXPECT_EQ(shown, "kept");
    }
    EXPECT_EQ(TextOf(reward_->m_RemainTime.Get()), shown);
    reward_->OnClick_CloseWindow();
    Frames(2);
  }
}

// The table's remaining time is made again only when its whole seconds move.
TEST_F(GuildMembersWindowsTest, TheRewardTablesRemainingTimeIsMadeOnlyWhenItsWholeSecondsMove) {
  auto manual = std::make_shared<rt::ManualClock>(rt::DateTime::FromUnixTimeMilliseconds(1'700'000'000'000));
  // The clock is held before the expiry is worked out, so the expiry and the countdown are
  // measured from the same standing time.
  rt::ScopedClock clock{manual};
  CDGuild* guild = CDGuild::Get();
  // Half a second beyond 65 whole seconds, so the clock can move a little without crossing into
  // another whole second.
  guild->expireTime = QmNetwork::CalculateServerUtcNow() + rt::TimeSpan::FromMilliseconds(65'500);
  reward_->ShowRewardPopUp();
  Frames(1);
  ASSERT_TRUE(reward_->IsShowWindow());
  // The shared check gets three handles: one runs frames, one reads the label, and one writes the
  // guild context's text that the label shows.
  countdown_check::ExpectTheCountFollowsWholeSeconds(
      *manual, guild->expireTime,
      {[this](int n) { Frames(n); }, [this] { return TextOf(reward_->m_RemainTime.Get()); },
       [guild](const std::string& s) { guild->SetMissionRemainTime(s); }});
  reward_->OnClick_CloseWindow();
  Frames(2);
}

// ---- The channel window ----

// Without the chat connection the window closes at once and asks nothing; with it, the reply
// lists the other players present and the counts. The plaza's reply, with no plaza window, keeps
// the plaza's counts and leaves the square's window as it was.
TEST_F(GuildMembersWindowsTest, TheChannelWindowNeedsTheConnectionAndListsTheOthersPresent) {
  ChatSpacesSeam().Install(MakeSocialChatSpaces());
  QmGuildMgr* guild = QmGuildMgr::Get();
  ASSERT_NE(guild, nullptr);
  // The flag works as "connected" here, whatever its name suggests: false closes the window, true
  // lets it ask.
  guild->IsChatServerConnecting = false;
  QmUIWindow::ShowWindow(channel_);
  Frames(3);
  // The queue is run empty first, so that no recorded body means nothing was asked, not that a
  // request is still on its way.
  ASSERT_TRUE(QueueIdle());
  EXPECT_FALSE(channel_->IsShowWindow());
  EXPECT_TRUE(Bodies(kChannelInfo).empty());

  guild->IsChatServerConnecting = true;
  guild->m_CurChannelID = 42;
  // Three players are present, the player among them. The rows leave the player out and keep p2
  // and p3, while the count keeps all three of the 30.
  Replies(R"({"replies": {")" + std::string(kChannelInfo) +
          R"(": {"data": {"channelId": 42, "maxChannelMemberSize": 30, "playerInfos": [{"playerId": ")" + kOwn +
          R"(", "nickname": "Mira"}, {"playerId": "p2", "nickname": "Juno"}, {"playerId": "p3", "nickname": "Tavi"}]}}}})");
  QmUIWindow::ShowWindow(channel_);
  ASSERT_TRUE(Sent(kChannelInfo, 1));
  Frames(2);
  EXPECT_EQ(Int64(Bodies(kChannelInfo).back(), "channelId"), 42);
  std::vector<std::string> ids;
  for (const auto& data : channel_->m_ItemDatas) {
    auto row = std::dynamic_pointer_cast<QmUILayoutGuildVisitSlot::GuildSlotData>(data);
    ids.push_back(row ? row->Channelplayerinfo.playerId : "?");
  }
  EXPECT_EQ(ids, (std::vector<std::string>{"p2", "p3"}));
  CDGuildChannelInfo* info = CDGuildChannelInfo::Get();
  EXPECT_EQ(info->ChannelGuildID(), 42);
  EXPECT_EQ(info->PlayerGuildCount(), 3);
  EXPECT_EQ(info->PlayerGuildMaxCount(), 30);
  // The square and the plaza have a context each, and the 42 must reach the square's alone.
  EXPECT_NE(CDChannelInfo::Get()->ChannelID(), 42) << "the guild square's reply went to its window";
  // The header says what its numbers are: "Channel 42", "Players 3 / 30".
  const auto label = [&](const char* path) {
    rt::GameObject* go = channel_->GetGameObject()->FindChild(std::string("Bg/") + path);
    return go ? go->GetComponent<rt::ui::UILabel>() : nullptr;
  };
  ASSERT_TRUE(label("Channel") && label("Count") && label("Max"));
  EXPECT_EQ(label("Channel")->text(), "Channel 42");
  EXPECT_EQ(label("Count")->text(), "Players 3");
  EXPECT_EQ(label("Max")->text(), "/ 30");
  EXPECT_TRUE(ReadInOrder({label("Channel"), label("Count"), label("Max")}));

  GetChannelInfo2Res plaza;
  plaza.channelId = 7;
  plaza.maxChannelMemberSize = 50;
  // FieldType::Square means the plaza here, not the guild square: the reply lands in
  // CDChannelInfo. It is handed over directly, without a request, and the two rows of the guild
  // window must survive it.
  ChatSpacesSeam()->ShowChannelInfo(FieldType::Square, plaza);
  EXPECT_EQ(CDChannelInfo::Get()->ChannelID(), 7);
  EXPECT_EQ(CDChannelInfo::Get()->PlayerMaxCount(), 50);
  EXPECT_EQ(channel_->m_ItemDatas.size(), 2u);
  channel_->OnButton_Close_Window();
  Frames(2);
  EXPECT_TRUE(channel_->m_ItemDatas.empty());
}

// The check-in result lets the HUD counters move on as it hides.
TEST_F(GuildMembersWindowsTest, TheCheckInResultEndsTheHudFreezeAsItHides) {
  std::shared_ptr<CDHudDisplay> hud = CDHudDisplay::Get();
  ASSERT_TRUE(hud);
  std::string error;
  // The template holds no nested rows, so no resolver is passed. With the animation set to None, a
  // single frame after closing is enough for the check at the end.
  auto t = rt::TemplateData::Compile(
      "CheckIn", R"({"name": "CheckIn", "layer": "UI", "components": [{"type": "UIPanel"},
        {"type": "QmUIGuildCheckinResult", "fields": {"AnimationType": "None"}}]})",
      nullptr, &error);
  ASSERT_TRUE(t) << error;
  rt::GameObject* go = t->Instantiate(stage_->cameraObject);
  auto* result = go ? go->GetComponent<QmUIGuildCheckinResult>() : nullptr;
  ASSERT_NE(result, nullptr);
  result->HideForAccess();
  QmUIWindow::ShowWindow(result);
  Frames(1);
  CDHudDisplay::SettingBegin(false, true, false, false, false);
  // Checks that the freeze is on before the window closes, so the ForceUpdate below can be put
  // down to the hiding.
  EXPECT_EQ(hud->Gold->Status(), eQmHudStatus::WaitResultObj);
  QmUIWindow::CloseWindow(result);
  Frames(1);
  EXPECT_EQ(hud->Gold->Status(), eQmHudStatus::ForceUpdate);
}

// ---- The menu ----

// Home asks once where to go: yes leaves towards home, no towards the plaza, cancel stays. The
// members and board buttons enter their modes.
TEST_F(GuildMembersWindowsTest, TheMenuLeadsToItsModesAndAsksWhereToGo) {
  QmUIWindow::ShowWindow(menu_);
  Frames(2);
  menu_->OnButton_GuildAssociationMember();
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Guild_Main);
  menu_->OnButton_GuildTimeLine();
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Guild_Time_Line);

  QmGuildMgr* guild = QmGuildMgr::Get();
  ASSERT_NE(guild, nullptr);
  guild->IsChatServerConnecting = true;
  guild->m_CurChannelID = 42;
  // leaves is a running total of the leave requests: Cancel adds none, then yes and no add one
  // each, which gives 0, 1 and 2.
  struct Case {
    QmMsgBoxAnswer answer;
    size_t leaves;
    bool toPlaza;
  };
  const Case cases[] = {{QmMsgBoxAnswer::Cancel, 0, false}, {QmMsgBoxAnswer::OkYes, 1, false}, {QmMsgBoxAnswer::No, 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    guild->bNextSqaure = false;
    const size_t boxes = Ui().Shown().size();
    // The second call comes while the first question is still open and must not put up another.
    menu_->GoHome();
    menu_->GoHome();
    ASSERT_EQ(Ui().Shown().size(), boxes + 1) << "one question at a time";
    EXPECT_EQ(LastBox(), static_cast<int32_t>(Ref_MessageBox::Select_Move_Space2));
    Ui().Shown().back()->Close(c.answer);
    Frames(2);
    ASSERT_TRUE(QueueIdle());
    EXPECT_EQ(Bodies(kLeave).size(), c.leaves);
    EXPECT_EQ(guild->bNextSqaure, c.toPlaza);
    // The menu has to forget its box after each answer. If it kept one, GoHome in the next pass
    // would pass for a second call and ask nothing.
    EXPECT_EQ(menu_->OpenBox(), nullptr);
  }
}

// The member list with the player, the master and a member without a profile
// (QM_GUILD_MEMBERS_PNG).
TEST_F(GuildMembersWindowsTest, PictureOfTheMemberList) {
  OpenList({Member("p-old", true, 0, false, 100), Member(kOwn, true, 0, true, 50), Member("p-master", true, 1, true, 300),
            Member("p-none", false, 0, false, 900)});
  windows_test::Paint(members_->GetGameObject());
  Frames(10);
  auto rows = members_->GuildLayoutScrollView->FindDrawItems<QmUILayoutGuildSlot>(true, false);
  // All four rows are drawn, the one without a profile included.
  ASSERT_EQ(rows.size(), 4u);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, 0, 0), 0.98f, 0.97f, 0.95f, 20)) << "a row's paper";
  windows_test::KeepPicture("QM_GUILD_MEMBERS_PNG");
}

}  // namespace
