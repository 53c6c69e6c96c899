// The instance channel: a later start of a program hands a short text (a
// word to look up) to the copy that already runs. The running copy listens
// on a local socket in a folder only this user may enter; whatever arrives
// there is treated as untrusted: a peer of another user, more than
// INSTANCE_TEXT_MAX bytes, a sender that does not finish, text that is not
// UTF-8, holds control characters or has no code in code page 932 is
// dropped without a word.
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QStringDecoder>
#include <QTimer>
#include <deque>
#include <memory>

#include "kpcode.h"
#include "kpinstance.h"
#include "kpsys.h"

namespace {

// Texts not yet taken; a flood beyond this is dropped.
constexpr size_t kQueueMax = 8;
constexpr int kSenderTimeoutMs = 2000;

QPointer<QLocalServer> g_server;
HWND g_hwnd = nullptr;
ULONG g_msg = 0;
std::deque<std::string> g_texts;

// The user's private folder for the socket, made when missing. A folder
// another user owns, or a symbolic link in its place, is no place for it.
std::string ChannelDir() {
    std::string dir = kp::RuntimeDir() + "/kem-" + std::to_string(getuid());
    mkdir(dir.c_str(), 0700);
    struct stat st {};
    if (lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid())
        return {};
    if ((st.st_mode & 077) != 0 && chmod(dir.c_str(), 0700) != 0) return {};
    return dir;
}

QString SocketPath(const char *title) {
    std::string dir = ChannelDir();
    if (dir.empty() || !title) return {};
    // The folder names the user already; a short name leaves room in the
    // socket address for a long runtime folder.
    std::string key = kp::InstanceKey(title);
    return QString::fromStdString(dir + "/" + key.substr(key.rfind('-') + 1) + ".sock");
}

bool SameUser(QLocalSocket *s) {
    struct ucred cred {};
    socklen_t len = sizeof cred;
    int fd = static_cast<int>(s->socketDescriptor());
    return fd >= 0 && getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 &&
           cred.uid == getuid();
}

void Deliver(const QByteArray &data) {
    std::string sjis;
    if (!KpTextFromUtf8(data.constData(), static_cast<size_t>(data.size()), &sjis)) return;
    if (g_texts.size() >= kQueueMax) return;
    g_texts.push_back(sjis);
    WinPostMsg(g_hwnd, g_msg);
}

void Accept() {
    while (QLocalSocket *s = g_server ? g_server->nextPendingConnection() : nullptr) {
        if (!SameUser(s)) {
            s->abort();
            s->deleteLater();
            continue;
        }
        auto buffer = std::make_shared<QByteArray>();
        auto *timer = new QTimer(s);
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, s, [s] { s->abort(); });
        QObject::connect(s, &QLocalSocket::readyRead, s, [s, buffer] {
            if (buffer->size() > INSTANCE_TEXT_MAX) return;  // already refused
            buffer->append(s->read(INSTANCE_TEXT_MAX + 1 - buffer->size()));
            if (buffer->size() > INSTANCE_TEXT_MAX) s->abort();
        });
        QObject::connect(s, &QLocalSocket::disconnected, s, [s, buffer, timer] {
            // An aborted sender (too long, too slow) delivers nothing.
            if (timer->isActive() && buffer->size() <= INSTANCE_TEXT_MAX) {
                buffer->append(s->readAll().left(INSTANCE_TEXT_MAX + 1 - buffer->size()));
                if (buffer->size() <= INSTANCE_TEXT_MAX) Deliver(*buffer);
            }
            s->deleteLater();
        });
        timer->start(kSenderTimeoutMs);
    }
}

}  // namespace

bool KpTextFromUtf8(const char *utf8, size_t len, std::string *sjis) {
    if (!utf8 || !sjis || len > INSTANCE_TEXT_MAX) return false;
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString t = decode(QByteArrayView(utf8, static_cast<qsizetype>(len)));
    if (decode.hasError()) return false;
    for (QChar c : t)
        if ((c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c.unicode() == 0x7F)
            return false;
    // The first line, without the blanks around it.
    for (qsizetype i = 0; i < t.size(); ++i)
        if (t[i] == u'\r' || t[i] == u'\n') {
            t.truncate(i);
            break;
        }
    t = t.trimmed();
    if (t.isEmpty() || !SjisEncodable(t)) return false;
    *sjis = QStringToSjis(t);
    return true;
}

bool WinListenInstance(const char *title, HWND hwnd, ULONG msg) {
    WinCloseInstanceChannel();
    QString path = SocketPath(title);
    if (path.isEmpty()) return false;
    // Only the copy that holds the single-instance lock listens, so a socket
    // file left here belongs to a copy that ended.
    QLocalServer::removeServer(path);
    auto *server = new QLocalServer;
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(path)) {
        delete server;
        return false;
    }
    QObject::connect(server, &QLocalServer::newConnection, server, Accept);
    g_server = server;
    g_hwnd = hwnd;
    g_msg = msg;
    return true;
}

bool WinQueryInstanceText(std::string *sjis) {
    if (g_texts.empty() || !sjis) return false;
    *sjis = g_texts.front();
    g_texts.pop_front();
    return true;
}

void WinCloseInstanceChannel() {
    if (g_server) {
        g_server->close();
        delete g_server.data();
    }
    g_texts.clear();
    g_hwnd = nullptr;
}

std::string WinInstanceChannelPath(const char *title) { return SocketPath(title).toStdString(); }

bool WinSendInstanceText(const char *title, const char *sjis) {
    QString path = SocketPath(title);
    if (path.isEmpty() || !sjis) return false;
    QByteArray data = SjisToQString(sjis).toUtf8();
    if (data.size() > INSTANCE_TEXT_MAX) return false;
    QLocalSocket s;
    s.connectToServer(path, QIODevice::WriteOnly);
    if (!s.waitForConnected(1000)) return false;
    s.write(data);
    bool sent = s.waitForBytesWritten(1000) || s.bytesToWrite() == 0;
    s.disconnectFromServer();
    if (s.state() != QLocalSocket::UnconnectedState) s.waitForDisconnected(1000);
    return sent;
}
