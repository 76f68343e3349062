/*
 * Paints the small displays of the main window: the score, the score list, the clock pill, the
 * notice shown where a level has no bonuses, and the plain labels laid on the bonus panel. The
 * score and the clock hold a string that a setter replaces, repainting only on a change, while the
 * list keeps no copy and reads the game's state at each paint. The clock, the notice and the
 * labels start hidden, so their owner has to show them. Strings built here are translated anew at
 * each call, so a language change needs little more than a repaint.
 */
#include "app/score_widgets.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include "core/countries.h"
#include "core/game.h"
#include "players/country_flags.h"

ScoreLabel::ScoreLabel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont f(QStringLiteral("Comic Sans MS"));
    f.setBold(true);
    f.setPixelSize(23);
    setFont(f);
    // The score's colour; a skin's FontColor replaces it.
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, QColor(70, 35, 12));
    setPalette(pal);
}

void ScoreLabel::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    update();
}

// The shadow goes first, one pixel right and down, so that the text covers it. Both are drawn
// under the same rotation, so the shadow's offset turns with the text.
void ScoreLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    // A skin's FontOrientation (tenths of a degree, counter-clockwise) turns the text about
    // the label's middle.
    if (const int tenths = property("FontOrientation").toInt(); tenths % 3600 != 0) {
        p.translate(rect().center());
        // Qt's positive angles turn clockwise on screen, hence the minus: 900 tenths become
        // rotate(-90), a quarter turn counter-clockwise. Whole turns such as 3600 never get here.
        p.rotate(-tenths / 10.0);
        p.translate(-rect().center());
    }
    p.setPen(QColor(255, 255, 255, 170));
    p.drawText(rect().translated(1, 1), Qt::AlignCenter, text_);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(rect(), Qt::AlignCenter, text_);
}

ScoreListWidget::ScoreListWidget(marblix::Game& game, QWidget* parent)
    : QWidget(parent), game_(game) {
    QFont f(QStringLiteral("Comic Sans MS"));
    f.setBold(true);
    f.setPixelSize(13);
    setFont(f);
    setCursor(Qt::PointingHandCursor);
}

// Nothing in this widget notices a change of the list: whoever changes the rows, the view or the
// cursor row must call update().
void ScoreListWidget::paintEvent(QPaintEvent*) {
    static constexpr int RowHeight = 22;
    // The columns start at x = 0, 24, 120 and 171 and end at 191.
    static constexpr int Widths[4] = {24, 96, 51, 20};
    const QColor cursorColour(253, 207, 156);
    const QColor normalColour(252, 251, 250);
    const marblix::ScoreList& list = game_.state().scores;
    QPainter p(this);
    p.fillRect(rect(), normalColour);
    p.setPen(Qt::black);
    for (int r = 0; r < marblix::ScoreList::Rows; ++r) {
        int left = 0;
        for (int c = 0; c < 4; ++c) {
            const QRect cell(left, r * RowHeight, Widths[c], RowHeight);
            left += Widths[c];
            p.fillRect(cell, r == list.Row ? cursorColour : normalColour);
            std::string text = list.Lista[c][r];
            // ScoreRows counts from 1, Lista and list.Row from 0. Lista, indexed column first,
            // gives the text unless the view replaces it: All keeps only its first column and
            // takes fields 1, 2 and 7 for the others, Online takes fields 0 to 2 and draws the
            // last column as a flag.
            const marblix::TScore& entry = list.ScoreRows[r + 1];
            if (list.view == marblix::ScoreView::All && c >= 1)
                text = entry.field[c == 3 ? 7 : c];
            else if (list.view == marblix::ScoreView::Online)
                text = c < 3 ? entry.field[c] : std::string();
            if (list.view == marblix::ScoreView::Online && c == 3) {
                // The country's flag instead of a text; an unknown code shows the first row's.
                p.drawPixmap(cell.left() + 1, cell.top() + 5,
                             countryFlag(marblix::CountryIndex(entry.field[4])));
                continue;
            }
            // A long name is cut with "…" to its column, never over the next one; a place of
            // many digits gets a smaller font first, since a cut number would be a wrong one.
            QString shown = QString::fromStdString(text);
            QFont cellFont = font();
            if (c == 0) {
                // Shrinks from 13 pixels one at a time and stops at 8; a number still too wide
                // then is elided like any other text.
                while (cellFont.pixelSize() > 8 &&
                       QFontMetrics(cellFont).horizontalAdvance(shown) > cell.width() - 2)
                    cellFont.setPixelSize(cellFont.pixelSize() - 1);
            }
            const QFontMetrics cellMetrics(cellFont);
            shown = cellMetrics.elidedText(shown, Qt::ElideRight, cell.width() - 2);
            const int w = cellMetrics.horizontalAdvance(shown);
            // Centres by hand: in the second column (left 24, width 96) a text 41 pixels wide
            // starts at 24 + 48 - 20 = 52.
            const int x = cell.left() + cell.width() / 2 - (w - 1) / 2;
            p.setFont(cellFont);
            p.drawText(QRect(x, cell.top(), w + 2, RowHeight), Qt::AlignLeft | Qt::AlignTop, shown);
            p.setFont(font());
        }
    }
}

void ScoreListWidget::mouseReleaseEvent(QMouseEvent* event) {
    // The right button opens the row's menu instead.
    if (event->button() == Qt::RightButton) return;
    // Letting go outside the widget cancels the click.
    if (rect().contains(event->position().toPoint())) emit clicked();
}

void ScoreListWidget::contextMenuEvent(QContextMenuEvent* event) {
    // Must equal the RowHeight in paintEvent, or the menu opens for another row than the one under
    // the pointer. At y = 45 the row is 45 / 22 = 2, counted from 0; below the last row no signal
    // is sent.
    static constexpr int RowHeight = 22;
    const int row = event->pos().y() / RowHeight;
    if (row >= 0 && row < marblix::ScoreList::Rows) emit rowMenuRequested(row, event->globalPos());
}

ClockLabel::ClockLabel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont f(QStringLiteral("Comic Sans MS"));
    f.setBold(true);
    f.setPixelSize(18);
    setFont(f);
    hide();
}

void ClockLabel::setTime(const QString& time) {
    if (time == time_) return;
    time_ = time;
    // The accessible name is a stored copy of the text, so it has to be set again here and in
    // changeEvent, whereas painting calls text() afresh.
    setAccessibleName(text());
    update();
}

QString ClockLabel::text() const {
    // The context is named outright because tr() would look the string up under ClockLabel.
    return QCoreApplication::translate("TForm1", "Zegar: %1").arg(time_);
}

void ClockLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        setAccessibleName(text());
        update();
    }
    QWidget::changeEvent(event);
}

void ClockLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor amber(253, 207, 156);
    // Drawn one pixel in, so that the outer half of the 2-pixel outline is not cut off at the
    // widget's edge.
    const QRectF pill = QRectF(rect()).adjusted(1, 1, -1, -1);
    const qreal radius = pill.height() / 2;
    p.setPen(QPen(amber, 2.0));
    p.setBrush(QColor(16, 18, 40, 210));
    p.drawRoundedRect(pill, radius, radius);
    // The clock face at the left: a ring and two hands.
    const qreal d = pill.height() - 12;
    const QRectF face(pill.left() + 8, pill.top() + 6, d, d);
    p.setPen(QPen(amber, 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(face);
    const QPointF c = face.center();
    p.setPen(QPen(amber, 2.0, Qt::SolidLine, Qt::RoundCap));
    // The hands are fixed at three o'clock and do not follow the time left.
    p.drawLine(c, c + QPointF(0, -d * 0.32));
    p.drawLine(c, c + QPointF(d * 0.24, 0));
    p.setPen(amber);
    // The text gets what the face leaves: the face ends 8 + d from the pill's left, so the shift
    // by d + 14 keeps a gap of 6 pixels.
    const QRectF room = pill.adjusted(face.width() + 14, 0, -8, 0);
    p.drawText(room, Qt::AlignCenter,
               fontMetrics().elidedText(text(), Qt::ElideRight, static_cast<int>(room.width())));
}

// Unlike the clock, this panel is not transparent to the mouse, so clicks on it do not reach the
// buttons it covers.
NoBonusPanel::NoBonusPanel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground); // the rounded corners show the window
    setAttribute(Qt::WA_Hover);
    QFont f(QStringLiteral("Comic Sans MS"));
    f.setBold(true);
    f.setPixelSize(17);
    setFont(f);
    hide();
}

QString NoBonusPanel::text() const {
    return QCoreApplication::translate("TForm1",
                                       "Na poziomie dla dzieci nie ma bonusów.\n\nUkładaj "
                                       "linie z pięciu kulek tego samego koloru!");
}

void NoBonusPanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) update();
    QWidget::changeEvent(event);
}

void NoBonusPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor amber(253, 207, 156);
    const QRectF panel = QRectF(rect()).adjusted(1, 1, -1, -1);
    p.setPen(QPen(QColor(253, 207, 156, 160), 2.0));
    p.setBrush(QColor(22, 24, 52));
    p.drawRoundedRect(panel, 16, 16);
    p.setPen(amber);
    p.drawText(panel.adjusted(16, 16, -16, -16), Qt::AlignCenter | Qt::TextWordWrap, text());
}

// The parent owns the label and deletes it; without a parent that falls to the caller.
QLabel* makePanelLabel(QWidget* parent, const QRect& geometry) {
    auto* label = new QLabel(parent);
    // Skins and the score server write into these labels: their texts are never markup.
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(geometry);
    QFont f(QStringLiteral("Comic Sans MS"));
    f.setBold(true);
    f.setPixelSize(15);
    label->setFont(f);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, QColor(253, 207, 156));
    label->setPalette(pal);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->hide();
    return label;
}
