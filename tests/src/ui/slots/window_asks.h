#pragma once
// What the rows ask of the windows through the contexts, as the contexts tell it: the item info
// requests of CDItemInfo and the open-condition tooltips of CDOpenConditionAsk. Listen() connects
// (after the fixture has reset the contexts); the connections end with the object.

#include <memory>
#include <vector>

#include "context/condition/cd_open_condition_ask.h"
#include "context/itemslot/cd_item_info.h"
#include "runtime/base/signal.h"

namespace slots_test {

struct WindowAsks {
  std::vector<QmUIItemInfoRequest> itemInfos;
  std::vector<std::shared_ptr<CDUIOpenConditionRoot>> conditions;

  void Listen() {
    item_ = CDItemInfo::ShowAsk().OnAsked().Connect([this](const QmUIItemInfoRequest& r) { itemInfos.push_back(r); });
    condition_ = CDOpenConditionAsk::Get()->OnAsked().Connect(
        [this](const QmOpenConditionAsk& ask) { conditions.push_back(ask.conditions); });
  }

 private:
  rt::ScopedConnection item_, condition_;
};

}  // namespace slots_test
