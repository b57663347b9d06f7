// Looks reaching both skeletons through the controller: part skins (a pet's by its evolution
// level from the pet tables), dye colours through each skeleton's dye parts and colour table,
// the attached skin of a state and the mesh-cache keys.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_sample_bodies.h"
#include "characters/control/qm_skel_anim_control.h"
#include "characters/control/qm_skeleton_skin.h"
#include "characters/look/qm_char_color_table.h"
#include "characters/look/qm_skeleton_dyeing.h"
#include "characters/qm_characters.h"
#include "skeletal/skeleton/animation_state.h"
#include "skeletal/skeleton/skeleton.h"
#include "skeletal/skeleton/skeleton_data_asset.h"
#include "skeletal/skeleton/skeleton_renderer.h"
#include "engine_harness.h"
#include "field/depth/qm_field_depth_checker.h"
#include "field/placement/object_manager.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "gamedata/items/animation_tables.h"
#include "gamedata/pets_shops/pet_data.h"
#include "gamedata/pets_shops/pet_skin_info.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/pool/pool_messages.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/render/screen_capture.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/screen.h"
#include "src/gamedata_support.h"

namespace skel_anim_look_test {
namespace {

using namespace QmSpine;
using Quenmar::GameData::DBC_AnimationLists;
using Quenmar::GameData::DBC_PetData;
using Quenmar::GameData::DBC_PetSkinInfo;
using Parts = SkeletonRenderer::eParts;

// Applies looks to a controller and checks what reaches its front and back skeletons: part skin
// names, dye layer colours, attached skins, tint and cache keys. SetUp fills the animation and pet
// tables, builds a colour table with one hair preset, and creates an Owner with two skeletons that
// share that table. A test hands a PlayerLook or PetLook to SetLook; skin names can be read at
// once, while the visible attachments follow when a skeleton is next built. LooksPictureTest
// reuses all this, swaps in more presets and checks pixels of a rendered frame.
class Owner : public rt::Component, public ISkelAnimOwner {
 public:
  QmSkelAnimControl control;
  QmSkelAnimControl* GetSkelAnimControl() override { return &control; }
  rt::GameObject* MyObject() override { return GetGameObject(); }
  rt::Component* RoutineHost() override { return this; }
  rt::Vector3 GetLossyScale() override { return GetTransform()->LossyScale(); }
  rt::Vector3 GetLocalScale() override { return GetTransform()->LocalScale(); }
  void SetLocalScale(rt::Vector3 scale, bool) override { GetTransform()->SetLocalScale(scale); }
  bool IsAllowWaitState() override { return false; }
  void OnSkelAnimEvent(eSkelAnimEvent, const std::string&, const std::string&) override {}
};

// A dressed look of a player record.
class PlayerLook : public ICharLook {
 public:
  eQmCharKind GetCharKind() const override { return eQmCharKind::Player; }
  int32_t GetCharID() const override { return 1; }
  const std::string* GetSkinName(eSkinPart part) const override {
    // A part without an entry gives null, which is different from an empty name. The pointer leads
    // into the map, so it is valid only while the look lives and that entry stays.
    auto it = skins.find(part);
    return it == skins.end() ? nullptr : &it->second;
  }
  std::array<QmDyeingPartsInfo, 14> GetDyeingPartsInfos() const override { return dyes; }
  bool UseDyeingColor() const override { return useDye; }
  bool UsePartsSkin() const override { return useParts; }
  std::map<eSkinPart, std::string> skins;
  // Indexed by eDyeingPartKind; the tests fill the parts they pick and leave the others at their
  // defaults.
  std::array<QmDyeingPartsInfo, 14> dyes{};
  // Separate switches: a look can change skins without colours, or colours without skins.
  bool useDye = true, useParts = true;
};

class SkelAnimLookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gamedata_test::ResetFramework();
    ASSERT_TRUE(sample.Load()) << sample.error;
    const std::string rows =
        Quenmar::GameData::DBC_CreateTableSql(DBC_AnimationLists::TableInfo()) +
        "INSERT INTO AnimationLists (AnimName, AnimLoopType, DefaultNextAnim, RndMinTime, RndMaxTime, RndAnimLists,"
        " ExistFrontAnim, ExistBackAnim) VALUES ('stand01', 1, '', 0, 0, NULL, 1, 1), ('walk01', 1, '', 0, 0, NULL, 1, 1),"
        " ('sitchairstand01', 1, '', 0, 0, NULL, 1, 1);" +
        // Pet 5's skins by evolution level (skin rows 13 and 99 are missing).
        Quenmar::GameData::DBC_CreateTableSql(DBC_PetData::TableInfo()) +
        "INSERT INTO PetData (PetId, PetE1SkinId, PetE2SkinId, PetE3SkinId, PetE4SkinId, PetE5SkinId)"
        " VALUES (5, 11, 12, 13, 14, 99);" +
        Quenmar::GameData::DBC_CreateTableSql(DBC_PetSkinInfo::TableInfo()) +
        "INSERT INTO PetSkinInfo (PetSkinId, PetSkinHeadSkinName, PetSkinBody, PetSkinBodyAdd02Acc01) VALUES"
        " (11, 'head_e1', 'body_e1', 'bow_e1'), (12, 'head_e2', 'body_e2', ''), (14, 'head_e4', 'body_e4', '');";
    ASSERT_TRUE(Quenmar::GameData::QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, gamedata_test::MakeImage(rows)));
    // Hair presets: a brown one whose layers darken, used for the hair pick.
    rt::GameObject* body = rt::GameObject::Create("body");
    table = body->AddComponent<QmCharColorTable>();
    QmCharColorSet hair;
    hair.ColorKind = QmColorKind::HAIR;
    QmCharColor brown;
    // The red of the layers runs 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, while green and blue stay the same.
    // The expected colours in the tests below are worked out from these values.
    for (size_t i = 0; i < 6; ++i) brown.layerColors[i] = rt::Color(0.8f - 0.1f * static_cast<float>(i), 0.4f, 0.2f, 1);
    hair.ColorList = {brown};
    table->ColorSetList = {hair};
    // Must follow the filling of ColorSetList; LooksPictureTest repeats the call after it replaces
    // the presets.
    table->ListToDic();
    owner = body->AddComponent<Owner>();
    front = Skeleton(body, "Front", 0);
    back = Skeleton(body, "Back", 1);
    owner->control.InitAnimControl(owner, front, back);
  }
  void TearDown() override {
    DBC_PetData::Clear();
    DBC_PetSkinInfo::Clear();
    DBC_AnimationLists::Clear();
    gamedata_test::ResetFramework();
  }
  // A hidden skeleton is made as the character templates hide their back: its components wake
  // only when it first shows.
  SkeletonAnimation* Skeleton(rt::GameObject* parent, const char* name, int which, bool hidden = false) {
    rt::GameObject* go = rt::GameObject::Create(name);
    // Has to come before the components are added, otherwise they would wake at once.
    if (hidden) go->SetActive(false);
    go->GetTransform()->SetParent(parent->GetTransform(), false);
    go->AddComponent<rt::MeshFilter>();
    go->AddComponent<rt::MeshRenderer>();
    auto* skeleton = go->AddComponent<SkeletonAnimation>();
    skeleton->skeletonDataAsset = sample.assets[static_cast<size_t>(which)];
    skeleton->SkeletonType = SkeletonRenderer::eSkeleton::Character;
    // Prepares the part entries for the skeleton's type, so it is needed again when the type
    // changes, as the pet test does.
    skeleton->SettingPartsSkinInfo(skeleton->SkeletonType);
    auto* dyeing = go->AddComponent<QmSkeletonDyeing>();
    dyeing->ColorTable = table;
    // A skeleton that starts visible is joined to its dyeing by hand. A hidden one is left alone,
    // so its dyeing pointer stays null until it wakes.
    if (!hidden) dyeing->AttachTo(skeleton);
    return skeleton;
  }
  QmSkelAnimControl& Control() { return owner->control; }
  static std::string Shown(SkeletonAnimation* s, const char* slot) {
    const auto& a = s->skeleton()->FindSlot(slot)->GetAttachment();
    // A dash stands for an empty slot, so a missing attachment fails a comparison instead of
    // dereferencing null.
    return a ? a->Name : std::string("-");
  }

  testing_support::EngineHarness h;
  bench_support::SampleSkeletons sample;  // front, back
  QmCharColorTable* table = nullptr;
  Owner* owner = nullptr;
  SkeletonAnimation* front = nullptr;
  SkeletonAnimation* back = nullptr;
};

// Both skeletons wear the look's parts after their next build, and its dye picks become layer
// colours; the hidden skeleton is rebuilt when it is next shown.
TEST_F(SkelAnimLookTest, ALookDressesAndDyesBothSkeletons) {
  PlayerLook look;
  look.skins = {{eSkinPart::hair, "hair_02"}, {eSkinPart::face, "eye_01"}, {eSkinPart::clothes, "cloth_01"}};
  QmDyeingPartsInfo& hair = look.dyes[static_cast<size_t>(eDyeingPartKind::Hair)];
  hair.colorKind = QmColorKind::HAIR;
  hair.compareColor = rt::Color(0.4f, 0.4f, 0.2f, 1);  // half the preset's red
  Control().SetLook(look);
  // Both directions are marked for a reset, though just one skeleton is visible; the mark for the
  // other waits until the body turns.
  EXPECT_TRUE(Control().IsResetAtFrontDir);
  EXPECT_TRUE(Control().IsResetAtBackDir);
  for (SkeletonAnimation* s : {front, back}) {
    EXPECT_TRUE(s->IsResetRequested());
    EXPECT_EQ(*s->GetPartsSkinName(Parts::hair), "hair_02");
    const std::vector<rt::Color>* colors = s->dyeing->LayerColors(Attachment::eDyeingType::Hair, "");
    ASSERT_TRUE(colors);
    // The pick is divided by the first layer of the preset and the result scales all six. Red
    // gives 0.4 / 0.8 = 0.5, so layer 0 becomes 0.4 and layer 5 becomes 0.3 * 0.5 = 0.15. Green
    // gives 0.4 / 0.4 = 1 and stays 0.4.
    EXPECT_NEAR((*colors)[0].r, 0.4f, 1e-5);
    EXPECT_NEAR((*colors)[5].r, 0.15f, 1e-5);
    EXPECT_NEAR((*colors)[5].g, 0.4f, 1e-5);
  }
  // Builds the front by hand, without a frame step. Until then the new names are only requested,
  // so the slots could not be checked yet.
  front->LateUpdate();
  EXPECT_EQ(Shown(front, "cloth"), "cloth");
  EXPECT_EQ(Shown(front, "eye"), "eye");
  EXPECT_EQ(front->GetPartsSkinInfo(Parts::hair)->LastSkinName, "hair_02");
}

// A body whose back has never shown still wears the look's colours when it first turns away.
TEST_F(SkelAnimLookTest, ASkeletonThatHasNotShownYetIsDyedWhenItFirstShows) {
  rt::GameObject* body = rt::GameObject::Create("turning body");
  auto* turning = body->AddComponent<Owner>();
  SkeletonAnimation* shown = Skeleton(body, "Front", 0);
  SkeletonAnimation* hidden = Skeleton(body, "Back", 1, true);
  turning->control.InitAnimControl(turning, shown, hidden);
  ASSERT_EQ(hidden->dyeing, nullptr) << "the back's dyeing has not woken";
  PlayerLook look;
  QmDyeingPartsInfo& hair = look.dyes[static_cast<size_t>(eDyeingPartKind::Hair)];
  hair.colorKind = QmColorKind::HAIR;
  hair.compareColor = rt::Color(0.4f, 0.4f, 0.2f, 1);
  // The look arrives while the back has no dyeing to receive it, so the controller has to bring
  // the colours over when that skeleton first shows.
  turning->control.SetLook(look);
  turning->control.SetIsDirFront(false);
  ASSERT_TRUE(hidden->GetGameObject()->ActiveSelf());
  ASSERT_NE(hidden->dyeing, nullptr) << "woken with its skeleton";
  // The same numbers are expected on both, so the late skeleton must not differ from the one dyed
  // straight away.
  for (SkeletonAnimation* s : {shown, hidden}) {
    SCOPED_TRACE(s == shown ? "front" : "back");
    const std::vector<rt::Color>* colors = s->dyeing->LayerColors(Attachment::eDyeingType::Hair, "");
    ASSERT_TRUE(colors);
    EXPECT_NEAR((*colors)[0].r, 0.4f, 1e-5);
    EXPECT_NEAR((*colors)[5].r, 0.15f, 1e-5);
  }
}

TEST_F(SkelAnimLookTest, ALookWithoutPartSkinsChangesOnlyItsColours) {
  PlayerLook look;
  look.useParts = false;
  // Named but not to be worn: with part skins switched off this entry must not reach the skeleton.
  look.skins = {{eSkinPart::clothes, "cloth_01"}};
  // The pick equals the preset's first layer, so the scale is 1 and layer 1 keeps its red of 0.7.
  look.dyes[static_cast<size_t>(eDyeingPartKind::Hair)] = {false, QmColorKind::HAIR, rt::Color(0.8f, 0.4f, 0.2f, 1),
                                                         QmCharColorTable::eApplyKind::Default, 0};
  Control().SetLook(look);
  EXPECT_FALSE(front->IsResetRequested());
  EXPECT_EQ(*front->GetPartsSkinName(Parts::clothes), "");
  EXPECT_NEAR((*front->dyeing->LayerColors(Attachment::eDyeingType::Hair, ""))[1].r, 0.7f, 1e-5);
  EXPECT_TRUE(Control().IsResetAtBackDir);
  // Neither parts nor colours: only the reset flags.
  look.useDye = false;
  // If this pick were applied, layer 1 would drop to 0.7 * 0.5 = 0.35. The unchanged 0.7 shows
  // that the look's switch is respected.
  look.dyes[static_cast<size_t>(eDyeingPartKind::Hair)].compareColor = rt::Color(0.4f, 0.4f, 0.2f, 1);
  Control().SetLook(look);
  EXPECT_NEAR((*front->dyeing->LayerColors(Attachment::eDyeingType::Hair, ""))[1].r, 0.7f, 1e-5);
}

class PetLook : public ICharLook {
 public:
  eQmCharKind GetCharKind() const override { return eQmCharKind::Pet; }
  int32_t GetCharID() const override { return id; }
  int32_t GetCharEolutionLv() const override { return level; }
  // The id matches the one PetData row in SetUp, and the level chooses which of its five skin
  // columns is used.
  int32_t id = 5, level = 1;
};

TEST_F(SkelAnimLookTest, APetWearsTheSkinOfItsEvolutionLevel) {
  // The fixture made these as Character skeletons; the pet part names have entries only after the
  // type is changed and the part entries are prepared again.
  for (SkeletonAnimation* s : {front, back}) {
    s->SkeletonType = SkeletonRenderer::eSkeleton::Pet;
    s->SettingPartsSkinInfo(s->SkeletonType);
  }
  struct Case {
    int level;
    const char* head;
  };
  // The order matters, because a missing skin row leaves the earlier names in place. Level 3 leads
  // to skin 13, which has no row, so head_e4 from level 4 remains; level 5 leads to 99 with the
  // same result. Levels 0 and 6 lie outside 1 to 5 and use the skin of level 1.
  const Case cases[] = {{0, "head_e1"}, {1, "head_e1"}, {6, "head_e1"}, {2, "head_e2"}, {4, "head_e4"},
                        {3, "head_e4"},  // no skin row 13: the skins stay
                        {5, "head_e4"}};  // skin row 99 is missing too
  PetLook look;
  for (const Case& c : cases) {
    look.level = c.level;
    Control().SetLook(look);
    for (SkeletonAnimation* s : {front, back}) EXPECT_EQ(*s->GetPartsSkinName(Parts::PETSKINHEAD), c.head) << c.level;
  }
  // Going back to a level with a row shows that the missing rows did not block later looks, and
  // lets the other two part names be checked as well.
  look.level = 1;
  Control().SetLook(look);
  EXPECT_EQ(*back->GetPartsSkinName(Parts::PETSKINBODYADD02ACC01), "bow_e1");
  EXPECT_EQ(*back->GetPartsSkinName(Parts::PETSKINBODY), "body_e1");
}

// A state's attached skin is worn while it plays and taken off by the next state without one.
TEST_F(SkelAnimLookTest, AStatesAttachedSkinIsWornWhileItPlays) {
  // Ignored, because this call replaces an attached skin that the current state wears and does not
  // put on a first one.
  Control().SetAnimationPartsSkin(static_cast<int>(Parts::attached), "cloth_01");
  EXPECT_EQ(*front->GetPartsSkinName(Parts::attached), "");  // no state wears one yet
  // An empty state name is refused, so the map never gains a key that no state could match.
  Control().SetAttachedSkinAtAniState("", "cloth_01");
  EXPECT_TRUE(Control().AniStateToAttachedSkin.empty());
  Control().SetAttachedSkinAtAniState("sitchairstand01", "cloth_01");
  Control().SetAniState("sitchairstand01");
  EXPECT_EQ(Control().CurrentAttachedSkin, "cloth_01");
  for (SkeletonAnimation* s : {front, back}) EXPECT_EQ(*s->GetPartsSkinName(Parts::attached), "cloth_01");
  // Now that the playing state wears a skin, the same call as at the start takes effect. It
  // bypasses the map, which still holds cloth_01 for this state.
  Control().SetAnimationPartsSkin(static_cast<int>(Parts::attached), "hair_01");
  EXPECT_EQ(*front->GetPartsSkinName(Parts::attached), "hair_01");
  // Set while the state plays: the same request again (no force) puts it on.
  Control().SetAttachedSkinAtAniState("sitchairstand01", "eye_01");
  Control().SetAniState("sitchairstand01");
  EXPECT_EQ(Control().CurrentAttachedSkin, "eye_01");
  EXPECT_EQ(*back->GetPartsSkinName(Parts::attached), "eye_01");
  Control().SetAniState("walk01");
  // walk01 has no entry, so the change of state clears both the remembered name and the part on
  // the skeletons.
  EXPECT_EQ(Control().CurrentAttachedSkin, "");
  EXPECT_EQ(*front->GetPartsSkinName(Parts::attached), "");
  // An empty skin name removes the state's entry instead of storing an empty one.
  Control().SetAttachedSkinAtAniState("sitchairstand01", "");
  EXPECT_TRUE(Control().AniStateToAttachedSkin.empty());
}

TEST_F(SkelAnimLookTest, FrontAndBackNeverShareMeshCacheKeys) {
  Control().InitSkelMeshCashingInfo(true, 4, 321);
  EXPECT_TRUE(front->IsCashingMode);
  // The kind is multiplied by ten and the direction added: 4 gives 40 for the front and 41 for the
  // back. Both skeletons get the same instance id, so this last digit is what keeps their keys
  // apart.
  EXPECT_EQ(front->CashingKind, 40);
  EXPECT_EQ(back->CashingKind, 41);
  EXPECT_EQ(back->CashingInstID, 321);
  Control().SetTintColor(rt::Color(0.5f, 0.5f, 0.5f, 1));
  // Read from the back, which is not the side being shown, to prove that the tint is not limited
  // to the visible skeleton.
  EXPECT_FLOAT_EQ(back->TintColor.r, 0.5f);
}


// A pooled body's skeletons wear the skin of the field it is spawned into.
TEST_F(SkelAnimLookTest, APooledBodyTakesTheSkinOfTheFieldItIsSpawnedInto) {
  auto* objects = rt::GameObject::Create("ObjectManager")->AddComponent<ObjectManager>();
  // The field type has to be set before the spawn message, since the skin is chosen when that
  // message arrives.
  objects->SetCurFieldType(FieldType::Square);
  auto* skin = owner->GetGameObject()->AddComponent<QmSkeletonSkin>();
  // The one entry given a name here. Spawning into the Square field picks it up, and the later
  // spawn into Dovrel does not.
  skin->SettingSkinName[3] = "cloth_01";
  // Stands in for the pool: the message alone makes the component choose the skin, without a real
  // spawn.
  owner->GetGameObject()->SendMessage(rt::PoolMessage::OnSpawned);
  for (SkeletonAnimation* s : {front, back}) {
    EXPECT_EQ(s->initialSkinName, "cloth_01");
    EXPECT_EQ(s->LastInitialSkinName, "cloth_01");
  }
  EXPECT_EQ(Shown(front, "cloth"), "cloth");
  // In the own home the entry is empty: the base skin goes.
  objects->SetCurFieldType(FieldType::Dovrel);
  owner->GetGameObject()->SendMessage(rt::PoolMessage::OnSpawned);
  // The base skin has to be taken off, not merely left unset, because a pooled body still carries
  // what it wore in its last field.
  EXPECT_EQ(Shown(front, "cloth"), "-");
  // A static flag outlives the test, so it is put back to false for the tests that follow.
  QmFieldDepthChecker::ForceFieldOption = false;
}


// Looks picked through the colour table on bodies facing front and back, drawn from the real
// meshes (QM_DOCS_PICTURES names a folder for docs/character-looks.png).
class LooksPictureTest : public SkelAnimLookTest {
 protected:
  void SetUp() override {
    SkelAnimLookTest::SetUp();
    // The body made by the base SetUp sits in the same scene and would otherwise be drawn into the
    // picture.
    owner->GetGameObject()->SetActive(false);
    // The height of 240 is twice the orthographic size of 120 set below, so one world unit covers
    // one pixel and the world origin falls on pixel (240, 120).
    rt::Screen::SetResolution(480, 240);
    rt::ResetRenderTargets();
    rt::GameObject* go = rt::GameObject::Create("camera");
    go->GetTransform()->SetPosition({0, 0, -10});
    camera = go->AddComponent<rt::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(120);
    camera->SetClearFlags(rt::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(rt::Color(0.93f, 0.95f, 0.9f, 1));
    // Two presets per kind; a pick scales the nearer one.
    auto set = [](QmColorKind kind, std::vector<std::pair<rt::Color, rt::Color>> presets) {
      QmCharColorSet s;
      s.ColorKind = kind;
      for (const auto& [base, layer] : presets) {
        QmCharColor c;
        // The first layer is the base that a pick is compared with; the other five share one
        // accent colour.
        c.layerColors = {base, layer, layer, layer, layer, layer};
        s.ColorList.push_back(c);
      }
      return s;
    };
    table->ColorSetList = {
        set(QmColorKind::HAIR, {{{0.45f, 0.28f, 0.15f, 1}, {0.9f, 0.8f, 0.5f, 1}}, {{0.2f, 0.3f, 0.8f, 1}, {0.7f, 0.9f, 1, 1}}}),
        set(QmColorKind::CLOTH, {{{0.3f, 0.7f, 0.4f, 1}, {0.95f, 0.95f, 0.8f, 1}}, {{0.8f, 0.3f, 0.25f, 1}, {1, 0.85f, 0.3f, 1}}}),
        set(QmColorKind::BODY, {{{0.98f, 0.82f, 0.68f, 1}, {0.86f, 0.64f, 0.52f, 1}}}),
        set(QmColorKind::EYE, {{{1, 1, 1, 1}, {0.2f, 0.15f, 0.1f, 1}}}),
    };
    table->ListToDic();
  }
  // Undoes the screen size first and then leaves the tables to the base class, the reverse of the
  // order in SetUp.
  void TearDown() override {
    rt::Screen::Reset();
    SkelAnimLookTest::TearDown();
  }
  SkeletonAnimation* Body(rt::Vector3 at, const PlayerLook& look, bool facingFront, const char* animation) {
    rt::GameObject* go = rt::GameObject::Create("body");
    go->GetTransform()->SetPosition(at);
    auto* o = go->AddComponent<Owner>();
    SkeletonAnimation* f = Skeleton(go, "Front", 0);
    SkeletonAnimation* b = Skeleton(go, "Back", 1);
    for (SkeletonAnimation* s : {f, b}) s->zSpacing = -0.001f;
    o->control.InitAnimControl(o, f, b);
    o->control.SetLook(look);
    // The facing is set before the state, which keeps it because the rows used here exist for both
    // front and back.
    o->control.SetIsDirFront(facingFront);
    o->control.SetAniState(animation);
    return facingFront ? f : b;
  }
  static PlayerLook Dressed(rt::Color hair, rt::Color cloth, const char* hairSkin) {
    PlayerLook look;
    look.skins = {{eSkinPart::hair, hairSkin}, {eSkinPart::face, "eye_01"}, {eSkinPart::clothes, "cloth_01"}};
    // Captures the look by reference and writes into its dye array, so it must not be used after
    // Dressed has returned.
    auto pick = [&look](eDyeingPartKind part, QmColorKind kind, rt::Color c) {
      look.dyes[static_cast<size_t>(part)] = {false, kind, c, QmCharColorTable::eApplyKind::Default, 0};
    };
    pick(eDyeingPartKind::Hair, QmColorKind::HAIR, hair);
    pick(eDyeingPartKind::CA, QmColorKind::CLOTH, cloth);
    pick(eDyeingPartKind::Body, QmColorKind::BODY, {0.98f, 0.82f, 0.68f, 1});
    pick(eDyeingPartKind::Eye, QmColorKind::EYE, {1, 1, 1, 1});
    return look;
  }
  rt::Camera* camera = nullptr;
};

TEST_F(LooksPictureTest, TwoPicksFrontAndBack) {
  // Each pick lies close to one of the two presets of its kind: the warm hair is near the brown
  // one at (0.45, 0.28, 0.15), the cool hair near the blue one at (0.2, 0.3, 0.8), so the two
  // looks exercise different presets.
  const PlayerLook warm = Dressed({0.5f, 0.3f, 0.15f, 1}, {0.85f, 0.3f, 0.25f, 1}, "hair_01");
  const PlayerLook cool = Dressed({0.15f, 0.25f, 0.75f, 1}, {0.3f, 0.75f, 0.4f, 1}, "hair_02");
  // The four bodies stand 120 units apart, at pixel columns 60, 180, 300 and 420 of the 480
  // available, so they do not cover the points sampled between them.
  Body({-180, -80, 0}, warm, true, "stand01");
  Body({-60, -80, 0}, warm, false, "stand01");
  Body({60, -80, 0}, cool, true, "walk01");
  Body({180, -80, 0}, cool, false, "walk01");
  // 12 frames, or 0.2 s, build the meshes and bring the walking pair into mid-step.
  h.Step(12, 1 / 60.0);
  auto shot = rt::ScreenCapture::CaptureCamera(*camera, rt::TextureFormat::RGBA32);
  ASSERT_TRUE(shot);
  // Takes world units from the centre of the view: the warm chest at (-180, -26) is read from
  // pixel (60, 94).
  auto at = [&](int x, int y) { return shot->GetPixel32(240 + x, 120 + y); };
  // The chest (54 above the root) wears the picked cloth: red on the warm look, green on the cool.
  const rt::Color32 warmChest = at(-180, -80 + 54), coolChest = at(60, -80 + 54);
  // A margin of 60 out of 255 tests which colour dominates and leaves room for shading and
  // blending.
  EXPECT_GT(warmChest.r, warmChest.g + 60);
  EXPECT_GT(coolChest.g, coolChest.r + 60);
  // Beside a body is the background.
  EXPECT_NEAR(at(-120, -80 + 54).r, 237, 3);
  // With the variable unset nothing is written, and the pixel checks above are the whole test.
  if (const char* dir = std::getenv("QM_DOCS_PICTURES")) {
    const std::vector<uint8_t> png = shot->EncodeToPNG();
    // WriteAllBytes gives a value that tests false on success, hence ASSERT_FALSE.
    ASSERT_FALSE(rt::WriteAllBytes(std::string(dir) + "/character-looks.png", png.data(), png.size()));
  }
}

}  // namespace
}  // namespace skel_anim_look_test
