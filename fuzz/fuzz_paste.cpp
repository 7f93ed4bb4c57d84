// Edit > Paste: a fuzzed text is put on the clipboard (as the design type,
// or as plain text when the lowest bit of the first byte is set) and pasted
// into the running program's designer, into the form or into a selected
// panel. A bad text must raise EDesignFileError and leave the design exactly
// as it was; a good one is pasted, written, and taken out again, so that
// the design stays small from one input to the next.
#include "fuzz_common.h"

#include "app/UnDesignDocument.h"
#include "app/UnProgectManager.h"
#include "designer/UnDesignClipboard.h"
#include "designer/UnDesignFile.h"
#include "designer/UnDesignReader.h"
#include "designer/UnDesugner.h"
#include "handles/Handles.h"
#include "platform/extctrls.h"
#include "platform/forms.h"
#include "platform/stdctrls.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzStartApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TfUnProjectManager* pm = [] {
        TfUnProjectManager* manager = FuzzProjectManager();
        // What a paste may meet: a panel to paste into, a button and a
        // pop-up menu whose names clash and that references may name.
        auto* panel = static_cast<TPanel*>(fDesigner->CreateComponentAt(TPanel::StaticClass(), 8, 8));
        panel->SetBounds(8, 8, 300, 200);
        fDesigner->CreateComponentAt(TButton::StaticClass(), 400, 8);
        fDesigner->CreateComponentAt(TPopupMenu::StaticClass(), 400, 100);
        return manager;
    }();
    TfDesigner* designer = fDesigner;
    if (!designer)
        return 0;
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    auto* mime = new QMimeData;
    if (size > 0 && (data[0] & 1))
        mime->setText(QString::fromUtf8(text));
    else
        mime->setData(DesignFile::kMimeType, text);
    QGuiApplication::clipboard()->setMimeData(mime);
    designer->FHandles->Detach();
    if (size > 0 && (data[0] & 2))
        if (auto* panel = dynamic_cast<TControl*>(designer->FindComponent(QStringLiteral("Panel1"))))
            designer->FHandles->Attach(panel);

    const QByteArray before = DesignFile::DesignToText(designer);
    std::vector<TControl*> pasted;
    try {
        pasted = DesignClipboard::PasteClipboard(designer, pm->FDocument->ReadOptions());
    } catch (const EDesignFileError&) {
        // All or nothing: a refused paste changed nothing.
        if (DesignFile::DesignToText(designer) != before)
            std::abort();
        return 0;
    }
    (void)DesignFile::DesignToText(designer);
    QApplication::processEvents();
    for (TControl* control : pasted)
        designer->DeleteControl(control);
    // Gone again, the design reads as before.
    if (DesignFile::DesignToText(designer) != before)
        std::abort();
    return 0;
}
