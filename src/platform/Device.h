#pragma once

#include "platform/Platform.h"

#include <QLocale>
#include <QRect>
#include <QVector3D>

/// Facts about the phone: `Platform::get<Device>().uniqueId()`.
class Device {
public:
    virtual ~Device() = default;

    virtual QString uniqueId() const = 0;
    virtual QString model() const = 0;
    virtual QString operatingSystem() const = 0;
    virtual int systemMemoryMb() const = 0;
    virtual int videoMemoryMb() const = 0;

    virtual QLocale::Language language() const = 0;
    /// The two-letter ISO code: "BR".
    virtual QString region() const = 0;

    /// In pixels.
    virtual QSize screenSize() const = 0;
    /// The part of the screen that no notch or system bar covers.
    virtual QRect safeArea() const = 0;
    /// In g, with y up.
    virtual QVector3D acceleration() const = 0;

    virtual void setKeepScreenOn(bool keepOn) = 0;
    virtual bool keepsScreenOn() const = 0;
};
