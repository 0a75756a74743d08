#pragma once

#include <QString>

class QWidget;

// The boxes of the pages. Each bears the name of its column and follows the draft, so the two never differ.
namespace quillery::subject_register {

class SubjectDraft;

/// The box in which `column` is edited, with the check that its kind asks for. Only a tick box shows `caption`.
QWidget* makeBox(SubjectDraft& draft, const QString& column, const QString& caption = {});

/// A box that shows a full mark or a flag which is edited on another page.
QWidget* makeCopy(SubjectDraft& draft, const QString& column, const QString& caption = {});

/// Makes a text or number box one that is only read, and look it.
void makeReadOnly(QWidget* box);

} // namespace quillery::subject_register
