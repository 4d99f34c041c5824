/*
 * Shows one plug-in's details in a fixed-size modal dialog: a disabled top panel of read-only
 * fields over the logo, a read-only memo of further information, and an author box whose e-mail
 * and home-page labels work as links. preencher writes every field again from the descriptor, so
 * one instance can serve plug-in after plug-in. The dialog filters mouse releases on the two link
 * labels and hands them to the platform's shell, percent-encoding the e-mail and opening the home
 * page only if it is an http or https address with a host.
 */
#include "plugins/plugin_mais_info.h"

#include "platform/controles.h"
#include "platform/shell.h"
#include "platform/texto_qt.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QUrl>

namespace {

QLineEdit* criarCampo(QWidget* pai, const char* nome, const QRect& onde) {
    auto* campo = plataforma::criarControle<QLineEdit>(pai, nome);
    campo->setReadOnly(true);
    campo->setGeometry(onde);
    return campo;
}

// The label belongs to its parent and no pointer to it is kept; the UTF-8 reading keeps accented
// captions such as "Versão" intact.
void rotulo(QWidget* pai, const char* texto, int x, int y) {
    auto* r = new QLabel(QString::fromUtf8(texto), pai);
    r->move(x, y);
}

// Only web addresses are opened from a descriptor: anything else could name a program.
bool ehEnderecoWeb(const QString& texto) {
    // StrictMode rejects malformed text instead of repairing it. For example, "http:" with no host
    // fails the host test, and a "file" address fails the scheme test.
    const QUrl url(texto.trimmed(), QUrl::StrictMode);
    return url.isValid() &&
           (url.scheme() == QStringLiteral("http") || url.scheme() == QStringLiteral("https")) &&
           !url.host().isEmpty();
}

} // namespace

Tfr_plugin_mais_info::Tfr_plugin_mais_info(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("fr_plugin_mais_info"));
    setWindowTitle(QStringLiteral("KORIM Plug-in :: Info"));
    setFixedSize(393, 372);

    panel_topo = plataforma::criarControle<QFrame>(this, "panel_topo");
    panel_topo->setGeometry(0, 0, 393, 160);
    // Parented to the dialog rather than to panel_topo, so disabling the top panel does not grey
    // the logo drawn over its area.
    img_plugin = plataforma::criarControle<QLabel>(this, "img_plugin");
    img_plugin->setGeometry(8, 8, 146, 141);
    img_plugin->setScaledContents(true);
    rotulo(panel_topo, "Nome:", 162, 12);
    rotulo(panel_topo, "Versão:", 162, 40);
    rotulo(panel_topo, "Data:", 280, 40);
    rotulo(panel_topo, "Desc:", 162, 68);
    ed_nome = criarCampo(panel_topo, "ed_nome", QRect(210, 8, 175, 22));
    ed_ver = criarCampo(panel_topo, "ed_ver", QRect(210, 36, 62, 22));
    ed_data = criarCampo(panel_topo, "ed_data", QRect(315, 36, 70, 22));
    ed_desc1 = plataforma::criarControle<QPlainTextEdit>(panel_topo, "ed_desc1");
    ed_desc1->setReadOnly(true);
    ed_desc1->setGeometry(210, 64, 175, 88);
    // The top panel only shows: nothing in it can be edited.
    panel_topo->setEnabled(false);

    memo_info = plataforma::criarControle<QPlainTextEdit>(this, "memo_info");
    memo_info->setReadOnly(true);
    memo_info->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_info->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #F0EDEC; }"));
    memo_info->setGeometry(8, 164, 377, 120);

    gb_autor = plataforma::criarControle<QGroupBox>(this, "gb_autor");
    gb_autor->setTitle(QStringLiteral("Autor"));
    gb_autor->setGeometry(8, 290, 377, 74);
    lb_nome_autor = plataforma::criarControle<QLabel>(gb_autor, "lb_nome_autor");
    lb_nome_autor->setGeometry(10, 18, 357, 16);
    lb_email_autor = plataforma::criarControle<QLabel>(gb_autor, "lb_email_autor");
    lb_email_autor->setGeometry(10, 36, 357, 16);
    lb_email_autor->setStyleSheet(QStringLiteral("color: #43859E;"));
    lb_hp_autor = plataforma::criarControle<QLabel>(gb_autor, "lb_hp_autor");
    lb_hp_autor->setGeometry(10, 54, 357, 16);
    lb_hp_autor->setStyleSheet(QStringLiteral("color: navy;"));
    // The dialog filters these labels' events, which is how a click on them reaches eventFilter.
    for (QLabel* link : {lb_email_autor, lb_hp_autor}) {
        link->setCursor(Qt::PointingHandCursor);
        link->installEventFilter(this);
    }
}

void Tfr_plugin_mais_info::preencher(const DescritorPlugin& info,
                                     const Funclib::ListaDeLinhas& maisInfo, const QPixmap& logo) {
    // Reads each field at its infoPlugin position in the descriptor.
    const auto texto = [&info](std::size_t i) { return plataforma::paraQString(info[i]); };
    ed_nome->setText(texto(infoPlugin::nome));
    ed_ver->setText(texto(infoPlugin::versao));
    ed_data->setText(texto(infoPlugin::data));
    ed_desc1->setPlainText(texto(infoPlugin::descricao1));
    // Author and country share one line, joined by " - ".
    lb_nome_autor->setText(texto(infoPlugin::autor) + QStringLiteral(" - ") +
                           texto(infoPlugin::pais));
    lb_email_autor->setText(texto(infoPlugin::email));
    lb_hp_autor->setText(texto(infoPlugin::paginaPessoal));
    QStringList linhas;
    for (const auto& l : maisInfo)
        linhas.append(plataforma::paraQString(l));
    memo_info->setPlainText(linhas.join(QLatin1Char('\n')));
    img_plugin->setPixmap(logo);
}

bool Tfr_plugin_mais_info::eventFilter(QObject* alvo, QEvent* evento) {
    // Acts on the button's release rather than its press.
    if (evento->type() == QEvent::MouseButtonRelease) {
        if (alvo == lb_email_autor)
            // The address is percent-encoded: a descriptor cannot add headers or attachments.
            plataforma::executar("mailto:" + QUrl::toPercentEncoding(lb_email_autor->text(),
                                                                     QByteArrayLiteral("@.+-_"))
                                                 .toStdString());
        else if (alvo == lb_hp_autor && ehEnderecoWeb(lb_hp_autor->text()))
            plataforma::executar(plataforma::deQString(lb_hp_autor->text().trimmed()));
    }
    // Every event is passed on to QDialog, so the labels still receive it.
    return QDialog::eventFilter(alvo, evento);
}
