#pragma once
#include <QImage>
#include <QPixmap>
#include <array>

// The nine ball pictures cut from a ball strip (nine 45 × 45 tiles side by side, tile k the
// picture of cell code k, each keyed out by its own top-left pixel), and their copies at the
// sizes the board draws them.
class BallPictures {
  public:
    static constexpr int Tile = 45;

    // False when the strip is too small to hold nine tiles; the pictures are then unchanged.
    bool cut(const QImage& strip);
    const QImage& ball(int code) const { return balls_[code]; }

    // Prepares the drawing sizes: plain balls, the selected ball and the small picture.
    void prepare(int ballSize, int waveSize, const QImage& small);
    const QPixmap& plain(int code) const { return plain_[code]; }
    const QPixmap& wave(int code) const { return wave_[code]; }
    // The picture of a vanishing cell: its ball, or the small picture once the cell is empty.
    const QPixmap& vanishing(int code) const { return code == 0 ? small_ : plain_[code]; }
    int ballSize() const { return ballSize_; }

  private:
    std::array<QImage, 9> balls_;
    std::array<QPixmap, 9> plain_;
    std::array<QPixmap, 9> wave_;
    QPixmap small_;
    int ballSize_ = 0;
};
