#pragma once
// The cash promotions a reply hands over: the login's (with its boxes on sale for the lucky-box
// manager) and a tutorial save's.

#include <memory>

#include "context/quest/qm_quest_neighbours.h"

class IQmLoginPromotions;

std::shared_ptr<IQmLoginPromotions> MakeQmLoginPromotions();
QmTutorialPromotion MakeQmTutorialPromotion();
