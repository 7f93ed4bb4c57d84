// The program's own small windows: the About box, the list of keyboard
// shortcuts, the Find component question and the preview of the design as
// a running form. Each dialog runs through the application's modal seam.
#pragma once

#include <QDialog>
#include <QString>
#include <memory>
#include <vector>

class QComboBox;
class QDialogButtonBox;
class QMenuBar;
class QTreeWidget;
class TForm;
class TfDesigner;
struct TDesignReadOptions;

// The program's version (the project's), as --version and About show it.
QString ProgramVersion();

// One line of the keyboard shortcuts list: what the keys do, and the keys.
struct TShortcutLine {
    QString What;
    QString Keys;
};

// Every command of the menu bar that has keys ("Menu > Entry"), then the
// keys of the design surface and of the palette.
std::vector<TShortcutLine> KeyboardShortcuts(QMenuBar* bar);

class TfKeyboardShortcuts : public QDialog {
    Q_OBJECT
public:
    TfKeyboardShortcuts(QWidget* parent, const std::vector<TShortcutLine>& lines);
    QTreeWidget* tvKeys = nullptr;
};

// Asks for the name of a component of the design; the names offered are
// those of the design's components, sorted.
class TfFindComponent : public QDialog {
    Q_OBJECT
public:
    TfFindComponent(QWidget* parent, const QStringList& names);
    QString Name() const;
    QComboBox* cbName = nullptr;
    QDialogButtonBox* Buttons = nullptr;
};

// The design as a running form: written with the design file's writer and
// read back into a form that is not in design state, in a window of its
// own that Escape closes. Raises EDesignFileError when the design cannot
// be read back.
std::unique_ptr<TForm> PreviewDesign(TfDesigner* designer, const TDesignReadOptions& options);
