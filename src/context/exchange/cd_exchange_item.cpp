/*
 * Lists the inventory items that can be exchanged, holds one chosen item with its count and price,
 * and builds the request for the exchange machine or the guild donation office. Both contexts
 * select through Choose, which sets the table row and count limits; SetItemCount then derives
 * price and flags, and BuildRequest measures the count against the inventory again. For the
 * machine, SetResult merges a reply into display lines and books it into profile and inventory,
 * with resultApplied_ keeping that to once per reply.
 */
#include "context/exchange/cd_exchange_item.h"

#include <algorithm>

#include "context/client_data.h"
#include "context/context_singleton.h"
#include "context/inventory/cd_inventory.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_price.h"
#include "foundation/util/qm_util_content.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/reform_exchange_tables.h"
#include "network/messages/field_messages.h"
#include "network/messages/guild_messages.h"
#include "network/messages/orvik_envelope.h"
#include "network/messages/shared_records.h"
#include "runtime/base/members.h"
#include "assets/qm_reset_stage.h"

using namespace Quenmar::GameData;

RT_RECORD(CDExchangeReward, rt::binding::Context, QM_BIND_FIELD(ItemId), QM_BIND_FIELD(RewardValue))
RT_RECORD(CDExchangeBase, rt::binding::Context, QM_BIND_FIELD(IsSelectedItem), QM_BIND_FIELD(IsSelectedDonateItem),
          QM_BIND_FIELD(ExchangeItemId), QM_BIND_FIELD(PriceIconName), QM_BIND_FIELD(TotalPriceValue),
          QM_BIND_FIELD(IsEnoughPrice), QM_BIND_FIELD(MinItemCount), QM_BIND_FIELD(MaxItemCount),
          QM_BIND_FIELD(SelectedItemCount), QM_BIND_FIELD(IsMinCount), QM_BIND_FIELD(IsMaxCount),
          QM_BIND_FIELD(IsExchangeLoading), QM_BIND_FIELD(ExchangeLoadingRate), QM_BIND_FIELD(SelectedItemName),
          QM_BIND_FIELD(EnableExchangeButton), QM_BIND_FIELD(IsActiveSelectEffect))
RT_RECORD(CDExchangeItem, CDExchangeBase, QM_BIND_FIELD(HasRareReward))
RT_RECORD(CDDonationItem, CDExchangeBase, RT_FIELD_AS("BadgeProperty", _privateBadgeProperty))

namespace {

CDUser* User() { return ClientData::MyUser(); }

// Without a user nothing is held, so a stack item can then be neither chosen nor requested.
int32_t HeldUnits(int32_t itemId) {
  CDUser* user = User();
  return user ? user->Inventory->GetItemCount(itemId) : 0;
}

// Fills a reward list with the taken positions, reusing entries front to back.
void FillRewards(std::vector<std::shared_ptr<CDExchangeReward>>& list, const std::vector<int32_t>& ids,
                 const std::vector<int32_t>& values, const std::vector<bool>* shown) {
  // Counts the filled entries apart from the table position, so skipped positions leave no gap.
  // Ids {0, 501, 502} with the mask {true, false, true} put 502 into the first entry and cut the
  // list to one. A position beyond the mask counts as hidden, and a missing value becomes 0.
  size_t taken = 0;
  for (size_t i = 0; i < ids.size(); ++i) {
    if (ids[i] == 0 || (shown && (i >= shown->size() || !(*shown)[i]))) continue;
    if (taken == list.size()) list.push_back(std::make_shared<CDExchangeReward>());
    list[taken++]->SetItem(ids[i], i < values.size() ? values[i] : 0);
  }
  list.resize(taken);
}

}  // namespace

// Stores the amount for one exchange only; RewardValue keeps its former number until SetItemCount
// runs.
void CDExchangeReward::SetItem(int32_t id, int32_t value) {
  m_ItemId = id;
  m_ItemValue = value;
  SetItemId(id);
}

// Multiplies the amount of one exchange: a value of 5 at count 3 shows 15.
void CDExchangeReward::SetItemCount(int32_t n) { SetRewardValue(n * m_ItemValue); }

// ---- Shared

bool CDExchangeBase::HasRewardData(const DBC_ExchangeItemData* dbcExchange) {
  // Needs one position with both an id and a positive value: ids {0, 7} with values {5, 0} give
  // false. Rare rewards are not considered.
  if (!dbcExchange) return false;
  const auto& ids = dbcExchange->RewItemIdArray;
  const auto& values = dbcExchange->RewItemValueArray;
  for (size_t i = 0; i < ids.size() && i < values.size(); ++i)
    if (ids[i] != 0 && values[i] > 0) return true;
  return false;
}

std::vector<QmExchangeData> CDExchangeBase::CaculateInventoryExchangeItemList(Ref_ItemType tabType,
                                                                              eQmExchangeWindow windowType) {
  // The member list is rebuilt at each call and keeps the rows before the window's last filter;
  // the caller gets a filtered copy.
  m_ExchangeList.clear();
  CDUser* user = User();
  if (!user) return {};
  const bool machine = windowType == eQmExchangeWindow::ExchangeMachine;
  auto kindMatches = [tabType](const DBC_ItemData* row) {
    // Max stands for no type filter, and only then does an item without a data row pass.
    return tabType == Ref_ItemType::Max || (row && row->ItemType == tabType);
  };
  for (const auto& stack : user->Inventory->StackItemList) {
    const DBC_ExchangeItemData* row = DBC_ExchangeItemData::GetData(stack->Item_ID(), false);
    if (!row || !QmUtil::IsDBCShow(row->IsShow(), row->IsTestData()) || !kindMatches(stack->ItemData())) continue;
    // A stack without rewards is hidden from the machine alone; the donation office still lists
    // it. Unique items further down need reward data in either window.
    if (machine && !HasRewardData(row)) continue;
    // Stacks of one item share a row, so stacks of 40 and 25 appear as 65. Key 0 marks a stack
    // row.
    auto found = std::find_if(m_ExchangeList.begin(), m_ExchangeList.end(),
                              [&](const QmExchangeData& d) { return d.m_UniqueKey == 0 && d.m_itemId == stack->Item_ID(); });
    if (found == m_ExchangeList.end()) {
      QmExchangeData data;
      data.m_itemId = stack->Item_ID();
      data.m_sort = stack->ItemData() ? stack->ItemData()->SortIndex() : 0;
      m_ExchangeList.push_back(data);
      // push_back may reallocate the vector, so the iterator has to be taken anew.
      found = std::prev(m_ExchangeList.end());
    }
    found->m_count += stack->Item_Count();
    found->m_WindowType = windowType;
    found->ExchangeType = row->ExchangeType();
  }
  // Each unique item gets its own row, because its key and colors belong to that one piece. Those
  // with IsEquipItem() true are left out.
  for (const auto& unique : user->Inventory->UniqueItemList) {
    const DBC_ExchangeItemData* row = DBC_ExchangeItemData::GetData(unique->Item_ID(), false);
    if (!row || !kindMatches(unique->ItemData()) || unique->IsEquipItem() || !HasRewardData(row)) continue;
    QmExchangeData data;
    data.m_itemId = unique->Item_ID();
    data.m_count = unique->Item_Count();
    data.m_UniqueKey = unique->Item_UniqueKey;
    data.m_colorA = unique->SkinColorIdA();
    data.m_colorB = unique->SkinColorIdB();
    data.m_sort = unique->ItemData() ? unique->ItemData()->SortIndex() : 0;
    data.m_WindowType = windowType;
    data.ExchangeType = row->ExchangeType();
    m_ExchangeList.push_back(data);
  }
  // Stable, so rows of equal sort index keep inventory order, with stacks ahead of unique items.
  std::stable_sort(m_ExchangeList.begin(), m_ExchangeList.end(),
                   [](const QmExchangeData& a, const QmExchangeData& b) { return a.m_sort < b.m_sort; });
  std::vector<QmExchangeData> rows;
  for (const QmExchangeData& data : m_ExchangeList) {
    // Type 1 rows are kept from the machine and type 0 rows from the donation office; other types
    // appear in both.
    if (machine && data.ExchangeType == 1) continue;
    if (windowType == eQmExchangeWindow::Guild_Donation_Office && data.ExchangeType == 0) continue;
    rows.push_back(data);
  }
  return rows;
}

// Sets the selection, row and limits but not the selected count, so callers go on to SetItemCount.
// selected_ is assigned before the later checks, which is why each failure goes through Empty()
// before returning false.
bool CDExchangeBase::Choose(const std::optional<QmExchangeData>& data) {
  if (!data) return Empty(), false;
  selected_ = data;
  row_ = DBC_ExchangeItemData::GetData(data->m_itemId);
  if (!row_) return Empty(), false;
  // A unique item is a single piece, so its count is fixed at 1. A stack allows up to what is
  // held, capped by EXCHANGE_MAX_COUNT.
  if (data->m_UniqueKey != 0) {
    SetMinItemCount(1);
    SetMaxItemCount(1);
  } else {
    const int32_t owned = HeldUnits(data->m_itemId);
    if (owned < 1) return Empty(), false;
    SetMinItemCount(1);
    SetMaxItemCount(std::min(owned, EXCHANGE_MAX_COUNT));
  }
  SetIsSelectedDonateItem(true);
  SetIsSelectedItem(true);
  SetIsActiveSelectEffect(true);
  SetExchangeItemId(data->m_itemId);
  return true;
}

// Resets what both windows share; IsSelectedItem and the button are left to the caller. The row
// list goes as well, so it has to be calculated again before use.
void CDExchangeBase::ClearChoice() {
  selected_.reset();
  row_ = nullptr;
  SetExchangeItemId(0);
  SetSelectedItemCount(0);
  SetMinItemCount(0);
  SetMaxItemCount(0);
  SetIsMinCount(true);
  SetIsMaxCount(true);
  m_ExchangeList.clear();
}

void CDExchangeBase::SetItemCount(int32_t nCnt) {
  if (!row_) return;
  // Never outside what the choice allows: the count goes into the request as it stands.
  nCnt = std::clamp(nCnt, MinItemCount(), std::max(MinItemCount(), MaxItemCount()));
  // The total is set before the affordability check below, which reads it back. With limits 1 to 5
  // and a price of 20, a call with 9 is cut to 5 and costs 100.
  SetTotalPriceValue(nCnt * row_->ExchangePriceValue());
  SetSelectedItemCount(nCnt);
  // Both flags are true when the limits are equal, as for a unique item.
  SetIsMinCount(MinItemCount() >= nCnt);
  SetIsMaxCount(nCnt >= MaxItemCount());
  CDUser* user = User();
  SetIsEnoughPrice(user && user->Profile->PaymentPrice(row_->ExchangePriceType, TotalPriceValue(), true));
}

// Not recalculated on its own, so it has to be called after the selection or the loading state
// changes. Affordability does not enter here; IsEnoughPrice carries it.
void CDExchangeBase::UpdateButtonEnable() { SetEnableExchangeButton(IsSelectedItem() && !IsExchangeLoading()); }

// Reads the inventory again because the stack may have shrunk since it was chosen: 10 selected
// with 4 held gives 4. A selected count of 0 is raised to 1, and a result of 0 means there is
// nothing to request.
int32_t CDExchangeBase::RequestCount() const {
  if (!selected_ || !row_) return 0;
  const int32_t held = selected_->m_UniqueKey != 0 ? 1 : std::min(HeldUnits(selected_->m_itemId), EXCHANGE_MAX_COUNT);
  if (held < 1) return 0;
  return std::clamp(SelectedItemCount(), 1, held);
}

// ---- The exchange machine

CDExchangeItem* CDExchangeItem::Get() { return QmContextSingleton<CDExchangeItem>::Get(); }

void CDExchangeItem::SetItem(const std::optional<QmExchangeData>& data) {
  if (!Choose(data)) return;
  FillRewards(m_RewardList, row_->RewItemIdArray, row_->RewItemValueArray, nullptr);
  FillRewards(m_RareRewardList, row_->RareItemIdArray, row_->RareItemValueArray, &row_->RareItemUIShowArray);
  SetHasRareReward(!m_RareRewardList.empty());
  SetPriceIconName(QmUtil::GetPriceIconName(row_->ExchangePriceType, true));
  // Has to follow FillRewards, since it writes the multiplied amounts into the reward entries.
  SetItemCount(MinItemCount());
  const DBC_ItemData* item = DBC_ItemData::GetData(data->m_itemId, false);
  SetSelectedItemName(item ? item->Name() : std::string());
  UpdateButtonEnable();
}

void CDExchangeItem::SetSameItem() {
  if (selected_ && selected_->m_UniqueKey == 0) {
    // The copy keeps the argument apart from selected_, which Choose assigns and ClearChoice
    // resets. If none of the stack is left, Choose finds no held units and refuses it.
    const QmExchangeData again = *selected_;
    SetItem(again);
  } else {
    SetEmpty();
  }
}

void CDExchangeItem::SetEmpty() {
  ClearChoice();
  // A result still waiting reaches the inventory before the response is dropped.
  SetForceUpdateResult();
  m_result.reset();
  SetIsSelectedItem(false);
  SetIsExchangeLoading(false);
  SetHasRareReward(false);
  SetIsActiveSelectEffect(false);
  m_RewardList.clear();
  m_RareRewardList.clear();
  UpdateButtonEnable();
}

void CDExchangeItem::SetItemCount(int32_t nCnt) {
  CDExchangeBase::SetItemCount(nCnt);
  if (!row_) return;
  // Uses the stored count rather than the argument, because the base may have clamped it. Rare
  // rewards do not follow the count.
  for (auto& reward : m_RewardList) reward->SetItemCount(SelectedItemCount());
}

void CDExchangeItem::TakeGainedMoney(const UserMoney& gained) {
  // Stored before the signal is raised, so a listener calling GainedMoney reads this reply's
  // amount.
  m_gained = std::make_shared<const UserMoney>(gained);
  m_ReplyTaken.Raise();
}

UserMoney CDExchangeItem::GainedMoney() const { return m_gained ? *m_gained : UserMoney{}; }

// A null reply only clears the previous result lines and the rare flag.
void CDExchangeItem::SetResult(std::shared_ptr<ExchangeItemRes> res) {
  m_ResultList.clear();
  m_hasRareResult = false;
  m_result = std::move(res);
  if (!m_result) return;
  IsFinishResultDisplay = false;
  // Rearms ApplyResult for the new reply; left true, the call at the end would book nothing.
  resultApplied_ = false;
  std::vector<QmExchangeResultData> lines;
  // Adds up repeated ids, and one rare share marks the whole line: 2 normal and 1 rare of the same
  // item become a rare line of 3.
  auto add = [&lines](int32_t itemId, int32_t count, bool rare) {
    auto found = std::find_if(lines.begin(), lines.end(), [itemId](const auto& l) { return l.m_itemId == itemId; });
    if (found == lines.end()) {
      lines.push_back({itemId, 0, false, nullptr});
      found = std::prev(lines.end());
    }
    found->m_count += count;
    found->m_isRare = found->m_isRare || rare;
  };
  if (m_result->rewardItems && m_result->rewardItems->itemEntryMap)
    for (const auto& [id, count] : *m_result->rewardItems->itemEntryMap) add(id, count, false);
  if (m_result->rareRewardItems && m_result->rareRewardItems->itemEntryMap) {
    for (const auto& [id, count] : *m_result->rareRewardItems->itemEntryMap) add(id, count, true);
    m_hasRareResult = !m_result->rareRewardItems->itemEntryMap->empty();
  }
  for (auto& line : lines) {
    line.m_ItemData = DBC_ItemData::GetData(line.m_itemId, false);
    // Items without a data row are not displayed, which also lets the sort below read m_ItemData
    // unchecked. The booking works from the reply itself and does not depend on these lines.
    if (line.m_ItemData) m_ResultList.push_back(line);
  }
  // Rare lines come first, then the item sort index decides.
  std::stable_sort(m_ResultList.begin(), m_ResultList.end(), [](const auto& a, const auto& b) {
    if (a.m_isRare != b.m_isRare) return a.m_isRare;
    return a.m_ItemData->SortIndex() < b.m_ItemData->SortIndex();
  });
  // Booked as soon as the reply arrives, without waiting for the display to finish.
  ApplyResult();
}

void CDExchangeItem::ApplyResult() {
  if (resultApplied_ || !m_result) return;
  resultApplied_ = true;
  CDUser* user = User();
  if (!user) return;
  user->Profile->SetByDB(m_result->resultMoney.get());
  user->Inventory->SetByModifiedInfo(m_result->stackItemInfo.get());
  user->Inventory->SetByModifiedInfo(m_result->dressroomItemInfo.get());
  // The user and slot updates come after both inventory changes, so they run on the new contents.
  user->LateUpdateInfo();
  user->Inventory->UpdateUniqueSlotCountInfo();
}

// Only marks the display as finished; money and items were handled by ApplyResult.
void CDExchangeItem::CollectResult() { IsFinishResultDisplay = true; }

// May be called repeatedly: ApplyResult's own flag keeps an already booked reply from being added
// twice.
void CDExchangeItem::SetForceUpdateResult() {
  if (!IsFinishResultDisplay && m_result) ApplyResult();
  IsFinishResultDisplay = true;
}

std::shared_ptr<ExchangeItemReq> CDExchangeItem::BuildRequest() const {
  // A count of at least 1 also proves that selected_ holds a value, so it is dereferenced below
  // without another test.
  const int32_t count = RequestCount();
  if (count < 1) return nullptr;
  auto req = std::make_shared<ExchangeItemReq>();
  req->itemId = selected_->m_itemId;
  // Stays 0 for a stack item; a unique item is named by its key here.
  req->dressroomItemId = selected_->m_UniqueKey;
  req->count = count;
  return req;
}

// ---- The guild donation office

CDDonationItem* CDDonationItem::Get() { return QmContextSingleton<CDDonationItem>::Get(); }

// Takes the same steps as the machine's SetItem, but with no reward lists to fill.
void CDDonationItem::SetDonateItem(const std::optional<QmExchangeData>& data) {
  if (!Choose(data)) return;
  SetPriceIconName(QmUtil::GetPriceIconName(row_->ExchangePriceType, true));
  SetItemCount(MinItemCount());
  const DBC_ItemData* item = DBC_ItemData::GetData(data->m_itemId, false);
  SetSelectedItemName(item ? item->Name() : std::string());
  UpdateButtonEnable();
}

// A stack is chosen again with fresh limits and the count back at its minimum; a unique item or no
// selection empties the choice.
void CDDonationItem::SetDonateSameItem() {
  if (selected_ && selected_->m_UniqueKey == 0) {
    const QmExchangeData again = *selected_;
    SetDonateItem(again);
  } else {
    SetDonateEmpty();
  }
}

void CDDonationItem::SetDonateEmpty() {
  ClearChoice();
  SetIsSelectedDonateItem(false);
  // No choice, no donate button.
  SetIsSelectedItem(false);
  UpdateButtonEnable();
}

// No data means choosing the current item again. Otherwise the badge value is a tenth of one
// unit's sell price, such as 25 for a price of 250, whatever count is selected; an item without a
// row leaves the value as it was.
void CDDonationItem::SetBadgeReward(const std::optional<QmExchangeData>& data) {
  if (!data) {
    SetDonateSameItem();
    return;
  }
  if (const DBC_ItemData* item = DBC_ItemData::GetData(data->m_itemId, false))
    SetBadgeReward(item->SellPriceValue() / 10);
}

std::shared_ptr<DonateItemReq> CDDonationItem::BuildRequest() const {
  const int32_t count = RequestCount();
  if (count < 1) return nullptr;
  auto req = std::make_shared<DonateItemReq>();
  req->itemId = selected_->m_itemId;
  req->dressroomItemId = selected_->m_UniqueKey;
  req->count = count;
  return req;
}

// Resets both contexts in the same stage, so neither window keeps a choice made before it.
RT_GLOBAL_RESET(kQmResetStageContext, "CDExchangeItem and CDDonationItem", [] {
  QmContextSingleton<CDExchangeItem>::Reset();
  QmContextSingleton<CDDonationItem>::Reset();
})
