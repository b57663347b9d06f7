#pragma once
// The picture of an item in a list row: a place item of furniture or production place type is
// shown as a small model of its field object drawn inside the UI through the row's object
// handler, clipped by the list's rectangle; every other item shows its icon sprite with its
// dye-colour layers.

#include <cstdint>

namespace rt {
class Component;
}
namespace rt::ui {
class UIPanel;
class UISprite;
class UIWidget;
}  // namespace rt::ui
namespace Quenmar::GameData {
class DBC_ItemData;
}
class QmUILayoutDrawItem;

struct QmSlotItemPictureWidgets {
  rt::Component* objectHandler = nullptr;  // the character layer's handler; may be none
  rt::ui::UISprite* icon = nullptr;
  rt::ui::UISprite* layerA = nullptr;  // dye layers, optional
  rt::ui::UISprite* layerB = nullptr;
  rt::ui::UIPanel* clip = nullptr;          // the list's rectangle
  rt::ui::UIWidget* sortAfter = nullptr;    // the model draws after this widget
};

namespace QmSlotItemPicture {

// Furniture (0) and production (2) place items are drawn as models.
bool IsModelItem(const Quenmar::GameData::DBC_ItemData* item);
// Shows the item; colour ids of 0 take the item's own dye colours. True when the icon shows
// (a model was not spawned). Without an item row the model is removed and the icon hidden.
bool Show(const QmSlotItemPictureWidgets& widgets, const Quenmar::GameData::DBC_ItemData* item, int32_t colorA = 0,
          int32_t colorB = 0);
// Removes the model a row's handler shows.
void Remove(rt::Component* objectHandler);
// The rectangle that clips a row's models: the panel of the list the row is bound to.
rt::ui::UIPanel* ListClipRect(const QmUILayoutDrawItem& row);

}  // namespace QmSlotItemPicture
