/*
 * Prints bank slips as lines of text placed on pre-printed forms and builds the statements that
 * select them. ImprimirBoletosCarga finds the banks present in a load, settles a port for each and
 * calls ImprimirBoletosCargaBanco, which runs SQLSelecaoBoletos and passes the rows to
 * ImprimirBoletos. That loop picks a layout function by the row's tcban. Condicoes turns the
 * filters into the pieces that both forms of the selection splice in, and the select's column
 * order and names are a contract with TBoleto.
 */
#include "UnImpressaoBoleto.h"

#include "framework/crud/EventosDocumento.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/routines/ImpressaoTexto.h"
#include "framework/search/FormL.h"
#include "framework/widgets/EventosMensagem.h"

#include <optional>

namespace tavoren {

namespace {

// The layouts place fields by adding widths: in E(date, 35) + E(document, 20) the document starts
// at column 36. A changed width therefore moves everything to its right on the form.
QString E(const QString& t, int w, bool cortar = false) { return AlinharTexto(t, w, u'e', cortar); }
QString D(const QString& t, int w) { return AlinharTexto(t, w, u'd', false); }
QString C(const QString& t, int w) { return AlinharTexto(t, w, u'c', false); }
QString Brancos(int n) { return QString(n, u' '); }

// Rates are whole ten-thousandths: 200 is 0.02, a fine of 20.00 on a value of 1,000.00.
constexpr qint64 kTaxa(int decimilesimos) { return decimilesimos; }

const char* const kPagavel = "PAGAVEL EM QUALQUER AGENCIA ATE O VENCIMENTO";
const char* const kProtesto5 = "PROTESTAR 5 (CINCO) DIAS APOS VENCIMENTO.";

QString Multa(TDecimal valor, TDecimal taxa)
{
    return QStringLiteral("COBRAR R$ ") + ValorBoleto(valor, taxa) + QStringLiteral(" DE MULTA APOS VENCIMENTO.");
}
// The division by 30 happens inside ValorBoleto, so the amount is rounded once, at the end:
// 1,000.00 at 0.08 is 80.00 / 30 = 2.666..., printed as 2.67.
QString Mora(TDecimal valor, TDecimal taxa30)
{
    return QStringLiteral("NAO DISPENSAR MORA DE R$ ") + ValorBoleto(valor, taxa30, 30) +
           QStringLiteral(" POR DIA DE ATRASO.");
}

// The settings the layouts read, once a run: layout 001's row of bol2 and the free lines of bol.
struct TAjustesLayouts {
    // Three states: unset before the first look, then true or false for whether the bol2 row
    // exists. A missing row is remembered too and not queried again.
    std::optional<bool> Temos001;
    TDecimal Multa001, Juros001;
    int DiasProtesto001 = 0;
    QString Linhas001[6];
    std::optional<QString> Livre[2]; // 104, 409

    bool Carregar001()
    {
        if (!Temos001) {
            TQuery q(QStringLiteral("select bolmulta, boljuros, boldiasprot, bollin1, bollin2, bollin3, bollin4, bollin5, "
                                    "bollin6 from bol2 where bolcod = 1"));
            q.Open();
            Temos001 = !q.IsEmpty();
            if (*Temos001) {
                Multa001 = q[u"bolmulta"].AsDecimal();
                Juros001 = q[u"boljuros"].AsDecimal();
                DiasProtesto001 = q[u"boldiasprot"].AsInteger();
                // The lines are read by position: bollin1 is field 3 of the select above, after
                // the fine, the interest and the days, so a column added before it must shift this
                // 3.
                for (int i = 0; i < 6; ++i)
                    Linhas001[i] = q.Fields(3 + i).AsString();
            }
        }
        return *Temos001;
    }
    // Slot 1 belongs to bank 409 and slot 0 to the other caller, 104. A third bank needs a slot of
    // its own, or it would share the line cached for 104. An empty line still sets the optional,
    // so it is queried once.
    const QString& LinhaLivre(int banco)
    {
        std::optional<QString>& l = Livre[banco == 409 ? 1 : 0];
        if (!l)
            l = AbrirConsultaValor(QStringLiteral("select bollinhalivre from bol where bolcodban = :0"), banco).toString();
        return *l;
    }
};

// The row's values the layouts print.
struct TBoleto {
    const TDataSet& d;
    QString Vencimento(bool anoCompleto = false) const
    {
        return d.Fields(0).AsDate().toString(anoCompleto ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("dd/MM/yy"));
    }
    QString Lancamento() const { return d.Fields(1).AsDate().toString(QStringLiteral("dd/MM/yy")); }
    QString Documento() const { return d.Fields(2).AsString(); }
    TDecimal Valor() const { return d.Fields(3).AsDecimal(); }
    QString Coluna(const char* nome) const { return d[QString::fromLatin1(nome)].AsString(); }
    QString Documento_CNPJ() const { return FormatarCPFCNPJ(Coluna("parcnpjcpf")); }
    QString Nome() const { return Coluna("pardes") + QStringLiteral(" CNPJ/CPF: ") + Documento_CNPJ(); }
    QString Endereco() const
    {
        return Coluna("cliruacob") + u' ' + Coluna("clibaicob") + u' ' + Coluna("clicepcob") + u' ' + Coluna("mundes") +
               u'-' + Coluna("munufsigla");
    }
};

// On a pre-printed form the blank lines are coordinates: a count changed in a layout moves all the
// fields below it on that slip.
void Brancas(TImpressaoTexto& s, int n)
{
    for (int i = 0; i < n; ++i)
        s.Linha();
}

// Layout 001 takes its instructions from bol2. Each of the first three lines is computed when its
// setting is above zero and otherwise replaced by the text stored for that line; lines four to six
// are always the stored text.
bool Banco001(TImpressaoTexto& s, const TBoleto& b, TAjustesLayouts& a)
{
    // Checked before the first line goes out, so a missing row stops the run without leaving half
    // a slip behind.
    if (!a.Carregar001()) {
        MostrarMensagem(QStringLiteral("É necessário configurar o Layout Banco do Brasil."), tmInformacao);
        return false;
    }
    const TDecimal zero;
    Brancas(s, 2);
    s.Linha(D(b.Vencimento(), 127));
    Brancas(s, 3);
    s.Linha(E(b.Lancamento(), 32) + E(b.Documento(), 20));
    Brancas(s, 1);
    s.Linha(D(QStringLiteral("R$"), 41) + D(ValorBoleto(b.Valor()), 86));
    Brancas(s, 2);
    s.Linha(a.Multa001 > zero ? E(Multa(b.Valor(), a.Multa001), 90) : a.Linhas001[0]);
    // The rate is for 30 days; the interest of one day is its thirtieth.
    s.Linha(a.Juros001 > zero ? E(Mora(b.Valor(), a.Juros001), 90) : a.Linhas001[1]);
    s.Linha(a.DiasProtesto001 > 0
                ? E(QStringLiteral("PROTESTAR COM ") + QStringLiteral("%1").arg(a.DiasProtesto001, 2, 10, QLatin1Char('0')) +
                        QStringLiteral(" (") + EscreverPorExtenso(false, a.DiasProtesto001).toUpper() +
                        QStringLiteral(") DIAS APOS VENCIMENTO."),
                    90)
                : a.Linhas001[2]);
    for (int i = 3; i < 6; ++i)
        s.Linha(a.Linhas001[i]);
    Brancas(s, 3);
    s.Linha(b.Nome());
    s.Linha(b.Endereco());
    Brancas(s, 1);
    return true;
}

// The fixed 30-day rate here is 0.08, against 0.06 in 104, 356, 399 and 409: on 1,000.00, 2.67 a
// day instead of 2.00. The right-hand fields close at column 125 (100 + 25 and 37 + 88), and the
// R.C.A. line needs apelido, nfrcaparcod and nfpvcarcod in the select.
void Banco237(TImpressaoTexto& s, const TBoleto& b)
{
    Brancas(s, 2);
    s.Linha(E(QString::fromLatin1(kPagavel), 100) + D(b.Vencimento(), 25));
    Brancas(s, 3);
    s.Linha(E(b.Lancamento(), 35) + E(b.Documento(), 20) + D(QStringLiteral("N"), 10));
    Brancas(s, 1);
    s.Linha(Brancos(37) + D(ValorBoleto(b.Valor()), 88));
    Brancas(s, 3);
    s.Linha(E(Multa(b.Valor(), TDecimal::DeDecimilesimos(kTaxa(200))), 90));
    s.Linha(E(Mora(b.Valor(), TDecimal::DeDecimilesimos(kTaxa(800))), 90));
    s.Linha(E(QString::fromLatin1(kProtesto5), 90));
    s.Linha(E(QStringLiteral("NAO EFETUAR PAGAMENTO PARA RCAs."), 90));
    s.Linha(E(QStringLiteral("R.C.A.: ") + b.Coluna("apelido") + u'-' + b.Coluna("nfrcaparcod") + QStringLiteral(" Car: ") +
                  b.Coluna("nfpvcarcod"),
              90));
    Brancas(s, 4);
    s.Linha(b.Nome());
    s.Linha(b.Endereco());
    Brancas(s, 1);
}

void Banco104(TImpressaoTexto& s, const TBoleto& b, TAjustesLayouts& a)
{
    const QString livre = a.LinhaLivre(104);
    Brancas(s, 1);
    s.Linha(E(QString::fromLatin1(kPagavel), 100) + D(b.Vencimento(), 27));
    Brancas(s, 3);
    s.Linha(E(b.Lancamento(), 35) + E(b.Documento(), 20) + D(QStringLiteral("N"), 10));
    Brancas(s, 1);
    s.Linha(D(QStringLiteral("R$"), 37) + D(ValorBoleto(b.Valor()), 90));
    Brancas(s, 3);
    s.Linha(E(Multa(b.Valor(), TDecimal::DeDecimilesimos(kTaxa(200))), 90));
    s.Linha(E(Mora(b.Valor(), TDecimal::DeDecimilesimos(kTaxa(600))), 90));
    s.Linha(E(QString::fromLatin1(kProtesto5), 90));
    s.Linha(E(livre, 90));
    Brancas(s, 5);
    s.Linha(b.Nome());
    s.Linha(b.Endereco());
    Brancas(s, 1);
}

void Banco409(TImpressaoTexto& s, const TBoleto& b, TAjustesLayouts& a)
{
    const QString livre = a.LinhaLivre(409);
    s.Linha(E(QString::fromLatin1(kPagavel), 100) + D(b.Vencimento(), 27));
    Brancas(s, 4);
    s.Linha(E(b.Lancamento(), 35) + E(b.Documento(), 30) + D(QStringLiteral("N"), 10));
    Brancas(s, 1);
    s.Linha(D(QStringLiteral("R$"), 43) + D(ValorBoleto(b.Valor()), 84));
    Brancas(s, 3);
    s.Linha(E(Multa(b.Valor(), TDecimal::DeDecimilesimos(kTaxa(200))), 90));
    s.Linha(E(Mora(b.Valor(), TDecimal::DeDecimilesimos(kTaxa(600))), 90));
    s.Linha(E(QString::fromLatin1(kProtesto5), 90));
    s.Linha(E(QStringLiteral("Carregamento: ") + b.Coluna("nfpvcarcod"), 90));
    s.Linha(E(QStringLiteral(" R.C.A.: ") + b.Coluna("nfrcaparcod") + u' ' + b.Coluna("apelido"), 90));
    s.Linha(E(livre, 90));
    Brancas(s, 4);
    s.Linha(b.Nome());
    s.Linha(b.Endereco());
    Brancas(s, 2);
}

// Unlike the other layouts, this one writes the due date with a four-digit year and sets the
// payer's name and tax number apart, the number after a field of 82. The instructions and the
// address ask AlinharTexto to cut them at 96 and 127 columns, so that a long text does not run
// past its field.
void Banco356(TImpressaoTexto& s, const TBoleto& b)
{
    Brancas(s, 1);
    s.Linha(Brancos(100) + D(b.Vencimento(true), 27));
    Brancas(s, 4);
    s.Linha(E(b.Lancamento(), 20) + E(b.Documento(), 49) + C(QStringLiteral("N"), 7));
    Brancas(s, 1);
    s.Linha(Brancos(100) + D(QStringLiteral("R$ ") + ValorBoleto(b.Valor()), 28));
    Brancas(s, 1);
    s.Linha(E(Multa(b.Valor(), TDecimal::DeDecimilesimos(kTaxa(200))), 96, true));
    s.Linha(E(Mora(b.Valor(), TDecimal::DeDecimilesimos(kTaxa(600))), 96, true));
    s.Linha(E(QString::fromLatin1(kProtesto5), 96, true));
    Brancas(s, 7);
    s.Linha(E(b.Coluna("pardes"), 82) + b.Documento_CNPJ());
    s.Linha(E(b.Endereco(), 127, true));
    Brancas(s, 1);
}

void Banco399(TImpressaoTexto& s, const TBoleto& b)
{
    Brancas(s, 2);
    s.Linha(D(b.Vencimento(), 132));
    Brancas(s, 4);
    s.Linha(E(b.Lancamento(), 20) + E(b.Documento(), 20));
    Brancas(s, 1);
    s.Linha(Brancos(54) + D(ValorBoleto(b.Valor()), 73));
    Brancas(s, 2);
    s.Linha(E(Multa(b.Valor(), TDecimal::DeDecimilesimos(kTaxa(200))), 90));
    s.Linha(E(Mora(b.Valor(), TDecimal::DeDecimilesimos(kTaxa(600))), 90));
    s.Linha(E(QString::fromLatin1(kProtesto5), 90));
    Brancas(s, 6);
    s.Linha(b.Nome());
    s.Linha(b.Endereco());
    Brancas(s, 2);
}

// The conditions the selection's filters add, on the installment's or the title's columns.
struct TCondicoesBoleto {
    // Nota and Parcela are spliced right after "on" or "and" and so start without a connective,
    // while Banco is appended to a finished condition and brings its own "and". The first two are
    // never empty, which keeps the joined statement valid.
    TTrechoSQL Nota, Parcela, Banco;
};

TCondicoesBoleto Condicoes(const TFiltrosBoleto& f)
{
    const bool t = f.Titulos;
    TCondicoesBoleto c;
    c.Nota = TTrechoSQL(QStringLiteral(" nfempparcod = :0"), {f.Empresa});
    if (f.Carga > 0)
        c.Nota += TTrechoSQL(QStringLiteral(" and nfpvcarcod = :0"), {f.Carga});
    TTrechoSQL& p = c.Parcela;
    p = TTrechoSQL(t ? QStringLiteral(" docsta not in ('EX','RN')") : QStringLiteral(" cprpgsta not in ('D','X')"));
    if (f.Cliente > 0)
        p += TTrechoSQL(t ? QStringLiteral(" and docdevparcod = :0") : QStringLiteral(" and cprparcod = :0"), {f.Cliente});
    if (f.Cobranca > 0)
        p += TTrechoSQL(t ? QStringLiteral(" and doctccod = :0") : QStringLiteral(" and cprpgtccod = :0"), {f.Cobranca});
    if (!f.QualquerData) {
        // The cast drops any time of day, so between takes in the whole last day: with Inicio and
        // Fim equal, everything of that one date is selected.
        const char* coluna = f.DataLancamento ? (t ? "docdlan" : "cprdlan") : (t ? "docdvenc" : "cprpgdvenc");
        p += TTrechoSQL(QStringLiteral(" and cast(%1 as date) between :0 and :1").arg(QLatin1String(coluna)),
                        {f.Inicio, f.Fim});
    }
    // The invoice and the value as typed: compared as text, so nothing typed changes the statement.
    if (!f.NotaFiscal.trimmed().isEmpty())
        p += TTrechoSQL(t ? QStringLiteral(" and doc_notafiscal like :0")
                          : QStringLiteral(" and cast(cprdocnum as varchar(20)) = :0"),
                        {f.NotaFiscal.trimmed()});
    if (!f.Valor.trimmed().isEmpty())
        p += TTrechoSQL(t ? QStringLiteral(" and cast(docv as varchar(254)) like :0")
                          : QStringLiteral(" and cast(cprpgv as varchar(254)) like :0"),
                        {PadraoContendo(f.Valor.trimmed())});
    if (f.Banco > 0)
        c.Banco = TTrechoSQL(QStringLiteral(" and tcban = :0"), {f.Banco});
    return c;
}

// A payer without a billing municipality or an invoice without a representative still gets its slip.
const char* const kPagador = " join par c on c.parcod = %1 left join par v on v.parcod = nfrcaparcod "
                             "left join cli on cliparcod = %1 left join mun on muncod = climuncodcob ";

} // namespace

// The length is given because the string contains a zero byte, where a constructor without it
// would stop. The literal is split so that the "0" and the "C" are not read as further digits of
// the hex escape before them.
QByteArray SequenciaBoleto() { return QByteArray("\x1bx\x00\x1b!\x01\x1b\x0f\x1b" "0\x1b" "C\x20\x1bO", 15); }

// Keep this list equal to the cases of the switch in ImprimirBoletos: a code accepted here but
// absent there would print nothing.
bool BancoTemLayoutBoleto(int Banco)
{
    switch (Banco) {
    case 1: case 104: case 237: case 356: case 399: case 409: return true;
    default: return false;
    }
}

// The operands are widened before multiplying, so a large amount does not overflow 64 bits. A
// Divisor below 1 counts as 1, which avoids a division by zero.
QString ValorBoleto(TDecimal Valor, TDecimal Taxa, int Divisor)
{
    // Ten-thousandths times ten-thousandths: 10^-8; a cent is 10^6 of those.
    const __int128 produto = __int128(Valor.Decimilesimos()) * Taxa.Decimilesimos();
    const __int128 divisor = __int128(1000000) * std::max(Divisor, 1);
    const __int128 absoluto = produto < 0 ? -produto : produto;
    // Adding half the divisor rounds to the nearest cent: 33.33 x 0.06 / 30 is 199,980,000 over
    // 30,000,000, and with 15,000,000 added gives 7 whole cents, 0.07. The sign was taken off
    // first so that a negative half moves away from zero as well.
    __int128 centavos = (absoluto + divisor / 2) / divisor;
    if (produto < 0)
        centavos = -centavos;
    return FormatFloat(QString::fromLatin1(kFormatoDinheiro), double(qint64(centavos)) / 100.0);
}

bool ImprimirBoletos(TImpressaoTexto& Saida, TDataSet& Dados, const QString& CampoMarca, int Banco)
{
    TAjustesLayouts ajustes;
    for (Dados.First(); !Dados.Eof(); Dados.Next()) {
        const int banco = Dados[u"tcban"].AsInteger();
        if (!CampoMarca.isEmpty() && (Dados[CampoMarca].AsString() != QLatin1String("X") || banco != Banco))
            continue;
        const TBoleto b{Dados};
        switch (banco) {
        case 1:
            if (!Banco001(Saida, b, ajustes))
                return false;
            break;
        case 104: Banco104(Saida, b, ajustes); break;
        case 237: Banco237(Saida, b); break;
        case 356: Banco356(Saida, b); break;
        case 399: Banco399(Saida, b); break;
        case 409: Banco409(Saida, b, ajustes); break;
        // This continue belongs to the for loop and steps over SaltarPagina, so a row without a
        // layout does not push a blank form through the printer.
        default: continue;
        }
        Saida.SaltarPagina();
    }
    return true;
}

// Both branches must yield the same column names in the same order, since TBoleto reads the first
// four by position and the rest by name whichever branch ran.
TTrechoSQL SQLSelecaoBoletos(const TFiltrosBoleto& f)
{
    const TCondicoesBoleto c = Condicoes(f);
    const QString colunasPagador = QStringLiteral(
        "c.parcod, c.pardes, c.parcnpjcpf, cliruacob, clibaicob, clicepcob, mundes, munufsigla, tcban, tcdes, "
        "cast(' ' as char(1)) as chk, c.parierg, nfpvcarcod, nfrcaparcod, v.parfan as apelido ");
    // The title branch fills the installment columns from doc: cprpgcprcod carries doccod and
    // cprpgcod is a constant 1. A title is tied to its invoice by company, payer and the invoice
    // number as text, hence the cast of nfnum.
    if (f.Titulos)
        return TTrechoSQL(QStringLiteral("select docdvenc as cprpgdvenc, docdlan as cprdlan, cast(doc_notafiscal as "
                                         "varchar(40)) as documento, docv as cprpgv, doccod as cprpgcprcod, 1 as "
                                         "cprpgcod, ") +
                          colunasPagador + QStringLiteral("from nf join doc on")) +
               c.Nota +
               QStringLiteral(" and docempparcod = nfempparcod and doc_notafiscal = cast(nfnum as varchar(20)) and "
                              "docdevparcod = nfparcod and") +
               c.Parcela + QStringLiteral(" join tc on tctdoc = 'BO' and doctccod = tccod") + c.Banco +
               QString::fromLatin1(kPagador).arg(QStringLiteral("docdevparcod")) +
               QStringLiteral("order by c.pardes, doc_notafiscal, cprpgdvenc, doccod");
    // The document text joins number, series and installment: 1234, series 1, installment 2 reads
    // 1234-1/2. The marker in kPagador stands twice and one arg call replaces both.
    return TTrechoSQL(QStringLiteral("select cprpgdvenc, cprdlan, cast(cprdocnum || '-' || cprdocserie || '/' || cprpgcod "
                                     "as varchar(40)) as documento, cprpgv, cprpgcprcod, cprpgcod, ") +
                      colunasPagador + QStringLiteral("from nf join cpr on")) +
           c.Nota +
           QStringLiteral(" and cprempparcod = nfempparcod and cprdocnum = nfnum and cprdocserie = nfserie and "
                          "cprparcod = nfparcod join cprpg on cprpgcprempparcod = cprempparcod and cprpgcprcod = "
                          "cprcod and") +
           c.Parcela + QStringLiteral(" join tc on tctdoc = 'BO' and cprpgtccod = tccod") + c.Banco +
           QString::fromLatin1(kPagador).arg(QStringLiteral("cprparcod")) +
           QStringLiteral("order by c.pardes, cprpgcprcod, cprpgdvenc, cprpgcod");
}

TTrechoSQL SQLBancosBoletos(const TFiltrosBoleto& Filtros)
{
    return QStringLiteral("select tcban, tcdes from (") + SQLSelecaoBoletos(Filtros) +
           QStringLiteral(") s group by tcban, tcdes order by tcban, tcdes");
}

// QualquerData keeps its default true, so the load's slips are taken whatever their dates. The
// select filters the bank; a Banco of 0 adds no condition and lets in the rows of all banks.
void ImprimirBoletosCargaBanco(int Carga, int Banco, const QString& Porta)
{
    TFiltrosBoleto f;
    f.Empresa = Sessao().Empresa;
    f.Carga = Carga;
    f.Banco = Banco;
    const TTrechoSQL s = SQLSelecaoBoletos(f);
    TQuery parcelas(s.Texto);
    parcelas.Open(s.Parametros());
    TImpressaoTexto saida(Porta, QStringLiteral("Boleto.txt"));
    saida.Preparar(SequenciaBoleto(), true);
    ImprimirBoletos(saida, parcelas, QString(), Banco);
    saida.Fechar();
}

void ImprimirBoletosCarga(int Carga, const QString& Porta, bool Perguntar)
{
    TFiltrosBoleto f;
    f.Empresa = Sessao().Empresa;
    f.Carga = Carga;
    // The outer query adds to each bank the printer stored for the company in esi; max keeps the
    // subselect to a single value when a layout has several rows there.
    const TTrechoSQL s = TTrechoSQL(QStringLiteral("select b.tcban, b.tcdes, (select max(esiimp) from esi where esilay = "
                                                   "b.tcban and esiserv = 'BO' and esiempparcod = :0) as esiimp from ("),
                                    {f.Empresa}) +
                         SQLBancosBoletos(f) + QStringLiteral(") b order by b.tcban, b.tcdes");
    TQuery bancos(s.Texto);
    bancos.Open(s.Parametros());
    if (bancos.IsEmpty()) {
        if (Perguntar)
            MostrarMensagem(QStringLiteral("Não existem parcelas a serem impressas!"), tmAdvertencia);
        return;
    }
    for (bancos.First(); !bancos.Eof(); bancos.Next()) {
        if (Perguntar)
            MostrarMensagem(QStringLiteral("Coloque o Layout do \"%1\" na impressora e clique \"OK\"")
                                .arg(bancos[u"tcdes"].AsString()),
                            tmInformacao);
        // Starts again from Porta for every bank, so a printer found or chosen for one layout is
        // not carried over to the next. A name made of blanks counts as none.
        QString porta = Porta.trimmed();
        if (porta.isEmpty())
            porta = bancos[u"esiimp"].AsString().trimmed();
        if (porta.isEmpty())
            porta = ObterPortaImpressora();
        if (porta.isEmpty())
            continue; // the printer choice cancelled: nothing for this bank
        ImprimirBoletosCargaBanco(Carga, bancos[u"tcban"].AsInteger(), porta);
    }
}

} // namespace tavoren
