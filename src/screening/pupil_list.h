#pragma once

#include "foundation/controls/chooser.h"
#include "platform/table.h"

namespace quillery::screening {

/// The drop-down list of all pupils. Its current row is where previous and next start from.
class PupilList : public Chooser {
    Q_OBJECT

public:
    PupilList();

    /// The rows of `readPupilList`.
    void setPupils(const Table& pupils);

    const QStringList& ids() const { return m_ids; }
    /// -1 unless a pupil has exactly this ID.
    int rowOf(const QString& id) const { return m_rows.value(id, -1); }
    /// The first pupil whose names begin with the two parts of "first last"; -1 when there is none.
    int rowOfName(const QString& name) const;

private:
    Table m_pupils;
    QStringList m_ids;
    QHash<QString, int> m_rows;
};

} // namespace quillery::screening
