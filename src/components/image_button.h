// The image buttons the game's windows are built from: how one is made, and how it takes its
// pictures from its window's built-in ones.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <functional>

class QWidget;
class TQVPngButton;

// A window's built-in picture by its file name ("BtnClose_up.png").
using PictureLookup = std::function<QImage(const QString& fileName)>;

// The faces a button takes from its window's pictures besides `<prefix>_up.png` and
// `<prefix>_down.png`.
struct ButtonFaces {
    bool over = true; // `<prefix>_over.png` under the pointer
    enum class Disabled {
        None, // the button keeps whatever disabled face it has
        Own,  // `<prefix>_disabled.png`
        Up,   // the up picture again
    } disabled = Disabled::None;
};

// A button as every window has them: named (skins find it by that name), placed, a normal
// button without a border, the pointing hand over it and `hint` as its tooltip.
TQVPngButton* makeImageButton(QWidget* parent, const QString& name, const QRect& geometry,
                              const QString& hint = {});

// Gives `button` its faces from `picture`, by the file names `prefix` begins.
void setButtonFaces(TQVPngButton* button, const PictureLookup& picture, const QString& prefix,
                    ButtonFaces faces = {});

// A button's hint and caption as written in the sources (Polish), with the translation context
// they belong to: shown in the current language now, and again by showButtonTexts once the
// language has changed. A null text leaves that one alone.
void setButtonTexts(TQVPngButton* button, const char* context, const char* hint,
                    const char* caption = nullptr);
// The texts set by setButtonTexts on every button of `window`, in the current language.
void showButtonTexts(QWidget* window);
