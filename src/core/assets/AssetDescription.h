#pragma once

#include <QString>

/// One downloadable bundle or file.
struct AssetDescription {
    QString Name;
    /// The login screen fetches it at sign-in.
    bool OnLoadDownload = false;
    QString URL;
    /// The bundle's content hash, where it is known.
    QString Hash;
};
