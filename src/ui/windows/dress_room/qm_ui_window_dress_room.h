#pragma once
// The dress room: owned wearable items tried on a preview avatar in four facings, dropped on the
// seven worn-item slots or taken off them, sold while dressing, and turned into one
// change-equipment request; the buff panel compares the player's buffs now with those of the
// try-on. Everything happens on the edit copy of the look while the edit mode is DressRoom; only
// a successful answer changes the player.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "context/edit/cd_edit_mode_inventory.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/util/qm_util_item.h"
#include "gamedata/items/char_tables.h"
#include "gamedata/items/item_enums.h"
#include "gamedata/items/ref_item_kinds.h"
#include "network/qm_command_function.h"
#include "runtime/base/signal.h"
#include "runtime/engine/routine.h"
#include "ui_base/framework/qm_ui_window.h"

namespace rt::ui {
class UIToggle;
}
enum class eQmIndicatorOption : int32_t;
class CDChar;
class CDEditModeCharacterEquip;
class CDEquipItem;
class CDUser;
class QmObjectChar;
class QmObjectHandler;
class QmUIBaseItemSlotInfo;
class QmUIButton;
class QmUICustomColorInfo;
class QmUILayoutItem;
class QmUILayoutScrollView;
class QmUIListView;
class QmUIListViewItemBuff;
struct QmUIBuffRowColors;
class QmUISubStateHandler;
class QmUITweenAnimPlayer;
struct CharChangeEquipReq;
struct CharChangeEquipRes;
struct CharChangePartRes;

class QmUIWindowDressRoom : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowDressRoom);
  enum class DressRoomSceneType : int32_t { DRESS_ROOM = 0, CHARACTER_EDIT = 1, AVATAR_PRESET = 2 };
  using eEquip = QmDBChar::eEquip;
  using SkinType = Quenmar::GameData::Type_ItemCharSkinType;
  static constexpr int32_t kMsgStorageFull = 7028;
  static constexpr int32_t kMsgRollBack = 7044;
  static constexpr int32_t kMsgSaveDressChanges = 7045;
  static constexpr int32_t kMsgDropCharacterEdit = 7046;
  static constexpr int32_t kMsgNoColourPotion = 7150;
  static constexpr int32_t kMsgRollBackPreset = 7318;

  QmUIWindowDressRoom();

  // ---- Template fields
  rt::Ref<QmObjectHandler> ObjectHandler;
  rt::Ref<QmUILayoutScrollView> SlotLayout;
  rt::Ref<QmUIButton> btn_edit, btn_dress;
  rt::Ref<QmUISubStateHandler> SubStateHandlerEdit, SubStateHandlerDress;
  rt::Ref<QmUITweenAnimPlayer> BuffTweenAnimPlayer;
  // Indexed by eEquip (seven slots).
  std::vector<rt::Ref<QmUIBaseItemSlotInfo>> EquipSlotInfo;
  // [0] clothes, [1] hair, [2] eye, [3] accessory, [4] all.
  std::vector<rt::Ref<rt::ui::UIToggle>> ToggleDressSkinType;
  rt::Color BuffPlusColor = rt::Color::White(), BuffMinusColor = rt::Color::White(),
            BuffZeroColor = rt::Color::White(), BuffBgPlusColor = rt::Color::White(),
            BuffBgMinusColor = rt::Color::White(), BuffBgZeroColor = rt::Color::White();
  // The buff panel whose rows are collected (the toolkit's list view is not a template component).
  rt::Ref<rt::GameObject> m_BuffListView;
  rt::Ref<rt::GameObject> AccTargetClose;
  rt::Ref<QmUICustomColorInfo> HairCustomColor;
  rt::Ref<rt::ui::UIToggle> ToggleEditBodyType, ToggleEditSkinType, ToggleEditFaceType;
  rt::Ref<QmUILayoutScrollView> CharacterEditSlotLayout;

  // ---- State
  std::vector<std::shared_ptr<QmUILayoutItem>> m_DressItemDatas;
  std::vector<rt::Ref<QmUIListViewItemBuff>> m_ItemBuffs;
  std::vector<BuffValueInfo> DefaultBuffList, EditItemBuffList, CompareBuffList;
  std::map<SkinType, std::vector<CDInventoryUniqItemPtr>> SkinItemDic;
  std::vector<CDInventoryUniqItemPtr> CurEquipItem, SellItemList;
  rt::Vector2 ScrollPositionAll, ScrollPositionEye, ScrollPositionHair, ScrollPositionAcc, ScrollPositionCloth;
  CDInventoryUniqItemPtr m_CurrentUniqItem;
  SkinType CurListItemCharSkinType = SkinType::ALL;
  bool IsMoveDyeWindow = false;
  DressRoomSceneType CurSceneType = DressRoomSceneType::DRESS_ROOM;
  std::vector<int32_t> FocusItemIDList;
  Quenmar::GameData::Ref_ItemType FocusItemType = Quenmar::GameData::Ref_ItemType::Max;
  eQmIndicatorOption FocusIndicatorOption{};  // None
  // The character edit.
  using PartType = Quenmar::GameData::Type_CharPartType;
  PartType CurListCharPartType = PartType::Max;
  std::vector<int32_t> CharPartBodyTypeList, CharPartBodyColorList, CharPartFaceSkinList;
  rt::Vector2 ScrollPositionBodyType, ScrollPositionBodyColor, ScrollPositionSkin;
  int32_t nSelectCharPartId = 0;
  bool bTagTouchBody = false, bTagTouchSkin = false, bTagTouchFace = false;
  // Set while the body is the accessory chooser's (four accessories worn, none of the part type).
  bool IsAccTargetOpen() const { return accTargetOpen_; }

  // ---- Scenes
  void SetSceneType(DressRoomSceneType scene) { CurSceneType = scene; }
  void SetScene(DressRoomSceneType scene);

  // ---- The item list
  void UpdateDressItemList();
  void SetByUniqueItem(const std::vector<CDInventoryUniqItemPtr>& items);
  void SelectSkinType(SkinType type);
  void UpdateLayoutScroll(const std::vector<CDInventoryUniqItemPtr>& items, bool keepPosition);
  void SettingIndicator();
  void FocusIndicatorByItemID(int32_t itemId, eQmIndicatorOption option);
  void FocusIndicatorByItemID(const std::vector<int32_t>& itemIds, eQmIndicatorOption option);
  void FocusIndicatorByItemType(Quenmar::GameData::Ref_ItemType type, eQmIndicatorOption option);

  // ---- Try-on
  static eEquip GetItemEquipType(const CDInventoryUniqItem& item);
  static SkinType SkinTypeOfSlot(eEquip slot);
  void ItemEquip(const CDInventoryUniqItemPtr& item, eEquip slot, bool dragged);
  void PreviewCharAddEquip(eEquip slot, std::shared_ptr<CDEquipItem> worn, bool refresh);
  void UpdateCharacterEquip();
  bool EquipItemClear(const CDInventoryUniqItemPtr& item, bool storageCheck);
  bool EquipItemClear(eEquip slot);
  void SelectEquipSlot(eEquip slot, bool empty);
  void SelectNewEquipSlot(eEquip slot);
  void ShowItemInfo(const CDInventoryUniqItemPtr& item);
  void SetAccTargetClose(bool on);
  void SetIndicator(const CDInventoryUniqItemPtr& item);
  void RollBackCharacter();
  void UpdatePreviewChar(bool bodyChanged);
  // The info window's use button: a worn item comes off (storage checked), another goes on.
  void OnItemInfoUse(const CDInventoryUniqItemPtr& item);

  // ---- Change detection
  bool IsDressChanged() const;
  void UpdateButtonState();
  void UpdateButtonState(bool changed);

  // ---- Turning the preview (characters/qm_character_facing.h)
  void OnClickCharRotCW() { RotatePreview(true); }
  void OnClickCharRotCCW() { RotatePreview(false); }
  QmObjectChar* Character();

  // ---- Selling, committing and rolling back
  bool Click_InfoItem_Sell(int64_t uniqueKey);
  bool AddItemSell();
  void OnCharPreviewItemEquip(QmUISubStateHandler* handler = nullptr);
  // The change-equipment request from the player's look, the edit copy and the marked sales.
  static std::shared_ptr<CharChangeEquipReq> MakeCharChangeEquipReq(const CDChar& worn, const CDChar& edit,
                                                                    const std::vector<CDInventoryUniqItemPtr>& sells);
  // The request step (one at a time: the queue refuses a second of its name).
  static rt::Routine _CharPreviewItemEquip(rt::Ref<QmUISubStateHandler> handler);
  static eCommonResponse Res_CharPreviewItemEquip_Orvik(Ref_CmdResult code, CharChangeEquipRes& res);
  void RollBack();
  void RollBackDressRoom();
  void OnClickRollBack();
  void OnClickChangePopUp() { OpenComfirmPopup(false); }
  void OnClickClose() { OpenComfirmPopup(true); }
  void OpenComfirmPopup(bool close);
  void OnClickOpenDye();
  void OpenDyeUI();

  // ---- Character edit
  static constexpr int32_t kGuideSameBody = 1020;
  static constexpr int32_t kGuideOtherBody = 1021;
  static constexpr int32_t kGuidePreset = 1189;
  static constexpr int32_t kMsgConfirmPrice = 7010;
  static constexpr int32_t kMsgCharEditDone = 7030;
  static constexpr int32_t kMsgOfferNickname = 7252;
  void UpdateCharEditItemList();
  void UpdateCharEditTagState();
  void SelectPartType(PartType type, bool reset);
  // The part tabs' toggles: a tab turned on shows its list (one turned off, also at its start, none).
  void OnClickItemPartBodytype() { OnPartTab(PartType::BODYTYPE); }
  void OnClickItemPartBodyColor() { OnPartTab(PartType::BODYCOLOR); }
  void OnClickItemPartFaceSkin() { OnPartTab(PartType::FACESKIN); }
  void OnPartTab(PartType type);
  void UpdateLayoutScroll(const std::vector<int32_t>& partIds);
  void PartItemEquipSelect();
  void SelectPartItem(const Quenmar::GameData::DBC_CharPartData* row);
  void SetDefaultChar(int32_t bodyId);
  void CharacterEditChangeInfoCheck();
  void RefreshGuideText();
  void UpdatePrice();
  void CharacterEditSetPrice();
  // What the change costs: the sale discount only while the sale runs, never below 0.
  static int32_t CharacterEditPrice(const CDEditModeCharacterEquip& edit);
  void CharacterEditRollBack();
  void ShowCharEditUI();
  // The part changes from the player's look to the edit copy's, part type by part type.
  static std::map<PartType, int32_t> CharPartChanges(const CDChar& worn, const CDChar& edit);
  static rt::Routine _CharacterEditChangeBuy(Quenmar::GameData::Ref_PriceType priceType, int32_t priceValue);
  static eCommonResponse Res_CharacterEditChangeBuy_Orvik(Ref_CmdResult code, CharChangePartRes& res);

  // ---- The preset scene
  static constexpr int32_t kPresetBody = 100;
  void DefaultAvatarPreset(PartType type);
  void AvatarPresetSetPrice();

  // ---- Buffs
  void DefaultBuffValue();
  void EditEquipBuffValue();
  void CompareBuffValue();
  void SetBuffInfo(std::vector<BuffValueInfo>& list);

  // ---- Other buttons
  void OnClickSceneCharacter() { SetScene(DressRoomSceneType::CHARACTER_EDIT); }
  void OnClickSceneDressRoom() { SetScene(DressRoomSceneType::DRESS_ROOM); }
  void OnClickAccTargetClose() { SetAccTargetClose(false); }
  void OnClickDressRoomSlotExtend();
  void OnItemSlotClick() {}
  // A skin tab switched on (the toolkit's current toggle).
  void OnSkinTab();
  // A worn-item slot tapped (the toolkit's current button): its item's info, or its list.
  void OnEquipSlotClick();
  // The timeline writing window with the edit copy's look as an avatar card.
  void OnClickShare();

  // The only instance while one exists (the mode stack's getter finds it through the manager).
  static QmUIWindowDressRoom* Current();
  // The buff rows' colours of its template.
  QmUIBuffRowColors BuffRowColors() const;

 protected:
  void OnAwakeUI() override;
  void OnHideBefore() override;
  void OnShowBefore() override;
  void OnShowAfter() override;
  void ClearLayoutScrollView(bool) override;

 private:
  // An added preset turns the dress room back (own home) or to its dress scene, also once it
  // hides (the mode ends first elsewhere); bound to the presets each showing.
  void OnAvatarAdded(bool atOwnHome);
  rt::ScopedConnection m_avatarAdded;
  CDEditModeCharacterEquip* Edit() const;
  rt::Vector2* ScrollPositionOf(SkinType type);
  rt::Vector2* PartScrollPositionOf(PartType type);
  const std::vector<int32_t>* PartListOf(PartType type) const;
  void OnCharacterEditConfirm();
  void SetSkinTab(SkinType type);
  void FocusDressItem(int64_t uniqueKey);
  void CenterFirstRow(const std::function<bool(const CDInventoryUniqItem&)>& match);
  void RotatePreview(bool clockwise);
  // The response's effect on the window itself (lists, buttons, buffs).
  void AfterCommit();
  bool accTargetOpen_ = false;
  rt::ScopedConnection clearSlotAsked_;
};
