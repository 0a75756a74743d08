#pragma once

#include "foundation/form.h"

namespace quillery {
class PhotoBox;
}

namespace quillery::session {

struct Photo {
    QString path;
    QString title;
    bool canReplace = false;
};

/// Shows one picture file under a title, prints it and, where its opener allows, replaces it by another.
class PhotoForm : public Form {
    Q_OBJECT

public:
    PhotoForm(Photo photo, Session& session, QWidget* parent);

private:
    QWidget* buildCard();
    QWidget* buildButtons();
    void print();
    void replace();

    Photo m_photo;
    PhotoBox* m_picture = nullptr;
};

} // namespace quillery::session
