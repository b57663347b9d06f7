#pragma once
// The group's test fixture: every table of the group cleared around each test, the sample
// image or a small fixture image (the group's schema plus the test's rows) as default database.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamedata/framework/dbc_column.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/tables/dbc_table_list.h"
#include "petshop_all_tables.h"
#include "runtime/engine/log.h"
#include "src/gamedata_support.h"

namespace petshop_test {

using namespace Quenmar::GameData;
using gamedata_test::LogCapture;

inline void ClearGroupTables() {
#define QM_PETSHOP_CLEAR_(Table) DBC_##Table::Clear();
  QM_DBC_PETSHOP_TABLES(QM_PETSHOP_CLEAR_)
#undef QM_PETSHOP_CLEAR_
}

class PetShopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gamedata_test::ResetFramework();
    ClearGroupTables();
    rt::Debug::SetEcho(false);
  }
  void TearDown() override {
    ClearGroupTables();
    gamedata_test::ResetFramework();
    rt::Debug::SetEcho(true);
  }
  void OpenSample() {
    ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(
        false, gamedata_test::ReadSampleImage("GameData.bytes")));
  }
  // The group's empty tables, then rows.
  void OpenFixture(const std::string& rows) {
    std::string sql;
    for (const DBC_TableInfo* info : DBC_PetShopTables()) sql += DBC_CreateTableSql(*info);
    ASSERT_TRUE(
        QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, gamedata_test::MakeImage(sql + rows)));
  }
};

}  // namespace petshop_test
