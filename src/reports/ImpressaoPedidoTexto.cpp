/*
 * Writes a sales order as fixed-width text lines into a TImpressaoTexto, which may stand for a
 * printer or a file. The caller prepares the header from a dataset row and the city and date line,
 * and passes the items already formatted. The writer then sends the set-up bytes, repeats the
 * header on each page and ends with the total.
 */
#include "ImpressaoPedidoTexto.h"

#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/routines/ImpressaoTexto.h"

namespace tavoren {

namespace {

QString Esq(const QString& Texto, int Largura)
{
    return AlinharTexto(Texto, Largura, u'e', false);
}

// The count starts at 8 and a page breaks at 36, which leaves 28 items a page: an order of 30
// prints as 28 and 2.
constexpr int kLinhasPagina = 36, kLinhasCabecalho = 8;

} // namespace

QByteArray PreparacaoPedidoTexto()
{
    // The length is given because the third byte is zero, where a constructor without a length
    // would stop. It must be updated with any change to the sequence.
    return QByteArray("\x1bx\x00\x1bM\x1b\x0f\x1b\x32\x1bO\x1b+B", 14);
}

TCabecalhoPedidoTexto CabecalhoPedidoTexto(const TDataSet& pv)
{
    TCabecalhoPedidoTexto c;
    c.Pedido = pv[u"pvcod"].AsString();
    c.Lancamento = pv[u"pvdlanc"].AsDateTime().toString(QStringLiteral("dd/MM/yyyy"));
    c.Vendedor = pv[u"vendedor"].AsString();
    c.FormaPagamento = pv[u"ppdes"].AsString();
    c.Cobranca = pv[u"tcdes"].AsString();
    c.Operacao = pv[u"opnfdes"].AsString();
    // Code and name print as one field, such as "12 - LOJA".
    c.Cliente = pv[u"parcod"].AsString() + QStringLiteral(" - ") + pv[u"cliente"].AsString();
    c.Documento = pv[u"parcnpjcpf"].AsString();
    c.Fantasia = pv[u"parfan"].AsString();
    c.Inscricao = pv[u"parierg"].AsString();
    c.Total = pv[u"pvvt"].AsFloat();
    return c;
}

QString CidadeDataPedido(int Empresa)
{
    const QString cidade =
        AbrirConsultaValor(QStringLiteral("select mundes from par join mun on parcod = :0 and parmuncod = muncod"),
                           Empresa)
            .toString()
            .trimmed();
    const QDate d = ObterDataHoraServidor().date();
    // The day keeps two digits, so 5 prints as "05", and the month's name is put in lower case.
    return cidade + QStringLiteral(", ") + d.toString(QStringLiteral("dd")) + QStringLiteral(" de ")
           + NomeMes(d.month()).toLower() + QStringLiteral(" de ") + d.toString(QStringLiteral("yyyy"));
}

void EscreverPedidoTexto(TImpressaoTexto& Saida, const QString& CidadeData, const TCabecalhoPedidoTexto& c,
                         const QList<TItemPedidoTexto>& Itens, bool ComReferencia)
{
    // The 10 columns taken from the description make room for the reference, so the unit starts
    // after column 65 in both layouts: 10 + 55, or 10 + 10 + 45.
    const int descricao = ComReferencia ? 45 : 55;
    Saida.Preparar(PreparacaoPedidoTexto());
    const QString traco = RepetirCaractere(u'-', 135);
    const auto cabecalho = [&] {
        Saida.Linha(Esq(QStringLiteral("Pedido de Venda"), 35) + AlinharTexto(CidadeData, 100, u'd', false));
        Saida.Linha(traco);
        Saida.Linha(Esq(QStringLiteral("Pedido:   ") + c.Pedido, 80)
                    + Esq(QStringLiteral("Data de Lanc: ") + c.Lancamento, 20));
        Saida.Linha(Esq(QStringLiteral("Vendedor: ") + c.Vendedor, 80)
                    + Esq(QStringLiteral("Forma Pag.:   ") + c.FormaPagamento, 20));
        Saida.Linha(Esq(QStringLiteral("Tipo Cob: ") + c.Cobranca, 80)
                    + Esq(QStringLiteral("Operação:     ") + c.Operacao, 20));
        Saida.Linha(Esq(QStringLiteral("Cliente:  ") + c.Cliente, 80)
                    + Esq(QStringLiteral("CNPJ/CPF:     ") + c.Documento, 20));
        Saida.Linha(Esq(QStringLiteral("Fantasia: ") + c.Fantasia, 80)
                    + Esq(QStringLiteral("Inscr. Est.:  ") + c.Inscricao, 20));
        Saida.Linha();
        Saida.Linha(Esq(QStringLiteral("Código"), 10) + (ComReferencia ? Esq(QStringLiteral("Ref."), 10) : QString())
                    + Esq(QStringLiteral("Descrição"), descricao)
                    + Esq(QStringLiteral("Unid."), 10) + Esq(QStringLiteral("Valor Unitário"), 25)
                    + Esq(QStringLiteral("Qtde"), 20) + Esq(QStringLiteral("Valor Total"), 30));
        Saida.Linha(traco);
    };
    int linhas = kLinhasCabecalho;
    cabecalho();
    for (const TItemPedidoTexto& i : Itens) {
        // Tested before an item is written, so exactly 28 items leave no extra page holding just a
        // header.
        if (linhas >= kLinhasPagina) {
            // A file gets no form feed, but the header still repeats there at the same intervals.
            if (!Saida.Arquivo())
                Saida.Linha(QString(QChar(0x0C)));
            cabecalho();
            linhas = kLinhasCabecalho;
        }
        Saida.Linha(Esq(i.Codigo, 10) + (ComReferencia ? Esq(i.Referencia, 10) : QString()) + Esq(i.Descricao, descricao)
                    + Esq(i.Unidade, 10) + Esq(i.ValorUnitario, 25)
                    + Esq(i.Quantidade, 20) + Esq(i.Total, 30));
        ++linhas;
    }
    // The closing lines are not counted against the page and follow the last item directly. The
    // total comes from the order's own row and is not summed from the items, so an order without
    // items still prints it.
    Saida.Linha(traco);
    Saida.Linha(AlinharTexto(QStringLiteral("Valor Total: ") + FormatFloat(QStringLiteral("#,##0.00"), c.Total), 135,
                             u'd', false));
    Saida.Linha(traco);
}

} // namespace tavoren
