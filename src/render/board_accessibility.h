// The board as assistive tools see it: a table of 9 × 9 cells, each named by its row, its
// column and what lies in it, the keyboard's cell the focused one.
#pragma once

#include <QString>

class BoardWidget;

// Installs the board's accessible interface. Once, before the main window is made.
void installBoardAccessibility();

// What a cell holds, as spoken: "wiersz 3, kolumna 5, czerwona kulka" (column and row 1 … 9).
QString boardCellText(const BoardWidget& board, int column, int row);

// The colour of a ball by its cell code, as spoken ("czerwona kulka"; 0 "puste pole").
QString ballColourText(int code);

// The focus frame moved to another cell or showed: the tools follow it.
void notifyBoardFocusCell(BoardWidget& board);
