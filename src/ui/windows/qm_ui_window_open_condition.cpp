/*
 * Places the pop-up next to a tapped widget and fills it from a condition context. Requests arrive
 * through the ask signal or by a direct call to SetOpenCondition, which picks one of the four
 * layouts, moves it to the tapped point and switches the others off. It then writes the header
 * from the tooltip table into the context, binds it and shows the window. A caller may name a
 * layout or pass None to have it chosen by the horizontal place in the panel.
 */
#include "ui/windows/qm_ui_window_open_condition.h"

#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/panels/ui_panel.h"
#include "context/condition/cd_open_condition_ask.h"
#include "context/condition/context_utills.h"
#include "gamedata/tables/open_tables.h"
#include "ui_base/shared/qm_ui_tween_anim.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"

RT_RECORD(QmUIWindowOpenCondition, QmUIWindow, RT_FIELD(Center), RT_FIELD(Left), RT_FIELD(Right), RT_FIELD(RightSide))
QM_UI_WINDOW_REGISTER(WindowOpenCondition, Tooltip_open_Condition, QmUIWindowOpenCondition)

using Position = QmUIWindowOpenCondition::OpenConditionPosition;

QmUIWindowOpenCondition::QmUIWindowOpenCondition() {
  // Connected when made: a window made hidden wakes only when it first shows.
  m_asked = CDOpenConditionAsk::Get()->OnAsked().Connect([this](const QmOpenConditionAsk& ask) {
    // Passing None leaves the choice of side to ChooseByPlace.
    SetOpenCondition(ask.uiWorldPos, ask.conditions,
                     static_cast<int32_t>(Quenmar::GameData::Ref_OpenTooltipType::OPENCONDITION), Position::None);
  });
}

void QmUIWindowOpenCondition::OnAwakeUI() {}

std::array<rt::GameObject*, 4> QmUIWindowOpenCondition::Roots() const {
  return {Center.Get(), Left.Get(), Right.Get(), RightSide.Get()};
}

rt::GameObject* QmUIWindowOpenCondition::GetOpenConditionRootByType(Position ePos) const {
  switch (ePos) {
    case Position::Center: return Center.Get();
    case Position::Left: return Left.Get();
    case Position::Right: return Right.Get();
    case Position::RightSide: return RightSide.Get();
    // None has no layout, so the caller must accept null.
    default: return nullptr;
  }
}

// Cuts the panel roughly into thirds: 0.2 gives Left, 0.5 Center and 0.9 Right. An unbound layout
// passes the choice on, so 0.2 without Left gives Center, and without Center too it gives Right.
// RightSide is never picked here; it has to be asked for by name.
Position QmUIWindowOpenCondition::ChooseByPlace(float r) const {
  if (r < 0.33f && Left) return Position::Left;
  if (r < 0.66f && Center) return Position::Center;
  return Position::Right;
}

void QmUIWindowOpenCondition::SetOpenCondition(rt::Vector3 uiWorldPos, std::shared_ptr<CDUIOpenConditionRoot> context,
                                               int32_t openTooltipType, Position ePos) {
  // An ask can arrive while the window is still hidden, so its object is switched on before
  // anything else.
  GetGameObject()->SetActive(true);
  for (QmUITweenAnimPlayer* p : TweenPlayers()) p->Play_Window_Show(true);
  mUIWorldPos = uiWorldPos;
  if (rt::ui::UIPanel* panel = basePanel()) {
    Position chosen = ePos;
    if (ePos == Position::None) {
      // The place across the panel's area picks the side the pop-up opens to.
      const std::array<rt::Vector3, 4> corners = panel->localCorners();
      // The corners are in the panel's own space, so the world point is converted before the two
      // are compared.
      const rt::Vector3 local = panel->GetTransform()->InverseTransformPoint(uiWorldPos);
      const float minX = corners[0].x, maxX = corners[2].x;
      // On a panel from -400 to 400, a point at -200 gives 0.25 and so Left. A panel without width
      // gives 0.5 instead of dividing by zero. Points beyond the edges give values below 0 or
      // above 1, which still fall to the outer choices.
      const float r = maxX > minX ? (local.x - minX) / (maxX - minX) : 0.5f;
      chosen = ChooseByPlace(r);
    }
    m_chosen = chosen;
    rt::GameObject* layout = GetOpenConditionRootByType(chosen);
    for (rt::GameObject* root : Roots())
      if (root && root != layout) root->SetActive(false);
    if (layout) {
      // Moved before it is switched on, so it does not appear at the place of an earlier ask.
      layout->GetTransform()->SetPosition(mUIWorldPos);
      layout->SetActive(true);
    }
  }
  using Quenmar::GameData::DBC_OpenTooltipType;
  using Quenmar::GameData::Ref_OpenTooltipType;
  const DBC_OpenTooltipType* row = DBC_OpenTooltipType::GetData(static_cast<Ref_OpenTooltipType>(openTooltipType), false);
  if (!row || !context) return;
  // The header is written before SetContext, so the values are in place when the context is bound.
  context->SetOpenDesc(row->Desc());
  context->SetAtlasType(row->AtlasType());
  context->SetIconName(row->MediumIcon());
  SetContext(context);
  for (QmUITweenAnimPlayer* p : TweenPlayers()) p->Play_Window_Hide(true);
  ShowWindow();
}
