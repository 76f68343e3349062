#pragma once
#include <QString>

class QLabel;
class QWidget;

// Texts from outside the program (a skin's captions and hints, the settings file, a player,
// the score server) are shown as the text they are, never read as markup: markup in a label
// or a tooltip could load files, nest tables until the layout gives up, or simply dress the
// text up.

// A tooltip that Qt would take for markup becomes the markup of that plain text; any other
// stays as it is (a skin's line breaks, written CR LF, become plain line breaks).
QString plainToolTip(QString text);
void setPlainToolTip(QWidget* widget, const QString& text);

// Sets a label to plain text for good and shows the text.
void setPlainText(QLabel* label, const QString& text);

// A message box text cut to fit any screen: at most maxLines lines of at most maxColumns
// characters (longer lines are broken), the rest cut off with "…".
QString fitMessageText(const QString& text, int maxLines = 20, int maxColumns = 100);
