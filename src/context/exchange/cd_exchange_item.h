#pragma once
// The exchange machine's state: candidate items from the inventory, the chosen item with its
// count range, price and rewards, and the server's result; and its twin for the guild donation
// office. The windows send the requests these contexts build (counts clamped to what the
// player holds and the machine takes).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "runtime/base/signal.h"
#include "runtime/binding/context.h"

struct ExchangeItemReq;
struct ExchangeItemRes;
struct DonateItemReq;
struct DonateItemRes;
struct UserMoney;
namespace Quenmar::GameData {
class DBC_ExchangeItemData;
class DBC_ItemData;
enum class Ref_ItemType : int32_t;
}  // namespace Quenmar::GameData

// The window a candidate list is built for (its UI mode number).
enum class eQmExchangeWindow : int32_t { ExchangeMachine = 49, Guild_Donation_Office = 70 };

struct QmExchangeData {
  int32_t m_itemId = 0;
  int32_t m_count = 0;
  int64_t m_UniqueKey = 0;
  int32_t m_colorA = 0;
  int32_t m_colorB = 0;
  int32_t m_sort = 0;
  eQmExchangeWindow m_WindowType = eQmExchangeWindow::ExchangeMachine;
  int32_t ExchangeType = 0;
};

struct QmExchangeResultData {
  int32_t m_itemId = 0;
  int32_t m_count = 0;
  bool m_isRare = false;
  const Quenmar::GameData::DBC_ItemData* m_ItemData = nullptr;
};

class CDExchangeReward : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDExchangeReward);
  QM_BINDABLE(PropertyInt, int32_t, ItemId)
  QM_BINDABLE(PropertyInt, int32_t, RewardValue)
  int32_t m_ItemId = 0;
  int32_t m_ItemValue = 0;
  void SetItem(int32_t id, int32_t value);
  void SetItemCount(int32_t n);
};

// What the exchange and donation contexts share: the candidate list, the choice and its count.
class CDExchangeBase : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDExchangeBase);
  static constexpr int32_t EXCHANGE_MAX_COUNT = 10;

  QM_BINDABLE(PropertyBool, bool, IsSelectedItem)
  QM_BINDABLE(PropertyBool, bool, IsSelectedDonateItem)
  QM_BINDABLE(PropertyInt, int32_t, ExchangeItemId)
  QM_BINDABLE(PropertyString, std::optional<std::string>, PriceIconName)
  QM_BINDABLE(PropertyInt, int32_t, TotalPriceValue)
  QM_BINDABLE(PropertyBool, bool, IsEnoughPrice)
  QM_BINDABLE(PropertyInt, int32_t, MinItemCount)
  QM_BINDABLE(PropertyInt, int32_t, MaxItemCount)
  QM_BINDABLE(PropertyInt, int32_t, SelectedItemCount)
  QM_BINDABLE(PropertyBool, bool, IsMinCount)
  QM_BINDABLE(PropertyBool, bool, IsMaxCount)
  QM_BINDABLE(PropertyBool, bool, IsExchangeLoading)
  QM_BINDABLE(PropertyFloat, float, ExchangeLoadingRate)
  QM_BINDABLE(PropertyString, std::optional<std::string>, SelectedItemName)
  QM_BINDABLE(PropertyBool, bool, EnableExchangeButton)
  QM_BINDABLE(PropertyBool, bool, IsActiveSelectEffect)

  const std::optional<QmExchangeData>& SelectedExchangeData() const { return selected_; }
  const Quenmar::GameData::DBC_ExchangeItemData* ExchangeRow() const { return row_; }
  std::vector<QmExchangeData> m_ExchangeList;

  // Rebuilds m_ExchangeList and answers the rows the picker of that window shows.
  std::vector<QmExchangeData> CaculateInventoryExchangeItemList(Quenmar::GameData::Ref_ItemType tabType,
                                                                eQmExchangeWindow windowType);
  // Sets the chosen count, kept within MinItemCount..MaxItemCount.
  virtual void SetItemCount(int32_t nCnt);
  void UpdateButtonEnable();
  static bool HasRewardData(const Quenmar::GameData::DBC_ExchangeItemData* dbcExchange);

 protected:
  // The common part of a choice; false when the choice was emptied.
  bool Choose(const std::optional<QmExchangeData>& data);
  void ClearChoice();
  // The count a request carries: the chosen count within 1..held (and the machine's limit).
  int32_t RequestCount() const;
  virtual void Empty() { ClearChoice(); }
  std::optional<QmExchangeData> selected_;
  const Quenmar::GameData::DBC_ExchangeItemData* row_ = nullptr;
};

class CDExchangeItem : public CDExchangeBase {
 public:
  RT_DESCRIBED_VIRTUAL(CDExchangeItem);
  static CDExchangeItem* Get();
  QM_BINDABLE(PropertyBool, bool, HasRareReward)

  std::vector<std::shared_ptr<CDExchangeReward>> m_RewardList;
  std::vector<std::shared_ptr<CDExchangeReward>> m_RareRewardList;
  std::vector<QmExchangeResultData> m_ResultList;
  bool m_hasRareResult = false;
  std::shared_ptr<ExchangeItemRes> m_result;
  bool IsFinishResultDisplay = true;

  void SetItem(const std::optional<QmExchangeData>& data);
  void SetSameItem();
  void SetEmpty();
  void SetItemCount(int32_t nCnt) override;
  // Keeps the response, builds the result lines and applies its changes to the player at once,
  // so an exchange whose window closes before the collect still reaches the inventory.
  void SetResult(std::shared_ptr<ExchangeItemRes> res);
  // The end of an exchange's reply, after its result (SetResult): what it added to the wallet is
  // kept (the collect flies it), then OnReplyTaken (the shown machine works, then shows the
  // result).
  void TakeGainedMoney(const UserMoney& gained);
  rt::Sink<void()> OnReplyTaken() { return m_ReplyTaken.GetSink(); }
  // What the last reply added to the wallet; none before one.
  UserMoney GainedMoney() const;
  // The result window's collect: the result is shown as finished (its changes are applied).
  void CollectResult();
  // Applies a response still waiting (after a resume); nothing when none waits.
  void SetForceUpdateResult();
  // The request for the current choice, or none without a choice or with nothing to put in.
  std::shared_ptr<ExchangeItemReq> BuildRequest() const;

 private:
  void Empty() override { SetEmpty(); }
  void ApplyResult();
  bool resultApplied_ = true;
  std::shared_ptr<const UserMoney> m_gained;
  rt::Signal<void()> m_ReplyTaken;
};

class CDDonationItem : public CDExchangeBase {
 public:
  RT_DESCRIBED_VIRTUAL(CDDonationItem);
  static CDDonationItem* Get();
  // Bound as "Badge".
  int32_t BadgeReward() const { return _privateBadgeProperty.GetValue(); }
  void SetBadgeReward(int32_t value) { _privateBadgeProperty.SetValue(value); }
  std::shared_ptr<DonateItemRes> m_donateResult;

  void SetDonateItem(const std::optional<QmExchangeData>& data);
  void SetDonateSameItem();
  void SetDonateEmpty();
  void SetBadgeReward(const std::optional<QmExchangeData>& data);
  void SetResult(std::shared_ptr<DonateItemRes> res) { m_donateResult = std::move(res); }
  std::shared_ptr<DonateItemReq> BuildRequest() const;

 private:
  void Empty() override { SetDonateEmpty(); }
  PropertyInt _privateBadgeProperty;
};
