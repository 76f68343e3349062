#pragma once
#include <QLabel>
#include <QWidget>

namespace marblix {
class Game;
}

// The score under the preview: bold "Comic Sans MS", centred, with a soft shadow.
class ScoreLabel : public QWidget {
    Q_OBJECT
  public:
    explicit ScoreLabel(QWidget* parent = nullptr);
    void setText(const QString& text);
    const QString& text() const { return text_; }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QString text_;
};

// The score list picture: ten rows of the current view with the cursor row highlighted,
// painted cell by cell as the grid behind it would be.
class ScoreListWidget : public QWidget {
    Q_OBJECT
  public:
    ScoreListWidget(marblix::Game& game, QWidget* parent = nullptr);

  signals:
    void clicked();
    // The context menu asked for on a grid row (0 … 9), at a global position.
    void rowMenuRequested(int row, const QPoint& globalPos);

  protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void contextMenuEvent(QContextMenuEvent*) override;

  private:
    marblix::Game& game_;
};

// The clock of a timed game: a glass pill with a clock face and "Zegar: m:ss", so that the
// time left reads as the clock it is.
class ClockLabel : public QWidget {
    Q_OBJECT
  public:
    explicit ClockLabel(QWidget* parent = nullptr);
    // The time left as "m:ss".
    void setTime(const QString& time);
    QString text() const;

  protected:
    void paintEvent(QPaintEvent*) override;
    void changeEvent(QEvent*) override;

  private:
    QString time_;
};

// Over the bonus panel where a level has no bonuses: a glass panel of its own that says so,
// so that no button invites a click that can never work.
class NoBonusPanel : public QWidget {
    Q_OBJECT
  public:
    explicit NoBonusPanel(QWidget* parent = nullptr);
    QString text() const;

  protected:
    void paintEvent(QPaintEvent*) override;
    void changeEvent(QEvent*) override;
};

// A transparent label of the bonus panel (countdowns, deletions left).
QLabel* makePanelLabel(QWidget* parent, const QRect& geometry);
