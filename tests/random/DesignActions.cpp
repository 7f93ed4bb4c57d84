// The actions on the design as a whole, through the project manager's
// menus: Edit > Copy, Cut, Paste (of what Copy left, of another design's
// components, of text that is no design, of nothing), Bring To Fromt and
// Send To Back; File > Save As... and Open, of the file saved and of a
// damaged copy of it (cut short, a byte changed); File > Export as Qt
// Designer form. Each checks what it promises: a saved design reopens
// identical (written, read, written again: the same text), a paste or an
// open that is refused leaves the design as it was, and an export writes a
// form Qt can read without touching the design.
#include "random/RandomInput.h"

#include "app/UnDesignDocument.h"
#include "app/UnProgectManager.h"
#include "designer/UnDesignFile.h"
#include "designer/UnDesugner.h"
#include "handles/Handles.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// The folder of the files saved by this run.
QString FilePath(const QString& name)
{
    static QTemporaryDir dir;
    return QDir(dir.path()).filePath(name);
}

// Runs the action's menu command with the application's error reports
// watched: the reports that are the refusal the action expects are
// expected; any other goes on to the session as an error. Returns how many
// refusals there were.
int WithRefusalsExpected(TRandomSession& s, const QString& refusal, const std::function<void()>& run)
{
    QStringList reported;
    const TExceptionEvent sessionHandler = Application->OnException;
    Application->OnException = [&](TObject* sender, const Exception& e) {
        reported << e.Message();
        if (sessionHandler)
            sessionHandler(sender, e);
    };
    run();
    s.Settle();
    Application->OnException = sessionHandler;
    int refusals = 0;
    for (const QString& message : reported)
        if (message.startsWith(refusal)) {
            s.ExpectError(message);
            ++refusals;
        }
    return refusals;
}

QByteArray DesignText(TRandomSession& s) { return s.Designer() ? DesignFile::DesignToText(s.Designer()) : QByteArray(); }

// A clipboard document of a few components, with names that may be taken
// and references in and out of the set.
QByteArray ForeignComponents(TRandomSession& s)
{
    const QStringList names{QStringLiteral("Button1"), QStringLiteral("Panel1"), QStringLiteral("Edit1"), QStringLiteral("Label1")};
    QJsonArray entries;
    QJsonObject panel{{DesignFile::kKeyClass, QStringLiteral("TPanel")}, {DesignFile::kKeyName, s.Pick(std::vector<QString>{QStringLiteral("Panel1"), QStringLiteral("Box")})}};
    panel.insert(DesignFile::kKeySubcomponents,
                 QJsonArray{QJsonObject{{DesignFile::kKeyClass, QStringLiteral("TLabel")},
                                        {DesignFile::kKeyName, QStringLiteral("Label1")},
                                        {DesignFile::kKeyProperties, QJsonObject{{QStringLiteral("FocusControl"), s.Pick(std::vector<QString>(names.begin(), names.end()))}}}}});
    entries << panel;
    entries << QJsonObject{{DesignFile::kKeyClass, QStringLiteral("TEdit")},
                           {DesignFile::kKeyName, QStringLiteral("Edit1")},
                           {DesignFile::kKeyProperties, QJsonObject{{QStringLiteral("PopupMenu"), QStringLiteral("PopupMenu1")}}}};
    const QJsonObject document{{DesignFile::kKeyFormat, DesignFile::kFormat},
                               {DesignFile::kKeyVersion, DesignFile::VersionText()},
                               {DesignFile::kKeyComponents, entries}};
    return QJsonDocument(document).toJson();
}

void SetClipboard(const QByteArray& text, bool asDesign)
{
    auto* data = new QMimeData;
    if (asDesign)
        data->setData(DesignFile::kMimeType, text);
    else
        data->setText(QString::fromUtf8(text));
    QGuiApplication::clipboard()->setMimeData(data);
}

// A copy of a text with damage: cut short, or one byte changed.
QByteArray Damaged(TRandomSession& s, QByteArray text, QString& how)
{
    if (text.isEmpty())
        return text;
    if (s.Chance(50)) {
        const int keep = s.Below(int(text.size()));
        how = QStringLiteral("cut short at %1 of %2 bytes").arg(keep).arg(text.size());
        text.truncate(keep);
    } else {
        const int at = s.Below(int(text.size()));
        const char byte = char(s.Below(256));
        how = QStringLiteral("byte %1 of %2 changed to %3").arg(at).arg(text.size()).arg(int(static_cast<unsigned char>(byte)));
        text[at] = byte;
    }
    return text;
}

// A menu command starts with the project manager taking the activation,
// and the inspector then commits a value typed there and left without
// Enter: the user's own change, made before the command runs. A check of
// what the command changed takes the design after it.
void GoToProjectManager(TRandomSession& s)
{
    s.Activate(s.ProjectManager());
    s.Settle();
}

// Answers the file dialog with the file, and a question about unsaved
// changes with Discard.
std::function<int(QWidget*)> ChooseFile(const QString& path)
{
    return [path](QWidget* dialog) {
        if (qobject_cast<QMessageBox*>(dialog))
            return int(QMessageBox::Discard);
        if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
            files->selectFile(path);
            return int(QDialog::Accepted);
        }
        return 2;
    };
}

void Save(TRandomSession& s)
{
    TfUnProjectManager* pm = s.ProjectManager();
    const QString path = FilePath(QStringLiteral("design%1.fdesign").arg(s.Below(3)));
    s.Log(QStringLiteral("File > Save As... %1").arg(QDir::toNativeSeparators(path)));
    s.SetModalScript(ChooseFile(path));
    PickMenuCommand(s, QStringLiteral("File"), pm->FDocument->aSaveAs);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        s.Violate(QStringLiteral("Save As... wrote no file"));
        return;
    }
    const QByteArray written = file.readAll();
    if (written != DesignText(s)) {
        s.Violate(QStringLiteral("the file saved is not the design"));
        return;
    }
    // A saved design reopens identical.
    s.SetModalScript(ChooseFile(path));
    PickMenuCommand(s, QStringLiteral("File"), pm->aOpen);
    if (DesignText(s) != written)
        s.Violate(QStringLiteral("the design saved does not reopen as written"));
}

// The top-level widget's name in a Qt Designer form, or "" when the text is
// not a well-formed form.
QString UiFormName(const QByteArray& text)
{
    QXmlStreamReader xml(text);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("ui"))
        return {};
    QString name;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("widget") && name.isEmpty())
            name = xml.attributes().value(QLatin1String("name")).toString();
        xml.skipCurrentElement();
    }
    return xml.hasError() ? QString() : name;
}

void ExportUi(TRandomSession& s)
{
    TfUnProjectManager* pm = s.ProjectManager();
    const QString path = FilePath(QStringLiteral("design.ui"));
    QFile::remove(path);
    s.Log(QStringLiteral("File > Export as Qt Designer form... %1").arg(QDir::toNativeSeparators(path)));
    GoToProjectManager(s);
    const QByteArray before = DesignText(s);
    const bool modified = pm->FDocument->Modified();
    s.SetModalScript(ChooseFile(path));
    PickMenuCommand(s, QStringLiteral("File"), pm->FDocument->aExportUi);
    if (DesignText(s) != before || pm->FDocument->Modified() != modified) {
        s.Violate(QStringLiteral("exporting changed the design"));
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        s.Violate(QStringLiteral("the export wrote no file"));
        return;
    }
    // A name C++ reserves is written with a trailing underscore.
    const QString formName = UiFormName(file.readAll());
    if (s.Designer() && (formName.isEmpty() || !formName.startsWith(s.Designer()->Name())))
        s.Violate(QStringLiteral("the exported file is no Qt Designer form of the design"));
}

void OpenDamaged(TRandomSession& s)
{
    TfUnProjectManager* pm = s.ProjectManager();
    QString how;
    const QByteArray damaged = Damaged(s, DesignText(s), how);
    const QString path = FilePath(QStringLiteral("damaged.fdesign"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        file.write(damaged);
    }
    s.Log(QStringLiteral("File > Open a damaged copy of the design (%1)").arg(how));
    GoToProjectManager(s);
    const QByteArray before = DesignText(s);
    s.SetModalScript(ChooseFile(path));
    const int refusals = WithRefusalsExpected(s, QStringLiteral("Cannot read the design \"%1\"").arg(QDir::toNativeSeparators(path)),
                                              [&] { PickMenuCommand(s, QStringLiteral("File"), pm->aOpen); });
    // Refused, the design is as it was (a damaged file that still reads is
    // simply opened).
    if (refusals > 0 && DesignText(s) != before)
        s.Violate(QStringLiteral("a damaged file that was refused changed the design"));
}

void Paste(TRandomSession& s)
{
    TfUnProjectManager* pm = s.ProjectManager();
    QString what = QStringLiteral("what the clipboard holds");
    switch (s.Below(6)) {
    case 0: {
        const bool asDesign = s.Chance(50);
        SetClipboard(ForeignComponents(s), asDesign);
        what = asDesign ? QStringLiteral("components of another design") : QStringLiteral("components of another design, as text");
        break;
    }
    case 1: {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QString how;
        const QByteArray damaged = Damaged(s, data ? data->data(DesignFile::kMimeType) : QByteArray(), how);
        SetClipboard(damaged, s.Chance(50));
        what = QStringLiteral("a damaged copy (%1)").arg(how);
        break;
    }
    case 2:
        SetClipboard(s.Pick(std::vector<QByteArray>{"hello", "{}", "[1,2]", "", "{\"format\":\"formdesigner-design\"}"}), s.Chance(50));
        what = QStringLiteral("text that is no design");
        break;
    case 3:
        QGuiApplication::clipboard()->setMimeData(new QMimeData);
        what = QStringLiteral("data with no format");
        break;
    default:
        break;
    }
    s.Log(QStringLiteral("Edit > Paste of %1 (selected: %2)")
              .arg(what, s.Handle()->Attached() ? s.Handle()->GetChild(0)->Name() : QStringLiteral("none")));
    GoToProjectManager(s);
    const QByteArray before = DesignText(s);
    const int refusals = WithRefusalsExpected(s, QStringLiteral("Cannot read the design \"the clipboard\""),
                                              [&] { PickMenuCommand(s, QStringLiteral("Edit"), pm->aPaste); });
    if (refusals > 0 && DesignText(s) != before)
        s.Violate(QStringLiteral("a paste that was refused changed the design"));
}

void Edit(TRandomSession& s, TAction* TfUnProjectManager::*action)
{
    TfUnProjectManager* pm = s.ProjectManager();
    s.Log(QStringLiteral("Edit > %1 (selected: %2)")
              .arg((pm->*action)->text(), s.Handle()->Attached() ? s.Handle()->GetChild(0)->Name() : QStringLiteral("none")));
    PickMenuCommand(s, QStringLiteral("Edit"), pm->*action);
}

}  // namespace

void PickMenuCommand(TRandomSession& s, const QString& menu, QAction* command)
{
    TfUnProjectManager* pm = s.ProjectManager();
    s.Activate(pm);
    Application->UpdateActions();
    QAction* title = nullptr;
    for (QAction* a : pm->MainMenu1->actions())
        if (QString(a->text()).remove(u'&') == menu)
            title = a;
    if (!title || !command)
        return;
    QTest::mouseClick(pm->MainMenu1, Qt::LeftButton, {}, pm->MainMenu1->actionGeometry(title).center());
    QMenu* popup = title->menu();
    if (!popup || !popup->isVisible())
        return;
    QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(command).center());
    // A disabled command leaves the menu open: the user closes it.
    if (popup->isVisible())
        popup->close();
}

void AddDesignActions(TRandomActionTable& table)
{
    table.push_back({QStringLiteral("Edit > Copy"), 3, TKnownFault::None, [](TRandomSession& s) { Edit(s, &TfUnProjectManager::aCopy); }});
    table.push_back({QStringLiteral("Edit > Cut"), 2, TKnownFault::None, [](TRandomSession& s) { Edit(s, &TfUnProjectManager::aCut); }});
    table.push_back({QStringLiteral("Edit > Paste"), 4, TKnownFault::None, &Paste});
    table.push_back({QStringLiteral("Edit > Bring To Fromt"), 2, TKnownFault::None,
                     [](TRandomSession& s) { Edit(s, &TfUnProjectManager::aBringToFromt); }});
    table.push_back({QStringLiteral("Edit > Send To Back"), 2, TKnownFault::None,
                     [](TRandomSession& s) { Edit(s, &TfUnProjectManager::aSendToBack); }});
    table.push_back({QStringLiteral("File > Save As and open again"), 1, TKnownFault::None, &Save});
    table.push_back({QStringLiteral("File > Open a damaged file"), 1, TKnownFault::None, &OpenDamaged});
    table.push_back({QStringLiteral("File > Export as Qt Designer form"), 1, TKnownFault::None, &ExportUi});
}
