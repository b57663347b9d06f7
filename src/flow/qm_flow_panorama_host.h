#pragma once
// The panorama's host: the game status manager says whether the game plays, and the field's
// balloons and indicators hide with the windows.

#include <memory>

class IQmPanoramaHost;

std::shared_ptr<IQmPanoramaHost> MakeQmFlowPanoramaHost();
