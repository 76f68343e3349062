#include "app/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>
#include <QtMath>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "app/bonus_hints.h"
#include "app/score_widgets.h"
#include "components/end_game_question.h"
#include "components/image_button.h"
#include "components/picture_store.h"
#include "components/plain_text.h"
#include "components/qvpngbutton.h"
#include "components/scaled_stage.h"
#include "players/online_client.h"
#include "players/player_session.h"
#include "players/player_window.h"
#include "render/board_widget.h"
#include "shell/settings_window.h"
#include "shell/window_group.h"

using marblix::ButtonModel;

namespace {

Qt::CursorShape cursorShape(marblix::CursorKind kind) {
    switch (kind) {
    case marblix::CursorKind::Hand:
        return Qt::PointingHandCursor;
    case marblix::CursorKind::SizeAll:
        return Qt::SizeAllCursor;
    case marblix::CursorKind::No:
        return Qt::ForbiddenCursor;
    case marblix::CursorKind::Cross:
        return Qt::CrossCursor;
    case marblix::CursorKind::Default:
        break;
    }
    return Qt::ArrowCursor;
}

TQVPngButton::TButtonStyle buttonStyle(marblix::ButtonStyle style) {
    switch (style) {
    case marblix::ButtonStyle::btFlat:
        return TQVPngButton::btFlat;
    case marblix::ButtonStyle::btSpeed:
        return TQVPngButton::btSpeed;
    case marblix::ButtonStyle::btSpeedFlat:
        return TQVPngButton::btSpeedFlat;
    case marblix::ButtonStyle::btNormal:
        break;
    }
    return TQVPngButton::btNormal;
}

// A caption the button draws itself in the room its picture leaves beside the icon.
void showCaptionBesideIcon(TQVPngButton* b, const QMargins& icon) {
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setBold(true);
    font.setPixelSize(12);
    b->setFont(font);
    b->setFontColor(QColor(60, 30, 10));
    b->setTextPosition(TQVPngButton::tpOnGlyph);
    b->setCaptionInsets(icon);
}

// The clock's "m:ss" in a button's caption.
bool isClockText(const std::string& caption) {
    const auto colon = caption.find(':');
    if (colon == std::string::npos || colon == 0 || caption.size() != colon + 3) return false;
    for (std::size_t i = 0; i < caption.size(); ++i)
        if (i != colon && (caption[i] < '0' || caption[i] > '9')) return false;
    return true;
}

bool isModifierKey(int key) {
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

} // namespace

TForm1::TForm1(PictureStore& pictures, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint), pictures_(pictures),
      game_(*this, gameClock_, random_) {
    wallClock_.setAfterAdvance([this] { afterAdvance(); });
    setFixedSize(1024, 768);
    // The mask cut from the background gives the window its shape; an opaque window paints
    // much faster than one blended with the desktop.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    // The controls first: their small pictures are decoded here while the start-up worker
    // decodes the background.
    buildControls();
    background_ = picture(QStringLiteral("background.png"));
    tile_ = picture(QStringLiteral("tile.png"));
    previewSlot_ = picture(QStringLiteral("preview_slot.png"));
    qApp->installEventFilter(this);
    addShortcuts(this);
}

TForm1::~TForm1() = default;

QImage TForm1::picture(const QString& name) const {
    return pictures_.builtInPicture(QStringLiteral(":/images/main/%1").arg(name));
}

TQVPngButton* TForm1::addButton(const QString& name, const QRect& geometry, const char* hint,
                                const char* caption) {
    TQVPngButton* b = makeImageButton(this, name, geometry);
    setButtonTexts(b, "TForm1", hint, caption);
    setButtonFaces(b, [this](const QString& file) { return picture(file); }, name,
                   {.disabled = ButtonFaces::Disabled::Own});
    buttons_[name] = b;
    return b;
}

TQVPngButton* TForm1::button(const QString& name) const {
    auto it = buttons_.find(name);
    return it == buttons_.end() ? nullptr : it->second;
}

void TForm1::buildControls() {
    // The board surface lies under everything else it shares room with.
    board_ = new BoardWidget(game_, this);
    board_->setGeometry(game_.state().BoardLeft, game_.state().BoardTop, game_.state().BoardWidth,
                        game_.state().BoardHeight);
    board_->hide();
    connect(board_, &BoardWidget::clickHandled, this, &TForm1::syncFromModel);
    connect(board_, &BoardWidget::framePresented, this, [this] { announceNews(); });
    connect(board_, &BoardWidget::playoutFinished, this, &TForm1::afterPlayout);
    wallClock_.setHoldWhile([this] { return wallClockHeld_ || board_->playingOut(); });

    for (int i = 0; i < 3; ++i) {
        const QString name = QStringLiteral("KNew%1").arg(i + 1);
        static constexpr int lefts[] = {32, 87, 141};
        TQVPngButton* b = makeImageButton(this, name, {lefts[i], 159, 50, 50});
        b->setCursor(Qt::ArrowCursor);
        buttons_[name] = b;
    }

    punkty_ = new ScoreLabel(this);
    punkty_->setGeometry(48, 294, 128, 30);
    // The clock of a timed game has a place of its own, clear of the bonus panel.
    clock_ = new ClockLabel(this);
    clock_->setObjectName(QStringLiteral("LClock"));
    clock_->setGeometry(36, 28, 200, 40);

    addButton(QStringLiteral("BtnRestart"), {880, 520, 140, 90}, QT_TR_NOOP("Gram od nowa !"),
              QT_TR_NOOP("Restart"));
    addButton(QStringLiteral("BtnUserChange"), {740, 480, 140, 100}, QT_TR_NOOP("Teraz Ty zagraj"),
              QT_TR_NOOP("Zmień Gracza"));
    addButton(QStringLiteral("BtnHide2"), {742, 609, 268, 111},
              QT_TR_NOOP("Schowaj się bo idzie szef !"), QT_TR_NOOP("Schowaj"));
    addButton(QStringLiteral("BtnHide"), {881, 16, 34, 35},
              QT_TR_NOOP("Schowaj się bo idzie szef !"));
    addButton(QStringLiteral("BtnFullscreen"), {923, 16, 36, 35},
              QT_TR_NOOP("Obraz na całym ekranie"));
    addButton(QStringLiteral("BtnClose"), {969, 16, 33, 35}, QT_TR_NOOP("Wyłącz gre :-("));
    // The rules, left of the window buttons, clear of the title and the bonus panel.
    addButton(QStringLiteral("BtnHelp"), {835, 16, 34, 35}, QT_TR_NOOP("Zasady gry (F1)"));
    addButton(QStringLiteral("BtnSetting"), {212, 671, 182, 49}, QT_TR_NOOP("Zmień ustawienia gry"),
              QT_TR_NOOP("Ustawienia"));

    struct Bonus {
        const char* name;
        QRect geometry;
        const char* hint;
    };
    const Bonus bonuses[] = {
        {"Bonus1",
         {810, 196, 54, 19},
         QT_TR_NOOP(
             "Bonus losowy:\r\n? małe szanse na dobry bonus\r\n?? szanse 50/50\r\n??? duże szanse "
             "na dobry bonus!")},
        {"BonusBomba",
         {901, 196, 47, 19},
         QT_TR_NOOP("Kasuj po bokach, w górze i w dół\r\nwylosowany kolor!")},
        {"Bonus2", {810, 241, 152, 16}, QT_TR_NOOP("Zmień nadchodzące kolory!")},
        {"Bonus3", {810, 269, 152, 15}, QT_TR_NOOP("Wykonaj dwa ruchy!")},
        {"Bonus9", {810, 294, 152, 16}, QT_TR_NOOP("Cofnij ostatni ruch")},
        {"Bonus7",
         {810, 319, 152, 20},
         QT_TR_NOOP("Usuń wszystkie kulki \r\no podanym kolorze z planszy!")},
        {"Bonus5", {842, 354, 86, 16}, QT_TR_NOOP("Skasuj jedną dowolną kulkę")},
        {"Bonus4", {810, 378, 152, 15}, QT_TR_NOOP("Wszystkie zdobywane punkty mnożone przez 3!")},
        {"Bonus6", {809, 402, 152, 16}, QT_TR_NOOP("4 kulki wystarczą do zniknięcia")},
        {"Bonus8", {811, 427, 151, 17}, QT_TR_NOOP("Kulka \"czarna\" zastępuje\r\ndowolną kulkę")},
        {"SuperBonus", {810, 456, 152, 16}, QT_TR_NOOP("Wszystkie bonusy!")},
    };
    for (const Bonus& b : bonuses) {
        TQVPngButton* button = addButton(QString::fromLatin1(b.name), b.geometry, b.hint);
        button->setEnabled(false);
    }
    button(QStringLiteral("BonusBomba"))->setButtonStyle(TQVPngButton::btSpeed);
    // The chance level or the clock, and the bomb points, are the buttons' own captions,
    // drawn in the room their pictures leave beside the icon: a skin that moves, resizes,
    // recolours or re-fonts a button takes its caption along.
    for (const char* name : {"Bonus1", "BonusBomba"})
        showCaptionBesideIcon(button(QString::fromLatin1(name)), QMargins(17, 0, 2, 0));

    panelLabels_["LBonus4"] = makePanelLabel(this, {936, 373, 46, 21});
    panelLabels_["LBonus6"] = makePanelLabel(this, {936, 396, 46, 21});
    panelLabels_["LBonus8"] = makePanelLabel(this, {936, 423, 46, 21});
    panelLabels_["LBonus5"] = makePanelLabel(this, {952, 349, 18, 21});
    imageBonus7_ = new QLabel(this);
    imageBonus7_->setGeometry(940, 313, 34, 34);
    imageBonus7_->setScaledContents(true);
    imageBonus7_->hide();
    imageBonusBomba_ = new QLabel(this);
    imageBonusBomba_->setGeometry(960, 193, 25, 25);
    imageBonusBomba_->setScaledContents(true);
    imageBonusBomba_->hide();
    noBonuses_ = new NoBonusPanel(this);
    noBonuses_->setObjectName(QStringLiteral("NoBonusPanel"));

    const struct {
        const char* name;
        QRect geometry;
        const char* hint;
        int level;
    } levels[] = {
        {"BtnLevel1",
         {128, 696, 31, 30},
         QT_TR_NOOP("Poziom normalny (7 kolorów kulek, bonusy)"),
         0},
        {"BtnLevel2",
         {91, 696, 34, 31},
         QT_TR_NOOP("Poziom treningowy (5 kolorów kulek, gra 10 minut)"),
         1},
        {"BtnLevel3",
         {58, 696, 31, 30},
         QT_TR_NOOP("Poziom dla dzieci (3 kolory kulek, brak bonusów)"),
         2},
    };
    for (const auto& l : levels) {
        TQVPngButton* b = addButton(QString::fromLatin1(l.name), l.geometry, l.hint);
        b->setButtonStyle(TQVPngButton::btSpeed);
    }

    const struct {
        const char* name;
        int left;
        int tag;
    } views[] = {{"BtnListOnline", 13, 1}, {"BtnListALL", 78, 2}, {"BtnListOne", 143, 3}};
    for (const auto& v : views) {
        TQVPngButton* b = addButton(QString::fromLatin1(v.name), {v.left, 384, 60, 26}, nullptr);
        b->setButtonStyle(TQVPngButton::btSpeed);
        b->setTag(v.tag);
    }
    // The One view is the current player's: the button shows the name beside its icon.
    TQVPngButton* one = button(QStringLiteral("BtnListOne"));
    showCaptionBesideIcon(one, QMargins(19, 0, 2, 0));
    one->setFontColor(QColor(255, 236, 200));
    scoreList_ = new ScoreListWidget(game_, this);
    scoreList_->setGeometry(13, 413, 190, 230);
    lonline_ = makePanelLabel(this, {13, 646, 190, 20});

    // The game's own buttons: a press may play a sound, a click runs the game's handler; a
    // speed button's down state then follows the game, never the widget's own toggle.
    std::vector<QString> gameButtons = {QStringLiteral("BtnRestart")};
    for (const ButtonModel* m : game_.bonusAndLevelButtons())
        gameButtons.push_back(QString::fromLatin1(m->name.data(), m->name.size()));
    for (const QString& name : gameButtons) {
        TQVPngButton* b = button(name);
        const std::string key = name.toStdString();
        connect(b, &TQVPngButton::mouseDown, this, [this, key](Qt::MouseButton which) {
            if (which == Qt::LeftButton && !inputBlocked_) game_.mouseDownButton(key);
        });
        // A new game or another level throws the game away: one worth keeping is not lost to
        // a slip of the hand without a question.
        const bool endsGame = key == "BtnRestart" || key.rfind("BtnLevel", 0) == 0;
        connect(b, &TQVPngButton::clicked, this, [this, key, endsGame] {
            if (endsGame && game_.mainEnabled() && game_.worthKeeping() && !askToEndGame(this)) {
                syncFromModel();
                return;
            }
            game_.pressButton(key);
            syncFromModel();
        });
    }
    connect(button(QStringLiteral("BtnClose")), &TQVPngButton::clicked, this, &QWidget::close);
    // The hide, full-screen and settings buttons: attachShell.
    setUpAccessibility();
}

void TForm1::FormCreate() {
    setWindowTitle(QString::fromStdString(game_.applicationTitle()));
    QApplication::setApplicationDisplayName(QString());
    // MARBLIX_SEED replays a game exactly (benchmarks, bug reports); otherwise the clock.
    bool seeded = false;
    const uint seed = qEnvironmentVariable("MARBLIX_SEED").toUInt(&seeded);
    random_.seed(seeded ? seed : static_cast<uint32_t>(QDateTime::currentMSecsSinceEpoch()));
    BallPictures& balls = board_->balls();
    balls.cut(picture(QStringLiteral("balls.png")));
    game_.FormCreate();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }
    syncFromModel();
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) showButtonTexts(this);
    QWidget::changeEvent(event);
}

void TForm1::afterAdvance() {
    if (!board_) return;
    // The measured rate goes to the game between its steps, never inside a frame, so that
    // its replay sees it at the same moment.
    game_.setFrameRate(board_->frameRate());
    // The game paces and presents its own frames; the score counts up on them. Frames change
    // nothing on the panel; the game's other timers may have. What the board still has to
    // show comes first.
    board_->whenShown(ScoreText, [this] { showScore(); });
    if (game_.gameTimerTicks() == shownTimerTicks_) return;
    shownTimerTicks_ = game_.gameTimerTicks();
    board_->whenShown(Widgets, [this] { syncWidgets(); });
}

void TForm1::presentFrame(const marblix::Frame& frame) {
    board_->presentFrame(frame);
    // The score counter's frames show its count as they go.
    if (game_.state().ScoreCounterSteps == 0) return;
    board_->whenShown(ScoreText, [this, caption = game_.state().Punkty.Caption] {
        showScoreText(caption);
        punkty_->repaint();
    });
}

void TForm1::afterPlayout() {
    // The game's clock catches up with the time the frames took, and the keys pressed
    // meanwhile reach the window in their order. From the event loop: the last frames may
    // have been shown at once inside one of the game's own steps (a new surface).
    QTimer::singleShot(0, this, [this] { wallClock_.release(); });
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> keys;
    keys.swap(waitingKeys_);
    for (auto& [target, event] : keys)
        if (target) QCoreApplication::postEvent(target, event.release());
}

void TForm1::showScore() {
    showScoreText(game_.state().Punkty.Caption);
}

void TForm1::showScoreText(const std::string& caption) {
    // Asked on every frame: the text is converted only when it changed.
    if (caption == shownScore_) return;
    shownScore_ = caption;
    punkty_->setText(QString::fromStdString(shownScore_));
}

void TForm1::syncButton(TQVPngButton* b, const ButtonModel& m) {
    const bool enabled = m.Enabled && !(onlineFetching_ && m.name == "BtnListOnline");
    if (b->isButtonEnabled() != enabled) b->setEnabled(enabled);
    QString caption = QString::fromStdString(m.Caption);
    // The random bonus keeps its chance; the clock shows in the clock.
    if (&m == &game_.state().Bonus1 && isClockText(m.Caption)) caption = QStringLiteral("?");
    if (b->textPosition() == TQVPngButton::tpOnGlyph && b->captionInsets() != QMargins()) {
        // A long name is cut with "…" to the room beside the icon.
        const int room = b->width() - b->captionInsets().left() - b->captionInsets().right();
        caption = b->fontMetrics().elidedText(caption, Qt::ElideRight, std::max(room, 0));
    }
    if (b->caption() != caption) b->setCaption(caption);
    if (b->buttonStyle() != buttonStyle(m.Style)) b->setButtonStyle(buttonStyle(m.Style));
    if (b->isDown() != m.Down) b->setDown(m.Down);
    b->setTag(m.Tag);
    const Qt::CursorShape shape = cursorShape(m.Cursor);
    if (b->cursor().shape() != shape) b->setCursor(shape);
    // In the bonus shop a bonus button tells what a press buys there.
    const QString tip = plainToolTip(bonusToolTip(game_, m, b->hint()));
    if (b->toolTip() != tip) b->setToolTip(tip);
}

void TForm1::syncPreview(TQVPngButton* b, const ButtonModel& m) {
    if (b->tag() == m.Glyph && b->glyphUp().isNull() == (m.Glyph <= 0)) return;
    b->setTag(m.Glyph);
    if (m.Glyph <= 0) {
        // An empty slot: no ball will come from it, and it shows no picture.
        b->setGlyphUp(QPixmap());
        b->setGlyphDown(QPixmap());
        b->setGlyphOver(QPixmap());
        b->setGlyphDisable(QPixmap());
        return;
    }
    QImage slot = previewSlot_.isNull()
                      ? QImage(50, 50, QImage::Format_ARGB32_Premultiplied)
                      : previewSlot_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (previewSlot_.isNull()) slot.fill(Qt::transparent);
    {
        QPainter p(&slot);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QImage& ball = board_->balls().ball(m.Glyph);
        const QSize size = slot.deviceIndependentSize().toSize(); // a dense slot has more pixels
        p.drawImage(QRect((size.width() - 45) / 2, (size.height() - 45) / 2, 45, 45), ball);
    }
    const QPixmap pixmap = QPixmap::fromImage(slot);
    b->setGlyphUp(pixmap);
    b->setGlyphDown(pixmap);
    b->setGlyphOver(pixmap);
    b->setGlyphDisable(pixmap);
}

void TForm1::syncFromModel() {
    // The game wakes its own frames for the inputs it takes; a wake from here would be one
    // its replay does not know. The widgets follow the board's frames.
    board_->whenShown(Widgets, [this] { syncWidgets(); });
}

void TForm1::syncWidgets() {
    syncPreview(button(QStringLiteral("KNew1")), game_.state().KNew1);
    syncPreview(button(QStringLiteral("KNew2")), game_.state().KNew2);
    syncPreview(button(QStringLiteral("KNew3")), game_.state().KNew3);
    for (const ButtonModel* m : game_.bonusAndLevelButtons())
        if (TQVPngButton* b = button(QString::fromLatin1(m->name.data(), m->name.size())))
            syncButton(b, *m);
    showScore();
    for (const marblix::LabelModel* m : {&game_.state().LBonus4, &game_.state().LBonus5,
                                         &game_.state().LBonus6, &game_.state().LBonus8}) {
        QLabel* label = panelLabels_[m->name];
        const QString caption = QString::fromStdString(m->Caption);
        if (label->text() != caption) label->setText(caption);
        if (label->isVisible() != m->Visible) label->setVisible(m->Visible);
    }
    auto syncImage = [this](QLabel* label, const marblix::ImageModel& m) {
        if (m.Visible && m.Code >= 0 && m.Code <= 8 && label->property("code").toInt() != m.Code) {
            label->setPixmap(QPixmap::fromImage(board_->balls().ball(m.Code)));
            label->setProperty("code", m.Code);
        }
        if (label->isVisible() != m.Visible) label->setVisible(m.Visible);
    };
    syncImage(imageBonus7_, game_.state().ImageBonus7);
    syncImage(imageBonusBomba_, game_.state().ImageBonusBomba);
    // A timed game's clock: the time the clock last showed, or the full time before its
    // first second has gone.
    const marblix::GameState& st = game_.state();
    const bool clockShown =
        st.TimerTrening.Enabled || (isClockText(st.Bonus1.Caption) && st.GameOver);
    if (clockShown) {
        const int left =
            std::max(0, st.TimerTrening.Tag < 0 ? -st.TimerTrening.Tag : st.TimerTrening.Tag);
        clock_->setTime(isClockText(st.Bonus1.Caption) ? QString::fromStdString(st.Bonus1.Caption)
                                                       : QStringLiteral("%1:%2").arg(left / 60).arg(
                                                             left % 60, 2, 10, QLatin1Char('0')));
    }
    if (clock_->isVisible() != clockShown) clock_->setVisible(clockShown);
    showBonusPanel(st.ColourCount > 3);
    lonline_->setText(QString::fromStdString(game_.state().LOnline.Caption));
    lonline_->setVisible(game_.state().LOnline.Visible);
    const Qt::CursorShape boardShape = cursorShape(game_.state().boardCursor);
    if (board_->cursor().shape() != boardShape) board_->setCursor(boardShape);
    updateAccessibleTexts();
    announceNews();
}

void TForm1::showBonusPanel(bool shown) {
    if (shown) {
        if (noBonuses_->isVisible()) noBonuses_->hide();
        return;
    }
    // The cover lies over every control of the panel, wherever the skin put them, and takes
    // their clicks and tooltips.
    QRect area;
    for (const char* name : {"Bonus1", "BonusBomba", "Bonus2", "Bonus3", "Bonus9", "Bonus7",
                             "Bonus5", "Bonus4", "Bonus6", "Bonus8", "SuperBonus"})
        area |= button(QString::fromLatin1(name))->geometry();
    for (const auto& [name, label] : panelLabels_)
        area |= label->geometry();
    area |= imageBonus7_->geometry();
    area |= imageBonusBomba_->geometry();
    // Room for the panel's heading above the buttons, and a margin round them.
    const QRect cover = area.adjusted(-14, -52, 14, 6) & rect();
    if (noBonuses_->geometry() != cover) noBonuses_->setGeometry(cover);
    if (!noBonuses_->isVisible()) {
        noBonuses_->raise();
        noBonuses_->show();
    }
}

void TForm1::playClip(std::string_view clip) {
    // Heard with the frame it belongs to.
    board_->whenShown(
        0, [this, name = QString::fromLatin1(clip.data(), static_cast<int>(clip.size()))] {
            sound_.play(name);
        });
}

marblix::FrameSink* TForm1::frameSink() {
    return this;
}

void TForm1::processEvents() {
    // The game's own timers that are due now; the game's clock stands still until the long
    // action ends. The window's events wait for the event loop: the long action takes no
    // time on the game's clock, and its frames are played out afterwards.
    gameClock_.firePending();
    announceNews();
}

// While a long action runs, input to the main window is dropped. Disabling the window would
// repaint all of it twice and grey its labels for every count of the score counter.
void TForm1::mainFormEnabledChanged(bool enabled) {
    inputBlocked_ = !enabled;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (!pictureShown_ && event->type() == QEvent::Expose && watched == windowHandle()) {
        pictureShown_ = true;
        // The window paints and sends its picture to the display while it handles the event.
        watched->event(event);
        if (reportFirstFrame_ && board_->isVisible()) reportFirstBoardFrame();
        emit firstPictureShown();
        return true;
    }
    if (board_ && board_->playingOut()) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != this) return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            waitingKeys_.emplace_back(watched, std::unique_ptr<QEvent>(event->clone()));
            return true;
        default:
            return false;
        }
    }
    if (!inputBlocked_) return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel: {
        auto* widget = qobject_cast<QWidget*>(watched);
        return widget && widget->window() == this;
    }
    default:
        return false;
    }
}

void TForm1::initializeSurface() {
    const QPoint offset(game_.state().BoardLeft, game_.state().BoardTop);
    board_->initialize(background_, offset, tile_);
    board_->balls().prepare(game_.state().BallSize, static_cast<int>(game_.state().CellSize * 0.9),
                            picture(QStringLiteral("small.png")));
    board_->show();
    board_->lower();
    // For the start-up measurement (bench/startup.sh): tell when the first board has been
    // painted and handed to the display, then leave.
    reportFirstFrame_ = qEnvironmentVariableIsSet("MARBLIX_EXIT_AFTER_FIRST_FRAME");
    if (reportFirstFrame_ && isVisible()) {
        board_->repaint();
        reportFirstBoardFrame();
    }
}

void TForm1::reportFirstBoardFrame() {
    reportFirstFrame_ = false;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::fprintf(
        stderr, "first board frame at %lld ns\n",
        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

void TForm1::showScoreList() {
    board_->whenShown(ScoreListPicture, [this] { scoreList_->update(); });
}

void TForm1::startRendering() {
    if (!game_.state().ZmienGraf.Enabled) return;
    // This start replaces the one-shot timer's: left running, it would fire inside the start's
    // own event processing and build the board a second time.
    game_.startRenderingNow();
}

void TForm1::paintEvent(QPaintEvent*) {
    // Shown before the board display started: it starts as soon as the window is on screen,
    // rather than a fixed 100 ms later.
    if (game_.state().ZmienGraf.Enabled && !startUpQueued_) {
        startUpQueued_ = true;
        QTimer::singleShot(0, this, [this] { startRendering(); });
    }
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    if (background_.isNull())
        p.fillRect(rect(), QColor(52, 60, 84));
    else
        p.drawImage(0, 0, background_);
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    activateWindow();
    // The window group cuts the outline from the background at every showing.
}

void TForm1::closeEvent(QCloseEvent* event) {
    board_->finishPlayout();
    game_.stopFrames();
    event->accept();
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    // Keys that reach the board or any control of this window without a use of their own
    // end up here. At the end of a game any key (not a lone modifier) starts the next one.
    if (game_.state().GameOver && !event->isAutoRepeat() && !isModifierKey(event->key())) {
        game_.endGameOver();
        syncFromModel();
        return;
    }
    if (boardKey(*event)) return;
    if (!event->text().isEmpty())
        FormKeyPress(event->text());
    else
        QWidget::keyPressEvent(event);
}

void TForm1::FormKeyPress(const QString& text) {
    if (text.isEmpty()) return;
    game_.FormKeyPress(text.at(0).toUpper().unicode());
}

// The focus frame lives in the board widget; the game only ever sees the click it makes, the
// very click the mouse makes, so whatever holds off the mouse holds off the keys too.
bool TForm1::boardKey(const QKeyEvent& event) {
    // Keypad arrows count; with Ctrl, Alt or Shift a key is not for the board.
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    if (!board_->initialized()) return false;
    const QPoint cell = board_->focusCell();
    QPoint step;
    switch (event.key()) {
    case Qt::Key_Left:
        step = {-1, 0};
        break;
    case Qt::Key_Right:
        step = {1, 0};
        break;
    case Qt::Key_Up:
        step = {0, -1};
        break;
    case Qt::Key_Down:
        step = {0, 1};
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A click lands only on a cell the player can see.
        if (board_->focusShown())
            board_->clickFocusCell();
        else
            board_->setFocusFrame(cell, true);
        return true;
    case Qt::Key_Escape:
        if (!board_->focusShown()) return false;
        board_->setFocusFrame(cell, false);
        return true;
    default:
        return false;
    }
    // The first press only shows the frame where it was; at an edge it stays there.
    // An arrow takes the keyboard back to the board from a button Tab had reached.
    if (!board_->hasFocus()) ScaledStage::giveFocus(board_, Qt::OtherFocusReason);
    board_->setFocusFrame(board_->focusShown() ? cell + step : cell, true);
    return true;
}

void TForm1::addShortcuts(QWidget* window) {
    const struct {
        QKeySequence keys;
        const char* button;
    } shortcuts[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_N), "BtnRestart"},
        {QKeySequence(Qt::CTRL | Qt::Key_Q), "BtnClose"},
        {QKeySequence(Qt::Key_F11), "BtnFullscreen"},
        {QKeySequence(Qt::Key_F1), "BtnHelp"},
    };
    for (const auto& s : shortcuts) {
        // A window shortcut: it works while `window` has the keyboard, and a message box or
        // dialog in front of it keeps it quiet.
        auto* shortcut = new QShortcut(s.keys, window);
        const QString name = QString::fromLatin1(s.button);
        connect(shortcut, &QShortcut::activated, this, [this, name] { clickByShortcut(name); });
    }
}

void TForm1::clickByShortcut(const QString& buttonName) {
    // As for the mouse: nothing while a long action holds input off or the button is disabled.
    if (inputBlocked_) return;
    TQVPngButton* b = button(buttonName);
    if (b && b->isButtonEnabled()) b->click();
}

// ---- Players ----

void TForm1::attachPlayers(PlayerSession* session) {
    players_ = session;
    connect(button(QStringLiteral("BtnUserChange")), &TQVPngButton::clicked, session,
            &PlayerSession::BtnUserChangeClick);
    // Back from the player window, the keyboard is the board's again (a window manager may
    // leave no window active when the player window goes).
    session->withForm(this, [this](TFormUser* user) {
        connect(user, &TFormUser::playStarted, this, [this] {
            activateWindow();
            ScaledStage::giveFocus(board_, Qt::OtherFocusReason);
        });
    });
    // While the Online list is fetched, its button waits greyed and the pointer is busy.
    connect(&session->online(), &OnlineScores::fetchRunning, this, [this](bool running) {
        if (onlineFetching_ == running) return;
        onlineFetching_ = running;
        TQVPngButton* online = button(QStringLiteral("BtnListOnline"));
        online->setEnabled(!running && game_.state().BtnListOnline.Enabled);
        online->repaint();
        if (running)
            QApplication::setOverrideCursor(Qt::BusyCursor);
        else
            QApplication::restoreOverrideCursor();
    });
}

// ---- Shell ----

MainWindowHooks TForm1::shellHooks() {
    if (startStrip_.isNull()) startStrip_ = picture(QStringLiteral("balls.png"));
    MainWindowHooks hooks;
    hooks.window = this;
    hooks.picture = [this](const QString& name) {
        if (name == QLatin1String("ImageBgn")) return background_;
        if (name == QLatin1String("ImageQuad")) return tile_;
        if (name == QLatin1String("ImageStart")) return startStrip_;
        return QImage();
    };
    hooks.setPicture = [this](const QString& name, const QImage& image) {
        if (name == QLatin1String("ImageBgn")) {
            background_ = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            ScaledStage::controlsOf(this)->update(); // a scaled window paints it in its stage
        } else if (name == QLatin1String("ImageQuad")) {
            tile_ = image;
        } else if (name == QLatin1String("ImageStart")) {
            startStrip_ = image;
        }
    };
    hooks.cutBalls = [this](const QImage& strip) { return board_->balls().cut(strip); };
    hooks.surfaceReady = [this] { return board_->initialized(); };
    hooks.initializeSurface = [this] { initializeSurface(); };
    hooks.ballsChanged = [this] {
        // The preview tiles and the remove-colour picture are drawn again from the new balls.
        for (const char* name : {"KNew1", "KNew2", "KNew3"})
            button(QString::fromLatin1(name))->setTag(-1);
        imageBonus7_->setProperty("code", -1);
        imageBonusBomba_->setProperty("code", -1);
    };
    hooks.sync = [this] { syncFromModel(); };
    hooks.copyPixels = [](const QObject* control, QSize picture, qreal ratio) -> qint64 {
        // The nine balls are kept scaled to the tile's width (in the board's units) less 6,
        // as dense as the ball set, which on a dense screen may be twice as dense.
        if (control->objectName() != QLatin1String("ImageQuad")) return 0;
        const int units = qRound(picture.width() / std::max(ratio, 1.0));
        const qreal density = std::max(1.0, qGuiApp->devicePixelRatio());
        const qint64 side = qCeil(marblix::Game::ballSizeForTile(units) * density);
        return 9 * side * side;
    };
    return hooks;
}

void TForm1::attachShell(TFrmSet* settings, WindowGroup* windows) {
    // Names and kinds by which a skin finds the controls that are not image buttons.
    const auto name = [](QWidget* w, const char* objectName, const char* kind) {
        w->setObjectName(QString::fromLatin1(objectName));
        w->setProperty("skinKind", QString::fromLatin1(kind));
    };
    name(punkty_, "Punkty", "effectsLabel");
    name(lonline_, "LOnline", "effectsLabel");
    name(clock_, "LClock", "none");
    name(scoreList_, "ImageScore", "picture");
    name(imageBonus7_, "ImageBonus7", "picture");
    name(imageBonusBomba_, "ImageBonusBomba", "picture");
    for (const char* label : {"LBonus4", "LBonus5", "LBonus6", "LBonus8"})
        name(panelLabels_[label], label, "label");
    name(board_, "DXDraw", "none");
    // Two hidden labels a skin may name: the game's name and the bomb's drawn colour. They
    // show nothing; a skin that shows them sees the game's name and an empty label.
    for (const char* hidden : {"LGameName", "BBWybKolor"}) {
        auto* label = new QLabel(this);
        label->setTextFormat(Qt::PlainText);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->hide();
        name(label, hidden, "label");
    }
    findChild<QLabel*>(QStringLiteral("LGameName"))->setText(QStringLiteral("Marblix"));
    findChild<QLabel*>(QStringLiteral("LGameName"))->setGeometry(586, 508, 120, 24);

    connect(button(QStringLiteral("BtnSetting")), &TQVPngButton::clicked, settings,
            &TFrmSet::BtnSettingClick);
    // The settings window stands in for this one while it is open. It is this window's tool
    // window, and Qt lets a window's shortcuts work in its tool windows, so the game's
    // shortcuts work there too (shortcuts of its own would make every key ambiguous).
    for (const char* hide : {"BtnHide", "BtnHide2"})
        connect(button(QString::fromLatin1(hide)), &TQVPngButton::clicked, windows,
                &WindowGroup::hideGame);
    TQVPngButton* fullscreen = button(QStringLiteral("BtnFullscreen"));
    fullscreen->setButtonStyle(TQVPngButton::btSpeed);
    connect(fullscreen, &TQVPngButton::clicked, windows, &WindowGroup::toggleFullScreen);
    connect(windows, &WindowGroup::fullScreenChanged, fullscreen, &TQVPngButton::setDown);
}
