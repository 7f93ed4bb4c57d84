#include "editors/StringsPrinting.h"

#include "platform/sysutils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#include <dlfcn.h>
#include <link.h>

const char* const kStringsPrintingLibrary = "libformdesigner-print.so";

namespace {

using TPrintingMaker = TStringsPrinting* (*)();

QString Text(const char* source) { return QCoreApplication::translate("TfUnStringsEditor", source); }

// The folder of the program or of the library this code is linked into.
// The program's own entry in the loader's list has no name; its file is
// the one the system started, not what its command line calls it.
QString OwnFolder()
{
    Dl_info info{};
    link_map* map = nullptr;
    if (dladdr1(reinterpret_cast<void*>(&OwnFolder), &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) && map &&
        map->l_name && map->l_name[0] == '/')
        return QFileInfo(QFile::decodeName(map->l_name)).absolutePath();
    return QCoreApplication::applicationDirPath();
}

}  // namespace

std::unique_ptr<TStringsPrinting> LoadStringsPrintingFrom(const QString& folder)
{
    const QString file = QDir(folder).filePath(QLatin1String(kStringsPrintingLibrary));
    // Loaded once and kept for the rest of the run: the printer lives in it.
    QLibrary library(file);
    if (!library.load())
        throw EFOpenError(Text("Printing is not available: cannot load \"%1\". %2").arg(file, library.errorString()));
    const auto make = reinterpret_cast<TPrintingMaker>(library.resolve("FdNewStringsPrinting"));
    if (!make)
        throw EFOpenError(Text("Printing is not available: \"%1\" is not the printing library.").arg(file));
    return std::unique_ptr<TStringsPrinting>(make());
}

std::unique_ptr<TStringsPrinting> LoadStringsPrinting()
{
    // Beside the program (or the build's libraries), else where an install
    // puts it; never from a folder the user's input names.
    const QString own = OwnFolder();
    const QString installed = QDir::cleanPath(QDir(own).filePath(QStringLiteral(FD_PRINTING_FOLDER)));
    for (const QString& folder : {own, installed})
        if (QFileInfo::exists(QDir(folder).filePath(QLatin1String(kStringsPrintingLibrary))))
            return LoadStringsPrintingFrom(folder);
    return LoadStringsPrintingFrom(installed);
}
