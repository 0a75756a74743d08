#pragma once

#include <QStringList>

class QWidget;

namespace quillery::subject_register {

class SubjectDraft;
struct Identity;

/// Which characteristics and literacy items are assessed, and out of how much.
QWidget* makeMaximaPage(SubjectDraft& draft, const Identity& identity, const QStringList& literacyCaptions);

} // namespace quillery::subject_register
