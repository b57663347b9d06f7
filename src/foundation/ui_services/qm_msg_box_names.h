#pragma once
// The names log lines give a box's source and its answer ("MessageBox", "OkYes").

#include "foundation/ui_services/qm_ui_services.h"

const char* QmMsgBoxSourceName(QmMsgBoxSource source);
const char* QmMsgBoxAnswerName(QmMsgBoxAnswer answer);
