#pragma once

#include <QCoreApplication>
#include <QStringList>

// The lists the inspector's in-place review-date and duration pickers fill
// their tumbler columns from, in the user's language.
class TumblerLists
{
    Q_DECLARE_TR_FUNCTIONS(TumblerLists)

public:
    int dayPickerMaxDelta() const;
    QStringList dayPickerModel() const;
    QString weekdayHRForCode(int code) const;
    QString monthHRForCode(int code) const;
    QStringList dayPickerModel_Days(int year, int month) const;
    QStringList dayPickerModel_Months() const;
    QStringList dayPickerModel_Years(int yearmin, int yearmax) const;
    bool dayPickerModel_HasAMPM() const;
    QStringList dayPickerModel_Hours() const;
    QStringList dayPickerModel_Minutes() const;
    QStringList dayPickerModel_AMPM() const;
    QStringList durationPickerModel_Days() const;
    QStringList durationPickerModel_Hours() const;
    QStringList durationPickerModel_Minutes() const;
};
