#pragma once

#include "core/localization/Languages.h"
#include "engine/base/List.h"

#include <QVariant>

#include <memory>

struct LanguageTable;

/// The texts of the current language, by key. It lives as long as the process, and also translates every keyed `Label`.
class Localization {
public:
    static Localization& instance();

    static QString Localize(const QString& key) { return instance().Get(key); }
    /// A text that a bundle gives in several languages, as a table by language name ("English", "Filipino"): the
    /// current language's, else the English one. A plain text serves every language.
    static QString InLanguage(const QVariant& texts);
    /// What is not a key comes back unchanged, so a server's message may pass through here.
    QString Get(const QString& key);
    bool HasKey(const QString& key);
    /// The keys that contain `text`, in table order; none for an empty text.
    static List<QString> GetContainsKeys(const QString& text);

    /// The column that the next `LoadLanguage` reads: the name of an `eLocalizationLanguages`.
    QString currentLanguage() const { return mLanguage; }
    void setCurrentLanguage(const QString& name);
    /// Sets both `currentLanguage` and `CurrentLanguage`.
    void SelectLanguage(eLocalizationLanguages language);
    /// Reads the table anew, from the downloaded package if there is one, and otherwise from the built-in file.
    void LoadLanguage();

    /// For screens that choose a picture or a server text by language.
    eLocalizationLanguages CurrentLanguage = eLocalizationLanguages::Portuguese;
    /// Shows the testers' language buttons, whose choice then stands in for the device's language.
    bool EnableQAMode = false;
    eLocalizationLanguages m_QALanguage = eLocalizationLanguages::English;

private:
    Localization() = default;
    /// Until the first `LoadLanguage`, the built-in one.
    const LanguageTable& table();
    void read(const QByteArray& file);

    std::shared_ptr<const LanguageTable> mDictionary;
    /// What `LoadLanguage` last read, and in which language, so that reading the same again keeps the table.
    QByteArray mReadFile;
    QString mReadLanguage;
    QString mLanguage;
    eLocalizationLanguages m_DefaultLanguage = eLocalizationLanguages::English;
};
