// The program as a process: its command line, its window icon, what it
// loads at start, and the message when its settings cannot be saved at exit.
#include "scriptedmodals.h"
#include "testutil.h"

#include "app/UnProgectManager.h"
#include "app/startup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct CommandLineCase {
    const char* Name;
    const char* Option;
    std::vector<const char*> Expected;  // lines the output holds
};
void PrintTo(const CommandLineCase& c, std::ostream* os) { *os << c.Name; }

class CommandLine : public ::testing::TestWithParam<CommandLineCase> {};

// --help and --version answer on the standard output and end the program
// without opening a window.
TEST_P(CommandLine, AnswersAndEnds)
{
    const CommandLineCase& c = GetParam();
    TempConfig config;
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("C"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(FD_PROGRAM), {QLatin1String(c.Option)});
    ASSERT_TRUE(program.waitForFinished(60000)) << "the program did not end";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    for (const char* line : c.Expected)
        EXPECT_TRUE(out.contains(QLatin1String(line))) << line << " in:\n" << out.toStdString();
    EXPECT_FALSE(QFile::exists(config.IniPath())) << "no window was opened, so none saved its place";
}

INSTANTIATE_TEST_SUITE_P(Options, CommandLine,
                         ::testing::Values(CommandLineCase{"Version", "--version", {"formdesigner " FD_VERSION}},
                                           CommandLineCase{"Help", "--help",
                                                           {"Usage:", "[options] [file]", "--help", "--version",
                                                            "A design file (.fdesign) to open.",
                                                            "visual form designer"}}),
                         [](const ::testing::TestParamInfo<CommandLineCase>& info) { return std::string(info.param.Name); });

// The program's icon is its own pictures, whatever icon theme the desktop
// has (one holding the name gets no say), at every size a title bar asks for.
TEST(ProgramIcon, IsTheProgramsOwnPicturesWhateverTheTheme)
{
    QTemporaryDir themes;
    const QString theme = themes.filePath(QStringLiteral("fdtest"));
    ASSERT_TRUE(QDir().mkpath(theme + QStringLiteral("/16x16/apps")));
    QFile index(theme + QStringLiteral("/index.theme"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=fdtest\nDirectories=16x16/apps\n\n[16x16/apps]\nSize=16\nType=Fixed\n");
    index.close();
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(theme + QStringLiteral("/16x16/apps/formdesigner.png")));
    const QStringList oldPaths = QIcon::themeSearchPaths();
    const QString oldTheme = QIcon::themeName();
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName(QStringLiteral("fdtest"));
    ASSERT_FALSE(QIcon::fromTheme(QStringLiteral("formdesigner")).isNull()) << "the theme holds the name";

    const QIcon icon = ProgramIcon();
    for (const int size : {16, 24, 32, 48}) {
        const QImage own = QImage(QStringLiteral(":/icons/formdesigner-%1.png").arg(size)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(own.size(), QSize(size, size));
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
        EXPECT_EQ(icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32), own) << size;
    }
    QIcon::setThemeName(oldTheme);
    QIcon::setThemeSearchPaths(oldPaths);
}

// The libraries a binary asks the loader for (its NEEDED entries).
QStringList NeededLibraries(const QString& binary)
{
    QProcess readelf;
    readelf.start(QStringLiteral("readelf"), {QStringLiteral("--dynamic"), binary});
    if (!readelf.waitForFinished(60000) || readelf.exitCode() != 0)
        return {QStringLiteral("(readelf failed)")};
    QStringList needed;
    for (const QByteArray& line : readelf.readAllStandardOutput().split('\n'))
        if (line.contains("(NEEDED)") && line.contains('[') && line.contains(']'))
            needed << QString::fromLatin1(line.mid(line.indexOf('[') + 1, line.indexOf(']') - line.indexOf('[') - 1));
    return needed;
}

// The program carries its own code: at start the loader maps, relocates and
// resolves no library of the project (with the symbol tables a shared
// library exports), only Qt and the system's.
TEST(ProgramBinary, NeedsNoLibraryOfTheProject)
{
    const QStringList needed = NeededLibraries(QStringLiteral(FD_PROGRAM));
    ASSERT_TRUE(needed.contains(QStringLiteral("libQt6Widgets.so.6"))) << needed.join(u' ').toStdString();
    for (const QString& library : needed)
        EXPECT_FALSE(library.startsWith(QLatin1String("libfd"))) << library.toStdString();
}

// Qt's print support serves only the strings editor's printing, which is
// loaded when the user first prints: the program does not need it at start.
TEST(ProgramBinary, LoadsPrintSupportOnlyToPrint)
{
    const QStringList needed = NeededLibraries(QStringLiteral(FD_PROGRAM));
    ASSERT_FALSE(needed.isEmpty());
    EXPECT_FALSE(needed.contains(QStringLiteral("libQt6PrintSupport.so.6"))) << needed.join(u' ').toStdString();
}

// A settings store that cannot be written: every window fails to save its
// settings at exit, and the user hears of it once, with the file and why.
TEST(SettingsAtExit, AStoreThatCannotBeWrittenIsOneMessageNamingTheFileAndWhy)
{
    TempConfig config;
    ReportedErrors().clear();
    // The configuration folder lies below a plain file: nothing can be
    // created there.
    QFile blocker(QDir(config.Dir()).filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QByteArray old = qgetenv("XDG_CONFIG_HOME");
    const QString configDir = blocker.fileName() + QStringLiteral("/config");
    qputenv("XDG_CONFIG_HOME", configDir.toLocal8Bit());

    ScriptedModals modals;
    QStringList messages;
    for (int i = 0; i < 4; ++i)
        modals.Then([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w))
                messages << box->text();
            return int(QMessageBox::Ok);
        });
    const bool stuck = LoopStuck(
        5000, 20, [] { if (fUnProjectManager) fUnProjectManager->close(); }, [] { RunMainWindow(*Application); });
    qputenv("XDG_CONFIG_HOME", old);
    EXPECT_FALSE(stuck);
    ASSERT_EQ(messages.size(), 1) << messages.join(u'\n').toStdString();
    EXPECT_EQ(messages.first(), QStringLiteral("The settings could not be saved to \"%1/UnObjectInspectorIni.ini\": \"%2\" is "
                                               "not a folder.\nThe windows will open where they did before.")
                                    .arg(configDir, blocker.fileName()));
    EXPECT_EQ(ReportedErrors(), QStringList());
}

// The reason given for each way the store can be out of reach.
TEST(SettingsAtExit, TheMessageSaysWhyTheFileCannotBeWritten)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    const QString readOnlyFolder = QDir(folder).filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(readOnlyFolder));
    QFile::setPermissions(readOnlyFolder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QString readOnlyFile = QDir(folder).filePath(QStringLiteral("ro.ini"));
    {
        QFile f(readOnlyFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QFile::setPermissions(readOnlyFile, QFileDevice::ReadOwner);
    const QString aFolder = QDir(folder).filePath(QStringLiteral("sub.ini"));
    ASSERT_TRUE(QDir().mkpath(aFolder));
    const bool root = QFileInfo(readOnlyFile).isWritable();  // root writes anything

    struct Case {
        QString File;
        QString Reason;
    };
    std::vector<Case> cases = {
        {aFolder, QStringLiteral("it is not a file")},
    };
    if (!root) {
        cases.push_back({readOnlyFile, QStringLiteral("the file is read-only")});
        cases.push_back({QDir(readOnlyFolder).filePath(QStringLiteral("a/b.ini")),
                         QStringLiteral("the folder \"%1\" is not writable").arg(readOnlyFolder)});
    }
    for (const Case& c : cases)
        EXPECT_EQ(SettingsNotSavedText(c.File),
                  QStringLiteral("The settings could not be saved to \"%1\": %2.\nThe windows will open where they did before.")
                      .arg(c.File, c.Reason));
    QFile::setPermissions(readOnlyFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

}  // namespace
