// The item and crafting windows' installs: the rows' and displays' ports to the item info
// window, and the requests' and contexts' questions about it.

#include <memory>

#include "flow/wiring/qm_client_wiring.h"
#include "requests/qm_request_food_password.h"
#include "requests/qm_tutorial_farming.h"
#include "tutorial/qm_local_farming.h"
#include "tutorial/qm_tutorial_seams.h"
#include "tutorial/qm_tutorial_window_questions.h"
#include "ui/windows/crafting/qm_crafting_result_answers.h"
#include "ui/windows/crafting/qm_crafting_result_neighbours.h"
#include "ui/windows/crafting/qm_crafting_step_answers.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_item_farming_bottom_list.h"
#include "ui/windows/guild/qm_guild_donation_picker.h"
#include "ui/windows/guild/qm_ui_window_donation_item.h"
#include "ui/windows/item/qm_item_info_window_answers.h"
#include "ui/windows/item/qm_treasure_box_answers.h"

void QmWireWindowsItems() {
  QmInstallTreasureBoxAnswers();
  QmInstallCraftingStepTargets();
  CraftingResultNeighboursSeam().Install(MakeQmCraftingResultNeighbours());
  TutorialFarmingSeam().Install(std::make_shared<QmLocalFarmingAnswers>());
  GuildDonationPickerSeam().Install(MakeQmGuildDonationPicker());
  // The tutorial's lock of the make window's count slider, for a window already made.
  TutorialCraftSliderSeam().Install(MakeQmTutorialCraftSliderActive());
  ShowWhereToGetItemSeam().Install(MakeQmShowWhereToGetItem());
  ItemInfoShownSeam().Install(MakeQmItemInfoShown());
}
