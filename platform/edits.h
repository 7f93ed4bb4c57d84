// The edit controls: the one-line edit and the memo.
#pragma once

#include "platform/controls.h"
#include "platform/forms.h"

#include <QObject>
#include <memory>

class QLineEdit;
class QPlainTextEdit;
class QStyle;

// The order of these values is the order of the names given to MakeEnumType in edits.cpp, so the
// two must change together.
enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// ---------------------------------------------------------------- TEdit

class TEditWidget;

// A one-line edit on a TEditWidget. Each setter stores its value in a field here and passes it on
// to the widget. FText holds the text for when there is no widget.
class TEdit : public TWinControl {
    FD_CLASS(TEdit)
public:
    explicit TEdit(TComponent* owner);
    ~TEdit() override;
    // An auto-sized edit keeps the height of its font.
    void SetBounds(int left, int top, int width, int height) override;
    QString GetText() const override;
    void SetText(const QString& text) override;

    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool value);
    bool AutoSize() const { return FAutoSize; }
    // Auto-sized edits report that their content decides their size.
    bool SizedByContent() const override { return FAutoSize; }
    void SetAutoSize(bool value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    TEditCharCase CharCase() const { return FCharCase; }
    void SetCharCase(TEditCharCase value);
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int value);
    QChar PasswordChar() const { return FPasswordChar; }
    void SetPasswordChar(QChar value);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);

    QLineEdit* LineEdit() const;
    void SelectAll();

    TNotifyEvent OnChange;

protected:
    bool CaptionFollowsName() const override { return true; }
    void AdjustSize() override;
    void ApplyCursor() override;
    void ApplyPalette() override;
    // Runs from the widget's textChanged, once ConnectInput has connected it, and raises OnChange
    // outside the design state.
    virtual void Change();
    void ConnectInput() override;

private:
    int AutoHeight() const;
    QString Cased(const QString& text) const;

    // Created in the constructor. TEdit never deletes it; the destructor only takes the password
    // style off it.
    TEditWidget* FEdit = nullptr;
    bool FAutoSelect = true;
    bool FAutoSize = true;
    TBorderStyle FBorderStyle = bsSingle;
    TEditCharCase FCharCase = ecNormal;
    // 0 means no limit. Negative values are stored as 0.
    int FMaxLength = 0;
    // A null character means the text is shown as typed.
    QChar FPasswordChar;
    bool FReadOnly = false;
    // Set only while PasswordChar is not null, and freed only after the widget has stopped using
    // it.
    std::unique_ptr<QStyle> FPasswordStyle;
};

// ---------------------------------------------------------------- TMemo

class TMemoWidget;
class TMemoStrings;

// A multi-line edit on a TMemoWidget. Its text is kept in the widget's document, and FLines reads
// and writes that document line by line.
class TMemo : public TWinControl {
    FD_CLASS(TMemo)
public:
    explicit TMemo(TComponent* owner);
    ~TMemo() override;
    QString GetText() const override;
    void SetText(const QString& text) override;

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    // The lines of the text, read from and written to the widget.
    TStrings* Lines() const;
    void SetLines(TStrings* lines);
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int value);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle value);
    bool WantReturns() const { return FWantReturns; }
    void SetWantReturns(bool value);
    bool WantTabs() const { return FWantTabs; }
    void SetWantTabs(bool value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool value);

    QPlainTextEdit* TextEdit() const;

    TNotifyEvent OnChange;

protected:
    bool CaptionFollowsName() const override { return true; }
    void ApplyCursor() override;
    virtual void Change();

private:
    friend class TMemoStrings;
    TMemoWidget* FMemo = nullptr;
    // Created in the constructor, before FMemo, and alive for the whole life of the memo.
    std::unique_ptr<TMemoStrings> FLines;
    TAlignment FAlignment = taLeftJustify;
    TBorderStyle FBorderStyle = bsSingle;
    // 0 means no limit. A copy is kept in TMemoWidget::MaxLength.
    int FMaxLength = 0;
    bool FReadOnly = false;
    TScrollStyle FScrollBars = ssNone;
    bool FWantReturns = true;
    bool FWantTabs = false;
    // These defaults agree with the widget settings made in TMemo's constructor.
    bool FWordWrap = true;
};
