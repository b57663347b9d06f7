// The home's object balloons follow the home's state: each setting adds the balloons whose
// conditions hold, keeps the widgets of those that stay and sweeps the rest; the single adders and
// removers change one object's balloon.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "context/client_data.h"
#include "context/edit/cd_edit_mode.h"
#include "context/edit/cd_edit_mode_field.h"
#include "context/expedition/cd_air_balloon.h"
#include "context/field/qm_field_world.h"
#include "context/home/cd_farm.h"
#include "context/home/cd_field.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "context/option/cd_game_option.h"
#include "context/profile/cd_profile.h"
#include "context/trade/cd_market.h"
#include "context/trade/cd_request.h"
#include "context/user/cd_user.h"
#include "context/visit/cd_friend_home.h"
#include "balloon_panel_support.h"
#include "engine_harness.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/grid/qm_field_zone.h"
#include "field_overlay/qm_home_balloon_sources.h"
#include "field_overlay/qm_home_balloons.h"
#include "field_overlay/qm_ui_panel_field_balloon.h"
#include "flow/qm_game_option_field.h"
#include "gamedata/framework/qm_image_bytes.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/items/crafting_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/icon_tag_ui_link.h"
#include "gamedata/world/balloon_icon_type.h"
#include "integration/qm_game_flow_port.h"
#include "network/messages/shared_records.h"
#include "network/qm_server_constants.h"
#include "network/qm_network.h"
#include "runtime/base/clock.h"
#include "runtime/base/file_io.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/screen.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/core/ui_root.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui_base/shared/qm_ui_sub_state_names.h"
#include "ui/windows/qm_ui_window_game_option.h"

namespace home_balloons_test {
namespace {

using K = QmBalloonKind;
using Quenmar::GameData::DBC_ItemData;
using Quenmar::GameData::Ref_CraftType;
using Quenmar::GameData::Ref_UiLinkType;

// Placed objects by client key, each with its field-object data.
class FakeWorld : public QmNoFieldWorld {
 public:
  bool editMode = false;
  FieldType type = FieldType::Dovrel;
  std::map<int64_t, rt::Ref<rt::Object>> placed;
  std::map<int64_t, std::shared_ptr<CDFieldObject>> data;
  std::map<int64_t, std::string> modes;
  mutable int lookups = 0;  // by client key or by placed object

  bool HasObjectManager() const override { return true; }
  bool IsEditMode() const override { return editMode; }
  FieldType CurFieldType() const override { return type; }
  bool IsFriendHome() const override { return type == FieldType::FriendHome; }
  rt::Ref<rt::Object> GetFurnitureByClientKey(int64_t key) const override {
    ++lookups;
    auto it = placed.find(key);
    return it == placed.end() ? rt::Ref<rt::Object>() : it->second;
  }
  std::shared_ptr<CDFieldObject> PlacedFieldObject(rt::Object* object) const override {
    ++lookups;
    for (const auto& [key, ref] : placed)
      if (ref.Get() == object) return data.at(key);
    return nullptr;
  }
  std::vector<rt::Ref<rt::Object>> PlacedFurnitures() const override {
    std::vector<rt::Ref<rt::Object>> list;
    for (const auto& [key, ref] : placed) list.push_back(ref);
    return list;
  }
  std::optional<std::string> BeginUIMode(rt::Object* object) const override {
    for (const auto& [key, ref] : placed)
      if (ref.Get() == object && modes.count(key)) return modes.at(key);
    return std::nullopt;
  }
};

// Balloon points, locks and links of the placed objects.
class FakeObjects : public IQmBalloonPlacedObjects {
 public:
  std::set<rt::Object*> locked, summoned, misplaced;
  std::map<rt::Object*, std::weak_ptr<QmUIFieldBalloonInfo>> links;
  rt::Vector3 BalloonPosition(rt::Object*) override { return {1, 2, 0}; }
  rt::Vector3 RendererCenter(rt::Object*) override { return {}; }
  bool IsLocked(rt::Object* o) const override { return locked.count(o) > 0; }
  bool IsSpawnedSummonNPC(rt::Object* o) const override { return summoned.count(o) > 0; }
  bool IsPositionCorrect(rt::Object* o) override { return misplaced.count(o) == 0; }
  void LinkBalloon(rt::Object* o, const std::shared_ptr<QmUIFieldBalloonInfo>& record) override { links[o] = record; }
};

class FakeNPCs : public IQmBalloonNPCs {
 public:
  std::set<int32_t> summonedIds, visitingIds;
  int32_t summonedCount = 0;
  bool AnySpawned() const override { return !summonedIds.empty() || !visitingIds.empty() || summonedCount > 0; }
  bool IsSummoned(int32_t id) const override { return summonedIds.count(id) > 0; }
  bool CheckNPCSpawned(int32_t id) const override { return visitingIds.count(id) > 0; }
  int32_t SummonedCount() const override { return summonedCount; }
};

class HomeBalloonsTest : public ::testing::Test {
 protected:
  HomeBalloonsTest() {
    rt::Debug::SetEcho(false);
    rt::Screen::SetResolution(1280, 720);
    std::string error;
    panel = balloon_support::MakeFieldBalloonPanel(&error);
    EXPECT_NE(panel, nullptr) << error;
    if (panel) balloons = std::make_unique<QmHomeBalloons>(*panel);

    FieldWorldSeam().Install(world);
    BalloonPlacedObjectsSeam().Install(objects);
    BalloonNPCsSeam().Install(npcs);
    BalloonCraftSpotsSeam().Install(QmBalloonCraftSpots([this](rt::Object* o) {
      auto it = spots.find(o);
      return it == spots.end() ? std::vector<QmBalloonCraftSpot>{} : it->second;
    }));
    auto flow = std::make_shared<QmRecordingGameFlow>();
    flow->status = eQmGameStatus::Playing;
    GameFlowSeam().Install(flow);

    balloon_support::UseHomeField(field);

    LoadTables();
  }
  ~HomeBalloonsTest() override {
    balloons.reset();
    rt::Screen::Reset();
    rt::Debug::SetEcho(true);
  }

  static void LoadTables() {
    std::string error;
    ASSERT_TRUE(balloon_support::LoadBalloonTables(
        "CREATE TABLE UiLinkType (Value INTEGER, Name TEXT, BalloonIconName TEXT, FieldCheck INTEGER, "
        "QuestIconName TEXT);"
        "INSERT INTO UiLinkType VALUES (1, 'mail', 'icon_mail', 0, ''), (2, 'board', 'icon_board', 0, ''), "
        "(3, 'wardrobe', 'icon_wardrobe', 0, ''), (4, 'none', '', 0, '');"
        "CREATE TABLE CraftType (Value INTEGER, Name TEXT, BalloonIconName TEXT);"
        "INSERT INTO CraftType VALUES (1, 'wood', 'icon_wood'), (6, 'cook', 'icon_cook');"
        "CREATE TABLE BalloonIconType (Value INTEGER, MediumIcon TEXT);"
        "INSERT INTO BalloonIconType VALUES (10, 'icon_summon'), (7, 'icon_clean');",
        &error))
        << error;
  }

  // A placed object of the field with its own item row.
  rt::Object* Place(int64_t key, std::shared_ptr<DBC_ItemData> row = nullptr) {
    auto object = std::make_shared<CDFieldObject>();
    object->FieldObject_ClientKey = key;
    object->FieldObject_UniqueKey = key * 100;
    // Each object gets its own copy of the row (the row's id is the object's).
    row = row ? std::make_shared<DBC_ItemData>(*row) : std::make_shared<DBC_ItemData>();
    row->SetItemId(static_cast<int32_t>(key));
    object->Item_ID = static_cast<int32_t>(key);
    object->PrimeItemData(row.get());
    rows.push_back(row);
    field->FieldObjectDic.Set(key, object);
    world->placed[key] = rt::GameObject::Create("placed " + std::to_string(key));
    world->data[key] = object;
    return world->placed[key].Get();
  }
  std::shared_ptr<CDFieldObject> Data(int64_t key) { return world->data.at(key); }
  static std::shared_ptr<DBC_ItemData> Item() { return std::make_shared<DBC_ItemData>(); }

  std::set<int64_t> Keys(K kind) const {
    std::set<int64_t> keys;
    if (const auto* map = panel->KindDic.Find(kind))
      for (const auto& [key, record] : *map) keys.insert(key);
    return keys;
  }
  QmUIFieldBalloon* Widget(K kind, int64_t key) const { return panel->GetBallon(kind, key); }
  static std::string Icon(QmUIFieldBalloon* widget) {
    return widget && widget->IconNguiSprite ? widget->IconNguiSprite->spriteName() : std::string("(none)");
  }
  static std::string State(QmUIFieldBalloon* widget) {
    auto* link = dynamic_cast<QmUIUILinkBalloon*>(widget);
    return link && link->SubState ? link->SubState->LastSubStateName() : std::string("(none)");
  }

  testing_support::EngineHarness h;
  QmUIPanelFieldBalloon* panel = nullptr;
  std::unique_ptr<QmHomeBalloons> balloons;
  std::shared_ptr<FakeWorld> world = std::make_shared<FakeWorld>();
  std::shared_ptr<FakeObjects> objects = std::make_shared<FakeObjects>();
  std::shared_ptr<FakeNPCs> npcs = std::make_shared<FakeNPCs>();
  std::map<rt::Object*, std::vector<QmBalloonCraftSpot>> spots;
  std::shared_ptr<CDField> field = std::make_shared<CDField>();
  std::vector<std::shared_ptr<DBC_ItemData>> rows;
};

TEST_F(HomeBalloonsTest, UILinkBalloonsFollowTheLinksAndTheFieldIconOption) {
  ASSERT_NE(panel, nullptr);
  auto mail = Item();
  mail->UiLinkType = Ref_UiLinkType::MAILBOX;
  auto wardrobe = Item();
  wardrobe->UiLinkType = Ref_UiLinkType::WARDROBE;
  auto noIcon = Item();
  noIcon->UiLinkType = static_cast<Ref_UiLinkType>(4);
  rt::Object* mailbox = Place(1, mail);
  Place(2, wardrobe);
  Place(3, noIcon);
  Place(4);  // no link at all

  balloons->SettingUILinkBalloon(field.get(), false);
  EXPECT_EQ(Keys(K::UI_LINK), (std::set<int64_t>{1, 2}));
  QmUIFieldBalloon* kept = Widget(K::UI_LINK, 1);
  EXPECT_EQ(Icon(kept), "icon_mail");
  EXPECT_EQ(State(kept), "Balloon_Crafting_Normal");
  EXPECT_EQ(objects->links[mailbox].lock(), panel->GetBalloonInfo(K::UI_LINK, 1));

  // The field-icon option off hides the wardrobe's link in the own home; the mailbox keeps its widget.
  QmLocalOptionStore::Get().GameOption().SetField_Icon_ON(false);
  balloons->SettingUILinkBalloon(field.get(), false);
  EXPECT_EQ(Keys(K::UI_LINK), (std::set<int64_t>{1}));
  EXPECT_EQ(Widget(K::UI_LINK, 1), kept);
  // In a friend's home the option changes nothing.
  world->type = FieldType::FriendHome;
  balloons->SettingUILinkBalloon(field.get(), false);
  EXPECT_EQ(Keys(K::UI_LINK), (std::set<int64_t>{1, 2}));

  // Edit mode, and a field of none, sweep them all.
  balloons->SettingUILinkBalloon(field.get(), true);
  EXPECT_TRUE(Keys(K::UI_LINK).empty());
  balloons->SettingUILinkBalloon(field.get(), false);
  balloons->SettingUILinkBalloon(nullptr, false);
  EXPECT_TRUE(Keys(K::UI_LINK).empty());
  EXPECT_TRUE(objects->links[mailbox].expired());
}

// A link balloon that stays from one refresh to the next keeps its widget and enters its show state
// again at every refresh (the state's change handlers run each time), also over a state set on it
// in between.
TEST_F(HomeBalloonsTest, AStandingLinkBalloonReEntersItsShowStateAtEveryRefresh) {
  ASSERT_NE(panel, nullptr);
  auto mail = Item();
  mail->UiLinkType = Ref_UiLinkType::MAILBOX;
  Place(1, mail);
  balloons->SettingUILinkBalloon(field.get(), false);
  QmUIFieldBalloon* standing = Widget(K::UI_LINK, 1);
  auto* link = dynamic_cast<QmUIUILinkBalloon*>(standing);
  ASSERT_TRUE(link && link->SubState);
  int entered = 0;
  for (QmUISubStateData& state : link->SubState->StateList)
    if (state.StateName == "Balloon_Crafting_Normal")
      state.onStateChange.push_back(rt::ui::EventDelegate([&entered] { ++entered; }));
  ASSERT_TRUE(link->SubState->IsSubStateName("Balloon_Crafting_Upgrade"));

  for (int refresh = 1; refresh <= 3; ++refresh) {
    link->SubState->SetState(eQmUISubState::Balloon_Crafting_Upgrade, true);
    balloons->SettingUILinkBalloon(field.get(), false);
    EXPECT_EQ(Widget(K::UI_LINK, 1), standing) << "the balloon stands";
    EXPECT_EQ(State(standing), "Balloon_Crafting_Normal");
    EXPECT_EQ(entered, refresh);
  }
  // Unchanged since the last refresh: entered once more all the same.
  balloons->SettingUILinkBalloon(field.get(), false);
  EXPECT_EQ(entered, 4);
}

TEST_F(HomeBalloonsTest, CraftingBalloonStateFollowsTheUpgradeStateOfUpgradeableItems) {
  ASSERT_NE(panel, nullptr);
  struct Case {
    bool upgradeable;
    int32_t upgradeState;
    const char* state;
  };
  const Case cases[] = {
      {true, FieldObjectState_None, "Balloon_Crafting_Normal"},
      {true, UpgradeReady, "Balloon_Crafting_Upgrade"},
      {true, UpgradeProgress, "Balloon_Crafting_Progress"},
      {true, UpgradeFinish, "Balloon_Crafting_Complete"},
      {false, UpgradeReady, "Balloon_Crafting_Normal"},
      {false, UpgradeFinish, "Balloon_Crafting_Normal"},
  };
  int64_t key = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(key);
    auto row = Item();
    row->SetUpgradeable(c.upgradeable);
    rt::Object* placed = Place(key, row);
    Data(key)->SetUpgradeState(c.upgradeState);
    // A spot without a craft-type row is passed over; the next one gives the icon.
    spots[placed] = {{99, 5}, {6, 5}};
    balloons->SettingUpgradeObjectBalloon(field.get(), false, false);
    EXPECT_EQ(State(Widget(K::CRAFTING, key)), c.state);
    EXPECT_EQ(Icon(Widget(K::CRAFTING, key)), "icon_cook");
    ++key;
  }
}

TEST_F(HomeBalloonsTest, CraftingBalloonsShowAtHomeAndOnNpcVisitsOnly) {
  ASSERT_NE(panel, nullptr);
  auto row = Item();
  row->CraftObjType = Ref_CraftType::COOKING;
  rt::Object* stove = Place(1, row);
  spots[stove] = {{6, 0}};
  rt::Object* plain = Place(2);  // no crafting spot

  balloons->SettingUpgradeObjectBalloon(field.get(), false, false);
  EXPECT_EQ(Keys(K::CRAFTING), (std::set<int64_t>{1}));
  (void)plain;
  // Edit mode sweeps them, an NPC's home in edit mode keeps them, but there a spot that crafts
  // nothing means no balloon.
  balloons->SettingUpgradeObjectBalloon(field.get(), true, false);
  EXPECT_TRUE(Keys(K::CRAFTING).empty());
  spots[stove] = {{6, 7}};
  balloons->SettingUpgradeObjectBalloon(field.get(), true, true);
  EXPECT_EQ(Keys(K::CRAFTING), (std::set<int64_t>{1}));
  spots[stove] = {{6, 0}, {1, 7}};
  balloons->SettingUpgradeObjectBalloon(field.get(), false, true);
  EXPECT_TRUE(Keys(K::CRAFTING).empty());

  // The field-icon option off hides an idle crafting object of the own home, not an upgrading one.
  spots[stove] = {{6, 7}};
  QmLocalOptionStore::Get().GameOption().SetField_Icon_ON(false);
  balloons->SettingUpgradeObjectBalloon(field.get(), false, false);
  EXPECT_TRUE(Keys(K::CRAFTING).empty());
  Data(1)->SetUpgradeState(UpgradeProgress);
  balloons->SettingUpgradeObjectBalloon(field.get(), false, false);
  EXPECT_EQ(Keys(K::CRAFTING), (std::set<int64_t>{1}));
}

TEST_F(HomeBalloonsTest, UpgradeTimerTogglesAndStandsOverOneObjectAtATime) {
  ASSERT_NE(panel, nullptr);
  rt::Object* first = Place(1);
  rt::Object* second = Place(2);
  spots[first] = {{6, 1}};
  spots[second] = {{6, 1}};
  balloons->SettingUpgradeObjectBalloon(field.get(), false, false);
  ASSERT_EQ(Keys(K::CRAFTING), (std::set<int64_t>{1, 2}));

  // A tap opens the timer in place of the crafting balloon, a second tap closes it.
  balloons->SettingUpgradeProgressBalloon(*Data(1), false, false);
  EXPECT_EQ(Keys(K::UPGRADEPROGRESS), (std::set<int64_t>{1}));
  EXPECT_EQ(Keys(K::CRAFTING), (std::set<int64_t>{2}));
  balloons->SettingUpgradeProgressBalloon(*Data(1), false, false);
  EXPECT_TRUE(Keys(K::UPGRADEPROGRESS).empty());
  // A forced add keeps an open timer; opening another object's closes the first.
  balloons->SettingUpgradeProgressBalloon(*Data(1), false, true);
  balloons->SettingUpgradeProgressBalloon(*Data(1), false, true);
  EXPECT_EQ(Keys(K::UPGRADEPROGRESS), (std::set<int64_t>{1}));
  balloons->SettingUpgradeProgressBalloon(*Data(2), false, false);
  EXPECT_EQ(Keys(K::UPGRADEPROGRESS), (std::set<int64_t>{2}));
  // Remove-only closes without opening.
  balloons->SettingUpgradeProgressBalloon(*Data(1), true, false);
  EXPECT_TRUE(Keys(K::UPGRADEPROGRESS).empty());
  // The end of the upgrade time turns the timer back into the crafting balloon.
  balloons->SettingUpgradeProgressBalloon(*Data(2), false, false);
  balloons->ChangeUpgradeProgressToFinish(*Data(2));
  EXPECT_TRUE(Keys(K::UPGRADEPROGRESS).empty());
  EXPECT_TRUE(Keys(K::CRAFTING).count(2));
}

TEST_F(HomeBalloonsTest, FarmBalloonFollowsTheFarmAndAmpouleBalloonItsProduction) {
  ASSERT_NE(panel, nullptr);
  auto row = Item();
  row->SetBalloonShow(true);
  rt::Object* patch = Place(1, row);
  rt::Object* lockedPatch = Place(2, row);
  objects->locked.insert(lockedPatch);
  for (int64_t key : {1, 2}) {
    auto farm = std::make_shared<CDFarm>();
    farm->SetFarmIconName(std::string("icon_carrot"));
    Data(key)->SetCurrentFarm(farm);
  }
  auto farm = Data(1)->HeldFarm();

  balloons->SettingFarmingBalloon(field.get(), false);
  EXPECT_TRUE(Keys(K::FARMINGRESULT).empty());
  farm->SetStatusIsComplete(true);
  Data(2)->HeldFarm()->SetStatusIsComplete(true);
  balloons->SettingFarmingBalloon(field.get(), false);
  EXPECT_EQ(Keys(K::FARMINGRESULT), (std::set<int64_t>{1}));  // the locked one shows none
  EXPECT_EQ(Icon(Widget(K::FARMINGRESULT, 1)), "icon_carrot");
  balloons->RemoveFarmingBalloon(patch);
  EXPECT_TRUE(Keys(K::FARMINGRESULT).empty());

  // Ampoule: only a producing farm with an ampoule, unless forced.
  farm->SetStatusIsComplete(false);
  farm->SetStatusIsProduce1(true);
  balloons->SettingAmpouleBalloon(field.get(), false);
  EXPECT_TRUE(Keys(K::AMPOULE).empty());
  farm->SetAmpouleItem_ID(7);
  balloons->SettingAmpouleBalloon(field.get(), false);
  EXPECT_EQ(Keys(K::AMPOULE), (std::set<int64_t>{1}));
  farm->SetStatusIsProduce1(false);
  balloons->SettingAmpouleBalloon(field.get(), false);
  EXPECT_TRUE(Keys(K::AMPOULE).empty());
  balloons->AddAmpouleBalloon(patch, true, true);
  EXPECT_EQ(Keys(K::AMPOULE), (std::set<int64_t>{1}));
  balloons->RemoveAmpouleBalloon(patch);
  EXPECT_TRUE(Keys(K::AMPOULE).empty());
}

TEST_F(HomeBalloonsTest, SummonBalloonsFollowTheNPCsOut) {
  ASSERT_NE(panel, nullptr);
  auto row = Item();
  row->SetIsSummonNpc(true);
  row->SummonNpcIdArray = {501, 502};
  rt::Object* free = Place(1, row);
  rt::Object* locked = Place(2, row);
  objects->locked.insert(locked);

  // No NPC out: only the object in an open zone offers a summon, with its table icon.
  balloons->SettingSummonNPCBalloon(field.get(), false);
  EXPECT_EQ(Keys(K::SUMMONNPC), (std::set<int64_t>{1}));
  EXPECT_EQ(Icon(Widget(K::SUMMONNPC, 1)), "icon_summon");
  // Some other NPC out: a free object offers it wherever it stands.
  npcs->visitingIds = {900};
  balloons->SettingSummonNPCBalloon(field.get(), false);
  EXPECT_EQ(Keys(K::SUMMONNPC), (std::set<int64_t>{1, 2}));
  // One of the object's NPCs out: the object that summoned it offers the goodbye.
  npcs->summonedIds = {502};
  npcs->summonedCount = 1;
  objects->summoned.insert(free);
  balloons->SettingSummonNPCBalloon(field.get(), false);
  EXPECT_TRUE(Keys(K::SUMMONNPC).empty());
  EXPECT_EQ(Keys(K::UNSUMMONNPC), (std::set<int64_t>{1}));
  // Ten summoned already: no new summon.
  npcs->summonedIds.clear();
  objects->summoned.clear();
  npcs->summonedCount = 10;
  balloons->SettingSummonNPCBalloon(field.get(), false);
  EXPECT_TRUE(Keys(K::SUMMONNPC).empty());
  EXPECT_TRUE(Keys(K::UNSUMMONNPC).empty());
  // The current-field refresh, and the option off clears both kinds.
  npcs->summonedCount = 0;
  npcs->visitingIds.clear();
  balloons->UpdateSummonNPCBalloon();
  EXPECT_EQ(Keys(K::SUMMONNPC), (std::set<int64_t>{1}));
  QmLocalOptionStore::Get().GameOption().SetField_Icon_ON(false);
  balloons->UpdateSummonNPCBalloon();
  EXPECT_TRUE(Keys(K::SUMMONNPC).empty());
}

TEST_F(HomeBalloonsTest, MarksOfItemFindingAndTheMailboxAndHotTime) {
  ASSERT_NE(panel, nullptr);
  auto board = Item();
  board->UiLinkType = Ref_UiLinkType::REQUESTBOARD;
  auto mail = Item();
  mail->UiLinkType = Ref_UiLinkType::MAILBOX;
  Place(1, board);
  Place(2, mail);
  rt::Object* locked = Place(3);
  objects->locked.insert(locked);

  balloons->SettingShortCutBalloon({Data(1), Data(3)});
  EXPECT_EQ(Keys(K::SHORTCUT), (std::set<int64_t>{1}));
  balloons->SettingShortCutBalloon({Data(2)});
  EXPECT_EQ(Keys(K::SHORTCUT), (std::set<int64_t>{2}));
  balloons->SettingNoTargetUseItemBalloon({Data(1), Data(2)});
  EXPECT_EQ(Keys(K::NOTARGETUSEITEM), (std::set<int64_t>{1, 2}));
  world->editMode = true;
  balloons->SettingNoTargetUseItemBalloon({Data(1), Data(2)});
  EXPECT_TRUE(Keys(K::NOTARGETUSEITEM).empty());
  world->editMode = false;

  // The request board's event balloon, own home and plaza only, while the event runs.
  balloons->SettingHottimeEventBalloon(false);
  EXPECT_TRUE(Keys(K::HOTTIMEEVENT).empty());
  CDRequest::Get()->SetEnableEvent(true);
  balloons->SettingHottimeEventBalloon(false);
  EXPECT_EQ(Keys(K::HOTTIMEEVENT), (std::set<int64_t>{1}));
  world->type = FieldType::FriendHome;
  balloons->SettingHottimeEventBalloon(false);
  EXPECT_TRUE(Keys(K::HOTTIMEEVENT).empty());
  world->type = FieldType::Dovrel;
  balloons->SettingHottimeEventBalloon(true);
  EXPECT_TRUE(Keys(K::HOTTIMEEVENT).empty());

  // New mail over the mailbox, not while editing.
  balloons->ShowNewMailBalloon();
  EXPECT_EQ(Keys(K::MAILBOXNEW), (std::set<int64_t>{2}));
  panel->RemoveBalloon(K::MAILBOXNEW);
  world->editMode = true;
  balloons->ShowNewMailBalloon();
  EXPECT_TRUE(Keys(K::MAILBOXNEW).empty());
}

TEST_F(HomeBalloonsTest, CleanFoodMarksAnEatenUpFoodAtHomeOnly) {
  ASSERT_NE(panel, nullptr);
  auto food = Item();
  food->SetEatable(true);
  food->SetEatableCnt(3);
  Place(1, food);
  rt::Object* misplaced = Place(2, food);
  objects->misplaced.insert(misplaced);
  Data(1)->RemainCount = 2;
  Data(2)->RemainCount = 0;

  balloons->SettingFieldObjectBalloon(field.get(), false, false);
  EXPECT_TRUE(Keys(K::CLEANFOOD).empty());  // the eaten-up one stands on a wrong tile
  Data(1)->RemainCount = 0;
  balloons->SettingFieldObjectBalloon(field.get(), false, false);
  EXPECT_EQ(Keys(K::CLEANFOOD), (std::set<int64_t>{1}));
  EXPECT_EQ(Icon(Widget(K::CLEANFOOD, 1)), "icon_clean");
  // The edit field and a visit show none.
  balloons->SettingFieldObjectBalloon(field.get(), false, true);
  EXPECT_TRUE(Keys(K::CLEANFOOD).empty());
  balloons->SettingFieldObjectBalloon(field.get(), false, false);
  balloons->SettingFieldObjectBalloon(field.get(), true, false);
  EXPECT_TRUE(Keys(K::CLEANFOOD).empty());
}

TEST_F(HomeBalloonsTest, AFriendsFoodOffersItsPortionsWithinTheLimits) {
  ASSERT_NE(panel, nullptr);
  auto food = Item();
  food->SetEatable(true);
  food->SetEatableCnt(2);
  auto cashFood = Item();
  cashFood->SetEatable(true);
  cashFood->SetEatableCnt(2);
  cashFood->SetCashFood(true);
  rt::Object* plate = Place(1, food);
  rt::Object* cake = Place(2, cashFood);
  rt::Object* empty = Place(3, food);
  Data(1)->RemainCount = 2;
  Data(2)->RemainCount = 1;
  Data(3)->RemainCount = 0;
  Data(2)->IsHavePassword = true;
  Data(2)->FoodPasswordColor = 1;

  EXPECT_TRUE(balloons->AddFoodBalloon(plate, false));
  EXPECT_TRUE(balloons->AddFoodBalloon(cake, false));
  EXPECT_FALSE(balloons->AddFoodBalloon(empty, false));  // no portion left: no food balloon on a visit
  EXPECT_EQ(Keys(K::FRIENDFOOD), (std::set<int64_t>{1}));
  EXPECT_EQ(Keys(K::FRIENDCASHFOOD), (std::set<int64_t>{2}));
  ASSERT_NE(Widget(K::FRIENDCASHFOOD, 2), nullptr);
  ASSERT_TRUE(Widget(K::FRIENDCASHFOOD, 2)->FoodLockIconSprite);
  EXPECT_TRUE(Widget(K::FRIENDCASHFOOD, 2)->FoodLockIconSprite->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(Widget(K::FRIENDFOOD, 1)->FoodLockIconSprite->GetGameObject()->ActiveSelf());
  // A farm without a heart row gives no heart, so the setting's food comes instead.
  EXPECT_FALSE(balloons->AddHeartBalloon(plate, false));

  // A food already eaten from today, and the daily total reached, offer none.
  CDVisitInfo::Get()->EatFoodUniqueKeyList = std::vector<int64_t>{Data(1)->FieldObject_UniqueKey};
  panel->RemoveBalloon(K::FRIENDFOOD);
  EXPECT_FALSE(balloons->AddFoodBalloon(plate, false));
  CDVisitInfo::Get()->EatFoodUniqueKeyList.reset();
  ClientData::MyUser()->Profile->SetTodayFoodCount(QmServerConstants::Get()->DAILY_FOOD_BALLOON_MAX_TOTAL());
  EXPECT_FALSE(balloons->AddFoodBalloon(plate, false));
  EXPECT_TRUE(Keys(K::FRIENDFOOD).empty());
}

TEST_F(HomeBalloonsTest, FreeSpaceMarksInEditModeFollowTheEditFieldAndTheDraggedObject) {
  ASSERT_NE(panel, nullptr);
  auto slotFree = Item();
  slotFree->SetUseSlot(false);
  auto slotTaking = Item();
  slotTaking->SetUseSlot(true);
  Place(1, slotFree);
  Place(2, slotTaking);
  auto edit = std::make_shared<CDEditModeField>();
  edit->FieldObjectDic.Set(1, Data(1));
  edit->FieldObjectDic.Set(2, Data(2));
  CDEditMode::Get()->EditField = edit;

  balloons->SettingInvenFreeBalloon(false);
  EXPECT_EQ(Keys(K::INVENFREE), (std::set<int64_t>{1}));
  QmUIFieldBalloonInfo* record = panel->GetBalloonInfo(K::INVENFREE, 1).get();
  ASSERT_NE(record, nullptr);
  EXPECT_FALSE(record->OnClick) << "a free-space mark takes no tap";
  balloons->SettingInvenFreeBalloon(true);
  EXPECT_TRUE(Keys(K::INVENFREE).empty());
  edit->FieldObjectDic.Remove(1);
  balloons->SettingInvenFreeBalloon(false);
  EXPECT_TRUE(Keys(K::INVENFREE).empty());
}

TEST_F(HomeBalloonsTest, ZoneBalloonsOfferClosedZonesAndEditOpenOnes) {
  ASSERT_NE(panel, nullptr);
  auto* root = rt::GameObject::Create("Field");
  root->SetActive(false);
  root->AddComponent<QmFieldTileMgr>()->RealEndCoord = {10, 10};
  for (int32_t id : {2, 3, 11}) {
    auto* zone = rt::GameObject::Create("Zone " + std::to_string(id));
    zone->GetTransform()->SetParent(root->GetTransform());
    zone->GetTransform()->SetPosition({static_cast<float>(id), 1, 0});
    zone->AddComponent<QmFieldZone>()->ZoneID = id;
  }
  root->SetActive(true);
  ASSERT_NE(QmFieldTileMgr::Get(), nullptr);
  field->GetZone(2, true)->ZoneState = eQmZoneState::Closed;
  field->GetZone(3, true)->ZoneState = eQmZoneState::Opened;
  field->GetZone(11, true)->ZoneState = eQmZoneState::Opened;
  field->GetZone(5, true)->ZoneState = eQmZoneState::Closed;  // not on the tile map: at the origin

  balloons->SettingZoneOpenBalloon(field.get(), false);
  EXPECT_EQ(Keys(K::ZONEOPEN), (std::set<int64_t>{2, 5}));
  EXPECT_EQ(panel->GetBalloonInfo(K::ZONEOPEN, 2)->SrcWorldPos, rt::Vector3(2, 1, 0));
  EXPECT_EQ(panel->GetBalloonInfo(K::ZONEOPEN, 5)->SrcWorldPos, rt::Vector3());
  // The zone opens: its balloon goes at the next setting.
  field->GetZone(2, true)->ZoneState = eQmZoneState::Opened;
  balloons->SettingZoneOpenBalloon(field.get(), false);
  EXPECT_EQ(Keys(K::ZONEOPEN), (std::set<int64_t>{5}));
  balloons->SettingZoneOpenBalloon(field.get(), true);
  EXPECT_TRUE(Keys(K::ZONEOPEN).empty());
  field->Field_ID = 200;
  balloons->SettingZoneOpenBalloon(field.get(), false);
  EXPECT_TRUE(Keys(K::ZONEOPEN).empty());

  // Zone editing: the open zones but zone 11, each widget bound to its zone object.
  EXPECT_TRUE(balloons->SettingZoneEditBalloon(field.get(), false).empty());
  const auto widgets = balloons->SettingZoneEditBalloon(field.get(), true);
  EXPECT_EQ(Keys(K::EDITMODE_ZONE), (std::set<int64_t>{2, 3}));
  ASSERT_EQ(widgets.size(), 2u);
  for (QmUIZoneEditFieldBalloon* widget : widgets) {
    ASSERT_TRUE(widget->ZoneObject);
    EXPECT_EQ(widget->ZoneObject->GetComponent<QmFieldZone>()->ZoneID, widget->ZoneId);
  }
  balloons->SettingZoneEditBalloon(field.get(), false);
  EXPECT_TRUE(Keys(K::EDITMODE_ZONE).empty());
}

TEST_F(HomeBalloonsTest, ExpeditionBalloonsFollowTheExploreState) {
  ASSERT_NE(panel, nullptr);
  auto clock = std::make_shared<rt::ManualClock>(rt::DateTime(2026, 3, 1, 12, 0, 0));
  rt::ScopedClock scoped(clock);
  QmNetwork::PacketRecvServerTime = clock->UtcNow();
  const auto at = [&](double seconds) {
    return (clock->UtcNow() + rt::TimeSpan::FromSeconds(seconds)).ToUnixTimeMilliseconds();
  };
  const auto season = [&](double endIn) {
    auto s = std::make_shared<GmHabSeasonRecord>();
    s->seasonId = 7;
    s->startTime = at(-86400);
    s->endTime = at(endIn);
    s->rewardEndTime = at(endIn + 60);
    return s;
  };
  rt::Object* airship = Place(1);
  CDAirBalloon& air = *CDAirBalloon::Get();
  air.SetAirBalloonPlacement(airship);

  // Free to explore: the ready balloon.
  air.SetGMHabSeasonRecord(season(86400));
  balloons->SettingExploreBalloons(false);
  EXPECT_EQ(Keys(K::AIRBALLOONREADY), (std::set<int64_t>{1}));
  // An expedition out and then back: ready while exploring, the reward once complete.
  auto expedition = std::make_shared<UserHabExpedition>();
  expedition->endTime = at(600);
  air.SetHabExpedition(expedition);
  balloons->SettingExploreBalloons(false);
  EXPECT_EQ(Keys(K::AIRBALLOONREADY), (std::set<int64_t>{1}));
  auto back = std::make_shared<UserHabExpedition>();
  back->endTime = at(-60);
  air.SetHabExpedition(back);
  ASSERT_EQ(air.GetCurrentExploreState(), CDExpeditionBase::eExploreState::Complete);
  balloons->SettingExploreBalloons(false);
  EXPECT_TRUE(Keys(K::AIRBALLOONREADY).empty());
  EXPECT_EQ(Keys(K::ADVENTURECOMPLETE), (std::set<int64_t>{1}));
  // Edit mode and a friend's home show none.
  balloons->SettingExploreBalloons(true);
  EXPECT_TRUE(Keys(K::ADVENTURECOMPLETE).empty());
  world->type = FieldType::FriendHome;
  balloons->SettingExploreBalloons(false);
  EXPECT_TRUE(Keys(K::ADVENTURECOMPLETE).empty());
  world->type = FieldType::Dovrel;
  // The season over (and its reward hour too): no balloon at all.
  air.SetHabExpedition(nullptr);
  air.SetGMHabSeasonRecord(season(-2 * 3600));
  ASSERT_EQ(air.GetCurrentExploreState(), CDExpeditionBase::eExploreState::SeasonEnd);
  balloons->SettingExploreBalloons(false);
  EXPECT_TRUE(Keys(K::AIRBALLOONREADY).empty());
  EXPECT_TRUE(Keys(K::ADVENTURECOMPLETE).empty());
  QmNetwork::PacketRecvServerTime = {};
}

TEST_F(HomeBalloonsTest, TheFieldSetUpRunsEverySettingAndHidesThemInEditModeAndOnVisits) {
  ASSERT_NE(panel, nullptr);
  auto mail = Item();
  mail->UiLinkType = Ref_UiLinkType::MAILBOX;
  auto summoner = Item();
  summoner->SetIsSummonNpc(true);
  auto food = Item();
  food->SetEatable(true);
  food->SetEatableCnt(1);
  Place(1, mail);
  rt::Object* stove = Place(2);
  spots[stove] = {{6, 3}};
  Place(3, summoner);
  Place(4, food);
  field->GetZone(5, true)->ZoneState = eQmZoneState::Closed;
  auto root = rt::GameObject::Create("Field");
  root->AddComponent<QmFieldTileMgr>();
  const auto shown = [&] {
    std::set<K> kinds;
    for (const auto& [kind, keys] : panel->KindDic)
      if (keys.Count() > 0) kinds.insert(kind);
    return kinds;
  };

  balloons->SettingFieldBalloons(field.get(), false, false, false, false, false);
  EXPECT_EQ(shown(), (std::set<K>{K::ZONEOPEN, K::UI_LINK, K::CRAFTING, K::SUMMONNPC, K::CLEANFOOD}));
  // Edit mode hides them all (the edit field shows no clean-food mark either).
  balloons->SettingFieldBalloons(field.get(), true, true, false, false, true);
  EXPECT_TRUE(shown().empty());
}

// The settings' field-icon switch acts on the shown home at once: off hides the balloons the
// option hides at the field's set-up, on brings them back; the others stand through both.
TEST_F(HomeBalloonsTest, TheFieldIconSwitchHidesAndShowsTheOptionsBalloonsAtOnce) {
  ASSERT_NE(panel, nullptr);
  auto mail = Item();
  mail->UiLinkType = Ref_UiLinkType::MAILBOX;
  auto wardrobe = Item();
  wardrobe->UiLinkType = Ref_UiLinkType::WARDROBE;
  auto stove = Item();
  stove->CraftObjType = Ref_CraftType::COOKING;
  auto summoner = Item();
  summoner->SetIsSummonNpc(true);
  Place(1, mail);
  Place(2, wardrobe);
  spots[Place(3, stove)] = {{6, 3}};
  Place(4, summoner);
  const auto shown = [&] {
    std::set<std::pair<K, int64_t>> list;
    for (const auto& [kind, keys] : panel->KindDic)
      for (const auto& [key, record] : keys) list.insert({kind, key});
    return list;
  };
  const std::set<std::pair<K, int64_t>> all{{K::UI_LINK, 1}, {K::UI_LINK, 2}, {K::CRAFTING, 3}, {K::SUMMONNPC, 4}};
  const std::set<std::pair<K, int64_t>> iconsOff{{K::UI_LINK, 1}};
  balloons->SettingFieldBalloons(field.get(), false, false, false, false, false);
  ASSERT_EQ(shown(), all);
  QmUIFieldBalloon* mailWidget = Widget(K::UI_LINK, 1);

  // As the settings window does: the option stored, then the field told.
  std::shared_ptr<IQmGameOptionField> optionField = MakeQmGameOptionField();
  const auto flip = [&](bool on) {
    QmLocalOptionStore::Get().GameOption().SetField_Icon_ON(on);
    optionField->RefreshFieldBalloons(on);
  };
  flip(false);
  EXPECT_EQ(shown(), iconsOff);
  EXPECT_EQ(Widget(K::UI_LINK, 1), mailWidget);
  flip(true);
  EXPECT_EQ(shown(), all);
  EXPECT_EQ(Widget(K::UI_LINK, 1), mailWidget);

  // In edit mode and in a friend's home the switch leaves the balloons to the next set-up.
  world->editMode = true;
  flip(false);
  EXPECT_EQ(shown(), all);
  world->editMode = false;
  world->type = FieldType::FriendHome;
  flip(false);
  EXPECT_EQ(shown(), all);
}

TEST_F(HomeBalloonsTest, TheFieldSetUpLooksEachPlacedObjectUpOnceForAllItsSettings) {
  ASSERT_NE(panel, nullptr);
  auto mail = Item();
  mail->UiLinkType = Ref_UiLinkType::MAILBOX;
  auto food = Item();
  food->SetEatable(true);
  food->SetEatableCnt(1);
  constexpr int kObjects = 40;
  for (int64_t key = 1; key <= kObjects; ++key) Place(key, key == 7 ? mail : key % 10 == 0 ? food : nullptr);
  objects->locked.insert(world->placed[3].Get());
  world->lookups = 0;
  balloons->SettingFieldBalloons(field.get(), false, false, false, false, false);
  // One look-up by key and one by object for each, shared by the seven settings that walk them.
  EXPECT_LE(world->lookups, 2 * kObjects + 2);
  EXPECT_EQ(Keys(K::UI_LINK), (std::set<int64_t>{7}));
  EXPECT_EQ(Keys(K::CLEANFOOD), (std::set<int64_t>{10, 20, 30, 40}));
  // A setting on its own still finds the objects by itself, locked ones left out where it leaves them.
  objects->locked.insert(world->placed[20].Get());
  balloons->SettingFieldObjectBalloon(field.get(), false, false);
  EXPECT_EQ(Keys(K::CLEANFOOD), (std::set<int64_t>{10, 30, 40}));
}

TEST_F(HomeBalloonsTest, MarketBalloonStandsOverTheFirstStallOnly) {
  ASSERT_NE(panel, nullptr);
  Place(1);
  Place(2);
  Place(3);
  world->modes[2] = "Market";
  world->modes[3] = "Market";
  panel->AddBalloon(K::MARKETSOLD, 3, 0, {}, QmUIPanelFieldBalloon::eTweenSelfState::Loop, nullptr, nullptr, nullptr,
                    false);
  // Nothing sold: the old balloon goes and none comes.
  balloons->SettingMarketBalloon(field.get(), false);
  EXPECT_TRUE(Keys(K::MARKETSOLD).empty());
  // Sold goods: the first stall alone shows it; on a friend's visit the own sales do not count.
  auto sold = std::make_shared<UserMarketSale>();
  sold->state = 2;
  CDMarket::Get()->OrvikMySales.push_back(sold);
  balloons->SettingMarketBalloon(field.get(), false);
  EXPECT_EQ(Keys(K::MARKETSOLD), (std::set<int64_t>{2}));
  balloons->SettingMarketBalloon(field.get(), true);
  EXPECT_TRUE(Keys(K::MARKETSOLD).empty());
  EXPECT_TRUE(Keys(K::MARKETSALE).empty());
  // The stall's own refresh marks and sweeps both kinds again.
  balloons->AddMarketBalloon(world->placed[2].Get(), false, false);
  CDMarket::Get()->OrvikMySales.clear();
  balloons->AddMarketBalloon(world->placed[2].Get(), true, false);
  EXPECT_TRUE(Keys(K::MARKETSOLD).empty());
}

}  // namespace
}  // namespace home_balloons_test
