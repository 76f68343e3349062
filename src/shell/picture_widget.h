// TImage: a picture on a window (backgrounds, the skin preview, the information picture). It
// draws its picture at the top-left corner at its own size, or stretched over the whole
// control, and a skin may give it a new picture by name.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

class TImage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QImage Picture READ picture WRITE setPicture NOTIFY pictureChanged)
    Q_PROPERTY(bool Stretch READ stretch WRITE setStretch)
    Q_PROPERTY(QString Hint READ hint WRITE setHint)

  public:
    explicit TImage(QWidget* parent = nullptr);

    const QImage& picture() const { return picture_; }
    void setPicture(const QImage& picture);
    bool stretch() const { return stretch_; }
    void setStretch(bool stretch);
    QString hint() const { return toolTip(); }
    // "\r\n" breaks lines, as in the skins.
    void setHint(const QString& hint);

  signals:
    void pictureChanged(const QImage& picture);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QImage picture_;
    bool stretch_ = false;
};
