/*
 * Both forms end in Scene::load; the index form accepts only 0.
 */
#include "core/scene/SceneUtils.h"

#include "engine/scene/Scene.h"

void SceneUtils::LoadScene(const QString& sceneName)
{
    Scene::load(sceneName);
}

void SceneUtils::LoadScene(int sceneIndex)
{
    const List<QString> scenes{"main"};
    LoadScene(scenes[sceneIndex]);
}
