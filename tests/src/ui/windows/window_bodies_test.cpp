// Real character bodies in the windows that show one: the account creation's avatar wearing the
// picked parts and colours, the look viewer's two previews wearing the stepped items, and the
// loading window's walker with the player's look. The bodies come from the character bundle
// through the user manager, as the client makes them; the pictures are the software renderer's.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "assets/qm_asset_bundles_mgr.h"
#include "assets/qm_load_asset.h"
#include "build_paths.h"
#include "characters/control/qm_skel_anim_control.h"
#include "characters/handler/qm_object_handler.h"
#include "field/objects/qm_field_object.h"
#include "field/placement/qm_prefab_pool.h"
#include "characters/look/qm_skeleton_dyeing.h"
#include "characters/qm_characters.h"
#include "skeletal/skeleton/skeleton_renderer.h"
#include "context/character/cd_account_create.h"
#include "context/character/cd_char.h"
#include "context/client_data.h"
#include "context/user/cd_user.h"
#include "engine_harness.h"
#include "flow/managers/qm_global_user_mgr.h"
#include "flow/wiring/qm_client_wiring.h"
#include "foundation/util/qm_template_assets.h"
#include "gamedata/access/qm_game_data_mgr.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "gamedata/framework/dbc_column.h"
#include "gamedata/tables/dbc_table_list.h"
#include "runtime/base/file_io.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/application.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/material.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/panels/ui_draw_call.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/engine/layers.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/render/ui_renderer.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui/windows/qm_ui_window_account_create.h"
#include "ui/windows/qm_ui_window_developer.h"
#include "ui/windows/qm_ui_window_loading_main.h"
#include "ui/windows/qm_ui_window_prologue.h"
#include "ui/windows/social/qm_ui_window_popup_friend_profile.h"
#include "ui/windows/social/qm_ui_window_popup_profile.h"
#include "ui/windows/home_edit/qm_ui_window_room_edit_deco_penalty.h"
#include "context/edit/cd_edit_mode.h"
#include "context/profile/cd_profile.h"
#include "context/social/cd_friend.h"
#include "context/social/cd_popup_profile.h"
#include "network/messages/social_records.h"
#include "context/loading/cd_loading.h"
#include "../../windows_pictures.h"
#include "windows_stage.h"

namespace windows_test {
namespace {

using Parts = QmSpine::SkeletonRenderer::eParts;

class WindowBodiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Application::SetPlaying(true);
    // Every table reads the sample image on demand.
    for (const Quenmar::GameData::DBC_TableInfo* info : Quenmar::GameData::DBC_AllTables()) info->clear();
    auto image = rt::ReadAllBytes(std::string(QM_GAMEDATA_DIR) + "/GameData.bytes");
    ASSERT_TRUE(image);
    ASSERT_TRUE(Quenmar::GameData::QmSqliteDBMgr::Instance()->MakeDefaultDBFile(
        false, Quenmar::GameData::MakeImageBytes(std::move(*image))));
    Quenmar::GameData::QmGameDataMgr::m_IsDBCLoadStarted = true;
    // The bodies come from the character bundle, as in the client.
    QmTemplateAssets::Install();
    BuildInfo info;
    info.IsBundleLoad = true;
    QmLoadAsset::SetBuildInfo(info);
    QmAssetBundlesMgr::BaseDownloadingURL = QM_GAMEDATA_DIR;
    ASSERT_TRUE(QmAssetBundlesMgr::Initialize());
    QmWireCharacters();
    ASSERT_NE(QmGlobalUserMgr::Get(), nullptr);
    stage = std::make_unique<WindowStage>();
  }
  void TearDown() override {
    stage.reset();
    for (const Quenmar::GameData::DBC_TableInfo* info : Quenmar::GameData::DBC_AllTables()) info->clear();
    rt::ResetGlobalState();
  }

  static QmObjectChar* BodyOf(rt::GameObject* handlerObject) {
    auto* handler = handlerObject ? handlerObject->GetComponent<QmObjectHandler>() : nullptr;
    return handler ? handler->CharObj() : nullptr;
  }
  static QmSpine::SkeletonAnimation* Skeleton(QmObjectChar* body, const char* side) {
    rt::Transform* t = body ? body->GetGameObject()->GetTransform()->Find(side) : nullptr;
    return t ? t->GetGameObject()->GetComponent<QmSpine::SkeletonAnimation>() : nullptr;
  }
  static std::string Worn(QmObjectChar* body, Parts part) {
    QmSpine::SkeletonAnimation* front = Skeleton(body, "Front");
    const std::string* name = front ? front->GetPartsSkinName(part) : nullptr;
    return name ? *name : "<none>";
  }
  static rt::Color BodyColour(QmObjectChar* body) {
    QmSpine::SkeletonAnimation* front = Skeleton(body, "Front");
    auto* dyeing = front ? front->GetGameObject()->GetComponent<QmSkeletonDyeing>() : nullptr;
    QmSkeletonDyeingInfo* info = dyeing ? dyeing->GetDyeingInfo(eDyeingPartKind::Body) : nullptr;
    return info ? info->CompareColor : rt::Color{-1, -1, -1, -1};
  }
  // Pixels of the body colour's family drawn inside a rectangle of virtual points.
  static int PixelsUnlike(const rt::Texture2D& pic, int x0, int y0, int x1, int y1, float r, float g, float b) {
    int n = 0;
    for (int y = y0; y < y1; y += 2)
      for (int x = x0; x < x1; x += 2)
        if (!Near(At(pic, x, y), r, g, b, 12)) ++n;
    return n;
  }

  // A profile window from its template, painted and shown hidden; its visitor rows are a nested
  // template of the social rows.
  template <class Window>
  Window* MakeProfile(const char* name) {
    const rt::TemplateResolver rows = [](std::string_view row, std::string* error) {
      const std::string file = std::string(QM_SOURCE_DIR) + "/data/ui/slots/social/" + std::string(row) + ".template";
      auto text = rt::ReadAllText(file);
      return rt::TemplateData::Compile(file, text ? *text : "", nullptr, error);
    };
    const std::string file = std::string("UI/") + name + ".template";
    auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/windows/" + file);
    std::string error;
    auto compiled = text ? rt::TemplateData::Compile(file, *text, rows, &error) : nullptr;
    EXPECT_TRUE(compiled) << file << ": " << error;
    rt::GameObject* go = compiled ? compiled->Instantiate(stage->cameraObject) : nullptr;
    Window* w = go ? go->GetComponent<Window>() : nullptr;
    if (!w) return nullptr;
    w->HideForAccess();
    Paint(w->GetGameObject());
    return w;
  }
  // Pixels of the avatar's stage that both the avatar and the pet beside it draw: the screen is
  // taken with the pet alone and again with the avatar alone.
  static int PetPixelsOverTheAvatar(testing_support::EngineHarness& h, QmObjectHandler* avatar, QmObjectHandler* pet,
                                    int& petPixels) {
    avatar->GetGameObject()->SetActive(false);
    h.Step(2);
    auto petAlone = rt::ui::UIRenderer::CaptureScreen();
    avatar->GetGameObject()->SetActive(true);
    pet->DespawnObject(false);
    h.Step(2);
    auto avatarAlone = rt::ui::UIRenderer::CaptureScreen();
    if (!petAlone || !avatarAlone) return -1;
    int covered = 0;
    petPixels = 0;
    for (int y = 50; y < 250; ++y)
      for (int x = -290; x < -110; ++x) {
        const bool pets = !Near(At(*petAlone, x, y), 0.88f, 0.92f, 0.96f, 12);
        petPixels += pets;
        covered += pets && !Near(At(*avatarAlone, x, y), 0.88f, 0.92f, 0.96f, 12);
      }
    return covered;
  }

  testing_support::EngineHarness h;
  std::unique_ptr<WindowStage> stage;
};

TEST_F(WindowBodiesTest, TheAccountCreationAvatarIsARealBodyThatWearsThePickedPartsAndColours) {
  auto* w = stage->Make<QmUIWindowAccountCreate>("UI/Account_Create");
  ASSERT_NE(w, nullptr);
  Paint(w->GetGameObject());
  QmUIWindow::ShowWindow(w);
  h.Step(40);
  w->SubState->SetState("CreateAccount_InputName", true);
  w->SelectPartType(3, true);
  h.Step(10);
  QmObjectChar* body = BodyOf(w->CharHandler.Get());
  ASSERT_NE(body, nullptr) << "the handler spawned the body of the preset look";
  EXPECT_EQ(body->Char_ID, 100);
  EXPECT_EQ(body->GetGameObject()->GetTransform()->Parent(), w->CharHandler->GetTransform());
  EXPECT_EQ(body->AnimationName(), "stand01") << "posed";
  ASSERT_NE(Skeleton(body, "Front"), nullptr);
  ASSERT_NE(Skeleton(body, "Front")->skeleton(), nullptr);
  EXPECT_EQ(Worn(body, Parts::clothes), "cloth_girl01");
  EXPECT_EQ(Worn(body, Parts::hair), "hair_01") << "the preset's worn hair item";
  EXPECT_EQ(Worn(body, Parts::face), "face_girl01");
  const rt::Color lightSkin = BodyColour(body);
  // The body takes its place in the window's draw order: just after its stage.
  auto* stageSprite = w->GetGameObject()->FindChild("InputName")->FindChild("AvatarStage")->GetComponent<rt::ui::UISprite>();
  ASSERT_NE(stageSprite, nullptr);
  ASSERT_NE(stageSprite->drawCall(), nullptr);
  auto* meshRenderer = Skeleton(body, "Front")->GetComponent<rt::MeshRenderer>();
  ASSERT_NE(meshRenderer, nullptr);
  meshRenderer->GetBounds();  // read as the drawing reads it: the body's mesh and materials are made then
  ASSERT_FALSE(meshRenderer->SharedMaterials().empty());
  for (const auto& material : meshRenderer->SharedMaterials())
    if (material) {
      EXPECT_EQ(material->RenderQueueValue(), stageSprite->drawCall()->renderQueue());
    }
  EXPECT_EQ(Skeleton(body, "Front")->RenderQueue(), stageSprite->drawCall()->renderQueue());

  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  // The stage behind the avatar keeps its colour around the body; the body covers part of it.
  EXPECT_TRUE(Near(At(*pic, -100, 230), 0.95f, 0.8f, 0.65f)) << "the avatar's stage";
  EXPECT_GT(PixelsUnlike(*pic, -60, -40, 60, 200, 0.95f, 0.8f, 0.65f), 200) << "the body is drawn over its stage";
  KeepPicture("QM_ACCOUNT_CREATE_PNG");

  // A clothes pick changes what the same body wears; a skin-colour pick its body colour.
  ASSERT_NE(std::find(w->CharPartClothesSkinList.begin(), w->CharPartClothesSkinList.end(), 7),
            w->CharPartClothesSkinList.end());
  w->SelectPartItem(7);
  h.Step(2);
  EXPECT_EQ(BodyOf(w->CharHandler.Get()), body) << "the same body, dressed anew";
  EXPECT_EQ(Worn(body, Parts::clothes), "cloth_01");
  w->SelectPartItem(8);
  h.Step(2);
  const rt::Color darkSkin = BodyColour(body);
  EXPECT_NE(darkSkin, lightSkin) << "the skin colour reached the body's dye";
  EXPECT_LT(darkSkin.r, lightSkin.r);
  // The window shows again from the preset: the body follows.
  QmUIWindow::CloseWindow(w);
  h.Step(40);
  QmUIWindow::ShowWindow(w);
  h.Step(40);
  QmObjectChar* again = BodyOf(w->CharHandler.Get());
  ASSERT_NE(again, nullptr);
  EXPECT_GE(Skeleton(again, "Front")->RenderQueue(), 3000);
  EXPECT_EQ(Worn(again, Parts::clothes), "cloth_girl01");
  EXPECT_EQ(BodyColour(again), lightSkin);
}

// The turn buttons turn the avatar being edited by the window's table, and a body rebuilt for
// another part keeps the facing it was turned to.
TEST_F(WindowBodiesTest, TheAccountCreationTurnButtonsTurnTheAvatarAndARebuiltBodyKeepsItsFacing) {
  auto* w = stage->Make<QmUIWindowAccountCreate>("UI/Account_Create");
  ASSERT_NE(w, nullptr);
  QmUIWindow::ShowWindow(w);
  h.Step(40);
  w->SubState->SetState("CreateAccount_InputName", true);
  h.Step(2);
  QmObjectChar* body = BodyOf(w->CharHandler.Get());
  ASSERT_NE(body, nullptr);
  QmSkelAnimControl* control = body->GetSkelAnimControl();
  ASSERT_NE(control, nullptr);
  auto facing = [&] { return std::pair{control->IsDirLeft(), control->IsDirFront()}; };
  auto tap = [&](const char* button) { stage->TapObject(h, w->GetGameObject()->FindChild(button)); };
  // Clockwise from a new body's left front, then back the other way.
  const std::pair<bool, bool> clockwise[] = {{true, true}, {true, false}, {false, false}, {false, true}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(facing(), clockwise[i]) << i;
    tap("InputName/Btn_RotCW");
  }
  EXPECT_EQ(facing(), clockwise[0]) << "four clockwise turns come round";
  for (int i = 3; i >= 0; --i) {
    tap("InputName/Btn_RotCCW");
    EXPECT_EQ(facing(), clockwise[i]) << i;
  }
  tap("InputName/Btn_RotCW");
  tap("InputName/Btn_RotCW");
  // The window opens on the body types: another body is a new one, turned as the old was.
  ASSERT_EQ(w->CurListCharPartType, QmUIWindowAccountCreate::kOpeningPartType);
  ASSERT_GE(w->CharPartBodyTypeList.size(), 2u);
  w->SelectPartItem(w->CharPartBodyTypeList[1]);
  h.Step(2);
  QmObjectChar* rebuilt = BodyOf(w->CharHandler.Get());
  ASSERT_NE(rebuilt, nullptr);
  EXPECT_NE(rebuilt->Char_ID, 100);
  EXPECT_FALSE(rebuilt->GetSkelAnimControl()->IsDirLeft());
  EXPECT_FALSE(rebuilt->GetSkelAnimControl()->IsDirFront());
}

#if QM_DEVELOPMENT_BUILD
// The star tree beside the buttons is the picked tree's field object from the furniture bundle:
// the sprout until a pick, the picked tree after the change effect, each told its animation.
TEST_F(WindowBodiesTest, TheAccountCreationStarTreeIsThePickedTreesModel) {
  auto* w = stage->Make<QmUIWindowAccountCreate>("UI/Account_Create");
  ASSERT_NE(w, nullptr);
  Paint(w->GetGameObject());
  QmUIWindow::ShowWindow(w);
  h.Step(40);
  auto* tree = w->TreeHandler ? w->TreeHandler->GetComponent<QmObjectHandler>() : nullptr;
  ASSERT_NE(tree, nullptr);
  ASSERT_NE(tree->FieldObj(), nullptr) << "the sprout's copy";
  EXPECT_EQ(tree->FieldObj()->SpawnUI_ItemID, QmUIWindowAccountCreate::kDefaultStarTree);
  EXPECT_EQ(tree->StartAniState, "farm_stand01");
  EXPECT_EQ(tree->FieldObj()->GetTransform()->Parent(), tree->GetTransform());

  // A pick shows the effect first; the tree changes once it has run.
  stage->TapObject(h, w->GetGameObject()->FindChild("SelectStar")->FindChild("TreeGreen"));
  EXPECT_EQ(tree->FieldObj()->SpawnUI_ItemID, QmUIWindowAccountCreate::kDefaultStarTree);
  h.Step(70);
  ASSERT_NE(tree->FieldObj(), nullptr);
  EXPECT_EQ(tree->FieldObj()->SpawnUI_ItemID, QmUIWindowAccountCreate::kTreeGreen);
  EXPECT_EQ(tree->StartAniState, "farm_selecting03");
  EXPECT_EQ(QmPrefabPool::Get()->UsedCount(), 1) << "the sprout went back";
  // A tap on the tree replays its touch animation.
  tree->StartAniState.clear();
  stage->TapObject(h, w->GetGameObject()->FindChild("SelectStar")->FindChild("TreeStage"));
  EXPECT_EQ(tree->StartAniState, "farm_selecting03");

  // Drawn on its stage once the change effect has played: the green crown above the trunk.
  w->TreeChangeEffect->SetActive(false);
  h.Step(2);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  int green = 0;
  for (int y = 70; y < 240; y += 3)
    for (int x = -100; x < 100; x += 3) {
      const rt::Color32 c = At(*pic, x, y);
      if (c.g > c.r + 50 && c.g > c.b + 30) ++green;
    }
  EXPECT_GT(green, 40) << "the green tree's crown is drawn on the stage";
  KeepPicture("QM_ACCOUNT_CREATE_TREE_MODEL_PNG");
}

// A pet shown by a handler inside a clipping panel, standing across the panel's top edge: its
// skeleton draws below the edge and nothing of it above.
TEST_F(WindowBodiesTest, APetInAClippedListIsCutOffAtTheListsEdge) {
  rt::GameObject* list = rt::GameObject::Create("list");
  list->SetParent(stage->root, false);
  list->SetLayer(rt::LayerMask::NameToLayer("UI"));
  auto* panel = list->AddComponent<rt::ui::UIPanel>();
  panel->SetClipping(rt::ui::UIPanel::Clipping::SoftClip);
  panel->SetBaseClipRegion({0, 0, 400, 100});  // top edge at y = 50
  rt::GameObject* go = rt::GameObject::Create("pet view");
  go->SetActive(false);
  go->SetParent(list, false);
  go->SetLayer(rt::LayerMask::NameToLayer("UI"));
  go->GetTransform()->SetLocalPosition({0, 25, 0});
  go->GetTransform()->SetLocalScale({200, 200, 1});
  auto* handler = go->AddComponent<QmObjectHandler>();
  handler->DisplayType = QmObjectHandler::eDisplay::Pet;
  handler->SpawnOption = QmObjectHandler::UsePool | QmObjectHandler::AttachToChild | QmObjectHandler::ClippingByNGUI;
  go->SetActive(true);
  IQmUIObjectHandler* port = handler;
  port->SetClippingRectFirst(panel);
  port->SpawnPetObjectInUI(1, 2);
  ASSERT_NE(handler->CharObj(), nullptr) << "the sample pet's body";
  h.Step(10);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  const rt::Color32 clear = At(*pic, -600, -330);
  int inside = 0, outside = 0;
  for (int y = 0; y < 120; y += 1)
    for (int x = -150; x < 150; x += 2) {
      const rt::Color32 c = At(*pic, x, y);
      const bool drawn = std::abs(c.r - clear.r) + std::abs(c.g - clear.g) + std::abs(c.b - clear.b) > 30;
      if (drawn && y < 48) ++inside;
      if (drawn && y > 52) ++outside;
    }
  EXPECT_GT(inside, 20) << "the pet draws inside the list";
  EXPECT_EQ(outside, 0) << "nothing of it past the list's edge";
}

TEST_F(WindowBodiesTest, TheLookViewersPreviewsWearTheSteppedItemsFrontAndBack) {
  using Slot = QmUIWindowCharCheatViewer::Play_SkinType;
  auto* viewer = stage->Make<QmUIWindowCharCheatViewer>("UI/Cheat_Chr_Viewer");
  ASSERT_NE(viewer, nullptr);
  Paint(viewer->GetGameObject());
  QmUIWindow::ShowWindow(viewer);
  h.Step(30);
  viewer->SetDefaultChar(100);
  h.Step(2);
  QmObjectChar* front = BodyOf(viewer->m_charFrontObj.Get());
  QmObjectChar* back = BodyOf(viewer->m_charBackObj.Get());
  ASSERT_NE(front, nullptr);
  ASSERT_NE(back, nullptr);
  EXPECT_NE(front, back);
  EXPECT_EQ(front->Char_ID, 100);
  ASSERT_NE(front->GetSkelAnimControl(), nullptr);
  ASSERT_NE(back->GetSkelAnimControl(), nullptr);
  EXPECT_TRUE(front->GetSkelAnimControl()->IsDirFront());
  EXPECT_FALSE(back->GetSkelAnimControl()->IsDirFront()) << "the second preview shows the back";
  EXPECT_EQ(Worn(front, Parts::hair), "hair_girl01");

  // Hair and clothes stepped to their first items: both previews wear them.
  viewer->RewindSlot(static_cast<int>(Slot::Hair));
  viewer->RewindSlot(static_cast<int>(Slot::Clothes));
  h.Step(2);
  ASSERT_EQ(viewer->EquippedItem(Slot::Hair), 41);
  ASSERT_EQ(viewer->EquippedItem(Slot::Clothes), 47);
  for (QmObjectChar* body : {front, back}) {
    SCOPED_TRACE(body == front ? "front" : "back");
    EXPECT_EQ(BodyOf(body == front ? viewer->m_charFrontObj.Get() : viewer->m_charBackObj.Get()), body);
    EXPECT_EQ(Worn(body, Parts::hair), "hair_01");
    EXPECT_EQ(Worn(body, Parts::clothes), "cloth_01");
  }
  // The next hair item is the other hair skin.
  viewer->m_playToggle[static_cast<size_t>(Slot::Hair)] = true;
  h.Step(70, 1.0 / 60);
  viewer->m_playToggle[static_cast<size_t>(Slot::Hair)] = false;
  ASSERT_EQ(viewer->EquippedItem(Slot::Hair), 42);
  EXPECT_EQ(Worn(front, Parts::hair), "hair_02");

  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  EXPECT_GT(PixelsUnlike(*pic, -360, 20, -240, 220, 0.95f, 0.8f, 0.65f), 100) << "the front body over its stage";
  KeepPicture("QM_LOOK_VIEWER_PNG");
}
#endif

TEST_F(WindowBodiesTest, TheLoadingWindowsWalkerIsThePlayersBodyWalking) {
  auto* w = stage->Make<QmUIWindowLoadingMain>(QmUIWindowLoadingMain::kTemplate);
  ASSERT_NE(w, nullptr);
  Paint(w->GetGameObject());
  rt::GameObject* walker = w->GetGameObject()->FindChild("Walker");
  ASSERT_NE(walker, nullptr);
  QmUIWindow::ShowWindow(w);
  h.Step(30);
  EXPECT_EQ(BodyOf(walker), nullptr) << "no player's look yet: no body";
  QmUIWindow::CloseWindow(w);
  h.Step(30);

  ClientData::SetCurrent(std::make_shared<ClientData>());
  CDUser* me = ClientData::MyUser();
  ASSERT_NE(me, nullptr);
  me->Char = std::make_shared<CDChar>();
  // Body 100 with its default parts.
  me->Char->SetChar_ID(100);
  me->Char->SetHairSkinDataID(2);
  me->Char->SetHairColorDataID(3);
  me->Char->SetClothSkinDataID(4);
  me->Char->SetBodyColorDataID(5);
  me->Char->SetFaceSkinDataID(6);
  me->Char->SetEyeColorDataID(1);
  me->IsInit = true;
  CDLoading::Get()->SetTipDesc(std::string("Water the star tree every day"));
  CDLoading::Get()->SetNetworkConnectionType(std::string("wifi"));
  QmUIWindow::ShowWindow(w);
  w->SetProgressValue(0.5f);
  h.Step(30);
  QmObjectChar* body = BodyOf(walker);
  ASSERT_NE(body, nullptr) << "the walker has the player's body";
  EXPECT_EQ(body->Char_ID, 100);
  EXPECT_EQ(body->AnimationName(), "walk01");
  EXPECT_TRUE(body->AnimationLoops());
  EXPECT_EQ(Worn(body, Parts::clothes), "cloth_girl01");
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  EXPECT_TRUE(Near(At(*pic, -620, 340), 0.96f, 0.86f, 0.7f)) << "background";
  EXPECT_GT(PixelsUnlike(*pic, -580, -130, -500, 40, 0.96f, 0.86f, 0.7f), 100) << "the walker over the background";
  KeepPicture("QM_LOADING_WINDOW_PNG");
  QmUIWindow::CloseWindow(w);
  h.Step(30);
  ClientData::SetCurrent(nullptr);
  CDLoading::ResetForTests();
}

// The own profile's avatar is the player's body, drawn at a window's size over its stage.
TEST_F(WindowBodiesTest, TheOwnProfilesAvatarIsThePlayersBodyOverItsStage) {
  ClientData::SetCurrent(std::make_shared<ClientData>());
  CDUser* me = ClientData::MyUser();
  ASSERT_NE(me, nullptr);
  me->Char = std::make_shared<CDChar>();
  me->Char->SetChar_ID(100);
  me->Char->SetClothSkinDataID(4);
  me->IsInit = true;
  auto* w = MakeProfile<QmUIWindowPopupProfile>("Profile_Main");
  ASSERT_NE(w, nullptr);
  QmUIWindow::ShowWindow(w);
  h.Step(30);
  QmObjectChar* body = BodyOf(w->m_CharacterObjectHandler ? w->m_CharacterObjectHandler->GetGameObject() : nullptr);
  ASSERT_NE(body, nullptr) << "the player's own body, with no friend visited";
  EXPECT_EQ(body->Char_ID, 100);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  EXPECT_TRUE(Near(At(*pic, -280, 240), 0.88f, 0.92f, 0.96f)) << "the avatar's stage";
  EXPECT_GT(PixelsUnlike(*pic, -250, 80, -150, 230, 0.88f, 0.92f, 0.96f), 100) << "the body is drawn over its stage";
  KeepPicture("QM_OWN_PROFILE_AVATAR_PNG");
  QmUIWindow::CloseWindow(w);
  h.Step(30);
  ClientData::SetCurrent(nullptr);
}

// A friend's profile shows the friend's body in the friend's own look, over the same stage as the
// player's own profile.
TEST_F(WindowBodiesTest, AFriendsProfileAvatarIsTheFriendsBodyInTheirLook) {
  auto* w = MakeProfile<QmUIWindowPopupFriendProfile>("Profile_Friend");
  ASSERT_NE(w, nullptr);

  FriendInfo record;
  record.profile = std::make_shared<UserProfile>();
  record.profile->playerId = std::string("friend-1");
  record.profile->characterId = 100;
  record.profile->clothSkinId = 7;  // not the body's own clothes
  record.profile->hairSkinId = 2;
  record.profile->faceSkinId = 6;
  CDPopupFriendProfile::Get()->ShownFriend = std::make_shared<OrvikFriendInfo>(record, false);
  QmUIWindow::ShowWindow(w);
  h.Step(30);
  QmObjectChar* body = BodyOf(w->m_CharacterObjectHandler ? w->m_CharacterObjectHandler->GetGameObject() : nullptr);
  ASSERT_NE(body, nullptr) << "the friend's body";
  EXPECT_EQ(body->Char_ID, 100);
  EXPECT_EQ(Worn(body, Parts::clothes), "cloth_01") << "the friend's own clothes";
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  EXPECT_TRUE(Near(At(*pic, -280, 240), 0.88f, 0.92f, 0.96f)) << "the avatar's stage";
  EXPECT_GT(PixelsUnlike(*pic, -250, 80, -150, 230, 0.88f, 0.92f, 0.96f), 100) << "the body is drawn over its stage";
  KeepPicture("QM_FRIEND_PROFILE_AVATAR_PNG");
  QmUIWindow::CloseWindow(w);
  h.Step(30);
  CDPopupFriendProfile::Get()->ShownFriend.reset();
}

// The pet a profile shows stands beside the avatar on its stage, not over the avatar's legs: in
// the player's own profile and in a friend's.
TEST_F(WindowBodiesTest, AProfilesPetStandsBesideTheAvatarNotOverIt) {
  ClientData::SetCurrent(std::make_shared<ClientData>());
  CDUser* me = ClientData::MyUser();
  ASSERT_NE(me, nullptr);
  me->Char = std::make_shared<CDChar>();
  me->Char->SetChar_ID(100);
  me->IsInit = true;
  FriendInfo record;
  record.profile = std::make_shared<UserProfile>();
  record.profile->playerId = std::string("friend-1");
  record.profile->characterId = 100;
  record.profile->equippedPetId = 1;
  record.profile->equippedPetEvolutionStep = 1;

  auto* own = MakeProfile<QmUIWindowPopupProfile>("Profile_Main");
  ASSERT_NE(own, nullptr);
  QmUIWindow::ShowWindow(own);
  h.Step(30);
  CDPopupProfile::Get()->MyProfile = std::make_shared<FriendInfo>(record);
  own->ShowProfileWindow();
  h.Step(30);
  ASSERT_NE(BodyOf(own->m_PetObjectHandler->GetGameObject()), nullptr) << "the own profile's pet";
  int petPixels = 0;
  EXPECT_EQ(PetPixelsOverTheAvatar(h, own->m_CharacterObjectHandler.Get(), own->m_PetObjectHandler.Get(), petPixels), 0) << "own profile";
  EXPECT_GT(petPixels, 100) << "the own profile's pet is drawn on the stage";
  QmUIWindow::CloseWindow(own);
  h.Step(30);

  auto* friends = MakeProfile<QmUIWindowPopupFriendProfile>("Profile_Friend");
  ASSERT_NE(friends, nullptr);
  CDPopupFriendProfile::Get()->ShownFriend = std::make_shared<OrvikFriendInfo>(record, false);
  QmUIWindow::ShowWindow(friends);
  h.Step(30);
  ASSERT_NE(BodyOf(friends->m_PetObjectHandler->GetGameObject()), nullptr) << "the friend's pet";
  EXPECT_EQ(PetPixelsOverTheAvatar(h, friends->m_CharacterObjectHandler.Get(), friends->m_PetObjectHandler.Get(),
                                   petPixels), 0) << "friend's profile";
  EXPECT_GT(petPixels, 100) << "the friend's pet is drawn on the stage";
  QmUIWindow::CloseWindow(friends);
  h.Step(30);
  CDPopupFriendProfile::Get()->ShownFriend.reset();
  CDPopupProfile::Get()->MyProfile.reset();
  ClientData::SetCurrent(nullptr);
}

// The edit mode's character is a real NPC body beside its balloon, and it acts the line it says:
// a penalty between the warning and the player's maximum makes it sad.
TEST_F(WindowBodiesTest, TheDecoPenaltyCharacterActsItsLine) {
  ClientData::SetCurrent(std::make_shared<ClientData>());
  CDUser* me = ClientData::MyUser();
  ASSERT_NE(me, nullptr);
  me->Profile->SetDecoPenaltyRateMax(120);
  CDEditMode* edit = CDEditMode::Get();
  ASSERT_NE(edit, nullptr);
  edit->EditProfile = std::make_shared<CDEditModeProfile>();
  edit->EditProfile->SetDecoPenaltyRate(95);
  auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/windows/UI/Room_Edit_Deco_Penalty.template");
  ASSERT_TRUE(text);
  std::string error;
  auto data = rt::TemplateData::Compile("UI/Room_Edit_Deco_Penalty.template", *text, nullptr, &error);
  ASSERT_TRUE(data) << error;
  rt::GameObject* go = data->Instantiate(stage->cameraObject);
  auto* w = go ? go->GetComponent<QmUIWindowRoomEditDecoPenalty>() : nullptr;
  ASSERT_NE(w, nullptr);
  w->HideForAccess();
  Paint(w->GetGameObject());
  w->ShowTalk(false);
  h.Step(30);
  ASSERT_TRUE(w->ObjectHandler) << "the template names the character";
  QmObjectChar* body = w->ObjectHandler->CharObj();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->Char_Kind, eQmCharKind::Npc);
  EXPECT_EQ(w->LastAnimation(), QmUIWindowRoomEditDecoPenalty::kAnimSad);
  EXPECT_EQ(body->AnimationName(), "sad01");
  QmUIWindow::CloseWindow(w);
  h.Step(30);
  edit->EditProfile.reset();
  ClientData::SetCurrent(nullptr);
}

// The prologue's loading step: the new avatar (the account-creation look) walks beside the
// step's NPC, who talks in the balloon; the avatar looking on before it wears the same look.
TEST_F(WindowBodiesTest, TheProloguesLoadingWalksTheNewAvatarBesideTheStepsNpc) {
  auto* w = stage->Make<QmUIWindowPrologue>(QmUIWindowPrologue::kTemplate);
  ASSERT_NE(w, nullptr);
  Paint(w->GetGameObject());
  stage->camera->SetBackgroundColor({0.35f, 0.55f, 0.75f, 1});
  QmUIWindow::ShowWindow(w);
  h.Step(30);
  EXPECT_EQ(BodyOf(w->m_CharLoading.Get()), nullptr) << "no walkers during the story";
  EXPECT_EQ(BodyOf(w->m_NpcLoading.Get()), nullptr);
  CDAccountCreate::Get()->InitParts();
  CDAccountCreate::Get()->SetClothSkinDataID(7);
  // The account is made: the avatar looking on wears the new look until the loading step.
  w->SetCharacterObjectHandler();
  h.Step(2);
  QmObjectChar* stare = BodyOf(w->m_CharStare.Get());
  ASSERT_NE(stare, nullptr);
  EXPECT_EQ(Worn(stare, Parts::clothes), "cloth_01");
  EXPECT_EQ(stare->AnimationName(), "stare01") << "the sample character has its stare";
  CDLoading::Get()->SetTipStringOpening1(std::vector<std::string>{"Welcome to the island!"});
  w->BeginLoading(3);
  h.Step(30);
  QmObjectChar* avatar = BodyOf(w->m_CharLoading.Get());
  QmObjectChar* npc = BodyOf(w->m_NpcLoading.Get());
  ASSERT_NE(avatar, nullptr);
  ASSERT_NE(npc, nullptr);
  EXPECT_EQ(avatar->Char_Kind, eQmCharKind::Player);
  EXPECT_EQ(avatar->Char_ID, 100);
  EXPECT_EQ(Worn(avatar, Parts::clothes), "cloth_01") << "the look account creation made";
  EXPECT_EQ(npc->Char_Kind, eQmCharKind::Npc);
  EXPECT_EQ(npc->Char_ID, 3);
  for (QmObjectChar* body : {avatar, npc}) {
    EXPECT_EQ(body->AnimationName(), "walk01");
    EXPECT_TRUE(body->AnimationLoops());
  }
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  EXPECT_GT(PixelsUnlike(*pic, -200, -240, -100, -60, 0.35f, 0.55f, 0.75f), 100) << "the avatar is drawn";
  EXPECT_GT(PixelsUnlike(*pic, 100, -240, 200, -60, 0.35f, 0.55f, 0.75f), 100) << "the NPC is drawn";
  KeepPicture("QM_PROLOGUE_LOADING_PNG");
  QmUIWindow::CloseWindow(w);
  h.Step(30);
  CDLoading::ResetForTests();
}

// A body the field turned about and gave back to the pool (a friend's NPC left behind on the way
// home) is the one the next window view gets: it draws there, though it faces as it did.
TEST_F(WindowBodiesTest, APooledNpcBodyTheFieldTurnedAboutDrawsInTheNextView) {
  auto makeView = [this](const char* name, const char* layer) {
    rt::GameObject* go = rt::GameObject::Create(name);
    go->SetActive(false);
    go->SetParent(stage->root, false);
    go->SetLayer(rt::LayerMask::NameToLayer(layer));
    go->GetTransform()->SetLocalScale({200, 200, 1});
    auto* handler = go->AddComponent<QmObjectHandler>();
    handler->DisplayType = QmObjectHandler::eDisplay::Npc;
    handler->SpawnOption = QmObjectHandler::UsePool | QmObjectHandler::AttachToChild;
    go->SetActive(true);
    return handler;
  };
  QmObjectHandler* field = makeView("field npc", "Character");
  field->DisplayNpcID = 1;
  field->SpawnObject();
  QmObjectChar* body = field->CharObj();
  ASSERT_NE(body, nullptr) << "the sample NPC's body";
  ASSERT_NE(body->GetSkelAnimControl(), nullptr);
  h.Step(2);
  body->GetSkelAnimControl()->SetIsDirFront(false);
  h.Step(2);
  body->GetSkelAnimControl()->SetIsDirFront(true);
  h.Step(2);
  field->DespawnObject(false);

  QmObjectHandler* view = makeView("quest npc", "UI");
  view->DisplayNpcID = 1;
  view->SpawnObject();
  ASSERT_EQ(view->CharObj(), body) << "the pool hands the same body on";
  h.Step(10);
  QmSpine::SkeletonAnimation* front = Skeleton(body, "Front");
  ASSERT_NE(front, nullptr);
  ASSERT_TRUE(front->GetGameObject()->ActiveInHierarchy()) << "facing front";
  auto* renderer = front->GetComponent<rt::MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_GT(renderer->GetBounds().Size().y, 0.01f) << "the front skeleton built a mesh again";
  auto* filter = front->GetComponent<rt::MeshFilter>();
  ASSERT_NE(filter, nullptr);
  EXPECT_NE(filter->SharedMesh(), nullptr);
}

}  // namespace
}  // namespace windows_test
