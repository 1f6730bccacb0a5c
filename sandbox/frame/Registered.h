// The base of things that a feature declares as constants in its own file, and that the sandbox finds by itself.
#pragma once

#include <vector>

namespace sandbox {

template <class T> class Registered {
public:
    Registered(const Registered&) = delete;
    Registered& operator=(const Registered&) = delete;

    /// In no dependable order.
    static std::vector<const T*> all()
    {
        std::vector<const T*> entries;
        for (const Registered* entry : list())
            entries.push_back(static_cast<const T*>(entry));
        return entries;
    }

protected:
    Registered() { list().push_back(this); }
    ~Registered() { std::erase(list(), this); }

private:
    static std::vector<const Registered*>& list()
    {
        static std::vector<const Registered*> entries;
        return entries;
    }
};

} // namespace sandbox
