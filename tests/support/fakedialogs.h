#pragma once

#include "dialogpresenter.h"
#include "filechooser.h"

#include <QQueue>
#include <QStringList>

#include <functional>

// Answers modal questions from a script and records what was asked.
// An unscripted question is answered with Cancel.
class FakeDialogPresenter : public DialogPresenter
{
public:
    FakeDialogPresenter() { install(this); }
    ~FakeDialogPresenter() override { install(previous); }

    DialogPresenter *previous = current();

    QQueue<int> answers;
    QStringList askedTitles;
    QStringList askedTexts;
    // The labels of each question's info, cancel and confirm buttons (empty: not shown).
    QList<QStringList> askedButtons;
    QStringList messageHeadings;
    // What happens in the program while a question or notice is open: a
    // real one runs the event loop (a sync pull, a list read again).
    std::function<void()> meanwhile;

    int execDialog(const QString &title, const QString &, const QString &text, const QString &,
                   const QString &infoButton, const QString &cancelButton, const QString &confirmButton) override
    {
        askedTitles << title;
        askedTexts << text;
        askedButtons << QStringList{infoButton, cancelButton, confirmButton};
        runMeanwhile();
        return answers.isEmpty() ? Cancel : answers.dequeue();
    }
    void showMessage(const QString &heading, const QString &text, const QString &) override
    {
        messageHeadings << heading;
        messageTexts << text;
        runMeanwhile();
    }
    QStringList withdrawnHeadings;
    void withdrawMessage(const QString &heading) override { withdrawnHeadings << heading; }
    // Recorded like any other notice and question.
    void showMessageOver(QWidget *, const QString &heading, const QString &text, const QString &button) override
    {
        showMessage(heading, text, button);
    }
    int execDialogOver(QWidget *, const QString &title, const QString &heading, const QString &text,
                       const QString &fourthText, const QString &infoButton, const QString &cancelButton,
                       const QString &confirmButton) override
    {
        return execDialog(title, heading, text, fourthText, infoButton, cancelButton, confirmButton);
    }

    // Texts typed into input questions, each confirmed; none left is a cancel.
    QQueue<QString> typed;
    QStringList presetInputs;
    QStringList messageTexts;

    int execInput(const QString &title, const QString &, const QString &text, const QString &, const QString &,
                  const QString &inputValue, QString *entered) override
    {
        askedTitles << title;
        askedTexts << text;
        presetInputs << inputValue;
        if (typed.isEmpty())
            return Cancel;
        *entered = typed.dequeue();
        return Confirm;
    }

    // The rating form answers with ratingAnswer, its result taken from answers.
    RatingAnswer ratingAnswer;
    QList<int> offeredRatings;
    RatingAnswer execRatingInput(const QString &title, const QString &, const QString &, const QString &,
                                 int initialRating) override
    {
        askedTitles << title;
        offeredRatings << initialRating;
        RatingAnswer answer = ratingAnswer;
        answer.result = answers.isEmpty() ? Cancel : answers.dequeue();
        return answer;
    }

private:
    // A copy runs: the callback may replace itself.
    void runMeanwhile()
    {
        const std::function<void()> run = meanwhile;
        if (run)
            run();
    }
};

// Returns scripted paths; an unscripted dialog is a cancel (empty path).
class FakeFileChooser : public FileChooser
{
public:
    FakeFileChooser() { install(this); }
    ~FakeFileChooser() override { install(previous); }

    FileChooser *previous = current();

    QQueue<QString> paths;
    QStringList captions;

    QString saveFileName(QWidget *, const QString &caption, const QString &, const QString &) override
    {
        return next(caption);
    }
    QString openFileName(QWidget *, const QString &caption, const QString &, const QString &) override
    {
        return next(caption);
    }
    QString existingDirectory(QWidget *, const QString &caption, const QString &) override
    {
        return next(caption);
    }

private:
    QString next(const QString &caption)
    {
        captions << caption;
        return paths.isEmpty() ? QString() : paths.dequeue();
    }
};
