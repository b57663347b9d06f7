#pragma once
// The home edit bar (window type Room_Hud_BottomEdit, UI mode RoomEdit): it owns a whole home
// edit. Showing makes the working copies of CDEditMode, hiding drops them (unless the bar hides
// for the zone edit window, which works on the same copies). Every take-out, move and put-away
// changes only the copies and the field view; the commit turns their difference into one
// field-edit request (qm_room_edit_commit.cpp).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/base/signal.h"
#include "runtime/engine/routine.h"
#include "field/grid/tile_coord.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "network/qm_command_function.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui_base/shared/qm_ui_sub_state_names.h"
#include "ui/windows/home_edit/qm_edit_category_status.h"

namespace rt {
class Transform;
}
namespace rt::ui {
class UIInput;
class UILabel;
class UIToggle;
}  // namespace rt::ui
class CDFieldObject;
class CDInventoryItem;
class CDInventoryStackItem;
class QmUIChildWidgetAlign;
class QmUILayoutScrollView;
class QmUIToggledObjects;
struct QmEditBarHandlers;
class QmUISwipeToggle;
class QmUITweenAnimPlayer;
struct FieldEditReq;
struct FieldEditRes;
struct SellItemReq;
struct REQ_FIELD_EDIT;
namespace Quenmar::GameData {
enum class Type_ItemPlaceType : int32_t;
}

// What a sale in the edit sells: an inventory stack, a placed object, the object just taken out.
enum class SELL_TYPE : int32_t { SELL_INVEN = 0, SELL_ROOM = 1, SELL_TEMP = 2, SELL_SKIN = 3 };

class QmUIWindowRoomBottomEdit : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowRoomBottomEdit);
  QmUIWindowRoomBottomEdit();
  ~QmUIWindowRoomBottomEdit() override;

  // Message ids.
  static constexpr int32_t kRoom_EditMode_Revert = 7000;
  static constexpr int32_t kItem_Storage_Failed_Inventory_Is_Full = 7001;
  static constexpr int32_t kFarming_Edit_Store_Ask = 7042;
  static constexpr int32_t kFarming_Edit_Sell_Ask = 7043;
  static constexpr int32_t kItem_Put_Deco_Failed = 7092;
  static constexpr int32_t kItem_Put_Deco_Penalty_Failed = 7202;
  static constexpr int32_t kRoom_Edit_Finish_Failed = 7209;
  static constexpr int32_t kRoom_Edit_Finish_Failed_Revert = 7211;
  static constexpr int32_t kRoom_Edit_Pos_Failed_Deco = 7224;

  // ---- Template widgets (each may be missing)
  rt::Ref<QmUILayoutScrollView> ItemLayoutScrollView, SkinEditScrollView;
  rt::Ref<QmUISwipeToggle> Button_Toggle;
  rt::Ref<QmUITweenAnimPlayer> BottomInven, BottomInven_Skin;
  rt::Ref<QmUITweenAnimPlayer> NoticeBar_Edit, NoticeBar_SkinEdit, NoticeBar_BG;
  rt::Ref<QmUITweenAnimPlayer> Filter_Furniture, Filter_FarmCraft, Filter_SortList;
  rt::Ref<QmUISubState> SubState;
  // The list controls: empty markers, tabs, filters, sort buttons and arrows, search, free marks.
  rt::Ref<rt::GameObject> Sprite_Empty, Sprite_Empty_Skin;
  rt::Ref<rt::ui::UILabel> Label_Empty, Label_Edit_SortList;
  rt::Ref<QmUIChildWidgetAlign> Widget_Sort_List;
  rt::Ref<rt::ui::UIToggle> Btn_Toggle_Total, Btn_Toggle_Food, Btn_Toggle_Furniture, Btn_Toggle_FarmCraft;
  rt::Ref<QmUIToggledObjects> Btn_Sort_Deco, Btn_Sort_Size, Btn_Sort_Amount;
  rt::Ref<rt::Transform> Arrow_SortList_Main, Arrow_SortList_Amount_On, Arrow_SortList_Amount_Off,
      Arrow_SortList_Size_On, Arrow_SortList_Size_Off, Arrow_SortList_Deco_On, Arrow_SortList_Deco_Off;
  rt::Ref<rt::ui::UIToggle> Toggle_Furniture_INDOOR, Toggle_Furniture_OUTDOOR, Toggle_Furniture_FLOOR,
      Toggle_Furniture_WALL, Toggle_FarmCraft_INDOOR, Toggle_FarmCraft_OUTDOOR;
  rt::Ref<rt::ui::UIToggle> Toggle_Search;
  rt::Ref<rt::ui::UIInput> Input_Keyword;
  rt::Ref<rt::ui::UIToggle> m_FreeWidgetToggle, m_FreeSkinWidgetToggle;

  // ---- Edit state
  bool startWithFocusEdit = false;
  Quenmar::GameData::Type_ItemPlaceType currentObjectType{};
  bool OnItemDrag = false;
  eQmUISubState currentSubstate = eQmUISubState::None;
  bool IsSettingSameFieldObject = false;
  // A zone was emptied into the edit inventory during this edit (the zone edit sets it).
  bool UseCollectAll = false;
  // The bar hides for the zone edit window: the edit survives the hide.
  bool ChangeZoneEdit = false;
  // The zone edit window has just finished: the next show continues the same edit.
  bool OnFinishZoneEdit = false;
  bool isShowUI = true;
  // The row records of the object list last built, and the laid-out rows of both lists.
  std::vector<std::shared_ptr<QmUILayoutItem::DrawData>> InventorySlotDatas;
  std::vector<std::shared_ptr<QmUILayoutItem>> m_ItemDatas, m_ItemDatas_Skin;
  // The list state: the tab shown, each tab's filters and sort, and their copies from the start
  // of the edit (the rollback puts them back).
  EditSearchType CurrentSearchType = EditSearchType::TOTAL;
  EditSearchType TempSearchType = EditSearchType::TOTAL;
  EditCategoryStatus EditStatus_Total{EditSearchType::TOTAL}, EditStatus_Food{EditSearchType::FOOD},
      EditStatus_Furniture{EditSearchType::FURNITURE}, EditStatus_FarmCraft{EditSearchType::FARMCRAFT};
  EditCategoryStatus Temp_EditStatus_Total{EditSearchType::TOTAL}, Temp_EditStatus_Food{EditSearchType::FOOD},
      Temp_EditStatus_Furniture{EditSearchType::FURNITURE}, Temp_EditStatus_FarmCraft{EditSearchType::FARMCRAFT};
  // The list shows a keyword search.
  bool isSearchKeyword = false;
  std::shared_ptr<FieldEditReq> RequestFieldEdit_Orvik;
  // The object sale asked about (its client key), its kind and item.
  int64_t Room_Popup_Sell_FieldObject_UniqueKey = 0;
  SELL_TYPE Room_Popup_Sell_Type = SELL_TYPE::SELL_ROOM;
  int32_t Room_Popup_Sell_ItemID = 0;
  // A commit is under way (one for the whole program).
  static inline bool IsDoing_OnEditComplete = false;

  int64_t FocusedItemClientKey() const { return focusedItemClientKey_; }
  void SetFocusedItemClientKey(int64_t key) { focusedItemClientKey_ = key; }
  // Kept in the edit context, where the field's edit session reads it.
  int64_t FocusedFieldObjectClientKey() const;
  void SetFocusedFieldObjectClientKey(int64_t key);

  // ---- The bar
  // Begins (outside RoomEdit and ZoneEdit) or focuses an edit on one item or one object; false
  // when refused (the registry then drops the held object).
  bool SetEditModeValue(const std::shared_ptr<CDInventoryItem>& item, const std::shared_ptr<CDFieldObject>& object,
                        bool withFocusEditState);
  void SetCurrentSkinsInvenSlot();
  // Begins the edit on fresh copies, or again from the saved state on a rollback.
  bool InitRoomEditMode(bool isRollback);
  void SetSubState(eQmUISubState state);
  eQmUISubState GetCurrentSubState() const { return currentSubstate; }
  void hideEditUI();
  void showEditUI(bool abs);
  void ShowBottomInven();
  void InitEditPanels();
  // The zone edit button: the edit survives the bar's hide and the zone edit window fills its
  // lists (the button's mode handler then begins ZoneEdit).
  void OnClick_OpenZoneEdit();
  // The fold-out panels' buttons: each opens its panel, or closes it when open.
  void OnClick_Filter_Furniture();
  void OnClick_Filter_FarmCraft();
  void OnClick_Filter_SortList();

  // ---- The object and skin lists (qm_room_bottom_edit_list.cpp)
  void OnClick_Toggle_Total();
  void OnClick_Toggle_Food();
  void OnClick_Toggle_Furniture(bool isFilter);
  void OnClick_Toggle_FarmCraft(bool isFilter);
  void OnToggle_Furniture_INDOOR(bool toggle);
  void OnToggle_Furniture_OUTDOOR(bool toggle);
  void OnToggle_Furniture_FLOOR(bool toggle);
  void OnToggle_Furniture_WALL(bool toggle);
  void OnToggle_FarmCraft_INDOOR(bool toggle);
  void OnToggle_FarmCraft_OUTDOOR(bool toggle);
  void OnToggle_SortList_AMOUNT();
  void OnToggle_SortList_SIZE();
  void OnToggle_SortList_DECO();
  void OnClick_SortList() { InitSortList(); }
  void InitSortList();
  void SetSortListArrow(rt::Transform* arrow_on, rt::Transform* arrow_off, bool flag, bool changeMainArrow);
  void SetTogglesActivate(EditSortType sortType);
  static void SortByType(std::vector<std::shared_ptr<CDInventoryStackItem>>& inventoryStackItem, EditSortType sortType,
                         bool IsReverseSort);
  EditCategoryStatus* GetCurrentCategoryStatus();
  // Marks the tab toggle of CurrentSearchType, without its change handler, so the marked tab is
  // the list shown also when a filter or the rollback changed the tab.
  void MarkCurrentTab();
  static bool GetRevert(const EditCategoryStatus& status);
  void OnClick_SearchByKeyword();
  void OnClick_SearchToggle() { SetTotalList(); }
  void SetInventorySearch(const std::string& keyword);
  void SetTotalList();
  std::string Search_Keyword() const;
  void SetSearch_Keyword(const std::string& keyword);
  // Rebuilds the object list from the working inventory (saveScrollPos keeps it where it was).
  void UpdateInventoryUI(bool saveScrollPos);
  void SetInventorySort(EditSearchType type, int32_t selectType, EditSortType sortType, bool saveScrollPos,
                        bool revertSort);
  void UpdateInventoryUIOnlySkinItem(bool saveScrollPos, int32_t type, bool loadAllSkins);
  void SetScrollBySkinKind(int32_t skinType);
  bool IsForceHideFree() const;
  bool IsForceHideSkinFree() const;
  void OnButton_Toggle_FreeIven() { UpdateInventoryUI(true); }
  void OnButton_Toggle_FreeSkinIven();
  void OnLayoutEvent(eQmLayoutEvent layoutEvent, QmUILayoutItem* item, QmUILayoutDrawItem* drawItem);
  void OnLayoutDrawItemUpdate(QmUILayoutItem*) {}

  // ---- Moves between the working inventory and the working field
  std::shared_ptr<CDFieldObject> OnEdit_InvenToFieldObject(int64_t itemClientKey, int64_t parentClientKey, bool isFlip,
                                                           int32_t tileCoordX, int32_t tileCoordY, bool byDrag,
                                                           bool IsContinue);
  // What the bar's rows are given with their records: placing, moving and skinning by drag.
  QmEditBarHandlers RowHandlers();
  bool OnEdit_InvenToFieldObjectStart(int64_t itemClientKey);
  bool OnEdit_InvenToFieldObjectStart(int64_t itemClientKey, TileCoord startCoord);
  bool OnEdit_InvenToSameFieldObject(int32_t ItemId);
  void OnEdit_FieldObjectMove(int64_t fieldObjectClientKey, const std::shared_ptr<CDFieldObject>& fieldObjectPos);
  bool OnEdit_FieldObjectToInven(int64_t fieldObjectClientKey, bool isTempItem);
  void CallPopup_RollBack();

  // ---- Sales
  // The item info of a placed object of the working field, with its sell action.
  void ShowItemInfo(int64_t fieldObjectClientKey);
  bool Call_Inven_Popup_Sell(int64_t uniqueKey);
  void CallPopup_Sell(int32_t Item_ID, SELL_TYPE sellType, int32_t itemCount);
  bool Call_Room_Popup_Sell(int64_t fieldObjectClientKey);
  bool ShowContentsOfPopupSell(SELL_TYPE sellType);
  bool OnEdit_FieldObjectSell(int64_t fieldObjectClientKey);
  bool OnEdit_InvenSell(int64_t itemClientKey, int32_t count);

  // ---- The commit
  // The step the finish button runs: checks the placement, then builds and queues the request.
  static rt::Routine OnEdit_Complete(rt::Ref<QmUIWindowRoomBottomEdit> self);
  bool OnEdit_Complete_Orvik();
  bool OnEdit_Complete_Client();
  bool CheckInvalidDeco(const std::vector<std::shared_ptr<CDFieldObject>>& objects) const;
  static eCommonResponse OnRes_FieldEdit_Orvik(Ref_CmdResult code, FieldEditRes& res);

  // The bar the running client shows (none while it is not made).
  static QmUIWindowRoomBottomEdit* Current();
  static void ResetStatics();
  // Lays rows out in a list (from the top unless saveScrollPos); the laid-out rows.
  static std::vector<std::shared_ptr<QmUILayoutItem>> LayOut(
      QmUILayoutScrollView& list, const std::vector<std::shared_ptr<QmUILayoutItem::DrawData>>& records, bool saveScrollPos);

 protected:
  void OnAwakeUI() override;
  void OnShowBefore() override;
  void OnShowActionFinish() override;
  void OnHideAfter() override;

 private:
  static rt::Routine CheckTouchCount(rt::Ref<QmUIWindowRoomBottomEdit> self);
  static rt::Routine _Room_Edit_Orvik(std::shared_ptr<FieldEditReq> req);
  static rt::Routine _Room_Edit_Orvik_Finish();
  static rt::Routine _Room_Edit_Client(std::shared_ptr<REQ_FIELD_EDIT> command);
  // The unique items sold off the field, which the field edit cannot name, in a sale of their own.
  static rt::Routine _Room_Edit_SellUnique(std::shared_ptr<SellItemReq> req);
  // The focus buttons' flip asks what the ring's does: a held wall object cannot be flipped.
  void EnableFocusFlip();
  // Puts the object into the working inventory (the farm question answered first).
  bool StoreFieldObject(int64_t fieldObjectClientKey, bool isTempItem);
  // Takes one of the item out at the tile; by drag it stays there, under the finger, else it goes
  // to the nearest place that takes it.
  bool TakeOutAt(int64_t itemClientKey, TileCoord tile, bool byDrag);
  // Abandons a commit that failed while it was built.
  void AbandonCommit(const std::string& stage);
  void RegisterListMessages();
  // The bar's verdicts the field's edit session asks for (qm_room_edit_windows_answers.cpp).
  void ListenToEditSession();
  // The list state put back on a rollback, with its toggles.
  void RestoreListState();

  int64_t focusedItemClientKey_ = 0;
  rt::ScopedConnection inputListener_;
  // The field's edit session asks for the bar's verdicts.
  rt::ScopedConnection focusAsked_, toInventoryAsked_;
};

// The packet-wait hold of the running commit: raised when the request is built, and let go by
// the finish step or by any early way out, so no path leaves the touches locked.
QmPacketWaitHold& RoomEditCommitHold();
