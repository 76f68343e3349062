// Applying a skin to one window: the Qt side of the skin file. Components are found by name
// among the window's own controls (letter case ignored); their kind decides which keys they
// take.
#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "core/skins/skin_file.h"

class PictureStore;

// The dynamic property that names a control's kind where its class does not tell it:
// "picture", "label", "effectsLabel", "edit", "combo", "bevel" or "none".
inline constexpr char SkinKindProperty[] = "skinKind";

// The kind a skin sees in a control.
marblix::skin::Kind skinKindOf(const QObject* object);

// A colour as the skins write it: red in the low byte, blue in the third. The system colours
// (top byte 0x80) map to the palette's nearest roles; "none" and "default" give an invalid
// colour, which changes nothing.
QColor skinColour(int32_t value);
// A font size in points as the skins write it, in pixels (96 per inch); a negative size is
// already in pixels.
int skinFontPixels(int32_t size);

// The real file for a path written on a case-insensitive system: each part of the path is
// matched ignoring case when the exact name does not exist. Empty when nothing matches.
QString findFileIgnoringCase(const QString& path);

// What a skin may decode of its pictures, shared by the windows one skin change dresses: a
// small file named by a hundred keys, or a picture whose header promises a huge size, cannot
// take gigabytes. A picture over what is left is refused as too large.
struct SkinPictureBudget {
    static constexpr qint64 Pixels = 64 * 1000 * 1000;
    qint64 pixelsLeft = Pixels;
};

// A skin's pictures in the game's language: a picture "main/X.png" that carries words may
// have a variant "main/<language>/X.png" beside it, which stands in for it while the game
// speaks that language; English ("main/en/X.png") stands in for every language but Polish
// that has no folder of its own. The pictures the skin names are the Polish ones.
// The language folders to look in, in order, for the game's language now (`QLocale()`):
// none in Polish.
QStringList skinLanguageFolders();
class SkinLanguageFolders {
  public:
    SkinLanguageFolders() : languages_(skinLanguageFolders()) {}
    // The variant of the existing picture file at `path` in the game's language, or `path`.
    QString pictureInLanguage(const QString& path);

  private:
    QStringList languages_;
    QHash<QString, QString> folders_; // a picture folder's language folder, empty when none
};

class SkinnedWindow : public marblix::skin::SkinWindow {
  public:
    // `board` takes the entries of `[Board]` (and of the main window's bevel `Board`).
    // Its pictures come from `skinFolder`, or from `pictures` for the files that copy a
    // built-in picture.
    SkinnedWindow(QWidget* window, PictureStore& pictures, const QString& skinFolder,
                  std::function<void(marblix::skin::Key, int32_t)> board);

    // Pictures are taken from this budget (one of the window's own unless set).
    void setBudget(SkinPictureBudget* budget) { budget_ = budget ? budget : &ownBudget_; }
    // What the window makes of a picture shown by one of its controls, in pixels besides the
    // picture itself: the scaled copies it draws from it. `picture` is in pixels, `ratio` its
    // density (2 for a skin's "@2x" form). They are taken from the budget too, and a picture
    // whose copies do not fit is refused as too large.
    using CopyPixels = std::function<qint64(const QObject* control, QSize picture, qreal ratio)>;
    void setCopyPixels(CopyPixels copies) { copyPixels_ = std::move(copies); }

    // The window's control of that name, ignoring case; controls of other windows (a child
    // window shares the object tree) are not found.
    QObject* find(std::string_view name) const;

    marblix::skin::Kind componentKind(std::string_view name) const override;
    void clearGlyphs(std::string_view component) override;
    bool apply(std::string_view component, marblix::skin::Kind kind, marblix::skin::Key key,
               const marblix::skin::Value& value, std::string& error) override;
    void setBoard(marblix::skin::Key key, int32_t value) override;

  private:
    QPointer<QWidget> window_;
    PictureStore& pictures_;
    QString realSkinFolder_; // with links followed, for the check that pictures lie inside
    QHash<QString, QString> realFolders_; // the real paths of the folders pictures come from
    SkinLanguageFolders languages_;
    // The window's controls by lowercase name, made at the first look-up: a skin names some
    // hundred controls, and a window has as many.
    mutable QHash<QString, QPointer<QObject>> controls_;
    mutable bool indexed_ = false;
    SkinPictureBudget ownBudget_;
    SkinPictureBudget* budget_;
    std::function<void(marblix::skin::Key, int32_t)> board_;
    CopyPixels copyPixels_;
};
