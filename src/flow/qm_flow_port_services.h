#pragma once
// The platform manager's and the request module's parts of the flow as the client serves them
// (QmPlatformMgr, QmRequest), above the game status manager whose reconnect they ask for.

#include <memory>

#include "flow/qm_flow_ports.h"

std::shared_ptr<IQmFlowPlatform> MakeFlowPlatformManager();
std::shared_ptr<IQmFlowRequests> MakeFlowRequestModule();
