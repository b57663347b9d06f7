#pragma once
// The one item popup of the client (window type invenroty_popup_info): a stack, a dress-room
// piece, a placed object or food plate, a goods row or any item by id, bound to the item-info
// context. The window keeps which thing it shows and the caller's sell and use callbacks; its
// buttons act on that thing (qm_ui_window_item_info_actions.cpp), every lasting change as one
// queued request routine.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/base/signal.h"
#include "runtime/engine/routine.h"
#include "ui_base/framework/qm_ui_window.h"

namespace rt::ui {
class UILabel;
class UIGrid;
class UIScrollBar;
class UISprite;
}  // namespace rt::ui
namespace Quenmar::GameData {
class DBC_ItemData;
class DBC_ReformItemData;
enum class Ref_CmdResult : int32_t;
}  // namespace Quenmar::GameData
class CDFieldObject;
class CDInventoryStackItem;
class CDInventoryUniqItem;
class CDItemInfoBuffSlot;
class QmMsgBox;
class QmUICustomColorInfo;
class QmUIFoodEmptyBonusSlot;
class QmUIItemBuffSlot;
class QmUILayoutScrollView;
class QmUIToggledObjects;
struct SellItemReq;
struct SellItemRes;
enum class eCommonResponse : int32_t;

class QmUIWindowItemInfo : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowItemInfo);
  using _OnButtonSell = std::function<void(int64_t key)>;
  using _OnButtonUse = std::function<void(int64_t key)>;
  static constexpr int32_t kReformGrade = 100000000;

  QmUIWindowItemInfo();
  ~QmUIWindowItemInfo() override;

  // Template.
  rt::Ref<QmUISubState> m_SubState;
  rt::Ref<QmUILayoutScrollView> ColorListLayout;
  rt::Ref<QmUICustomColorInfo> m_DyeCustomColor;
  rt::Ref<QmUICustomColorInfo> m_ClothCustomColor;
  std::vector<rt::Ref<QmUIItemBuffSlot>> m_BuffSlots;
  rt::Ref<rt::Transform> m_ShowColorPopupTransform;
  rt::Ref<rt::ui::UILabel> m_InviteNPCReleaseTimeLabel;
  rt::Ref<rt::ui::UILabel> m_InviteResetPriceLabel;
  rt::Ref<rt::ui::UISprite> m_ItemIconSprite;
  rt::Ref<rt::Component> m_ObjectHandler;
  rt::Ref<QmUILayoutScrollView> CraftingSelectLayout;
  rt::Ref<QmUILayoutScrollView> FoodEatFriendsLayout;
  rt::Ref<QmUILayoutScrollView> NpcInviteLayout;
  rt::Ref<rt::ui::UIScrollBar> m_ShortCutScrollBar;
  // Lays out the where-to-get buttons shown, in their order and without gaps.
  rt::Ref<rt::ui::UIGrid> m_ShortCutGrid;
  rt::Ref<QmUIToggledObjects> FavoriteToggle;

  // State.
  int32_t m_InviteNpcResetPrice = 0;
  int32_t ItemState = 0;  // eItemState
  bool IsFieldObject = false;
  _OnButtonSell onButtonSell;
  _OnButtonUse onButtonUse;

  // ---- Entry points (each replaces the shown thing and the callbacks)
  void ShowItemInfo(std::shared_ptr<CDInventoryStackItem> stackItem, _OnButtonSell sell, _OnButtonUse use,
                    bool IsShowFavorite);
  void ShowItemInfo(std::shared_ptr<CDInventoryStackItem> stackItem, int32_t str, _OnButtonSell sell,
                    _OnButtonUse use);
  void ShowItemInfo(std::shared_ptr<CDInventoryUniqItem> uniqItem, _OnButtonSell sell, _OnButtonUse use);
  void ShowItemInfo(std::shared_ptr<CDInventoryUniqItem> uniqItem, bool IsMine);
  // A post-box item: centre sell button with the caller's text, the caller's callback.
  void ShowItemInfo(int32_t Item_ID, int32_t str, _OnButtonSell sell);
  void ShowItemInfo(std::shared_ptr<CDFieldObject> fieldObject, _OnButtonSell sell, _OnButtonUse use,
                    bool showSellButton, bool showUseButton, bool showFoodButton);
  void ShowItemInfo(std::shared_ptr<CDFieldObject> fieldObject, bool IsShopEdit);
  void ShowFoodInfo(std::shared_ptr<CDFieldObject> fieldObject, bool IsMine);
  void SetShowItemInfo(int32_t Item_ID, int32_t Item_State, bool IsFieldObject, bool IsMine, int32_t Item_Count,
                       int64_t Item_BuffEndTime, int32_t GoodsId, int32_t remainFoodCount, bool haveEatingUser,
                       bool showSellButton, bool showUseButton, bool showFoodButton);
  void SetShowReformItemInfo(int32_t Item_ID, int32_t Item_State,
                             const Quenmar::GameData::DBC_ReformItemData* dbcReformdata);
  void SetShowCommonItemInfo(int32_t Item_ID, int32_t Item_State, int32_t newItemID);

  // ---- Other operations
  void SetCurrentStackItem(std::shared_ptr<CDInventoryStackItem> stackItem);
  void RefreshFoodEaterInfo(const std::string& blockPlayerID);
  void SetSubState();
  void CloseItemInfoWindow();
  const std::shared_ptr<CDInventoryStackItem>& CurrentStackItem() const { return m_CurrentStackItem; }
  const std::shared_ptr<CDInventoryUniqItem>& CurrentUniqItem() const { return m_CurrentUniqItem; }
  const std::shared_ptr<CDFieldObject>& CurrentFieldObject() const { return m_CurrentFieldObject; }
  void ClearLayoutScrollView(bool withDrawItem) override;
  // The sub-state last set (eQmUISubState).
  int32_t CurrentSubState() const { return m_subState; }
  // Whether the last entry was refused (an id without an item row): nothing was shown.
  bool LastShowRefused() const { return m_lastRefused; }

  // ---- Actions (qm_ui_window_item_info_actions.cpp)
  void OnButton_ItemUse();
  void OnButton_ItemSell();
  void OnButton_ItemBuying();
  void OnButton_ItemColorPopup();
  void OnButton_SetFavorite();
  void OnButton_FoodEmpty();
  void OnButton_FoodRemove();
  void OnButton_FoodFeed();
  void OnButton_SetPassword();
  void OnButton_ReleasePassword();
  void OnButton_ResetReleaseCoolTime();
  void OnButton_ShowPreviewWindow();
  void OnButton_DyePreview();
  void InviteNpcFood(int32_t npcId);
  // The sale of the shown stack or dress-room piece, as the sell popup queues it.
  static rt::Routine _Item_Sell(int32_t ItemSellCount);
  bool QueueItemSell(int32_t ItemSellCount);
  static eCommonResponse Res_ItemSell_Orvik(Quenmar::GameData::Ref_CmdResult cmdResult, SellItemRes& res);
  // The item-use routine: the live service has no plain use, so it ends without a request.
  static rt::Routine _Item_Use();
  // The open confirmation box of the cool-time purchase, if any.
  bool HasResetCoolTimeBox() const { return static_cast<bool>(m_resetCoolTimeBox); }
  void CloseResetCoolTimeBox();
  // The favourite request's outcome as last shown (true: now a favourite).
  bool FavoriteShown() const { return m_favoriteShown; }

 protected:
  void OnAwakeUI() override;
  void OnShowBefore() override;
  void OnUpdateUI() override;
  void OnHideBefore() override;

 private:
  struct ShowArgs {
    int32_t itemId = 0;
    int32_t state = 0;
    bool fieldObject = false;
    bool mine = false;
    int32_t count = 1;
    int32_t goodsId = 0;
    int32_t remainFood = 0;
    bool haveEaters = false;
    bool sell = true, use = true, food = false;
    bool favorite = false;
    const Quenmar::GameData::DBC_ReformItemData* reform = nullptr;
    bool isReform = false;
  };
  void Show(const ShowArgs& args);
  // The one item the window shows from now on (the others forgotten) and its buttons' answers.
  void HoldItem(std::shared_ptr<CDInventoryStackItem> stackItem, std::shared_ptr<CDInventoryUniqItem> uniqItem,
                std::shared_ptr<CDFieldObject> fieldObject, _OnButtonSell sell, _OnButtonUse use);
  static ShowArgs UniqItemArgs(const CDInventoryUniqItem& uniqItem, bool mine);
  static ShowArgs FieldObjectArgs(const CDFieldObject& fieldObject, bool mine);
  void ResetButtonFlags();
  void FillEaterList();
  void FillFoodBonusWidgets();
  void UpdateCoolTimeLabels();
  void SetFavoriteToggle(bool allowed, int32_t itemId);
  void ShowUseAloneAction(const Quenmar::GameData::DBC_ItemData& row);
  void UsePerfume(const Quenmar::GameData::DBC_ItemData& row);
  void BuyNow();
  static rt::Routine SetFavoriteRoutine(bool remove, int32_t itemId);
  static void ApplySale(SellItemRes& res);

  std::shared_ptr<CDInventoryStackItem> m_CurrentStackItem;
  std::shared_ptr<CDInventoryUniqItem> m_CurrentUniqItem;
  std::shared_ptr<CDFieldObject> m_CurrentFieldObject;
  std::vector<std::shared_ptr<CDItemInfoBuffSlot>> m_CDBuffSlots;
  std::vector<rt::Ref<QmUIFoodEmptyBonusSlot>> m_FoodEmtpyBonusSlots;
  std::shared_ptr<QmMsgBox> m_resetCoolTimeBox;
  // A placed food the plate requests show (CDPlates), heard from when the window is made.
  rt::ScopedConnection m_foodShown;
  int32_t m_subState = 0;
  bool m_lastRefused = false;
  bool m_coolTimeWasRunning = false;
  bool m_favoriteShown = false;
  rt::ScopedConnection m_ShowAsk, m_ShowCommonAsk;
};
