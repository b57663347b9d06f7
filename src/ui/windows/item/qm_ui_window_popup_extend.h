#pragma once
// The one confirmation popup of the five capacity extensions (window type
// invenroty_popup_expand): the next step's added capacity and price from the extension context,
// the payment choice and the kind's request routine; and the short result popup that follows a
// successful extension and closes itself.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/engine/routine.h"
#include "ui_base/framework/qm_ui_window.h"

namespace Quenmar::GameData {
enum class Ref_PriceType : int32_t;
}
class QmMsgBox;

class QmUIWindowPopupExtend : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowPopupExtend);
  using _OnButtonExtend = std::function<rt::Routine()>;
  using Notice = std::optional<std::string>;

  QmUIWindowPopupExtend();
  ~QmUIWindowPopupExtend() override;

  _OnButtonExtend onButtonExtendPacketProcess;

  bool ShowInventoryExtendWindow(const Notice& NoticeMessage = std::nullopt);
  // The popup for the bag with its default notice.
  static void OpenForInventory();
  bool ShowDressRoomExtendWindow(const Notice& NoticeMessage = std::nullopt);
  bool ShowPetHouseExtendWindow(const Notice& NoticeMessage = std::nullopt);
  void ShowMarketExtendWindow(const Notice& NoticeMessage = std::nullopt);
  bool ShowMineSlotExtendWindow(_OnButtonExtend onButtonExpand, const Notice& NoticeMessage = std::nullopt);

  void OnButton_Extend();
  void OnButton_ExtendGold();
  void OnButton_ExtendCash();
  void OnButton_ExtendHeart();
  bool HasCashQuestion() const { return static_cast<bool>(m_cashBox); }

 protected:
  void OnShowBefore() override;
  void OnHideBefore() override;

 private:
  bool Present(bool isSet, _OnButtonExtend factory);
  void Pay(Quenmar::GameData::Ref_PriceType type, int64_t price);
  void Queue();

  std::shared_ptr<QmMsgBox> m_cashBox;
};

class QmUIWindowInvenExpandResult : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowInvenExpandResult);
  QmUIWindowInvenExpandResult();
  ~QmUIWindowInvenExpandResult() override;

  float ObtainDelay = 2.8f;

  // Every result is set and shown by CDInvenExpandResult (ShowExpansion for the bag and the
  // dress room); these forward to it.
  void OpenRoom(int32_t fieldid);
  void OpenPetHouse(int32_t beforePetHouseId, int32_t afterPetHouseId);
  void OpenAvatarStorage();
  // Seconds until the scheduled close; below 0 when none is scheduled.
  float CloseIn() const { return m_closeIn; }

 protected:
  void OnShowBefore() override;
  void OnShowAfter() override;
  void OnUpdateUI() override;

 private:
  float m_closeIn = -1;
};
