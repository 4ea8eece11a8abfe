/*
 * Prints one sales order as fixed-width text on the port the user chooses, or into a file. The
 * three public functions end in one private routine and differ only in whether the product
 * reference column is shown. That routine asks for the port, turns the filter into a bound
 * condition, reads the order and then its items, and writes a header, the item lines and the
 * totals. The header is written again on each new page, driven by a line count kept beside the
 * item loop.
 */
#include "EventosImpressaoPedido.h"

#include "framework/data/DataSet.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/routines/ImpressaoTexto.h"
#include "framework/widgets/EventosMensagem.h"
#include "printing/manager/UnImpressaoMatricial.h"
#include "reports/ImpressaoPedidoTexto.h"

#include <QMap>

namespace tavoren {

namespace {

// Counted units, not written lines: cabecalho writes 13 lines and counts as 8. That leaves 36 - 8
// = 28 items a page, so a change to the header's length may need new values here.
constexpr int kLinhasPagina = 36, kLinhasCabecalho = 8;

QString Esq(const QString& t, int n)
{
    return AlinharTexto(t, n, u'e', false);
}
QString Dir(const QString& t, int n)
{
    return AlinharTexto(t, n, u'd', false);
}
QString Dinheiro(double v)
{
    return FormatFloat(QStringLiteral("#,##0.00"), v);
}

void Imprimir(const TFiltroImpressao& Filtro, bool ComReferencia)
{
    const QString porta = EscolherPortaImpressao();
    if (porta.isEmpty())
        return;
    // The order is selected by its code (and P_EMP by its company); P_USU, the reports' user, is no condition.
    static const QMap<QString, QString> kColunas{{QStringLiteral("P_PVCOD"), QStringLiteral("pvcod")},
                                                 {QStringLiteral("P_EMP"), QStringLiteral("pvempparcod")}};
    // P_USU has no entry in kColunas, so it is left out of a copy before the condition is built;
    // the caller's filter stays as it was.
    TFiltroImpressao filtro;
    for (const TCondicaoImpressao& c : Filtro)
        if (c.Nome != QLatin1String("P_USU"))
            filtro << c;
    QMap<QString, QVariant> marcadores;
    const QString condicao = CondicaoFiltro(filtro, kColunas, marcadores);
    // The values are bound by position: the company comes first because :empresa is the first
    // marker of the statement, ahead of the appended condition. Reading the map by the built names
    // f0, f1, f2 keeps the numeric order, while walking it would follow its keys, where f10 comes
    // before f2.
    QVariantList valores{Sessao().Empresa};
    for (int i = 0; i < marcadores.size(); ++i)
        valores << marcadores.value(QStringLiteral("f%1").arg(i));
    // An order whose client lacks a locality, municipality, plan or collection type still prints.
    TQuery pv(QStringLiteral("select pv.*, v.pardes as vendedor, tc.*, plpg.*, c.parcod, c.pardes as cliente, c.parcnpjcpf, "
                             "c.parfan, c.parierg, cliloccod, locdes, mundes, munufsigla, opnfcod, opnfdes from pv "
                             "join opnf on opnfcod = pvopnfcod join par c on c.parcod = pvcliparcod "
                             "left join cli on cliparcod = pvcliparcod left join mun on muncod = climuncodent "
                             "left join loc on loccod = cliloccod left join tc on tccod = pvtccod "
                             "left join plpg on plpgcod = pvplpgcod left join par v on v.parcod = pvrcaparcod "
                             "where pvempparcod = :empresa ")
             + condicao + QStringLiteral(" order by pvcod limit 1"));
    // A filter that matches several orders prints only the one with the lowest code, because of
    // the order by and limit 1.
    pv.Open(valores);
    if (pv.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Não existe nada a ser impresso."), tmInformacao);
        return;
    }
    TQuery itens(QStringLiteral("select * from pvi join pro on procod = pviprocod where pvipvcod = :0 and "
                                "pvipvempparcod = :1 order by pviseq"));
    itens.Open(QVariantList{pv[u"pvcod"].AsInteger(), pv[u"pvempparcod"].AsInteger()});

    const auto s = [&pv](const char16_t* c) { return pv[c].AsString().trimmed(); };
    const QString cidadeData = CidadeDataPedido(Sessao().Empresa);
    const QString traco(135, u'-');
    // With the reference column, 10 + 45 takes the place of 55, so the columns from the unit on
    // start at the same position in both layouts.
    const int descricao = ComReferencia ? 45 : 55;
    TImpressaoTexto saida(porta, QStringLiteral("Pedido.txt"));
    saida.Preparar(PreparacaoPedidoTexto());
    const auto cabecalho = [&] {
        saida.Linha(Esq(QStringLiteral("Pedido de Venda"), 35) + Dir(cidadeData, 100));
        saida.Linha(traco);
        saida.Linha(Esq(QStringLiteral("Pedido:   ") + s(u"pvcod"), 80)
                    + Esq(QStringLiteral("Data de Lanc: ") + pv[u"pvcadhorario"].AsDateTime().toString(QStringLiteral("dd/MM/yyyy")), 20));
        saida.Linha(Esq(QStringLiteral("Vendedor: ") + s(u"vendedor"), 80)
                    + Esq(QStringLiteral("Forma Pag.:   ") + s(u"plpgcod") + u' ' + s(u"plpgdes"), 20));
        saida.Linha(Esq(QStringLiteral("Tipo Cob: ") + s(u"tcdes"), 80) + Esq(QStringLiteral("Operação:     ") + s(u"opnfdes"), 20));
        saida.Linha(Esq(QStringLiteral("Cliente:  ") + s(u"parcod") + QStringLiteral(" - ") + s(u"cliente"), 80)
                    + Esq(QStringLiteral("CNPJ/CPF:     ") + s(u"parcnpjcpf"), 20));
        saida.Linha(Esq(QStringLiteral("Fantasia: ") + s(u"parfan"), 80) + Esq(QStringLiteral("Inscr. Est.:  ") + s(u"parierg"), 20));
        saida.Linha(Esq(QStringLiteral("Localidade: ") + s(u"cliloccod") + QStringLiteral("- ") + s(u"locdes"), 80));
        saida.Linha(Esq(QStringLiteral("Cidade: ") + s(u"mundes") + QStringLiteral(" - ") + s(u"munufsigla"), 80));
        saida.Linha(Esq(QStringLiteral("Observação do Pedido: ") + s(u"pvobsped"), 80));
        saida.Linha();
        saida.Linha(Esq(QStringLiteral("Código"), 10) + (ComReferencia ? Esq(QStringLiteral("Ref."), 10) : QString())
                    + Esq(QStringLiteral("Descrição"), descricao) + Esq(QStringLiteral("Unid."), 10)
                    + Esq(QStringLiteral("Valor Unitário"), 20) + Esq(QStringLiteral("Qtde"), 15)
                    + Esq(QStringLiteral("Qtde Ate."), 15) + Esq(QStringLiteral("Valor Total"), 30));
        saida.Linha(traco);
    };
    int linhas = kLinhasCabecalho;
    cabecalho();
    for (; !itens.Eof(); itens.Next()) {
        // Tested before the item is written: after 28 items linhas is 8 + 28 = 36 and the 29th
        // breaks the page, while an order of exactly 28 items gets no second header.
        if (linhas >= kLinhasPagina) {
            if (!saida.Arquivo())
                saida.Bytes(QByteArray("\x0c\r\n"));
            cabecalho();
            linhas = kLinhasCabecalho;
        }
        const auto i = [&itens](const char16_t* c) { return itens[c].AsString().trimmed(); };
        saida.Linha(Esq(i(u"procod"), 10) + (ComReferencia ? Esq(i(u"proref"), 10) : QString())
                    + Esq(i(u"prodes") + u' ' + i(u"pviuvedes"), descricao) + Esq(i(u"pviuveun"), 10)
                    + Esq(Dinheiro(itens[u"pvivlven"].AsFloat()), 20) + Esq(FloatToStr(itens[u"pviqtde"].AsFloat()), 15)
                    + Esq(FloatToStr(itens[u"pviqtdeate"].AsFloat()), 15) + Esq(Dinheiro(itens[u"pvivltotal"].AsFloat()), 30));
        ++linhas;
    }
    // The closing lines are not counted and do not test the page; they follow the last item
    // directly, also when the order has no items.
    saida.Linha(traco);
    saida.Linha(Dir(QStringLiteral("Valor Total: ") + Dinheiro(pv[u"pvvltotal"].AsFloat()), 100)
                + Dir(QStringLiteral("Valor Total Atendido: ") + Dinheiro(pv[u"pvvltotalate"].AsFloat()), 30));
    saida.Linha(traco);
    saida.Fechar();
}

} // namespace

void ImprimirPedidoVenda(const QString& Chave, const TFiltroImpressao& Filtro)
{
    // The match is exact and case-sensitive: "LAY0002" prints the plain layout.
    if (Chave == QLatin1String("lay0002"))
        ImprimirPedidoVendaLay0002(Filtro);
    else
        ImprimirPedidoVendaPadrao(Filtro);
}

void ImprimirPedidoVendaPadrao(const TFiltroImpressao& Filtro)
{
    Imprimir(Filtro, false);
}

void ImprimirPedidoVendaLay0002(const TFiltroImpressao& Filtro)
{
    Imprimir(Filtro, true);
}

} // namespace tavoren
