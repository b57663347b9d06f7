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
#include "src/field/grid/tile_coord.h"
#include "src/foundation/ui_services/qm_ui_services.h"
#include "src/network/qm_command_function.h"
#include "src/ui/framework/qm_ui_window.h"
#include "src/ui/shared/qm_ui_sub_state_names.h"

class CDFieldObject;
class CDInventoryItem;
class CDInventoryStackItem;
class QmUILayoutScrollView;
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
  // The rows of the list last built (the working inventory's stacks the bar shows).
  std::vector<std::shared_ptr<CDInventoryStackItem>> InventorySlotDatas;
  std::shared_ptr<FieldEditReq> RequestFieldEdit_Orvik;
  // The object sale asked about (its client key), its kind and item.
  int64_t Room_Popup_Sell_FieldObject_UniqueKey = 0;
  SELL_TYPE Room_Popup_Sell_Type = SELL_TYPE::SELL_ROOM;
  int32_t Room_Popup_Sell_ItemID = 0;
  // A commit is under way (one for the whole program).
  static inline bool IsDoing_OnEditComplete = false;

  int64_t FocusedItemClientKey() const { return focusedItemClientKey_; }
  void SetFocusedItemClientKey(int64_t key) { focusedItemClientKey_ = key; }
  int64_t FocusedFieldObjectClientKey() const { return focusedFieldObjectClientKey_; }
  void SetFocusedFieldObjectClientKey(int64_t key) { focusedFieldObjectClientKey_ = key; }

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
  void OnClick_OpenZoneEdit();
  // Rebuilds the rows from the working inventory (keepScroll keeps the list where it was).
  void UpdateInventoryUI(bool keepScroll);

  // ---- Moves between the working inventory and the working field
  std::shared_ptr<CDFieldObject> OnEdit_InvenToFieldObject(int64_t itemClientKey, int64_t parentClientKey, bool isFlip,
                                                           int32_t tileCoordX, int32_t tileCoordY, bool byDrag,
                                                           bool IsContinue);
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
  // Puts the object into the working inventory (the farm question answered first).
  bool StoreFieldObject(int64_t fieldObjectClientKey, bool isTempItem);
  // Abandons a commit that failed while it was built.
  void AbandonCommit(const std::string& stage);

  int64_t focusedItemClientKey_ = 0;
  int64_t focusedFieldObjectClientKey_ = 0;
  rt::ScopedConnection inputListener_;
};

// The packet-wait hold of the running commit: raised when the request is built, and let go by
// the finish step or by any early way out, so no path leaves the touches locked.
QmPacketWaitHold& RoomEditCommitHold();
