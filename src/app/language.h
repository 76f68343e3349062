// The game's language: which one it speaks, and the translations that make it speak it.
#pragma once

#include <QString>
#include <QTranslator>
#include <optional>

#include "core/players/language.h"

// The windows' own face, before anything is drawn, and the faces that stand in for the ones a
// skin or the floating messages name ("Comic Sans MS", "Times New Roman"); the board's message
// font comes later (BoardWidget::loadMessageFont).
void loadWindowFonts();
// Registers the fonts that draw the Cyrillic letters the windows' own face lacks (once).
void loadCyrillicFonts();
// Whether the language is written in Cyrillic letters.
bool needsCyrillic(marblix::Language language);

// The system's user-interface language as a tag ("pl-PL", "de-DE"); empty when unknown.
QString systemUiLanguage();

// The translations installed in the application: the game's own texts (built into the
// program) and Qt's (message box buttons, the file dialog), from Qt's translations folder.
// Polish, the language of the sources, needs no translation of the game's texts.
class Translations {
  public:
    Translations();
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // Makes `language` the game's: the default locale first, then the translators. Qt sends
    // every window a LanguageChange event when a translator is installed or removed. The
    // language already applied changes nothing.
    void apply(marblix::Language language);
    // The stored choice (or the system's language when there is none).
    void apply(std::optional<marblix::Language> chosen);
    marblix::Language language() const { return language_; }

  private:
    QTranslator game_;
    QTranslator qt_;
    bool gameInstalled_ = false;
    bool qtInstalled_ = false;
    bool applied_ = false;
    marblix::Language language_ = marblix::Language::Polish;
};
