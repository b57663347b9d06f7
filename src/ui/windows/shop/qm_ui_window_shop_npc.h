#pragma once
// The NPC shop of the home (UI mode Shop_NPC): the shopkeeper with a line, a grid of goods that
// sell out and restock on their timers, the paid restock of the whole stock with its delivery
// bar, and the new-goods marks cleared when the player looks. Stock, timers and marks live in
// the NPC-shop context; the window requests, lays out and animates, and follows the replies
// (CDShopUpdates).

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/base/signal.h"
#include "runtime/engine/object.h"
#include "runtime/engine/routine.h"
#include "ui_base/framework/qm_ui_window.h"

enum class eQmIndicatorOption : int32_t;
class QmMsgBox;
class QmObjectHandler;
class QmUILayoutItem;
class QmUILayoutScrollView;
class QmUISubState;
namespace rt::ui {
class UIProgressBar;
}

class QmUIWindowShopNpc : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowShopNpc);
  QmUIWindowShopNpc();

  rt::Ref<QmUILayoutScrollView> ShopItemLayout;
  rt::Ref<QmObjectHandler> m_ObjectHandler;
  rt::Ref<QmUISubState> StockSubState;
  rt::Ref<rt::ui::UIProgressBar> m_StockProgressbar;
  std::vector<std::shared_ptr<QmUILayoutItem>> ItemDatas;
  bool FirstOpen = true;
  int32_t FocusShopID = 0;
  eQmIndicatorOption FocusIndicatorOption{};  // none
  static constexpr int32_t StockProgressTime = 2;
  float PercentValue = 0;
  bool IsEndStockProgress = false;
  bool IsStockProgress = false;

  // The window existing, shown or not; none before it was made (asking must not make it).
  static QmUIWindowShopNpc* Existing();
  // Focuses the goods (when not 0) and begins UI mode Shop_NPC.
  static void Open(int32_t shopId = 0, eQmIndicatorOption option = {});

  void UpdateShopNpcWindow(bool withIndicator);
  void UpdateLayoutScroll(bool withIndicator);
  void UpdateShopNpcScript();
  void FocusSlotByShopGoodsId(int32_t shopId, eQmIndicatorOption option);
  void SetNewGoodsStocked(bool isNewGoodsStocked);
  // The delivery: the bar empties in StockProgressTime seconds, then the grid is rebuilt.
  void UpdateStockProcess();
  void OnButton_ForceUpdateGoods();
  void SetStockSubState(bool active);
  void OnButton_Close();
  bool IsRestockAskOpen() const;

 protected:
  void OnAwakeUI() override;
  void OnShowBefore() override;
  void OnShowAfter() override;
  void OnShowActionFinish() override;
  void OnHideBefore() override;
  void OnHideAfter() override;
  void OnUpdateUI() override;

 private:
  void OpenProcess();
  static rt::Routine _StockProcess(rt::Ref<QmUIWindowShopNpc> self);
  std::shared_ptr<QmMsgBox> m_RestockAsk;
  rt::RoutineHandle m_StockRoutine;
  // The purchase and stock replies, heard from when the window is made (a hidden shop lays out
  // its goods too, and keeps the goods to focus for its next redraw).
  rt::ScopedConnection m_GoodsFocused, m_GoodsChanged, m_StockCorrected;
};
