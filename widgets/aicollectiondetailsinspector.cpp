/*
 * Shows one project or context entry in a QML scene and stores each edit as soon as the scene
 * sends it. displayItem() sets the entry and publishes its values as context properties.
 * ReviewDataChangedForField() finds the key in the tables below, checks and writes the value, then
 * publishes the stored values again. A failed write leaves its reason in _refusal and queues
 * showStoredValues(), which puts the stored values back and tells the user. The tables tie the
 * scene's keys to model calls and published names.
 */
#include "aicollectiondetailsinspector.h"

#include "actionmodel.h"
#include "contextfieldvalues.h"
#include "contextmodel.h"
#include "dialogpresenter.h"
#include "linkgate.h"
#include "preferencestore.h"
#include "widgetslogging.h"
#include "xahelper.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QTimer>
#include <QUrl>

namespace {
const QUrl InspectorSceneUrl(QStringLiteral("qrc:/QMLUI/AICollectionDetailsInspector.qml"));
// The scene is drawn in plain pixels.
const QSize InspectorSize(560, 435);
const QString ProjectEntryKind = QStringLiteral("P");
const QString ContextEntryKind = QStringLiteral("C");

// The coded project values the scene's pickers send, with the highest code
// each takes and the model's writer.
struct ProjectCode
{
    const char *key;
    int highest;
    // A pointer to the model's setter lets writeProjectField() handle the coded fields in one
    // loop; each setter must take the project and a number and return whether it stored.
    bool (ActionModel::*write)(const QString &, int);
};
// The highest code is the last one accepted: a 3 is stored for "runstatus" but refused for
// "status", which ends at 2.
const ProjectCode ProjectCodes[] = {
    {"category", 2, &ActionModel::setProjectCategoryForProjectUID},
    {"status", 2, &ActionModel::setProjectStatusForProjectUID},
    {"runstatus", 3, &ActionModel::setProjectRunStatusForProjectUID},
    {"task_priority", 3, &ActionModel::detDefaultTaskPriorityForProjectUID},
    {"task_type", 2, &ActionModel::setDefaultTaskTypeForProjectUID},
    {"protectionlevel", 5, &ActionModel::setProjectProtectionLevelForProjectUID},
};
// The flag stands apart from the table because its setter takes a bool instead of a code.
const char *const FlagKey = "flagged";

// The project dates, each with its two published texts.
struct ProjectDate
{
    const char *key;
    // The first name gets the text in the locale's form, the second the local date and time.
    const char *shown;
    const char *local;
    QString (ActionModel::*read)(const QString &);
    bool (ActionModel::*write)(const QString &, const QString &);
};
const ProjectDate ProjectDates[] = {
    {"start_dt", "qtInputDTSStart", "qtInputDTSStartSQLDate", &ActionModel::getProjectStartDTSForProjectUID,
     &ActionModel::setProjectStartDTSForProjectUID},
    {"end_dt", "qtInputDTSDue", "qtInputDTSDueSQLDate", &ActionModel::getProjectEndDTSForProjectUID,
     &ActionModel::setProjectEndDTSForProjectUID},
};

// The people of the project's defaults: the plain context link and the
// four RACI roles, each published as the names joined.
struct PeopleRole
{
    const char *published;
    // The empty role asks the model for the plain context links.
    const char *role;
};
const PeopleRole PeopleRoles[] = {
    {"qtInputDefaultContext", ""}, {"qtInputRACIResponsible", "R"}, {"qtInputRACIAccountible", "A"},
    {"qtInputRACIConsulted", "C"}, {"qtInputRACIInformed", "I"},
};

// The context columns the scene edits, each with the value that shows it.
struct ContextColumn
{
    const char *key;
    const char *published;
};
const ContextColumn ContextColumns[] = {
    {"adr_acronym", "qtInputContactName"},      {"adr_email", "qtInputContactEmail"},
    {"adr_phone", "qtInputContactPhone"},       {"adr_company", "qtInputContactOrganization"},
    {"adr_division", "qtInputContactDivision"}, {"location_name", "qtInputLocationName"},
    {"location_street", "qtInputLocationStreet"}, {"location_city", "qtInputLocationCity"},
    {"location_zip", "qtInputLocationZIP"},     {"location_country", "qtInputLocationCountry"},
};

// publishProjectValues() pairs these names by position with its own array of values, so both must
// keep the same order and length.
const char *const ProjectTexts[] = {"qtInputFolderType",          "qtInputFolderFlagged",     "qtInputTrafficLight",
                                    "qtInputDTSActivity",         "qtInputDefaultItemPriority", "qtInputDefaultItemType",
                                    "qtInputDefaultItemSecurity"};

// A setting that opens only as an https address.
QString httpsSetting(const char *key, const QString &fallback)
{
    const QString address = PreferenceStore::stringValue(QLatin1String(key), fallback);
    // QUrl stores the scheme in lower case, so the spelling in the setting does not matter. Any
    // other scheme gives an empty address.
    return QUrl(address).scheme() == QLatin1String("https") ? address : QString();
}

// A code the scene sends, as a number or as its digits; -1 for anything else.
int codeOf(const QVariant &value, int highest)
{
    bool read = false;
    int code = -1;
    if (value.type() == QVariant::String) {
        // One or two digits and nothing else: "2" is read as 2, while "-1", "2.0" and "123" leave
        // the result at -1.
        static const QRegularExpression digits(QStringLiteral("^\\d{1,2}$"));
        if (digits.match(value.toString()).hasMatch())
            code = value.toString().toInt(&read);
    } else if (value.canConvert<double>()) {
        // Numbers from the scene may arrive as doubles. 2.0 is taken as 2, but 2.5 differs from
        // its whole part 2 and is refused.
        const double number = value.toDouble(&read);
        read = read && number == double(int(number));
        code = int(number);
    }
    // Zero is a valid code, so callers must test for a negative result and not for zero.
    return read && code >= 0 && code <= highest ? code : -1;
}

// The scene's date text: the local date and time with the offset of that
// local time from UTC ("+ 0100" east of it, "- 0500" west, "+ 0530"), the
// blanks around the sign optional; without an offset it is local time.
// The stored form is UTC; the empty text clears the date.
bool storedFormOfSceneDate(const QString &text, QString *stored)
{
    stored->clear();
    // An empty text succeeds with an empty stored form, which the caller writes to clear the date.
    // A text of blanks alone is not empty and fails the pattern below.
    if (text.isEmpty())
        return true;
    // Groups 1 to 6 are the date and time, 7 the sign, 8 and 9 the hours and minutes of the
    // offset. The offset is optional as a whole, so a sign without digits does not match.
    static const QRegularExpression form(
        QStringLiteral(R"(^(\d{4})-(\d{2})-(\d{2}) (\d{2}):(\d{2}):(\d{2})(?:\s*([+-])\s*(\d{2}):?(\d{2}))?$)"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return false;
    const auto number = [&match](int field) { return match.captured(field).toInt(); };
    const QDate date(number(1), number(2), number(3));
    const QTime time(number(4), number(5), number(6));
    // The pattern checks digits alone: 2023-02-30 or 25:00:00 matches it and is stopped here.
    if (!date.isValid() || !time.isValid())
        return false;
    QDateTime moment(date, time, Qt::LocalTime);
    if (!match.captured(7).isEmpty()) {
        // "+ 0530" gives 5 * 60 + 30 = 330 minutes. The limit is 840, so an offset of 14:00 passes
        // and 14:01 fails.
        const int minutes = number(8) * 60 + number(9);
        if (minutes > 14 * 60)
            return false;
        // Qt counts the offset in seconds east of UTC, hence the factor of 60 and its sign. 09:30
        // with "+ 0100" gets 3600 seconds and is the moment 08:30 UTC; with "- 0500" it gets
        // -18000 seconds and is 14:30 UTC.
        moment = QDateTime(date, time, Qt::OffsetFromUTC, (match.captured(7) == QLatin1String("-") ? -60 : 60) * minutes);
    }
    *stored = XAHelper::sqlStringFromDateTime(moment);
    // An empty result counts as a failure, because the caller would otherwise store it and clear
    // the date.
    return !stored->isEmpty();
}
} // namespace

AICollectionDetailsInspector::AICollectionDetailsInspector(QObject *globalsHandler, QWidget *parent)
    : SceneToolWindow(globalsHandler, parent)
{
    QQmlContext *context = sceneContext();
    context->setContextProperty(QStringLiteral("contextModel"), static_cast<QObject *>(nullptr));
    context->setContextProperty(
        QStringLiteral("qtMapSearchAddress"),
        httpsSetting("mapSearchAddress", QStringLiteral("https://www.google.com/maps/?q=")));
    context->setContextProperty(
        QStringLiteral("qtManageSharedProjectsAddress"),
        httpsSetting("manageSharedProjectsAddress", QStringLiteral("https://www.zanderwick.example/manage")));
    // No entry is set yet, so this publishes empty texts under all the names the scene binds to,
    // before it loads.
    publishValues();
    resize(InspectorSize);
    loadScene(InspectorSceneUrl);
    // The signal is declared in the scene, where C++ has no member pointer for it, so it is
    // connected by its text. The root is missing if the scene did not load.
    if (QQuickItem *root = sceneRoot())
        connect(root, SIGNAL(contextAssignmentChanged()), this, SLOT(publishPeopleAfterLinking()));
}

AICollectionDetailsInspector::~AICollectionDetailsInspector() = default;

void AICollectionDetailsInspector::setModel(ActionModel *model)
{
    // Nothing is published here; the entry's values appear with the next displayItem().
    _model = model;
}

void AICollectionDetailsInspector::displayItem(const QString &uid, const QString &kind)
{
    // The scene is told before the first value changes, and itemIsLoading is cleared after the
    // last. This lets it tell a load from the user's edits, so the values must be published
    // between the two.
    callScene("loadItemStarting");
    _uid = uid;
    _kind = kind;
    _contextModel.reset();
    sceneContext()->setContextProperty(QStringLiteral("contextModel"), static_cast<QObject *>(nullptr));
    // Only a project has people to link; for a context the scene keeps the null model. The list
    // starts with the plain contexts, the empty role.
    if (_kind == ProjectEntryKind)
        setContextModelNeedsRefreshWithType(QString());
    publishValues();
    if (QQuickItem *root = sceneRoot())
        root->setProperty("itemIsLoading", false);
    callScene("updatePanelSelection");
    callScene("activateFirstInputOnPanel");
}

void AICollectionDetailsInspector::publishText(const char *name, const QString &value)
{
    sceneContext()->setContextProperty(QLatin1String(name), value);
}

void AICollectionDetailsInspector::publishValues()
{
    publishText("qtItemUID", _uid);
    publishText("qtItemType", _kind);
    QString title;
    if (_model && !_uid.isEmpty()) {
        // A context's title is its "subject" column. Every other kind is looked up as a project.
        title = _kind == ContextEntryKind
                    ? _model->getContextValuesForContextUID(_uid, {QStringLiteral("subject")}).value(QStringLiteral("subject"))
                    : _model->getOwnProjectNameForProjectUID(_uid, false);
    }
    publishText("qtInputTitle", title);
    // Both groups are published for every entry. The group that does not fit its kind gets empty
    // texts, so no value of the previous entry stays on the hidden tab.
    publishProjectValues();
    publishContextValues();
}

void AICollectionDetailsInspector::publishProjectValues()
{
    // Without a project no getter is called and each text below is published empty.
    const bool project = _model && _kind == ProjectEntryKind && !_uid.isEmpty();
    // The order is that of ProjectTexts: category, flag, status, run status, then the default
    // priority, type and protection level.
    const QString codes[] = {
        project ? _model->getProjectCategoryForProjectUID(_uid) : QString(),
        project ? _model->getProjectFlaggedForProjectUID(_uid) : QString(),
        project ? QString::number(_model->getProjectStatusForProjectUID(_uid)) : QString(),
        project ? QString::number(_model->getProjectRunstatusForProjectUID(_uid)) : QString(),
        project ? _model->getDefaultTaskPriorityForProjectUID(_uid) : QString(),
        project ? _model->getDefaultTaskTypeForProjectUID(_uid) : QString(),
        project ? _model->getProjectProtectionLevelForProjectUID(_uid) : QString(),
    };
    for (int i = 0; i < int(std::size(ProjectTexts)); ++i)
        publishText(ProjectTexts[i], codes[i]);
    for (const ProjectDate &date : ProjectDates) {
        // One stored date feeds both published texts, so the two cannot disagree.
        const QString stored = project ? (_model->*date.read)(_uid) : QString();
        publishText(date.shown, XAHelper::localeStringFromSQLString(stored));
        publishText(date.local, XAHelper::localDateTimeStringFromSQLString(stored));
    }
    publishPeople();
}

void AICollectionDetailsInspector::publishPeople()
{
    const bool project = _model && _kind == ProjectEntryKind && !_uid.isEmpty();
    for (const PeopleRole &role : PeopleRoles) {
        QStringList names;
        if (project) {
            // The third element of each entry is taken as the name; value() gives an empty text if
            // an entry is shorter. Two links named Office and Phone are published as "Office,
            // Phone".
            for (const QStringList &entry : _model->getContextRACIUIDListForProjectUID(_uid, QLatin1String(role.role)))
                names << entry.value(2);
        }
        publishText(role.published, names.join(QStringLiteral(", ")));
    }
}

void AICollectionDetailsInspector::publishPeopleAfterLinking()
{
    // This runs on a signal of the root itself, so the root exists. Only the people are read
    // again, as linking changes none of the other values.
    QQuickItem *root = sceneRoot();
    root->setProperty("itemIsLoading", true);
    publishPeople();
    root->setProperty("itemIsLoading", false);
}

void AICollectionDetailsInspector::publishContextValues()
{
    // All columns are asked for in one call; one that is absent from the answer is published as an
    // empty text.
    QStringList columns;
    for (const ContextColumn &column : ContextColumns)
        columns << QLatin1String(column.key);
    const QHash<QString, QString> row = _model && _kind == ContextEntryKind && !_uid.isEmpty()
                                            ? _model->getContextValuesForContextUID(_uid, columns)
                                            : QHash<QString, QString>();
    for (const ContextColumn &column : ContextColumns)
        publishText(column.published, row.value(QLatin1String(column.key)));
}

bool AICollectionDetailsInspector::projectAllowsChanges() const
{
    // The level must not exceed the one the user has authorized for: a project at level 3 allows
    // no changes at level 2 and allows them at level 3.
    return _model && !_uid.isEmpty() && !XAHelper::isProjectReadOnly(_model, false, _uid)
           && _model->getProjectProtectionLevelForProjectUID(_uid).toInt() <= _model->topLevel().authenticationLevel;
}

// Only the nineteen fields of the two tabs are taken, each for its kind of
// entry; every value is checked before it is stored.
void AICollectionDetailsInspector::ReviewDataChangedForField(const QString &key, const QVariant &value)
{
    if (!_model || _uid.isEmpty())
        return;
    // The two results lead to different ends. An unknown key is logged and dropped with the scene
    // left as it is; a known key that was not stored brings the old values back and a message.
    bool known = false;
    bool stored = false;
    if (_kind == ProjectEntryKind) {
        // The key has to be in a table for this kind of entry, so a context column sent while a
        // project is shown counts as unknown.
        known = key == QLatin1String(FlagKey)
                || std::any_of(std::begin(ProjectCodes), std::end(ProjectCodes),
                               [&key](const ProjectCode &code) { return key == QLatin1String(code.key); })
                || std::any_of(std::begin(ProjectDates), std::end(ProjectDates),
                               [&key](const ProjectDate &date) { return key == QLatin1String(date.key); });
        stored = known && writeProjectField(key, value);
    } else if (_kind == ContextEntryKind) {
        known = std::any_of(std::begin(ContextColumns), std::end(ContextColumns),
                            [&key](const ContextColumn &column) { return key == QLatin1String(column.key); });
        stored = known && writeContextField(key, value.toString());
    }
    if (!known) {
        qCWarning(lcWidgets) << "AICollectionDetailsInspector: no field" << key << "for an entry of kind" << _kind;
        return;
    }
    // The reason stays in _refusal until the queued call takes it. With this object as the timer's
    // context, the call is dropped if the inspector is destroyed first.
    if (!stored) {
        // The scene may still be inside the call that sent the value.
        QTimer::singleShot(0, this, &AICollectionDetailsInspector::showStoredValues);
        return;
    }
    // The values are read back from the model instead of echoing what was sent, so the scene shows
    // what is stored. Only the group of the entry's kind can have changed.
    QQuickItem *root = sceneRoot();
    root->setProperty("itemIsLoading", true);
    if (_kind == ProjectEntryKind)
        publishProjectValues();
    else
        publishContextValues();
    root->setProperty("itemIsLoading", false);
}

bool AICollectionDetailsInspector::writeProjectField(const QString &key, const QVariant &value)
{
    // projectAllowsChanges() covers this case too, but it is tested first to give its own reason.
    // A refusal by the next test therefore means the protection level.
    if (XAHelper::isProjectReadOnly(_model, false, _uid)) {
        _refusal = tr("This is a Shared Project. The Project Owner has allowed you to read, but not to change it.");
        return false;
    }
    if (!projectAllowsChanges()) {
        _refusal = tr("This project is protected above the level you are authorized for. Authorize with the "
                      "password of its level to change it.");
        return false;
    }
    // "valid" says that the value was understood, "written" that the model stored it; the pair
    // picks the message at the end. The keys are distinct, so at most one setter runs.
    bool written = false;
    bool valid = false;
    if (key == QLatin1String(FlagKey)) {
        // The scene may send true or false, 1 or 0, or their digits: true converts to 1.0 and is
        // read as 1. A 2 is above the highest code and is refused.
        const int flag = codeOf(value, 1);
        valid = flag >= 0;
        written = valid && _model->setFlagForProjectUID(_uid, flag == 1);
    }
    for (const ProjectCode &code : ProjectCodes) {
        if (key == QLatin1String(code.key)) {
            const int number = codeOf(value, code.highest);
            valid = number >= 0;
            // The setter is called only for a valid code, so -1 never reaches the model.
            written = valid && (_model->*code.write)(_uid, number);
        }
    }
    for (const ProjectDate &date : ProjectDates) {
        QString stored;
        if (key == QLatin1String(date.key)) {
            // An empty text is valid here and stores an empty date.
            valid = storedFormOfSceneDate(value.toString(), &stored);
            written = valid && (_model->*date.write)(_uid, stored);
        }
    }
    // A value that was not understood is reported ahead of a failed write, since it also leaves
    // "written" false.
    if (!valid)
        _refusal = tr("This value cannot be stored.");
    else if (!written)
        _refusal = tr("The change could not be stored.");
    return written;
}

bool AICollectionDetailsInspector::writeContextField(const QString &key, const QString &value)
{
    // The check may return another form of the text, and that form is the one stored below.
    const ContextFieldValues::Checked checked = ContextFieldValues::check(key, value);
    if (!checked.accepted) {
        _refusal = checked.problem;
        return false;
    }
    // The key is the name of the column to write; it was matched against ContextColumns before the
    // call came here.
    if (!_model->setContextNameForContextUID(_uid, key, checked.value)) {
        _refusal = tr("The change could not be stored.");
        return false;
    }
    return true;
}

// Each shown value changes once, so that the fields and pickers the user
// moved take the stored value again; then the user hears why.
void AICollectionDetailsInspector::showStoredValues()
{
    QQuickItem *root = sceneRoot();
    root->setProperty("itemIsLoading", true);
    QQmlContext *context = sceneContext();
    // If the user moves a picker from a stored 1 to 2 and the store refuses, publishing "1" again
    // would leave the bound text as it was and the picker on 2. The added character makes the text
    // differ first, even when it is empty.
    for (const char *name : ProjectTexts)
        publishText(name, context->contextProperty(QLatin1String(name)).toString() + QChar(0xfffd));
    for (const ProjectDate &date : ProjectDates)
        publishText(date.local, context->contextProperty(QLatin1String(date.local)).toString() + QChar(0xfffd));
    for (const ContextColumn &column : ContextColumns)
        publishText(column.published, context->contextProperty(QLatin1String(column.published)).toString() + QChar(0xfffd));
    // This replaces every marked text by the stored one, so it must follow the loops above and
    // come before itemIsLoading is cleared.
    publishValues();
    root->setProperty("itemIsLoading", false);
    // The project's active field is set once more, after its values are back in place.
    if (_kind == ProjectEntryKind)
        callScene("setActiveInputFieldByID", root->property("activeInputFieldID"));
    // Taking the text also empties the member, so an old reason cannot appear with a later
    // failure, and a second queued call finds nothing to show.
    const QString refusal = std::exchange(_refusal, QString());
    qCWarning(lcWidgets) << "AICollectionDetailsInspector: a change of" << _uid << "was not stored";
    if (!refusal.isEmpty())
        DialogPresenter::current()->showMessageOver(this, tr("Not Stored"), refusal, tr("Close"));
}

// The picker lists the project's links in the role, or its plain contexts
// for the empty role; a project that may not change lists them unticked
// to no effect.
void AICollectionDetailsInspector::setContextModelNeedsRefreshWithType(const QString &contextType)
{
    static const QStringList roles = {QString(), QStringLiteral("R"), QStringLiteral("A"), QStringLiteral("C"),
                                      QStringLiteral("I")};
    // The empty text is among the roles, so it passes; an unknown role such as "X" leaves the
    // current list untouched.
    if (_kind != ProjectEntryKind || _uid.isEmpty() || !roles.contains(contextType)) {
        qCDebug(lcWidgets) << "AICollectionDetailsInspector: no people list for" << contextType;
        return;
    }
    // A model that already shows this project and role is kept and only refreshed; another project
    // or role needs a new one.
    if (!_contextModel || !_contextModel->showsLinksOf(_uid, contextType, true)) {
        auto model = std::make_unique<ContextModel>(QSqlDatabase::database(QStringLiteral("MASTER")), _uid,
                                                    contextType, nullptr, true);
        // The picker gets the same rule as the fields: a read-only project or one above the user's
        // level makes the list read-only.
        model->setReadOnly(!projectAllowsChanges());
        if (_model)
            model->setCloudSyncController(_model->cloudSyncController());
        sceneContext()->setContextProperty(QStringLiteral("contextModel"), QVariant::fromValue<QObject *>(model.get()));
        // The scene has the new model now; the old one may go.
        _contextModel = std::move(model);
    }
    // Reached for a kept model and a new one alike, so each accepted request ends in a refresh.
    _contextModel->setNeedsRefresh();
}

void AICollectionDetailsInspector::CloseButtonClicked()
{
    // The window is hidden, not destroyed, and keeps its entry.
    hide();
}

// Every change is stored as it is made: nothing waits for the close.
void AICollectionDetailsInspector::reviewDataChanged()
{
    qCDebug(lcWidgets) << "AICollectionDetailsInspector::reviewDataChanged";
}

void AICollectionDetailsInspector::hide()
{
    QWidget::hide();
}

void AICollectionDetailsInspector::openUrl(const QString &url)
{
    // Tolerant parsing mends small slips in a typed address, such as a blank; whether and how it
    // opens is left to LinkGate.
    LinkGate::open(QUrl(url, QUrl::TolerantMode));
}

void AICollectionDetailsInspector::callScene(const char *function, const QVariant &argument)
{
    // Without a loaded scene the call does nothing, so callers need no test of their own.
    QQuickItem *root = sceneRoot();
    if (!root)
        return;
    // An invalid variant stands for "no argument", so it cannot itself be passed on. Functions
    // written in QML take their untyped parameters as QVariant, which is why the argument is
    // wrapped as that type.
    if (argument.isValid())
        QMetaObject::invokeMethod(root, function, Q_ARG(QVariant, argument));
    else
        QMetaObject::invokeMethod(root, function);
}
