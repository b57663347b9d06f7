#pragma once
// The guild office's donation panel (a component inside the office): one item chosen in the
// exchange item picker, a count on a slider (1 to the context's maximum), the badge reward,
// a confirmation that warns at the badge cap, and one donation request. The reply always
// reaches the player's model (inventory, badge points, contribution), whether or not the office
// is open; the panel only redraws and reports it.

#include <cstdint>
#include <functional>
#include <memory>

#include "runtime/base/seam.h"
#include "runtime/engine/component.h"
#include "runtime/engine/routine.h"
#include "context/exchange/cd_exchange_item.h"
#include "network/qm_network.h"

class QmMsgBox;
class QmUIItemIcon;
struct DonateItemRes;
namespace rt::ui {
class UILabel;
class UISlider;
}  // namespace rt::ui

// The exchange item picker opened for the guild donation (the item windows' own picker); the
// fallback opens nothing.
using QmGuildDonationPicker = std::function<void()>;
rt::Seam<QmGuildDonationPicker>& GuildDonationPickerSeam();

class QmUIWindowDonationItem : public rt::Component {
 public:
  RT_DESCRIBED_VIRTUAL(QmUIWindowDonationItem);
  QmUIWindowDonationItem();
  ~QmUIWindowDonationItem() override;

  enum class eMaxBadgeType : int32_t { MAX_BADGE = 0, OVER_MAX_BADGE = 1, NOT_MAX_BADGE = 2 };

  rt::Ref<QmUIItemIcon> m_ExchangeItem;
  rt::Ref<rt::ui::UISlider> m_CountSlider;
  rt::Ref<rt::ui::UILabel> m_CurrenCountLabel, m_MaxCountLabel, m_badgeReward;
  rt::Ref<rt::GameObject> m_Btn_Slot_Empty, m_BadgeGroup;
  std::shared_ptr<QmMsgBox> m_msgbox, m_msgconfirmdonatebox;

  void UpdateExchangeItem();
  void UpdateLabelItemCount(bool isData);
  void SetBadgeReward(int32_t breward, int32_t bcount);
  void OnButton_SelectItem();
  void OnSlider_Increase();
  void OnSlider_Decrease();
  void OnSlider_ValueChanged();
  void OnButton_DonateItem();
  eMaxBadgeType IsMaxBadge() const;
  void InformBadgeMaxPopup(eMaxBadgeType type);

  static rt::Routine _DonateItem(QmExchangeData data, int32_t nCnt);
  static eCommonResponse Res_DonateItem(Ref_CmdResult code, DonateItemRes& res);
  // The panel's part of a reply: the badges box, the choice kept or cleared, the redraw.
  void CheckoutDonationMsg(const DonateItemRes* res, bool capped);
  // The model's part, done for every reply: inventory changes, badge points (within the cap),
  // the member's contribution. True when the points were held at the cap.
  static bool ApplyDonation(const DonateItemRes& res);
  // The guild office's panel while the office window exists; none otherwise.
  static QmUIWindowDonationItem* OfficePanel();

  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

 private:
  CDDonationItem& Context() const { return *CDDonationItem::Get(); }
  void SetSlider(int steps, float value);
};
