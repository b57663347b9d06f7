#pragma once
// The game status manager's answers to the folders below the flow: the game flow of platform
// integration and the request routines (IQmGameFlow), and the flow state the player-state model
// and the common UI read (IQmFlowState). The client's wiring installs both.

#include <memory>

class IQmGameFlow;
class IQmFlowState;

std::shared_ptr<IQmGameFlow> MakeStatusGameFlow();
std::shared_ptr<IQmFlowState> MakeStatusFlowState();
