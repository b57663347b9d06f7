#pragma once
// The windows' and the field's answer to what the field's balloons ask of the features behind
// them (field_overlay/qm_field_balloon_features.h), every family's in one object: the placed
// objects' own taps, the edge pointers' camera focus, the zone balloons, the upgrade finish and
// its pay, and a friend's hearts and food.

#include <memory>

class IQmFieldBalloonFeatures;

std::shared_ptr<IQmFieldBalloonFeatures> MakeQmFieldBalloonFeatures();
