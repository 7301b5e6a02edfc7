// Whatever a screen reader can press or toggle, in each window, leads to the
// program state a click of the mouse on the same control leads to. Each
// window's accessible tree is walked; every control with a press or toggle
// action is acted on in a freshly started program, and clicked in another,
// and the two programs are compared.
#include "ConfigFixture.h"
#include "DocumentCatcher.h"
#include "ModalWatcher.h"
#include "RadioGroup.h"
#include "WindowControls.h"
#include "dxfCheckBox.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QToolButton>

#include <functional>

namespace {

// Where the learner stands when pressing or toggling a control.
enum class Scene {
    TextBoxQuestion,
    DropDownQuestion,
    DropDownListOpen,
    MultichoiceQuestion,
    ResultsView,
    ElementsPage,
    SkinsPage,
    GroupsDialog
};

const char *nameOf(Scene scene)
{
    switch (scene) {
    case Scene::TextBoxQuestion:
        return "TextBoxQuestion";
    case Scene::DropDownQuestion:
        return "DropDownQuestion";
    case Scene::DropDownListOpen:
        return "DropDownListOpen";
    case Scene::MultichoiceQuestion:
        return "MultichoiceQuestion";
    case Scene::ResultsView:
        return "ResultsView";
    case Scene::ElementsPage:
        return "ElementsPage";
    case Scene::SkinsPage:
        return "SkinsPage";
    case Scene::GroupsDialog:
        break;
    }
    return "GroupsDialog";
}

void PrintTo(Scene scene, std::ostream *out)
{
    *out << nameOf(scene);
}

// A control found in a window's tree, by its place in the tree.
struct Actionable
{
    std::vector<int> path; // child indexes from the window
    QString name;
    QStringList actions; // of press and toggle, those it has
};

std::string describe(const Actionable &control, const QString &action)
{
    QString path;
    for (int index : control.path)
        path += QLatin1Char('/') + QString::number(index);
    return (control.name + QStringLiteral(" (") + action + QStringLiteral(" at ") + path + QLatin1Char(')'))
        .toStdString();
}

// Why a control's click cannot be compared with its action, or nothing.
const char *notComparable(Scene scene, const QAccessibleInterface *control)
{
    // On the desktop a click on the drop-down box while its list is open
    // reaches the list's pop-up window first, which closes the list, as the
    // box's press action does; the offscreen platform hands the test's click
    // to the box, which keeps the list open.
    if (scene == Scene::DropDownListOpen && control->role() == QAccessible::ComboBox)
        return "the open list's pop-up window takes a real click first";
    return nullptr;
}

void collect(Scene scene, QAccessibleInterface *from, std::vector<int> &path, std::vector<Actionable> &found)
{
    for (int index = 0; index < from->childCount(); ++index) {
        QAccessibleInterface *child = from->child(index);
        if (!child || child->state().invisible)
            continue;
        path.push_back(index);
        QAccessibleActionInterface *actions = child->actionInterface();
        if (actions && !notComparable(scene, child)) {
            QStringList clicks;
            for (const QString &action :
                {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction()}) {
                if (actions->actionNames().contains(action))
                    clicks << action;
            }
            if (!clicks.isEmpty())
                found.push_back({path, child->text(QAccessible::Name), clicks});
        }
        collect(scene, child, path, found);
        path.pop_back();
    }
}

// The lines of two program states that differ, the mouse's first.
std::string differences(const QStringList &clicked, const QStringList &actedOn)
{
    std::string text;
    for (qsizetype line = 0; line < std::max(clicked.size(), actedOn.size()); ++line) {
        const QString mouse = clicked.value(line);
        const QString action = actedOn.value(line);
        if (mouse != action)
            text += "\n  after a click:  " + mouse.toStdString() +
                "\n  after the action: " + action.toStdString();
    }
    return text;
}

QAccessibleInterface *reach(QWidget *window, const std::vector<int> &path)
{
    QAccessibleInterface *at = QAccessible::queryAccessibleInterface(window);
    for (int index : path)
        at = at ? at->child(index) : nullptr;
    return at;
}

// Where the mouse clicks a control: its middle; for a row of a list, the
// box at its left end when it has one, else the middle of what shows of it.
void clickWithMouse(QAccessibleInterface *control)
{
    if (auto *widget = qobject_cast<QWidget *>(control->object())) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        return;
    }
    auto *list = qobject_cast<QListView *>(control->parent()->object());
    ASSERT_NE(list, nullptr) << "no widget to click for " << control->text(QAccessible::Name).toStdString();
    const QModelIndex row =
        list->model()->index(control->parent()->indexOfChild(control), list->modelColumn());
    QStyleOptionViewItem option;
    option.initFrom(list->viewport());
    option.rect = list->visualRect(row).intersected(list->viewport()->rect());
    QPoint at = option.rect.center();
    if (row.flags().testFlag(Qt::ItemIsUserCheckable)) {
        option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        at = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list).center();
    }
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
}

template<typename Value> QString shown(Value value)
{
    return QVariant::fromValue(value).toString();
}

class AccessibleActions : public ConfigFixture, public testing::WithParamInterface<Scene>
{
protected:
    QWidget *withQuestionType(QuestionType type)
    {
        controls(*main).radQnType()->button(static_cast<int>(type))->click();
        return main.get();
    }

    QWidget *enter(Scene scene)
    {
        switch (scene) {
        case Scene::TextBoxQuestion:
            return withQuestionType(QuestionType::TextBox);
        case Scene::DropDownQuestion:
            return withQuestionType(QuestionType::DropDown);
        case Scene::DropDownListOpen:
            withQuestionType(QuestionType::DropDown);
            controls(*main).cboESymbol()->showPopup();
            return main.get();
        case Scene::MultichoiceQuestion:
            return withQuestionType(QuestionType::Multichoice);
        case Scene::ResultsView:
            controls(*main).btnResults()->click();
            return main.get();
        case Scene::ElementsPage:
        case Scene::SkinsPage:
            openConfig();
            if (scene == Scene::SkinsPage)
                click(controls(config()).btnSkins());
            return &config();
        case Scene::GroupsDialog:
            break;
        }
        openConfig();
        openGroups();
        return &groups();
    }

    // What the program is left with: everything a press or a click may change.
    QStringList programState()
    {
        const TfrmMain &main = *this->main;
        const TfrmConfig &config = this->config();
        const TfrmGroups &groups = this->groups();
        QStringList lines;
        const auto add = [&lines](const char *what, const QString &value) {
            lines << QString::fromLatin1(what) + QStringLiteral(": ") + value;
        };
        const PracticeCounters &counters = state->counters;
        add("counters",
            QStringLiteral("%1 of %2, score %3")
                .arg(counters.Correct)
                .arg(counters.Attempted)
                .arg(counters.Score));
        const Question &question = state->engine().current();
        add("question", QString::fromStdString(question.shownElement + " / " + question.CurrentAnswer));
        add("test, question type",
            shown(controls(main).radTest()->itemIndex()) + QLatin1Char(' ') +
                shown(controls(main).radQnType()->itemIndex()));
        add("main window shown", shown(main.isVisible()));
        add("results shown",
            shown(controls(main).btnResults()->isChecked()) + QLatin1Char(' ') +
                shown(controls(main).LV() && controls(main).LV()->isVisible()) + QLatin1Char(' ') +
                shown(controls(main).pnlMain()->isVisible()));
        add("flash, tricky",
            shown(controls(main).chkFlash()->isChecked()) + QLatin1Char(' ') +
                shown(controls(main).chkTricky()->isChecked()) + QLatin1Char(' ') +
                shown(controls(main).trkFlash()->value()));
        add("answer shown", controls(main).lblAnswer()->text());
        QString choices;
        for (const TdxfCheckBox *box : controls(main).chkChoices())
            choices += box ? shown(box->isChecked()) + QLatin1Char(' ') : QString();
        add("choices",
            choices + shown(controls(main).grpChoices() && controls(main).grpChoices()->isEnabled()));
        add("lists",
            shown(controls(main).cboEName()->isEnabled()) + QLatin1Char(' ') +
                shown(controls(main).cboESymbol()->isEnabled()) + QLatin1Char(' ') +
                shown(controls(main).cboESymbol()->count()));
        add("open list",
            QApplication::activePopupWidget()
                ? QString::fromLatin1(QApplication::activePopupWidget()->metaObject()->className())
                : QString());
        add("colours",
            state->preferences.windowColour().name() + QLatin1Char(' ') +
                state->preferences.textColour().name() + QLatin1Char(' ') +
                state->preferences.settings().wallpaperFile);

        QString selected;
        QString grid;
        for (int number = 1; number <= ElementCount; ++number) {
            selected += state->elements[number].Selected ? QLatin1Char('1') : QLatin1Char('0');
            grid += config.elementButton(number)->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
        }
        add("selection", selected);
        add("grid", grid);
        add("configuration",
            shown(config.isVisible()) + QLatin1Char(' ') + shown(config.result()) + QLatin1Char(' ') +
                shown(config.configChanged()) + QLatin1Char(' ') +
                shown(controls(config).pnlElements()->isVisible()));
        add("preview",
            shown(config.previewColour()) + QLatin1Char(' ') + shown(config.previewTextColour()) +
                QLatin1Char(' ') + controls(config).txtWallpaper()->text());
        QString ticks;
        for (int row = 0; row < controls(groups).chkBox()->count(); ++row)
            ticks += controls(groups).chkBox()->item(row)->checkState() == Qt::Checked ? QLatin1Char('1')
                                                                                       : QLatin1Char('0');
        add("groups",
            shown(groups.isVisible()) + QLatin1Char(' ') + shown(groups.groupsChanged()) + QLatin1Char(' ') +
                ticks);
        QFile custom(appDir() + QStringLiteral("Custom.dat"));
        add("own group file",
            custom.open(QIODevice::ReadOnly) ? QString::fromLatin1(custom.readAll().toHex())
                                             : QStringLiteral("none"));
        return lines;
    }

    // Starts the program afresh and brings it into the scene.
    QWidget *freshScene()
    {
        restart();
        QWidget *window = enter(GetParam());
        QCoreApplication::processEvents();
        return window;
    }

    // The program state after `use` on the control at `path`, with the
    // modal windows it opened, and the documents it handed to the desktop.
    QStringList after(const Actionable &control, const std::function<void(QAccessibleInterface *)> &use)
    {
        QWidget *window = freshScene();
        QAccessibleInterface *target = reach(window, control.path);
        if (!target || target->text(QAccessible::Name) != control.name) {
            ADD_FAILURE() << "the fresh window has no " << describe(control, {});
            return {};
        }
        documents.opened.clear();
        QStringList modals;
        ModalWatcher watcher([&modals](QWidget *modal) {
            modals << QString::fromLatin1(modal->metaObject()->className()) + QLatin1Char(' ') +
                    modal->windowTitle();
        });
        use(target);
        // Long enough for an action, which runs once the call has returned,
        // and for the modal windows it opens to be closed.
        QTest::qWait(20);
        QStringList state = programState();
        state << QStringLiteral("modal windows: ") + modals.join(QStringLiteral(", "));
        QStringList opened;
        for (const QString &name : documents.opened)
            opened << QFileInfo(name).fileName();
        state << QStringLiteral("documents: ") + opened.join(QLatin1Char(' '));
        // Whatever is left open goes before the next start.
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        return state;
    }
};

TEST_P(AccessibleActions, DoWhatAClickDoes)
{
    std::vector<Actionable> found;
    {
        std::vector<int> path;
        collect(GetParam(), QAccessible::queryAccessibleInterface(freshScene()), path, found);
    }
    ASSERT_FALSE(found.empty());
    for (const Actionable &control : found) {
        const QStringList clicked =
            after(control, [](QAccessibleInterface *target) { clickWithMouse(target); });
        for (const QString &action : control.actions) {
            const QStringList actedOn = after(control,
                [&action](QAccessibleInterface *target) { target->actionInterface()->doAction(action); });
            EXPECT_TRUE(actedOn == clicked) << describe(control, action) << differences(clicked, actedOn);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachWindow, AccessibleActions,
    testing::Values(Scene::TextBoxQuestion, Scene::DropDownQuestion, Scene::DropDownListOpen,
        Scene::MultichoiceQuestion, Scene::ResultsView, Scene::ElementsPage, Scene::SkinsPage,
        Scene::GroupsDialog),
    [](const testing::TestParamInfo<Scene> &info) { return std::string(nameOf(info.param)); });

} // namespace
