/*
 * Checks the options file, the coupon switch, the loading screen, the guide link, the main menu
 * badges and the popup lists against small prepared inputs. These objects are mostly reached
 * through a shared Get(), so a test sets the global state they read first: data path, platform,
 * flow state, table rows or allowed hosts. The option tests write through the store, drop it, and
 * read the file back with a new one. The loading tests feed server articles or table rows in and
 * then ask for tips, images and the version line. Menu and popup tests compare derived badges,
 * colours and names with the values put in.
 */
#include <filesystem>

#include "../context_hooks.h"
#include "context/popup/cd_ui_popup_list.h"
#include "context/profile/cd_profile.h"
#include "network/messages/login_messages.h"
#include "network/qm_net_random.h"
#include "../../player_fixture.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/application.h"
#include "temp_dir.h"

namespace player_test {
namespace {

// ---- Options file

class OptionFileTest : public ::testing::Test {
 protected:
  // The old path is kept because the data path is global to the whole test program. The new one is
  // set before the reset, so the next store is made with the temporary folder in place.
  void SetUp() override {
    previous_ = rt::Application::DataPath();
    // The options file lands beside the data folder and not in it, as the first test checks.
    // Pointing at a subfolder is what keeps the file inside the temporary directory.
    rt::Application::SetDataPath(dir_.File("data"));
    QmLocalOptionStore::ResetForTests();
  }
  // The store made for this test is dropped before the path goes back, so no later test meets its
  // values.
  void TearDown() override {
    QmLocalOptionStore::ResetForTests();
    rt::Application::SetDataPath(previous_);
  }
  std::string File() const { return QmLocalOptionStore::Get().FilePath(); }
  testing_support::TempDir dir_;
  std::string previous_;
};

TEST_F(OptionFileTest, FreshInstallDefaultsAndFirstRun) {
  QmLocalOptionStore& store = QmLocalOptionStore::Get();
  // With no file on disk the store reports nothing loaded, yet GameOption still hands out a usable
  // object filled with defaults.
  EXPECT_FALSE(store.IsOptionLoaded());
  CDGameOption& option = store.GameOption();
  EXPECT_EQ(option.Allow_Gift(), CDGameOption::ALLOW_GIFT::Deny);
  EXPECT_FALSE(option.High_Spec_ON());
  EXPECT_TRUE(option.Set_High_Texture());
  EXPECT_EQ(option.LastUserID, "GuestUser");
  // This changes the option object already held by reference and writes the file at once; no
  // SaveOption call is needed for the file to exist.
  store.ApplyFirstRunDefaults(true, false);
  EXPECT_TRUE(option.High_Spec_ON());
  EXPECT_TRUE(rt::FileExists(File()));
  EXPECT_EQ(File(), dir_.File("LocalGameOption.json"));
  option.SetAllowGiftFromServer(-1);
  EXPECT_EQ(option.Allow_Gift(), CDGameOption::ALLOW_GIFT::Deny);
  option.SetAllowGiftFromServer(1);
  EXPECT_EQ(option.Allow_Gift(), CDGameOption::ALLOW_GIFT::Allow_Friend);
  // A missing list from the server is stored as an empty one, so readers need no separate check.
  option.SetSkipped_PromotionIDList(std::nullopt);
  EXPECT_TRUE(option.Skipped_PromotionIDList().empty());
}

TEST_F(OptionFileTest, SavedOptionsLoadBackAndMissingMembersKeepTheirDefaults) {
  CDGameOption& option = QmLocalOptionStore::Get().GameOption();
  option.SetSound_BGM_ON(false);
  option.LastUserID = "p-9";
  // The getter gives a reference to the stored list, so this assignment edits the option in place.
  // The change stays in memory until SaveOption runs.
  option.Skipped_CashPromotionIDList() = {3, 4};
  option.NPC_Visit_Time = rt::DateTime(2026, 1, 2, 3, 4, 5, rt::DateTimeKind::Utc);
  const rt::DateTime visitTime = option.NPC_Visit_Time;  // `option` goes with the reset
  ASSERT_TRUE(QmLocalOptionStore::Get().SaveOption());
  // Dropping the store forces the next Get to read the disk. Without it the checks below would
  // only see the values still in memory.
  QmLocalOptionStore::ResetForTests();
  CDGameOption& loaded = QmLocalOptionStore::Get().GameOption();
  EXPECT_TRUE(QmLocalOptionStore::Get().IsOptionLoaded());
  EXPECT_FALSE(loaded.Sound_BGM_ON());
  EXPECT_EQ(loaded.LastUserID, "p-9");
  EXPECT_EQ(loaded.Skipped_CashPromotionIDList(), (std::vector<int32_t>{3, 4}));
  EXPECT_EQ(loaded.NPC_Visit_Time, visitTime);

  // WriteAllText returns an error value that is false on success, hence ASSERT_FALSE. The file now
  // names a single member; Field_Icon_ON is absent from it and must come out as its default, true.
  ASSERT_FALSE(rt::WriteAllText(File(), R"({"Sound_FX_ON": false})"));
  QmLocalOptionStore::ResetForTests();
  EXPECT_FALSE(QmLocalOptionStore::Get().GameOption().Sound_FX_ON());
  EXPECT_TRUE(QmLocalOptionStore::Get().GameOption().Field_Icon_ON());
}

TEST_F(OptionFileTest, ACorruptFileFallsBackToTheLastGoodCopy) {
  // Two saves with different changes tell the copies apart. The main file ends with both options
  // off, while the backup has Title_Show off and Push_Night_ON still on.
  QmLocalOptionStore::Get().GameOption().SetTitle_Show(false);
  ASSERT_TRUE(QmLocalOptionStore::Get().SaveOption());
  QmLocalOptionStore::Get().GameOption().SetPush_Night_ON(false);
  ASSERT_TRUE(QmLocalOptionStore::Get().SaveOption());  // the first save becomes the backup
  ASSERT_FALSE(rt::WriteAllText(File(), "{\"Title_Show\": tr"));  // torn by a failing disk
  QmLocalOptionStore::ResetForTests();
  CDGameOption& option = QmLocalOptionStore::Get().GameOption();
  EXPECT_TRUE(QmLocalOptionStore::Get().IsOptionLoaded());
  EXPECT_FALSE(option.Title_Show());
  EXPECT_TRUE(option.Push_Night_ON());  // the backup predates the second save
  // The next save never turns the corrupt file into the backup.
  ASSERT_TRUE(QmLocalOptionStore::Get().SaveOption());
  auto backup = rt::ReadAllText(File() + ".bak");
  ASSERT_TRUE(backup.has_value());
  EXPECT_TRUE(CDGameOption().FromJson(*backup));

  // Both copies unreadable: initial values, and the options still count as found.
  ASSERT_FALSE(rt::WriteAllText(File(), "x"));
  ASSERT_FALSE(rt::WriteAllText(File() + ".bak", "y"));
  QmLocalOptionStore::ResetForTests();
  EXPECT_TRUE(QmLocalOptionStore::Get().IsOptionLoaded());
  EXPECT_TRUE(QmLocalOptionStore::Get().GameOption().Title_Show());
}

TEST_F(OptionFileTest, CouponFollowsTheServerOnTheIPhoneOnly) {
  // The platform is global as well, so it is remembered here and put back at the end.
  const rt::RuntimePlatform before = rt::Application::Platform();
  // Clears server constants that an earlier test may have set, because the iPhone result depends
  // on them.
  QmServerConstants::ResetForTests();
  rt::Application::SetPlatform(rt::RuntimePlatform::IPhonePlayer);
  CDSetting::Get()->SetUpCoupon();
  EXPECT_FALSE(CDSetting::Get()->ShowCoupon());
  // With the same server constants the answer turns to true on Android. SetUpCoupon is called
  // again after the switch and before the flag is read.
  rt::Application::SetPlatform(rt::RuntimePlatform::Android);
  CDSetting::Get()->SetUpCoupon();
  EXPECT_TRUE(CDSetting::Get()->ShowCoupon());
  rt::Application::SetPlatform(before);
}

// ---- Loading screen

std::shared_ptr<LoadingArticle> Article(int32_t id, Quenmar::GameData::Type_LoadingType type, const char* text,
                                        int32_t progress = 0, bool show = true) {
  // The progress figure matters for the STARTAPP tips, which are chosen by percentage; the other
  // kinds leave it at 0.
  auto article = std::make_shared<LoadingArticle>();
  article->id = id;
  article->loadingType = static_cast<int32_t>(type);
  article->article = text;
  article->progress = progress;
  article->isShow = show;
  return article;
}

TEST_F(PlayerTest, LoadingTipsFromServerArticles) {
  using Quenmar::GameData::Type_LoadingType;
  CDLoading& loading = *CDLoading::Get();
  EXPECT_EQ(loading.NGWordURL(), std::optional<std::string>(""));
  // With neither articles nor a readable table, asking for a tip leaves the text unset rather than
  // empty.
  loading.SetTipStringByPriority(0.5f);
  EXPECT_FALSE(loading.TipDesc().has_value());
  EXPECT_FALSE(loading.TipStringStartAppDic().has_value());  // table not readable yet
  // The article list is optional and has to be created before anything can be added to it.
  loading.ArticleInfos.emplace();
  for (auto a : {Article(1, Type_LoadingType::STARTAPP, "t30", 30), Article(2, Type_LoadingType::STARTAPP, "t60", 60),
                 Article(3, Type_LoadingType::STARTAPP, "t100", 100), Article(4, Type_LoadingType::STARTAPP, "t60b", 60),
                 Article(5, Type_LoadingType::OPENING1, "o5"), Article(2, Type_LoadingType::OPENING1, "o2"),
                 Article(9, Type_LoadingType::OPENING1, "o9"), Article(6, Type_LoadingType::VISITFILED, "hidden", 0, false)})
    loading.ArticleInfos->push_back(a);
  // Sorts the articles by kind into the lists used below, so it must run after the last one is
  // added.
  loading.SettingTipInfo();
  // A tip is chosen by the first progress mark above the current percentage. At 25 that is 30; at
  // exactly 30 that mark no longer counts and 60 is next; at 100 no mark is left, so the previous
  // text stays.
  loading.SetTipStringByPriority(0.25f);
  EXPECT_EQ(loading.TipDesc(), std::optional<std::string>("t30"));
  loading.SetTipStringByPriority(0.3f);
  EXPECT_EQ(loading.TipDesc(), std::optional<std::string>("t60b"));  // the later article won
  loading.SetTipStringByPriority(1.0f);
  EXPECT_EQ(loading.TipDesc(), std::optional<std::string>("t60b"));
  // The articles went in as 5, 2, 9 and come out ordered by id. Id 2 is also used by a STARTAPP
  // article, and the two do not disturb each other.
  EXPECT_EQ(*loading.TipStringOpening1(), (std::vector<std::string>{"o2", "o5", "o9"}));
  // The only article of this kind is not to be shown, so the list exists but holds nothing.
  EXPECT_TRUE(loading.TipStringVisitField()->empty());
  // The random pick changes nothing here; the next test shows it working once the flow state
  // reports the version check as passed.
  loading.SetTipStringByRandom();
  EXPECT_EQ(loading.TipDesc(), std::optional<std::string>("t60b"));
}

TEST_F(PlayerTest, LoadingTipsFromTheTableOnceItIsReadable) {
  OpenTables("INSERT INTO LoadingData (LoadingStringId, Desc_Jpn, LoadingType, ProcessMax) VALUES"
             " (1, 'a', 1, 0), (2, 'b', 1, 0), (3, 's', 0, 50);");
  // The test keeps its own pointer to the installed flow state, so it can change the flag later
  // and the loading code sees the change.
  auto flow = std::make_shared<QmFixedFlowState>();
  FlowStateSeam().Install(flow);
  CDLoading& loading = *CDLoading::Get();
  loading.SetTipStringByRandom();
  EXPECT_FALSE(loading.TipDesc().has_value());
  // The rows were there from the start; this flag alone makes the table count as readable.
  flow->pastVersionCheck = true;
  // The seed makes the pick repeatable. The check still accepts either text, so it does not depend
  // on how the generator works.
  Quenmar::Network::QmNetRandom::Seed(7);
  loading.SetTipStringByRandom();
  ASSERT_TRUE(loading.TipDesc().has_value());
  EXPECT_TRUE(*loading.TipDesc() == "a" || *loading.TipDesc() == "b");
  // Ten percent lies below the row's ProcessMax of 50, so its text is used. The random pick above
  // drew from the two rows of LoadingType 1 instead.
  loading.SetTipStringByPriority(0.1f);
  EXPECT_EQ(loading.TipDesc(), std::optional<std::string>("s"));
}

TEST_F(PlayerTest, LoadingImagesByKindAndVersionLine) {
  using Quenmar::GameData::Type_LoadingType;
  CDLoading& loading = *CDLoading::Get();
  EXPECT_FALSE(loading.GetRandomImageUrl(Type_LoadingType::STARTAPP).has_value());
  // Before this the answer is no value at all; once the list exists, a kind without a matching
  // image gives an empty list.
  loading.ImageInfos.emplace();
  auto image = std::make_shared<LoadingImage>();
  image->isShow = image->isApp = true;
  image->imageUrl = "x";
  loading.ImageInfos->push_back(image);
  EXPECT_EQ(loading.GetRandomImageUrl(Type_LoadingType::STARTAPP)->size(), 1u);
  EXPECT_TRUE(loading.GetRandomImageUrl(Type_LoadingType::OPENING1)->empty());
  EXPECT_TRUE(loading.GetRandomImageUrl(Type_LoadingType::VISITFILED)->empty());
  auto flow = std::make_shared<QmFixedFlowState>();
  // These two values form the end of the version line, the patch version before the memory size:
  // .12.3072.
  flow->patchVersion = "12";
  flow->memoryMB = 3072;
  FlowStateSeam().Install(flow);
  loading.UpdateVersoinText();
  EXPECT_EQ(loading.VersionText(), std::optional<std::string>("Version : 1.0.2.1267.12.3072"));
}

TEST_F(PlayerTest, GuideAddressOpensOnlyThroughTheGate) {
  CDLoading& loading = *CDLoading::Get();
  QmOpenUrlGate::SetAllowedHosts({"guide.example.com"});
  loading.SetLuckyBoxGuideUrl(std::string("https://guide.example.com/box?id=1"));
  EXPECT_TRUE(loading.OpenLuckyBoxGuide());
  // Each address breaks one condition: plain http, another scheme, the allowed name only in the
  // query, the allowed name followed by more host text, or a user part before the right host.
  for (const char* refused : {"http://guide.example.com/box", "javascript:alert(1)", "file:///etc/passwd",
                              "https://evil.com/?guide.example.com", "https://guide.example.com.evil.com/",
                              "https://user@guide.example.com/", "intent://guide.example.com"}) {
    loading.SetLuckyBoxGuideUrl(std::string(refused));
    EXPECT_FALSE(loading.OpenLuckyBoxGuide()) << refused;
  }
  // A www in front of an allowed host is accepted, unlike extra text after it.
  EXPECT_TRUE(QmOpenUrlGate::IsAllowed("https://www.guide.example.com/"));
}

// ---- Main menu

TEST_F(PlayerTest, MainMenuBadgesFollowAchievementsAndTheGuideBook) {
  // The login comes first because the menu also writes the guide book flag to the current user.
  CDUser& user = NewLogin();
  CDMainMenu& menu = *CDMainMenu::Get();
  menu.SetAchievementAlarmCount(3);
  EXPECT_EQ(menu.MainMenuAlarmCount(), 3);
  EXPECT_TRUE(menu.MainMenu_ShowCountBadge());
  EXPECT_TRUE(menu.Achievement_ShowCountBadge());
  EXPECT_FALSE(menu.MainMenu_ShowNewBadge());
  // The count badge takes precedence: with 3 achievements open the new badge stays hidden,
  // although the user's flag is already set.
  menu.SetGuideBook_ShowNewBadge(true);
  EXPECT_FALSE(menu.MainMenu_ShowNewBadge());
  EXPECT_TRUE(user.GuideBookNewIconShow());
  // Only the user's copy is cleared. When the count falls to 0 the menu recalculates, shows its
  // own remembered new badge and sets the user's flag again.
  user.SetGuideBookNewIconShow(false);
  menu.SetAchievementAlarmCount(0);
  EXPECT_FALSE(menu.MainMenu_ShowCountBadge());
  EXPECT_TRUE(menu.MainMenu_ShowNewBadge());
  EXPECT_TRUE(user.GuideBookNewIconShow());
  // The total is worked out from the achievement count, now 0, so the 7 passed in does not stick.
  menu.SetMainMenuAlarmCount(7);
  EXPECT_EQ(menu.MainMenuAlarmCount(), 0);
}

// ---- Popup lists

TEST_F(PlayerTest, PopupListsFromTheTables) {
  OpenTables("INSERT INTO CharEyeColorSet (EyeColorID, ColorName_Jpn, ColorR, ColorG, ColorB, ColorA) VALUES"
             " (1, 'c1', 1, 2, 3, 255), (2, 'c2', 0, 0, 0, 0), (3, 'c3', 0, 0, 0, 0), (4, 'c4', 0, 0, 0, 0),"
             " (5, 'c5', 255, 0, 0, 128);"
             "INSERT INTO ItemType (Value, Name_Jpn, MediumIcon) VALUES (0, 'material', 'i0'), (2, 'place', 'i2');");
  CDEnumCharEyeColor eyes(Type_ColorKindType::EYE);
  ASSERT_EQ(eyes.ItemCollection().ItemsCount(), 5);
  EXPECT_EQ(eyes.ItemCollection().SelectedIndex(), 0);
  auto first = eyes.ItemCollection().GetItemAs<CDEnumCharEyeColorData>(0);
  // The four columns are packed as red, green, blue, alpha from the highest byte down: 1, 2, 3,
  // 255 gives 0x010203FF.
  EXPECT_EQ(first->ItemColor(), 0x010203FFu);
  EXPECT_EQ(first->Name(), std::optional<std::string>("c1"));
  EXPECT_EQ(eyes.ItemCollection().GetItemAs<CDEnumCharEyeColorData>(4)->ItemColor(), 0xFF000080u);
  CDEnumCharHairColor hair(Type_ColorKindType::HAIR);  // no rows: an empty list
  EXPECT_EQ(hair.ItemCollection().ItemsCount(), 0);
  CDEnumItemType types;
  ASSERT_EQ(types.ItemCollection().ItemsCount(), 2);
  // The position in the list is not the type's value: index 1 is the second row, whose Value is 2.
  EXPECT_EQ(types.ItemCollection().GetItemAs<CDEnumItemTypeData>(1)->ItemType(), Ref_ItemType::PLACEITEM);
  CDEnumCharAccCheat acc;
  // Without part types the slot gets the general label and an empty list, whereas slot 01, never
  // filled here, has no name at all.
  acc.m_accSlot03->SetAccPartTypes(nullptr);
  EXPECT_EQ(acc.accSlot03CurrentName(), std::optional<std::string>("Acc Parts"));
  EXPECT_EQ(acc.m_accSlot03->ItemCollection().ItemsCount(), 0);
  EXPECT_FALSE(acc.accSlot01CurrentName().has_value());
  int rebuilt = 0;
  // The hook stands in for rebuilding the player's characters and only counts calls. One colour
  // change must cause exactly one rebuild.
  InstallHooks<HookContextCharacters>(ContextCharactersSeam())->rebuildOwnCharacters = [&] { ++rebuilt; };
  CDUICheatConsole console;
  console.UpdateCharColor(Type_ColorKindType::EYE, 0);
  EXPECT_EQ(rebuilt, 1);
  EXPECT_EQ(console.CharEyeColor->ItemCollection().ItemsCount(), 5);  // read when made
}

}  // namespace
}  // namespace player_test
