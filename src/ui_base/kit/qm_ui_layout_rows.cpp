/*
 * Builds lines that hold a single row, in two ways. AttachSpaced hangs the line on a group that
 * already exists, while AddOwnLine opens and closes its own group at the layout's current build
 * position.
 */
#include "ui_base/kit/qm_ui_layout_rows.h"

#include "ui_base/kit/qm_ui_layout_nodes.h"

namespace QmUILayoutRows {

std::shared_ptr<QmUILayoutItem> AttachSpaced(QmUILayout& layout, const std::shared_ptr<QmUILayoutGroup>& group,
                                             const std::string& lineName, int insertPosition, QmLayoutRowType row,
                                             std::shared_ptr<QmUILayoutItem::DrawData> data) {
  auto line = layout.AttachHorizontal(group, lineName, eQmLayoutAlign::TopLeft, insertPosition, nullptr, nullptr);
  // Spaces and row are attached in left-to-right order. A side space of zero or less adds no node,
  // so the row may be the line's only child.
  if (layout.MainLeftSpace() > 0) layout.AttachSpace(line, layout.MainLeftSpace(), 0);
  auto item = layout.AttachItem(line, row, std::move(data));
  if (layout.MainRightSpace() > 0) layout.AttachSpace(line, layout.MainRightSpace(), 0);
  return item;
}

std::shared_ptr<QmUILayoutItem> AddOwnLine(QmUILayout& layout, const std::string& groupName, const std::string& lineName,
                                           QmLayoutRowType row, std::shared_ptr<QmUILayoutItem::DrawData> data) {
  layout.BeginVertical(groupName, eQmLayoutAlign::Center);
  layout.BeginHorizontal(lineName, eQmLayoutAlign::TopLeft);
  auto item = layout.AddItem(row, std::move(data));
  layout.EndHorizontal();
  layout.EndVertical();
  return item;
}

}  // namespace QmUILayoutRows
