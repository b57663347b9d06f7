#pragma once
// The UI atlas manager keeps the materials of the atlases that linked collections draw from.

#include <memory>

class IQmAtlasMaterials;

std::shared_ptr<IQmAtlasMaterials> MakeQmUiAtlasMaterials();
