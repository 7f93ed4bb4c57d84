// The plain Qt widget a bare program would place for each palette class,
// shared by the memory benchmark and the heap profiling tool so that both
// measure against the same floor.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

// kind is the palette index (0 TMainMenu ... 13 TPanel).
inline QWidget* MakeBareWidget(int kind, QWidget* parent)
{
    switch (kind) {
    case 0: return new QMenuBar(parent);
    case 1: return new QToolButton(parent);
    case 2: return new QLabel(QStringLiteral("Label"), parent);
    case 3: return new QLineEdit(parent);
    case 4: return new QPlainTextEdit(parent);
    case 5: return new QPushButton(QStringLiteral("Button"), parent);
    case 6: return new QCheckBox(QStringLiteral("CheckBox"), parent);
    case 7: return new QRadioButton(QStringLiteral("RadioButton"), parent);
    case 8: return new QListWidget(parent);
    case 9: return new QComboBox(parent);
    case 10: return new QScrollBar(Qt::Horizontal, parent);
    case 11: return new QGroupBox(QStringLiteral("GroupBox"), parent);
    case 12: return new QGroupBox(QStringLiteral("RadioGroup"), parent);
    default: {
        auto* frame = new QFrame(parent);
        frame->setFrameShape(QFrame::Panel);
        return frame;
    }
    }
}
