#include "components/plain_text.h"

#include <QLabel>
#include <QStringList>
#include <QTextDocument>

QString plainToolTip(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // The tooltip asks the same question before it reads its text as markup.
    if (Qt::mightBeRichText(text)) text = Qt::convertFromPlainText(text, Qt::WhiteSpacePre);
    return text;
}

void setPlainToolTip(QWidget* widget, const QString& text) {
    widget->setToolTip(plainToolTip(text));
}

void setPlainText(QLabel* label, const QString& text) {
    if (label->textFormat() != Qt::PlainText) label->setTextFormat(Qt::PlainText);
    if (label->text() != text) label->setText(text);
}

QString fitMessageText(const QString& text, int maxLines, int maxColumns) {
    QString flat = text;
    flat.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    flat.replace(u'\r', u'\n');
    QStringList lines;
    bool cut = false;
    // Wrapped at spaces as the box would wrap it; a word longer than a line is broken, so
    // that no word can make the box wider than the screen.
    auto add = [&](const QString& line) {
        if (lines.size() == maxLines) {
            cut = true;
            return false;
        }
        lines << line;
        return true;
    };
    for (const QString& paragraph : flat.split(u'\n')) {
        QString line;
        for (QString word : paragraph.split(u' ')) {
            while (!cut) {
                const qsizetype room = line.isEmpty() ? maxColumns : maxColumns - line.size() - 1;
                if (word.size() <= room) {
                    line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
                    break;
                }
                if (!line.isEmpty()) {
                    if (!add(line)) break;
                    line.clear();
                    continue;
                }
                if (!add(word.left(maxColumns))) break;
                word.remove(0, maxColumns);
            }
            if (cut) break;
        }
        if (cut || !add(line)) break;
    }
    QString fitted = lines.join(u'\n');
    if (cut) fitted += QChar(0x2026);
    return fitted;
}
