#pragma once
// The tab, search and slot handlers of feature windows: each carries one editor-set value. The
// window that owns the button reads the value, or hears the handler's click through the
// handler's signal while it shows, or gives the handler a callback.

#include <cstdint>
#include <functional>
#include <string>

#include "gamedata/items/item_enums.h"
#include "gamedata/items/ref_item_kinds.h"
#include "gamedata/pets_shops/shop_enums.h"
#include "gamedata/world/world_enums.h"
#include "runtime/base/enum_names.h"
#include "runtime/base/members_decl.h"
#include "runtime/base/signal.h"
#include "runtime/engine/component.h"
#include "runtime/engine/object.h"

namespace rt::ui {
class UILabel;
class UISprite;
}  // namespace rt::ui

#define QM_MARKET_TAB_TYPE_MEMBERS(X) X(ProductSell, 0) X(ProductPurchase, 1)
RT_ENUM(eMarketTabType, int32_t, QM_MARKET_TAB_TYPE_MEMBERS);
#define QM_FRIEND_ADD_TAB_TYPE_MEMBERS(X) X(None, 0) X(SocialFriend, 1) X(SeachFriend, 2)
RT_ENUM(eFriendAddTabType, int32_t, QM_FRIEND_ADD_TAB_TYPE_MEMBERS);
enum class eRoomListTabType : int32_t { None = 0, Buy = 1, Manage = 2 };
#define QM_ROOM_VIEW_MODE_BUTTON_TYPE_MEMBERS(X) X(NORMAL, 0) X(CARPET, 1) X(FLAT, 2)
RT_ENUM(RoomViewModeButtonType, int32_t, QM_ROOM_VIEW_MODE_BUTTON_TYPE_MEMBERS);
enum class eQmEquipSlot : int32_t { Hair = 0, Eye = 1, Clothes = 2, Accessory1 = 3, Accessory2 = 4, Accessory3 = 5, Accessory4 = 6, Max = 7 };
#define QM_GENDER_TAB_MEMBERS(X) X(None, 0) X(Male, 1) X(FeMale, 2)
RT_ENUM(eQmGenderTab, int32_t, QM_GENDER_TAB_MEMBERS);

class QmUIMarketKeywordHandler : public rt::Component {
 public:
  RT_DESCRIBED(QmUIMarketKeywordHandler);
  QmUIMarketKeywordHandler();
  rt::Ref<rt::ui::UILabel> KeywordLabel;
  void SearchMarketItemByKeyword();
  void SearchRequestItemByKeyword();
  void SearchBookItemByKeyword();
  // The keyword of a button pressed, told to the market, the request choice and the guide book.
  static rt::Sink<void(const std::string& keyword)> OnSearchMarket();
  static rt::Sink<void(const std::string& keyword)> OnSearchRequest();
  static rt::Sink<void(const std::string& keyword)> OnSearchBook();
};

class QmUIMarketSearchCountHandler : public rt::Component {
 public:
  RT_DESCRIBED(QmUIMarketSearchCountHandler);
  int32_t minSearchCount = 1;
};

class QmUIMarketTabHandler : public rt::Component {
 public:
  RT_DESCRIBED(QmUIMarketTabHandler);
  eMarketTabType m_TabType = eMarketTabType::ProductSell;
};

class QmUIDressRoomSlotHandler : public rt::Component {
 public:
  RT_DESCRIBED(QmUIDressRoomSlotHandler);
  eQmEquipSlot Equip = eQmEquipSlot::Hair;
  void OnClickEquipItemSlot();
  void OnClickEmptySlot();
  void OnClickNewEquipItem();
  // A worn slot chosen (empty or not), or a new item's slot, told to the shown dress room.
  static rt::Sink<void(eQmEquipSlot slot, bool emptySlot)> OnEquipSlot();
  static rt::Sink<void(eQmEquipSlot slot)> OnNewEquipSlot();
};

class QmUIDressTabHandler : public rt::Component {
 public:
  RT_DESCRIBED(QmUIDressTabHandler);
  Quenmar::GameData::Type_ItemCharSkinType SelectSkin = Quenmar::GameData::Type_ItemCharSkinType::EYE;
  void SelectSkinType();
  // Told to the shown dress room, or else to the shown dye window.
  static rt::Sink<void(Quenmar::GameData::Type_ItemCharSkinType skin)> OnSelectSkin();
};

class QmUIEditGenderHandler : public rt::Component {
 public:
  RT_DESCRIBED(QmUIEditGenderHandler);
  eQmGenderTab m_TabType = eQmGenderTab::None;
};

class QmUIFriendTabHandler : public rt::Component {
 public:
  RT_DESCRIBED(QmUIFriendTabHandler);
  eFriendAddTabType m_TabType = eFriendAddTabType::None;
  void SetUpdateFunc(std::function<void(eFriendAddTabType)> f) { UpdateTabByItemType = std::move(f); }
  void UpdateTabByType() {
    if (UpdateTabByItemType) UpdateTabByItemType(m_TabType);
  }

 private:
  std::function<void(eFriendAddTabType)> UpdateTabByItemType;
};

class QmUISelectTabHandler : public rt::Component {
 public:
  RT_DESCRIBED(QmUISelectTabHandler);
  Quenmar::GameData::Ref_ItemType m_TabType = Quenmar::GameData::Ref_ItemType::MATERIALITEM;
  void SetUpdateFunc(std::function<void(Quenmar::GameData::Ref_ItemType)> f) { UpdateTabByItemType = std::move(f); }
  void UpdateTabByType() {
    if (UpdateTabByItemType) UpdateTabByItemType(m_TabType);
  }

 private:
  std::function<void(Quenmar::GameData::Ref_ItemType)> UpdateTabByItemType;
};

class QmUIGetItemHandler : public rt::Component {
 public:
  RT_DESCRIBED(QmUIGetItemHandler);
  QmUIGetItemHandler();
  int32_t QuickMove = 0;  // eQuickMove flags
  void OnButton_GetItemQuickMove();
  void OnButton_QuestQuickMove();
  // The move flags of a where-to-get button: for the item the shown item info holds, and for the
  // items of the shown step shortcut.
  static rt::Sink<void(int32_t quickMove)> OnItemQuickMove();
  static rt::Sink<void(int32_t quickMove)> OnQuestQuickMove();
};

class QmUIInventoryTabHandler : public rt::Component {
 public:
  RT_DESCRIBED(QmUIInventoryTabHandler);
  Quenmar::GameData::Type_InvenTapType m_TabType = Quenmar::GameData::Type_InvenTapType::NONE;
};

class QmUIRoomListTabHandler : public rt::Component {
 public:
  RT_DESCRIBED(QmUIRoomListTabHandler);
  eRoomListTabType m_TabType = eRoomListTabType::None;
};

class QmUIRoomViewModeHandler : public rt::Component {
 public:
  RT_DESCRIBED(QmUIRoomViewModeHandler);
  QmUIRoomViewModeHandler();
  RoomViewModeButtonType type = RoomViewModeButtonType::NORMAL;
  void OnClick();
  // The mode chosen, told to the shown view-mode window (not while a tutorial runs).
  static rt::Sink<void(RoomViewModeButtonType mode)> OnViewMode();
};

class QmUIShopTabHandler : public rt::Component {
 public:
  RT_DESCRIBED(QmUIShopTabHandler);
  Quenmar::GameData::Type_ShopTapType TabType = Quenmar::GameData::Type_ShopTapType::TREE;
  // Clears the tab's new mark and tells the item shop (tabs below 201) or the cash shop (201 to
  // 203) which tab was taken; while a tutorial runs, only its target button counts.
  void UpdateTabByType();
  static rt::Sink<void(Quenmar::GameData::Type_ShopTapType tab)> OnItemShopTab();
  static rt::Sink<void(Quenmar::GameData::Type_ShopTapType tab)> OnCashShopTab();
};

class QmUISkinSlotHandler : public rt::Component {
 public:
  RT_DESCRIBED(QmUISkinSlotHandler);
  rt::Ref<rt::ui::UISprite> mSprite;
  Quenmar::GameData::Type_ItemPlaceSkinType skinType = Quenmar::GameData::Type_ItemPlaceSkinType::BACKGROUNDSKIN;
  std::string defaultIconName;
  bool isItemInstalled = false;
  void OnClick() {}
  bool SetSprite(const std::string& spriteName);
  bool ResetSprite();
};
