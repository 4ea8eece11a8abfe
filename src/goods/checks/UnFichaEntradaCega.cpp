/*
 * Prints the comparison sheet of an invoice's blind check. ItensFichaEntradaCega turns the check's
 * items into rows of ready text, and ImprimirFichaEntradaCega reads the header, takes those rows
 * and hands the report runner a drawing callback that lays both out. Data is read before the
 * runner is called, so the callback itself runs no query of its own.
 */
#include "UnFichaEntradaCega.h"

#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "reports/PaginaRelatorio.h"
#include "reports/UnDMImpressao.h"

#include <QDateTime>
#include <QPainter>
#include <QPdfWriter>

namespace tavoren {

namespace {

QString Qtde(double v) { return FormatFloat(QStringLiteral("#,##0.##"), v); }

} // namespace

// The inner joins leave out an item whose product or packaging is not registered, and an invoice
// without a check gives an empty list.
QList<QStringList> ItensFichaEntradaCega(int Nota)
{
    TQuery q(QStringLiteral(
        "select uvecodbar, entrcegaiprocod, prodes, uvedes, entrcegaiqtdenf, entrcegaiqtdedevol, entrcegaiqtdeconfer "
        "from entrcega join entrcegai on entrcegaientrcegacodigo = entrcegacodigo join pro on procod = entrcegaiprocod "
        "join uve on uveprocod = entrcegaiprocod and uvecod = entrcegaiuvecod where entrceganfcod = :0 "
        "order by prodes, uvedes, entrcegaiuvecod"));
    q.Open(QVariantList{Nota});
    QList<QStringList> linhas;
    for (q.First(); !q.Eof(); q.Next()) {
        // NULL and 0 are different here: NULL prints a blank count, while a stored 0 prints as a
        // number.
        const bool contado = !q[u"entrcegaiqtdeconfer"].IsNull();
        const double nota = q[u"entrcegaiqtdenf"].AsFloat(), devolvida = q[u"entrcegaiqtdedevol"].AsFloat(),
                     conferida = q[u"entrcegaiqtdeconfer"].AsFloat();
        // The difference is counted less refused less invoiced: 12 counted, 3 refused and 10
        // invoiced give -1, one unit short.
        linhas << QStringList{q[u"uvecodbar"].AsString(),
                              q[u"entrcegaiprocod"].AsString(),
                              q[u"prodes"].AsString(),
                              q[u"uvedes"].AsString(),
                              Qtde(nota),
                              q[u"entrcegaiqtdedevol"].IsNull() ? QString() : Qtde(devolvida),
                              contado ? Qtde(conferida) : QString(),
                              Qtde(conferida - devolvida - nota)};
    }
    return linhas;
}

void ImprimirFichaEntradaCega(int Nota)
{
    // The columns are read by position below, so their order in the SELECT must match the indexes
    // 0 to 7. QList::value gives an empty variant for a position that is absent, so a header that
    // was not found prints blanks and a zero value.
    const QVariantList n = AbrirConsultaValor(
                               QStringLiteral("select nfnum, nfserie, parcod, pardes, nfcadhorario, nfvl, entrcegacodigo, "
                                              "entrcegasta from nf join par on parcod = nfparcod join entrcega on "
                                              "entrceganfcod = nfcod where nfcod = :0"),
                               Nota)
                               .toList();
    const QList<QStringList> itens = ItensFichaEntradaCega(Nota);
    // Invoice data and rows are captured by reference, so the callback can only be used until this
    // function returns.
    const auto desenho = [&](QPdfWriter& pdf, QPainter& p, const TDMImpressao::TExecucao& x) {
        TPaginaRelatorio pagina(pdf, p);
        pagina.Linha(x.Parametro(QStringLiteral("EmpDes")), true, 11);
        pagina.Traco();
        pagina.Linha(QStringLiteral("FICHA DE ENTRADA CEGA"), true, 13);
        pagina.Linha(QStringLiteral("Nota Fiscal: %1   Série: %2   Fornecedor: %3 - %4")
                         .arg(n.value(0).toString(), n.value(1).toString(), n.value(2).toString(), n.value(3).toString()));
        // The status is trimmed so that a padded 'A' still matches; anything else, an empty status
        // included, prints as PENDENTE.
        pagina.Linha(QStringLiteral("Lançamento: %1   Valor: %2   Conferência: %3   Status: %4")
                         .arg(n.value(4).toDateTime().toString(QStringLiteral("dd/MM/yyyy")),
                              FormatFloat(QStringLiteral("#,##0.00"), n.value(5).toDouble()), n.value(6).toString(),
                              n.value(7).toString().trimmed() == QLatin1String("A") ? QStringLiteral("APROVADA")
                                                                                     : QStringLiteral("PENDENTE")));
        pagina.Espaco(6);
        // Eight widths and eight titles match the eight strings of a row by position; a column
        // added to ItensFichaEntradaCega needs both here.
        pagina.Tabela({75, 40, 130, 55, 55, 55, 55, 55},
                      {QStringLiteral("Cód. Barras"), QStringLiteral("Produto"), QStringLiteral("Descrição"),
                       QStringLiteral("Embalagem"), QStringLiteral("Qtde. Nota"), QStringLiteral("Qtde. Dev."),
                       QStringLiteral("Qtde. Conf."), QStringLiteral("Diferença")},
                      itens, 4, 8);
        pagina.Espaco(12);
        pagina.Linha(x.Parametro(QStringLiteral("Data")));
    };
    DMImpressao().ExecutarProjetoRave(QStringLiteral("tv_ficha_entrada_cega"),
                                      {QStringLiteral("P_ENTRCOD"), QStringLiteral("P_USU")},
                                      {QString::number(Nota), QString::number(Sessao().Usuario)}, desenho,
                                      int(itens.size()));
}

} // namespace tavoren
