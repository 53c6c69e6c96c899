#include "qt_channel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalSocket>

bool SendRawToChannel(const std::string &socketPath, const std::string &bytes, int holdMs) {
    QLocalSocket s;
    s.connectToServer(QString::fromStdString(socketPath), QIODevice::WriteOnly);
    if (!s.waitForConnected(1000)) return false;
    s.write(bytes.data(), static_cast<qint64>(bytes.size()));
    s.waitForBytesWritten(1000);
    // The viewer runs in this process: let it read while the line is open.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < holdMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    s.disconnectFromServer();
    if (s.state() != QLocalSocket::UnconnectedState) s.waitForDisconnected(1000);
    return true;
}
