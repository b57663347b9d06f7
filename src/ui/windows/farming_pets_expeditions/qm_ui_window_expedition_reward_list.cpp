/*
 * Registers the two reward-list popups with the runtime, along with their scroll view field and
 * confirm handler, and puts nothing into the list itself.
 */
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_reward_list.h"

#include "runtime/base/members.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"

RT_RECORD(QmUIWindowExploreRewardPopup, QmUIWindow, RT_FIELD(m_scrollView))
RT_COMPONENT(QmUIWindowExploreRewardPopup)
RT_RECORD(QmUIWindowVoyExploreRewardPopup, QmUIWindowExploreRewardPopup)
RT_COMPONENT(QmUIWindowVoyExploreRewardPopup)

#define QM_UI_EXPLORE_REWARD_LIST_METHODS(X) X(OnButton_Confirm)
RT_MESSAGE_NAMES(QmUIExploreRewardListMessages, QM_UI_EXPLORE_REWARD_LIST_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_EXPLORE_REWARD_LIST_METHODS)

QmUIWindowExploreRewardPopup::QmUIWindowExploreRewardPopup() {
  // The voyage popup declares no constructor of its own, so this one runs for it as well.
  RT_MESSAGE_METHODS(QmUIExploreRewardListMessages, QM_UI_EXPLORE_REWARD_LIST_METHODS);
}
