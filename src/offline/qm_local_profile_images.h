#pragma once
// The placeholder pictures of new local users, on the configured image server: below the
// profile record that picks them and the local net function that sets the server.

#include <string>

struct QmLocalProfileImages {
  // One of the placeholder pictures, at random.
  static std::string RandomUrl();
  static void SetServer(std::string baseUrl);
};
