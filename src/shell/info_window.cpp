/*
 * Builds the about window and opens web addresses in the browser. BrowseURL checks an address and
 * passes it to the function held by urlOpener; a click on the mouse region takes that path with
 * homePage_. The two language pictures are kept in hidden widgets, and the visible background is
 * given one of them: by languageKey at construction, by the default QLocale afterwards. A language
 * change refreshes the texts first and then chooses the background again.
 */
#include "shell/info_window.h"

#include <QDesktopServices>
#include <QLocale>

#include "components/accessibility.h"
#include "components/image_button.h"
#include "components/picture_store.h"
#include "components/qvpngbutton.h"
#include "components/qvpromouseregion.h"
#include "shell/picture_widget.h"
#include "shell/window_group.h"

// Returns a reference to one function object made on the first call, so assigning through it
// changes what every later BrowseURL uses.
std::function<bool(const QUrl&)>& urlOpener() {
    static std::function<bool(const QUrl&)> opener = [](const QUrl& url) {
        return QDesktopServices::openUrl(url);
    };
    return opener;
}

bool BrowseURL(const QString& url) {
    // Spaces around the address are dropped first, since strict parsing rejects malformed text
    // instead of repairing it.
    const QUrl address(url.trimmed(), QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        address.host().isEmpty())
        return false;
    // An empty function would throw when called, so it is tested first and counts as nothing
    // opened.
    return urlOpener() && urlOpener()(address);
}

QString TFormInfo::systemLanguageKey() {
    // QLocale() is the default locale, so the result follows QLocale::setDefault: "pl_PL" gives
    // "PL".
    return QLocale().name().left(2).toUpper();
}

TFormInfo::TFormInfo(QWidget* mainWindow, PictureStore& pictures, const QString& languageKey)
    : QWidget(mainWindow, Qt::Tool | Qt::FramelessWindowHint), mainWindow_(mainWindow),
      pictures_(pictures) {
    const auto infoPicture = [&pictures](const QString& name) {
        return pictures.builtInPicture(QStringLiteral(":/images/shell/%1").arg(name));
    };
    setObjectName(QStringLiteral("FormInfo"));
    setWindowTitle(tr("Marblix – Informacje"));
    setFixedSize(430, 250);
    setAttribute(Qt::WA_TranslucentBackground);

    // Names of their own, so that a skin dresses this window apart from the others.
    ImageBgn = new TImage(this);
    ImageBgn->setObjectName(QStringLiteral("ImageIBgn"));
    ImageBgn->setGeometry(0, 0, 430, 250);
    ImageBgn->setStretch(true);
    // The background covers the whole window and only decorates it, so it must not take the mouse.
    ImageBgn->setAttribute(Qt::WA_TransparentForMouseEvents);

    ImagePl = new TImage(this);
    ImagePl->setObjectName(QStringLiteral("ImageIPl"));
    ImagePl->setGeometry(296, 72, 89, 57);
    ImagePl->setPicture(infoPicture(QStringLiteral("info_background_pl.png")));
    // Never shown itself: the widget only stores the Polish picture for ImageBgn to take, as
    // ImageEn does for the English one.
    ImagePl->hide();
    ImageBgn->setPicture(ImagePl->picture());

    ImageEn = new TImage(this);
    ImageEn->setObjectName(QStringLiteral("ImageIEn"));
    ImageEn->setGeometry(296, 72, 89, 57);
    ImageEn->setPicture(infoPicture(QStringLiteral("info_background_en.png")));
    ImageEn->hide();
    // The Polish picture is already in place, so only the other languages need a replacement: "PL"
    // keeps it, "DE" gets the English one.
    if (languageKey != QLatin1String("PL")) ImageBgn->setPicture(ImageEn->picture());

    QVProMouseRegion1 = new TQVProMouseRegion(this);
    QVProMouseRegion1->setObjectName(QStringLiteral("QVProMouseRegion1"));
    QVProMouseRegion1->setGeometry(8, 192, 313, 50);
    QVProMouseRegion1->setCursor(Qt::PointingHandCursor);
    connect(QVProMouseRegion1, &TQVProMouseRegion::clicked, this,
            &TFormInfo::QVProMouseRegion1Click);

    LVersion = new QLabel(QStringLiteral("ALFA"), this);
    LVersion->setObjectName(QStringLiteral("LVersion"));
    LVersion->setGeometry(96, 92, 39, 21);
    QFont f(QStringLiteral("Comic Sans MS"));
    f.setBold(true);
    f.setPixelSize(15);
    LVersion->setFont(f);
    QPalette pal = LVersion->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    LVersion->setPalette(pal);
    LVersion->setAttribute(Qt::WA_TranslucentBackground);
    LVersion->setAttribute(Qt::WA_TransparentForMouseEvents);
    LVersion->setProperty("skinKind", QStringLiteral("label"));

    BtnClose = makeImageButton(this, QStringLiteral("BtnIClose"), {383, 8, 33, 35});
    setButtonFaces(BtnClose, infoPicture, QStringLiteral("InfoClose"));
    connect(BtnClose, &TQVPngButton::clicked, this, &TFormInfo::BtnCloseClick);

    // The keyboard alone: the home page, then Close; Escape closes.
    setAccessibleRole(this, QAccessible::Window);
    makePressable(QVProMouseRegion1, QAccessible::Link);
    // The strings repeat the object names given above, so renaming a control means changing both
    // places.
    setTabOrderOf(this, {QStringLiteral("QVProMouseRegion1"), QStringLiteral("BtnIClose")});
    onWindowKey(this, Qt::Key_Escape, [this] { BtnCloseClick(); });
    nameControls();
}

void TFormInfo::nameControls() {
    QVProMouseRegion1->setAccessibleName(tr("Strona domowa gry"));
    QVProMouseRegion1->setAccessibleDescription(tr("Otwiera stronę gry w przeglądarce"));
    BtnClose->setAccessibleName(tr("Zamknij"));
}

void TFormInfo::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    setWindowTitle(tr("Marblix – Informacje"));
    // The other languages' background is the English one, in the language now chosen.
    if (QLocale().language() != QLocale::Polish)
        ImageEn->setPicture(
            pictures_.builtInPicture(QStringLiteral(":/images/shell/info_background_en.png")));
    nameControls();
    // Comes after the reload, because ImageBgn holds a picture of its own and does not follow a
    // later change of ImageEn.
    showLanguagePicture();
}

void TFormInfo::showLanguagePicture() {
    // Asks the default QLocale and not the constructor's languageKey, so the new locale must be
    // set before this runs.
    ImageBgn->setPicture(QLocale().language() == QLocale::Polish ? ImagePl->picture()
                                                                 : ImageEn->picture());
}

void TFormInfo::QVProMouseRegion1Click() {
    BrowseURL(homePage_);
}

void TFormInfo::showInfo() {
    showCentredOnce(this, mainWindow_, &placed_);
}
