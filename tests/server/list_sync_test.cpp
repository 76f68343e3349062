// Two instances on one database: how one learns that the other changed a list, and when an
// upload counts as a change of the list at all.
#include "score_lists.h"
#include "score_store.h"
#include "server_harness.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace marblix::testing {
namespace {

using server::ScoreLists;
using server::ScoreStore;

// Runs two stores with their ready lists side by side on one test database, as two servers would.
// An upload through A stores the result, raises the list's version if the result enters the list,
// and marks A's own list stale. B goes on serving the list it has built until checkVersions finds
// the change; on PostgreSQL its store also signals the change. The tests run once for each backend
// and are skipped where that database cannot be created.
class ListSyncTest : public ::testing::TestWithParam<Backend> {
  protected:
    void SetUp() override {
        QString whyNot;
        database_ = TestDatabase::create(GetParam(), &whyNot);
        // A skip or a failed assertion in SetUp keeps the test body from running, so the tests can
        // use the stores and lists without checking them.
        if (!database_) GTEST_SKIP() << whyNot.toStdString();
        QString error;
        const auto config = server::parseDatabaseUrl(database_->url(), &error);
        ASSERT_TRUE(config) << error.toStdString();
        storeA_ = std::make_unique<ScoreStore>(*config, QStringLiteral("instance-a"));
        storeB_ = std::make_unique<ScoreStore>(*config, QStringLiteral("instance-b"));
        ASSERT_TRUE(storeA_->open(&error)) << error.toStdString();
        ASSERT_TRUE(storeB_->open(&error)) << error.toStdString();
        listsA_ = std::make_unique<ScoreLists>(*storeA_);
        listsB_ = std::make_unique<ScoreLists>(*storeB_);
    }

    // Stores through instance A the way the server does.
    void storeThroughA(std::int32_t score, const std::string& name) {
        // The callback lets the store ask A's lists whether the points enter the list, which
        // decides if the upload counts as a change.
        const auto stored = storeA_->storeResults(
            "1A2B3C4D", {sampleRecord(7, score, name)}, 1'700'000'000,
            [this](int level, qint64 points) { return listsA_->entersList(level, points); });
        // This holds for a result that ranks below a full list too, so it does not tell whether
        // the list changed. A failure here ends only this helper, not the calling test.
        ASSERT_TRUE(stored && stored->value(0));
        listsA_->markStale(0);
    }

    // Members are destroyed in reverse order: the lists go first, then the stores they were made
    // from, and the database last.
    std::unique_ptr<TestDatabase> database_;
    std::unique_ptr<ScoreStore> storeA_, storeB_;
    std::unique_ptr<ScoreLists> listsA_, listsB_;
};

TEST_P(ListSyncTest, AnotherInstanceSeesTheChangeAfterItsVersionCheck) {
    // Both lists are built before the upload. If B built its list only afterwards, it would read
    // the new row at once and the test would show nothing.
    ASSERT_TRUE(listsA_->rows(0));
    ASSERT_TRUE(listsB_->rows(0));
    EXPECT_TRUE(listsB_->rows(0)->isEmpty());

    storeThroughA(1500, "Ala");
    EXPECT_EQ(listsA_->rows(0)->size(), 1);
    EXPECT_TRUE(listsB_->rows(0)->isEmpty()) << "B serves its ready list until it checks";
    ASSERT_TRUE(listsB_->checkVersions());
    ASSERT_EQ(listsB_->rows(0)->size(), 1);
    EXPECT_EQ(listsB_->rows(0)->front().name, "Ala");

    const int rebuilds = listsB_->rebuildCount();
    ASSERT_TRUE(listsB_->checkVersions());
    listsB_->rows(0);
    EXPECT_EQ(listsB_->rebuildCount(), rebuilds) << "no change, no rebuild";
}

TEST_P(ListSyncTest, PostgresNotifiesTheOtherInstanceAtCommit) {
    if (GetParam() != Backend::Postgres) GTEST_SKIP() << "PostgreSQL only";
    ASSERT_TRUE(listsA_->rows(0));
    // The spy has to be connected before the upload, or it could miss the signal.
    QSignalSpy changed(storeB_.get(), &ScoreStore::listsChangedElsewhere);
    storeThroughA(900, "Bartek");
    // wait() runs the event loop, returns as soon as the signal arrives and gives up after five
    // seconds.
    EXPECT_TRUE(changed.wait(5000));
}

TEST_P(ListSyncTest, OnlyResultsThatEnterAFullListChangeItsVersion) {
    QVector<server::SeedResult> seed;
    for (int i = 0; i < server::ListRowLimit; ++i) {
        server::SeedResult r;
        r.level = 0;
        // Eight upper-case hex digits with leading zeros, so each result has its own machine: 10
        // becomes 0000000A.
        r.machineId = QStringLiteral("%1").arg(i, 8, 16, QLatin1Char('0')).toUpper();
        r.name = QStringLiteral("Gracz%1").arg(i);
        // Points rise from 1000, so the full list ends with the result of i = 0.
        r.points = 1000 + i;
        r.country = QStringLiteral("pl");
        r.year = QStringLiteral("1990");
        r.achieved = 1'600'000'000;
        seed.append(r);
    }
    ASSERT_TRUE(storeA_->insertSeed(seed));
    ASSERT_EQ(listsA_->rows(0)->size(), server::ListRowLimit);
    EXPECT_EQ(listsA_->rows(0)->back().points, 1000);
    const auto before = storeA_->listVersions();
    ASSERT_TRUE(before);

    storeThroughA(1000, "Równy"); // ties the last row, ranks below it: the list is unchanged
    auto after = storeA_->listVersions();
    ASSERT_TRUE(after);
    EXPECT_EQ((*after)[0], (*before)[0]);

    // One point more passes the last row. The seeded 1000 drops out, the list keeps its length and
    // now ends at 1001, and the version of list 0 alone rises by one.
    storeThroughA(1001, "Lepszy");
    after = storeA_->listVersions();
    EXPECT_EQ((*after)[0], (*before)[0] + 1);
    EXPECT_EQ((*after)[1], (*before)[1]);
    const auto rows = listsA_->rows(0);
    ASSERT_EQ(rows->size(), server::ListRowLimit);
    EXPECT_EQ(rows->back().points, 1001);
}

TEST_P(ListSyncTest, NamesStartingWithByteOrderMarksComeBackAsStored) {
    // Both databases keep text as UTF-8; neither may take U+FEFF or U+FFFE in front of a
    // name for a byte-order mark and drop or byte-swap what follows.
    const std::string names[] = {"\xEF\xBB\xBF"
                                 "Ala",
                                 "\xEF\xBF\xBE"
                                 "Bob",
                                 "Ce\xEF\xBF\xBE"
                                 "la"};
    // The names get 800, 700 and 600 points, so the rows come back in the order of the array.
    std::int32_t score = 900;
    for (const std::string& name : names)
        storeThroughA(score -= 100, name);
    const auto rows = listsA_->rows(0);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 3);
    // What the server made of the record's bytes comes back, alike on both databases.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(rows->at(i).name, QString::fromStdString(names[i])) << i;
    // The comparison above would also pass if both sides had lost the mark; this looks for it
    // directly.
    EXPECT_TRUE(rows->at(1).name.startsWith(QChar(0xFFFE)));
    const auto country = storeA_->countryTop(0, QStringLiteral("pl"), 10);
    ASSERT_TRUE(country);
    ASSERT_EQ(country->size(), 3);
    EXPECT_EQ(country->at(1).name, QString::fromStdString(names[1]));
}

INSTANTIATE_TEST_SUITE_P(Backends, ListSyncTest,
                         ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& info) { return backendName(info.param); });

} // namespace
} // namespace marblix::testing
