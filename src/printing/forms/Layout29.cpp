// Layout 29: layout 23's form (its statements, messages and run) on its own positions: a punctual-payment discount
// and the first installment above the order line, the item's IPI rate and value, the invoice total after an SO
// that reaches the file too, the vehicle in the carrier block and who answers for the client's supply. 18 item lines
// from line 35 (elqinf 19, elqinf - 1 a form); the number at lines 1 and 83 in double width on a printer only; no
// paper advance after the control string.
#include "CamposFormulario.h"
#include "LayoutsFormulario.h"
#include "NotaFormulario.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"

#include <stdexcept>

namespace tavoren {

namespace {

using namespace campos;

bool ComParcelas(N n)
{
    return !n.Parcelas.IsEmpty();
}
// The IPI of an item: its rate's whole part over the item's total and its value, both blank without IPI; an item of
// no total shows no rate (nothing to divide by).
QString AliquotaIPI(N n)
{
    const double ipi = n.Itens[u"nfivipi"].AsFloat(), total = n.Itens[u"nfivt"].AsFloat();
    if (ipi <= 0 || total == 0)
        return {};
    return FormatFloat(QStringLiteral("#00"), ObterParteInteira(ipi * 100 / total)) + u'%';
}
QString ValorIPI(N n)
{
    return n.Itens[u"nfivipi"].AsFloat() <= 0 ? QString() : FormatarCampo(n.Itens[u"nfivipi"], "#,##0.00");
}
// The statement's item total (sold value times quantity) over the quantity: the sold unit value; 0 for a quantity
// of 0.
QString Unitario(N n)
{
    const double q = n.Itens[u"nfiqtde"].AsFloat();
    return DinheiroNota(q == 0 ? 0 : n.Itens[u"nfivt"].AsFloat() / q);
}

std::vector<TCampoFormulario> Campos()
{
    const QString estrelas134(134, u'*'), estrelas60(60, u'*');
    std::vector<TCampoFormulario> c = JuntarCampos({
        {
            // Header, on every form.
            {B::Cabecalho, 1, 1, 67, u'd', true, NumeroNota},
        },
        MarcaEntradaSaida(4, 89, 13, false),
        {
            {B::Cabecalho, 14, 1, 68, u'e', true, DaNota("opnfdes")},
            {B::Cabecalho, 14, 69, 19, u'c', true, DosValores("cfop")},
            {B::Cabecalho, 18, 1, 63, u'e', true, DoCliente("pardes")},
            {B::Cabecalho, 18, 64, 23, u'c', true, DoCliente("cliparcod")},
            {B::Cabecalho, 18, 87, 34, u'c', true, [](N n) { return DocumentoNota(n.Cliente[u"parcnpjcpf"]); }},
            {B::Cabecalho, 18, 121, 16, u'd', true, DataDaNota("nfdemi")},
            {B::Cabecalho, 20, 1, 63, u'e', true, DoCliente("cliruaent")},
            {B::Cabecalho, 20, 64, 32, u'c', true, DoCliente("clibaient")},
            {B::Cabecalho, 20, 96, 25, u'c', true, DoCliente("clicepent")},
            {B::Cabecalho, 20, 121, 16, u'd', true, DataDaNota("nfdsai")},
            {B::Cabecalho, 23, 1, 42, u'e', true, DoCliente("mundes")},
            {B::Cabecalho, 23, 43, 33, u'c', true, DoCliente("clifoneent")},
            {B::Cabecalho, 23, 76, 11, u'c', true, DoCliente("munufsigla")},
            {B::Cabecalho, 23, 87, 34, u'c', true, DoCliente("parierg")},
            {B::Cabecalho, 23, 121, 16, u'd', true, HoraNota},
            // The first installment: its punctual-payment discount, then its invoice, value, entry and due date.
            {B::Cabecalho, 26, 1, 111, u'd', true,
             [](N n) { return QStringLiteral("R$ ") + DinheiroNota(n.Valor("desconto_pontual").toDouble()); }, ComParcelas},
            {B::Cabecalho, 26, 126, 12, u'd', true, [](N n) { return DataCampo(n.Parcelas[u"cprpgdvenc"]); }, ComParcelas},
            {B::Cabecalho, 27, 1, 21, u'c', true, DaNota("nfnum"), ComParcelas},
            {B::Cabecalho, 27, 22, 28, u'c', true, [](N n) { return FormatarCampo(n.Parcelas[u"cprpgv"], "#,##0.00"); },
             ComParcelas},
            {B::Cabecalho, 27, 50, 20, u'c', true, [](N n) { return FormatarCampo(n.Parcelas[u"cprpgcprcod"], "#0000"); },
             ComParcelas},
            {B::Cabecalho, 27, 70, 17, u'd', true, [](N n) { return DataCampo(n.Parcelas[u"cprpgdvenc"]); }, ComParcelas},
            // The order line: five fields with installments, three without.
            {B::Cabecalho, 30, 1, 21, u'c', true, MascaraDosValores("nfippcod", "#0000")},
            {B::Cabecalho, 30, 22, 28, u'c', true, MascaraDosValores("locrotacod", "#0000"), ComParcelas},
            {B::Cabecalho, 30, 50, 30, u'c', true, MascaraDosValores("pvparcod", "#0000"), ComParcelas},
            {B::Cabecalho, 30, 80, 29, u'c', true, DosValores("ppdes"), ComParcelas},
            {B::Cabecalho, 30, 109, 28, u'c', true, [](N n) { return n.Parcelas[u"tcdes"].AsString(); }, ComParcelas},
            {B::Cabecalho, 30, 22, 29, u'c', true, MascaraDosValores("locrotacod", "#0000"),
             [](N n) { return !ComParcelas(n); }},
            {B::Cabecalho, 30, 52, 30, u'c', true, MascaraDosValores("pvparcod", "#0000"),
             [](N n) { return !ComParcelas(n); }},

            // An item line.
            {B::Item, 35, 1, 10, u'e', true, DoItem("proref")},
            {B::Item, 35, 11, 45, u'e', true, DoItem("prodes")},
            {B::Item, 35, 60, 6, u'c', true, DoItem("nfigtcst")},
            {B::Item, 35, 66, 4, u'c', true, DoItem("nfipuveun")},
            {B::Item, 35, 70, 8, u'd', true, MascaraDoItem("nfiqtde", "#0000")},
            {B::Item, 35, 78, 12, u'd', true, Unitario},
            {B::Item, 35, 90, 33, u'd', true, DinheiroDoItem("nfivt")},
            {B::Item, 35, 123, 5, u'd', true,
             [](N n) { return FormatarCampo(n.Itens[u"nfialiqicms"], "#00") + u'%'; }},
            {B::Item, 35, 128, 4, u'd', true, AliquotaIPI},
            {B::Item, 35, 132, 6, u'd', true, ValorIPI},

            // The closing block of the invoice's last form; the total after an SO, in the file too.
            {B::Final, 57, 1, 30, u'd', true, DinheiroDaNota("nfbcicms")},
            {B::Final, 57, 31, 35, u'd', true, DinheiroDaNota("nfvicms")},
            {B::Final, 57, 66, 41, u'd', true, DinheiroDaNota("nfvipi")},
            {B::Final, 57, 107, 30, u'd', true, DinheiroDaNota("nfvp")},
            {B::Final, 60, 1, 30, u'd', true, DinheiroDaNota("nfvf")},
            {B::Final, 60, 31, 35, u'd', true, DinheiroDaNota("nfvs")},
            {B::Final, 60, 66, 41, u'd', true, DinheiroDaNota("nfvodesp")},
            {B::Final, 60, 107, 1, u'e', true, Fixo(QStringLiteral("\x0e"))},
            {B::Final, 60, 108, 14, u'd', true, DinheiroDaNota("nfvc")},
            {B::Final, 64, 1, 61, u'e', true, DaTransportadora("pardes")},
            {B::Final, 64, 62, 14, u'd', true, DosValores("frete")},
            {B::Final, 64, 76, 26, u'c', true, DosValores("veiplaca")},
            {B::Final, 64, 102, 5, u'c', true, DosValores("veiufplaca")},
            {B::Final, 64, 107, 30, u'c', true, DocumentoTransportadoraNota},
            {B::Final, 67, 1, 61, u'e', true, RuaEBairroTransportadoraNota},
            {B::Final, 67, 62, 40, u'c', true, DaTransportadora("mundes")},
            {B::Final, 67, 102, 5, u'c', true, DaTransportadora("munufsigla")},
            {B::Final, 67, 107, 30, u'c', true, DaTransportadora("parierg")},
            {B::Final, 69, 1, 12, u'c', true, QuantidadeNota},
            {B::Final, 69, 13, 22, u'c', true, Fixo(QStringLiteral("Diversas"))},
            {B::Final, 69, 35, 27, u'c', true, Fixo(QStringLiteral("Diversas"))},
            {B::Final, 69, 84, 30, u'c', true, DinheiroDaNota("nfpesob")},
            {B::Final, 69, 114, 22, u'c', true, DinheiroDaNota("nfpesol")},
            {B::Final, 72, 59, 60, u'e', false, FolhaNota},
            {B::Final, 0, 59, 60, u'e', true, Rotulado(QStringLiteral("Car.: "), MascaraDaNota("nfpvcarcod", "#0000"))},
            {B::Final, 0, 59, 60, u'e', true, Rotulado(QStringLiteral("Fantasia: "), DoCliente("parfan"))},
            {B::Final, 0, 59, 60, u'e', true, Rotulado(QStringLiteral("Ped.Cli.: "), DosValores("pvpedcli"))},
            {B::Final, 0, 59, 60, u'e', true, Rotulado(QStringLiteral("Contato: "), DoCliente("clicontato"))},
            {B::Final, 0, 59, 60, u'e', true, DevolvidaNota(QStringLiteral("Dev.NF:")), ComDevolucaoNota},
            {B::Final, 0, 59, 60, u'e', true, Rotulado(QStringLiteral("Resp. Abast.: "), DosValores("abastecimento"))},

            // The closing block of a continued form: stars where the totals would be.
            {B::Continuacao, 58, 1, 134, u'e', true, [estrelas134](N) { return estrelas134; }},
            {B::Continuacao, 60, 1, 134, u'e', true, [estrelas134](N) { return estrelas134; }},
            {B::Continuacao, 64, 1, 134, u'e', true, [estrelas134](N) { return estrelas134; }},
            {B::Continuacao, 67, 1, 134, u'e', true, [estrelas134](N) { return estrelas134; }},
            {B::Continuacao, 70, 1, 134, u'e', true, [estrelas134](N) { return estrelas134; }},
            {B::Continuacao, 72, 59, 60, u'e', false, FolhaNota},
        },
    });
    for (int i = 0; i < 5; ++i)
        c.push_back({B::Continuacao, 0, 59, 60, u'e', true, [estrelas60](N) { return estrelas60; }});
    // The stub and the number again close both kinds of form.
    for (B bloco : {B::Final, B::Continuacao}) {
        c.push_back({bloco, 81, 30, 80, u'e', true, FantasiaNota});
        c.push_back({bloco, 83, 1, 67, u'd', true, NumeroNota});
    }
    return c;
}

// Per invoice, beyond layout 23's values: the first installment's punctual-payment discount (the client's
// percentage of its value; none below 0), the vehicle, and who answers for the client's supply.
void PrepararNota29(TNotaFormulario& n)
{
    const int cliente = n.Nota[u"nfparcod"].AsInteger();
    const double percentual =
        AbrirConsultaValor(QStringLiteral("select cli_perc_desc_pontual_bol from cli where cliparcod = :0"), cliente)
            .toDouble();
    const double desconto = n.Parcelas.IsEmpty() ? 0 : percentual / 100 * n.Parcelas[u"cprpgv"].AsFloat();
    n.Valores.insert(QStringLiteral("desconto_pontual"), desconto < 0 ? 0.0 : desconto);

    const QVariant veiculo = AbrirConsultaValor(QStringLiteral("select veiplaca,veiufplaca from vei where veicod=:0"),
                                                n.Nota[u"nfveicod"].AsInteger());
    const QVariantList placa = veiculo.toList();
    n.Valores.insert(QStringLiteral("veiplaca"), placa.value(0));
    n.Valores.insert(QStringLiteral("veiufplaca"), placa.value(1));

    const int responsavel =
        AbrirConsultaValor(QStringLiteral("select clirespabas from cli where cliparcod = :0"), cliente).toInt();
    QString abastecimento;
    if (responsavel == 0) {
        abastecimento = QStringLiteral("CLIENTE");
    } else if (responsavel == 1) {
        abastecimento = QStringLiteral("ENTREGADOR");
    } else {
        const QVariantList f = AbrirConsultaValor(QStringLiteral("select clirespabasfunparcod,pardes from cli join par on "
                                                                 "parcod = clirespabasfunparcod and cliparcod =:0"),
                                                  cliente)
                                   .toList();
        abastecimento = QString::number(f.value(0).toInt()) + QStringLiteral(" - ") + f.value(1).toString();
    }
    n.Valores.insert(QStringLiteral("abastecimento"), abastecimento);
}

} // namespace

const TDeclaracaoFormulario& DeclaracaoLayout29()
{
    static const TDeclaracaoFormulario d = [] {
        TDeclaracaoFormulario l = DeclaracaoLayout23();
        l.Campos = Campos();
        TRegrasFormulario& r = l.Regras;
        r.Layout = 29;
        // Layout 23's control string without its closing paper advance (ESC J 9).
        r.Controle.chop(3);
        r.Escritor.LinhasLarguraDupla = {1, 83};
        r.FolgaItens = 1;
        r.LinhaItens = 35;
        r.LinhaMensagens = 34;
        r.Mensagens.Largura = 135;
        // Layout 23's items with the item's IPI value.
        const QString selecao = QStringLiteral("gtlegenda from");
        if (!r.SQLItens.contains(selecao))
            throw std::logic_error("layout 29: the items statement of layout 23 changed");
        r.SQLItens.replace(selecao, QStringLiteral("gtlegenda,nfivipi from"));
        const auto base = l.PrepararNota;
        l.PrepararNota = [base](TNotaFormulario& n) {
            base(n);
            PrepararNota29(n);
        };
        return l;
    }();
    return d;
}

void ImprimirNotaLayout29(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                          bool MostrarContagem)
{
    ImprimirFormularioTexto(DeclaracaoLayout29(), Selecao, Observacao, Impressora, MostrarContagem);
}

} // namespace tavoren
