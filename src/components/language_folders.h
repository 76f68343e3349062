#pragma once
// The folders beside the built-in pictures that hold their variants in the languages other
// than Polish, named by the language's code: ":/images/main/de/BtnSetting_up.png" is the German
// face of ":/images/main/BtnSetting_up.png". Only pictures that carry words have variants.
#include <QLocale>
#include <QString>
#include <QStringView>

namespace language_folders {

inline constexpr const char* Names[] = {"en", "de", "fr", "es", "it", "pt_BR", "cs", "ru", "uk"};

inline bool isLanguageFolder(QStringView name) {
    for (const char* folder : Names)
        if (name == QLatin1String(folder)) return true;
    return false;
}

// The folder of the default locale's language; empty for Polish, the pictures' own language.
inline QString current() {
    const QLocale locale;
    switch (locale.language()) {
    case QLocale::Polish:
        return {};
    case QLocale::Portuguese:
        return QStringLiteral("pt_BR");
    default:
        return QLocale::languageToCode(locale.language());
    }
}

} // namespace language_folders
