/*
 * Connects the settled receivables screen to its report, which exists in a normal and an
 * accounting form with the same parameters. The constructor builds the screen from the declaration
 * and the table, then ticks the entry kinds. On printing, the report name is chosen from the check
 * box first and the base form does the rest.
 */
#include "UnFormRelCRecebQuitado.h"
#include <QCheckBox>

namespace tavoren {

namespace {

using C = TCodificacao;

// The report's parameters in the order it reads them.
const std::vector<TParametroRelatorio>& Parametros()
{
    // Both date types count from 1: "Dt.Pagamento" goes as 1 and "Dt.Baixa" as 2. The list after
    // TabelaCodigo runs parallel to the items of cbStatus, so "Antecipados" at position 1 stands
    // for "AN"; a new item needs a code at the same place.
    static const std::vector<TParametroRelatorio> p = {
        {"P_DTQD1", "cbQualquerdata1", C::SimNao},
        {"P_TPDT1", "cbTipoDt1", C::IndiceMais1},
        {"P_DTDE1", "Dti1", C::Data},
        {"P_DTATE1", "Dtf1", C::Data},
        {"P_DTQD2", "cbQualquerdata2", C::SimNao},
        {"P_TPDT2", "cbTipoDt2", C::IndiceMais1},
        {"P_DTDE2", "Dti2", C::Data},
        {"P_DTATE2", "Dtf2", C::Data},
        {"P_EMP", "EditEmp", C::Codigos},
        {"P_CRFORN", "chkCRFORN", C::TipoOuZero, {QStringLiteral("CRO")}},
        {"P_CRVALE", "chkCRVALE", C::TipoOuZero, {QStringLiteral("CRV")}},
        {"P_CRCLI", "chkCRCLI", C::TipoOuZero, {QStringLiteral("CRC")}},
        {"P_CLI", "EditCli", C::Codigo},
        {"P_GRUPOCLI", "EditGrupoCli", C::Codigo},
        {"P_RCA", "EditRCA", C::Codigo},
        {"P_NF", "EditNF", C::Texto},
        {"P_DOCNUM", "EditDocCheque", C::Texto},
        {"P_NNUM", "EditNNum", C::Texto},
        {"P_TCTDOC", "cbTipoCobranca", C::Indice},
        {"P_CARCOD", "EditCarCod", C::Texto},
        {"P_FUNCBAI", "EditFuncB", C::Codigo},
        {"P_CONTA", "EditConta", C::Codigos},
        {"P_TC", "EditCob", C::Codigos},
        {"P_CC", "EditCentroCustoCod", C::Codigo},
        {"P_AGRUP", "cbAgrup", C::Indice},
        {"P_STA", "cbStatus", C::TabelaCodigo, {QStringLiteral("0"), QStringLiteral("AN")}},
        {"P_CLASSIF", "cbOrdem", C::Indice},
        {"P_VALOR", "EditValor", C::TextoOuZero},
    };
    return p;
}

} // namespace

TFormRelCRecebQuitado::TFormRelCRecebQuitado(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    // The last argument names the same three fields that the table encodes as Codigos; keep both
    // in step. This call must come before the lookups below, since findChild finds nothing until
    // the components exist.
    MontarRelatorio(DeclaracaoFormRelCRecebQuitado(), Parametros(), QStringLiteral("tv_creceb_quitada"), {QStringLiteral("EditEmp"), QStringLiteral("EditCob"), QStringLiteral("EditConta")});
    // Every kind of receivable entry is included at first.
    for (const char* nome : {"chkCRFORN", "chkCRVALE", "chkCRCLI"})
        if (auto* c = findChild<QCheckBox*>(QLatin1String(nome)))
            c->setChecked(true);
}

// Sets the report name anew at each click, in both cases, so unticking the box after an accounting
// run brings the normal report back.
void TFormRelCRecebQuitado::bbImprimirClick()
{
    // If the box is not found, the normal report is run.
    const auto* contabil = findChild<QCheckBox*>(QStringLiteral("chkRelContabil"));
    DefinirRelatorio(contabil && contabil->isChecked() ? QStringLiteral("tv_creceb_quitada_contabil")
                                                       : QStringLiteral("tv_creceb_quitada"));
    TFormBaseRelFiltros::bbImprimirClick();
}

} // namespace tavoren
