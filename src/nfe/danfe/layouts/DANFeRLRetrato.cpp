/*
 * Builds and fills the printed sheet of one NF-e, in portrait or landscape by a single flag.
 * RLNFeBeforePrint drives the work: it takes the measures, has Construir create the bands and
 * their named controls, applies status marks and fonts, then writes the note's data into the
 * controls by name. During printing, callbacks fill one item line at a time from m_item, and
 * ControlePagina switches bands as a page starts. The order matters: controls must exist before
 * text is written, and fonts must be final before the additional information is measured and
 * split.
 */
#include "DANFeRLRetrato.h"

#include "NFeDANFeRL.h"
#include "dfe/DFeAuxiliar.h"
#include "dfe/DFeUtil.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace tavoren::nfe {

using rl::TAlinhamento;
using rl::TAncora;
using rl::TTipoBanda;

namespace {


// The %s is not used by a format call: Emitente replaces it with the issuer's name in a copy of
// this text, for both forms of the stub.
const QString kRecebemos =
    QStringLiteral("RECEBEMOS DE %s OS PRODUTOS / SERVIÇOS CONSTANTES DA NOTA FISCAL INDICADO AO LADO");
const QString kPortalConsulta = QStringLiteral("Consulta de autenticidade no portal nacional da NF-e");
const QString kPortalEndereco = QStringLiteral("www.nfe.fazenda.gov.br/portal");
const QString kProtocoloAutorizacao = QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO");
// Default for the second contingency line. DadosCabecalho replaces it only when the note has both
// a valid entry time and a reason; with either one missing, the zero date stays in the label.
const QString kDadosContingencia =
    QStringLiteral("Data / Hora da entrada em contingência: 00/00/0000 00:00:00  Motivo: ");
const QString kTagValor = QStringLiteral("valor");

// Two decimals are the default for amounts and rates; the transport weights ask for three.
QString Dec(double v, int casas = 2)
{
    return dfe::FormatarNumeroBR(v, dfe::MascaraCasasDecimais(casas));
}

// Lets one branch test a status code against a short list, as AplicarMarcas does for cancelled and
// denied notes.
bool Em(int v, std::initializer_list<int> lista)
{
    return std::find(lista.begin(), lista.end(), v) != lista.end();
}

} // namespace

// The orientation is fixed for the object's life and read by nearly each layout method. In
// landscape, 70 is the tag LinhaGrade puts on value labels, and AplicarFontes looks for the same
// number to size them, so the two places must change together.
TfrlDANFeRLRetrato::TfrlDANFeRLRetrato(bool paisagem) : m_paisagem(paisagem)
{
    if (paisagem) {
        RLNFe.pagina = QSizeF(1123, 794);
        m_valorTag = 70;
    }
    // The callback follows band pointers that Construir sets, so a page may start only after
    // RLNFeBeforePrint has done its work.
    RLNFe.AoIniciarPagina = [this](int pagina) { ControlePagina(pagina); };
}

// ---- preparation ----------------------------------------------------------------------------------------------

void TfrlDANFeRLRetrato::RLNFeBeforePrint(bool& imprimir)
{
    // The layout is rebuilt on each call, so the size and position changes made further down start
    // from fresh controls and do not add up from one print to the next.
    TVUVuNFeDANFeRL& d = *fpDANFe;
    const TNFe& n = *fpNFe;
    imprimir = true;

    // 1. Margins, row and item heights.
    TDFeReportFortes::AplicarMargens(RLNFe, d);
    // W is the full usable width, stub strip included. The landscape strip is taken off the first
    // page later, in ControlePagina, and the anchors given to the controls are what lets the bands
    // follow that narrower page.
    W = RLNFe.LarguraUtil();
    RLNFe.larguraProjeto = W;
    m_alt = d.AltLinhaComun;
    // In landscape the vertical box titles take a 16-wide column at the left; starting the grids
    // at 18 leaves a gap of 2 after it. In portrait the titles sit above the boxes, so the grids
    // start at 0.
    m_xGrade = m_paisagem ? 18 : 0;
    if (m_paisagem) {
        const double base = d.Fonte.Nome == nfCourierNew ? 10 : 11;
        // The configured spacing counts only when it exceeds the base by more than 2. With the
        // base of 11, a spacing of 13 still gives 11, while 14 gives 14.
        m_alturaItem = d.EspacoEntreProdutos > base + 2 ? d.EspacoEntreProdutos : base;
        // The strip is a stub 57 wide plus a 16-wide divider. ConstruirCanhotoLateral places both
        // by these same two numbers.
        m_larguraCanhoto = 57 + 16;
    } else {
        // A spacing of 13 or more is used as it is; anything smaller gives rows of 12.
        m_alturaItem = d.EspacoEntreProdutos >= 13 ? d.EspacoEntreProdutos : 12;
    }
    // Construir works from W, m_alt, m_xGrade, m_alturaItem and, in landscape, m_larguraCanhoto,
    // so they must be set before this call.
    Construir();
    // The mark band starts hidden; AplicarMarcas turns it on for the notes that need it.
    rlbCancelada->visivel = false;

    // 2. Logo and watermark.
    auto* logo = C<rl::TImagem>(QStringLiteral("rliLogo"));
    // Without a logo, the address moves under the issuer's name and takes the same left edge and
    // width, so the logo's place is not left blank beside it.
    if (!TDFeReportFortes::CarregarImagemLogo(*logo, d.Logo)) {
        auto* nome = C(QStringLiteral("rlmEmitente"));
        auto* endereco = C(QStringLiteral("rlmEndereco"));
        endereco->ret.setLeft(nome->ret.left());
        endereco->ret.setWidth(nome->ret.width());
    }
    if (!d.MarcadAgua.isEmpty() && QFileInfo(d.MarcadAgua).isFile())
        C<rl::TImagem>(QStringLiteral("rliMarcaDagua"))->imagem.load(d.MarcadAgua);

    // 3. Stub texts, system and user.
    if (d.ExibeResumoCanhoto) {
        // A configured summary replaces the built one entirely. Otherwise the line joins the issue
        // date, the recipient's name and the note's total, separated by dashes.
        const QString resumo =
            !d.TextoResumoCanhoto.isEmpty()
                ? d.TextoResumoCanhoto
                : QStringLiteral("EMISSÃO: ") + FormatarDataBR(n.Ide.dEmi) + QStringLiteral("  -  ") +
                      QStringLiteral("DEST. / REM.: ") + n.Dest.xNome + QStringLiteral("  -  ") +
                      QStringLiteral("VALOR TOTAL: R$ ") + Dec(n.Total.ICMSTot.vNF);
        // Both stub forms get the same text, whichever of them is to be shown.
        Texto(QStringLiteral("rllResumo"), resumo);
        Texto(QStringLiteral("rllResumoBarra"), resumo);
    } else {
        Mostrar(QStringLiteral("rllResumo"), false);
        Mostrar(QStringLiteral("rllResumoBarra"), false);
    }
    Texto(QStringLiteral("rllSistema"), d.Sistema);
    Mostrar(QStringLiteral("rllSistema"), !d.Sistema.isEmpty());
    Texto(QStringLiteral("rllUsuario"), QStringLiteral("DATA / HORA DA IMPRESSÃO: ") +
                                            FormatarDataHoraBR(QDateTime::currentDateTime()) +
                                            QStringLiteral(" - ") + d.Usuario);
    // With no user configured the whole label is hidden, so the printing date and time disappear
    // with it.
    Mostrar(QStringLiteral("rllUsuario"), !d.Usuario.isEmpty());

    // 4. Environment and status marks; 5. item columns were laid out with the items.
    AplicarMarcas();

    // 6. Pre-printed forms keep only the data.
    if (d.FormularioContinuo) {
        // Hides frames, lines and fixed captions that the paper already carries, together with the
        // logo and the issuer's name and address. The data labels, such as the number, series and
        // key, are not in this list and still print.
        for (const QString& nome :
             {QStringLiteral("rlsRecibo"), QStringLiteral("rliRecibo"), QStringLiteral("rllNFe"),
              QStringLiteral("rllRecebemos"), QStringLiteral("rliCanhoto1"), QStringLiteral("rliCanhoto2"),
              QStringLiteral("rllDataRecebimento"), QStringLiteral("rllIdentificacao"), QStringLiteral("rliDivisao"),
              QStringLiteral("rllDANFE"), QStringLiteral("rllDocumento1"), QStringLiteral("rllDocumento2"),
              QStringLiteral("rllTipoEntrada"), QStringLiteral("rllTipoSaida"), QStringLiteral("rlsTipoNF"),
              QStringLiteral("rllIdentificacaoEmitente"), QStringLiteral("rliLogo"), QStringLiteral("rlmEmitente"),
              QStringLiteral("rlmEndereco"), QStringLiteral("rlsEmitente"), QStringLiteral("rllTituloChave"),
              QStringLiteral("rlsChave"), QStringLiteral("rliChave1"), QStringLiteral("rliChave2")})
            Mostrar(nome, false);
        // Only the portrait layout creates this band; in landscape the cut line is drawn inside
        // the side stub. ControlePagina repeats the same rule, because it sets this band's
        // visibility again as a page starts.
        if (rlbDivisaoRecibo)
            rlbDivisaoRecibo->visivel = false;
    }

    // 7. Expanded logo.
    if (d.ExpandeLogoMarca) {
        // The enlarged logo fills almost the whole issuer box (450 of 452 wide in landscape, 268
        // of 272 in portrait), so the texts that share the box must go.
        Mostrar(QStringLiteral("rlmEmitente"), false);
        Mostrar(QStringLiteral("rlmEndereco"), false);
        logo->ret = m_paisagem ? QRectF(2, 14, 450, 101) : QRectF(2, 14, 268, 101);
        // Proportional drawing is turned off before the expanded-logo settings are applied.
        logo->proporcional = false;
        TDFeReportFortes::AplicarLogoExpandido(*logo, d.ExpandeLogoMarcaConfig);
    }

    // 8. Fonts, then the data.
    AplicarFontes();
    // This call must follow AplicarFontes: it measures how many lines fit with the memo's font,
    // and a size changed afterwards would make the split wrong.
    DadosAdicionais();
    DadosCabecalho();
    Emitente();
    Destinatario();
    Imposto();
    ISSQN();
    Transporte();
    Locais();
    Fatura();
    Duplicatas();
    Pagamentos();

    // 9. The number of items; the additional information may grow instead of continuing.
    m_qtdItens = int(n.Det.Count());
    if (d.ExpandirDadosAdicionaisAuto) {
        // In this mode DadosAdicionais has already put the whole text into the memo and hidden the
        // continuation band, so band and memo must both be free to grow to show it.
        rlbDadosAdicionais->crescer = true;
        auto* memo = C<rl::TMemo>(QStringLiteral("rlmDadosAdicionais"));
        memo->crescer = true;
        memo->linhasInteiras = false;
        if (m_paisagem)
            Texto(QStringLiteral("rllTitulorlbDadosAdicionais"), QStringLiteral("DADOS\r\nADIC."));
    }

    // Only the digits of the note's Id are kept, which drops its letter prefix.
    RLNFe.titulo = SomenteDigitos(n.infNFe.Id);
    // 10. Logo above the emitter's name.
    if (d.LogoemCima && !m_paisagem && !d.ExpandeLogoMarca) {
        // These rectangles replace the ones set earlier, including those chosen for a missing
        // logo, so this step has to stay after them. An expanded logo rules it out, since name and
        // address are hidden then.
        logo->ret = QRectF(8, 16, 258, 42);
        C(QStringLiteral("rlmEmitente"))->ret = QRectF(8, 58, 255, 28);
        C(QStringLiteral("rlmEndereco"))->ret = QRectF(8, 80, 255, 25);
    }
}

// ---- laying out -----------------------------------------------------------------------------------------------

void TfrlDANFeRLRetrato::Construir()
{
    // The bands own their controls, and m_controles holds plain pointers to them for lookup by
    // name. Both are cleared together, otherwise the lookup would point at destroyed controls.
    RLNFe.bandas.clear();
    m_controles.clear();
    if (m_paisagem)
        ConstruirCanhotoLateral();
    else
        ConstruirCanhoto();
    // Bands are added in the order they should appear on the page within their type, so moving one
    // of these calls moves a block on the printed sheet.
    ConstruirEmitente();
    ConstruirDestinatario();
    ConstruirLocal(QStringLiteral("rlbRetirada"), QStringLiteral("INFORMAÇÕES DO LOCAL DE RETIRADA"),
                   QStringLiteral("INFORMAÇÕES\r\nDE RETIRADA"), QStringLiteral("Ret"));
    ConstruirLocal(QStringLiteral("rlbEntrega"), QStringLiteral("INFORMAÇÕES DO LOCAL DE ENTREGA"),
                   QStringLiteral("INFORMAÇÕES\r\nDE ENTREGA"), QStringLiteral("Ent"));
    ConstruirFatura();
    rlbDuplicatas = NovaCaixa(TTipoBanda::Titulo, QStringLiteral("rlbDuplicatas"), QStringLiteral("DUPLICATAS"),
                              QStringLiteral("DUPLICATA"), 0);
    rlbPagamento = NovaCaixa(TTipoBanda::Titulo, QStringLiteral("rlbPagamento"), QStringLiteral("PAGAMENTO"),
                             QStringLiteral("PAGAMENTO"), 0);
    ConstruirImposto();
    ConstruirTransporte();
    ConstruirItens();
    ConstruirRodape();

    // The stub at the bottom: cut line under the additional information, the stub under the cut line.
    if (!m_paisagem && fpDANFe->PosCanhoto == prRodape) {
        // Each band is taken out and appended in this order, after the footer bands that
        // ConstruirRodape has already added. That puts the cut line first and the stub forms below
        // it. Landscape handles the same option by moving its strip to the right edge.
        for (rl::TBanda* b : {rlbDivisaoRecibo, rlbReciboHeader, rlbReciboHeaderBarra}) {
            auto it = std::find_if(RLNFe.bandas.begin(), RLNFe.bandas.end(),
                                   [b](const auto& p) { return p.get() == b; });
            // The band is moved out before its empty slot is erased, so it is not destroyed and
            // the member pointers to it stay valid.
            std::unique_ptr<rl::TBanda> banda = std::move(*it);
            RLNFe.bandas.erase(it);
            banda->tipo = TTipoBanda::RodapePagina;
            RLNFe.bandas.push_back(std::move(banda));
        }
    }
}

void TfrlDANFeRLRetrato::ConstruirCanhoto()
{
    // Creates both portrait stub forms and shows one by PosCanhotoLayout, so the code that fills
    // them need not know which one prints. The names of the bar form's controls mostly end in
    // Barra to keep the two sets apart in the name lookup.
    const TVUVuNFeDANFeRL& d = *fpDANFe;
    const bool resumo = d.ExibeResumoCanhoto;
    // The signature row starts lower when a summary line sits above it. With the summary the row
    // is at 25 and the band is 53 high; without it, 15 and 43.
    const double sig = resumo ? 25 : 15;
    const double h = sig + 28;
    rl::TBanda* b = rlbReciboHeader =
        RLNFe.AdicionarBanda(TTipoBanda::CabecalhoPagina, QStringLiteral("rlbReciboHeader"), h);
    Quadro(b, QStringLiteral("rlsRecibo"), {0, 0, W, h});
    Linha(b, QStringLiteral("rliRecibo"), {W - 130, 0, 0, h});
    Rotulo(b, QStringLiteral("rllNFe"), {W - 130, 4, 130, 16}, QStringLiteral("NF-e"), 12, true, Cen);
    Rotulo(b, QStringLiteral("rllNumNF0"), {W - 130, 22, 130, 12}, {}, 9, true, Cen);
    Rotulo(b, QStringLiteral("rllSERIE0"), {W - 130, 35, 130, 12}, {}, 9, true, Cen);
    Rotulo(b, QStringLiteral("rllRecebemos"), {3, 2, W - 136, 10}, kRecebemos, 6, false, Esq, 1);
    Rotulo(b, QStringLiteral("rllResumo"), {3, 13, W - 136, 10}, {}, 6);
    Linha(b, QStringLiteral("rliCanhoto1"), {0, sig, W - 130, 0});
    Linha(b, QStringLiteral("rliCanhoto2"), {120, sig, 0, h - sig});
    Rotulo(b, QStringLiteral("rllDataRecebimento"), {3, sig + 3, 115, 8}, QStringLiteral("DATA DE RECEBIMENTO"), 5,
           false, Esq, 10);
    Rotulo(b, QStringLiteral("rllIdentificacao"), {123, sig + 3, W - 256, 8},
           QStringLiteral("IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR"), 5, false, Esq, 10);

    // The bar form: the key's barcode in the stub.
    const double hb = resumo ? 85 : 65;
    b = rlbReciboHeaderBarra =
        RLNFe.AdicionarBanda(TTipoBanda::CabecalhoPagina, QStringLiteral("rlbReciboHeaderBarra"), hb);
    Quadro(b, QStringLiteral("rlsReciboBarra"), {0, 0, W, hb});
    Linha(b, QStringLiteral("rliReciboBarra"), {445, 0, 0, hb});
    Rotulo(b, QStringLiteral("rllRecebemosBarra"), {3, 3, 440, 10}, kRecebemos, 5, false, Esq, 1);
    // With the summary the row starts at 38 in a band of 85; without it, at 30 in a band of 65.
    const double sigB = resumo ? 3 + 15 + 20 : 30;
    if (resumo)
        Rotulo(b, QStringLiteral("rllResumoBarra"), {3, 18, 440, 10}, {}, 6);
    Linha(b, QStringLiteral("rliCanhotoBarra1"), {0, sigB, 445, 0});
    Linha(b, QStringLiteral("rliCanhotoBarra2"), {120, sigB, 0, hb - sigB});
    Rotulo(b, QStringLiteral("rllDataRecebimentoBarra"), {3, sigB + 3, 115, 8}, QStringLiteral("DATA DE RECEBIMENTO"),
           5, false, Esq, 10);
    Rotulo(b, QStringLiteral("rllIdentificacaoBarra"), {123, sigB + 3, 320, 8},
           QStringLiteral("IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR"), 5, false, Esq, 10);
    // With the summary the number line sits at 38 / 2 - 5 = 14, without it at 3. The bars start 18
    // below and end 4 above the band's bottom: 32 + 49 = 81 of 85, or 21 + 40 = 61 of 65.
    const double yNumero = resumo ? sigB / 2 - 5 : 3;
    Rotulo(b, QStringLiteral("rllNFeBarra"), {450, yNumero, 38, 14}, QStringLiteral("NF-e"), 10, true);
    Rotulo(b, QStringLiteral("rllNumNFBarra"), {490, yNumero, 108, 14}, {}, 10, true);
    Rotulo(b, QStringLiteral("rllSerieBarra"), {600, yNumero, W - 602, 14}, {}, 10, true);
    // Room on both sides of the bars: a reader needs ten modules of quiet zone.
    auto* barras = b->Adicionar<rl::TCodigoBarras>(QStringLiteral("rlbCodigoBarrasRecibo"),
                                                   {460, yNumero + 18, W - 476, hb - yNumero - 22});
    Registrar(barras);
    // This is only the starting state. ControlePagina sets both again as a page starts, limiting
    // the stub to the first page.
    rlbReciboHeader->visivel = d.PosCanhotoLayout == prlPadrao;
    rlbReciboHeaderBarra->visivel = d.PosCanhotoLayout == prlBarra;

    rlbDivisaoRecibo = RLNFe.AdicionarBanda(TTipoBanda::CabecalhoPagina, QStringLiteral("rlbDivisaoRecibo"), 14);
    Linha(rlbDivisaoRecibo, QStringLiteral("rliDivisao"), {0, 7, W, 0})->estilo = Qt::DotLine;
}

void TfrlDANFeRLRetrato::ConstruirCanhotoLateral()
{
    // The landscape stub is one overlay band as tall as the page between its margins, placed by
    // absolute position. It reuses the control names of the portrait stub, so the same filling
    // code serves both layouts.
    const TVUVuNFeDANFeRL& d = *fpDANFe;
    const double altura = RLNFe.pagina.height() - RLNFe.margemSuperior - RLNFe.margemInferior;
    rl::TBanda* b = rlbCanhotoLateral =
        RLNFe.AdicionarBanda(TTipoBanda::Sobreposta, QStringLiteral("rlbCanhotoLateral"), altura);
    b->largura = m_larguraCanhoto;
    const bool direita = d.PosCanhoto == prRodape;
    // With the footer option the strip goes to the right edge. ControlePagina must then reserve
    // the space on that same side.
    b->posicao = direita ? QPointF(RLNFe.pagina.width() - RLNFe.margemDireita - m_larguraCanhoto, RLNFe.margemSuperior)
                         : QPointF(RLNFe.margemEsquerda, RLNFe.margemSuperior);
    // Stub 57 wide and divider 16 wide; at the right edge the divider comes first.
    const double xs = direita ? 16 : 0;
    const double xd = direita ? 0 : 57;
    Quadro(b, QStringLiteral("rlsRecibo"), {xs, 0, 57, altura});
    // Makes a label turned by 90 degrees, so the rectangles passed here are narrow and tall: their
    // height is the room for the length of the text.
    const auto vertical = [&](const QString& nome, const QRectF& r, const QString& texto, int tamanho, bool negrito,
                              int tag = 0) {
        rl::TRotulo* l = Rotulo(b, nome, r, texto, tamanho, negrito, Cen, tag);
        l->rotacao = 90;
        l->vertical = rl::TAlinhamentoVertical::Centro;
        return l;
    };
    vertical(QStringLiteral("rllNFe"), {xs + 2, altura - 130, 16, 128}, QStringLiteral("NF-e"), 10, true);
    vertical(QStringLiteral("rllNumNF0"), {xs + 20, altura - 130, 16, 128}, {}, 8, true);
    vertical(QStringLiteral("rllSERIE0"), {xs + 38, altura - 130, 16, 128}, {}, 8, true);
    Linha(b, QStringLiteral("rliRecibo"), {xs, altura - 132, 57, 0});
    const double sig = d.ExibeResumoCanhoto ? 25 : 15;
    // The number block takes the lowest 132 units of the strip and the remaining fields share what
    // is above it. The date box is the lowest 120 of that length and the signature gets the rest.
    const double comprimento = altura - 134;
    rl::TRotulo* recebemos = vertical(QStringLiteral("rllRecebemos"), {xs + 2, 0, 10, comprimento}, kRecebemos, 5,
                                      false, 1);
    recebemos->alinhamento = Esq;
    rl::TRotulo* resumo = vertical(QStringLiteral("rllResumo"), {xs + 13, 0, 10, comprimento}, {}, 5, false);
    resumo->alinhamento = Esq;
    Linha(b, QStringLiteral("rliCanhoto1"), {xs + sig, 0, 0, comprimento});
    Linha(b, QStringLiteral("rliCanhoto2"), {xs + sig, comprimento - 120, 57 - sig, 0});
    vertical(QStringLiteral("rllDataRecebimento"), {xs + sig + 3, comprimento - 118, 8, 116},
             QStringLiteral("DATA DE RECEBIMENTO"), 4, false, 10)
        ->alinhamento = Esq;
    vertical(QStringLiteral("rllIdentificacao"), {xs + sig + 3, 0, 8, comprimento - 122},
             QStringLiteral("IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR"), 4, false, 10)
        ->alinhamento = Esq;
    // The dotted line runs down the middle of the 16-wide divider.
    Linha(b, QStringLiteral("rliDivisao"), {xd + 8, 0, 0, altura})->estilo = Qt::DotLine;
}

rl::TBanda* TfrlDANFeRLRetrato::NovaCaixa(rl::TTipoBanda tipo, const QString& nome, const QString& titulo,
                                          const QString& tituloVertical, int linhas)
{
    // Common start of the framed blocks: a band high enough for its title and the given number of
    // grid rows. Blocks whose height is known only later pass 0, set the height themselves and
    // then call AjustarTituloCaixa.
    rl::TBanda* b = RLNFe.AdicionarBanda(tipo, nome, InicioLinhas() + linhas * m_alt);
    // The title's name is the band's name behind a fixed prefix. AjustarTituloCaixa and
    // GradeDeSlots find it by building that same name, so the pattern must not change here alone.
    rl::TRotulo* t = Rotulo(b, QStringLiteral("rllTitulo") + nome, {0, 1, W, 10},
                            m_paisagem ? tituloVertical : titulo, m_paisagem ? 5 : 7, true, Esq, 30);
    if (m_paisagem) {
        t->rotacao = 90;
        t->alinhamento = Cen;
        t->vertical = rl::TAlinhamentoVertical::Centro;
        Quadro(b, QStringLiteral("rlsTitulo") + nome, {0, 0, 16, b->altura})->esticarComBanda = true;
    }
    AjustarTituloCaixa(b);
    return b;
}

void TfrlDANFeRLRetrato::AjustarTituloCaixa(rl::TBanda* b)
{
    // A vertical title is centred along the whole band, so this must be called again after each
    // change of the band's height. Portrait titles sit on top and do not depend on it.
    if (!m_paisagem)
        return;
    C(QStringLiteral("rllTitulo") + b->nome)->ret = QRectF(1, 1, 14, b->altura - 2);
    C(QStringLiteral("rlsTitulo") + b->nome)->ret = QRectF(0, 0, 16, b->altura);
}

void TfrlDANFeRLRetrato::LinhaGrade(rl::TBanda* b, double y, const std::vector<TCelula>& celulas, double altura)
{
    // Lays out one row of cells. Each cell gives three controls found later by name: the frame
    // with suffix _Q, the caption with suffix _T and the value under the plain name. Other methods
    // use those suffixes to blank captions or stretch frames.
    const double h = altura > 0 ? altura : m_alt;
    const double disponivel = W - m_xGrade;
    double soma = 0;
    for (const TCelula& c : celulas)
        soma += c.peso;
    double x = m_xGrade;
    for (size_t i = 0; i < celulas.size(); ++i) {
        const TCelula& c = celulas[i];
        const bool ultima = i + 1 == celulas.size();
        // Weights are shares of the row, rounded to whole units, and the last cell takes what is
        // left so the row ends exactly at W. Three equal cells over 1000 units give 333, 333 and
        // 334.
        const double w = ultima ? W - x : std::round(c.peso * disponivel / soma);
        rl::TRetangulo* q = Quadro(b, c.nome + QStringLiteral("_Q"), {x, y, w, h});
        rl::TRotulo* t =
            Rotulo(b, c.nome + QStringLiteral("_T"), {x + 2, y + 1, w - 4, 8}, c.titulo, 5, false, Esq, 10);
        // The value is placed from the bottom of the cell, so a taller row keeps it on the base
        // line while the caption stays on top.
        rl::TRotulo* v = Rotulo(b, c.nome, {x + 2, y + h - 14, w - 4, 13}, {}, 8, false, c.alinhamento, m_valorTag);
        v->vertical = rl::TAlinhamentoVertical::Base;
        // Only the last cell is set to stretch, so on a page narrower than the design width the
        // difference falls on it and the other cells keep their place.
        if (ultima) {
            q->ancora = TAncora::Esticar;
            t->ancora = TAncora::Esticar;
            v->ancora = TAncora::Esticar;
        }
        x += w;
    }
}

void TfrlDANFeRLRetrato::ConstruirEmitente()
{
    // Lays out the issuer block from fixed widths for the issuer and DANFE boxes; the key box,
    // starting at kx, takes the remaining width. As a page header band it is not tied to the first
    // page, unlike the stub.
    const double ew = m_paisagem ? 452 : 272;
    const double dw = m_paisagem ? 130 : 118;
    const double kx = ew + dw;
    const double h = 132;
    rl::TBanda* b = rlbEmitente =
        RLNFe.AdicionarBanda(TTipoBanda::CabecalhoPagina, QStringLiteral("rlbEmitente"), h + 2 * m_alt);
    Quadro(b, QStringLiteral("rlsEmitente"), {0, 0, ew, h});
    Rotulo(b, QStringLiteral("rllIdentificacaoEmitente"), {0, 2, ew, 9}, QStringLiteral("IDENTIFICAÇÃO DO EMITENTE"),
           5, false, Cen, 10);
    auto* logo = b->Adicionar<rl::TImagem>(QStringLiteral("rliLogo"),
                                           m_paisagem ? QRectF(4, 14, 89, 81) : QRectF(4, 44, 90, 70));
    logo->proporcional = true;
    Registrar(logo);
    if (m_paisagem) {
        Memo(b, QStringLiteral("rlmEmitente"), {97, 14, ew - 101, 28}, {}, 8, true, Esq, 4);
        Memo(b, QStringLiteral("rlmEndereco"), {97, 44, ew - 101, h - 15 - 44}, {}, 7);
    } else {
        Memo(b, QStringLiteral("rlmEmitente"), {4, 14, ew - 8, 28}, {}, 8, true, Cen, 4);
        Memo(b, QStringLiteral("rlmEndereco"), {98, 44, ew - 102, h - 15 - 44}, {}, 7);
    }

    Quadro(b, QStringLiteral("rlsDANFE"), {ew, 0, dw, h});
    Rotulo(b, QStringLiteral("rllDANFE"), {ew, 3, dw, 16}, QStringLiteral("DANFE"), 12, true, Cen);
    Rotulo(b, QStringLiteral("rllDocumento1"), {ew, 21, dw, 9}, QStringLiteral("DOCUMENTO AUXILIAR DA"), 7, false, Cen);
    Rotulo(b, QStringLiteral("rllDocumento2"), {ew, 30, dw, 9}, QStringLiteral("NOTA FISCAL ELETRÔNICA"), 7, false,
           Cen);
    Rotulo(b, QStringLiteral("rllTipoEntrada"), {ew + 8, 45, 70, 9}, QStringLiteral("0 - ENTRADA"), 7);
    Rotulo(b, QStringLiteral("rllTipoSaida"), {ew + 8, 55, 70, 9}, QStringLiteral("1 - SAÍDA"), 7);
    Quadro(b, QStringLiteral("rlsTipoNF"), {ew + dw - 30, 45, 20, 20});
    rl::TRotulo* es = Rotulo(b, QStringLiteral("rllEntradaSaida"), {ew + dw - 30, 45, 20, 20}, {}, 10, true, Cen);
    es->vertical = rl::TAlinhamentoVertical::Centro;
    Rotulo(b, QStringLiteral("rllNumNF1"), {ew, 72, dw, 13}, {}, 9, true, Cen);
    Rotulo(b, QStringLiteral("rllSERIE1"), {ew, 86, dw, 12}, {}, 9, true, Cen);
    // The marks in braces are left in the text for the report to fill in, because the page total
    // is not known while the layout is built.
    Rotulo(b, QStringLiteral("rllPageNumber"), {ew, 100, dw, 12}, QStringLiteral("fl. {pagina}/{paginas}"), 8, true,
           Cen);

    const double kw = W - kx;
    Quadro(b, QStringLiteral("rlsChave"), {kx, 0, kw, h})->ancora = TAncora::Esticar;
    // The bars are at most 340 wide. In landscape the stub's width is taken off first, so that
    // they also fit the narrower first page. A portrait key box of 350 gives 330; one of 364 gives
    // 340.
    const double larguraBarras = std::min(kw - (m_paisagem ? m_larguraCanhoto : 0) - 20, 340.0);
    const auto centrado = [&](rl::TControle* c) {
        c->ancora = TAncora::Centro;
        Registrar(c);
    };
    const double xb = kx + (kw - larguraBarras) / 2;
    centrado(b->Adicionar<rl::TCodigoBarras>(QStringLiteral("rlbCodigoBarras"), {xb, 5, larguraBarras, 38}));
    Linha(b, QStringLiteral("rliChave1"), {kx, 46, kw, 0})->ancora = TAncora::Esticar;
    Rotulo(b, QStringLiteral("rllTituloChave"), {kx + 2, 48, 100, 8}, QStringLiteral("CHAVE DE ACESSO"), 5, false, Esq,
           10);
    rl::TRotulo* chave = Rotulo(b, QStringLiteral("rllChave"), {xb, 57, larguraBarras, 13}, {}, 9, true, Cen);
    chave->ancora = TAncora::Centro;
    Linha(b, QStringLiteral("rliChave2"), {kx, 72, kw, 0})->ancora = TAncora::Esticar;
    const auto portal = [&](const QString& nome, double y, const QString& texto) {
        // The portal lines start hidden, and DadosCabecalho shows them by emission form. They
        // occupy the same area as the contingency barcode below, so the two must not be visible
        // together.
        rl::TRotulo* l = Rotulo(b, nome, {xb, y, larguraBarras, 10}, texto, 7, false, Cen, 704);
        l->ancora = TAncora::Centro;
        l->visivel = false;
    };
    if (m_paisagem) {
        portal(QStringLiteral("rllConsulta"), 78, kPortalConsulta);
        portal(QStringLiteral("rllEndereco"), 89,
               kPortalEndereco + QStringLiteral(" ou no site da Sefaz autorizadora"));
    } else {
        portal(QStringLiteral("rllConsulta"), 76, kPortalConsulta);
        portal(QStringLiteral("rllEndereco"), 86, kPortalEndereco);
        portal(QStringLiteral("rllSefaz"), 96, QStringLiteral("ou no site da Sefaz Autorizadora"));
    }
    // The contingency data's 36 digits at about the key's module width, so both keep their quiet zones.
    const double larguraFS = std::round(larguraBarras * 0.84);
    auto* fs = b->Adicionar<rl::TCodigoBarras>(QStringLiteral("rlbCodigoBarrasFS"),
                                               {kx + (kw - larguraFS) / 2, 76, larguraFS, 30});
    centrado(fs);
    fs->visivel = false;
    // The situation text begins at 108, just below the contingency bars, which end at 106, so both
    // can print.
    rl::TRotulo* situacao = Rotulo(b, QStringLiteral("rllSituacao"), {xb, 108, larguraBarras, 20}, {}, 10, true, Cen);
    situacao->ancora = TAncora::Centro;
    situacao->vertical = rl::TAlinhamentoVertical::Centro;

    // The emitter block has no title column: its rows start at the left edge.
    const double grade = m_xGrade;
    m_xGrade = 0;
    // The weights are the real widths and add up to W, so the divider of this row falls exactly on
    // kx, in line with the left edge of the key box above.
    LinhaGrade(b, h,
               {{QStringLiteral("rllNatOperacao"), QStringLiteral("NATUREZA DA OPERAÇÃO"), kx},
                {QStringLiteral("rllProtocolo"), kProtocoloAutorizacao, kw, Cen}});
    LinhaGrade(b, h + m_alt,
               {{QStringLiteral("rllInscricaoEstadual"), QStringLiteral("INSCRIÇÃO ESTADUAL"), 250},
                {QStringLiteral("rllInscrEstSubst"), QStringLiteral("INSC. ESTADUAL DO SUBST. TRIBUTÁRIO"), 250},
                {QStringLiteral("rllCNPJ"), m_paisagem ? QStringLiteral("CNPJ") : QStringLiteral("CNPJ / CPF"),
                 W - 500}});
    m_xGrade = grade;
}

void TfrlDANFeRLRetrato::ConstruirDestinatario()
{
    rl::TBanda* b = rlbDestinatario = NovaCaixa(TTipoBanda::Titulo, QStringLiteral("rlbDestinatario"),
                                                QStringLiteral("DESTINATÁRIO / REMETENTE"),
                                                QStringLiteral("DESTINATÁRIO\r\n/ REMETENTE"), 3);
    const double y = InicioLinhas();
    // Each of the three rows ends in a cell of weight 112, out of a total of 752, so the date and
    // time boxes line up at the right edge.
    LinhaGrade(b, y,
               {{QStringLiteral("rllDestNome"), QStringLiteral("NOME / RAZÃO SOCIAL"), 480},
                {QStringLiteral("rllDestCNPJ"), QStringLiteral("CNPJ / CPF"), 160, Cen},
                {QStringLiteral("rllEmissao"), QStringLiteral("DATA DA EMISSÃO"), 112, Cen}});
    LinhaGrade(b, y + m_alt,
               {{QStringLiteral("rllDestEndereco"), QStringLiteral("ENDEREÇO"), 380},
                {QStringLiteral("rllDestBairro"), QStringLiteral("BAIRRO / DISTRITO"), 180},
                {QStringLiteral("rllDestCEP"), QStringLiteral("CEP"), 80, Cen},
                {QStringLiteral("rllSaida"), QStringLiteral("DATA SAÍDA / ENTRADA"), 112, Cen}});
    LinhaGrade(b, y + 2 * m_alt,
               {{QStringLiteral("rllDestCidade"), QStringLiteral("MUNICÍPIO"), 300},
                {QStringLiteral("rllDestFone"), QStringLiteral("FONE / FAX"), 130, Cen},
                {QStringLiteral("rllDestUF"), QStringLiteral("UF"), 40, Cen},
                {QStringLiteral("rllDestIE"), QStringLiteral("INSCRIÇÃO ESTADUAL"), 170, Cen},
                {QStringLiteral("rllHoraSaida"), QStringLiteral("HORA DA SAÍDA"), 112, Cen}});
}

void TfrlDANFeRLRetrato::ConstruirLocal(const QString& nome, const QString& titulo, const QString& vertical,
                                        const QString& prefixo)
{
    rl::TBanda* b = NovaCaixa(TTipoBanda::Titulo, nome, titulo, vertical, 3);
    (prefixo == QLatin1String("Ret") ? rlbRetirada : rlbEntrega) = b;
    // In landscape the tag 703 is outside the value rule of AplicarFontes, so these fields keep
    // the size and weight they are built with. The previous tag is put back at the end for the
    // blocks that follow.
    const int tagValor = m_valorTag;
    m_valorTag = 703; // the places keep the portrait's value tag in both layouts
    const double y = InicioLinhas();
    const QString p = QStringLiteral("rll") + prefixo;
    LinhaGrade(b, y,
               {{p + QStringLiteral("Nome"), QStringLiteral("NOME / RAZÃO SOCIAL"), 480},
                {p + QStringLiteral("CNPJ"), QStringLiteral("CNPJ / CPF"), 160, Cen},
                {p + QStringLiteral("IE"), QStringLiteral("INSCRIÇÃO ESTADUAL"), 112, Cen}});
    LinhaGrade(b, y + m_alt,
               {{p + QStringLiteral("Endereco"), QStringLiteral("ENDEREÇO"), 472},
                {p + QStringLiteral("Bairro"), QStringLiteral("BAIRRO / DISTRITO"), 200},
                {p + QStringLiteral("CEP"), QStringLiteral("CEP"), 80, Cen}});
    LinhaGrade(b, y + 2 * m_alt,
               {{p + QStringLiteral("Cidade"), QStringLiteral("MUNICÍPIO"), 472},
                {p + QStringLiteral("UF"), QStringLiteral("UF"), 60, Cen},
                {p + QStringLiteral("Fone"), QStringLiteral("TELEFONE / FAX"), 220, Cen}});
    m_valorTag = tagValor;
}

void TfrlDANFeRLRetrato::ConstruirFatura()
{
    rl::TBanda* b = rlbFatura = NovaCaixa(TTipoBanda::Titulo, QStringLiteral("rlbFatura"), QStringLiteral("FATURA"),
                                          QStringLiteral("FATURA"), 1);
    // The first cell has no caption because Fatura writes a statement there, such as the form of
    // payment, instead of a value. The four others hold the invoice's number and amounts.
    LinhaGrade(b, InicioLinhas(),
               {{QStringLiteral("rllFatura"), {}, 190},
                {QStringLiteral("rllFatNum"), QStringLiteral("NÚMERO"), 140},
                {QStringLiteral("rllFatValorOriginal"), QStringLiteral("VALOR ORIGINAL"), 140, Dir},
                {QStringLiteral("rllFatValorDesconto"), QStringLiteral("VALOR DESCONTO"), 140, Dir},
                {QStringLiteral("rllFatValorLiquido"), QStringLiteral("VALOR LÍQUIDO"), 142, Dir}});
}

void TfrlDANFeRLRetrato::ConstruirImposto()
{
    const TNFe& n = *fpNFe;
    rl::TBanda* b = rlbImposto =
        NovaCaixa(TTipoBanda::Titulo, QStringLiteral("rlbImposto"), QStringLiteral("CÁLCULO DO IMPOSTO"),
                  QStringLiteral("CÁLCULO\r\nDO IMPOSTO"), 2);
    const double y = InicioLinhas();
    const double disponivel = W - m_xGrade;
    // The approximate tax cell exists only when the note has such a total and the option asks for
    // the normal form. The decision is made while building, because it changes the width of the
    // whole row.
    const bool tributos = n.Total.ICMSTot.vTotTrib > 0 && fpDANFe->ImprimeTributos == trbNormal;
    const QString stBase =
        m_paisagem ? QStringLiteral("BASE CÁLC. ICMS SUBSTITUIÇÃO") : QStringLiteral("BASE CÁLC. ICMS SUBST.");
    const QString stValor =
        m_paisagem ? QStringLiteral("VALOR DO ICMS SUBSTITUIÇÃO") : QStringLiteral("VALOR DO ICMS SUBST.");
    std::vector<TCelula> linha1;
    // The cells get narrower to make room for a fifth one. For a portrait row of 752, four cells
    // of 143 leave 180 for the products' total; five of 115 leave 177.
    const double larg = tributos ? (m_paisagem ? 151 : 115) : (m_paisagem ? 189 : 143);
    linha1.push_back({QStringLiteral("rllBaseICMS"), QStringLiteral("BASE DE CÁLCULO DO ICMS"), larg, Dir});
    linha1.push_back({QStringLiteral("rllValorICMS"), QStringLiteral("VALOR DO ICMS"), larg, Dir});
    linha1.push_back({QStringLiteral("rllBaseICMSST"), stBase, larg, Dir});
    linha1.push_back({QStringLiteral("rllValorICMSST"), stValor, larg, Dir});
    if (tributos)
        linha1.push_back({QStringLiteral("rllTotalTributos"),
                          m_paisagem ? QStringLiteral("VALOR APROXIMADO DOS TRIBUTOS")
                                     : QStringLiteral("VALOR APROX. DOS TRIBUTOS"),
                          larg, Dir});
    const double usado = larg * double(linha1.size());
    // The last weight is the remaining width, so the weights add up to the row's real width and
    // the fixed widths above are used without scaling.
    linha1.push_back({QStringLiteral("rllValorProdutos"), QStringLiteral("VALOR TOTAL DOS PRODUTOS"),
                      disponivel - usado, Dir});
    LinhaGrade(b, y, linha1);
    LinhaGrade(b, y + m_alt,
               {{QStringLiteral("rllValorFrete"), QStringLiteral("VALOR DO FRETE"), 1, Dir},
                {QStringLiteral("rllValorSeguro"), QStringLiteral("VALOR DO SEGURO"), 1, Dir},
                {QStringLiteral("rllDescontos"), QStringLiteral("DESCONTO"), 1, Dir},
                {QStringLiteral("rllAcessorias"), m_paisagem ? QStringLiteral("OUTRAS DESPESAS ACESSÓRIAS")
                                                             : QStringLiteral("OUTRAS DESP. ACESS."),
                 1, Dir},
                {QStringLiteral("rllValorIPI"), QStringLiteral("VALOR DO IPI"), 1, Dir},
                {QStringLiteral("rllValorNF"), QStringLiteral("VALOR TOTAL DA NOTA"), 1, Dir}});
}

void TfrlDANFeRLRetrato::ConstruirTransporte()
{
    rl::TBanda* b = rlbTransportadora = NovaCaixa(TTipoBanda::Titulo, QStringLiteral("rlbTransportadora"),
                                                  QStringLiteral("TRANSPORTADOR / VOLUMES TRANSPORTADOS"),
                                                  QStringLiteral("TRANSPORTADOR\r\nVOL. TRANSP."), 3);
    const double y = InicioLinhas();
    LinhaGrade(b, y,
               {{QStringLiteral("rllTransNome"), QStringLiteral("RAZÃO SOCIAL"), 260},
                {QStringLiteral("rllTransModFrete"), QStringLiteral("FRETE POR CONTA"), 140},
                {QStringLiteral("rllTransCodigoANTT"), QStringLiteral("CÓDIGO ANTT"), 80, Cen},
                {QStringLiteral("rllTransPlaca"), QStringLiteral("PLACA DO VEÍCULO"), 80, Cen},
                {QStringLiteral("rllTransUFPlaca"), QStringLiteral("UF"), 30, Cen},
                {QStringLiteral("rllTransCNPJ"), QStringLiteral("CNPJ / CPF"), 162, Cen}});
    LinhaGrade(b, y + m_alt,
               {{QStringLiteral("rllTransEndereco"), QStringLiteral("ENDEREÇO"), 370},
                {QStringLiteral("rllTransCidade"), QStringLiteral("MUNICÍPIO"), 190},
                {QStringLiteral("rllTransUF"), QStringLiteral("UF"), 30, Cen},
                {QStringLiteral("rllTransIE"), QStringLiteral("INSCRIÇÃO ESTADUAL"), 162, Cen}});
    // Only the row for the first volume is built here. Transporte copies these labels for further
    // volumes and stretches the frames.
    LinhaGrade(b, y + 2 * m_alt,
               {{QStringLiteral("rllTransQTDE"), QStringLiteral("QUANTIDADE"), 80, Dir},
                {QStringLiteral("rllTransEspecie"), QStringLiteral("ESPÉCIE"), 140},
                {QStringLiteral("rllTransMarca"), QStringLiteral("MARCA"), 140},
                {QStringLiteral("rllTransNumeracao"), QStringLiteral("NUMERAÇÃO"), 120},
                {QStringLiteral("rllTransPesoBruto"), QStringLiteral("PESO BRUTO"), 136, Dir},
                {QStringLiteral("rllTransPesoLiq"), QStringLiteral("PESO LÍQUIDO"), 136, Dir}});
}

void TfrlDANFeRLRetrato::ConstruirItens()
{
    // The two notice bands are column headers placed before the item header, so when visible they
    // push the items down instead of covering them.
    rlbCancelada = RLNFe.AdicionarBanda(TTipoBanda::CabecalhoColuna, QStringLiteral("rlbCancelada"), 30);
    rl::TRotulo* marca = Rotulo(rlbCancelada, QStringLiteral("rllCancelada"), {0, 3, W, 24}, {}, 14, true, Cen);
    marca->fundo = QColor(0xC0, 0xC0, 0xC0);
    marca->vertical = rl::TAlinhamentoVertical::Centro;
    marca->ancora = TAncora::Esticar;

    rlbAvisoContingencia =
        RLNFe.AdicionarBanda(TTipoBanda::CabecalhoColuna, QStringLiteral("rlbAvisoContingencia"), 24);
    // The wording is the general one; DadosCabecalho replaces it for the DPEC form.
    Rotulo(rlbAvisoContingencia, QStringLiteral("rllContingencia"), {0, 1, W, 11},
           QStringLiteral("DANFE em Contingência - Impresso em decorrência de problemas técnicos"), 8, true, Cen)
        ->ancora = TAncora::Esticar;
    Rotulo(rlbAvisoContingencia, QStringLiteral("rllDadosContingencia"), {0, 12, W, 10}, kDadosContingencia, 7,
           false, Cen)
        ->ancora = TAncora::Esticar;

    rlbCabecalhoItens = RLNFe.AdicionarBanda(TTipoBanda::CabecalhoColuna, QStringLiteral("rlbCabecalhoItens"), 36);
    Rotulo(rlbCabecalhoItens, QStringLiteral("rllTituloItens"), {0, 1, W, 10},
           QStringLiteral("DADOS DO PRODUTO / SERVIÇOS"), 7, true, Esq, 30);
    rl::TRetangulo* fundo = Quadro(rlbCabecalhoItens, QStringLiteral("rlsFundoItens"), {0, 12, W, 24});
    fundo->preenchimento = fpCorDestaqueProdutos;
    fundo->ancora = TAncora::Esticar;

    subItens = RLNFe.AdicionarBanda(TTipoBanda::SubDetalhe, QStringLiteral("subItens"), 0);
    // Record numbers start at 1 while m_item is zero-based. With three items, records 1 to 3 set
    // m_item to 0 to 2, and record 4 returns false and ends the list.
    subItens->Registro = [this](int registro) {
        m_item = registro - 1;
        return registro <= m_qtdItens;
    };
    rlbItens = subItens->AdicionarFilha(TTipoBanda::Detalhe, QStringLiteral("rlbItens"), m_alturaItem);
    rlbItens->crescer = true;
    // This callback also fills the text of the additional information band below, which is why the
    // item band has to come first among the two children.
    rlbItens->AntesDeImprimir = [this](bool&) { PreencherItem(); };
    rl::TRetangulo* sombra = Quadro(rlbItens, QStringLiteral("rlsFundoItem"), {0, 0, W, m_alturaItem}, 0);
    sombra->preenchimento = fpCorDestaqueProdutos;
    sombra->esticarComBanda = true;
    sombra->ancora = TAncora::Esticar;
    // The shading stays hidden until PreencherItem turns it on for alternate lines.
    sombra->visivel = false;

    rlbObsItem = subItens->AdicionarFilha(TTipoBanda::Detalhe, QStringLiteral("rlbObsItem"), m_alturaItem);
    rlbObsItem->crescer = true;
    // Reads the text PreencherItem has just stored for the same item. The band is skipped when the
    // text is empty or when the option does not ask for a separate line.
    rlbObsItem->AntesDeImprimir = [this](bool& imprimir) {
        const QString texto = C<rl::TMemo>(QStringLiteral("rlmObsItem"))->texto;
        imprimir = !texto.isEmpty() && fpDANFe->ExibeInforAdicProduto == infSeparadamente;
    };
    // The columns need both item bands and the item header band, so they are laid out only after
    // these three exist.
    ColunasItens();

    rlbContinuacaoInformacoesComplementares =
        RLNFe.AdicionarBanda(TTipoBanda::Sumario, QStringLiteral("rlbContinuacaoInformacoesComplementares"), 28);
    rl::TBanda* c = rlbContinuacaoInformacoesComplementares;
    c->crescer = true;
    Rotulo(c, QStringLiteral("rllContinuacao"), {0, 2, W, 10},
           QStringLiteral("CONTINUAÇÃO DAS INFORMAÇÕES COMPLEMENTARES"), 7, true, Esq, 30);
    rl::TRetangulo* q = Quadro(c, QStringLiteral("rlsContinuacao"), {0, 13, W, 15});
    q->esticarComBanda = true;
    q->ancora = TAncora::Esticar;
    rl::TMemo* m = Memo(c, QStringLiteral("rlmContinuacao"), {3, 14, W - 6, 13}, {}, 8, false, Esq, 20);
    m->crescer = true;
    m->ancora = TAncora::Esticar;
    // Decided when the band is about to print, since the page is not known earlier. If the items
    // ended on page 1 and the option does not allow the continuation there, it moves to a new
    // page.
    c->AntesDeImprimir = [this, c](bool&) {
        c->novaPagina = RLNFe.PaginaAtual() == 1 && !fpDANFe->ImprimeContinuacaoDadosAdicionaisPrimeiraPagina;
    };
}

void TfrlDANFeRLRetrato::ConstruirRodape()
{
    // The service tax row and the additional information are page footers. ControlePagina hides
    // both after the first page, which leaves their room to the items.
    rl::TBanda* b = rlbISSQN = NovaCaixa(TTipoBanda::RodapePagina, QStringLiteral("rlbISSQN"),
                                         QStringLiteral("CÁLCULO DO ISSQN"), QStringLiteral("ISSQN"), 1);
    LinhaGrade(b, InicioLinhas(),
               {{QStringLiteral("rllISSQNInscricao"), QStringLiteral("INSCRIÇÃO MUNICIPAL"), 1, Cen},
                {QStringLiteral("rllISSQNValorServicos"), QStringLiteral("VALOR TOTAL DOS SERVIÇOS"), 1, Dir},
                {QStringLiteral("rllISSQNBaseCalculo"), QStringLiteral("BASE DE CÁLCULO DO ISSQN"), 1, Dir},
                {QStringLiteral("rllISSQNValorISSQN"), QStringLiteral("VALOR DO ISSQN"), 1, Dir}});

    const double y0 = InicioLinhas();
    const double caixa = 132;
    b = rlbDadosAdicionais = NovaCaixa(TTipoBanda::RodapePagina, QStringLiteral("rlbDadosAdicionais"),
                                       QStringLiteral("DADOS ADICIONAIS"), QStringLiteral("DADOS\r\nADICIONAIS"), 0);
    // The height is the title, a box of 132 and 12 more for the user and system line under it. The
    // block was created with no rows, so its vertical title has to be fitted again.
    b->altura = y0 + caixa + 12;
    AjustarTituloCaixa(b);
    const double x0 = m_xGrade;
    // In landscape the complementary information takes 62 percent of the row, and the box reserved
    // for the tax office takes the rest.
    const double largInfo = m_paisagem ? std::round((W - x0) * 0.62) : 462;
    rl::TRetangulo* q1 = Quadro(b, QStringLiteral("rlsInfComplementares"), {x0, y0, largInfo, caixa});
    q1->esticarComBanda = true;
    Rotulo(b, QStringLiteral("rllInfComplementares"), {x0 + 2, y0 + 1, 200, 8},
           QStringLiteral("INFORMAÇÕES COMPLEMENTARES"), 5, false, Esq, 10);
    // This width and height decide how much text fits: DadosAdicionais wraps by the width and
    // counts lines by the height. A change to this rectangle moves the point where the
    // continuation begins.
    rl::TMemo* memo = Memo(b, QStringLiteral("rlmDadosAdicionais"), {x0 + 2, y0 + 10, largInfo - 4, 120}, {}, 8,
                           false, Esq, 20);
    memo->linhasInteiras = true;
    rl::TRetangulo* q2 = Quadro(b, QStringLiteral("rlsReservadoFisco"), {x0 + largInfo, y0, W - x0 - largInfo, caixa});
    q2->esticarComBanda = true;
    q2->ancora = TAncora::Esticar;
    Rotulo(b, QStringLiteral("rllReservadoFisco"), {x0 + largInfo + 2, y0 + 1, 150, 8},
           QStringLiteral("RESERVADO AO FISCO"), 5, false, Esq, 10);
    Memo(b, QStringLiteral("rlmReservadoFisco"), {x0 + largInfo + 2, y0 + 10, W - x0 - largInfo - 4, 120}, {}, 7)
        ->ancora = TAncora::Esticar;
    // A grey notice placed across the middle of the information box, hidden unless AplicarMarcas
    // has something to say.
    rl::TRotulo* homologacao =
        Rotulo(b, QStringLiteral("rllHomologacao"), {x0, y0 + 58, largInfo, 16}, {}, 9, true, Cen);
    homologacao->fonte.cor = QColor(0x60, 0x60, 0x60);
    homologacao->visivel = false;
    rl::TRotulo* usuario = Rotulo(b, QStringLiteral("rllUsuario"), {0, y0 + caixa + 1, W / 2, 10}, {}, 6);
    // Tied to the bottom of the band, so that the line moves down when the additional information
    // is allowed to grow.
    usuario->naBase = true;
    rl::TRotulo* sistema =
        Rotulo(b, QStringLiteral("rllSistema"), {W / 2, y0 + caixa + 1, W / 2, 10}, {}, 6, false, Dir);
    sistema->naBase = true;
    sistema->ancora = TAncora::Direita;

    // An overlay band with no effect on the flow of the others. Its position is not set here,
    // because ControlePagina works it out for each page.
    rlbMarcaDagua = RLNFe.AdicionarBanda(TTipoBanda::Sobreposta, QStringLiteral("rlbMarcaDagua"), 300);
    rlbMarcaDagua->largura = 400;
    auto* marca = rlbMarcaDagua->Adicionar<rl::TImagem>(QStringLiteral("rliMarcaDagua"), {0, 0, 400, 300});
    marca->proporcional = true;
    Registrar(marca);
}

// ---- items ----------------------------------------------------------------------------------------------------

void TfrlDANFeRLRetrato::ColunasItens()
{
    const TVUVuNFeDANFeRL& d = *fpDANFe;
    const TNFe& n = *fpNFe;
    // The discount column depends on the option and on the note's total discount, so the widths
    // are worked out again for each note.
    const bool desconto = d.ImprimirDescAcrescNoItem(n.Total.ICMSTot.vDesc);
    // Issuers under these two tax regimes get the double caption, since their items may carry
    // either kind of code.
    const bool simples = n.Emit.CRT == crtSimplesNacional || n.Emit.CRT == crtMEI;
    const QString cst = simples ? QStringLiteral("CSOSN\r\n/ CST") : QStringLiteral("CST");
    m_colunas.clear();
    // Right-hand columns, fixed widths, left to right.
    std::vector<TColuna> direita;
    if (m_paisagem) {
        direita = {{QStringLiteral("NCM"), QStringLiteral("NCM / SH"), 44, Cen},
                   {QStringLiteral("CST"), cst, 24, Cen},
                   {QStringLiteral("CFOP"), QStringLiteral("CFOP"), 26, Cen},
                   {QStringLiteral("Unidade"), QStringLiteral("UNID."), 26, Cen},
                   {QStringLiteral("Qtde"), {}, 51, Dir},
                   {QStringLiteral("ValorUnit"), {}, 62, Dir},
                   {QStringLiteral("ValorTotal"), {}, 43, Dir},
                   {QStringLiteral("Desconto"), {}, 46, Dir},
                   {QStringLiteral("BaseICMS"), QStringLiteral("BASE\r\nCÁLC. ICMS"), 52, Dir},
                   {QStringLiteral("ValorICMS"), QStringLiteral("VALOR\r\nI.C.M.S."), 46, Dir},
                   {QStringLiteral("BaseICMSST"), QStringLiteral("BASE CALC\r\nICMS S.T."), 52, Dir},
                   {QStringLiteral("ValorICMSST"), QStringLiteral("VALOR\r\nICMS S.T."), 46, Dir},
                   {QStringLiteral("ValorIPI"), QStringLiteral("VALOR\r\nI.P.I."), 44, Dir},
                   {QStringLiteral("AliqICMS"), QStringLiteral("ICMS"), 28, Dir},
                   {QStringLiteral("AliqIPI"), QStringLiteral("IPI"), 28, Dir}};
    } else {
        direita = {{QStringLiteral("NCM"), QStringLiteral("NCM/SH"), 44, Cen},
                   {QStringLiteral("CST"), cst, 24, Cen},
                   {QStringLiteral("CFOP"), QStringLiteral("CFOP"), 24, Cen},
                   {QStringLiteral("Unidade"), QStringLiteral("UN"), 24, Cen},
                   {QStringLiteral("Qtde"), {}, 45, Dir},
                   {QStringLiteral("ValorUnit"), {}, 50, Dir},
                   {QStringLiteral("ValorTotal"), {}, 52, Dir},
                   {QStringLiteral("Desconto"), QStringLiteral("DESCONTO"), 45, Dir},
                   {QStringLiteral("BaseICMS"), QStringLiteral("B.CÁLC.\r\nICMS"), 48, Dir},
                   {QStringLiteral("ValorICMS"), QStringLiteral("VALOR\r\nICMS"), 42, Dir},
                   {QStringLiteral("ValorIPI"), QStringLiteral("VALOR\r\nIPI"), 38, Dir},
                   {QStringLiteral("AliqICMS"), QStringLiteral("ALÍQ.\r\nICMS"), 28, Dir},
                   {QStringLiteral("AliqIPI"), QStringLiteral("ALÍQ.\r\nIPI"), 28, Dir}};
    }
    // The id must be one of those listed above, because the search result is used directly. The
    // reference points into the list, so a change made through it changes the column itself.
    const auto coluna = [&direita](const QString& id) -> TColuna& {
        return *std::find_if(direita.begin(), direita.end(), [&id](const TColuna& c) { return c.id == id; });
    };
    if (!desconto) {
        // The discount's room goes to quantity, unit value and total.
        TColuna& q = coluna(QStringLiteral("Qtde"));
        TColuna& u = coluna(QStringLiteral("ValorUnit"));
        TColuna& t = coluna(QStringLiteral("ValorTotal"));
        TColuna& dc = coluna(QStringLiteral("Desconto"));
        // Shares the four widths among three columns, with 12 extra for the total. Portrait: 45 +
        // 50 + 52 + 45 - 12 = 180, so quantity and unit value get 60 each and the total gets 72,
        // which again adds up to 192. The description therefore keeps its width with or without
        // the discount.
        const double espaco = q.largura + u.largura + t.largura + dc.largura - 12;
        q.largura = std::round(espaco / 3);
        u.largura = std::round(espaco / 3);
        t.largura = espaco - q.largura - u.largura + 12;
        // The column stays in the list with no width, so that lookups by id still find it; the
        // drawing loop below skips it.
        dc.visivel = false;
        dc.largura = 0;
    }
    TColuna& q = coluna(QStringLiteral("Qtde"));
    // Captions are chosen after the widths are final. In portrait with the discount column the
    // quantity is 45 wide and gets the short caption; without that column it is 60 and gets the
    // long one.
    q.titulo = q.largura < 48 ? QStringLiteral("QUANT.") : QStringLiteral("QUANTIDADE");
    TColuna& u = coluna(QStringLiteral("ValorUnit"));
    u.titulo = u.largura < 62 ? QStringLiteral("VALOR\r\nUNITÁRIO") : QStringLiteral("VALOR UNITÁRIO");
    TColuna& t = coluna(QStringLiteral("ValorTotal"));
    TColuna& dc = coluna(QStringLiteral("Desconto"));
    if (m_paisagem) {
        // Each column shows its own value: the total (net with ImprimeTotalLiquido) and the discount (a value or
        // a percentage).
        t.titulo = d.ImprimeTotalLiquido ? QStringLiteral("VALOR\r\nLÍQUIDO") : QStringLiteral("VALOR\r\nTOTAL");
        dc.titulo = (d.ImprimeDescPorPercentual ? QStringLiteral("PERC.(%)") : QStringLiteral("VALOR")) +
                    QStringLiteral("\r\nDESCONTO");
    } else {
        t.titulo = t.largura < 53 ? QStringLiteral("VALOR\r\nTOTAL") : QStringLiteral("VALOR TOTAL");
    }
    // The fixed columns add up to 492 in portrait and 618 in landscape. What they leave, less the
    // code and EAN columns, goes to the description.
    double larguraDireita = 0;
    for (const TColuna& c : direita)
        larguraDireita += c.largura;

    // Left-hand columns: code, EAN (landscape), description taking what remains.
    const double cod = d.LarguraCodProd;
    double x = 0;
    // References to the code and description columns are kept below while the right-hand ones are appended.
    m_colunas.reserve(3 + direita.size());
    m_colunas.push_back({QStringLiteral("CodProd"), {}, cod, Esq, x});
    x += cod;
    if (m_paisagem && d.ExibeEAN()) {
        m_colunas.push_back({QStringLiteral("EAN"), QStringLiteral("EAN"), 70, Cen, x});
        x += 70;
    }
    // With W at 750 and a code column of 54, a portrait description starts at 54 and is 750 - 492
    // - 54 = 204 wide.
    const double inicioDireita = W - larguraDireita;
    m_colunas.push_back({QStringLiteral("Descricao"), {}, inicioDireita - x, Esq, x});
    TColuna& codigo = m_colunas.front();
    codigo.titulo =
        cod < 114 ? QStringLiteral("CÓDIGO DO PROD. / SERV.") : QStringLiteral("CÓDIGO DO PRODUTO / SERVIÇO");
    TColuna& descricao = m_colunas.back();
    descricao.titulo = descricao.largura < 73 ? QStringLiteral("DESCR. PROD. / SERV.")
                                               : QStringLiteral("DESCRIÇÃO DO PRODUTO / SERVIÇO");
    double xd = inicioDireita;
    for (TColuna& c : direita) {
        // The right-hand positions can be set only now, when the widths are final and the place
        // where the group starts is known.
        c.x = xd;
        xd += c.largura;
        m_colunas.push_back(c);
    }

    // Header captions and the item line's cells and dividers.
    rl::TBanda* h = rlbCabecalhoItens;
    Quadro(h, QStringLiteral("rlsCabecalhoItens"), {0, 12, W, 24})->ancora = TAncora::Esticar;
    if (m_paisagem) {
        // A common caption spans the two rate columns, with a line at 23 below it. Their own
        // captions start at 24 and the divider between them at 23, so that it does not cross the
        // common caption.
        const TColuna& aliq = coluna(QStringLiteral("AliqICMS"));
        rl::TRotulo* r = Rotulo(h, QStringLiteral("rllAliquotas"), {aliq.x, 13, W - aliq.x, 10},
                                QStringLiteral("ALÍQUOTAS"), 5, false, Cen, 10);
        r->ancora = TAncora::Direita;
        Linha(h, QStringLiteral("rliAliquotas"), {aliq.x, 23, W - aliq.x, 0})->ancora = TAncora::Direita;
    }
    for (const TColuna& c : m_colunas) {
        // A hidden column gets no caption, cell or divider.
        if (!c.visivel)
            continue;
        const bool esquerda = c.id == QLatin1String("CodProd") || c.id == QLatin1String("EAN");
        const bool flexivel = c.id == QLatin1String("Descricao");
        // Code and EAN stay at the left, the description stretches and the other columns follow
        // the right edge. On a narrower page the description alone gives up the width.
        const TAncora ancora = esquerda ? TAncora::Esquerda : flexivel ? TAncora::Esticar : TAncora::Direita;
        QRectF rt(c.x + 1, 15, c.largura - 2, 20);
        // A code column up to 90 wide gets room for two caption lines, a wider one a single line
        // placed lower. The description does the same with a limit of 128.
        if (c.id == QLatin1String("CodProd"))
            rt = c.largura <= 90 ? QRectF(c.x + 1, 14, c.largura - 2, 14) : QRectF(c.x + 1, 18, c.largura - 2, 7);
        else if (flexivel)
            rt = c.largura <= 128 ? QRectF(c.x + 1, 14, c.largura - 2, 14) : QRectF(c.x + 1, 18, c.largura - 2, 7);
        else if (m_paisagem && (c.id == QLatin1String("AliqICMS") || c.id == QLatin1String("AliqIPI")))
            rt = QRectF(c.x + 1, 24, c.largura - 2, 10);
        rl::TMemo* titulo = Memo(h, QStringLiteral("rllTit") + c.id, rt, c.titulo, 5, false, Cen, 10);
        titulo->ancora = ancora;
        if (c.id == QLatin1String("CST") && m_paisagem)
            titulo->fonte.tamanho = simples ? 4 : 5;
        // A divider on a column's left edge follows the panel the column is in.
        const TAncora ancoraDivisor = esquerda || flexivel ? TAncora::Esquerda : TAncora::Direita;
        // The first column has no divider, because the left border drawn further down already
        // stands there.
        if (c.x > 0) {
            const double topo = m_paisagem && c.id == QLatin1String("AliqIPI") ? 23 : 12;
            Linha(h, QStringLiteral("rliTit") + c.id, {c.x, topo, 0, 36 - topo})->ancora = ancoraDivisor;
        }

        // The cell's name is a fixed prefix plus the column's id, and PreencherItem writes through
        // the same names. An id changed here must change there too. The cell grows with its text,
        // and the dividers stretch with the band to match.
        rl::TMemo* celula = Memo(rlbItens, QStringLiteral("rlm") + c.id,
                                 {c.x + 2, 1, c.largura - 4, m_alturaItem - 1}, {}, 7, false, c.alinhamento, 705);
        celula->crescer = true;
        celula->ancora = ancora;
        if (c.x > 0) {
            rl::TLinha* l = Linha(rlbItens, QStringLiteral("rliItem") + c.id, {c.x, 0, 0, m_alturaItem}, 0.5);
            l->esticarComBanda = true;
            l->ancora = ancoraDivisor;
        }
    }
    // Both item bands draw their own side borders and base line, so the table stays closed whether
    // or not an item has its separate information line.
    for (rl::TBanda* b : {rlbItens, rlbObsItem}) {
        rl::TLinha* e = Linha(b, QStringLiteral("rliBordaEsq") + b->nome, {0, 0, 0, b->altura});
        e->esticarComBanda = true;
        rl::TLinha* dr = Linha(b, QStringLiteral("rliBordaDir") + b->nome, {W, 0, 0, b->altura});
        dr->esticarComBanda = true;
        dr->ancora = TAncora::Direita;
        rl::TLinha* base = Linha(b, QStringLiteral("rliBase") + b->nome, {0, b->altura, W, 0}, 0.5);
        base->naBase = true;
        base->ancora = TAncora::Esticar;
    }
    // The information starts under the description and runs to the right edge, across the value
    // columns.
    rl::TMemo* obs = Memo(rlbObsItem, QStringLiteral("rlmObsItem"),
                          {descricao.x + 2, 1, W - descricao.x - 4, m_alturaItem - 1}, {}, 7);
    obs->crescer = true;
    obs->ancora = TAncora::Esticar;
}

void TfrlDANFeRLRetrato::PreencherItem()
{
    TVUVuNFeDANFeRL& d = *fpDANFe;
    const TNFe& n = *fpNFe;
    // There is nothing to fill when the index points at no item; the cells are then left as they
    // were.
    const TDetCollectionItem* atual = Item(m_item);
    if (!atual)
        return;
    const TDetCollectionItem& det = *atual;
    const TProd& p = det.Prod;
    const TICMS& icms = det.Imposto.ICMS;
    const auto celula = [this](const QString& id, const QString& texto) { Texto(QStringLiteral("rlm") + id, texto); };

    // Landscape prints the plain product code, since the EAN may have its own column there.
    // Portrait has no such column and lets the options combine both codes.
    celula(QStringLiteral("CodProd"), m_paisagem ? p.cProd : d.TextoCodigoProduto(p.cEAN, p.cProd));
    celula(QStringLiteral("EAN"), p.cEAN);
    celula(QStringLiteral("Descricao"), d.TextoDescricaoItem(n, m_item));
    QString obs = det.infAdProd.trimmed();
    // A configured break mark inside the text becomes a real line break. An empty mark is skipped,
    // because replacing an empty string would match between the characters.
    const QString quebra = d.QuebraLinhaConfigurada();
    if (!quebra.isEmpty())
        obs.replace(quebra, QStringLiteral("\r\n"));
    Texto(QStringLiteral("rlmObsItem"), obs);
    celula(QStringLiteral("NCM"), p.NCM);
    const QString situacao = OrigToStr(icms.orig) + d.TextoCodigoSituacao(n.Emit.CRT, icms.CSOSN, icms.CST);
    // In portrait an item with a service list code prints no tax situation; landscape prints it in
    // either case.
    celula(QStringLiteral("CST"), !m_paisagem && !det.Imposto.ISSQN.cListServ.isEmpty() ? QString() : situacao);
    celula(QStringLiteral("CFOP"), p.CFOP);

    QString unidade;
    QString quantidade;
    QString valorUnitario;
    // Unit, quantity and unit value are chosen together, so that a line does not mix the
    // commercial quantity with the taxable price.
    switch (d.ImprimeValor) {
    case iuComercial:
        unidade = p.uCom;
        quantidade = d.FormatarQuantidade(p.qCom);
        valorUnitario = d.FormatarValorUnitario(p.vUnCom);
        break;
    case iuTributavel:
        unidade = p.uTrib;
        quantidade = d.FormatarQuantidade(p.qTrib);
        valorUnitario = d.FormatarValorUnitario(p.vUnTrib);
        break;
    case iuComercialETributavel:
        // Two lines are printed only when the units differ. With the same unit on both sides, the
        // commercial values alone are shown and the row stays low.
        if (p.uCom != p.uTrib) {
            unidade = d.TextoDuasLinhas(p.uCom, p.uTrib);
            quantidade = d.TextoQuantidades(p.qCom, p.qTrib);
            valorUnitario = d.TextoValoresUnitarios(p.vUnCom, p.vUnTrib);
        } else {
            unidade = p.uCom;
            quantidade = d.FormatarQuantidade(p.qCom);
            valorUnitario = d.FormatarValorUnitario(p.vUnCom);
        }
        break;
    }
    celula(QStringLiteral("Unidade"), unidade);
    celula(QStringLiteral("Qtde"), quantidade);
    celula(QStringLiteral("ValorUnit"), valorUnitario);

    const double descontoItem = d.ValorDescontoItem(p.qCom, p.vUnCom, p.vDesc);
    // Landscape may show a net total and the discount as a value or a percentage, by the options.
    // Portrait prints the item's gross total and discount amount as the note holds them, and has
    // no columns for the tax substitution.
    if (m_paisagem) {
        celula(QStringLiteral("ValorTotal"), d.TextoValorTotal(p.vProd, p.vDesc));
        celula(QStringLiteral("Desconto"), Dec(descontoItem));
        celula(QStringLiteral("BaseICMSST"), Dec(icms.vBCST));
        celula(QStringLiteral("ValorICMSST"), Dec(icms.vICMSST));
    } else {
        celula(QStringLiteral("ValorTotal"), Dec(p.vProd));
        celula(QStringLiteral("Desconto"), Dec(p.vDesc));
    }
    celula(QStringLiteral("BaseICMS"), Dec(icms.vBC));
    celula(QStringLiteral("ValorICMS"), Dec(icms.vICMS));
    celula(QStringLiteral("ValorIPI"), Dec(det.Imposto.IPI.vIPI));
    celula(QStringLiteral("AliqICMS"), Dec(icms.pICMS));
    celula(QStringLiteral("AliqIPI"), Dec(det.Imposto.IPI.pIPI));
    // The index is zero-based, so the shaded lines are the second, the fourth and so on. The call
    // runs for each item, which also clears the shading left by the one before.
    Mostrar(QStringLiteral("rlsFundoItem"), d.AlternaCoresProdutos && m_item % 2 == 1);
}

// ---- marks and header -------------------------------------------------------------------------------------------

void TfrlDANFeRLRetrato::AplicarMarcas()
{
    // Turns the note's status and emission form into the situation text, the protocol caption and
    // the grey band. It runs before DadosCabecalho, which may still change the protocol caption
    // and show it again for some contingency forms.
    const TNFe& n = *fpNFe;
    const int cStat = n.procNFe.cStat;
    const TdfeTipoEmissao tpEmis = n.Ide.tpEmis;
    const auto marca = [this](const QString& texto) {
        Texto(QStringLiteral("rllCancelada"), texto);
        rlbCancelada->visivel = true;
    };
    // Checked apart from the status below, so a cancelled test note carries both notices.
    if (n.Ide.tpAmb == taHomologacao) {
        Texto(QStringLiteral("rllHomologacao"), QStringLiteral("AMBIENTE DE HOMOLOGAÇÃO - NF-E SEM VALOR FISCAL"));
        Mostrar(QStringLiteral("rllHomologacao"), true);
    }
    const QString tituloProtocolo = QStringLiteral("rllProtocolo_T");
    // The cancelled state known to the report wins over the status in the note, which may still
    // say authorised; hence the early return.
    if (fpDANFe->Cancelada()) {
        marca(QStringLiteral("NF-e CANCELADA"));
        Texto(QStringLiteral("rllSituacao"), QStringLiteral("NF-e CANCELADA"));
        Texto(tituloProtocolo, QStringLiteral("PROTOCOLO DE HOMOLOGAÇÃO DE CANCELAMENTO"));
        return;
    }
    // A note with no status under normal or SCAN emission is taken as not sent, so the protocol
    // box is emptied. Other emission forms without a status go to the next branch, as they print
    // before an answer exists.
    if (cStat <= 0 && (tpEmis == teNormal || tpEmis == teSCAN)) {
        Texto(QStringLiteral("rllSituacao"), QStringLiteral("NF-E NÃO ENVIADA PARA SEFAZ"));
        Mostrar(tituloProtocolo, false);
        Mostrar(QStringLiteral("rllProtocolo"), false);
        if (!m_paisagem) {
            // This replaces the test environment notice when both apply, since they share one
            // label.
            Texto(QStringLiteral("rllHomologacao"), QStringLiteral("NF-e NÃO PROTOCOLADA NA SEFAZ - SEM VALOR FISCAL"));
            Mostrar(QStringLiteral("rllHomologacao"), true);
        }
    } else if (cStat <= 0) {
        Texto(QStringLiteral("rllSituacao"), {});
        Texto(tituloProtocolo, kProtocoloAutorizacao);
    } else if (cStat == 100) {
        // An authorised note needs no situation text, so the space under the key stays clear.
        Mostrar(QStringLiteral("rllSituacao"), false);
        Texto(tituloProtocolo, kProtocoloAutorizacao);
    } else if (Em(cStat, {101, 135, 151, 155})) {
        Texto(QStringLiteral("rllSituacao"), QStringLiteral("NF-e CANCELADA"));
        Texto(tituloProtocolo, QStringLiteral("PROTOCOLO DE HOMOLOGAÇÃO DE CANCELAMENTO"));
        // The grey band is for portrait only in this branch; landscape shows the cancellation in
        // the situation text alone.
        if (!m_paisagem)
            marca(QStringLiteral("NF-e CANCELADA"));
    } else if (Em(cStat, {110, 205, 301, 302})) {
        Texto(QStringLiteral("rllSituacao"), QStringLiteral("NF-e DENEGADA"));
        Texto(tituloProtocolo, QStringLiteral("PROTOCOLO DE DENEGAÇÃO DE USO"));
        marca(QStringLiteral("NF-e DENEGADA"));
    } else {
        // For a status not listed above, the reason received with it is shown and the protocol box
        // is hidden.
        Texto(QStringLiteral("rllSituacao"), n.procNFe.xMotivo);
        Mostrar(tituloProtocolo, false);
        Mostrar(QStringLiteral("rllProtocolo"), false);
    }
}

void TfrlDANFeRLRetrato::DadosCabecalho()
{
    // Fills the header and the stub, and settles what is shown by emission form. It comes after
    // AplicarMarcas on purpose: a protocol hidden there stays hidden unless the form-based cases
    // below show it again.
    TVUVuNFeDANFeRL& d = *fpDANFe;
    const TNFe& n = *fpNFe;
    const QString chave = SomenteDigitos(n.infNFe.Id);

    // 1.1 Key and its barcode; the key's text shrinks until it fits its box.
    auto* textoChave = C<rl::TRotulo>(QStringLiteral("rllChave"));
    textoChave->texto = FormatarChaveAcesso(chave);
    // Keeps 5 units free on each side and stops at size 4, so the loop ends even when the text
    // cannot fit.
    while (textoChave->LarguraTexto() > textoChave->ret.width() - 10 && textoChave->fonte.tamanho > 4)
        --textoChave->fonte.tamanho;
    C<rl::TCodigoBarras>(QStringLiteral("rlbCodigoBarras"))->dados = chave;

    // 1.2 Number and series.
    const QString numero = QStringLiteral("Nº ") + d.NumeroDocumento(n.Ide.nNF);
    // Landscape prints the series as it is, portrait fills it to three digits: 1 gives 1 or 001.
    const QString serie = QStringLiteral("SÉRIE ") +
                          (m_paisagem ? QString::number(n.Ide.serie) : FormatarComZeros(n.Ide.serie, 3));
    for (const QString& nome : {QStringLiteral("rllNumNF0"), QStringLiteral("rllNumNF1")})
        Texto(nome, numero);
    for (const QString& nome : {QStringLiteral("rllSERIE0"), QStringLiteral("rllSERIE1")})
        Texto(nome, serie);

    // 1.3 Nature, entry or exit, dates.
    Texto(QStringLiteral("rllNatOperacao"), n.Ide.natOp);
    Texto(QStringLiteral("rllEntradaSaida"), TpNFToStr(n.Ide.tpNF));
    Texto(QStringLiteral("rllEmissao"), FormatarDataBR(n.Ide.dEmi));
    Texto(QStringLiteral("rllSaida"), FormatarDataBR(n.Ide.dSaiEnt));
    QString hora;
    // Notes before version 3.00 keep the exit time in a field of its own; later ones carry it in
    // the exit date. Midnight is read as no time given, and the box stays blank.
    if (n.infNFe.versao < 3.00) {
        if (n.Ide.hSaiEnt.isValid() && n.Ide.hSaiEnt.time() != QTime(0, 0))
            hora = n.Ide.hSaiEnt.time().toString(QStringLiteral("HH:mm:ss"));
    } else if (n.Ide.dSaiEnt.isValid() && n.Ide.dSaiEnt.time() != QTime(0, 0)) {
        hora = n.Ide.dSaiEnt.time().toString(QStringLiteral("HH:mm:ss"));
    }
    Texto(QStringLiteral("rllHoraSaida"), hora);

    // 1.4 Contingency barcode, band and portal lines.
    const TdfeTipoEmissao tpEmis = n.Ide.tpEmis;
    const bool formulario = tpEmis == teContingencia || tpEmis == teFSDA;
    Mostrar(QStringLiteral("rlbCodigoBarrasFS"), formulario);
    // A first setting for the forms other than normal; the DPEC case below narrows it to notes
    // that have no protocol yet.
    rlbAvisoContingencia->visivel = tpEmis != teNormal;

    // 1.5 By the emission form.
    const auto protocoloDaNota = [&n]() {
        // The receipt time follows the number only when it is valid, so a note without an answer
        // gives an empty text.
        QString t = n.procNFe.nProt;
        if (n.procNFe.dhRecbto.isValid())
            t += QLatin1Char(' ') + FormatarDataHoraBR(n.procNFe.dhRecbto);
        return t;
    };
    // The third line is shown only when three are asked for, and landscape turns it off again
    // after the switch, because its second line already names that site.
    const auto portal = [this](bool visivel, int linhas) {
        Mostrar(QStringLiteral("rllConsulta"), visivel);
        Mostrar(QStringLiteral("rllEndereco"), visivel);
        Mostrar(QStringLiteral("rllSefaz"), visivel && linhas > 2);
    };
    switch (tpEmis) {
    case teContingencia:
    case teFSDA: {
        // The security form has no protocol to show at this point, so the box is given to the
        // contingency data, as digits here and as bars under the key. AplicarMarcas may have
        // hidden the box, hence the two calls to show it.
        Texto(QStringLiteral("rllProtocolo_T"), QStringLiteral("DADOS DA NF-E"));
        Mostrar(QStringLiteral("rllProtocolo_T"), true);
        Mostrar(QStringLiteral("rllProtocolo"), true);
        const QString dados = GerarChaveContingencia(n);
        C<rl::TCodigoBarras>(QStringLiteral("rlbCodigoBarrasFS"))->dados = dados;
        Texto(QStringLiteral("rllProtocolo"), FormatarChaveAcesso(dados));
        break;
    }
    case teDPEC:
        portal(true, 2);
        // Once the note has its own protocol the notice is no longer needed, and the box goes back
        // to the normal number. Until then it shows the registration number set in the report.
        rlbAvisoContingencia->visivel = n.procNFe.nProt.isEmpty();
        Texto(QStringLiteral("rllContingencia"),
              QStringLiteral(
                  "DANFE impresso em contingência - DPEC regularmente recebida pela Receita Federal do Brasil"));
        if (n.procNFe.nProt.isEmpty()) {
            Texto(QStringLiteral("rllProtocolo_T"), QStringLiteral("NÚMERO DE REGISTRO DO EPEC"));
            Texto(QStringLiteral("rllProtocolo"), d.Protocolo);
        } else {
            Texto(QStringLiteral("rllProtocolo"), protocoloDaNota());
        }
        break;
    case teNormal:
    case teSCAN:
    case teSVCAN:
    case teSVCRS:
    case teSVCSP:
        // The portal lines appear only for a note that has a status.
        portal(n.procNFe.cStat > 0, 3);
        // A protocol set in the report has priority over the one in the note. For an unsent note
        // the text is written too, but the label stays hidden by AplicarMarcas.
        Texto(QStringLiteral("rllProtocolo"), !d.Protocolo.isEmpty() ? d.Protocolo : protocoloDaNota());
        break;
    // This form leaves the protocol text and the portal lines as they were built: blank and
    // hidden.
    case teOffLine:
        break;
    }
    if (m_paisagem)
        Mostrar(QStringLiteral("rllSefaz"), false);

    // 1.6 Entry into contingency.
    if (n.Ide.dhCont.isValid() && !n.Ide.xJust.isEmpty())
        Texto(QStringLiteral("rllDadosContingencia"), QStringLiteral("Data / Hora da entrada em contingência: ") +
                                                          FormatarDataHoraBR(n.Ide.dhCont) +
                                                          QStringLiteral(" Motivo contingência: ") + n.Ide.xJust);

    // The bar stub copies the key's barcode and the received-from text.
    if (auto* barras = C<rl::TCodigoBarras>(QStringLiteral("rlbCodigoBarrasRecibo")))
        barras->dados = chave;
    Texto(QStringLiteral("rllNumNFBarra"), numero);
    Texto(QStringLiteral("rllSerieBarra"), serie);
}

QString TfrlDANFeRLRetrato::Endereco(const QString& xLgr, const QString& nro, const QString& xCpl) const
{
    // A number that is blank or 0 is left out. "Rua A", "10", "Sala 2" gives "Rua A, 10 Sala 2";
    // with "0" as the number it gives "Rua A Sala 2".
    QString r = xLgr.trimmed();
    if (nro.trimmed() != QLatin1String("0") && !nro.trimmed().isEmpty())
        r += QStringLiteral(", ") + nro.trimmed();
    if (!xCpl.trimmed().isEmpty())
        r += QLatin1Char(' ') + xCpl.trimmed();
    return r;
}

void TfrlDANFeRLRetrato::Emitente()
{
    TVUVuNFeDANFeRL& d = *fpDANFe;
    const TNFe& n = *fpNFe;
    const TEmit& e = n.Emit;
    Texto(QStringLiteral("rlmEmitente"), d.TextoNomeEmitente(e.xNome, e.xFant));
    const TEndereco& a = e.EnderEmit;
    QStringList linhas;
    // The address goes out as one long line and the memo wraps it. Site and e-mail are added only
    // when configured, so no blank lines appear.
    linhas << Endereco(a.xLgr, a.nro, a.xCpl) + QStringLiteral(" - ") + a.xBairro.trimmed() +
                  (m_paisagem ? QStringLiteral(" CEP:") : QStringLiteral(" - CEP:")) + FormatarCEP(a.CEP) +
                  QStringLiteral(" - ") + a.xMun + QStringLiteral(" - ") + a.UF;
    linhas << QStringLiteral("TEL: ") + FormatarFone(a.fone);
    if (!d.Site.isEmpty())
        linhas << d.Site;
    if (!d.Email.isEmpty())
        linhas << d.Email;
    Texto(QStringLiteral("rlmEndereco"), linhas.join(QStringLiteral("\r\n")));
    Texto(QStringLiteral("rllInscricaoEstadual"), e.IE);
    Texto(QStringLiteral("rllInscrEstSubst"), e.IEST);
    Texto(QStringLiteral("rllCNPJ"), FormatarCNPJCPF(e.CNPJCPF));
    // The constant is copied first, so it keeps its mark for the next note.
    m_textoRecebemos = QString(kRecebemos).replace(QStringLiteral("%s"), e.xNome);
    Texto(QStringLiteral("rllRecebemos"), m_textoRecebemos);
    Texto(QStringLiteral("rllRecebemosBarra"), m_textoRecebemos);
}

void TfrlDANFeRLRetrato::Destinatario()
{
    const TDest& dest = fpNFe->Dest;
    const TEndereco& a = dest.EnderDest;
    Texto(QStringLiteral("rllDestNome"), dest.xNome);
    // A foreign identification takes the place of the tax number and is printed without
    // formatting.
    Texto(QStringLiteral("rllDestCNPJ"),
          !dest.idEstrangeiro.isEmpty() ? dest.idEstrangeiro : FormatarCNPJCPF(dest.CNPJCPF));
    Texto(QStringLiteral("rllDestEndereco"), Endereco(a.xLgr, a.nro, a.xCpl));
    Texto(QStringLiteral("rllDestBairro"), a.xBairro);
    Texto(QStringLiteral("rllDestCEP"), FormatarCEP(a.CEP));
    Texto(QStringLiteral("rllDestCidade"), a.xMun);
    Texto(QStringLiteral("rllDestUF"), a.UF);
    Texto(QStringLiteral("rllDestFone"), FormatarFone(a.fone));
    Texto(QStringLiteral("rllDestIE"), dest.IE);
}

void TfrlDANFeRLRetrato::Locais()
{
    const auto local = [this](rl::TBanda* b, const TLocal& l, const QString& prefixo) {
        // The street decides whether the block is shown: a place without one is taken as not
        // given. The labels are filled in either case.
        b->visivel = !l.xLgr.isEmpty();
        const QString p = QStringLiteral("rll") + prefixo;
        Texto(p + QStringLiteral("Nome"), l.xNome);
        Texto(p + QStringLiteral("CNPJ"), FormatarCNPJCPF(l.CNPJCPF));
        Texto(p + QStringLiteral("IE"), l.IE);
        QString endereco = l.xLgr.trimmed();
        if (l.nro.trimmed() != QLatin1String("0") && !l.nro.trimmed().isEmpty())
            endereco += QStringLiteral(", ") + l.nro.trimmed();
        // The complement is joined with a dash here, unlike in Endereco, which joins it with a
        // space.
        if (!l.xCpl.trimmed().isEmpty())
            endereco += QStringLiteral(" - ") + l.xCpl.trimmed();
        Texto(p + QStringLiteral("Endereco"), endereco);
        Texto(p + QStringLiteral("Bairro"), l.xBairro);
        Texto(p + QStringLiteral("CEP"), FormatarCEP(l.CEP));
        Texto(p + QStringLiteral("Cidade"), l.xMun);
        Texto(p + QStringLiteral("UF"), l.UF);
        Texto(p + QStringLiteral("Fone"), FormatarFone(l.fone));
    };
    local(rlbRetirada, fpNFe->Retirada, QStringLiteral("Ret"));
    local(rlbEntrega, fpNFe->Entrega, QStringLiteral("Ent"));
}

void TfrlDANFeRLRetrato::Fatura()
{
    const TNFe& n = *fpNFe;
    const TFat& f = n.Cobr.Fat;
    bool mostrar = fpDANFe->ExibeCampoFatura;
    // From version 4.00 the payment form is no longer read from this field, so the box shows a
    // fixed heading and needs an invoice number. In earlier versions, cash and term notes show the
    // box even without a number, and only the other forms require one.
    if (n.infNFe.versao >= 4.00) {
        Texto(QStringLiteral("rllFatura_T"), {});
        Texto(QStringLiteral("rllFatura"), QStringLiteral("DADOS DA FATURA"));
        mostrar = mostrar && !f.nFat.isEmpty();
    } else {
        switch (n.Ide.indPag) {
        case ipVista:
            Texto(QStringLiteral("rllFatura"), m_paisagem ? QStringLiteral("PAGAMENTO À VISTA")
                                                          : QStringLiteral("PAGAMENTO A VISTA"));
            break;
        case ipPrazo:
            Texto(QStringLiteral("rllFatura"), QStringLiteral("PAGAMENTO A PRAZO"));
            break;
        default:
            Texto(QStringLiteral("rllFatura"), QStringLiteral("OUTROS"));
            mostrar = mostrar && !f.nFat.isEmpty();
            break;
        }
    }
    rlbFatura->visivel = mostrar;
    // Without an invoice number the amounts and their captions are blanked too, so that zeros are
    // not printed for an invoice that does not exist.
    const bool temFatura = !f.nFat.isEmpty();
    const QStringList nomes{QStringLiteral("rllFatNum"), QStringLiteral("rllFatValorOriginal"),
                            QStringLiteral("rllFatValorDesconto"), QStringLiteral("rllFatValorLiquido")};
    const QStringList valores{f.nFat, Dec(f.vOrig), Dec(f.vDesc), Dec(f.vLiq)};
    for (int i = 0; i < nomes.size(); ++i) {
        Texto(nomes[i], temFatura ? valores[i] : QString());
        if (!temFatura)
            Texto(nomes[i] + QStringLiteral("_T"), {});
    }
}

void TfrlDANFeRLRetrato::GradeDeSlots(rl::TBanda* b, const QString& prefixo, const QStringList& titulos,
                                      const std::vector<QStringList>& valores, const QString& tituloCurto,
                                      const QString& tituloLongo)
{
    // Fills a block with small entries side by side, five a row in landscape and four in portrait.
    // It accepts two or three titles, as the shares below exist only for those, and each entry
    // must bring one text per title.
    const int porLinha = m_paisagem ? 5 : 4;
    const int total = int(valores.size());
    // Landscape: the vertical title is the short one while fewer than six slots are filled.
    if (m_paisagem)
        Texto(QStringLiteral("rllTitulo") + b->nome, total < 6 ? tituloCurto : tituloLongo);
    // Rounds up, with at least one row so that an empty block still has a valid frame. Five
    // entries in portrait give (5 + 3) / 4 = 2 rows; eleven in landscape give (11 + 4) / 5 = 3.
    const int linhas = std::max(1, (total + porLinha - 1) / porLinha);
    const double passo = m_paisagem ? 12 : 13;
    // The first row includes the captions, so it takes 27, and each further one adds only its
    // step. Two portrait rows give 27 + 13 = 40, plus 17 for the title above: a band of 57.
    const double alturaQuadro = linhas == 1 ? 27 : 27 + passo * (linhas - 1);
    const double topo = m_paisagem ? 0 : 17;
    b->altura = topo + alturaQuadro + (m_paisagem ? 1 : 0);
    AjustarTituloCaixa(b);
    const double x0 = m_xGrade;
    const double largura = (W - x0) / porLinha;
    Quadro(b, prefixo + QStringLiteral("Quadro"), {x0, topo, W - x0, alturaQuadro})->ancora = TAncora::Esticar;
    // Each sub-column's share of a slot.
    const std::vector<double> partes = titulos.size() == 3 ? std::vector<double>{0.40, 0.28, 0.32}
                                                           : std::vector<double>{0.60, 0.40};
    // Dividers and captions are drawn for the full row, even where fewer entries exist, so the
    // table looks complete.
    for (int c = 0; c < porLinha; ++c) {
        const double xs = x0 + c * largura;
        if (c > 0)
            Linha(b, prefixo + QStringLiteral("Divisor") + QString::number(c), {xs, topo, 0, alturaQuadro});
        double xp = xs;
        for (int t = 0; t < titulos.size(); ++t) {
            const double w = largura * partes[size_t(t)];
            Rotulo(b, prefixo + QStringLiteral("Tit") + QString::number(c) + QLatin1Char('_') + QString::number(t),
                   {xp + 2, topo + 1, w - 4, 8}, titulos[t], 5, false, t == 0 ? Esq : Dir, 10);
            xp += w;
        }
    }
    for (int i = 0; i < total; ++i) {
        // Entries run left to right, then down. The fifth in portrait has index 4: row 1, column
        // 0, at a height of 17 + 13 + 13 = 43.
        const int linha = i / porLinha;
        const int c = i % porLinha;
        double xp = x0 + c * largura;
        const double y = topo + 13 + passo * linha;
        for (int t = 0; t < titulos.size(); ++t) {
            const double w = largura * partes[size_t(t)];
            Rotulo(b, prefixo + QString::number(i + 1) + QLatin1Char('_') + QString::number(t), {xp + 2, y, w - 4, 11},
                   valores[size_t(i)][t], 7, false, t == 0 ? Esq : Dir, m_valorTag);
            xp += w;
        }
    }
}

void TfrlDANFeRLRetrato::Duplicatas()
{
    const TNFe& n = *fpNFe;
    // The grid is built even when the block stays hidden. The option and the presence of
    // instalments must both hold for it to show.
    rlbDuplicatas->visivel = n.Cobr.Dup.Count() > 0 && fpDANFe->ExibeCampoDuplicata;
    std::vector<QStringList> valores;
    // The order of the three texts must match the titles passed below: number, due date, amount.
    for (const TDupCollectionItem& d : n.Cobr.Dup)
        valores.push_back({d.nDup, FormatarDataBR(d.dVenc), Dec(d.vDup)});
    GradeDeSlots(rlbDuplicatas, QStringLiteral("rllDup"),
                 {QStringLiteral("Nº DUPLICATA"), QStringLiteral("VENC."), QStringLiteral("VALOR")}, valores,
                 QStringLiteral("DUPL"), QStringLiteral("DUPLICATA"));
}

void TfrlDANFeRLRetrato::Pagamentos()
{
    const TNFe& n = *fpNFe;
    // Shown only when the option asks for the payment box and the note lists payments.
    rlbPagamento->visivel = fpDANFe->ExibeCampoDePagamento == eipQuadro && n.pag.Count() > 0;
    std::vector<QStringList> valores;
    for (const TpagCollectionItem& p : n.pag)
        valores.push_back({TPagToDescricao(p.tPag, p.xPag), Dec(p.vPag)});
    GradeDeSlots(rlbPagamento, QStringLiteral("rllPag"), {QStringLiteral("DESCRIÇÃO"), QStringLiteral("VALOR")},
                 valores, QStringLiteral("PAGT"), QStringLiteral("PAGAMENTO"));
}

void TfrlDANFeRLRetrato::Imposto()
{
    const TICMSTot& t = fpNFe->Total.ICMSTot;
    // Only copies totals into the row's labels. Each name has to match the one given to its cell
    // in ConstruirImposto.
    Texto(QStringLiteral("rllBaseICMS"), Dec(t.vBC));
    Texto(QStringLiteral("rllValorICMS"), Dec(t.vICMS));
    Texto(QStringLiteral("rllBaseICMSST"), Dec(t.vBCST));
    Texto(QStringLiteral("rllValorICMSST"), Dec(t.vST));
    Texto(QStringLiteral("rllTotalTributos"), Dec(t.vTotTrib));
    Texto(QStringLiteral("rllValorProdutos"), Dec(t.vProd));
    Texto(QStringLiteral("rllValorFrete"), Dec(t.vFrete));
    Texto(QStringLiteral("rllValorSeguro"), Dec(t.vSeg));
    Texto(QStringLiteral("rllDescontos"), Dec(t.vDesc));
    Texto(QStringLiteral("rllAcessorias"), Dec(t.vOutro));
    Texto(QStringLiteral("rllValorIPI"), Dec(t.vIPI));
    Texto(QStringLiteral("rllValorNF"), Dec(t.vNF));
}

void TfrlDANFeRLRetrato::ISSQN()
{
    const TISSQNtot& t = fpNFe->Total.ISSQNtot;
    const double soma = double(t.vServ) + double(t.vBC) + double(t.vISS);
    // The option forces the block. Otherwise it needs an amount above zero and a municipal
    // registration for the issuer, so notes for goods alone do not lose the space. ControlePagina
    // only hides it later and does not show it again.
    rlbISSQN->visivel = fpDANFe->ExibeDadosISSQN || (soma > 0 && !fpNFe->Emit.IM.isEmpty());
    Texto(QStringLiteral("rllISSQNInscricao"), fpNFe->Emit.IM);
    Texto(QStringLiteral("rllISSQNValorServicos"), Dec(t.vServ));
    Texto(QStringLiteral("rllISSQNBaseCalculo"), Dec(t.vBC));
    Texto(QStringLiteral("rllISSQNValorISSQN"), Dec(t.vISS));
}

void TfrlDANFeRLRetrato::Transporte()
{
    const TNFe& n = *fpNFe;
    const TTransp& t = n.Transp;
    bool ok = true;
    Texto(QStringLiteral("rllTransModFrete"), ModFreteToDescricao(t.modFrete, DblToVersaoDF(ok, n.infNFe.versao)));
    const QString cnpj = t.Transporta.CNPJCPF.trimmed();
    if (!m_paisagem || !cnpj.isEmpty())
        Texto(QStringLiteral("rllTransCNPJ"), FormatarCNPJCPF(cnpj));
    Texto(QStringLiteral("rllTransNome"), t.Transporta.xNome);
    Texto(QStringLiteral("rllTransIE"), t.Transporta.IE);
    Texto(QStringLiteral("rllTransEndereco"), t.Transporta.xEnder);
    Texto(QStringLiteral("rllTransCidade"), t.Transporta.xMun);
    Texto(QStringLiteral("rllTransUF"), t.Transporta.UF);
    Texto(QStringLiteral("rllTransCodigoANTT"), t.veicTransp.RNTC);
    Texto(QStringLiteral("rllTransPlaca"), t.veicTransp.placa);
    Texto(QStringLiteral("rllTransUFPlaca"), t.veicTransp.UF);

    const QStringList nomes{QStringLiteral("rllTransQTDE"),      QStringLiteral("rllTransEspecie"),
                            QStringLiteral("rllTransMarca"),     QStringLiteral("rllTransNumeracao"),
                            QStringLiteral("rllTransPesoBruto"), QStringLiteral("rllTransPesoLiq")};
    // The six texts must keep the order of the names above. Quantities and weights that are zero
    // become blank instead of printing as zero.
    const auto valores = [](const TVolCollectionItem& v) {
        return QStringList{v.qVol > 0 ? QString::number(v.qVol) : QString(), v.esp, v.marca, v.nVol,
                           v.pesoB > 0 ? Dec(v.pesoB, 3) : QString(), v.pesoL > 0 ? Dec(v.pesoL, 3) : QString()};
    };
    // With no volumes the row built earlier stays empty at its normal height.
    if (t.Vol.Count() == 0)
        return;
    const QStringList primeiro = valores(t.Vol[0]);
    for (int i = 0; i < nomes.size(); ++i)
        Texto(nomes[i], primeiro[i]);
    // Every further volume gets a row of its own under the first, the frames growing with it.
    const double alturaRotulo = 12;
    // Three volumes give two extra rows, at 12 and 24 below the first. The frames and the band
    // then grow by 24.
    const int extras = int(t.Vol.Count()) - 1;
    for (int v = 1; v <= extras; ++v) {
        const QStringList linha = valores(t.Vol[v]);
        for (int i = 0; i < nomes.size(); ++i) {
            const auto* modelo = C<rl::TRotulo>(nomes[i]);
            // Copying the first label keeps its font, already set by AplicarFontes, and its
            // column, so only the name, the text and the height on the page change. The copies for
            // the second volume end in 2.
            auto copia = std::make_unique<rl::TRotulo>(*modelo);
            copia->nome = nomes[i] + QString::number(v + 1);
            copia->texto = linha[i];
            copia->ret.translate(0, alturaRotulo * v);
            // The plain pointer stays valid after the move on the next line, since moving a
            // unique_ptr does not move the control it owns.
            Registrar(copia.get());
            rlbTransportadora->controles.push_back(std::move(copia));
        }
    }
    for (const QString& nome : nomes)
        C(nome + QStringLiteral("_Q"))->ret.setHeight(m_alt + alturaRotulo * extras);
    // The band must grow with the frames, or the next block would overlap the added rows. The
    // vertical title is then fitted to the new height.
    rlbTransportadora->altura += alturaRotulo * extras;
    AjustarTituloCaixa(rlbTransportadora);
}

// ---- fonts and additional information --------------------------------------------------------------------------

void TfrlDANFeRLRetrato::AplicarFontes()
{
    // Goes through the controls already built and sets fonts by name and tag. The tags thus tie
    // this method to the layout code: a control given another tag there changes its size or face
    // here.
    const TFonte& f = fpDANFe->Fonte;
    const bool courier = f.Nome == nfCourierNew;
    const QString face = f.NomeFace();
    // Only labels and memos have a font; frames, lines, images and barcodes give null and are
    // skipped.
    const auto fonteDe = [](rl::TControle* c) -> rl::TFonteTexto* {
        if (auto* r = dynamic_cast<rl::TRotulo*>(c))
            return &r->fonte;
        if (auto* m = dynamic_cast<rl::TMemo*>(c))
            return &m->fonte;
        return nullptr;
    };
    for (const auto& banda : RLNFe.bandas) {
        // The item line and its additional information keep their own fonts.
        if (banda.get() == subItens)
            continue;
        const bool duplicatas = banda.get() == rlbDuplicatas;
        for (const auto& c : banda->controles) {
            rl::TFonteTexto* fonte = fonteDe(c.get());
            if (!fonte)
                continue;
            if (c->nome == QLatin1String("rlmEmitente"))
                fonte->tamanho = f.TamanhoFonteRazaoSocial;
            else if (c->nome == QLatin1String("rlmEndereco"))
                fonte->tamanho = f.TamanhoFonteEndereco > 0 ? f.TamanhoFonteEndereco : 7;
            // Values are tagged 703 in portrait and 70 in landscape, where they also print one
            // size larger: a configured size of 8 stays 8 in portrait and becomes 9 in landscape.
            const bool valor = m_paisagem ? (c->tag == 70 || c->tag == 3) : c->tag == 703;
            const int tamanhoValor = f.TamanhoFonteDemaisCampos + (m_paisagem ? 1 : 0);
            if (valor || (m_paisagem && duplicatas && fonte->tamanho > tamanhoValor)) {
                fonte->negrito = f.Negrito;
                fonte->tamanho = tamanhoValor;
                // Labels of fixed size are narrowed by the configured PDF difference; those that
                // size themselves are left alone.
                if (auto* r = dynamic_cast<rl::TRotulo*>(c.get()); r && !r->autoTamanho)
                    r->ret.setWidth(r->ret.width() - fpAuxDiferencaPDF);
            }
            // Tag 20 marks the complementary information and its continuation. Both take the same
            // size, so the text does not change look from one to the other.
            if (c->tag == 20)
                fonte->tamanho = f.TamanhoFonteInformacoesComplementares;
            if (courier) {
                fonte->nome = face;
                // Courier New has wide characters, so the texts with these tags go one size down,
                // never below 1. A portrait value set to 8 just above ends at 7.
                const bool menor = m_paisagem ? (c->tag == 0 || c->tag == 3)
                                              : (c->tag == 0 || c->tag == 703 || c->tag == 704 || c->tag == 705);
                if (menor)
                    fonte->tamanho = std::max(1, fonte->tamanho - 1);
                if ((!m_paisagem && c->tag == 705) || (m_paisagem && c->tag == 40))
                    c->ret.translate(0, -1);
            } else if (c->tag != 20) {
                // With the other faces, the complementary information keeps the font it was built
                // with; only its size was set above.
                fonte->nome = face;
                if (c->tag == 3)
                    fonte->tamanho = std::max(1, fonte->tamanho - 1);
            }
        }
    }
    if (courier) {
        // The number and the portrait key get a further cut, on top of the one in the loop.
        // Rebuilding the layout for each print keeps these subtractions from piling up.
        auto* numero = C<rl::TRotulo>(QStringLiteral("rllNumNF1"));
        numero->fonte.tamanho -= m_paisagem ? 2 : 3;
        numero->ret.translate(0, 1);
        if (!m_paisagem)
            C<rl::TRotulo>(QStringLiteral("rllChave"))->fonte.tamanho -= 1;
    }
}

void TfrlDANFeRLRetrato::DadosAdicionais()
{
    TVUVuNFeDANFeRL& d = *fpDANFe;
    const TNFe& n = *fpNFe;
    auto* visivel = C<rl::TMemo>(QStringLiteral("rlmDadosAdicionais"));
    auto* continuacao = C<rl::TMemo>(QStringLiteral("rlmContinuacao"));
    // Splits the complementary information between the first-page box and the band after the
    // items. It needs final fonts, and must run before printing, since it also decides whether the
    // continuation band exists on paper.
    const QString texto = d.MontarInformacoesComplementares(n);
    Texto(QStringLiteral("rlmReservadoFisco"), n.procNFe.xMsg);
    // Wraps with the memo's own font and width, so the lines counted here match those that will be
    // printed in the box.
    const std::vector<rl::TLinhaTexto> linhas = rl::QuebrarLinhas(texto, visivel->fonte.Fonte(), visivel->ret.width());
    const double alturaLinha = visivel->AlturaLinha();
    // The small addition keeps a rounding error from losing a line. A box of 120 with lines of 10
    // holds 12.
    const int cabem = int(std::floor((visivel->ret.height() + 0.01) / alturaLinha));
    // An empty text also ends here, so the code below can rely on having at least one line.
    if (d.ExpandirDadosAdicionaisAuto || int(linhas.size()) <= cabem) {
        visivel->texto = texto;
        rlbContinuacaoInformacoesComplementares->visivel = false;
        return;
    }
    // Whole words up to the last line that fits stay in the box; the rest continues after the items.
    const rl::TLinhaTexto& ultima = linhas[size_t(std::max(cabem, 1) - 1)];
    // The cut is a position in the original text, not in the wrapped lines. With 15 lines and room
    // for 12, it falls at the end of the line with index 11.
    const qsizetype corte = ultima.inicio + ultima.tamanho;
    visivel->texto = texto.left(corte);
    qsizetype resto = corte;
    // Spaces and line breaks at the cut are dropped, so the continuation does not open with a
    // blank line or an indent.
    while (resto < texto.size() && (texto[resto] == u' ' || texto[resto] == u'\r' || texto[resto] == u'\n'))
        ++resto;
    continuacao->texto = texto.mid(resto);
    rlbContinuacaoInformacoesComplementares->visivel = true;
}

// ---- page control ---------------------------------------------------------------------------------------------

void TfrlDANFeRLRetrato::ControlePagina(int pagina)
{
    // Runs as each page starts and sets what that page shows. The band visibilities have to be
    // settled before the watermark is placed, because its height on the first page depends on
    // them.
    const bool primeira = pagina == 1;
    if (m_paisagem) {
        rlbCanhotoLateral->visivel = primeira;
        if (primeira) {
            // Only the first page has the side stub, and the indent must be on the side where
            // ConstruirCanhotoLateral put it; otherwise the blocks would print over the strip.
            if (fpDANFe->PosCanhoto == prRodape)
                RLNFe.recuoDireita = m_larguraCanhoto;
            else
                RLNFe.recuoEsquerda = m_larguraCanhoto;
        }
    } else {
        rlbReciboHeader->visivel = primeira && fpDANFe->PosCanhotoLayout == prlPadrao;
        rlbReciboHeaderBarra->visivel = primeira && fpDANFe->PosCanhotoLayout == prlBarra;
        // The cut line follows the stub, except on pre-printed forms, which have their own.
        rlbDivisaoRecibo->visivel = primeira && !fpDANFe->FormularioContinuo;
    }
    if (!primeira) {
        // The footers belong to the first page alone, so later pages give that height to the
        // items.
        rlbISSQN->visivel = false;
        rlbDadosAdicionais->visivel = false;
        // A note without items can still reach a second page through the continued information,
        // and then needs no item header.
        rlbCabecalhoItens->visivel = m_qtdItens > 0;
        Texto(QStringLiteral("rllTituloItens"), QStringLiteral("CONTINUAÇÃO DOS DADOS DO PRODUTO / SERVIÇOS"));
    }
    // The watermark: centred between the item header and the additional information on the first page, 300 from
    // the top on the others.
    rl::TImagem* marca = C<rl::TImagem>(QStringLiteral("rliMarcaDagua"));
    rlbMarcaDagua->visivel = !marca->imagem.isNull();
    // With no image loaded there is nothing to place, so the rest is skipped.
    if (!rlbMarcaDagua->visivel)
        return;
    // Centred over the full usable width, side stub included, as W is not reduced for the first
    // page.
    const double x = RLNFe.margemEsquerda + (W - rlbMarcaDagua->largura) / 2;
    double y = 300;
    if (primeira) {
        // Starts from the page's margins and takes off the visible bands: headers and title blocks
        // from above, footers from below. Hidden bands are left out, since they take no room.
        double topo = RLNFe.margemSuperior;
        double base = RLNFe.pagina.height() - RLNFe.margemInferior;
        for (const auto& b : RLNFe.bandas) {
            if (!b->visivel)
                continue;
            if (b->tipo == TTipoBanda::CabecalhoPagina || b->tipo == TTipoBanda::Titulo ||
                b->tipo == TTipoBanda::CabecalhoColuna)
                topo += b->AlturaFinal();
            else if (b->tipo == TTipoBanda::RodapePagina)
                base -= b->AlturaFinal();
        }
        // Centres the image in the free area. With the area from 460 to 900 and an image of 300,
        // the top is (460 + 900 - 300) / 2 = 530, which leaves 70 above and below.
        y = (topo + base - rlbMarcaDagua->altura) / 2;
    }
    rlbMarcaDagua->posicao = QPointF(x, y);
}

} // namespace tavoren::nfe
