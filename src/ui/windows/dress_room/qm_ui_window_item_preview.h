#pragma once
// The item preview: a wearable item on a copy of the player's avatar (turned like the dress
// room's), a floor or wall skin on its sample, furniture or a producer as its field model.

#include "ui_base/framework/qm_ui_window.h"

namespace Quenmar::GameData {
class DBC_ItemData;
}
namespace rt::ui {
class UILabel;
class UISprite;
}  // namespace rt::ui
class QmObjectChar;
class QmObjectHandler;
class QmTk2dFieldSprite;
class QmUISubState;

class QmUIWindowItemPreview : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowItemPreview);
  QmUIWindowItemPreview();

  rt::Ref<QmUISubState> SubStatePreview;
  rt::Ref<QmObjectHandler> m_ObjectHandler, m_CharacterObjectHandler;
  rt::Ref<rt::ui::UISprite> m_ItemIconSprite;
  rt::Ref<rt::ui::UILabel> m_ItemNameLabel;
  rt::Ref<rt::GameObject> m_FloorObject, m_WallObject;
  rt::Ref<QmTk2dFieldSprite> m_FloorSprite, m_WallSprite;
  const Quenmar::GameData::DBC_ItemData* dbcItemData = nullptr;

  void ShowPreviewWindow(const Quenmar::GameData::DBC_ItemData* row);
  // Fills the window for the remembered row.
  void SettingPreviewWindow();
  void SetSprite(const Quenmar::GameData::DBC_ItemData* row);
  void OnClickCharRotCW() { Rotate(true); }
  void OnClickCharRotCCW() { Rotate(false); }
  void OnClickClose() { CloseWindow(); }
  QmObjectChar* Character();

 protected:
  // Filled once the show has applied the sub-state (the templates have no show-event lists).
  void OnShowAfter() override { SettingPreviewWindow(); }

 private:
  void Rotate(bool clockwise);
};
