/*
 * Writes tables and events to a SQLite journal in a temporary folder, closes it, and opens the
 * same file again to see what was kept. It also covers the purge of finished tables and the error
 * for a path that cannot be opened.
 */
#include "net/journal.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace ventora::net;

TEST(Journal, KeepsTablesAndTheirEventsInOrderAcrossReopening) {
    QTemporaryDir dir;
    // The two folders do not exist yet, so the journal has to create them.
    const QString path = dir.filePath("nested/folder/server.sqlite");
    {
        // The inner scope ends the first journal before the second opens the file.
        SqliteJournal j(path);
        j.tableCreated("AAAA-AAAA-AAAA", QJsonObject{{"players", 2}});
        j.tableCreated("CCCC-CCCC-CCCC", QJsonObject{{"players", 4}});
        for (int i = 0; i < 3; ++i) {
            j.event("AAAA-AAAA-AAAA", QJsonObject{{"e", "play"}, {"n", i}});
            j.event("CCCC-CCCC-CCCC", QJsonObject{{"e", "play"}, {"n", 10 + i}});
        }
        j.commit();
        j.tableFinished("CCCC-CCCC-CCCC");
        j.event("AAAA-AAAA-AAAA", QJsonObject{{"e", "lost"}}); // never committed: the destructor commits it
    }
    SqliteJournal j(path);
    const std::vector<JournalTable> open = j.load(false);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].code, "AAAA-AAAA-AAAA");
    EXPECT_EQ(open[0].settings.value("players").toInt(), 2);
    // Three plays and the event left to the destructor.
    ASSERT_EQ(open[0].events.size(), 4u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(open[0].events[static_cast<std::size_t>(i)].value("n").toInt(), i);
    const std::vector<JournalTable> all = j.load(true);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_TRUE(all[1].finished);
    EXPECT_EQ(all[1].events.size(), 3u);
    // Retention: kept while younger than the operator's limit, then gone with its events.
    EXPECT_EQ(j.purgeFinished(3600), 0);
    EXPECT_EQ(j.load(true).size(), 2u);
    // A negative age puts the limit in the future, so even a table finished a moment ago is old
    // enough to go.
    EXPECT_EQ(j.purgeFinished(-10), 1);
    EXPECT_EQ(j.load(true).size(), 1u);
}

TEST(Journal, SaysWhyItCannotOpenAFile) {
    QTemporaryDir dir;
    try {
        SqliteJournal j(dir.path()); // a folder, not a file
        FAIL() << "a folder opened as a journal";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("journal"), std::string::npos);
    }
}
