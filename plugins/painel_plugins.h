#pragma once

#include <QGroupBox>

#include <functional>

class KORIMpluginServer;
class QCheckBox;
class QFrame;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class Tfr_plugin_mais_info;

// The desktop's plug-in panel (`menu_plugin`): lists the installed plug-ins, shows the
// selected one's logo and descriptor, executes it, switches its activation and opens
// its details. Everything goes through the panel's own host object.
class PainelDePlugins : public QGroupBox {
    Q_OBJECT

public:
    static constexpr int alturaAberta = 480;

    // maisInfo gives the details window when the reader asks for it.
    PainelDePlugins(KORIMpluginServer& servidor, std::function<Tfr_plugin_mais_info&()> maisInfo,
                    QWidget* pai = nullptr);

    // Rebuilds the list, then folds or unfolds the panel.
    void bt_pluginsClick();
    void bt_hide_bt_pluginClick();
    void lb_pluginsClick();
    void bt_plugin_executarClick();
    void check_plugin_ativadoClick();
    void bt_plugin_mais_infoClick();
    void bt_obter_pluginsClick();

    QPushButton* bt_plugins;
    QPushButton* bt_hide_bt_plugin;
    QLabel* lb_plugins_disponiveis;
    QPushButton* bt_obter_plugins;
    QListWidget* lb_plugins;
    QFrame* Panel1;
    QLabel* img_plugin;
    // Made with the list, which the desktop builds after its first paint: a text box lays
    // out its empty document as it is made, and that loads the fonts.
    QPlainTextEdit* memo_plugin_info = nullptr;
    QPushButton* bt_plugin_mais_info;
    QPushButton* bt_plugin_executar;
    QCheckBox* check_plugin_ativado;

private:
    // The selected plug-in's folder name, or nothing.
    QString selecionado() const;
    std::string selecionadoNoMotor() const;
    QPlainTextEdit& memo();

    KORIMpluginServer& servidor_;
    std::function<Tfr_plugin_mais_info&()> maisInfo_;
    // The list position shown last, to restore a lost selection.
    int ultimoMostrado_ = -1;
};
