#pragma once

#include <QString>
#include <QStringList>

// The product folders and the folders each may use. Dependencies run one
// way: data at the bottom, app at the top.
namespace LayerRules {

// The product folders, lowest layer first.
QStringList folders();
// The folders whose headers and libraries code of `folder` may use.
QStringList mayUse(const QString &folder);

// Every include in a product folder of root that names a header of a folder
// it may not use, as "file includes "header" of folder".
QStringList forbiddenIncludes(const QString &root);

// The links of the build targets, one target a line: "folder|target|lib;lib;...".
// Every link from a target to a target of a folder it may not use, as
// "target links library of folder"; a folder without a rule is reported too.
QStringList forbiddenLinks(const QString &targetLinks);

} // namespace LayerRules
