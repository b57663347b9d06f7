#pragma once
// A field build refreshes the home's object balloons on the balloon panel once its objects stand.

#include <memory>

class IQmFieldBuildBalloons;

std::shared_ptr<IQmFieldBuildBalloons> MakeQmPanelFieldBuildBalloons();
