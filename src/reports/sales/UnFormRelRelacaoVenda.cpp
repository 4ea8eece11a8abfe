/*
 * Sets up the sales relation and picks its report at print time. The constructor gives the base
 * one parameter table and a starting report; each print click then sets the report from the chosen
 * view before the base prints.
 */
#include "UnFormRelRelacaoVenda.h"

#include <QComboBox>

namespace tavoren {

namespace {

using C = TCodificacao;

const std::vector<TParametroRelatorio>& Parametros()
{
    // Marcados pairs the four check boxes with the four codes by position, so a new operation
    // needs both a name and a code in the same place. P_VL goes as zero when "Valor (R$)" is
    // empty.
    static const std::vector<TParametroRelatorio> p = {
        {"P_DTQD", "CbQualquerdata1", C::SimNao},
        {"P_DTQD2", "cbQualquerdata2", C::SimNao},
        {"P_TPDT", "cbTipoDt", C::IndiceMais1},
        {"P_DTDE", "Dti", C::Data},
        {"P_DTATE", "Dtf", C::Data},
        {"P_TPDT2", "cbTipoDt2", C::IndiceMais1},
        {"P_DTDE2", "Dti2", C::Data},
        {"P_DTATE2", "Dtf2", C::Data},
        {"P_EMP", "EditEmp", C::Codigos},
        {"P_CLI", "EditCli", C::Codigo},
        {"P_LOC", "EditLoc", C::Codigo},
        {"P_DEPP", "EditDepp", C::Codigo},
        {"P_PRO", "EditPro", C::Codigo},
        {"P_RCA", "EditRCA", C::Codigo},
        {"P_MOT", "EditMot", C::Codigo},
        {"P_PLACA", "EditVei", C::Codigo},
        {"P_GRUPOCLI", "EditGrupoCli", C::Codigo},
        {"P_STA", "cbSituacao", C::Indice},
        {"P_STANF", "cbStatus", C::Indice},
        // the checked operations as quoted codes: 'VE','BO','TR','DC'
        {"P_OPNF", "chkVenda,chkBonif,chkTroca,chkDevol", C::Marcados, {QStringLiteral("'VE'"), QStringLiteral("'BO'"), QStringLiteral("'TR'"), QStringLiteral("'DC'")}},
        {"P_AGRUP", "cbAgrup", C::Indice},
        {"P_CLASSIF", "cbOrdem", C::IndiceMais1},
        {"P_VL", "EditValor", C::TextoOuZero},
    };
    return p;
}

} // namespace

TFormRelRelacaoVenda::TFormRelRelacaoVenda(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    MontarRelatorio(DeclaracaoFormRelRelacaoVenda(), Parametros(), QStringLiteral("tv_relacao_venda_financeiro"),
                    {QStringLiteral("EditEmp")});
    // Opens on "Dt.Pedido", index 2, sent as 3, with the four operations ticked.
    Filtros.Iniciar({{"cbTipoDt", 2}, {"chkVenda", 1}, {"chkBonif", 1}, {"chkTroca", 1}, {"chkDevol", 1}});
}

void TFormRelRelacaoVenda::bbImprimirClick()
{
    // A missing combo, or a position other than 1, falls back to the financial report. The name is
    // set on each click, so going back from "Carregamento" to "Financeiro" takes effect.
    const auto* c = findChild<QComboBox*>(QStringLiteral("cbVisao"));
    DefinirRelatorio(c && c->currentIndex() == 1 ? QStringLiteral("tv_relacao_venda_carregamento")
                                                 : QStringLiteral("tv_relacao_venda_financeiro"));
    TFormBaseRelFiltros::bbImprimirClick();
}

} // namespace tavoren
