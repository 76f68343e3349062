/*
 * Chooses the start folder of the picture dialog and builds its filter text from the same pattern
 * list that callers can ask for on its own.
 */
#include "players/photo_picker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString photoPickerFolder(const QString& pictures, const QString& home) {
    return !pictures.isEmpty() && QFileInfo(pictures).isDir() ? pictures : home;
}

QString photoPickerFolder() {
    return photoPickerFolder(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                             QDir::homePath());
}

QStringList photoPickerPatterns() {
    QStringList patterns;
    for (const char* extension : {"jpg", "jpeg", "png"}) {
        // Each extension gives a pair, "*.jpg" and then "*.JPG"; a mixed spelling such as "*.Jpg"
        // is not covered.
        const QString lower = QStringLiteral("*.") + QLatin1String(extension);
        patterns << lower << lower.toUpper();
    }
    return patterns;
}

QString photoPickerFilter() {
    return QCoreApplication::translate("PhotoPicker", "Zdjęcia PNG i JPEG") + QStringLiteral(" (") +
           photoPickerPatterns().join(QLatin1Char(' ')) + QLatin1Char(')');
}
