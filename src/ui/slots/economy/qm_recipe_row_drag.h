#pragma once
// What the crafting and reform rows share when a recipe is dragged: the product model shown
// through renderer clipping stays visible once the row has left its list.

namespace rt {
class GameObject;
}

namespace QmRecipeRowDrag {

// With a drag-drop root that has a panel, every renderer-clipping component below `row` clips
// against that panel from now on instead of the list's; without one nothing changes.
void ClipModelsToDragRoot(rt::GameObject* row);

}  // namespace QmRecipeRowDrag
