/*
 * Opens the photo form on a picture file in the record folder and checks what it shows, prints and
 * writes back. Each test passes its steps to inViewer(), which queues them and then runs the form.
 * The pictures are compared both on the screen and as bytes on disk, because a replacement has to
 * reach the two together.
 */
#include "session/photo_form.h"

#include "foundation/controls/photo_box.h"
#include "platform/files.h"
#include "sample/pictures.h"
#include "support/printed_reports.h"
#include "support/record_test.h"

namespace quillery::session {
namespace {

using namespace test;

class PhotoViewer : public RecordTest {
protected:
    PhotoViewer()
    {
        // The members below have their initial values by now, and the base class has been built
        // before them, so the folder, paths and pictures are ready for use.
        EXPECT_TRUE(replaceFile(path, teacher));
        EXPECT_TRUE(replaceFile(other, girl));
    }

    void inViewer(bool canReplace, const std::function<void(QDialog&)>& use)
    {
        // Queued first, because run() shows the form these steps work in.
        dialogs.inForm("reg_photo", use);
        PhotoForm({path, "ภาพนักเรียน 101  วิไลวรรณ", canReplace}, session, nullptr).run();
    }

    void replaceWith(QDialog& form, const std::optional<QString>& chosen)
    {
        // The answer has to wait in the queue before Ybutton1 asks for a file; nullopt stands for
        // a cancelled choice.
        dialogs.pick(chosen);
        click(form, "Ybutton1");
    }

    static bool shows(QDialog& form, const QByteArray& picture)
    {
        return find<PhotoBox>(form, "Image1").picture() == QImage::fromData(picture);
    }

    QByteArray teacher = sample::portrait(sample::Sitter::Teacher);
    QByteArray girl = sample::portrait(sample::Sitter::Girl);
    QString path = recordFolder() + "/TC101.jpg";
    QString other = recordFolder() + "/new.JPG";
};

TEST_F(PhotoViewer, OnlyShowsAndPrintsUnlessReplacingIsAllowed)
{
    PrintedReports printed;
    inViewer(false, [&](QDialog& form) {
        EXPECT_TRUE(shows(form, teacher));
        EXPECT_FALSE(find(form, "Ybutton1").isVisible());
        EXPECT_FALSE(find(form, "Gbutton1").isVisible());
        click(form, "Bbutton1");
        click(form, "Rbutton1");
        EXPECT_FALSE(form.isVisible());
    });
    const PrintJob job = printed.takeOne();
    EXPECT_EQ(job.pageCount, 1);
    EXPECT_TRUE(job.text.contains("ภาพนักเรียน 101")) << job.text;
}

TEST_F(PhotoViewer, ReplacesThePictureOnlyByAnotherPicture)
{
    inViewer(true, [&](QDialog& form) {
        expectTidy(form, "photo");
        // Cancelling, choosing the file already shown and choosing the database make three tries
        // but one message: the first two are passed over silently. The stored picture must survive
        // them all.
        replaceWith(form, std::nullopt);
        replaceWith(form, path);
        replaceWith(form, recordPath());
        EXPECT_EQ(dialogs.takeTitles(), QStringList{"Picture Fail"});
        EXPECT_TRUE(*readFile(path) == teacher);

        replaceWith(form, other);
        EXPECT_TRUE(shows(form, girl));
        EXPECT_TRUE(*readFile(path) == girl);
    });
}

TEST_F(PhotoViewer, KeepsTheStandInWhenThePictureCannotBeWritten)
{
    // The folder "gone" is not created, so the picture can be neither read nor written there. The
    // form falls back on OOPS.JPG, which is given the teacher's picture to make it recognizable.
    path = recordFolder() + "/gone/TC101.jpg";
    ASSERT_TRUE(replaceFile(programFolder() + "/OOPS.JPG", teacher));
    int faults = 0;
    // Counts the failed write and gives up on it; exactly one fault is expected for one attempt.
    setFaultHandler([&](const Fault&) {
        ++faults;
        return Recovery::GiveUp;
    });
    inViewer(true, [&](QDialog& form) {
        replaceWith(form, other);
        EXPECT_EQ(faults, 1);
        EXPECT_TRUE(shows(form, teacher));
    });
}

} // namespace
} // namespace quillery::session
