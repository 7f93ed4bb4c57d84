// The design file reader: a fuzzed text is read as a design file. A bad one
// must raise EDesignFileError and leave nothing behind, never crash; a good
// one is written back and, with the lowest bit of the first byte set,
// swapped into the running program's designer, whose design is then
// written again.
#include "fuzz_common.h"

#include "app/UnProgectManager.h"
#include "designer/UnDesignFile.h"
#include "designer/UnDesignReader.h"
#include "designer/UnDesugner.h"
#include "handles/Handles.h"
#include "platform/forms.h"

#include <QApplication>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzStartApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TfUnProjectManager* pm = FuzzProjectManager();
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    TDesignReader reader(QStringLiteral("fuzz input"));
    try {
        reader.ReadDesign(text);
    } catch (const EDesignFileError&) {
        return 0;
    }
    std::vector<TComponent*> top;
    for (int i = 0; i < reader.Container()->ControlCount(); ++i)
        top.push_back(reader.Container()->Controls(i));
    (void)DesignFile::WriteComponents(top, reader.Owner());
    if (size > 0 && (data[0] & 1) && fDesigner) {
        ReplaceDesign(fDesigner, reader);
        (void)DesignFile::DesignToText(fDesigner);
        QApplication::processEvents();
    }
    (void)pm;
    return 0;
}
