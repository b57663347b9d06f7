#pragma once
// The field world's answer to the flow's scene switches (flow/qm_flow_ports.h): the tile
// manager's object, the placed objects, the field balloons, the depth passes, the wandering
// lock and the panorama.

#include <memory>

class IQmFlowFieldScene;

std::shared_ptr<IQmFlowFieldScene> MakeQmFlowFieldScene();
