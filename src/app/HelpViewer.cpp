// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer: finds the HTML document named like the help file and shows its topics in a help window.
#include "app/HelpViewer.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPalette>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextFrame>
#include <QUrl>
#include <stdexcept>

#ifndef RUNBOLT_HELP_DIR
#error "RUNBOLT_HELP_DIR must name the installed data folder of the program"
#endif
#ifndef RUNBOLT_HELP_DIR_FROM_BIN
#error "RUNBOLT_HELP_DIR_FROM_BIN must name the data folder relative to the installed program"
#endif

namespace runbolt {

namespace {

// The help window: a browser whose every topic, the last one too, can be scrolled to the top of the window.
class HelpWindow : public QTextBrowser {
public:
    HelpWindow() {
        // Escape and Ctrl+W close it, as they close a help or document window elsewhere on the desktop.
        for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
            connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);
        // Tab and Shift+Tab go from link to link, and Enter follows the one reached.
        setTabChangesFocus(false);
        setTextInteractionFlags(Qt::TextBrowserInteraction);
    }

    // Room below the end of the document, a window high, so that a topic near the end can reach the top too.
    void PadBelowTheEnd() {
        QTextFrame* root = document()->rootFrame();
        QTextFrameFormat format = root->frameFormat();
        const int room = viewport()->height();
        if (format.bottomMargin() != room) {
            format.setBottomMargin(room);
            root->setFrameFormat(format);
        }
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QTextBrowser::resizeEvent(event);
        PadBelowTheEnd();
    }
};

} // namespace

HelpViewer::HelpViewer(QObject* parent) : QObject(parent), searchPath_(DefaultSearchPath()) {}

HelpViewer::~HelpViewer() = default;

QStringList HelpViewer::DefaultSearchPath() {
    const QString programDir = QCoreApplication::applicationDirPath();
    QStringList folders{programDir};
    // An installed tree that was moved, or installed under another prefix than the one it was built for, still
    // keeps its data folder in the same place relative to the program.
    for (const QString& folder :
         {QDir::cleanPath(programDir + QLatin1Char('/') + QStringLiteral(RUNBOLT_HELP_DIR_FROM_BIN)),
          QDir::cleanPath(QStringLiteral(RUNBOLT_HELP_DIR))})
        if (!folders.contains(folder))
            folders << folder;
    return folders;
}

void HelpViewer::SetHelpFile(const QString& name) {
    helpFile_ = name;
}

QString HelpViewer::DocumentName() const {
    // Only the bare name counts: any folder in the help file's name is ignored, so the document is found wherever it is
    // installed.
    return QFileInfo(helpFile_).completeBaseName() + QStringLiteral(".html");
}

QString HelpViewer::FindDocument() const {
    if (helpFile_.isEmpty())
        return {};
    QStringList names{DocumentName()};
    if (language_ != QLatin1String("en"))
        names.prepend(QFileInfo(helpFile_).completeBaseName() + QLatin1Char('_') + language_ + QStringLiteral(".html"));
    for (const QString& name : names)
        for (const QString& folder : searchPath_) {
            const QFileInfo candidate(QDir(folder), name);
            if (candidate.isFile() && candidate.isReadable())
                return candidate.absoluteFilePath();
        }
    return {};
}

void HelpViewer::JumpToTopic(const QString& topic) {
    if (helpFile_.isEmpty())
        throw std::runtime_error(tr("No help file has been set").toStdString());
    const QString document = FindDocument();
    if (document.isEmpty()) {
        // A folder a line: a line of the box then breaks only between folders, or inside a long one after a "/",
        // never after the "/" that starts one.
        const QString where = searchPath_.isEmpty() ? tr("(there is no folder to look in)")
                                                    : tr("(looked in these folders:\n%1)").arg(searchPath_.join('\n'));
        throw std::runtime_error(tr("Cannot find the help file %1 %2").arg(DocumentName(), where).toStdString());
    }

    if (!window_) {
        window_ = std::make_unique<HelpWindow>();
        window_->setObjectName(QStringLiteral("HelpWindow"));
        window_->setWindowTitle(tr("Runbolt Help"));
        window_->setAccessibleName(window_->windowTitle());
        // Links to the web and to mail open in the desktop's own programs, not in the help window.
        window_->setOpenExternalLinks(true);
        // The help window never keeps the program alive once the Groups window has closed.
        window_->setAttribute(Qt::WA_QuitOnClose, false);
        window_->document()->setDocumentMargin(12);
        // The document colours its headings navy: it is read on the light paper it was written for, whatever the
        // desktop's theme, where a dark one would leave navy on near-black.
        QPalette paper = window_->palette();
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            paper.setColor(group, QPalette::Base, Qt::white);
            paper.setColor(group, QPalette::Text, group == QPalette::Disabled ? Qt::darkGray : Qt::black);
            paper.setColor(group, QPalette::Link, QColor(0x00, 0x00, 0xee));
            paper.setColor(group, QPalette::LinkVisited, QColor(0x55, 0x1a, 0x8b));
        }
        window_->setPalette(paper);
        // Links are coloured as the document is read, from the desktop's palette, not the window's.
        window_->document()->setDefaultStyleSheet(QStringLiteral("a[href] { color: #0000ee; }"));
        window_->resize(560, 480);
        // Placed once, in the middle of the screen the user works on; after that it stays where the user puts it.
        QScreen* screen =
            QApplication::activeWindow() ? QApplication::activeWindow()->screen() : QGuiApplication::primaryScreen();
        if (screen) {
            QRect frame = window_->frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            window_->move(frame.topLeft());
        }
    }
    const QUrl contents = QUrl::fromLocalFile(document);
    QUrl atTopic = contents;
    atTopic.setFragment(topic);

    // A help window the user minimised comes back: showing it alone would leave it an icon, and the menu item
    // would seem to do nothing. A maximised one stays maximised.
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->show();
    window_->raise();
    window_->activateWindow();
    // The contents first, then the topic, so that Back returns to the contents.
    window_->setSource(contents);
    window_->setSource(atTopic);
    // Loading the document resets its margins: pad it again, then bring the topic's heading to the top.
    static_cast<HelpWindow*>(window_.get())->PadBelowTheEnd();
    window_->scrollToAnchor(topic);
}

} // namespace runbolt
