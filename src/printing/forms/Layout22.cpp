// Layout 22: layout 23's form (its statements, run and break rule) on its own positions, without double width: the
// substitute taxpayer's registration, the client's trade name, up to eight installments four to a line, the item's
// CFOP, the substitution base and value; 25 item lines from line 29 (elqinf 27). Its messages take the items'
// tax-group messages of a contributor only (a supplier's on "DF" and "AR"), without a leading blank line. Its
// control string on a printer every run and a form feed at every continuation and after every invoice (an empty
// list too); "<Arquivo>" writes "Nota.txt", marked once delivered as a printer run is.
#include "CamposFormulario.h"
#include "LayoutsFormulario.h"
#include "NotaFormulario.h"

#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"

namespace tavoren {

namespace {

using namespace campos;

// The installments four to a line, joined by a blank, at most eight.
QStringList Parcelas(N n)
{
    return LinhasEntradasNota(n.Parcelas, 4, 2, [&n](int sequencia) {
        TQuery& p = n.Parcelas;
        return QString((sequencia - 1) % 4 ? QStringLiteral(" ") : QString()) + p[u"cprpgcod"].AsString()
               + QStringLiteral(" - ") + DataCampo(p[u"cprpgdvenc"]) + u' ' + p[u"fpgto"].AsString()
               + QStringLiteral("  R$ ")
               + AlinharTexto(FormatFloat(QStringLiteral("#,##0.00 "), p[u"cprpgv"].AsFloat()), 13, u'e', true);
    });
}

std::vector<TCampoFormulario> Campos()
{
    const QString estrelas(134, u'*');
    return {
        // Header, on every form.
        {B::Cabecalho, 2, 1, 135, u'd', true, NumeroNota},
        {B::Cabecalho, 4, 88, 13, u'd', false, Fixo(QStringLiteral("X")), EntradaNota},
        {B::Cabecalho, 4, 88, 13, u'e', false, Fixo(QStringLiteral("X")), SaidaNota},
        {B::Cabecalho, 9, 1, 47, u'e', true, DaNota("opnfdes")},
        {B::Cabecalho, 9, 48, 8, u'c', true, DosValores("cfop")},
        {B::Cabecalho, 9, 56, 28, u'c', true, DosValores("ufie")},
        {B::Cabecalho, 13, 1, 136, u'e', true, ClienteNota},
        {B::Cabecalho, 16, 1, 85, u'e', true, DoCliente("parfan")},
        {B::Cabecalho, 16, 86, 20, u'c', true, [](N n) { return DocumentoNota(n.Cliente[u"parcnpjcpf"]); }},
        {B::Cabecalho, 16, 106, 26, u'd', true, DataDaNota("nfdemi")},
        {B::Cabecalho, 18, 1, 66, u'e', true, DoCliente("cliruaent")},
        {B::Cabecalho, 18, 67, 30, u'c', true, DoCliente("clibaient")},
        {B::Cabecalho, 18, 97, 20, u'c', true, DoCliente("clicepent")},
        {B::Cabecalho, 18, 117, 15, u'd', true, DataDaNota("nfdsai")},
        {B::Cabecalho, 21, 1, 50, u'e', true, DoCliente("mundes")},
        {B::Cabecalho, 21, 51, 25, u'c', true, DoCliente("clifoneent")},
        {B::Cabecalho, 21, 76, 12, u'c', true, DoCliente("munufsigla")},
        {B::Cabecalho, 21, 88, 26, u'c', true, DoCliente("parierg")},
        {B::Cabecalho, 21, 114, 16, u'd', true, HoraNota},
        {B::Cabecalho, 23, 6, 0, u'e', false, {}, {}, Parcelas},

        // An item line.
        {B::Item, 29, 1, 14, u'e', true, DoItem("nfipprocod")},
        {B::Item, 29, 15, 52, u'e', true, DoItem("prodes")},
        {B::Item, 29, 67, 5, u'd', true, DoItem("nfigtcfopcod")},
        {B::Item, 29, 79, 5, u'c', true, DoItem("nfigtcst")},
        {B::Item, 29, 84, 6, u'c', true, DoItem("nfipuveun")},
        {B::Item, 29, 90, 11, u'd', true, MascaraDoItem("nfiqtde", "#000")},
        {B::Item, 29, 101, 13, u'd', true, DinheiroDoItem("vun")},
        {B::Item, 29, 114, 14, u'd', true, DinheiroDoItem("nfivt")},
        {B::Item, 29, 128, 6, u'd', true, MascaraDoItem("nfialiqicms", "#00")},

        // The closing block of the invoice's last form.
        {B::Final, 58, 1, 24, u'd', true, DinheiroDaNota("nfbcicms")},
        {B::Final, 58, 25, 28, u'd', true, DinheiroDaNota("nfvicms")},
        {B::Final, 58, 53, 28, u'd', true, DinheiroDaNota("nfbcicmssub")},
        {B::Final, 58, 81, 28, u'd', true, DinheiroDaNota("nfvicmssub")},
        {B::Final, 58, 109, 28, u'd', true, DinheiroDaNota("nfvp")},
        {B::Final, 61, 1, 24, u'd', true, DinheiroDaNota("nfvf")},
        {B::Final, 61, 25, 28, u'd', true, DinheiroDaNota("nfvs")},
        {B::Final, 61, 53, 28, u'd', true, DinheiroDaNota("nfvodesp")},
        {B::Final, 61, 81, 28, u'd', true, DinheiroDaNota("nfvipi")},
        {B::Final, 61, 109, 28, u'd', true, DinheiroDaNota("nfvc")},
        {B::Final, 65, 1, 79, u'e', true, DaTransportadora("pardes")},
        {B::Final, 65, 80, 3, u'd', true, DosValores("frete")},
        {B::Final, 67, 73, 28, u'c', true, DaTransportadora("mundes")},
        {B::Final, 67, 101, 6, u'c', true, DaTransportadora("munufsigla")},
        {B::Final, 70, 1, 13, u'e', true, QuantidadeNota},
        {B::Final, 70, 14, 36, u'c', true, Fixo(QStringLiteral("Diversas"))},
        {B::Final, 70, 50, 19, u'c', true, Fixo(QStringLiteral("Diversas"))},
        {B::Final, 70, 91, 24, u'c', true, DinheiroDaNota("nfpesob")},
        {B::Final, 70, 115, 22, u'c', true, DinheiroDaNota("nfpesol")},
        {B::Final, 73, 1, 129, u'e', true, FolhaNota},
        {B::Final, 0, 1, 18, u'e', true, Rotulado(QStringLiteral("Car.: "), MascaraDaNota("nfpvcarcod", "#0000"))},
        {B::Final, 0, 1, 18, u'e', true,
         [](N n) { return QStringLiteral("Ped.Tavoren: ") + FormatFloat(QStringLiteral("#0000"), n.Valor("nfippcodultimo").toDouble()); }},
        {B::Final, 0, 1, 22, u'e', true, VendedorNota(QStringLiteral("Ven.: "))},
        {B::Final, 0, 1, 25, u'e', true, DevolvidaNota(QStringLiteral("Dev.NF:")), ComDevolucaoNota},
        {B::Final, 83, 30, 90, u'e', true, FantasiaNota},
        {B::Final, 83, 120, 10, u'e', true, NumeroNota},

        // The closing block of a continued form: stars a line above the totals.
        {B::Continuacao, 57, 1, 134, u'e', true, [estrelas](N) { return estrelas; }},
        {B::Continuacao, 60, 1, 134, u'e', true, [estrelas](N) { return estrelas; }},
        {B::Continuacao, 64, 1, 134, u'e', true, [estrelas](N) { return estrelas; }},
        {B::Continuacao, 67, 1, 134, u'e', true, [estrelas](N) { return estrelas; }},
        {B::Continuacao, 69, 1, 134, u'e', true, [estrelas](N) { return estrelas; }},
        {B::Continuacao, 73, 1, 25, u'e', true, FolhaNota},
        {B::Continuacao, 83, 30, 90, u'e', true, FantasiaNota},
        {B::Continuacao, 83, 120, 10, u'e', true, NumeroNota},
    };
}

} // namespace

const TDeclaracaoFormulario& DeclaracaoLayout22()
{
    static const TDeclaracaoFormulario d = [] {
        TDeclaracaoFormulario l = DeclaracaoLayout23();
        l.Campos = Campos();
        TRegrasFormulario& r = l.Regras;
        r.Layout = 22;
        // ESC x 0, ESC P, ESC SI, ESC 0, ESC O, ESC C 88.
        r.Controle = QByteArrayLiteral("\x1bx\x00\x1bP\x1b\x0f\x1b\x30\x1bO\x1b\x43\x58");
        r.Escritor.LinhasLarguraDupla = {};
        // Its file is written through the engine's "<Arquivo>" (it once opened "<Arquivo>" as a device, marked
        // beforehand); the run marks once delivered, the file's too.
        r.MarcarNoArquivo = true;
        r.SaltoSemNotas = true;
        r.LinhaItens = 29;
        r.LinhaContinua = 54;
        r.Mensagens.MensagensItens = TMensagensItens::Contribuintes;
        r.Mensagens.Largura = 134;
        r.Mensagens.LinhaInicial = false;
        const auto base = l.PrepararNota;
        l.PrepararNota = [base](TNotaFormulario& n) {
            base(n);
            PrepararSubstitutoNota(n);
        };
        return l;
    }();
    return d;
}

void ImprimirNotaLayout22(const TSelecaoLayout& Selecao, const QString& Observacao, const QString& Impressora,
                          bool MostrarContagem)
{
    ImprimirFormularioTexto(DeclaracaoLayout22(), Selecao, Observacao, Impressora, MostrarContagem);
}

} // namespace tavoren
