#pragma once
// The developers' windows: the console (text lines in a scrolling list and the build numbers)
// and the log window (the foundation's debug log, live while shown). Their behaviour is only in
// development builds; a release build keeps them as bare windows. The lists are made when the
// window wakes from the rows its template holds (the console's "ListPanel/List" labels, the log's
// "Log/Row" template row).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/base/seam.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui/slots/activity/qm_ui_layout_log_slot.h"

#include <array>
#include <map>

class QmUIListView;
class CDEnumCharAccCheat;
class CDEditModeCharacterEquip;
namespace Quenmar::GameData {
class DBC_ItemData;
}
class QmUIListViewItem;
class QmUIConsoleSlot;
class QmUILayoutScrollView;
class QmUILayoutMain;
class QmUIPopupList;
class QmUISwipeToggle;
namespace rt::ui {
class UILabel;
class UIToggle;
}

class QmUIWindowCheatConsole : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowCheatConsole);
  QmUIWindowCheatConsole();

  rt::Ref<rt::ui::UILabel> m_BuildLabel;
  rt::Ref<rt::ui::UILabel> m_RevisionLabel;
  std::vector<std::string> m_ConsoleList;

  void AddConsole(const std::string& text) { m_ConsoleList.push_back(text); }
  void UpdateScrollView();
  void OnItemConsolelotIndexChanged(QmUIListViewItem* item);
  void CheckNGWord();
  void Input_Cheat() {}
  void RequestCheatCommand(const std::string&) {}
  QmUIListView* ListView() const { return m_ConsoleUIListView; }
  const std::vector<QmUIConsoleSlot*>& Slots() const { return m_ConslotSlots; }

 protected:
  void OnAwakeUI() override;
  void OnHideBefore() override;

 private:
  QmUIListView* m_ConsoleUIListView = nullptr;
  std::vector<QmUIConsoleSlot*> m_ConslotSlots;
};

class QmUIWindowConsoleLog : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowConsoleLog);
  // One shown line: a record of the log row.
  using LogData = QmUILayoutLogSlot::ItemSlotData;

  void AddLog(int32_t debugType, const std::string& text);
  void UpdateLayoutScrollLog(const std::vector<std::string>& lines);
  size_t RowCount() const { return ItemDatas.size(); }
  QmUILayoutScrollView* Layout() const { return LogSlotLayout; }

 protected:
  void OnAwakeUI() override;
  void OnShowAfter() override;
  void OnHideAfter() override;

 private:
  QmUILayoutScrollView* LogSlotLayout = nullptr;
  std::shared_ptr<QmUILayoutMain> mainLayouGroup;
  std::vector<std::shared_ptr<LogData>> ItemDatas;
};

// The character look viewer: steps through every wearable item on two preview avatars, per play
// slot (eye, hair, clothes, four accessory slots each of one accessory part type), by hand or
// every few seconds, in table order or shuffled, from all items or one item source.
class QmUIWindowCharCheatViewer : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowCharCheatViewer);
  enum class Play_SkinType : int32_t { Eye = 0, Hair, Clothes, Acc01, Acc02, Acc03, Acc04, Max };
  enum class Shop_Category : int32_t { All = 0, Shop, NPC_Shop, LuckyBox, Max };
  static constexpr int kSlots = 7;
  using Items = std::vector<const Quenmar::GameData::DBC_ItemData*>;

  QmUIWindowCharCheatViewer();

  // The front and back preview avatars (character handlers).
  rt::Ref<rt::GameObject> m_charFrontObj;
  rt::Ref<rt::GameObject> m_charBackObj;
  std::vector<rt::Ref<rt::ui::UILabel>> m_pageValueLabels;
  rt::Ref<rt::ui::UILabel> m_speedLabel;
  rt::Ref<rt::ui::UILabel> m_playStateLabel;

  // Which play slots advance by themselves.
  std::array<bool, kSlots> m_playToggle{};
  // The template's state marks (each optional): per play slot, per item source (one group),
  // play-all, and the body switch; the buttons beside them run the handlers.
  std::vector<rt::Ref<rt::ui::UIToggle>> m_playToggleMarks;
  std::vector<rt::Ref<rt::ui::UIToggle>> m_shopCategoryToggle;
  rt::Ref<rt::ui::UIToggle> m_playAllToggle;
  rt::Ref<QmUISwipeToggle> m_genderSwipeToggle;
  // The accessory part type of Acc01..Acc04, bound to the four lists of the window's context.
  rt::Ref<QmUIPopupList> m_accPart01PopupList, m_accPart02PopupList, m_accPart03PopupList, m_accPart04PopupList;
  bool m_isRandomPlaying = false;
  int m_speedValue = 1;

  void SetItemListByShopCategory(Shop_Category category);
  void GetCharSkinByGender();
  // An accessory part type (its DBC_AccPartType value and name) for slot Acc01..Acc04; false
  // when another accessory slot has that part type already.
  bool SelectedPopupItem(int32_t partTypeValue, const std::string& name, Play_SkinType slot);
  void UpdateNextItem();
  void PreviousSlot(int slot);  // 7: every slot
  void RewindSlot(int slot);    // 7: every slot
  void SetDefaultChar(int32_t charId);
  void SetGender();
  void OnButton_SpeedUp();
  void OnButton_SpeedDown();
  void OnButton_Random();
  void OnButton_PlayAll();
  void OnToggle_Play(int slot);
  void OnToggle_ShopCategory(int category);
  void SetPlaySlot(int slot, bool on);

  const Items& PlayList(Play_SkinType slot) const { return m_playSkinTypeDic[static_cast<size_t>(slot)]; }
  int Position(Play_SkinType slot) const { return m_currIndex[static_cast<size_t>(slot)]; }
  const std::string& AccSlotName(Play_SkinType slot) const;
  int32_t Body() const;
  // The working copy's item in a play slot (0: none).
  int32_t EquippedItem(Play_SkinType slot) const;

 protected:
  void OnAwakeUI() override;
  void OnShowBefore() override;
  void OnHideBefore() override;
  void OnUpdateUI() override;

 private:
  void ClassificationCharItemBySkinTyp(const Quenmar::GameData::DBC_ItemData* row);
  void AppendFitting(const Items& candidates, Play_SkinType slot);
  void Shuffle(Play_SkinType slot);
  void UpdateSlot(int slot, const Quenmar::GameData::DBC_ItemData* item);
  void UpdateCountLabel(int slot);
  void UpdateCharacterEquip();
  void UpdateModeCaption();

  float m_deltaTime = 0;
  std::map<int32_t, Items> m_charSkinAllItems;
  std::map<int32_t, Items> m_charAccSkinAllItems;
  std::array<Items, kSlots> m_playSkinTypeDic;
  std::array<int, kSlots> m_currIndex{};
  std::array<int32_t, 4> m_accPartType{};
  std::array<std::string, 4> m_accName;
  std::shared_ptr<CDEnumCharAccCheat> m_charAccCheat;
  std::shared_ptr<CDEditModeCharacterEquip> m_equip;
};

// The blocked-word list's size (the flow's word manager); none: 0.
rt::Seam<std::function<size_t()>>& UINGWordCountSeam();
// The player's own character objects rebuilt when the console hides (the character handlers).
rt::Seam<std::function<void()>>& UIInitMyCharObjectsSeam();
