/*
 * Checks how generated table classes read SQLite rows, cache them and report failures, using two
 * small tables declared with the production macros. The fixture builds an image in memory and
 * opens it as the default database; a test then reads through the classes' static functions, which
 * load on demand and keep the result. Because those caches, the database registry and the current
 * language are shared by the whole process, they have to be reset between tests. Rows from the
 * fixture come first in the table, so rows a test adds are numbered from 4 in error texts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/framework/dbc_define.h"
#include "gamedata/framework/dbc_read_error.h"
#include "gamedata/tables/ref_message_box.h"
#include "../../gamedata_support.h"

// A table with one column of every kind, declared the way every game table is.
namespace Quenmar::GameData {

// Each entry gives a column's kind, its name and an argument: the enum type for enum kinds, the
// language for localized ones, and _ where neither applies. The declare and define macros both
// expand this one list, so the class and its reader cannot drift apart.
#define QM_DBC_COLUMNS_Kinds(C)               \
  C(INT, Id, _)                               \
  C(LIST_INT, Ids, _)                         \
  C(ENUM, Kind, Type_MessageBoxKind)          \
  C(BOOL, Flag, _)                            \
  C(INT64, Exp, _)                            \
  C(FLOAT, Rate, _)                           \
  C(TEXT, Label, _)                           \
  C(LOC, Title_Kor, Kor)                      \
  C(LOC, Title_Eng, Eng)                      \
  C(LOC, Title_Jpn, Jpn)                      \
  C(LOC, Hint_Kor, Kor)                       \
  C(LOC, Hint_Eng, Eng)                       \
  C(LIST_FLOAT, Rates, _)                     \
  C(LIST_BOOL, Flags, _)                      \
  C(LIST_TEXT, Tags, _)                       \
  C(LIST_ENUM, Kinds, Type_MessageBoxKind)    \
  C(LIST_ENUM_OPT, Opts, Type_MessageBoxKind) \
  C(LOC_LIST, Lines_Kor, Kor)                 \
  C(LOC_LIST, Lines_Eng, Eng)                 \
  C(LOC_LIST, Lines_Jpn, Jpn)
// Hint has no Japanese column and so uses the two-language getter, which makes it the case for a
// language the getter does not cover.
#define QM_DBC_GETTERS_Kinds(G) G(LOC3, Title) G(LOC2, Hint) G(LOC_LIST3, Lines)
// The key's type is given in the declaration and its column in the definition; the two must agree,
// here INT with Id and below TEXT with Tag.
QM_DBC_DECLARE_TABLE(Kinds, INT, QM_DBC_COLUMNS_Kinds, QM_DBC_GETTERS_Kinds);
QM_DBC_DEFINE_TABLE(Kinds, Id, QM_DBC_COLUMNS_Kinds)

#define QM_DBC_COLUMNS_Tagged(C) C(TEXT, Tag, _) C(INT, Value, _)
QM_DBC_DECLARE_TABLE(Tagged, TEXT, QM_DBC_COLUMNS_Tagged, QM_DBC_NO_GETTERS);
QM_DBC_DEFINE_TABLE(Tagged, Tag, QM_DBC_COLUMNS_Tagged)

}  // namespace Quenmar::GameData

namespace gamedata_test {
namespace {

// Exp is TEXT although its column kind is INT64: an INTEGER column would make SQLite turn '1500.0'
// into a number before the reader saw it. Id is not a primary key, so rows may share a key.
const char* kSchema =
    "CREATE TABLE Kinds (Id INTEGER, Ids TEXT, Kind INTEGER, Flag INTEGER, Exp TEXT, Rate REAL,"
    " Label TEXT, Title_Kor TEXT, Title_Eng TEXT, Title_Jpn TEXT, Hint_Kor TEXT, Hint_Eng TEXT,"
    " Rates TEXT, Flags TEXT, Tags TEXT, Kinds TEXT, Opts TEXT, Lines_Kor TEXT, Lines_Eng TEXT,"
    " Lines_Jpn TEXT);"
    "CREATE TABLE Tagged (Tag TEXT, Value INTEGER);";

// Row 1 fills every column; row 2 is all NULL but its key; row 3 shares key 1.
const char* kRows =
    "INSERT INTO Kinds VALUES (1, ' 7| -8', 3, 5, '1500.0', 2.5, 'label', 'k', 'e', 'j', 'hk',"
    " 'he', '1.5|-2|3e2', '1|0|2', 'a||b', '1|42', '4', 'k1|k2', 'e1', 'j1||j3');"
    "INSERT INTO Kinds (Id) VALUES (2);"
    "INSERT INTO Kinds (Id, Label) VALUES (1, 'second of key 1');"
    "INSERT INTO Tagged VALUES ('it''s', 1), ('a\"b', 2), ('plain', 3), ('x'' OR ''1''=''1', 4);";

// Fixture for both tables. Their rows are cached in static state, so they are cleared before and
// after each test; otherwise a test could be served rows from an image opened by another.
class RowFamily : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetFramework();
    DBC_Kinds::Clear();
    DBC_Tagged::Clear();
    // Several tests cause errors on purpose, so the echo is off while they run and comes back in
    // TearDown.
    rt::Debug::SetEcho(false);
  }
  void TearDown() override {
    DBC_Kinds::Clear();
    DBC_Tagged::Clear();
    ResetFramework();
    rt::Debug::SetEcho(true);
  }
  // `extra` runs after the base rows, which makes its first Kinds row the table's fourth. A failed
  // ASSERT here leaves only this function, and the test body goes on.
  void Open(const std::string& extra = "") {
    ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(
        false, MakeImage(kSchema + std::string(kRows) + extra)));
  }
};

TEST_F(RowFamily, ReadsEveryKindUnderTheCurrentLanguage) {
  Open();
  const auto* all = DBC_Kinds::GetAll();
  ASSERT_NE(all, nullptr);
  ASSERT_EQ(all->size(), 3u);
  const DBC_Kinds& r = *(*all)[0];
  EXPECT_EQ(r.Id(), 1);
  EXPECT_EQ(r.IdsArray, (std::vector<int32_t>{7, -8}));  // blanks and a sign are accepted
  EXPECT_EQ(r.Kind, Type_MessageBoxKind::OkCancel);
  // The cell holds 5; a value other than 0 reads as true, as the 2 in Flags does below.
  EXPECT_TRUE(r.Flag());
  EXPECT_EQ(r.Exp(), 1500);
  EXPECT_FLOAT_EQ(r.Rate(), 2.5f);
  EXPECT_EQ(r.Label(), "label");
  // Japanese: only the _Jpn columns are read; a two-language getter is then empty.
  EXPECT_EQ(r.Title_Kor(), "");
  EXPECT_EQ(r.Title_Eng(), "");
  EXPECT_EQ(r.Title_Jpn(), "j");
  EXPECT_EQ(r.Title(), "j");
  EXPECT_EQ(r.Hint_Kor(), "");
  EXPECT_EQ(r.Hint_Eng(), "");
  EXPECT_EQ(r.Hint(), "");
  // Signs and exponents are accepted in float pieces: 3e2 is 300.
  EXPECT_EQ(r.RatesArray, (std::vector<float>{1.5f, -2.f, 300.f}));
  EXPECT_EQ(r.FlagsArray, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(r.TagsArray, (std::vector<std::string>{"a", "", "b"}));  // empty piece kept
  ASSERT_EQ(r.KindsArray.size(), 2u);
  EXPECT_EQ(r.KindsArray[0], Type_MessageBoxKind::Ok);
  EXPECT_EQ(static_cast<int>(r.KindsArray[1]), 42);  // no member named, value kept
  // This list is optional, so a cell with a value must make it present as well as fill it.
  ASSERT_TRUE(r.OptsArray.has_value());
  EXPECT_EQ(*r.OptsArray, std::vector<Type_MessageBoxKind>{Type_MessageBoxKind::YesNoCancel});
  EXPECT_TRUE(r.Lines_KorArray.empty());
  EXPECT_TRUE(r.Lines_EngArray.empty());
  EXPECT_EQ(r.LinesArray(), (std::vector<std::string>{"j1", "", "j3"}));
}

TEST_F(RowFamily, IntegerListsOfEveryLengthKeepTheirOrder) {
  // Lengths around the reader's short-list buffer, and one far beyond it.
  std::string extra;
  std::vector<std::vector<int32_t>> lists;
  for (int length : {15, 16, 17, 40}) {
    std::vector<int32_t> values;
    std::string text;
    for (int i = 0; i < length; ++i) {
      // The values run -100, -63, -26, 11 and on, so a lost sign, a swapped pair or a dropped
      // piece changes the result.
      values.push_back(i * 37 - 100);
      text += (i ? "|" : "") + std::to_string(values.back());
    }
    // The keys become 115, 116, 117 and 140, clear of the fixture's 1 and 2.
    extra += "INSERT INTO Kinds (Id, Ids) VALUES (" + std::to_string(100 + length) + ", '" + text + "');";
    lists.push_back(values);
  }
  Open(extra);
  size_t n = 0;
  for (int length : {15, 16, 17, 40}) {
    const DBC_Kinds* row = DBC_Kinds::GetData(100 + length);
    ASSERT_NE(row, nullptr) << length;
    EXPECT_EQ(row->IdsArray, lists[n++]) << length;
  }
}

TEST_F(RowFamily, NullCellsKeepTheStartingValues) {
  Open();
  // Only Id was given for this row, so each other cell is NULL and the fields keep what they were
  // constructed with.
  const DBC_Kinds* r = DBC_Kinds::GetData(2);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Kind, Type_MessageBoxKind::None);
  EXPECT_FALSE(r->Flag());
  EXPECT_EQ(r->Exp(), 0);
  EXPECT_EQ(r->Rate(), 0.f);
  EXPECT_EQ(r->Label(), "");
  EXPECT_EQ(r->Title(), "");
  EXPECT_TRUE(r->IdsArray.empty());
  EXPECT_TRUE(r->TagsArray.empty());
  EXPECT_FALSE(r->OptsArray.has_value());  // an absent-at-start list stays absent
}

TEST_F(RowFamily, OtherLanguagesReadTheirOwnColumns) {
  struct Case {
    QmLanguage::eDefine lang;
    const char* title;
    const char* hint;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {QmLanguage::eDefine::_Kor, "k", "hk", {"k1", "k2"}},
      {QmLanguage::eDefine::_Eng, "e", "he", {"e1"}},
      {static_cast<QmLanguage::eDefine>(7), "", "", {}},  // no column has language 7
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.lang));
    // Rows cached for the previous language hold only that language's texts, so the cache is
    // cleared and the image reopened for each case.
    ResetFramework();
    DBC_Kinds::Clear();
    Open();
    // The language must be set before the first read, because a row takes in only the columns of
    // the language current at that moment.
    QmLanguage::CurrentLanguage = c.lang;
    const DBC_Kinds* r = DBC_Kinds::GetData(1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Title(), c.title);
    EXPECT_EQ(r->Hint(), c.hint);
    EXPECT_EQ(r->LinesArray(), c.lines);
  }
  // A getter reads the language at each call: an English row under Japanese shows _Jpn (empty).
  QmLanguage::CurrentLanguage = QmLanguage::eDefine::_Eng;
  // Clearing forces row 1 to be read again, this time under English; the switch to Japanese after
  // it does not reload the row.
  DBC_Kinds::Clear();
  const DBC_Kinds* english = DBC_Kinds::GetData(1);
  QmLanguage::CurrentLanguage = QmLanguage::eDefine::_Jpn;
  EXPECT_EQ(english->Title_Eng(), "e");
  EXPECT_EQ(english->Title(), "");
}

TEST_F(RowFamily, KeysGroupRowsInTableOrderAndMissesAreCached) {
  Open();
  const auto* before = DBC_Kinds::GetAll(1);  // keyed read before the full load
  ASSERT_NE(before, nullptr);
  ASSERT_EQ(before->size(), 2u);
  EXPECT_EQ((*before)[1]->Label(), "second of key 1");
  // For a key with several rows, GetData gives the first in table order.
  EXPECT_EQ(DBC_Kinds::GetData(1), (*before)[0]);

  const auto* all = DBC_Kinds::GetAll();
  ASSERT_NE(all, nullptr);
  const auto* after = DBC_Kinds::GetAll(1);
  EXPECT_NE(after, before);  // the full load rebuilt the index
  ASSERT_EQ(after->size(), 2u);
  EXPECT_EQ((*after)[0], (*all)[0]);
  // The rows of key 1 stand first and third in the table, hence index 2 in the full list.
  EXPECT_EQ((*after)[1], (*all)[2]);
  EXPECT_EQ((*before)[1]->Label(), "second of key 1");  // the earlier list is still valid

  // After the databases close, an absent key is an empty list, stored and reused.
  QmSqliteDBMgr::Instance()->Clear();
  LogCapture log;
  const auto* missing = DBC_Kinds::GetAll(99);
  ASSERT_NE(missing, nullptr);
  EXPECT_TRUE(missing->empty());
  EXPECT_EQ(DBC_Kinds::GetAll(99), missing);
  EXPECT_EQ(DBC_Kinds::GetData(99), nullptr);
  EXPECT_EQ(DBC_Kinds::GetData(99, false), nullptr);
  // Five lookups of key 99 leave one line: GetAll is silent for a key without rows, and passing
  // false silences GetData.
  EXPECT_EQ(log.error, std::vector<std::string>{"DBC_Kinds::GetData(Id=99)  Failed!!!"});
  // The whole table was loaded before the databases closed, so it is still served from the cache.
  EXPECT_EQ(DBC_Kinds::GetAll(), all);
}

TEST_F(RowFamily, NoDatabaseLogsTheFamilyTextsAndCachesNothing) {
  LogCapture log;
  EXPECT_EQ(DBC_Kinds::GetAll(), nullptr);
  EXPECT_EQ(DBC_Kinds::GetAll(5), nullptr);
  EXPECT_EQ(DBC_Kinds::GetData(5), nullptr);
  EXPECT_EQ(DBC_Tagged::GetData("x'y"), nullptr);
  // Binding is tried once for each table, so its InitDB line appears once. GetData goes through
  // the keyed GetAll, which is why the line for GetAll(Id=5) comes twice: once from the direct
  // call and once from GetData(5).
  const std::vector<std::string> want = {
      "DBC_Kinds:InitDB Failed!!!",
      "DBC_Kinds::GetAll()",
      "DBC_Kinds::GetAll(Id=5)  Failed!!!",
      "DBC_Kinds::GetAll(Id=5)  Failed!!!",
      "DBC_Kinds::GetData(Id=5)  Failed!!!",
      "DBC_Tagged:InitDB Failed!!!",
      "DBC_Tagged::GetAll(Tag=x'y)  Failed!!!",
      "DBC_Tagged::GetData(Tag=x'y)  Failed!!!",
  };
  EXPECT_EQ(log.error, want);
  // Bound to none until cleared, even once a database is open.
  Open();
  EXPECT_EQ(DBC_Kinds::GetAll(), nullptr);
  DBC_Kinds::Clear();
  EXPECT_NE(DBC_Kinds::GetAll(), nullptr);
}

// Here only key 1 was read before the close, unlike the test above where the full table was
// already cached. A failed full read must not disturb the keyed rows.
TEST_F(RowFamily, AWholeTableIsNeverReadFromAClosedDatabase) {
  Open();
  ASSERT_NE(DBC_Kinds::GetAll(1), nullptr);  // bound, then the databases close
  QmSqliteDBMgr::Instance()->Clear();
  LogCapture log;
  EXPECT_EQ(DBC_Kinds::GetAll(), nullptr);  // not an empty table that counts as loaded
  EXPECT_EQ(log.error,
            std::vector<std::string>{"DBC_Kinds::GetAll() Failed!!! the database is closed"});
  ASSERT_NE(DBC_Kinds::LastError(), nullptr);
  EXPECT_EQ(DBC_Kinds::GetAll(1)->size(), 2u);  // what was read stays readable
  EXPECT_TRUE(DBC_Kinds::GetAll(2)->empty());   // keys not read before: no rows, cached
}

TEST_F(RowFamily, TextKeysAreBoundNotSpliced) {
  Open();
  struct Case {
    std::string key;
    int want;  // 0: no row
  };
  // The fourth key looks like SQL but is stored as literal text and must find just its own row.
  // The fifth is stored nowhere; spliced into the query it would make the condition true for each
  // row, whereas bound it finds none.
  const std::vector<Case> cases = {{"it's", 1},         {"a\"b", 2},        {"plain", 3},
                                   {"x' OR '1'='1", 4}, {"' OR '1'='1", 0}, {"", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const auto* rows = DBC_Tagged::GetAll(c.key);
    ASSERT_NE(rows, nullptr);
    if (c.want == 0) {
      EXPECT_TRUE(rows->empty());
    } else {
      ASSERT_EQ(rows->size(), 1u);
      EXPECT_EQ((*rows)[0]->Value(), c.want);
    }
  }
}

TEST_F(RowFamily, ABadCellFailsTheWholeTableLoudly) {
  struct Case {
    const char* name;
    const char* row;
    const char* log;
  };
  // Each bad row follows the three base rows, hence row 4 in the texts. List pieces count from 0,
  // so '7|' splits into "7" and an empty piece 1. 4294967296 is 2^32, one more than 32 bits can
  // hold.
  const std::vector<Case> cases = {
      {"int list with a trailing bar", "INSERT INTO Kinds (Id, Ids) VALUES (3, '7|');",
       "DBC_Kinds::GetAll() Failed!!! row 4, column Ids: list piece 1 \"\" is not a number"
       " (cell \"7|\")"},
      {"empty int list", "INSERT INTO Kinds (Id, Ids) VALUES (3, '');",
       "DBC_Kinds::GetAll() Failed!!! row 4, column Ids: list piece 0 \"\" is not a number"
       " (cell \"\")"},
      {"text in an integer column", "INSERT INTO Kinds (Id, Kind) VALUES (3, 'two');",
       "DBC_Kinds::GetAll() Failed!!! row 4, column Kind: expected INTEGER, found TEXT"},
      {"blob in a text column", "INSERT INTO Kinds (Id, Label) VALUES (3, x'00');",
       "DBC_Kinds::GetAll() Failed!!! row 4, column Label: expected TEXT, found BLOB"},
      {"fraction in a bool column", "INSERT INTO Kinds (Id, Flag) VALUES (3, 0.5);",
       "DBC_Kinds::GetAll() Failed!!! row 4, column Flag: expected INTEGER, found REAL"},
      {"integer beyond 32 bits", "INSERT INTO Kinds (Id) VALUES (4294967296);",
       "DBC_Kinds::GetAll() Failed!!! row 4, column Id: value out of the 32-bit range"},
      {"a lone minus sign", "INSERT INTO Kinds (Id, Ids) VALUES (3, '1|-');",
       "DBC_Kinds::GetAll() Failed!!! row 4, column Ids: list piece 1 \"-\" is not a number"
       " (cell \"1|-\")"},
      {"bad float piece", "INSERT INTO Kinds (Id, Rates) VALUES (3, '1.5|x');",
       "DBC_Kinds::GetAll() Failed!!! row 4, column Rates: list piece 1 \"x\" is not a number"
       " (cell \"1.5|x\")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetFramework();
    DBC_Kinds::Clear();
    Open(c.row);
    std::vector<std::string> engineErrors;
    // The same text must reach the engine's log as well as the database log hook, so both are
    // captured and compared.
    rt::Debug::LogListener listener(
        [&](const std::string& text, const std::string&, rt::LogType t) {
          if (t == rt::LogType::Error) engineErrors.push_back(text);
        });
    LogCapture log;
    EXPECT_EQ(DBC_Kinds::GetAll(), nullptr);
    EXPECT_EQ(log.error, std::vector<std::string>{c.log});
    EXPECT_EQ(engineErrors, std::vector<std::string>{c.log});
    const DBC_ReadError* error = DBC_Kinds::LastError();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->table, "DBC_Kinds");
    EXPECT_EQ(error->row, 4);
    // Nothing was cached: the table is not loaded and fails again the same way.
    EXPECT_EQ(DBC_Kinds::GetAll(), nullptr);
    // The second attempt adds a second line, which shows that the read was really tried again.
    EXPECT_EQ(log.error.size(), 2u);
    // Keys whose rows read well still work; the bad key fails on its own.
    ASSERT_NE(DBC_Kinds::GetAll(1), nullptr);
    // In that case the bad row's own key is 4294967296, so no row has key 3 and the lookup gives
    // an empty list instead of failing with null.
    if (std::string(c.name) != "integer beyond 32 bits") {
      EXPECT_EQ(DBC_Kinds::GetAll(3), nullptr);
    }
  }
}

TEST_F(RowFamily, Int64TextRules) {
  struct Case {
    const char* cell;
    int64_t want;
  };
  // A fraction is accepted only when it is all zeros: '1500.00' is 1500 but '1.05' is 0. Merely
  // cutting out ".0" would turn '1.05' into 15 and '10.05' into 105. Blanks around the number are
  // ignored, and values beyond 32 bits are kept whole.
  const std::vector<Case> cases = {{"'1500.0'", 1500},
                                   {"'12'", 12},
                                   {"'abc'", 0},
                                   {"'9000000000'", 9000000000},
                                   {"'1.05'", 0},
                                   {"'1500.00'", 1500},
                                   {"'10.05'", 0},
                                   {"'1.0.0'", 0},
                                   {"'100'", 100},
                                   {"'-3'", -3},
                                   {"'-'", 0},
                                   {"' 42 '", 42},
                                   {"9000000001", 9000000001}};
  std::string rows;
  for (size_t i = 0; i < cases.size(); ++i)
    rows += "INSERT INTO Kinds (Id, Exp) VALUES (" + std::to_string(100 + i) + ", " +
            cases[i].cell + ");";
  // The capture must be in place before the rows are read, since that is when unreadable texts are
  // logged.
  gamedata_test::LogCapture log;
  Open(rows);
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].cell);
    const DBC_Kinds* r = DBC_Kinds::GetData(static_cast<int32_t>(100 + i));
    // Unlike the bad cells in the test above, an unreadable Exp does not fail its row; the row
    // loads with 0.
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Exp(), cases[i].want);
  }
  // Every text that did not read is named in the log.
  for (const char* bad : {"'abc'", "'1.05'", "'10.05'", "'1.0.0'", "'-'"}) {
    bool named = false;
    // The quotes are part of the search, so '-' cannot be satisfied by a line about '-3'.
    for (const std::string& line : log.error) named = named || line.find(bad) != std::string::npos;
    EXPECT_TRUE(named) << bad;
  }
}

TEST_F(RowFamily, TextFormSkipsListsAndNamesEnums) {
  Open("INSERT INTO Kinds (Id, Kind, Flag) VALUES (5, 42, 0);");
  // The comparison is exact, including the ending: the Tagged text keeps a separator before its
  // closing bracket and the Kinds text does not.
  EXPECT_EQ(DBC_Kinds::GetData(1)->ToString(), "DBC_Kinds[Id=1, Kind=OkCancel, Flag=True]");
  EXPECT_EQ(DBC_Kinds::GetData(5)->ToString(), "DBC_Kinds[Id=5, Kind=42, Flag=False]");
  EXPECT_EQ(DBC_Tagged::GetData("plain")->ToString(), "DBC_Tagged[Tag=plain, Value=3, ]");
}

TEST_F(RowFamily, ConvertToAndLoadByEditor) {
  Open();
  LogCapture log;
  auto db = QmSqliteDBMgr::Instance()->GetDefaultDB();
  // The query takes its column names from the table's own description, so it follows the column
  // list when that changes.
  auto row = DBC_Kinds::ConvertTo(db->Execute(
      "SELECT " + DBC_JoinColumnNames(DBC_Kinds::TableInfo().columns) + " FROM Kinds WHERE Id=2"));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->Id(), 2);
  auto none = DBC_Kinds::ConvertTo(db->Execute("SELECT Id FROM Kinds WHERE Id=-1"));
  EXPECT_EQ(none, nullptr);
  // Only the query without a row is logged; converting the row of key 2 leaves no line.
  EXPECT_EQ(log.error, std::vector<std::string>{"DBC_Kinds::ConvertTo    Failed !!!"});

  // An image of the table's own is read only while no default database is open.
  QmSqliteDBMgr::Instance()->Clear();
  DBC_Tagged::LoadByEditor(MakeImage(
      "CREATE TABLE Tagged (Tag TEXT, Value INTEGER); INSERT INTO Tagged VALUES ('own', 9);"));
  ASSERT_NE(DBC_Tagged::GetData("own"), nullptr);
  EXPECT_EQ(DBC_Tagged::GetData("own")->Value(), 9);
  DBC_Tagged::LoadByEditor(nullptr, false);  // already loaded: nothing happens
  EXPECT_NE(DBC_Tagged::GetData("own"), nullptr);
  log.error.clear();
  // True forces a reload even though the table is loaded, so the null image is now tried and its
  // refusal logged.
  DBC_Tagged::LoadByEditor(nullptr, true);
  EXPECT_EQ(log.error, std::vector<std::string>{"DBC_Tagged ResisterDB Failed!!!"});
}

}  // namespace
}  // namespace gamedata_test
