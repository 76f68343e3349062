// The settings file: where each value goes, what other tools read from it, what a damaged
// file costs, and a file that cannot be written.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/players/language.h"
#include "core/players/registry.h"
#include "players/settings_registry.h"

#include <functional>

namespace {

QByteArray fileText(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void writeFile(const QString& path, const QByteArray& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

std::string allBytes() {
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes += static_cast<char>(i);
    return bytes;
}

class SettingsFileTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString path() const { return dir.path() + QStringLiteral("/Marblix/Marblix.conf"); }
};

// The language: absent until chosen, then "pl" or "en" among the root values of [General], read
// back by the next run; following the system again takes the value out of the file.
TEST_F(SettingsFileTest, TheLanguageChoiceRoundTripsThroughTheRootValues) {
    {
        SettingsRegistry registry(path());
        registry.writeInteger("", "LastUser", 1);
        EXPECT_TRUE(registry.close());
    }
    EXPECT_FALSE(fileText(path()).contains("Language"));
    const struct {
        std::optional<marblix::Language> chosen;
        const char* line; // nullptr: no Language line at all
    } cases[] = {
        {marblix::Language::English, "\nLanguage=en\n"},
        {marblix::Language::Polish, "\nLanguage=pl\n"},
        {marblix::Language::PortugueseBrazil, "\nLanguage=pt_BR\n"},
        {marblix::Language::Ukrainian, "\nLanguage=uk\n"},
        {std::nullopt, nullptr},
        {marblix::Language::English, "\nLanguage=en\n"},
    };
    for (const auto& c : cases) {
        {
            SettingsRegistry registry(path());
            marblix::storeLanguage(registry, c.chosen);
        }
        const QByteArray text = fileText(path());
        EXPECT_TRUE(text.startsWith("[General]\n")) << text.constData();
        if (c.line)
            EXPECT_TRUE(text.contains(c.line)) << text.constData();
        else
            EXPECT_FALSE(text.contains("Language")) << text.constData();
        EXPECT_TRUE(text.contains("\nLastUser=1\n")); // the other values stay
        const SettingsRegistry next(path());
        EXPECT_EQ(marblix::storedLanguage(next), c.chosen);
    }
}

TEST_F(SettingsFileTest, RootValuesAtTheTopAndPlayerKeysAsNumberedGroups) {
    {
        SettingsRegistry registry(path());
        registry.writeInteger("", "LastUser", 2);
        registry.writeString("", "User1Name", "Gość, Ala");
        registry.writeBool("", "GrafikError", true);
        registry.writeString("2", "N0", " 15-12-2024");
        registry.writeInteger("2", "P0", 1250);
        registry.writeString("2", "NP0", " ");
        registry.writeBytes("2", "SaveP", std::string(81, '@'));
        registry.writeBytes("3", "SaveC", allBytes());
        registry.writeInteger("2", "Tavrel", -123456);
        EXPECT_TRUE(registry.close());
    }
    const QByteArray text = fileText(path());
    EXPECT_TRUE(text.startsWith("[General]\n")) << text.constData();
    EXPECT_TRUE(text.contains("\nLastUser=2\n"));
    EXPECT_TRUE(text.contains("\nGrafikError=1\n"));
    EXPECT_TRUE(text.contains("\n[2]\n"));
    EXPECT_TRUE(text.contains("\nP0=1250\n"));
    EXPECT_TRUE(text.contains("\nTavrel=-123456\n"));
    EXPECT_TRUE(text.contains("\nN0=\" 15-12-2024\"\n"));

    // What Qt's own INI reader, and so any tool that reads QSettings files, makes of it.
    QSettings qt(path(), QSettings::IniFormat);
    EXPECT_EQ(qt.value("LastUser").toInt(), 2);
    EXPECT_EQ(qt.value("User1Name").toString(), QStringLiteral("Gość, Ala"));
    EXPECT_EQ(qt.value("2/N0").toString(), QStringLiteral(" 15-12-2024"));
    EXPECT_EQ(qt.value("2/SaveP").toString(), QString(81, u'@'));
    EXPECT_EQ(qt.value("2/Tavrel").toInt(), -123456);
    EXPECT_EQ(qt.value("3/SaveC").toString().size(), 256);
    EXPECT_EQ(qt.childGroups(), (QStringList{QStringLiteral("2"), QStringLiteral("3")}));

    SettingsRegistry again(path());
    EXPECT_EQ(again.readInteger("", "LastUser"), 2);
    EXPECT_EQ(again.readString("", "User1Name"), "Gość, Ala");
    EXPECT_EQ(again.readBool("", "GrafikError"), true);
    EXPECT_EQ(again.readString("2", "N0"), " 15-12-2024");
    EXPECT_EQ(again.readInteger("2", "P0"), 1250);
    EXPECT_EQ(again.readString("2", "NP0"), " ");
    EXPECT_EQ(again.readBytes("3", "SaveC"), allBytes());
    EXPECT_TRUE(again.keyExists("2"));
    EXPECT_FALSE(again.keyExists("1"));
    EXPECT_FALSE(again.valueExists("2", "P1"));
}

TEST_F(SettingsFileTest, ADamagedFileLosesOnlyTheDamagedValues) {
    SettingsRegistry(path()).close(); // makes the folder
    writeFile(path(), "[General]\n"
                      "LastUser=3\n"
                      "User1Name=\"Ala\n"
                      "User1Year=1999\n"
                      "SliderBallSpeed=fast\n"
                      "\x01\x02 binary rubbish \xff\n"
                      "[1]\n"
                      "P0=450\n"
                      "SaveP=@@@AB"); // cut short
    {
        SettingsRegistry registry(path());
        EXPECT_EQ(registry.readInteger("", "LastUser"), 3);
        EXPECT_EQ(registry.readString("", "User1Name"), "Ala");
        EXPECT_EQ(registry.readString("", "User1Year"), "1999");
        EXPECT_EQ(registry.readInteger("", "SliderBallSpeed"), std::nullopt);
        EXPECT_EQ(registry.readInteger("1", "P0"), 450);
        EXPECT_EQ(registry.readBytes("1", "SaveP"), "@@AB");
        registry.writeInteger("1", "P1", 400);
        EXPECT_TRUE(registry.close());
    }
    // Written again, the file keeps every value that could be read.
    SettingsRegistry registry(path());
    EXPECT_EQ(registry.readInteger("", "LastUser"), 3);
    EXPECT_EQ(registry.readString("", "User1Year"), "1999");
    EXPECT_EQ(registry.readInteger("1", "P1"), 400);
    EXPECT_EQ(registry.readBytes("1", "SaveP"), "@@AB");
}

TEST_F(SettingsFileTest, AFileThatCannotBeWrittenIsReportedAndKeptInMemory) {
    writeFile(dir.path() + QStringLiteral("/blocker"), "a file where a folder should be");
    SettingsRegistry registry(dir.path() + QStringLiteral("/blocker/Marblix.conf"));
    registry.writeInteger("1", "Punkty", 70);
    EXPECT_FALSE(registry.close());
    EXPECT_EQ(registry.readInteger("1", "Punkty"), 70);
}

// Whatever is at the file's name and is not a plain file is neither waited on (a pipe without
// a writer would block an open for ever) nor written over: its values read as absent, a write
// stays in memory and is reported.
TEST_F(SettingsFileTest, ANameThatIsNotAPlainFileIsNeverWaitedOnNorReplaced) {
    const struct {
        const char* name;
        std::function<bool(const QString&)> make;
        std::function<bool(const QString&)> stillThere;
    } cases[] = {
        {"pipe", [](const QString& p) { return ::mkfifo(QFile::encodeName(p), 0644) == 0; },
         [](const QString& p) {
             struct stat st {};
             return ::lstat(QFile::encodeName(p), &st) == 0 && S_ISFIFO(st.st_mode);
         }},
        {"folder", [](const QString& p) { return QDir().mkpath(p); },
         [](const QString& p) { return QFileInfo(p).isDir(); }},
        {"link to a device",
         [](const QString& p) { return QFile::link(QStringLiteral("/dev/null"), p); },
         [](const QString& p) { return QFileInfo(p).isSymLink(); }},
    };
    for (const auto& c : cases) {
        QTemporaryDir folder;
        const QString file = folder.path() + QStringLiteral("/Marblix.conf");
        ASSERT_TRUE(c.make(file)) << c.name;
        SettingsRegistry registry(file);
        EXPECT_FALSE(registry.valueExists("", "LastUser")) << c.name;
        EXPECT_FALSE(registry.readProblem().isEmpty()) << c.name;
        registry.writeInteger("", "LastUser", 2);
        EXPECT_FALSE(registry.close()) << c.name;
        EXPECT_EQ(registry.readInteger("", "LastUser"), 2) << c.name;
        EXPECT_TRUE(c.stillThere(file)) << c.name;
    }
}

// The player frees the file (here: a folder in the way of its folder is taken away) and closes
// again: everything written meanwhile reaches the file.
TEST_F(SettingsFileTest, AWriteThatFailedIsMadeByTheNextCloseOnceTheFileIsFree) {
    const QString blocker = dir.path() + QStringLiteral("/blocker");
    writeFile(blocker, "a file where a folder should be");
    SettingsRegistry registry(blocker + QStringLiteral("/Marblix.conf"));
    registry.writeInteger("1", "Punkty", 70);
    ASSERT_FALSE(registry.close());
    registry.writeString("1", "SaveP", "@@AB");
    EXPECT_TRUE(registry.unwritten());
    ASSERT_TRUE(QFile::remove(blocker));
    EXPECT_TRUE(registry.close());
    EXPECT_FALSE(registry.unwritten());
    const SettingsRegistry next(blocker + QStringLiteral("/Marblix.conf"));
    EXPECT_EQ(next.readInteger("1", "Punkty"), 70);
    EXPECT_EQ(next.readString("1", "SaveP"), "@@AB");
}

// The file is read once; when another program changes it meanwhile, a later write keeps that
// program's values wherever this run changed nothing, as QSettings did.
TEST_F(SettingsFileTest, AnotherProgramsChangesAreKeptWhereThisRunChangedNothing) {
    SettingsRegistry registry(path());
    registry.writeInteger("", "LastUser", 1);
    registry.writeString("", "User1Name", "Ala");
    ASSERT_TRUE(registry.close());
    {
        QSettings other(path(), QSettings::IniFormat);
        other.setValue(QStringLiteral("HomePage"), QStringLiteral("https://example.org/"));
        other.setValue(QStringLiteral("User1Name"), QStringLiteral("Ola"));
    }
    EXPECT_TRUE(registry.close());
    EXPECT_EQ(registry.readString("", "HomePage"), "https://example.org/");
    registry.writeInteger("", "LastUser", 3);
    ASSERT_TRUE(registry.close());
    const SettingsRegistry next(path());
    EXPECT_EQ(next.readInteger("", "LastUser"), 3);
    EXPECT_EQ(next.readString("", "User1Name"), "Ola");
    EXPECT_EQ(next.readString("", "HomePage"), "https://example.org/");
}

// A settings file kept elsewhere and linked in (as people do with their configuration) stays
// linked: its target is written.
TEST_F(SettingsFileTest, ALinkedFileIsWrittenWhereItLeads) {
    const QString target = dir.path() + QStringLiteral("/kept/Marblix.conf");
    ASSERT_TRUE(QDir().mkpath(dir.path() + QStringLiteral("/kept")));
    writeFile(target, "[General]\nLastUser=1\n");
    ASSERT_TRUE(QDir().mkpath(dir.path() + QStringLiteral("/Marblix")));
    ASSERT_TRUE(QFile::link(target, path()));
    SettingsRegistry registry(path());
    EXPECT_EQ(registry.readInteger("", "LastUser"), 1);
    registry.writeInteger("", "LastUser", 4);
    ASSERT_TRUE(registry.close());
    EXPECT_TRUE(QFileInfo(path()).isSymLink());
    EXPECT_TRUE(fileText(target).contains("\nLastUser=4\n"));
}

// The names are written at every player change; as they stand, the file is left as it is.
TEST_F(SettingsFileTest, ValuesWrittenAsTheyStandLeaveTheFileAlone) {
    auto write = [this](int lastUser) {
        SettingsRegistry registry(path());
        registry.writeString("", "User1Name", "Ala");
        registry.writeInteger("", "LastUser", lastUser);
        registry.writeString("1", "SaveP", "@@AB");
        return registry.close();
    };
    ASSERT_TRUE(write(2));
    // A line the game does not read survives only as long as the file is not rewritten.
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("written by hand\n");
    file.close();
    EXPECT_TRUE(write(2));
    EXPECT_TRUE(fileText(path()).contains("written by hand"));
    EXPECT_TRUE(write(3));
    EXPECT_FALSE(fileText(path()).contains("written by hand"));
    EXPECT_TRUE(fileText(path()).contains("\nLastUser=3\n"));
}

} // namespace
