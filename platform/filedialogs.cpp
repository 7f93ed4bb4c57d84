/*
 * Turns the filter text and default extension into Qt's name filters and default suffix, runs Qt's
 * own QFileDialog modally through Application, and keeps the first selected file, given the
 * default extension where it has none.
 */
#include "platform/filedialogs.h"

#include "platform/forms.h"

#include <QFileDialog>
#include <QFileInfo>

QStringList TOpenDialog::NameFilters(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList result;
    // Parts are read in pairs, so a last description without patterns is dropped.
    // "Icons|*.ico;*.cur|All|*.*" gives "Icons (*.ico *.cur)" and "All (*)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        for (QString& pattern : patterns) {
            pattern = pattern.trimmed();
            // Names here need not have a dot to be files.
            if (pattern == QLatin1String("*.*"))
                pattern = QStringLiteral("*");
        }
        const QString list = patterns.join(u' ');
        // Qt reads the patterns from the last parentheses: a description that
        // shows them already keeps its own.
        if (description.endsWith(u')') && description.contains(u'(') &&
            description.mid(description.lastIndexOf(u'(') + 1).chopped(1).split(u';').join(u' ').trimmed() == list)
            result << description;
        else
            result << QStringLiteral("%1 (%2)").arg(description, list);
    }
    return result;
}

QString TOpenDialog::PlainExtension(const QString& defaultExt)
{
    QString ext = defaultExt.trimmed();
    if (ext.startsWith(u'*'))
        ext.remove(0, 1);
    if (ext.startsWith(u'.'))
        ext.remove(0, 1);
    // "*.bmp" becomes "bmp"; "*.*" leaves "*", which holds a wildcard, so there is no default
    // extension.
    return ext.contains(u'*') || ext.contains(u'?') ? QString() : ext;
}

QString TOpenDialog::CompleteName(const QString& name) const
{
    const QString ext = PlainExtension(DefaultExt);
    // "a" with DefaultExt ".bmp" becomes "a.bmp"; "a.png" already has a suffix and is kept.
    if (ext.isEmpty() || name.isEmpty() || !QFileInfo(name).suffix().isEmpty())
        return name;
    return name + u'.' + ext;
}

bool TOpenDialog::Execute()
{
    QFileDialog dialog(QApplication::activeWindow());
    // Qt's own dialog everywhere: the same behaviour on every desktop, and
    // room for what a kind of dialog adds (the picture preview).
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(IsSaveDialog() ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(IsSaveDialog() ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!Title.isEmpty())
        dialog.setWindowTitle(Title);
    const QStringList filters = NameFilters(Filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(PlainExtension(DefaultExt));
    if (!InitialDir.isEmpty())
        dialog.setDirectory(InitialDir);
    if (!FileName.isEmpty())
        dialog.selectFile(FileName);
    Prepare(dialog);
    if (Application->ExecuteModal(&dialog) != QDialog::Accepted)
        return false;
    const QStringList files = dialog.selectedFiles();
    // A cancel or an empty selection returns false and leaves FileName as it was.
    if (files.isEmpty() || files.first().isEmpty())
        return false;
    FileName = CompleteName(files.first());
    return true;
}
