#pragma once
// The list fixture of the row tests over the economy row templates of data/ui/slots/economy,
// with rows found by the record they show and tapped through the UI camera.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../slot_fixture.h"

namespace slots_test {

using namespace Quenmar::GameData;

class EconomyRowsTest : public SlotListTest {
 protected:
  EconomyRowsTest() : SlotListTest(640, 400) {}

  // The rows of the list come from data/ui/slots/economy/<name>.template, perLine to a line.
  template <class Row>
  void MakeList(const std::string& name, int perLine = 4) {
    rowTemplate_ = LoadRow<Row>("economy/" + name);
    ASSERT_NE(rowTemplate_, nullptr);
    perLine_ = perLine;
  }
  QmUILayoutDrawItem* RowTemplate() const { return rowTemplate_; }

  void Show(const Records& records) { SlotListTest::Show(rowTemplate_, records, perLine_); }

  // The row bound to the record, none while it is out of view.
  template <class Row>
  Row* RowOf(const std::shared_ptr<QmUILayoutItem::DrawData>& record) {
    for (Row* r : sv->template FindDrawItems<Row>(true, true))
      if (r->OwnerDrawData() == record) return r;
    return nullptr;
  }
  void TapRow(const QmUILayoutDrawItem* row) {
    ASSERT_NE(row, nullptr);
    TapOn(row);
  }

 private:
  QmUILayoutDrawItem* rowTemplate_ = nullptr;
  int perLine_ = 4;
};

}  // namespace slots_test
