#pragma once

#include "dialogpresenter.h"

#include <QString>

#include <memory>

// How far one import has got, shown through the dialog presenter: reading
// the file fills the first part of the bar, writing its rows the rest. Every
// call lets the window repaint; once the user has cancelled, every call
// answers false.
class ImportProgress
{
public:
    explicit ImportProgress(const QString &label);

    bool reading(qint64 done, qint64 total);
    bool writing(qint64 done, qint64 total);
    bool wasCancelled() const { return m_cancelled; }

private:
    bool advance(int step);

    std::unique_ptr<DialogPresenter::Progress> m_progress;
    bool m_cancelled = false;
};
