// What a character shows around itself: names and titles by display type (players' nicknames
// printed as they stand), lines switching balloon templates, emotions hidden by the next state,
// idea lines of the player's avatar, the edge sides of viewport points, and buff effects parked
// until a body exists and repeated at their interval.

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "../../character_field_fixture.h"
#include "build_paths.h"
#include "characters/actions/qm_character_field_actions.h"
#include "characters/control/qm_skel_anim_control.h"
#include "skeletal/skeleton/skeleton.h"
#include "characters/titles/qm_character_titles.h"
#include "characters/titles/qm_context_characters.h"
#include "context/client_data.h"
#include "context/field/qm_field_world.h"
#include "context/social/cd_profile_greeting.h"
#include "context/user/cd_user.h"
#include "context/option/cd_game_option.h"
#include "context/profile/cd_profile.h"
#include "field/grid/constants.h"
#include "gamedata/items/buff_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/pet_data.h"
#include "gamedata/world/idea_script.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/pool/spawn_pool.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/screen.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/balloons/qm_ui_balloons.h"

namespace character_titles_test {
namespace {

using character_field::CharacterFieldTest;
using eDisplay = QmObjectHandler::eDisplay;
using Kind = QmCharacterTitles::eDialogKind;
using ePrefab = QmUIWindowBalloonDialog::ePrefabKind;
namespace GD = Quenmar::GameData;

// A field world whose answers are plain fields. The tests keep the shared pointer that was
// installed, so changing a field takes effect without installing the world again. By default the
// field stands, nobody is editing and the field has no special type.
struct FieldWorld : QmNoFieldWorld {
  bool HasObjectManager() const override { return hasObjectManager; }
  bool hasObjectManager = true;
  bool IsEditMode() const override { return editMode; }
  FieldType CurFieldType() const override { return fieldType; }
  bool editMode = false;
  FieldType fieldType = FieldType::None;
};

// Records effect calls as text instead of drawing them, so a test can compare both the calls and
// their order with a list of strings.
struct Effects : IQmCharacterBuffEffects {
  std::vector<std::string> log;
  // The flags are appended in a fixed order. The name "glow" with rotate but not follow gives "add
  // glow rotate", and a pet effect that follows ends in "follow pet". The result is true for
  // whatever is asked, so callers see each effect as added.
  bool AddBuffEffect(QmSkelAnimControl&, const std::string& name, bool follow, bool rotate, eKind kind) override {
    log.push_back("add " + name + (follow ? " follow" : "") + (rotate ? " rotate" : "") + (kind == PetBuff ? " pet" : ""));
    return true;
  }
  void DespawnEffects(QmSkelAnimControl&, eKind kind) override { log.push_back(kind == PetBuff ? "clear pet" : "clear"); }
};

class CharacterTitlesTest : public CharacterFieldTest {
 protected:
  // Returns one SQL script in which the tables are created before rows go into them. Item 501
  // leads to buff 54 with a repeating effect, 502 to buff 10 with interval 0, 503 to buff 8
  // without an effect name, and 504 to no buff. The idea table has a single row, so whichever idea
  // is picked, its text is known.
  std::string ExtraTables() const override {
    return GD::DBC_CreateTableSql(GD::DBC_IdeaScript::TableInfo()) +
           GD::DBC_CreateTableSql(GD::DBC_BuffDesc::TableInfo()) +
           GD::DBC_CreateTableSql(GD::DBC_ItemData::TableInfo()) +
           GD::DBC_CreateTableSql(GD::DBC_PetData::TableInfo()) +
           "INSERT INTO IdeaScript (IdeaId, Desc_Kor, Desc_Eng, Desc_Jpn, RemoveTime, IsTestData) VALUES"
           " (1, 'hmm', 'hmm', 'hmm', 4, 0);"
           "INSERT INTO BuffDesc (Value, BuffType, BuffAddEffName, BuffAddEffUseFollow, BuffAddEffUseRot,"
           " BuffAddEffInterval) VALUES (54, 26, 'sparkle', 1, 0, 150), (10, 26, 'glow', 0, 1, 0), (8, 1, '', 0, 0, 0);"
           "INSERT INTO ItemData (ItemId, BuffDesc) VALUES (501, '54'), (502, '10'), (503, '8'), (504, NULL);"
           "INSERT INTO PetData (PetId, PBPBuffTypeEffName) VALUES (9, 'paws');";
  }
  // The base fixture comes first, and the templates object has to exist before Template is called,
  // since it becomes the parent of what Template creates. The option store is reset here as well
  // as in TearDown, so a test does not inherit a switched-off title from an earlier one.
  void SetUp() override {
    CharacterFieldTest::SetUp();
    rt::Screen::SetResolution(1280, 720);
    QmLocalOptionStore::ResetForTests();
    Field({"........", "........", "........", "........"});
    world = std::make_shared<FieldWorld>();
    FieldWorldSeam().Install(world);
    CharacterBuffEffectsSeam().Install(effects);
    templates = rt::GameObject::Create("Templates");
    // Templates created under an inactive parent are inactive in the scene, so they serve as
    // sources for copies without showing up as balloons.
    templates->SetActive(false);
    rt::GameObject* go = rt::GameObject::Create("UI_Dialog");
    auto* pool = go->AddComponent<rt::SpawnPool>();
    mgr = go->AddComponent<QmUIGlobalDialogMgr>();
    mgr->DialogPool = pool;
    mgr->Dialog_01 = Template("UI_Dialog_01.template");
    mgr->Dialog_02 = Template("UI_Dialog_02.template");
  }
  // Puts back the static state that tests change: the dialog manager, the options, the screen and
  // the tutorial flag. The base fixture is torn down last, in the reverse of SetUp.
  void TearDown() override {
    QmUIGlobalDialogMgr::Reset();
    QmLocalOptionStore::ResetForTests();
    rt::Screen::Reset();
    Constants::IsStartTutorial = false;
    CharacterFieldTest::TearDown();
  }
  // A file that cannot be read is compiled as empty text. When compiling fails, the error is
  // reported as a test failure and null is returned, so SetUp still runs to its end.
  rt::GameObject* Template(const char* name) {
    auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/windows/UI/" + name);
    std::string error;
    auto data = rt::TemplateData::Compile(name, text ? *text : "", nullptr, &error);
    EXPECT_TRUE(data) << error;
    return data ? data->Instantiate(templates) : nullptr;
  }
  // A missing label gives "?", which keeps it apart from a label that exists but is empty. The
  // tests use the empty string to mean a hidden name.
  static std::string NameOf(QmUIWindowBalloonDialog* b) { return b->Label_Name ? b->Label_Name->text() : "?"; }
  static std::string TitleOf(QmUIWindowBalloonDialog* b) { return b->Label_Title ? b->Label_Title->text() : "?"; }

  // The field camera and the UI camera, 60 UI units to a field unit.
  static void Cameras() {
    ASSERT_TRUE(rt::LayerMask::RegisterLayer(9, "Field"));
    // The field camera looks at (10, 20), so that field point falls on (0, 0) in the UI. The
    // position checks below subtract these two numbers.
    Camera("field", 9, {10, 20, -10}, 5);
    // The scale comes from the two view heights: 2 x 300 UI units cover the same screen as 2 x 5
    // field units, and 600 / 10 = 60.
    Camera("ui", 5, {0, 0, -100}, 300);
  }
  static void Camera(const char* name, int layer, rt::Vector3 at, float size) {
    rt::GameObject* go = rt::GameObject::Create(name);
    go->GetTransform()->SetPosition(at);
    auto* c = go->AddComponent<rt::Camera>();
    c->SetOrthographic(true);
    c->SetOrthographicSize(size);
    // The mask is a bit set with one bit per layer, so each camera sees just its own layer: layer
    // 9 gives 512 and layer 5 gives 32.
    c->SetCullingMask(1 << layer);
  }
  // Bodies over the sample skeletons with the balloon's bone taken out.
  void BodiesWithoutTheBalloonBone() {
    std::vector<std::shared_ptr<QmSpine::SkeletonDataAsset>> assets;
    // Matches the comma before the bone's entry as well, so the list stays valid JSON once the
    // entry is gone. This needs the name to be the entry's first key, another entry in front of
    // it, and no nested braces inside it.
    const std::regex bone(R"(,\s*\{\s*"name"\s*:\s*"UI_Cinfo"[^}]*\})");
    for (const char* name : {"Char_Front.json", "Char_Back.json"}) {
      auto text = std::dynamic_pointer_cast<rt::TextAsset>(sample_->bundle->LoadAsset(name));
      ASSERT_TRUE(text);
      QmSpine::SkeletonJson reader(sample_->loader.get());
      auto asset = std::make_shared<QmSpine::SkeletonDataAsset>(name);
      asset->spriteCollection = sample_->collection;
      asset->skeletonData = reader.ReadSkeletonDataText(std::regex_replace(text->Text(), bone, ""),
                                                        QmSpine::SkeletonData::eDataKind::Normal, "char_sample", "Char");
      ASSERT_TRUE(asset->skeletonData);
      // A pattern that matches nothing would leave the text as it was, without an error. This
      // check makes sure the bone is really gone before a test relies on its absence.
      ASSERT_FALSE(asset->skeletonData->FindBone(QmCharacterTitles::kBalloonBone));
      assets.push_back(asset);
    }
    // Has to happen before a test creates its character, as bodies come from whatever is installed
    // at that time.
    CharacterBodiesSeam().Install(std::make_shared<character_field::SampleBodies>(std::move(assets)));
  }

  std::shared_ptr<FieldWorld> world;
  std::shared_ptr<Effects> effects = std::make_shared<Effects>();
  rt::GameObject* templates = nullptr;
  QmUIGlobalDialogMgr* mgr = nullptr;
};

TEST_F(CharacterTitlesTest, TitlesShowByDisplayTypeAndOtherPlayersNamesPrintAsTheyStand) {
  struct Case {
    const char* name;
    eDisplay display;
    bool unique;
    bool balloon;
    std::string shownName, shownTitle;
  };
  // An opening bracket in a player's nickname is written as "[[]", so "[ff0000]Rose" is printed
  // and not taken as a colour code. The plaza title is passed through as it is, while the visiting
  // avatar shows no title at all.
  const std::vector<Case> cases = {
      {"visiting avatar", eDisplay::VisitChar, false, true, "[[]ff0000]Rose", ""},
      {"plaza player", eDisplay::SquareChar, false, true, "[[]ff0000]Rose", "[b]Best"},
      {"friend not the room's", eDisplay::Friend, false, false, "", ""},
      {"NPC", eDisplay::Npc, false, false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QmObjectHandler* h = Character({1, 1}, c.display, c.unique);
    QmCharacterTitles& t = h->Titles();
    t.CustomChar_NickName = "[ff0000]Rose";
    t.CustomChar_Title = "[b]Best";
    t.ShowTitle();
    QmUIWindowBalloonDialog* b = t.BalloonDialog();
    ASSERT_EQ(b != nullptr, c.balloon);
    if (b) {
      EXPECT_EQ(NameOf(b), c.shownName);
      EXPECT_EQ(TitleOf(b), c.shownTitle);
      EXPECT_EQ(t.LastSettingName(), c.shownName);
      // Edit mode hides the title again.
      world->editMode = true;
      // The balloon itself stays and only its text is emptied, which is why the same pointer can
      // still be read afterwards.
      t.ShowTitle();
      EXPECT_EQ(NameOf(b), "");
      EXPECT_FALSE(t.LastSettingName().has_value());
      world->editMode = false;
    }
    // Destroyed at once, so that the next case starts on the same cell without a leftover
    // character.
    rt::Object::DestroyImmediate(h->GetGameObject());
  }
}

TEST_F(CharacterTitlesTest, TheOwnAvatarShowsItsNameAsSoonAsItsBodyStandsInItsOwnColourInSharedSpaces) {
  CDUser* me = ClientData::MyUser();
  ASSERT_NE(me, nullptr);
  // The profile is filled before the avatar is created, because the spawn itself writes the name
  // and the test makes no ShowTitle call.
  me->Profile = std::make_shared<CDProfile>();
  me->Profile->SetNickName("[ff0000]Me");
  me->Profile->SetTitle("Gardener");
  struct Case {
    const char* name;
    FieldType field;
    rt::Color color;
  };
  // These are 183, 227 and 60 out of 255, written with enough digits for the exact comparison with
  // the label's colour.
  const rt::Color own{0.7176471f, 0.8901961f, 0.23529412f, 1};
  const std::vector<Case> cases = {
      {"at home", FieldType::None, rt::Color::White()},
      {"in the plaza", FieldType::Square, own},
      {"in the guild square", FieldType::Association, own},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world->fieldType = c.field;
    QmObjectHandler* mine = Character({1, 1}, eDisplay::MyChar, true);
    QmUIWindowBalloonDialog* b = mine->Titles().BalloonDialog();
    ASSERT_NE(b, nullptr) << "nothing but the spawn ran";
    EXPECT_EQ(NameOf(b), "[[]ff0000]Me");
    EXPECT_EQ(TitleOf(b), "Gardener");
    ASSERT_TRUE(b->Label_Name);
    EXPECT_EQ(b->Label_Name->color(), c.color);
    rt::Object::DestroyImmediate(mine->GetGameObject());
  }
  // The option off keeps the spawned avatar's balloon empty.
  world->fieldType = FieldType::None;
  QmLocalOptionStore::Get().GameOption().SetTitle_Show(false);
  QmObjectHandler* mine = Character({1, 1}, eDisplay::MyChar, true);
  // With the option off, either no balloon or one with an empty name is accepted. The check after
  // this block covers both outcomes, as no name may have been set.
  if (QmUIWindowBalloonDialog* b = mine->Titles().BalloonDialog()) {
    EXPECT_EQ(NameOf(b), "");
  }
  EXPECT_FALSE(mine->Titles().LastSettingName().has_value());
}

TEST_F(CharacterTitlesTest, AnAvatarSpawnedBeforeItsFieldShowsItsNameOnceTheFieldStandsAndRecoloursInThePlaza) {
  CDUser* me = ClientData::MyUser();
  ASSERT_NE(me, nullptr);
  me->Profile = std::make_shared<CDProfile>();
  me->Profile->SetNickName("Me");
  // The avatar is spawned while the world reports no object manager, so its name has to wait.
  world->hasObjectManager = false;
  QmObjectHandler* mine = Character({1, 1}, eDisplay::MyChar, true);
  Frames(1);
  EXPECT_FALSE(mine->Titles().LastSettingName().has_value()) << "no name before the field";
  world->hasObjectManager = true;
  // One frame is enough for the avatar to notice the field by itself; nothing here asks for the
  // title.
  Frames(1);
  QmUIWindowBalloonDialog* b = mine->Titles().BalloonDialog();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(NameOf(b), "Me");
  EXPECT_EQ(b->Label_Name->color(), rt::Color::White());
  world->fieldType = FieldType::Square;
  Frames(1);
  // The change of field type alone recolours the name, again within a single frame.
  EXPECT_EQ(mine->Titles().BalloonDialog()->Label_Name->color(), mine->Titles().SquareMyCharNameColor);
  // A hidden avatar stays nameless when the field changes kind.
  mine->SetIsObjectActive(false);
  world->fieldType = FieldType::None;
  Frames(1);
  EXPECT_FALSE(mine->Titles().LastSettingName().has_value());
}

// Hiding the avatar's handler hides its name; showing it brings the name back. The edit mode
// hides both; its end and the handler shown again bring the name back, in either order.
TEST_F(CharacterTitlesTest, TheNameComesBackAfterTheEditModeAndAfterTheAvatarIsShownAgain) {
  CDUser* me = ClientData::MyUser();
  ASSERT_NE(me, nullptr);
  me->Profile = std::make_shared<CDProfile>();
  me->Profile->SetNickName("Me");
  QmObjectHandler* mine = Character({1, 1}, eDisplay::MyChar, true);
  mine->DespawnAtInActive = false;
  Frames(1);
  ASSERT_EQ(mine->Titles().LastSettingName(), "Me");
  // Hidden and shown again outside the edit mode.
  mine->GetGameObject()->SetActive(false);
  Frames(1);
  mine->GetGameObject()->SetActive(true);
  Frames(1);
  EXPECT_EQ(mine->Titles().LastSettingName(), "Me");
  // Both orders start with edit mode on and the avatar hidden. With showFirst the avatar is shown
  // a frame before edit mode ends, so it first appears while names are still off. Otherwise both
  // changes fall into the same frame.
  for (bool showFirst : {false, true}) {
    SCOPED_TRACE(showFirst ? "shown, then the edit mode ends" : "the edit mode ends, then shown");
    world->editMode = true;
    mine->GetGameObject()->SetActive(false);
    Frames(1);
    // With both reasons for hiding in force the name must be unset, so that finding it again at
    // the end proves it was restored.
    EXPECT_FALSE(mine->Titles().LastSettingName().has_value());
    if (showFirst) mine->GetGameObject()->SetActive(true);
    Frames(1);
    world->editMode = false;
    if (!showFirst) mine->GetGameObject()->SetActive(true);
    Frames(1);
    ASSERT_NE(mine->CharObj(), nullptr);
    EXPECT_EQ(mine->Titles().LastSettingName(), "Me");
  }
}

TEST_F(CharacterTitlesTest, TheTitleSwitchReachesEveryTitledCharacter) {
  QmObjectHandler* visitor = Character({1, 1}, eDisplay::VisitChar);
  QmObjectHandler* player = Character({2, 2}, eDisplay::SquareChar);
  visitor->Titles().CustomChar_NickName = player->Titles().CustomChar_NickName = "Rose";
  visitor->Titles().ShowTitle();
  player->Titles().ShowTitle();
  // A static call that works on characters across the room, without a ShowTitle on each of them.
  QmCharacterTitles::SetActiveTitleAll(false);
  EXPECT_EQ(NameOf(visitor->Titles().BalloonDialog()), "");
  EXPECT_EQ(NameOf(player->Titles().BalloonDialog()), "Rose") << "plaza players are not titled characters";
  QmCharacterTitles::SetActiveTitleAll(true);
  // The nickname survived the switch, so turning titles back on brings the name back without
  // setting it again.
  EXPECT_EQ(NameOf(visitor->Titles().BalloonDialog()), "Rose");
}

TEST_F(CharacterTitlesTest, AnIdeaLineUsesTheSecondTemplateAndANormalLineAfterItKeepsTheName) {
  QmObjectHandler* h = Character({1, 1}, eDisplay::VisitChar);
  QmCharacterTitles& t = h->Titles();
  t.CustomChar_NickName = "Rose";
  t.ShowTitle();
  // Idea lines need the other template, so the balloon is replaced and any pointer fetched earlier
  // is out of date. That is why the test asks for BalloonDialog again after each change of kind.
  t.SetDialogText(Kind::Idea, "an idea", 3, nullptr);
  QmUIWindowBalloonDialog* idea = t.BalloonDialog();
  ASSERT_NE(idea, nullptr);
  EXPECT_EQ(idea->PrefabKind, ePrefab::Dialog02);
  t.SetDialogText(Kind::Normal, "hello", 3, nullptr);
  QmUIWindowBalloonDialog* normal = t.BalloonDialog();
  ASSERT_NE(normal, nullptr);
  EXPECT_EQ(normal->PrefabKind, ePrefab::Dialog01);
  // The name was set on a balloon that has since been replaced twice, so it must have been carried
  // over to the new one.
  EXPECT_EQ(NameOf(normal), "Rose");
  EXPECT_EQ(normal->Label_Dialog->text(), "hello");
  EXPECT_EQ(mgr->UsedBalloonList.size(), 1u) << "the idea balloon went back";

  // Ideas are dropped for a handler that ignores them.
  h->SpawnOption |= QmObjectHandler::IgnoreDialogIdea;
  t.SetDialogText(Kind::Idea, "dropped", 3, nullptr);
  // The dropped idea must not swap the balloon either: the pointer and the text both stay as they
  // were.
  EXPECT_EQ(t.BalloonDialog(), normal);
  EXPECT_EQ(normal->Label_Dialog->text(), "hello");
}

TEST_F(CharacterTitlesTest, AnEmotionIsHiddenByTheNextStateChangeNotByItsDuration) {
  QmObjectHandler* h = Character({1, 1}, eDisplay::Npc);
  QmCharacterTitles& t = h->Titles();
  t.SetDialogEmotion(Kind::Emotion, "emo_smile", 0.1f);
  QmUIWindowBalloonDialog* b = t.BalloonDialog();
  ASSERT_NE(b, nullptr);
  ASSERT_TRUE(b->EmotionBalloon);
  EXPECT_TRUE(b->EmotionBalloon->ActiveSelf());
  // At 0.02 seconds a frame this is 0.6 seconds, six times the duration passed in, and the emotion
  // is still shown.
  Frames(30);
  EXPECT_TRUE(b->EmotionBalloon->ActiveSelf());
  // The change of state hides the emotion within the call itself, as no frame runs before the
  // check.
  h->CharObj()->GetSkelAnimControl()->SetAniState("walk01");
  EXPECT_FALSE(b->EmotionBalloon->ActiveSelf());
  // The listener went with it: a new emotion stays over further changes until the next one.
  t.SetDialogEmotion(Kind::Emotion, "emo_sad", 0);
  EXPECT_TRUE(b->EmotionBalloon->ActiveSelf());
  // The second emotion has duration 0 and also stays until a state change, so hiding works anew
  // for each emotion.
  h->CharObj()->GetSkelAnimControl()->SetAniState("stand01");
  EXPECT_FALSE(b->EmotionBalloon->ActiveSelf());
}

// An idea needs four things together: the room's own avatar, a random change of state, a stand as
// the state before, and no start tutorial. The two stand cases meet them all, and the remaining
// cases each break one.
TEST_F(CharacterTitlesTest, OnlyTheRoomsOwnAvatarLeavingAStandForARandomIdleGetsAnIdea) {
  QmObjectHandler* mine = Character({1, 1}, eDisplay::MyChar, true);
  QmObjectHandler* npc = Character({2, 2}, eDisplay::Npc);
  // Makes sure the handler created as unique is the one registered for the room before the cases
  // build on it.
  ASSERT_EQ(QmObjectHandler::UniqueRoomCharHandler(), mine);
  struct Case {
    const char* name;
    QmObjectHandler* who;
    eSkelAnimEvent event;
    const char* previous;
    bool tutorial;
    bool idea;
  };
  const std::vector<Case> cases = {
      {"own avatar from stand01", mine, eSkelAnimEvent::WithRandom, "stand01", false, true},
      {"own avatar from stand02", mine, eSkelAnimEvent::WithRandom, "stand02", false, true},
      {"from a walk", mine, eSkelAnimEvent::WithRandom, "walk01", false, false},
      {"a chained state", mine, eSkelAnimEvent::CompleteNext, "stand01", false, false},
      {"during the start tutorial", mine, eSkelAnimEvent::WithRandom, "stand01", true, false},
      {"an NPC", npc, eSkelAnimEvent::WithRandom, "stand01", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Constants::IsStartTutorial = c.tutorial;
    // Removes the balloon left by the case before. Without this, the walk case would still find
    // the idea shown by the stand02 case.
    c.who->Titles().SetHideBallonDialog(true);
    // The event is delivered directly with a chosen previous state, so the result does not depend
    // on the timing of a real random idle.
    c.who->CharObj()->OnSkelAnimEvent(c.event, c.previous, "idle01");
    QmUIWindowBalloonDialog* b = c.who->Titles().BalloonDialog();
    EXPECT_EQ(b != nullptr, c.idea);
    if (b) {
      EXPECT_EQ(b->PrefabKind, ePrefab::Dialog02);
      EXPECT_EQ(b->Label_Dialog->text(), "hmm");
    }
  }
}

TEST_F(CharacterTitlesTest, TheBalloonStandsOnTheSampleSkeletonsBoneOverTheHead) {
  ASSERT_NO_FATAL_FAILURE(Cameras());
  QmObjectHandler* h = Character({1, 1}, eDisplay::VisitChar);
  QmCharacterTitles& t = h->Titles();
  t.CustomChar_NickName = "Rose";
  t.ShowTitle();
  QmUIWindowBalloonDialog* b = t.BalloonDialog();
  ASSERT_NE(b, nullptr);
  h->GetGameObject()->GetTransform()->SetPosition({11, 19, 0});
  Frames(1);
  QmSpine::SkeletonAnimation* skeleton = h->CharObj()->GetSkelAnimControl()->CurrentSkeleton();
  ASSERT_TRUE(skeleton && skeleton->skeleton());
  const QmSpine::Bone* top = skeleton->skeleton()->FindBone(QmCharacterTitles::kBalloonBone);
  const QmSpine::Bone* head = skeleton->skeleton()->FindBone("head");
  ASSERT_TRUE(top && head);
  EXPECT_GT(top->worldY, head->worldY) << "the bone stands over the head";
  // The bone's worldX and worldY are relative to the skeleton, so they pass through the body's
  // transform to become a field position.
  const rt::Vector3 at = skeleton->GetTransform()->TransformPoint(rt::Vector3{top->worldX, top->worldY, 0});
  // Field position to UI position: subtract the camera's centre and multiply by 60. A bone at x =
  // 11 would put the balloon at 60.
  EXPECT_NEAR(b->GetTransform()->Position().x, (at.x - 10) * 60, 1e-2);
  EXPECT_NEAR(b->GetTransform()->Position().y, (at.y - 20) * 60, 1e-2);
  // The feet stand at height 19, which is (19 - 20) x 60 = -60 in the UI.
  EXPECT_GT(b->GetTransform()->Position().y, -60) << "over the feet";
  // A title anchor does not move a balloon that has its bone.
  rt::GameObject* anchor = rt::GameObject::Create("title anchor");
  anchor->GetTransform()->SetPosition({9, 20, 0});
  t.TitleTransform = rt::Ref<rt::Transform>(anchor->GetTransform());
  Frames(1);
  // The anchor at x = 9 would pull the balloon to -60. It stays over the bone, so the bone takes
  // precedence.
  EXPECT_NEAR(b->GetTransform()->Position().x, (at.x - 10) * 60, 1e-2);
}

TEST_F(CharacterTitlesTest, AfterTheFrameTheBalloonStandsFourUnitsOverItsAnchorOnTheUi) {
  ASSERT_NO_FATAL_FAILURE(Cameras());
  // The bodies are replaced before the character is created, so that its skeleton has no balloon
  // bone and the position falls back to the handler.
  ASSERT_NO_FATAL_FAILURE(BodiesWithoutTheBalloonBone());
  QmObjectHandler* h = Character({1, 1}, eDisplay::VisitChar);
  QmCharacterTitles& t = h->Titles();
  t.CustomChar_NickName = "Rose";
  t.ShowTitle();
  QmUIWindowBalloonDialog* b = t.BalloonDialog();
  ASSERT_NE(b, nullptr);
  h->GetGameObject()->GetTransform()->SetPosition({11, 19, 0});
  Frames(1);
  // The handler stands at x = 11, and (11 - 10) x 60 = 60.
  EXPECT_NEAR(b->GetTransform()->Position().x, 60, 1e-3);
  EXPECT_NEAR(b->GetTransform()->Position().y, 180, 1e-3);  // (19 + 4 - 20) x 60
  rt::GameObject* anchor = rt::GameObject::Create("title anchor");
  anchor->GetTransform()->SetPosition({9, 20, 0});
  t.TitleTransform = rt::Ref<rt::Transform>(anchor->GetTransform());
  Frames(1);
  // The anchor now replaces the handler's position: (9 - 10) x 60 = -60 across and (20 + 4 - 20) x
  // 60 = 240 up.
  EXPECT_NEAR(b->GetTransform()->Position().x, -60, 1e-3);
  EXPECT_NEAR(b->GetTransform()->Position().y, 240, 1e-3);
}

// The smallest object that an eating action accepts: it sits at the origin, has no area object,
// reserves nothing and ignores the characters reported to it.
struct Table : IQmCharacterActionObject {
  rt::Vector3 WorldPosition() const override { return {}; }
  QmFieldDepthChecker* AreaObject() const override { return nullptr; }
  bool IsReserveUseItem() const override { return false; }
  bool IsFarmingActionRowStand() const override { return false; }
  void AddFarmingActionChar(QmObjectChar*) override {}
  void RemoveFarmingActionChar(QmObjectChar*) override {}
};

TEST_F(CharacterTitlesTest, TheVisitedFriendEatingAlongSaysOneOfTheHostsLinesAsWritten) {
  CDUser* me = ClientData::MyUser();
  ASSERT_NE(me, nullptr);
  if (!me->Greeting) me->Greeting = std::make_shared<CDProfileGreeting>();
  // The list holds one line, so a random pick from it has a known result. The bracket at its start
  // shows that greetings are escaped like nicknames.
  me->Greeting->m_VisitMsg[CDProfileGreeting::FSEATFOOD] = {"[ff0000]yum"};
  QmObjectHandler* mine = Character({1, 1}, eDisplay::MyChar, true);
  QmObjectHandler* host = Character({5, 2}, eDisplay::Friend, true);
  ASSERT_TRUE(mine->Actions().FoodAction(std::make_shared<Table>(), "stand01", true, "", host));
  QmUIWindowBalloonDialog* b = host->Titles().BalloonDialog();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->Label_Dialog->text(), "[[]ff0000]yum");
  // The eater's balloon carries only its name.
  QmUIWindowBalloonDialog* eater = mine->Titles().BalloonDialog();
  ASSERT_NE(eater, nullptr);
  // The two characters must have separate balloons, otherwise the next check would read the host's
  // line.
  ASSERT_NE(eater, b);
  EXPECT_EQ(eater->Label_Dialog->text(), "") << "the eater says nothing";
}

// The sides are 1 for above, 2 for left, 3 for right, 4 for below and 0 for on screen. The limits
// lie at -0.1 and 1.1 across and at -0.1 and 0.93 up, and a point exactly on a limit still gives
// 0. When a point is outside both ways, as (1.2, 2.0) is, the horizontal side wins.
TEST(CharacterEdgeSides, ViewportPointsGiveTheirSideAndTheEdgesCountAsOnScreen) {
  struct Case {
    float x, y;
    int32_t side;
  };
  const std::vector<Case> cases = {
      {0.5f, 0.5f, 0}, {0.5f, 0.95f, 1}, {0.5f, -0.2f, 4}, {-0.2f, 0.5f, 2}, {1.2f, 0.5f, 3},
      {1.1f, 0.5f, 0}, {-0.1f, 0.5f, 0}, {0.5f, 0.93f, 0}, {0.5f, -0.1f, 0}, {1.2f, 2.0f, 3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(QmCharacterTitles::SideOfViewport({c.x, c.y, 0}), c.side) << c.x << ", " << c.y;
}

TEST_F(CharacterTitlesTest, BuffEffectsWaitForTheBodyAndRepeatAtTheirInterval) {
  rt::GameObject* go = rt::GameObject::Create("handler");
  // The object is inactive while the handler is added and set up, so no body exists yet and the
  // buff lists have to be parked.
  go->SetActive(false);
  auto* h = go->AddComponent<QmObjectHandler>();
  h->DisplayType = eDisplay::Npc;
  h->DisplayNpcID = 7;
  QmCharacterTitles& t = h->Titles();
  t.UpdateEffectBuff({502}, {});
  t.UpdateEffectBuff({501, 503, 504, 599}, {9});  // replaces the parked lists
  EXPECT_EQ(t.SpawnEffectBuffItemIDList(), (std::vector<int32_t>{501, 503, 504, 599}));
  EXPECT_TRUE(effects->log.empty());
  go->SetActive(true);  // spawns the body
  ASSERT_NE(h->CharObj(), nullptr);
  EXPECT_TRUE(t.SpawnEffectBuffItemIDList().empty());
  // Both parked lists are emptied once they are applied, so a later spawn does not apply them a
  // second time.
  EXPECT_TRUE(t.SpawnEffectPetIDList().empty());
  // 599 has no row; 503's buff has no bone effect and 504 no buff at all, so both are listed
  // with nothing drawn; no pet effect while items are listed.
  EXPECT_EQ(effects->log, (std::vector<std::string>{"clear", "clear pet", "add sparkle follow"}));
  EXPECT_EQ(t.EffectBuffItemIDList(), (std::vector<int32_t>{501, 503, 504}));
  ASSERT_EQ(t.IntervalEffectBuffList().size(), 1u);
  // The table's interval counts hundredths of a second: 150 becomes 1.5.
  EXPECT_FLOAT_EQ(t.IntervalEffectBuffList()[0].Interval, 1.5f);

  effects->log.clear();
  // 70 frames of 0.02 seconds stop just short of the 1.5 second interval. The 6 frames that follow
  // bring the total to 1.52 and trigger one repeat.
  Frames(70);  // 1.4 s
  EXPECT_TRUE(effects->log.empty());
  Frames(6);
  EXPECT_EQ(effects->log, (std::vector<std::string>{"add sparkle follow"}));

  // An item with interval 0 shows once; pets show only without items.
  effects->log.clear();
  t.UpdateEffectBuff({502}, {9});
  EXPECT_EQ(effects->log, (std::vector<std::string>{"clear", "clear pet", "add glow rotate"}));
  // The new lists replace the old ones completely, so the repeating effect of item 501 ends here
  // too.
  EXPECT_TRUE(t.IntervalEffectBuffList().empty());
  effects->log.clear();
  // The pet is listed twice but gets one effect and one entry, so duplicates are dropped.
  t.UpdateEffectBuff({}, {9, 9});
  EXPECT_EQ(effects->log, (std::vector<std::string>{"clear", "clear pet", "add paws follow pet"}));
  EXPECT_EQ(t.PetEffectBuffList(), (std::vector<int32_t>{9}));
}

TEST_F(CharacterTitlesTest, TheContextsBuffsReachOnlyTheRoomsOwnAvatar) {
  auto contexts = MakeContextCharacters();
  QmObjectHandler* npc = Character({1, 1}, eDisplay::Npc);
  // An NPC is present but is not the room's own avatar, so the call reports false and the NPC's
  // list stays empty.
  EXPECT_FALSE(contexts->RoomCharUpdateEffectBuff({501}, {}));
  EXPECT_TRUE(npc->Titles().EffectBuffItemIDList().empty());
  QmObjectHandler* mine = Character({2, 2}, eDisplay::MyChar, true);
  EXPECT_TRUE(contexts->RoomCharUpdateEffectBuff({501}, {}));
  EXPECT_EQ(mine->Titles().EffectBuffItemIDList(), (std::vector<int32_t>{501}));
  // Only the last entry is compared, because applying buffs writes its clear calls to the log
  // first.
  EXPECT_EQ(effects->log.back(), "add sparkle follow");
}

// A worn title renames the room's own avatar at once, unless names are switched off; a hidden
// avatar shows no name until it is shown, and then the new title.
TEST_F(CharacterTitlesTest, ATitleChangeRenamesTheShownRoomAvatarAndAHiddenOneOnceShown) {
  CDUser* me = ClientData::MyUser();
  ASSERT_NE(me, nullptr);
  me->Profile = std::make_shared<CDProfile>();
  me->Profile->SetNickName("[b]Me");
  me->Profile->SetTitle("Old");
  auto contexts = MakeContextCharacters();
  contexts->RoomCharShowTitle();  // no avatar yet: nothing to rename
  QmObjectHandler* npc = Character({2, 2}, eDisplay::Npc);
  QmObjectHandler* mine = Character({1, 1}, eDisplay::MyChar, true);
  mine->DespawnAtInActive = false;
  QmUIWindowBalloonDialog* b = mine->Titles().BalloonDialog();
  ASSERT_NE(b, nullptr);
  ASSERT_EQ(TitleOf(b), "Old");
  me->Profile->SetTitle("Gardener");
  contexts->RoomCharShowTitle();
  // The name is written again together with the title and is escaped as before.
  EXPECT_EQ(NameOf(mine->Titles().BalloonDialog()), "[[]b]Me");
  EXPECT_EQ(TitleOf(mine->Titles().BalloonDialog()), "Gardener");
  // The NPC stands in the same room and gets no balloon from the call.
  EXPECT_EQ(npc->Titles().BalloonDialog(), nullptr);

  QmLocalOptionStore::Get().GameOption().SetTitle_Show(false);
  // The profile takes the new title while names are off. The label stays empty for now, and the
  // title appears at the end of the test.
  me->Profile->SetTitle("Poet");
  contexts->RoomCharShowTitle();
  EXPECT_EQ(TitleOf(mine->Titles().BalloonDialog()), "") << "names switched off";
  // Switched on again before the avatar is hidden, so the unset title below comes from the hiding
  // and not from the option.
  QmLocalOptionStore::Get().GameOption().SetTitle_Show(true);

  mine->SetIsObjectActive(false);
  contexts->RoomCharShowTitle();
  EXPECT_FALSE(mine->Titles().LastSettingTitle().has_value()) << "hidden";
  mine->SetIsObjectActive(true);
  // Showing the avatar is enough: it reads the current profile, so "Poet" appears without another
  // call to RoomCharShowTitle.
  EXPECT_EQ(TitleOf(mine->Titles().BalloonDialog()), "Poet");
}

}  // namespace
}  // namespace character_titles_test
