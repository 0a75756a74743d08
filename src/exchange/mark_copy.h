#pragma once

#include <QWidget>

namespace quillery {
class Form;
}

namespace quillery::exchange {

/// The two buttons that copy the subject's stored marks, grades and ratings into the table `Quillery` of another
/// database: an Access file, or one on an SQL Server.
QWidgetList makeMarkCopyButtons(Form& form);

} // namespace quillery::exchange
