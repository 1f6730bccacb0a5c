/*
 * Selects from the stored assets those marked for download at loading that have a name and an
 * address, leaving out .swf files.
 */
#include "backend/records/LobbyVO.h"

#include "core/assets/AssetDescription.h"
#include "core/storage/Storage.h"

List<QString> LobbyVO::GetDownloadNames() const
{
    List<QString> names;
    for (const AssetDescription& asset : Storage::GetInstance().DowloadAssets()) {
        if (asset.OnLoadDownload && !asset.Name.isEmpty() && !asset.Name.endsWith(".swf") && !asset.URL.isEmpty())
            names.push_back(asset.Name);
    }
    return names;
}
