// Opens the strings editor's window with formatted text, to look at it.
// Usage: strings_editor_demo [file]   (a rich-text or plain text file)
#include "editors/UnStringsEditor.h"
#include "platform/richedit.h"

int main(int argc, char** argv)
{
    TQtApplication qtApp(argc, argv);
    TApplication app;
    TfUnStringsEditor form;
    if (argc > 1) {
        form.RichEdit1->LoadFromFile(QString::fromLocal8Bit(argv[1]));
    } else {
        form.RichEdit1->LoadFromBytes(
            "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 DejaVu Sans;}{\\f1 DejaVu Serif;}{\\f2 DejaVu Sans Mono;}}"
            "{\\colortbl;\\red200\\green30\\blue30;\\red30\\green90\\blue200;\\red40\\green140\\blue40;}"
            "\\fs20 First item\\par {\\b Second item, bold}\\par {\\i\\cf2 Third item, italic and blue}\\par "
            "{\\f1\\fs28 Fourth item in a serif face}\\par {\\ul Fifth item, underlined} and "
            "{\\strike struck out}\\par {\\f2\\cf3 Sixth item: monospaced green}\\par "
            "{\\cf1 Unicode: \\u8364? \\u233?t\\u233? \\u20013?\\u25991?}\\par }");
    }
    form.show();
    return app.ExecuteModal(&form) == QDialog::Accepted ? 0 : 1;
}
