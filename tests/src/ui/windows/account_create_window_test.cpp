// The account creation window: the nickname typed on the touch keyboard, checked by the name
// rules and then by the loopback server, refused and then accepted; the tree buttons' names, the
// tree and the avatar's turning; a tapped part row's name in the tooltip over it.

#include "../../framework_fixture.h"
#include "../../integration_fixture.h"
#include "runtime/sdk/touch_keyboard.h"
#include "context/character/cd_account_create.h"
#include "runtime/ui/controls/ui_input.h"
#include "gamedata/tables/ref_message_box.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "requests/qm_request.h"
#include "ui/windows/qm_ui_window_account_create.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/tooltips/qm_ui_tooltips.h"
#include "runtime/engine/transform.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/qm_characters.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/items/char_tables.h"
#include "gamedata/items/item_data.h"
#include "runtime/ui/widgets/ui_label.h"
#include "windows_stage.h"

#include <cmath>
#include <map>
#include <optional>
#include <string>

namespace {

using Quenmar::GameData::Ref_MessageBox;
using rt::sdk::TouchKeyboard;

constexpr const char* kCheck = "dovrel_game://v1/user/profile/checkNickname";
constexpr const char* kCreate = "dovrel_game://v1/user/create";
constexpr int kBlank = static_cast<int>(Ref_MessageBox::Make_Account_Failed_Nick_Blank);
constexpr int kLetter = static_cast<int>(Ref_MessageBox::Make_Account_Failed_Nick_Letter);
// Digits, both Latin cases, Hangul syllables, hiragana, katakana and the CJK ideographs (the
// template's set).
constexpr int32_t kTemplateLetters = 2958;

class AccountCreateWindowTest : public IntegrationTest {
 protected:
  void SetUp() override {
    IntegrationTest::SetUp();
    TouchKeyboard::Reset();
    stage = std::make_unique<windows_test::WindowStage>();
    window = stage->Make<QmUIWindowAccountCreate>("UI/Account_Create");
    ASSERT_NE(window, nullptr);
    QmUIWindow::ShowWindow(window);
    Frames(30);
    ASSERT_EQ(window->CurUIState(), QmUIWindow::UIState::Show);
  }
  void TearDown() override {
    stage.reset();
    TouchKeyboard::Reset();
    QmRequest::PendingAccountCreate = nullptr;
    IntegrationTest::TearDown();
  }
  rt::GameObject* Child(const char* path) { return window->GetGameObject()->FindChild(path); }
  void Tap(const char* path) { stage->TapObject(harness_, Child(path)); }
  // Types a name on the touch keyboard and presses the window's done button.
  void EnterName(const std::u16string& name) {
    Tap("InputName/NickInput");
    ASSERT_TRUE(TouchKeyboard::visible());
    TouchKeyboard::ReplaceText(name);
    TouchKeyboard::PressDone();
    Frames(2);
    Tap("InputName/Btn_CreateComplete");
    Frames(2);
  }

  std::unique_ptr<windows_test::WindowStage> stage;
  QmUIWindowAccountCreate* window = nullptr;
};

TEST_F(AccountCreateWindowTest, ANameRefusedByTheRulesThenByTheServerAndThenAcceptedCreatesTheAccount) {
  ReplyFile("login_chain.json");
  ReplyFile("account_replies.json");
  SignInAsGuestToVersionCheck();
  Replies(R"({"replies": {
    "dovrel_game://v1/session/login2": [{"result": 301101}],
    "dovrel_game://v1/user/profile/checkNickname": [
      {"data": {"errorCode": 100011, "bannedWord": "grr"}},
      {"data": {"errorCode": 0, "nickname": "Mira"}}],
    "dovrel_game://v1/user/create": [{"data": {}}]}})");
  Flow().SetCurrentStatus(eQmGameStatus::GameServerConnect);
  QmRequest::InitValue();
  QmRequest::Do_Login(false);
  ASSERT_TRUE(Pump([&] { return Flow().status == eQmGameStatus::LoadingPrologue; }));
  Flow().SetCurrentStatus(eQmGameStatus::Prologue);
  window->SubState->SetState("CreateAccount_InputName", true);
  Frames(2);
  ASSERT_TRUE(Child("InputName")->ActiveInHierarchy());

  // The rules refuse without asking the server.
  EnterName(u"M");
  EXPECT_EQ(Boxes().back(), Msg(kLetter));
  EXPECT_FALSE(window->ValidNickName());
  EnterName(u"Mi ra");
  EXPECT_EQ(Boxes().back(), Msg(kBlank));
  EXPECT_TRUE(window->ValidNickName()) << "long enough for the done button";
  EXPECT_TRUE(Bodies(kCheck).empty());

  // The server finds a banned word.
  EnterName(u"Grrmira");
  ASSERT_TRUE(Pump([&] { return Boxes().back() == Msg(QmRequest::kMake_Account_Failed_Nick_Included); }));
  EXPECT_EQ(Ui().Shown().back()->Spec().inserts, std::vector<std::string>{"grr"});
  ASSERT_EQ(Bodies(kCheck).size(), 1u);
  EXPECT_EQ(Text(Bodies(kCheck)[0], "nickname"), "Grrmira");
  EXPECT_TRUE(Bodies(kCreate).empty());

  // Accepted: confirmed, created with the window's look, and the login follows.
  Frames(3);
  EnterName(u"Mira");
  ASSERT_TRUE(Pump([&] { return Boxes().back() == Msg(QmRequest::kMake_Account_Confirm_Nick); }));
  EXPECT_EQ(Ui().Shown().back()->Spec().inserts, std::vector<std::string>{"Mira"}) << "the question names the name";
  Ui().Shown().back()->Close(QmMsgBoxAnswer::OkYes);
  ReplyFile("login_chain.json");
  ASSERT_TRUE(Pump([&] { return Flow().status == eQmGameStatus::Prologue_AfterCreateAccount; }));
  auto created = Bodies(kCreate);
  ASSERT_EQ(created.size(), 1u);
  EXPECT_EQ(Text(created[0], "nickname"), "Mira");
  EXPECT_EQ(window->Look().NickName(), "Mira");
  EXPECT_EQ(window->Look().StarTreeID(), QmUIWindowAccountCreate::kDefaultStarTree);
}

TEST(AccountCreateNameRules, SpacesLettersAndLengthByUtf16Units) {
  struct Case {
    const char* text;
    int refused;
  };
  const Case cases[] = {
      {"", kBlank},
      {"Mi ra", kBlank},        // a space between letters is the blank message, not the letter one
      {" ", kBlank},
      {"M", kLetter},           // one unit is too short
      {"Mi", 0},
      {"Mira7", 0},
      {"Mira!", kLetter},       // punctuation is outside the template's blocks
      {"\xe3\x81\xbf\xe3\x82\x89", 0},       // hiragana
      {"\xea\xb0\x80\xeb\x82\x98", 0},       // Hangul syllables
      {"\xf0\x9f\x98\x80", kLetter},          // outside the BMP: two units, both refused
      {"Mi\xf0\x9f\x98\x80", kLetter},
  };
  for (const Case& c : cases)
    EXPECT_EQ(QmUIWindowAccountCreate::CheckNickName(c.text, kTemplateLetters), c.refused) << c.text;
}

TEST_F(AccountCreateWindowTest, TheTreeChange) {
  // Another tree: the effect plays at once, the look follows after the wait.
  EXPECT_EQ(window->TreeLookAnimation(), "farm_stand01");
  Tap("SelectStar/TreeGreen");
  EXPECT_EQ(window->Look().StarTreeID(), 3003);
  EXPECT_TRUE(window->Look().IsTreeSelectOk());
  EXPECT_TRUE(Child("SelectStar/TreeEffect")->ActiveSelf());
  EXPECT_EQ(window->TreeLookAnimation(), "farm_selecting03");
  Frames(70);  // the template's wait of a second
  EXPECT_FALSE(Child("SelectStar/TreeEffect")->ActiveSelf()) << "the effect covers the change only";
  // The same tree again plays no effect.
  Child("SelectStar/TreeEffect")->SetActive(false);
  Tap("SelectStar/TreeGreen");
  EXPECT_FALSE(Child("SelectStar/TreeEffect")->ActiveSelf());
  // Each button chooses its own tree item; none of them is the "no tree" value.
  const std::pair<const char*, int32_t> trees[] = {
      {"SelectStar/TreeRed", 3000}, {"SelectStar/TreeYellow", 3001}, {"SelectStar/TreeBlue", 3002}};
  for (const auto& [button, id] : trees) {
    Tap(button);
    EXPECT_EQ(window->Look().StarTreeID(), id) << button;
    EXPECT_TRUE(window->Look().IsTreeSelectOk()) << button;
  }
  // Without game data there is no tree item: the confirmation asks nothing.
  const size_t boxes = Ui().Shown().size();
  Tap("SelectStar/Btn_TreeSelectComplete");
  EXPECT_EQ(Ui().Shown().size(), boxes);
  EXPECT_TRUE(Child("SelectStar")->ActiveInHierarchy());
}

// Each tree's button says the tree's name from the item data.
TEST_F(AccountCreateWindowTest, EachTreeButtonSaysItsTreesName) {
  struct Tree {
    const char* label;
    int32_t item;
    const char* name;
  };
  const Tree trees[] = {{"SelectStar/TreeRed/Label", 3000, "Red star tree"},
                        {"SelectStar/TreeYellow/Label", 3001, "Yellow star tree"},
                        {"SelectStar/TreeBlue/Label", 3002, "Blue star tree"},
                        {"SelectStar/TreeGreen/Label", 3003, "Green star tree"}};
  std::string sql = Quenmar::GameData::DBC_CreateTableSql(Quenmar::GameData::DBC_ItemData::TableInfo()) +
                    "INSERT INTO ItemData (ItemId, Name_Kor, Name_Eng, Name_Jpn) VALUES ";
  for (const Tree& t : trees)
    sql += std::string(&t == trees ? "(" : ", (") + std::to_string(t.item) + ", '" + t.name + "', '" + t.name +
           "', '" + t.name + "')";
  auto built = Quenmar::GameData::QmBuildImage({sql + ";"}, "");
  ASSERT_TRUE(built.bytes.has_value()) << built.error;
  Quenmar::GameData::DBC_ItemData::LoadByEditor(Quenmar::GameData::MakeImageBytes(std::move(*built.bytes)));
  QmUIWindow::CloseWindow(window);
  Frames(30);
  QmUIWindow::ShowWindow(window);
  Frames(30);
  for (const Tree& t : trees) {
    rt::GameObject* go = Child(t.label);
    ASSERT_NE(go, nullptr) << t.label;
    auto* label = go->GetComponent<rt::ui::UILabel>();
    ASSERT_NE(label, nullptr) << t.label;
    EXPECT_EQ(label->text(), t.name);
    EXPECT_TRUE(go->ActiveInHierarchy()) << t.label;
  }
}

// The completion view beside the avatar shows the chosen tree as well: the window's second tree
// is the name view's, made to show a field object.
TEST_F(AccountCreateWindowTest, TheNameViewShowsTheChosenTreeBesideTheAvatar) {
  ASSERT_TRUE(window->TreeHandlerComplete);
  EXPECT_EQ(window->TreeHandlerComplete.Get(), Child("InputName/TreeComplete"));
  auto* tree = window->TreeHandlerComplete->GetComponent<QmObjectHandler>();
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree->DisplayType, QmObjectHandler::eDisplay::FieldObject);
  EXPECT_NE(window->TreeHandlerComplete.Get(), window->TreeHandler.Get());
  window->SubState->SetState("CreateAccount_InputName", true);
  Frames(5);
  EXPECT_TRUE(window->TreeHandlerComplete->ActiveInHierarchy());
  EXPECT_FALSE(window->TreeHandler->ActiveInHierarchy());
}

// Body types 100 and 200; parts for body 100 (one not offered at creation) and one for 200.
void LoadParts() {
  const char* cols =
      "(CharPartId INTEGER, CharPartType INTEGER, Name_Kor TEXT, Name_Eng TEXT, Name_Jpn TEXT, IconId TEXT, "
      "IconId_ColorA TEXT, IconId_ColorB TEXT, ReqBodyType INTEGER, DefaultCharId INTEGER, DefaultEyeColorId "
      "INTEGER, DefaultHairSkin TEXT, DefaultHairColorId INTEGER, DefaultClothSkin TEXT, "
      "DefaultClothSkinColorAMeterialType INTEGER, DefaultClothSkinColorAId INTEGER, "
      "DefaultClothSkinColorBMeterialType INTEGER, DefaultClothSkinColorBId INTEGER, DefaultBodyColorId INTEGER, "
      "DefaultFaceSkin TEXT, IconTagType INTEGER, IsCreate INTEGER, IsDressroom INTEGER, SortIndex INTEGER, "
      "IsTestData INTEGER)";
  std::string sql = std::string("CREATE TABLE CharPartData ") + cols + ";INSERT INTO CharPartData VALUES ";
  struct Row {
    int id, type, body, create;
  };
  const Row rows[] = {{100, 6, 0, 1}, {200, 6, 0, 1}, {11, 2, 100, 1}, {12, 2, 100, 1}, {13, 2, 100, 0},
                      {21, 3, 100, 1}, {31, 4, 100, 1}, {32, 4, 100, 1}, {41, 5, 100, 1}, {51, 2, 200, 1},
                      {61, 4, 200, 1}};
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row& r = rows[i];
    sql += (i ? "," : "") + std::string("(") + std::to_string(r.id) + "," + std::to_string(r.type) +
           ",'k','Part " + std::to_string(r.id) + "','j','','',''," + std::to_string(r.body) +
           ",0,0,'',0,'',0,0,0,0,0,'',0," + std::to_string(r.create) + ",1,0,0)";
  }
  sql += ";CREATE TABLE CharData (CharId INTEGER, ENUMName TEXT, ResName TEXT, BodyTypeName_Kor TEXT, "
         "BodyTypeName_Eng TEXT, BodyTypeName_Jpn TEXT, DefaultHairSkinPartId INTEGER, DefaultHairColorPartId "
         "INTEGER, DefaultBodyColorPartId INTEGER, DefaultFaceSkinPartId INTEGER, DefaultEyeColorPartId INTEGER, "
         "DefaultClothSkinPartId INTEGER, CharGender INTEGER, SortIndex INTEGER, IsTestData INTEGER);"
         "INSERT INTO CharData VALUES (100,'girl','girl','k','Girl','j',2,11,31,41,1,21,0,1,0),"
         "(200,'boy','boy','k','Boy','j',7,51,61,0,8,0,1,2,0);";
  auto built = Quenmar::GameData::QmBuildImage({sql}, "");
  ASSERT_TRUE(built.bytes.has_value()) << built.error;
  Quenmar::GameData::DBC_CharPartData::LoadByEditor(Quenmar::GameData::MakeImageBytes(*built.bytes));
  Quenmar::GameData::DBC_CharData::LoadByEditor(Quenmar::GameData::MakeImageBytes(std::move(*built.bytes)));
}

struct RecordingHandlers : IQmCharacterHandlers {
  std::vector<int32_t> bodies;
  void InitCustomObject(rt::GameObject*, const ICharLook& look, const std::string& anim) override {
    EXPECT_EQ(anim, "stand01");
    bodies.push_back(look.GetCharID());
  }
};

TEST_F(AccountCreateWindowTest, PartListsFollowTheBodyABodyTypeBringsItsDefaultsAndRandomKeepsTheBody) {
  LoadParts();
  auto handlers = std::make_shared<RecordingHandlers>();
  CharacterHandlersSeam().Install(std::shared_ptr<IQmCharacterHandlers>(handlers));
  window->CharHandler = rt::Ref<rt::GameObject>(Child("InputName"));
  EXPECT_EQ(window->CurListCharPartType, QmUIWindowAccountCreate::kOpeningPartType) << "it opens on the body types";
  CDAccountCreate& look = window->Look();
  look.SetChar_ID(100);
  window->UpdateCharEditItemList();
  EXPECT_EQ(window->CharPartBodyTypeList, (std::vector<int32_t>{100, 200}));
  EXPECT_EQ(window->CharPartHairColorList, (std::vector<int32_t>{11, 12})) << "13 is not offered at creation";
  EXPECT_EQ(window->CharPartBodyColorList, (std::vector<int32_t>{31, 32}));

  // Choosing the other body brings its default parts and its own lists.
  window->SelectPartType(6, true);
  EXPECT_EQ(window->nSelectCharPartId, 100);
  window->SelectPartItem(200);
  EXPECT_EQ(look.Char_ID(), 200);
  EXPECT_EQ(look.HairColorDataID(), 51);
  EXPECT_EQ(look.BodyColorDataID(), 61);
  EXPECT_EQ(look.EyeColorDataID(), 8);
  EXPECT_EQ(window->CharPartHairColorList, (std::vector<int32_t>{51}));
  EXPECT_TRUE(window->IsSelectedSlot(200));
  ASSERT_FALSE(handlers->bodies.empty());
  EXPECT_EQ(handlers->bodies.back(), 200) << "the avatar is rebuilt with the new body";

  // Choosing the same type again without force changes nothing; a part row selects it.
  window->SelectPartType(6, false);
  window->SelectPartType(2, false);
  EXPECT_EQ(window->nSelectCharPartId, 51);
  window->SelectPartItem(51);
  EXPECT_EQ(look.HairColorDataID(), 51);

  // Random (the template's button): colours, face, hair colour and clothes from their lists;
  // never the body.
  look.SetChar_ID(100);
  window->UpdateCharEditItemList();
  ASSERT_NE(Child("InputName/Btn_RandomSelect"), nullptr);
  for (int i = 0; i < 20; ++i) {
    ASSERT_TRUE(window->OnMessage("OnClickRandomSelect", {}));
    EXPECT_EQ(look.Char_ID(), 100);
    EXPECT_TRUE(look.HairColorDataID() == 11 || look.HairColorDataID() == 12) << look.HairColorDataID();
    EXPECT_TRUE(look.BodyColorDataID() == 31 || look.BodyColorDataID() == 32);
    EXPECT_EQ(look.FaceSkinDataID(), 41);
    EXPECT_EQ(look.ClothSkinDataID(), 21);
  }
  CharacterHandlersSeam().Reset();
  Quenmar::GameData::DBC_CharPartData::Clear();
  Quenmar::GameData::DBC_CharData::Clear();
}

// The list rows of the shown part type: one per part, the look's part selected, a tapped row
// picks its part and moves the selection; a part without colour-layer icons hides the layers.
TEST_F(AccountCreateWindowTest, PartRowsListTheTypeAndATappedRowPicksItsPart) {
  LoadParts();
  CDAccountCreate& look = window->Look();
  window->SubState->SetState("CreateAccount_InputName", true);
  look.SetChar_ID(100);
  look.SetHairColorDataID(12);
  window->UpdateCharEditItemList();
  window->SelectPartType(2, true);
  Frames(3);
  ASSERT_NE(window->CharacterEditSlotLayout, nullptr);
  auto rows = [&] {
    std::map<int32_t, QmUILayoutCharPartSlot*> out;
    for (QmUILayoutCharPartSlot* row : window->CharacterEditSlotLayout->FindDrawItems<QmUILayoutCharPartSlot>(true, false))
      if (auto data = row->GetDrawData<QmUILayoutCharPartSlot::SlotData>(); data && data->CharPartData())
        out[data->CharPartData()->CharPartId()] = row;
    return out;
  };
  auto selected = [](QmUILayoutCharPartSlot* row) { return row->GetGameObject()->FindChild("Selected")->ActiveSelf(); };
  auto shown = rows();
  ASSERT_EQ(shown.size(), 2u) << "the two creatable hair colours of body 100";
  ASSERT_TRUE(shown.count(11) && shown.count(12));
  EXPECT_TRUE(selected(shown[12]));
  EXPECT_FALSE(selected(shown[11]));
  EXPECT_FALSE(shown[11]->GetGameObject()->FindChild("IconA")->ActiveSelf()) << "no colour-A icon name";

  stage->TapObject(harness_, shown[11]->GetGameObject());
  Frames(2);
  EXPECT_EQ(look.HairColorDataID(), 11);
  EXPECT_TRUE(selected(shown[11]));
  EXPECT_FALSE(selected(shown[12]));

  // Another type lists its own rows; the body types are always all there.
  window->SelectPartType(6, false);
  Frames(2);
  shown = rows();
  EXPECT_EQ(shown.size(), 2u);
  EXPECT_TRUE(shown.count(100) && shown.count(200));
  EXPECT_TRUE(selected(shown[100]));
  Quenmar::GameData::DBC_CharPartData::Clear();
  Quenmar::GameData::DBC_CharData::Clear();
}

// A tapped row names its part in the string tooltip over that row: the tooltip sits at the
// transform it is given and stayed where it was when given none. Under the window manager, which
// makes the tooltip window.
class AccountCreateTooltipTest : public framework_test::FrameworkTest {
 protected:
  ~AccountCreateTooltipTest() override {
    QmUIGlobalWindowMgr::Reset();
    Quenmar::GameData::DBC_CharPartData::Clear();
    Quenmar::GameData::DBC_CharData::Clear();
  }
};

TEST_F(AccountCreateTooltipTest, ATappedPartRowNamesItsPartInATooltipOverTheRow) {
  LoadParts();
  UseModes({Mode(eQmUIMode::AccountCreate, {eQmWindowType::Account_Create})});
  QmUIMode::Begin(eQmUIMode::AccountCreate, 0);
  RunBatches();
  h.Step(30);
  QmUIWindowAccountCreate* window = QmUIMode::WindowAccountCreate();
  ASSERT_NE(window, nullptr) << rt::TemplateData::LastError();
  QmUIWindowTooltipString* tip = QmUIMode::WindowTooltipString();
  ASSERT_NE(tip, nullptr) << rt::TemplateData::LastError();
  CDAccountCreate& look = window->Look();
  window->SubState->SetState("CreateAccount_InputName", true);
  look.SetChar_ID(100);
  window->UpdateCharEditItemList();
  window->SelectPartType(4, true);
  h.Step(3);
  std::map<int32_t, QmUILayoutCharPartSlot*> rows;
  for (QmUILayoutCharPartSlot* row : window->CharacterEditSlotLayout->FindDrawItems<QmUILayoutCharPartSlot>(true, false))
    if (auto data = row->GetDrawData<QmUILayoutCharPartSlot::SlotData>(); data && data->CharPartData())
      rows[data->CharPartData()->CharPartId()] = row;
  ASSERT_TRUE(rows.count(31) && rows.count(32)) << "the two skin colours of body 100";
  std::map<int32_t, rt::Vector3> shownAt;
  for (int32_t id : {31, 32}) {
    SCOPED_TRACE(id);
    rt::Transform* row = rows[id]->GetGameObject()->GetTransform();
    window->OnClickPartRow(rows[id]);
    RunBatches();
    h.Step(3);
    EXPECT_EQ(look.BodyColorDataID(), id);
    ASSERT_TRUE(tip->IsShowWindow());
    EXPECT_EQ(CDTooltipString::Shared()->TooltipText(),
              std::optional<std::string>(rows[id]->GetDrawData<QmUILayoutCharPartSlot::SlotData>()->CharPartData()->Name()));
    EXPECT_EQ(tip->TargetTrans.Get(), row) << "the tooltip follows the tapped row";
    shownAt[id] = tip->GetGameObject()->GetTransform()->Position();
  }
  const rt::Vector3 rowStep = rows[32]->GetGameObject()->GetTransform()->Position() -
                              rows[31]->GetGameObject()->GetTransform()->Position();
  ASSERT_GT(std::abs(rowStep.x) + std::abs(rowStep.y), 0.0f);
  EXPECT_NEAR(shownAt[32].x - shownAt[31].x, rowStep.x, 1e-4f) << "it moves with the row tapped";
  EXPECT_NEAR(shownAt[32].y - shownAt[31].y, rowStep.y, 1e-4f);
}
}  // namespace

