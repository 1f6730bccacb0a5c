/*
 * Finds sprites by list and name, and puts them on images once the bundle that holds them is
 * loaded. Requests made before that wait in a queue, and the first of them starts the load; later
 * ones are served at once.
 */
#include "progression/ladder/LadderAssetConfig.h"

#include "core/Consts.h"
#include "core/assets/AssetManager.h"
#include "engine/widgets/Image.h"

REGISTER_QML_TYPE(LadderAssetConfig)
REGISTER_QML_TYPE(LadderArt)

Sprite LadderAssetConfig::GetSprite(const QString& spriteName, const QString& listName) const
{
    const auto isWanted = [&](const Sprite& sprite) { return sprite.name() == spriteName; };
    if (listName == k_LadderIcon)
        return m_LadderIcons.firstWhere(isWanted);
    if (listName == k_LadderBonusBg)
        return m_LadderBonusBg.firstWhere(isWanted);
    return listName == k_Bonus ? m_LadderBonus.firstWhere(isWanted) : Sprite();
}

void LadderArt::show(Image* image, const QString& spriteName, const QString& listName)
{
    m_requests.push_back({image, spriteName, listName});
    if (m_art)
        return serveRequests();
    // Sets the flag and reads its old value in one step, so requests that come during the load
    // only join the queue.
    if (std::exchange(m_isLoading, true))
        return;
    const QString name = ABAssetNameConst::LadderAsset;
    // The manager runs the task, since a popup's own tasks stop while another covers it.
    AssetManager::instance->startTask(
        AssetManager::instance->GetAssetBundleByName(name, name, guarded(this, [this](const Template& art) {
                                                         m_art = art;
                                                         serveRequests();
                                                     })));
}

void LadderArt::serveRequests()
{
    const Ref<LadderAssetConfig> config = m_art.prototype<LadderAssetConfig>();
    // The queue is emptied before the walk, so each request is served once. An image that was
    // destroyed in the meantime is skipped.
    for (const Request& request : std::exchange(m_requests, {})) {
        if (request.image)
            request.image->setSprite(config->GetSprite(request.spriteName, request.listName));
    }
}

#include "moc_LadderAssetConfig.cpp"
