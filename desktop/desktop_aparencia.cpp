/*
 * Sets the desktop's appearance: its background colour, the wallpaper behind its controls, and the
 * picture on the closed book's cover. Colours go through aplicarCor, which repaints, and
 * trocarCor, which also minimises and restores the program and then stores the colour through
 * aparencia. The wallpaper position lives in three checkable menu actions: posicaoMarcada reads
 * them, and colocarPapelDeParede lays the picture out to match. Cover actions need capa_, so when
 * it is missing they call fecharLivro first and give up if there is still no cover. Each new cover
 * recolours the about button from one point of the picture.
 */
#include "desktop/aplicadores_do_desktop.h"
#include "desktop/capa.h"
#include "desktop/desktop.h"
#include "engine/texto_1252.h"
#include "forms/caixa_de_mensagem.h"
#include "platform/cores_e_fontes.h"
#include "platform/escolhas.h"
#include "platform/imagens.h"
#include "platform/janelas.h"
#include "platform/texto_qt.h"

#include <QAction>
#include <QCursor>
#include <QDate>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <ctime>

namespace {

// Used only when the screen area is wider than larguraMinimaDaTelaParaCapaGrande pixels.
constexpr QSize tamanhoGrandeDaCapa(450, 640);
constexpr int larguraMinimaDaTelaParaCapaGrande = 800;
// The about button takes the colour of this point of the cover picture.
constexpr QPoint pontoDaCorDoSobre(10, 10);

// Seconds since the epoch, cut to 32 bits; passed to aparencia for the random colour and the
// random cover point.
std::uint32_t segundosAgora() {
    return static_cast<std::uint32_t>(std::time(nullptr));
}

QString arquivo(const std::string& caminho) {
    return plataforma::caminhoParaQString(caminho);
}

// An empty path counts as absent without touching the file system, which is how a cleared
// wallpaper reads.
bool existe(const std::string& caminho) {
    return !caminho.empty() && Funclib::arquivoExiste(caminho);
}

// A null picture gives an invalid QColor.
QColor corNoPonto(const QImage& figura, QPoint ponto) {
    if (figura.isNull())
        return {};
    // A point outside the picture takes the nearest point inside it.
    ponto.setX(std::clamp(ponto.x(), 0, figura.width() - 1));
    // Clamping keeps the read inside the picture: on a 5x5 picture the point (10,10) reads pixel
    // (4,4).
    ponto.setY(std::clamp(ponto.y(), 0, figura.height() - 1));
    return figura.pixelColor(ponto);
}

QImage figuraDaCapa(const Tfr_capa& capa) {
    return plataforma::imagemParaBitmap(capa.figura());
}

} // namespace

// ---- Colour ----

void Tfr_KORIMdesktop::aplicarCor(Funclib::Cor cor) {
    // cor_ is kept so the chooser opens on it and an unchanged pick can be recognised.
    cor_ = cor;
    const QColor qcor = plataforma::paraQColor(cor);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, qcor);
    setPalette(paleta);
    click->update();
}

void Tfr_KORIMdesktop::trocarCor(Funclib::Cor cor) {
    aplicarCor(cor);
    plataforma::minimizarERestaurarAplicacao();
    gravarCor(cor);
}

void Tfr_KORIMdesktop::gravarCor(Funclib::Cor cor) {
    // A failed save only warns; the colour stays applied for this run.
    if (!aparencia::gravarCor(cor))
        caixaDeMensagem::avisarFalhaAoGravar(this, aparencia::arquivoDaCor());
}

void Tfr_KORIMdesktop::menu_cor_do_fundo__escolher_corClick() {
    const Funclib::Cor escolhida =
        plataforma::deQColor(plataforma::escolherCor(plataforma::paraQColor(cor_), this));
    // Picking the current colour does nothing: no restore, no save.
    if (escolhida == cor_)
        return;
    trocarCor(escolhida);
}

void Tfr_KORIMdesktop::menu_cor_do_fundo__cor_aleatoriaClick() {
    const QPoint ponteiro = QCursor::pos();
    // Days counted from 30 December 1899; for 31 December 1899 this gives 1.
    const int dias = static_cast<int>(QDate(1899, 12, 30).daysTo(QDate::currentDate()));
    trocarCor(aparencia::corAleatoria(gerador_, segundosAgora(), ponteiro.x(), ponteiro.y(), dias));
}

void Tfr_KORIMdesktop::menu_cor_do_fundo__cor_pela_capaClick() {
    // With no cover, fecharLivro is expected to create it; if it still does not exist, no colour
    // is taken.
    if (!capa_)
        fecharLivro();
    if (!capa_)
        return;
    const aparencia::Ponto ponto = aparencia::pontoDaCapa(gerador_, segundosAgora());
    // corNoPonto clamps the point from aparencia into the picture, so a point outside it still
    // yields an edge colour.
    const QColor cor = corNoPonto(figuraDaCapa(*capa_), QPoint(ponto.x, ponto.y));
    if (cor.isValid())
        trocarCor(plataforma::deQColor(cor));
}

// ---- Wallpaper ----

void Tfr_KORIMdesktop::carregarFundo() {
    // A stored colour is applied; without one, the current colour (0x808040 at start) is stored
    // instead.
    if (const auto cor = aparencia::lerCorDoFundo())
        aplicarCor(*cor);
    else
        gravarCor(cor_);
    const std::string papel = aparencia::arquivoDoPapelDeParede();
    if (!existe(papel))
        return;
    img_fundo->setPixmap(QPixmap(arquivo(papel)));
    const int n = aparencia::posicaoDoPapelDeParede();
    marcarPosicao(n);
    aplicarPapelDeParede(n);
}

// Returns 0 when nothing is checked, and colocarPapelDeParede then places nothing.
int Tfr_KORIMdesktop::posicaoMarcada() const {
    if (it_img_fundo_centralizado->isChecked())
        return aparencia::centralizado;
    if (it_img_fundoLadoalado1->isChecked())
        return aparencia::ladoALado;
    if (it_img_fundo_Expandido1->isChecked())
        return aparencia::expandido;
    return 0;
}

void Tfr_KORIMdesktop::marcarPosicao(int n) {
    it_img_fundo_centralizado->setChecked(n == aparencia::centralizado);
    it_img_fundoLadoalado1->setChecked(n == aparencia::ladoALado);
    it_img_fundo_Expandido1->setChecked(n == aparencia::expandido);
}

// An n of 0 or below keeps the checked position and saves nothing; the picture is only placed
// again.
void Tfr_KORIMdesktop::aplicarPapelDeParede(int n) {
    if (n > 0) {
        marcarPosicao(n);
        if (!aparencia::gravarPosicaoDoPapelDeParede(n))
            caixaDeMensagem::avisarFalhaAoGravar(this, aparencia::arquivoDaPosicao());
    }
    const std::string papel = aparencia::arquivoDoPapelDeParede();
    if (!existe(papel))
        return;
    colocarPapelDeParede(QPixmap(arquivo(papel)));
}

void Tfr_KORIMdesktop::colocarPapelDeParede(const QPixmap& figura) {
    switch (posicaoMarcada()) {
    case aparencia::centralizado: {
        const QRect tela = areaDaTela();
        img_fundo->setScaledContents(false);
        img_fundo->setPixmap(figura);
        // Centred on the screen area: a 1920x1080 area and an 800x600 picture give (560,240). A
        // larger picture gets negative offsets and is cut equally on both sides.
        img_fundo->setGeometry((tela.width() - figura.width()) / 2,
                               (tela.height() - figura.height()) / 2, figura.width(),
                               figura.height());
        break;
    }
    case aparencia::ladoALado: {
        // The tiles fill a window-sized pixmap at the positions aparencia::ladrilhos returns;
        // areas without a tile stay transparent.
        QPixmap mosaico(size());
        mosaico.fill(Qt::transparent);
        QPainter pintor(&mosaico);
        for (const auto& p :
             aparencia::ladrilhos(width(), height(), figura.width(), figura.height()))
            pintor.drawPixmap(p.x, p.y, figura);
        pintor.end();
        img_fundo->setScaledContents(false);
        img_fundo->setPixmap(mosaico);
        img_fundo->setGeometry(0, 0, width(), height());
        break;
    }
    case aparencia::expandido:
        img_fundo->setScaledContents(true);
        img_fundo->setPixmap(figura);
        img_fundo->setGeometry(0, 0, width(), height());
        break;
    default:
        return;
    }
    // Lowering keeps the wallpaper beneath every other child of the desktop.
    img_fundo->lower();
    img_fundo->show();
}

void Tfr_KORIMdesktop::it_abrir_imagem_de_fundoClick() {
    // Set for the chooser's whole run so the verse holder postpones its display; cleared whether
    // or not a file was chosen.
    ocupado = true;
    const QString escolhida = plataforma::escolherImagem(
        QStringLiteral("Arquivos JPEG (*.jpg)|*.jpg|Arquivos JPEG (*.jpeg)|*.jpeg|"
                       "Bitmaps (*.bmp)|*.bmp"),
        arquivo(Funclib::caminhoDados("wallpaper")), img_fundo, QStringLiteral("Escolher Imagem"),
        this);
    if (!escolhida.isEmpty()) {
        img_fundo->show();
        if (!aparencia::gravarArquivoDoPapelDeParede(plataforma::caminhoDeQString(escolhida)))
            caixaDeMensagem::avisarFalhaAoGravar(this, aparencia::arquivoDaImagem());
        const int marcada = posicaoMarcada();
        // A new picture with no position checked is shown expanded.
        aplicarPapelDeParede(marcada != 0 ? marcada : aparencia::expandido);
    }
    ocupado = false;
}

void Tfr_KORIMdesktop::it_img_fundo_Limpar1Click() {
    // An empty path is stored, which existe later treats as no wallpaper.
    if (!aparencia::gravarArquivoDoPapelDeParede(""))
        caixaDeMensagem::avisarFalhaAoGravar(this, aparencia::arquivoDaImagem());
    img_fundo->hide();
}

// ---- Cover picture ----

void Tfr_KORIMdesktop::colorirBotaoSobre() {
    // Needs capa_; both callers reach this only with a cover present.
    const QColor cor = corNoPonto(figuraDaCapa(*capa_), pontoDaCorDoSobre);
    capa_->colorirBotaoSobre(cor);
}

void Tfr_KORIMdesktop::carregarCapa() {
    if (!capa_)
        return;
    QPixmap figura(arquivo(aparencia::arquivoDaCapa()));
    if (!figura.isNull()) {
        capa_->mostrarFigura(figura);
        // The large cover size is used only on screens wider than 800 pixels.
        if (areaDaTela().width() > larguraMinimaDaTelaParaCapaGrande)
            capa_->usarTamanhoGrande(tamanhoGrandeDaCapa);
    } else {
        // Falls back to the original cover; if that fails too, the error is shown, the cover
        // destroyed and the program ends.
        figura = QPixmap(arquivo(aparencia::capaOriginal()));
        if (figura.isNull()) {
            caixaDeMensagem::mostrarErro(
                this, texto1252::deUtf8("Arquivo de capa inválido / inexistente\nTente reiniciar o "
                                        "computador ou reinstale o programa."));
            destruirCapa();
            sair();
            return;
        }
        capa_->mostrarFigura(figura);
    }
    colorirBotaoSobre();
}

void Tfr_KORIMdesktop::bt_skinClick() {
    ocupado = true;
    // Refreshes the chooser's filter and title from the current interface language before opening
    // it.
    aplicarDialogos(lingua_);
    const QString escolhida = plataforma::escolherImagem(AbrirFiguraDialog.filtro,
                                                         arquivo(Funclib::caminhoDados("capas")),
                                                         nullptr, AbrirFiguraDialog.titulo, this);
    // A file that is no picture changes nothing: no path is written, no colour taken.
    const QPixmap figura = escolhida.isEmpty() ? QPixmap() : QPixmap(escolhida);
    if (!figura.isNull()) {
        // Same rule as for the colour taken from the cover: create the cover by closing the book,
        // and skip if it is still missing.
        if (!capa_)
            fecharLivro();
        if (capa_) {
            capa_->mostrarFigura(figura);
            if (!aparencia::gravarArquivoDaCapa(plataforma::caminhoDeQString(escolhida)))
                caixaDeMensagem::avisarFalhaAoGravar(this, aparencia::arquivoDaCapaAtual());
            colorirBotaoSobre();
        }
    }
    ocupado = false;
}
