/*
 * Turns the rows of a selection of invoices into printed letters. ImprimirCartas opens one output
 * per copy and sends the printer set-up, then EscreverCartas walks the rows and has Carta write a
 * letter for each, looking up the supplier and running one shared installment query.
 * SQLSelecaoCartas builds the selection apart from this path; the letters depend on its nfnum,
 * nfserie and nfparcod columns. The selection takes the company as an argument while the letter
 * reads it from the session, so both must be the same company.
 */
#include "UnCartaProrrogacao.h"

#include "UnImpressaoBoleto.h"
#include "framework/crud/EventosDocumento.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/Sessao.h"
#include "framework/routines/EventosFaixas.h"
#include "framework/routines/ImpressaoTexto.h"

namespace tavoren {

namespace {

QString E(const QString& t, int w) { return AlinharTexto(t, w, u'e', false); }
QString D(const QString& t, int w) { return AlinharTexto(t, w, u'd', false); }

// The widths add up to 9 + 7 + 4 x 12 + 16 + 15 = 95, the same as the title line's 75 + 20, so the
// table and the date end at the same column. Their order is that of the cells in the heading and
// row lists in Carta.
const int kLarguras[] = {9, 7, 12, 12, 12, 12, 16, 15};

// The count of 8 is tied to kLarguras, so a new column needs both changed. A list with fewer cells
// is padded with blank columns, because value(i) past the end gives an empty string; cells after
// the eighth are ignored.
QString LinhaTabela(const QStringList& c)
{
    QString l;
    for (int i = 0; i < 8; ++i)
        l += E(c.value(i), kLarguras[i]);
    return l;
}

void Brancas(TImpressaoTexto& s, int n)
{
    for (int i = 0; i < n; ++i)
        s.Linha();
}

void Carta(TImpressaoTexto& s, TQuery& parcelas, const TDataSet& nf, const QDateTime& data)
{
    const int fornecedor = nf[u"nfparcod"].AsInteger();
    // Fields are read with value(), so a result shorter than two columns leaves the name blank
    // instead of indexing past the end.
    const QVariantList par = AbrirConsultaValor(QStringLiteral("select pardes, parcnpjcpf from par where parcod = :0"),
                                                fornecedor)
                                 .toList();
    s.Linha(E(QStringLiteral("Carta de prorrogacao de vencimento"), 75) + D(data.date().toString(QStringLiteral("dd/MM/yyyy")), 20));
    Brancas(s, 2);
    s.Linha(QStringLiteral("AO"));
    s.Linha(par.value(0).toString());
    s.Linha(QStringLiteral("CNPJ: ") + FormatarCPFCNPJ(par.value(1).toString()));
    s.Linha(QStringLiteral("AT. : DEPTO. CONTAS A RECEBER"));
    Brancas(s, 2);
    s.Linha(QStringLiteral("Prezado Senhor,"));
    Brancas(s, 3);
    s.Linha(QStringLiteral("        Comunicamos que as mercadorias referentes a(s) Nota(s) Fiscal(is) abaixo descrita(s),"));
    s.Linha(QStringLiteral("ultrapassou(aram) o prazo negociado para chegada. Portanto, fica(m) a(s) data(s) de pagamento"));
    s.Linha(QStringLiteral("prorrogada(s)."));
    Brancas(s, 1);
    s.Linha(LinhaTabela({QStringLiteral("NR.NF."), QStringLiteral("Serie"), QStringLiteral("DT.EMISSAO"), QStringLiteral("DT.SAIDA"),
                         QStringLiteral("DT.ENT."), QStringLiteral("DT.VENC."), QStringLiteral("DT.VENC.PRORR."),
                         QStringLiteral("VALOR")}));
    // The same query object serves every letter, so it is closed before being opened with this
    // invoice's values. They go in the order of the placeholders: number, series, supplier,
    // company.
    parcelas.Close();
    parcelas.Open(QVariantList{nf[u"nfnum"].AsInteger(), nf[u"nfserie"].AsString(), fornecedor, Sessao().Empresa});
    const auto dia = [&parcelas](const char* c) {
        return parcelas[QString::fromLatin1(c)].AsDate().toString(QStringLiteral("dd/MM/yyyy"));
    };
    // The replaced due date (cprpgdvenco) goes before the new one (cprpgdvenc), matching the
    // headings. With no installment found the loop writes nothing and the letter goes on below the
    // headings.
    for (; !parcelas.Eof(); parcelas.Next())
        s.Linha(LinhaTabela({parcelas[u"nfnum"].AsString(), parcelas[u"nfserie"].AsString(), dia("nfdemi"), dia("nfdsai"),
                             dia("nfdlan"), dia("cprpgdvenco"), dia("cprpgdvenc"), ValorBoleto(parcelas[u"cprpgv"].AsDecimal())}));
    Brancas(s, 2);
    s.Linha(QStringLiteral("Qualquer duvida, colocamos ao inteiro dispor de V. Sas., o nosso Depto. de CONTAS A PAGAR,"));
    s.Linha(QStringLiteral("fone : (xx) xxx-xxxx ou fax (xx) xxx-xxxx."));
    Brancas(s, 2);
    s.Linha(QStringLiteral("Na certeza de podermos contar com a especial atencao de V.Sas., aguardamos pronunciamento o"));
    s.Linha(QStringLiteral("mais breve possivel."));
    Brancas(s, 4);
    s.Linha(QStringLiteral("Atenciosamente,"));
    Brancas(s, 2);
    s.Linha(RepetirCaractere(u'_', 48));
    s.Linha(RepetirCaractere(u'_', 48));
    s.SaltarPagina();
}

} // namespace

// The length 9 is given because the third byte is zero, and without it the array would end after
// two bytes. The last literal is split so that the "2" is a character of its own and not a further
// digit of the hexadecimal escape before it.
QByteArray SequenciaCarta() { return QByteArray("\x1bx\x00\x1bM\x1b\x12\x1b" "2", 9); }

TTrechoSQL SQLSelecaoCartas(int Empresa, const QDate& Inicio, const QDate& Fim, const QStringList& Itens)
{
    TTrechoSQL s(QStringLiteral("select nfnum, nfserie, nfparcod, pardes, nfqtdediasp from nf join par on nfparcod = parcod "
                                "join opnf on opnfcod = nfopnfcod where "));
    if (!Itens.isEmpty())
        s += CondicaoFaixas(QStringLiteral("nfnum"), Itens) + QStringLiteral(" and ");
    // This piece numbers its parameters from :0 even when the ranges stand before it, so the two
    // must be joined through TTrechoSQL and not as bare text. The cast drops the time of day: an
    // invoice launched at 15:30 on the final date is still inside the interval.
    s += TTrechoSQL(QStringLiteral("nfempparcod = :0 and opnfnat = 'E' and nfqtdediasp > 0 and "
                                   "cast(nfdlan as date) between :1 and :2 order by nfnum, nfserie, nfparcod"),
                    {Empresa, Inicio, Fim});
    return s;
}

void EscreverCartas(TImpressaoTexto& Saida, TDataSet& Notas, const QDateTime& Data)
{
    // cprpg is joined twice: "a" is the active installment and "pr" the one it replaced. An active
    // row with cprpgcodo 2 pairs with the "D" row whose cprpgcod is 2, and an active row without
    // such a partner is left out. The alias cprpgdvenco keeps the two due dates apart by name.
    TQuery parcelas(QStringLiteral(
        "select nfnum, nfserie, nfdemi, nfdsai, nfdlan, a.cprpgdvenc, pr.cprpgdvenc as cprpgdvenco, a.cprpgv "
        "from nf join opnf on opnfcod = nfopnfcod and opnfnat = 'E' "
        "join cpr on cprtipo = 'CPF' and cprempparcod = nfempparcod and cprparcod = nfparcod and cprdocnum = nfnum "
        "and cprdocserie = nfserie "
        "join cprpg a on a.cprpgcprcod = cprcod and a.cprpgcprempparcod = cprempparcod and a.cprpgsta = 'A' "
        "join cprpg pr on pr.cprpgcprcod = cprcod and pr.cprpgcprempparcod = cprempparcod and pr.cprpgsta = 'D' "
        "and pr.cprpgcod = a.cprpgcodo "
        "where nfnum = :0 and nfserie = :1 and nfparcod = :2 and nfempparcod = :3 order by a.cprpgcod"));
    Saida.DefinirPagina(kLinhasPaginaCarta);
    Notas.VisitarRegistros([&](bool) { Carta(Saida, parcelas, Notas, Data); });
}

void ImprimirCartas(const QString& Porta, int Copias, TDataSet& Notas, const QDateTime& Data)
{
    // A count of zero or less still prints one copy. Each pass walks Notas again from a new output
    // object, so the set-up goes out before every copy.
    for (int copia = 0; copia < std::max(Copias, 1); ++copia) {
        TImpressaoTexto saida(Porta, QStringLiteral("CartaProrrogacao.txt"));
        saida.Preparar(SequenciaCarta(), true);
        EscreverCartas(saida, Notas, Data);
        saida.Fechar();
    }
}

} // namespace tavoren
