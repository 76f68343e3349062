/*
 * Builds and runs the settings window: its controls, the choice of skin and ball set, the
 * questions before scores are cleared, and a panel showing the game's keys. A skin choice passes
 * through SkinListChange, which has WczytajSkorke dress the main window, this window and the
 * player window in turn, then rebuilds the board and syncs the main window. A ball set goes
 * through WybGrafChange to the main window's hooks. Both routes share the playing area that skins
 * alter, and the hooks stored by attachMainWindow, which must be in place before FormCreate fills
 * the lists. This window's own pictures and skin wait behind two pending flags until they are
 * needed.
 */
#include "shell/settings_window.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHideEvent>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>

#include "components/accessibility.h"
#include "components/image_button.h"
#include "components/picture_store.h"
#include "components/qvpngbutton.h"
#include "components/safe_file.h"
#include "components/scaled_stage.h"
#include "core/game.h"
#include "shell/image_slider.h"
#include "shell/picture_widget.h"
#include "shell/skin_loader.h"

using marblix::skin::Key;

namespace {

// Calls `changed` when the watched window hears of a new language (once per language).
class LanguageWatch : public QObject {
  public:
    // The parent owns the watch, but watches nothing by itself: the caller must install it as an
    // event filter on the window whose events matter. The parent should be the object that the
    // callback uses, so that the two go together.
    LanguageWatch(QObject* parent, std::function<void()> changed)
        : QObject(parent), changed_(std::move(changed)) {}

  protected:
    // Qt can deliver several LanguageChange events for one switch, so the default locale is
    // compared with the language remembered last. The default locale must therefore already be the
    // new one when the event arrives. The new language is stored before the callback runs, so an
    // event raised from inside it does not start the work again.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::LanguageChange && QLocale().language() != language_) {
            language_ = QLocale().language();
            changed_();
        }
        // The event is never swallowed: the watched window still has to translate its own texts.
        return false;
    }

  private:
    std::function<void()> changed_;
    QLocale::Language language_ = QLocale().language(); // the pictures were made in it
};

// The keys of the game as a small panel of key caps. It reads on every skin: over a dark
// background it is a dark glass with light text, over a light one a light glass with dark
// text.
class KeyHelpPanel : public QWidget {
  public:
    // The backdrop is borrowed, not owned, and is read at each painting. The panel's geometry is
    // used directly as a place in the picture, so the backdrop should start at the window's origin
    // and be drawn at its natural size.
    KeyHelpPanel(QWidget* parent, const TImage* backdrop) : QWidget(parent), backdrop_(backdrop) {
        setAttribute(Qt::WA_TransparentForMouseEvents); // presses still drag the window
        setProperty("textsFit", true);                  // until painted (paintEvent)
        showTexts();
    }

  protected:
    void paintEvent(QPaintEvent*) override;
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::LanguageChange) showTexts(); // painted ones follow anyway
        QWidget::changeEvent(event);
    }

  private:
    // The caps are painted, not made of widgets, so a screen reader learns of them only from these
    // texts. They repeat the tables in paintEvent by hand: a key added or changed there has to be
    // changed here too.
    void showTexts() {
        setAccessibleName(QCoreApplication::translate("KeyHelpPanel", "Klawisze"));
        setAccessibleDescription(
            QCoreApplication::translate(
                "KeyHelpPanel", "Klawisze: strzałki – ramka na planszy, Spacja/Enter – kliknięcie, "
                                "Esc – ukryj ramkę, Ctrl+N – nowa gra, Ctrl+Q – zamknij, "
                                "F11 – pełny ekran, F – FPS") +
            QCoreApplication::translate("KeyHelpPanel", ", F1 lub przycisk ? – zasady gry"));
    }
    // None marks a cap that shows its text; any other value draws a triangle and leaves the text
    // unused.
    enum class Arrow { None, Left, Up, Right, Down };
    struct Cap {
        QString text;
        Arrow arrow = Arrow::None;
    };
    struct Entry {
        std::vector<Cap> caps;
        QString meaning;
    };
    bool darkBackdrop() const;
    static int capWidth(const Cap& cap, const QFontMetrics& m);
    static void drawCap(QPainter& p, const QRect& r, const Cap& cap);

    const TImage* backdrop_;
    // The last answer of darkBackdrop, with the picture and place it was worked out for. They are
    // mutable because that method is const and called while painting.
    mutable qint64 shadeKey_ = 0;
    mutable QRect shadeRect_;
    mutable bool dark_ = true;
};

// Averages the brightness of the backdrop behind the panel. At a pixel ratio of 2, a panel at
// (202, 128) of 620 by 98 reads the picture from (404, 256), 1240 by 196 pixels, shrunk to 16 by
// 8, so only 128 samples are summed. The result is kept until the picture's cache key or the
// panel's geometry changes, as copying and smoothing at every repaint would be wasteful.
bool KeyHelpPanel::darkBackdrop() const {
    // The picture under the panel decides; it changes only with a skin or a move.
    const QImage picture = backdrop_ ? backdrop_->picture() : QImage();
    // With no picture the dark style is used, and the remembered shade stays untouched.
    if (picture.isNull()) return true;
    if (picture.cacheKey() == shadeKey_ && geometry() == shadeRect_) return dark_;
    shadeKey_ = picture.cacheKey();
    shadeRect_ = geometry();
    const qreal ratio = picture.devicePixelRatio(); // a dense picture has more pixels a unit
    const QImage under = picture
                             .copy(QRect((QPointF(geometry().topLeft()) * ratio).toPoint(),
                                         (QSizeF(geometry().size()) * ratio).toSize()))
                             .scaled(16, 8, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    int count = 0;
    for (int y = 0; y < under.height(); ++y)
        for (int x = 0; x < under.width(); ++x) {
            const QColor c = under.pixelColor(x, y);
            // Mostly transparent samples say nothing of what the player sees behind the panel, so
            // they count neither in the sum nor in the divisor.
            if (c.alpha() < 128) continue;
            sum += 0.2126 * c.redF() + 0.7152 * c.greenF() + 0.0722 * c.blueF();
            ++count;
        }
    // The weights above add up to 1, so the mean runs from 0 for black to 1 for white. A mid grey
    // of 128 gives about 0.50 and counts as dark; a grey of 150 gives about 0.59 and counts as
    // light. Testing for no samples first also avoids a division by zero.
    dark_ = count == 0 || sum / count < 0.55;
    return dark_;
}

// A cap is never narrower than the font's height plus 6, which keeps single letters and arrows
// equally wide. With a font height of 15, "F" and an arrow take 21, while a text 30 wide takes 42.
// Measuring and drawing both use this method, so the columns line up.
int KeyHelpPanel::capWidth(const Cap& cap, const QFontMetrics& m) {
    if (cap.arrow != Arrow::None) return m.height() + 6;
    return std::max(m.height() + 6, m.horizontalAdvance(cap.text) + 12);
}

// Draws one cap inside the given rectangle. The base reaches two pixels lower than the top face,
// and that strip is what looks like the key's side. The label is centred on the face, not on the
// whole rectangle, so it does not sink towards the edge.
void KeyHelpPanel::drawCap(QPainter& p, const QRect& r, const Cap& cap) {
    // A key seen from above: a darker base under a lighter top, so it stands out of the panel.
    const QRectF top = QRectF(r).adjusted(0.5, 0.5, -0.5, -2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(96, 100, 118));
    p.drawRoundedRect(QRectF(r).adjusted(0.5, 1.5, -0.5, -0.5), 4, 4);
    QLinearGradient face(top.topLeft(), top.bottomLeft());
    face.setColorAt(0, QColor(255, 255, 255));
    face.setColorAt(1, QColor(214, 218, 230));
    p.setBrush(face);
    p.setPen(QPen(QColor(40, 42, 56, 200), 1));
    p.drawRoundedRect(top, 4, 4);
    const QColor ink(34, 36, 48);
    if (cap.arrow == Arrow::None) {
        p.setPen(ink);
        p.drawText(top, Qt::AlignCenter, cap.text);
        return;
    }
    const QPointF c = top.center();
    // The arrow grows with the face: a cap 17 high has a face 14 high, so s is about 3.1.
    const qreal s = top.height() * 0.22;
    // The arrow's tip, then its two back corners.
    QPointF dir;
    switch (cap.arrow) {
    case Arrow::Left:
        dir = {-1, 0};
        break;
    case Arrow::Right:
        dir = {1, 0};
        break;
    case Arrow::Up:
        dir = {0, -1};
        break;
    case Arrow::Down:
        dir = {0, 1};
        break;
    case Arrow::None:
        break;
    }
    // The direction turned by a quarter, along the arrow's back edge. For Left, dir is (-1, 0) and
    // side is (0, -1): the tip lies s to the left of the centre and the two back corners s to the
    // right, one s above and one s below.
    const QPointF side(-dir.y(), dir.x());
    const QPolygonF arrow{c + dir * s, c - dir * s + side * s, c - dir * s - side * s};
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPolygon(arrow);
}

void KeyHelpPanel::paintEvent(QPaintEvent*) {
    // The tables are built at each painting, so the words come in the current language without
    // anything to refresh. Both columns have four rows, and the row height below divides by that
    // four: a fifth row would fall outside the panel unless the divisor changes with it.
    const std::vector<Entry> columns[2] = {
        {
            {{{{}, Arrow::Left}, {{}, Arrow::Up}, {{}, Arrow::Down}, {{}, Arrow::Right}},
             QCoreApplication::translate("KeyHelpPanel", "ramka na planszy")},
            {{{QCoreApplication::translate("KeyHelpPanel", "Spacja")}, {QStringLiteral("Enter")}},
             QCoreApplication::translate("KeyHelpPanel", "kliknięcie")},
            {{{QStringLiteral("Esc")}}, QCoreApplication::translate("KeyHelpPanel", "ukryj ramkę")},
            // F1 and the main window's "?" button.
            {{{QStringLiteral("F1")}, {QStringLiteral("?")}},
             QCoreApplication::translate("KeyHelpPanel", "zasady gry")},
        },
        {
            {{{QStringLiteral("Ctrl+N")}}, QCoreApplication::translate("KeyHelpPanel", "nowa gra")},
            {{{QStringLiteral("Ctrl+Q")}}, QCoreApplication::translate("KeyHelpPanel", "zamknij")},
            {{{QStringLiteral("F11")}}, QCoreApplication::translate("KeyHelpPanel", "pełny ekran")},
            {{{QStringLiteral("F")}}, QStringLiteral("FPS")},
        },
    };

    // One answer picks glass, lines and text together, so that light text never ends up on light
    // glass.
    const bool dark = darkBackdrop();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(dark ? QColor(255, 255, 255, 60) : QColor(50, 60, 50, 80), 1));
    p.setBrush(dark ? QColor(10, 12, 32, 170) : QColor(255, 255, 255, 190));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);

    QFont headingFont = font();
    headingFont.setBold(true);
    headingFont.setPixelSize(20);
    QFont capFont = font();
    capFont.setBold(true);
    capFont.setPixelSize(12);
    QFont meaningFont = font();
    meaningFont.setPixelSize(14);
    const QFontMetrics capMetrics(capFont);

    constexpr int Pad = 10;
    constexpr int HeadingWidth = 136;
    p.setFont(headingFont);
    p.setPen(dark ? QColor(253, 207, 156) : QColor(150, 80, 20));
    p.drawText(QRect(Pad, 0, HeadingWidth - Pad, height()), Qt::AlignCenter,
               QCoreApplication::translate("KeyHelpPanel", "Klawisze"));
    p.setPen(QPen(dark ? QColor(255, 255, 255, 45) : QColor(50, 60, 50, 60), 1));
    p.drawLine(QPointF(HeadingWidth + 0.5, Pad + 4),
               QPointF(HeadingWidth + 0.5, height() - Pad - 4));

    const QColor text = dark ? QColor(240, 236, 228) : QColor(40, 44, 40);
    // In a panel 98 high this gives (98 - 20) / 4 = 19 for a row, and caps of at most 17, which
    // leaves a gap between the keys of neighbouring rows.
    const int rowHeight = (height() - 2 * Pad) / 4;
    const int capHeight = std::min(rowHeight - 2, capMetrics.height() + 8);
    // A table per column: the caps right-aligned in their own column, the meanings lined up
    // after. Each column takes the room its longest meaning needs and the rest is shared; where
    // a language's meanings are longer than the room, they are set a little smaller.
    const auto capsWidth = [&](const Entry& e) {
        // Starts at minus one gap because each cap adds a gap after itself and the last needs
        // none: two caps of 21 make -3 + 24 + 24 = 45, which is 21 + 3 + 21.
        int w = -3;
        for (const Cap& cap : e.caps)
            w += capWidth(cap, capMetrics) + 3;
        return w;
    };
    int capsColumn[2] = {0, 0};
    for (int c = 0; c < 2; ++c)
        for (const Entry& e : columns[c])
            capsColumn[c] = std::max(capsColumn[c], capsWidth(e));
    // What both columns may take together, after the heading, the padding and the gap after the
    // dividing line. For a panel 620 wide that is 620 - 136 - 20 - 8 = 456.
    const int room = width() - HeadingWidth - 2 * Pad - 8;
    int needed[2] = {0, 0};
    // Tries the meanings at 14 pixels, then smaller, and stops at the first size at which both
    // columns fit; 10 is the smallest it goes. Only the meanings shrink: the caps keep their size,
    // so capsColumn can be worked out once before the loop.
    for (; meaningFont.pixelSize() > 10; meaningFont.setPixelSize(meaningFont.pixelSize() - 1)) {
        const QFontMetrics meaningMetrics(meaningFont);
        for (int c = 0; c < 2; ++c) {
            needed[c] = 0;
            for (const Entry& e : columns[c])
                needed[c] = std::max(
                    needed[c],
                    capsColumn[c] + 8 +
                        meaningMetrics.horizontalAdvance(QStringLiteral("– ") + e.meaning) + 8);
        }
        if (needed[0] + needed[1] <= room) break;
    }
    // Two equal columns where both fit in them, as the panel was drawn first.
    const int half = (width() - HeadingWidth - 2 * Pad) / 2;
    // Example: columns needing 250 and 180 are not even, as 250 is over the half of 232. The spare
    // is 456 - 430 = 26, so they become 263 and 193, again 456 together. Taking spare - spare / 2
    // for the second column gives it the odd pixel, so none is lost in the division.
    const int spare = std::max(0, room - needed[0] - needed[1]);
    const bool even = needed[0] <= half && needed[1] <= half;
    const int columnWidth[2] = {even ? half : needed[0] + spare / 2,
                                even ? half : needed[1] + spare - spare / 2};
    // The outcome of the layout is left as a property, so that other code can ask whether the
    // current language fits without measuring again. It is fresh only after a painting; until the
    // first one it holds the true set in the constructor.
    setProperty("textsFit", needed[0] + needed[1] <= room);
    for (int c = 0; c < 2; ++c) {
        const int x = HeadingWidth + Pad + 8 + (c == 0 ? 0 : columnWidth[0]);
        for (std::size_t i = 0; i < columns[c].size(); ++i) {
            const Entry& e = columns[c][i];
            const int y = Pad + static_cast<int>(i) * rowHeight;
            // Moves the first cap right by what this row lacks against the widest one, so that
            // every row's caps end at the same place and the meanings start on one line.
            int cx = x + capsColumn[c] - capsWidth(e);
            p.setFont(capFont);
            for (const Cap& cap : e.caps) {
                const int w = capWidth(cap, capMetrics);
                drawCap(p, QRect(cx, y + (rowHeight - capHeight) / 2, w, capHeight), cap);
                cx += w + 3;
            }
            const int tx = x + capsColumn[c] + 8;
            p.setFont(meaningFont);
            p.setPen(text);
            p.drawText(QRect(tx, y, x + columnWidth[c] - tx, rowHeight),
                       Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("– ") + e.meaning);
        }
    }
}

} // namespace

TFrmSet::TFrmSet(marblix::Game& game, PictureStore& pictures, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool | Qt::FramelessWindowHint), game_(game), pictures_(pictures),
      mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("FrmSet"));
    setWindowTitle(tr("Marblix – Ustawienia"));
    setFixedSize(1024, 768);
    // Needed for the see-through parts of the background picture: without it a frameless window
    // would fill them with a solid colour.
    setAttribute(Qt::WA_TranslucentBackground);
    QFont f(QStringLiteral("Comic Sans MS"));
    f.setPixelSize(13);
    setFont(f);
    buildControls();
    // Both dialogs are stored as functions, so the owner can put others in their place. The texts
    // may carry words from a skin, such as its name, and plain text format keeps Qt from reading
    // these as markup.
    showError = [this](const QString& text) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Marblix"), text, QMessageBox::Ok,
                        this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    };
    // Expects the form clearQuestion gives: the question, an empty line, then the explanation. The
    // part before the first empty line becomes the main text and the rest the smaller one. Without
    // an empty line split is -1, left() then returns the whole text, and no explanation is set.
    // Anything but the erase button, Esc included, counts as a no.
    confirm = [this](const QString& text) {
        // Deleting cannot be undone: a warning, and keeping the scores is what Enter does.
        const qsizetype split = text.indexOf(QStringLiteral("\n\n"));
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Marblix"), text.left(split),
                        QMessageBox::NoButton, this);
        box.setTextFormat(Qt::PlainText);
        if (split >= 0) box.setInformativeText(text.mid(split + 2));
        QPushButton* erase = box.addButton(tr("Skasuj"), QMessageBox::DestructiveRole);
        QPushButton* keep = box.addButton(tr("Nie kasuj"), QMessageBox::RejectRole);
        box.setDefaultButton(keep);
        box.setEscapeButton(keep);
        box.exec();
        return box.clickedButton() == erase;
    };
}

TFrmSet::~TFrmSet() {
    // The skin's font is the game's only while its skin is applied.
    unregisterFont();
}

QImage TFrmSet::shellPicture(const QString& name) const {
    return pictures_.builtInPicture(QStringLiteral(":/images/shell/%1").arg(name));
}

// The name does three jobs: it finds the button through button(), is the start of its picture
// files' names, and is the name used in the tab order. Buttons come out without pictures;
// useBuiltInPictures gives them to whatever is registered in buttons_, so a button made without
// this method would stay bare. The hint must be marked with QT_TR_NOOP, as it is passed on
// untranslated.
TQVPngButton* TFrmSet::addButton(const QString& name, const QRect& geometry, const char* hint) {
    TQVPngButton* b = makeImageButton(this, name, geometry);
    setButtonTexts(b, "TFrmSet", hint);
    // The pictures have rounded corners and soft shadows, so the window shows around them
    // (an opaque button would fill its corners with a flat colour).
    b->setTransparent(true);
    b->setGlyphTransparent(false);
    buttons_[name] = b;
    return b;
}

// Loads this window's built-in pictures once, when they are first needed. It has to run before a
// skin is put on the window: run afterwards, it would cover the skin's pictures with the built-in
// ones. Setting builtInPending_ again makes the next call reload them, which is how a change of
// language gets through.
void TFrmSet::useBuiltInPictures() {
    if (!builtInPending_) return;
    builtInPending_ = false;
    ImageSBgn->setPicture(shellPicture(QStringLiteral("settings_background.png")));
    for (const auto& [name, b] : buttons_) {
        // The sound switch shows its state, not the pointer.
        setButtonFaces(b, [this](const QString& file) { return shellPicture(file); }, name,
                       {.over = name != QLatin1String("BtnSSound")});
    }
    SliderBallSpeed->setPictures(shellPicture(QStringLiteral("slider_ruler_h.png")),
                                 shellPicture(QStringLiteral("slider_thumb_h.png")),
                                 shellPicture(QStringLiteral("slider_ruler_v.png")),
                                 shellPicture(QStringLiteral("slider_thumb_v.png")));
    SkinScreenShot->setPicture(shellPicture(QStringLiteral("SkinScreenShot.png")));
    showBallSetPreviews();
}

// Gives null for a name that addButton never registered. Several callers here use the result
// unchecked, so a renamed button must be renamed in them as well.
TQVPngButton* TFrmSet::button(const QString& name) const {
    auto it = buttons_.find(name);
    return it == buttons_.end() ? nullptr : it->second;
}

void TFrmSet::buildControls() {
    // Made before the other controls because sibling widgets stack in the order they are created:
    // the background has to lie beneath them.
    ImageSBgn = new TImage(this);
    ImageSBgn->setObjectName(QStringLiteral("ImageSBgn"));
    ImageSBgn->setGeometry(0, 0, 1024, 768);
    // Presses go through to the window, which drags the window group.
    ImageSBgn->setAttribute(Qt::WA_TransparentForMouseEvents);

    TQVPngButton* sound = addButton(QStringLiteral("BtnSSound"), {33, 560, 118, 130},
                                    QT_TR_NOOP("Dźwięk włączony / wyłączony"));
    sound->setButtonStyle(TQVPngButton::btSpeed);
    sound->setDown(true);
    connect(sound, &TQVPngButton::clicked, this,
            [this, sound] { game_.setSoundOn(sound->isDown()); });

    SliderBallSpeed = new ImageSlider(this);
    SliderBallSpeed->setObjectName(QStringLiteral("SliderBallSpeed"));
    setAccessibleRole(this, QAccessible::Window);
    setAccessibleRole(SliderBallSpeed, QAccessible::Slider);
    SliderBallSpeed->setGeometry(42, 284, 190, 51);
    SliderBallSpeed->setMinimum(0);
    SliderBallSpeed->setMaximum(10);
    // The starting value is set before valueChanged is connected, so building the window does not
    // overwrite the ball speed the game already holds. syncFromGame brings the real value later.
    SliderBallSpeed->setValue(7);
    SliderBallSpeed->setHint(tr("Szybkość kulek"));
    QPalette sliderPalette = SliderBallSpeed->palette();
    sliderPalette.setColor(QPalette::WindowText, QColor(253, 207, 156));
    SliderBallSpeed->setPalette(sliderPalette);
    connect(SliderBallSpeed, &ImageSlider::valueChanged, this,
            [this](int value) { game_.setBallSpeed(value); });

    BallsList = new QComboBox(this);
    BallsList->setObjectName(QStringLiteral("BallsList"));
    BallsList->setGeometry(272, 295, 205, 25);
    BallsList->setIconSize(QSize(90, 15));
    BallsList->setToolTip(tr("Wybierz kulki"));
    BallsList->setCursor(Qt::PointingHandCursor);
    // The activated signal comes only from the player's own choice, not from setCurrentIndex. So
    // filling the list or restoring a saved choice starts nothing here, and the true passed on
    // means that errors are shown to someone who is waiting for a result. SkinList works the same
    // way.
    connect(BallsList, &QComboBox::activated, this, [this] { BallsListChange(true); });

    SkinList = new QComboBox(this);
    SkinList->setObjectName(QStringLiteral("SkinList"));
    SkinList->setGeometry(347, 409, 149, 23);
    SkinList->setToolTip(tr("Wybierz skórkę"));
    SkinList->setCursor(Qt::PointingHandCursor);
    connect(SkinList, &QComboBox::activated, this, [this] { SkinListChange(true); });

    SkinScreenShot = new TImage(this);
    SkinScreenShot->setObjectName(QStringLiteral("SkinScreenShot"));
    SkinScreenShot->setGeometry(291, 461, 205, 137);
    SkinScreenShot->setStretch(true);
    SkinScreenShot->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Under the title, clear of the panels of every shipped skin; a skin may move it by name.
    KeyHelp = new KeyHelpPanel(this, ImageSBgn);
    KeyHelp->setObjectName(QStringLiteral("KeyHelp"));
    KeyHelp->setProperty("skinKind", QStringLiteral("label")); // Left, Top, Visible and the font
    KeyHelp->setGeometry(202, 128, 620, 98);

    TQVPngButton* grafik = addButton(QStringLiteral("BtnSGrafikError"), {33, 690, 274, 63},
                                     QT_TR_NOOP("Włącz, jeśli znikające kulki migają"));
    grafik->setButtonStyle(TQVPngButton::btSpeed);
    grafik->setTransparent(true);
    grafik->setGlyphTransparent(true);
    setButtonTexts(grafik, "TFrmSet", nullptr, QT_TR_NOOP("Problem z Grafiką!"));
    connect(grafik, &TQVPngButton::clicked, this,
            [this, grafik] { game_.setGrafikError(grafik->isDown()); });

    const struct {
        const char* name;
        QRect geometry;
        int colours;
        const char* hint;
    } clears[] = {
        {"BtnSClearScore7",
         {48, 386, 181, 25},
         7,
         QT_TR_NOOP("Kasuj wyniki gry na 7 kolorów kulek")},
        {"BtnSClearScore5",
         {48, 415, 181, 25},
         5,
         QT_TR_NOOP("Kasuj wyniki gry na 5 kolorów kulek")},
        {"BtnSClearScore3",
         {48, 444, 181, 26},
         3,
         QT_TR_NOOP("Kasuj wyniki gry na 3 kolory kulek")},
        {"BtnSClearScoreALL", {48, 474, 181, 25}, 0, QT_TR_NOOP("Kasuj wszystkie wyniki")},
    };
    for (const auto& c : clears) {
        TQVPngButton* b = addButton(QString::fromLatin1(c.name), c.geometry, c.hint);
        // Copied out because the handler runs long after this local table is gone. Zero stands for
        // the scores of every level.
        const int colours = c.colours;
        connect(b, &TQVPngButton::clicked, this, [this, colours] {
            if (colours == 0)
                KasujWszystkieWyniki1Click();
            else
                WyborMenuKasuj(colours);
        });
    }
    button(QStringLiteral("BtnSClearScore5"))->setTransparent(true);
    button(QStringLiteral("BtnSClearScore5"))->setGlyphTransparent(true);

    TQVPngButton* send = addButton(QStringLiteral("BtnSendScore"), {18, 503, 230, 48},
                                   QT_TR_NOOP("Wyślij swoje najlepsze wyniki"));
    setButtonTexts(send, "TFrmSet", nullptr,
                   QT_TR_NOOP("Wyślij moje wyniki na Top Liste Internetową!"));
    send->setCursor(Qt::ArrowCursor);
    connect(send, &TQVPngButton::clicked, this, &TFrmSet::sendScoreRequested);

    connect(
        addButton(QStringLiteral("BtnSInfo"), {595, 440, 264, 32}, QT_TR_NOOP("O grze Marblix")),
        &TQVPngButton::clicked, this, [this] {
            // Checked at the click, not when connecting, because the owner may set these functions
            // after the window has been built.
            if (showInfo) showInfo();
        });
    connect(addButton(QStringLiteral("BtnSHide"), {760, 560, 250, 130},
                      QT_TR_NOOP("Schowaj się bo idzie szef !")),
            &TQVPngButton::clicked, this, [this] {
                if (hideGame) hideGame();
            });
    connect(addButton(QStringLiteral("BtnSSave"), {572, 560, 178, 130},
                      QT_TR_NOOP("Gotowe - wracam do gry")),
            &TQVPngButton::clicked, this, &QWidget::close);
    connect(addButton(QStringLiteral("BtnSClose"), {969, 16, 33, 35}), &TQVPngButton::clicked, this,
            &QWidget::close);
    // The order matters: buildLanguageChoice ends by naming the slider, both lists and the close
    // button for screen readers, so they must exist by now, and setUpKeyboard in turn needs the
    // language list.
    buildLanguageChoice();
    setUpKeyboard();
}

// The keyboard alone: Tab in reading order (the close button at the top, then the left
// column, the middle one and the right one, each from the top), Escape closes the window.
void TFrmSet::setUpKeyboard() {
    setAccessibleRole(KeyHelp, QAccessible::StaticText);
    // The spoken name contains the value, so it has to be renewed at each move. showLanguageTexts
    // sets the same wording when the language changes; the two must stay alike.
    connect(SliderBallSpeed, &ImageSlider::valueChanged, this, [this](int value) {
        SliderBallSpeed->setAccessibleName(tr("Szybkość kulek: %1").arg(value));
    });
    for (QWidget* w : {static_cast<QWidget*>(SliderBallSpeed), static_cast<QWidget*>(BallsList),
                       static_cast<QWidget*>(SkinList), static_cast<QWidget*>(LanguageList)})
        markKeyboardFocus(w);
    setTabOrderOf(this, {QStringLiteral("BtnSClose"), QStringLiteral("SliderBallSpeed"),
                         QStringLiteral("BtnSClearScore7"), QStringLiteral("BtnSClearScore5"),
                         QStringLiteral("BtnSClearScore3"), QStringLiteral("BtnSClearScoreALL"),
                         QStringLiteral("BtnSendScore"), QStringLiteral("BtnSSound"),
                         QStringLiteral("BtnSGrafikError"), QStringLiteral("BallsList"),
                         QStringLiteral("SkinList"), QStringLiteral("BtnSInfo"),
                         QStringLiteral("LanguageList"), QStringLiteral("BtnSSave"),
                         QStringLiteral("BtnSHide")});
    onWindowKey(this, Qt::Key_Escape, [this] { close(); });
}

// Finds the picture control a skin addresses by this name, or makes one filling the window. The
// initial picture and the overlay flag count only when it is made; later calls get the existing
// control as it is. The name must not belong to another kind of control, for the cast then gives
// null and callers here use the result directly.
TImage* TFrmSet::pictureSlot(QWidget* window, const QString& name, const QImage& initial,
                             bool overlay) {
    // The search goes through nested children, and tool windows such as this one are children of
    // the main window. The windowOf test keeps it from returning a control of another window that
    // has the same name.
    for (QWidget* w : ScaledStage::controlsOf(window)->findChildren<QWidget*>())
        if (ScaledStage::windowOf(w) == window &&
            w->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return qobject_cast<TImage*>(w);
    // A scaled window keeps its controls, at its drawn size, in its stage.
    QWidget* controls = ScaledStage::controlsOf(window);
    auto* slot = new TImage(controls);
    slot->setObjectName(name);
    slot->setGeometry(0, 0, controls->width(), controls->height());
    slot->setPicture(initial);
    slot->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A slot that is no overlay stays hidden: it only holds the picture a skin gives it, and its
    // pictureChanged signal carries that picture on. An overlay shows itself once it has a picture
    // and hides again when the picture is taken away. Being lowered, it covers the window's own
    // painting but not the controls.
    slot->hide();
    if (overlay) {
        // The window paints its own built-in background; a skin's picture covers it.
        connect(slot, &TImage::pictureChanged, slot, [slot](const QImage& picture) {
            slot->setVisible(!picture.isNull());
            slot->lower();
        });
    }
    return slot;
}

// Has to come before FormCreate, which asks these hooks for the built-in ball picture. Each hook
// may be empty and is tested before use.
void TFrmSet::attachMainWindow(MainWindowHooks hooks) {
    main_ = std::move(hooks);
    QWidget* w = main_.window;
    if (!w) return;
    for (const char* name : {"ImageBgn", "ImageQuad", "ImageStart"}) {
        const QString n = QString::fromLatin1(name);
        TImage* slot = pictureSlot(w, n, main_.picture ? main_.picture(n) : QImage(), false);
        // A picture set by a skin goes through the slot to the main window, then the window's own
        // copy is read back. Equal cache keys mean both already share one image, so nothing is
        // written back and the exchange ends. A copy of another size is not taken over, since it
        // would no longer be the skin's picture.
        connect(slot, &TImage::pictureChanged, this, [this, n, slot](const QImage& picture) {
            if (main_.setPicture) main_.setPicture(n, picture);
            // The main window may keep the picture converted to the form it paints fastest;
            // the slot then holds that copy too, so no picture is kept twice.
            const QImage kept = main_.picture ? main_.picture(n) : QImage();
            if (!kept.isNull() && kept.cacheKey() != picture.cacheKey() &&
                kept.size() == picture.size())
                slot->setPicture(kept);
        });
    }
    w->installEventFilter(new LanguageWatch(this, [this] { showPicturesInLanguage(); }));
    // The playing-area frame is no control of its own on this window; a skin reaches it by
    // its name all the same.
    if (!w->findChild<QObject*>(QStringLiteral("Board"), Qt::FindDirectChildrenOnly)) {
        auto* board = new QObject(w);
        board->setObjectName(QStringLiteral("Board"));
        board->setProperty(SkinKindProperty, QStringLiteral("bevel"));
    }
}

void TFrmSet::attachPlayerWindow(QWidget* window, std::function<void()> refreshNames) {
    playerWindow_ = window;
    refreshNames_ = std::move(refreshNames);
    if (!window) return;
    // The slot must exist before the skin is applied below, or the skin's background for this
    // window would find nothing by that name.
    pictureSlot(window, QStringLiteral("ImageUBgn"), QImage(), true);
    // A window that arrives after a skin was chosen is dressed in it at once. As on a
    // player's load, a fault in the skin leaves the window as far as it got.
    QString ignored;
    WczytajSkorke(window, &ignored);
}

// Items are told apart by their data, not by position or shown title: the built-in set takes its
// picture from the main window, the others are looked up by name in ballSets_. Each preview is
// fitted into the icon size with its proportions kept, so in 90 by 15 a picture of 180 by 60
// becomes 45 by 15.
void TFrmSet::showBallSetPreviews() {
    const QImage builtIn = main_.picture ? main_.picture(QStringLiteral("ImageStart")) : QImage();
    for (int i = 0; i < BallsList->count(); ++i) {
        const QString name = BallsList->itemData(i).toString();
        QImage preview;
        if (BallsList->itemData(i).toString() == BuiltInBalls) {
            preview = ballSetPreview(builtIn);
        } else {
            for (const BallSetEntry& set : ballSets_)
                if (set.name == name) preview = ballSetPreview(set.path);
        }
        if (preview.isNull()) continue; // damaged after its header: it says so when chosen
        const QImage icon =
            preview.scaled(BallsList->iconSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        BallsList->setItemIcon(i, QIcon(QPixmap::fromImage(icon)));
    }
}

// Meant to run once: the skin list is cleared first, but the ball sets are added to what BallsList
// already holds. The built-in set is listed only when the main window can supply its picture, so
// index 0 is not certain to be it.
void TFrmSet::FormCreate(const QStringList& roots) {
    game_.resetMessages();

    const QImage builtIn = main_.picture ? main_.picture(QStringLiteral("ImageStart")) : QImage();
    if (!builtIn.isNull()) {
        BallsList->addItem(tr("WBUDOWANE"), BuiltInBalls);
        BallsList->setCurrentIndex(0);
    }

    SkinList->clear();
    // The items keep the order of skins_, because WczytajSkorke uses the list's index directly as
    // an index into skins_. Sorting or filtering one without the other would apply the wrong skin.
    skins_ = findSkins(roots);
    for (const SkinEntry& skin : skins_)
        SkinList->addItem(skin.name);
    // A combo box selects the first item added to it when it was empty. Going back to -1 states
    // that no skin is chosen.
    SkinList->setCurrentIndex(-1);

    ballSets_ = findBallSets(roots);
    // A set is shown by its name alone; the item keeps its file's name, which finds it.
    for (const BallSetEntry& set : ballSets_)
        BallsList->addItem(ballSetTitle(set.name), set.name);
    if (!builtInPending_) showBallSetPreviews(); // already shown
    syncFromGame();
}

// Copies the game's state to the controls, the reverse of the click handlers. The game's values
// win, so anything that changes them elsewhere is seen here at the next opening.
void TFrmSet::syncFromGame() {
    TQVPngButton* sound = button(QStringLiteral("BtnSSound"));
    if (sound->isDown() != game_.state().SoundOn) sound->setDown(game_.state().SoundOn);
    TQVPngButton* grafik = button(QStringLiteral("BtnSGrafikError"));
    if (grafik->isDown() != game_.state().GrafikError) grafik->setDown(game_.state().GrafikError);
    SliderBallSpeed->setValue(game_.state().SliderBallSpeed);
}

// The built-in pictures go on first, then a skin that was chosen while the window was hidden, and
// only then is the window shown, so the player does not see it change. The skin gets a fresh
// budget, since the one used for the other windows may be partly spent.
void TFrmSet::BtnSettingClick() {
    useBuiltInPictures();
    if (skinPending_) {
        skinPending_ = false;
        skinBudget_ = {};
        QString ignored; // a player's load reports no skin errors
        WczytajSkorke(this, &ignored);
    }
    if (mainWindow_) move(mainWindow_->pos());
    syncFromGame();
    show();
    raise();
    activateWindow();
}

void TFrmSet::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Closed by the player (not minimised with the game): the keyboard goes back to the main
    // window, which a window manager may otherwise leave inactive.
    if (!event->spontaneous() && mainWindow_ && mainWindow_->isVisible() &&
        !mainWindow_->isMinimized())
        mainWindow_->activateWindow();
}

void TFrmSet::report(bool reportErrors, const QString& text) {
    if (reportErrors && showError) showError(text);
}

// An id of -1 means that no font is registered, so a second call does nothing.
void TFrmSet::unregisterFont() {
    if (fontId_ >= 0) QFontDatabase::removeApplicationFont(fontId_);
    fontId_ = -1;
}

// The skin's font, when it ships one: a regular file inside the skin's folder, read without
// waiting on it. Anything else (a named pipe, a link that leads out, a broken font) is passed
// over, as a missing font is.
void TFrmSet::registerFont() {
    // The folder path must end in a slash, as the file name is simply joined to it. A caller has
    // to unregister the former font first, because fontId_ remembers just one.
    const QString font = findFileIgnoringCase(currentSkinFolder_ + QStringLiteral("MyFont.TTF"));
    if (font.isEmpty()) return;
    // Canonical paths have their links resolved and are empty when the file does not exist. The
    // slash added in the comparison stops a neighbour with a longer name from passing: the folder
    // /skins/Blue is no prefix match for /skins/Blue2/MyFont.TTF.
    const QString real = QFileInfo(font).canonicalFilePath();
    const QString folder = QFileInfo(currentSkinFolder_).canonicalFilePath();
    if (real.isEmpty() || folder.isEmpty() || !real.startsWith(folder + QLatin1Char('/'))) return;
    if (const std::optional<QByteArray> bytes = readRegularFile(real, MaxFontFileBytes))
        fontId_ = QFontDatabase::addApplicationFontFromData(*bytes);
}

// Dresses one window in the chosen skin. True also means there was nothing to do: no skins, none
// chosen, or no skin.all in the folder. False comes with the reason in error, and whatever was
// applied before the failing line stays. It also sets currentSkinFolder_, whose being empty is how
// showPicturesInLanguage recognises the built-in look.
bool TFrmSet::WczytajSkorke(QWidget* form, QString* error) {
    if (form == this) useBuiltInPictures();
    if (skins_.empty()) return true; // no skins at all
    const bool mainWindow = form == main_.window;
    // The font belongs to the whole game, so it changes only with the main window, which
    // SkinListChange dresses first. Dropping it before the early returns means that choosing no
    // skin removes it too.
    if (mainWindow) unregisterFont();
    const int index = SkinList->currentIndex();
    const bool valid = index >= 0 && index < static_cast<int>(skins_.size());
    currentSkinFolder_ = valid ? skins_[static_cast<std::size_t>(index)].folder : QString();
    const QString file = currentSkinFolder_ + QStringLiteral("skin.all");
    if (!valid || !QFileInfo(file).isFile()) return true;
    if (mainWindow) registerFont();
    QString why;
    const std::optional<QByteArray> read = readRegularFile(file, MaxSkinFileBytes, &why);
    if (!read) {
        if (error) *error = why;
        return false;
    }
    const QByteArray& bytes = *read;
    const auto lines =
        marblix::skin::decodeLines(std::string_view(bytes.constData(), bytes.size()));
    // The playing area is no widget, so its four keys come here and only alter playingArea_; the
    // game hears of them in rebuildBoard. Moving keeps the size: for an area at 10 and 100 wide,
    // Left 30 gives 30 to 130. Thus the order of the four keys in a skin does not matter.
    SkinnedWindow target(form, pictures_, currentSkinFolder_, [this](Key key, int32_t v) {
        switch (key) {
        case Key::Left:
            playingArea_.moveLeft(v);
            break;
        case Key::Top:
            playingArea_.moveTop(v);
            break;
        case Key::Width:
            playingArea_.setWidth(v);
            break;
        case Key::Height:
            playingArea_.setHeight(v);
            break;
        default:
            break;
        }
    });
    target.setBudget(&skinBudget_);
    if (mainWindow) target.setCopyPixels(main_.copyPixels);
    // A skin that fails halfway keeps the texts it set before the failing line.
    marblix::MessageTable texts = game_.state().messages;
    const auto failure =
        marblix::skin::applyLines(lines, currentSkinFolder_.toStdString(), target, texts);
    game_.setMessages(std::move(texts));
    if (!failure) return true;
    if (error)
        *error = tr("Skórka \"%1\", wiersz %2:\n%3")
                     .arg(skins_[static_cast<std::size_t>(index)].name)
                     .arg(failure->line)
                     .arg(QString::fromStdString(failure->message));
    return false;
}

void TFrmSet::rebuildBoard(bool adjust) {
    (void)adjust;
    // The frame is always derived from the playing area, so applying skins or ball sets any
    // number of times never lets the cells grow.
    game_.setPlayingArea(playingArea_.left(), playingArea_.top(), playingArea_.width(),
                         playingArea_.height());
    // Before the main window has a drawing surface, only the playing area is handed over; there is
    // nothing yet to rebuild.
    if (main_.surfaceReady && main_.surfaceReady()) game_.rebuildSurface(main_.initializeSurface);
}

// Applies the chosen skin everywhere and returns whether it got through. The first window that
// fails ends the work: later windows stay undressed, the board is not rebuilt and skinApplied is
// not sent. With rewriteNames false the player names are left as they are, which is what restoring
// a choice and changing the language ask for.
bool TFrmSet::SkinListChange(bool reportErrors, bool rewriteNames) {
    // One budget covers the windows of a single load together, so it is renewed here and not for
    // each window.
    skinBudget_ = {};
    for (QWidget* form : {main_.window, static_cast<QWidget*>(this), playerWindow_.data()}) {
        if (!form) continue;
        // Dressing a hidden settings window is put off to BtnSettingClick. A choice made in the
        // list passes reportErrors as true and dresses it at once, so that a fault in its part of
        // the skin is reported too.
        if (form == this && !reportErrors && !isVisible()) {
            skinPending_ = true; // dressed when it is next shown
            continue;
        }
        if (form == this) skinPending_ = false;
        QString error;
        if (!WczytajSkorke(form, &error)) {
            report(reportErrors, error);
            return false;
        }
    }
    rebuildBoard(true);
    game_.showHeldBonusLabels();
    if (main_.sync) main_.sync();
    if (rewriteNames && refreshNames_) refreshNames_();
    emit skinApplied();
    return true;
}

// Turns the chosen item into a path, or the built-in marker. An item whose name is no longer among
// ballSets_ changes nothing and raises no message.
void TFrmSet::BallsListChange(bool reportErrors) {
    const QString name = BallsList->currentData().toString();
    QString path = BuiltInBalls;
    if (BallsList->currentData().toString() != BuiltInBalls) {
        path.clear();
        for (const BallSetEntry& set : ballSets_)
            if (set.name == name) path = set.path;
        if (path.isEmpty()) return;
    }
    QString error;
    if (!WybGrafChange(path, &error)) report(reportErrors, error);
}

// Loads a strip and has the main window cut it into balls. A file that has vanished counts as
// success with nothing changed. If loading or cutting fails, it returns before the board is
// touched. After a cut the surface is rebuilt first, then the game and the main window are told,
// so that they draw with the new balls.
bool TFrmSet::WybGrafChange(const QString& path, QString* error) {
    QImage strip;
    if (path == BuiltInBalls) {
        strip = opaqueStrip(main_.picture ? main_.picture(QStringLiteral("ImageStart")) : QImage());
    } else {
        if (!QFileInfo(path).isFile()) return true; // gone since the list was made: nothing
        strip = loadBallStrip(path, error);
        if (strip.isNull()) return false;
    }
    if (!main_.cutBalls || !main_.cutBalls(strip)) {
        if (error) *error = QStringLiteral("\"%1\" is not a ball set.").arg(path);
        return false;
    }
    rebuildBoard(false);
    game_.ballSetChanged();
    if (main_.ballsChanged) main_.ballsChanged();
    if (main_.sync) main_.sync();
    return true;
}

int TFrmSet::skinIndex() const {
    return SkinList->currentIndex();
}

// Restores a choice kept as skinIndex(). An index out of range, such as one saved when more skins
// were installed, selects none. Changing the index in code sends no activated signal, hence the
// direct call, with errors kept quiet.
void TFrmSet::applySkin(int index) {
    SkinList->setCurrentIndex(index >= 0 && index < SkinList->count() ? index : -1);
    SkinListChange(false, false);
}

int TFrmSet::ballsIndex() const {
    return BallsList->currentIndex();
}

// Unlike applySkin, an index out of range is ignored and the current set stays.
void TFrmSet::applyBalls(int index) {
    if (index < 0 || index >= BallsList->count()) return;
    BallsList->setCurrentIndex(index);
    BallsListChange(false);
}

// Puts the question and its explanation on either side of an empty line, the place where confirm
// splits them. The values 7, 5 and 3 name a level; the 0 passed by KasujWszystkieWyniki1Click
// falls to the default and asks about the whole table.
QString TFrmSet::clearQuestion(int colours) const {
    const QString player = QString::fromStdString(game_.state().BtnListOne.Caption);
    QString question;
    switch (colours) {
    case 7:
        question = tr("Skasować wyniki gracza %1 z poziomu normalnego (7 kolorów kulek)?");
        break;
    case 5:
        question = tr("Skasować wyniki gracza %1 z poziomu treningowego (5 kolorów kulek)?");
        break;
    case 3:
        question = tr("Skasować wyniki gracza %1 z poziomu dla dzieci (3 kolory kulek)?");
        break;
    default:
        return tr("Skasować wszystkie wyniki gracza %1?").arg(player) + QStringLiteral("\n\n") +
               tr("Zniknie cała jego tabela dziesięciu najlepszych wyników, ze wszystkich "
                  "poziomów. Tego nie da się cofnąć.");
    }
    return question.arg(player) + QStringLiteral("\n\n") +
           tr("Wyniki z pozostałych poziomów zostają. Tego nie da się cofnąć.");
}

// Without a confirm function nothing is deleted: a missing question counts as a no. The deleting
// itself is left to the owner's function, and the main window is synced afterwards so that it does
// not go on showing the old scores.
void TFrmSet::KasujWszystkieWyniki1Click() {
    if (!confirm || !confirm(clearQuestion(0))) return;
    if (clearAllScores) clearAllScores();
    if (main_.sync) main_.sync();
}

void TFrmSet::WyborMenuKasuj(int colours) {
    if (!confirm || !confirm(clearQuestion(colours))) return;
    if (clearScores) clearScores(colours);
    if (main_.sync) main_.sync();
}

// Run by the watch on the main window when the language has changed. With a skin in use it is
// simply applied again; the rest of the method serves the built-in look, whose pictures exist in
// variants for some languages.
void TFrmSet::showPicturesInLanguage() {
    if (!currentSkinFolder_.isEmpty()) {
        SkinListChange(false, false);
        return;
    }
    // The built-in look: the buttons whose pictures carry words, and the backgrounds.
    const auto relabel = [this](QWidget* window, const QString& folder) {
        if (!window) return;
        // The file name is the folder plus the button's name: a button called BtnX in the main
        // window reads :/images/main/BtnX_up.png. The variant of the "up" picture decides for the
        // whole button; one without it carries no words and keeps its pictures.
        for (TQVPngButton* b : ScaledStage::controlsOf(window)->findChildren<TQVPngButton*>()) {
            const QString prefix = folder + b->objectName();
            if (ScaledStage::windowOf(b) != window ||
                !PictureStore::hasLanguageVariant(prefix + QStringLiteral("_up.png")))
                continue;
            const QImage up = pictures_.builtInPicture(prefix + QStringLiteral("_up.png"));
            b->setGlyphUp(up);
            b->setGlyphDown(pictures_.builtInPicture(prefix + QStringLiteral("_down.png")));
            // The over and disabled faces are replaced only where the button already has them, so
            // a button made without one does not gain it. A missing disabled picture falls back to
            // the new "up" one, since the old face would still carry the former language.
            if (!b->glyphOver().isNull())
                b->setGlyphOver(pictures_.builtInPicture(prefix + QStringLiteral("_over.png")));
            if (!b->glyphDisable().isNull()) {
                const QImage own =
                    pictures_.builtInPicture(prefix + QStringLiteral("_disabled.png"));
                b->setGlyphDisable(own.isNull() ? up : own);
            }
        }
    };
    relabel(main_.window, QStringLiteral(":/images/main/"));
    relabel(playerWindow_, QStringLiteral(":/images/players/"));
    if (main_.window)
        pictureSlot(main_.window, QStringLiteral("ImageBgn"), QImage(), false)
            ->setPicture(pictures_.builtInPicture(QStringLiteral(":/images/main/background.png")));
    // The player window paints its own background; the slot a skin fills covers it.
    if (playerWindow_)
        pictureSlot(playerWindow_, QStringLiteral("ImageUBgn"), QImage(), true)
            ->setPicture(
                pictures_.builtInPicture(QStringLiteral(":/images/players/background.png")));
    // Raising the flag again makes useBuiltInPictures load everything anew. If the window was
    // never opened the flag is still up, and the first opening will load the pictures in the new
    // language anyway.
    if (!builtInPending_) {
        builtInPending_ = true;
        useBuiltInPictures();
    }
    rebuildBoard(false);
}
