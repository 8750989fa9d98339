// The application object: title, the windows created at start-up and the message loop.
#include "platform/application.h"

#include "platform/error_report.h"

namespace {

// The one application object while it exists; Qt allows no second.
Application* running = nullptr;

}  // namespace

Application::Application(int& argc, char** argv) : qt_(argc, argv) { running = this; }

Application::~Application()
{
    running = nullptr;
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) delete it->data();
}

void Application::set_title(const QString& name, const QString& title)
{
    set_application_title(title);
    // No display name, so Qt appends nothing to the windows' own captions.
    QApplication::setApplicationDisplayName(QString());
    QApplication::setApplicationName(name);
}

void Application::adopt(QWidget* form)
{
    if (running != nullptr) running->forms_.emplace_back(form);
}

int Application::run()
{
    for (const auto& form : forms_) {
        if (form) {
            form->show();
            break;
        }
    }
    return QApplication::exec();
}
