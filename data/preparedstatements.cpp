/*
 * Keeps prepared queries in an object attached to the connection's driver, creating it on first
 * use. A query enters through keep, is handed out by find, and leaves by eviction, or by retire
 * and forget, which hold on to it.
 */
#include "preparedstatements.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QThread>

PreparedStatements::PreparedStatements(QObject *driver)
    : QObject(driver)
{
}

PreparedStatements *PreparedStatements::of(const QSqlDatabase &db)
{
    QSqlDriver *driver = db.driver();
    if (!driver || driver->thread() != QThread::currentThread())
        return nullptr;
    if (auto *kept = driver->findChild<PreparedStatements *>(QString(), Qt::FindDirectChildrenOnly))
        return kept;
    // The driver becomes the parent, which Qt allows only within the driver's own thread; hence
    // the check above.
    return new PreparedStatements(driver);
}

void PreparedStatements::forget(const QSqlDatabase &db)
{
    PreparedStatements *statements = of(db);
    if (!statements)
        return;
    for (auto kept = statements->m_kept.cbegin(); kept != statements->m_kept.cend(); ++kept)
        statements->m_retired << kept->query;
    statements->m_kept.clear();
}

bool PreparedStatements::find(const QString &text, QSqlQuery *query)
{
    auto kept = m_kept.find(text);
    if (kept == m_kept.end())
        return false;
    // Each find and keep takes the next number, so the smallest lastRun marks the least recently
    // used query.
    kept->lastRun = ++m_runs;
    *query = kept->query;
    return true;
}

void PreparedStatements::keep(const QString &text, const QSqlQuery &query)
{
    // Replacing a text already kept needs no room. With 256 kept, a new text evicts one first.
    if (m_kept.size() >= Capacity && !m_kept.contains(text)) {
        auto oldest = m_kept.begin();
        for (auto kept = m_kept.begin(); kept != m_kept.end(); ++kept) {
            if (kept->lastRun < oldest->lastRun)
                oldest = kept;
        }
        // Released at once: it belongs to this session.
        m_kept.erase(oldest);
    }
    m_kept.insert(text, {query, ++m_runs});
}

void PreparedStatements::retire(const QString &text)
{
    auto kept = m_kept.find(text);
    if (kept == m_kept.end())
        return;
    m_retired << kept->query;
    m_kept.erase(kept);
}
