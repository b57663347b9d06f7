#pragma once
// The start of play's promotion steps (qm_start_of_play_steps.h): the login's cash promotions,
// the pop-up check's list and the lucky-box manager's etc-data.

#include <memory>

class IQmStartOfPlayPromotions;

std::shared_ptr<IQmStartOfPlayPromotions> MakeQmStartOfPlayPromotions();
