/*
 * Draws random pictures from a fixed list and remembers the used indices, so that separate
 * requests share one round without repeats. A request checks that there are pictures, then starts
 * a task on the host that draws one index per frame and hands over the whole list at the end.
 * AvatarTest exercises both forms of request.
 */
#include "rooms/players/AvatarAssetConfig.h"

#include "engine/widgets/Image.h"

REGISTER_QML_TYPE(AvatarAssetConfig)
REGISTER_QML_TYPE(AvatarTest)

bool AvatarAssetConfig::hasPictures(const OnError& onError) const
{
    if (m_AvatarSprite.empty() && onError)
        onError("m_AvatarSprite.Length == 0");
    return !m_AvatarSprite.empty();
}

void AvatarAssetConfig::GetRandomAvatar(Behaviour& host, OnPicture onPicture, OnError onError)
{
    // An empty list is reported within this call, and then the picture callback never runs.
    if (!hasPictures(onError))
        return;
    host.startTask(deliver(this, 1, [onPicture = std::move(onPicture)](const List<Sprite>& pictures) {
        if (onPicture)
            onPicture(pictures.front());
    }));
}

void AvatarAssetConfig::GetRandomAvatar(Behaviour& host, int count, OnPictures onPictures, OnError onError)
{
    if (!hasPictures(onError))
        return;
    // Starts a new round early, so that a batch needn't straddle two rounds and repeat itself.
    // With 10 pictures and a count of 3, the used ones are forgotten once 7 or more are taken.
    if (m_UsedAvatarIndex.count() >= m_AvatarSprite.count() - count)
        m_UsedAvatarIndex.clear();
    host.startTask(deliver(this, count, std::move(onPictures)));
}

Task AvatarAssetConfig::deliver(Ref<AvatarAssetConfig> config, int count, OnPictures onPictures)
{
    List<Sprite> pictures;
    // A count of 0 skips the loop and delivers an empty list.
    while (pictures.count() < count) {
        pictures.push_back(config->m_AvatarSprite[config->RandomAvatarIndex()]);
        co_await Wait::nextFrame();
    }
    if (onPictures)
        onPictures(pictures);
}

int AvatarAssetConfig::RandomAvatarIndex()
{
    if (m_UsedAvatarIndex.count() >= m_AvatarSprite.count())
        m_UsedAvatarIndex.clear();

    List<int> free;
    for (int index = 0; index < m_AvatarSprite.count(); ++index) {
        if (!m_UsedAvatarIndex.contains(index))
            free.push_back(index);
    }
    return m_UsedAvatarIndex.emplace_back(free[Random::range(0, free.count())]);
}

void AvatarTest::InitOne()
{
    for (const Ref<Image>& image : m_AvatarList)
        m_Config->GetRandomAvatar(*this, [image](const Sprite& picture) { image->setSprite(picture); });
}

void AvatarTest::Init02()
{
    m_Config->GetRandomAvatar(*this, m_AvatarList.count(), [this](const List<Sprite>& pictures) {
        // The images may have changed in number during the frames the task took, hence the smaller
        // count.
        for (int i = 0; i < std::min(pictures.count(), m_AvatarList.count()); ++i)
            m_AvatarList[i]->setSprite(pictures[i]);
    });
}

#include "moc_AvatarAssetConfig.cpp"
