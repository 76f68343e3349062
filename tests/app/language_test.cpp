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

// Each case builds a message table under one language, lays the skin's entry over it if there is
// one, and compares the text that comes out.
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
    // One object serves all the cases, so each apply() also has to replace what the case before it
    // loaded: the list goes from English to Polish and back to English.
    Translations translations;
    for (const auto& c : cases) {
        translations.apply(c.language);
        // A new table for each case keeps an earlier skin entry from leaking in. The order is part
        // of the test: the language is applied before the defaults are filled in, and the skin's
        // text comes last. For entry 2 in English the default is "Time"; setting "Czas" leaves it,
        // while "Czas " with its space replaces it.
        marblix::MessageTable table;
        table.fillDefaults();
        if (c.skin) table.set(c.number, c.skin);
        EXPECT_EQ(table.get(c.number), c.shown)
            << "entry " << c.number << (c.language == Language::English ? " in English" : "");
    }
}

// Qt looks up its standard button texts in the QPlatformTheme context. "&No" is the source text
// itself, so the English check would pass with nothing loaded; coming after Polish, it shows that
// the Polish text is gone. QLocale() gives the default locale, so apply() has to change that too.
TEST(LanguageTest, QtsOwnButtonsSpeakTheLanguageToo) {
    Translations translations;
    translations.apply(Language::Polish);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&No"), QStringLiteral("&Nie"));
    EXPECT_EQ(QLocale().language(), QLocale::Polish);
    translations.apply(Language::English);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&No"), QStringLiteral("&No"));
    EXPECT_EQ(QLocale().language(), QLocale::English);
}

// The main and settings windows built after the English translation is loaded, then switched
// to Polish and back while they are up.
class WindowLanguageTest : public ::testing::Test {
  protected:
    // Call it after translations.apply(), so that the windows are built in that language. The main
    // window comes first because the settings window needs its game, its hooks and the window
    // itself as parent.
    void build() {
        form = std::make_unique<TForm1>(testPictures());
        form->FormCreate();
        settings = new TFrmSet(form->game(), testPictures(), form.get());
        settings->attachMainWindow(form->shellHooks());
        settings->FormCreate({});
        form->syncFromModel();
    }
    // Samples the places a language has to reach: a hint, a caption, a label, a list item, an
    // accessible name, and two texts kept by the game rather than by a widget. fromUtf8 is needed
    // for the Polish letters in the plain literals.
    void expectTexts(const char* restartHint, const char* settingsCaption,
                     const char* languageLabel, const char* builtInBalls, const char* keys,
                     const char* congratulation, const char* otherColours) {
        EXPECT_EQ(form->findChild<TQVPngButton*>(QStringLiteral("BtnRestart"))->hint(),
                  QString::fromUtf8(restartHint));
        EXPECT_EQ(form->findChild<TQVPngButton*>(QStringLiteral("BtnSetting"))->caption(),
                  QString::fromUtf8(settingsCaption));
        EXPECT_EQ(settings->LSLanguage->text(), QString::fromUtf8(languageLabel));
        EXPECT_EQ(settings->BallsList->itemText(0), QString::fromUtf8(builtInBalls));
        EXPECT_EQ(settings->KeyHelp->accessibleName(), QString::fromUtf8(keys));
        EXPECT_EQ(form->game().state().messages.get(1), congratulation);
        EXPECT_EQ(form->game().state().Bonus2.Caption, otherColours);
    }
    // Needed between a change of language and expectTexts(), but not after build(), where the
    // windows start out in the right language.
    void settle() {
        // The windows get the change as posted events; the game's texts follow after them.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // Declared before form, so it is destroyed after it and the windows never outlive the
    // translations. The settings window belongs to form as its parent, hence the plain pointer.
    Translations translations;
    std::unique_ptr<TForm1> form;
    TFrmSet* settings = nullptr;
};

TEST_F(WindowLanguageTest, WindowsBuiltInEnglishAndSwitchedAtOnce) {
    translations.apply(Language::English);
    build();
    expectTexts("Start again!", "Settings", "Language:", "BUILT-IN", "Keys", "Congratulations!",
                "Other Colours");
    EXPECT_EQ(settings->windowTitle(), QStringLiteral("Marblix – Settings"));

    translations.apply(Language::Polish);
    settle();
    expectTexts("Gram od nowa !", "Ustawienia", "Język:", "WBUDOWANE", "Klawisze", "Gratulacje!",
                "Inne Kolory");
    EXPECT_EQ(settings->windowTitle(), QStringLiteral("Marblix – Ustawienia"));

    // Going back shows that the switch also works from texts that are already translated, not only
    // from those the windows were built with.
    translations.apply(Language::English);
    settle();
    expectTexts("Start again!", "Settings", "Language:", "BUILT-IN", "Keys", "Congratulations!",
                "Other Colours");
}

TEST_F(WindowLanguageTest, TheLanguageListShowsTheChoiceAndReportsANewOne) {
    translations.apply(Language::Polish);
    build();
    EXPECT_EQ(settings->LanguageList->count(), 3);
    EXPECT_EQ(settings->LanguageList->itemText(0), QStringLiteral("System"));
    // Only the list is told of English here; the applied language is still Polish, so the shown
    // choice comes from this call.
    settings->showLanguageChoice(Language::English);
    EXPECT_EQ(settings->LanguageList->currentText(), QStringLiteral("English"));
    std::vector<std::optional<Language>> chosen;
    // Set after showLanguageChoice(), so the vector holds only what the loop below causes.
    settings->languageChosen = [&chosen](std::optional<Language> c) { chosen.push_back(c); };
    const std::optional<Language> expected[] = {std::nullopt, Language::Polish, Language::English};
    // A combo box emits activated only when the user picks an item, so the test emits it by hand.
    // Row 0 is "System" and must report nullopt, row 1 Polish and row 2 English; comparing the
    // whole vector also catches a missing or doubled report.
    for (int i = 0; i < 3; ++i)
        emit settings->LanguageList->activated(i);
    EXPECT_EQ(chosen,
              std::vector<std::optional<Language>>(std::begin(expected), std::end(expected)));
}

} // namespace
