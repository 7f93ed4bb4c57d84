// Resident memory at start-up: the form designer showing its three windows
// against the floor under it, a bare Qt program that shows the same three
// windows built from plain Qt widgets with the same content (the project
// manager's menu bar and menus, palette tabs and glyph buttons and status
// bar; the designer's empty form of the same size with its grid of dots;
// the inspector's component list, tabs, filter and the rows of the form's
// properties as text), and against three plain windows that draw nothing
// (Qt, the platform plugin and little else). Each runs in a process of its
// own, started by this tool, and is read once its resident size has stayed
// the same for a second, by then every window has been painted. Prints each
// in KiB and the program's ratio to both.
//
//   startup_memory [path/to/formdesigner]
//   startup_memory --bare          the bare program with the same windows
//   startup_memory --plain         the bare program with three plain windows
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabBar>
#include <QToolButton>
#include <QWidget>
#include <cstdio>

namespace {

// VmRSS of a process in KiB, 0 when it cannot be read.
long ResidentKiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// Starts the program and reads its resident size once it settled: the
// same for a second (checked every 100 ms), at most 20 seconds.
long SettledResidentKiB(const QString& program, const QStringList& args, const QString& configDir)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configDir);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, args);
    if (!child.waitForStarted()) {
        std::fprintf(stderr, "cannot start %s\n", qPrintable(program));
        return 0;
    }
    long last = 0;
    int steady = 0;
    QElapsedTimer clock;
    clock.start();
    while (steady < 10 && clock.elapsed() < 20000 && child.state() == QProcess::Running) {
        QThread::msleep(100);
        const long now = ResidentKiB(child.processId());
        steady = now == last ? steady + 1 : 0;
        last = now;
    }
    child.kill();
    child.waitForFinished();
    return last;
}

// The rows the inspector shows for the empty design form at start.
const char* const kFormRows[][2] = {
    {"ActiveControl", "(None)"}, {"Align", "alNone"}, {"Anchors", "akLeft,akTop"}, {"AutoScroll", "True"},
    {"BorderIcons", "biSystemMenu,biMinimize,biMaximize"}, {"BorderStyle", "bsSizeable"}, {"BorderWidth", "0"},
    {"Caption", "Designer"}, {"ClientHeight", "476"}, {"ClientWidth", "665"}, {"Color", "clBtnFace"},
    {"Constraints", "(TSizeConstraints)"}, {"Cursor", "crDefault"}, {"Enabled", "True"}, {"Font", "(TFont)"},
    {"FormStyle", "fsNormal"}, {"Height", "476"}, {"Hint", ""}, {"HorzScrollBar", "(TControlScrollBar)"},
    {"Icon", "(TIcon)"}, {"KeyPreview", "True"}, {"Left", "364"}, {"Menu", "(None)"}, {"Name", "fDesigner"},
    {"ParentFont", "False"}, {"PopupMenu", "(None)"}, {"Position", "poDesigned"}, {"ShowHint", "False"},
    {"Tag", "0"}, {"Top", "189"}, {"VertScrollBar", "(TControlScrollBar)"}, {"Visible", "True"},
    {"Width", "665"}, {"WindowState", "wsNormal"},
};

constexpr int kRowHeight = 16;
constexpr int kNameWidth = 120;

// The inspector's grid: the rows as text in two columns with lines between.
class TRowsGrid : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        int y = 0;
        for (const auto& row : kFormRows) {
            p.setPen(palette().color(QPalette::Mid));
            p.drawLine(0, y + kRowHeight - 1, width(), y + kRowHeight - 1);
            p.drawLine(kNameWidth - 1, y, kNameWidth - 1, y + kRowHeight - 1);
            p.setPen(palette().color(QPalette::WindowText));
            p.drawText(QRect(3, y, kNameWidth - 4, kRowHeight - 1), Qt::AlignVCenter, QString::fromLatin1(row[0]));
            p.drawText(QRect(kNameWidth + 2, y, width() - kNameWidth - 2, kRowHeight - 1), Qt::AlignVCenter,
                       QString::fromLatin1(row[1]));
            y += kRowHeight;
        }
    }
};

// The designer's empty form: the grid of dots every 4 pixels.
class TDottedForm : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter p(this);
        p.fillRect(event->rect(), palette().window());
        p.setPen(Qt::black);
        const QRect area = event->rect();
        for (int x = (area.left() + 3) / 4 * 4; x <= area.right(); x += 4)
            for (int y = (area.top() + 3) / 4 * 4; y <= area.bottom(); y += 4)
                p.drawPoint(x, y);
    }
};

void AddMenu(QMenuBar* bar, const QString& title, std::initializer_list<std::pair<const char*, QKeySequence>> entries)
{
    QMenu* menu = bar->addMenu(title);
    for (const auto& [text, keys] : entries) {
        if (!*text) {
            menu->addSeparator();
            continue;
        }
        QAction* a = menu->addAction(QString::fromUtf8(text));
        a->setShortcut(keys);
        a->setShortcutContext(Qt::ApplicationShortcut);
    }
}

// The project manager: menu bar, palette tabs with the cursor button and the
// strip of glyph buttons, status bar.
void BuildManager(QMainWindow& manager)
{
    QMenuBar* bar = manager.menuBar();
    AddMenu(bar, QStringLiteral("&File"), {{"&Open", QKeySequence(Qt::CTRL | Qt::Key_O)}, {"&Save", QKeySequence(Qt::CTRL | Qt::Key_S)},
                                           {"Save &As...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
                                           {"&Export as Qt Designer form...", {}}, {"", {}}, {"Open P&roject", {}},
                                           {"Sa&ve Project", {}}});
    AddMenu(bar, QStringLiteral("&Edit"), {{"Undo", QKeySequence(Qt::CTRL | Qt::Key_Z)}, {"Redo", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
                                           {"", {}}, {"Cu&t", QKeySequence(Qt::CTRL | Qt::Key_X)},
                                           {"&Copy", QKeySequence(Qt::CTRL | Qt::Key_C)}, {"&Paste", QKeySequence(Qt::CTRL | Qt::Key_V)},
                                           {"", {}}, {"&Delete", QKeySequence(Qt::Key_Delete)}, {"", {}},
                                           {"&Bring To Fromt", {}}, {"Send To Bac&k", {}}});
    AddMenu(bar, QStringLiteral("&Seach"), {{"&Find component...", QKeySequence(Qt::CTRL | Qt::Key_F)}});
    AddMenu(bar, QStringLiteral("&View"), {{"Object &Inspector", QKeySequence(Qt::Key_F11)}, {"&Designer", QKeySequence(Qt::Key_F12)}});
    bar->addAction(QStringLiteral("&Project"))->setEnabled(false);
    AddMenu(bar, QStringLiteral("&Test"), {{"&Preview", QKeySequence(Qt::CTRL | Qt::Key_R)}});
    bar->addAction(QStringLiteral("T&ools"))->setEnabled(false);
    AddMenu(bar, QStringLiteral("&Help"), {{"&Keyboard shortcuts", {}}, {"&About", {}}});

    auto* central = new QWidget;
    manager.setCentralWidget(central);
    auto* tabs = new QTabBar(central);
    tabs->setDrawBase(false);
    tabs->setExpanding(false);
    tabs->setUsesScrollButtons(true);
    tabs->addTab(QStringLiteral("Standard"));
    tabs->addTab(QStringLiteral("Additional"));
    tabs->setGeometry(2, 2, 121, tabs->sizeHint().height());
    const int top = 2 + tabs->height() + 4;
    auto* cursor = new QToolButton(central);
    cursor->setAutoRaise(true);
    cursor->setCheckable(true);
    cursor->setChecked(true);
    cursor->setIcon(QIcon(QStringLiteral(":/bare/ARROW")));
    cursor->setIconSize(QSize(18, 18));
    cursor->setGeometry(8, top, 26, 26);
    auto* scroller = new QScrollArea(central);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setGeometry(40, top, 81, 29);
    auto* strip = new QWidget;
    int x = 10;
    for (const char* glyph : {"MAINMENU", "POPUPMENU", "LABEL", "EDIT", "MEMO", "BUTTON", "CHECKBOX", "RADIOBUTTON", "LISTBOX",
                              "COMBOBOX", "SCROLLBAR", "GROUPBOX", "RADIOGROUP"}) {
        auto* button = new QToolButton(strip);
        button->setAutoRaise(true);
        button->setCheckable(true);
        button->setIcon(QIcon(QStringLiteral(":/bare/") + QLatin1String(glyph)));
        button->setIconSize(QSize(24, 24));
        button->setToolTip(QLatin1String(glyph));
        button->setGeometry(x, 2, 26, 26);
        x += 28;
    }
    strip->resize(x, 29);
    scroller->setWidget(strip);

    QStatusBar* status = manager.statusBar();
    auto* panels = new QWidget;
    const char* const texts[] = {"Cursor :", "", "", "", "Untitled"};
    int left = 0;
    for (const char* text : texts) {
        auto* label = new QLabel(QString::fromLatin1(text), panels);
        label->setGeometry(left, 0, 50, 17);
        left += 52;
    }
    panels->setMinimumHeight(17);
    status->addWidget(panels, 1);
    manager.setGeometry(0, 0, 125, 640);
}

// The object inspector: component list, Properties and Events tabs, the
// filter box and the grid of rows, in the inspector's 11-pixel font.
void BuildInspector(QWidget& inspector)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    inspector.setFont(font);
    auto* components = new QComboBox(&inspector);
    components->addItem(QStringLiteral("fDesigner: TfDesigner"));
    components->setGeometry(0, 0, 250, 21);
    auto* pages = new QTabBar(&inspector);
    pages->setDrawBase(false);
    pages->setExpanding(false);
    pages->addTab(QStringLiteral("Properties"));
    pages->addTab(QStringLiteral("Events"));
    pages->setGeometry(0, 22, pages->sizeHint().width(), 22);
    auto* filter = new QLineEdit(&inspector);
    filter->setPlaceholderText(QStringLiteral("Filter"));
    filter->setGeometry(pages->width() + 4, 23, 250 - pages->width() - 6, 20);
    auto* scroll = new QScrollArea(&inspector);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* grid = new TRowsGrid;
    grid->resize(238, int(std::size(kFormRows)) * kRowHeight);
    scroll->setWidget(grid);
    scroll->setGeometry(0, 44, 250, 356);
    inspector.setGeometry(0, 0, 250, 400);
}

// The same three windows built from plain Qt widgets.
int RunBare(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon([] {
        QIcon icon;
        for (int size : {16, 24, 32, 48})
            icon.addFile(QStringLiteral(":/bare/icon-%1").arg(size), QSize(size, size));
        return icon;
    }());
    QMainWindow manager;
    manager.setWindowTitle(QStringLiteral("Project manager"));
    BuildManager(manager);
    QWidget inspector;
    inspector.setWindowTitle(QStringLiteral("Object Inspector"));
    BuildInspector(inspector);
    TDottedForm designer;
    designer.setWindowTitle(QStringLiteral("Designer"));
    designer.setGeometry(364, 189, 665, 476);
    inspector.show();
    designer.show();
    manager.show();
    return app.exec();
}

// Three plain windows where the program shows its own: the project manager,
// the object inspector and the designer, at their first-run places.
int RunPlain(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget manager, inspector, designer;
    manager.setGeometry(0, 0, 125, 640);
    inspector.setGeometry(0, 0, 250, 400);
    designer.setGeometry(250, 150, 661, 494);
    for (QWidget* w : {&manager, &inspector, &designer})
        w->show();
    return app.exec();
}

}  // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--bare")
            return RunBare(argc, argv);
        if (QByteArray(argv[i]) == "--plain")
            return RunPlain(argc, argv);
    }
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const QString program = args.size() > 1 ? args[1] : QCoreApplication::applicationDirPath() + QStringLiteral("/../formdesigner");
    QTemporaryDir config;
    const long bare = SettledResidentKiB(QCoreApplication::applicationFilePath(), {QStringLiteral("--bare")}, config.path());
    const long plain = SettledResidentKiB(QCoreApplication::applicationFilePath(), {QStringLiteral("--plain")}, config.path());
    const long designer = SettledResidentKiB(program, {}, config.path());
    const auto ratio = [designer](long floor) { return floor > 0 ? double(designer) / double(floor) : 0.0; };
    std::printf("formdesigner:                     %ld KiB\n", designer);
    std::printf("bare Qt, the same three windows:  %ld KiB  ratio %.3f\n", bare, ratio(bare));
    std::printf("bare Qt, plain windows:           %ld KiB  ratio %.3f\n", plain, ratio(plain));
    return bare > 0 && plain > 0 && designer > 0 ? 0 : 1;
}
