/*
 * Connects the receivables summary screen to its report and gives it its starting state. The
 * constructor first has the base build the screen, then ticks the entry kinds, fills the
 * collection kinds from the database and preselects the presentation. The order matters, because
 * the later steps search for components by name.
 */
#include "UnFormRelCRecebResumo.h"
#include <QCheckBox>
#include "framework/data/DataSet.h"

#include <QComboBox>

namespace tavoren {

namespace {

using C = TCodificacao;

// The report's parameters in the order it reads them.
const std::vector<TParametroRelatorio>& Parametros()
{
    // P_TCTDOC is sent as text, not as a position, because the list of cbTipoCobranca comes from
    // the database and its positions change with the data. P_STA maps by position: "Devolvidos
    // Reapre." is item 4 and gives "DR". The six codes must stay parallel to the six items of
    // cbStatus.
    static const std::vector<TParametroRelatorio> p = {
        {"P_DTQD1", "cbQualquerdata1", C::SimNao},
        {"P_DTDE1", "Dti1", C::Data},
        {"P_DTATE1", "Dtf1", C::Data},
        {"P_DTQD2", "cbQualquerdata2", C::SimNao},
        {"P_DTDE2", "Dti2", C::Data},
        {"P_DTATE2", "Dtf2", C::Data},
        {"P_EMP", "EditEmp", C::Codigos},
        {"P_CLI", "EditCli", C::Codigo},
        {"P_GRUPOCLI", "EditGrupoCli", C::Codigo},
        {"P_RCA", "EditRCA", C::Codigo},
        {"P_NF", "EditNF", C::Texto},
        {"P_DOCNUM", "EditDocCheque", C::Texto},
        {"P_NNUM", "EditNNum", C::Texto},
        {"P_POSICAO", "rgPosicao", C::Indice},
        {"P_TCTDOC", "cbTipoCobranca", C::Texto},
        {"P_CARCOD", "EditCarCod", C::Texto},
        {"P_CARTCLI", "EditCartCli", C::Codigos},
        {"P_CRFORN", "chkCRFORN", C::TipoOuZero, {QStringLiteral("CRO")}},
        {"P_CRVALE", "chkCRVALE", C::TipoOuZero, {QStringLiteral("CRV")}},
        {"P_CRCLI", "chkCRCLI", C::TipoOuZero, {QStringLiteral("CRC")}},
        {"P_COB", "EditCob", C::Codigos},
        {"P_CART", "EditCart", C::Codigos},
        {"P_SIT", "rgTipoconta", C::Indice},
        {"P_STA", "cbStatus", C::TabelaCodigo, {QStringLiteral("0"), QStringLiteral("LA"), QStringLiteral("AC"), QStringLiteral("AN"), QStringLiteral("DR"), QStringLiteral("CS")}},
        {"P_APR", "cbApresentacao", C::IndiceMais1},
        {"P_CUSTODIA", "cbCustodia", C::Indice},
        {"P_ANTECIPAR", "rgAntecipacao", C::Indice},
        {"P_DEPOSITAR", "cbDeposito", C::Indice},
        {"P_ANTECIPACAO", "chkAntecipavel", C::TipoOuZero, {QStringLiteral("1")}},
    };
    return p;
}

} // namespace

TFormRelCRecebResumo::TFormRelCRecebResumo(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    // The four fields in the last argument are those the table encodes as Codigos.
    MontarRelatorio(DeclaracaoFormRelCRecebResumo(), Parametros(), QStringLiteral("tv_creceb_resumo"), {QStringLiteral("EditEmp"), QStringLiteral("EditCob"), QStringLiteral("EditCart"), QStringLiteral("EditCartCli")});
    // Every kind of receivable entry is included at first.
    for (const char* nome : {"chkCRFORN", "chkCRVALE", "chkCRCLI"})
        if (auto* c = findChild<QCheckBox*>(QLatin1String(nome)))
            c->setChecked(true);
    // "Todos" and every collection document kind in use.
    if (auto* c = findChild<QComboBox*>(QStringLiteral("cbTipoCobranca"))) {
        TQuery q(QStringLiteral("select distinct tctdoc from tc order by tctdoc"));
        q.Open();
        for (; !q.Eof(); q.Next())
            if (!q.Fields(0).AsString().isEmpty())
                c->addItem(q.Fields(0).AsString());
        c->setCurrentIndex(0);
    }
    // Position 7 counts from 0 in the declared items, from "Área de Venda" at 0 to "Vendedor" at
    // 7; since P_APR counts from 1, the report gets 8. Adding or moving an item there means
    // changing this number as well.
    if (auto* c = findChild<QComboBox*>(QStringLiteral("cbApresentacao")))
        c->setCurrentIndex(7); // "Vendedor"
}

} // namespace tavoren
