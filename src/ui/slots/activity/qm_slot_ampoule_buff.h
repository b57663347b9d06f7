#pragma once
// The buff line an ampoule row shows under its item: the icon and value of the item's first
// buff description, or its custom tooltip text.

namespace Quenmar::GameData {
class DBC_ItemData;
}
namespace rt {
class GameObject;
}
namespace rt::ui {
class UILabel;
class UISprite;
}  // namespace rt::ui

namespace QmSlotAmpouleBuff {

// Hidden unless the item has what to show, so a pooled row never keeps another item's buff.
void Fill(const Quenmar::GameData::DBC_ItemData* item, rt::ui::UISprite* buffIcon, rt::ui::UILabel* buffValue,
          rt::GameObject* tooltip);

}  // namespace QmSlotAmpouleBuff
