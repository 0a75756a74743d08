#pragma once

#include "foundation/controls/buttons.h"
#include "foundation/form.h"
#include "screening/answer_file.h"
#include "screening/screening_table.h"

class QBoxLayout;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace quillery {
class Chooser;
class PhotoBox;
} // namespace quillery

namespace quillery::screening {

class ClassResults;
class PupilIdBox;
class PupilList;

struct ScreeningTexts {
    QString formName;
    QString title;
    QString legendName;
    QString legend; ///< What the digits of an answer mean.
    QString timesCaption;
    QStringList times; ///< The entries of `sTimes`.
};

/// What an import makes of a line of its file.
struct AnswerImport {
    QString fileName;
    /// What `updates` needs of the pupil's row: a line does not carry all that a save writes.
    QStringList storedColumns;
    std::function<QList<Assignments>(const Row& stored, const AnswerLine& line)> updates;
    /// Puts the line and its scores on the pages, which hold its pupil.
    std::function<void(const AnswerLine& line, bool isStored)> show;
};

/// The frame of a form that screens one pupil at a time: who is shown on top, the questionnaire's pages below, and on
/// the right the photo and the tools. Loading a pupil and closing drop unsaved answers without a question.
class ScreeningForm : public Form {
    Q_OBJECT

protected:
    ScreeningForm(const ScreeningTable& table, const ScreeningTexts& texts, Session& session, QWidget* parent);

    // Building.

    QTabWidget& pages() const { return *m_pages; }
    Chooser& times() const { return *m_times; }
    QLineEdit& nameBox() const { return *m_name; }
    /// Adds a captioned control to the line about the pupil.
    void addPupilDetail(QLabel* caption, QWidget* control);
    /// Adds the button `Gbutton1`, which is the first of the tools.
    void addSaveButton(const ButtonFace& face, std::function<void()> save);
    void addPreviousAndNext();
    void addTool(QWidget* tool);
    void addToolHeading(const QString& text);
    /// Wires a button of this form and returns it.
    static Button* wired(Button* button, std::function<void()> action);

    // Setting up. A read that fails has told the teacher and closed the form.

    [[nodiscard]] bool readPupils();
    [[nodiscard]] bool readLookup(const QString& name, Table& rows, const Message& failure);
    /// Shows that picture of the program folder, or none when it is missing.
    void showPicture(const QString& fileName);
    void showDefaultPhoto() { showPicture("id00000.jpg"); }
    /// The last step of the set-up.
    void startWithFirstPupil();

    // Moving about.

    /// Shows the stored answers of pupil `id` and returns the pupil's row of `readPupil`. When there is nothing to
    /// show, it leaves the pages as they are; of an error it has then told the teacher.
    virtual Result<Table> load(const QString& id) = 0;
    /// Tells the teacher that the stored answers cannot be read.
    virtual void tellUnreadable(const Error& error) = 0;
    void reload();
    void findByName(const QString& name);
    /// Brings a page to the front, with the focus in its first answer box or else on the save button.
    void turnTo(int page);

    // Saving.

    /// Writes to the pupil last loaded and says whether it is stored. If not, the teacher has been told.
    bool store(const QList<Assignments>& updates);
    virtual Message saveFailure(const FailedStep& step) const;
    /// Stores every line of an answer file in the record's folder, and shows the last.
    void importAnswers(const AnswerImport& import);

private:
    QLayout* makeHeader(const ScreeningTexts& texts);
    QWidget* makeWorkCard(const ScreeningTexts& texts);
    QWidget* makeToolCard();
    void connectNavigation();
    void arrangeTabOrder();
    void focusFirstBox(Qt::FocusReason reason);

    bool goTo(const QString& id);
    void lookUp(const QString& id);
    void startAnswering(int row);
    void showPupil(const Row& pupil);

    void tellIfNotStored(const SaveOutcome& outcome, const QString& id);
    /// Empty too when the file is missing or unreadable, or the teacher declines.
    QList<AnswerLine> readAnswerFile(const QString& fileName);
    /// Returns whether the last line is stored.
    bool storeLines(const QList<AnswerLine>& lines, const ClassResults& stored, const AnswerImport& import);

    const ScreeningTable& m_table;
    QString m_loadedId;               ///< Whose answers the pages hold; empty until a load has succeeded.
    std::optional<Error> m_loadError; ///< Of the last load that failed.

    PupilIdBox* m_id;
    PupilList* m_list;
    QLineEdit* m_name;
    QLabel* m_seat;
    Chooser* m_times;
    QTabWidget* m_pages;
    PhotoBox* m_photo;
    QBoxLayout* m_details = nullptr;
    QBoxLayout* m_tools = nullptr;
    Button* m_save = nullptr;
    Button* m_close = nullptr;
    bool m_turning = false; ///< The form is turning a page itself.
};

} // namespace quillery::screening
