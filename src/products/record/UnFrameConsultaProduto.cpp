/*
 * Answers questions about products without writing to the database: a filtered listing of the
 * company's products and the invoices that moved one product, with their lots. The constructor
 * builds the controls from the declaration and ties the grids to two queries, QRelPro and
 * QueryExtLote. The listing reads its filters at the moment of selection, and SQLListagem returns
 * text and values that belong together. Printing and exporting then work on the rows QRelPro
 * already holds, not on the filters as they stand. The lot statement depends on the product code
 * the host hands over beforehand. A failure while selecting or printing the listing, or selecting
 * the lot statement, becomes a warning on screen.
 */
#include "UnFrameConsultaProduto.h"

#include "framework/search/UnCriadorLookUpDepartamentalizacao.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/FormExportaArq.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosSistema.h"
#include "products/wholesale/UnFrameExtratoMovimentacao.h"
#include "reports/UnDMImpressao.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QTabWidget>

#include <stdexcept>

namespace tavoren {

namespace {

// The product with its main packaging, its stock row in the company, the supplier row the filter chooses (%1) and
// the internal ICMS rule of the company's regime: the product's own, else its NCM's.
const char* const kListagem =
    "SELECT procod,prodes,uvedes,uveun,proembmaster, gtcfopcod as cfop,gtcstcod as csticms,gtaliqicms as aliqicms,"
    "cast(case when gtstiva>0 then 'S' else 'N' end as varchar(1)) as st, deppcod,deppdes,secpcod,secpdes,catcod,"
    "catdes,scatcod, scatdes,proref,proncm,fpeforparcod,coalesce(nullif(parfan,''),pardes) as fornecedor "
    "FROM pro JOIN marcas ON marcascod = promarcascod JOIN uve ON uveprocod = procod and uvetipo='P' "
    "JOIN est ON estprocod = procod JOIN depp ON deppcod = prodeppcod JOIN emp ON empparcod = estempparcod "
    "JOIN fpe ON fpeprocod = procod and fpeempparcod = estempparcod%1 JOIN par ON parcod=fpeforparcod "
    "LEFT JOIN scat ON scatcod = proscatcod LEFT JOIN cat ON catcod = procatcod LEFT JOIN secp ON secpcod = prosecpcod "
    "LEFT JOIN trib on tribncm = proncm and tribregtribcod = empregtribcod and tribufdest = tribuforig "
    "LEFT JOIN tribpro ON tribproprocod = estprocod and tribproregtribcod = empregtribcod "
    "and tribproufdest = tribprouforig LEFT JOIN gt ON gtcod = coalesce(tribprogtcod,tribgtcod) "
    "WHERE estempparcod = :0";

// Every item of the product on the company's invoices of the period, with one line per lot it carried.
const char* const kExtratoLote =
    "select e.parcod as empcod,e.pardes as empdes,e.parfan as empfan, procod, prodes, nfdtemi, nfcod, nfnum, "
    "nfcadhorario, c.parcod as clicod,c.pardes as clides,c.parfan as clifan, "
    "cast(mundes||'-'||munufsigla as varchar(80)) as mundes, "
    "cast( array_to_string( ARRAY( select '* PART: '||lotepartida||' FAB:'||to_char(lotedtfab,'mm/yy')||' VENC: '||"
    "to_char(lotedtvenc,'mm/yy')||' FAB: '||lotelab||' QT: '||trim(to_char(nfiloteqtde,'FM999G999G990')) from nfilote "
    "join lote on nfilotelotecod=lotecod where nfilotenfcod=nfcod and nfiloteprocod=nfiprocod ), chr(10) ) "
    "as varchar(254)) AS lote, opnftopnfcod, cast(opnftopnfcod||'-'||opnfcod as varchar(10)) as opnf, "
    "coalesce(case when opnfnat='E' then nfiqtde end,0) as qtentr, "
    "coalesce(case when opnfnat='S' then nfiqtde end,0) as qtsaida "
    "from nf join opnf on nfopnfcod=opnfcod join nfi on nfcod=nfinfcod join pro on nfiprocod=procod "
    "join par e on nfempparcod=e.parcod join par c on nfparcod=c.parcod left join mun on c.parmuncod=muncod "
    "where DATE(nfdtemi) between :0 and :1 and nfempparcod=:2 and procod=:3 order by nfcadhorario";

// One row per level, from department down to subcategory, each holding the names of the code edit,
// the description edit and the button. The constructor finds the controls by these names and
// passes the rows on in this order, so both the spelling and the order must agree with the NIVEL
// lines of the declaration.
const char* const kNiveis[4][3] = {{"EditRelDepCod", "EditRelDepDes", "bbRelDep"},
                                   {"EditRelSecpCod", "EditRelSecpDes", "bbRelSecp"},
                                   {"EditRelCatCod", "EditRelCatDes", "bbRelCat"},
                                   {"EditRelScatCod", "EditRelScatDes", "bbRelScat"}};

} // namespace

// QRelPro starts without a statement because its text depends on the filters and is written at
// each selection; QueryExtLote keeps one fixed statement and changes only its values. The data
// sources take the address of their queries, which the class declares first and so are constructed
// first.
TFrameConsultaProduto::TFrameConsultaProduto(QWidget* parent)
    : QFrame(parent), QRelPro(QString()), DsRelPro(&QRelPro, false), QueryExtLote(kExtratoLote),
      DsExtLote(&QueryExtLote, false)
{
    setObjectName(QStringLiteral("FrameConsultaProduto"));
    QRelPro.Name = QStringLiteral("QRelPro");
    QueryExtLote.Name = QStringLiteral("QueryExtLote");
    // The keys relpro and extlote are the source names the declaration uses for its grids. This
    // call also fills the member pointers named by Em, so the combo boxes, date edits and inner
    // frame are null before it, and the rest of the constructor has to come after.
    Componentes.Construir(this, DeclaracaoFrameConsultaProduto(), {{"relpro", &DsRelPro}, {"extlote", &DsExtLote}});
    TCriadorLookUpDepartamentalizacao::TNivel niveis[4];
    // The edits and buttons of the hierarchy have no members of their own, so they are fetched by
    // name, which is possible only once Construir has created them.
    for (int i = 0; i < 4; ++i)
        niveis[i] = {Componentes.Controle<QLineEdit>(QString::fromLatin1(kNiveis[i][0])),
                     Componentes.Controle<QLineEdit>(QString::fromLatin1(kNiveis[i][1])),
                     Componentes.Controle<QAbstractButton>(QString::fromLatin1(kNiveis[i][2]))};
    m_hierarquia = new TCriadorLookUpDepartamentalizacao(niveis[0], niveis[1], niveis[2], niveis[3]);
    // The day comes from the server, so a workstation with a wrong clock still proposes the right
    // period. Both ends get the same date, and as the statement includes both, an unchanged period
    // covers that one day.
    const QDate hoje = ObterDataHoraServidor().date();
    DTPExtLoteIni->setDate(hoje);
    DTPExtLoteFim->setDate(hoje);
}

// The code is kept twice: here for the lot statement and in the movement frame for its own. No
// query is opened by this call; the new code counts from the next selection. Until the first call
// m_produto is 0, which the lot statement refuses.
void TFrameConsultaProduto::DefinirProduto(int Codigo)
{
    m_produto = Codigo;
    FrameFormProConsultaExtratoMovimentacao1->CodigoProduto = Codigo;
}

// Text and values must be used together, since each placeholder number is a position in Valores.
// With company 1, family 7 and supplier 20, the conditions end in profamcod = :1 and fpeforparcod
// = :2, and Valores is {1, 7, 20}.
QString TFrameConsultaProduto::SQLListagem(QVariantList& Valores) const
{
    const QString fornecedor = Componentes.Controle<QLineEdit>(QStringLiteral("EditForCod"))->text().trimmed();
    QString tipo;
    switch (cbTipoForn->currentIndex()) {
    case 1: tipo = QStringLiteral(" and fpetipo='P'"); break;
    case 2: tipo = QStringLiteral(" and fpetipo='A'"); break;
    default:
        if (fornecedor.isEmpty())
            tipo = QStringLiteral(" and fpetipo='P'");
    }
    QString sql = QString::fromLatin1(kListagem).arg(tipo);
    // Assigning a new list drops whatever the caller's held and puts the company at position 0,
    // where the statement expects it. The numbering of the filters below starts from this size of
    // 1.
    Valores = {Sessao().Empresa};
    // The codes typed are bound: whatever an edit holds never reaches the statement's text.
    const std::pair<const char*, const char*> filtros[] = {
        {"EditRelCeCod", "estcecod"}, {"EditRelFamCod", "profamcod"}, {"EditRelAppCod", "estappcod"},
        {"EditRelScatCod", "scatcod"}, {"EditRelCatCod", "catcod"},   {"EditRelSecpCod", "secpcod"},
        {"EditRelDepCod", "deppcod"}, {"EditForCod", "fpeforparcod"}};
    for (const auto& [edit, coluna] : filtros) {
        const QString texto = Componentes.Controle<QLineEdit>(QString::fromLatin1(edit))->text().trimmed();
        // A blank edit means no filter, while a typed 0 is a filter on code 0.
        if (texto.isEmpty())
            continue;
        // The number is the list's size before the value is added, so it equals the position the
        // value is about to take. Appending first would shift each filter to the next one's place.
        sql += QStringLiteral(" and %1 = :%2").arg(QLatin1String(coluna)).arg(Valores.size());
        Valores << texto.toLongLong();
    }
    // Index 0, "Indiferente", adds no condition. A stock row whose estdispfv is null matches
    // neither S nor N, so it appears only there.
    if (cbDispVenda->currentIndex() == 1)
        sql += QStringLiteral(" and estdispfv = 'S' ");
    else if (cbDispVenda->currentIndex() == 2)
        sql += QStringLiteral(" and estdispfv = 'N' ");
    // The order comes last because the filters extend the WHERE clause with "and" and could not
    // follow it.
    return sql + QStringLiteral(" order by prodes");
}

void TFrameConsultaProduto::bbSelVendClick()
{
    try {
        QVariantList valores;
        QRelPro.Close();
        QRelPro.SetSQL(SQLListagem(valores));
        QRelPro.Open(valores);
        // This counts rows, not distinct products: under "Alternativo" a product with two
        // alternative suppliers adds 2.
        Panel20->setText(QStringLiteral("Qtde Total: ") + QString::number(QRelPro.RecordCount()));
        // Page 1 is "Resultados". The switch comes after the query has opened, so a failed
        // selection leaves the user on the page where they were.
        PageControl4->setCurrentIndex(1);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFrameConsultaProduto::BitBtn2Click()
{
    // Active is tested first, so the row check is made only on an open query.
    if (!QRelPro.Active() || QRelPro.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return;
    }
    try {
        // The two lists are matched by position: "Total" receives the row count. The report walks
        // QRelPro itself, so it prints the last selection even if the filters have been changed
        // since.
        DMImpressao().ExecutarProjetoRave(QStringLiteral("RelPro.RAV"), {QStringLiteral("Total")},
                                          {QString::number(QRelPro.RecordCount())}, &QRelPro);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFrameConsultaProduto::BitBtn1Click()
{
    // Only a listing that was never opened is turned away; one opened with no rows still goes to
    // the export dialog, unlike printing. The comma with void() lets the message and the return
    // share one statement whatever the message function returns.
    if (!QRelPro.Active())
        return MostrarMensagem(QStringLiteral("Não há o que ser Exportado!"), tmAdvertencia), void();
    // The time is written without colons and the date with hyphens because Windows allows neither
    // colons nor slashes in a file name: 14:15:30 becomes 141530. In the format, MM is the month
    // and mm the minutes.
    MostrarExportacaoArquivo(QRelPro, ObterPastaDesktop() + QStringLiteral("\\Listagem de Produtos ")
                                          + ObterDataHoraServidor().toString(QStringLiteral("dd-MM-yyyy hhmmss")));
}

void TFrameConsultaProduto::bbSelExtLoteClick()
{
    if (m_produto <= 0) {
        MostrarMensagem(QStringLiteral("Selecione o produto no botão 'Buscar'. "), tmAdvertencia);
        return;
    }
    try {
        QueryExtLote.Close();
        // The values go by position: first day, last day, company, product. The statement compares
        // the date part of the issue time, so an invoice issued late on the last day is included,
        // and a first day after the last one gives no rows.
        QueryExtLote.Open(QVariantList{DTPExtLoteIni->date(), DTPExtLoteFim->date(), Sessao().Empresa, m_produto});
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFrameConsultaProduto::bbImprExtLoteClick()
{
    // The report receives the period, company and product as text and does not use QueryExtLote,
    // so no selection is needed beforehand. The two dates are filled in by one call and take %2
    // and %3, which leaves %4 for the product.
    const QString f = QStringLiteral("dd/MM/yyyy");
    MostrarGerenciadorImpressao(QStringLiteral("EXTRATO_LOTE"),
                                QStringLiteral("P_EMP=%1&P_DTDE=%2&P_DTATE=%3&P_PRO=%4")
                                    .arg(Sessao().Empresa)
                                    .arg(DTPExtLoteIni->date().toString(f), DTPExtLoteFim->date().toString(f))
                                    .arg(m_produto));
}

} // namespace tavoren
