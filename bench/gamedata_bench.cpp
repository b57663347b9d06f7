// Loading game data through the row family against a bare sqlite3_step loop over the same
// rows: 20 tables of 5 000 rows each, opened from memory.

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <cstdio>
#include <string>
#include <vector>

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/framework/dbc_define.h"
#include "gamedata/framework/qm_sqlite_db.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/tables/ref_message_box.h"

namespace Quenmar::GameData {

// A typical table shape: ids, an icon, a localized name, a coded column, flags, a rate and a list.
#define QM_DBC_COLUMNS_Bench(C)      \
  C(INT, Id, _)                      \
  C(INT, GroupId, _)                 \
  C(TEXT, IconId, _)                 \
  C(LOC, Name_Kor, Kor)              \
  C(LOC, Name_Eng, Eng)              \
  C(LOC, Name_Jpn, Jpn)              \
  C(ENUM, Kind, Type_MessageBoxKind) \
  C(BOOL, IsShow, _)                 \
  C(FLOAT, Rate, _)                  \
  C(LIST_INT, Ids, _)                \
  C(INT, SortIndex, _)               \
  C(BOOL, IsTestData, _)
#define QM_DBC_GETTERS_Bench(G) G(LOC3, Name)

// The single list of bench tables: passing it a macro X expands X once per name. The row types,
// the name array, the clearing and the loading all come from it, so a table added here reaches
// both benchmarks and the image without further edits.
#define QM_BENCH_TABLES(X)                                                                    \
  X(Bench00)                                                                                  \
  X(Bench01) X(Bench02) X(Bench03) X(Bench04) X(Bench05) X(Bench06) X(Bench07) X(Bench08)     \
      X(Bench09) X(Bench10) X(Bench11) X(Bench12) X(Bench13) X(Bench14) X(Bench15) X(Bench16) \
          X(Bench17) X(Bench18) X(Bench19)

// Each table takes the same column list and INT key Id, so the tables differ only in name and
// their load times can be added up.
#define QM_BENCH_DECLARE(T)                                                 \
  QM_DBC_DECLARE_TABLE(T, INT, QM_DBC_COLUMNS_Bench, QM_DBC_GETTERS_Bench); \
  QM_DBC_DEFINE_TABLE(T, Id, QM_DBC_COLUMNS_Bench)
QM_BENCH_TABLES(QM_BENCH_DECLARE)

}  // namespace Quenmar::GameData

namespace {

using namespace Quenmar::GameData;

// With 20 tables this makes 100,000 rows per benchmark iteration.
constexpr int kRowsPerTable = 5000;
// Stringized from the same list as the row types, so the SQL table names cannot drift from the
// declared ones.
const char* kTables[] = {
#define QM_BENCH_NAME(T) #T,
    QM_BENCH_TABLES(QM_BENCH_NAME)
#undef QM_BENCH_NAME
};

// Builds one script per table, creating it and filling it from a recursive counter that runs from
// 1 to kRowsPerTable. A failed build aborts the process, since neither benchmark has anything to
// measure without the image.
QmImageBytes BuildBenchImage() {
  std::vector<std::string> scripts;
  for (const char* t : kTables) {
    std::string table = t;
    // Values derive from the counter i, so every run reads identical data. Row 7 gets GroupId 0
    // (integer division), 'icon_7', Kind 2, IsShow 1, Rate 3.5, Ids '7|8|9' and SortIndex 7. No
    // cell is NULL, which the bare loop's string construction relies on.
    scripts.push_back(
        "CREATE TABLE " + table +
        " (Id INTEGER, GroupId INTEGER, IconId TEXT, Name_Kor TEXT, Name_Eng TEXT, Name_Jpn TEXT,"
        " Kind INTEGER, IsShow INTEGER, Rate REAL, Ids TEXT, SortIndex INTEGER, IsTestData "
        "INTEGER);"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
        std::to_string(kRowsPerTable) + ") INSERT INTO " + table +
        " SELECT i, i / 10, 'icon_' || i, '이름 ' || i, 'Name ' || i, '名前 ' || i, i % 5,"
        " i % 2, i * 0.5, i || '|' || (i + 1) || '|' || (i + 2), i % 100, 0 FROM n;");
  }
  QmImageBuildResult built = QmBuildImage(scripts);
  if (!built.bytes) {
    std::fprintf(stderr, "bench image: %s\n", built.error.c_str());
    std::abort();
  }
  return MakeImageBytes(std::move(*built.bytes));
}

// Built on the first call and kept for the process; both benchmarks call it before their timed
// loops, so building is never timed.
const QmImageBytes& BenchImage() {
  static QmImageBytes image = BuildBenchImage();
  return image;
}

void ClearBenchTables() {
#define QM_BENCH_CLEAR(T) DBC_##T::Clear();
  QM_BENCH_TABLES(QM_BENCH_CLEAR)
#undef QM_BENCH_CLEAR
}

// Each iteration clears the tables with the timer paused, then times GetAll on all 20. The
// database itself is set up once, outside the loop.
void BM_GameDataRowFamilyLoad(benchmark::State& state) {
  QmSqliteDBMgr::Instance()->Clear();
  if (!QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, BenchImage())) std::abort();
  size_t rows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ClearBenchTables();
    state.ResumeTiming();
// Adds up over all iterations, as the items-processed total requires.
#define QM_BENCH_LOAD(T) rows += DBC_##T::GetAll()->size();
    QM_BENCH_TABLES(QM_BENCH_LOAD)
#undef QM_BENCH_LOAD
  }
  benchmark::DoNotOptimize(rows);
  state.SetItemsProcessed(static_cast<int64_t>(rows));
  // Leaves no bench rows or database behind in the shared state for whatever runs next.
  ClearBenchTables();
  QmSqliteDBMgr::Instance()->Clear();
}
BENCHMARK(BM_GameDataRowFamilyLoad)->Unit(benchmark::kMillisecond);

// The same statements and cells (the current language's name only), read into plain locals.
void BM_GameDataBareStepLoop(benchmark::State& state) {
  // Opens its own connection to the same image, bypassing the manager and the row types.
  QmSqliteOpenResult opened = QmSqliteDB::OpenReadOnlyDbConnection(false, BenchImage());
  if (opened.connection == nullptr) std::abort();
  QmSqliteDB db(opened.connection);
  size_t rows = 0;
  int64_t sum = 0;
  for (auto _ : state) {
    for (const char* table : kTables) {
      // Selects all twelve columns, though the loop skips cells 3 and 4; the indexes below follow
      // this order, so 5 is Name_Jpn.
      std::string sql = std::string(
                            "SELECT Id,GroupId,IconId,Name_Kor,Name_Eng,Name_Jpn,Kind,"
                            "IsShow,Rate,Ids,SortIndex,IsTestData FROM ") +
                        table;
      sqlite3_stmt* stmt = nullptr;
      // Preparing and finalizing stay inside the timed loop, so statement setup counts towards the
      // baseline.
      sqlite3_prepare_v2(db.db, sql.c_str(), -1, &stmt, nullptr);
      while (sqlite3_step(stmt) == SQLITE_ROW) {
        sum += sqlite3_column_int(stmt, 0) + sqlite3_column_int(stmt, 1);
        // SQLite owns the text and may release it on the next step, so each string is copied out,
        // with its length in bytes rather than characters.
        std::string icon(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2)),
                         static_cast<size_t>(sqlite3_column_bytes(stmt, 2)));
        std::string name(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 5)),
                         static_cast<size_t>(sqlite3_column_bytes(stmt, 5)));
        sum += sqlite3_column_int(stmt, 6) + sqlite3_column_int(stmt, 7);
        // The cast drops the fraction: a Rate of 3.5 adds 3. The sum only gives the reads a
        // visible use.
        sum += static_cast<int64_t>(sqlite3_column_double(stmt, 8));
        std::string ids(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 9)),
                        static_cast<size_t>(sqlite3_column_bytes(stmt, 9)));
        sum += sqlite3_column_int(stmt, 10) + sqlite3_column_int(stmt, 11);
        sum += static_cast<int64_t>(icon.size() + name.size() + ids.size());
        benchmark::DoNotOptimize(icon);
        benchmark::DoNotOptimize(name);
        benchmark::DoNotOptimize(ids);
        ++rows;
      }
      sqlite3_finalize(stmt);
    }
  }
  benchmark::DoNotOptimize(sum);
  // Counted in rows like the other benchmark, so the two items-per-second figures compare
  // directly.
  state.SetItemsProcessed(static_cast<int64_t>(rows));
}
BENCHMARK(BM_GameDataBareStepLoop)->Unit(benchmark::kMillisecond);

}  // namespace
