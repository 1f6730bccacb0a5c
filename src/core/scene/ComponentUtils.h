// Lookups that fill a behaviour's field with a component of its own object.
#pragma once

#include "engine/scene/Behaviour.h"

namespace Utils {

template <class T> T* InitializeComponent(const Behaviour* root, Ref<T>& toInit)
{
    return toInit = root->find<T>();
}

template <class T> T* InitializeComponentFromChildren(const Behaviour* root, Ref<T>& toInit, bool includeInactive)
{
    return toInit = root->findInChildren<T>(includeInactive ? Scene::Search::WithInactive : Scene::Search::ActiveOnly);
}

} // namespace Utils
