/*
 * Sets up the report of sales by address and lets the user choose among three reports. The
 * constructor builds the screen, sets the starting values and fills two combos from the database,
 * so it needs a working connection. On each print the click handler picks the report by the view
 * chosen and then leaves the printing to the base form.
 */
#include "UnFormRelListaVendaEndereco.h"

#include "framework/data/DataSet.h"

#include <QComboBox>

namespace tavoren {

namespace {

using C = TCodificacao;

const std::vector<TParametroRelatorio>& Parametros()
{
    // In P_OPNF the control names and the codes are paired by position: chkVenda gives 'VE',
    // chkBonif 'BO', chkTroca 'TR' and chkDevol 'DC'. A new check box needs its code at the same
    // place, and the quotes belong to the value.
    static const std::vector<TParametroRelatorio> p = {
        {"P_TPDT", "cbTipoDt", C::IndiceMais1},
        {"P_DTDE", "Dti", C::Data},
        {"P_DTATE", "Dtf", C::Data},
        {"P_EMP", "EditEmp", C::Codigo},
        {"P_NFNUM", "EditNF", C::Texto},
        {"P_CARREG", "EditCarreg", C::Texto},
        {"P_CLI", "EditCli", C::Codigo},
        {"P_LOC", "EditLoc", C::Codigo},
        {"P_PRO", "EditPro", C::Codigo},
        {"P_RCA", "EditRCA", C::Codigo},
        {"P_MOT", "EditMot", C::Codigo},
        {"P_PLACA", "EditVei", C::Codigo},
        {"P_GRUPOCLI", "EditGrupoCli", C::Codigo},
        {"P_STA", "cbSituacao", C::IndiceMais1},
        {"P_OPNF", "chkVenda,chkBonif,chkTroca,chkDevol", C::Marcados, {QStringLiteral("'VE'"), QStringLiteral("'BO'"), QStringLiteral("'TR'"), QStringLiteral("'DC'")}},
        // blanks as "_"; nothing chosen: 0
        {"P_INVESTIDOR", "cbInvestidor", C::TextoSemBrancos},
        {"P_INSTITUICAO", "cbInstituicao", C::TextoSemBrancos},
        {"P_AGRUP", "cbAgrup", C::Indice},
        {"P_CLASSIF", "cbOrdem", C::IndiceMais1},
    };
    return p;
}

} // namespace

TFormRelListaVendaEndereco::TFormRelListaVendaEndereco(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    MontarRelatorio(DeclaracaoFormRelListaVendaEndereco(), Parametros(), QStringLiteral("tv_lista_venda_endereco"));
    // Index 2 is the third entry of cbSituacao, and P_STA adds one to it, so the form starts out
    // sending 3.
    Filtros.Iniciar({{"cbSituacao", 2}, {"chkVenda", 1}, {"chkBonif", 1}, {"chkTroca", 1}, {"chkDevol", 1}});
    // "Todos" and the values in use; nothing chosen at first.
    const std::pair<const char*, const char*> listas[] = {
        {"cbInstituicao", "select distinct cliendinstituicao from cliend where cliendinstituicao is not null order by 1"},
        {"cbInvestidor", "select distinct cliendinvestidor from cliend where cliendinvestidor is not null order by 1"}};
    // Runs after MontarRelatorio, since findChild only finds controls that exist; a combo not
    // found is skipped with its query. The values are read once, so later ones appear when the
    // form is opened again.
    for (const auto& [nome, sql] : listas)
        if (auto* c = findChild<QComboBox*>(QLatin1String(nome))) {
            c->addItem(QStringLiteral("Todos"));
            TQuery q(QString::fromLatin1(sql));
            q.Open();
            for (q.First(); !q.Eof(); q.Next())
                c->addItem(q.Fields(0).AsString());
            c->setCurrentIndex(-1);
        }
}

void TFormRelListaVendaEndereco::bbImprimirClick()
{
    // The order follows the entries of cbVisao.
    static const char* const relatorios[] = {"tv_lista_venda_endereco", "tv_lista_venda_endereco_analitico",
                                             "tv_lista_venda_endereco_produto"};
    const auto* c = findChild<QComboBox*>(QStringLiteral("cbVisao"));
    // qBound keeps the index inside the array: with nothing chosen, -1 becomes 0 and the first
    // report is used. A fourth report needs the upper limit raised to 3. The name must be set
    // before the base form prints.
    DefinirRelatorio(QString::fromLatin1(relatorios[qBound(0, c ? c->currentIndex() : 0, 2)]));
    TFormBaseRelFiltros::bbImprimirClick();
}

} // namespace tavoren
