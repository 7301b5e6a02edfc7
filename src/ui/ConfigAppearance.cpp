// The configuration dialog's appearance page: colours and wallpaper.
#include "ConfigU.h"

#include "DesignFonts.h"
#include "ErrorBox.h"
#include "NameSets.h"
#include "PictureFilter.h"
#include "ProgramState.h"
#include "StatusPanels.h"
#include "StoredColor.h"
#include "Wallpaper.h"
#include "WallpaperLoader.h"
#include "dxfColorButton.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QCompleter>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>

namespace {

QToolButton *makeSpeedButton(
    QWidget *parent, const QRect &geometry, const QString &caption, const QString &hint)
{
    auto *button = new QToolButton(parent);
    button->setGeometry(geometry);
    button->setText(caption);
    button->setStatusTip(hint);
    // A stop of the Tab key; a click gives it no focus.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QColor shown(int storedColour)
{
    return colorFromStored(storedColour, QApplication::palette());
}

// Only the background, text and button-text roles change, on a copy of the widget's palette, so
// its other roles stay as they were.
void setColours(QWidget *widget, const QColor &background, const QColor &text)
{
    QPalette colours = widget->palette();
    colours.setColor(QPalette::Window, background);
    colours.setColor(QPalette::WindowText, text);
    colours.setColor(QPalette::ButtonText, text);
    widget->setPalette(colours);
}

// An empty name fails before the file system is asked; a directory or a missing path also fails,
// as QFileInfo::isFile is false for both.
bool fileExists(const QString &fileName)
{
    return !fileName.isEmpty() && QFileInfo(fileName).isFile();
}

} // namespace

// Builds the appearance page hidden, for the Skins page button to show. Its controls edit preview
// colours and a wallpaper name, which take effect only through Apply or OK.
void TfrmConfig::buildAppearancePage()
{
    pnlColors = new QFrame(this);
    pnlColors->setGeometry(21, 70, 417, 179);
    pnlColors->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlColors->setLineWidth(1);
    pnlColors->setFont(dialogFont());
    // The page keeps the desktop's colours whatever the learner chose.
    const QPalette desktop = QApplication::palette();
    setColours(pnlColors, desktop.color(QPalette::Button), desktop.color(QPalette::ButtonText));
    pnlColors->setAutoFillBackground(true);
    pnlColors->hide();

    btnFormColor = makeSpeedButton(
        pnlColors, {13, 16, 89, 22}, QStringLiteral("Color"), QStringLiteral("Select a Background Color"));
    connect(btnFormColor, &QToolButton::clicked, this, &TfrmConfig::btnFormColorClick);
    btnTextColor = makeSpeedButton(
        pnlColors, {13, 40, 89, 22}, QStringLiteral("Text Color"), QStringLiteral("Select a color for text"));
    connect(btnTextColor, &QToolButton::clicked, this, &TfrmConfig::btnTextColorClick);

    gpPreview = new QGroupBox(QStringLiteral("Preview"), pnlColors);
    gpPreview->setGeometry(109, 8, 110, 86);
    gpPreview->setAutoFillBackground(true);
    lblSample = new QLabel(QStringLiteral("Sample Text"), gpPreview);
    // The whole width of the preview, not just the text's: the text takes
    // more room in some stand-ins for the design's font and on denser
    // screens, and was cut.
    lblSample->setGeometry(7, 19, 96, 14);
    btnSample = new TdxfColorButton(gpPreview);
    btnSample->setGeometry(23, 45, 75, 26);
    btnSample->setCaption(QStringLiteral("Sample"));
    btnSample->setStatusTip(QStringLiteral("Sample Button"));
    btnSample->setAccessibleName(QStringLiteral("Sample"));

    scrBox = new QScrollArea(pnlColors);
    scrBox->setGeometry(269, 14, 140, 81);
    scrBox->setFocusPolicy(Qt::NoFocus);
    // A picture smaller than the box sits in its middle; a larger one starts
    // at its top left, and the scroll bars reach the rest.
    scrBox->setAlignment(Qt::AlignCenter);
    scrBox->viewport()->setBackgroundRole(QPalette::Window);
    scrBox->viewport()->setAutoFillBackground(true);
    // The scroll area takes this label as its widget and owns it; this first size holds until a
    // picture sets another.
    imgPreview = new QLabel;
    imgPreview->resize(136, 77);
    imgPreview->setStatusTip(QStringLiteral("Wallpaper"));
    imgPreview->setAccessibleName(QStringLiteral("Wallpaper"));
    scrBox->setWidget(imgPreview);

    txtWallpaper = new QLineEdit(pnlColors);
    txtWallpaper->setGeometry(13, 100, 366, 22);
    txtWallpaper->setStatusTip(QStringLiteral("Wallpaper File"));
    txtWallpaper->setAccessibleName(QStringLiteral("Wallpaper File"));
    connect(txtWallpaper, &QLineEdit::textChanged, this, &TfrmConfig::txtWallpaperChange);

    btnWallpaper = makeSpeedButton(pnlColors, {384, 100, 23, 22}, {}, QStringLiteral("Select Wallpaper"));
    btnWallpaper->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    btnWallpaper->setAccessibleName(QStringLiteral("Select Wallpaper"));
    connect(btnWallpaper, &QToolButton::clicked, this, reportingErrors(this, &TfrmConfig::btnWallpaperClick));

    lblElementNames = new QLabel(QStringLiteral("Element names:"), pnlColors);
    // Room for the caption and the longest set's label in the wider of
    // Arial's stand-ins.
    lblElementNames->setGeometry(13, 142, 92, 16);
    cboElementNames = new QComboBox(pnlColors);
    cboElementNames->setGeometry(107, 139, 190, 22);
    // Each name set gives an entry whose text is its label, read as UTF-8, and whose data is its
    // code, read as Latin-1; FormShow finds the entry by that code and FormCloseQuery stores it.
    for (const NameSet &set : nameSets())
        cboElementNames->addItem(QString::fromUtf8(set.label.data(), qsizetype(set.label.size())),
            QString::fromLatin1(set.code.data(), qsizetype(set.code.size())));
    cboElementNames->setStatusTip(QStringLiteral("The language of the names asked and accepted, from OK on"));
    cboElementNames->setAccessibleName(QStringLiteral("Element names"));
    lblElementNames->setBuddy(cboElementNames);
    // activated fires only on the learner's own choice, not on FormShow's setCurrentIndex, so
    // opening the dialog does not mark the configuration changed.
    connect(cboElementNames, &QComboBox::activated, this, [this] { ConfigChanged = true; });

    btnApply = new TdxfColorButton(pnlColors);
    btnApply->setGeometry(330, 138, 75, 25);
    btnApply->setCaption(QStringLiteral("Apply"));
    btnApply->setStatusTip(QStringLiteral("Change Colors and Wallpaper"));
    btnApply->setAccessibleName(QStringLiteral("Apply"));
    btnApply->setFont(dialogFont());
    connect(btnApply, &TdxfColorButton::clicked, this, reportingErrors(this, &TfrmConfig::btnApplyClick));

    // Two loaders keep the preview's reading apart from Apply's: a preview failure only shows the
    // error, an Apply failure also goes through applyFailed, and cancelling one leaves the other's
    // read alone.
    m_previewLoader = new WallpaperLoader(this);
    connect(m_previewLoader, &WallpaperLoader::loaded, this, &TfrmConfig::previewLoaded);
    connect(m_previewLoader, &WallpaperLoader::failed, this,
        [](const QString &, const QString &message) { showErrorBox(message); });
    m_applyLoader = new WallpaperLoader(this);
    connect(m_applyLoader, &WallpaperLoader::loaded, this, &TfrmConfig::applyAppearance);
    connect(m_applyLoader, &WallpaperLoader::failed, this,
        [this](const QString &, const QString &message) { applyFailed(message); });

    CD = new QColorDialog(this);
    OPD = new QFileDialog(this);
    OPD->setWindowTitle(QStringLiteral("Select a Wallpaper Graphic"));
    // AnyFile lets the learner name a file that does not exist; ShowWallpaperPreview then shows
    // the wallpaper in use instead.
    OPD->setFileMode(QFileDialog::AnyFile);
    OPD->setAcceptMode(QFileDialog::AcceptOpen);
    OPD->setOption(QFileDialog::HideNameFilterDetails);
    OPD->setNameFilters(pictureNameFilters(WallpaperFilter));
    scrBox->setStatusTip(imgPreview->statusTip());
}

// Colours the dialog itself and records the pair as the applied colours that FormShow seeds the
// preview from; every coloured button gets the background, and only Apply and Groups get the text
// colour.
void TfrmConfig::setDialogColours(int colour, int textColour)
{
    m_colour = colour;
    m_textColour = textColour;
    const QColor background = shown(colour);
    const QColor text = shown(textColour);
    setColours(this, background, text);
    for (TdxfColorButton *button :
        {btnElements, btnSkins, btnProgress, btnCancel, btnOK, btnApply, btnGroups})
        button->setColor(background);
    for (TdxfColorButton *button : {btnApply, btnGroups})
        button->setTextColor(text);
    pnlProgress->setButtonColours(background, text);
    // The status bar takes its colours from the preferences, not from the arguments;
    // applyAppearance stores the preferences before calling here, so both agree.
    sBar->setColours(m_state.preferences.windowColour(), m_state.preferences.textColour());
    update();
}

// Colours only the preview group, its sample button and the wallpaper box; the dialog keeps its
// applied colours until Apply, which stores m_previewColour.
void TfrmConfig::SetPreviewColor(int colour)
{
    m_previewColour = colour;
    const QColor background = shown(colour);
    QPalette preview = gpPreview->palette();
    preview.setColor(QPalette::Window, background);
    gpPreview->setPalette(preview);
    btnSample->setColor(background);
    QPalette box = scrBox->palette();
    box.setColor(QPalette::Window, background);
    scrBox->setPalette(box);
}

// The sample label inside the group takes this text colour through palette inheritance; Apply
// stores m_previewTextColour.
void TfrmConfig::SetPreviewTextColor(int textColour)
{
    m_previewTextColour = textColour;
    const QColor text = shown(textColour);
    QPalette preview = gpPreview->palette();
    preview.setColor(QPalette::WindowText, text);
    preview.setColor(QPalette::ButtonText, text);
    gpPreview->setPalette(preview);
}

// A null picture leaves an empty label at its last size; any other sizes the label to the picture,
// so a 300 by 200 picture in the 140 by 81 box gets scroll bars.
void TfrmConfig::setPreviewPicture(const QImage &picture)
{
    imgPreview->setPixmap(QPixmap::fromImage(picture));
    if (!picture.isNull())
        imgPreview->resize(picture.size());
}

// Shows a file's picture in the preview or, when the name is empty or no such file exists, the
// wallpaper in use with an empty name box.
void TfrmConfig::ShowWallpaperPreview(const QString &fileName)
{
    // When the box held text, the clear runs txtWallpaperChange, which cancels the preview loader;
    // clearing after the load below would cancel the read just started.
    txtWallpaper->clear();
    if (fileExists(fileName)) {
        // Named once its picture is there, after the clearing above: a file
        // that cannot be read is never named.
        m_previewLoader->load(fileName);
        return;
    }
    // A read still running for an earlier name must not replace the picture set here.
    m_previewLoader->cancel();
    setPreviewPicture(m_state.preferences.wallpaperPicture());
    CenterPreview();
}

void TfrmConfig::previewLoaded(const QString &fileName, const QImage &picture)
{
    // The name's setText below runs txtWallpaperChange; with non-empty text it leaves the picture
    // set here in place.
    setPreviewPicture(picture);
    txtWallpaper->setText(fileName);
    CenterPreview();
}

void TfrmConfig::CenterPreview()
{
    // The box centres a smaller picture itself; a larger one is shown from
    // its top left, wherever the last one was scrolled to.
    scrBox->horizontalScrollBar()->setValue(0);
    scrBox->verticalScrollBar()->setValue(0);
}

// Runs the colour dialog from the given stored colour; on acceptance writes the choice back into
// it, on cancel leaves it unchanged and returns false.
bool TfrmConfig::chooseColour(int &colour)
{
    CD->setCurrentColor(shown(colour));
    if (CD->exec() != QDialog::Accepted)
        return false;
    colour = storedFromColor(CD->selectedColor());
    return true;
}

// Starts from the preview's colour, not the applied one, so successive choices build on each other
// until Apply or OK.
void TfrmConfig::btnFormColorClick()
{
    int colour = m_previewColour;
    if (!chooseColour(colour))
        return;
    SetPreviewColor(colour);
    ConfigChanged = true;
}

void TfrmConfig::btnTextColorClick()
{
    int colour = m_previewTextColour;
    if (!chooseColour(colour))
        return;
    SetPreviewTextColor(colour);
    ConfigChanged = true;
}

// Starts in the current wallpaper's folder, or in the data wallpaper folder when none is set, with
// the current file preselected.
void TfrmConfig::btnWallpaperClick()
{
    const QString current = m_state.preferences.settings().wallpaperFile;
    OPD->setDirectory(current.isEmpty() ? m_state.dataFile(QStringLiteral("wallpaper/"))
                                        : QFileInfo(current).absolutePath());
    OPD->selectNameFilter(OPD->nameFilters().constFirst());
    OPD->selectFile(current);
    const int result = OPD->exec();
    // The completions of a name typed in the dialog are a window of their
    // own, which would stay on the screen and catch the next click.
    for (QCompleter *completer : OPD->findChildren<QCompleter *>()) {
        if (completer->popup())
            completer->popup()->hide();
    }
    // A chosen file is previewed at once and marks the configuration changed, even when it turns
    // out not to exist.
    if (result != QDialog::Accepted || OPD->selectedFiles().isEmpty())
        return;
    ShowWallpaperPreview(OPD->selectedFiles().constFirst());
    ConfigChanged = true;
}

// Typing never previews: an emptied box drops the preview picture, and any other text leaves it
// until Apply reads the named file.
void TfrmConfig::txtWallpaperChange()
{
    // The learner's own name wins over a picture still being read.
    m_previewLoader->cancel();
    if (txtWallpaper->text().isEmpty())
        imgPreview->clear();
    ConfigChanged = true;
}

// An existing file is read first through the apply loader; any other name goes straight to
// applyAppearance with a null picture.
void TfrmConfig::btnApplyClick()
{
    const QString fileName = txtWallpaper->text();
    if (fileExists(fileName)) {
        // Read before anything changes: a picture that cannot be read leaves
        // the wallpaper, its name and the colours as they were.
        m_applyLoader->load(fileName);
        return;
    }
    m_applyLoader->cancel();
    applyAppearance(fileName, QImage());
}

// Reached only when the apply loader fails; the dialog stays open even if OK was waiting on this
// read.
void TfrmConfig::applyFailed(const QString &message)
{
    m_closeWhenApplied = false;
    showErrorBox(message);
}

// Runs after a successful read or directly from btnApplyClick. With a picture, file and picture
// are stored and previewed; with none, the wallpaper is removed, and a missing "sky.jpg" gives
// "sky.jpg does not exist" and an emptied stored name. Colours are stored and applied either way.
void TfrmConfig::applyAppearance(const QString &fileName, const QImage &picture)
{
    Preferences &preferences = m_state.preferences;
    preferences.setWallpaperFile(fileName);
    if (!picture.isNull()) {
        preferences.setWallpaperPicture(picture);
        // A typed name is previewed once applied: the preview shows the
        // wallpaper in use, not the one before.
        setPreviewPicture(picture);
        CenterPreview();
    } else {
        txtWallpaper->clear();
        if (!fileName.isEmpty()) {
            QMessageBox message(QMessageBox::NoIcon, QApplication::applicationName(),
                fileName + QStringLiteral(" does not exist"), QMessageBox::Ok, this);
            // Plain text, so a file name is shown as written and never read as markup.
            message.setTextFormat(Qt::PlainText);
            message.exec();
            preferences.setWallpaperFile(QString());
        }
        preferences.setWallpaperPicture(QImage());
        imgPreview->clear();
    }
    preferences.setColours(m_previewColour, m_previewTextColour);
    setDialogColours(m_previewColour, m_previewTextColour);
    // repaint paints at once rather than waiting for the event loop, so the new wallpaper is drawn
    // before the dialog may close below.
    repaint();
    // Set by FormCloseQuery when OK had to wait for this read. QDialog::done is called directly,
    // skipping this dialog's own done and so FormCloseQuery, whose checks passed and whose
    // settings are already stored.
    if (m_closeWhenApplied) {
        m_closeWhenApplied = false;
        QDialog::done(Accepted);
    }
}
