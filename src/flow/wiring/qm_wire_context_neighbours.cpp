#include "flow/wiring/qm_client_wiring.h"

#include "context/context_neighbours.h"
#include "flow/qm_status_flow_port.h"
#include "ui_base/kit/displays/qm_ui_achieve_alarm.h"

// What the player-state model asks of the flow and of the achievement alarm on screen.
void QmWireContextNeighbours() {
  FlowStateSeam().Install(MakeStatusFlowState());
  AchievementAlarmSeam().Install(MakeAchievementAlarmAnswer());
}
