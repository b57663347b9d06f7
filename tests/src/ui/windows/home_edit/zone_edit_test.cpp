// The zone edit window made from its template over a home being edited: the per-zone lists (what
// is listed, in which zones, what a collect takes), stepping between zones, the expanded list,
// collecting a zone into the working inventory, the tint of the shown zone and the way back to
// the edit bar on the same working copies. QM_HOME_EDIT_ZONE_EDIT_PNG names a file to keep the
// picture of the window in (docs/home-edit-zone-edit.png).

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../../../windows_pictures.h"
#include "../windows_stage.h"
#include "field/placement/qm_placed_block_body.h"
#include "foundation/util/qm_game_layers.h"
#include "home_edit_fixture.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/render/material.h"
#include "runtime/engine/render/mesh.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/render/world_renderer.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "gamedata/items/item_data.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/economy/qm_ui_layout_inventory_slot.h"
#include "ui/windows/home_edit/qm_ui_window_zone_edit.h"

namespace home_edit_test {
namespace {

using SlotData = QmUILayoutInventorySlot::ItemSlotData;

// Zones of field 1: 1 garden (group 15), 2 shore (16), 3 hill (17), 4 cave (19, closed in the
// edit), 11 the yard (18, never listed). Items: 111 a pie that can be upgraded, 112 a hen coop
// (livestock), 113 a bench the home cannot store.
constexpr const char* kZoneTables = R"(
INSERT INTO ZoneList (ZoneId, FieldId, ZoneGroupId, Name_Jpn) VALUES (1, 1, 15, 'garden'), (2, 1, 16, 'shore'),
  (3, 1, 17, 'hill'), (11, 1, 18, 'yard'), (4, 1, 19, 'cave');
INSERT INTO ZoneIconType (Value, IconSpriteName, ZoneId) VALUES (1, 'zone_garden_Off', 1), (2, 'zone_shore_Off', 2);
INSERT INTO ItemData (ItemId, Name_Jpn, ItemType, PlaceType, PlaceLocate, FloorType, IsFloor, IsMove, IsSell, IsStore,
  PlaceWidth, PlaceHeight, ResId, DecoPoint, SellPriceType, SellPriceValue, FarmType, MaxStack, UseSlot, Eatable,
  EatableCnt, Upgradeable, MakeType) VALUES
  (111, 'Pie', 2, 0, 0, 0, 1, 1, 1, 1, 1, 1, 'cake', 1, 0, 10, 0, 99, 0, 1, 3, 1, 0),
  (112, 'Coop', 2, 0, 0, 0, 1, 1, 1, 1, 1, 1, 'crate', 1, 0, 10, 0, 99, 0, 0, 0, 0, 4),
  (113, 'Bench', 2, 0, 0, 0, 1, 1, 1, 0, 1, 1, 'chair', 1, 0, 10, 0, 99, 0, 0, 0, 0, 0);
INSERT INTO GameString (String_ID, Name_Kor, Name_Eng, Name_Jpn, IsTestData) VALUES
  (1175, 'nothing here', 'nothing here', 'nothing here', 0);
)";

// Where each saved object stands: its zone (by the zone's server key) and its zone groups.
struct Placement {
  int64_t id;
  int32_t zoneSeq, startGroup, endGroup;
};

class ZoneEditTest : public ::testing::Test, public HomeEditStage {
 protected:
  void SetUp() override {
    extraSql = kZoneTables;
    Build();
    // The saved home: the sofa (11, flipped) stands across the garden and the shore and carries
    // a chair (12); chairs in the garden (13) and the shore (14); a cake (15, not upgradeable)
    // and a bench (16, not storable) in the shore; the hill holds only what a collect leaves: a
    // pie (17), a coop (18) and a chair being upgraded (19). The yard holds a chair (20).
    auto object = [](int64_t id, int32_t itemId, int32_t x, int32_t y, int64_t parent = 0) {
      auto o = std::make_shared<UserFieldObject>();
      o->id = id;
      o->itemId = itemId;
      o->zoneSeq = 16;
      o->posX = x;
      o->posY = y;
      o->parentId = parent;
      return o;
    };
    auto sofa = object(11, 101, 4, 4);
    sofa->isFlip = true;
    UserFieldData saved = home_test::OneZoneHome({sofa, object(12, 100, 1, 0, 11), object(13, 100, 1, 1),
                                                  object(14, 100, 7, 7), object(15, 110, 8, 1), object(16, 113, 8, 3),
                                                  object(17, 111, 2, 8), object(18, 112, 3, 8), object(19, 100, 4, 8),
                                                  object(20, 100, 9, 9)});
    // The garden's record stands for the home's default zone, so the home makes none of its own.
    saved.zones->front()->zoneId = 35;
    for (auto [seq, group] : {std::pair{17, 16}, std::pair{18, 17}, std::pair{19, 18}, std::pair{20, 19}}) {
      auto zone = std::make_shared<UserZone>(*saved.zones->front());
      zone->zoneSeq = seq;
      zone->zoneGroupId = group;
      saved.zones->push_back(zone);
    }
    user_->Home->SetByDB(&saved, nullptr, false);

    stage_ = std::make_unique<windows_test::WindowStage>();
    bar = MakeBar(stage_->cameraObject);
    zoneEdit = MakeWindowWithRows<QmUIWindowZoneEdit>(stage_->cameraObject, "ZoneEdit_Bottom_List");
    ASSERT_TRUE(bar && zoneEdit && zoneEdit->ItemScrollView && zoneEdit->ItemScrollView_Expand && zoneEdit->Button_GetAll);
    barObject_->SetActive(false);
    BeforeEdit();
    BeginEdit(harness_);
    // The tile map of this stage has no zones: the records take the zones the map would give.
    for (const Placement& p : {Placement{11, 16, 15, 16}, Placement{12, 16, 0, 0}, Placement{13, 16, 15, 15},
                               Placement{14, 17, 16, 16}, Placement{15, 17, 16, 16}, Placement{16, 17, 16, 16},
                               Placement{17, 18, 17, 17}, Placement{18, 18, 17, 17}, Placement{19, 18, 17, 17},
                               Placement{20, 19, 18, 18}}) {
      auto record = Working(p.id);
      ASSERT_NE(record, nullptr) << p.id;
      record->Zone_UniqueKey = p.zoneSeq;
      record->startZone_GroupID = p.startGroup;
      record->endZone_GroupID = p.endGroup;
    }
    Working(19)->SetUpgradeState(1);  // being upgraded: may not be kept
    Edit().EditField->GetZone(4, false)->ZoneState = eQmZoneState::Closed;
  }
  void TearDown() override {
    for (auto* go : drawn_) rt::Object::DestroyImmediate(go);
    stage_.reset();
    Destroy();
    rt::ResetGlobalState();
  }
  virtual void BeforeEdit() {}

  // The server keys of a zone's list.
  std::vector<int64_t> Listed(int32_t zoneId) const {
    std::vector<int64_t> keys;
    auto found = zoneEdit->ZoneItemDic.find(zoneId);
    if (found != zoneEdit->ZoneItemDic.end())
      for (const auto& object : found->second) keys.push_back(object->FieldObject_UniqueKey);
    std::sort(keys.begin(), keys.end());
    return keys;
  }
  // The server keys of the rows laid out in the list in use.
  std::vector<int64_t> Rows() const {
    std::vector<int64_t> keys;
    for (const auto& item : zoneEdit->m_ItemDatas)
      if (auto data = item ? std::dynamic_pointer_cast<SlotData>(item->mDrawData()) : nullptr)
        keys.push_back(data->FieldObject() ? data->FieldObject()->FieldObject_UniqueKey : 0);
    std::sort(keys.begin(), keys.end());
    return keys;
  }
  bool GetAllEnabled() const { return zoneEdit->Button_GetAll->isEnabled(); }
  std::vector<std::string> LastInserts() const {
    QmHeadlessUiPresenter* ui = QmHeadlessUi();
    return ui && !ui->Shown().empty() ? ui->Shown().back()->Spec().inserts : std::vector<std::string>{};
  }

  testing_support::EngineHarness harness_;
  std::unique_ptr<windows_test::WindowStage> stage_;
  QmUIWindowRoomBottomEdit* bar = nullptr;
  QmUIWindowZoneEdit* zoneEdit = nullptr;
  std::vector<rt::GameObject*> drawn_;
};

TEST_F(ZoneEditTest, EachOpenZoneListsItsStorableFurnitureAndAnObjectAcrossABorderInBoth) {
  bar->OnClick_OpenZoneEdit();
  EXPECT_TRUE(bar->ChangeZoneEdit) << "the edit survives the bar's hide";
  EXPECT_EQ(zoneEdit->ZoneIdList, (std::vector<int32_t>{1, 2, 3})) << "no closed zone, never the yard";
  EXPECT_EQ(zoneEdit->CurrentZoneId, 1);
  EXPECT_EQ(zoneEdit->Label_ZoneName->text(), "garden");
  EXPECT_EQ(zoneEdit->Sprite_ZoneIcon->spriteName(), "zone_garden_Off");
  // The sofa in both zones it stands in, the chair on it by the sofa's zones.
  EXPECT_EQ(Listed(1), (std::vector<int64_t>{11, 12, 13}));
  EXPECT_EQ(Listed(2), (std::vector<int64_t>{11, 12, 14})) << "no cake that cannot be upgraded, no bench";
  EXPECT_EQ(Listed(3), (std::vector<int64_t>{17, 18, 19})) << "the pie, the coop and the upgrading chair are listed";
  EXPECT_TRUE(Listed(11).empty());
  EXPECT_EQ(Rows(), Listed(1));
  EXPECT_FALSE(zoneEdit->Sprite_Empty->ActiveSelf());
}

TEST_F(ZoneEditTest, CollectIsOfferedOnlyWhereSomethingCanBeCollectedAndAnEmptyZoneSaysSo) {
  zoneEdit->InitZoneObjectList();
  struct Case {
    int32_t zone;
    bool getAll, empty;
  };
  for (const Case& c : {Case{1, true, false}, Case{2, true, false}, Case{3, false, false}, Case{4, false, true}}) {
    SCOPED_TRACE(c.zone);
    zoneEdit->UpdateInventoryOnlyZoneItem(c.zone, false, false);
    EXPECT_EQ(GetAllEnabled(), c.getAll);
    EXPECT_EQ(zoneEdit->Sprite_Empty->ActiveSelf(), c.empty);
    EXPECT_EQ(Rows().empty(), c.empty);
    if (c.empty) {
      EXPECT_EQ(zoneEdit->Label_Empty->text(), "nothing here");
    }
  }
  for (int64_t key : {17, 18, 19}) EXPECT_FALSE(QmUIWindowZoneEdit::CheckCollectable(*Working(key))) << key;
}

TEST_F(ZoneEditTest, PrevAndNextWrapAroundAndAZoneOutsideTheListStartsAtAnEnd) {
  zoneEdit->InitZoneObjectList();
  struct Case {
    int32_t from;
    bool next;
    int32_t to;
  };
  for (const Case& c : {Case{1, false, 3}, Case{3, true, 1}, Case{1, true, 2}, Case{2, false, 1}, Case{7, true, 1},
                        Case{7, false, 3}}) {
    SCOPED_TRACE(std::to_string(c.from) + (c.next ? " next" : " prev"));
    zoneEdit->CurrentZoneId = c.from;
    if (c.next)
      zoneEdit->OnClick_Next();
    else
      zoneEdit->OnClick_Prev();
    EXPECT_EQ(zoneEdit->CurrentZoneId, c.to);
    EXPECT_EQ(Rows(), Listed(c.to));
  }
}

TEST_F(ZoneEditTest, CollectingAZoneEmptiesItIntoTheWorkingInventoryAndFreesWhatStoodOnIt) {
  bar->OnClick_OpenZoneEdit();
  const int32_t chairs = WorkingCount(100), sofas = WorkingCount(101);
  zoneEdit->OnClick_GetAll();
  ASSERT_EQ(MessageIds(), std::vector<int32_t>{QmUIWindowZoneEdit::kZoneEdit_GetAll_Ask});
  EXPECT_EQ(LastInserts(), std::vector<std::string>{"garden"});
  Answer(QmMsgBoxAnswer::Cancel);
  EXPECT_NE(Working(11), nullptr) << "only OK collects";

  zoneEdit->OnClick_GetAll();
  Answer(QmMsgBoxAnswer::OkYes);
  EXPECT_EQ(MessageIds().back(), QmUIWindowZoneEdit::kZoneEdit_GetAll_Done);
  EXPECT_EQ(LastInserts(), std::vector<std::string>{"garden"});
  EXPECT_EQ(Working(11), nullptr);
  EXPECT_EQ(Working(13), nullptr);
  EXPECT_EQ(Working(12), nullptr) << "the freed chair was in the list too, so it went as well";
  EXPECT_EQ(WorkingCount(101), sofas + 1);
  EXPECT_EQ(WorkingCount(100), chairs + 2);
  EXPECT_EQ(Placed(11), nullptr);
  EXPECT_TRUE(bar->UseCollectAll) << "the commit checks the inventory's room";
  EXPECT_EQ(user_->Home->CurrentField()->FieldObjectList().size(), 10u) << "the saved home is untouched";
  EXPECT_TRUE(Listed(1).empty());
  EXPECT_EQ(Listed(2), (std::vector<int64_t>{14})) << "the sofa across the border left the shore's list too";
  EXPECT_TRUE(zoneEdit->Sprite_Empty->ActiveSelf());
}

TEST_F(ZoneEditTest, ObjectsOnACollectedObjectOutsideTheListStayFreedAtTheirAbsoluteTileAndFlipped) {
  zoneEdit->InitZoneObjectList();
  auto chair = Working(12);
  ASSERT_FALSE(chair->isFlip);
  const int32_t x = chair->baseTileCoord_X + Working(11)->baseTileCoord_X;
  const int32_t y = chair->baseTileCoord_Y + Working(11)->baseTileCoord_Y;
  // Only the sofa goes: the chair on it is freed, not collected.
  EXPECT_EQ(zoneEdit->OnEdit_EveryFieldObjectToInven({Working(11)}), 1);
  EXPECT_TRUE(bar->UseCollectAll);
  bar->UseCollectAll = false;
  ASSERT_EQ(Working(12), chair);
  EXPECT_EQ(chair->Parent_ClientKey, 0);
  EXPECT_EQ(chair->Parent_UniqueKey, 0);
  EXPECT_EQ(chair->baseTileCoord_X, x);
  EXPECT_EQ(chair->baseTileCoord_Y, y);
  EXPECT_TRUE(chair->isFlip) << "the sofa was flipped";
  // Nothing collectable: nothing happens, no notice.
  const size_t boxes = MessageIds().size();
  EXPECT_EQ(zoneEdit->OnEdit_EveryFieldObjectToInven({Working(17), Working(18), Working(19)}), 0);
  EXPECT_EQ(MessageIds().size(), boxes);
  EXPECT_NE(Working(17), nullptr);
  EXPECT_FALSE(bar->UseCollectAll);
}

TEST_F(ZoneEditTest, ARowTappedInTheExpandedListClosesItAndEntersTheObjectsEdit) {
  zoneEdit->InitZoneObjectList();
  zoneEdit->OnClick_ExpandInven();
  EXPECT_TRUE(zoneEdit->isExpandInven);
  EXPECT_TRUE(zoneEdit->Panel_Expand->ActiveSelf());
  EXPECT_FALSE(zoneEdit->Panel_Normal->ActiveSelf());
  EXPECT_EQ(Rows(), Listed(1));
  // What the row's record was given for the tap.
  ASSERT_FALSE(zoneEdit->m_ItemDatas.empty());
  auto data = std::dynamic_pointer_cast<SlotData>(zoneEdit->m_ItemDatas.front()->mDrawData());
  ASSERT_TRUE(data && data->OnZoneTap);
  data->OnZoneTap();
  EXPECT_FALSE(zoneEdit->isExpandInven);
  EXPECT_TRUE(zoneEdit->Panel_Normal->ActiveSelf());
  EXPECT_EQ(zoneEdit->currentSubstate, eQmUISubState::FocusEdit);
  EXPECT_FALSE(zoneEdit->GetGameObject()->GetTransform()->Find("Btn_Exit")->GetGameObject()->ActiveSelf());
  // The object edit ends: the window is back in its shown state.
  zoneEdit->ResetBallonOnHideCircleUI(false);
  EXPECT_EQ(zoneEdit->currentSubstate, eQmUISubState::Window_Show);
}

TEST_F(ZoneEditTest, TheShownZonesFurnitureIsTintedWhileSelectedAndAReleaseTurnsToItsZone) {
  zoneEdit->InitZoneObjectList();
  zoneEdit->SetSelectZoneItemsColor(true);
  using Kind = QmFieldDepthChecker::eVisibleColor;
  const rt::Color tint = zoneEdit->SelectObjectColor;
  for (int64_t key : {11, 13}) EXPECT_FLOAT_EQ(Placed(key)->GetSpriteVisibleColor(Kind::Field).r, tint.r) << key;
  EXPECT_FLOAT_EQ(Placed(14)->GetSpriteVisibleColor(Kind::Field).r, 1.0f) << "another zone's chair";
  zoneEdit->SetSelectZoneItemsColor(false);
  EXPECT_FLOAT_EQ(Placed(13)->GetSpriteVisibleColor(Kind::Field).r, 1.0f);

  zoneEdit->OnReleaseObject(2);
  EXPECT_EQ(zoneEdit->CurrentZoneId, 2);
  EXPECT_EQ(zoneEdit->currentSubstate, eQmUISubState::FocusEdit);
  EXPECT_EQ(Rows(), Listed(2));
}

TEST_F(ZoneEditTest, ThePanelsSlideOutWhileAnObjectIsDraggedAndBackOnItsRelease) {
  QmUIWindow::ShowWindow(zoneEdit);
  harness_.Step(5);
  rt::GameObject* panels = zoneEdit->EditZone_AnimPlayer->GetGameObject();
  // What the field's edit session tells the edit context on a drag and on the release.
  Edit().EditControls(false);
  harness_.Step(30);
  EXPECT_FALSE(zoneEdit->isShowUI);
  EXPECT_FALSE(panels->ActiveSelf());
  Edit().EditControls(false);  // a hidden panel is not hidden again
  Edit().EditControls(true);
  harness_.Step(30);
  EXPECT_TRUE(zoneEdit->isShowUI);
  EXPECT_TRUE(panels->ActiveSelf());
  EXPECT_NEAR(panels->GetTransform()->LocalPosition().y, -280.0f, 0.5f);
}

TEST_F(ZoneEditTest, TheEditContextReachesTheWindowOnlyWhileItShows) {
  QmUIWindow::ShowWindow(zoneEdit);
  harness_.Step(5);
  // A placed object of the garden (zone key 16) released into editing turns the window to it.
  auto garden = user_->Home->GetZoneByUniqueKey(16);
  ASSERT_NE(garden, nullptr);
  zoneEdit->CurrentZoneId = -7;
  Edit().ObjectReleasedForEdit(16);
  EXPECT_EQ(zoneEdit->CurrentZoneId, garden->Zone_ID);
  EXPECT_EQ(zoneEdit->currentSubstate, eQmUISubState::FocusEdit);
  QmUIWindow::CloseWindow(zoneEdit);
  harness_.Step(30);
  ASSERT_EQ(QmUIWindowZoneEdit::Shown(), nullptr);
  const bool shownUI = zoneEdit->isShowUI;
  Edit().ObjectReleasedForEdit(999);
  Edit().EditControls(!shownUI);
  EXPECT_EQ(zoneEdit->CurrentZoneId, garden->Zone_ID) << "a hidden window heard the release";
  EXPECT_EQ(zoneEdit->isShowUI, shownUI) << "a hidden window heard the drag";
}

TEST_F(ZoneEditTest, LeavingTheZoneEditContinuesTheSameEditInTheBar) {
  QmUIWindow::ShowWindow(bar);
  harness_.Step(5);
  bar->OnClick_OpenZoneEdit();
  QmUIWindow::CloseWindow(bar);
  harness_.Step(5);
  ASSERT_NE(Edit().EditField, nullptr) << "the bar's hide kept the working copies";
  QmUIWindow::ShowWindow(zoneEdit);
  harness_.Step(5);
  ASSERT_EQ(QmUIWindowZoneEdit::Shown(), zoneEdit);
  zoneEdit->OnEdit_EveryFieldObjectToInven({Working(13)});
  QmUIWindow::CloseWindow(zoneEdit);
  harness_.Step(5);
  EXPECT_FALSE(bar->ChangeZoneEdit);
  EXPECT_TRUE(bar->OnFinishZoneEdit);
  QmUIWindow::ShowWindow(bar);
  harness_.Step(5);
  EXPECT_FALSE(bar->OnFinishZoneEdit);
  EXPECT_EQ(Working(13), nullptr) << "the edit was not begun again from the saved home";
  EXPECT_TRUE(bar->UseCollectAll);
}

// The picture: the home as block bodies on its floor under the field camera, the zone edit
// window below with the garden's list.
class ZoneEditPictureTest : public ZoneEditTest {
 protected:
  void BeforeEdit() override {
    RegisterGameLayers();
    for (const char* res : {"chair", "sofa", "cake", "crate"}) {
      QmPlacementTemplates::Register(res, [res = std::string(res)] {
        auto* go = rt::GameObject::Create(res);
        go->SetActive(false);
        go->AddComponent<QmPlacementObject>()->ObjectKind = eQmFieldObjectKind::Furniture_Floor;
        auto* draw = rt::GameObject::Create("Draw");
        draw->GetTransform()->SetParent(go->GetTransform(), false);
        draw->AddComponent<rt::MeshFilter>();
        draw->AddComponent<rt::MeshRenderer>();
        draw->AddComponent<QmPlacedBlockBody>();
        return go;
      });
    }
  }
  void DrawFloor() {
    std::vector<rt::Vector3> v;
    std::vector<rt::Color32> c;
    std::vector<int> t;
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) {
        const auto& r = tiles_->GetTileInfo({x, y})->RectPosUnUseZ;
        const int b = static_cast<int>(v.size());
        for (int i = 0; i < 4; ++i) v.push_back({r[i].x, r[i].y, 2});
        c.insert(c.end(), 4, (x + y) % 2 ? rt::Color32(214, 190, 146, 255) : rt::Color32(198, 172, 128, 255));
        t.insert(t.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
      }
    auto mesh = std::make_shared<rt::Mesh>("floor");
    mesh->SetVertices(v);
    mesh->SetColors32(c);
    mesh->SetTriangles(t);
    auto* go = rt::GameObject::Create("floor");
    go->AddComponent<rt::MeshFilter>()->SetSharedMesh(std::move(mesh));
    auto material = std::make_shared<rt::Material>(nullptr);
    material->SetRenderQueue(rt::RenderQueue::Geometry);
    material->SetMainColor(rt::Color::White());
    material->SetFloat(rt::WorldRenderer::BlendModeId(), 0);
    go->AddComponent<rt::MeshRenderer>()->SetSharedMaterial(material);
    drawn_.push_back(go);
  }
  void Paint(QmPlacementObject* o, rt::Color32 colour, float height) {
    ASSERT_NE(o, nullptr);
    auto* body = o->GetGameObject()->GetTransform()->Find("Draw")->GetGameObject()->GetComponent<QmPlacedBlockBody>();
    ASSERT_NE(body, nullptr);
    body->Colour = colour;
    body->Height = height;
    body->Rebuild();
  }
};

TEST_F(ZoneEditPictureTest, TheZoneEditBelowTheHomeWithTheGardensList) {
  windows_test::Paint(zoneEdit->GetGameObject());
  stage_->camera->SetClearFlags(rt::CameraClearFlags::Depth);
  stage_->camera->SetCullingMask(1 << rt::LayerMask::NameToLayer("UI"));
  auto* fieldCamera = camera_->GetComponent<rt::Camera>();
  fieldCamera->SetCullingMask(1 | (1 << rt::LayerMask::NameToLayer("Field")));
  fieldCamera->SetClearFlags(rt::CameraClearFlags::SolidColor);
  fieldCamera->SetBackgroundColor(rt::Color(0.16f, 0.18f, 0.22f, 1));
  fieldCamera->SetDepth(0);
  fieldCamera->SetOrthographicSize(4.5f);
  rt::Vector3 centre{};
  for (const auto& corner : tiles_->RealWorldCorners()) centre = centre + corner * 0.25f;
  camera_->GetTransform()->SetPosition({centre.x, centre.y + 0.6f, -50});
  DrawFloor();
  harness_.Step(1);
  // The garden's furniture light, the rest dark.
  Paint(Placed(11), rt::Color32(150, 230, 150, 255), 0.9f);
  Paint(Placed(12), rt::Color32(150, 230, 150, 255), 0.6f);
  Paint(Placed(13), rt::Color32(150, 230, 150, 255), 1.2f);
  for (int64_t key : {14, 15, 17, 18, 19, 20}) Paint(Placed(key), rt::Color32(110, 100, 90, 255), 1.0f);
  bar->OnClick_OpenZoneEdit();
  QmUIWindow::ShowWindow(zoneEdit);
  harness_.Step(5);
  windows_test::Paint(zoneEdit->GetGameObject());
  harness_.Step(2);
  EXPECT_EQ(Rows(), Listed(1));
  EXPECT_TRUE(GetAllEnabled());
  // Filled while hidden (the bar's button fills it before the mode shows it): drawn once shown.
  const auto drawn = zoneEdit->ItemScrollView->FindDrawItems<QmUILayoutInventorySlot>(true, false);
  EXPECT_EQ(drawn.size(), 3u);
  // The sample atlas has no item icons: each row's cell and icon are drawn as plain blocks.
  for (QmUILayoutInventorySlot* row : drawn)
    for (rt::ui::UISprite* sprite : row->GetGameObject()->GetComponentsInChildren<rt::ui::UISprite>(false)) {
      sprite->SetAtlas(windows_test::SampleAtlas().get());
      const std::string name = sprite->GetGameObject()->Name();
      if (name == "BG") {
        sprite->SetSpriteName("white");
        sprite->SetColor(rt::Color(0.96f, 0.92f, 0.84f, 1));
      } else if (name == "Icon") {
        sprite->SetSpriteName("white");
        sprite->SetColor(rt::Color(0.59f, 0.9f, 0.59f, 1));
        sprite->SetDimensions(40, 40);
      }
    }
  harness_.Step(1);
  windows_test::KeepPicture("QM_HOME_EDIT_ZONE_EDIT_PNG");
}

}  // namespace
}  // namespace home_edit_test
