/*
 * Takes the application's place when a pane is tested: each action that the pane asks for becomes
 * one line in `calls`, in order, and nothing is really opened or ended. The two status queries
 * leave no line; they answer with flags that the test sets beforehand.
 */
#pragma once

#include "panes/Navigator.h"

#include <QStringList>

namespace fenlock::test {

/// Notes what a pane asks of the application, such as "whiz example.org" or "addStopList c0000201/0".
struct RecordingNavigator : Navigator {
    QStringList calls;
    bool whoisRuns = false;
    bool tracerouteRuns = false;

    void showPane(Pane pane) override { calls << "showPane " + QString::number(int(pane)); }
    void whiz(const QString& host) override { calls << "whiz " + host; }
    void where(const QString& host) override { calls << "where " + host; }
    bool whoisStatus() const override { return whoisRuns; }
    bool tracerouteStatus() const override { return tracerouteRuns; }
    void addStopList(quint32 address, quint32 mask, QWidget*) override { noteHost("addStopList", address, mask); }
    void addFriendList(quint32 address, quint32 mask, QWidget*) override { noteHost("addFriendList", address, mask); }
    void showIPHistory() override { calls << "showIPHistory"; }
    void showMainWindow() override { calls << "showMainWindow"; }
    void terminate() override { calls << "terminate"; }

private:
    void noteHost(const char* call, quint32 address, quint32 mask)
    {
        // The address is padded to eight hex digits, the mask is not: c0000201 with a mask of 0xff
        // reads "c0000201/ff".
        calls << QString::asprintf("%s %08x/%x", call, address, mask);
    }
};

} // namespace fenlock::test
