#pragma once
// The list fixture for the activity rows, whose records carry no index of their own: a shown
// list remembers its records, and a row is found by the record it is bound to.

#include <memory>
#include <string>

#include "gamedata/framework/dbc_column.h"
#include "gamedata/tables/dbc_table_list.h"
#include "src/ui/slots/slot_fixture.h"

namespace slots_test {

class ActivityRowsTest : public SlotListTest {
 protected:
  using SlotListTest::SlotListTest;

  // The fixture's tables with these rows, every table's cache emptied first: rows another case
  // read under the same ids must not answer here.
  void OpenRows(const std::string& inserts) {
    for (const Quenmar::GameData::DBC_TableInfo* info : Quenmar::GameData::DBC_AllTables()) info->clear();
    OpenFixture(inserts);
  }

  void List(QmUILayoutDrawItem* rowTemplate, const Records& records, int perLine = 1) {
    shown_ = records;
    Show(rowTemplate, records, perLine);
  }
  // The row bound to that record now, or none while it is out of view.
  template <class Row>
  Row* Bound(const std::shared_ptr<QmUILayoutItem::DrawData>& record) {
    for (Row* r : sv->FindDrawItems<Row>(true, false))
      if (r->OwnerDrawData() == record) return r;
    return nullptr;
  }
  // The row of the i-th record of the last list.
  template <class Row>
  Row* Nth(size_t i) {
    return i < shown_.size() ? Bound<Row>(shown_[i]) : nullptr;
  }

 private:
  Records shown_;
};

}  // namespace slots_test
