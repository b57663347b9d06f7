#pragma once
// The prize widget of the lucky-box lists: the prize item's icon, the rare or super-rare effect,
// the point value of a prize and the amount of a prize of more than one.

#include <cstdint>

#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/object.h"

namespace Quenmar::GameData {
class DBC_LBGoods;
}
namespace rt {
class GameObject;
}
namespace rt::ui {
class UILabel;
class UIPanel;
class UISprite;
}  // namespace rt::ui

class QmUILayoutLBResult : public rt::Component {
 public:
  RT_DESCRIBED(QmUILayoutLBResult);
  rt::Ref<rt::ui::UISprite> m_ItemIcon;
  rt::Ref<rt::GameObject> m_RareEffect, m_SuperRareEffect;
  rt::Ref<rt::GameObject> m_ValueGroup, m_AmountGroup;
  rt::Ref<rt::ui::UILabel> m_ValueLabel, m_AmountLabel;

  void SetLBResult(const Quenmar::GameData::DBC_LBGoods* prize, rt::ui::UIPanel* clipRect, bool isSoldOut);
  void SetMPointLBResult(const Quenmar::GameData::DBC_LBGoods* prize, int32_t pointValue, rt::ui::UIPanel* clipRect);
  void DespawnObject();

 private:
  void ShowPrize(const Quenmar::GameData::DBC_LBGoods& prize, rt::ui::UIPanel* clipRect);
};
