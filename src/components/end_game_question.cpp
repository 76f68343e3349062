/*
 * Blocks the caller in a modal box until the player chooses, and returns true only for ending the
 * game; a non-empty `endGameAnswer` replies instead, and no box is built.
 */
#include "components/end_game_question.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

std::function<bool(QWidget*)> endGameAnswer;

bool askToEndGame(QWidget* parent) {
    if (endGameAnswer) return endGameAnswer(parent);
    QMessageBox box(QMessageBox::Question, QStringLiteral("Marblix"),
                    QCoreApplication::translate("EndGame", "Zakończyć tę grę i zacząć nową?"),
                    QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(
        QCoreApplication::translate("EndGame", "Punkty i bonusy tej gry przepadną."));
    QPushButton* end =
        box.addButton(QCoreApplication::translate("EndGame", "Nowa gra"), QMessageBox::AcceptRole);
    QPushButton* keep = box.addButton(QCoreApplication::translate("EndGame", "Graj dalej"),
                                      QMessageBox::RejectRole);
    box.setDefaultButton(end);
    box.setEscapeButton(keep);
    box.exec();
    // Escape or closing the box counts as a click on `keep`, so both give false.
    return box.clickedButton() == end;
}
