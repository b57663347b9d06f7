#pragma once
// Development builds: request routines queued by name (qmclient --request NAME), each with the
// sample arguments of the embedded default's player (its friend, guild, articles and entries),
// and a line that tells how the routine ended. Main thread only.

#include <functional>
#include <string>
#include <vector>

class QmRequestByName {
 public:
  // The names, in table order.
  static std::vector<std::string> Names();
  // Queues the routine on the request group; `done` gets the result line when it has ended
  // ("NAME: done", then the boxes it showed). False with the reason when the name is unknown
  // or the queue refused it.
  static bool Queue(const std::string& name, std::function<void(const std::string&)> done, std::string* error);
};
