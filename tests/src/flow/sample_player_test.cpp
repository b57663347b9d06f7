// Every entry of the home menu, the home's top bar and the plaza's buttons, pressed by a touch on
// the embedded default's sample player, leads where it should: a window, a UI mode, a field or the
// box that says why not. The screen is the window framework's (windows and modes as in the
// running client); the boxes are recorded and answered OK.

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "build_paths.h"
#include "characters/qm_camera.h"
#include "context/client_data.h"
#include "runtime/ui/controls/ui_button.h"
#include "ui/windows/dress_room/qm_ui_window_dress_room.h"
#include "context/character/cd_dress_room.h"
#include "context/edit/cd_edit_mode.h"
#include "context/home/cd_farm.h"
#include "context/home/cd_field.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "context/profile/cd_profile.h"
#include "context/quest/cd_quest.h"
#include "context/trade/cd_market.h"
#include "network/messages/field_messages.h"
#include "network/messages/home_records.h"
#include "network/qm_network.h"
#include "requests/qm_request.h"
#include "requests/qm_request_farming_select.h"
#include "requests/qm_request_harvest.h"
#include "requests/qm_request_quest.h"
#include "requests/qm_request_shop.h"
#include "context/inventory/cd_inventory.h"
#include "context/option/cd_game_option.h"
#include "flow/qm_game_option_field.h"
#include "ui/windows/qm_ui_window_game_option.h"
#include "runtime/desktop/frame_rate_meter.h"
#include "context/user/cd_user.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/objects/qm_field_object.h"
#include "field/placement/object_manager.h"
#include "field/sample/qm_sample_space_fields.h"
#include "field/sprites/qm_tk2d_field_sprite.h"
#include "field_overlay/qm_ui_panel_field_balloon.h"
#include "field_flow_support.h"
#include "../flow_fixture.h"
#include "gamedata/items/item_data.h"
#include "gamedata/world/farm_data.h"
#include "gamedata/tables/ref_message_box.h"
#include "runtime/base/clock.h"
#include "runtime/engine/application.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/scene_queries.h"
#include "runtime/engine/screen.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/core/ui_math.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "runtime/ui/widgets/ui_label.h"
#include "social/qm_guild_mgr.h"
#include "social/qm_square_mgr.h"
#include "ui/slots/economy/qm_ui_layout_lucky_box_slot.h"
#include "ui/windows/guidebook/qm_ui_window_guide_book_main.h"
#include "ui/windows/home_edit/qm_ui_room_edit_handler.h"
#include "ui/windows/luckybox/qm_ui_window_lucky_box.h"
#include "ui_base/framework/common/qm_ui_framework_presenter.h"
#include "ui_base/framework/common/qm_ui_global_common.h"
#include "runtime/binding/data_context.h"
#include "ui_base/kit/qm_ui_drag_drop_item.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"

namespace {

using Quenmar::GameData::Ref_MessageBox;

// The window framework's screen, its boxes written down and answered OK.
class RecordingPresenter final : public QmUIFrameworkPresenter {
 public:
  void ShowMsgBox(const std::shared_ptr<QmMsgBox>& box) override {
    boxes.push_back(box->Spec().textId);
    box->Close(QmMsgBoxAnswer::OkYes);
  }
  std::vector<int32_t> boxes;
};

bool Shown(eQmWindowType type) {
  if (!QmUIGlobalWindowMgr::IsInstancing()) return false;
  QmUIWindow* window = QmUIGlobalWindowMgr::Get()->GetWindow(type);
  return window && window->IsShowWindow();
}
bool InMode(eQmUIMode mode) { return QmUIMode::Current() == mode; }
int32_t TileField() {
  QmFieldTileMgr* tiles = QmFieldTileMgr::Get();
  return tiles ? tiles->FieldID : 0;
}

struct Entry {
  const char* name;
  eQmWindowType window;  // the window the button is on
  const char* button;    // its path in the window
  const char* leadsTo;   // what it should lead to, for the failure message
  std::function<bool(const RecordingPresenter&)> reached;
  bool inPlaza = false;  // pressed in the plaza
};
void PrintTo(const Entry& entry, std::ostream* out) { *out << entry.name; }

std::vector<Entry> Entries() {
  auto window = [](eQmWindowType type) { return [type](const RecordingPresenter&) { return Shown(type); }; };
  auto mode = [](eQmUIMode m) { return [m](const RecordingPresenter&) { return InMode(m); }; };
  auto box = [](Ref_MessageBox id) {
    return [id](const RecordingPresenter& p) {
      for (int32_t shown : p.boxes)
        if (shown == static_cast<int32_t>(id)) return true;
      return false;
    };
  };
  const eQmWindowType menu = eQmWindowType::Room_Hud_Menu, top = eQmWindowType::Room_Hud_Top,
                      plaza = eQmWindowType::Square_Hud_Group_RT;
  return {
      {"Bag", menu, "Buttons/Btn_Inventory", "the bag", window(eQmWindowType::Inventory_main)},
      {"News", menu, "Buttons/Btn_FriendNews", "the friends shortcut with the guest book",
       [](const RecordingPresenter&) {
         QmUIWindow* w = QmUIGlobalWindowMgr::Get()->GetWindow(eQmWindowType::Room_Hud_Menu);
         rt::GameObject* shortcut = w ? w->GetGameObject()->FindChild("Social/Shortcut") : nullptr;
         return shortcut && shortcut->ActiveInHierarchy();
       }},
      {"NewsGuestBook", menu, "Social/Shortcut/Btn_GuestBook", "the own guest book", mode(eQmUIMode::Guestbook)},
      {"Plaza", menu, "Buttons/Btn_Square", "the plaza's field",
       [](const RecordingPresenter&) {
         QmSquareMgr* square = QmSquareMgr::Get();
         return TileField() == QmSampleSpaces::kPlazaFieldId && square && !square->bSpaceFieldLoading &&
                LoadingDone();
       }},
      {"Book", menu, "Buttons/Btn_Collection", "the guide book with rows in its NPC and collection lists",
       [](const RecordingPresenter&) {
         QmUIWindowGuideBookMain* book = Shown(eQmWindowType::Book_Main) ? QmUIMode::WindowGuideBookMain() : nullptr;
         return book && !book->ItemDatas_NPC.empty() && !book->ItemDatas_Collection.empty();
       }},
      {"Pet", menu, "Buttons/Btn_TempPet", "the waiting pet's catch window", window(eQmWindowType::Pet_Taming_Success)},
      {"Guild", menu, "Buttons/Btn_Guild", "the guild square",
       [](const RecordingPresenter&) {
         ObjectManager* registry = ObjectManager::instance();
         return registry && registry->CurFieldType() == FieldType::Association && LoadingDone();
       }},
      {"Balloon", menu, "Buttons/Btn_AirBalloon", "the air-balloon expedition", mode(eQmUIMode::HotAirBalloon_Main)},
      {"Shop", menu, "Buttons/Btn_RobinShop", "the NPC shop", mode(eQmUIMode::Shop_NPC)},
      {"Review", menu, "Buttons/Btn_Review", "the store review", window(eQmWindowType::Review_main)},
      {"LuckyBoxes", menu, "Btn_LuckyBox", "the lucky-box list with its boxes",
       [](const RecordingPresenter&) {
         QmUIWindowLuckyBox* list = Shown(eQmWindowType::LuckyBox_MainList) ? QmUIMode::WindowLuckyBoxMain() : nullptr;
         if (!list || list->m_items.empty()) return false;
         // Every row shows its box's own picture, not the stand-in a missing sprite falls back to.
         for (QmUILayoutLuckyBoxSlot* row : list->GetComponentsInChildren<QmUILayoutLuckyBoxSlot>()) {
           rt::ui::UISprite* picture = row->m_ProductSprite.Get();
           if (!picture || !picture->atlas() || !picture->atlas()->GetSprite(picture->spriteName()) ||
               picture->spriteName() == "dummy_item_icon")
             return false;
         }
         return true;
       }},
      {"Profile", top, "Bar/Btn_Profile", "the own profile", window(eQmWindowType::Profile_Main)},
      {"Gold", top, "Bar/Btn_Gold", "the cash shop", mode(eQmUIMode::Shop_Cash)},
      {"Hearts", top, "Bar/Btn_Heart", "the cash shop", mode(eQmUIMode::Shop_Cash)},
      {"Cash", top, "Bar/Btn_Cash", "the cash shop", mode(eQmUIMode::Shop_Cash)},
      {"Deco", top, "Bar/Deco", "the deco tooltip", window(eQmWindowType::Room_Hud_ToolTip_Deco)},
      {"PlazaTimeline", plaza, "Btn_Timeline", "the timeline", mode(eQmUIMode::TimeLine), true},
      {"PlazaHome", plaza, "Btn_Home", "the home's field",
       [](const RecordingPresenter&) {
         ObjectManager* registry = ObjectManager::instance();
         return registry && registry->CurFieldType() == FieldType::Dovrel && TileField() == 1 && LoadingDone();
       },
       true},
      {"PlazaMove", plaza, "Btn_Move", "the question where to go", box(Ref_MessageBox::Select_Move_Space3), true},
  };
}

// The sample player on the window framework's screen.
class SamplePlayerTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    UseShippedCharacterTemplates();
    presenter_ = std::make_shared<RecordingPresenter>();
    UiPresenterSeam().Install(presenter_);
  }
  void TearDown() override {
    calendarClock_.reset();
    FlowTest::TearDown();
  }
  std::shared_ptr<RecordingPresenter> presenter_;

  // The sample player playing in her home, settled for half a second.
  void BeginPlaying() {
    Begin();
    ASSERT_TRUE(RunUntilStatus(eQmGameStatus::Playing)) << testing::PrintToString(Statuses());
    RunFrames(30);
  }
  // The same, the calendar moving only as the test moves it.
  void BeginOnTheCalendar() {
    calendar_ = std::make_shared<rt::ManualClock>(rt::Clock::System()->UtcNow());
    calendarClock_.emplace(calendar_);
    BeginPlaying();
  }
  std::shared_ptr<rt::ManualClock> calendar_;
  std::optional<rt::ScopedClock> calendarClock_;

  // A field edit sent as the edit mode sends it, its answer applied to the player's home.
  bool SendFieldEdit(std::shared_ptr<FieldEditReq> edit) {
    auto applied = std::make_shared<bool>(false);
    QmNetwork::Get()->RequestOrvik<FieldEditRes>(
        std::move(edit), [applied](Ref_CmdResult code, FieldEditRes& res, const EventArgs&, const Res_OrvikSubInfo*) {
          if (code == Ref_CmdResult::SUCCESS) ClientData::MyUser()->UpdateByFieldEdit(res);
          *applied = code == Ref_CmdResult::SUCCESS;
          return eCommonResponse::PassThrough;
        });
    return RunUntil([applied] { return *applied; }, 100000);
  }

  // Where a UI object stands on the screen.
  static rt::Vector2 OnScreen(rt::GameObject* object) {
    rt::Camera* camera = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get()->HudCamera.Get() : nullptr;
    const rt::Vector3 at = camera ? camera->WorldToScreenPoint(object->GetTransform()->Position()) : rt::Vector3{};
    return {at.x, at.y};
  }
  // The top of a balloon's bubble, clear of a balloon in front that covers its lower half (the
  // request board's over the carrots').
  static rt::Vector2 BalloonTop(rt::GameObject* balloon) {
    rt::GameObject* bubble = balloon->FindChild("Bubble");
    const auto* widget = bubble ? bubble->GetComponent<rt::ui::UIWidget>() : nullptr;
    rt::Camera* camera = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get()->HudCamera.Get() : nullptr;
    if (!widget || !camera) return OnScreen(balloon);
    const auto corners = widget->worldCorners();
    const rt::Vector3 left = camera->WorldToScreenPoint(corners[1]), right = camera->WorldToScreenPoint(corners[2]);
    return {(left.x + right.x) / 2, (left.y + right.y) / 2 - 8};
  }
  // A touch as a finger gives it: down, held a few frames, up.
  void Touch(rt::Vector2 at) {
    rt::InputDevice::TouchDown(0, at);
    RunFrames(3);
    rt::InputDevice::TouchUp(0);
    RunFrames(2);
  }
  // A finger put down at the first point, moved through the others in small steps and lifted
  // at the last.
  void Drag(const std::vector<rt::Vector2>& points) {
    rt::InputDevice::TouchDown(0, points.front());
    RunFrames(3);
    for (size_t p = 1; p < points.size(); ++p)
      for (int i = 1; i <= 12; ++i) {
        rt::InputDevice::TouchMove(0, points[p - 1] + (points[p] - points[p - 1]) * (static_cast<float>(i) / 12.0f));
        RunFrames(1);
      }
    RunFrames(2);
    rt::InputDevice::TouchUp(0);
    RunFrames(2);
  }

  // A touch on the button of a window.
  bool Press(eQmWindowType type, const std::string& path) {
    QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
    QmUIWindow* window = mgr ? mgr->GetWindow(type) : nullptr;
    rt::GameObject* button = window ? window->GetGameObject()->FindChild(path) : nullptr;
    if (!button || !button->ActiveInHierarchy() || !mgr->HudCamera) return false;
    Touch(OnScreen(button));
    return true;
  }

  bool Ready(eQmWindowType type, const std::string& path) {
    return RunUntil([&] {
      if (!LoadingDone() || !QmUIGlobalWindowMgr::IsInstancing()) return false;
      QmUIWindow* window = QmUIGlobalWindowMgr::Get()->GetWindow(type);
      rt::GameObject* button = window && window->IsShowWindow() ? window->GetGameObject()->FindChild(path) : nullptr;
      return button && button->ActiveInHierarchy();
    }, 100000);
  }

  // The crop balloon of the plot with `clientKey` while it is drawn, else none.
  static QmUIFieldBalloon* DrawnCropBalloon(int64_t clientKey) {
    QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get();
    QmUIFieldBalloon* balloon = panel ? panel->GetBallon(QmBalloonKind::FARMINGRESULT, clientKey) : nullptr;
    return balloon && balloon->GetGameObject()->ActiveInHierarchy() ? balloon : nullptr;
  }
  // Frames of a sixtieth of a second, the calendar moving as much, until `done` or `frames` ran.
  void RunOnCalendar(rt::ManualClock& calendar, int frames, const std::function<bool()>& done) {
    for (int frame = 0; frame < frames && !done(); ++frame) {
      calendar.Advance(rt::TimeSpan::FromSeconds(1.0 / 60));
      RunFrames(1);
    }
  }
  static QmPlacementObject* Placed(int64_t uniqueKey) {
    for (QmPlacementObject* placed : ObjectManager::instance()->furnitures())
      if (placed->contextData() && placed->contextData()->FieldObject_UniqueKey == uniqueKey) return placed;
    return nullptr;
  }
};

class MenuEntriesTest : public SamplePlayerTest, public ::testing::WithParamInterface<Entry> {};

TEST_P(MenuEntriesTest, PressedOnTheSamplePlayerItLeadsWhereItShould) {
  const Entry entry = GetParam();
  ASSERT_NO_FATAL_FAILURE(BeginPlaying());
  if (entry.inPlaza) {
    QmSquareMgr::Get()->_ChannelJoin(0, true);
    ASSERT_TRUE(RunUntil([] {
      QmSquareMgr* square = QmSquareMgr::Get();
      return TileField() == QmSampleSpaces::kPlazaFieldId && !square->bSpaceFieldLoading && LoadingDone();
    }, 100000));
  }
  // The shortcut's button shows once the News button opened it.
  if (std::string(entry.button).rfind("Social/", 0) == 0) {
    ASSERT_TRUE(Ready(entry.window, "Buttons/Btn_FriendNews"));
    ASSERT_TRUE(Press(entry.window, "Buttons/Btn_FriendNews"));
  }
  ASSERT_TRUE(Ready(entry.window, entry.button)) << entry.button << " is on the screen";
  const size_t boxesBefore = presenter_->boxes.size();
  ASSERT_TRUE(Press(entry.window, entry.button));
  EXPECT_TRUE(RunUntil([&] { return entry.reached(*presenter_); }, 100000))
      << entry.name << " leads to " << entry.leadsTo;
  // A box the entry raised on its way is a refusal, unless the box is where it leads.
  std::vector<int32_t> raised(presenter_->boxes.begin() + static_cast<std::ptrdiff_t>(boxesBefore),
                              presenter_->boxes.end());
  if (std::string(entry.name) != "PlazaMove") {
    EXPECT_TRUE(raised.empty()) << testing::PrintToString(raised);
  }
}

INSTANTIATE_TEST_SUITE_P(Entries, MenuEntriesTest, ::testing::ValuesIn(Entries()),
                         [](const testing::TestParamInfo<Entry>& info) { return std::string(info.param.name); });

// The sample server's options give the frame rates the settings' high-spec switch chooses
// between; the window's frame loop paces itself by the rate the game set.
TEST_F(SamplePlayerTest, TheHighSpecSwitchPacesTheFramesAtTheSampleServersRates) {
  Begin();
  ASSERT_TRUE(RunUntilStatus(eQmGameStatus::Playing)) << testing::PrintToString(Statuses());
  std::shared_ptr<IQmGameOptionField> field = MakeQmGameOptionField();
  CDGameOption& option = QmLocalOptionStore::Get().GameOption();
  for (const auto& [high, rate] : {std::pair{false, 30}, std::pair{true, 60}}) {
    SCOPED_TRACE(high ? "high" : "low");
    option.SetHigh_Spec_ON(high);
    field->ApplySpec(high);
    EXPECT_EQ(rt::Application::TargetFrameRate(), rate);
    EXPECT_EQ(rt::desktop::FramePace(rt::Application::TargetFrameRate()),
              std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(1.0 / rate)));
  }
}

// The bag holds every kind of thing the sample player owns, each under its own tab.
TEST_F(SamplePlayerTest, TheBagHoldsEveryKindOfItem) {
  Begin();
  ASSERT_TRUE(RunUntilStatus(eQmGameStatus::Playing)) << testing::PrintToString(Statuses());
  CDUser* user = ClientData::MyUser();
  ASSERT_TRUE(user && user->Inventory);
  using namespace Quenmar::GameData;
  struct Kind {
    const char* name;
    std::function<bool(const DBC_ItemData&)> is;
  };
  const std::vector<Kind> kinds = {
      {"furniture", [](const DBC_ItemData& r) { return r.ItemType == Ref_ItemType::PLACEITEM && r.PlaceType == Type_ItemPlaceType::FUNITURETYPE; }},
      {"seeds and saplings", [](const DBC_ItemData& r) { return r.PlaceType == Type_ItemPlaceType::PRODUCETYPE; }},
      {"foods", [](const DBC_ItemData& r) { return r.ItemType == Ref_ItemType::USEITEM && r.UseAloneType == Type_ItemUseAloneType::EAT; }},
      {"materials", [](const DBC_ItemData& r) { return r.ItemType == Ref_ItemType::MATERIALITEM; }},
      {"perfumes", [](const DBC_ItemData& r) { return r.ItemType == Ref_ItemType::USEITEM && r.UseAloneType == Type_ItemUseAloneType::USETOME; }},
      {"ampoules", [](const DBC_ItemData& r) { return r.UseAloneType == Type_ItemUseAloneType::AMPLEPOTION; }},
      {"dyes", [](const DBC_ItemData& r) { return r.UseAloneType == Type_ItemUseAloneType::COLORPOTION; }},
      {"lucky boxes", [](const DBC_ItemData& r) { return r.UseAloneType == Type_ItemUseAloneType::BOXITEM; }},
      {"skins", [](const DBC_ItemData& r) { return r.PlaceType == Type_ItemPlaceType::SKINTYPE; }},
  };
  for (const Kind& kind : kinds) {
    int held = 0;
    for (const DBC_ItemData* row : *DBC_ItemData::GetAll())
      if (kind.is(*row)) held += user->Inventory->GetStackItemCount(row->ItemId());
    EXPECT_GT(held, 0) << "the bag holds " << kind.name;
  }
}

// The sample home is laid out as the edit mode lets it be saved: no object stands where its
// footprint is refused (the farm plots on the floor among them), so an edit saves without the
// warning about misplaced objects.
TEST_F(SamplePlayerTest, TheSampleHomeHasNoMisplacedObject) {
  ASSERT_NO_FATAL_FAILURE(BeginPlaying());
  ObjectManager* registry = ObjectManager::instance();
  ASSERT_TRUE(registry);
  std::vector<int64_t> misplaced;
  for (QmPlacementObject* object : registry->furnitures())
    if (!registry->CheckPositionCorrect(object, QmObjectType::FURNITURE) && object->contextData())
      misplaced.push_back(object->contextData()->FieldObject_UniqueKey);
  EXPECT_FALSE(registry->furnitures().empty());
  EXPECT_TRUE(misplaced.empty()) << testing::PrintToString(misplaced);
}

// What the loopback server keeps for the sample player: a purchase arrives in the bag and is paid
// for, a harvest takes the crop off the farm and into the bag, and a moved object stands where it
// was put when the home is entered again from the plaza; the server's records agree each time.
TEST_F(SamplePlayerTest, APurchaseAHarvestAndAMoveAreKeptByTheServerAndShownAgain) {
  ASSERT_NO_FATAL_FAILURE(BeginPlaying());
  CDUser* user = ClientData::MyUser();
  ASSERT_TRUE(user && user->Inventory && user->Profile && user->Home);
  const std::string player = embedded_->server->GamePlayerId();

  // The item shop's vegetable patch (goods 11, gold).
  const int32_t patches = user->Inventory->GetStackItemCount(31);
  const int64_t gold = user->Profile->Gold();
  ASSERT_TRUE(QmRequest::Request("buy", QmRequestShop::_Item_Buying(Goods_BuyPlaceType::NormalShop_Inven, 11, 31, 1,
                                                                  0, 0, std::nullopt)));
  ASSERT_TRUE(RunUntil([&] { return user->Inventory->GetStackItemCount(31) == patches + 1; }, 100000));
  const int64_t price = QmRequestShop::GetTotalPriceByItemBuy(11, 31, 1, nullptr);
  EXPECT_GT(price, 0);
  EXPECT_EQ(user->Profile->Gold(), gold - price);
  EXPECT_EQ(embedded_->server->RecordsBagCount(player, 31), patches + 1);

  // The ready carrots of plot 5028.
  const int32_t carrots = user->Inventory->GetStackItemCount(6);
  QmPlacementObject* plot = Placed(5028);
  ASSERT_NE(plot, nullptr);
  const std::shared_ptr<CDFarm>& farm = plot->contextData()->HeldFarm();
  ASSERT_TRUE(farm) << "the plot was sown";
  ASSERT_EQ(farm->Farm_ID(), 1);
  ASSERT_EQ(farm->CurrentStatus(), CDFarm::eStatus::Complete) << "its crop is ready";
  ASSERT_TRUE(QmRequestHarvest::Start_Farming_Harvest());
  ASSERT_TRUE(QmRequestHarvest::Do_Farming_Harvest_One(plot));
  ASSERT_TRUE(QmRequestHarvest::End_Farming_Harvest(0));
  ASSERT_TRUE(RunUntil([&] { return user->Inventory->GetStackItemCount(6) == carrots + 2; }, 100000));
  const std::string harvested = embedded_->server->RecordsPlacedObject(player, 5028);
  EXPECT_NE(harvested.find("\"farmingDataId\":0"), std::string::npos) << harvested;
  EXPECT_EQ(embedded_->server->RecordsBagCount(player, 6), carrots + 2);

  // Object 5001 moved to tile (2, 11), which the sample home leaves free, as the edit bar sends it.
  auto edit = std::make_shared<FieldEditReq>();
  edit->fieldSeq = user->Home->CurrentFieldUniqueKey();
  edit->deployNewFieldObjects.emplace();
  edit->moveFieldObjects.emplace();
  edit->storeFieldObjectIds.emplace();
  edit->sellFieldObjectIds.emplace();
  auto moved = std::make_shared<UserFieldObjectEx>();
  moved->fieldObject = std::make_shared<UserFieldObject>();
  moved->fieldObject->id = 5001;
  moved->fieldObject->itemId = 21;
  moved->fieldObject->zoneSeq = 1;
  moved->fieldObject->posX = 2;
  moved->fieldObject->posY = 11;
  edit->moveFieldObjects->push_back(moved);
  ASSERT_TRUE(SendFieldEdit(edit));
  EXPECT_NE(embedded_->server->RecordsPlacedObject(player, 5001).find("\"posY\":11"), std::string::npos);

  QmSquareMgr* square = QmSquareMgr::Get();
  square->_ChannelJoin(0, true);
  ASSERT_TRUE(RunUntil([&] { return TileField() == QmSampleSpaces::kPlazaFieldId && !square->bSpaceFieldLoading && LoadingDone(); },
                       100000));
  square->GoDovrel();
  ASSERT_TRUE(RunUntil([&] { return TileField() == 1 && !square->bDovrelFieldLoading && LoadingDone(); }, 100000));
  const std::shared_ptr<CDFieldObject> object = user->Home->CurrentField()->GetFieldObjectByFieldObjectUniqueKey(5001);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->baseTileCoord_X, 2);
  EXPECT_EQ(object->baseTileCoord_Y, 11);
  bool placedThere = false;
  for (QmPlacementObject* placed : ObjectManager::instance()->furnitures())
    if (placed->contextData() && placed->contextData()->FieldObject_UniqueKey == 5001)
      placedThere = placed->contextData()->baseTileCoord_Y == 11;
  EXPECT_TRUE(placedThere) << "the home entered again stands it there";
}

// The ready carrots of plot 5028 as a player harvests them: the balloon over the plot shows the
// crop's icon, a tap on it brings the hoe over the plot, and the hoe dragged onto the plot takes
// the carrots off it and into the bag.
TEST_F(SamplePlayerTest, TheReadyPlotsBalloonBringsTheToolThatHarvestsIt) {
  ASSERT_NO_FATAL_FAILURE(BeginPlaying());
  CDUser* user = ClientData::MyUser();
  ASSERT_TRUE(user && user->Inventory);
  QmPlacementObject* plot = Placed(5028);
  ASSERT_NE(plot, nullptr);
  QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get();
  ASSERT_NE(panel, nullptr);
  QmUIFieldBalloon* balloon = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    balloon = panel->GetBallon(QmBalloonKind::FARMINGRESULT, plot->contextData()->FieldObject_ClientKey);
    return balloon && balloon->GetGameObject()->ActiveInHierarchy();
  }, 100000)) << "the ready plot has its balloon";
  auto drawn = [](rt::ui::UISprite* sprite) { return sprite && sprite->atlas() && sprite->atlas()->GetSprite(sprite->spriteName()); };
  rt::ui::UISprite* crop = balloon->IconNguiSprite.Get();
  ASSERT_NE(crop, nullptr);
  EXPECT_EQ(crop->spriteName(), plot->contextData()->HeldFarm()->FarmIconName().value_or(""));
  EXPECT_TRUE(drawn(crop)) << crop->spriteName() << ": the balloon shows the crop's icon";

  const int32_t carrots = user->Inventory->GetStackItemCount(6);
  const size_t boxesBefore = presenter_->boxes.size();  // the login's own
  Touch(BalloonTop(balloon->GetGameObject()));
  ASSERT_TRUE(RunUntil([] { return Shown(eQmWindowType::Farming_GatherTool); }, 200)) << "the tap brings the tool";
  rt::GameObject* tool =
      QmUIGlobalWindowMgr::Get()->GetWindow(eQmWindowType::Farming_GatherTool)->GetGameObject()->FindChild("ToolGroup/Tool");
  ASSERT_NE(tool, nullptr);
  RunFrames(20);  // its show tween
  auto* toolIcon = tool->GetComponent<rt::ui::UISprite>();
  EXPECT_TRUE(drawn(toolIcon)) << (toolIcon ? toolIcon->spriteName() : "") << ": the tool shows its icon";

  Drag({OnScreen(tool), OnScreen(balloon->GetGameObject())});
  ASSERT_TRUE(RunUntil([&] { return user->Inventory->GetStackItemCount(6) == carrots + 2; }, 100000))
      << "the carrots arrive in the bag";
  EXPECT_FALSE(plot->contextData()->HeldFarm() && plot->contextData()->HeldFarm()->Farm_ID() > 0) << "the plot is empty";
  EXPECT_FALSE(Shown(eQmWindowType::Farming_GatherTool));
  EXPECT_EQ(embedded_->server->RecordsBagCount(embedded_->server->GamePlayerId(), 6), carrots + 2);
  EXPECT_EQ(presenter_->boxes.size(), boxesBefore) << "no refusal: " << testing::PrintToString(presenter_->boxes);
}

// After the login the player's model is the root context of both UI roots, the window manager's
// and the common UI's objects, so a window's labels bound to the player read her.
TEST_F(SamplePlayerTest, ThePlayersModelIsTheRootContextOfBothUiRoots) {
  Begin();
  ASSERT_TRUE(RunUntilStatus(eQmGameStatus::Playing)) << testing::PrintToString(Statuses());
  ASSERT_TRUE(QmUIGlobalWindowMgr::IsInstancing() && QmUIGlobalCommon::IsInstancing());
  for (rt::GameObject* root : {QmUIGlobalWindowMgr::Get()->GetGameObject(), QmUIGlobalCommon::Get()->GetGameObject()}) {
    auto* holder = root->GetComponent<rt::binding::RootContext>();
    ASSERT_NE(holder, nullptr) << root->Name();
    EXPECT_EQ(holder->GetContextAs<ClientData>(), ClientData::Current()) << root->Name();
  }
}

// The login names the stall's size, so a sale can be started from a search ("Sell this item")
// before the stall itself was ever opened: its two free slots are free from the start.
TEST_F(SamplePlayerTest, TheLoginGivesTheStallItsSlotsBeforeTheStallIsOpened) {
  ASSERT_NO_FATAL_FAILURE(BeginPlaying());
  CDMarket* market = CDMarket::Get();
  ASSERT_NE(market, nullptr);
  EXPECT_EQ(market->SignUpMaxSlotCount, 4);
  EXPECT_EQ(market->GetOrvikMySales().size(), 2u);
  EXPECT_EQ(market->GetEmptyMyMarketSlot(), 2);
}

// What the home folds out over its field goes away on the back key before any quit question:
// the hoe that a ripe crop's balloon brings, and the shortcut of the News button. Only the back
// key on the bare home asks to quit (this screen answers every box with OK).
TEST_F(SamplePlayerTest, TheBackKeyPutsAwayTheHoeAndTheNewsShortcutBeforeAskingToQuit) {
  ASSERT_NO_FATAL_FAILURE(BeginPlaying());
  QmPlacementObject* plot = Placed(5028);
  ASSERT_NE(plot, nullptr);
  QmUIFieldBalloon* balloon = nullptr;
  ASSERT_TRUE(RunUntil([&] { return (balloon = DrawnCropBalloon(plot->contextData()->FieldObject_ClientKey)) != nullptr; },
                       100000));
  Touch(BalloonTop(balloon->GetGameObject()));
  ASSERT_TRUE(RunUntil([] { return Shown(eQmWindowType::Farming_GatherTool); }, 200)) << "the tap brings the hoe";
  RunFrames(20);
  rt::InputDevice::Back();
  EXPECT_TRUE(RunUntil([] { return !Shown(eQmWindowType::Farming_GatherTool); }, 200)) << "the hoe stays out";
  EXPECT_FALSE(rt::Application::IsQuitRequested()) << "the back key asked to quit over the hoe";
  EXPECT_NE(DrawnCropBalloon(plot->contextData()->FieldObject_ClientKey), nullptr) << "the crop is still there to take";

  rt::GameObject* shortcut =
      QmUIGlobalWindowMgr::Get()->GetWindow(eQmWindowType::Room_Hud_Menu)->GetGameObject()->FindChild("Social/Shortcut");
  ASSERT_NE(shortcut, nullptr);
  ASSERT_TRUE(Press(eQmWindowType::Room_Hud_Menu, "Buttons/Btn_FriendNews"));
  ASSERT_TRUE(RunUntil([&] { return shortcut->ActiveInHierarchy(); }, 200)) << "the News button folds out its shortcut";
  RunFrames(20);
  rt::InputDevice::Back();
  EXPECT_TRUE(RunUntil([&] { return !shortcut->ActiveInHierarchy(); }, 200)) << "the shortcut stays out";
  EXPECT_FALSE(rt::Application::IsQuitRequested()) << "the back key asked to quit over the shortcut";
  EXPECT_FALSE(Shown(eQmWindowType::Friends_main)) << "the back key chose one of the shortcut's buttons";

  rt::InputDevice::Back();
  EXPECT_TRUE(RunUntil([] { return rt::Application::IsQuitRequested(); }, 200)) << "the bare home's back key asks to quit";
}

// The ready carrots of plot 5028 keep their balloon over an edit of the home left as it was,
// whichever way it is left: the balloon is drawn again and a touch on it brings the hoe (not the
// request board behind it).
TEST_F(SamplePlayerTest, TheReadyPlotsBalloonIsBackAfterAnEditLeftAsItWas) {
  ASSERT_NO_FATAL_FAILURE(BeginPlaying());
  QmPlacementObject* plot = Placed(5028);
  ASSERT_NE(plot, nullptr);
  const int64_t key = plot->contextData()->FieldObject_ClientKey;
  QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get();
  ASSERT_NE(panel, nullptr);
  const auto balloonDrawn = [&] { return DrawnCropBalloon(key); };
  ASSERT_TRUE(RunUntil([&] { return balloonDrawn() != nullptr; }, 100000)) << "the ready plot has its balloon";

  struct Way {
    const char* name;
    std::function<void()> leave;
  };
  const eQmWindowType bar = eQmWindowType::Room_Hud_BottomEdit;
  const Way ways[] = {
      {"put back where it was, then Done",
       [&] {
         ASSERT_TRUE(Ready(bar, "FocusButtons/Btn_Confirm"));
         ASSERT_TRUE(Press(bar, "FocusButtons/Btn_Confirm"));
         // The bar's Put leaves the focus as the ring's does: its Store cannot bag what was put.
         ASSERT_TRUE(Ready(bar, "EditButtons/Btn_EditComplete")) << "the focus buttons stay after Put";
         ASSERT_TRUE(Press(bar, "EditButtons/Btn_EditComplete"));
       }},
      {"left for a recipe's workbench",
       [] {
         // As a crafting recipe leaves the edit mode for its workbench.
         rt::GameObject* go = rt::GameObject::Create("RoomEditCancel");
         go->AddComponent<QmUIRoomEditHandler>()->EditModeCancel(nullptr);
         rt::Object::DestroyImmediate(go);
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    QmPlacementObject* workbench = Placed(5001);
    ASSERT_NE(workbench, nullptr);
    workbench->EditModeOn();  // what a long touch does
    ASSERT_TRUE(RunUntil([] { return InMode(eQmUIMode::RoomEdit); }, 1000));
    RunFrames(30);
    EXPECT_EQ(balloonDrawn(), nullptr) << "the edit hides the balloon";
    way.leave();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(RunUntil([] { return !InMode(eQmUIMode::RoomEdit) && LoadingDone(); }, 100000));
    RunFrames(30);
    EXPECT_FALSE(ObjectManager::instance()->isEditMode);
    QmUIFieldBalloon* balloon = balloonDrawn();
    ASSERT_NE(balloon, nullptr) << "the balloon is back";
    Touch(BalloonTop(balloon->GetGameObject()));
    EXPECT_TRUE(RunUntil([] { return Shown(eQmWindowType::Farming_GatherTool); }, 200)) << "the tap brings the hoe";
    EXPECT_FALSE(Shown(eQmWindowType::Request_main));
    QmUIWindow::CloseWindow(QmUIGlobalWindowMgr::Get()->GetWindow(eQmWindowType::Farming_GatherTool));
    RunFrames(30);
  }
}

// The apples of sapling 5013 ripen, name no tool and are taken by a tap on their balloon; the
// sapling, empty again, offers its seeds to the next tap, as an empty patch does.
TEST_F(SamplePlayerTest, TheApplesTakenByATapLeaveTheSaplingOfferingItsSeeds) {
  BeginOnTheCalendar();
  if (HasFatalFailure()) return;
  CDUser* user = ClientData::MyUser();
  ASSERT_TRUE(user && user->Inventory);
  QmPlacementObject* sapling = Placed(5013);
  ASSERT_NE(sapling, nullptr);
  const std::shared_ptr<CDFieldObject> record = sapling->contextData();
  ASSERT_TRUE(record->HeldFarm() && record->HeldFarm()->Farm_ID() == 2) << "apples grow on it";
  QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get();
  ASSERT_NE(panel, nullptr);
  QmUIFieldBalloon* balloon = nullptr;
  const auto ripe = [&] { return (balloon = DrawnCropBalloon(record->FieldObject_ClientKey)) != nullptr; };
  RunOnCalendar(*calendar_, 60 * 120, ripe);
  ASSERT_TRUE(ripe()) << "the ripe apples have their balloon";

  const int32_t apples = user->Inventory->GetStackItemCount(7);
  Touch(BalloonTop(balloon->GetGameObject()));
  ASSERT_TRUE(RunUntil([&] { return user->Inventory->GetStackItemCount(7) == apples + 2; }, 100000))
      << "the apples arrive in the bag";
  EXPECT_FALSE(Shown(eQmWindowType::Farming_GatherTool)) << "apples need no tool";
  RunFrames(120);  // the harvest's show
  sapling = Placed(5013);
  ASSERT_NE(sapling, nullptr);
  const std::shared_ptr<CDFarm>& farm = sapling->contextData()->HeldFarm();
  EXPECT_FALSE(farm && farm->Farm_ID() > 0) << "the sapling is empty";

  ASSERT_TRUE(sapling->OnReleaseObject(false)) << "the sapling takes the tap";
  ASSERT_TRUE(RunUntil([] { return Shown(eQmWindowType::Farming_Bottom_List); }, 1000)) << "its seed list opens";
  RunFrames(20);
  QmUIWindow* list = QmUIGlobalWindowMgr::Get()->GetWindow(eQmWindowType::Farming_Bottom_List);
  EXPECT_EQ(list->GetGameObject()->GetComponentsInChildren<QmUIDragDropItem>(false).size(), 1u) << "the apples";
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Farming);
}

// The ore, herbs and milk of the sample home, ripe at the login, taken as a player takes them: a
// tap on the crop's balloon, and the tool dragged onto the balloon where the crop needs one. Each
// plot is then left as its kind does, and the server keeps it so: the ore vein grows its ore
// again with a life less and the herb bed its herbs, each ripening again; the pasture is left
// waiting for its milk, offers it to the next tap and grows again from one milk of the bag.
TEST_F(SamplePlayerTest, TheOreHerbsAndMilkTakenLeaveEachPlotAsItsKindDoes) {
  BeginOnTheCalendar();
  if (HasFatalFailure()) return;
  CDUser* user = ClientData::MyUser();
  ASSERT_TRUE(user && user->Inventory);
  const std::string player = embedded_->server->GamePlayerId();
  QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get();
  ASSERT_NE(panel, nullptr);
  const size_t boxesBefore = presenter_->boxes.size();
  struct Case {
    const char* what;
    int64_t plot;
    int32_t crop;      // the item it gives, two at a time
    int32_t farmId;    // what grows on it after, 0 for none
    int32_t lives;     // the life count left, -1 for a plot without one
    int growFrames;    // how long that takes to ripen, at 60 frames a second
  };
  const Case cases[] = {
      {"the ore vein", 5014, 8, 3, 1, 60 * 181},
      {"the herb bed", 5015, 9, 4, -1, 60 * 241},
      {"the pasture", 5016, 10, 0, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QmPlacementObject* plot = Placed(c.plot);
    ASSERT_NE(plot, nullptr);
    const int64_t key = plot->contextData()->FieldObject_ClientKey;
    QmUIFieldBalloon* balloon = nullptr;
    const auto ripe = [&] { return (balloon = DrawnCropBalloon(key)) != nullptr; };
    ASSERT_TRUE(RunUntil(ripe, 100000)) << "the ripe crop has its balloon";
    const int32_t held = user->Inventory->GetStackItemCount(c.crop);
    Touch(BalloonTop(balloon->GetGameObject()));
    if (RunUntil([] { return Shown(eQmWindowType::Farming_GatherTool); }, 20)) {
      rt::GameObject* tool = QmUIGlobalWindowMgr::Get()->GetWindow(eQmWindowType::Farming_GatherTool)->GetGameObject()->FindChild(
          "ToolGroup/Tool");
      ASSERT_NE(tool, nullptr);
      RunFrames(20);  // its show tween
      Drag({OnScreen(tool), OnScreen(balloon->GetGameObject())});
    }
    ASSERT_TRUE(RunUntil([&] { return user->Inventory->GetStackItemCount(c.crop) == held + 2; }, 100000))
        << "the crop arrives in the bag";
    RunFrames(120);  // the harvest's show
    plot = Placed(c.plot);
    ASSERT_NE(plot, nullptr);
    const std::shared_ptr<CDFieldObject> record = plot->contextData();
    const std::shared_ptr<CDFarm>& farm = record->HeldFarm();
    ASSERT_TRUE(farm);
    EXPECT_EQ(farm->Farm_ID(), c.farmId) << "what grows on it";
    const nlohmann::json kept = nlohmann::json::parse(embedded_->server->RecordsPlacedObject(player, c.plot));
    EXPECT_EQ(kept.value("farmingDataId", 0), c.farmId) << "the server agrees: " << kept.dump();
    EXPECT_EQ(embedded_->server->RecordsBagCount(player, c.crop), held + 2);
    if (c.lives >= 0) {
      EXPECT_EQ(record->RemainCount, c.lives);
      EXPECT_EQ(kept.value("remainedCount", 0), c.lives);
    }
    if (c.farmId > 0) {
      EXPECT_TRUE(farm->CurrentStatus() == CDFarm::eStatus::Produce1 || farm->CurrentStatus() == CDFarm::eStatus::Produce2)
          << "growing";
      EXPECT_FALSE(ripe());
      RunOnCalendar(*calendar_, c.growFrames, ripe);
      EXPECT_TRUE(ripe()) << "ripe again";
      continue;
    }
    // Waiting for its item: the next tap offers the milk, and one milk sows it again.
    ASSERT_TRUE(plot->OnReleaseObject(false)) << "the pasture takes the tap";
    ASSERT_TRUE(RunUntil([] { return Shown(eQmWindowType::Farming_S_Bottom_List); }, 1000)) << "its item list opens";
    RunFrames(20);
    QmUIWindow* list = QmUIGlobalWindowMgr::Get()->GetWindow(eQmWindowType::Farming_S_Bottom_List);
    EXPECT_EQ(list->GetGameObject()->GetComponentsInChildren<QmUIDragDropItem>(false).size(), 1u) << "the milk";
    const int32_t milk = user->Inventory->GetStackItemCount(10);
    ASSERT_TRUE(QmRequestFarmingSelect::Start_Farming_Select());
    ASSERT_TRUE(QmRequestFarmingSelect::Do_Farming_Select_One(plot, 5, 35));
    ASSERT_TRUE(QmRequestFarmingSelect::End_Farming_Select(0));
    EXPECT_TRUE(RunUntil([&] { return user->Inventory->GetStackItemCount(10) == milk - 1; }, 100000))
        << "sowing takes a milk from the bag";
    EXPECT_EQ(embedded_->server->RecordsBagCount(player, 10), milk - 1);
    const std::shared_ptr<CDFarm>& sown = Placed(c.plot)->contextData()->HeldFarm();
    EXPECT_TRUE(sown && sown->Farm_ID() == 5) << "milk grows again";
  }
  EXPECT_EQ(presenter_->boxes.size(), boxesBefore) << "no refusal: " << testing::PrintToString(presenter_->boxes);
}

// Ore vein 5014 has two lives: the second ore taken from it is its last, and the vein goes, from
// the home and from the server's records.
TEST_F(SamplePlayerTest, TheVeinsLastOreTakesTheVeinAway) {
  BeginOnTheCalendar();
  if (HasFatalFailure()) return;
  CDUser* user = ClientData::MyUser();
  ASSERT_TRUE(user && user->Inventory && user->Home);
  const std::string player = embedded_->server->GamePlayerId();
  QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get();
  ASSERT_NE(panel, nullptr);
  const int32_t ore = user->Inventory->GetStackItemCount(8);
  for (int taken = 1; taken <= 2; ++taken) {
    SCOPED_TRACE(taken);
    QmPlacementObject* vein = Placed(5014);
    ASSERT_NE(vein, nullptr);
    const int64_t key = vein->contextData()->FieldObject_ClientKey;
    QmUIFieldBalloon* balloon = nullptr;
    const auto ripe = [&] { return (balloon = DrawnCropBalloon(key)) != nullptr; };
    RunOnCalendar(*calendar_, 60 * 181, ripe);
    ASSERT_TRUE(ripe());
    RunFrames(30);  // the balloon's show
    Touch(BalloonTop(balloon->GetGameObject()));
    ASSERT_TRUE(RunUntil([&] { return user->Inventory->GetStackItemCount(8) == ore + 2 * taken; }, 100000));
    RunFrames(120);
  }
  EXPECT_EQ(Placed(5014), nullptr) << "the spent vein is gone";
  EXPECT_EQ(user->Home->CurrentField()->GetFieldObjectByFieldObjectUniqueKey(5014), nullptr);
  EXPECT_EQ(embedded_->server->RecordsPlacedObject(player, 5014), "");
  EXPECT_NE(Placed(5030), nullptr) << "the other vein stays";
}

// The ore vein of the bag, put down in an edit as the edit bar sends it (with the life count of
// its farm row), is placed growing its ore, so it answers taps from the start.
TEST_F(SamplePlayerTest, AnOreVeinPlacedFromTheBagGrowsItsOre) {
  ASSERT_NO_FATAL_FAILURE(BeginPlaying());
  CDUser* user = ClientData::MyUser();
  ASSERT_TRUE(user && user->Inventory && user->Home);
  const std::string player = embedded_->server->GamePlayerId();
  const int32_t veins = user->Inventory->GetStackItemCount(33);
  ASSERT_GT(veins, 0);
  // The edit's own record of the new vein, at tile (2, 11), which the sample home leaves free.
  CDField scratch;
  const std::shared_ptr<CDFieldObject> vein = scratch.AddFieldObject(33, 77, 0, false, 2, 11);
  vein->Zone_UniqueKey = 1;
  auto edit = std::make_shared<FieldEditReq>();
  edit->fieldSeq = user->Home->CurrentFieldUniqueKey();
  edit->deployNewFieldObjects.emplace();
  auto entry = std::make_shared<UserFieldObjectEx>();
  vein->ApplyToVO(*entry);
  edit->deployNewFieldObjects->push_back(entry);
  ASSERT_TRUE(SendFieldEdit(edit));
  std::shared_ptr<CDFieldObject> placed;
  for (const auto& object : user->Home->CurrentField()->FieldObjectList())
    if (object->Item_ID == 33 && object->baseTileCoord_X == 2 && object->baseTileCoord_Y == 11) placed = object;
  ASSERT_NE(placed, nullptr) << "the vein is in the home";
  const std::shared_ptr<CDFarm>& farm = placed->HeldFarm();
  ASSERT_TRUE(farm);
  EXPECT_EQ(farm->Farm_ID(), 3) << "its ore grows";
  EXPECT_TRUE(farm->CurrentStatus() == CDFarm::eStatus::Produce1 || farm->CurrentStatus() == CDFarm::eStatus::Produce2);
  EXPECT_EQ(placed->RemainCount, 30) << "with its thirty lives";
  const nlohmann::json kept = nlohmann::json::parse(embedded_->server->RecordsPlacedObject(player, placed->FieldObject_UniqueKey));
  EXPECT_EQ(kept.value("farmingDataId", 0), 3) << kept.dump();
  EXPECT_EQ(embedded_->server->RecordsBagCount(player, 33), veins - 1);
}

// The wall clock of the bag (19 deco points) hung in an edit, as the edit bar sends it: the
// server's answer carries the home's deco points, the ones the client sums itself from the home,
// and the top bar shows them.
TEST_F(SamplePlayerTest, AnEditsAnswerBringsTheHomesDecoPointsToTheTopBar) {
  ASSERT_NO_FATAL_FAILURE(BeginPlaying());
  CDUser* user = ClientData::MyUser();
  ASSERT_TRUE(user && user->Inventory && user->Home && user->Profile);
  ASSERT_GT(user->Inventory->GetStackItemCount(39), 0);
  CDField scratch;
  const std::shared_ptr<CDFieldObject> clock = scratch.AddFieldObject(39, 78, 0, false, 5, 18);
  clock->Zone_UniqueKey = 1;
  auto edit = std::make_shared<FieldEditReq>();
  edit->fieldSeq = user->Home->CurrentFieldUniqueKey();
  edit->deployNewFieldObjects.emplace();
  auto entry = std::make_shared<UserFieldObjectEx>();
  clock->ApplyToVO(*entry);
  edit->deployNewFieldObjects->push_back(entry);
  ASSERT_TRUE(SendFieldEdit(edit));
  RunFrames(5);
  const int32_t summed = user->GetCalculateDecoPoint(0, nullptr, nullptr, nullptr);
  EXPECT_GT(summed, 19) << "the preset, the home's objects and the clock";
  EXPECT_EQ(user->Profile->DecoPoint(), summed) << "the server's sum is the client's";
  EXPECT_EQ(user->Profile->PlusDecoPoint(), summed) << "no object of the sample home has minus points";
  QmUIWindow* top = QmUIGlobalWindowMgr::Get()->GetWindow(eQmWindowType::Room_Hud_Top);
  rt::GameObject* shown = top ? top->GetGameObject()->FindChild("Bar/Deco/Value") : nullptr;
  ASSERT_NE(shown, nullptr);
  auto* label = shown->GetComponent<rt::ui::UILabel>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), std::to_string(user->Profile->DisplayDecoPoint()));
  EXPECT_EQ(user->Profile->DisplayDecoPoint(), summed - user->Profile->WrongPositionPenaltyPoint());
}

// The sample home's plots that are not ripe each answer a tap: an empty patch or sapling offers
// its seeds, a growing ore vein its ampoules.
TEST_F(SamplePlayerTest, TheSampleHomesUnripePlotsEachAnswerATap) {
  ASSERT_NO_FATAL_FAILURE(BeginPlaying());
  struct Case {
    const char* what;
    int64_t plot;
    eQmWindowType opens;
  };
  const Case cases[] = {
      {"the empty patch", 5012, eQmWindowType::Farming_Bottom_List},
      {"the empty sapling", 5029, eQmWindowType::Farming_Bottom_List},
      {"the growing ore vein", 5030, eQmWindowType::Ampoule_Bottom_List},
  };
  const eQmUIMode home = QmUIMode::Current();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QmPlacementObject* plot = Placed(c.plot);
    ASSERT_NE(plot, nullptr);
    ASSERT_TRUE(plot->OnReleaseObject(false)) << "the plot takes the tap";
    EXPECT_TRUE(RunUntil([&] { return Shown(c.opens); }, 1000));
    // The list's mode ended before the next tap.
    QmUIMode::End(QmUIMode::Current(), QmUIMode::useWindowTask);
    ASSERT_TRUE(RunUntil([&] { return !Shown(c.opens) && QmUIMode::Current() == home; }, 1000)) << "back home";
  }
}

// The sample home's wardrobe opens the dress room when it is tapped.
TEST_F(SamplePlayerTest, TheSampleHomesWardrobeOpensTheDressRoom) {
  ASSERT_NO_FATAL_FAILURE(BeginPlaying());
  QmPlacementObject* wardrobe = Placed(5024);
  ASSERT_NE(wardrobe, nullptr);
  ASSERT_TRUE(wardrobe->OnReleaseObject(false)) << "the wardrobe takes the tap";
  EXPECT_TRUE(RunUntil([] { return Shown(eQmWindowType::Dressroom_main); }, 1000));
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Room_Dress);
}

// Her wardrobe holds clothes her body can wear besides the ones she wears: the dress, which its
// item box offers to wear and the Wear button puts on her.
TEST_F(SamplePlayerTest, TheSampleWardrobeHoldsADressSheCanWear) {
  constexpr int32_t kDress = 48;
  ASSERT_NO_FATAL_FAILURE(BeginPlaying());
  QmPlacementObject* wardrobe = Placed(5024);
  ASSERT_NE(wardrobe, nullptr);
  ASSERT_TRUE(wardrobe->OnReleaseObject(false));
  ASSERT_TRUE(RunUntil([] { return Shown(eQmWindowType::Dressroom_main); }, 1000));
  RunFrames(30);
  CDUser* me = ClientData::MyUser();
  ASSERT_TRUE(me && me->Inventory);
  const std::vector<CDInventoryUniqItemPtr> dresses = me->Inventory->GetUniqItemByItemID(kDress);
  ASSERT_EQ(dresses.size(), 1u) << "the dress is in her wardrobe";
  QmUIWindowDressRoom* room = QmUIMode::WindowDressRoom();
  ASSERT_NE(room, nullptr);
  room->ShowItemInfo(dresses.front());
  ASSERT_TRUE(RunUntil([] { return Shown(eQmWindowType::invenroty_popup_info); }, 1000));
  RunFrames(10);
  QmUIWindow* info = QmUIGlobalWindowMgr::Get()->GetWindow(eQmWindowType::invenroty_popup_info);
  rt::GameObject* wear = info ? info->GetGameObject()->FindChild("Buttons/Btn_Use") : nullptr;
  ASSERT_TRUE(wear && wear->GetComponent<rt::ui::UIButton>());
  EXPECT_TRUE(wear->GetComponent<rt::ui::UIButton>()->isEnabled()) << "the box offers to wear it";
  ASSERT_TRUE(Press(eQmWindowType::invenroty_popup_info, "Buttons/Btn_Use"));
  RunFrames(30);
  std::shared_ptr<CDEditModeCharacterEquip> look = CDEditMode::Get() ? CDEditMode::Get()->EditCharactrEquip : nullptr;
  ASSERT_NE(look, nullptr);
  std::shared_ptr<CDEquipItem> worn = look->GetSkinEquipItem(QmDBChar::eEquip::Clothes);
  ASSERT_NE(worn, nullptr);
  EXPECT_EQ(worn->Item_ID(), kDress) << "she tries the dress on";
}

// The balloons the home's set-up puts over its objects stand over each object's shape from the
// start, where a later refresh of them puts them: the wardrobe's once stood at its floor, over
// the box in front, until the field icons were switched off and on.
TEST_F(SamplePlayerTest, TheHomesObjectBalloonsStandOverTheirObjectsFromTheStart) {
  ASSERT_NO_FATAL_FAILURE(BeginPlaying());
  QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get();
  ObjectManager* registry = ObjectManager::instance();
  ASSERT_TRUE(panel && registry);
  QmPlacementObject* wardrobe = Placed(5024);
  ASSERT_NE(wardrobe, nullptr);
  const int64_t wardrobeKey = wardrobe->FieldObject_ClientKey();
  // The field point of every balloon the set-up put over a placed object, by kind and key.
  auto points = [&] {
    std::map<std::pair<QmBalloonKind, int64_t>, rt::Vector3> out;
    for (QmBalloonKind kind : {QmBalloonKind::UI_LINK, QmBalloonKind::CRAFTING, QmBalloonKind::SUMMONNPC})
      if (const auto* records = panel->KindDic.Find(kind))
        for (const auto& [key, record] : *records)
          if (record && record->Balloon && registry->GetFurnitureByClientKey(key)) out[{kind, key}] = record->SrcWorldPos;
    return out;
  };
  const auto atStart = points();
  ASSERT_EQ(atStart.count({QmBalloonKind::UI_LINK, wardrobeKey}), 1u) << "the wardrobe's balloon";
  for (const auto& [id, at] : atStart) {
    SCOPED_TRACE(testing::Message() << "balloon kind " << static_cast<int>(id.first) << " of object " << id.second);
    QmPlacementObject* object = registry->GetFurnitureByClientKey(id.second);
    std::vector<rt::Collider*> colliders = object->GetGameObject()->GetComponentsInChildren<rt::Collider>(true);
    ASSERT_FALSE(colliders.empty());
    rt::Bounds shape = colliders.front()->GetBounds();
    for (rt::Collider* c : colliders) shape.Encapsulate(c->GetBounds());
    EXPECT_GE(at.x, shape.Min().x);
    EXPECT_LE(at.x, shape.Max().x);
    EXPECT_GE(at.y, shape.center.y) << "over the upper half of the object's shape";
    EXPECT_LE(at.y, shape.Max().y);
  }
  // Switched off and on, the settings' way of refreshing them: each stands where it stood.
  std::shared_ptr<IQmGameOptionField> field = MakeQmGameOptionField();
  CDGameOption& option = QmLocalOptionStore::Get().GameOption();
  for (bool on : {false, true}) {
    option.SetField_Icon_ON(on);
    field->RefreshFieldBalloons(on);
    RunFrames(5);
  }
  const auto refreshed = points();
  for (const auto& [id, at] : atStart) {
    auto it = refreshed.find(id);
    ASSERT_NE(it, refreshed.end()) << "balloon kind " << static_cast<int>(id.first) << " of object " << id.second;
    EXPECT_LT((it->second - at).Magnitude(), 1e-4f)
        << "balloon kind " << static_cast<int>(id.first) << " of object " << id.second;
  }
}

// The signs of the plaza and the guild square, touched where they are drawn: the own avatar walks
// to the sign and leaves by it. The plaza's green sign leads home, its blue one to the guild
// square (the sample player is of its level and in a guild), whose green sign leads home.
TEST_F(SamplePlayerTest, ATouchOnASignWalksTheOwnAvatarThereAndLeavesByIt) {
  ASSERT_NO_FATAL_FAILURE(BeginPlaying());
  const auto fieldIs = [](FieldType type, int32_t tiles) {
    return [type, tiles] {
      ObjectManager* registry = ObjectManager::instance();
      return registry && registry->CurFieldType() == type && TileField() == tiles && LoadingDone();
    };
  };
  const auto inPlaza = [] {
    QmSquareMgr* square = QmSquareMgr::Get();
    return TileField() == QmSampleSpaces::kPlazaFieldId && !square->bSpaceFieldLoading && LoadingDone();
  };
  // The field camera looks at the sign, and a finger touches its picture's middle.
  const auto touchSign = [this](const std::string& name) {
    QmFieldTileMgr* tiles = QmFieldTileMgr::Get();
    rt::Camera* camera = QmCamera::FieldCamera();
    if (!tiles || !camera) return false;
    for (QmFieldObject* object : tiles->FieldStaticObjectList) {
      if (object->GetGameObject()->Name() != name || !object->MyDrawObject) continue;
      const auto* picture = object->MyDrawObject->GetComponent<QmTk2dFieldSprite>();
      if (!picture || !picture->GetRenderer()) return false;
      const rt::Vector3 middle = picture->GetRenderer()->GetBounds().center;
      rt::Transform* eye = camera->GetTransform();
      eye->SetPosition({middle.x, middle.y, eye->Position().z});
      RunFrames(1);
      const rt::Vector3 at = camera->WorldToScreenPoint(middle);
      if (at.x < 0 || at.y < 0 || at.x >= rt::Screen::Width() || at.y >= rt::Screen::Height()) return false;
      Touch({at.x, at.y});
      return true;
    }
    return false;
  };
  struct Step {
    bool joinPlaza;
    const char* sign;
    const char* leadsTo;
    std::function<bool()> reached;
  };
  const Step steps[] = {{true, "Exit_Home", "the home", fieldIs(FieldType::Dovrel, 1)},
                        {true, "Exit_Guild", "the guild square", fieldIs(FieldType::Association, QmSampleSpaces::kGuildSquareFieldId)},
                        {false, "Exit_Home", "the home", fieldIs(FieldType::Dovrel, 1)}};
  const size_t boxesBefore = presenter_->boxes.size();  // the login's own
  for (const Step& step : steps) {
    SCOPED_TRACE(step.sign);
    if (step.joinPlaza) {
      QmSquareMgr::Get()->_ChannelJoin(0, true);
      ASSERT_TRUE(RunUntil(inPlaza, 100000));
    }
    RunFrames(30);
    ASSERT_TRUE(touchSign(step.sign)) << step.sign << " is on the screen";
    EXPECT_TRUE(RunUntil(step.reached, 100000)) << step.sign << " leads to " << step.leadsTo;
  }
  EXPECT_EQ(presenter_->boxes.size(), boxesBefore) << "no refusal: " << testing::PrintToString(presenter_->boxes);
}

// The empty vegetable patch 5012: a tap opens its seed list, which offers the carrots (the walk
// in the window sows them by a drag out of this list).
TEST_F(SamplePlayerTest, ATapOnTheEmptyPatchOffersItsSeeds) {
  ASSERT_NO_FATAL_FAILURE(BeginPlaying());
  QmPlacementObject* patch = Placed(5012);
  ASSERT_NE(patch, nullptr);
  ASSERT_TRUE(patch->OnReleaseObject(false)) << "the patch takes the tap";
  ASSERT_TRUE(RunUntil([] { return Shown(eQmWindowType::Farming_Bottom_List); }, 1000)) << "its seed list opens";
  RunFrames(20);
  QmUIWindow* list = QmUIGlobalWindowMgr::Get()->GetWindow(eQmWindowType::Farming_Bottom_List);
  EXPECT_EQ(list->GetGameObject()->GetComponentsInChildren<QmUIDragDropItem>(false).size(), 1u) << "the carrots";
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Farming);
}


// Each seed the sample home's empty plots offer, sown as the list offers it: the patch's
// carrots and the sapling's apples are each planted, the wallet pays the seed's price, and the
// server keeps the crop. The sample player can pay for every one (a seed she cannot afford
// answers its drag with a refusal and plants nothing).
TEST_F(SamplePlayerTest, EachSeedTheEmptyPlotsOfferIsSownThere) {
  ASSERT_NO_FATAL_FAILURE(BeginPlaying());
  CDUser* user = ClientData::MyUser();
  ASSERT_TRUE(user && user->Profile);
  const std::string player = embedded_->server->GamePlayerId();
  const size_t boxesBefore = presenter_->boxes.size();
  using Quenmar::GameData::DBC_FarmData;
  using Quenmar::GameData::Ref_PriceType;
  const auto wallet = [&](Ref_PriceType type) -> int64_t {
    switch (type) {
      case Ref_PriceType::GOLD: return user->Profile->Gold();
      case Ref_PriceType::CASH: return user->Profile->Cash();
      case Ref_PriceType::HEART: return user->Profile->Heart();
      default: return -1;
    }
  };
  struct Case {
    const char* what;
    int64_t plot;
    int32_t farmId;
    int32_t item;  // the plot's item
  };
  const Case cases[] = {{"the vegetable patch's carrots", 5012, 1, 31}, {"the empty sapling's apples", 5029, 2, 32}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QmPlacementObject* plot = Placed(c.plot);
    ASSERT_NE(plot, nullptr);
    ASSERT_TRUE(plot->OnReleaseObject(false)) << "the plot takes the tap";
    ASSERT_TRUE(RunUntil([] { return Shown(eQmWindowType::Farming_Bottom_List); }, 1000)) << "its seed list opens";
    RunFrames(20);
    const DBC_FarmData* row = DBC_FarmData::GetData(c.farmId, false);
    ASSERT_NE(row, nullptr);
    const int64_t before = wallet(row->BuyPriceType);
    ASSERT_GE(before, 0) << "a price the sample wallet holds";
    ASSERT_TRUE(QmRequestFarmingSelect::Start_Farming_Select());
    EXPECT_TRUE(QmRequestFarmingSelect::Do_Farming_Select_One(plot, c.farmId, c.item)) << "the seed is planted";
    ASSERT_TRUE(QmRequestFarmingSelect::End_Farming_Select(0));
    EXPECT_TRUE(RunUntil(
        [&] {
          const nlohmann::json kept = nlohmann::json::parse(embedded_->server->RecordsPlacedObject(player, c.plot));
          return kept.value("farmingDataId", 0) == c.farmId;
        },
        100000))
        << "the server keeps the crop: " << embedded_->server->RecordsPlacedObject(player, c.plot);
    // The server keeps the crop before its reply reaches the client, which then plants it and pays.
    const int64_t paid = before - row->BuyPriceValue();
    const auto sown = [&] {
      const std::shared_ptr<CDFarm>& farm = Placed(c.plot)->contextData()->HeldFarm();
      return farm && farm->Farm_ID() == c.farmId;
    };
    EXPECT_TRUE(RunUntil([&] { return sown() && wallet(row->BuyPriceType) == paid; }, 100000));
    EXPECT_TRUE(sown()) << "it grows";
    EXPECT_EQ(wallet(row->BuyPriceType), paid) << "the seed's price is paid";
    if (QmUIMode::Current() == eQmUIMode::Farming) QmUIMode::End(eQmUIMode::Farming, QmUIMode::useWindowTask);
    RunFrames(30);
  }
  EXPECT_EQ(presenter_->boxes.size(), boxesBefore) << "no refusal: " << testing::PrintToString(presenter_->boxes);
}

// A tap on a seed of the farm's list (or an ampoule of a growing crop's) shows its tooltip above
// the row, clear of it: the row the player asked about stays in view.
TEST_F(SamplePlayerTest, ASeedsTooltipStandsAboveItsRowOfTheFarmsList) {
  ASSERT_NO_FATAL_FAILURE(BeginPlaying());
  struct Case {
    const char* what;
    int64_t plot;
    eQmWindowType list, tooltip;
  };
  const Case cases[] = {
      {"the patch's seed", 5012, eQmWindowType::Farming_Bottom_List, eQmWindowType::Farming_Info},
      {"the empty sapling's seed", 5029, eQmWindowType::Farming_Bottom_List, eQmWindowType::Farming_Info},
      {"the growing ore vein's ampoule", 5030, eQmWindowType::Ampoule_Bottom_List, eQmWindowType::Ampoule_Info},
  };
  const eQmUIMode home = QmUIMode::Current();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QmPlacementObject* plot = Placed(c.plot);
    ASSERT_NE(plot, nullptr);
    ASSERT_TRUE(plot->OnReleaseObject(false)) << "the plot takes the tap";
    ASSERT_TRUE(RunUntil([&] { return Shown(c.list); }, 1000)) << "its list opens";
    RunFrames(20);
    QmUIWindow* list = QmUIGlobalWindowMgr::Get()->GetWindow(c.list);
    const std::vector<QmUIDragDropItem*> rows = list->GetGameObject()->GetComponentsInChildren<QmUIDragDropItem>(false);
    ASSERT_FALSE(rows.empty());
    rt::GameObject* row = rows.front()->GetGameObject();
    TouchUIObject(row);
    ASSERT_TRUE(RunUntil([&] { return Shown(c.tooltip); }, 100)) << "the row's tooltip";
    RunFrames(20);
    rt::GameObject* board = QmUIGlobalWindowMgr::Get()->GetWindow(c.tooltip)->GetGameObject()->FindChild("Board");
    ASSERT_NE(board, nullptr);
    const rt::ui::UIBounds r = rt::ui::UIMath::CalculateAbsoluteWidgetBounds(row->GetTransform());
    const rt::ui::UIBounds t = rt::ui::UIMath::CalculateAbsoluteWidgetBounds(board->GetTransform());
    ASSERT_TRUE(r.valid && t.valid);
    EXPECT_GE(t.min.y, r.max.y - 1e-3f) << "the tooltip's foot against the row's top";
    QmUIMode::End(QmUIMode::Current(), QmUIMode::useWindowTask);
    ASSERT_TRUE(RunUntil([&] { return !Shown(c.list) && QmUIMode::Current() == home; }, 1000)) << "back home";
  }
}

}  // namespace

// A new login (the texture switch asks for one) brings the player back into a home drawn as the
// first one was: its field, its placed objects and the camera that shows them.
TEST_F(SamplePlayerTest, ANewLoginBringsTheHomeBackOnTheScreen) {
  ASSERT_NO_FATAL_FAILURE(BeginPlaying());
  const auto seen = [] {
    struct Seen {
      int32_t field = 0;
      size_t placed = 0, drawn = 0;
      bool camera = false;
    } s;
    s.field = TileField();
    if (ObjectManager* registry = ObjectManager::instance()) s.placed = registry->furnitures().size();
    rt::Camera* camera = QmCamera::FieldCamera();
    s.camera = camera && camera->IsActiveAndEnabled();
    if (camera)
      for (rt::Renderer* r : rt::FindObjectsOfType<rt::Renderer>())
        if (r->IsActiveAndEnabled() && (camera->CullingMask() & (1 << r->GetGameObject()->Layer()))) ++s.drawn;
    return s;
  };
  const auto first = seen();
  ASSERT_GT(first.placed, 0u);
  QmGlobalGameStatusMgr::Get()->SetCurrentStatus(eQmGameStatus::ReLogin);
  ASSERT_TRUE(RunUntil([&] { return Status() == eQmGameStatus::Playing && LoadingDone(); }, 200000));
  RunFrames(30);
  const auto second = seen();
  EXPECT_EQ(second.field, first.field);
  EXPECT_EQ(second.placed, first.placed);
  EXPECT_TRUE(second.camera);
  EXPECT_GE(second.drawn, first.drawn / 2);
}

// A quest read is answered for that quest: its new mark goes and the others keep theirs, so its
// cut scene does not play again on the next tap.
TEST_F(SamplePlayerTest, AQuestReadTakesTheNewMarkOfThatQuestOnly) {
  ASSERT_NO_FATAL_FAILURE(BeginPlaying());
  CDQuest* quests = ClientData::MyUser()->Quest.get();
  ASSERT_NE(quests, nullptr);
  std::vector<int32_t> fresh;
  for (const auto& [id, quest] : quests->QuestInfoDict())
    if (quest && quest->IsNew) fresh.push_back(id);
  ASSERT_FALSE(fresh.empty()) << "the sample login names a quest not read yet";
  const int32_t read = fresh.back();
  ASSERT_TRUE(QmRequest::Request("QmRequest._ReadQuestReq", QmRequestQuest::_ReadQuestReq(read)));
  ASSERT_TRUE(RunUntil([&] { return !quests->GetQuestInfo(read)->IsNew; }, 6000)) << "quest " << read;
  for (int32_t other : fresh) {
    if (other == read) continue;
    EXPECT_TRUE(quests->GetQuestInfo(other)->IsNew) << "quest " << other;
  }
}
