#pragma once
// The small pop-up beside something locked (window type Tooltip_open_Condition): one of four
// layouts placed at the tapped widget lists what unlocks or buys it, from an open-condition
// context the caller fills; the header comes from the tooltip table.

#include <array>
#include <cstdint>
#include <memory>

#include "runtime/base/signal.h"
#include "runtime/engine/math/vector3.h"
#include "ui_base/framework/qm_ui_window.h"

class CDUIOpenConditionRoot;

class QmUIWindowOpenCondition : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowOpenCondition);
  enum class OpenConditionPosition : int32_t { None = 0, Center = 1, Left = 2, Right = 3, RightSide = 4 };
  QmUIWindowOpenCondition();

  // The four layouts (their condition lists bind the context).
  rt::Ref<rt::GameObject> Center, Left, Right, RightSide;

  void SetOpenCondition(rt::Vector3 uiWorldPos, std::shared_ptr<CDUIOpenConditionRoot> context, int32_t openTooltipType,
                        OpenConditionPosition ePos);
  rt::GameObject* GetOpenConditionRootByType(OpenConditionPosition ePos) const;
  // The layout a position without a choice gets, by its place r (0 left .. 1 right) in the panel.
  OpenConditionPosition ChooseByPlace(float r) const;
  OpenConditionPosition Chosen() const { return m_chosen; }

 protected:
  void OnAwakeUI() override;

 private:
  std::array<rt::GameObject*, 4> Roots() const;
  rt::Vector3 mUIWorldPos{};
  // The asks of the open-condition context, heard from the window's making on.
  rt::ScopedConnection m_asked;
  OpenConditionPosition m_chosen = OpenConditionPosition::None;
};
