#pragma once
// Lookups the social rows bind late with: parts of a row template named after the row's fields,
// and the character handler a host puts on a named object.

#include <string_view>

namespace rt {
class Component;
class GameObject;
}  // namespace rt

namespace QmSocialRowBinding {
// The first object of that name in the tree (the root included); none for none.
rt::GameObject* FindNamed(rt::GameObject* root, std::string_view name);
// The component of the named object that shows characters and objects in the UI; none without.
rt::Component* FindObjectHandler(rt::GameObject* root, std::string_view name);
}  // namespace QmSocialRowBinding
