// Clipboard gestures in the text boxes the actions reach (the inspector's
// value box, the dialogs' edits, the font dialog's Test box, the strings
// editor, the menu editor): copy, cut and paste keys, and content a user may
// have copied anywhere put on the clipboard first.
#pragma once

class QWidget;
class TRandomSession;

// Puts something on the clipboard: a word, a picture, rich text (HTML with
// or without its plain text, RTF, Markdown alone), a large text, nothing
// (cleared), data whose owner hands over nothing, and, with the
// "paste-no-format" fault on, data with no format at all (an X11 clipboard
// whose owner has gone).
void PutRandomClipboard(TRandomSession& s);

// One to three of: select all, Ctrl+C, Ctrl+X, Ctrl+V, Shift+Insert, new
// clipboard content; the keys go to box, which takes the focus first.
void ClipboardGestures(TRandomSession& s, QWidget* box);
