// The main window as screen readers know it: names that carry the values shown (the score,
// the next balls, the held bonuses and their clocks), and the news of the game spoken as it
// appears on the board (points, a new game, the end of a game, a new best result).
#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>
#include <algorithm>

#include "app/main_window.h"
#include "app/score_widgets.h"
#include "components/accessibility.h"
#include "components/qvpngbutton.h"
#include "render/board_accessibility.h"
#include "render/board_widget.h"

namespace {

void setName(QWidget* widget, const QString& name) {
    if (widget && widget->accessibleName() != name) widget->setAccessibleName(name);
}

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

void TForm1::setUpAccessibility() {
    setAccessibleRole(this, QAccessible::Window);
    announcer_ = new Announcer(this);
    board_->setObjectName(QStringLiteral("DXDraw"));
    setAccessibleRole(punkty_, QAccessible::StaticText);
    setAccessibleRole(scoreList_, QAccessible::StaticText);
    setAccessibleRole(imageBonus7_, QAccessible::Graphic);
    setAccessibleRole(imageBonusBomba_, QAccessible::Graphic);
    // The previews show the coming balls; there is nothing to press on them.
    for (const char* name : {"KNew1", "KNew2", "KNew3"}) {
        TQVPngButton* b = button(QString::fromLatin1(name));
        b->setFocusPolicy(Qt::NoFocus);
        setAccessibleRole(b, QAccessible::Graphic);
    }
    // The board first, where the keyboard is when the game starts; then in reading order the
    // window's own buttons, the score column on the left, the bonus panel and the buttons on
    // the right.
    setTabOrderOf(this, {QStringLiteral("DXDraw"),     QStringLiteral("BtnHelp"),
                         QStringLiteral("BtnHide"),    QStringLiteral("BtnFullscreen"),
                         QStringLiteral("BtnClose"),   QStringLiteral("BtnListOnline"),
                         QStringLiteral("BtnListALL"), QStringLiteral("BtnListOne"),
                         QStringLiteral("BtnLevel3"),  QStringLiteral("BtnLevel2"),
                         QStringLiteral("BtnLevel1"),  QStringLiteral("BtnSetting"),
                         QStringLiteral("Bonus1"),     QStringLiteral("BonusBomba"),
                         QStringLiteral("Bonus2"),     QStringLiteral("Bonus3"),
                         QStringLiteral("Bonus9"),     QStringLiteral("Bonus7"),
                         QStringLiteral("Bonus5"),     QStringLiteral("Bonus4"),
                         QStringLiteral("Bonus6"),     QStringLiteral("Bonus8"),
                         QStringLiteral("SuperBonus"), QStringLiteral("BtnUserChange"),
                         QStringLiteral("BtnRestart"), QStringLiteral("BtnHide2")});
}

void TForm1::updateAccessibleTexts() {
    if (!Announcer::listening()) return; // nobody listens: not a cycle spent
    const marblix::GameState& s = game_.state();
    setName(punkty_, tr("Punkty: %1").arg(text(s.Punkty.Caption)));
    const marblix::ButtonModel* previews[] = {&s.KNew1, &s.KNew2, &s.KNew3};
    for (int i = 0; i < 3; ++i) {
        setName(button(QStringLiteral("KNew%1").arg(i + 1)),
                tr("Następna kulka %1: %2").arg(i + 1).arg(ballColourText(previews[i]->Tag)));
    }
    // The chance as the button shows it: a timed game's clock has a control of its own.
    TQVPngButton* random = button(QStringLiteral("Bonus1"));
    setName(random, tr("Bonus losowy: %1").arg(random->caption()));
    setName(button(QStringLiteral("BonusBomba")),
            tr("Bomba, punkty bomby: %1").arg(text(s.BonusBomba.Caption)));
    // The timed bonuses: what they do and the time they have left.
    const struct {
        const char* button;
        const marblix::LabelModel& label;
    } timed[] = {
        {"Bonus4", s.LBonus4}, {"Bonus6", s.LBonus6}, {"Bonus8", s.LBonus8}, {"Bonus5", s.LBonus5}};
    for (const auto& t : timed) {
        TQVPngButton* b = button(QString::fromLatin1(t.button));
        const QString base = accessibleText(b->caption().isEmpty() ? b->hint() : b->caption());
        setName(b, t.label.Visible ? base + QLatin1Char(' ') + text(t.label.Caption) : base);
    }
    setName(imageBonus7_, tr("Kolor do usunięcia: %1").arg(ballColourText(s.ImageBonus7.Code)));
    setName(imageBonusBomba_, tr("Kolor bomby: %1").arg(ballColourText(s.ImageBonusBomba.Code)));
    setName(button(QStringLiteral("BtnListOnline")), tr("Wyniki online"));
    setName(button(QStringLiteral("BtnListALL")), tr("Wyniki wszystkich graczy"));
    setName(button(QStringLiteral("BtnListOne")),
            tr("Wyniki gracza %1").arg(text(s.BtnListOne.Caption)));
    QStringList rows;
    for (int r = 1; r <= marblix::ScoreList::Rows; ++r) {
        QStringList fields;
        for (const std::string& f : s.scores.ScoreRows[r].field)
            if (!f.empty()) fields << text(f);
        if (!fields.isEmpty()) rows << fields.join(QLatin1Char(' '));
    }
    setName(scoreList_, tr("Lista wyników"));
    if (scoreList_->accessibleDescription() != rows.join(QStringLiteral("; ")))
        scoreList_->setAccessibleDescription(rows.join(QStringLiteral("; ")));
}

void TForm1::announceNews() {
    if (!Announcer::listening()) return;
    const marblix::GameState& s = game_.state();
    // A new floating message: set afresh, its frames count up again.
    const bool fresh = s.FloatFrames > 0 &&
                       (s.FloatFrames > announcedFrames_ || text(s.FloatText) != announcedText_);
    announcedFrames_ = s.FloatFrames;
    if (!fresh) {
        if (s.FloatFrames == 0) announcedText_.clear();
        return;
    }
    announcedText_ = text(s.FloatText);
    const QString restart = QCoreApplication::translate("Game", "RESTART");
    const QString congratulations = text(s.messages.get(1));
    // A new game begins on a full board only when the last game has ended there.
    const bool gameOver = (announcedText_ == restart || announcedText_ == congratulations) &&
                          s.board.emptyCells(1) == 0;
    QString news;
    if (gameOver) {
        const int finalScore = announcedText_ == congratulations ? s.FinalScore : game_.score();
        news = tr("Koniec gry, wynik: %1.").arg(finalScore);
        if (announcedText_ == congratulations) {
            news += QLatin1Char(' ') + congratulations;
            if (s.scores.entryPoints(1) == finalScore)
                news += QLatin1Char(' ') + tr("Nowy najlepszy wynik!");
            else
                news += QLatin1Char(' ') + tr("Wynik w tabeli.");
        }
        news += QLatin1Char(' ') + restart;
    } else if (announcedText_ == congratulations) {
        news = congratulations + QLatin1Char(' ') + tr("Wynik w tabeli.");
    } else {
        // A bare number is points won (a line, a draw's amount); the score itself is the score
        // label's to tell, the counter may still be counting up to it. Any other message
        // ("+3", "x2", a bonus's name) is spoken as shown.
        const bool digits =
            !announcedText_.isEmpty() && std::all_of(announcedText_.begin(), announcedText_.end(),
                                                     [](QChar c) { return c.isDigit(); });
        news = digits ? tr("Punkty: +%1").arg(announcedText_) : announcedText_;
    }
    announcer_->announce(news);
}
