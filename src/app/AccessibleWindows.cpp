// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told of the program's windows: each window is a window, and the help window's links are
// links it can list and follow.
#include "app/AccessibleWindows.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace runbolt {

namespace {

// Gives Qt's accessibility layer its own interfaces for two kinds of top-level widget. A factory
// installed once hands Qt a window interface for a QTextBrowser that is a window, or for a window
// derived directly from QWidget, and declines other objects. The browser's interface builds one
// child interface per link, lazily: a call that needs children first compares the document and its
// revision with those last scanned and rebuilds the list if either differs. Link interfaces hold
// plain text positions, so they fit only the revision they were found in.
class HelpWindowAccessible;

// One link of the help document, from start to end in the document's text.
class HelpLinkAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    HelpLinkAccessible(QTextBrowser* browser, int start, int end, QString text)
        : browser_(browser), start_(start), end_(end), text_(std::move(text)) {}

    bool isValid() const override { return browser_ != nullptr; }
    // A link has no QObject behind it, so Qt cannot look it up by object; FindLinks registers it
    // by hand instead.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return browser_ ? browser_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(browser_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? text_ : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::Link; }

    // cursorRect answers in viewport coordinates, while accessibility clients expect screen
    // coordinates, hence the mapToGlobal.
    QRect rect() const override {
        if (!browser_)
            return {};
        QTextCursor at(browser_->document());
        at.setPosition(start_);
        const QRect first = browser_->cursorRect(at);
        at.setPosition(end_);
        const QRect last = browser_->cursorRect(at);
        // A link broken over two lines is given its first line.
        const QRect line = last.top() == first.top() ? first.united(last) : first;
        return QRect(browser_->viewport()->mapToGlobal(line.topLeft()), line.size());
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        state.linked = true;
        if (!browser_ || !browser_->isVisible()) {
            state.invisible = true;
            return state;
        }
        const QTextCursor cursor = browser_->textCursor();
        // Tabbing to a link in a QTextBrowser selects its text, so a selection with exactly this
        // link's ends, in a browser that has the focus, is what marks the link as focused.
        state.focused = browser_->hasFocus() && cursor.selectionStart() == start_ && cursor.selectionEnd() == end_;
        const QRect shown(browser_->viewport()->mapToGlobal(QPoint()), browser_->viewport()->size());
        state.offscreen = !shown.intersects(rect());
        return state;
    }

    // The cast has to come before the conversion to void*: the action interface is the second base
    // and lies at another address than the object's first base.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // Followed as a person follows it from the keyboard: reached, then Enter.
    void doAction(const QString& action) override {
        if (action != pressAction() || !browser_)
            return;
        QTextCursor link(browser_->document());
        link.setPosition(start_);
        // QTextBrowser follows the link under its cursor on Enter when there is a selection, so
        // the whole link is selected first, with the anchor kept at its start.
        link.setPosition(end_, QTextCursor::KeepAnchor);
        browser_->setTextCursor(link);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // sendEvent returns only after the key is handled, so the event can live on the stack.
        // Following the link may load another text, after which the next LinkCount deletes this
        // object; nothing of it is used past this call.
        QCoreApplication::sendEvent(browser_.data(), &enter);
    }

private:
    // Turns null when the browser is destroyed, which isValid, rect, state and doAction test,
    // since a client may ask about a link after that.
    QPointer<QTextBrowser> browser_;
    int start_, end_;
    QString text_;
};

// The help window: a window whose text is the document, with the document's links before its scroll bars.
class HelpWindowAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit HelpWindowAccessible(QTextBrowser* browser) : QAccessibleWidget(browser, QAccessible::Window) {}
    // DropLinks does not touch the browser, only the registered link interfaces, which would
    // otherwise stay in Qt's registry after their parent.
    ~HelpWindowAccessible() override { DropLinks(); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return LinkCount() + QAccessibleWidget::childCount(); }
    // Links take the first indices and the base class's children follow: with 3 links, index 2 is
    // the last link and index 3 is the base's child 0. LinkCount runs first because it may replace
    // links_.
    QAccessibleInterface* child(int index) const override {
        const int links = LinkCount();
        return index < links ? links_[static_cast<std::size_t>(index)] : QAccessibleWidget::child(index - links);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const int links = LinkCount();
        const auto found = std::find(links_.begin(), links_.end(), child);
        if (found != links_.end())
            return static_cast<int>(found - links_.begin());
        // The base's -1 is passed on untouched; adding the link count to it would turn "not a
        // child" into the index of the last link.
        const int other = QAccessibleWidget::indexOfChild(child);
        return other < 0 ? -1 : links + other;
    }

    // Text, as the document reads from top to bottom.
    QString text(int start, int end) const override {
        // selectedText marks paragraph ends with U+2029. Each is swapped for one newline, so the
        // string keeps its length and offsets into it still match document positions.
        QTextCursor range = Range(start, end);
        return range.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    }
    QString text(QAccessible::Text t) const override { return QAccessibleWidget::text(t); }
    // Qt counts the final paragraph separator too, so an empty document reports 1 and this gives
    // 0.
    int characterCount() const override { return Browser()->document()->characterCount() - 1; }
    int cursorPosition() const override { return Browser()->textCursor().position(); }
    void setCursorPosition(int position) override {
        QTextCursor cursor = Browser()->textCursor();
        cursor.setPosition(Clamped(position));
        Browser()->setTextCursor(cursor);
    }
    int selectionCount() const override { return Browser()->textCursor().hasSelection() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override {
        const QTextCursor cursor = Browser()->textCursor();
        *start = index == 0 && cursor.hasSelection() ? cursor.selectionStart() : 0;
        *end = index == 0 && cursor.hasSelection() ? cursor.selectionEnd() : 0;
    }
    // The browser has a single cursor and so a single selection: adding one replaces what was
    // selected.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    // Setting the cursor to where it already stands moves the anchor there too, which clears the
    // selection.
    void removeSelection(int) override { setCursorPosition(cursorPosition()); }
    void setSelection(int, int start, int end) override { Browser()->setTextCursor(Range(start, end)); }
    QRect characterRect(int offset) const override {
        QTextCursor at(Browser()->document());
        at.setPosition(Clamped(offset));
        const QRect caret = Browser()->cursorRect(at);
        return QRect(Browser()->viewport()->mapToGlobal(caret.topLeft()), caret.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Browser()->cursorForPosition(Browser()->viewport()->mapFromGlobal(point)).position();
    }
    // The browser scrolls to its own cursor, so the range has to become the current selection,
    // replacing the user's.
    void scrollToSubstring(int start, int end) override {
        QTextCursor range = Range(start, end);
        Browser()->setTextCursor(range);
        Browser()->ensureCursorVisible();
    }
    QString attributes(int offset, int* start, int* end) const override {
        *start = offset;
        *end = offset + 1;
        return {};
    }

private:
    QTextBrowser* Browser() const { return static_cast<QTextBrowser*>(widget()); }
    // Client offsets may lie outside the text: in a document holding "Help", 9 becomes 4 and -1
    // becomes 0.
    int Clamped(int position) const { return std::clamp(position, 0, characterCount()); }
    QTextCursor Range(int start, int end) const {
        QTextCursor range(Browser()->document());
        range.setPosition(Clamped(start));
        range.setPosition(Clamped(end), QTextCursor::KeepAnchor);
        return range;
    }

    // The links of the document shown now, found again whenever another document or topic has been loaded.
    int LinkCount() const {
        const QTextDocument* document = Browser()->document();
        // The revision catches new content loaded into the same document object. document_ is only
        // compared, never dereferenced.
        if (document != document_ || document->revision() != revision_) {
            auto* self = const_cast<HelpWindowAccessible*>(this);
            // Dropping comes first, as FindLinks appends to links_.
            self->DropLinks();
            self->FindLinks();
        }
        return static_cast<int>(links_.size());
    }

    void FindLinks() {
        const QTextDocument* document = Browser()->document();
        document_ = document;
        revision_ = document->revision();
        int start = -1, end = -1;
        QString href, text;
        // Ends the link being gathered, if there is one, and must run before start and end are
        // overwritten for the next.
        const auto close = [&] {
            if (!href.isEmpty()) {
                auto* link = new HelpLinkAccessible(Browser(), start, end, text.simplified());
                // Registering hands ownership to Qt, so the link is later released through
                // deleteAccessibleInterface and not with delete.
                QAccessible::registerAccessibleInterface(link);
                links_.push_back(link);
            }
            href.clear();
            text.clear();
        };
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
                const QTextFragment fragment = piece.fragment();
                const QTextCharFormat format = fragment.charFormat();
                const QString target = format.isAnchor() ? format.anchorHref() : QString();
                // Formatting inside a link splits it into fragments, joined while the target is
                // the same and the positions touch. In "See the guide" with "the guide" linked and
                // "guide" bold, fragments 4 to 8 and 8 to 13 become one link from 4 to 13.
                if (target != href || fragment.position() != end)
                    close();
                if (target.isEmpty())
                    continue;
                if (href.isEmpty()) {
                    href = target;
                    start = fragment.position();
                }
                text += fragment.text();
                end = fragment.position() + fragment.length();
            }
            // A link never runs on into the next block; one that spans two paragraphs becomes two
            // links.
            close();
        }
    }

    void DropLinks() {
        for (HelpLinkAccessible* link : links_)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(link));
        links_.clear();
        // A null document never equals the browser's, so the next LinkCount searches again.
        document_ = nullptr;
    }

    std::vector<HelpLinkAccessible*> links_;
    const QTextDocument* document_ = nullptr;
    int revision_ = -1;
};

// A window built on a plain QWidget: its nearest Qt class is QWidget itself.
bool IsPlainWindow(const QWidget& widget) {
    const QMetaObject* type = widget.metaObject();
    // Climbs past the program's own classes, whose names do not start with Q. A subclass of
    // QDialog stops at QDialog and so is not plain.
    while (type && !QByteArray(type->className()).startsWith('Q'))
        type = type->superClass();
    return widget.isWindow() && type == &QWidget::staticMetaObject;
}

QAccessibleInterface* WindowAccessible(const QString& /*className*/, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    // The one browser the program shows as a window of its own is the help window.
    if (auto* browser = qobject_cast<QTextBrowser*>(widget); browser && browser->isWindow())
        return new HelpWindowAccessible(browser);
    // Otherwise announced as a filler, the role of a bare area inside a window.
    if (IsPlainWindow(*widget))
        return new QAccessibleWidget(widget, QAccessible::Window);
    // Null leaves the object to Qt's other factories, so a browser embedded in a window keeps its
    // usual interface.
    return nullptr;
}

} // namespace

void InstallAccessibleWindows() {
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(WindowAccessible);
    installed = true;
}

} // namespace runbolt
