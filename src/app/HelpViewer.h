// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own help viewer: a help file name and topic jumps, shown in a help window of the program.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class QTextBrowser;

namespace runbolt {

class HelpViewer : public QObject {
    Q_OBJECT
public:
    explicit HelpViewer(QObject* parent = nullptr);
    ~HelpViewer() override;

    // A bare name such as "rbt95.hlp"; the document read is the HTML file of the same base name.
    void SetHelpFile(const QString& name);
    QString HelpFile() const { return helpFile_; }
    // Folders searched for the help document, in order (beside the program, then the installed data folder).
    void SetSearchPath(const QStringList& folders) { searchPath_ = folders; }
    QStringList SearchPath() const { return searchPath_; }
    // Beside the program, the data folder relative to it, then the data folder the program was built for.
    static QStringList DefaultSearchPath();
    // The document read for the help file: its bare base name with ".html".
    QString DocumentName() const;
    // The language the windows speak ("de"): the help is read in it where its document (the base name, "_" and
    // the language: rbt95_de.html) is found in the search path, and in English otherwise.
    void SetLanguage(const QString& language) { language_ = language; }
    QString Language() const { return language_; }
    // Opens the document at its contents, then at the anchor named topic.
    // Throws std::runtime_error naming the file when no help document is found.
    void JumpToTopic(const QString& topic);
    // The help window, once a topic has been shown.
    QTextBrowser* Window() const { return window_.get(); }

private:
    QString FindDocument() const;

    QString helpFile_;
    QString language_ = QStringLiteral("en");
    QStringList searchPath_;
    std::unique_ptr<QTextBrowser> window_;
};

} // namespace runbolt
