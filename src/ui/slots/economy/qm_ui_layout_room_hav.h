#pragma once
// One owned room: name, level, deco limit, new mark and upgrade state, with the buttons visit,
// swap, upgrade and rename.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "gamedata/world/world_neighbour_enums.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui/slots/economy/qm_room_list_view.h"

namespace rt::ui {
class UILabel;
class UISprite;
}  // namespace rt::ui
class CDRoomInfo;
class QmUITweenTransform;

class QmUILayoutRoomHav : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutRoomHav);
  // Copied through its description, so the copy\'s references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class ItemSlotData : public QmUILayoutItem::DrawData {
   public:
    explicit ItemSlotData(std::shared_ptr<CDRoomInfo> room) : m_roominfo(std::move(room)) {}
    std::shared_ptr<CDRoomInfo> m_roominfo;
    QmRoomListView view;
  };

  rt::Ref<rt::GameObject> NewTagRoot, UpgradeRoot, UpgradeMaxRoot, RoomIconRoot, RoomIconLocationRoot;
  rt::Ref<rt::ui::UISprite> m_RoomIcon, m_RoomLocationIcon, m_RoomLocationBg;
  rt::Ref<rt::ui::UILabel> m_NameLabel, m_DecoLabel, m_LevelLabel;
  rt::Ref<QmUITweenTransform> m_tweener;
  Quenmar::GameData::Type_AtlasType RoomAllIconAtlas = Quenmar::GameData::Type_AtlasType::ROOM;
  std::string RoomAllIconName = "icon_room_all";

  std::shared_ptr<CDRoomInfo> m_roominfo;

  QmUILayoutRoomHav();

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void UpdateSlotInfo(const std::shared_ptr<CDRoomInfo>& room);
  void RefreshSlotInfo() { UpdateSlotInfo(m_roominfo); }
  // What the room list gave the row's record (nothing without one).
  QmRoomListView View() const;
  void ResetTweenerToBeginning();
  void StopTweener();
  void OnClick_Visit();
  void OnClick_Swap();
  void OnClick_Upgrade();
  void OnClick_SetRoomName();

 private:
  void RegisterMessages();
};
