#pragma once
// A player's own text given to a message box or a format as an insert: a nickname, a pet, guild
// or room name, what a player searched for, the blocked word a server found in a typed name.
// Boxes and texts parse the label markup, so such an insert is escaped when it becomes text and
// prints as typed; the box's own text and the system's inserts (table names, numbers, colour
// codes, server notices) keep their markup. It stands in a box's insert list as text
// (`{QmPlayerText{name}, std::to_string(n)}`) and among format arguments as an object.

#include <string>
#include <string_view>

struct QmPlayerText {
  std::string text;

  // The text with its markup escaped; the format of a placeholder ("{0:...}") changes nothing.
  std::string ToString(std::string_view format = {}) const;
  operator std::string() const { return ToString(); }
};
