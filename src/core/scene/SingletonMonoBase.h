#pragma once

#include "engine/base/Log.h"
#include "engine/scene/Behaviour.h"

/// Base of a behaviour that the scene holds once: `class Ladder : public SingletonMonoBase<Ladder> { Q_OBJECT ... }`.
/// A subclass that overrides `onCreate` or `onDestroy` calls this one's.
template <class T> class SingletonMonoBase : public Behaviour {
public:
    /// Null when the scene has none.
    static T* Instance()
    {
        if (!instance && Scene::root())
            instance = Scene::findAnywhere<T>();
        return instance;
    }

protected:
    void onCreate() override
    {
        if (instance && instance != this) {
            Log::warning("Duplicate instance of singleton");
            destroyObject();
            return;
        }
        instance = static_cast<T*>(this);
    }
    void onDestroy() override { instance = nullptr; }

private:
    static inline Ref<T> instance;
};
