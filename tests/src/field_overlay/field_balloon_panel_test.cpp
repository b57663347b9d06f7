// The field balloon panel made from its own template: balloons by kind and key, pooled widgets
// per kind, mark and sweep, closing with and without the hide tween, re-projection over the
// field point while the game plays, and taps routed by kind.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "build_paths.h"
#include "sample_ui_atlas.h"
#include "context/field/qm_field_world.h"
#include "context/home/cd_field_object.h"
#include "engine_harness.h"
#include "field/grid/constants.h"
#include "field/placement/object_manager.h"
#include "field_overlay/qm_field_balloon_features.h"
#include "field_overlay/qm_ui_outer_pos_balloon.h"
#include "field_overlay/qm_ui_panel_field_balloon.h"
#include "field_overlay/qm_ui_panel_result_obj_mgr.h"
#include "foundation/debug/qm_layers.h"
#include "integration/qm_game_flow_port.h"
#include "runtime/base/file_io.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/log.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/screen.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/engine/assets/asset_bundle.h"
#include "runtime/ui/core/ui_root.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/sprites/atlas_packing.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/util/qm_util_tween_players.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "../ui_camera_support.h"

namespace field_balloon_test {
namespace {

using K = QmBalloonKind;
using Tween = QmUITweenAnimPlayer::eTweenSelfState;

// Placed objects by client key; keys listed in `withData` have their field-object data.
class FakeWorld : public QmNoFieldWorld {
 public:
  // Both switches start in the state that lets taps through; a test flips one of them to see taps
  // ignored.
  bool objectManager = true;
  bool editMode = false;
  // Held as references and not as raw pointers, so an object destroyed during a test reads as
  // gone.
  std::map<int64_t, rt::Ref<rt::Object>> placed;
  std::map<int64_t, std::shared_ptr<CDFieldObject>> data;

  bool HasObjectManager() const override { return objectManager; }
  bool IsEditMode() const override { return editMode; }
  // A key that was not placed gives an empty reference instead of an error.
  rt::Ref<rt::Object> GetFurnitureByClientKey(int64_t key) const override {
    auto it = placed.find(key);
    return it == placed.end() ? rt::Ref<rt::Object>() : it->second;
  }
  // Searches backwards from the object to its key. An object placed without data matches no entry
  // and ends in null, which is how a caller tells a placed object from one that also has its
  // record.
  std::shared_ptr<CDFieldObject> PlacedFieldObject(rt::Object* object) const override {
    for (const auto& [key, ref] : placed)
      if (ref.Get() == object && data.count(key)) return data.at(key);
    return nullptr;
  }
  void Place(int64_t key, bool withData) {
    placed[key] = rt::GameObject::Create("placed " + std::to_string(key));
    if (withData) data[key] = std::make_shared<CDFieldObject>();
  }
};

// Records every call as "name key".
class RecordingFeatures : public QmNoFieldBalloonFeatures {
 public:
  // Kept in the order the calls came. Tests compare the whole list, so an extra call or a changed
  // order fails as well as a lacking one.
  std::vector<std::string> calls;
  bool locked = false;
  void Note(const std::string& what, int64_t key) { calls.push_back(what + " " + std::to_string(key)); }
  void ObjectOwnTap(int64_t key) override { Note("own", key); }
  void FarmingBalloonTap(int64_t key) override { Note("farm", key); }
  void VisitingHeart(int64_t key) override { Note("heart", key); }
  void WalkToUpgrade(int64_t key) override { Note("walk", key); }
  void RequestUpgradeResult(int64_t key) override { Note("result", key); }
  // The key is ignored: one switch locks the food of every object.
  bool HasFoodPassword(int64_t) const override { return locked; }
  void OpenFoodKeypad(int64_t key, K) override { Note("keypad", key); }
  void EatFood(int64_t key, K) override { Note("eat", key); }
  // This call carries no key, so it is noted with 0 whatever balloon was tapped.
  void ConfirmExplorePet() override { Note("pet", 0); }
  void OpenZoneOpenReady(int32_t zone) override { Note("zone", zone); }
};

// Holds a whole small scene for the panel tests: a UI root with its camera, a field camera with a
// coarser scale, the panel made from its template, and test doubles for the world, the features
// and the game flow. A test adds balloons, steps the harness so the panel's per-frame pass runs,
// and then reads the records, the pool or the recorded calls.
class FieldBalloonPanelTest : public ::testing::Test {
 protected:
  FieldBalloonPanelTest() {
    rt::Debug::SetEcho(false);
    // The screen size comes before the root's UpdateScale, so the root is scaled for this size.
    // Tap and the pixel checks count on 1280 by 720 as well.
    rt::Screen::SetResolution(1280, 720);
    rt::InputDevice::Reset();
    rt::ui::UICamera::ResetAll();
    rt::GameObject* rootObject = rt::GameObject::Create("UI Root");
    rootObject->AddComponent<rt::ui::UIRoot>()->UpdateScale();
    test_support::MakeUiCamera();
    // The field camera sees ten times as much as the UI camera: field (5, -5) is UI (0.5, -0.5),
    // which is 180 virtual pixels right and down from the centre.
    rt::GameObject* fieldCameraObject = rt::GameObject::Create("Field Camera");
    fieldCameraObject->GetTransform()->SetPosition({0, 0, -10});
    field = fieldCameraObject->AddComponent<rt::Camera>();
    field->SetOrthographic(true);
    // A size of 10 shows 20 units over 720 pixels, so one field unit is 36 pixels. The expected
    // places in the tests follow from it: a balloon at x = 5 stands 5 * 36 = 180 to the right.
    field->SetOrthographicSize(10);
    // Leaves the UI layer out, so a search for the camera of that layer finds the UI camera and
    // not this one.
    field->SetCullingMask(~(1 << QmGameLayer::UI()));
    // The hook keeps a reference to the camera, so it answers null once the camera is destroyed.
    QmUtil::FieldCamera = [camera = rt::Ref<rt::Camera>(field)] { return camera.Get(); };

    const auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/windows/UI/UI_FieldBalloon.template");
    std::string error;
    auto data = rt::TemplateData::Compile("UI_FieldBalloon.template", text ? *text : "", nullptr, &error);
    // ASSERT macros cannot be used in a constructor. A template that fails to compile leaves the
    // panel null, and the fixture's tests begin by asserting on it.
    EXPECT_TRUE(data) << error;
    rt::GameObject* go = data ? data->Instantiate(rootObject) : nullptr;
    panel = go ? go->GetComponent<QmUIPanelFieldBalloon>() : nullptr;

    FieldWorldSeam().Install(world);
    FieldBalloonFeaturesSeam().Install(features);
    GameFlowSeam().Install(flow);
    // The per-frame pass moves balloons only while the game plays, so without this status a step
    // would leave them where they were added.
    flow->status = eQmGameStatus::Playing;
  }
  ~FieldBalloonPanelTest() override {
    // The camera hook, input, screen size and log echo are process-wide and are put back for the
    // next test. This body runs before the members are destroyed, so the harness is still there.
    QmUtil::FieldCamera = nullptr;
    rt::InputDevice::Reset();
    rt::ui::UICamera::ResetAll();
    rt::Screen::Reset();
    rt::Debug::SetEcho(true);
  }

  // Adds a balloon wired to the panel's default tap and hide handlers. With withClose false the
  // hide callback stays empty, and closing then removes the record at once instead of after its
  // tween.
  QmUIPanelFieldBalloon::Record Add(K kind, int64_t key, rt::Vector3 at = {}, Tween tween = Tween::Loop,
                                    bool withClose = true) {
    QmUIPanelFieldBalloon* p = panel;
    return panel->AddBalloon(
        kind, key, 8, at, tween, [p](K k, int64_t id) { p->OnClick_DefaultBalloonIcon(k, id); }, nullptr,
        withClose ? QmUIFieldBalloon::_OnTweenDisableComplete(
                        [p](K k, int64_t id) { p->OnTweenDisable_DefaultBalloonIcon(k, id); })
                  : nullptr,
        false);
  }
  // Food balloons 1..foods in a row, and the mailbox's.
  std::vector<QmUIPanelFieldBalloon::Record> AddRow(int64_t foods) {
    // Food key k stands at (2.5k, -1.25k), so key 2 is at (5, -2.5) and has index 1. The mailbox
    // comes last: after AddRow(3) it is infos[3].
    std::vector<QmUIPanelFieldBalloon::Record> infos;
    for (int64_t key = 1; key <= foods; ++key)
      infos.push_back(Add(K::CLEANFOOD, key, {2.5f * static_cast<float>(key), -1.25f * static_cast<float>(key), 0}));
    infos.push_back(Add(K::MAILBOXNEW, 9, {-6, 3.5f, 0}));
    return infos;
  }
  // Every widget stands exactly (bit for bit) where a mapping from scratch puts it.
  void ExpectMappedFromScratch(const std::vector<QmUIPanelFieldBalloon::Record>& infos) const {
    // Works out each place without the mapping the panel keeps: field point to UI space, then into
    // the panel's local space. The bytes are compared, so even a difference in the last bit of a
    // float fails.
    const rt::Matrix4x4& toPanel = panel->GetTransform()->WorldToLocalMatrix();
    for (const auto& info : infos) {
      // A failure here ends this helper only; the calling test goes on.
      ASSERT_TRUE(info->Balloon);
      const rt::Vector3 fresh = toPanel.MultiplyPoint3x4(QmUtil::CalcWorldToNgui(info->SrcWorldPos));
      const rt::Vector3 at = info->Balloon->GetTransform()->LocalPosition();
      EXPECT_EQ(std::memcmp(&at, &fresh, sizeof at), 0)
          << info->UniqueKey << ": " << at.x << "," << at.y << " against " << fresh.x << "," << fresh.y;
    }
  }
  // A kind with no record map counts as 0, the same as a kind whose map is empty.
  int Count(K kind) const {
    const auto* keys = panel->KindDic.Find(kind);
    return keys ? keys->Count() : 0;
  }
  // Counts the idle widgets of a kind. The kind's number is the pool's key, and a kind without a
  // pool yet counts as 0.
  int Spare(K kind) const {
    const QmUIPool::PoolData* pool = panel->BalloonPool.GetPoolData<QmUIFieldBalloon>(static_cast<int32_t>(kind));
    return pool ? static_cast<int>(pool->RemainItemDic.size()) : 0;
  }
  // A touch at virtual pixels from the screen centre.
  void Tap(float x, float y) {
    // 640 and 360 are the centre of the fixture's screen, and y runs upwards: Tap(180, -180)
    // touches pixel (820, 180). The step after each half lets the UI see the press and the release
    // in separate frames.
    rt::InputDevice::TouchDown(0, {640 + x, 360 + y});
    h.Step();
    rt::InputDevice::TouchUp(0);
    h.Step();
  }

  // First of the members, so the engine is up before anything else is made and goes down last. The
  // constructor's body creates its objects only after that.
  testing_support::EngineHarness h;
  rt::Camera* field = nullptr;
  QmUIPanelFieldBalloon* panel = nullptr;
  std::shared_ptr<FakeWorld> world = std::make_shared<FakeWorld>();
  std::shared_ptr<RecordingFeatures> features = std::make_shared<RecordingFeatures>();
  std::shared_ptr<QmRecordingGameFlow> flow = std::make_shared<QmRecordingGameFlow>();
};

TEST_F(FieldBalloonPanelTest, EveryKindSpawnsTheWidgetOfItsTemplate) {
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(QmUIPanelFieldBalloon::Get(), panel);
  struct Case {
    K kind;
    const std::type_info& widget;
  };
  const Case cases[] = {
      {K::FRIENDHEART, typeid(QmUIFriendVisitHeartBalloon)}, {K::UPGRADEREADY, typeid(QmUIFieldBalloon)},
      {K::MAILBOXNEW, typeid(QmUIFieldBalloon)},             {K::FRIENDCASHFOOD, typeid(QmUIFieldBalloon)},
      {K::INVENFREE, typeid(QmUIFieldBalloon)},              {K::SUMMONNPC, typeid(QmUIFieldBalloon)},
      {K::EDITMODE_ZONE, typeid(QmUIZoneEditFieldBalloon)},  {K::PETBUFFGETITEM, typeid(QmUIFieldBalloon)},
      {K::HOTTIMEEVENT, typeid(QmUIHottimeEventBalloon)},    {K::AIRBALLOONREADY, typeid(QmUIExploreFieldBalloon)},
      {K::VOYAGEREADY, typeid(QmUIExploreFieldBalloon)},     {K::FARMINGRESULT, typeid(QmUIFieldBalloon)},
      {K::DIALOG, typeid(QmUIDialogFieldBalloon)},           {K::UPGRADEPROGRESS, typeid(QmUIUpgradeProgressFieldBalloon)},
      {K::ZONEOPEN, typeid(QmUIZoneOpenFieldBalloon)},       {K::SHORTCUT, typeid(QmUIShortCutBalloon)},
      {K::UI_LINK, typeid(QmUIUILinkBalloon)},               {K::CRAFTING, typeid(QmUIUILinkBalloon)},
      {static_cast<K>(77), typeid(QmUIFieldBalloon)},  // outside the table: a default icon balloon
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    // Key 5 serves every kind, and the earlier balloons stay: records are kept by kind first, so
    // equal keys of different kinds do not clash.
    auto info = Add(c.kind, 5);
    ASSERT_TRUE(info->Balloon);
    // typeid on the object gives its exact type. A derived widget where the plain one is expected
    // fails here, while a dynamic_cast would let it pass.
    EXPECT_EQ(typeid(*info->Balloon.Get()), c.widget);
    EXPECT_EQ(info->Balloon->CurrentKind(), c.kind);
    EXPECT_EQ(info->Balloon->CurrentUniqueKey(), 5);
    EXPECT_EQ(info->Balloon->GetTransform()->Parent()->GetGameObject()->Name(), "UseNode");
  }
  // Kinds that share a template still keep their own spare lists.
  EXPECT_TRUE(panel->RemoveBalloon(K::UI_LINK, 5));
  EXPECT_EQ(Spare(K::UI_LINK), 1);
  EXPECT_EQ(Spare(K::CRAFTING), 0);
  EXPECT_TRUE(panel->RemoveBalloon(static_cast<K>(77), 5));
  EXPECT_EQ(Spare(static_cast<K>(77)), 1);
}

TEST_F(FieldBalloonPanelTest, AddingAgainKeepsTheWidgetMovesItAndReplacesItsCallbacks) {
  ASSERT_NE(panel, nullptr);
  auto first = Add(K::MAILBOXNEW, 1, {5, -5, 3});
  QmUIFieldBalloon* widget = first->Balloon.Get();
  ASSERT_NE(widget, nullptr);
  EXPECT_NEAR(widget->GetTransform()->LocalPosition().x, 180, 0.1f);
  EXPECT_NEAR(widget->GetTransform()->LocalPosition().y, -180, 0.1f);
  // Set by hand to show that adding again clears it. A mark left standing would let the next sweep
  // take a balloon that was just renewed.
  first->IsRemoveFlag = true;

  int taps = 0;
  auto again = panel->AddBalloon(K::MAILBOXNEW, 1, 8, {-5, 5, 0}, Tween::None, [&](K, int64_t) { ++taps; }, nullptr,
                                 nullptr, false);
  EXPECT_EQ(again, first) << "one record per kind and key";
  EXPECT_EQ(again->Balloon.Get(), widget) << "a balloon that stays does not blink";
  EXPECT_FALSE(again->IsRemoveFlag);
  EXPECT_NEAR(widget->GetTransform()->LocalPosition().x, -180, 0.1f);
  // Hides the whole layer, not this balloon: the record and its widget stay, so showing the layer
  // again needs no new Add.
  QmUIPanelFieldBalloon::SetFieldBalloonActive(false);
  Tap(-180, 180);
  EXPECT_EQ(taps, 0) << "a hidden layer takes no taps";
  QmUIPanelFieldBalloon::SetFieldBalloonActive(true);
  EXPECT_EQ(panel->GetBallon(K::MAILBOXNEW, 1), widget) << "hiding the layer keeps its records";
  Tap(-180, 180);
  EXPECT_EQ(taps, 1) << "the tap reaches the new callback";
  EXPECT_TRUE(features->calls.empty());
}

TEST_F(FieldBalloonPanelTest, ClosingHidesWithTheTweenOrRemovesAtOnce) {
  ASSERT_NE(panel, nullptr);
  auto instant = Add(K::MAILBOXNEW, 1, {}, Tween::Loop, /*withClose=*/false);
  EXPECT_TRUE(panel->CloseBalloon(instant)) << "no hide callback: removed, with the remove result";
  EXPECT_EQ(panel->GetBalloonInfo(K::MAILBOXNEW, 1), nullptr);
  EXPECT_EQ(Spare(K::MAILBOXNEW), 1);

  auto tweened = Add(K::MAILBOXNEW, 2);
  EXPECT_TRUE(panel->CloseBalloon(K::MAILBOXNEW, 2));
  // The record is still there while it hides, so a second close finds it and succeeds too.
  EXPECT_TRUE(panel->CloseBalloon(K::MAILBOXNEW, 2)) << "closing again restarts the hide";
  EXPECT_NE(panel->GetBalloonInfo(K::MAILBOXNEW, 2), nullptr) << "stays until its hide tween ends";
  h.Step(12);  // the template's hide takes 0.1 s
  EXPECT_EQ(panel->GetBalloonInfo(K::MAILBOXNEW, 2), nullptr);
  // Balloon 1 gave its widget to the spares, and balloon 2 took it and gave it back once. A fresh
  // widget for balloon 2, or a completion that ran twice, could leave more than one.
  EXPECT_EQ(Spare(K::MAILBOXNEW), 1) << "the same widget came back; one completion only";

  EXPECT_FALSE(panel->CloseBalloon(K::MAILBOXNEW, 99));
  EXPECT_FALSE(panel->CloseBalloon(nullptr));

  // CloseBalloonAll: the records without a hide go at once, the others after their tween.
  Add(K::FRIENDHEART, 1, {}, Tween::Loop, false);
  Add(K::FRIENDHEART, 2);
  Add(K::FRIENDHEART, 3, {}, Tween::Loop, false);
  // Keys 1 and 3 leave the map during this very call, while key 2 only starts its hide. Removing
  // records on the way must not make the pass over the kind skip or lose one.
  panel->CloseBalloonAll(K::FRIENDHEART);
  EXPECT_EQ(Count(K::FRIENDHEART), 1);
  h.Step(12);
  EXPECT_EQ(Count(K::FRIENDHEART), 0);
}

TEST_F(FieldBalloonPanelTest, RemovingAndSweepingByKind) {
  ASSERT_NE(panel, nullptr);
  // Both forms of removal answer false for a kind that holds nothing, so a caller need not check
  // first.
  EXPECT_FALSE(panel->RemoveBalloon(K::MARKETSOLD)) << "kind not registered";
  EXPECT_FALSE(panel->RemoveBalloon(K::MARKETSOLD, 1));
  for (int64_t key : {1, 2, 3, 4}) Add(K::CLEANFOOD, key);
  EXPECT_FALSE(panel->RemoveBalloon(K::CLEANFOOD, 9));
  EXPECT_EQ(Count(K::CLEANFOOD), 4) << "an unknown key leaves the map as it was";

  QmUIFieldBalloon* staying = panel->GetBallon(K::CLEANFOOD, 3);
  // Marks 1 to 4. Adding 3 again clears its mark and 5 arrives without one, so the sweep takes 1,
  // 2 and 4. Records added after the sweep instead of before it would be lost and made anew.
  panel->SetRemoveFlagAll(K::CLEANFOOD);
  Add(K::CLEANFOOD, 3);
  Add(K::CLEANFOOD, 5);
  panel->DoRemoveByFlag(K::CLEANFOOD);
  std::vector<int64_t> keys;
  for (const auto& [key, info] : *panel->KindDic.Find(K::CLEANFOOD)) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<int64_t>{3, 5})) << "exactly the records not added again went";
  EXPECT_EQ(panel->GetBallon(K::CLEANFOOD, 3), staying);

  // A despawned widget leaves its record, which spawns again at the next re-projection.
  EXPECT_TRUE(panel->DespawnBalloon(K::CLEANFOOD, 3));
  // The record outlives its widget here, so code that reads a record has to be ready for an empty
  // Balloon.
  EXPECT_EQ(panel->GetBallon(K::CLEANFOOD, 3), nullptr);
  EXPECT_FALSE(panel->DespawnBalloon(K::CLEANFOOD, 42));
  // The widget is made again by the per-frame pass, from the kind, key and field point the record
  // still holds.
  h.Step();
  EXPECT_NE(panel->GetBallon(K::CLEANFOOD, 3), nullptr);

  // A record whose template is missing has no widget, and still removes.
  panel->Indicator_Inven_Free = nullptr;
  auto bare = Add(K::INVENFREE, 7);
  EXPECT_FALSE(bare->Balloon);
  EXPECT_TRUE(panel->RemoveBalloon(K::INVENFREE, 7));

  EXPECT_TRUE(panel->RemoveBalloon(K::CLEANFOOD));
  EXPECT_EQ(panel->KindDic.Find(K::CLEANFOOD), nullptr) << "the kind is forgotten";
  // Key 5 was added before the sweep, while four widgets were in use, so five were made in all.
  // Respawning key 3 drew on the spares instead of making a sixth, and now all five are idle.
  EXPECT_EQ(Spare(K::CLEANFOOD), 5) << "three swept, then the two that stayed";
}

TEST_F(FieldBalloonPanelTest, BalloonsFollowTheirFieldPointOnlyWhileTheGamePlays) {
  ASSERT_NE(panel, nullptr);
  flow->status = eQmGameStatus::LoadingHome;
  // Adding maps the point at once, whatever the game status: x = 5 gives 180 although the game is
  // still loading. Only following the camera waits for play.
  auto info = Add(K::MAILBOXNEW, 1, {5, -5, 0});
  field->GetTransform()->SetPosition({5, -5, -10});  // the camera moves onto the balloon's point
  h.Step();
  EXPECT_NEAR(info->Balloon->GetTransform()->LocalPosition().x, 180, 0.1f) << "not moved before play";

  for (eQmGameStatus playing : {eQmGameStatus::PlayingTutorial, eQmGameStatus::Playing}) {
    flow->status = playing;
    field->GetTransform()->SetPosition({0, 0, -10});
    // Changed directly on the record. The next pass reads the point from there, so a balloon can
    // be moved without adding it again.
    info->SrcWorldPos = {-5, 0, 0};
    h.Step();
    EXPECT_NEAR(info->Balloon->GetTransform()->LocalPosition().x, -180, 0.1f);
    field->GetTransform()->SetPosition({-5, 0, -10});
    h.Step();
    // The panel moves over the field origin; the balloon keeps its place on the panel and its
    // screen point follows the camera (now at the screen's centre).
    EXPECT_NEAR(panel->GetTransform()->Position().x, 0.5f, 1e-3f);
    EXPECT_NEAR(info->Balloon->GetTransform()->LocalPosition().x, -180, 0.1f);
    // The camera at x = -5 sees the field origin 5 units to its right, which puts the panel at
    // 0.5. The balloon's -180 on the panel is -0.5 in UI units, and 0.5 - 0.5 = 0.
    EXPECT_NEAR(info->Balloon->GetTransform()->Position().x, 0, 1e-3f) << "follows the camera";
  }
}

// The per-frame pass maps every balloon through one kept mapping: after each change below, every
// widget stands exactly (bit for bit) where a mapping from scratch puts it.
TEST_F(FieldBalloonPanelTest, EveryFramesBalloonPointsAreTheOnesMadeFromScratch) {
  ASSERT_NE(panel, nullptr);
  const int uiLayer = QmGameLayer::UI();
  std::vector<QmUIPanelFieldBalloon::Record> infos = AddRow(4);
  // Captured by reference below, since one of the cases destroys this camera and puts another in
  // its place.
  rt::Camera* ui = rt::Camera::FindCameraForLayer(uiLayer);
  ASSERT_NE(ui, nullptr);
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  // The changes add up: a case starts from the state the one before it left, so the last one
  // checks the mapping after all of them together.
  const Case cases[] = {
      {"nothing changed", [] {}},
      {"the field camera moved", [&] { field->GetTransform()->SetPosition({3, -2, -10}); }},
      {"the field camera's orthographic size", [&] { field->SetOrthographicSize(6.5f); }},
      {"the UI camera moved", [&] { ui->GetTransform()->SetPosition({0.125f, 0.5f, -1}); }},
      {"the UI camera's orthographic size", [&] { ui->SetOrthographicSize(1.25f); }},
      {"the screen's size", [] { rt::Screen::SetResolution(1000, 720); }},
      {"a balloon's field point moved", [&] { infos[2]->SrcWorldPos = {-4, -4, 0}; }},
      {"a widget spawns again in the middle of the pass", [&] { panel->DespawnBalloon(K::CLEANFOOD, 3); }},
      {"the UI camera destroyed and another made",
       [&] {
         rt::GameObject* next = rt::GameObject::Create("UI Camera 2");
         next->GetTransform()->SetPosition({-0.5f, 0.25f, -1});
         rt::Camera* made = next->AddComponent<rt::Camera>();
         made->SetOrthographic(true);
         made->SetOrthographicSize(0.75f);
         made->SetCullingMask(1 << uiLayer);
         // The new camera is complete before the old one goes, and the old one goes at once, so
         // the next pass finds just the new one for the UI layer. A mapping kept from the
         // destroyed camera would put every balloon in the wrong place.
         rt::Object::DestroyImmediate(ui->GetGameObject());
         ui = made;
       }},
      {"nothing changed after all that", [] {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    h.Step();
    // The pass keeps the panel over the field's origin, so the panel's expected place is that
    // origin mapped into UI space.
    const rt::Vector3 origin = QmUtil::CalcWorldToNgui(rt::Vector3::Zero());
    // (Through the parent and back, so not to the bit.)
    EXPECT_NEAR(panel->GetTransform()->Position().x, origin.x, 1e-5f);
    EXPECT_NEAR(panel->GetTransform()->Position().y, origin.y, 1e-5f);
    // The records are shared with the panel, so a widget spawned again during the pass is the one
    // looked at here.
    ExpectMappedFromScratch(infos);
  }
}

// A still frame puts each widget back where it stood: after a spell of still frames each change
// below (one input of the mapping, the panel, a field point, a widget moved by someone else) still
// moves every widget exactly (bit for bit) to where a mapping from scratch puts it, in the frame of
// the change, and the frames after it keep them there.
TEST_F(FieldBalloonPanelTest, AfterStillFramesEveryChangeMovesTheBalloonsInItsFrame) {
  ASSERT_NE(panel, nullptr);
  const int uiLayer = QmGameLayer::UI();
  std::vector<QmUIPanelFieldBalloon::Record> infos = AddRow(3);
  rt::Camera* ui = rt::Camera::FindCameraForLayer(uiLayer);
  ASSERT_NE(ui, nullptr);
  // The panel's parent is moved and scaled by two cases: the balloons' local places depend on the
  // whole chain above them, not on the cameras alone.
  rt::Transform* root = panel->GetTransform()->Parent();
  ASSERT_NE(root, nullptr);
  // A second field camera with its own place and size, so swapping the cameras changes the mapping
  // although neither camera moves. Like the first, it leaves the UI layer out.
  rt::Camera* other = rt::GameObject::Create("Field Camera 2")->AddComponent<rt::Camera>();
  other->SetOrthographic(true);
  other->SetOrthographicSize(4);
  other->SetCullingMask(~(1 << uiLayer));
  other->GetTransform()->SetPosition({1, 1, -10});
  rt::Camera* fieldNow = field;
  // Answers through a local variable, so a case can swap the camera or take it away by assigning
  // to it. The lambda refers to a local of this test, which is why the test ends by installing a
  // hook that does not.
  QmUtil::FieldCamera = [&fieldNow] { return fieldNow; };
  // Looks the widget up at each use, since a balloon that spawned again may stand on another
  // widget. Indexes 0 to 2 are foods 1 to 3, and 3 is the mailbox.
  const auto widget = [&](size_t i) { return infos[i]->Balloon->GetTransform(); };
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  // The order matters. The camera returns to the field origin before the zoom, so the zoom changes
  // the mapping while the panel stays where it is; a pass that looked only at the panel's place
  // would miss it. The state carries over from case to case.
  const Case cases[] = {
      {"nothing changed", [] {}},
      {"the field camera moved", [&] { field->GetTransform()->SetPosition({3, -2, -10}); }},
      {"the field camera back over the field origin", [&] { field->GetTransform()->SetPosition({0, 0, -10}); }},
      {"zoomed about the origin, so the panel stays", [&] { field->SetOrthographicSize(8); }},
      {"the field camera turned", [&] { field->GetTransform()->SetEulerAngles({0, 0, 20}); }},
      {"the field camera's orthographic size", [&] { field->SetOrthographicSize(6.5f); }},
      {"the field camera became a perspective one", [&] { field->SetOrthographic(false); }},
      {"the field camera's field of view", [&] { field->SetFieldOfView(40); }},
      {"the UI camera moved", [&] { ui->GetTransform()->SetPosition({0.125f, 0.5f, -1}); }},
      {"the UI camera's orthographic size", [&] { ui->SetOrthographicSize(1.25f); }},
      {"the UI camera's viewport", [&] { ui->SetRect(rt::Rect(0, 0.1f, 1, 0.8f)); }},
      {"the screen's size", [] { rt::Screen::SetResolution(1000, 720); }},
      {"another field camera", [&] { fieldNow = other; }},
      {"no field camera", [&] { fieldNow = nullptr; }},
      {"that camera back", [&] { fieldNow = other; }},
      {"the first field camera again", [&] { fieldNow = field; }},
      {"the UI root scaled", [&] { root->SetLocalScale({0.5f, 0.5f, 1}); }},
      {"the UI root moved", [&] { root->SetPosition({0.25f, -0.5f, 0}); }},
      {"the panel scaled", [&] { panel->GetTransform()->SetLocalScale({0.5f, 0.75f, 1}); }},
      {"the panel turned", [&] { panel->GetTransform()->SetLocalEulerAngles({0, 0, 10}); }},
      {"a balloon's field point moved", [&] { infos[1]->SrcWorldPos = {-4, -4, 0}; }},
      {"a field point moved by a hair", [&] { infos[3]->SrcWorldPos.x = std::nextafter(-6.0f, 0.0f); }},
      {"a widget moved by someone else", [&] { widget(0)->SetLocalPosition({77, 55, 0}); }},
      {"two widgets moved, the camera too",
       [&] {
         // Two reasons to move meet in one frame: widgets 2 and 3 were displaced by hand, and the
         // camera's move gives all four a new place.
         widget(2)->SetLocalPosition({-9, 9, 0});
         widget(3)->SetLocalPosition({1, 2, 0});
         field->GetTransform()->SetPosition({-1, 4, -10});
       }},
      {"a widget spawns again", [&] { panel->DespawnBalloon(K::CLEANFOOD, 2); }},
      {"nothing changed after all that", [] {}},
  };
  // Adds the moment to the trace, so a failure names both the change and whether it showed at once
  // or only in the later frames.
  const auto expectFresh = [&](const char* when) {
    SCOPED_TRACE(when);
    ExpectMappedFromScratch(infos);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The quiet frames come before every change, so that the change meets a panel that has settled
    // into putting widgets back, not one that was just working out new places.
    h.Step(4);  // a still spell
    c.change();
    h.Step();
    expectFresh("the frame of the change");
    // Two more frames without a change: the places put back now have to be the new ones, not those
    // from before the change.
    h.Step(2);
    expectFresh("the frames after");
  }
  // A field point moved every frame, as a walker's balloon is.
  for (int frame = 1; frame <= 5; ++frame) {
    // x runs from 0.75 to 3.75 while the other three points stand still, so one moving balloon
    // must neither lag a frame behind nor disturb its neighbours.
    infos[0]->SrcWorldPos = {0.75f * static_cast<float>(frame), 0.5f, 0};
    h.Step();
    expectFresh("a point moving frame by frame");
  }
  QmUtil::FieldCamera = [camera = rt::Ref<rt::Camera>(field)] { return camera.Get(); };
}

// The carpet and flat views hide every balloon at once, keeping their records; the normal view
// shows them again.
TEST_F(FieldBalloonPanelTest, TheCarpetAndFlatViewsHideThePanelAndTheNormalViewShowsIt) {
  ASSERT_NE(panel, nullptr);
  rt::GameObject* home = rt::GameObject::Create("ObjectManager");
  ObjectManager* registry = home->AddComponent<ObjectManager>();
  Add(K::SHORTCUT, 7);
  const std::pair<ViewModeType, bool> steps[] = {
      {ViewModeType::CARPET, false}, {ViewModeType::FLAT, false}, {ViewModeType::NORMAL, true}};
  for (const auto& [mode, shown] : steps) {
    // SetViewMode is given the mode being left and goes on to the next one: from normal to carpet,
    // then flat, then normal again. The assert below makes sure the step arrived where the table
    // says.
    registry->SetViewMode(registry->CurrentViewMode);
    ASSERT_EQ(registry->CurrentViewMode, mode);
    EXPECT_EQ(panel->GetGameObject()->ActiveSelf(), shown) << static_cast<int>(mode);
    // Hiding works on the panel's object and not on the balloons, so the record is still counted
    // in every view.
    EXPECT_EQ(Count(K::SHORTCUT), 1);
  }
  // The panorama's end shows the panel again only in the normal view.
  registry->SetViewMode(registry->CurrentViewMode);
  ASSERT_EQ(registry->CurrentViewMode, ViewModeType::CARPET);
  QmUIPanelFieldBalloon::SetFieldBalloonActive(true);
  EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
  rt::Object::DestroyImmediate(home);
}

TEST_F(FieldBalloonPanelTest, TapsRouteToTheFeatureOfTheirKind) {
  ASSERT_NE(panel, nullptr);
  world->Place(1, true);
  world->Place(2, false);  // placed, not yet saved: no field-object data
  struct Case {
    K kind;
    int64_t key;
    std::vector<std::string> calls;
  };
  // Key 1 is placed with data, key 2 without, and 4 and 9 are not placed. An empty list means the
  // tap calls no feature. FRIENDHEART, FRIENDCASHFOOD and CLEANFOOD do nothing for key 2, while
  // ADVENTURECOMPLETE passes it on, and PETBUFFGETITEM needs no placed object.
  const Case cases[] = {
      {K::FRIENDHEART, 1, {"heart 1"}},    {K::FRIENDHEART, 2, {}},
      {K::UPGRADEREADY, 1, {"walk 1"}},    {K::UPGRADEFINISH, 1, {"result 1"}},
      {K::FRIENDFOOD, 1, {"eat 1"}},       {K::FRIENDCASHFOOD, 2, {}},
      {K::CLEANFOOD, 1, {"own 1"}},        {K::CLEANFOOD, 2, {}},
      {K::SUMMONNPC, 1, {"own 1"}},        {K::ADVENTURECOMPLETE, 2, {"own 2"}},
      {K::CRAFTING, 1, {"own 1"}},         {K::UI_LINK, 9, {}},
      {K::PETBUFFGETITEM, 4, {"pet 0"}},   {K::FARMINGRESULT, 1, {"farm 1"}},
      {K::SHORTCUT, 1, {}},                {K::AMPOULE, 1, {}},
      {K::NOTARGETUSEITEM, 1, {}},         {K::INVENFREE, 1, {}},
      {K::EDITMODE_ZONE, 1, {}},           {K::DIALOG, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(Quenmar::GameData::EnumName(c.kind)) + " " + std::to_string(c.key));
    features->calls.clear();
    Add(c.kind, c.key, {5, -5, 0});
    Tap(180, -180);
    EXPECT_EQ(features->calls, c.calls);
    // All cases use the same spot on the screen, so a balloon left standing could take the next
    // case's tap.
    panel->RemoveBalloon(c.kind);
  }
}

// The zone edit's balloons: the zone's icon in both states and its name; a tap resets every
// balloon (the tapped one too) and toggles from the state before the tap, showing the zone's list
// only when it becomes selected.
TEST_F(FieldBalloonPanelTest, AZoneEditBalloonTapTogglesItsZoneAndShowsTheListOnlyWhenSelecting) {
  ASSERT_NE(panel, nullptr);
  struct ZoneFeatures : RecordingFeatures {
    // Empty until the balloon exists, and set by the test afterwards; the reset below then works
    // on the very widget that is being tapped.
    QmUIZoneEditFieldBalloon* widget = nullptr;
    std::optional<std::string> ZoneIconSpriteName(int32_t) const override { return "zone_garden_Off"; }
    void ResetZoneBalloons() override {
      Note("reset", 0);
      // Deselects the tapped widget in the middle of its own tap. The widget therefore has to note
      // its state before asking for the reset: read afterwards, the state would be unselected on
      // each tap, and a second tap could not deselect.
      if (widget) widget->SetStateNormal(false);
    }
    void SetSelectZoneItemsColor(int32_t zone, bool select) override { Note(select ? "tint" : "untint", zone); }
    void ShowOnlyZoneItems(int32_t zone) override { Note("list", zone); }
    void FocusZone(int32_t zone) override { Note("focus", zone); }
  };
  auto zones = std::make_shared<ZoneFeatures>();
  // Takes the recorder's place before the balloon is added, because the widget asks for its icon's
  // name while it is being set up.
  FieldBalloonFeaturesSeam().Install(zones);
  auto info = Add(K::EDITMODE_ZONE, 2, {5, -5, 0});
  zones->widget = dynamic_cast<QmUIZoneEditFieldBalloon*>(info->Balloon.Get());
  ASSERT_NE(zones->widget, nullptr);
  ASSERT_TRUE(zones->widget->Icon_On && zones->widget->Icon_Off && zones->widget->Substate);
  EXPECT_EQ(zones->widget->Icon_Off->spriteName(), "zone_garden_Off");
  // Only the Off name is supplied; the name for the selected state is made from it by the widget.
  EXPECT_EQ(zones->widget->Icon_On->spriteName(), "zone_garden_On");
  EXPECT_EQ(zones->widget->ZoneId, 2);

  using Calls = std::vector<std::string>;
  Tap(180, -180);
  // Either tap starts with the reset and an untint and ends with the focus and the colour of the
  // new state. The list call stands between them only when the zone becomes selected.
  EXPECT_EQ(zones->calls, (Calls{"reset 0", "untint 2", "list 2", "focus 2", "tint 2"}));
  EXPECT_TRUE(zones->widget->isSelect);
  EXPECT_TRUE(zones->widget->Icon_On->GetGameObject()->ActiveSelf());
  zones->calls.clear();
  Tap(180, -180);
  EXPECT_EQ(zones->calls, (Calls{"reset 0", "untint 2", "focus 2", "untint 2"})) << "a second tap deselects";
  EXPECT_FALSE(zones->widget->isSelect);
  EXPECT_FALSE(zones->widget->Icon_On->GetGameObject()->ActiveSelf());
}

TEST_F(FieldBalloonPanelTest, LockedFoodOnlyOpensTheKeypadAndEditModeIgnoresTaps) {
  ASSERT_NE(panel, nullptr);
  world->Place(1, true);
  // The object has its data, so the lock alone decides between the keypad and eating.
  features->locked = true;
  for (K kind : {K::FRIENDFOOD, K::FRIENDCASHFOOD}) {
    features->calls.clear();
    Add(kind, 1, {5, -5, 0});
    Tap(180, -180);
    EXPECT_EQ(features->calls, (std::vector<std::string>{"keypad 1"})) << "never eaten past its lock";
    panel->RemoveBalloon(kind);
  }
  features->calls.clear();
  // One balloon serves two checks: first edit mode stops the tap, then, with edit mode off again,
  // the lack of an object manager does. The object is placed with data, so otherwise the tap would
  // be recorded as "heart 1".
  world->editMode = true;
  Add(K::FRIENDHEART, 1, {5, -5, 0});
  Tap(180, -180);
  world->editMode = false;
  world->objectManager = false;
  Tap(180, -180);
  EXPECT_TRUE(features->calls.empty());
}

TEST_F(FieldBalloonPanelTest, AReusedWidgetStartsClean) {
  ASSERT_NE(panel, nullptr);
  int oldTaps = 0;
  auto info = panel->AddBalloon(K::DIALOG, 1, 8, {5, -5, 0}, Tween::None, [&](K, int64_t) { ++oldTaps; }, nullptr,
                                nullptr, false);
  auto* dialog = dynamic_cast<QmUIDialogFieldBalloon*>(info->Balloon.Get());
  ASSERT_NE(dialog, nullptr);
  dialog->SetText("Hello there");
  // The dialog pointer stays usable after this: removal hands the widget to the pool and does not
  // destroy it.
  panel->RemoveBalloon(K::DIALOG, 1);
  EXPECT_EQ(dialog->CurrentKind(), K::Max) << "idle in the pool";
  // Already empty while idle, not only when the next owner arrives. A callback kept here would go
  // on holding its captures, such as the reference to oldTaps.
  EXPECT_FALSE(dialog->OnClickFunc);

  auto reused = panel->AddBalloon(K::DIALOG, 2, 8, {5, -5, 0}, Tween::None, nullptr, nullptr, nullptr, false);
  EXPECT_EQ(reused->Balloon.Get(), dialog) << "the spare came back";
  // Nothing set a text for key 2, so a widget that kept its old state would still say "Hello
  // there".
  EXPECT_EQ(dialog->text->text(), "");
  Tap(180, -180);
  EXPECT_EQ(oldTaps, 0) << "the last owner's tap is gone";
}

TEST_F(FieldBalloonPanelTest, DialogueLinesGrowInOverTheirSpotAndCloseThroughTheSeam) {
  ASSERT_NE(panel, nullptr);
  rt::GameObject* spot = rt::GameObject::Create("Dialogue spot");
  spot->GetTransform()->SetPosition({5, -5, 0});
  QmFieldDialogBalloons talkers;
  ASSERT_TRUE(talkers.AddDialogBalloon(spot, "Lovely garden"));
  // The spot's instance ID is the balloon's key, which gives each spot a single line at a time.
  auto info = panel->GetBalloonInfo(K::DIALOG, spot->GetInstanceID());
  ASSERT_TRUE(info && info->Balloon);
  auto* dialog = dynamic_cast<QmUIDialogFieldBalloon*>(info->Balloon.Get());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->text->text(), "Lovely garden");
  EXPECT_NEAR(dialog->GetTransform()->LocalPosition().x, 180, 0.1f);
  EXPECT_LT(dialog->GetTransform()->LocalScale().x, 0.5f) << "grows in from hidden";
  h.Step(20);
  EXPECT_NEAR(dialog->GetTransform()->LocalScale().x, 1, 1e-3f);

  // The key is the same, so this goes to the existing record: the widget stays and only its text
  // changes.
  ASSERT_TRUE(talkers.AddDialogBalloon(spot, "See you"));
  EXPECT_EQ(panel->GetBallon(K::DIALOG, spot->GetInstanceID()), dialog) << "the same widget, with the new line";
  EXPECT_EQ(dialog->text->text(), "See you");
  // Only starts the hide; the record goes when the tween ends, which the steps below allow for.
  talkers.CloseDialogBalloon(spot);
  h.Step(12);
  EXPECT_EQ(panel->GetBalloonInfo(K::DIALOG, spot->GetInstanceID()), nullptr) << "removed once hidden";

  world->editMode = true;
  EXPECT_FALSE(talkers.AddDialogBalloon(spot, "Shh")) << "no lines while editing";
  // Switched off again, so that the last refusal can come from the destroyed panel and not from
  // edit mode.
  world->editMode = false;
  // The static Get answers null right after this, without a frame in between, so the talkers find
  // no panel instead of a destroyed one.
  rt::Object::DestroyImmediate(panel->GetGameObject());
  EXPECT_EQ(QmUIPanelFieldBalloon::Get(), nullptr);
  EXPECT_FALSE(talkers.AddDialogBalloon(spot, "Anyone?")) << "no panel, no line";
}

// Balloons of several kinds over a tiled field, with a character pointer on the left edge, an
// expedition pointer on the top edge and a gold fly-out on its way to the HUD, drawn by the software renderer with the sample atlas.
// QM_FIELD_BALLOONS_PNG names a file to keep the picture in.
TEST_F(FieldBalloonPanelTest, APictureOfBalloonsAndEdgePointersOverTheField) {
  ASSERT_NE(panel, nullptr);
  const test_support::SampleUiAtlas sample = test_support::LoadSampleUiAtlas();
  ASSERT_TRUE(sample.atlas) << sample.error;
  const std::shared_ptr<rt::ui::UIAtlas>& atlas = sample.atlas;
  std::string error;
  rt::GameObject* uiRoot = panel->GetTransform()->Parent()->GetGameObject();
  // Only the UI camera draws; the field camera just maps field points.
  field->SetCullingMask(0);
  field->SetClearFlags(rt::CameraClearFlags::Nothing);
  rt::Camera* ui = rt::Camera::FindCameraForLayer(QmGameLayer::UI());
  ASSERT_NE(ui, nullptr);
  ui->SetDepth(1);
  ui->SetClearFlags(rt::CameraClearFlags::SolidColor);
  ui->SetBackgroundColor({0.2f, 0.3f, 0.2f, 1});
  // Gives the atlas to all sprites below an object, inactive ones included, so parts shown only
  // later have it too.
  auto paint = [&](rt::GameObject* go) {
    for (rt::ui::UISprite* sprite : go->GetComponentsInChildren<rt::ui::UISprite>(true)) sprite->SetAtlas(atlas.get());
  };
  // The field: a checker of grass tiles on a panel below the balloons.
  rt::GameObject* ground = rt::GameObject::Create("Ground");
  ground->GetTransform()->SetParent(uiRoot->GetTransform(), false);
  ground->AddComponent<rt::ui::UIPanel>()->SetDepth(0);
  // 22 by 12 tiles of 60 pixels cover 1320 by 720, which fills the 1280 by 720 screen. Tile (0, 0)
  // is centred at (30, 30), so four tiles meet in the middle of the screen.
  for (int y = -6; y < 6; ++y)
    for (int x = -11; x < 11; ++x) {
      rt::GameObject* tile = rt::GameObject::Create("Tile");
      tile->GetTransform()->SetParent(ground->GetTransform(), false);
      tile->GetTransform()->SetLocalPosition({x * 60.0f + 30, y * 60.0f + 30, 0});
      auto* sprite = tile->AddComponent<rt::ui::UISprite>();
      sprite->SetAtlas(atlas.get());
      sprite->SetSpriteName("white");
      sprite->SetDimensions(60, 60);
      // An odd negative sum gives -1, which still counts as true, so the checker runs on unbroken
      // across the zero lines.
      sprite->SetColor((x + y) % 2 ? rt::Color(0.55f, 0.78f, 0.42f, 1) : rt::Color(0.5f, 0.72f, 0.38f, 1));
    }
  // Done before the first balloon is added: the balloons below get no atlas of their own and rely
  // on what the panel's objects already carry.
  paint(panel->GetGameObject());
  struct Spot {
    K kind;
    rt::Vector3 at;
    const char* icon;
  };
  // No two spots are close, so each bubble can be told apart in the picture. A null icon leaves
  // the picture to the widget itself.
  const Spot spots[] = {
      {K::MAILBOXNEW, {-12, 4, 0}, "icon_mail"},   {K::FRIENDHEART, {-6, 6, 0}, nullptr},
      {K::FARMINGRESULT, {0, 3, 0}, "icon_leaf"},  {K::MARKETSOLD, {6, 6, 0}, "icon_coin"},
      {K::AIRBALLOONREADY, {12, 2, 0}, "icon_navi_Airballoon"},
      {K::CRAFTING, {-9, -4, 0}, "icon_gem"},      {K::UPGRADEPROGRESS, {3, -5, 0}, nullptr},
      {K::DIALOG, {10, -3, 0}, nullptr},
  };
  for (const Spot& spot : spots) {
    auto info = Add(spot.kind, 1, spot.at, Tween::Loop);
    ASSERT_TRUE(info->Balloon);
    if (spot.icon) info->Balloon->SetIconImage(spot.icon);
  }
  if (auto* dialog = dynamic_cast<QmUIDialogFieldBalloon*>(panel->GetBallon(K::DIALOG, 1))) dialog->SetText("Hi!");
  // The pointers stand under the panel, so they hide with it.
  auto pointerOf = [&](const std::string& name) {
    const auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/windows/UI/" + name + ".template");
    auto data = rt::TemplateData::Compile(name + ".template", text ? *text : "", nullptr, &error);
    EXPECT_TRUE(data) << error;
    rt::GameObject* go = data ? data->Instantiate(panel->GetGameObject()) : nullptr;
    // The panel was painted before this pointer was put under it, so the new child needs its own
    // pass.
    if (go) paint(go);
    return go;
  };
  rt::GameObject* friendPointer = pointerOf("Indicator_Chr_OuterPos");
  rt::GameObject* shipPointer = pointerOf("navigator_Airballoon");
  ASSERT_TRUE(friendPointer && shipPointer);
  friendPointer->GetComponent<QmUICharOuterPosBalloon>()->SetRotation({-40, 3, 0}, OuterSide::LEFT);
  auto* ship = shipPointer->GetComponent<QmUIObjectOuterPosBalloon>();
  ship->SetBalloonType(QmUIObjectOuterPosBalloon::Type_ObjectWithBalloon::Voyage);
  ship->SetDirection(OuterSide::TOP);
  shipPointer->GetTransform()->SetLocalPosition({200, 300, 0});
  // A gold reward from the farm flies to the HUD's gold counter at the top right.
  const auto flyText = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/windows/UI/UI_ResultObj.template");
  auto flyData = rt::TemplateData::Compile("UI_ResultObj.template", flyText ? *flyText : "", nullptr, &error);
  ASSERT_TRUE(flyData) << error;
  rt::GameObject* flyObject = flyData->Instantiate(uiRoot);
  paint(flyObject);
  auto* flyOuts = flyObject->GetComponent<QmUIPanelResultObjMgr>();
  rt::GameObject* goldCounter = rt::GameObject::Create("Gold counter");
  goldCounter->GetTransform()->SetParent(uiRoot->GetTransform(), false);
  // 560 right and 320 up from the centre is inside the half screen of 640 by 360, so the fly-out's
  // goal is visible.
  goldCounter->GetTransform()->SetLocalPosition({560, 320, 0});
  // The goal is registered before the price is added, so the fly-out has a place to head for when
  // it starts.
  flyOuts->SetTargetObject(eQmUIResultTargetKind::Gold, goldCounter->AddComponent<QmUIResultTargetHandler>(),
                           goldCounter->GetTransform()->Position());
  int32_t index = 0;
  flyOuts->AddPrice(QmPriceType::GOLD, 25, 125, index, true, {0, 3, 0});
  h.Step(30 + 30 + 14);  // the show tweens end; the fly-out hopped, paused and is on its way
  ASSERT_EQ(flyOuts->GetResultObjectCount(QmRewardType::GOLD), 1) << "in flight";

  auto shot = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(shot);
  if (const char* keep = std::getenv("QM_FIELD_BALLOONS_PNG")) {
    EXPECT_TRUE(rt::ui::UIRenderer::WriteScreenPng(keep, &error)) << error;
  }
  auto at = [&](rt::Vector3 field) {  // the screen pixel of a field point
    // Uses the field camera's scale of 36 pixels a unit from the centre: field (5, -5) is pixel
    // (820, 180). This holds only while the field camera stays where the fixture put it.
    return shot->GetPixel32(640 + static_cast<int>(field.x * 36), 360 + static_cast<int>(field.y * 36));
  };
  // The farm balloon stands at y = 3, and 25 pixels are added as 25 / 36 of a unit: 3 * 36 + 25 =
  // 133, so the sample is taken near pixel (640, 493).
  const rt::Color32 bubble = at({0, 3 + 25 / 36.0f, 0});  // the farm balloon's bubble above its icon
  EXPECT_GT(bubble.r, 200) << "a light bubble over the grass";
  // 9 units down is pixel (640, 36), near the lower edge and away from the balloons. The channels
  // are compared with each other and not with fixed values, since either shade of the checker may
  // be hit.
  const rt::Color32 grass = at({0, -9, 0});
  EXPECT_GT(grass.g, grass.r);
  // The friend's point was (-40, 3), far outside on the left. The pointer keeps the height, 360 +
  // 3 * 36 = 468, and is held at the edge, so 20 pixels in from the left lies on it.
  const rt::Color32 pointer = shot->GetPixel32(20, 360 + 3 * 36);
  EXPECT_GT(pointer.b, pointer.g) << "the friend's pointer on the left edge";
}

TEST(UpgradeBalloonPriceTest, ThePassPriceFallsWithTheRemainingTimeAndNeverDivides) {
  struct Case {
    float remaining, growth;
    int32_t full, price;
  };
  // The price is full * remaining / growth, held between 1 and the full price: 50 * 50 / 100 = 25,
  // while 50 * 1 / 100 = 0.5 becomes 1 and 500 of 100 stays at 50. A growth of 0 or less is
  // answered before the division. A full price of 0 still costs 1.
  const Case cases[] = {
      {100, 100, 50, 50},  // at the start: the full price
      {50, 100, 50, 25},   {1, 100, 50, 1},   {0.01f, 100, 50, 1},  // never below 1
      {-5, 100, 50, 1},    {500, 100, 50, 50},                      // more time than growth: full
      {30, 0, 50, 50},     {30, -1, 50, 50},                        // no growth time: the full price
      {30, 100, 0, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(QmUIUpgradeProgressFieldBalloon::PassPrice(c.remaining, c.growth, c.full), c.price)
        << c.remaining << "/" << c.growth << " of " << c.full;
}

}  // namespace
}  // namespace field_balloon_test
