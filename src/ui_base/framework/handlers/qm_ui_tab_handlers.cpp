/*
 * Turns clicks on feature-window buttons into signals that carry the handler's own value. The
 * signals belong to this file, not to a handler, so every instance of a class raises the same one,
 * and a window subscribes through the static sink without knowing the button. Two handlers ask the
 * tutorial first and drop clicks it does not allow. The skin slot raises nothing: it swaps its
 * icon and remembers whether an item is in it.
 */
#include "ui_base/framework/handlers/qm_ui_tab_handlers.h"

#include "context/character/cd_dress_room.h"
#include "context/edit/cd_edit_mode.h"
#include "context/shop/cd_shop.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/qm_ui_framework_neighbours.h"
#include "ui_base/shared/qm_ui_tutorial.h"

using namespace Quenmar::GameData;

RT_ROOT_RECORD(QmUIMarketKeywordHandler, RT_FIELD(KeywordLabel))
RT_COMPONENT(QmUIMarketKeywordHandler)
RT_ROOT_RECORD(QmUIMarketSearchCountHandler, RT_FIELD(minSearchCount))
RT_COMPONENT(QmUIMarketSearchCountHandler)
RT_ROOT_RECORD(QmUIMarketTabHandler, RT_FIELD(m_TabType))
RT_COMPONENT(QmUIMarketTabHandler)
RT_ROOT_RECORD(QmUIDressRoomSlotHandler)
RT_COMPONENT(QmUIDressRoomSlotHandler)
RT_ROOT_RECORD(QmUIDressTabHandler, RT_FIELD(SelectSkin))
RT_COMPONENT(QmUIDressTabHandler)
RT_ENUM_NAMES(eQmGenderTab, QM_GENDER_TAB_MEMBERS)
RT_ROOT_RECORD(QmUIEditGenderHandler, RT_FIELD(m_TabType))
RT_COMPONENT(QmUIEditGenderHandler)
RT_ENUM_NAMES(eFriendAddTabType, QM_FRIEND_ADD_TAB_TYPE_MEMBERS)
RT_ENUM_NAMES(eMarketTabType, QM_MARKET_TAB_TYPE_MEMBERS)
RT_ROOT_RECORD(QmUIFriendTabHandler, RT_FIELD(m_TabType))
RT_COMPONENT(QmUIFriendTabHandler)
RT_ROOT_RECORD(QmUISelectTabHandler, RT_FIELD(m_TabType))
RT_COMPONENT(QmUISelectTabHandler)
RT_ROOT_RECORD(QmUIGetItemHandler, RT_FIELD(QuickMove))
RT_COMPONENT(QmUIGetItemHandler)
RT_ROOT_RECORD(QmUIInventoryTabHandler, RT_FIELD(m_TabType))
RT_COMPONENT(QmUIInventoryTabHandler)
RT_ROOT_RECORD(QmUIRoomListTabHandler)
RT_COMPONENT(QmUIRoomListTabHandler)
RT_ENUM_NAMES(RoomViewModeButtonType, QM_ROOM_VIEW_MODE_BUTTON_TYPE_MEMBERS)
RT_ROOT_RECORD(QmUIRoomViewModeHandler, RT_FIELD(type))
RT_COMPONENT(QmUIRoomViewModeHandler)

#define QM_UI_ROOM_VIEW_MODE_HANDLER_MESSAGES(X) X(OnClick)
RT_MESSAGE_NAMES(QmUIRoomViewModeHandlerMessages, QM_UI_ROOM_VIEW_MODE_HANDLER_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_UI_ROOM_VIEW_MODE_HANDLER_MESSAGES)
RT_ROOT_RECORD(QmUIShopTabHandler, RT_FIELD(TabType))
RT_COMPONENT(QmUIShopTabHandler)
RT_ROOT_RECORD(QmUISkinSlotHandler, RT_FIELD(mSprite), RT_FIELD(skinType), RT_FIELD(defaultIconName))
RT_COMPONENT(QmUISkinSlotHandler)

namespace {
// The three keyword signals have the same shape, so a listener learns which search was meant only
// from the signal it subscribed to.
rt::Signal<void(const std::string&)> g_SearchMarket;
rt::Signal<void(const std::string&)> g_SearchRequest;
rt::Signal<void(const std::string&)> g_SearchBook;
// The flag is true when the empty-slot button was clicked, false for the button of a slot with an
// item.
rt::Signal<void(eQmEquipSlot, bool)> g_EquipSlot;
rt::Signal<void(eQmEquipSlot)> g_NewEquipSlot;
rt::Signal<void(Type_ItemCharSkinType)> g_SelectSkin;
// The item and quest signals both carry the same QuickMove number; the button method called
// decides which of them is raised.
rt::Signal<void(int32_t)> g_ItemQuickMove;
rt::Signal<void(int32_t)> g_QuestQuickMove;
rt::Signal<void(RoomViewModeButtonType)> g_ViewMode;
rt::Signal<void(Type_ShopTapType)> g_ItemShopTab;
rt::Signal<void(Type_ShopTapType)> g_CashShopTab;

// The worn-item indicators of the character edit close on any slot choice.
void CloseEditCharacterIndicators() {
  // The edit mode or its equip part may be absent when a slot is clicked elsewhere; then there is
  // nothing to close.
  CDEditMode* mode = CDEditMode::Get();
  if (mode && mode->EditCharactrEquip) mode->EditCharactrEquip->IndicatorClose();
}
}  // namespace

rt::Sink<void(const std::string&)> QmUIMarketKeywordHandler::OnSearchMarket() { return g_SearchMarket.GetSink(); }
rt::Sink<void(const std::string&)> QmUIMarketKeywordHandler::OnSearchRequest() { return g_SearchRequest.GetSink(); }
rt::Sink<void(const std::string&)> QmUIMarketKeywordHandler::OnSearchBook() { return g_SearchBook.GetSink(); }
rt::Sink<void(eQmEquipSlot, bool)> QmUIDressRoomSlotHandler::OnEquipSlot() { return g_EquipSlot.GetSink(); }
rt::Sink<void(eQmEquipSlot)> QmUIDressRoomSlotHandler::OnNewEquipSlot() { return g_NewEquipSlot.GetSink(); }
rt::Sink<void(Type_ItemCharSkinType)> QmUIDressTabHandler::OnSelectSkin() { return g_SelectSkin.GetSink(); }
rt::Sink<void(int32_t)> QmUIGetItemHandler::OnItemQuickMove() { return g_ItemQuickMove.GetSink(); }
rt::Sink<void(int32_t)> QmUIGetItemHandler::OnQuestQuickMove() { return g_QuestQuickMove.GetSink(); }
rt::Sink<void(RoomViewModeButtonType)> QmUIRoomViewModeHandler::OnViewMode() { return g_ViewMode.GetSink(); }
rt::Sink<void(Type_ShopTapType)> QmUIShopTabHandler::OnItemShopTab() { return g_ItemShopTab.GetSink(); }
rt::Sink<void(Type_ShopTapType)> QmUIShopTabHandler::OnCashShopTab() { return g_CashShopTab.GetSink(); }

// Only a missing label stops the search. A label with no text still raises, so listeners have to
// accept an empty keyword.
void QmUIMarketKeywordHandler::SearchMarketItemByKeyword() {
  if (KeywordLabel) g_SearchMarket.Raise(KeywordLabel->text());
}
void QmUIMarketKeywordHandler::SearchRequestItemByKeyword() {
  if (KeywordLabel) g_SearchRequest.Raise(KeywordLabel->text());
}
void QmUIMarketKeywordHandler::SearchBookItemByKeyword() {
  if (KeywordLabel) g_SearchBook.Raise(KeywordLabel->text());
}

void QmUIDressRoomSlotHandler::OnClickEquipItemSlot() {
  // Listeners run inside Raise, before the indicators close, so the close also covers an indicator
  // they open on the way.
  g_EquipSlot.Raise(Equip, false);
  CloseEditCharacterIndicators();
}
void QmUIDressRoomSlotHandler::OnClickEmptySlot() {
  g_EquipSlot.Raise(Equip, true);
  CloseEditCharacterIndicators();
}
void QmUIDressRoomSlotHandler::OnClickNewEquipItem() {
  g_NewEquipSlot.Raise(Equip);
  CloseEditCharacterIndicators();
}

void QmUIDressTabHandler::SelectSkinType() { g_SelectSkin.Raise(SelectSkin); }

// Templates bind the keyword and where-to-get buttons by name.
#define QM_UI_MARKET_KEYWORD_HANDLER_MESSAGES(X) \
  X(SearchMarketItemByKeyword) X(SearchRequestItemByKeyword) X(SearchBookItemByKeyword)
// The same list feeds the names, their registration and the binding in the constructor, so a
// method added to the list gets all three. One left out cannot be reached by name from a template.
RT_MESSAGE_NAMES(QmUIMarketKeywordHandlerMessages, QM_UI_MARKET_KEYWORD_HANDLER_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_UI_MARKET_KEYWORD_HANDLER_MESSAGES)

QmUIMarketKeywordHandler::QmUIMarketKeywordHandler() {
  RT_MESSAGE_METHODS(QmUIMarketKeywordHandlerMessages, QM_UI_MARKET_KEYWORD_HANDLER_MESSAGES);
}

#define QM_UI_GET_ITEM_HANDLER_MESSAGES(X) X(OnButton_GetItemQuickMove) X(OnButton_QuestQuickMove)
RT_MESSAGE_NAMES(QmUIGetItemHandlerMessages, QM_UI_GET_ITEM_HANDLER_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_UI_GET_ITEM_HANDLER_MESSAGES)

QmUIGetItemHandler::QmUIGetItemHandler() { RT_MESSAGE_METHODS(QmUIGetItemHandlerMessages, QM_UI_GET_ITEM_HANDLER_MESSAGES); }

void QmUIGetItemHandler::OnButton_GetItemQuickMove() { g_ItemQuickMove.Raise(QuickMove); }
void QmUIGetItemHandler::OnButton_QuestQuickMove() { g_QuestQuickMove.Raise(QuickMove); }

QmUIRoomViewModeHandler::QmUIRoomViewModeHandler() {
  RT_MESSAGE_METHODS(QmUIRoomViewModeHandlerMessages, QM_UI_ROOM_VIEW_MODE_HANDLER_MESSAGES);
}

void QmUIRoomViewModeHandler::OnClick() {
  // The click is dropped, not kept for later: the player has to choose the mode again once the
  // tutorial has ended.
  if (UITutorialSeam()->IsStartTutorial()) return;
  g_ViewMode.Raise(type);
}

// Passes the tutorial's gate first, then routes the tab by its number and updates its new mark. A
// click the gate refuses does neither, so the mark stays.
void QmUIShopTabHandler::UpdateTabByType() {
  IQmUITutorial& tutorial = UITutorialSeam().Get();
  // Both have to hold: a started tutorial without a manager does not restrict the tabs.
  if (tutorial.IsStartTutorial() && tutorial.HasManager()) {
    // A moving camera or a second finger refuses even the button the tutorial is asking for.
    if (tutorial.OnCameraMoving() || rt::Input::TouchCount() > 1) return;
    // The button is matched by its game object's name, so renaming it in a template makes the
    // tutorial refuse it until the target names follow.
    const std::string& name = GetGameObject()->Name();
    if (name != tutorial.TargetButtonName() && name != tutorial.ClickTargetButtonName()) return;
  }
  const int32_t tab = static_cast<int32_t>(TabType);
  // Tab 200 goes to the item shop, 201 and 203 to the cash shop. Tab 204 raises neither signal,
  // yet still reaches the new-mark change below.
  if (tab < 201) g_ItemShopTab.Raise(TabType);
  else if (tab <= 203) g_CashShopTab.Raise(TabType);
  // Comes after the signals, so listeners still see the tab's mark as it was before the click.
  CDShop::Get()->ChangeShopNewTagTab(tab, false);
}

// Without a sprite it returns false and leaves the installed flag alone, so the flag changes only
// together with the icon. Any name counts as an item, even an empty one.
bool QmUISkinSlotHandler::SetSprite(const std::string& spriteName) {
  if (!mSprite) return false;
  mSprite->SetSpriteName(spriteName);
  isItemInstalled = true;
  return true;
}

// Puts back the icon named in the template and marks the slot free; like SetSprite, it changes
// nothing without a sprite.
bool QmUISkinSlotHandler::ResetSprite() {
  if (!mSprite) return false;
  mSprite->SetSpriteName(defaultIconName);
  isItemInstalled = false;
  return true;
}
