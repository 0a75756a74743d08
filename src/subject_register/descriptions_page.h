#pragma once

class QWidget;

namespace quillery {
class Form;
}

namespace quillery::subject_register {

class SubjectDraft;

/// The subject's free texts, its teachers, and its English code and title.
QWidget* makeDescriptionsPage(Form& form, SubjectDraft& draft);

} // namespace quillery::subject_register
