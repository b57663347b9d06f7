#pragma once
// Invalidating every widget of a subtree, as a row or an aligner does after it changed.

namespace rt {
class GameObject;
}

// Leaves every widget below `root` (root included, inactive ones too) as Invalidate(true) on each
// of them would. Only the outermost widgets walk their subtrees; a widget under another one is
// reached by that walk already and only marks itself changed, so the cost is one pass over the
// subtree instead of one pass per widget.
void QmInvalidateWidgetsBelow(rt::GameObject* root);
