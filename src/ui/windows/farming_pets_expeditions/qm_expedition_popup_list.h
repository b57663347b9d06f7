#pragma once
// The row list of the expedition popups (count rewards, voyage badges): the records laid out
// as rows from the first, or the list cleared when there are none.

#include <memory>
#include <vector>

#include "ui_base/kit/qm_ui_layout.h"

class QmUILayoutScrollView;

// `items` becomes the rows made (none for a missing list, which stays as it is).
void QmLayOutExpeditionPopupList(QmUILayoutScrollView* list,
                                 const std::vector<std::shared_ptr<QmUILayoutItem::DrawData>>& records,
                                 std::vector<std::shared_ptr<QmUILayoutItem>>& items);
