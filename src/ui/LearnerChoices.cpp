/*
 * A list model of the learners to choose from, for a view such as a combo box. When a player name
 * is set, row 0 is that player. The row just before firstLearnerRow() stands for all learners. The
 * learners follow from firstLearnerRow(), with the player's own entry left out. Names are matched
 * as Windows-1252 bytes, and rowOf and learnerAt use the same skip rule.
 */
#include "LearnerChoices.h"

#include "TextCompare.h"
#include "Windows1252.h"

namespace {

const QString AllLearners = QStringLiteral("All learners");

} // namespace

LearnerChoices::LearnerChoices(QObject *parent)
    : QAbstractListModel(parent)
{ }

void LearnerChoices::reset(const QString &playerName, LearnerNames learners)
{
    beginResetModel();
    m_player = playerName;
    m_learners = std::move(learners);
    // Cleared first, so an empty player name leaves no learner hidden.
    m_playerAmongLearners.reset();
    if (!m_player.isEmpty())
        m_playerAmongLearners = m_learners.find(toWindows1252Lossy(m_player).toStdString());
    endResetModel();
}

int LearnerChoices::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // Example: 5 learners with the player among them gives firstLearnerRow() + 4 rows.
    return firstLearnerRow() + static_cast<int>(m_learners.size()) - (m_playerAmongLearners ? 1 : 0);
}

std::optional<int> LearnerChoices::rowOf(const QString &name) const
{
    if (name.compare(AllLearners, Qt::CaseInsensitive) == 0)
        return firstLearnerRow() - 1;
    // A name with a character that Windows-1252 lacks cannot match any learner.
    const std::optional<QByteArray> bytes = toWindows1252(name);
    if (!bytes)
        return std::nullopt;
    const std::string_view wanted(bytes->constData(), static_cast<std::size_t>(bytes->size()));
    if (!m_player.isEmpty() && equalsIgnoringAsciiCase(wanted, toWindows1252Lossy(m_player).toStdString()))
        return 0;
    const std::optional<std::size_t> index = m_learners.find(wanted);
    if (!index)
        return std::nullopt;
    // Example: with the player at index 2, the learner at index 4 sits at row firstLearnerRow() +
    // 3.
    const bool afterPlayer = m_playerAmongLearners && *index > *m_playerAmongLearners;
    return firstLearnerRow() + static_cast<int>(*index) - (afterPlayer ? 1 : 0);
}

QString LearnerChoices::learnerAt(int row) const
{
    if (!m_player.isEmpty() && row == 0)
        return m_player;
    if (row < firstLearnerRow())
        return {};
    auto index = static_cast<std::size_t>(row - firstLearnerRow());
    // This reverses rowOf. Example: with the player at index 2, row firstLearnerRow() + 2 maps to
    // index 3.
    if (m_playerAmongLearners && index >= *m_playerAmongLearners)
        ++index;
    const std::string_view name = m_learners[index];
    return fromWindows1252(QByteArrayView(name.data(), static_cast<qsizetype>(name.size())));
}

QVariant LearnerChoices::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        const QString learner = learnerAt(index.row());
        // An empty name marks the all-learners row, which shows as "All learners"; UserRole
        // returns the empty name.
        return learner.isEmpty() ? AllLearners : learner;
    }
    case Qt::UserRole:
        return learnerAt(index.row());
    default:
        return {};
    }
}
