#include "players/player_session.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "components/scaled_stage.h"
#include "core/game.h"
#include "core/players/online_list.h"
#include "players/online_client.h"
#include "players/player_window.h"
#include "players/safe_start.h"
#include "players/settings_registry.h"

void raiseGameBoxes() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && qobject_cast<QMessageBox*>(w)) w->raise();
}

PlayerSession::PlayerSession(QWidget* mainForm, marblix::Game& game, PictureStore& pictures,
                             std::function<void()> syncMain, const QString& settingsPath,
                             const QString& dataFolder)
    : mainForm_(mainForm), game_(game), pictures_(pictures), syncMain_(std::move(syncMain)),
      dataFolder_(dataFolder) {
    showError = [this](const QString& text) {
        if (!windowsUp_) {
            waitingBoxes_ << text;
            return;
        }
        // Shown once the event loop runs, in front of whichever form is on top by then.
        QTimer::singleShot(0, this, [this, text] { showBox(text); });
    };
    askUnsavedClose = [this](const QString& text) { return askInBox(text); };

    if (!dataFolder_.endsWith(u'/')) dataFolder_ += u'/';
    registry_ = std::make_unique<SettingsRegistry>(settingsPath);
    players_ = std::make_unique<marblix::Players>(game_, *registry_);
    players_->storageFailed = [this] {
        if (closing_) return; // the close asks the player itself
        reportOnce(QStringLiteral("settings"),
                   tr("Nie udało się zapisać ustawień gry w pliku:\n%1\n\nGra działa "
                      "dalej, ale zmiany nie zostaną zapamiętane.")
                       .arg(registry_->path()));
    };

    players_->photoJpeg = [this] { return form()->userImageJpeg(); };

    // The online list: the score server named by the settings, message boxes over the main
    // form. This computer's identifier is found at the first request that needs it.
    online_ = std::make_unique<OnlineScores>(*players_);
    online_->setServer(
        QString::fromStdString(registry_->readString(marblix::RootKey, marblix::ScoreServerValue)));
    online_->showMessage = [this](const QString& text, const QString& caption) {
        QMessageBox box(QMessageBox::NoIcon,
                        caption.isEmpty() ? QStringLiteral("Marblix") : caption, text,
                        QMessageBox::Ok, dialogParent());
        box.setTextFormat(Qt::PlainText);
        box.exec();
    };
    online_->askYesNo = [this](const QString& text, const QString& caption) {
        QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                        dialogParent());
        box.setTextFormat(Qt::PlainText);
        return box.exec() == QMessageBox::Yes;
    };
    players_->fetchOnline = [this](marblix::ScoreList& list, int score) {
        return online_->ScoreFromNet(list, score);
    };

    if (mainForm_) {
        mainForm_->installEventFilter(this);
        // The score list picture opens the top-list page when clicked.
        for (QObject* child : ScaledStage::controlsOf(mainForm_)->findChildren<QObject*>()) {
            if (qstrcmp(child->metaObject()->className(), "ScoreListWidget") == 0) {
                connect(child, SIGNAL(clicked()), this, SLOT(ImageScoreClick()));
                connect(child, SIGNAL(rowMenuRequested(int, QPoint)), this,
                        SLOT(ScoreRowMenu(int, QPoint)));
            }
        }
    }
}

// The session ends before the main form: the player logic still reaches the main form's game.
PlayerSession::~PlayerSession() {
    if (mainForm_) mainForm_->removeEventFilter(this);
    players_->photoJpeg = nullptr;
    players_->fetchOnline = nullptr;
    online_.reset();
    players_.reset();
}

QString PlayerSession::defaultSettingsPath() {
    return SettingsRegistry::defaultPath();
}

QString PlayerSession::defaultDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Marblix/");
}

QString PlayerSession::settingsPath() const {
    return registry_->path();
}

TFormUser* PlayerSession::form() {
    if (!form_) makeForm();
    return form_.data();
}

// The player form is made when it is first needed, which at start is right after the main
// window's first picture: the board shows sooner, and the form then costs its building and
// its skin once.
void PlayerSession::makeForm() {
    form_ = new TFormUser(*players_, pictures_, mainForm_);
    form_->setDataFolder(dataFolder_);
    form_->syncMain = syncMain_;
    form_->photoNotWritten = [this](const QString& path) {
        reportOnce(QStringLiteral("data"),
                   tr("Nie udało się zapisać zdjęcia gracza:\n%1\n\nGra działa "
                      "dalej, ale zdjęcia nie zostaną zapamiętane.")
                       .arg(path));
    };
    form_->photoNotRead = [this](const QString& path) {
        reportOnce(QStringLiteral("photo ") + path,
                   tr("Nie udało się odczytać zdjęcia:\n%1\n\nGra pokazuje domyślny portret; "
                      "plik zostaje bez zmian.")
                       .arg(path));
    };
    emit formCreated(form_.data()); // dressed in the skin, joined to the window group
    if (playersRead_) form_->showLoadedPlayers();
}

void PlayerSession::withForm(QObject* context, const std::function<void(TFormUser*)>& use) {
    if (form_) {
        use(form_.data());
        return;
    }
    connect(this, &PlayerSession::formCreated, context, use, Qt::SingleShotConnection);
}

marblix::Registry& PlayerSession::registry() {
    return *registry_;
}

QString PlayerSession::languageKey(const QLocale& locale) {
    // The language alone picks no country for English, Swedish or Chinese speakers; the
    // system's region does.
    if (locale.territory() != QLocale::AnyTerritory) {
        const QString region = QLocale::territoryToCode(locale.territory()).toUpper();
        if (region.size() == 2) return region;
    }
    return locale.name().left(2).toUpper();
}

void PlayerSession::FormCreate(const QString& language) {
    if (!QDir().mkpath(dataFolder_ + QStringLiteral("Users")))
        reportOnce(QStringLiteral("data"),
                   tr("Nie udało się utworzyć folderu danych gry:\n%1\n\nGra działa "
                      "dalej, ale zdjęcia graczy nie zostaną zapamiętane.")
                       .arg(dataFolder_ + QStringLiteral("Users")));
    playersRead_ = true;
    restoreMainPosition();
    if (form_) {
        form_->FormCreate(language);
        return;
    }
    players_->FormCreate(language.toStdString());
    if (syncMain_) syncMain_();
}

namespace {
constexpr std::string_view MainLeftValue = "MainLeft";
constexpr std::string_view MainTopValue = "MainTop";

bool windowsArePlaceable() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}
} // namespace

void PlayerSession::restoreMainPosition() {
    if (!mainForm_ || !windowsArePlaceable()) return;
    const auto left = registry_->readInteger(marblix::RootKey, MainLeftValue);
    const auto top = registry_->readInteger(marblix::RootKey, MainTopValue);
    if (!left || !top) return;
    // Only onto a screen that is still there: a monitor unplugged since leaves the window
    // centred where the game put it.
    const QRect placed(QPoint(*left, *top), mainForm_->frameGeometry().size());
    if (QGuiApplication::screenAt(placed.center())) mainForm_->move(placed.topLeft());
}

void PlayerSession::storeMainPosition() {
    if (!mainForm_ || !windowsArePlaceable() || !mainForm_->isVisible() ||
        mainForm_->isFullScreen() || mainForm_->isMinimized())
        return;
    registry_->writeInteger(marblix::RootKey, MainLeftValue, mainForm_->x());
    registry_->writeInteger(marblix::RootKey, MainTopValue, mainForm_->y());
}

void PlayerSession::showPlayerForm() {
    TFormUser* user = form();
    if (mainForm_) user->move(mainForm_->pos());
    user->syncFromModel();
    user->show();
    user->raise();
    user->activateWindow();
    raiseGameBoxes();
}

void PlayerSession::BtnUserChangeClick() {
    game_.setInputEnabled(false);
    players_->ZapiszUsera();
    if (syncMain_) syncMain_();
    showPlayerForm();
}

void PlayerSession::FormClose() {
    if (closed_) return;
    closed_ = true;
    players_->FormClose();
}

bool PlayerSession::closeSaving() {
    if (closed_) return true;
    const std::vector<marblix::TimerId> running = game_.runningTimers();
    closing_ = true;
    players_->FormClose();
    while (registry_->unwritten()) {
        const UnsavedClose choice =
            askUnsavedClose
                ? askUnsavedClose(
                      tr("Nie udało się zapisać gry w pliku:\n%1\n\nJeśli gra zamknie się "
                         "teraz, rozgrywka i zmiany ustawień zostaną utracone. Zwolnij plik "
                         "(na przykład zwolnij miejsce na dysku lub przywróć prawo zapisu) i "
                         "spróbuj ponownie, albo wróć do gry: zostaje ona w pamięci.")
                          .arg(registry_->path()))
                : UnsavedClose::CloseAnyway;
        if (choice == UnsavedClose::CloseAnyway) break;
        if (choice == UnsavedClose::KeepPlaying) {
            closing_ = false;
            game_.resumeTimers(running);
            return false;
        }
        registry_->close();
    }
    closing_ = false;
    closed_ = true;
    return true;
}

void PlayerSession::showBox(const QString& text) {
    // Over the window on top. The box is modal, so no window of the game can come in front
    // of it; it is shown without a loop of its own, and the game's timers and frames go on
    // behind it. Without a window manager nothing keeps a box above its window, so the game
    // raises its boxes again whenever it raises a window of its own.
    QWidget* over = form_ && form_->isVisible() ? form_.data() : mainForm_;
    auto* box = new QMessageBox(QMessageBox::Warning, tr("Błąd"), text, QMessageBox::Ok, over);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
    box->raise();
    box->activateWindow();
}

bool PlayerSession::endWhileAsking() {
    if (!closeBox_) return false;
    closeBox_->setProperty("closeAnyway", true);
    closeBox_->done(0);
    return true;
}

PlayerSession::UnsavedClose PlayerSession::askInBox(const QString& text) {
    QMessageBox box(QMessageBox::Warning, tr("Błąd"), text, QMessageBox::NoButton, dialogParent());
    box.setTextFormat(Qt::PlainText);
    QPushButton* retry = box.addButton(tr("Spróbuj ponownie"), QMessageBox::AcceptRole);
    QPushButton* keep = box.addButton(tr("Wróć do gry"), QMessageBox::RejectRole);
    QPushButton* discard = box.addButton(tr("Zamknij bez zapisu"), QMessageBox::DestructiveRole);
    box.setDefaultButton(retry);
    box.setEscapeButton(keep);
    closeBox_ = &box;
    QTimer::singleShot(0, &box, [&box] {
        box.raise();
        box.activateWindow();
    });
    box.exec();
    closeBox_ = nullptr;
    if (box.property("closeAnyway").toBool() || box.clickedButton() == discard)
        return UnsavedClose::CloseAnyway;
    if (box.clickedButton() == keep) return UnsavedClose::KeepPlaying;
    return UnsavedClose::Retry;
}

void PlayerSession::commitData() {
    // Saving freezes the game; when the session does not end after all, it runs on.
    const std::vector<marblix::TimerId> running = game_.runningTimers();
    players_->FormClose();
    game_.resumeTimers(running);
}

QWidget* PlayerSession::dialogParent() const {
    // Over the window the player is using (the settings window for an upload).
    QWidget* active = QApplication::activeWindow();
    return active ? active : mainForm_;
}

void PlayerSession::BtnSendScoreClick() {
    online_->BtnSendScoreClick();
}

void PlayerSession::ScoreRowMenu(int row, const QPoint& globalPos) {
    if (row != online_->ownReplayRow() || online_->ownReplayUrl().isEmpty()) return;
    QMenu menu(dialogParent());
    menu.setToolTipsVisible(true);
    QAction* watch = menu.addAction(tr("Obejrzyj tę grę w przeglądarce"));
    watch->setToolTip(tr("Otwiera w przeglądarce powtórkę tego wyniku, sprawdzoną przez "
                         "serwer wyników."));
    if (menu.exec(globalPos) == watch) online_->openOwnReplay();
}

void PlayerSession::ImageScoreClick() {
    online_->ImageScoreClick();
}

void PlayerSession::setSkinLists(marblix::SkinLists* lists) {
    safeLists_ = lists ? std::make_unique<SafeStartLists>(*lists) : nullptr;
    players_->skins = safeLists_.get();
}

QString PlayerSession::startMarkerFolder() const {
    return QFileInfo(registry_->path()).path();
}

bool PlayerSession::beginStart() {
    const StartMarker::Start start = StartMarker(startMarkerFolder()).begin();
    if (start == StartMarker::Start::Normal || !safeLists_) return false;
    safeLists_->keepBuiltInLook();
    sayBuiltInLook_ = start == StartMarker::Start::AfterFailure;
    return true;
}

void PlayerSession::startReached() {
    StartMarker(startMarkerFolder()).reached();
    windowsUp_ = true;
    for (const QString& text : std::exchange(waitingBoxes_, {}))
        if (showError) showError(text);
    // Said once both windows are up, in front of the player window.
    if (std::exchange(sayBuiltInLook_, false) && showError)
        showError(tr("Poprzednie uruchomienie gry nie doszło do końca.\n\nGra ma "
                     "teraz wbudowany wygląd i kulki. Twój wybór skórki i kulek "
                     "pozostaje zapisany: wybierz je ponownie w ustawieniach, gdy "
                     "zechcesz."));
}

void PlayerSession::skinChosen() {
    if (safeLists_) safeLists_->skinChosen();
    StartMarker(startMarkerFolder()).chosen();
}

void PlayerSession::ballsChosen() {
    if (safeLists_) safeLists_->ballsChosen();
    StartMarker(startMarkerFolder()).chosen();
}

void PlayerSession::GetUserName() {
    players_->GetUserName();
    if (form_) form_->syncFromModel();
}

void PlayerSession::reportOnce(const QString& key, const QString& text) {
    if (reported_.contains(key)) return;
    reported_.insert(key);
    if (showError) showError(text);
}

bool PlayerSession::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mainForm_) {
        switch (event->type()) {
        case QEvent::Close:
            // The window's place goes into the settings with the rest of the close's writes.
            storeMainPosition();
            if (!closeSaving()) {
                event->ignore();
                return true;
            }
            if (form_) form_->hide();
            emit mainFormClosed();
            break;
        case QEvent::WindowActivate:
            // The player form stays in front of the board while a player is being chosen.
            if (form_ && form_->isVisible()) {
                form_->raise();
                form_->activateWindow();
                raiseGameBoxes();
            }
            break;
        case QEvent::LanguageChange:
            // The names nobody chose are the game's defaults, in its language.
            if (playersRead_) {
                players_->showNamesInLanguage();
                if (form_) form_->syncFromModel();
                if (syncMain_) syncMain_();
            }
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
