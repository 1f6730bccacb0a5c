// Replaces the running scene, which starts the app over.
#pragma once

#include <QString>

namespace SceneUtils {

void LoadScene(const QString& sceneName);
/// Scene 0 is "main".
void LoadScene(int sceneIndex);

} // namespace SceneUtils
