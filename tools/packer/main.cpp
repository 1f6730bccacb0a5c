/*
 * Command line for building served content in two steps. The pack step writes one folder's bundles
 * into a stage folder, along with a dependency rule and a stamp. The publish step reads the staged
 * bundles back, so each folder must have been packed before, and makes the output folder match the
 * new set of files. Errors from either step end up in main as one message and exit code 1.
 */
#include "tools/packer/Packer.h"

#include <QGuiApplication>
#include <QSaveFile>

#include <iostream>

namespace {

constexpr auto k_Usage = R"(usage: bingo-packer pack STAGE PICTURES SOUNDS FOLDER
           Packs one bundle's folder into STAGE, and writes STAGE/NAME.d, which names the files it read.
       bingo-packer publish OUT STAGE LANGUAGE_TABLE FOLDER...
           Fills OUT with those folders' packed bundles, the manifest and the language package.
)";

void writeFiles(const QString& folder, const packer::Files& files)
{
    QDir().mkpath(folder);
    for (auto each = files.begin(); each != files.end(); ++each) {
        // QSaveFile replaces the target at commit, so a failed write leaves the earlier file in
        // place. Writing zero bytes counts as success, which the empty stamp relies on.
        QSaveFile file(folder + '/' + each.key());
        if (!file.open(QIODevice::WriteOnly) || file.write(each.value()) < 0 || !file.commit())
            throw std::runtime_error("cannot write " + file.fileName().toStdString());
    }
}

void pack(const QString& stage, const packer::Library& library, const QString& folder)
{
    const packer::Packed packed = packer::packFolder(folder, library);
    const QString name = QDir(folder).dirName();
    // Forms a make rule such as "stage/shop.stamp: shop/a.svg shop/b.wav", with the stamp as the
    // target that depends on the files read.
    QStringList rule = QStringList{stage + '/' + name + ".stamp:"} + packed.sources;
    // Bundles go first, and in the second call ".d" sorts before ".stamp". The stamp is thus
    // written last, and a failure before it leaves no fresh stamp.
    writeFiles(stage, packed.bundles);
    writeFiles(stage,
               {{name + ".d", rule.replaceInStrings(" ", "\\ ").join(' ').toUtf8() + '\n'}, {name + ".stamp", {}}});
}

void publish(const QString& out, const QString& stage, const QString& languageTable, const QStringList& folders)
{
    packer::Files bundles;
    QMap<QString, QJsonObject> indexes;
    for (const QString& folder : folders) {
        const QString name = QDir(folder).dirName();
        indexes.insert(name, packer::readIndex(folder));
        // Asks for the same names that packing gave the files; a missing one makes readFile throw
        // before anything is written to the output folder.
        for (const QString& file : packer::variantsOf(name, indexes[name]).keys())
            bundles.insert(file, packer::readFile(stage + '/' + file));
    }

    const packer::Files files = packer::publish(bundles, indexes, packer::readFile(languageTable));
    writeFiles(out, files);
    // Runs after the new files are in place and deletes any other listed file, such as a language
    // package under its former name. The output folder must therefore hold nothing else worth
    // keeping; subfolders are not touched.
    for (const QString& file : QDir(out).entryList(QDir::Files)) {
        if (!files.contains(file))
            QFile::remove(out + '/' + file);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Drawing text needs an application, but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform is chosen during this construction, so the variable has to be set earlier.
    const QGuiApplication application(argc, argv);
    const QStringList words = QGuiApplication::arguments().mid(1);
    try {
        // Packing takes exactly one folder, while publish also accepts none and then writes an
        // empty list of bundles.
        if (words.size() == 5 && words[0] == "pack")
            pack(words[1], {words[2], words[3]}, words[4]);
        else if (words.size() >= 4 && words[0] == "publish")
            publish(words[1], words[2], words[3], words.mid(4));
        else
            throw std::runtime_error(std::string("wrong arguments\n") + k_Usage);
    } catch (const std::exception& error) {
        std::cerr << "bingo-packer: " << error.what() << '\n';
        return 1;
    }
}
