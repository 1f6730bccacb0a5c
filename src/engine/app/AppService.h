#pragma once

#include "engine/app/Application.h"

/// The running application's one `Service`: a QObject that is made, from the application, on first use, and ends
/// with it.
template <class Service> Service& appService()
{
    static QPointer<Service> service;
    if (!service) {
        Application& application = Application::instance();
        auto made = std::make_unique<Service>(application);
        made->setParent(&application);
        service = made.release();
    }
    return *service;
}
