#pragma once

#include <QTabWidget>

#include <functional>

namespace quillery::subject_register {

/// Tabs over cards. What a card holds is built when it first comes to the front, so opening the form costs one page
/// and not six.
class PageTabs : public QTabWidget {
    Q_OBJECT

public:
    using Builder = std::function<QWidget*()>;

    explicit PageTabs(const QString& name);

    /// When what `build` makes has a focus proxy, that is where the teacher starts.
    void addPage(const QString& name, const QString& caption, Builder build);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fill(int tab);

    std::vector<Builder> m_builders;
};

} // namespace quillery::subject_register
