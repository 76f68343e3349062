// Skins and ball sets that ship with the game or that the player adds: where they are looked
// for, how they are listed, and how a ball strip is read.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

// The folders that may hold `Skins/` and `Balls/`, in the order they are searched: beside the
// program (a build tree or a portable copy), the installed data folder, then the player's own
// data folder. Each ends with "/".
QStringList contentFolders();

struct SkinEntry {
    QString name;   // the folder's name, shown in the skin list
    QString folder; // full path, ending with "/"
};

struct BallSetEntry {
    QString name; // the file's name with its extension
    QString path;
};

// Every sub-folder of `<root>Skins/` holding `skin.all`, over all roots, sorted by name
// ignoring case; a name found in an earlier root hides the same name in a later one.
std::vector<SkinEntry> findSkins(const QStringList& roots = contentFolders());
// Every `*.png` of `<root>Balls/` whose header is that of a ball strip (a PNG at least
// 405 × 45), in the same order and with the same precedence. The pictures themselves are read
// when they are shown or chosen.
std::vector<BallSetEntry> findBallSets(const QStringList& roots = contentFolders());

// How the list shows a ball set: its file's name without the ".png" ("Szklane.png" →
// "Szklane"), in any letter case.
QString ballSetTitle(const QString& fileName);

// The name of the built-in ball set.
inline const QString BuiltInBalls = QStringLiteral("WBUDOWANE");

// Nine 45 × 45 cells side by side.
inline constexpr int BallCell = 45;
inline constexpr int BallCells = 9;
// The largest ball strip decoded: far more than the 405 × 45 pixels a set needs.
inline constexpr qint64 MaxBallStripPixels = 16 * 1000 * 1000;

// Reads a ball strip: a PNG at least 405 × 45. Its alpha channel is not used: the cells are
// plain colour pictures keyed by their own top-left pixels later. A null picture with `error`
// set when the file is missing, is no PNG, is damaged or is too small.
QImage loadBallStrip(const QString& path, QString* error = nullptr);
// The strip as plain colour: every pixel opaque, its colour kept.
QImage opaqueStrip(const QImage& strip);
// The list's preview of a strip: cells 1 … 6 side by side, each scaled to 30 × 30 (180 × 30).
QImage ballSetPreview(const QImage& strip);
// The preview of the ball set in a file; null when the file does not read as a ball strip.
QImage ballSetPreview(const QString& path);
