/*
 * Lays out one NF-e on a narrow strip in code and fills it with the note's data. When the report
 * starts, RLNFeBeforePrint measures the usable width into W, has Construir create the bands and
 * their named controls, and then runs the section methods, which find those controls by name and
 * write into them. Items come later: the callback on subItens moves m_item through the note and
 * PreencherItem rewrites one shared set of controls for the current item. Construir therefore has
 * to run before any lookup by name. The label variant uses the same layout with some bands hidden.
 */
#include "DANFeRLSimplificado.h"

#include "NFeDANFeRL.h"
#include "dfe/DFeAuxiliar.h"
#include "dfe/DFeUtil.h"

namespace tavoren::nfe {

using rl::TAlinhamento;
using rl::TTipoBanda;

namespace {


// Used here for money and for the tax percentage, with the default format of FormatarNumeroBR.
// Item quantities and unit prices go through the print component's own formatters instead.
QString Dec(double v)
{
    return dfe::FormatarNumeroBR(v);
}

// The strip is laid out in Times New Roman, its invoice boxes in Arial.
void Times(rl::TControle* c)
{
    // Labels and memos each carry their own fonte member, so the type has to be tested. Lines,
    // frames, images and barcodes match neither cast and are left as they are.
    if (auto* r = dynamic_cast<rl::TRotulo*>(c))
        r->fonte.nome = QStringLiteral("Times New Roman");
    else if (auto* m = dynamic_cast<rl::TMemo*>(c))
        m->fonte.nome = QStringLiteral("Times New Roman");
}

} // namespace

TfrlDANFeRLSimplificado::TfrlDANFeRLSimplificado()
{
    // The width is fixed, while the 500 mm height is a nominal value, because alturaIlimitada lets
    // the strip run on with its content.
    RLNFe.pagina = QSizeF(rl::MmParaUnidades(90), rl::MmParaUnidades(500));
    RLNFe.alturaIlimitada = true;
}

// Runs at the start of each preparation, after Criar has set fpDANFe and fpNFe, which are
// dereferenced here without a test. The order inside matters: margins, width, layout, texts, and
// fonts last.
void TfrlDANFeRLSimplificado::RLNFeBeforePrint(bool& imprimir)
{
    TVUVuNFeDANFeRL& d = *fpDANFe;
    const TNFe& n = *fpNFe;
    imprimir = true;
    RLNFe.titulo = QStringLiteral("NF-e: ") + d.NumeroDocumento(n.Ide.nNF);
    // The margins must be in place before LarguraUtil is read, since W is the width left between
    // them and nearly every rectangle in Construir is derived from it.
    TDFeReportFortes::AplicarMargens(RLNFe, d);
    W = RLNFe.LarguraUtil();
    // Kept in a member because the record callback on subItens reads it later, while the report is
    // running.
    m_qtdItens = int(n.Det.Count());
    Construir();
    // The label swaps the totals band for its own one and drops the item header, the items, the
    // tax line and the closing rule. Fatura and Duplicatas test Etiqueta themselves, as they set
    // the visibility of their bands.
    if (d.Etiqueta) {
        Texto(QStringLiteral("rllTituloDANFE"), QStringLiteral("DANFE Simplificado - Etiqueta"));
        RLb06a_Totais->visivel = false;
        rlb06a_Totais_Etiqueta->visivel = true;
        for (rl::TBanda* b : {rlb05b_Desc_Itens, subItens, RLBand1, RLb06b_Tributos})
            b->visivel = false;
    }
    Chave();
    Emitente();
    DadosGerais();
    Destinatario();
    Fatura();
    Duplicatas();

    const TICMSTot& t = n.Total.ICMSTot;
    // This is the number of item entries, not the sum of their quantities: a note with 3 items of
    // 10 units each prints 3.
    Texto(QStringLiteral("rllQtdeItens"), QString::number(m_qtdItens));
    Texto(QStringLiteral("rllDesconto"), Dec(t.vDesc));
    Texto(QStringLiteral("rllValorTotal"), Dec(t.vNF));
    Texto(QStringLiteral("rllValorTotalEtiqueta"), Dec(t.vNF));
    // The test avoids a division by zero on a note without value, which then shows a percentage of
    // 0. With vTotTrib 31 and vNF 200 the result is 31 * 100 / 200 = 15.5.
    const double percentual = t.vNF > 0 ? double(t.vTotTrib) * 100 / double(t.vNF) : 0;
    Texto(QStringLiteral("rllTributos"), QStringLiteral("Valor aprox. dos tributos: ") + Dec(t.vTotTrib) +
                                             QLatin1Char('(') + Dec(percentual) +
                                             QStringLiteral("%)(Fonte: IBPT)"));
    RLb06b_Tributos->visivel = !d.Etiqueta;
    Texto(QStringLiteral("rlmDadosAdicionais"), n.InfAdic.infCpl);
    // Has to stay after Duplicatas, which adds labels of its own; controls created after this loop
    // would keep their default font. The prefix rllFat covers the title, captions and values of
    // the invoice band, so these are skipped.
    for (rl::TControle* c : RLNFe.Controles())
        if (!c->nome.startsWith(QLatin1String("rllFat")))
            Times(c);
}

// Creates the whole layout with fixed captions and empty value controls. The names given here are
// the keys that the section methods pass to Texto, Mostrar and C, so renaming a control means
// changing both places; Texto ignores a name it does not find, without any error.
void TfrlDANFeRLSimplificado::Construir()
{
    // Bands and name table are emptied together, so that preparing the form again neither doubles
    // the bands nor leaves names that lead to controls of the former layout.
    RLNFe.bandas.clear();
    m_controles.clear();
    rl::TBanda* b = rlb01_Chave = RLNFe.AdicionarBanda(TTipoBanda::Titulo, QStringLiteral("rlb01_Chave"), 104);
    Rotulo(b, QStringLiteral("rllTituloDANFE"), {0, 2, W, 14}, QStringLiteral("DANFE Simplificado da NF-e"), 10, true,
           Cen);
    // Controls added directly through the band have to be registered by hand, or Chave could not
    // find the barcode by name. Rotulo, Memo, Linha and Quadro register what they create.
    Registrar(b->Adicionar<rl::TCodigoBarras>(QStringLiteral("rlbCodigoBarras"), {8, 18, W - 16, 38}));
    Rotulo(b, QStringLiteral("rllTituloChave"), {0, 58, W, 9}, QStringLiteral("CHAVE DE ACESSO"), 6, true, Cen);
    Rotulo(b, QStringLiteral("rllChave"), {0, 67, W, 11}, {}, 7, true, Cen);
    Rotulo(b, QStringLiteral("rllTituloProtocolo"), {0, 79, W, 9}, QStringLiteral("Protocolo de Autorização:"), 6,
           true, Cen);
    Rotulo(b, QStringLiteral("rllProtocolo"), {0, 88, W, 11}, {}, 7, false, Cen);
    Linha(b, QStringLiteral("rliChave"), {0, 102, W, 0});

    b = RLb02_Emitente = RLNFe.AdicionarBanda(TTipoBanda::Titulo, QStringLiteral("RLb02_Emitente"), 80);
    // The band has crescer set as well as the memo inside it, because the emitter's address can
    // wrap to more lines than the 12 units reserved for it. The recipient, item, tax and
    // additional information bands follow the same pattern.
    b->crescer = true;
    auto* logo = b->Adicionar<rl::TImagem>(QStringLiteral("rliLogo"), {2, 2, W - 4, 60});
    logo->proporcional = true;
    Registrar(logo);
    Memo(b, QStringLiteral("rlmEmitente"), {2, 64, W - 4, 12}, {}, 7)->crescer = true;

    b = RLb03_DadosGerais = RLNFe.AdicionarBanda(TTipoBanda::CabecalhoColuna, QStringLiteral("RLb03_DadosGerais"), 54);
    Linha(b, QStringLiteral("rliDadosGerais"), {0, 1, W, 0});
    // This caption is the default; DadosGerais replaces it just for the two contingency types that
    // it tests.
    Rotulo(b, QStringLiteral("rllTipoEmissao"), {0, 3, W, 12}, QStringLiteral("EMISSÃO NORMAL"), 8, true, Cen);
    Rotulo(b, QStringLiteral("rllEntradaSaidaTitulo"), {2, 20, 140, 10}, QStringLiteral("0 - ENTRADA / 1 - SAÍDA"), 7);
    // The frame and the label after it share the same left edge and width, so the centred digit
    // for entry or exit falls in the middle of the box.
    Quadro(b, QStringLiteral("rlsEntradaSaida"), {146, 18, 14, 14});
    Rotulo(b, QStringLiteral("rllEntradaSaida"), {146, 19, 14, 12}, {}, 8, true, Cen);
    Rotulo(b, QStringLiteral("rllNumero"), {2, 32, W - 4, 10}, {}, 7);
    Rotulo(b, QStringLiteral("rllEmissao"), {2, 42, W - 4, 10}, {}, 7);

    b = RLb04_Destinatario =
        RLNFe.AdicionarBanda(TTipoBanda::CabecalhoColuna, QStringLiteral("RLb04_Destinatario"), 38);
    b->crescer = true;
    Linha(b, QStringLiteral("rliDestinatario"), {0, 1, W, 0});
    Rotulo(b, QStringLiteral("rllTituloDestinatario"), {2, 3, 100, 10}, QStringLiteral("DESTINATÁRIO"), 7, true);
    // Starts hidden and empty; Destinatario shows it when there is a warning about the note's
    // status or environment.
    rl::TRotulo* msg = Rotulo(b, QStringLiteral("rllMsgTeste"), {2, 13, W - 4, 10}, {}, 7, true, Cen);
    msg->visivel = false;
    Memo(b, QStringLiteral("rlmDestinatario"), {2, 24, W - 4, 12}, {}, 7)->crescer = true;

    // Item header and two lines per item: number, code and description; then CFOP, CST, quantity, unit and values.
    const double cod = fpDANFe->LarguraCodProd;
    b = rlb05b_Desc_Itens = RLNFe.AdicionarBanda(TTipoBanda::CabecalhoColuna, QStringLiteral("rlb05b_Desc_Itens"), 24);
    Linha(b, QStringLiteral("rliItens1"), {0, 1, W, 0});
    // PreencherItem makes the same test to choose between CSOSN and CST, so the two must change
    // together for the caption to match the printed code.
    const bool simples = fpNFe->Emit.CRT == crtSimplesNacional || fpNFe->Emit.CRT == crtMEI;
    Rotulo(b, QStringLiteral("rllItem"), {2, 2, 20, 9}, QStringLiteral("Item"), 6, true);
    Rotulo(b, QStringLiteral("rllCodigo"), {24, 2, cod, 9}, QStringLiteral("Codigo"), 6, true);
    Rotulo(b, QStringLiteral("rllDescricao"), {24 + cod + 2, 2, W - cod - 28, 9},
           QStringLiteral("Descrição do Produto"), 6, true);
    Rotulo(b, QStringLiteral("rllCfop"), {24, 12, 28, 9}, QStringLiteral("Cfop"), 6, true);
    Rotulo(b, QStringLiteral("rllCST"), {54, 12, 36, 9}, simples ? QStringLiteral("Csosn/Cst") : QStringLiteral("Cst"),
           6, true);
    Rotulo(b, QStringLiteral("rllQtd"), {92, 12, 48, 9}, QStringLiteral("Qtd"), 6, true, Dir);
    Rotulo(b, QStringLiteral("rllUnd"), {144, 12, 26, 9}, QStringLiteral("Und"), 6, true);
    Rotulo(b, QStringLiteral("rllVUnit"), {170, 12, 62, 9}, QStringLiteral("V.Unit. (R$)"), 6, true, Dir);
    // The last column starts at 232 and takes W - 234, so it too ends at W - 2. The columns before
    // it on this line have fixed positions and do not follow W.
    Rotulo(b, QStringLiteral("rllVItem"), {232, 12, W - 234, 9}, QStringLiteral("V.Item (R$)"), 6, true, Dir);
    Linha(b, QStringLiteral("rliItens2"), {0, 23, W, 0});

    // This band has no height of its own. It supplies the record loop, and its child band prints
    // once for each record accepted.
    subItens = RLNFe.AdicionarBanda(TTipoBanda::SubDetalhe, QStringLiteral("subItens"), 0);
    // Records count from 1 and m_item from 0. With two items, records 1 and 2 set m_item to 0 and
    // 1 and return true; record 3 returns false and ends the loop. A note without items is refused
    // at record 1.
    subItens->Registro = [this](int registro) {
        m_item = registro - 1;
        return registro <= m_qtdItens;
    };
    b = rlb05c_Lista_Itens = subItens->AdicionarFilha(TTipoBanda::Detalhe, QStringLiteral("rlb05c_Lista_Itens"), 24);
    b->crescer = true;
    // The item controls exist once, so their texts have to be replaced just before the band
    // prints, after the record callback has moved m_item.
    b->AntesDeImprimir = [this](bool&) { PreencherItem(); };
    Rotulo(b, QStringLiteral("rllItemNum"), {2, 1, 20, 10}, {}, 7);
    Rotulo(b, QStringLiteral("rllItemCodigo"), {24, 1, cod, 10}, {}, 7);
    Memo(b, QStringLiteral("rlmItemDescricao"), {24 + cod + 2, 1, W - cod - 28, 10}, {}, 7)->crescer = true;
    // The description above can grow over several lines. naBase ties this second row to the bottom
    // of the band, so that it moves down with the growth instead of being overprinted.
    const auto segunda = [&](const QString& nome, const QRectF& r, TAlinhamento a) {
        Rotulo(b, nome, r, {}, 7, false, a)->naBase = true;
    };
    segunda(QStringLiteral("rllItemCfop"), {24, 12, 28, 10}, Esq);
    segunda(QStringLiteral("rllItemCST"), {54, 12, 36, 10}, Esq);
    segunda(QStringLiteral("rllItemQtd"), {92, 12, 48, 10}, Dir);
    segunda(QStringLiteral("rllItemUnd"), {144, 12, 26, 10}, Esq);
    segunda(QStringLiteral("rllItemVUnit"), {170, 12, 62, 10}, Dir);
    segunda(QStringLiteral("rllItemVItem"), {232, 12, W - 234, 10}, Dir);

    b = RLb06a_Totais = RLNFe.AdicionarBanda(TTipoBanda::Sumario, QStringLiteral("RLb06a_Totais"), 36);
    // The caption gets the suffix _T and the value keeps the plain name, so Texto called with the
    // plain name changes the value and leaves the caption alone.
    const auto total = [&](const QString& titulo, const QString& nome, double y) {
        Rotulo(b, nome + QStringLiteral("_T"), {2, y, 150, 11}, titulo, 7, true);
        Rotulo(b, nome, {150, y, W - 152, 11}, {}, 7, true, Dir);
    };
    total(QStringLiteral("Qtde Total de Itens"), QStringLiteral("rllQtdeItens"), 1);
    total(QStringLiteral("Desconto"), QStringLiteral("rllDesconto"), 12);
    total(QStringLiteral("Valor Total"), QStringLiteral("rllValorTotal"), 23);

    b = rlb06a_Totais_Etiqueta =
        RLNFe.AdicionarBanda(TTipoBanda::Sumario, QStringLiteral("rlb06a_Totais_Etiqueta"), 16);
    // Hidden unless RLNFeBeforePrint finds Etiqueta set and exchanges it for the normal totals
    // band.
    b->visivel = false;
    Rotulo(b, QStringLiteral("rllValorTotalEtiqueta_T"), {2, 2, 170, 12}, QStringLiteral("VALOR TOTAL DA NOTA FISCAL:"),
           8, true);
    Rotulo(b, QStringLiteral("rllValorTotalEtiqueta"), {170, 2, W - 172, 12}, {}, 8, true, Dir);

    b = rlbFatura = RLNFe.AdicionarBanda(TTipoBanda::Sumario, QStringLiteral("rlbFatura"), 36);
    Rotulo(b, QStringLiteral("rllFaturaTitulo"), {2, 1, W - 4, 10}, QStringLiteral("FATURA"), 7, true);
    // Four equal boxes fill the width inside a margin of 2 on either side. With W = 284, c4 is 70,
    // the boxes start at 2, 72, 142 and 212, and the last one ends at 282. The texts inside are 4
    // narrower than their box to keep clear of its frame.
    const double c4 = (W - 4) / 4;
    const QStringList titulos{QString(), QStringLiteral("NÚMERO"), QStringLiteral("Valor"),
                              QStringLiteral("Valor Liquido")};
    const QStringList nomes{QStringLiteral("rllFatura"), QStringLiteral("rllFatNum"),
                            QStringLiteral("rllFatValorOriginal"), QStringLiteral("rllFatValorLiquido")};
    for (int i = 0; i < 4; ++i) {
        Quadro(b, nomes[i] + QStringLiteral("_Q"), {2 + i * c4, 12, c4, 23});
        Rotulo(b, nomes[i] + QStringLiteral("_T"), {4 + i * c4, 13, c4 - 4, 8}, titulos[i], 5);
        Rotulo(b, nomes[i], {4 + i * c4, 22, c4 - 4, 11}, {}, 6, false, i == 0 ? Esq : Dir);
    }
    Rotulo(b, QStringLiteral("rllFatValorDesconto"), {0, 0, 0, 0}, {}, 6)->visivel = false;

    // Added here to hold its place among the summary bands, but left empty: Duplicatas sets the
    // real height and creates the rows once the number of instalments is known.
    rlbDuplicatas = RLNFe.AdicionarBanda(TTipoBanda::Sumario, QStringLiteral("rlbDuplicatas"), 22);

    b = RLb06b_Tributos = RLNFe.AdicionarBanda(TTipoBanda::Sumario, QStringLiteral("RLb06b_Tributos"), 14);
    b->crescer = true;
    // A memo in spite of its rll prefix, since the tax sentence may need more than one line. Texto
    // accepts labels and memos alike, so callers need not know the difference.
    Memo(b, QStringLiteral("rllTributos"), {2, 2, W - 4, 10}, {}, 7)->crescer = true;

    b = rlbDadosAdicionais = RLNFe.AdicionarBanda(TTipoBanda::Sumario, QStringLiteral("rlbDadosAdicionais"), 26);
    b->crescer = true;
    Rotulo(b, QStringLiteral("rllDadosAdicionais"), {2, 2, W - 4, 10}, QStringLiteral("Informações Adicionais:"), 7,
           true);
    Memo(b, QStringLiteral("rlmDadosAdicionais"), {2, 13, W - 4, 11}, {}, 7)->crescer = true;

    RLBand1 = RLNFe.AdicionarBanda(TTipoBanda::RodapePagina, QStringLiteral("RLBand1"), 4);
    Linha(RLBand1, QStringLiteral("rliFechamento"), {0, 2, W, 0});
}

void TfrlDANFeRLSimplificado::Chave()
{
    const TNFe& n = *fpNFe;
    // The Id attribute of an NF-e has letters before the 44 digits of the key. The barcode takes
    // the bare digits and the label below it the formatted key.
    const QString chave = SomenteDigitos(n.infNFe.Id);
    C<rl::TCodigoBarras>(QStringLiteral("rlbCodigoBarras"))->dados = chave;
    Texto(QStringLiteral("rllChave"), FormatarChaveAcesso(chave));
    // The title follows the status code: 100 authorised, 101, 151 and 155 cancelled, 110 denied.
    // Any other code or emission type keeps the title set in Construir.
    if (n.Ide.tpEmis == teNormal || n.Ide.tpEmis == teSCAN) {
        const int cStat = n.procNFe.cStat;
        if (cStat == 100)
            Texto(QStringLiteral("rllTituloProtocolo"), QStringLiteral("Protocolo de Autorização"));
        else if (cStat == 101 || cStat == 151 || cStat == 155)
            Texto(QStringLiteral("rllTituloProtocolo"), QStringLiteral("Protocolo de Homologação de Cancelamento"));
        else if (cStat == 110)
            Texto(QStringLiteral("rllTituloProtocolo"), QStringLiteral("Protocolo de Denegação de Uso"));
    }
    // A protocol text given by the print component takes precedence over the one in the note.
    // Otherwise the number is used, followed by the receipt time when that is a valid date.
    QString protocolo = fpDANFe->Protocolo;
    if (protocolo.isEmpty()) {
        protocolo = n.procNFe.nProt;
        if (n.procNFe.dhRecbto.isValid())
            protocolo += QLatin1Char(' ') + FormatarDataHoraBR(n.procNFe.dhRecbto);
    }
    Texto(QStringLiteral("rllProtocolo"), protocolo);
}

// Shared by emitter and recipient. Number, complement and district are left out together with
// their comma when blank, and so is a number of "0": "Rua A", "0", no complement, "Centro",
// "Santos" and "SP" give "Rua A, Centro, Santos/ SP".
QString TfrlDANFeRLSimplificado::Endereco(const TEndereco& e) const
{
    QString r = e.xLgr.trimmed();
    if (e.nro.trimmed() != QLatin1String("0") && !e.nro.trimmed().isEmpty())
        r += QStringLiteral(", ") + e.nro.trimmed();
    if (!e.xCpl.trimmed().isEmpty())
        r += QStringLiteral(", ") + e.xCpl.trimmed();
    if (!e.xBairro.trimmed().isEmpty())
        r += QStringLiteral(", ") + e.xBairro.trimmed();
    return r + QStringLiteral(", ") + e.xMun + QStringLiteral("/ ") + e.UF;
}

void TfrlDANFeRLSimplificado::Emitente()
{
    TVUVuNFeDANFeRL& d = *fpDANFe;
    const TEmit& e = fpNFe->Emit;
    auto* logo = C<rl::TImagem>(QStringLiteral("rliLogo"));
    auto* memo = C<rl::TMemo>(QStringLiteral("rlmEmitente"));
    // There are three outcomes. A loaded logo without expansion keeps the geometry from Construir,
    // an expanded one gets a larger area, and a missing or unreadable one gives its space to the
    // text.
    const bool temLogo = TDFeReportFortes::CarregarImagemLogo(*logo, d.Logo);
    if (d.ExpandeLogoMarca && temLogo) {
        logo->ret = QRectF(2, 13, 284, 108);
        logo->proporcional = false;
        // The configuration may replace the rectangle set above, so the memo is placed afterwards
        // from the logo's final bottom edge. With the default rectangle that is 13 + 108 + 3 =
        // 124.
        TDFeReportFortes::AplicarLogoExpandido(*logo, d.ExpandeLogoMarcaConfig);
        RLb02_Emitente->altura = 188;
        memo->ret.moveTop(logo->ret.bottom() + 3);
    } else if (!temLogo) {
        logo->visivel = false;
        RLb02_Emitente->altura = 80;
        // moveTop keeps the memo's height and just shifts it, here from 64 up to 2, where the logo
        // would have begun.
        memo->ret.moveTop(logo->ret.top());
    }
    memo->texto = d.TextoNomeEmitente(e.xNome, e.xFant) + QStringLiteral("\r\n") + Endereco(e.EnderEmit) +
                  QStringLiteral("\r\nCNPJ: ") + FormatarCNPJCPF(e.CNPJCPF) + QStringLiteral(" IE: ") + e.IE;
}

void TfrlDANFeRLSimplificado::DadosGerais()
{
    const TNFe& n = *fpNFe;
    if (n.Ide.tpEmis == teContingencia || n.Ide.tpEmis == teFSDA)
        Texto(QStringLiteral("rllTipoEmissao"), QStringLiteral("CONTINGENCIA FS-DA"));
    Texto(QStringLiteral("rllEntradaSaida"), TpNFToStr(n.Ide.tpNF));
    // The series is padded to three digits, so series 1 is printed as 001. The note number follows
    // the component's own formatting rule.
    Texto(QStringLiteral("rllNumero"), QStringLiteral("Número: ") + fpDANFe->NumeroDocumento(n.Ide.nNF) +
                                           QStringLiteral(" - Série: ") + FormatarComZeros(n.Ide.serie, 3));
    Texto(QStringLiteral("rllEmissao"), QStringLiteral("Emissão: ") + FormatarDataHoraBR(n.Ide.dEmi));
}

void TfrlDANFeRLSimplificado::Destinatario()
{
    const TNFe& n = *fpNFe;
    const TDest& dest = n.Dest;
    Texto(QStringLiteral("rlmDestinatario"), dest.xNome + QStringLiteral("\r\n") + Endereco(dest.EnderDest) +
                                                 QStringLiteral("\r\nCPF/CNPJ: ") + FormatarCNPJCPF(dest.CNPJCPF) +
                                                 QStringLiteral(" IE: ") + dest.IE);
    // Later tests overwrite earlier ones, so the order sets the priority. A test environment note
    // with status 100 keeps the first text, one with 101 shows the cancellation, and a contingency
    // type replaces whatever was chosen before.
    QString mensagem;
    if (n.Ide.tpAmb == taHomologacao)
        mensagem = QStringLiteral("HOMOLOGAÇÂO - SEM VALOR FISCAL");
    const int cStat = n.procNFe.cStat;
    // Zero means that the note carries no status yet, and then neither the status texts nor
    // Cancelada are looked at.
    if (cStat > 0) {
        if (fpDANFe->Cancelada() || cStat == 101 || cStat == 151 || cStat == 155)
            mensagem = QStringLiteral("NF-e CANCELADA");
        else if (cStat == 110)
            mensagem = QStringLiteral("NF-e DENEGADA");
        else if (cStat != 100)
            mensagem = n.procNFe.xMotivo;
    }
    if (n.Ide.tpEmis == teContingencia || n.Ide.tpEmis == teFSDA)
        mensagem = QStringLiteral("DANFE em Contingencia - impresso em decorrencia de problemas tecnicos");
    Texto(QStringLiteral("rllMsgTeste"), mensagem);
    Mostrar(QStringLiteral("rllMsgTeste"), !mensagem.isEmpty());
}

void TfrlDANFeRLSimplificado::Fatura()
{
    const TNFe& n = *fpNFe;
    const TFat& f = n.Cobr.Fat;
    // Both conditions are common to all cases below, which can narrow the result further but never
    // turn it back on.
    bool mostrar = fpDANFe->ExibeCampoFatura && !fpDANFe->Etiqueta;
    // Layout 4.00 no longer has indPag in the identification group, so from that version the box
    // has a fixed text and depends on an invoice number being present. Earlier versions choose the
    // text by the form of payment.
    if (n.infNFe.versao >= 4.00) {
        Texto(QStringLiteral("rllFatura"), QStringLiteral("Fatura"));
        mostrar = mostrar && !f.nFat.isEmpty();
    } else if (n.Ide.indPag == ipVista) {
        Texto(QStringLiteral("rllFatura"), QStringLiteral("PAGAMENTO A VISTA"));
    } else if (n.Ide.indPag == ipPrazo) {
        Texto(QStringLiteral("rllFatura"), QStringLiteral("PAGAMENTO A PRAZO"));
    } else {
        Texto(QStringLiteral("rllFatura"), QStringLiteral("OUTROS"));
        mostrar = mostrar && !f.nFat.isEmpty();
    }
    rlbFatura->visivel = mostrar;
    if (!f.nFat.isEmpty()) {
        Texto(QStringLiteral("rllFatNum"), f.nFat);
        Texto(QStringLiteral("rllFatValorOriginal"), Dec(f.vOrig));
        Texto(QStringLiteral("rllFatValorDesconto"), Dec(f.vDesc));
        Texto(QStringLiteral("rllFatValorLiquido"), Dec(f.vLiq));
        return;
    }
    // Reached when the note has no invoice number: captions are cleared along with the values so
    // that no box shows a title without content.
    for (const QString& nome : {QStringLiteral("rllFatNum"), QStringLiteral("rllFatValorOriginal"),
                                QStringLiteral("rllFatValorLiquido")}) {
        Texto(nome + QStringLiteral("_T"), {});
        Texto(nome, {});
    }
    Texto(QStringLiteral("rllFatura"), {});
}

void TfrlDANFeRLSimplificado::Duplicatas()
{
    const TNFe& n = *fpNFe;
    const int quantidade = int(n.Cobr.Dup.Count());
    rlbDuplicatas->visivel = quantidade > 0 && fpDANFe->ExibeCampoDuplicata && !fpDANFe->Etiqueta;
    // Every instalment gets its row: titles, then its values.
    rl::TBanda* b = rlbDuplicatas;
    // Each row takes 22 units, 9 for titles and 11 for values with 2 to spare, below a heading of
    // 12. Three instalments give 22 * 3 + 12 = 78, with rows starting at 12, 34 and 56. The
    // minimum of one row just keeps a sensible height when the list is empty and the band hidden.
    b->altura = 22 * std::max(1, quantidade) + 12;
    Rotulo(b, QStringLiteral("rllDuplicatasTitulo"), {2, 1, W - 4, 10}, QStringLiteral("DUPLICATAS"), 7, true);
    const double c3 = (W - 4) / 3;
    for (int i = 0; i < quantidade; ++i) {
        const TDupCollectionItem& d = n.Cobr.Dup[i];
        const double y = 12 + 22 * i;
        // Controls are looked up by name, so a suffix counted from 1 keeps the names of different
        // rows apart, as in rllNumDup1 and rllNumDup2.
        const QString sufixo = QString::number(i + 1);
        Rotulo(b, QStringLiteral("rllNumDup_T") + sufixo, {2, y, c3, 9}, QStringLiteral("Nº DUPLICATA"), 5);
        Rotulo(b, QStringLiteral("rllVencDup_T") + sufixo, {2 + c3, y, c3, 9}, QStringLiteral("VENC."), 5);
        Rotulo(b, QStringLiteral("rllValorDup_T") + sufixo, {2 + 2 * c3, y, c3, 9}, QStringLiteral("VALOR"), 5, false,
               Dir);
        Rotulo(b, QStringLiteral("rllNumDup") + sufixo, {2, y + 9, c3, 11}, d.nDup, 7);
        Rotulo(b, QStringLiteral("rllVencDup") + sufixo, {2 + c3, y + 9, c3, 11}, FormatarDataBR(d.dVenc), 7);
        Rotulo(b, QStringLiteral("rllValorDup") + sufixo, {2 + 2 * c3, y + 9, c3, 11}, Dec(d.vDup), 7, false, Dir);
    }
}

void TfrlDANFeRLSimplificado::PreencherItem()
{
    TVUVuNFeDANFeRL& d = *fpDANFe;
    const TNFe& n = *fpNFe;
    // Item returns null when m_item lies outside the note's list, in which case the controls keep
    // their previous texts.
    const TDetCollectionItem* atual = Item(m_item);
    if (!atual)
        return;
    const TDetCollectionItem& det = *atual;
    const TProd& p = det.Prod;
    const TICMS& icms = det.Imposto.ICMS;
    // m_item counts from 0, the printed number from 1, padded to three digits: the first item
    // reads 001.
    Texto(QStringLiteral("rllItemNum"), FormatarComZeros(m_item + 1, 3));
    Texto(QStringLiteral("rllItemCodigo"), d.TextoCodigoProduto(p.cEAN, p.cProd));
    // Takes the note and the index rather than the item itself. The text is joined to the
    // description after an empty line, and when it is empty the InfAd heading is dropped too.
    const QString adicional = d.TextoInfAdicionalItem(n, m_item);
    Texto(QStringLiteral("rlmItemDescricao"),
          adicional.isEmpty() ? p.xProd : p.xProd + QStringLiteral("\r\n\r\n InfAd: ") + adicional);
    Texto(QStringLiteral("rllItemCfop"), p.CFOP);
    const bool simples = n.Emit.CRT == crtSimplesNacional || n.Emit.CRT == crtMEI;
    // The origin digit is put before the tax code, so origin 0 with CSOSN 102 reads 0102.
    Texto(QStringLiteral("rllItemCST"),
          OrigToStr(icms.orig) + (simples ? CSOSNToStr(icms.CSOSN) : CSTICMSToStr(icms.CST)));
    Texto(QStringLiteral("rllItemQtd"), d.FormatarQuantidade(p.qCom));
    Texto(QStringLiteral("rllItemUnd"), p.uCom);
    Texto(QStringLiteral("rllItemVUnit"), d.FormatarValorUnitario(p.vUnCom));
    Texto(QStringLiteral("rllItemVItem"), Dec(p.vProd));
}

} // namespace tavoren::nfe
