#pragma once
#include <QImage>
#include <QPoint>
#include <QWidget>
#include <functional>
#include <map>
#include <vector>

class PictureStore;
class QComboBox;
class QLineEdit;
class TQVPngButton;

namespace marblix {
class Players;
}

// The selected player's photo: the picture stretched over the whole control; a click asks to
// change it.
class UserPhotoView : public QWidget {
    Q_OBJECT
    // A skin's Image= for the picture.
    Q_PROPERTY(QImage Picture READ picture WRITE setPicture)
  public:
    explicit UserPhotoView(QWidget* parent = nullptr);
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }

  signals:
    void clicked();

  protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

  private:
    QImage picture_;
};

// The player form "Wybierz Gracza": five player slots, the selected player's name, year of
// birth and photo, the country for the online list, the three levels, Play, Settings and
// Close. It opens over the main form at start and whenever the main form's change-player
// button is pressed, and stays in front of it until Play or Close. The rules live in
// marblix::Players; this window shows them and forwards the clicks.
class TFormUser : public QWidget {
    Q_OBJECT
  public:
    TFormUser(marblix::Players& players, PictureStore& pictures, QWidget* mainForm);
    ~TFormUser() override;

    // The form's creation: fills the country box with the flags, reads the shared settings
    // and the names, and selects the last player (which restores that player's game).
    void FormCreate(const QString& languageKey);
    // For a form made after the players were read (marblix::Players::FormCreate): the
    // country box, the current player's photo and the controls as the players stand.
    void showLoadedPlayers();

    // The slot buttons, the level buttons, Play, Close, Settings and the photo.
    void BtnUserChange(int slot);
    void BtnLevelClick(int tag);
    void BtnUPlayClick();
    void BtnUCloseClick() { BtnUPlayClick(); }
    void BtnUSettingClick();
    void UserImageChangeClick();

    // The photo as the best-result record carries it: stretched onto 80 × 80 and encoded as
    // JPEG with the encoder's default settings.
    std::vector<unsigned char> userImageJpeg() const;

    // Mirrors the players' state: slot captions and the selected slot, the name, the year,
    // the country and the level buttons.
    void syncFromModel();

    // Where the photos are kept: <data folder>/Users/<n>.jpg.
    void setDataFolder(const QString& folder) { dataFolder_ = folder; }
    QString photoPath(int slot) const;
    // The built-in default portrait (ImagePhoto).
    const QImage& defaultPhoto() const { return ImagePhoto->picture(); }

    TQVPngButton* button(const QString& name) const;
    QLineEdit* EUserName = nullptr;
    QLineEdit* EUserYear = nullptr;
    QComboBox* ECountry = nullptr;
    UserPhotoView* UserPhoto = nullptr;

    // The main form shows the game's new state.
    std::function<void()> syncMain;
    // A photo could not be written to this file.
    std::function<void(const QString&)> photoNotWritten;
    // A player's photo file is there but could not be read: the default portrait shows and
    // the file is left as it is.
    std::function<void(const QString&)> photoNotRead;
    // The open-picture dialog: the chosen file, or empty text.
    std::function<QString()> choosePhotoFile;

  signals:
    // The settings button: the settings form opens at the main form's position.
    void settingsRequested();
    // The form was dragged to a new position (the main form follows).
    void moved(QPoint position);
    // Play or Close left the form.
    void playStarted();

  public:
    // The built-in background the form paints under its controls.
    const QImage& builtInBackground() const { return background_; }

  protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void changeEvent(QEvent*) override; // a new language: the window's texts in it

  private:
    // The window's built-in picture of that file name.
    QImage picture(const QString& name) const;
    // `hint` as written in the sources; it follows the language.
    TQVPngButton* addButton(const QString& name, const QRect& geometry, const char* hint = nullptr);
    void buildControls();
    void loadPhoto(int slot);
    void fillCountries();
    void afterSlotChange();
    void syncAll();

    marblix::Players& players_;
    PictureStore& pictures_;
    QWidget* mainForm_;
    QImage background_;
    UserPhotoView* ImagePhoto = nullptr; // hidden: the default portrait, which a skin may replace
    QString dataFolder_;
    std::map<QString, TQVPngButton*> buttons_;
    bool shapeApplied_ = false;
    bool dragging_ = false;
    QPoint dragOffset_;
};
