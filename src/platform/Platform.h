// How the game reaches the phone's services. Each is a small interface; a build links one stand-in for each.
#pragma once

#include <functional>
#include <memory>

namespace Platform {

namespace detail {
template <class Service> struct Slot {
    std::function<std::unique_ptr<Service>()> make;
    std::unique_ptr<Service> service;
};

template <class Service> Slot<Service>& slot()
{
    static Slot<Service> slot;
    return slot;
}
} // namespace detail

/// The service, made on first use.
template <class Service> Service& get()
{
    auto& slot = detail::slot<Service>();
    if (!slot.service)
        slot.service = slot.make();
    return *slot.service;
}

/// Lets a test put its own in the service's place.
template <class Service> void replace(std::unique_ptr<Service> service)
{
    detail::slot<Service>().service = std::move(service);
}

template <class Service, class Implementation> bool provide()
{
    detail::slot<Service>().make = [] { return std::make_unique<Implementation>(); };
    return true;
}

} // namespace Platform

/// In the implementation's .cpp: makes it the one that `Platform::get<Service>()` gives.
#define PROVIDE_SERVICE(Service, Implementation)                                                                       \
    [[maybe_unused]] static const bool k_Provided##Service = Platform::provide<Service, Implementation>()
