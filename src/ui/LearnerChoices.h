#pragma once

#include "LearnerNames.h"

#include <QAbstractListModel>

#include <optional>

// What "Practices of" offers: the player first when a name is known, then
// "All learners", then every other learner of the history. Each row's
// Qt::UserRole is the learner's name, empty for all learners. The names are
// turned into text only as a row is asked for, so a history of a million
// learners is never held twice.
class LearnerChoices : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit LearnerChoices(QObject *parent = nullptr);

    void reset(const QString &playerName, LearnerNames learners);

    // The row of the learner of that name, A to Z matching a to z, or of
    // "All learners"; none for a name that is nobody's.
    std::optional<int> rowOf(const QString &name) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    // The learner of that row; empty for all learners.
    QString learnerAt(int row) const;
    int firstLearnerRow() const { return m_player.isEmpty() ? 1 : 2; }

    QString m_player;
    LearnerNames m_learners;
    std::optional<std::size_t> m_playerAmongLearners; // left out of the list
};
