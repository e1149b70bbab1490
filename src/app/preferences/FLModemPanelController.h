#pragma once

#include "app/preferences/serial/SerialPorts.h"
#include "kit/forms/Layout.h"
#include "kit/preferences/TAPreferencePanelController.h"
#include "kit/tables/FLTableView.h"

#include <QPushButton>

#include <functional>

namespace fenlock {

struct ModemPanelForm : QWidget {
    FL_WIDGET(FLTableView, IBarray_);
    FL_WIDGET(QPushButton, IBreset_, text("Reset", "Preferences"));
    FL_WIDGET(QPushButton, IBsecure_, text("Secure", "Preferences"));

    ModemPanelForm();
};

/// Keeps a modem from answering calls by itself, or lets it answer again.
class FLModemPanelController : public TAPreferencePanelController {
public:
    using Finder = std::function<std::vector<SerialPort>()>;

    explicit FLModemPanelController(Finder findSerialPorts = [] { return FindSerialPorts(); });
    ~FLModemPanelController() override;

    void secure();
    void reset();

private:
    class Model;

    QWidget* loadForm() override;
    void initPreferencePanel() override;
    /// The selected modem, or else the first.
    const SerialPort& selectedPort() const;

    Finder findSerialPorts_;
    std::vector<SerialPort> serialPortArray_;
    std::unique_ptr<Model> model_;
    ModemPanelForm* form_ = nullptr;
};

} // namespace fenlock
