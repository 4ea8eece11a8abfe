/*
 * Lays out and fills the printed page of a number disablement each time its report is prepared.
 * The before-print event runs the steps in a fixed order: margins, usable width, bands and
 * controls, fonts, values. Controls are registered by name while the page is built, and the
 * filling step reaches them only through those names, so a name changed in one place must change
 * in the other. fpDANFe and fpInutNFe must both be set before the report is prepared.
 */
#include "NFeDAInutRLRetrato.h"

#include "NFeDANFeRL.h"
#include "dfe/DFeListaDocumentos.h"

namespace tavoren::nfe {

using rl::TTipoBanda;

TfrmNFeDAInutRLRetrato::TfrmNFeDAInutRLRetrato()
{
    RLNFeInut.titulo = QStringLiteral("Inutilização");
}

void TfrmNFeDAInutRLRetrato::RLNFeInutBeforePrint(bool& imprimir)
{
    imprimir = true;
    // W is read after the margins are applied, and Construir places every box from it, so these
    // three steps keep this order.
    TDFeReportFortes::AplicarMargens(RLNFeInut, *fpDANFe);
    W = RLNFeInut.LarguraUtil();
    Construir();
    const TFonte& f = fpDANFe->Fonte;
    // The configured face replaces the default one set by Construir. Courier New also goes one
    // size down, never below 1: a title of 12 becomes 11, a caption of 5 becomes 4. The reduction
    // is made in place, so it counts on Construir having just made fresh controls.
    for (rl::TControle* c : RLNFeInut.Controles())
        if (rl::TFonteTexto* fonte = Fonte(c)) {
            fonte->nome = f.NomeFace();
            if (f.Nome == nfCourierNew)
                fonte->tamanho = std::max(1, fonte->tamanho - 1);
        }
    Preencher();
}

// The plain name goes to the value label, which starts empty, so Preencher fills a box by the name
// given here; frame and caption get suffixed names. In a box 30 high the caption spans 2 to 11 and
// the value 12 to 28.
void TfrmNFeDAInutRLRetrato::Caixa(rl::TBanda* b, const QString& nome, const QString& titulo, const QRectF& r,
                                   bool negrito)
{
    Quadro(b, nome + QStringLiteral("_Quadro"), r);
    Rotulo(b, nome + QStringLiteral("_Titulo"), {r.x() + 3, r.y() + 2, r.width() - 6, 9}, titulo, 5);
    Rotulo(b, nome, {r.x() + 3, r.y() + 12, r.width() - 6, 16}, {}, 10, negrito);
}

void TfrmNFeDAInutRLRetrato::Construir()
{
    // A second preparation starts from an empty page instead of adding the bands again. The name
    // table is emptied with the bands, since its plain pointers refer to their controls.
    RLNFeInut.bandas.clear();
    m_controles.clear();

    rl::TBanda* b = RLNFeInut.AdicionarBanda(TTipoBanda::Titulo, QStringLiteral("rlb_01_Titulo"), 72);
    Rotulo(b, QStringLiteral("rllTitulo"), {0, 4, W, 20}, QStringLiteral("INUTILIZAÇÃO DE NUMERAÇÃO DA NF-E"), 12, true,
           Cen);
    Rotulo(b, QStringLiteral("rllLinha1"), {0, 30, W, 16},
           QStringLiteral("Não possui valor fiscal, simples representação do fato indicado abaixo."), 10, false, Cen);
    Rotulo(b, QStringLiteral("rllLinha2"), {0, 48, W, 16},
           QStringLiteral("CONSULTE A AUTENTICIDADE NO SITE DA SEFAZ AUTORIZADORA."), 10, false, Cen);

    b = RLNFeInut.AdicionarBanda(TTipoBanda::Titulo, QStringLiteral("rlb_03_Inutilizacao"), 120);
    b->crescer = true;
    Rotulo(b, QStringLiteral("rllTituloInutilizacao"), {0, 4, W, 14}, QStringLiteral("INUTILIZAÇÃO DE NUMERAÇÃO"), 8,
           true);
    // The environment box takes what the fixed boxes of its row leave: 80 + 3 x 100 = 380. With W
    // = 740 it is 360 wide, and the others start at 440, 540 and 640, ending at 740.
    const double resto = W - 380;
    Caixa(b, QStringLiteral("rllOrgao"), QStringLiteral("ORGÃO"), {0, 20, 80, 30});
    Caixa(b, QStringLiteral("rllTipoAmbiente"), QStringLiteral("AMBIENTE"), {80, 20, resto, 30}, true);
    Caixa(b, QStringLiteral("rllAno"), QStringLiteral("ANO"), {80 + resto, 20, 100, 30});
    Caixa(b, QStringLiteral("rllModelo"), QStringLiteral("MODELO"), {180 + resto, 20, 100, 30});
    Caixa(b, QStringLiteral("rllSerie"), QStringLiteral("SÉRIE"), {280 + resto, 20, 100, 30});
    Caixa(b, QStringLiteral("rllNumeracao"), QStringLiteral("NÚMERAÇÃO INUTILIZADA"), {0, 50, 200, 30});
    // Same scheme for the second row: 200 on the left and 260 on the right are fixed, the status
    // takes the rest.
    Caixa(b, QStringLiteral("rllStatus"), QStringLiteral("STATUS"), {200, 50, W - 460, 30});
    Caixa(b, QStringLiteral("rllProtocolo"), QStringLiteral("Nº PROTOCOLO"), {W - 260, 50, 260, 30});
    // A long justification makes the memo grow, the memo makes the band grow, and the frame
    // stretches with the band; all three flags are needed for the frame to enclose the text.
    Quadro(b, QStringLiteral("rllJustificativa_Quadro"), {0, 80, W, 36})->esticarComBanda = true;
    Rotulo(b, QStringLiteral("rllJustificativa_Titulo"), {3, 82, W - 6, 9}, QStringLiteral("JUSTIFICATIVA"), 5);
    Memo(b, QStringLiteral("rllJustificativa"), {3, 93, W - 6, 18}, {}, 10)->crescer = true;

    b = RLNFeInut.AdicionarBanda(TTipoBanda::RodapePagina, QStringLiteral("rlb_07_Rodape"), 18);
    Rotulo(b, QStringLiteral("rllDataHoraImpressao"), {0, 4, W / 2, 12}, {}, 7, false, Esq);
    Rotulo(b, QStringLiteral("rllblSistema"), {W / 2, 4, W / 2, 12}, {}, 7, false, Dir);

    for (rl::TControle* c : RLNFeInut.Controles())
        if (rl::TFonteTexto* fonte = Fonte(c))
            fonte->nome = QStringLiteral("Times New Roman");
}

void TfrmNFeDAInutRLRetrato::Preencher()
{
    const TVUVuNFeDANFeRL& d = *fpDANFe;
    const TRetInutNFe& r = fpInutNFe->RetInutNFe;
    Texto(QStringLiteral("rllOrgao"), QString::number(r.cUF));
    // Every value other than production prints the text without fiscal value.
    Texto(QStringLiteral("rllTipoAmbiente"), r.tpAmb == taProducao ? QStringLiteral("PRODUÇÃO")
                                                                   : QStringLiteral("HOMOLOGAÇÃO - SEM VALOR FISCAL"));
    Texto(QStringLiteral("rllAno"), QString::number(r.ano));
    Texto(QStringLiteral("rllModelo"), QString::number(r.modelo));
    Texto(QStringLiteral("rllSerie"), QString::number(r.serie));
    // A single disabled number still prints as a range, such as "7 a 7".
    Texto(QStringLiteral("rllNumeracao"), QString::number(r.nNFIni) + QStringLiteral(" a ") + QString::number(r.nNFFin));
    Texto(QStringLiteral("rllStatus"), QString::number(r.cStat) + QStringLiteral(" - ") + r.xMotivo);
    Texto(QStringLiteral("rllProtocolo"), r.nProt + QLatin1Char(' ') + FormatarDataHoraBR(r.dhRecbto));
    // The authority's answer carries no justification: the one the disablement was asked with stands in.
    QString justificativa = r.xJust.isEmpty() ? fpInutNFe->xJust : r.xJust;
    const QString quebra = d.QuebraLinhaConfigurada();
    // An empty mark must be skipped, because QString::replace with an empty search text would
    // insert a line break between all characters.
    if (!quebra.isEmpty())
        justificativa.replace(quebra, QStringLiteral("\r\n"));
    Texto(QStringLiteral("rllJustificativa"), justificativa);
    Texto(QStringLiteral("rllDataHoraImpressao"),
          QStringLiteral("DATA E HORA DA IMPRESSÃO: ") + FormatarDataHoraBR(QDateTime::currentDateTime()));

    QString sistema = d.Sistema.trimmed();
    // The separator appears only between two texts: "Loja" and "caixa1" give "Loja - caixa1", the
    // user alone gives "caixa1".
    if (!d.Usuario.isEmpty())
        sistema += (sistema.isEmpty() ? QString() : QStringLiteral(" - ")) + d.Usuario;
    // Nothing to say: this program's own name and release.
    Texto(QStringLiteral("rllblSistema"), sistema.isEmpty() ? dfe::ProgramaEmissor() : sistema);
}

} // namespace tavoren::nfe
