/*
 * Connects the tutorial's answers and several social windows' answers to the seams through which
 * other code asks for them. One call does all the installs, and the function itself reads no seam
 * back, so it wraps nothing that was installed earlier. Some answers are shared objects created on
 * the spot, the others come from Make functions that keep the concrete type out of this code.
 */
#include "flow/wiring/qm_client_wiring.h"

#include <memory>

#include "characters/control/qm_skel_anim_control.h"
#include "context/qm_context_tutorial.h"
#include "flow/prologue/qm_prologue_mgr.h"
#include "flow/qm_flow_play_start.h"
#include "flow/qm_flow_tutorial_answers.h"
#include "foundation/task/qm_task_group.h"
#include "requests/qm_request.h"
#include "requests/qm_request_heart.h"
#include "requests/qm_request_shop.h"
#include "tutorial/qm_tutorial_answers.h"
#include "tutorial/qm_tutorial_manager_answers.h"
#include "tutorial/qm_tutorial_seams.h"
#include "ui_base/shared/qm_ui_tutorial.h"
#include "ui/slots/common/qm_slot_tutorial.h"
#include "ui/windows/dress_room/qm_dress_room_neighbours.h"
#include "ui/windows/item/qm_get_item_mgr.h"
#include "ui/windows/photo/qm_photo_preview_answers.h"
#include "ui/windows/photo/qm_ui_window_popup_photo_preview.h"
#include "ui/windows/qm_item_info_answers.h"
#include "ui/windows/social/qm_friend_room_top_hearts.h"
#include "ui/windows/social/qm_nick_name_change_answers.h"

void QmWireWindowsSocial() {
  // The tutorial.
  UITutorialSeam().Install(std::make_shared<QmTutorialUIAnswers>());
  // The UI, slot, context and seat answers are separate objects that are handed no pointer to each
  // other, so any tutorial state they have in common must live outside them.
  SlotTutorialSeam().Install(std::make_shared<QmTutorialSlotAnswers>());
  ContextTutorialSeam().Install(std::make_shared<QmTutorialContextAnswers>());
  CharSeatTutorialSeam().Install(std::make_shared<QmTutorialCharSeatAnswers>());
  // From here on a Make function supplies each answer, so a change of the class behind it leaves
  // this wiring as it is.
  TutorialItemBuySeam().Install(MakeQmTutorialItemBuy());
  TutorialResponseRecordSeam().Install(MakeQmTutorialResponseRecord());
  TutorialReadySeam().Install(MakeQmTutorialReady());
  TutorialStartFromLoginSeam().Install(MakeQmTutorialStartFromLogin());
  // The where-to-get navigator's market move names the item the tutorial's market step searches.
  GetItemTutorialMarketKeywordSeam().Install(MakeQmTutorialMarketKeyword());
  // The social windows.
  NicknameChangedSeam().Install(MakeQmNicknameChanged());
  DressRoomNeighboursSeam().Install(MakeQmDressRoomNeighbours());
  PhotoPreviewNeighboursSeam().Install(MakeQmPhotoPreviewAnswers());
  FriendRoomTopHeartsSeam().Install(MakeQmFriendRoomTopHearts());
}
