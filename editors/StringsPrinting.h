// Printing for the strings editor: its printer, the print and page set-up
// dialogs on it and the print job. The code lives in a small library of
// its own (editors/print/) that the program loads from its own folder the
// first time the user prints or sets up the page, so that Qt's print
// support is not loaded, relocated and initialised at every start.
#pragma once

#include <QString>

#include <memory>

class QDialog;
class QPrinter;
class QTextDocument;
class QWidget;

class TStringsPrinting {
public:
    virtual ~TStringsPrinting() = default;
    // The one printer both dialogs and every job work on, made with the
    // printing itself.
    virtual QPrinter* Printer() = 0;
    // The print dialog on the printer, for the caller to run and free.
    // Without a printer to print on, the job goes to the PDF file
    // StringsEditor.pdf in the user's documents (else home) folder, which
    // the dialog shows and lets the user rename.
    virtual QDialog* NewPrintDialog(QWidget* parent) = 0;
    // The page set-up dialog on the printer, for the caller to run and free.
    virtual QDialog* NewPageSetupDialog(QWidget* parent) = 0;
    // Prints the document as a job titled docName. Returns the empty text
    // when it went well, else the file or printer it could not print to.
    virtual QString Print(QTextDocument* document, const QString& docName) = 0;
};

// The name of the printing library's file.
extern const char* const kStringsPrintingLibrary;

// Loads the printing library found beside the code that calls it (the
// program's folder, or the folder of the library holding this code), or in
// the library folder of the installed layout (bin/../lib/formdesigner), and
// makes its printing. Raises EFOpenError naming the file and the reason
// when the library is missing or is not the printing library.
std::unique_ptr<TStringsPrinting> LoadStringsPrinting();
// The same, from one folder only.
std::unique_ptr<TStringsPrinting> LoadStringsPrintingFrom(const QString& folder);
