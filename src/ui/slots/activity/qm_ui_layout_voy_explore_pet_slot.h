#pragma once
// The crew rows of the voyage main window: one avatar preset in its worn clothes, its name, the
// captain mark, and one icon per worn piece that is a special cloth of the season (crew or
// captain form), whose names the buff button lists.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/items/item_enums.h"
#include "ui_base/kit/qm_ui_layout.h"

class CDAvatar;
class CDInventoryUniqItem;
namespace rt::ui {
class UILabel;
class UISprite;
}  // namespace rt::ui

class QmUILayoutVoyExplorePetSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutVoyExplorePetSlot);
  // Copied by description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  // The buff tooltip beside the row listing the names of the avatar's buff items (tooltip option
  // bits, centre pivot), as the window that lists the row opens it.
  using ShowBuffs = std::function<void(rt::Transform* follow, int32_t options, const std::vector<std::string>& buffNames)>;

  class SlotData : public QmUILayoutItem::DrawData {
   public:
    SlotData(std::shared_ptr<CDAvatar> avatar, bool isCaptain, ShowBuffs showBuffs = nullptr)
        : m_pet(std::move(avatar)), m_isStarPet(isCaptain), showBuffs(std::move(showBuffs)) {}
    void SetPet(std::shared_ptr<CDAvatar> avatar, bool isCaptain) {
      m_pet = std::move(avatar);
      m_isStarPet = isCaptain;
    }
    std::shared_ptr<CDAvatar> m_pet;
    bool m_isStarPet = false;  // the captain
    ShowBuffs showBuffs;       // none: the buff button shows nothing
  };

  rt::Ref<rt::GameObject> m_petInfoWidget, m_petEmptyWidget;  // not driven by the row
  rt::Ref<rt::ui::UISprite> m_starPetIcon;
  rt::Ref<rt::ui::UILabel> m_petName;
  std::vector<rt::Ref<rt::GameObject>> normalSlot, captainSlot;
  std::vector<rt::Ref<rt::ui::UISprite>> normalIcon, captainIcon;
  rt::Ref<rt::Component> m_petHandler;

  const std::vector<Quenmar::GameData::Type_ItemCharSkinType>& iconType() const { return m_iconType; }
  const std::vector<std::shared_ptr<CDInventoryUniqItem>>& buffItems() const { return m_buffItems; }

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* owner) override;
  void OnDespawnedDrawItem() override;
  void SetPetInfo(const CDAvatar* avatar, bool isCaptain,
                  const std::vector<Quenmar::GameData::Type_ItemCharSkinType>& types);
  void OnButton_Buff();

  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;

 private:
  void Clear();
  std::vector<Quenmar::GameData::Type_ItemCharSkinType> m_iconType;
  std::vector<std::shared_ptr<CDInventoryUniqItem>> m_equipItems, m_buffItems;
};
