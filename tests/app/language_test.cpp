// The game in English: the translations built into the program, the message table's defaults
// under a skin's texts, and the windows' texts, at start and after a change of language.
#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

#include "app/language.h"
#include "app/main_window.h"
#include "components/qvpngbutton.h"
#include "core/messages.h"
#include "shell/settings_window.h"
#include "test_pictures.h"

namespace {

using marblix::Language;

// Checks the texts a player reads after Translations::apply() puts a language in force. The first
// test fills a message table under each language and lays a skin's entry over it; the second asks
// Qt for its own button text and the default locale. The remaining tests share a fixture that
// builds the main and settings windows around one game and compares what their controls and the
// game's state hold. In the fixture the order matters: apply a language, build the windows or let
// the posted change events run, and only then compare.
TEST(LanguageTest, MessageDefaultsFollowTheLanguageAndASkinsEntriesGoOverThem) {
    const struct {
        Language language;
        int number;
        const char* skin; // the skin's [Messages] entry; nullptr: none
        const char* shown;
    } cases[] = {
        {Language::English, 1, nullptr, "Congratulations!"},
        {Language::English, 3, nullptr, "Players online: "},
        {Language::English, 15, nullptr,
         "Press >OK< if you want to delete the scores of the game with this number of ball "
         "colours: "},
        {Language::English, 1, "Brawo!", "Brawo!"},
        {Language::English, 7, "Siedem", "Siedem"},    // no default: the skin's alone
        {Language::English, 2, "Czas", "Time"},        // the Polish default repeated: the default
        {Language::English, 2, "Czas ", "Czas "},      // anything else is the skin's own
        {Language::Polish, 1, nullptr, "Gratulacje!"}, // the source, exactly as ever
        {Language::Polish, 2, "Czas", "Czas"},
        {Language::Polish, 1, "Brawo!", "Brawo!"},
        {Language::English, 4, nullptr, ""},
    };
    // One object serves every row, so the rows also test the change from one language to the next:
    // English to Polish, and back to English for the last row.
    Translations translations;
    for (const auto& c : cases) {
        translations.apply(c.language);
        // A new table for each row keeps one skin's text out of the next: entry 1 set to "Brawo!"
        // must not show where the Polish row expects "Gratulacje!".
        marblix::MessageTable table;
        table.fillDefaults();
        if (c.skin) table.set(c.number, c.skin);
        EXPECT_EQ(table.get(c.number), c.shown)
            << "entry " << c.number << (c.language == Language::English ? " in English" : "");
    }
}

TEST(LanguageTest, QtsOwnButtonsAndTheLocaleSpeakTheLanguageToo) {
    const struct {
        Language language;
        const char* no; // Qt's own "&No" button
        QLocale::Language locale;
        // The language alone would not tell Brazil from Portugal, as both are QLocale::Portuguese.
        QLocale::Territory territory;
    } cases[] = {
        {Language::Polish, "&Nie", QLocale::Polish, QLocale::Poland},
        {Language::English, "&No", QLocale::English, QLocale::UnitedStates},
        {Language::German, "&Nein", QLocale::German, QLocale::Germany},
        {Language::PortugueseBrazil, "&Não", QLocale::Portuguese, QLocale::Brazil},
        {Language::Russian, "&Нет", QLocale::Russian, QLocale::Russia},
        {Language::Ukrainian, "&Ні", QLocale::Ukrainian, QLocale::Ukraine},
        {Language::Polish, "&Nie", QLocale::Polish, QLocale::Poland}, // and back
    };
    Translations translations;
    for (const auto& c : cases) {
        translations.apply(c.language);
        // The lookup goes by context and source text. Where no translator has the entry,
        // translate() returns the source itself, so the English row expects plain "&No".
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&No"), QString::fromUtf8(c.no));
        // A default-constructed QLocale is the program's default locale, so this sees what code
        // that formats without naming a locale would get.
        EXPECT_EQ(QLocale().language(), c.locale) << c.no;
        EXPECT_EQ(QLocale().territory(), c.territory) << c.no;
    }
}

// The main and settings windows built after the English translation is loaded, then switched
// to Polish and back while they are up.
class WindowLanguageTest : public ::testing::Test {
  protected:
    // Call it once a language is applied. The form comes first because the settings window is
    // given its game and its hooks.
    void build() {
        form = std::make_unique<TForm1>(testPictures());
        form->FormCreate();
        settings = new TFrmSet(form->game(), testPictures(), form.get());
        settings->attachMainWindow(form->shellHooks());
        settings->FormCreate({});
        form->syncFromModel();
    }
    void expectTexts(const char* restartHint, const char* settingsCaption,
                     const char* languageLabel, const char* builtInBalls, const char* keys,
                     const char* congratulation, const char* otherColours) {
        // Buttons are found by object name and used at once, so both must keep these names in
        // every language.
        EXPECT_EQ(form->findChild<TQVPngButton*>(QStringLiteral("BtnRestart"))->hint(),
                  QString::fromUtf8(restartHint));
        EXPECT_EQ(form->findChild<TQVPngButton*>(QStringLiteral("BtnSetting"))->caption(),
                  QString::fromUtf8(settingsCaption));
        EXPECT_EQ(settings->LSLanguage->text(), QString::fromUtf8(languageLabel));
        EXPECT_EQ(settings->BallsList->itemText(0), QString::fromUtf8(builtInBalls));
        EXPECT_EQ(settings->KeyHelp->accessibleName(), QString::fromUtf8(keys));
        // The last two texts are read from the game's state, not from a control, so a change that
        // reached only the windows would fail here.
        EXPECT_EQ(form->game().state().messages.get(1), congratulation);
        EXPECT_EQ(form->game().state().Bonus2.Caption, otherColours);
    }
    void settle() {
        // The windows get the change as posted events; the game's texts follow after them.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // Declared before the form, so it is destroyed after it and the translations outlive the
    // windows.
    Translations translations;
    std::unique_ptr<TForm1> form;
    // Null until build() runs, so expectTexts() needs build() first. The fixture never deletes it.
    TFrmSet* settings = nullptr;
};

TEST_F(WindowLanguageTest, WindowsBuiltInEnglishAndSwitchedAtOnce) {
    // No settle() is needed here: the windows do not exist yet and are built with English already
    // in force.
    translations.apply(Language::English);
    build();
    expectTexts("Start again!", "Settings", "Language:", "BUILT-IN", "Keys", "Congratulations!",
                "Other Colours");
    EXPECT_EQ(settings->windowTitle(), QStringLiteral("Marblix – Settings"));

    // From here on the same windows are kept and only the language changes, so each text must be
    // replaced in place.
    translations.apply(Language::Polish);
    settle();
    expectTexts("Gram od nowa !", "Ustawienia", "Język:", "WBUDOWANE", "Klawisze", "Gratulacje!",
                "Inne Kolory");
    EXPECT_EQ(settings->windowTitle(), QStringLiteral("Marblix – Ustawienia"));

    translations.apply(Language::German);
    settle();
    expectTexts("Neues Spiel!", "Einstellungen", "Sprache:", "EINGEBAUT", "Tasten", "Glückwunsch!",
                "Andere Farben");
    EXPECT_EQ(settings->windowTitle(), QStringLiteral("Marblix – Einstellungen"));

    translations.apply(Language::Ukrainian);
    settle();
    expectTexts("Граю знову!", "Налаштування", "Мова:", "ВБУДОВАНІ", "Клавіші", "Вітаємо!",
                "Інші кольори");

    // Coming back to the first language shows that the changes between left no text behind.
    translations.apply(Language::English);
    settle();
    expectTexts("Start again!", "Settings", "Language:", "BUILT-IN", "Keys", "Congratulations!",
                "Other Colours");
}

TEST_F(WindowLanguageTest, TheLanguageListShowsTheChoiceAndReportsANewOne) {
    translations.apply(Language::Polish);
    build();
    // "System", then every language in its own name.
    const struct {
        std::optional<Language> language;
        const char* shown;
    } items[] = {
        {std::nullopt, "System"},
        {Language::Polish, "Polski"},
        {Language::English, "English"},
        {Language::German, "Deutsch"},
        {Language::French, "Français"},
        {Language::Spanish, "Español"},
        {Language::Italian, "Italiano"},
        {Language::PortugueseBrazil, "Português (Brasil)"},
        {Language::Czech, "Čeština"},
        {Language::Russian, "Русский"},
        {Language::Ukrainian, "Українська"},
    };
    // Stops the test on a wrong count, since the loops below use the same index for the table and
    // the list.
    ASSERT_EQ(settings->LanguageList->count(), int(std::size(items)));
    std::vector<std::optional<Language>> expected;
    for (int i = 0; i < int(std::size(items)); ++i) {
        EXPECT_EQ(settings->LanguageList->itemText(i), QString::fromUtf8(items[i].shown));
        expected.push_back(items[i].language);
        if (items[i].language) {
            // The choice must select its own row: German is items[3], so the current index becomes
            // 3.
            settings->showLanguageChoice(items[i].language);
            EXPECT_EQ(settings->LanguageList->currentIndex(), i) << items[i].shown;
        }
    }
    std::vector<std::optional<Language>> chosen;
    // Set only after the loop above, so that chosen holds nothing but the reports of the
    // activations below.
    settings->languageChosen = [&chosen](std::optional<Language> c) { chosen.push_back(c); };
    for (int i = 0; i < int(std::size(items)); ++i)
        emit settings->LanguageList->activated(i);
    // Comparing whole vectors checks order and number too: eleven activations give eleven reports,
    // the first an empty optional for "System".
    EXPECT_EQ(chosen, expected);
}

} // namespace
