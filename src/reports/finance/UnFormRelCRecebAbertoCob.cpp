/*
 * Runs the screen for open receivables, whose two reports take the same parameters. The
 * constructor lets the base build the filters first, because the steps after it look the
 * components up by name, and then completes the charge type list from the database. Printing
 * chooses the report and leaves the rest to the base.
 */
#include "UnFormRelCRecebAbertoCob.h"

#include "framework/data/DataSet.h"

#include <QComboBox>

namespace tavoren {

namespace {

using C = TCodificacao;

const std::vector<TParametroRelatorio>& Parametros()
{
    // The four fields coded as C::Codigos (EditEmp, EditCartCli, EditCob and EditCart) are the
    // same four listed in the constructor's call to MontarRelatorio; keep both places in step. The
    // codes of P_STA follow the order of cbStatus's items in the declaration.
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
        {"P_LOC", "EditLoc", C::Codigo},
        {"P_NF", "EditNF", C::Texto},
        {"P_DOCNUM", "EditDocCheque", C::Texto},
        {"P_NNUM", "EditNNum", C::Texto},
        {"P_CARTCLI", "EditCartCli", C::Codigos},
        {"P_CRFORN", "chkCRFORN", C::TipoOuZero, {QStringLiteral("CRO")}},
        {"P_CRVALE", "chkCRVALE", C::TipoOuZero, {QStringLiteral("CRV")}},
        {"P_CRCLI", "chkCRCLI", C::TipoOuZero, {QStringLiteral("CRC")}},
        {"P_SUP", "EditSup", C::Codigo},
        {"P_TCTDOC", "cbTipoCobranca", C::Texto},
        {"P_COB", "EditCob", C::Codigos},
        {"P_CART", "EditCart", C::Codigos},
        {"P_STA", "cbStatus", C::TabelaCodigo, {QStringLiteral("0"), QStringLiteral("LA"), QStringLiteral("AC"), QStringLiteral("AN"), QStringLiteral("DR"), QStringLiteral("CS")}},
        {"P_STACLI", "cbStaCli", C::Indice},
        {"P_AGRUP", "cbAgrup", C::Indice},
        {"P_CLASSIF", "cbOrdem", C::Indice},
    };
    return p;
}

} // namespace

TFormRelCRecebAbertoCob::TFormRelCRecebAbertoCob(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    MontarRelatorio(DeclaracaoFormRelCRecebAbertoCob(), Parametros(), QStringLiteral("tv_creceb_aberto_cob"),
                    {QStringLiteral("EditEmp"), QStringLiteral("EditCob"), QStringLiteral("EditCart"), QStringLiteral("EditCartCli")});
    Filtros.Iniciar({{"chkCRFORN", 1}, {"chkCRVALE", 1}, {"chkCRCLI", 1}});
    if (auto* c = findChild<QComboBox*>(QStringLiteral("cbTipoCobranca"))) {
        TQuery q(QStringLiteral("select distinct tctdoc from tc where tctdoc is not null order by tctdoc"));
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            c->addItem(q.Fields(0).AsString());
        c->setCurrentIndex(0);
    }
}

void TFormRelCRecebAbertoCob::bbImprimirClick()
{
    // Set at every click, since the output kind may have changed: after a spreadsheet (kind 2), a
    // PDF needs the ordinary report back. It has to come before the base's click, which uses the
    // name.
    DefinirRelatorio(TipoSaida() == 2 ? QStringLiteral("tv_creceb_aberto_cob_excel") : QStringLiteral("tv_creceb_aberto_cob"));
    TFormBaseRelFiltros::bbImprimirClick();
}

} // namespace tavoren
