#include "shell/skin_loader.h"

#include "components/language_folders.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>

#include "components/picture_store.h"
#include "components/plain_text.h"
#include "components/qvpngbutton.h"
#include "components/safe_file.h"
#include "components/scaled_stage.h"
#include "shell/image_slider.h"
#include "shell/picture_widget.h"

using marblix::skin::Key;
using marblix::skin::Kind;
using marblix::skin::Value;

// The property outranks the class: a control marked "effectsLabel" is of that kind whatever widget
// it is, and an object that is not a widget can have a kind too. A property with an unknown word
// gives None and does not fall back to the class tests below. Those serve controls without the
// property.
Kind skinKindOf(const QObject* object) {
    if (!object) return Kind::None;
    const QVariant kind = object->property(SkinKindProperty);
    if (kind.isValid()) {
        const QString k = kind.toString();
        if (k == QLatin1String("picture")) return Kind::Picture;
        if (k == QLatin1String("button")) return Kind::Button;
        if (k == QLatin1String("slider")) return Kind::Slider;
        if (k == QLatin1String("label")) return Kind::Label;
        if (k == QLatin1String("effectsLabel")) return Kind::EffectsLabel;
        if (k == QLatin1String("edit")) return Kind::Edit;
        if (k == QLatin1String("combo")) return Kind::Combo;
        if (k == QLatin1String("bevel")) return Kind::Bevel;
        return Kind::None;
    }
    if (qobject_cast<const TImage*>(object)) return Kind::Picture;
    if (qobject_cast<const TQVPngButton*>(object)) return Kind::Button;
    if (qobject_cast<const ImageSlider*>(object)) return Kind::Slider;
    if (qobject_cast<const QLabel*>(object)) return Kind::Label;
    if (qobject_cast<const QLineEdit*>(object)) return Kind::Edit;
    if (qobject_cast<const QComboBox*>(object)) return Kind::Combo;
    return Kind::None;
}

// The low byte is red, then green, then blue, so 255 is pure red and 0xFF0000 is pure blue. An
// invalid QColor means "no colour to set": setColourKey and the button's font colour then leave
// the control as it is.
QColor skinColour(int32_t value) {
    const auto v = static_cast<uint32_t>(value);
    // A top byte of 0x80 marks a system colour whose index is in the lowest byte: 0x80000008 gives
    // index 8, black.
    if ((v & 0xFF000000u) == 0x80000000u) {
        // The system colours the skins may name, as a light desktop shows them.
        switch (v & 0xFFu) {
        case 5:  // window
        case 14: // highlighted text
            return Qt::white;
        case 8:  // window text
        case 18: // button text
        case 7:  // menu text
        case 9:  // caption text
            return Qt::black;
        case 13: // highlight
            return QColor(0, 120, 215);
        case 17: // grey text
            return QColor(109, 109, 109);
        default: // faces and frames
            return QColor(240, 240, 240);
        }
    }
    // This must come before the next test, which would turn the value into an invalid colour
    // because its top byte is 0x1F. Transparent is a valid colour and is really applied.
    if (v == 0x1FFFFFFFu) return QColor(Qt::transparent); // "no colour": see-through
    if ((v & 0xFF000000u) != 0) return {};                // the default colour and the like
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                  static_cast<int>((v >> 16) & 0xFF));
}

// A negative size is a height in pixels already: -13 gives 13. A positive one is in points at 96
// dots per inch, and adding 36, half of 72, rounds to the nearest pixel: 10 gives 996 / 72 = 13,
// and 8 gives 804 / 72 = 11. Zero would give 0, which QFont does not accept as a pixel size, hence
// the minimum of 1.
int skinFontPixels(int32_t size) {
    if (size < 0) return -size;
    return std::max(1, (size * 96 + 36) / 72);
}

// Lets names written without regard to case work on a file system that tells cases apart. The path
// is rebuilt part by part, and a directory is listed only where the exact spelling is absent, so
// an exact match wins over one that differs in case. The result is empty as soon as one part has
// no match.
QString findFileIgnoringCase(const QString& path) {
    if (QFileInfo::exists(path)) return path;
    const QStringList parts = path.split(QLatin1Char('/'));
    QString current = path.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString();
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        // A leading or doubled slash gives an empty part. Skipping it also skips the separator
        // added at the end of the loop, so the rebuilt path gets no doubled slash.
        if (part.isEmpty()) continue;
        const QString exact = current + part;
        if (QFileInfo::exists(exact)) {
            current = exact;
        } else {
            // A relative path has nothing in front of its first part, so that part is looked for
            // in the working directory.
            const QDir dir(current.isEmpty() ? QStringLiteral(".") : current);
            QString match;
            for (const QString& entry :
                 dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
                if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                    match = entry;
                    break;
                }
            if (match.isEmpty()) return {};
            current += match;
        }
        if (i + 1 < parts.size()) current += QLatin1Char('/');
    }
    return current;
}

QStringList skinLanguageFolders() {
    // Named as the built-in pictures' folders are ("de", "pt_BR"); English stands in for a
    // language the skin does not have.
    const QString code = language_folders::current();
    if (code.isEmpty()) return {};
    QStringList folders;
    if (code != QLatin1String("en") && !code.isEmpty()) folders << code;
    folders << QStringLiteral("en");
    return folders;
}

QString SkinLanguageFolders::pictureInLanguage(const QString& path) {
    if (languages_.isEmpty()) return path;
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString folder = path.left(slash);
    const QString name = path.mid(slash + 1);
    for (const QString& language : languages_) {
        const QString wanted = folder + QLatin1Char('/') + language;
        auto it = folders_.constFind(wanted);
        if (it == folders_.cend()) {
            const QString found = findFileIgnoringCase(wanted);
            it = folders_.insert(wanted, QFileInfo(found).isDir() ? found : QString());
        }
        if (it->isEmpty()) continue;
        const QString variant = findFileIgnoringCase(*it + QLatin1Char('/') + name);
        if (!variant.isEmpty() && QFileInfo(variant).isFile()) return variant;
    }
    return path;
}

namespace {
// Loads a picture named by a skin, in the game's language when the skin has it so. `file` is
// nullopt for a path the skin may not use (outside its folder), which counts as a missing file, as
// does a file that, after links are followed, lies outside the skin's folder, whose real path is
// `realFolder`: a skin names a hundred pictures in a few folders, and finding a real path asks the
// file system about every part of it. A null picture and `error` set on failure. What is decoded is
// taken from the budget, with what `copies` says the window draws from a picture of that many
// pixels at that density; `tooLarge` tells a
// picture over it.
QImage loadFromSkin(PictureStore& pictures, const std::optional<std::string>& file,
                    const QString& realFolder, QString* error, QHash<QString, QString>& realFolders,
                    SkinLanguageFolders& languages, SkinPictureBudget& budget,
                    bool* tooLarge = nullptr,
                    const std::function<qint64(QSize, qreal)>& drawn = {}) {
    const QString written = file ? QString::fromStdString(*file) : QString();
    auto fail = [&](const QString& text) {
        if (error) *error = text;
        return QImage();
    };
    if (!file) return fail(QStringLiteral("Cannot open file: the path leads outside the skin."));
    // The real path of a file inside the skin's folder; empty for anything else.
    const auto inside = [&](const QString& path) {
        const QFileInfo info(path);
        if (path.isEmpty() || !info.isFile() || realFolder.isEmpty()) return QString();
        const QString real = realFilePath(info, realFolders);
        return real.startsWith(realFolder + QLatin1Char('/')) ? real : QString();
    };
    const QString named = findFileIgnoringCase(written);
    // A variant in the game's language that is no file of the skin is passed over.
    QString real = named.isEmpty() ? QString() : inside(languages.pictureInLanguage(named));
    if (real.isEmpty()) real = inside(named);
    if (real.isEmpty())
        return fail(QStringLiteral("Cannot open file \"%1\". No such file.").arg(written));
    const QFileInfo info(real);
    const auto copiesAt = [&drawn](qreal ratio) {
        return drawn ? std::function<qint64(QSize)>(
                           [&drawn, ratio](QSize size) { return drawn(size, ratio); })
                     : std::function<qint64(QSize)>();
    };
    // The skin that brings back the built-in look ships copies of the built-in pictures; what
    // the window draws from them is the built-in look's own.
    if (QImage same = pictures.builtInPictureLike(real); !same.isNull()) return same;
    // On a denser screen the picture's form at twice the pixels ("X@2x.png" beside it) stands
    // in for it where the skin brings one that reads; the picture itself everywhere else.
    if (qGuiApp && qGuiApp->devicePixelRatio() > 1.0) {
        const QString dense =
            inside(findFileIgnoringCase(info.path() + QLatin1Char('/') + info.completeBaseName() +
                                        QStringLiteral("@2x.") + info.suffix()));
        QString ignored;
        PictureFile read = dense.isEmpty() ? PictureFile()
                                           : readPictureFile(dense, budget.pixelsLeft, &ignored,
                                                             info.suffix().toLower().toLatin1(),
                                                             false, copiesAt(2.0));
        if (!read.picture.isNull()) {
            budget.pixelsLeft -= qint64(read.picture.width()) * read.picture.height() +
                                 (drawn ? drawn(read.picture.size(), 2.0) : 0);
            read.picture.setDevicePixelRatio(2.0);
            return read.picture;
        }
    }
    QString why;
    const std::function<qint64(QSize)> copies = copiesAt(1.0);
    PictureFile read = readPictureFile(real, budget.pixelsLeft, &why,
                                       info.suffix().toLower().toLatin1(), false, copies);
    if (read.picture.isNull()) {
        if (tooLarge) *tooLarge = read.tooLarge;
        if (read.tooLarge && copies && copies(read.size) > 0)
            return fail(QStringLiteral("The picture \"%1\" is too large: %2 × %3 pixels and "
                                       "the %4 million pixels drawn from it, more than the %5 "
                                       "million pixels left to this skin.")
                            .arg(written)
                            .arg(read.size.width())
                            .arg(read.size.height())
                            .arg((copies(read.size) + 999999) / 1000000)
                            .arg(budget.pixelsLeft / 1000000));
        if (read.tooLarge)
            return fail(QStringLiteral("The picture \"%1\" is too large: %2 × %3 pixels, more "
                                       "than the %4 million pixels left to this skin.")
                            .arg(written)
                            .arg(read.size.width())
                            .arg(read.size.height())
                            .arg(budget.pixelsLeft / 1000000));
        return fail(why.replace(real, written));
    }
    budget.pixelsLeft -= qint64(read.picture.width()) * read.picture.height() +
                         (copies ? copies(read.picture.size()) : 0);
    return read.picture;
}
} // namespace

SkinnedWindow::SkinnedWindow(QWidget* window, PictureStore& pictures, const QString& skinFolder,
                             std::function<void(Key, int32_t)> board)
    : window_(window), pictures_(pictures),
      realSkinFolder_(QFileInfo(skinFolder).canonicalFilePath()), budget_(&ownBudget_),
      board_(std::move(board)) {}

// Names are compared in lower case. The index is built on the first call and kept, so a control
// created or renamed afterwards is not found under its new name by this object. Null means that
// the window is gone or has no such control.
QObject* SkinnedWindow::find(std::string_view name) const {
    if (!window_) return nullptr;
    if (!indexed_) {
        indexed_ = true;
        auto remember = [this](QObject* control) {
            const QString key = control->objectName().toLower();
            // An existing entry is never replaced, so the order of the two loops below decides
            // which control owns a name that occurs twice.
            if (!controls_.contains(key)) controls_.insert(key, control);
        };
        // The first control of a name counts, as a search in creation order would find it.
        // A scaled window keeps its controls in its stage.
        for (QWidget* w : ScaledStage::controlsOf(window_)->findChildren<QWidget*>())
            if (ScaledStage::windowOf(w) == window_ && !w->objectName().isEmpty()) remember(w);
        // Controls that are not widgets (the main window's bevel) hang on the window as
        // objects; a widget of the same name comes first.
        for (QObject* o : window_->findChildren<QObject*>(Qt::FindDirectChildrenOnly))
            if (!o->isWidgetType() && o->property(SkinKindProperty).isValid() &&
                !o->objectName().isEmpty())
                remember(o);
    }
    const QString wanted =
        QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toLower();
    const auto found = controls_.constFind(wanted);
    return found == controls_.constEnd() ? nullptr : found->data();
}

Kind SkinnedWindow::componentKind(std::string_view name) const {
    return skinKindOf(find(name));
}

// Empties all four pictures of a button, so that none of an earlier look remains for a state that
// gets no new one. A name that belongs to no button is ignored.
void SkinnedWindow::clearGlyphs(std::string_view component) {
    if (auto* b = qobject_cast<TQVPngButton*>(find(component))) {
        b->setGlyphUp(QPixmap());
        b->setGlyphDown(QPixmap());
        b->setGlyphDisable(QPixmap());
        b->setGlyphOver(QPixmap());
    }
}

// The callback may be empty, in which case the playing area's keys have no effect.
void SkinnedWindow::setBoard(Key key, int32_t value) {
    if (board_) board_(key, value);
}

namespace {

QString text(const Value& value) {
    return QString::fromStdString(value.text);
}

// Each key changes one value and reads the other from the widget, so the four may come in any
// order or singly. Positions may be negative, while a negative size becomes 0.
void setGeometryKey(QWidget* w, Key key, int v) {
    switch (key) {
    case Key::Left:
        w->move(v, w->y());
        break;
    case Key::Top:
        w->move(w->x(), v);
        break;
    case Key::Width:
        w->resize(std::max(0, v), w->height());
        break;
    case Key::Height:
        w->resize(w->width(), std::max(0, v));
        break;
    default:
        break;
    }
}

void setHint(QObject* o, const QString& hint) {
    // indexOfProperty sees only properties declared by the class, so a control with a Hint of its
    // own receives it there and any other widget gets a tooltip. An object that is neither is left
    // alone.
    if (o->metaObject()->indexOfProperty("Hint") >= 0) {
        o->setProperty("Hint", hint);
    } else if (auto* w = qobject_cast<QWidget*>(o)) {
        setPlainToolTip(w, hint);
    }
}

// Font keys of every kind that has them; the button keeps its own font property.
void setFontKey(QWidget* w, Key key, const Value& value) {
    // Starting from the present font keeps what earlier keys have set: a size that follows a name
    // changes only the size.
    QFont font = w->font();
    switch (key) {
    case Key::FontName:
        font.setFamily(text(value));
        font.setFamilies({text(value)});
        break;
    case Key::FontBold:
        // On: bold only; off: no style at all.
        font.setBold(value.on);
        font.setItalic(false);
        font.setUnderline(false);
        font.setStrikeOut(false);
        break;
    case Key::FontSize:
        // A size in pixels does not depend on the screen's resolution, as one in points would.
        font.setPixelSize(skinFontPixels(value.number));
        break;
    // The angle is no part of QFont, so it is stored as a property and the function returns
    // without setting a font.
    case Key::FontOrientation:
        // Controls that draw their own text turn it by this angle.
        w->setProperty("FontOrientation", value.number);
        w->update();
        return;
    default:
        return;
    }
    w->setFont(font);
}

// Any key other than FontColor is taken as the background. `input` marks the controls that the
// user types into or chooses from, whose text is drawn with other palette roles than a label's.
void setColourKey(QWidget* w, Key key, const Value& value, bool input) {
    const QColor colour = skinColour(value.number);
    if (!colour.isValid()) return;
    if (!w->styleSheet().isEmpty()) {
        // A style sheet outranks the palette: the colour goes into the sheet, after the
        // control's own rules, so it wins over them. The skin's part is kept apart so that
        // the next skin replaces it rather than adding to it.
        static const QString marker = QStringLiteral("\n/* skin */");
        QString sheet = w->styleSheet();
        if (const qsizetype at = sheet.indexOf(marker); at >= 0) sheet.truncate(at);
        // Both colours are remembered on the widget because the skin's part of the sheet is
        // rebuilt whole each time. When FontColor 255 is followed by a white Color, the second
        // call writes "background: rgba(255, 255, 255, 255); color: rgba(255, 0, 0, 255);".
        // Without the map, it would lose the red.
        QVariantMap colours = w->property("skinColours").toMap();
        colours[key == Key::FontColor ? QStringLiteral("color") : QStringLiteral("background")] =
            QStringLiteral("rgba(%1, %2, %3, %4)")
                .arg(colour.red())
                .arg(colour.green())
                .arg(colour.blue())
                .arg(colour.alpha());
        w->setProperty("skinColours", colours);
        const QString cls = QString::fromLatin1(w->metaObject()->className());
        QString rules;
        for (auto it = colours.cbegin(); it != colours.cend(); ++it)
            rules += QStringLiteral("%1: %2; ").arg(it.key(), it.value().toString());
        sheet += marker + QStringLiteral("\n%1 { %2}").arg(cls, rules);
        // The drop-down list is a view of its own, which the rule for the combo box's class does
        // not match, so the same colours are repeated for it.
        if (qobject_cast<QComboBox*>(w))
            sheet += QStringLiteral("\n%1 QAbstractItemView { %2}").arg(cls, rules);
        w->setStyleSheet(sheet);
        return;
    }
    QPalette pal = w->palette();
    if (key == Key::FontColor) {
        pal.setColor(QPalette::WindowText, colour);
        if (input) {
            pal.setColor(QPalette::Text, colour);
            pal.setColor(QPalette::ButtonText, colour);
        }
    } else {
        // Widgets differ in the role they fill their background from: entry fields use Base,
        // buttons and combo boxes Button, plain widgets Window. Setting all three covers them
        // without asking for the kind.
        pal.setColor(QPalette::Base, colour);
        pal.setColor(QPalette::Button, colour);
        pal.setColor(QPalette::Window, colour);
    }
    w->setPalette(pal);
}

} // namespace

bool SkinnedWindow::apply(std::string_view component, Kind kind, Key key, const Value& value,
                          std::string& error) {
    QObject* object = find(component);
    if (!object) return true;
    auto* w = qobject_cast<QWidget*>(object);

    if (key == Key::Left || key == Key::Top || key == Key::Width || key == Key::Height) {
        if (kind == Kind::Bevel && !w) {
            setBoard(key, value.number);
            return true;
        }
        if (w) setGeometryKey(w, key, value.number);
        return true;
    }
    if (key == Key::Hint) {
        setHint(object, text(value));
        return true;
    }
    if (!w) return true;
    if (key == Key::Visible) {
        w->setVisible(value.on);
        return true;
    }

    switch (kind) {
    case Kind::Picture:
        if (key == Key::Image) {
            // The score list draws its own picture.
            if (w->objectName().compare(QLatin1String("ImageScore"), Qt::CaseInsensitive) == 0)
                return true;
            // A picture that cannot be loaded is passed over: the old one stays. One too
            // large for what is left of the skin's budget is an error, as for any key.
            QString why;
            bool tooLarge = false;
            std::function<qint64(QSize, qreal)> copies;
            if (copyPixels_)
                copies = [this, w](QSize size, qreal ratio) { return copyPixels_(w, size, ratio); };
            const QImage picture =
                loadFromSkin(pictures_, value.file, realSkinFolder_, &why, realFolders_, languages_,
                             *budget_, &tooLarge, copies);
            if (tooLarge) {
                error = why.toStdString();
                return false;
            }
            if (picture.isNull()) return true;
            if (auto* image = qobject_cast<TImage*>(w))
                image->setPicture(picture);
            else if (auto* label = qobject_cast<QLabel*>(w))
                label->setPixmap(QPixmap::fromImage(picture));
            else if (w->metaObject()->indexOfProperty("Picture") >= 0)
                w->setProperty("Picture", picture);
        }
        return true;

    case Kind::Button: {
        auto* b = qobject_cast<TQVPngButton*>(w);
        if (!b) return true;
        switch (key) {
        case Key::Caption:
            b->setCaption(text(value));
            break;
        case Key::Transparent:
            b->setTransparent(value.on);
            break;
        case Key::GlyphTransparent:
            b->setGlyphTransparent(value.on);
            break;
        case Key::Border:
            b->setBorder(value.on);
            break;
        case Key::TextPos: {
            static constexpr TQVPngButton::TTextPos Positions[] = {
                TQVPngButton::tpAbove, TQVPngButton::tpBelow, TQVPngButton::tpLeft,
                TQVPngButton::tpNone,  TQVPngButton::tpRight, TQVPngButton::tpOnGlyph};
            if (value.number >= 0 && value.number <= 5) b->setTextPosition(Positions[value.number]);
            break;
        }
        case Key::Flat: {
            const TQVPngButton::TButtonStyle style = b->buttonStyle();
            if (value.on && style == TQVPngButton::btNormal)
                b->setButtonStyle(TQVPngButton::btFlat);
            else if (value.on && style == TQVPngButton::btSpeed)
                b->setButtonStyle(TQVPngButton::btSpeedFlat);
            else if (!value.on && style == TQVPngButton::btFlat)
                b->setButtonStyle(TQVPngButton::btNormal);
            else if (!value.on && style == TQVPngButton::btSpeedFlat)
                b->setButtonStyle(TQVPngButton::btSpeed);
            break;
        }
        case Key::GlyphUp:
        case Key::GlyphDown:
        case Key::GlyphDisable:
        case Key::GlyphOver: {
            QString why;
            const QImage picture = loadFromSkin(pictures_, value.file, realSkinFolder_, &why,
                                                realFolders_, languages_, *budget_);
            if (picture.isNull()) {
                error = why.toStdString();
                return false;
            }
            if (key == Key::GlyphUp) b->setGlyphUp(picture);
            if (key == Key::GlyphDown) b->setGlyphDown(picture);
            if (key == Key::GlyphDisable) b->setGlyphDisable(picture);
            if (key == Key::GlyphOver) b->setGlyphOver(picture);
            b->update();
            break;
        }
        case Key::FontColor: {
            const QColor colour = skinColour(value.number);
            if (colour.isValid()) b->setFontColor(colour);
            break;
        }
        default:
            setFontKey(b, key, value);
            break;
        }
        return true;
    }

    case Kind::Slider: {
        auto* s = qobject_cast<ImageSlider*>(w);
        if (!s) return true;
        if (key == Key::Orientation) {
            s->setHorizontal(value.on);
        } else if (key == Key::ImageRuler || key == Key::ImageThumb) {
            QString why;
            const QImage picture = loadFromSkin(pictures_, value.file, realSkinFolder_, &why,
                                                realFolders_, languages_, *budget_);
            if (picture.isNull()) {
                error = why.toStdString();
                return false;
            }
            if (key == Key::ImageRuler)
                s->setRuler(picture);
            else
                s->setThumb(picture);
            s->update();
        }
        return true;
    }

    case Kind::Label:
    case Kind::EffectsLabel:
    case Kind::Edit:
    case Kind::Combo:
        if (key == Key::FontColor || key == Key::Color)
            setColourKey(w, key, value, kind == Kind::Edit || kind == Kind::Combo);
        else
            setFontKey(w, key, value);
        return true;

    case Kind::Bevel:
    case Kind::None:
        break;
    }
    return true;
}
