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

private:
    void bt_hide_bt_pluginClick();
    void lb_pluginsClick();
    void bt_plugin_executarClick();
    void check_plugin_ativadoClick();
    void bt_plugin_mais_infoClick();
    void bt_obter_pluginsClick();

    QPushButton* bt_plugins;
    QPushButton* bt_hide_bt_plugin;
    // The rest is made by the list's first build, which the desktop runs after its first
    // paint: until then the panel shows folded, and making the controls (a text box lays
    // out its empty document as it is made, which loads the fonts) would hold it up.
    QLabel* lb_plugins_disponiveis = nullptr;
    QPushButton* bt_obter_plugins = nullptr;
    QListWidget* lb_plugins = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* img_plugin = nullptr;
    QPlainTextEdit* memo_plugin_info = nullptr;
    QPushButton* bt_plugin_mais_info = nullptr;
    QPushButton* bt_plugin_executar = nullptr;
    QCheckBox* check_plugin_ativado = nullptr;

    // The selected plug-in's folder name, or nothing.
    QString selecionado() const;
    std::string selecionadoNoMotor() const;
    int alturaDobrada() const;
    void montarLista();

    KORIMpluginServer& servidor_;
    std::function<Tfr_plugin_mais_info&()> maisInfo_;
    // The list position shown last, to restore a lost selection.
    int ultimoMostrado_ = -1;
};
