#pragma once
// The expedition count-reward popup (window type AirBalloon_Reward; the voyage twin
// Voyage_Reward): the season's rewards for a number of expeditions, each received, receivable
// or not yet, and the next one taken from its row. The server pays it and the reply stores it;
// the popup, while it shows, flies the reward from the row whose button was pressed.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/engine/object.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui/slots/activity/qm_ui_layout_explore_count_reward_slot.h"

class CDExpeditionBase;
class QmUILayoutScrollView;
struct UserMoney;

class QmUIWindowExploreCountRewardPopup : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowExploreCountRewardPopup);
  using Reward_State = QmUILayoutExploreCountRewardSlot::Reward_State;
  QmUIWindowExploreCountRewardPopup();
  ~QmUIWindowExploreCountRewardPopup() override;

  rt::Ref<QmUILayoutScrollView> m_scrollView;

  void OnShowWindow();
  void UpdateScrollView();
  // A row's receive button: remembers where the reward flies from and asks for it.
  void RequestReceiveReward(rt::Ref<rt::GameObject> slot);
  void OnButton_Confirm();

  // The next count to reach (0 when none is left) and whether the last reward was taken.
  struct NextCount {
    int64_t count = 0;
    bool isLastReceived = false;
  };
  // `values`: the count rows' criteria values in id order.
  static NextCount GetNextCountRewardId(const std::vector<int64_t>& values, const std::vector<int32_t>& ids,
                                        int32_t countRewardPoint);
  // The states of the rows last laid out, in order.
  const std::vector<Reward_State>& states() const { return m_states; }
  rt::GameObject* slot() const { return m_slot.Get(); }

 protected:
  // One count row as the popup reads it (either table).
  struct CountRow {
    int32_t id = 0;
    int64_t value = 0;
    const std::vector<int32_t>* itemIds = nullptr;
    const std::vector<int32_t>* itemCounts = nullptr;
    const void* row = nullptr;
  };
  void OnShowBefore() override;
  // The family of the rows it lists, whose receive buttons it hears while it shows.
  virtual eQmSlotExpeditionFamily RowFamily() const { return eQmSlotExpeditionFamily::AirBalloon; }
  virtual CDExpeditionBase& Expedition() const;
  // False when the reward table cannot be read.
  virtual bool TableReadable() const;
  // The current season's count rows by ascending id.
  virtual std::vector<CountRow> CountRows() const;
  virtual bool FindRow(int32_t rewardId, CountRow& row) const;
  virtual std::shared_ptr<QmUILayoutItem::DrawData> Record(const CountRow& row, Reward_State state) const;
  virtual void QueueReceive() const;

  // A taken reward, told before its wallet is stored: flown from the remembered row, then the
  // rows redrawn.
  void OnRewardTaken(int32_t rewardId, const std::shared_ptr<UserMoney>& money);

 private:
  rt::Ref<rt::GameObject> m_slot;
  std::vector<Reward_State> m_states;
  std::vector<std::shared_ptr<QmUILayoutItem>> m_items;
};

class QmUIWindowVoyExploreCountRewardPopup : public QmUIWindowExploreCountRewardPopup {
 public:
  RT_DESCRIBED(QmUIWindowVoyExploreCountRewardPopup);

 protected:
  eQmSlotExpeditionFamily RowFamily() const override { return eQmSlotExpeditionFamily::Voyage; }
  CDExpeditionBase& Expedition() const override;
  bool TableReadable() const override;
  std::vector<CountRow> CountRows() const override;
  bool FindRow(int32_t rewardId, CountRow& row) const override;
  std::shared_ptr<QmUILayoutItem::DrawData> Record(const CountRow& row, Reward_State state) const override;
  void QueueReceive() const override;
};
