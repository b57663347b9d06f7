#pragma once
// The tab, search and slot handlers of feature windows: each carries one editor-set value and
// passes it, on a click, to the window that owns the button (reached through UITabWindowsSeam,
// which the feature windows answer) or to a callback the window installed.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gamedata/items/item_enums.h"
#include "gamedata/items/ref_item_kinds.h"
#include "gamedata/pets_shops/shop_enums.h"
#include "gamedata/world/world_enums.h"
#include "runtime/base/enum_names.h"
#include "runtime/base/members_decl.h"
#include "runtime/base/seam.h"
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

// The window operations the handlers call, answered by the windows when they exist (through
// the mode stack's getters). Whether a window is shown the window manager answers; the other
// defaults do nothing until the feature windows are built.
class IQmUITabWindows {
 public:
  virtual ~IQmUITabWindows() = default;
  virtual void SearchMarketItemByKeyword(const std::string&) = 0;
  virtual void SearchRequestItemByKeyword(const std::string&) = 0;
  virtual void SearchBookItemByKeyword(const std::string&) = 0;
  virtual void SetMinSearchCount(int32_t) = 0;
  virtual void UpdateMarketTabByType(eMarketTabType) = 0;
  virtual void SelectEquipSlot(eQmEquipSlot, bool /*emptySlot*/) = 0;
  virtual void SelectNewEquipSlot(eQmEquipSlot) = 0;
  virtual void CloseEditCharacterIndicators() = 0;
  virtual bool IsDressRoomShown() = 0;
  virtual bool IsDyeShown() = 0;
  virtual void DressRoomSelectSkinType(Quenmar::GameData::Type_ItemCharSkinType) = 0;
  virtual void DyeSelectSkinType(Quenmar::GameData::Type_ItemCharSkinType) = 0;
  virtual void UpdateGenderTabByType(eQmGenderTab) = 0;
  // The item-info context's current item id, none when it has none.
  virtual std::optional<int32_t> CurrentItemInfo() = 0;
  virtual void OnClickQuickMove(int32_t /*quickMove*/, std::vector<int32_t> /*itemIds*/) = 0;
  virtual bool IsQuestShown() = 0;
  virtual void OutQuestNpc() = 0;
  virtual bool IsQuestShortcutShown() = 0;
  virtual int32_t QuestShortcutType() = 0;
  virtual std::vector<int32_t> QuestShortcutItemIds() = 0;
  virtual void UpdateInventoryTabByType(Quenmar::GameData::Type_InvenTapType) = 0;
  virtual void UpdateRoomListTabByType(eRoomListTabType) = 0;
  virtual bool HasObjectManager() = 0;
  virtual void SetViewMode(RoomViewModeButtonType) = 0;
  virtual void ShopTabClick(Quenmar::GameData::Type_ShopTapType) = 0;
  virtual void CashShopTabClick(Quenmar::GameData::Type_ShopTapType) = 0;
  virtual void ChangeShopNewTagTab(Quenmar::GameData::Type_ShopTapType, bool) = 0;
  // More than one finger on the screen.
  virtual int TouchCount() = 0;
};

// No feature window yet: the shown states come from the window manager, the touches from the
// input; every other operation does nothing.
class QmUINoTabWindows : public IQmUITabWindows {
 public:
  void SearchMarketItemByKeyword(const std::string&) override {}
  void SearchRequestItemByKeyword(const std::string&) override {}
  void SearchBookItemByKeyword(const std::string&) override {}
  void SetMinSearchCount(int32_t) override {}
  void UpdateMarketTabByType(eMarketTabType) override {}
  void SelectEquipSlot(eQmEquipSlot, bool /*emptySlot*/) override {}
  void SelectNewEquipSlot(eQmEquipSlot) override {}
  void CloseEditCharacterIndicators() override {}
  bool IsDressRoomShown() override;
  bool IsDyeShown() override;
  void DressRoomSelectSkinType(Quenmar::GameData::Type_ItemCharSkinType) override {}
  void DyeSelectSkinType(Quenmar::GameData::Type_ItemCharSkinType) override {}
  void UpdateGenderTabByType(eQmGenderTab) override {}
  std::optional<int32_t> CurrentItemInfo() override { return std::nullopt; }
  void OnClickQuickMove(int32_t /*quickMove*/, std::vector<int32_t> /*itemIds*/) override {}
  bool IsQuestShown() override;
  void OutQuestNpc() override {}
  bool IsQuestShortcutShown() override;
  int32_t QuestShortcutType() override { return 0; }
  std::vector<int32_t> QuestShortcutItemIds() override { return {}; }
  void UpdateInventoryTabByType(Quenmar::GameData::Type_InvenTapType) override {}
  void UpdateRoomListTabByType(eRoomListTabType) override {}
  bool HasObjectManager() override { return false; }
  void SetViewMode(RoomViewModeButtonType) override {}
  void ShopTabClick(Quenmar::GameData::Type_ShopTapType) override {}
  void CashShopTabClick(Quenmar::GameData::Type_ShopTapType) override {}
  void ChangeShopNewTagTab(Quenmar::GameData::Type_ShopTapType, bool) override {}
  int TouchCount() override;
};

rt::Seam<IQmUITabWindows>& UITabWindowsSeam();

// A family's answers laid over what was installed before it: every operation it does not
// answer goes below (the fallback's answers without anything below).
class QmUITabWindowsLayer : public IQmUITabWindows {
 public:
  explicit QmUITabWindowsLayer(std::shared_ptr<IQmUITabWindows> below);
  void SearchMarketItemByKeyword(const std::string& k) override { below_->SearchMarketItemByKeyword(k); }
  void SearchRequestItemByKeyword(const std::string& k) override { below_->SearchRequestItemByKeyword(k); }
  void SearchBookItemByKeyword(const std::string& k) override { below_->SearchBookItemByKeyword(k); }
  void SetMinSearchCount(int32_t n) override { below_->SetMinSearchCount(n); }
  void UpdateMarketTabByType(eMarketTabType t) override { below_->UpdateMarketTabByType(t); }
  void SelectEquipSlot(eQmEquipSlot s, bool emptySlot) override { below_->SelectEquipSlot(s, emptySlot); }
  void SelectNewEquipSlot(eQmEquipSlot s) override { below_->SelectNewEquipSlot(s); }
  void CloseEditCharacterIndicators() override { below_->CloseEditCharacterIndicators(); }
  bool IsDressRoomShown() override { return below_->IsDressRoomShown(); }
  bool IsDyeShown() override { return below_->IsDyeShown(); }
  void DressRoomSelectSkinType(Quenmar::GameData::Type_ItemCharSkinType t) override { below_->DressRoomSelectSkinType(t); }
  void DyeSelectSkinType(Quenmar::GameData::Type_ItemCharSkinType t) override { below_->DyeSelectSkinType(t); }
  void UpdateGenderTabByType(eQmGenderTab t) override { below_->UpdateGenderTabByType(t); }
  std::optional<int32_t> CurrentItemInfo() override { return below_->CurrentItemInfo(); }
  void OnClickQuickMove(int32_t quickMove, std::vector<int32_t> itemIds) override {
    below_->OnClickQuickMove(quickMove, std::move(itemIds));
  }
  bool IsQuestShown() override { return below_->IsQuestShown(); }
  void OutQuestNpc() override { below_->OutQuestNpc(); }
  bool IsQuestShortcutShown() override { return below_->IsQuestShortcutShown(); }
  int32_t QuestShortcutType() override { return below_->QuestShortcutType(); }
  std::vector<int32_t> QuestShortcutItemIds() override { return below_->QuestShortcutItemIds(); }
  void UpdateInventoryTabByType(Quenmar::GameData::Type_InvenTapType t) override { below_->UpdateInventoryTabByType(t); }
  void UpdateRoomListTabByType(eRoomListTabType t) override { below_->UpdateRoomListTabByType(t); }
  bool HasObjectManager() override { return below_->HasObjectManager(); }
  void SetViewMode(RoomViewModeButtonType t) override { below_->SetViewMode(t); }
  void ShopTabClick(Quenmar::GameData::Type_ShopTapType t) override { below_->ShopTabClick(t); }
  void CashShopTabClick(Quenmar::GameData::Type_ShopTapType t) override { below_->CashShopTabClick(t); }
  void ChangeShopNewTagTab(Quenmar::GameData::Type_ShopTapType t, bool isNew) override {
    below_->ChangeShopNewTagTab(t, isNew);
  }
  int TouchCount() override { return below_->TouchCount(); }

 protected:
  IQmUITabWindows& Below() { return *below_; }

 private:
  std::shared_ptr<IQmUITabWindows> below_;
};


class QmUIMarketKeywordHandler : public rt::Component {
 public:
  RT_DESCRIBED(QmUIMarketKeywordHandler);
  QmUIMarketKeywordHandler();
  rt::Ref<rt::ui::UILabel> KeywordLabel;
  void SearchMarketItemByKeyword();
  void SearchRequestItemByKeyword();
  void SearchBookItemByKeyword();
};

class QmUIMarketSearchCountHandler : public rt::Component {
 public:
  RT_DESCRIBED(QmUIMarketSearchCountHandler);
  int32_t minSearchCount = 1;
  void SetModifiedSearchCount() { UITabWindowsSeam()->SetMinSearchCount(minSearchCount); }
};

class QmUIMarketTabHandler : public rt::Component {
 public:
  RT_DESCRIBED(QmUIMarketTabHandler);
  eMarketTabType m_TabType = eMarketTabType::ProductSell;
  void UpdateTabByType() { UITabWindowsSeam()->UpdateMarketTabByType(m_TabType); }
};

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

class QmUIEditGenderHandler : public rt::Component {
 public:
  RT_DESCRIBED(QmUIEditGenderHandler);
  eQmGenderTab m_TabType = eQmGenderTab::None;
  void UpdateTabByType() { UITabWindowsSeam()->UpdateGenderTabByType(m_TabType); }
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
};

class QmUIInventoryTabHandler : public rt::Component {
 public:
  RT_DESCRIBED(QmUIInventoryTabHandler);
  Quenmar::GameData::Type_InvenTapType m_TabType = Quenmar::GameData::Type_InvenTapType::NONE;
  void UpdateTabByType() { UITabWindowsSeam()->UpdateInventoryTabByType(m_TabType); }
};

class QmUIRoomListTabHandler : public rt::Component {
 public:
  RT_DESCRIBED(QmUIRoomListTabHandler);
  eRoomListTabType m_TabType = eRoomListTabType::None;
  void UpdateTabByType() { UITabWindowsSeam()->UpdateRoomListTabByType(m_TabType); }
};

class QmUIRoomViewModeHandler : public rt::Component {
 public:
  RT_DESCRIBED(QmUIRoomViewModeHandler);
  QmUIRoomViewModeHandler();
  RoomViewModeButtonType type = RoomViewModeButtonType::NORMAL;
  void OnClick();
};

class QmUIShopTabHandler : public rt::Component {
 public:
  RT_DESCRIBED(QmUIShopTabHandler);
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
