/*
 * Checks the game-data tables against sample images on disk, from opening a database through row
 * lookup to the exact text of log lines. Opening an image sets the database that tables read, and
 * a table's rows are loaded when GetAll or GetData first asks for them. Database, language and
 * loaded rows are process-wide state, so the fixture resets them around its tests. Switching
 * language or image inside a test needs the same order: reset or clear, set the language or key,
 * open, then read. The last two tests use no image and check the static table descriptions and
 * enum numbers.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "build_paths.h"
#include "gamedata/framework/dbc_column.h"
#include "gamedata/tables/cmd_result.h"
#include "gamedata/tables/data_version.h"
#include "gamedata/tables/dbc_table_list.h"
#include "gamedata/tables/free_bundle_string.h"
#include "gamedata/tables/game_string.h"
#include "gamedata/tables/message_box.h"
#include "gamedata/tables/string_format.h"
#include "gamedata/tables/ui_string.h"
#include "gamedata/world/quest_cut_scene_table.h"
#include "../../gamedata_support.h"
#include "temp_dir.h"

namespace gamedata_test {
namespace {

// Loaded rows live in static storage and would outlast a test. A table that a fixture test starts
// to read belongs in this list too, or its rows carry over into the next test.
void ClearTables() {
  DBC_CmdResult::Clear();
  DBC_DataVersion::Clear();
  DBC_FreeBundleString::Clear();
  DBC_GameString::Clear();
  DBC_MessageBox::Clear();
  DBC_StringFormat::Clear();
  DBC_UIString::Clear();
  DBC_QuestCutSceneTable::Clear();
}

// Resets on both sides of a test, so a test here neither inherits rows from an earlier one nor
// leaves its own to tests outside the fixture.
class SampleImage : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetFramework();
    ClearTables();
  }
  void TearDown() override {
    ClearTables();
    ResetFramework();
  }
  // Opens the unkeyed main image as the default database. It returns void because ASSERT_TRUE
  // leaves its function with a bare return.
  void OpenMain() {
    ASSERT_TRUE(
        QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, ReadSampleImage("GameData.bytes")));
  }
};

TEST_F(SampleImage, EveryTableOfTheMainImageLoads) {
  OpenMain();
  // Capturing starts before the first GetAll, since loading happens there and its errors would
  // otherwise go unseen.
  LogCapture log;
  EXPECT_GT(DBC_CmdResult::GetAll()->size(), 5u);
  EXPECT_GT(DBC_MessageBox::GetAll()->size(), 3u);
  EXPECT_GT(DBC_UIString::GetAll()->size(), 5u);
  EXPECT_GT(DBC_GameString::GetAll()->size(), 5u);
  EXPECT_GT(DBC_StringFormat::GetAll()->size(), 3u);
  // The other tables have lower bounds so that sample rows can be added, but the version table
  // must hold exactly one row.
  EXPECT_EQ(DBC_DataVersion::GetAll()->size(), 1u);
  // Must stay ahead of the FreeBundleString lookup, which is expected to fail. The streamed
  // front() is evaluated only when the check fails, so it is never called on an empty list.
  EXPECT_TRUE(log.error.empty()) << log.error.front();
  // The main image does not carry the pre-download table, which has an image of its own.
  EXPECT_EQ(DBC_FreeBundleString::GetAll(), nullptr);
  EXPECT_NE(DBC_FreeBundleString::LastError(), nullptr);
}

// A cut-scene page runs on by itself once its slides end, so a page that slides an NPC in or out
// while lines are spoken is gone before anyone can read them: the slides have pages of their own.
TEST_F(SampleImage, NoCutScenePageSlidesWhileItsLinesAreSpoken) {
  OpenMain();
  const DBC_QuestCutSceneTable::List* pages = DBC_QuestCutSceneTable::GetAll();
  ASSERT_NE(pages, nullptr);
  ASSERT_FALSE(pages->empty());
  // Guards against an empty success: if no page had a TALK action, the check inside the loop would
  // hold for every page and prove nothing.
  int spoken = 0;
  for (const DBC_QuestCutSceneTable* page : *pages) {
    bool talks = false, slides = false;
    // The flags gather over the whole page, so the order of actions does not matter. A page with
    // IN and TALK sets both and fails; one with IN and OUT sets only slides and passes.
    for (const Type_NpcActionType action : page->NpcActionArray) {
      talks = talks || action == Type_NpcActionType::TALK;
      slides = slides || action == Type_NpcActionType::IN || action == Type_NpcActionType::OUT;
    }
    if (talks) ++spoken;
    EXPECT_FALSE(talks && slides) << "cut-scene page " << page->CutSceneId();
  }
  EXPECT_GT(spoken, 0) << "no page says anything";
}

TEST_F(SampleImage, PreDownloadTextsReadTheirOwnImage) {
  auto* mgr = QmSqliteDBMgr::Instance();
  // Registered under the table's own name while no default database is open. The rows have to be
  // read before OpenMain below, because the main image lacks this table.
  ASSERT_TRUE(mgr->ResisterDBFile("FreeBundleString", ReadSampleImage("FreeBundleString.bytes")));
  const auto* all = DBC_FreeBundleString::GetAll();
  ASSERT_NE(all, nullptr);
  const DBC_FreeBundleString* ok = DBC_FreeBundleString::GetData(Ref_FreeBundleString::Button_Ok);
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->Name(), "OK");
  const DBC_FreeBundleString* quit =
      DBC_FreeBundleString::GetData(Ref_FreeBundleString::Game_Quit_Ask);
  ASSERT_NE(quit, nullptr);
  // This column is a plain int, hence the cast, and ToString prints it as 3. ResultAction in
  // DBC_CmdResult is an enum and prints by its member name.
  EXPECT_EQ(quit->MessageBoxType(), static_cast<int>(Type_MessageBoxKind::OkCancel));
  EXPECT_FALSE(quit->IgnoreBackButton()) << "a second back key closes the quit question as its Cancel does";
  EXPECT_EQ(quit->TextOkYes(), "Quit");
  EXPECT_EQ(quit->ToString(), "DBC_FreeBundleString[String_ID=107, Name_Kor=, MessageBoxType=3]");
  // Once the default database is open, every table reads it instead.
  OpenMain();
  EXPECT_EQ(mgr->GetDB("FreeBundleString"), mgr->GetDefaultDB());
}

TEST_F(SampleImage, ResultCodesTextsAndActions) {
  OpenMain();
  const DBC_CmdResult* success = DBC_CmdResult::GetData(Ref_CmdResult::SUCCESS);
  ASSERT_NE(success, nullptr);
  EXPECT_EQ(success->Name(), "成功");
  EXPECT_EQ(success->ResultAction, Type_CmdResultAction::None);
  // Name_Kor prints empty because the test starts in Japanese and the Korean column is not filled
  // then. The Korean half below expects the same row to show it.
  EXPECT_EQ(success->ToString(), "DBC_CmdResult[Result_ID=200, Name_Kor=, ResultAction=None]");
  EXPECT_EQ(DBC_CmdResult::GetData(Ref_CmdResult::ORVIK_NETWORKFAILURE)->ResultAction,
            Type_CmdResultAction::Retry);
  EXPECT_EQ(DBC_CmdResult::GetData(Ref_CmdResult::MAX_ERROR)->ResultAction,
            Type_CmdResultAction::None);  // NULL action
  LogCapture log;
  EXPECT_EQ(DBC_CmdResult::GetData(123456), nullptr);  // a code no member has
  EXPECT_EQ(log.error,
            std::vector<std::string>{"DBC_CmdResult::GetData(Result_ID=123456)  Failed!!!"});

  // Rows already loaded keep the texts of the language they were read in. The language is
  // therefore set after the reset and before the image is opened and read again.
  ResetFramework();
  DBC_CmdResult::Clear();
  QmLanguage::CurrentLanguage = QmLanguage::eDefine::_Kor;
  OpenMain();
  EXPECT_EQ(DBC_CmdResult::GetData(200)->ToString(),
            "DBC_CmdResult[Result_ID=200, Name_Kor=성공, ResultAction=None]");
}

TEST_F(SampleImage, MessageBoxesAndStrings) {
  OpenMain();
  const DBC_MessageBox* retry = DBC_MessageBox::GetData(Ref_MessageBox::Network_Unstable_Retry);
  ASSERT_NE(retry, nullptr);
  EXPECT_EQ(retry->MessageBoxKind(), Type_MessageBoxKind::YesNoCancel);
  EXPECT_TRUE(retry->IgnoreBackButton());
  EXPECT_EQ(retry->TextNo(), "Quit");
  EXPECT_EQ(retry->TextCancel(), "");
  EXPECT_EQ(retry->TextOkYes_Kor(), "");
  const DBC_MessageBox* notice = DBC_MessageBox::GetData(Ref_MessageBox::Network_Unstable);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->MessageBoxKind(), Type_MessageBoxKind::None);
  EXPECT_EQ(notice->TextOkYes(), "");  // NULL captions read as the empty text
  EXPECT_EQ(DBC_UIString::GetData(Ref_UIString::Btn_Item_Use)->Name(), "使用");
  EXPECT_EQ(DBC_UIString::GetData(Ref_UIString::Btn_Item_Use)->ToString(),
            "DBC_UIString[String_ID=1000, Name_Kor=, Name_Eng=]");
  EXPECT_EQ(DBC_GameString::GetData(Ref_GameString::Time_Day)->Name(), "日");
}

TEST_F(SampleImage, StringFormatIsKeyedByText) {
  OpenMain();
  const DBC_StringFormat* ur = DBC_StringFormat::GetData("_UR");
  ASSERT_NE(ur, nullptr);
  EXPECT_EQ(ur->String_ID, Ref_StringFormat::_UR);
  EXPECT_TRUE(ur->IsJongCheck());
  EXPECT_EQ(ur->Param0(), "");  // no Japanese columns: empty under Japanese
  EXPECT_EQ(ur->ToString(), "DBC_StringFormat[Enum=_UR, String_ID=_UR, IsJongCheck=True]");
  // An unknown key gives an empty list, not null, and asking again returns the same list object.
  // Null is what GetAll without a key returns when the table cannot load.
  const auto* missing = DBC_StringFormat::GetAll("_NONE");
  ASSERT_NE(missing, nullptr);
  EXPECT_TRUE(missing->empty());
  EXPECT_EQ(DBC_StringFormat::GetAll("_NONE"), missing);
  // Under Korean both parameters are read.
  ResetFramework();
  DBC_StringFormat::Clear();
  QmLanguage::CurrentLanguage = QmLanguage::eDefine::_Kor;
  OpenMain();
  EXPECT_EQ(DBC_StringFormat::GetData("_UR")->Param0(), "를");
  EXPECT_EQ(DBC_StringFormat::GetData("_UR")->Param1(), "을");
}

TEST_F(SampleImage, DataVersionIsTheWorkedMember) {
  EXPECT_EQ(DBC_DataVersion::TableInfo().columnNames, "VerId, Version");
  {
    // No image is open yet, so one lookup fails at three levels and logs from the innermost
    // outwards. On a loaded table a missing key logs only the GetData line, as the result-code
    // test shows.
    LogCapture log;
    EXPECT_EQ(DBC_DataVersion::GetData(5), nullptr);
    const std::vector<std::string> want = {
        "DBC_DataVersion:InitDB Failed!!!",
        "DBC_DataVersion::GetAll(VerIdCId=5)  Failed!!!",
        "DBC_DataVersion::GetData(Version=5)  Failed!!!",
    };
    EXPECT_EQ(log.error, want);
  }
  // Drops what the failed load left behind, so that the next lookup loads from the image just
  // opened.
  DBC_DataVersion::Clear();
  OpenMain();
  const DBC_DataVersion* v = DBC_DataVersion::GetData(1);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->Version(), "sample-0.1.0");
  // A row can also be filled by hand through its setters, with no database involved.
  DBC_DataVersion row;
  row.SetVerId(1);
  row.SetVersion("abc");
  EXPECT_EQ(row.ToString(), "DBC_DataVersion[VerId=1, Version=abc]");
}

TEST_F(SampleImage, BuilderMakesKeyedImagesThatOpenWithTheKey) {
  testing_support::TempDir dir;
  const std::string out = dir.File("keyed.bytes");
  // FreeBundleString is left out, as in the main sample image. The rest is built from the source
  // tree's SQL, so result 200 must read the same as in the sample.
  const std::string command = std::string(QM_TOOLS_DIR) + "/gamedata_builder --out " + out +
                              " --sql-dir " + QM_SOURCE_DIR + "/data/gamedata/main" +
                              " --exclude FreeBundleString --key " + kKey;
  ASSERT_EQ(std::system(command.c_str()), 0);
  auto bytes = rt::ReadAllBytes(out);
  ASSERT_TRUE(bytes.has_value());
  auto image = MakeImageBytes(std::move(*bytes));
  auto* mgr = QmSqliteDBMgr::Instance();
  // One image is tried three ways: without a key, with the wrong key, then with the right one. The
  // first argument says whether the key set through SetDatabaseKey is used.
  EXPECT_FALSE(mgr->MakeDefaultDBFile(false, image));
  ASSERT_TRUE(QmSqliteDB::SetDatabaseKey(kOtherKey));
  EXPECT_FALSE(mgr->MakeDefaultDBFile(true, image));
  EXPECT_EQ(DBC_CmdResult::GetAll(), nullptr);  // nothing loaded with the wrong key
  // The GetAll above already failed for this table, so it is cleared before the attempt with the
  // right key.
  DBC_CmdResult::Clear();
  ASSERT_TRUE(QmSqliteDB::SetDatabaseKey(kKey));
  ASSERT_TRUE(mgr->MakeDefaultDBFile(true, image));
  ASSERT_NE(DBC_CmdResult::GetAll(), nullptr);
  EXPECT_EQ(DBC_CmdResult::GetData(200)->Name(), "成功");
}

TEST(TableList, EveryDeclaredTableIsListedOnceWithItsKeyFirst) {
  std::vector<std::string> names;
  for (const DBC_TableInfo* info : DBC_AllTables()) {
    // Fatal, because the next check indexes columns[0].
    ASSERT_FALSE(info->columns.empty());
    EXPECT_STREQ(info->columns[0].name, info->keyName) << info->tableName;
    EXPECT_EQ(std::string("DBC_") + info->tableName, info->className);
    EXPECT_NE(info->loadAll, nullptr) << info->tableName;
    EXPECT_NE(info->clear, nullptr) << info->tableName;
  }
  for (const DBC_TableInfo* info : DBC_FrameworkTables()) names.push_back(info->tableName);
  const std::vector<std::string> want = {
      "CmdResult", "DataVersion",     "FreeBundleString", "GameString", "IconTagType",
      "LoadingData", "MessageBox",    "OpenData",         "OpenTooltipType", "OpenType",
      "PriceType", "PushData",        "RewardType",       "StringFormat", "UIString",
      "UiLinkType", "ValueFormatType"};
  EXPECT_EQ(names, want);
  // Compares addresses, so the lookup has to return the very object TableInfo() refers to, not an
  // equal copy.
  EXPECT_EQ(DBC_FindTable("MessageBox"), &DBC_MessageBox::TableInfo());
  // Column lists are compared as whole strings, so order and separators count: these use a bare
  // comma, while DataVersion has a comma and a space.
  EXPECT_EQ(DBC_CmdResult::TableInfo().columnNames,
            "Result_ID,Name_Kor,ResultAction,Name_Eng,Name_Jpn,IsTestData");
  EXPECT_EQ(DBC_FreeBundleString::TableInfo().columnNames,
            "String_ID,Name_Kor,MessageBoxType,IsNotify,IgnoreBackButton,Name_Eng,Name_Jpn,"
            "TextOkYes_Kor,TextNo_Kor,TextCancel_Kor,TextOkYes_Eng,TextNo_Eng,TextCancel_Eng,"
            "TextOkYes_Jpn,TextNo_Jpn,TextCancel_Jpn,IsTestData");
  EXPECT_EQ(DBC_MessageBox::TableInfo().columnNames,
            "String_ID,Name_Kor,Name_Eng,Name_Jpn,MessageBoxKind,IgnoreBackButton,TextOkYes_Kor,"
            "TextNo_Kor,TextCancel_Kor,TextOkYes_Eng,TextNo_Eng,TextCancel_Eng,TextOkYes_Jpn,"
            "TextNo_Jpn,TextCancel_Jpn,IsTestData");
  EXPECT_EQ(DBC_StringFormat::TableInfo().columnNames,
            "Enum,String_ID,IsJongCheck,Param0_Kor,Param1_Kor,Param0_Eng,Param1_Eng,IsTestData");
  EXPECT_EQ(DBC_UIString::TableInfo().columnNames,
            "String_ID,Name_Kor,Name_Eng,Name_Jpn,IsTestData");
}

TEST(Enums, NamesAndValuesFromTheDeclarations) {
  EXPECT_STREQ(EnumName(Ref_UIString::Btn_PurchaseLB), "Btn_PurchaseLB");
  // Enum values double as row keys: Game_Quit_Ask, for one, finds the row with String_ID 107. A
  // renumbered member would look up a different row or none.
  EXPECT_EQ(static_cast<int>(Ref_UIString::Btn_PurchaseLB), 2160);
  EXPECT_EQ(static_cast<int>(Ref_UIString::Dsc_friend_recommend), 1145);
  EXPECT_EQ(static_cast<int>(Ref_MessageBox::Guild_Permission_Denied), 7384);
  EXPECT_EQ(static_cast<int>(Ref_GameString::Max), 1229);
  EXPECT_EQ(static_cast<int>(Ref_FreeBundleString::Orvik_Error_CouponServerError), 60503);
  EXPECT_EQ(static_cast<int>(Ref_CmdResult::REFRESHED_GAME_DATA), 100008);
  EXPECT_EQ(EnumName(static_cast<Ref_UIString>(1049)), nullptr);  // a gap in the numbering
  EXPECT_EQ(EnumName(static_cast<Ref_MessageBox>(7383)), nullptr);
}

}  // namespace
}  // namespace gamedata_test
