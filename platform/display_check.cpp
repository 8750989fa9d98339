// Whether the window system can be reached, asked before Qt is started, since Qt aborts when it cannot.
#include "platform/display_check.h"

#include <QByteArray>
#include <QList>

#include <dlfcn.h>

#include <cstring>

namespace {

// The client libraries are opened at run time, as Qt's plug-ins open them: the game links
// neither, and where one is missing Qt's own plug-in could not be loaded either, so Qt is
// left to report it.
class Library {
public:
    explicit Library(const char* name) : handle_(::dlopen(name, RTLD_LAZY | RTLD_LOCAL)) {}
    ~Library()
    {
        if (handle_ != nullptr) ::dlclose(handle_);
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    bool loaded() const { return handle_ != nullptr; }
    template <class Function>
    Function* function(const char* name) const
    {
        return reinterpret_cast<Function*>(::dlsym(handle_, name));
    }

private:
    void* handle_;
};

bool x_display_opens(const QByteArray& display)
{
    const Library xcb("libxcb.so.1");
    if (!xcb.loaded()) return true;
    using Connect = void*(const char*, int*);
    using HasError = int(void*);
    using Disconnect = void(void*);
    auto* connect = xcb.function<Connect>("xcb_connect");
    auto* has_error = xcb.function<HasError>("xcb_connection_has_error");
    auto* disconnect = xcb.function<Disconnect>("xcb_disconnect");
    if (connect == nullptr || has_error == nullptr || disconnect == nullptr) return true;
    void* connection = connect(display.isEmpty() ? nullptr : display.constData(), nullptr);
    const bool opened = connection != nullptr && has_error(connection) == 0;
    if (connection != nullptr) disconnect(connection);
    return opened;
}

bool wayland_display_opens()
{
    const Library wayland("libwayland-client.so.0");
    if (!wayland.loaded()) return true;
    using Connect = void*(const char*);
    using Disconnect = void(void*);
    auto* connect = wayland.function<Connect>("wl_display_connect");
    auto* disconnect = wayland.function<Disconnect>("wl_display_disconnect");
    if (connect == nullptr || disconnect == nullptr) return true;
    void* display = connect(nullptr);
    if (display == nullptr) return false;
    disconnect(display);
    return true;
}

// The value given to a Qt option such as `-platform name`, or empty.
QByteArray option(int argc, char** argv, const char* name)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0 || (argv[i][0] == '-' && std::strcmp(argv[i] + 1, name) == 0))
            return argv[i + 1];
    return {};
}

}  // namespace

QString display_problem(int argc, char** argv)
{
    QByteArray choice = option(argc, argv, "-platform");
    if (choice.isEmpty()) choice = qgetenv("QT_QPA_PLATFORM");
    QList<QByteArray> platforms = choice.split(';');
    platforms.removeAll(QByteArray());
    if (platforms.isEmpty()) {
        // What Qt picks by itself on this system: the X plug-in, or Wayland first in a Wayland session.
        if (qgetenv("XDG_SESSION_TYPE") == "wayland") platforms << "wayland";
        platforms << "xcb";
    }
    QByteArray display = option(argc, argv, "-display");
    if (display.isEmpty()) display = qgetenv("DISPLAY");
    for (QByteArray platform : platforms) {
        platform = platform.left(platform.indexOf(':') < 0 ? platform.size() : platform.indexOf(':'));
        if (platform == "xcb") {
            if (x_display_opens(display)) return {};
        } else if (platform.startsWith("wayland")) {
            if (wayland_display_opens()) return {};
        } else {
            // Off-screen, frame-buffer and the like need no display of ours to check.
            return {};
        }
    }
    return QStringLiteral("no display could be opened (platform %1, DISPLAY \"%2\", WAYLAND_DISPLAY \"%3\")")
        .arg(QString::fromLocal8Bit(platforms.join(';')), QString::fromLocal8Bit(display),
             QString::fromLocal8Bit(qgetenv("WAYLAND_DISPLAY")));
}
