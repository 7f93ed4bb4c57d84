// Undo and redo in random sessions: Ctrl+Z, Ctrl+Y, Ctrl+Shift+Z and the
// Edit menu's entries, single steps and the whole history back and forth.
// The design's text is kept for every state the history can reach, taken
// when the state comes about; whatever undo or redo leads to must be that
// text exactly: undo all gives the design the history starts from, redo all
// the design it ended with.
#include "random/RandomInput.h"

#include "app/UnProgectManager.h"
#include "designer/UnDesignFile.h"
#include "designer/UnDesignHistory.h"
#include "designer/UnDesugner.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <map>

namespace {

struct TUndoWatch {
    TDesignHistory* History = nullptr;
    // The design's text per state of the history, from the oldest it can
    // reach on.
    std::map<quint64, QByteArray> Texts;
};

TUndoWatch& Watch()
{
    static TUndoWatch watch;
    return watch;
}

// The design as text, but the form's place and size, which the window
// system changes too.
QByteArray DesignText()
{
    fDesigner->FHistory->SettleHandle();
    QJsonObject design = DesignFile::WriteDesign(fDesigner);
    QJsonObject form = design.value(DesignFile::kKeyWindow).toObject();
    QJsonObject props = form.value(DesignFile::kKeyProperties).toObject();
    for (const char* key : {"Left", "Top", "Width", "Height", "ClientWidth", "ClientHeight"})
        props.remove(QLatin1String(key));
    form.insert(DesignFile::kKeyProperties, props);
    design.insert(DesignFile::kKeyWindow, form);
    return QJsonDocument(design).toJson(QJsonDocument::Indented);
}

void Remember()
{
    TUndoWatch& w = Watch();
    if (!fDesigner || fDesigner->FHistory.get() != w.History)
        return;
    w.Texts.try_emplace(w.History->StateId(), DesignText());
    while (!w.Texts.empty() && w.Texts.begin()->first < w.History->BaseStateId())
        w.Texts.erase(w.Texts.begin());
}

TDesignHistory* History(TRandomSession& s)
{
    TDesignHistory* history = s.Designer() ? s.Designer()->FHistory.get() : nullptr;
    if (history != Watch().History) {
        s.Violate(QStringLiteral("the undo history was not watched from its start"));
        return nullptr;
    }
    return history;
}

int Indent(const QString& line)
{
    int n = 0;
    while (n < line.size() && line[n] == u' ')
        ++n;
    return n;
}

// Where a line of a design text lies: the component whose entry holds it
// and the nested object (a Font, Constraints) around it, found by walking
// back to the lines that open them. Keys are written in order, so a
// component's "name" is the first one met walking back from its
// properties.
QString PlaceOf(const QStringList& lines, qsizetype at)
{
    if (at >= lines.size())
        return {};
    const int indent = Indent(lines[at]);
    QString object;
    for (qsizetype i = at - 1; i >= 0; --i) {
        const QString line = lines[i].trimmed();
        if (Indent(lines[i]) >= indent)
            continue;
        if (line.startsWith(QLatin1String("\"name\":")))
            return line.mid(7).remove(u'"').remove(u',').trimmed() + (object.isEmpty() ? QString() : u' ' + object);
        if (object.isEmpty() && line.endsWith(u'{') && line.size() > 1 && !line.startsWith(QLatin1String("\"properties\"")))
            object = line.chopped(1).remove(u'"').remove(u':').trimmed();
    }
    return {};
}

// The first line where two design texts differ, with both versions and the
// component it belongs to; empty when they are the same.
QString FirstDifference(const QByteArray& expected, const QByteArray& actual)
{
    const QStringList a = QString::fromUtf8(expected).split(u'\n'), b = QString::fromUtf8(actual).split(u'\n');
    for (qsizetype i = 0; i < qMax(a.size(), b.size()); ++i) {
        const QString x = i < a.size() ? a[i].trimmed() : QString(), y = i < b.size() ? b[i].trimmed() : QString();
        if (x != y)
            return QStringLiteral("line %1, %2: %3 instead of %4").arg(i + 1).arg(PlaceOf(a, i), y, x);
    }
    return {};
}

// The design must be the one kept for the state the history is in.
void CheckState(TRandomSession& s, const QString& when)
{
    TUndoWatch& w = Watch();
    auto found = w.Texts.find(w.History->StateId());
    if (found == w.Texts.end())
        s.Violate(QStringLiteral("%1: no design was kept for the history's state").arg(when));
    else if (const QString line = FirstDifference(found->second, DesignText()); !line.isEmpty())
        s.Violate(QStringLiteral("%1: the design is not the one the history's state had (%2)").arg(when, line));
}

bool TypingInTextBox()
{
    QWidget* focus = QApplication::focusWidget();
    return qobject_cast<QLineEdit*>(focus) || qobject_cast<QTextEdit*>(focus) || qobject_cast<QPlainTextEdit*>(focus) ||
           qobject_cast<QAbstractSpinBox*>(focus);
}

// One step back or forth: by a key where the focus is, or the Edit menu.
void Step(TRandomSession& s, bool redo)
{
    TDesignHistory* history = History(s);
    if (!history)
        return;
    const QString label = redo ? history->RedoLabel() : history->UndoLabel();
    if (s.Chance(50)) {
        const bool inBox = TypingInTextBox();
        const int key = redo && s.Chance(50) ? Qt::Key_Y : Qt::Key_Z;
        const Qt::KeyboardModifiers mods =
            redo && key == Qt::Key_Z ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier;
        s.Log(QStringLiteral("%1 by %2 (%3)%4")
                  .arg(redo ? QStringLiteral("redo") : QStringLiteral("undo"),
                       QKeySequence(int(mods) | key).toString(), label.isEmpty() ? QStringLiteral("nothing") : label,
                       inBox ? QStringLiteral(" in a text box") : QString()));
        s.Key(key, mods);
    } else {
        s.Log(QStringLiteral("Edit > %1").arg(redo ? s.ProjectManager()->aRedo->text() : s.ProjectManager()->aUndo->text()));
        (redo ? s.ProjectManager()->aRedo : s.ProjectManager()->aUndo)->trigger();
    }
    s.Settle();
    CheckState(s, redo ? QStringLiteral("after redo") : QStringLiteral("after undo"));
}

}  // namespace

void CheckUndoStateNow(TRandomSession& s)
{
    if (History(s))
        CheckState(s, QStringLiteral("after the action"));
}

void WatchUndoHistory()
{
    TUndoWatch& w = Watch();
    w.Texts.clear();
    w.History = fDesigner ? fDesigner->FHistory.get() : nullptr;
    if (!w.History)
        return;
    TDesignHistory* watched = w.History;
    w.History->AddListener([watched] {
        if (Watch().History == watched)
            Remember();
    });
    Remember();
}

void AddUndoActions(TRandomActionTable& table)
{
    table.push_back({QStringLiteral("undo"), 6, TKnownFault::None, [](TRandomSession& s) { Step(s, false); }});
    table.push_back({QStringLiteral("redo"), 4, TKnownFault::None, [](TRandomSession& s) { Step(s, true); }});
    table.push_back({QStringLiteral("undo all, redo all"), 2, TKnownFault::None, [](TRandomSession& s) {
                         TDesignHistory* history = History(s);
                         if (!history)
                             return;
                         s.Log(QStringLiteral("redo all %1 steps, undo all %2, redo all")
                                   .arg(history->RedoCount())
                                   .arg(history->UndoCount() + history->RedoCount()));
                         CheckState(s, QStringLiteral("before"));
                         // The final design: the newest the history leads to.
                         while (history->CanRedo())
                             s.ProjectManager()->aRedo->trigger();
                         CheckState(s, QStringLiteral("after redoing what was undone"));
                         const QByteArray last = DesignText();
                         // Each step on the way checked: a fault names the
                         // step that went wrong, not only the end.
                         while (history->CanUndo()) {
                             const QString label = history->UndoLabel();
                             s.ProjectManager()->aUndo->trigger();
                             CheckState(s, QStringLiteral("undoing all, after undoing \"%1\"").arg(label));
                         }
                         const auto first = Watch().Texts.find(history->BaseStateId());
                         if (first == Watch().Texts.end())
                             s.Violate(QStringLiteral("no design was kept for the state the history starts from"));
                         else if (const QString line = FirstDifference(first->second, DesignText()); !line.isEmpty())
                             s.Violate(QStringLiteral("undoing all did not give the design the history starts from (%1)").arg(line));
                         while (history->CanRedo())
                             s.ProjectManager()->aRedo->trigger();
                         if (const QString line = FirstDifference(last, DesignText()); !line.isEmpty())
                             s.Violate(QStringLiteral("redoing all did not give the design it ended with (%1)").arg(line));
                         s.Settle();
                     }});
}
