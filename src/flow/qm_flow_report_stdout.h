#pragma once
// One line per sign-in step on the program's output (qm_flow_ports.h's QmFlowReport).

#include "flow/qm_flow_ports.h"

QmFlowReport MakeQmStdoutFlowReport();
