// Every language on the real windows, in the built-in look and in every shipped skin: no text is
// wider (or, wrapped, taller) than its control, and every letter of every translation is drawn
// by a font the game brings.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include "app/language.h"
#include "app/main_window.h"
#include "components/qvpngbutton.h"
#include "core/game_test_access.h"
#include "players/player_session.h"
#include "players/player_window.h"
#include "shell/settings_window.h"
#include "shell/window_group.h"
#include "test_pictures.h"

namespace {

using marblix::Language;

// Measures the texts of the real windows against the controls that show them, and the letters of
// the translations against the bundled fonts. For the first, a fixture builds the main, settings
// and player windows; under each look and language the controls give their text, font and drawing
// room, and font metrics decide whether the text fits. For the second, the translation sources are
// read as XML and looked up character by character in raw fonts, without a window. A last test
// lays out a line in two scripts to see which faces really draw it.
QString codeOf(Language language) {
    return QString::fromLatin1(marblix::languageCode(language));
}

// What a control shows that must fit it; empty when it shows no text of its own.
struct Shown {
    QString text;
    QFont font;
    QRect room; // where the text is drawn
    // Chooses the measure in overflowsIn: wrapped text is checked for height and width, other text
    // for the width of each line.
    bool wrapped = false;
};

QString withoutMnemonic(QString text) {
    // A doubled ampersand stands for a visible one, so it is parked as \x01 while the single ones
    // go: "A && &B" becomes "A & B". Removing the single ones first would lose both.
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

Shown shownBy(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w)) {
        // Font metrics measure plain characters, so the tags of a rich text would count as width;
        // such labels are left out.
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText ||
            Qt::mightBeRichText(label->text()))
            return {};
        return {label->text(), label->font(), label->contentsRect(), label->wordWrap()};
    }
    if (auto* box = qobject_cast<QCheckBox*>(w)) {
        // The indicator and its spacing come first.
        const int indicator =
            box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) +
            box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box);
        return {withoutMnemonic(box->text()), box->font(),
                box->rect().adjusted(indicator, 0, 0, 0)};
    }
    if (auto* button = qobject_cast<QPushButton*>(w))
        return {withoutMnemonic(button->text()), button->font(),
                button->rect().adjusted(4, 0, -4, 0)};
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // The current item beside the arrow.
        const int arrow = combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, combo);
        return {combo->currentText(), combo->font(), combo->rect().adjusted(4, 0, -arrow - 4, 0)};
    }
    if (auto* png = qobject_cast<TQVPngButton*>(w)) {
        if (png->caption().isEmpty() || png->textPosition() == TQVPngButton::tpNone) return {};
        const QMargins in = png->captionInsets();
        return {png->caption(), png->font(), png->rect().marginsRemoved(in)};
    }
    return {};
}

// Each text that does not fit its control, as "window/control: text".
QStringList overflowsIn(QWidget* window) {
    QStringList found;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // isVisibleTo asks whether the control would show if the window did, so the window itself
        // may stay hidden. The second test drops controls of windows nested under this one: the
        // settings window is a child of the main window, and its controls would otherwise be
        // reported twice.
        if (!w->isVisibleTo(window) || w->window() != window) continue;
        // A panel that paints its own texts says, once painted, whether they fitted.
        if (w->property("textsFit").isValid()) {
            // Grabbing renders the panel even while its window is hidden, so the property read
            // next belongs to the current language and skin.
            w->grab();
            if (!w->property("textsFit").toBool())
                found << QStringLiteral("%1/%2: its painted texts")
                             .arg(window->objectName(), w->objectName());
            continue;
        }
        const Shown shown = shownBy(w);
        if (shown.text.trimmed().isEmpty() || shown.room.isEmpty()) continue;
        const QFontMetrics metrics(shown.font);
        bool fits = true;
        if (shown.wrapped) {
            // The room limits where lines break, yet a single word longer than the room still
            // sticks out, so the width is checked as well as the height.
            const QRect needed = metrics.boundingRect(shown.room, Qt::TextWordWrap, shown.text);
            fits = needed.height() <= shown.room.height() + 1 &&
                   needed.width() <= shown.room.width() + 1;
        } else {
            // Explicit line breaks start new lines, and the widest must fit. One pixel of excess
            // is allowed: in a room of 80, an advance of 81 passes and 82 fails.
            for (const QString& line : shown.text.split(QLatin1Char('\n')))
                fits = fits && metrics.horizontalAdvance(line) <= shown.room.width() + 1;
        }
        // The text is filled in last, so a "%1" within it is not taken for a place to fill.
        if (!fits)
            found << QStringLiteral("%1/%2 (%3 px): %4")
                         .arg(window->objectName(), w->objectName())
                         .arg(shown.room.width())
                         .arg(shown.text);
    }
    return found;
}

class TextFit : public ::testing::Test {
  protected:
    void SetUp() override {
        loadWindowFonts();
        translations.apply(Language::Polish);
        form = std::make_unique<TForm1>(testPictures());
        form->FormCreate();
        testState(form->game()).SoundOn = false;
        settings = new TFrmSet(form->game(), testPictures(), form.get());
        settings->attachMainWindow(form->shellHooks());
        // Messages are collected instead of shown; the skin test prints them when a skin does not
        // load.
        settings->showError = [this](const QString& text) { errors << text; };
        form->attachShell(settings, &windows);
        // The session keeps pointers to the form and its game, so both must exist first. Its paths
        // lie in the temporary directory.
        session = std::make_unique<PlayerSession>(
            form.get(), form->game(), testPictures(), [this] { form->syncFromModel(); },
            dir.path() + QStringLiteral("/Marblix.conf"), dir.path() + QStringLiteral("/data/"));
        session->showError = [this](const QString& text) { errors << text; };
        form->attachPlayers(session.get());
        session->FormCreate(QStringLiteral("PL"));
        settings->attachPlayerWindow(session->form(), [] {});
        settings->FormCreate({QStringLiteral(MARBLIX_CONTENT_DIR)});
    }
    void TearDown() override {
        // The session goes before the form it points to and whose syncFromModel its callback
        // calls.
        session.reset();
        form.reset();
        translations.apply(Language::Polish);
    }
    // Handling an event can post new ones, such as a fresh layout after a language change, so one
    // round may not be enough before measuring.
    void settle() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    QStringList overflows() {
        QStringList found;
        for (QWidget* window : {static_cast<QWidget*>(form.get()), static_cast<QWidget*>(settings),
                                static_cast<QWidget*>(session->form())})
            found << overflowsIn(window);
        return found;
    }

    Translations translations;
    QTemporaryDir dir;
    QStringList errors;
    WindowGroup windows;
    std::unique_ptr<TForm1> form;
    TFrmSet* settings = nullptr; // a child of the main window
    std::unique_ptr<PlayerSession> session;
};

TEST_F(TextFit, EveryTextFitsItsControlInEveryLanguageAndSkin) {
    // The built-in look first, then each shipped skin.
    std::vector<int> skins{-1};
    for (int i = 0; i < settings->SkinList->count(); ++i)
        skins.push_back(i);
    // The built-in look counts as one, so at least two skins must have been found.
    ASSERT_GE(skins.size(), 3u) << "the shipped skins were not found in " MARBLIX_CONTENT_DIR;
    for (const int skin : skins) {
        QString look = QStringLiteral("built-in look");
        if (skin >= 0) {
            settings->SkinList->setCurrentIndex(skin);
            ASSERT_TRUE(settings->SkinListChange(true)) << errors.join(u'\n').toStdString();
            look = settings->SkinList->itemText(skin);
        }
        for (const Language language : marblix::AllLanguages) {
            translations.apply(language);
            settle();
            const QStringList found = overflows();
            // An expectation, not an assertion, so one run lists the overflows of every look and
            // language it reaches.
            EXPECT_TRUE(found.isEmpty())
                << look.toStdString() << ", " << codeOf(language).toStdString() << ":\n"
                << found.join(u'\n').toStdString();
        }
    }
}

// The fonts the game brings for its windows and their floating messages.
std::vector<QRawFont> bundledFonts() {
    std::vector<QRawFont> fonts;
    for (const char* file : {":/fonts/ComicNeue-Regular.ttf", ":/fonts/ComicNeue-Bold.ttf",
                             ":/fonts/Comfortaa-Regular.ttf", ":/fonts/Comfortaa-Bold.ttf"}) {
        QFile f(QString::fromLatin1(file));
        // ASSERT macros need a function returning void, so a failure here is only recorded and the
        // loop goes on.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file;
        // The size of 16 pixels has no bearing on the result: the fonts are only asked which
        // characters they support.
        fonts.emplace_back(f.readAll(), 16);
        EXPECT_TRUE(fonts.back().isValid()) << file;
    }
    return fonts;
}

// Every translation's texts, from the Qt Linguist sources.
QStringList translatedTexts(const QString& tsFile) {
    QFile file(tsFile);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << tsFile.toStdString();
    QXmlStreamReader xml(&file);
    QStringList texts;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() &&
            (xml.name() == u"translation" || xml.name() == u"numerusform")) {
            // Child elements are included because a plural translation holds its forms as
            // children. They come back joined as one text, which is enough for a check by letter.
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!text.trimmed().isEmpty()) texts << text;
        }
    }
    return texts;
}

TEST(Letters, EveryLetterOfEveryTranslationIsInTheBundledFonts) {
    const std::vector<QRawFont> fonts = bundledFonts();
    const QDir folder(QStringLiteral(MARBLIX_TRANSLATIONS_DIR));
    const QStringList files = folder.entryList({QStringLiteral("marblix_*.ts")});
    // One language has no file, hence the count less one.
    ASSERT_EQ(files.size(), int(std::size(marblix::AllLanguages)) - 1) << "one per language";
    for (const QString& name : files) {
        QString missing;
        // Whole code points are compared, so a character outside the basic plane is looked up once
        // and not as two surrogates.
        for (const QString& text : translatedTexts(folder.filePath(name)))
            for (const char32_t c : text.toUcs4()) {
                // Control characters, line breaks and spaces need no glyph.
                if (c < 0x20 || QChar::isSpace(c)) continue;
                bool found = false;
                // One font that has the letter is enough; the regular and bold faces are not
                // checked separately.
                for (const QRawFont& font : fonts)
                    found = found || font.supportsCharacter(c);
                if (!found && !missing.contains(QString::fromUcs4(&c, 1)))
                    missing += QString::fromUcs4(&c, 1);
            }
        EXPECT_TRUE(missing.isEmpty()) << name.toStdString() << ": " << missing.toStdString();
    }
}

// The windows' own face, asked for Cyrillic, gets it from the bundled fallback and not from
// whatever the system has.
TEST(Letters, CyrillicComesFromTheBundledFallbackOnceALanguageNeedsIt) {
    loadWindowFonts();
    Translations translations;
    translations.apply(Language::Russian);
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPixelSize(15);
    // Cyrillic and Latin in one line, so that a single layout needs both faces.
    const QString text = QString::fromUtf8("Настройки – Ustawienia");
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    // Each glyph run carries the font that really drew it, whatever family was asked for.
    for (const QGlyphRun& run : layout.glyphRuns())
        families << run.rawFont().familyName().toLower();
    // A face may draw several runs in any order, so duplicates go and the names are sorted. A
    // system font stepping in would add a third name and fail the comparison.
    families.removeDuplicates();
    families.sort();
    EXPECT_EQ(families, QStringList({QStringLiteral("comfortaa"), QStringLiteral("comic neue")}));
    translations.apply(Language::Polish);
}

} // namespace
