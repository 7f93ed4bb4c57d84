// The strings editor's printing on Qt's print support: the library the
// program loads the first time the user prints (editors/StringsPrinting.h).
// It holds no code of the program and reports failures as text, so that
// it needs nothing but Qt.
#include "editors/StringsPrinting.h"

#include <QDir>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTextDocument>

namespace {

class TQtStringsPrinting final : public TStringsPrinting {
public:
    QPrinter* Printer() override { return &FPrinter; }

    QDialog* NewPrintDialog(QWidget* parent) override
    {
        if (FPrinter.outputFileName().isEmpty() &&
            (FPrinter.outputFormat() == QPrinter::PdfFormat || QPrinterInfo::availablePrinters().isEmpty())) {
            QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
            if (folder.isEmpty() || !QDir(folder).exists())
                folder = QDir::homePath();
            FPrinter.setOutputFormat(QPrinter::PdfFormat);
            FPrinter.setOutputFileName(QDir(folder).filePath(QStringLiteral("StringsEditor.pdf")));
        }
        return new QPrintDialog(&FPrinter, parent);
    }

    QDialog* NewPageSetupDialog(QWidget* parent) override { return new QPageSetupDialog(&FPrinter, parent); }

    QString Print(QTextDocument* document, const QString& docName) override
    {
        FPrinter.setDocName(docName);
        document->print(&FPrinter);
        if (FPrinter.printerState() != QPrinter::Error)
            return {};
        return FPrinter.outputFileName().isEmpty() ? FPrinter.printerName() : FPrinter.outputFileName();
    }

private:
    QPrinter FPrinter{QPrinter::HighResolution};
};

}  // namespace

// The one entry point the program looks up.
extern "C" Q_DECL_EXPORT TStringsPrinting* FdNewStringsPrinting() { return new TQtStringsPrinting; }
