#pragma once
// The two row shapes the lists build most: one row on a line of its own between the layout's
// side spaces, and a group of its own with one line holding one row (the paging row a paged
// list ends with).

#include <memory>
#include <string>

#include "ui_base/kit/qm_ui_layout.h"

namespace QmUILayoutRows {

// The row on a new line of `group`, the line at `insertPosition` (-1 the end).
std::shared_ptr<QmUILayoutItem> AttachSpaced(QmUILayout& layout, const std::shared_ptr<QmUILayoutGroup>& group,
                                             const std::string& lineName, int insertPosition, QmLayoutRowType row,
                                             std::shared_ptr<QmUILayoutItem::DrawData> data);
// While the layout is being built: a vertical group holding one line with the row.
std::shared_ptr<QmUILayoutItem> AddOwnLine(QmUILayout& layout, const std::string& groupName, const std::string& lineName,
                                           QmLayoutRowType row, std::shared_ptr<QmUILayoutItem::DrawData> data);

}  // namespace QmUILayoutRows
