#include "render/board_widget.h"

#include <QBackingStore>
#include <QFontDatabase>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/game.h"
#include "render/board_accessibility.h"

using marblix::Sprite;

BoardWidget::BoardWidget(marblix::Game& game, QWidget* parent) : QWidget(parent), game_(game) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    fpsClock_.start();
    frameClock_.start();
    playoutTimer_.setSingleShot(true);
    playoutTimer_.setTimerType(Qt::PreciseTimer);
    connect(&playoutTimer_, &QTimer::timeout, this, &BoardWidget::playOut);
}

namespace {
constexpr qint64 RefreshNs = 16'666'667;
} // namespace

void BoardWidget::presentFrame(const marblix::Frame& frame) {
    // A sliding ball and the score counter draw many frames at one moment of the game.
    const marblix::GameState& s = game_.state();
    qint64 gap = 0;
    if (s.SlideInProgress)
        gap = RefreshNs;
    else if (s.ScoreCounterSteps > 0)
        gap = std::clamp<qint64>(1'500'000'000LL / s.ScoreCounterSteps, 300'000, RefreshNs);
    if (playout_.empty() && frameClock_.nsecsElapsed() >= gap) {
        // A counter's frame that came sooner than half a refresh after the one before is
        // left to the next paint.
        showFrame(frame, s.SlideInProgress || (s.ScoreCounterSteps > 0 &&
                                               frameClock_.nsecsElapsed() >= RefreshNs / 2));
        return;
    }
    // Frames that would stand for less than half a refresh are never seen alone: the later
    // one takes the earlier one's place and time. A slide's frames all show.
    if (!playout_.empty() && !s.SlideInProgress && !playout_.back().slide &&
        playout_.back().gapNs < RefreshNs / 2) {
        playout_.back().frame = frame;
        playout_.back().gapNs += gap;
    } else {
        playout_.push_back({frame, gap, s.SlideInProgress, {}});
    }

    schedulePlayout();
}

void BoardWidget::showFrame(const marblix::Frame& frame, bool now) {
    // A quarter of a second without a frame is the frame loop resting (a still board, an
    // inactive game, the first frame), not a slow display: the rate is measured afresh.
    if (frameClock_.nsecsElapsed() > 250'000'000) ratePaused_ = true;
    frameClock_.restart();
    present(frame, now);
    emit framePresented(now);
}

void BoardWidget::schedulePlayout() {
    if (playout_.empty() || playoutTimer_.isActive()) return;
    const qint64 wait = playout_.front().gapNs - frameClock_.nsecsElapsed();
    playoutTimer_.start(static_cast<int>(std::max<qint64>(0, wait / 1'000'000)));
}

void BoardWidget::playOut() {
    if (playout_.empty()) return;
    // The timer counts whole milliseconds: the rest of the gap is waited for afresh.
    if (playout_.front().gapNs - frameClock_.nsecsElapsed() > 500'000) {
        schedulePlayout();
        return;
    }
    Waiting next = std::move(playout_.front());
    playout_.pop_front();
    showFrame(next.frame, true);
    for (auto& [key, then] : next.then)
        then();
    if (playout_.empty())
        emit playoutFinished();
    else
        schedulePlayout();
}

void BoardWidget::whenShown(int key, std::function<void()> then) {
    if (playout_.empty()) {
        then();
        return;
    }
    auto& list = playout_.back().then;
    if (key != 0) std::erase_if(list, [key](const auto& waiting) { return waiting.first == key; });
    list.emplace_back(key, std::move(then));
}

void BoardWidget::finishPlayout() {
    if (playout_.empty()) return;
    playoutTimer_.stop();
    std::deque<Waiting> waiting;
    waiting.swap(playout_);
    showFrame(waiting.back().frame, false);
    for (Waiting& w : waiting)
        for (auto& [key, then] : w.then)
            then();
    emit playoutFinished();
}

void BoardWidget::initialize(const QImage& formBackground, QPoint offset, const QImage& tile) {
    // Frames waiting for the old surface are not shown on the new one.
    finishPlayout();
    keptWaves_.byPhase.clear();
    const int w = game_.state().BoardWidth;
    const int h = game_.state().BoardHeight;
    // As dense as the background: a background for a denser screen gives a board as sharp.
    const qreal ratio = formBackground.isNull() ? 1.0 : formBackground.devicePixelRatio();
    QImage surface(QSize(w, h) * ratio, QImage::Format_RGB32);
    surface.setDevicePixelRatio(ratio);
    surface.fill(Qt::white);
    {
        QPainter p(&surface);
        p.drawImage(QRectF(0, 0, w, h), formBackground,
                    QRectF(QPointF(offset) * ratio, QSizeF(w, h) * ratio));
        for (int i = 0; i < 9; ++i)
            for (int j = 0; j < 9; ++j)
                p.drawImage(QPoint(j * game_.state().CellSize + 8, i * game_.state().CellSize + 8),
                            tile);
    }
    background_ = QPixmap::fromImage(std::move(surface)); // no copy: the same format
    tileSize_ = tile.deviceIndependentSize().toSize();    // in the board's units
    game_.setTileWidth(tile.isNull() ? 0 : tileSize_.width());
    setGeometry(game_.state().BoardLeft, game_.state().BoardTop, w, h);
    update();
    wake();
    emit surfaceRebuilt();
}

QRect BoardWidget::spriteRect(const Sprite& s) const {
    switch (s.kind) {
    case Sprite::Kind::Rotated: {
        // A rotated square needs √2 times its side.
        const int r = static_cast<int>(std::ceil(s.w * 0.75)) + 1;
        return QRect(s.x - r, s.y - r, 2 * r, 2 * r);
    }
    case Sprite::Kind::Wave:
        return QRect(s.x - 3, s.y - 1, s.w + 6, s.h + 2);
    default:
        return QRect(s.x, s.y, s.w, s.h);
    }
}

void BoardWidget::loadMessageFont() {
    static const bool loaded = [] {
        for (const char* file :
             {":/fonts/LiberationSerif-Bold.ttf", ":/fonts/LiberationSerif-Regular.ttf"})
            QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        return true;
    }();
    Q_UNUSED(loaded);
}

BoardWidget::FloatLayout BoardWidget::floatLayout(const marblix::FloatDraw& f) const {
    loadMessageFont();
    FloatLayout layout;
    layout.lines = QString::fromStdString(f.text).split(QLatin1Char('\n'));
    layout.font = QFont(QStringLiteral("Times New Roman"));
    layout.font.setBold(true);
    // A held message stands on a panel with a margin; a growing one only needs room for its
    // shadow. Either way it stays inside the board.
    const int margin = f.held ? 18 : 4;
    const QSize room = rect().size() - QSize(2 * margin + 8, 2 * margin + 8);
    int size = std::max(1, f.size);
    for (;;) {
        layout.font.setPointSize(size);
        const QFontMetrics m(layout.font);
        int w = 0;
        for (const QString& line : layout.lines)
            w = std::max(w, m.horizontalAdvance(line));
        const int h = m.height() * static_cast<int>(layout.lines.size());
        if (size <= 6 || (w <= room.width() && h <= room.height())) {
            QRect box(0, 0, w + 2 * margin, h + 2 * margin);
            box.moveCenter(QPoint(f.x, f.y));
            layout.box = box;
            return layout;
        }
        size = std::max(6, size * 9 / 10);
    }
}

QRegion BoardWidget::refusalRegion(const marblix::RefusalDraw& r) const {
    QRegion region;
    if (r.strength <= 0) return region;
    for (int k : {r.cell, r.ball})
        if (k > 0)
            region += cellRect(QPoint(marblix::cellX(k), marblix::cellY(k))).adjusted(-4, -4, 4, 4);
    return region;
}

// A red frame and cross on the cell that was refused, a red ring round the ball that could not
// go there; both fade out. Red on the dark tiles reads on every skin and ball colour, and the
// dark outline keeps it apart from a red ball.
void BoardWidget::drawRefusal(QPainter& p, const marblix::RefusalDraw& r) const {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    const int alpha = std::clamp(r.strength, 0, 255);
    const QColor red(235, 40, 40, alpha);
    const QColor dark(20, 10, 10, alpha * 3 / 4);
    auto both = [&p, &red, &dark](auto draw, qreal width) {
        p.setPen(QPen(dark, width + 3.0, Qt::SolidLine, Qt::RoundCap));
        draw();
        p.setPen(QPen(red, width, Qt::SolidLine, Qt::RoundCap));
        draw();
    };
    if (r.cell > 0) {
        const QRectF cell = QRectF(cellRect(QPoint(marblix::cellX(r.cell), marblix::cellY(r.cell))))
                                .adjusted(1, 1, -1, -1);
        const qreal radius = std::max(4.0, cell.width() / 6.0);
        both([&] { p.drawRoundedRect(cell, radius, radius); }, 3.0);
        const QRectF cross = cell.adjusted(cell.width() * 0.3, cell.height() * 0.3,
                                           -cell.width() * 0.3, -cell.height() * 0.3);
        both(
            [&] {
                p.drawLine(cross.topLeft(), cross.bottomRight());
                p.drawLine(cross.topRight(), cross.bottomLeft());
            },
            4.0);
    }
    if (r.ball > 0) {
        const QRectF ball = QRectF(cellRect(QPoint(marblix::cellX(r.ball), marblix::cellY(r.ball))))
                                .adjusted(1, 1, -1, -1);
        both([&] { p.drawEllipse(ball); }, 3.0);
    }
    p.restore();
}

QRect BoardWidget::floatRect(const marblix::FloatDraw& f) const {
    if (f.text.empty()) return {};
    return floatLayout(f).box.adjusted(-2, -2, 4, 4);
}

void BoardWidget::drawFloat(QPainter& p, const marblix::FloatDraw& f) const {
    const FloatLayout layout = floatLayout(f);
    p.save();
    p.setClipRect(rect(), Qt::IntersectClip);
    if (f.held) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(255, 255, 255, 120), 2.0));
        p.setBrush(QColor(16, 18, 32, 200));
        p.drawRoundedRect(QRectF(layout.box).adjusted(1, 1, -1, -1), 14, 14);
    }
    p.setFont(layout.font);
    const QFontMetrics m(layout.font);
    const int margin = f.held ? 18 : 4;
    int top = layout.box.top() + margin + m.ascent();
    for (const QString& line : layout.lines) {
        const int left = f.x - m.horizontalAdvance(line) / 2;
        p.setPen(Qt::black);
        p.drawText(left + 1, top + 1, line);
        p.setPen(Qt::white);
        p.drawText(left, top, line);
        top += m.height();
    }
    p.restore();
}

void BoardWidget::present(const marblix::Frame& next, bool now) {
    if (ratePaused_) {
        ratePaused_ = false;
        fpsClock_.restart();
        framesThisSecond_ = 0;
    }
    // A frame drawn at a slower pace stands for as many periods as it shows.
    framesThisSecond_ += static_cast<int>(std::max<uint32_t>(1, next.periods));
    if (fpsClock_.elapsed() >= 1000) {
        fps_ = static_cast<int>(framesThisSecond_ * 1000 / fpsClock_.restart());
        framesThisSecond_ = 0;
    }

    // The region that changed: every sprite that differs, old and new place.
    QRegion dirty;
    const int n = std::max(shown_.count, next.count);
    // Whether the selected ball's wave is all that moved, and which sprite it is.
    int wave = -1;
    bool waveOnly = shown_.count == next.count && next.floating == shown_.floating &&
                    next.refusal == shown_.refusal && !next.showFps && !shownFps_;
    for (int i = 0; waveOnly && i < n; ++i) {
        if (shown_.sprites[i] == next.sprites[i]) continue;
        marblix::Sprite samePhase = shown_.sprites[i];
        samePhase.phase = next.sprites[i].phase;
        if (wave >= 0 || next.sprites[i].kind != Sprite::Kind::Wave || samePhase != next.sprites[i])
            waveOnly = false;
        wave = i;
    }
    waveOnly = waveOnly && wave >= 0;
    for (int i = 0; i < n; ++i) {
        const bool hadOld = i < shown_.count;
        const bool hasNew = i < next.count;
        if (hadOld && hasNew && shown_.sprites[i] == next.sprites[i]) continue;
        if (hadOld) dirty += spriteRect(shown_.sprites[i]);
        if (hasNew) dirty += spriteRect(next.sprites[i]);
    }
    if (next.refusal != shown_.refusal)
        dirty += refusalRegion(shown_.refusal) | refusalRegion(next.refusal);
    const QRect nextFloat = floatRect(next.floating);
    if (next.floating != shown_.floating) dirty += shownFloat_ | nextFloat;
    if (next.showFps != shownFps_ || (next.showFps && fps_ != shownFpsValue_))
        dirty += QRect(0, 0, 120, 22);
    // A message larger than the board (a growing "RESTART") is drawn on the board only.
    dirty &= rect();

    shown_ = next;
    shownFloat_ = nextFloat;
    shownFps_ = next.showFps;
    shownFpsValue_ = fps_;
    if (dirty.isEmpty()) return;
    if (!waveOnly) {
        keptWaves_.byPhase.clear();
    } else if (dirty.rectCount() == 1) {
        if (showKeptWave(next.sprites[wave], dirty.boundingRect())) return;
        if (paintOnScreen(dirty)) {
            keepWave(next.sprites[wave], dirty.boundingRect());
            return;
        }
    }
    if (paintOnScreen(dirty)) return;
    if (now)
        repaint(dirty);
    else
        update(dirty);
}

// A frame mostly changes a ball or two. Qt's repaint round for such a rectangle (a posted
// event, the regions of the widget tree, a painter per widget) costs several times the
// painting itself, 25 to 60 times a second. So a frame is painted straight into the window's
// backing store and sent to the display, wherever no other control lies over the changed
// part of the board; anywhere else, and while the window is not on screen, Qt repaints.
QBackingStore* BoardWidget::directStore(const QRegion& dirty, QPoint* offset) const {
    const QWidget* top = window();
    const QWindow* handle = top->windowHandle();
    QBackingStore* store = top->backingStore();
    if (!isVisible() || !updatesEnabled() || !handle || !handle->isExposed() || !store)
        return nullptr;
    for (const QWidget* w = this; w != top; w = w->parentWidget()) {
        const QRegion inParent = dirty.translated(mapTo(w->parentWidget(), QPoint(0, 0)));
        for (const QObject* child : w->parentWidget()->children()) {
            const auto* sibling = qobject_cast<const QWidget*>(child);
            if (sibling && sibling != w && !sibling->isWindow() && sibling->isVisible() &&
                inParent.intersects(sibling->geometry()))
                return nullptr;
        }
    }
    *offset = mapTo(top, QPoint(0, 0));
    return store;
}

bool BoardWidget::paintOnScreen(const QRegion& dirty) {
    QPoint offset;
    QBackingStore* store = directStore(dirty, &offset);
    if (!store) return false;
    const QRegion inWindow = dirty.translated(offset);
    store->beginPaint(inWindow);
    {
        QPainter p(store->paintDevice());
        p.setFont(font());
        p.translate(offset);
        paint(p, dirty);
    }
    store->endPaint();
    store->flush(inWindow, window()->windowHandle());
    return true;
}

namespace {
// The window's picture as an image of screen pixels, when the backing store keeps one.
QImage* screenImage(QBackingStore* store) {
    QPaintDevice* device = store->paintDevice();
    if (!device || device->devType() != QInternal::Image) return nullptr;
    auto* image = static_cast<QImage*>(device);
    return image->devicePixelRatio() == 1.0 && image->depth() == 32 ? image : nullptr;
}
} // namespace

bool BoardWidget::showKeptWave(const Sprite& wave, const QRect& dirty) {
    if (dirty != keptWaves_.rect || balls_.wave(wave.image).cacheKey() != keptWaves_.pictureKey)
        return false;
    const auto kept = keptWaves_.byPhase.find(wave.phase & 0xFF);
    if (kept == keptWaves_.byPhase.end()) return false;
    QPoint offset;
    QBackingStore* store = directStore(dirty, &offset);
    if (!store) return false;
    const QRect inWindow = dirty.translated(offset);
    store->beginPaint(inWindow);
    QImage* image = screenImage(store);
    const bool fits =
        image && image->rect().contains(inWindow) && image->format() == kept->second.format();
    if (fits) {
        for (int y = 0; y < inWindow.height(); ++y)
            std::memcpy(image->scanLine(inWindow.y() + y) + 4 * inWindow.x(),
                        kept->second.constScanLine(y), 4 * std::size_t(inWindow.width()));
    }
    store->endPaint();
    if (fits) store->flush(inWindow, window()->windowHandle());
    return fits;
}

void BoardWidget::keepWave(const Sprite& wave, const QRect& dirty) {
    QBackingStore* store = window()->backingStore();
    QImage* image = store ? screenImage(store) : nullptr;
    const QRect inWindow = dirty.translated(mapTo(window(), QPoint(0, 0)));
    if (!image || !image->rect().contains(inWindow)) return;
    const qint64 pictureKey = balls_.wave(wave.image).cacheKey();
    if (dirty != keptWaves_.rect || pictureKey != keptWaves_.pictureKey) {
        keptWaves_.byPhase.clear();
        keptWaves_.rect = dirty;
        keptWaves_.pictureKey = pictureKey;
    }
    keptWaves_.byPhase[wave.phase & 0xFF] = image->copy(inWindow);
    // The phase's waved ball is needed again only if the kept cell is let go.
    waveCache_.erase(wave.phase & 0xFF);
}

void BoardWidget::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    paint(p, event->region());
}

void BoardWidget::paint(QPainter& p, const QRegion& region) {
    p.setClipRegion(region);
    if (background_.isNull()) {
        p.fillRect(rect(), QColor(40, 40, 48));
        return;
    }
    const qreal ratio = background_.devicePixelRatio();
    for (const QRect& r : region)
        p.drawPixmap(QRectF(r), background_,
                     QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio));
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < shown_.count; ++i) {
        const Sprite& s = shown_.sprites[i];
        if (!region.intersects(spriteRect(s))) continue;
        drawSprite(p, s);
    }
    if (shown_.refusal.strength > 0 && region.intersects(refusalRegion(shown_.refusal)))
        drawRefusal(p, shown_.refusal);
    if (focusShown_ && region.intersects(focusFrameRect())) drawFocusFrame(p);
    if (shown_.showFps) {
        QFont font = p.font();
        font.setPointSize(12);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRect(0, 0, 120, 22), Qt::AlignLeft | Qt::AlignTop,
                   QStringLiteral("FPS: %1").arg(fps_));
    }
    if (!shown_.floating.text.empty()) drawFloat(p, shown_.floating);
}

void BoardWidget::drawSprite(QPainter& p, const Sprite& s) const {
    switch (s.kind) {
    case Sprite::Kind::Plain:
        p.drawPixmap(s.x, s.y, balls_.plain(s.image));
        break;
    case Sprite::Kind::Rotated: {
        p.save();
        p.translate(s.x, s.y);
        p.rotate(s.angle * 360.0 / 256.0);
        p.drawPixmap(QRect(-s.w / 2, -s.w / 2, s.w, s.w), balls_.vanishing(s.image));
        p.restore();
        break;
    }
    case Sprite::Kind::Stretched:
        if (s.w > 0 && s.h > 0) p.drawPixmap(QRect(s.x, s.y, s.w, s.h), balls_.vanishing(s.image));
        break;
    case Sprite::Kind::Wave:
        drawWave(p, s);
        break;
    }
}

// The selected ball: each scanline shifted sideways along a sine wave (amplitude 2 px, wave
// length 20 lines) whose phase moves on every frame.
// The waved pictures are kept per phase, so a wobbling ball costs one picture per frame.
void BoardWidget::drawWave(QPainter& p, const Sprite& s) const {
    const QPixmap& picture = balls_.wave(s.image);
    const int phaseKey = s.phase & 0xFF;
    if (waveKey_ != picture.cacheKey()) { // another ball, or a new ball set
        waveCache_.clear();
        waveKey_ = picture.cacheKey();
    }
    QPixmap& waved = waveCache_[phaseKey];
    if (waved.isNull()) {
        // Line by line in the picture's pixels: a ball for a denser screen has more lines a
        // unit, each shifted by the wave at its height in units.
        const qreal ratio = picture.devicePixelRatio();
        const int margin = qRound(2 * ratio);
        QImage frame(picture.width() + 2 * margin, picture.height(),
                     QImage::Format_ARGB32_Premultiplied);
        frame.fill(Qt::transparent);
        QPainter wp(&frame);
        const double phase = phaseKey * 2.0 * M_PI / 256.0;
        for (int line = 0; line < picture.height(); ++line) {
            const int dx = static_cast<int>(
                std::lround(2.0 * ratio * std::sin(phase + line / ratio * 2.0 * M_PI / 20.0)));
            wp.drawPixmap(QRectF(margin + dx, line, picture.width(), 1), picture,
                          QRectF(0, line, picture.width(), 1));
        }
        wp.end();
        frame.setDevicePixelRatio(ratio);
        waved = QPixmap::fromImage(std::move(frame));
    }
    p.drawPixmap(s.x - 2, s.y, waved);
}

void BoardWidget::clickAt(QPoint pos) {
    game_.DXDrawMouseUp(pos.x(), pos.y());
    emit clickHandled();
}

void BoardWidget::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    // The player went back to the mouse: the frame steps aside, and the next arrow key shows
    // it on the cell just clicked, which is where a keyboard player would carry on.
    setFocusFrame(cellAt(pos), false);
    clickAt(pos);
}

void BoardWidget::mousePressEvent(QMouseEvent* event) {
    emit pressed(event);
}
void BoardWidget::mouseMoveEvent(QMouseEvent* event) {
    emit moved(event);
}

// ---- Keyboard play ----

QPoint BoardWidget::cellAt(QPoint pos) const {
    const int cs = std::max(1, game_.state().CellSize);
    const auto index = [cs](int v) { return std::clamp((v - 8) / cs + 1, 1, 9); };
    return {index(pos.x()), index(pos.y())};
}

QRect BoardWidget::cellRect(QPoint cell) const {
    const int cs = game_.state().CellSize;
    const QSize tile = tileSize_.isEmpty() ? QSize(cs - 4, cs - 4) : tileSize_;
    return QRect(QPoint(8 + (cell.x() - 1) * cs, 8 + (cell.y() - 1) * cs), tile);
}

void BoardWidget::setFocusFrame(QPoint cell, bool shown) {
    cell = QPoint(std::clamp(cell.x(), 1, 9), std::clamp(cell.y(), 1, 9));
    if (cell == focusCell_ && shown == focusShown_) return;
    QRegion dirty;
    if (focusShown_) dirty += focusFrameRect();
    focusCell_ = cell;
    focusShown_ = shown;
    keptWaves_.byPhase.clear(); // the frame may cross the wobbling ball's cell
    if (focusShown_) dirty += focusFrameRect();
    // Only the cells the frame leaves and enters; the frame timer is none of its business.
    if (!dirty.isEmpty()) update(dirty);
    notifyBoardFocusCell(*this);
}

void BoardWidget::clickFocusCell() {
    clickAt(cellRect(focusCell_).center());
}

// The frame lies around the tile, in the gap between tiles, with room for its outline.
QRect BoardWidget::focusFrameRect() const {
    return cellRect(focusCell_).adjusted(-5, -5, 5, 5);
}

// A white rounded frame between two dark edges reads on light and dark skins and on every
// ball colour alike.
void BoardWidget::drawFocusFrame(QPainter& p) const {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    const QRectF frame = QRectF(cellRect(focusCell_)).adjusted(-1, -1, 1, 1);
    const qreal radius = std::max(4.0, frame.width() / 6.0);
    p.setPen(QPen(QColor(20, 22, 36, 230), 6.0));
    p.drawRoundedRect(frame, radius, radius);
    p.setPen(QPen(Qt::white, 3.0));
    p.drawRoundedRect(frame, radius, radius);
    p.restore();
}
