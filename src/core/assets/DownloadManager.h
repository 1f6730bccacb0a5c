#pragma once

#include "engine/Engine.h"

/// Fetches named files from the content host into the data folder, one package of names at a time, and raises
/// `AssetBundleLoadProgressEvent` for each file that is there.
class DownloadManager : public Behaviour {
    Q_OBJECT
public:
    /// Queues a package. Starting it deletes every earlier download that it does not name. `onComplete` runs whatever
    /// became of the single files; pass it `guarded` if it captures something that may die first.
    static void Download(const List<QString>& names, Action onComplete);
    /// Always a file of the data folder itself, whatever the name holds; empty for an empty name.
    static QString GetDownloadPath(const QString& fileName);
    /// Answers 0 when the host does not tell, and -1 when the request fails.
    static Task GetFileSize(QString url, std::function<void(qint64)> onSize);

protected:
    void onStart() override;
    void onFixedStep() override;

private:
    struct DownloadPackage {
        List<QString> m_AssetsToLoad;
        Action m_CallBack;
    };

    Task downloadPackage();
    static Task downloadFile(QString name);

    static inline List<DownloadPackage> m_Queue;
    bool inProgress = false;
};
