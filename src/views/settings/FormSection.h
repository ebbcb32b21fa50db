#pragma once

#include <QScrollArea>
#include <QWidget>

class QVBoxLayout;

namespace quorril {

/// One section of a grouped form: an optional header, a framed box for the controls and an
/// optional footer in small secondary text.
class FormSection : public QWidget {
    Q_OBJECT
public:
    FormSection(const QString &header, const QString &footer, QWidget *parent = nullptr);

    /// Where the section's controls go.
    QVBoxLayout *content() const { return m_content; }

private:
    QVBoxLayout *m_content;
};

/// A scrollable page of sections, top-aligned.
class FormPage : public QScrollArea {
    Q_OBJECT
public:
    explicit FormPage(QWidget *parent = nullptr);
    /// A page that fills `tab` edge to edge.
    static FormPage *filling(QWidget *tab);

    FormSection *addSection(const QString &header, const QString &footer);

private:
    QVBoxLayout *m_sections;
};

} // namespace quorril
