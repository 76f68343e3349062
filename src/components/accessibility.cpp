#include "components/accessibility.h"

#include <QAccessibleWidget>
#include <QFocusFrame>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QPainter>
#include <utility>

#include "components/qvpngbutton.h"
#include "components/scaled_stage.h"

namespace {

constexpr char RoleProperty[] = "pressableRole";

QString flatten(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text.simplified();
}

// The image button: a push button, or a toggle for the styles that stay down. Its name is
// the one its window gave it, else its caption, else its hint; the hint describes it when it
// is not already its name.
class ImageButtonAccessible : public QAccessibleWidget {
  public:
    explicit ImageButtonAccessible(TQVPngButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    TQVPngButton* button() const { return static_cast<TQVPngButton*>(widget()); }

    QString text(QAccessible::Text t) const override {
        const QString given = widget()->accessibleName();
        const QString caption = flatten(button()->caption());
        const QString hint = flatten(button()->hint());
        switch (t) {
        case QAccessible::Name:
            if (!given.isEmpty()) return given;
            if (!caption.isEmpty()) return caption;
            return hint;
        case QAccessible::Description:
            if (!widget()->accessibleDescription().isEmpty())
                return widget()->accessibleDescription();
            if (given.isEmpty() && caption.isEmpty()) return {};
            return given.startsWith(hint) ? QString() : hint;
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const TQVPngButton::TButtonStyle style = button()->buttonStyle();
        if (style == TQVPngButton::btSpeed || style == TQVPngButton::btSpeedFlat) {
            s.checkable = true;
            s.checked = button()->isDown();
        }
        if (!button()->isButtonEnabled()) s.disabled = true;
        return s;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->isEnabled()) names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override {
        if (action == pressAction() || action == toggleAction())
            button()->pressByKey();
        else
            QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == pressAction()) return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }
};

void emitClicked(QWidget* widget) {
    if (!widget->isEnabled()) return;
    QMetaObject::invokeMethod(widget, "clicked", Qt::DirectConnection);
}

class PressableAccessible : public QAccessibleWidget {
  public:
    PressableAccessible(QWidget* widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role) {}

    bool pressable() const { return widget()->metaObject()->indexOfSignal("clicked()") >= 0; }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (pressable() && widget()->isEnabled()) names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override {
        if (action == pressAction() && pressable())
            emitClicked(widget());
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* gameControls(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    const QVariant role = object->property(RoleProperty);
    if (className == QLatin1String("TQVPngButton") && !role.isValid())
        return new ImageButtonAccessible(static_cast<TQVPngButton*>(object));
    // The pictures the windows are drawn with: backgrounds and decorations, not controls.
    if (className == QLatin1String("TImage") && !role.isValid())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    if (role.isValid() && className == QLatin1String(object->metaObject()->className()))
        return new PressableAccessible(static_cast<QWidget*>(object),
                                       static_cast<QAccessible::Role>(role.toInt()));
    return nullptr;
}

// The mark a control shows while the keyboard has it: the image buttons' outline. A focus
// frame follows its widget by itself, and assistive tools never list it among the controls.
class FocusMark : public QFocusFrame {
  public:
    explicit FocusMark(QWidget* target) : QFocusFrame(target->parentWidget()), target_(target) {
        hide();
    }
    void showOver() { setWidget(target_); }
    void hideMark() { setWidget(nullptr); }

  protected:
    void paintEvent(QPaintEvent*) override {
        if (!widget()) return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The frame is larger than its widget by the style's margins; the mark lies on the
        // widget's own edge.
        const QRect own(widget()->mapTo(parentWidget(), QPoint(0, 0)) - pos(), widget()->size());
        const QRectF r = QRectF(own).adjusted(-1, -1, 1, 1);
        p.setPen(QPen(QColor(20, 22, 36, 210), 4));
        p.drawRoundedRect(r, 6, 6);
        p.setPen(QPen(QColor(255, 246, 222), 2));
        p.drawRoundedRect(r, 6, 6);
    }

  private:
    QWidget* target_;
};

// Shows the mark while the keyboard has the widget; for a pressable one, Space and Enter
// emit its click.
class KeyboardFocus : public QObject {
  public:
    KeyboardFocus(QWidget* target, bool press)
        : QObject(target), target_(target), mark_(new FocusMark(target)), press_(press) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::FocusIn: {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                (keyboard_ && reason == Qt::ActiveWindowFocusReason)) {
                keyboard_ = true;
                mark_->showOver();
            }
            break;
        }
        case QEvent::FocusOut: {
            mark_->hideMark();
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                keyboard_ = false;
            break;
        }
        case QEvent::KeyPress: {
            if (!press_) break;
            auto* key = static_cast<QKeyEvent*>(event);
            const bool press = key->key() == Qt::Key_Space || key->key() == Qt::Key_Return ||
                               key->key() == Qt::Key_Enter;
            if (!press || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) break;
            if (!key->isAutoRepeat()) {
                keyboard_ = true;
                mark_->showOver();
                emitClicked(target_);
            }
            return true;
        }
        default:
            break;
        }
        return false;
    }

  private:
    QWidget* target_;
    QPointer<FocusMark> mark_;
    bool press_;
    bool keyboard_ = false;
};

// A key nobody in the window used, at the window itself.
class WindowKey : public QObject {
  public:
    WindowKey(QWidget* window, int key, std::function<void()> action)
        : QObject(window), window_(window), key_(key), action_(std::move(action)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_ || event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const bool match =
            key->key() == key_ || (key_ == Qt::Key_Return && key->key() == Qt::Key_Enter);
        if (!match || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        if (!key->isAutoRepeat()) action_();
        return true;
    }

  private:
    QWidget* window_;
    int key_;
    std::function<void()> action_;
};

} // namespace

void installAccessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(gameControls);
}

void setAccessibleRole(QWidget* widget, QAccessible::Role role) {
    widget->setProperty(RoleProperty, static_cast<int>(role));
    // Showing the widget, or a title or a name set before, may have made Qt ask for its
    // interface already; that one, of the plain kind, goes, and the next question gets the
    // new one.
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget))
        if (!dynamic_cast<PressableAccessible*>(iface))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

void makePressable(QWidget* widget, QAccessible::Role role) {
    setAccessibleRole(widget, role);
    widget->setFocusPolicy(Qt::TabFocus);
    widget->installEventFilter(new KeyboardFocus(widget, true));
}

void markKeyboardFocus(QWidget* widget) {
    widget->installEventFilter(new KeyboardFocus(widget, false));
}

void onWindowKey(QWidget* window, int key, std::function<void()> action) {
    window->installEventFilter(new WindowKey(window, key, std::move(action)));
}

namespace {

constexpr char TabOrderProperty[] = "tabOrder";

// Chains the named controls; the first gets the window's focus when `focusFirst`.
void chain(QWidget* window, const QStringList& objectNames, bool focusFirst) {
    QWidget* controls = ScaledStage::controlsOf(window);
    QWidget* previous = nullptr;
    for (const QString& name : objectNames) {
        QWidget* w = nullptr;
        for (QWidget* candidate : controls->findChildren<QWidget*>(name))
            if (ScaledStage::windowOf(candidate) == window) w = candidate;
        if (!w) continue;
        if (previous)
            QWidget::setTabOrder(previous, w);
        else if (focusFirst)
            w->setFocus(Qt::OtherFocusReason); // where the keyboard is when the window opens
        previous = w;
    }
}

} // namespace

void setTabOrderOf(QWidget* window, const QStringList& objectNames) {
    window->setProperty(TabOrderProperty, objectNames);
    chain(window, objectNames, true);
}

void restoreTabOrder(QWidget* window) {
    const QStringList names = window->property(TabOrderProperty).toStringList();
    if (!names.isEmpty()) chain(window, names, false);
}

QString accessibleText(const QString& text) {
    return flatten(text);
}

Announcer::Announcer(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("Announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    setProperty(RoleProperty, static_cast<int>(QAccessible::Notification));
    hide();
}

namespace {
bool alwaysListening = false;
}

bool Announcer::listening() {
    return alwaysListening || QAccessible::isActive();
}

void Announcer::listenAlways(bool always) {
    alwaysListening = always;
}

void Announcer::announce(const QString& text) {
    last_ = text;
    ++count_;
    if (!QAccessible::isActive()) return;
    setAccessibleName(text);
    // A new showing is what tells the tools that a notification has something to say.
    hide();
    show();
}
