#pragma once

#include "foundation/form.h"
#include "subject_register/subject.h"
#include "subject_register/subject_draft.h"
#include "subject_register/variants.h"

namespace quillery::subject_register {

class PageTabs;

/// The record of the session's subject on six pages. Nothing is written before the save button, and closing asks
/// nothing.
class RegisterForm : public Form {
    Q_OBJECT

public:
    RegisterForm(const RegisterVariant& variant, Session& session, QWidget* parent);

    /// Whether the set-up could read what the pages show. A form that could not has been closed before it was seen.
    bool isReady() const { return m_draft.has_value(); }

private:
    QLayout* makeHeader();

    void setUp() override;
    /// Closes the form with `failure` when `read` has failed.
    template <typename Value>
    bool take(Result<Value> read, Value& value, const Message& failure);
    bool readLookups(QHash<QString, Choices>& subAreas);
    void loadDraft(const Table& subjects);
    QWidget* makePage(Page page);

    std::optional<Message> reasonNotToSave() const;
    void save();

    const RegisterVariant& m_variant;
    PageTabs* m_pages;
    Identity m_identity;
    Lookups m_lookups;
    QStringList m_literacyCaptions;
    std::optional<SubjectDraft> m_draft;
    bool m_subPartsUnread = false;
};

} // namespace quillery::subject_register
