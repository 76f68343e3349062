#pragma once
// The open-picture dialog of the player window: where it opens and which files it offers.
#include <QString>
#include <QStringList>

// The folder the photo picker opens in: `pictures` (the user's Pictures folder) when it is an
// existing folder, otherwise `home`.
QString photoPickerFolder(const QString& pictures, const QString& home);
// The same for this user: QStandardPaths' Pictures folder, or the home folder.
QString photoPickerFolder();

// The file names the picker offers: PNG and JPEG, in the spellings cameras and programs use,
// lower and upper case (the dialog's patterns match case by case).
QStringList photoPickerPatterns();
// The dialog's filter: "Zdjęcia PNG i JPEG (*.jpg *.JPG …)" in the game's language.
QString photoPickerFilter();
