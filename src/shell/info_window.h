// TFormInfo: the small about window with the version, a close button and a clickable region
// over the web address printed on its picture. BrowseURL is the game's one way of opening a
// web page.
#pragma once

#include <QImage>
#include <QLabel>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <functional>

class PictureStore;
class TImage;
class TQVPngButton;
class TQVProMouseRegion;

// Opens an http or https address in the user's browser; any other address is refused. Reports
// nothing. False when nothing was opened.
bool BrowseURL(const QString& url);
// Where BrowseURL hands the address (the desktop's default browser); tests replace it.
std::function<bool(const QUrl&)>& urlOpener();

// The home page the information window opens when no setting names another.
inline const QString DefaultHomePage = QStringLiteral("https://marblix.pl/");

class TFormInfo : public QWidget {
    Q_OBJECT
  public:
    // A child window of the main window. `languageKey` is the system language's two letters
    // ("PL" keeps the Polish picture, anything else takes the English one).
    TFormInfo(QWidget* mainWindow, PictureStore& pictures, const QString& languageKey);

    // The game's language key (the system's until the game chooses one): the first two
    // letters of its name, upper-cased.
    static QString systemLanguageKey();

    void setHomePage(const QString& url) { homePage_ = url; }
    QString homePage() const { return homePage_; }

    // The settings window's information button: shown (centred on the main window the first
    // time, where it was left afterwards) and brought to the front.
    void showInfo();

    TImage* ImageBgn = nullptr;
    TImage* ImageEn = nullptr;
    // The Polish picture, kept beside the English one (ImageEn) so that a skin can give both.
    TImage* ImagePl = nullptr;
    TQVProMouseRegion* QVProMouseRegion1 = nullptr;
    QLabel* LVersion = nullptr;
    TQVPngButton* BtnClose = nullptr;

    // The background in the game's language, from ImagePl or ImageEn (after a skin, too).
    void showLanguagePicture();

    void QVProMouseRegion1Click();
    void BtnCloseClick() { hide(); }

  protected:
    // A change of the game's language: the title and the picture in the new one.
    void changeEvent(QEvent* event) override;

  private:
    void nameControls();
    QWidget* mainWindow_;
    PictureStore& pictures_;
    QString homePage_ = DefaultHomePage;
    bool placed_ = false;
};
