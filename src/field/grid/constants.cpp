/*
 * Writes the start values back into the settable members of Constants and hooks that into the
 * global reset at the field stage, so that a restarted game finds no flags from before.
 */
#include "field/grid/constants.h"

#include "field/field_reset_stage.h"
#include "runtime/base/global_reset.h"

void Constants::Reset() {
  UseSortingOrder = true;
  FpsLow = 15;
  FpsHigh = 30;
  IsStartTutorial = false;
  TUTO_LOCK_CAMERADRAG = false;
  TUTO_LOCK_LONGTOUCH = false;
  TUTO_LOCK_UISCROLL = false;
  TUTO_TargetItemId = 0;
  TUTO_Target_ButtonName.clear();
  TUTO_LongTouch_TargetItemId = 0;
  GetNewItem = false;
  Success_Update_Collection_Achieve = false;
  hasAchieveGSM = false;
  BUY_SET_GOODS_TOTAL = false;
  DAILYMISSON_ISUPDATED = false;
}

RT_GLOBAL_RESET(kQmResetStageField, "Constants", [] { Constants::Reset(); })
