// TQVProMouseRegion: an invisible rectangle that reacts to the mouse, laid over a part of a
// background picture that should act like a link or a button (the web address on the
// information window). It paints nothing, so the picture under it shows unchanged.
#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

class TQVProMouseRegion : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool Enabled READ isRegionEnabled WRITE setEnabled)
    Q_PROPERTY(int Tag READ tag WRITE setTag)
    Q_PROPERTY(QString Hint READ hint WRITE setHint)
    Q_PROPERTY(bool ShowHint READ showHint WRITE setShowHint)

  public:
    explicit TQVProMouseRegion(QWidget* parent = nullptr);

    // The region's own Enabled, whatever its window's state.
    bool isRegionEnabled() const { return !testAttribute(Qt::WA_ForceDisabled); }

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    QString hint() const { return m_hint; }
    void setHint(const QString& hint);
    bool showHint() const { return m_showHint; }
    void setShowHint(bool show) { m_showHint = show; }

    QSize sizeHint() const override { return {105, 105}; }

  signals:
    // A left press and release inside the region.
    void clicked();
    void doubleClicked();
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    void mouseMove(Qt::KeyboardModifiers modifiers, QPoint pos);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    void mouseEnter();
    void mouseLeave();

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    int m_tag = 0;
    QString m_hint;
    bool m_showHint = true;
    bool m_clickPending = false; // a left press started here and may become a click
};
