// Opens an offer's popup out of the offer's bundle.
#pragma once

#include <QString>

#include <functional>

class BasicPopup;

/// An offer's bundle holds no code: its index dresses one of the app's offer templates with the offer's pictures. The
/// bundle is the offer's downloaded art file; once opened it stays loaded until the next room or club view.
namespace OfferPopupLoader {

/// Gets the popup as it is queued, to fill it in.
using HandOver = std::function<void(BasicPopup*)>;

/// The name under which the bundle is kept: the file's name up to its first "_android".
QString bundleKey(const QString& fileName);

/// Queues the template `templateName` of the bundle in `fileName` as `popupName`, as a task of the asset manager.
/// Nothing is queued while a popup of that name waits; a bundle that cannot be read is deleted, so that the next
/// download fetches it again.
void open(const QString& fileName, const QString& templateName, const QString& popupName, HandOver handOver);

} // namespace OfferPopupLoader
