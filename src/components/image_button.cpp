/*
 * Builds the windows' image buttons, fills their faces from picture files and keeps their texts
 * translatable. setButtonTexts stores the untranslated texts and their context as properties on
 * the button itself. showButtonTexts reads them back and translates them again, so no separate
 * list of buttons is needed. A button that never went through setButtonTexts has no context and is
 * passed over.
 */
#include "components/image_button.h"

#include <QCoreApplication>

#include "components/qvpngbutton.h"
#include "components/scaled_stage.h"

namespace {
constexpr char ContextProperty[] = "textContext";
constexpr char HintProperty[] = "hintSource";
constexpr char CaptionProperty[] = "captionSource";
} // namespace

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
    // Kept in a variable because Disabled::Up uses the same picture again without a second lookup.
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

void setButtonTexts(TQVPngButton* button, const char* context, const char* hint,
                    const char* caption) {
    button->setProperty(ContextProperty, QByteArray(context));
    if (hint) {
        // The source text is stored, not its translation, because translate looks texts up by
        // their source form. QByteArray copies it, so the caller's pointer need not outlive the
        // call.
        button->setProperty(HintProperty, QByteArray(hint));
        button->setHint(QCoreApplication::translate(context, hint));
    }
    if (caption) {
        button->setProperty(CaptionProperty, QByteArray(caption));
        button->setCaption(QCoreApplication::translate(context, caption));
    }
}

void showButtonTexts(QWidget* window) {
    // A scaled window keeps its controls in its stage.
    for (TQVPngButton* b : ScaledStage::controlsOf(window)->findChildren<TQVPngButton*>()) {
        const QByteArray context = b->property(ContextProperty).toByteArray();
        if (context.isEmpty() || ScaledStage::windowOf(b) != window)
            continue; // another window's own
        const QByteArray hint = b->property(HintProperty).toByteArray();
        const QByteArray caption = b->property(CaptionProperty).toByteArray();
        // A text that was given as null has no property and reads as empty here, so the button
        // keeps the one it has.
        if (!hint.isEmpty()) b->setHint(QCoreApplication::translate(context, hint));
        if (!caption.isEmpty()) b->setCaption(QCoreApplication::translate(context, caption));
    }
}
