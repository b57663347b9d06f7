#pragma once
// The one rule for names players give in the local mode (rooms, avatar presets, pets): the names
// are shown in markup labels, so they are checked and stored escaped.

#include <string>

inline constexpr int kLocalNameMaxLength = 16;  // UTF-16 units

// 1 to kLocalNameMaxLength units, not only blanks, no blocked word; stored with the toolkit's
// markup escaped. False leaves stored untouched.
bool QmLocalMakeName(const std::string& requested, std::string& stored);
