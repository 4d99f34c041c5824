/*
 * Builds the desktop's plug-in panel in two stages: the constructor makes only the PLUGINS button
 * and the hide arrow and sizes the panel folded, while montarLista makes the list and detail
 * controls once, on the first bt_pluginsClick. Each later click on PLUGINS fetches the names again
 * from the host object, sorts them and switches between folded and unfolded height. Choosing a row
 * fills the logo, descriptor and button states, and execution, activation and details all act on
 * that row's name in the engine's string form. The arrow slides the whole panel past the left edge
 * and back.
 */
#include "plugins/painel_plugins.h"

#include "configuracao_build.h"
#include "engine/korim_plugin_server.h"
#include "platform/controles.h"
#include "platform/cores_e_fontes.h"
#include "platform/imagens.h"
#include "platform/shell.h"
#include "platform/texto_qt.h"
#include "plugins/plugin_mais_info.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

using plataforma::criarControle;

namespace {

// Fixed panel width: the header buttons end at 4+138 and 146+18 = 164, leaving a 4-pixel margin on
// the right.
constexpr int larguraDoPainel = 168;
// Height of the unfolded design, so that every control montarLista places, down to the checkbox
// ending at 440+22 = 462, fits.
constexpr int alturaDeProjeto = 479;

// Returns a null pixmap when the host has no logo bytes or they don't decode, and setPixmap then
// shows an empty frame.
QPixmap logoDoPlugin(const KORIMpluginServer& servidor, const std::string& plugin) {
    QPixmap logo;
    if (const auto bytes = servidor.loadLogo(plugin))
        logo.loadFromData(QByteArray::fromStdString(*bytes));
    return logo;
}

} // namespace

PainelDePlugins::PainelDePlugins(KORIMpluginServer& servidor,
                                 std::function<Tfr_plugin_mais_info&()> maisInfo, QWidget* pai)
    : QGroupBox(pai), servidor_(servidor), maisInfo_(std::move(maisInfo)) {
    setObjectName(QStringLiteral("menu_plugin"));

    bt_plugins = criarControle<QPushButton>(this, "bt_plugins");
    bt_plugins->setText(QStringLiteral("PLUGINS"));
    bt_plugins->setIcon(plataforma::icone(QStringLiteral("plugins")));
    bt_plugins->setGeometry(4, 6, 138, 28);
    bt_hide_bt_plugin = criarControle<QPushButton>(this, "bt_hide_bt_plugin");
    bt_hide_bt_plugin->setText(QStringLiteral("<"));
    bt_hide_bt_plugin->setToolTip(QStringLiteral("Esconder Menu de Plug-ins"));
    bt_hide_bt_plugin->setGeometry(146, 6, 18, 28);
    // Starts folded: with the 28-pixel PLUGINS button, alturaDobrada gives 28+15 = 43.
    resize(larguraDoPainel, alturaDobrada());

    connect(bt_plugins, &QPushButton::clicked, this, &PainelDePlugins::bt_pluginsClick);
    connect(bt_hide_bt_plugin, &QPushButton::clicked, this,
            &PainelDePlugins::bt_hide_bt_pluginClick);
}

// The header row's height plus a margin; bt_pluginsClick compares it with the current height to
// tell folded from unfolded.
int PainelDePlugins::alturaDobrada() const {
    return bt_plugins->height() + 15;
}

void PainelDePlugins::montarLista() {
    // Builds only once: the slots below use these controls, and they can only be reached through
    // controls made here.
    if (lb_plugins)
        return;
    lb_plugins_disponiveis = criarControle<QLabel>(this, "lb_plugins_disponiveis");
    lb_plugins_disponiveis->setText(QStringLiteral("Plug-Ins disponíveis"));
    lb_plugins_disponiveis->setGeometry(6, 40, 98, 18);
    plataforma::usarTamanhoDeFonte(lb_plugins_disponiveis, 8);
    bt_obter_plugins = criarControle<QPushButton>(this, "bt_obter_plugins");
    bt_obter_plugins->setText(QStringLiteral("+ plugins !!"));
    bt_obter_plugins->setToolTip(QStringLiteral("clique aqui para obter mais plug-ins!"));
    bt_obter_plugins->setGeometry(104, 40, 60, 18);
    plataforma::usarTamanhoDeFonte(bt_obter_plugins, 7);
    lb_plugins = criarControle<QListWidget>(this, "lb_plugins");
    // Screen readers announce the list by the text of the label above it.
    lb_plugins->setAccessibleName(lb_plugins_disponiveis->text());
    lb_plugins->setGeometry(6, 60, 156, 90);
    Panel1 = criarControle<QFrame>(this, "Panel1");
    Panel1->setGeometry(10, 154, 148, 148);
    img_plugin = criarControle<QLabel>(Panel1, "img_plugin");
    img_plugin->setGeometry(2, 2, 144, 144);
    img_plugin->setScaledContents(true);
    memo_plugin_info = criarControle<QPlainTextEdit>(this, "memo_plugin_info");
    memo_plugin_info->setReadOnly(true);
    memo_plugin_info->setAccessibleName(QString::fromUtf8("Informações do plug-in"));
    memo_plugin_info->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_plugin_info->setGeometry(6, 306, 156, 100);
    bt_plugin_mais_info = criarControle<QPushButton>(this, "bt_plugin_mais_info");
    bt_plugin_mais_info->setText(QStringLiteral("mais info..."));
    bt_plugin_mais_info->setToolTip(QStringLiteral("Mais informações a respeito deste plugin"));
    bt_plugin_mais_info->setGeometry(6, 410, 76, 24);
    bt_plugin_executar = criarControle<QPushButton>(this, "bt_plugin_executar");
    bt_plugin_executar->setText(QStringLiteral("e&xecutar"));
    bt_plugin_executar->setToolTip(QStringLiteral("Executar o Plug-in selecionado"));
    bt_plugin_executar->setGeometry(86, 410, 76, 24);
    check_plugin_ativado = criarControle<QCheckBox>(this, "check_plugin_ativado");
    check_plugin_ativado->setText(QStringLiteral("Ativado"));
    // Stays disabled until lb_pluginsClick shows a plug-in that the host reports as able to be
    // activated.
    check_plugin_ativado->setEnabled(false);
    check_plugin_ativado->setGeometry(6, 440, 156, 22);
    // Controls added to a panel already on screen stay hidden until shown.
    for (QWidget* controle : std::initializer_list<QWidget*>{
             lb_plugins_disponiveis, bt_obter_plugins, lb_plugins, Panel1, memo_plugin_info,
             bt_plugin_mais_info, bt_plugin_executar, check_plugin_ativado})
        controle->show();
    // The panel as it was designed, unfolded; the first build folds it.
    resize(width(), alturaDeProjeto);

    // itemClicked also covers a click on the row that is already current, which raises no
    // currentRowChanged.
    connect(lb_plugins, &QListWidget::itemClicked, this, &PainelDePlugins::lb_pluginsClick);
    // The arrow keys move the selection: the details follow it.
    connect(lb_plugins, &QListWidget::currentRowChanged, this, &PainelDePlugins::lb_pluginsClick);
    connect(bt_plugin_executar, &QPushButton::clicked, this,
            &PainelDePlugins::bt_plugin_executarClick);
    connect(check_plugin_ativado, &QCheckBox::clicked, this,
            &PainelDePlugins::check_plugin_ativadoClick);
    connect(bt_plugin_mais_info, &QPushButton::clicked, this,
            &PainelDePlugins::bt_plugin_mais_infoClick);
    connect(bt_obter_plugins, &QPushButton::clicked, this, &PainelDePlugins::bt_obter_pluginsClick);
}

// Empty when there is no current item or it is not selected, so an item that is current but
// deselected counts as no choice.
QString PainelDePlugins::selecionado() const {
    const QListWidgetItem* item = lb_plugins->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

std::string PainelDePlugins::selecionadoNoMotor() const {
    return plataforma::caminhoDeQString(selecionado());
}

// Clearing the list drops the selection, so after a rebuild nothing is chosen until the reader
// picks a row.
void PainelDePlugins::bt_pluginsClick() {
    montarLista();
    lb_plugins->clear();
    QStringList nomes;
    for (const auto& nome : servidor_.listPlugins())
        nomes.append(plataforma::caminhoParaQString(nome));
    nomes.sort(Qt::CaseInsensitive);
    lb_plugins->addItems(nomes);
    // Folded at 43, 43 < 43 is false and the panel unfolds to 480; unfolded at 480 or at
    // montarLista's 479, it folds back to 43.
    if (alturaDobrada() < height()) {
        resize(width(), alturaDobrada());
        return;
    }
    // The details belonged to a row of the list that was just rebuilt, so they are cleared before
    // the panel opens.
    img_plugin->clear();
    memo_plugin_info->clear();
    resize(width(), alturaAberta);
}

// The arrow's text holds the state. Hiding moves the panel to x = -(138+4+5) = -147, so of its 168
// pixels only the right 21, which hold the arrow, stay on screen.
void PainelDePlugins::bt_hide_bt_pluginClick() {
    if (bt_hide_bt_plugin->text() == QStringLiteral("<")) {
        move(-(bt_plugins->width() + bt_plugins->x() + 5), y());
        bt_hide_bt_plugin->setText(QStringLiteral(">"));
        bt_hide_bt_plugin->setToolTip(QStringLiteral("Mostrar Menu de Plug-ins"));
    } else {
        move(0, y());
        bt_hide_bt_plugin->setText(QStringLiteral("<"));
        bt_hide_bt_plugin->setToolTip(QStringLiteral("Esconder Menu de Plug-ins"));
    }
}

// currentRowChanged also fires with row -1 while the list is cleared, and the empty name then ends
// the call here.
void PainelDePlugins::lb_pluginsClick() {
    const std::string plugin = selecionadoNoMotor();
    if (lb_plugins->count() == 0 || plugin.empty())
        return;
    img_plugin->setPixmap(logoDoPlugin(servidor_, plugin));
    const DescritorPlugin info = servidor_.readPluginInfo(plugin);
    QStringList linhas;
    for (const auto& linha : info)
        linhas.append(plataforma::paraQString(linha));
    memo_plugin_info->setPlainText(linhas.join(QLatin1Char('\n')));
    memo_plugin_info->setToolTip(memo_plugin_info->toPlainText());
    // value(0) gives an empty tooltip when the descriptor has no lines.
    img_plugin->setToolTip(linhas.value(0));
    ultimoMostrado_ = lb_plugins->currentRow();
    bt_plugin_executar->setEnabled(servidor_.canBeExecuted(plugin));
    const bool ativavel = servidor_.canBeActivated(plugin);
    check_plugin_ativado->setEnabled(ativavel);
    // The checkbox's tick is refreshed only for plug-ins that can be activated; for the others it
    // stays disabled and keeps its last tick.
    if (ativavel)
        check_plugin_ativado->setChecked(servidor_.isActive(plugin));
}

void PainelDePlugins::bt_plugin_executarClick() {
    const std::string plugin = selecionadoNoMotor();
    if (lb_plugins->count() == 0 || plugin.empty())
        return;
    // The label shows the wait while the host runs the plug-in in this same call.
    bt_plugin_executar->setText(QStringLiteral("Aguarde..."));
    servidor_.executePlugin(plugin);
    bt_plugin_executar->setText(QStringLiteral("executar"));
}

void PainelDePlugins::check_plugin_ativadoClick() {
    // A click on the checkbox can find the list without a selection; the last shown row is
    // selected again, which raises currentRowChanged when it differs from the current row.
    if (selecionado().isEmpty() && lb_plugins->count() > 0 && ultimoMostrado_ >= 0)
        lb_plugins->setCurrentRow(ultimoMostrado_);
    const std::string plugin = selecionadoNoMotor();
    if (plugin.empty())
        return;
    // The host is called only when the tick and its state disagree, so a repeated click never
    // activates or deactivates twice.
    if (check_plugin_ativado->isChecked()) {
        if (!servidor_.isActive(plugin))
            servidor_.activatePlugin(plugin);
    } else if (servidor_.isActive(plugin)) {
        servidor_.deactivatePlugin(plugin);
    }
}

void PainelDePlugins::bt_plugin_mais_infoClick() {
    const std::string plugin = selecionadoNoMotor();
    if (plugin.empty())
        return;
    Tfr_plugin_mais_info& maisInfo = maisInfo_();
    // The logo is taken from the panel's picture as it is shown, not loaded again from the host.
    maisInfo.preencher(servidor_.readPluginInfo(plugin), servidor_.readMoreInfo(plugin),
                       img_plugin->pixmap());
    // exec runs the dialog modally and returns only when the reader closes it.
    maisInfo.exec();
}

void PainelDePlugins::bt_obter_pluginsClick() {
    // Opens the extras page of the configured site through the platform's shell.
    plataforma::executar(std::string(configuracao::siteEditora) +
                         "/site/saibamais.jsp?soft=KORIM#extras");
}
