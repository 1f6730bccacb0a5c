#include "core/localization/Localization.h"

#include "core/localization/LanguageTable.h"
#include "engine/app/Config.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/widgets/Label.h"

#include <QCoreApplication>
#include <QDir>
#include <QJSValue>
#include <QRegularExpression>
#include <QStringDecoder>

namespace {

/// Anything shorter is taken for an error page or a broken download.
constexpr qint64 k_LeastPackageSize = 150'001;

bool isText(const QByteArray& content)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString decoded = decoder(content);
    return !decoder.hasError();
}

/// The last package in the data folder that is long enough and is text; empty when there is none.
QByteArray downloadedTable()
{
    const QDir folder(Config::current().dataDir);
    const QDir::Filters files = QDir::Files | QDir::CaseSensitive;
    for (const QFileInfo& package :
         folder.entryInfoList({"Download_languages_*"}, files, QDir::Name | QDir::Reversed)) {
        const QByteArray content = Files::read(package.filePath()).value_or(QByteArray());
        if (content.size() < k_LeastPackageSize)
            continue;
        if (isText(content))
            return content;
        Log::warning("#Localization#  " + package.fileName() + " is damaged");
    }
    return {};
}

QByteArray builtInTable()
{
    const QByteArray content = Files::read(":/strings.tsv").value_or(QByteArray());
    if (content.isEmpty())
        Log::write({Log::Level::Exception, "#Localization#  LoadLanguagesFile == null"});
    return content;
}

bool looksLikeKey(const QString& text)
{
    static const QRegularExpression snakeCase("^[a-z][a-z0-9]*(_[a-z0-9]+)+$");
    return snakeCase.match(text).hasMatch();
}

void reportMissingKey(const QString& key)
{
    if (Log::isDevelopmentBuild())
        Log::defect("The language table has no key \"" + key + '"');
}

/// Hands the labels their translator, which also makes them translate again.
void translateLabels()
{
    Label::setTranslator([](const QString& key) {
        Localization& texts = Localization::instance();
        // `Get` reports only what has the shape of a key, while a label's key is one whatever its shape.
        if (!key.isEmpty() && !texts.HasKey(key) && !looksLikeKey(key))
            reportMissingKey(key);
        return texts.Get(key);
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(translateLabels)

Localization& Localization::instance()
{
    static Localization m_Instance;
    return m_Instance;
}

QString Localization::Get(const QString& key)
{
    if (key.isEmpty())
        return {};
    if (HasKey(key))
        return table().texts.value(key);
    Log::warning("Localization key not found: '" + key + "'");
    if (looksLikeKey(key))
        reportMissingKey(key);
    return key;
}

QString Localization::InLanguage(const QVariant& texts)
{
    // A template's `var` property holds a script value.
    const QVariant value =
        texts.metaType() == QMetaType::fromType<QJSValue>() ? texts.value<QJSValue>().toVariant() : texts;
    if (value.typeId() != QMetaType::QVariantMap)
        return value.toString();
    const QVariantMap table = value.toMap();
    const QString own = table.value(nameOf(instance().CurrentLanguage)).toString();
    return own.isEmpty() ? table.value(nameOf(eLocalizationLanguages::English)).toString() : own;
}

bool Localization::HasKey(const QString& key)
{
    return table().texts.contains(key);
}

List<QString> Localization::GetContainsKeys(const QString& text)
{
    List<QString> keys = instance().table().keys;
    keys.removeIf([&](const QString& key) { return text.isEmpty() || !key.contains(text); });
    return keys;
}

void Localization::setCurrentLanguage(const QString& name)
{
    if (!name.isEmpty())
        mLanguage = name;
}

void Localization::SelectLanguage(eLocalizationLanguages language)
{
    setCurrentLanguage(nameOf(language));
    CurrentLanguage = language;
}

void Localization::LoadLanguage()
{
    Log::message("#Localization#  LoadOnLine");
    QByteArray file = downloadedTable();
    if (file.isEmpty()) {
        Log::message("#Localization#  LoadOnLocal");
        file = builtInTable();
    }
    if (file.isEmpty())
        return;
    // Signing in may bring a package, so the lobby reads again on arrival; mostly it is the table read already.
    const QString language = mLanguage;
    if (mDictionary && file == mReadFile && language == mReadLanguage)
        return;
    read(file);
    mReadFile = file;
    mReadLanguage = language;
    translateLabels();
}

const LanguageTable& Localization::table()
{
    if (!mDictionary)
        read(builtInTable());
    return *mDictionary;
}

void Localization::read(const QByteArray& file)
{
    const QString fallback = nameOf(m_DefaultLanguage);
    const QString language = mLanguage.isEmpty() ? fallback : mLanguage;
    mDictionary = std::make_shared<LanguageTable>(LanguageTable::ReadTSV(file, language, fallback));
}
