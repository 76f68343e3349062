#include "app/language.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>

#include "core/translate.h"

namespace {
// The core's texts go through the application's translators.
std::string translateCoreText(const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toStdString();
}
} // namespace

void loadWindowFonts() {
    for (const char* file : {":/fonts/ComicNeue-Bold.ttf", ":/fonts/ComicNeue-Regular.ttf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    // Letters Comic Neue lacks (Cyrillic) come from Comfortaa, registered with the languages
    // that need it (loadCyrillicFonts), before any system font.
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                               {QStringLiteral("Comic Neue"), QStringLiteral("Comfortaa")});
    QFont::insertSubstitution(QStringLiteral("Comic Neue"), QStringLiteral("Comfortaa"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
}

void loadCyrillicFonts() {
    // Comic Neue, the windows' face, has no Cyrillic letters; Comfortaa, as rounded and as
    // friendly, has them and stands in for them. Registered only once a language that needs it
    // is chosen, so that the others pay nothing for it.
    static const bool loaded = [] {
        for (const char* file : {":/fonts/Comfortaa-Bold.ttf", ":/fonts/Comfortaa-Regular.ttf"})
            QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        return true;
    }();
    Q_UNUSED(loaded);
}

bool needsCyrillic(marblix::Language language) {
    return language == marblix::Language::Russian || language == marblix::Language::Ukrainian;
}

QString systemUiLanguage() {
    // The first of the system's languages the game speaks ("LANGUAGE=uk:ru" gives Ukrainian,
    // "LANGUAGE=nl:de" German), else the first of all.
    const QStringList languages = QLocale::system().uiLanguages();
    for (const QString& tag : languages)
        if (marblix::systemLanguage(tag.toStdString())) return tag;
    return languages.value(0);
}

Translations::Translations() {
    marblix::setTranslateHook(&translateCoreText);
}

Translations::~Translations() {
    if (gameInstalled_) QCoreApplication::removeTranslator(&game_);
    if (qtInstalled_) QCoreApplication::removeTranslator(&qt_);
    marblix::setTranslateHook(nullptr);
}

void Translations::apply(std::optional<marblix::Language> chosen) {
    apply(marblix::chooseLanguage(chosen, systemUiLanguage().toStdString()));
}

void Translations::apply(marblix::Language language) {
    if (std::exchange(applied_, true) && language == language_) return; // nothing changes
    language_ = language;
    const bool polish = language == marblix::Language::Polish;
    const QString code = QString::fromLatin1(marblix::languageCode(language));
    // English is American English (as it was); every other code names its language's main
    // country's locale ("de" → de_DE, "pt_BR").
    QLocale::setDefault(language == marblix::Language::English
                            ? QLocale(QLocale::English, QLocale::UnitedStates)
                            : QLocale(code));
    if (needsCyrillic(language)) loadCyrillicFonts();
    if (std::exchange(gameInstalled_, false)) QCoreApplication::removeTranslator(&game_);
    if (std::exchange(qtInstalled_, false)) QCoreApplication::removeTranslator(&qt_);
    // The game's texts are written in Polish: only the other languages have a translation.
    // Only the chosen language's file is read; the others stay unread in the program.
    if (!polish && game_.load(QStringLiteral(":/i18n/marblix_%1.qm").arg(code)))
        gameInstalled_ = QCoreApplication::installTranslator(&game_);
    if (qt_.load(QStringLiteral("qtbase_%1").arg(code),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        qtInstalled_ = QCoreApplication::installTranslator(&qt_);
}
