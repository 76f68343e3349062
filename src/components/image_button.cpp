#include "components/image_button.h"

#include "components/qvpngbutton.h"

TQVPngButton* makeImageButton(QWidget* parent, const QString& name, const QRect& geometry,
                              const QString& hint) {
    auto* b = new TQVPngButton(parent);
    b->setObjectName(name);
    b->setGeometry(geometry);
    b->setButtonStyle(TQVPngButton::btNormal);
    b->setBorder(false);
    b->setHint(hint);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

void setButtonFaces(TQVPngButton* button, const PictureLookup& picture, const QString& prefix,
                    ButtonFaces faces) {
    const QImage up = picture(prefix + QStringLiteral("_up.png"));
    button->setGlyphUp(up);
    button->setGlyphDown(picture(prefix + QStringLiteral("_down.png")));
    if (faces.over) button->setGlyphOver(picture(prefix + QStringLiteral("_over.png")));
    switch (faces.disabled) {
    case ButtonFaces::Disabled::Own:
        button->setGlyphDisable(picture(prefix + QStringLiteral("_disabled.png")));
        break;
    case ButtonFaces::Disabled::Up:
        button->setGlyphDisable(up);
        break;
    case ButtonFaces::Disabled::None:
        break;
    }
}
