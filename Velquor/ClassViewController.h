#pragma once

#include "Data/Report.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace Velquor {

// The order of the class view's rows: by name (column -1, letter case and accents aside) or by
// a chapter's first-try accuracy (lowest first when ascending), learners without problems in
// that chapter always last, ties by name.
std::vector<std::size_t> classOrder(const Data::ClassView& view, const QStringList& names,
                                    int column, bool ascending);

// The class view for a teacher or parent: learners by chapters, each cell the first-try
// accuracy with its count, sorted by tapping a column's header.
class ClassViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app")

    // [{subject, chapter, title, text}] per chapter column.
    Q_PROPERTY(QVariantList columns READ columns CONSTANT)
    // [{id, name, cells: [{percent (-1: none), attempts, firstTry, shown, text}]}], in order.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY sorted)
    // -1: by name; else the chapter column.
    Q_PROPERTY(int sortColumn READ sortColumn NOTIFY sorted)
    Q_PROPERTY(bool ascending READ ascending NOTIFY sorted)

public:
    ClassViewController(Data::ClassView view, QObject* parent = nullptr);

    QVariantList columns() const;
    QVariantList rows() const;
    int sortColumn() const { return column_; }
    bool ascending() const { return ascending_; }

    // A header was tapped: sort by it, or the other way round when it already sorts.
    Q_INVOKABLE void sortBy(int column);

signals:
    void sorted();

private:
    Data::ClassView view_;
    QStringList names_;
    std::vector<std::size_t> order_;
    int column_ = -1;
    bool ascending_ = true;
};

} // namespace Velquor
