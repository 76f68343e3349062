// How the game's own controls show themselves to screen readers and to the keyboard: the
// image button as a button, pictures that act on a click as what they do, the order Tab
// follows, and the spoken news of the game.
#pragma once

#include <QAccessible>
#include <QColor>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>

// Installs the accessible interfaces of the game's own controls. Once, before the first window
// is made; further calls do nothing.
void installAccessibility();

// A plain widget (a picture, an invisible region) that acts on a click: assistive tools see
// it as a control of `role`, their press action and Space or Enter on it emit its `clicked`
// signal, Tab reaches it and a focus mark in the image buttons' look shows where the keyboard
// is. Its name and description are the widget's accessible ones.
void makePressable(QWidget* widget, QAccessible::Role role = QAccessible::Button);

// A plain widget that shows something (a value, a picture) is seen by assistive tools as of
// `role` rather than as an empty filler; its name is the widget's accessible name.
void setAccessibleRole(QWidget* widget, QAccessible::Role role);

// The image buttons' focus mark over a standard control (an edit box, a list) while the
// keyboard has it.
void markKeyboardFocus(QWidget* widget);

// Runs `action` on a key (without modifiers) that reaches `window` itself because no control
// in it used the key: Escape to close, Enter to go on. Qt::Key_Return stands for both Enter
// keys.
void onWindowKey(QWidget* window, int key, std::function<void()> action);

// Chains the named controls of `window` (by object name, a scaled window's staged ones
// included) in this order for Tab and Shift+Tab; the first has the keyboard when the window
// opens. Names without a control are skipped.
void setTabOrderOf(QWidget* window, const QStringList& objectNames);

// The order set by setTabOrderOf again, after the window's controls moved (into a scaled
// stage and back), which puts them in stacking order.
void restoreTabOrder(QWidget* window);

// Flattens a hint for assistive tools: line breaks become spaces.
QString accessibleText(const QString& text);

// Speaks news to a screen reader: an invisible notification that shows again with each new text,
// the way assistive tools on this desktop learn of a message nobody has focused. It costs
// nothing while no assistive tool listens.
class Announcer : public QWidget {
    Q_OBJECT
  public:
    explicit Announcer(QWidget* window);
    void announce(const QString& text);
    // The last text announced and how many were, also while nobody listens.
    QString lastText() const { return last_; }
    int count() const { return count_; }

    // Whether an assistive tool listens: what is only for them is skipped otherwise. Tests,
    // where none can, have the window behave as if one did.
    static bool listening();
    static void listenAlways(bool always);

  protected:
    void paintEvent(QPaintEvent*) override {}

  private:
    QString last_;
    int count_ = 0;
};
