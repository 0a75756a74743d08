#pragma once

#include "platform/dialogs.h"

#include <deque>
#include <functional>
#include <vector>

namespace quillery::test {

/// Stands in for the user wherever the program waits for one, for as long as it lives.
/// An answer or a form that was scripted and never asked for fails the test.
class ScriptedDialogs : public Dialogs {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    /// The answer to the next box that has more than an OK button. Unscripted: No, Ignore or OK.
    void answer(Answer answer) { m_answers.push_back(answer); }
    /// What the next input box or file dialog returns. Unscripted: Cancel.
    void enter(std::optional<QString> text) { m_texts.push_back(std::move(text)); }
    void pick(std::optional<QString> path) { enter(std::move(path)); }
    /// The next modal form must be `name`; `use` works it while it is shown, and it is closed afterwards if need be.
    void inForm(const QString& name, std::function<void(QDialog&)> use = {});

    /// The boxes shown since the last call of either.
    std::vector<Message> takeMessages() { return std::exchange(m_messages, {}); }
    QStringList takeTitles();

    /// Called while a box is open, to look at what is behind it.
    std::function<void(const Message&)> whileShown;
    std::vector<InputRequest> inputRequests;
    std::vector<FileRequest> fileRequests;

    Answer message(QWidget* parent, const Message& message) override;
    std::optional<QString> input(QWidget* parent, const InputRequest& request) override;
    std::optional<QString> pickFile(QWidget* parent, const FileRequest& request) override;
    int modal(QDialog& form) override;

private:
    struct ExpectedForm {
        QString name;
        std::function<void(QDialog&)> use;
    };

    std::optional<QString> nextText();

    std::deque<Answer> m_answers;
    std::deque<std::optional<QString>> m_texts;
    std::deque<ExpectedForm> m_forms;
    std::vector<Message> m_messages;
};

} // namespace quillery::test
