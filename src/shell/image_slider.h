// The ball-speed slider of the settings window: a ruler picture with a thumb picture that
// slides along it in steps, with a point under every step. Horizontal and vertical sliders
// have their own pair of pictures, so a skin can replace the pair for the current direction.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

class ImageSlider : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(int MinValue READ minimum WRITE setMinimum)
    Q_PROPERTY(int MaxValue READ maximum WRITE setMaximum)
    Q_PROPERTY(bool Horizontal READ horizontal WRITE setHorizontal)
    Q_PROPERTY(QImage ImageRuler READ ruler WRITE setRuler)
    Q_PROPERTY(QImage ImageThumb READ thumb WRITE setThumb)
    Q_PROPERTY(QString Hint READ hint WRITE setHint)

  public:
    explicit ImageSlider(QWidget* parent = nullptr);

    int value() const { return value_; }
    void setValue(int value);
    int minimum() const { return minimum_; }
    void setMinimum(int minimum);
    int maximum() const { return maximum_; }
    void setMaximum(int maximum);
    bool horizontal() const { return horizontal_; }
    void setHorizontal(bool horizontal);

    // The pictures of the current direction.
    QImage ruler() const { return horizontal_ ? hRuler_ : vRuler_; }
    QImage thumb() const { return horizontal_ ? hThumb_ : vThumb_; }
    // Pictures without alpha are keyed by their bottom-left pixel, as slider bitmaps are.
    void setRuler(const QImage& picture);
    void setThumb(const QImage& picture);
    // The four pictures at once (the built-in look).
    void setPictures(const QImage& hRuler, const QImage& hThumb, const QImage& vRuler,
                     const QImage& vThumb);

    QString hint() const { return toolTip(); }
    void setHint(const QString& hint);

    // The thumb's rectangle for a value, in the slider's coordinates.
    QRect thumbRect(int value) const;
    // The value nearest to a point along the ruler.
    int valueAt(QPoint point) const;

    QSize sizeHint() const override { return {190, 51}; }

  signals:
    void valueChanged(int value);

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QSize thumbSize() const;
    int travel() const; // pixels the thumb's corner moves from minimum to maximum

    int value_ = 7;
    int minimum_ = 0;
    int maximum_ = 10;
    bool horizontal_ = true;
    bool dragging_ = false;
    QImage hRuler_, hThumb_, vRuler_, vThumb_;
};

// A slider bitmap: without an alpha channel, its bottom-left pixel's colour is transparent.
QImage keyedBitmap(const QImage& picture);
