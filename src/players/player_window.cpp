#include "players/player_window.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QImageReader>
#include <QLineEdit>
#include <QListView>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QValidator>

#include "components/accessibility.h"
#include "components/end_game_question.h"
#include "components/image_button.h"
#include "components/picture_store.h"
#include "components/qvpngbutton.h"
#include "components/safe_file.h"
#include "components/window_shape.h"
#include "core/countries.h"
#include "core/game.h"
#include "core/players/players.h"
#include "core/score_record.h"
#include "players/country_flags.h"
#include "players/photo_picker.h"

namespace {

// A slot's name, cut with "…" to the room between the slot's icon and the check mark.
void showSlotName(TQVPngButton* b, const QString& name) {
    const int room = b->width() - b->captionInsets().left() - b->captionInsets().right();
    const QString caption = b->fontMetrics().elidedText(name, Qt::ElideRight, std::max(room, 0));
    if (b->caption() != caption) b->setCaption(caption);
}

// Drops what the score server would refuse in a name or year as it is typed: "|", byte-order
// marks, text-direction controls and control characters, line breaks and tabs included.
class PlayerTextValidator : public QValidator {
  public:
    using QValidator::QValidator;
    // Cleans the text instead of rejecting it, so the result is Acceptable in every case and a
    // paste keeps its permitted characters.
    State validate(QString& input, int& pos) const override {
        QString kept;
        int keptBeforeCursor = 0;
        int index = 0;
        for (const char32_t c : input.toUcs4()) {
            // The cursor position counts UTF-16 units while the loop runs over whole characters;
            // one above 0xFFFF, such as U+1F600, takes two units.
            const int units = c > 0xFFFF ? 2 : 1;
            const bool allowed =
                marblix::playerTextCharacterAllowed(c) && c != '\t' && c != '\n' && c != '\r';
            if (allowed) {
                kept += QString::fromUcs4(&c, 1);
                // Counts the kept units left of the cursor. With "a|b" and the cursor at 2, the
                // "a" counts, the "|" is dropped and "b" lies behind the cursor, so the text
                // becomes "ab" with the cursor at 1.
                if (index < pos) keptBeforeCursor += units;
            }
            index += units;
        }
        // Text that needs no cleaning keeps its cursor untouched.
        if (kept != input) {
            input = kept;
            pos = keptBeforeCursor;
        }
        return Acceptable;
    }
};

// The window's outline: the pixels of the background whose alpha is at least 200.
QRegion outline(const QImage& background) {
    // Without a usable outline the region is empty, and showEvent then sets no mask.
    return PngToRegion(background, RegionThreshold).value_or(QRegion());
}

QFont comic(int pixelSize) {
    QFont f(QStringLiteral("Comic Sans MS"));
    // Pixels rather than points, because the controls that hold the text have fixed pixel sizes.
    f.setPixelSize(pixelSize);
    f.setBold(true);
    return f;
}

// A big photo is kept at a size that still looks sharp in the 81 × 81 frame.
constexpr int PhotoKeepSize = 240;

// A photo read as every file of the game is: only a regular file, never waited on. One larger
// than it is kept is decoded straight to that size (a JPEG then never exists in memory at its
// full size), so a camera's picture of any size loads.
QImage readPhoto(const QString& path) {
    const std::optional<QByteArray> bytes = readRegularFile(path, MaxPictureFileBytes);
    if (!bytes) return {};
    QBuffer buffer;
    buffer.setData(*bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    if (const QSize size = reader.size();
        size.isValid() && (size.width() > PhotoKeepSize || size.height() > PhotoKeepSize))
        reader.setScaledSize(
            size.scaled(PhotoKeepSize, PhotoKeepSize, Qt::KeepAspectRatio).expandedTo({1, 1}));
    QImage photo = reader.read();
    if (!photo.isNull() && (photo.width() > PhotoKeepSize || photo.height() > PhotoKeepSize))
        photo = photo.scaled(PhotoKeepSize, PhotoKeepSize, Qt::KeepAspectRatio,
                             Qt::SmoothTransformation);
    return photo;
}

// Written as a new file renamed over the old name: a symbolic link there is replaced, what it
// points to is never written.
bool writePhoto(const QString& path, const QImage& photo) {
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    return photo.save(&buffer, "JPG") && replaceFile(path, jpeg);
}

} // namespace

UserPhotoView::UserPhotoView(QWidget* parent) : QWidget(parent) {
    setCursor(Qt::PointingHandCursor);
}

void UserPhotoView::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

// The picture is stretched over the whole view, so one that is not square is distorted.
void UserPhotoView::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect(), picture_);
}

void UserPhotoView::mouseReleaseEvent(QMouseEvent* event) {
    // Letting go outside the view cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

namespace {

// The names screen readers give the controls that show no text of their own, in the game's
// language.
void nameControls(TFormUser* form) {
    form->EUserName->setAccessibleName(QCoreApplication::translate("TFormUser", "Imię gracza"));
    form->EUserYear->setAccessibleName(QCoreApplication::translate("TFormUser", "Rok urodzenia"));
    form->ECountry->setAccessibleName(QCoreApplication::translate("TFormUser", "Kraj"));
    form->UserPhoto->setAccessibleName(QCoreApplication::translate("TFormUser", "Zdjęcie gracza"));
    form->UserPhoto->setAccessibleDescription(
        QCoreApplication::translate("TFormUser", "Kliknij, aby wybrać inne zdjęcie"));
    form->button(QStringLiteral("BtnUPlay"))
        ->setAccessibleName(QCoreApplication::translate("TFormUser", "Graj"));
    form->button(QStringLiteral("BtnUSetting"))
        ->setAccessibleName(QCoreApplication::translate("TFormUser", "Ustawienia"));
    form->button(QStringLiteral("BtnUClose"))
        ->setAccessibleName(QCoreApplication::translate("TFormUser", "Zamknij i graj"));
}

// The keyboard alone: Tab in reading order (the players, the profile, the levels, Play,
// Settings, Close). Enter plays from anywhere: on a player or a level button it chooses it
// first, on Settings and Close it presses them.
void setUpKeyboard(TFormUser* form) {
    setAccessibleRole(form, QAccessible::Window);
    makePressable(form->UserPhoto);
    for (QWidget* w :
         {static_cast<QWidget*>(form->EUserName), static_cast<QWidget*>(form->EUserYear),
          static_cast<QWidget*>(form->ECountry)})
        markKeyboardFocus(w);
    setTabOrderOf(
        form,
        {QStringLiteral("BtnUser1"), QStringLiteral("BtnUser2"), QStringLiteral("BtnUser3"),
         QStringLiteral("BtnUser4"), QStringLiteral("BtnUser5"), QStringLiteral("EUserName"),
         QStringLiteral("EUserYear"), QStringLiteral("ECountry"), QStringLiteral("UserPhoto"),
         QStringLiteral("BtnULevel1"), QStringLiteral("BtnULevel2"), QStringLiteral("BtnULevel3"),
         QStringLiteral("BtnUPlay"), QStringLiteral("BtnUSetting"), QStringLiteral("BtnUClose")});
    form->button(QStringLiteral("BtnUPlay"))->setFocus(Qt::OtherFocusReason); // Space plays too
    onWindowKey(form, Qt::Key_Return, [form] { form->BtnUPlayClick(); });
    for (int i = 1; i <= 5; ++i) {
        TQVPngButton* b = form->button(QStringLiteral("BtnUser%1").arg(i));
        if (i <= 3) {
            TQVPngButton* level = form->button(QStringLiteral("BtnULevel%1").arg(i));
            onWindowKey(level, Qt::Key_Return, [form, level] {
                level->pressByKey();
                form->BtnUPlayClick();
            });
        }
        onWindowKey(b, Qt::Key_Return, [form, b] {
            b->pressByKey();
            form->BtnUPlayClick();
        });
    }
}

} // namespace

TFormUser::TFormUser(marblix::Players& players, PictureStore& pictures, QWidget* mainForm)
    : QWidget(mainForm, Qt::Tool | Qt::FramelessWindowHint), players_(players), pictures_(pictures),
      mainForm_(mainForm) {
    setObjectName(QStringLiteral("FormUser"));
    setWindowTitle(tr("Wybierz Gracza"));
    setFixedSize(1024, 768);
    setAttribute(Qt::WA_TranslucentBackground);
    setFont(comic(13));
    background_ = picture(QStringLiteral("background.png"));
    ImagePhoto = new UserPhotoView(this);
    ImagePhoto->setObjectName(QStringLiteral("ImagePhoto"));
    ImagePhoto->setProperty("skinKind", QStringLiteral("picture"));
    ImagePhoto->setGeometry(935, 72, 81, 81);
    ImagePhoto->setPicture(picture(QStringLiteral("default_photo.png")));
    ImagePhoto->hide();
    buildControls();
    setUpKeyboard(this); // the roles before the names: a name set makes a reader ask for the role
    nameControls(this);
    choosePhotoFile = [this] {
        return QFileDialog::getOpenFileName(this, QString(), photoPickerFolder(),
                                            photoPickerFilter());
    };
}

TFormUser::~TFormUser() = default;

QImage TFormUser::picture(const QString& name) const {
    return pictures_.builtInPicture(QStringLiteral(":/images/players/%1").arg(name));
}

// The name is also the key in buttons_, by which button() finds the control again. A second button
// of the same name would take over the entry.
TQVPngButton* TFormUser::addButton(const QString& name, const QRect& geometry, const char* hint) {
    TQVPngButton* b = makeImageButton(this, name, geometry);
    setButtonTexts(b, "TFormUser", hint);
    setButtonFaces(b, [this](const QString& file) { return picture(file); }, name,
                   {.disabled = ButtonFaces::Disabled::Up});
    buttons_[name] = b;
    return b;
}

// Gives null for an unknown name. Callers that use the result unchecked rely on buildControls
// having made that button.
TQVPngButton* TFormUser::button(const QString& name) const {
    const auto it = buttons_.find(name);
    return it == buttons_.end() ? nullptr : it->second;
}

void TFormUser::buildControls() {
    // Play first: the level buttons overlap its transparent corner and take clicks there.
    TQVPngButton* play = addButton(QStringLiteral("BtnUPlay"), {824, 544, 110, 118},
                                   QT_TR_NOOP("Włączaj! już chce grać!"));
    connect(play, &TQVPngButton::clicked, this, &TFormUser::BtnUPlayClick);
    TQVPngButton* settings = addButton(QStringLiteral("BtnUSetting"), {79, 544, 109, 117});
    connect(settings, &TQVPngButton::clicked, this, &TFormUser::BtnUSettingClick);
    TQVPngButton* close = addButton(QStringLiteral("BtnUClose"), {969, 16, 33, 35});
    connect(close, &TQVPngButton::clicked, this, &TFormUser::BtnUCloseClick);

    const QRect slotPlaces[] = {{282, 280, 260, 48},
                                {282, 339, 260, 41},
                                {284, 393, 258, 41},
                                {283, 445, 259, 46},
                                {282, 501, 260, 43}};
    for (int i = 1; i <= 5; ++i) {
        TQVPngButton* b = addButton(QStringLiteral("BtnUser%1").arg(i), slotPlaces[i - 1]);
        b->setButtonStyle(TQVPngButton::btSpeed);
        b->setTag(i);
        b->setTextPosition(TQVPngButton::tpOnGlyph);
        b->setFont(comic(18));
        b->setFontColor(QColor(74, 36, 10));
        // The name stands between the slot's icon and the check mark of the chosen player.
        b->setCaptionInsets(QMargins(44, 0, 40, 0));
        b->setCaption(i <= 4 ? QStringLiteral("Player%1").arg(i) : QStringLiteral("Gość"));
        connect(b, &TQVPngButton::clicked, this, [this, i] { BtnUserChange(i); });
    }
    button(QStringLiteral("BtnUser1"))->setDown(true);

    const struct {
        int tag;
        int top;
        const char* hint;
    } levels[] = {
        {1, 533, QT_TR_NOOP("Poziom normalny (7 kolorów kulek, bonusy)")},
        {2, 511, QT_TR_NOOP("Poziom treningowy (5 kolorów kulek, gra 10 minut)")},
        {3, 489, QT_TR_NOOP("Poziom dla dzieci (3 kolory kulek, brak bonusów)")},
    };
    for (const auto& l : levels) {
        TQVPngButton* b =
            addButton(QStringLiteral("BtnULevel%1").arg(l.tag), {737, l.top, 97, 20}, l.hint);
        b->setButtonStyle(TQVPngButton::btSpeed);
        b->setTag(l.tag);
        const int tag = l.tag;
        connect(b, &TQVPngButton::clicked, this, [this, tag] { BtnLevelClick(tag); });
    }
    button(QStringLiteral("BtnULevel1"))->setDown(true);

    const QString fieldStyle = QStringLiteral(
        "QLineEdit { background: transparent; border: none; color: rgb(59, 36, 18);"
        " selection-background-color: rgb(253, 207, 156); selection-color: rgb(59, 36, 18); }");
    EUserName = new QLineEdit(this);
    EUserName->setObjectName(QStringLiteral("EUserName"));
    EUserName->setGeometry(710, 232, 169, 18);
    EUserName->setMaxLength(30);
    EUserName->setFont(comic(14));
    EUserName->setStyleSheet(fieldStyle);
    EUserName->setText(QStringLiteral("Player1"));
    EUserName->setValidator(new PlayerTextValidator(EUserName));
    connect(EUserName, &QLineEdit::textChanged, this, [this](const QString& text) {
        players_.EUserNameChange(text.toStdString());
        if (TQVPngButton* b = button(QStringLiteral("BtnUser%1").arg(players_.CurrentUser)))
            showSlotName(b, text);
    });

    EUserYear = new QLineEdit(this);
    EUserYear->setObjectName(QStringLiteral("EUserYear"));
    EUserYear->setGeometry(711, 297, 97, 18);
    EUserYear->setMaxLength(4);
    EUserYear->setFont(comic(14));
    EUserYear->setStyleSheet(fieldStyle);
    EUserYear->setText(QStringLiteral("1984"));
    EUserYear->setValidator(new PlayerTextValidator(EUserYear));
    connect(EUserYear, &QLineEdit::textChanged, this,
            [this](const QString& text) { players_.EUserYearChange(text.toStdString()); });

    ECountry = new QComboBox(this);
    ECountry->setObjectName(QStringLiteral("ECountry"));
    ECountry->setGeometry(710, 358, 165, 26);
    ECountry->setIconSize(QSize(18, 12));
    ECountry->setMaxVisibleItems(16);
    // Its size is fixed: no need to measure all the countries' names and flags for a hint.
    ECountry->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ECountry->setMinimumContentsLength(12);
    ECountry->setFont(comic(13));
    ECountry->setCursor(Qt::PointingHandCursor);
    ECountry->setStyleSheet(QStringLiteral(
        "QComboBox { background: rgb(252, 251, 250); color: rgb(59, 36, 18);"
        " border: 1px solid rgb(201, 139, 90); border-radius: 6px; padding: 1px 4px;"
        " combobox-popup: 0; }" // a scrolling list of 16 rows, not one as tall as the screen
        "QComboBox::drop-down { border: none; width: 20px; }"
        "QComboBox::down-arrow { image: url(:/style/combo_arrow.png); }"
        "QComboBox QAbstractItemView { background: rgb(252, 251, 250); color: rgb(59, 36, 18);"
        " selection-background-color: rgb(253, 207, 156); selection-color: rgb(59, 36, 18); }"));
    connect(ECountry, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (const int row = countryRowOf(ECountry, index); row >= 0) players_.Country = row;
    });

    UserPhoto = new UserPhotoView(this);
    UserPhoto->setObjectName(QStringLiteral("UserPhoto"));
    UserPhoto->setProperty("skinKind", QStringLiteral("picture"));
    UserPhoto->setGeometry(826, 128, 81, 81);
    UserPhoto->setPicture(ImagePhoto->picture());
    connect(UserPhoto, &UserPhotoView::clicked, this, &TFormUser::UserImageChangeClick);
}

// The countries come first because the sync at the end selects a row among them; the photo comes
// after the load, which determines the current slot.
void TFormUser::FormCreate(const QString& languageKey) {
    fillCountries();
    players_.FormCreate(languageKey.toStdString());
    afterSlotChange();
}

// For a form made after the players were read: it shows what is loaded and does not read the
// players again.
void TFormUser::showLoadedPlayers() {
    fillCountries();
    loadPhoto(players_.CurrentUser);
    syncFromModel();
}

void TFormUser::fillCountries() {
    // The country table with its flags, named and sorted in the game's language.
    showCountries(ECountry);
}

// dataFolder_ must end with a separator: "/d/Marblix/" and slot 2 give "/d/Marblix/Users/2.jpg".
QString TFormUser::photoPath(int slot) const {
    return dataFolder_ + QStringLiteral("Users/%1.jpg").arg(slot);
}

void TFormUser::loadPhoto(int slot) {
    const QString path = photoPath(slot);
    QImage photo = readPhoto(path);
    if (photo.isNull()) {
        photo = ImagePhoto->picture();
        if (!pathTaken(path)) {
            // None yet: the slot gets the default portrait, also on disk.
            QDir().mkpath(dataFolder_ + QStringLiteral("Users"));
            if (!writePhoto(path, photo) && photoNotWritten) photoNotWritten(path);
        } else if (photoNotRead) {
            // A picture the game cannot read is still the player's: it stays as it is.
            photoNotRead(path);
        }
    }
    UserPhoto->setPicture(photo);
}

// Call this once players_ has changed its current slot: the photo is chosen by CurrentUser, and
// syncFromModel does not load photos.
void TFormUser::afterSlotChange() {
    loadPhoto(players_.CurrentUser);
    syncAll();
}

void TFormUser::syncAll() {
    syncFromModel();
    if (syncMain) syncMain();
}

void TFormUser::BtnUserChange(int slot) {
    players_.BtnUserChange(slot);
    afterSlotChange();
}

void TFormUser::BtnLevelClick(int tag) {
    // Any level, the chosen one too, starts a new game: a game worth keeping asks first.
    if (players_.game().worthKeeping() && !askToEndGame(this)) {
        syncAll();
        return;
    }
    players_.BtnLevelClick(tag);
    syncAll();
}

void TFormUser::BtnUPlayClick() {
    // A name that shows as nothing is no name: the player gives one before playing.
    if (players_.CurrentUser != marblix::GuestSlot &&
        !marblix::playerNameAcceptable(EUserName->text().toStdString())) {
        players_.game().KPlaySound("SoundError");
        EUserName->setFocus();
        EUserName->selectAll();
        return;
    }
    // The player logic acts first, so the main form's sync and the listeners of playStarted see
    // the game it has set up.
    players_.BtnUPlayClick();
    hide();
    players_.game().host().showScoreList();
    syncAll();
    emit playStarted();
}

void TFormUser::BtnUSettingClick() {
    // Until a settings form listens, the player stays on this form (leaving it without a
    // load would leave the game frozen).
    if (!isSignalConnected(QMetaMethod::fromSignal(&TFormUser::settingsRequested))) return;
    emit settingsRequested();
    hide();
}

void TFormUser::UserImageChangeClick() {
    if (players_.CurrentUser == marblix::GuestSlot) return;
    const QString file = choosePhotoFile ? choosePhotoFile() : QString();
    if (file.isEmpty()) return;
    QImage photo = readPhoto(file);
    if (photo.isNull()) return;
    if (photo.hasAlphaChannel()) {
        // A PNG's see-through parts would turn black in the JPEG file: they show white.
        QImage flat(photo.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter(&flat).drawImage(0, 0, photo);
        photo = flat;
    }
    UserPhoto->setPicture(photo);
    const QString path = photoPath(players_.CurrentUser);
    QDir().mkpath(dataFolder_ + QStringLiteral("Users"));
    if (!writePhoto(path, photo) && photoNotWritten) photoNotWritten(path);
}

// Encodes the photo shown on the form, not the slot's file, so it works even when that file could
// not be written. The picture is stretched to 80 × 80, and with no picture the result is a white
// square.
std::vector<unsigned char> TFormUser::userImageJpeg() const {
    QImage small(80, 80, QImage::Format_RGB32);
    small.fill(Qt::white);
    {
        // The inner block ends the painter before the image is encoded.
        QPainter p(&small);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        if (!UserPhoto->picture().isNull()) p.drawImage(small.rect(), UserPhoto->picture());
    }
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    small.save(&buffer, "JPG");
    // Copies the range between the two pointers; the braces do not make a list of two elements
    // here.
    return {data.begin(), data.end()};
}

void TFormUser::syncFromModel() {
    for (int i = 1; i <= 5; ++i) {
        TQVPngButton* b = button(QStringLiteral("BtnUser%1").arg(i));
        showSlotName(b, QString::fromStdString(players_.UserList[std::size_t(i)].Name));
        if (b->isDown() != (i == players_.CurrentUser)) b->setDown(i == players_.CurrentUser);
    }
    const marblix::Game& game = players_.game();
    const bool levels[] = {game.state().BtnLevel1.Down, game.state().BtnLevel2.Down,
                           game.state().BtnLevel3.Down};
    for (int tag = 1; tag <= 3; ++tag) {
        TQVPngButton* b = button(QStringLiteral("BtnULevel%1").arg(tag));
        if (b->isDown() != levels[tag - 1]) b->setDown(levels[tag - 1]);
    }
    const QString name = QString::fromStdString(players_.CurrentName);
    if (EUserName->text() != name) EUserName->setText(name);
    const QString year = QString::fromStdString(players_.CurrentYear);
    if (EUserYear->text() != year) EUserYear->setText(year);
    selectCountryRow(ECountry, players_.Country);
}

void TFormUser::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Replaces the pixels together with their alpha instead of blending, so transparent parts of
    // the background stay transparent.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    if (background_.isNull())
        p.fillRect(rect(), QColor(28, 31, 70));
    else
        p.drawImage(0, 0, background_);
}

void TFormUser::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!shapeApplied_) {
        // The mask is tried once, at the first show; an empty outline leaves the window
        // rectangular.
        shapeApplied_ = true;
        const QRegion shape = outline(background_);
        if (!shape.isEmpty()) setMask(shape);
    }
    // Done at every show, unlike the mask.
    players_.game().host().showScoreList();
}

// Dragging the background moves this form and the main form under it together.
void TFormUser::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    dragging_ = true;
    // The distance from the window's corner to the pointer. With the form at (400, 200) and a
    // press at (500, 300) it is (100, 100); moving the pointer to (520, 310) puts the form at
    // (420, 210).
    dragOffset_ = event->globalPosition().toPoint() - pos();
}

void TFormUser::mouseMoveEvent(QMouseEvent* event) {
    // The button is tested as well as the flag, so a drag whose release did not arrive here stops
    // moving the form.
    if (!dragging_ || !(event->buttons() & Qt::LeftButton)) return;
    const QPoint to = event->globalPosition().toPoint() - dragOffset_;
    move(to);
    // Both windows get the same corner, so the first movement also lines up a main form that stood
    // elsewhere.
    if (mainForm_) mainForm_->move(to);
    emit moved(to);
}

void TFormUser::mouseReleaseEvent(QMouseEvent*) {
    dragging_ = false;
}

void TFormUser::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("Wybierz Gracza"));
        showButtonTexts(this);
        nameControls(this);
    }
    QWidget::changeEvent(event);
}
