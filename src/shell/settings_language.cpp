// The settings window's choice of language, and what follows a change of language: the
// window's own texts, the game's texts and the skin's texts over them.
#include <QEvent>
#include <QLabel>
#include <QTimer>

#include "components/image_button.h"
#include "components/qvpngbutton.h"
#include "core/game.h"
#include "shell/image_slider.h"
#include "shell/settings_window.h"

namespace {
// The item of LanguageList at an index: the first follows the system, then every language.
std::optional<marblix::Language> languageItem(int index) {
    if (index <= 0 || index > int(std::size(marblix::AllLanguages))) return std::nullopt;
    return marblix::AllLanguages[index - 1];
}
constexpr int LanguageItemCount = int(std::size(marblix::AllLanguages)) + 1;
} // namespace

void TFrmSet::buildLanguageChoice() {
    // Below the information button, in the room above the two large buttons.
    LSLanguage = new QLabel(this);
    LSLanguage->setObjectName(QStringLiteral("LSLanguage"));
    LSLanguage->setProperty("skinKind", QStringLiteral("label"));
    LSLanguage->setGeometry(595, 496, 90, 25);
    LSLanguage->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = font();
    bold.setBold(true);
    bold.setPixelSize(15);
    LSLanguage->setFont(bold);
    QPalette palette = LSLanguage->palette();
    palette.setColor(QPalette::WindowText, QColor(253, 207, 156));
    LSLanguage->setPalette(palette);
    LSLanguage->setAttribute(Qt::WA_TransparentForMouseEvents);

    LanguageList = new QComboBox(this);
    LanguageList->setObjectName(QStringLiteral("LanguageList"));
    LanguageList->setGeometry(695, 497, 164, 23);
    LanguageList->setCursor(Qt::PointingHandCursor);
    // The languages by their own names; only the system's item is worded in the current one.
    LanguageList->addItem(QString());
    for (const marblix::Language language : marblix::AllLanguages) {
        const std::string_view name = marblix::languageName(language);
        LanguageList->addItem(QString::fromUtf8(name.data(), qsizetype(name.size())));
    }
    LanguageList->setMaxVisibleItems(LanguageItemCount);
    connect(LanguageList, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < LanguageItemCount && languageChosen)
            languageChosen(languageItem(index));
    });
    showLanguageTexts();
}

void TFrmSet::showLanguageTexts() {
    LSLanguage->setText(tr("Język:"));
    LanguageList->setToolTip(tr("Język gry"));
    LanguageList->setItemText(0, tr("System"));
    // What screen readers call the controls that show no words of their own.
    LanguageList->setAccessibleName(tr("Język gry"));
    BallsList->setAccessibleName(tr("Kulki"));
    SkinList->setAccessibleName(tr("Skórka"));
    SliderBallSpeed->setAccessibleName(tr("Szybkość kulek: %1").arg(SliderBallSpeed->value()));
    button(QStringLiteral("BtnSClose"))->setAccessibleName(tr("Zamknij"));
}

void TFrmSet::showLanguageChoice(std::optional<marblix::Language> chosen) {
    for (int i = 0; i < LanguageItemCount; ++i)
        if (languageItem(i) == chosen) LanguageList->setCurrentIndex(i);
}

void TFrmSet::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("Marblix – Ustawienia"));
        SliderBallSpeed->setHint(tr("Szybkość kulek"));
        BallsList->setToolTip(tr("Wybierz kulki"));
        SkinList->setToolTip(tr("Wybierz skórkę"));
        if (BallsList->count() > 0 && BallsList->itemData(0).toString() == BuiltInBalls)
            BallsList->setItemText(0, tr("WBUDOWANE"));
        showButtonTexts(this);
        showLanguageTexts();
        // Every window gets the change (and some more than once); the game's texts follow
        // once they all have theirs, so that the skin's texts go over all of them again.
        if (!std::exchange(languagePending_, true))
            QTimer::singleShot(0, this, &TFrmSet::showGameTextsInLanguage);
    }
    QWidget::changeEvent(event);
}

void TFrmSet::showGameTextsInLanguage() {
    languagePending_ = false;
    // The message table's defaults and the bonuses' captions in the new language, then the
    // skin again: its [Messages], captions and hints replace those defaults as they did.
    game_.showTextsInLanguage();
    if (SkinList->currentIndex() >= 0) {
        SkinListChange(false);
    } else if (main_.sync) {
        main_.sync();
    }
}
