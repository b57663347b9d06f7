/*
 * Turns button clicks in feature windows into calls that carry one preset value. Most handlers
 * read their field at the moment of the click and pass it to QmUITabWindows::Get(), whose virtual
 * operations do nothing until an implementation is installed with Set. The friend and select tab
 * handlers go another way: their window gives them a function through SetUpdateFunc, and before
 * that a click has no effect. The handlers do not check or filter the value, so a None default
 * reaches the receiver like any other.
 */
#pragma once
// The tab, search and slot handlers of feature windows: each carries one editor-set value and
// passes it, on a click, to the window that owns the button (reached through QmUITabWindows,
// which the window getters answer) or to a callback the window installed.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gamedata/items/item_enums.h"
#include "gamedata/items/ref_item_kinds.h"
#include "gamedata/pets_shops/shop_enums.h"
#include "gamedata/world/world_enums.h"
#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/object.h"

namespace rt::ui {
// Forward declarations are enough, since the handlers hold these widgets only through rt::Ref;
// code that uses the widgets has to include their headers.
class UILabel;
class UISprite;
}  // namespace rt::ui

// There is no None here, so a handler left at its default means ProductSell. The values are fixed
// by number, as in the enums below.
enum class eMarketTabType : int32_t { ProductSell = 0, ProductPurchase = 1 };
enum class eFriendAddTabType : int32_t { None = 0, SocialFriend = 1, SeachFriend = 2 };
enum class eRoomListTabType : int32_t { None = 0, Buy = 1, Manage = 2 };
enum class RoomViewModeButtonType : int32_t { NORMAL = 0, CARPET = 1, FLAT = 2 };
// The seven slots run from 0 to 6. Max is the count, fit for sizing an array or ending a loop, and
// is not a slot to select.
enum class eQmEquipSlot : int32_t { Hair = 0, Eye = 1, Clothes = 2, Accessory1 = 3, Accessory2 = 4, Accessory3 = 5, Accessory4 = 6, Max = 7 };
enum class eQmGenderTab : int32_t { None = 0, Male = 1, FeMale = 2 };

// The window operations the handlers call, answered by the windows when they exist (through
// the mode stack's getters). Each default does nothing: no window is shown.
class QmUITabWindows {
 public:
  // Implementations are used through this base, so the destructor is virtual. An implementation
  // overrides just the operations it can answer; the rest keep their quiet defaults, which also
  // lets an operation be added without touching existing implementations.
  virtual ~QmUITabWindows() = default;
  virtual void SearchMarketItemByKeyword(const std::string&) {}
  virtual void SearchRequestItemByKeyword(const std::string&) {}
  virtual void SearchBookItemByKeyword(const std::string&) {}
  virtual void SetMinSearchCount(int32_t) {}
  virtual void UpdateMarketTabByType(eMarketTabType) {}
  // Takes a flag that tells a click on an empty slot from a click on a filled one, so a single
  // operation covers both.
  virtual void SelectEquipSlot(eQmEquipSlot, bool /*emptySlot*/) {}
  virtual void SelectNewEquipSlot(eQmEquipSlot) {}
  virtual void CloseEditCharacterIndicators() {}
  // The yes or no questions here answer false by default, so with nothing installed a caller sees
  // no dress room, dye window or quest as shown.
  virtual bool IsDressRoomShown() { return false; }
  virtual bool IsDyeShown() { return false; }
  virtual void DressRoomSelectSkinType(Quenmar::GameData::Type_ItemCharSkinType) {}
  virtual void DyeSelectSkinType(Quenmar::GameData::Type_ItemCharSkinType) {}
  virtual void UpdateGenderTabByType(eQmGenderTab) {}
  // The item-info context's current item id, none when it has none.
  virtual std::optional<int32_t> CurrentItemInfo() { return std::nullopt; }
  // The list is taken by value, so the implementation gets its own copy and may keep or change it.
  virtual void OnClickQuickMove(int32_t /*quickMove*/, std::vector<int32_t> /*itemIds*/) {}
  virtual bool IsQuestShown() { return false; }
  virtual void OutQuestNpc() {}
  // These three belong together: the type and the item ids mean something only while this one
  // answers true. The defaults, type 0 and an empty list, go with its false.
  virtual bool IsQuestShortcutShown() { return false; }
  virtual int32_t QuestShortcutType() { return 0; }
  virtual std::vector<int32_t> QuestShortcutItemIds() { return {}; }
  virtual void UpdateInventoryTabByType(Quenmar::GameData::Type_InvenTapType) {}
  virtual void UpdateRoomListTabByType(eRoomListTabType) {}
  // Answers false by default, which lets a caller find out that there is no object manager before
  // it asks for a view mode change.
  virtual bool HasObjectManager() { return false; }
  virtual void SetViewMode(RoomViewModeButtonType) {}
  virtual void ShopTabClick(Quenmar::GameData::Type_ShopTapType) {}
  virtual void CashShopTabClick(Quenmar::GameData::Type_ShopTapType) {}
  virtual void ChangeShopNewTagTab(Quenmar::GameData::Type_ShopTapType, bool) {}
  // More than one finger on the screen.
  virtual int TouchCount();

  // One set of operations serves all handlers, so a later Set redirects every handler at once.
  // Only a pointer is passed, so the object behind it must live for as long as it is installed.
  static void Set(QmUITabWindows* windows);
  // Returns a reference, and the handlers call through it without a null test.
  static QmUITabWindows& Get();
};

// One label serves three kinds of search. The button's event picks the method and so the kind,
// which means the same component can be reused on the market, request and book lists.
class QmUIMarketKeywordHandler : public rt::Component {
 public:
  RT_DESCRIBED(QmUIMarketKeywordHandler);
  rt::Ref<rt::ui::UILabel> KeywordLabel;
  void SearchMarketItemByKeyword();
  void SearchRequestItemByKeyword();
  void SearchBookItemByKeyword();
};

class QmUIMarketSearchCountHandler : public rt::Component {
 public:
  RT_DESCRIBED(QmUIMarketSearchCountHandler);
  int32_t minSearchCount = 1;
  // The count is read at the click, so a value changed at run time counts from the next click on:
  // a button set to 10 passes 10.
  void SetModifiedSearchCount() { QmUITabWindows::Get().SetMinSearchCount(minSearchCount); }
};

class QmUIMarketTabHandler : public rt::Component {
 public:
  RT_DESCRIBED(QmUIMarketTabHandler);
  // An untouched handler asks for the sell tab, so the purchase button must have its value set.
  eMarketTabType m_TabType = eMarketTabType::ProductSell;
  void UpdateTabByType() { QmUITabWindows::Get().UpdateMarketTabByType(m_TabType); }
};

// The slot is fixed per button and the event method tells the cases apart: an equipped slot, an
// empty one and a newly obtained item. The default is Hair, a real slot, so a button left unset
// acts on hair.
class QmUIDressRoomSlotHandler : public rt::Component {
 public:
  RT_DESCRIBED(QmUIDressRoomSlotHandler);
  eQmEquipSlot Equip = eQmEquipSlot::Hair;
  void OnClickEquipItemSlot();
  void OnClickEmptySlot();
  void OnClickNewEquipItem();
};

class QmUIDressTabHandler : public rt::Component {
 public:
  RT_DESCRIBED(QmUIDressTabHandler);
  Quenmar::GameData::Type_ItemCharSkinType SelectSkin = Quenmar::GameData::Type_ItemCharSkinType::EYE;
  void SelectSkinType();
};

// An unset button passes None on to the window; it is not stopped here.
class QmUIEditGenderHandler : public rt::Component {
 public:
  RT_DESCRIBED(QmUIEditGenderHandler);
  eQmGenderTab m_TabType = eQmGenderTab::None;
  void UpdateTabByType() { QmUITabWindows::Get().UpdateGenderTabByType(m_TabType); }
};

// Reaches its window through an installed function and not through QmUITabWindows, so several
// windows can each use their own tabs of this kind.
class QmUIFriendTabHandler : public rt::Component {
 public:
  RT_DESCRIBED(QmUIFriendTabHandler);
  eFriendAddTabType m_TabType = eFriendAddTabType::None;
  // A later call replaces the earlier function, and an empty one switches the tab off again. The
  // handler keeps the function until then or until it is destroyed, so whatever the function
  // captures by pointer or reference must live as long.
  void SetUpdateFunc(std::function<void(eFriendAddTabType)> f) { UpdateTabByItemType = std::move(f); }
  void UpdateTabByType() {
    // Calling an empty std::function throws std::bad_function_call, so a click before the window
    // has installed one must be caught here.
    if (UpdateTabByItemType) UpdateTabByItemType(m_TabType);
  }

 private:
  std::function<void(eFriendAddTabType)> UpdateTabByItemType;
};

// Works like the friend tab handler but carries an item type. Its default is MATERIALITEM, a real
// type, so an unset tab selects materials and not nothing.
class QmUISelectTabHandler : public rt::Component {
 public:
  RT_DESCRIBED(QmUISelectTabHandler);
  Quenmar::GameData::Ref_ItemType m_TabType = Quenmar::GameData::Ref_ItemType::MATERIALITEM;
  // The same lifetime rule holds as for the friend tabs: the function is moved in and kept until
  // it is replaced or the handler goes.
  void SetUpdateFunc(std::function<void(Quenmar::GameData::Ref_ItemType)> f) { UpdateTabByItemType = std::move(f); }
  void UpdateTabByType() {
    // Without this test a click on a tab with no function installed would throw.
    if (UpdateTabByItemType) UpdateTabByItemType(m_TabType);
  }

 private:
  std::function<void(Quenmar::GameData::Ref_ItemType)> UpdateTabByItemType;
};

class QmUIGetItemHandler : public rt::Component {
 public:
  RT_DESCRIBED(QmUIGetItemHandler);
  // Being flags, several bits may be set at once, so test single bits and do not compare the whole
  // number with one flag.
  int32_t QuickMove = 0;  // eQuickMove flags
  void OnButton_GetItemQuickMove();
  void OnButton_QuestQuickMove();
};

class QmUIInventoryTabHandler : public rt::Component {
 public:
  RT_DESCRIBED(QmUIInventoryTabHandler);
  Quenmar::GameData::Type_InvenTapType m_TabType = Quenmar::GameData::Type_InvenTapType::NONE;
  // The value goes on unchanged, NONE included, so its meaning is decided by the implementation of
  // the inventory tab operation.
  void UpdateTabByType() { QmUITabWindows::Get().UpdateInventoryTabByType(m_TabType); }
};

class QmUIRoomListTabHandler : public rt::Component {
 public:
  RT_DESCRIBED(QmUIRoomListTabHandler);
  eRoomListTabType m_TabType = eRoomListTabType::None;
  // Hands None on as well when the button was left unset, just as the gender and inventory tabs
  // do.
  void UpdateTabByType() { QmUITabWindows::Get().UpdateRoomListTabByType(m_TabType); }
};

class QmUIRoomViewModeHandler : public rt::Component {
 public:
  RT_DESCRIBED(QmUIRoomViewModeHandler);
  // NORMAL is 0 and also the default, so an unset button stands for the normal view.
  RoomViewModeButtonType type = RoomViewModeButtonType::NORMAL;
  void OnClick();
};

class QmUIShopTabHandler : public rt::Component {
 public:
  RT_DESCRIBED(QmUIShopTabHandler);
  // The default is TREE, a real shop tab, so a tab button left unset is taken for that one.
  Quenmar::GameData::Type_ShopTapType TabType = Quenmar::GameData::Type_ShopTapType::TREE;
  void UpdateTabByType();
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
