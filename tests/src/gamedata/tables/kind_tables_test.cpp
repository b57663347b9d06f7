/*
 * Reads the tables of kinds, texts and result codes from the sample image GameData.bytes and
 * compares them with known rows. Each test runs once per language, which SetUp sets before it
 * opens the image. Since rows stay in static memory with the texts of one language, the tables are
 * cleared around each run. Two tests expand the enum lists into arrays of numbers, so a member
 * added to an enum is checked without a change here.
 */
#include <gtest/gtest.h>

#include <string>

#include "gamedata/tables/cmd_result.h"
#include "gamedata/tables/icon_tag_ui_link.h"
#include "gamedata/tables/loading_data.h"
#include "gamedata/tables/message_box.h"
#include "gamedata/tables/open_tables.h"
#include "gamedata/tables/price_reward_type.h"
#include "gamedata/tables/push_data.h"
#include "gamedata/tables/value_format_type.h"
#include "../../gamedata_support.h"

namespace gamedata_test {
namespace {

// Drops the cached rows of the tables these tests share. Two tables are cleared elsewhere:
// DBC_CmdResult in TearDown and DBC_MessageBox at the end of its own test. A table newly used here
// needs clearing as well, or the next language would get the texts of the last one.
void ClearKindTables() {
  DBC_OpenData::Clear();
  DBC_OpenType::Clear();
  DBC_OpenTooltipType::Clear();
  DBC_PriceType::Clear();
  DBC_RewardType::Clear();
  DBC_PushData::Clear();
  DBC_IconTagType::Clear();
  DBC_UiLinkType::Clear();
  DBC_ValueFormatType::Clear();
  DBC_LoadingData::Clear();
}

class KindTables : public ::testing::TestWithParam<QmLanguage::eDefine> {
 protected:
  // The language is set after the reset and before any row is read, because a row takes its texts
  // from the language current at that time.
  void SetUp() override {
    ResetFramework();
    ClearKindTables();
    QmLanguage::CurrentLanguage = GetParam();
    ASSERT_TRUE(
        QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, ReadSampleImage("GameData.bytes")));
  }
  void TearDown() override {
    DBC_CmdResult::Clear();
    ClearKindTables();
    ResetFramework();
  }
  // The text of the current language among the three.
  static std::string Pick(const char* kor, const char* eng, const char* jpn) {
    // Chooses with the game's own QmLanguage::Pick, so the expected text follows the language that
    // SetUp has set.
    return QmLanguage::Pick(std::string(kor), std::string(eng), std::string(jpn));
  }
};

TEST_P(KindTables, LocalizedTextsComeFromTheCurrentLanguageOnly) {
  const DBC_PriceType* gold = DBC_PriceType::GetData(Ref_PriceType::GOLD);
  ASSERT_NE(gold, nullptr);
  EXPECT_EQ(gold->Name(), Pick("골드", "Gold", "ゴールド"));
  // Only the current language's column is read, so the Korean text is empty in the other two runs.
  EXPECT_EQ(gold->Name_Kor().empty(), GetParam() != QmLanguage::eDefine::_Kor);
  EXPECT_EQ(gold->SmallIcon(), "icon_gold_s");
  EXPECT_EQ(gold->AtlasType(), Type_AtlasType::UIATLAS);

  const DBC_RewardType* item = DBC_RewardType::GetData(Ref_RewardType::ITEM);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->Name(), Pick("아이템", "Item", "アイテム"));
  EXPECT_EQ(item->AtlasType(), Type_AtlasType::ICONATLAS);

  const DBC_OpenData* level = DBC_OpenData::GetData(1);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->OpenType(), Ref_OpenType::USERLEVEL);
  EXPECT_EQ(level->Desc(), Pick("레벨 {0} 달성", "Reach level {0}", "レベル{0}達成"));
  EXPECT_EQ(DBC_OpenData::GetData(2)->ItemId(), 11);
  EXPECT_EQ(DBC_OpenType::GetData(Ref_OpenType::HAVEITEM)->MediumIcon(), "icon_open_item");
  // One text in every language.
  EXPECT_EQ(DBC_OpenTooltipType::GetData(Ref_OpenTooltipType::BUYCONDITION)->Desc(),
            "Purchase conditions");

  const DBC_PushData* upgrade = DBC_PushData::GetData(Ref_PushData::UPGRADE_PUSH);
  ASSERT_NE(upgrade, nullptr);
  EXPECT_EQ(upgrade->PushTitle(), Pick("업그레이드", "Upgrade", "アップグレード"));
  EXPECT_EQ(upgrade->PushDesc(),
            Pick("{0}이(가) {1}등급이 되었어요!", "{0} reached grade {1}!",
                 "{0}がグレード{1}になりました！"));
  EXPECT_TRUE(upgrade->Offline());

  EXPECT_EQ(DBC_IconTagType::GetData(Ref_IconTagType::SALE)->Name(), Pick("세일", "SALE", "セール"));
  EXPECT_EQ(DBC_IconTagType::GetData(Ref_IconTagType::SALE)->ColorId(), 2);
  const DBC_UiLinkType* inventory = DBC_UiLinkType::GetData(Ref_UiLinkType::INVENTORY);
  ASSERT_NE(inventory, nullptr);
  EXPECT_EQ(inventory->Name(), "INVENTORY");
  EXPECT_TRUE(inventory->BalloonIconName().empty());
  EXPECT_FALSE(inventory->FieldCheck());
  EXPECT_TRUE(DBC_UiLinkType::GetData(Ref_UiLinkType::MAILBOX)->FieldCheck());

  EXPECT_EQ(DBC_ValueFormatType::GetData(Ref_ValueFormatType::COUNT)->ValueFormat(),
            Pick("{0}개", "{0} pcs", "{0}個"));

  auto* tips = DBC_LoadingData::GetAll();
  ASSERT_NE(tips, nullptr);
  ASSERT_EQ(tips->size(), 6u);
  // The rows are checked by position, so these lines rely on the order of the six rows in the
  // sample image.
  EXPECT_EQ((*tips)[2]->LoadingType, Type_LoadingType::STARTAPP);
  EXPECT_EQ((*tips)[2]->ProcessMax(), 100);
  EXPECT_EQ((*tips)[5]->LoadingType, Type_LoadingType::OPENING1);
  EXPECT_FALSE((*tips)[4]->IsShow());
  EXPECT_EQ((*tips)[0]->Desc(), Pick("정원을 꾸며 보세요.", "Decorate your garden.",
                                     "庭を飾ってみましょう。"));
}

TEST_P(KindTables, MissingRowsAndNullColumns) {
  LogCapture log;
  // 4 is a price kind without a member and without a row.
  EXPECT_EQ(DBC_PriceType::GetData(4), nullptr);
  // The failed lookup above logs one error with the key's number. The next lookup passes false and
  // fails silently, which is why the count is still 1 after it.
  ASSERT_EQ(log.error.size(), 1u);
  EXPECT_EQ(log.error[0], "DBC_PriceType::GetData(Value=4)  Failed!!!");
  EXPECT_EQ(DBC_IconTagType::GetData(Ref_IconTagType::NONE, false), nullptr);
  EXPECT_EQ(log.error.size(), 1u);
  // A NULL icon column reads as the empty text.
  EXPECT_EQ(DBC_PriceType::GetData(Ref_PriceType::MPOINT)->XLargeIcon(), "");
  EXPECT_EQ(DBC_PriceType::GetData(Ref_PriceType::REALCASH)->SmallIcon(), "icon_currency_");
}

TEST_P(KindTables, EveryResultCodeHasItsTextAndAction) {
// Turns each entry of the enum list into its value and a comma, which fills the array below. The
// macro is undefined right after, as it serves this one expansion.
#define QM_TEST_RESULT_CODE_(member, value) value,
  const int32_t codes[] = {QM_ENUM_Ref_CmdResult(QM_TEST_RESULT_CODE_)};
#undef QM_TEST_RESULT_CODE_
  int checked = 0;
  for (int32_t code : codes) {
    // Max is part of the expanded list but only marks the end of the enum, so it has no row to
    // look for.
    if (code == static_cast<int32_t>(Ref_CmdResult::Max)) continue;
    // Passing false keeps a missing row out of the log; the assertion below reports it with its
    // code instead.
    const DBC_CmdResult* row = DBC_CmdResult::GetData(code, false);
    ASSERT_NE(row, nullptr) << code;
    EXPECT_FALSE(row->Name().empty()) << code;
    EXPECT_LT(static_cast<int>(row->ResultAction), static_cast<int>(Type_CmdResultAction::Max));
    ++checked;
  }
  // Guards against a loop that passes because it had next to nothing to check.
  EXPECT_GT(checked, 200);
  EXPECT_EQ(DBC_CmdResult::GetData(Ref_CmdResult::SUCCESS)->ResultAction,
            Type_CmdResultAction::None);
  EXPECT_EQ(DBC_CmdResult::GetData(Ref_CmdResult::SERVER_TIMEOUT)->ResultAction,
            Type_CmdResultAction::Retry);
}

TEST_P(KindTables, EveryMessageBoxHasItsTextAndKind) {
#define QM_TEST_BOX_(member, value) value,
  const int32_t boxes[] = {QM_ENUM_Ref_MessageBox(QM_TEST_BOX_)};
#undef QM_TEST_BOX_
  for (int32_t box : boxes) {
    // As with the result codes, the end marker is in the list but stands for no box.
    if (box == static_cast<int32_t>(Ref_MessageBox::Max)) continue;
    const DBC_MessageBox* row = DBC_MessageBox::GetData(box, false);
    ASSERT_NE(row, nullptr) << box;
    EXPECT_FALSE(row->Name().empty()) << box;
    EXPECT_LT(static_cast<int>(row->MessageBoxKind()), static_cast<int>(Type_MessageBoxKind::Max))
        << box;
  }
  DBC_MessageBox::Clear();
}

// Names each run after its language in the test output. GoogleTest wants these names unique and
// made of letters and digits, so the fallback adds the index of the parameter.
std::string LanguageName(const ::testing::TestParamInfo<QmLanguage::eDefine>& info) {
  switch (info.param) {
    case QmLanguage::eDefine::_Kor:
      return "Korean";
    case QmLanguage::eDefine::_Eng:
      return "English";
    case QmLanguage::eDefine::_Jpn:
      return "Japanese";
    default:
      return "Language" + std::to_string(info.index);
  }
}

// Runs the four tests above under each of the three languages, twelve runs in all.
INSTANTIATE_TEST_SUITE_P(Languages, KindTables,
                         ::testing::Values(QmLanguage::eDefine::_Kor, QmLanguage::eDefine::_Eng,
                                           QmLanguage::eDefine::_Jpn),
                         LanguageName);

}  // namespace
}  // namespace gamedata_test

