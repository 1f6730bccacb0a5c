#pragma once

#include "platform/Platform.h"

#include <QString>

/// Hands an address (a web page, a store page, a "mailto:" link) to the system:
/// `Platform::get<UrlOpener>().open(address)`.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    /// `url` is percent-encoded already.
    virtual void open(const QString& url) = 0;
};
