#pragma once
// The windows' answer to what the utility helpers ask of them (context/util/qm_util_screens.h):
// one object for every family, so the cash shop, the extension windows, the links' window side
// and the item windows' refresh are each answered once, whatever the wiring's order.

#include <memory>

class IQmUtilScreens;

std::shared_ptr<IQmUtilScreens> MakeQmUtilScreens();
